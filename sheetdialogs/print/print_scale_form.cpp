/*
 * Builds the two scale dialogs around the shared ScaleWidgets block and carries their answers to
 * the host. A Show function clears the zone bytes, runs the form and copies the file-level
 * prnEshel or bmpEshel into its reference parameters. Those values are filled in between by
 * OKButtonClick, which first checks the typed numbers, then reads the widgets into an input struct
 * and passes it to the matching accept function, showing any message that comes back. Since the
 * values outlive the form, what a call does not overwrite is still there in the next one.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <initializer_list>
#include <memory>
#include <vector>

#include "colours/form_parts.h"
#include "print_forms.h"
#include "ui/message.h"

namespace topo {

namespace {

QString u(const char* text) { return QString::fromUtf8(text); }

template <class W>
W* captioned(Form& form, const char* name, const char* text, QWidget* parent = nullptr) {
  W* w = form.make<W>(name, parent);
  w->setText(u(text));
  return w;
}

// The unit variables of the two scale dialogs: they live as long as the library.
PrnEshelValues prnEshel;
BmpEshelValues bmpEshel;

// The Tab chain of a scale dialog in reading order: the scale column (the scales down
// their columns, as the list of denominators runs, then the free denominator), the right
// column with the zone panel after the control that shows it, then OK and Cancel.
std::vector<QWidget*> scaleDialogChain(const ScaleWidgets& s,
                                       std::initializer_list<QWidget*> beforeZone,
                                       std::initializer_list<QWidget*> afterZone) {
  // Copies the array of radio pointers, so the chain follows the index order of scales, not the
  // rows of the grid.
  std::vector<QWidget*> chain(s.scales, s.scales + kScaleCount);
  chain.insert(chain.end(), {s.AnyScaleCheck, s.DenomEdit});
  chain.insert(chain.end(), beforeZone);
  chain.insert(chain.end(), {s.AdjZoneCheck, s.WestRadio, s.EastRadio});
  chain.insert(chain.end(), afterZone);
  return chain;
}

}  // namespace

// The toggle handlers made here capture this, so the block must stay at the address where it was
// built; both forms hold it as a member, and a copy would leave the handlers tied to the first
// one. The form is the context object of each connection, which ends with it.
ScaleWidgets::ScaleWidgets(Form& form) {
  ScalesGroup = form.make<QGroupBox>("ScalesGroup");
  ScalesGroup->setTitle(u("Масштабы"));
  auto* grid = new QGridLayout(ScalesGroup);
  for (int k = 0; k < kScaleCount; ++k) {
    const std::string name = "ScaleRadio" + std::to_string(k + 1);
    scales[k] = captioned<QRadioButton>(form, name.c_str(), kScaleCaptions[k], ScalesGroup);
    // Five scales to a column, filled downwards: k = 7, the 1:100 000 button, lands in row 2 of
    // column 1.
    grid->addWidget(scales[k], k % 5, k / 5);
  }
  AnyScaleCheck = captioned<QCheckBox>(form, "AnyScaleCheck", "Произвольный масштаб");
  DenomLabel = captioned<QLabel>(form, "DenomLabel", "Знаменатель масштаба");
  DenomEdit = form.make<QLineEdit>("DenomEdit");
  // The box starts unchecked and toggled fires only on a change, so the hidden state has to be set
  // by hand to match.
  DenomLabel->setVisible(false);
  DenomEdit->setVisible(false);
  QObject::connect(AnyScaleCheck, &QCheckBox::toggled, &form, [this](bool on) {
    Form::handle([&] {
      DenomLabel->setVisible(on);
      DenomEdit->setVisible(on);
      if (on) DenomEdit->setFocus();
    });
  });

  AdjPanel = form.make<QFrame>("AdjPanel");
  static_cast<QFrame*>(AdjPanel)->setFrameShape(QFrame::StyledPanel);
  AdjZoneCheck = captioned<QCheckBox>(form, "AdjZoneCheck", "Печатать км смежной зоны", AdjPanel);
  ZoneGroup = form.make<QGroupBox>("ZoneGroup", AdjPanel);
  ZoneGroup->setTitle(u("Зона"));
  // Radio buttons exclude one another among siblings, so a group box of their own keeps the zone
  // choice from clearing the chosen scale.
  WestRadio = captioned<QRadioButton>(form, "WestRadio", "Запад", ZoneGroup);
  EastRadio = captioned<QRadioButton>(form, "EastRadio", "Восток", ZoneGroup);
  auto* zones = new QHBoxLayout(ZoneGroup);
  zones->addWidget(WestRadio);
  zones->addWidget(EastRadio);
  auto* panel = new QVBoxLayout(AdjPanel);
  panel->addWidget(AdjZoneCheck);
  panel->addWidget(ZoneGroup);
  ZoneGroup->setVisible(false);
  AdjPanel->setVisible(false);
  QObject::connect(AdjZoneCheck, &QCheckBox::toggled, &form,
                   [this](bool on) { Form::handle([&] { ZoneGroup->setVisible(on); }); });
}

// Call it once, with the right column already filled: the stretch added here goes below what is
// there, and a form takes a single top-level layout. The buttons are made here too, and ok and
// cancel return them for the caller to wire.
void ScaleWidgets::layOut(Form& form, QVBoxLayout* right, const char* okCaption, QPushButton*& ok,
                          QPushButton*& cancel) {
  auto* left = new QVBoxLayout;
  left->addWidget(ScalesGroup);
  left->addWidget(AnyScaleCheck);
  left->addWidget(DenomLabel);
  left->addWidget(DenomEdit);
  left->addStretch(1);
  right->addStretch(1);
  auto* body = new QHBoxLayout;
  body->addLayout(left);
  body->addSpacing(8);
  body->addLayout(right);
  auto* all = new QVBoxLayout(&form);
  all->addLayout(body);
  all->addLayout(dialogButtons(form, okCaption, ok, &cancel));
  // Ties the window to its size hint, so the dialog grows and shrinks as the denominator and zone
  // rows appear and vanish.
  all->setSizeConstraint(QLayout::SetFixedSize);
}

// Reads hidden widgets as well, since hiding the zone panel does not uncheck its box. That is why
// the accept functions look at adjacentKm only when the sign frame is chosen. With no scale button
// checked, c.scale keeps the default of ScaleChoice.
ScaleChoice ScaleWidgets::read() const {
  ScaleChoice c;
  for (int k = 0; k < kScaleCount; ++k)
    if (scales[k]->isChecked()) c.scale = k;
  c.anyScale = AnyScaleCheck->isChecked();
  c.denominator = DenomEdit->text().toStdString();
  c.adjacentKm = AdjZoneCheck->isChecked();
  // East is 1, west is 0, and -1 means that neither was picked, in which case the stored side is
  // left alone.
  c.zone = EastRadio->isChecked() ? 1 : WestRadio->isChecked() ? 0 : -1;
  return c;
}

TPrnEshelFrm::TPrnEshelFrm(WindowHandle owner) : Form(owner), s(*this) {
  setWindowTitle(QStringLiteral("PrnEshelFrm"));
  auto* FormatGroup = make<QGroupBox>("FormatGroup");
  FormatGroup->setTitle(QStringLiteral("Printer Format"));
  A3Radio = captioned<QRadioButton>(*this, "A3Radio", "A3", FormatGroup);
  A0Radio = captioned<QRadioButton>(*this, "A0Radio", "A0", FormatGroup);
  // One format is checked from the start because acceptPrnEshel has no answer for a missing one:
  // whatever is not A0 counts as A3.
  A3Radio->setChecked(true);
  auto* formats = new QHBoxLayout(FormatGroup);
  formats->addWidget(A3Radio);
  formats->addWidget(A0Radio);

  FrameCheck = captioned<QCheckBox>(*this, "FrameCheck", "Рамку по условным знакам");
  GridOnlyCheck = captioned<QCheckBox>(*this, "GridOnlyCheck", "Только сетку координат");
  QObject::connect(FrameCheck, &QCheckBox::toggled, this,
                   [this](bool on) { handle([&] { s.AdjPanel->setVisible(on); }); });

  auto* right = new QVBoxLayout;
  right->addWidget(FormatGroup);
  right->addWidget(FrameCheck);
  right->addWidget(s.AdjPanel);
  right->addWidget(GridOnlyCheck);
  QPushButton *OKButton, *CancelButton;
  s.layOut(*this, right, "OK", OKButton, CancelButton);

  // The handler's message comes first, then the dialog closes as with any OK.
  setOkButton(OKButton, [this] { OKButtonClick(); });
  setCancelButton(CancelButton);

  // Comes after layOut, which creates the two buttons that end the chain.
  setTabChain(
      scaleDialogChain(s, {A3Radio, A0Radio, FrameCheck}, {GridOnlyCheck, OKButton, CancelButton}));
}

void ScaleWidgets::checkNumbers() const {
  // Only the exception matters here, the number itself is read again by chosenScale. Text left in
  // the field after the box was unchecked is not looked at.
  if (AnyScaleCheck->isChecked()) Form::fieldNumber(DenomEdit);
}

void TPrnEshelFrm::OKButtonClick() {
  // A typed denominator that is no finite number is refused before anything is taken.
  s.checkNumbers();
  PrnEshelInput in;
  // Fills just the ScaleChoice part of the input; the fields particular to this dialog follow.
  static_cast<ScaleChoice&>(in) = s.read();
  in.a0 = A0Radio->isChecked();
  in.frame = FrameCheck->isChecked();
  in.gridOnly = GridOnlyCheck->isChecked();
  const std::string message = acceptPrnEshel(in, prnEshel);
  if (!message.empty()) showMessage(message);
}

TBmpEshelFrm::TBmpEshelFrm(WindowHandle owner) : Form(owner), s(*this) {
  setWindowTitle(QStringLiteral("BmpEshelFrm"));
  auto* DpiLabel = captioned<QLabel>(*this, "DpiLabel", "Dpi");
  DpiEdit = make<QLineEdit>("DpiEdit");
  DpiEdit->setText(QStringLiteral("300"));
  auto* GridStepLabel = captioned<QLabel>(*this, "GridStepLabel", "Шаг сетки координат (в метрах)");
  GridStepEdit = make<QLineEdit>("GridStepEdit");
  GridStepEdit->setText(QStringLiteral("1000"));
  auto* fields = new QGridLayout;
  fields->addWidget(DpiLabel, 0, 0);
  fields->addWidget(DpiEdit, 0, 1);
  fields->addWidget(GridStepLabel, 1, 0);
  fields->addWidget(GridStepEdit, 1, 1);

  auto* FrameKindGroup = make<QGroupBox>("FrameKindGroup");
  FrameRadio =
      captioned<QRadioButton>(*this, "FrameRadio", "Рамку по условным знакам", FrameKindGroup);
  GridOnlyRadio =
      captioned<QRadioButton>(*this, "GridOnlyRadio", "Только сетку координат", FrameKindGroup);
  DefaultRadio = captioned<QRadioButton>(*this, "DefaultRadio", "По умолчанию", FrameKindGroup);
  // With this button chosen both frameBySigns and gridOnly are read as false, so the two bytes go
  // out as 0.
  DefaultRadio->setChecked(true);
  auto* kinds = new QVBoxLayout(FrameKindGroup);
  kinds->addWidget(FrameRadio);
  kinds->addWidget(GridOnlyRadio);
  kinds->addWidget(DefaultRadio);
  // The zone panel belongs to the sign frame alone.
  QObject::connect(FrameRadio, &QRadioButton::toggled, this,
                   [this](bool on) { handle([&] { s.AdjPanel->setVisible(on); }); });

  auto* right = new QVBoxLayout;
  right->addLayout(fields);
  right->addWidget(FrameKindGroup);
  right->addWidget(s.AdjPanel);
  QPushButton *OKButton, *CancelButton;
  s.layOut(*this, right, "Ok", OKButton, CancelButton);

  setOkButton(OKButton, [this] { OKButtonClick(); });
  // Escape and the close box as Cancel: a dismissed dialog hands back OK 0, never the
  // OK of an earlier call.
  setCancelButton(CancelButton, [this] { CancelButtonClick(); });

  setTabChain(scaleDialogChain(s, {DpiEdit, GridStepEdit, FrameRadio, GridOnlyRadio, DefaultRadio},
                               {OKButton, CancelButton}));
}

// The three number checks come before acceptBmpEshel, so an exception from one of them leaves
// bmpEshel untouched.
void TBmpEshelFrm::OKButtonClick() {
  s.checkNumbers();
  Form::fieldNumber(DpiEdit);
  Form::fieldNumber(GridStepEdit);
  BmpEshelInput in;
  static_cast<ScaleChoice&>(in) = s.read();
  in.dpi = DpiEdit->text().toStdString();
  in.gridStep = GridStepEdit->text().toStdString();
  in.frameBySigns = FrameRadio->isChecked();
  in.gridOnly = GridOnlyRadio->isChecked();
  const std::string message = acceptBmpEshel(in, bmpEshel);
  if (!message.empty()) showMessage(message);
}

// Only OK changes; scale, dpi and grid step keep their earlier values and are still copied out, so
// OK alone tells the host that the dialog was dismissed.
void TBmpEshelFrm::CancelButtonClick() { bmpEshel.OK = 0; }

}  // namespace topo

void ShowPrnEshelFrm(topo::WindowHandle AppHandle, long double& Factor, double& Scale, uint8_t& Fmt,
                     uint8_t& Frame, uint8_t& GridOnly, uint8_t& AdjZone, uint8_t& AdjEast) {
  using namespace topo;
  auto form = std::make_unique<TPrnEshelFrm>(AppHandle);
  // takeAdjacentZone writes these bytes only when the frame and the zone box are both on, so
  // without the reset a zone chosen in an earlier call would be returned again.
  prnEshel.AdjZone = 0;
  prnEshel.AdjEast = 0;
  form->execModal();
  // Copied however the dialog ended. There is no OK byte: a dialog accepted without a scale shows
  // as Factor 0 and Scale 0, while a dismissed one returns the values already held.
  Factor = prnEshel.Factor;
  Scale = prnEshel.Scale;
  Fmt = prnEshel.Fmt;
  Frame = prnEshel.Frame;
  GridOnly = prnEshel.GridOnly;
  AdjZone = prnEshel.AdjZone;
  AdjEast = prnEshel.AdjEast;
}

void ShowBmpEshelFrm(topo::WindowHandle AppHandle, double& Scale, int32_t& GridStep, int32_t& Dpi,
                     uint8_t& FrameBySigns, uint8_t& GridOnly, uint8_t& OK, uint8_t& AdjacentZoneKm,
                     uint8_t& EastZone) {
  using namespace topo;
  auto form = std::make_unique<TBmpEshelFrm>(AppHandle);
  // Cleared for the same reason as in ShowPrnEshelFrm; OK needs no reset, because both accepting
  // and cancelling set it.
  bmpEshel.AdjZone = 0;
  bmpEshel.East = 0;
  form->execModal();
  Scale = bmpEshel.Scale;
  GridStep = bmpEshel.GridStep;
  Dpi = bmpEshel.Dpi;
  FrameBySigns = bmpEshel.FrameBySigns;
  GridOnly = bmpEshel.GridOnly;
  OK = bmpEshel.OK;
  AdjacentZoneKm = bmpEshel.AdjZone;
  EastZone = bmpEshel.East;
}
