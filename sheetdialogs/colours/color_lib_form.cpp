/*
 * Runs the modal picker that hands a pen, a brush and a choice of scope back to the host. The
 * constructor builds the widgets, FormCreate then colours the swatches from the library, and
 * presses and clicks change the public result fields. Each change to the pen or brush is painted
 * on a kept image, which is then copied to its preview label. ShowColLibFrm copies the fields out
 * once the dialog has closed, so the form must outlive execModal.
 */
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <climits>
#include <memory>
#include <vector>

#include "canvas/qt_canvas.h"
#include "colour_forms.h"
#include "ui/message.h"

namespace topo {

namespace {

constexpr int kPenImageWidth = 150, kPenImageHeight = 21;
constexpr int kBrushImageWidth = 150, kBrushImageHeight = 40;

// The index is the style byte: button s shows hint s, draws its glyph with penStyleOf(s) or
// brushStyleOf(s) and hands s to the click handler. The lengths 6 and 8 must stay equal to the
// counts in styleButtons and in the tab chain.
const char* const kPenHints[6] = {"Solid", "Dash", "Dot", "DashDot", "DashDotDot", "Clear"};
const char* const kBrushHints[8] = {"Solid",     "Clear",     "Horizontal", "Vertical",
                                    "FDiagonal", "BDiagonal", "Cross",      "DiagCross"};

// A style button's glyph: a short line in the pen style, or a square in the brush style.
QIcon glyph(bool pen, uint8_t style) {
  QImage img(24, 16, QImage::Format_RGB32);
  img.fill(Qt::white);
  {
    // The inner block ends the canvas and then the painter before the image is turned into a
    // pixmap, so the drawing is finished when it is copied.
    QPainter painter(&img);
    QtCanvas c(painter, &img);
    if (pen) {
      c.setPen(Pen{0, 1, penStyleOf(style)});
      c.moveTo(1, 8);
      c.lineTo(23, 8);
    } else {
      c.setPen(Pen{0x808080, 1, PenStyle::Solid});
      c.setBrush(Brush{0, brushStyleOf(style)});
      c.rectangle(3, 1, 21, 15);
    }
  }
  return QIcon(QPixmap::fromImage(img));
}

// The row of pen style buttons ("PenBtn0" to "PenBtn5") or brush style buttons
// ("BrushBtn0" to "BrushBtn7"), each handing its style byte to Click.
QHBoxLayout* styleButtons(Form& form, QWidget* box, bool pen,
                          const std::function<void(uint8_t)>& click) {
  auto* row = new QHBoxLayout;
  row->setSpacing(2);
  const uint8_t count = pen ? 6 : 8;
  for (uint8_t s = 0; s < count; ++s) {
    const std::string name = (pen ? "PenBtn" : "BrushBtn") + std::to_string(s);
    auto* b = form.make<QToolButton>(name.c_str(), box);
    b->setToolTip(QString::fromLatin1(pen ? kPenHints[s] : kBrushHints[s]));
    b->setIcon(glyph(pen, s));
    b->setIconSize(QSize(24, 16));
    row->addWidget(b);
    // The closure holds its own copy of click, because the reference parameter is bound to a
    // temporary that is gone once the constructor has moved on. Making the form the context object
    // drops the connection when the form is destroyed.
    QObject::connect(b, &QToolButton::clicked, &form,
                     [click, s] { Form::handle([&] { click(s); }); });
  }
  row->addStretch(1);
  return row;
}

// Fills the image first because a new QImage has undefined pixels. The label is 2 pixels larger
// each way to leave room for the one-pixel box frame: a 150 x 21 image gets a label of 152 x 23.
// The pixmap is a copy, so later painting on the image shows only after setPixmap is called again.
QLabel* preview(Form& form, const char* name, QImage& image) {
  image.fill(Qt::white);
  QLabel* l = form.make<QLabel>(name);
  l->setFrameShape(QFrame::Box);
  l->setFixedSize(image.width() + 2, image.height() + 2);
  l->setPixmap(QPixmap::fromImage(image));
  return l;
}

}  // namespace

TColorLibFrm::TColorLibFrm(WindowHandle owner)
    : Form(owner),
      penImage_(kPenImageWidth, kPenImageHeight, QImage::Format_RGB32),
      brushImage_(kBrushImageWidth, kBrushImageHeight, QImage::Format_RGB32) {
  setWindowTitle(QString::fromUtf8("Библиотека цветов"));

  auto* lib = new QGridLayout;
  lib->setHorizontalSpacing(8);
  lib->setVerticalSpacing(4);
  shapes_ = makeLibrarySwatches(*this, *lib, 0, 0, 1, 2);
  // The swatches come in pairs, outline then fill, one pair to a category: k = 4 is the outline of
  // the third category and k = 5 its fill. Hence even indices set the pen colour and odd ones the
  // brush colour.
  for (int k = 0; k < kColorLibLines; ++k) {
    if (k % 2 == 0)
      shapes_[k]->onPress = [this, k] { OutlineMouseDown(k); };
    else
      shapes_[k]->onPress = [this, k] { FillMouseDown(k); };
  }

  // The pen.
  auto* PenBox = make<QGroupBox>("PenBox");
  PenBox->setTitle(QString::fromUtf8("Карандаш"));
  QHBoxLayout* penButtons =
      styleButtons(*this, PenBox, true, [this](uint8_t s) { PenStyleClick(s); });
  WidthSpin = make<QSpinBox>("WidthSpin", PenBox);
  WidthSpin->setRange(INT_MIN, INT_MAX);
  WidthSpin->setValue(1);
  WidthSpin->setFixedWidth(WidthSpin->fontMetrics().horizontalAdvance(QStringLiteral("00000")) +
                           36);
  // Connected only after setValue(1), which would otherwise run WidthChange while PenImage is
  // still null. PenWidth therefore keeps its initial 0 until a width change or a pen style click
  // reads the box.
  QObject::connect(WidthSpin, &QSpinBox::valueChanged, this,
                   [this] { handle([this] { WidthChange(); }); });
  auto* WidthLabel = make<QLabel>("WidthLabel", PenBox);
  WidthLabel->setText(QString::fromUtf8("Толщина"));
  auto* widthRow = new QHBoxLayout;
  widthRow->addWidget(WidthLabel);
  widthRow->addWidget(WidthSpin);
  widthRow->addStretch(1);
  PenImage = preview(*this, "PenImage", penImage_);
  PenImage->setParent(PenBox);
  auto* penLayout = new QVBoxLayout(PenBox);
  penLayout->addLayout(penButtons);
  penLayout->addLayout(widthRow);
  penLayout->addWidget(PenImage);

  // The brush.
  auto* BrushBox = make<QGroupBox>("BrushBox");
  BrushBox->setTitle(QString::fromUtf8("Заливка"));
  QHBoxLayout* brushButtons =
      styleButtons(*this, BrushBox, false, [this](uint8_t s) { BrushStyleClick(s); });
  BrushImage = preview(*this, "BrushImage", brushImage_);
  BrushImage->setParent(BrushBox);
  auto* brushLayout = new QVBoxLayout(BrushBox);
  brushLayout->addLayout(brushButtons);
  brushLayout->addWidget(BrushImage);

  // The colour's bytes and its number.
  auto* numbers = new QHBoxLayout;
  const char* const boxNames[4] = {"EditR", "EditG", "EditB", "EditColor"};
  const char* const boxHeads[4] = {"R", "G", "B", ""};
  for (int i = 0; i < 4; ++i) {
    if (boxHeads[i][0] != '\0') {
      auto* l = new QLabel(QString::fromLatin1(boxHeads[i]), this);
      numbers->addWidget(l);
    }
    boxes_[i] = make<QLineEdit>(boxNames[i]);
    boxes_[i]->setAlignment(Qt::AlignRight);
    boxes_[i]->setFixedWidth(boxes_[i]->fontMetrics().horizontalAdvance(
                                 QString::fromLatin1(i < 3 ? "0000" : "-000000000")) +
                             16);
    numbers->addWidget(boxes_[i]);
  }
  numbers->addStretch(1);

  auto* AcceptGroup = make<QGroupBox>("AcceptGroup");
  AcceptGroup->setTitle(QString::fromUtf8("Принять"));
  ForSelectedRadio = make<QRadioButton>("ForSelectedRadio", AcceptGroup);
  ForSelectedRadio->setText(QString::fromUtf8("Для выбранного объекта"));
  ForAllRadio = make<QRadioButton>("ForAllRadio", AcceptGroup);
  ForAllRadio->setText(QString::fromUtf8("Для всех объектов данного типа"));
  auto* acceptLayout = new QVBoxLayout(AcceptGroup);
  acceptLayout->addWidget(ForSelectedRadio);
  acceptLayout->addWidget(ForAllRadio);

  QPushButton *OKButton, *CancelButton;
  QHBoxLayout* buttons = dialogButtons(*this, "OK", OKButton, &CancelButton);

  auto* right = new QVBoxLayout;
  right->addWidget(PenBox);
  right->addWidget(BrushBox);
  right->addLayout(numbers);
  right->addWidget(AcceptGroup);
  right->addStretch(1);
  right->addLayout(buttons);

  auto* all = new QHBoxLayout(this);
  all->addLayout(lib);
  all->addSpacing(10);
  all->addLayout(right);
  // Holds the dialog at the size its contents ask for, so the user cannot resize it.
  all->setSizeConstraint(QLayout::SetFixedSize);

  onClick(OKButton, this, &TColorLibFrm::OKButtonClick);
  setCancelButton(CancelButton);

  // Tab in reading order: the pen's style buttons and width, the brush's style buttons,
  // the colour's boxes, the choice of what to change, then OK and Cancel.
  std::vector<QWidget*> chain;
  // The buttons are found again by the names styleButtons gave them, so a changed name prefix must
  // be changed here too, and the chain can be built only after all its widgets exist.
  for (int s = 0; s < 6; ++s)
    chain.push_back(component<QWidget>(("PenBtn" + std::to_string(s)).c_str()));
  chain.push_back(WidthSpin);
  for (int s = 0; s < 8; ++s)
    chain.push_back(component<QWidget>(("BrushBtn" + std::to_string(s)).c_str()));
  chain.insert(chain.end(), {boxes_[0], boxes_[1], boxes_[2], boxes_[3], ForSelectedRadio,
                             ForAllRadio, OKButton, CancelButton});
  setTabChain(chain);
}

void TColorLibFrm::FormCreate() { showColorLib(shapes_); }

// Paints on the image kept from the last call without clearing it, so paint has to deal with what
// is already there. It runs paint before returning, which lets callers capture locals by reference
// and update lastLine_ afterwards.
void TColorLibFrm::paintPen(const std::function<void(Canvas&)>& paint) {
  {
    QPainter painter(&penImage_);
    QtCanvas canvas(painter, &penImage_);
    paint(canvas);
  }
  PenImage->setPixmap(QPixmap::fromImage(penImage_));
}

void TColorLibFrm::paintBrush(const std::function<void(Canvas&)>& paint) {
  {
    QPainter painter(&brushImage_);
    QtCanvas canvas(painter, &brushImage_);
    paint(canvas);
  }
  BrushImage->setPixmap(QPixmap::fromImage(brushImage_));
}

// Shows the colour picked last, whether pen or brush; the results themselves stay in PenColor and
// BrushColor. The number box can go negative: 0x80000005 appears as -2147483643.
void TColorLibFrm::showBoxes(uint32_t color) {
  boxes_[0]->setText(QString::number(redOf(color)));
  boxes_[1]->setText(QString::number(greenOf(color)));
  boxes_[2]->setText(QString::number(blueOf(color)));
  // The colour as the class library's signed colour number.
  boxes_[3]->setText(QString::number(static_cast<int32_t>(color)));
}

// Records in lastLine_ exactly what is drawn, since the next WidthChange passes it to
// redrawPenLine as the line now on the image.
void TColorLibFrm::OutlineMouseDown(int k) {
  PenColor = shapes_[k]->color();
  lastLine_ = PenPreview{PenColor, PenStyle, PenWidth};
  paintPen([&](Canvas& c) { drawPenLine(c, kPenImageWidth, lastLine_, 5); });
  showBoxes(PenColor);
}

void TColorLibFrm::FillMouseDown(int k) {
  BrushColor = shapes_[k]->color();
  paintBrush([&](Canvas& c) {
    fillBrushPreview(c, kBrushImageWidth, kBrushImageHeight, BrushColor, BrushStyle);
  });
  showBoxes(BrushColor);
}

// Goes through WidthChange to redraw, which also reads the width box: with the box at its starting
// 1, the first style click takes PenWidth from 0 to 1.
void TColorLibFrm::PenStyleClick(uint8_t style) {
  PenStyle = style;
  WidthChange();
}

void TColorLibFrm::WidthChange() {
  PenWidth = WidthSpin->value();
  const PenPreview now{PenColor, PenStyle, PenWidth};
  // lastLine_ must still describe the old line here; it takes the new values only after the
  // redraw.
  paintPen([&](Canvas& c) { redrawPenLine(c, kPenImageWidth, lastLine_, now); });
  lastLine_ = now;
}

// Choosing Clear replaces the fill colour with white, and the earlier colour is not kept: going
// from Clear to Solid paints white until a fill swatch is pressed.
void TColorLibFrm::BrushStyleClick(uint8_t style) {
  BrushStyle = style;
  // Before the scope operator the lookup considers only types, namespaces and templates, so
  // BrushStyle there is the enum, while the operand on the left is the byte member of the same
  // name.
  if (BrushStyle == static_cast<uint8_t>(BrushStyle::Clear)) {
    BrushColor = kWhite;
    showBoxes(BrushColor);
  }
  paintBrush([&](Canvas& c) {
    // A first pass in white with style 0, Solid, covers the previous pattern, which is still in
    // the kept image.
    fillBrushPreview(c, kBrushImageWidth, kBrushImageHeight, kWhite, 0);
    fillBrushPreview(c, kBrushImageWidth, kBrushImageHeight, BrushColor, BrushStyle);
  });
}

// Closes the dialog in both cases, so the host must go by Accepted and not by the way the dialog
// ended. The radio buttons share one parent and exclude each other, so at most one of ForSelected
// and ForAllOfType becomes 1; with neither checked, both stay 0 and Accepted is 0.
void TColorLibFrm::OKButtonClick() {
  if (!ForSelectedRadio->isChecked() && !ForAllRadio->isChecked()) {
    showMessage("Не указали что изменять");
    Accepted = 0;
    accept();
    return;
  }
  ForSelected = ForSelectedRadio->isChecked() ? 1 : 0;
  ForAllOfType = ForAllRadio->isChecked() ? 1 : 0;
  Accepted = 1;
  accept();
}

}  // namespace topo

// The arguments are outputs only: their incoming values are not read, and they are all overwritten
// even after Cancel, when Accepted is 0 and the colours, styles and width hold whatever was picked
// before closing.
void ShowColLibFrm(topo::WindowHandle AppHandle, uint32_t& PenColor, uint32_t& BrushColor,
                   uint8_t& PenStyle, uint8_t& BrushStyle, int32_t& PenWidth, uint8_t& Accepted,
                   uint8_t& ForSelected, uint8_t& ForAllOfType) {
  using namespace topo;
  auto form = std::make_unique<TColorLibFrm>(AppHandle);
  // Loading can raise on bad library lines after the good ones have their colours, so it runs
  // inside Form::handle, as the button clicks do.
  Form::handle([&] { form->FormCreate(); });
  form->execModal();
  PenColor = form->PenColor;
  BrushColor = form->BrushColor;
  PenStyle = form->PenStyle;
  BrushStyle = form->BrushStyle;
  PenWidth = form->PenWidth;
  Accepted = form->Accepted;
  ForSelected = form->ForSelected;
  ForAllOfType = form->ForAllOfType;
}
