/*
 * Draws the clickable colour swatch and lays out and fills the grid of library swatches. The grid
 * function returns the swatches in file order, outline before fill for each category, and
 * showColorLib depends on that order when it copies element k to swatch k.
 */
#include <QGridLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

#include "canvas/qt_canvas.h"
#include "colour_forms.h"

namespace topo {

Swatch::Swatch(QWidget* parent, int width, int height) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFixedSize(width, height);
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  setColor(kWhite);
}

void Swatch::setColor(uint32_t color) {
  color_ = color;
  QPalette p = palette();
  // The palette gets the displayable RGB, while color_ keeps the value that was set.
  p.setColor(QPalette::Window, toQColor(displayColor(color)));
  setPalette(p);
}

void Swatch::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  // Tests onPress first, since calling an empty std::function would raise.
  if (event->button() == Qt::LeftButton && onPress) Form::handle(onPress);
}

std::array<Swatch*, kColorLibLines> makeLibrarySwatches(Form& form, QGridLayout& grid, int firstRow,
                                                        int outlineColumn, int labelColumn,
                                                        int fillColumn) {
  std::array<Swatch*, kColorLibLines> shapes{};
  for (int k = 0; k < kColorLibLines; ++k) {
    const std::string name = "Shape" + std::to_string(k + 1);
    shapes[k] = new Swatch(&form);
    shapes[k]->setObjectName(QString::fromStdString(name));
    // Even k goes to the outline column and odd k to the fill column; k / 2 is the category.
    grid.addWidget(shapes[k], firstRow + k / 2, k % 2 == 0 ? outlineColumn : fillColumn,
                   Qt::AlignCenter);
  }
  if (labelColumn >= 0)
    for (int k = 0; k < kColorLibCategories; ++k) {
      const std::string name = "CategoryLabel" + std::to_string(k + 1);
      QLabel* l = form.make<QLabel>(name.c_str());
      l->setText(QString::fromUtf8(colorLibCategory(k)));
      grid.addWidget(l, firstRow + k, labelColumn);
    }
  return shapes;
}

void showColorLib(const std::array<Swatch*, kColorLibLines>& swatches) {
  // Declared before show and therefore destroyed after it, so the array still exists when show's
  // destructor reads it. That destructor runs on a normal return and on an exception alike.
  ColorLib lib;
  lib.fill(kWhite);
  // Each colour reaches its swatch as it is read, so that a bad line leaves the
  // swatches before it coloured.
  struct Show {
    const std::array<Swatch*, kColorLibLines>& s;
    ColorLib& lib;
    ~Show() {
      for (int k = 0; k < kColorLibLines; ++k) s[k]->setColor(lib[k]);
    }
  } show{swatches, lib};
  readColorLib(colorLibPath(), lib);
}

}  // namespace topo
