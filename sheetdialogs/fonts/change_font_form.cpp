/*
 * Shows an old and a new font side by side and lets the user change the new one's colour and
 * height. The panel builder creates the same set of widgets for both sides, and showFont fills
 * them, so the two stay alike apart from the editable boxes. ChangeFontFrm creates the form, fills
 * both panels, runs it modally and then reads the entries back from the widgets. The results go to
 * the caller's variables only after all entries have been read.
 */
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

#include "colours/form_parts.h"
#include "font_forms.h"
#include "text/text.h"

namespace topo {

namespace {

// Fills the pointers of P, which are not set before this call. The widgets belong to the group box
// and so live as long as the form.
QGroupBox* panel(Form& form, const std::string& prefix, const char* title, FontPanel& p,
                 bool editable) {
  const auto name = [&](const char* what) { return prefix + what; };
  auto* box = form.make<QGroupBox>(name("Panel").c_str());
  box->setTitle(QString::fromUtf8(title));
  p.Sample = form.make<QLabel>(name("Sample").c_str(), box);
  p.Sample->setFrameShape(QFrame::StyledPanel);
  p.Sample->setAlignment(Qt::AlignCenter);
  p.Sample->setMinimumSize(200, 40);
  p.Name = form.make<QLabel>(name("NameLabel").c_str(), box);
  p.Size = form.make<QLabel>(name("SizeLabel").c_str(), box);
  p.Style = form.make<QLabel>(name("StyleLabel").c_str(), box);
  p.ColorText = form.make<QLabel>(name("ColorLabel").c_str(), box);
  p.ColorShape = new Swatch(box, 36, 18);
  p.ColorShape->setObjectName(QString::fromStdString(name("ColorShape")));
  auto* colour = new QHBoxLayout;
  colour->addWidget(p.ColorShape);
  colour->addWidget(p.ColorText, 1);
  auto* rgb = new QHBoxLayout;
  const char* const letters[3] = {"R", "G", "B"};
  for (int i = 0; i < 3; ++i) {
    rgb->addWidget(new QLabel(QString::fromLatin1(letters[i]), box));
    // The prefix and the letter make the object name, for example "NewREdit". The temporary string
    // lasts until the end of the statement, so its c_str() is valid during the call.
    p.rgb[i] = form.make<QLineEdit>(name(letters[i]).append("Edit").c_str(), box);
    p.rgb[i]->setAlignment(Qt::AlignRight);
    p.rgb[i]->setReadOnly(!editable);
    // Room for four digits and a margin, one digit more than a byte value such as 255 needs.
    p.rgb[i]->setFixedWidth(p.rgb[i]->fontMetrics().horizontalAdvance(QStringLiteral("0000")) + 16);
    rgb->addWidget(p.rgb[i]);
  }
  rgb->addStretch(1);
  // The constructor casts this box's layout back to QVBoxLayout to add the height row, so the
  // layout type has to stay the same in both places.
  auto* v = new QVBoxLayout(box);
  v->addWidget(p.Sample);
  for (QLabel* l : {p.Name, p.Size, p.Style}) v->addWidget(l);
  v->addLayout(colour);
  v->addLayout(rgb);
  return box;
}

void showFont(FontPanel& p, const std::string& sample, const std::string& name, int32_t sizePx,
              uint8_t italic, uint8_t bold, uint32_t color) {
  showSample(*p.Sample, sample, italic, bold);
  p.Name->setText(QString::fromStdString(fontNameText(name)));
  p.Size->setText(QString::fromStdString(fontSizeText(sizePx)));
  p.Style->setText(QString::fromStdString(fontStyleWord(italic, bold)));
  p.ColorText->setText(QString::fromStdString(ColorToString(color)));
  p.ColorShape->setColor(color);
  // The colour is split into its bytes, low byte first: 0x0080FF fills the boxes with 255, 128 and
  // 0. ChangeFontFrm joins the new font's boxes again after the dialog.
  p.rgb[0]->setText(QString::number(redOf(color)));
  p.rgb[1]->setText(QString::number(greenOf(color)));
  p.rgb[2]->setText(QString::number(blueOf(color)));
}

}  // namespace

TChangeFontForm::TChangeFontForm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QString::fromUtf8("Замена шрифта"));
  // Both panels are built first, because the rows and the tab order below use the boxes and
  // pointers that they set.
  QGroupBox* oldBox = panel(*this, "Old", "Старый шрифт", Old, false);
  QGroupBox* newBox = panel(*this, "New", "Новый шрифт", New, true);
  OldHeightLabel = make<QLabel>("OldHeightLabel", oldBox);
  static_cast<QVBoxLayout*>(oldBox->layout())->addWidget(OldHeightLabel);
  auto* NewHeightLabel = make<QLabel>("NewHeightLabel", newBox);
  NewHeightLabel->setText(QString::fromUtf8("Высота в мм"));
  NewHeightEdit = make<QLineEdit>("NewHeightEdit", newBox);
  NewHeightEdit->setAlignment(Qt::AlignRight);
  NewHeightEdit->setFixedWidth(
      NewHeightEdit->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 16);
  auto* height = new QHBoxLayout;
  height->addWidget(NewHeightLabel);
  height->addWidget(NewHeightEdit);
  height->addStretch(1);
  static_cast<QVBoxLayout*>(newBox->layout())->addLayout(height);

  auto* panels = new QHBoxLayout;
  panels->addWidget(oldBox);
  panels->addWidget(newBox);

  QPushButton *OKButton, *CancelButton;
  QHBoxLayout* buttons = dialogButtons(*this, "OK", OKButton, &CancelButton);

  // The old font's boxes only show; the entry starts at the new height.
  NewHeightEdit->setFocus();
  auto* all = new QVBoxLayout(this);
  all->addLayout(panels);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);
  // OK is a member of the form and starts at 0, so the reference kept by the handlers stays valid
  // while the dialog runs.
  wireOkByte(*this, OKButton, CancelButton, OK);
  // The height is read after the dialog whichever way it closed.
  checkBeforeClosing([this] { fieldNumber(NewHeightEdit); });

  // Tab goes through the new font's entries in reading order, then to OK and Cancel; the
  // old font's boxes only show and take the focus from the mouse alone.
  for (QLineEdit* box : Old.rgb) box->setFocusPolicy(Qt::ClickFocus);
  setTabChain({New.rgb[0], New.rgb[1], New.rgb[2], NewHeightEdit, OKButton, CancelButton});
}

}  // namespace topo

void ChangeFontFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                   const std::string& OldName, int32_t OldSizePx, double OldHeightMM,
                   uint8_t OldItalic, uint8_t OldBold, uint32_t OldColor,
                   const std::string& NewName, int32_t NewSizePx, uint8_t NewItalic,
                   uint8_t NewBold, uint32_t& NewColor, double& NewHeightMM, uint8_t& OK) {
  using namespace topo;
  // The form stays alive after the modal run until this function returns, which lets the entries
  // be read from its closed widgets.
  auto form = std::make_unique<TChangeFontForm>(AppHandle);
  showFont(form->Old, Sample, OldName, OldSizePx, OldItalic, OldBold, OldColor);
  // Worked out once and used for both panels: the old font's height is also the starting value of
  // the new one.
  const double oldHeight = startHeightMM(OldSizePx, OldHeightMM);
  form->OldHeightLabel->setText(QString::fromStdString(fontHeightText("Высота :", oldHeight)));
  showFont(form->New, Sample, NewName, NewSizePx, NewItalic, NewBold, NewColor);
  // Width 0 adds no padding in front of the number, and one decimal is kept, so 2.54 appears as
  // 2.5.
  form->NewHeightEdit->setText(QString::fromStdString(formatFixed(oldHeight, 0, 1)));
  form->execModal();
  // The colour comes from the three boxes and not from the swatch, which showFont set before the
  // dialog ran.
  const uint32_t color =
      colorFromBoxes(form->New.rgb[0]->text().toStdString(), form->New.rgb[1]->text().toStdString(),
                     form->New.rgb[2]->text().toStdString());
  // After a cancel that refused the entry, the height shown when the dialog opened.
  const double height = form->closedNumber(form->NewHeightEdit);
  // Assigned only after both reads, so an exception from either leaves the caller's colour, height
  // and OK byte as they were. Colour and height are stored after a cancel too, so the caller has
  // to look at OK before using them.
  NewColor = color;
  NewHeightMM = height;
  OK = form->OK;
}
