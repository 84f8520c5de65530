/*
 * Implements the pieces that several dialogs share: the clickable colour swatch, the row of OK and
 * Cancel buttons with its OK byte, and the grid that presents the colour library. A dialog first
 * creates the library swatches, which gives it an array in file order, and then passes that array
 * to showColorLib to load the colours. The created widgets are children of the given form, so the
 * returned pointers do not own them.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStyle>

#include "canvas/qt_canvas.h"
#include "colour_forms.h"

namespace topo {

Swatch::Swatch(QWidget* parent, int width, int height) : QFrame(parent) {
  setFrameShape(QFrame::Box);
  setFixedSize(width, height);
  // Lets Qt paint the background from the palette's Window colour, the entry that setColor
  // changes.
  setAutoFillBackground(true);
  setCursor(Qt::PointingHandCursor);
  setColor(kWhite);
}

void Swatch::setColor(uint32_t color) {
  // The value is kept as given and only the palette gets its displayable form, so color() returns
  // a system colour unchanged.
  color_ = color;
  QPalette p = palette();
  p.setColor(QPalette::Window, toQColor(displayColor(color)));
  setPalette(p);
}

void Swatch::mousePressEvent(QMouseEvent* event) {
  QFrame::mousePressEvent(event);
  // Other buttons, and a swatch without a handler, do nothing further. The handler runs through
  // Form::handle, as the forms' other actions do.
  if (event->button() == Qt::LeftButton && onPress) Form::handle(onPress);
}

QHBoxLayout* dialogButtons(Form& form, const char* okCaption, QPushButton*& ok,
                           QPushButton** cancel) {
  // The row has no parent yet; the caller has to add it to a layout. The stretch in front pushes
  // the buttons to the right.
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  ok = form.make<QPushButton>("OKButton");
  ok->setText(QString::fromUtf8(okCaption));
  ok->setDefault(true);
  ok->setIcon(form.style()->standardIcon(QStyle::SP_DialogOkButton));
  row->addWidget(ok);
  // A null pointer here means a dialog without Cancel, so nothing is created or stored.
  if (cancel != nullptr) {
    *cancel = form.make<QPushButton>("CancelButton");
    (*cancel)->setText(QStringLiteral("Cancel"));
    (*cancel)->setIcon(form.style()->standardIcon(QStyle::SP_DialogCancelButton));
    row->addWidget(*cancel);
  }
  return row;
}

void wireOkByte(Form& form, QPushButton* ok, QPushButton* cancel, uint8_t& okByte) {
  // The byte is captured by reference and written when a button is used, so it has to live as long
  // as the form can call these handlers.
  form.setOkButton(ok, [&okByte] { okByte = 1; });
  form.setCancelButton(cancel, [&okByte] { okByte = 0; });
}

std::array<Swatch*, kColorLibLines> makeLibrarySwatches(Form& form, QGridLayout& grid, int firstRow,
                                                        int outlineColumn, int labelColumn,
                                                        int fillColumn) {
  std::array<Swatch*, kColorLibLines> shapes{};
  for (int k = 0; k < kColorLibLines; ++k) {
    const std::string name = "Shape" + std::to_string(k + 1);
    shapes[k] = new Swatch(&form);
    shapes[k]->setObjectName(QString::fromStdString(name));
    // Two swatches share a row. k = 5 is the fill of category 2 and lands in row firstRow + 2,
    // under the name "Shape6".
    grid.addWidget(shapes[k], firstRow + k / 2, k % 2 == 0 ? outlineColumn : fillColumn,
                   Qt::AlignCenter);
  }
  // A negative label column leaves the captions out.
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
  ColorLib lib;
  // White is what remains for a missing file and for lines that could not be read.
  lib.fill(kWhite);
  // The colours reach their swatches also when bad lines raise.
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
