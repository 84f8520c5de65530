/*
 * Builds and runs the dialog in which the user mixes a colour and assigns it to the library's
 * swatches. Moving one of the three bars recomputes the mixed colour, a press on a swatch copies
 * that colour into it, and saving collects the swatches into a library and writes the file. The
 * swatches themselves hold the edited library, so nothing reaches the disk before the save button.
 * The constructor only builds and wires the widgets; FormCreate has to run afterwards to set the
 * starting values and load the file.
 */
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "canvas/qt_canvas.h"
#include "colour_forms.h"

namespace topo {

namespace {

// The coloured circle that marks a mixer bar.
QLabel* marker(Form& form, const char* name, uint32_t color) {
  QPixmap dot(14, 14);
  // A new pixmap has undefined contents, so it is cleared to transparent before the circle is
  // drawn.
  dot.fill(Qt::transparent);
  QPainter p(&dot);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(Qt::black);
  p.setBrush(toQColor(color));
  // The circle is 12 pixels across in a 14 pixel pixmap, which leaves room for the outline and its
  // smoothed edge.
  p.drawEllipse(1, 1, 12, 12);
  QLabel* l = form.make<QLabel>(name);
  l->setPixmap(dot);
  return l;
}

QLabel* boldHead(Form& form, const char* name, const char* text) {
  QLabel* l = form.make<QLabel>(name);
  l->setText(QString::fromUtf8(text));
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  l->setAlignment(Qt::AlignCenter);
  return l;
}

}  // namespace

TCreaColLibForm::TCreaColLibForm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QString::fromUtf8("Создание библиотеки цветов"));

  auto* lib = new QGridLayout;
  lib->setHorizontalSpacing(10);
  lib->setVerticalSpacing(4);
  lib->addWidget(boldHead(*this, "ContourLabel", "Контур"), 0, 1);
  lib->addWidget(boldHead(*this, "FillLabel", "Заливка"), 0, 2);
  // Row 0 holds the two headings, so the swatches start at row 1: captions in column 0, outlines
  // in column 1, fills in column 2.
  shapes_ = makeLibrarySwatches(*this, *lib, 1, 1, 0, 2);
  // k is captured by value, so each swatch reports its own index in the library.
  for (int k = 0; k < kColorLibLines; ++k) shapes_[k]->onPress = [this, k] { ShapeMouseDown(k); };

  // The mixer.
  auto* mixer = new QGridLayout;
  mixer->setHorizontalSpacing(6);
  const char* const letters[3] = {"R", "G", "B"};
  // Red is the low byte of a colour, hence 0x0000FF for the bar marked R.
  const uint32_t marks[3] = {0x0000FF, 0x00FF00, 0xFF0000};
  for (int i = 0; i < 3; ++i) {
    const std::string n = std::to_string(i + 1);
    mixer->addWidget(marker(*this, ("Shape" + std::to_string(20 + i)).c_str(), marks[i]), i, 0);
    QLabel* letter = make<QLabel>(("Label" + n).c_str());
    letter->setText(QString::fromLatin1(letters[i]));
    mixer->addWidget(letter, i, 1);
    bars_[i] = make<QScrollBar>(("ScrollBar" + n).c_str());
    bars_[i]->setOrientation(Qt::Horizontal);
    // One bar supplies one byte of the mixed colour, so its range is exactly that of a byte.
    bars_[i]->setRange(0, 255);
    bars_[i]->setMinimumWidth(160);
    mixer->addWidget(bars_[i], i, 2);
    boxes_[i] = make<QLineEdit>(("Edit" + n).c_str());
    boxes_[i]->setReadOnly(true);
    boxes_[i]->setAlignment(Qt::AlignRight);
    boxes_[i]->setFixedWidth(boxes_[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) +
                             16);
    mixer->addWidget(boxes_[i], i, 3);
    QObject::connect(bars_[i], &QScrollBar::valueChanged, this,
                     [this] { handle([this] { ScrollBarChange(); }); });
  }
  // No press handler is set for this swatch; it only displays the mixture.
  MixShape = new Swatch(this, 120, 60);
  MixShape->setObjectName(QStringLiteral("MixShape"));
  auto* right = new QVBoxLayout;
  right->addLayout(mixer);
  right->addSpacing(8);
  right->addWidget(MixShape, 0, Qt::AlignHCenter);
  right->addStretch(1);

  auto* SaveButton = make<QPushButton>("SaveButton");
  SaveButton->setText(QString::fromUtf8("Сохранить"));
  SaveButton->setToolTip(QString::fromUtf8("Сохранить"));
  SaveButton->setIcon(style()->standardIcon(QStyle::SP_DialogSaveButton));
  auto* CancelButton = make<QPushButton>("CancelButton");
  CancelButton->setText(QStringLiteral("Cancel"));
  CancelButton->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));
  right->addWidget(SaveButton);
  right->addWidget(CancelButton);

  auto* all = new QHBoxLayout(this);
  all->addLayout(lib);
  all->addSpacing(12);
  all->addLayout(right);
  all->setSizeConstraint(QLayout::SetFixedSize);

  bars_[0]->setFocus();
  onClick(SaveButton, this, &TCreaColLibForm::SaveButtonClick);
  setCancelButton(CancelButton);

  // Tab goes down the three bars of the mixer, then to the buttons; the boxes only show
  // the bars' values and take the focus from the mouse alone.
  for (int i = 0; i < 3; ++i) {
    bars_[i]->setFocusPolicy(Qt::StrongFocus);
    boxes_[i]->setFocusPolicy(Qt::ClickFocus);
  }
  setTabChain({bars_[0], bars_[1], bars_[2], SaveButton, CancelButton});
}

void TCreaColLibForm::FormCreate() {
  // The bars start at 0 and send no change signal for it, so the boxes and the mixture are given
  // their matching zero state here.
  for (QLineEdit* box : boxes_) box->setText(QStringLiteral("0"));
  mixed_ = 0;
  MixShape->setColor(mixed_);
  // Comes last because it can raise for a bad library file; by then the mixer is already set up.
  showColorLib(shapes_);
}

void TCreaColLibForm::ScrollBarChange() {
  // All three bars are read again whichever one moved, so boxes, mixture and preview agree. Bars
  // at 255, 128 and 0 give 0x0080FF.
  for (int i = 0; i < 3; ++i) boxes_[i]->setText(QString::number(bars_[i]->value()));
  mixed_ =
      mixColor(static_cast<uint32_t>(bars_[0]->value()), static_cast<uint32_t>(bars_[1]->value()),
               static_cast<uint32_t>(bars_[2]->value()));
  MixShape->setColor(mixed_);
}

void TCreaColLibForm::ShapeMouseDown(int k) { shapes_[k]->setColor(mixed_); }

void TCreaColLibForm::SaveButtonClick() {
  ColorLib lib;
  // color() returns the value that was set and not the RGB on display, so a system colour that was
  // loaded and left alone is written back under its name.
  for (int k = 0; k < kColorLibLines; ++k) lib[k] = shapes_[k]->color();
  writeColorLib(colorLibPath(), lib);
  // Reached only when the write raised nothing, so a failed save does not accept the dialog.
  accept();
}

}  // namespace topo

void ShowCreaColLibForm(topo::WindowHandle AppHandle) {
  using namespace topo;
  // The form is owned here and destroyed on return, after the modal run has ended.
  auto form = std::make_unique<TCreaColLibForm>(AppHandle);
  // The class library reports an error of the form's creation and still shows the form.
  Form::handle([&] { form->FormCreate(); });
  form->execModal();
}
