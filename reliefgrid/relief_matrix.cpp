/*
 * Builds a modal dialog of two number fields and two radio buttons, runs it and copies the entries
 * into the caller's variables. The constructor creates the widgets, lays them out and registers
 * the buttons, the closing check and the tab order with Form. ShowMatrzFrm then reads the widgets
 * after execModal returns, while the form still exists. The button handlers report through the
 * global MatrizaOk, which outlives the form.
 */
#include "relief_matrix.h"

#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>

namespace topo {

uint8_t MatrizaOk = 0;

namespace {

// The Cyrillic captions are UTF-8 literals; fromLatin1, enough for the ASCII button texts, would
// garble them.
QString u(const char* text) { return QString::fromUtf8(text); }

QLabel* sunkenBold(Form& form, const char* name, const char* text, QWidget* parent) {
  QLabel* l = form.make<QLabel>(name, parent);
  l->setText(u(text));
  l->setFrameShape(QFrame::Panel);
  l->setFrameShadow(QFrame::Sunken);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  return l;
}

// The ok flag selects text and icon together and makes only the OK button the default one.
QPushButton* standardButton(Form& form, const char* name, bool ok) {
  auto* b = form.make<QPushButton>(name);
  b->setText(QString::fromLatin1(ok ? "OK" : "Cancel"));
  b->setIcon(
      form.style()->standardIcon(ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton));
  b->setDefault(ok);
  return b;
}

}  // namespace

TMatrizaForm::TMatrizaForm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QStringLiteral("MatrizaForm"));

  Panel1 = make<QFrame>("Panel1");
  Panel1->setFrameShape(QFrame::StyledPanel);
  Panel1->setFrameShadow(QFrame::Raised);
  StaticText1 = sunkenBold(*this, "StaticText1", "Шаг сетки", Panel1);
  StaticText2 = sunkenBold(*this, "StaticText2", "Сечение рельефа", Panel1);
  Edit1 = make<QLineEdit>("Edit1", Panel1);
  Edit2 = make<QLineEdit>("Edit2", Panel1);
  // Room for ten digits plus 16 pixels: with a digit 7 pixels wide the field is 7 * 10 + 16 = 86
  // pixels.
  for (QLineEdit* e : {Edit1, Edit2})
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 10 + 16);
  StaticText4 = sunkenBold(*this, "StaticText4", "м.", Panel1);
  StaticText5 = sunkenBold(*this, "StaticText5", "м.", Panel1);
  RadioButton1 = make<QRadioButton>("RadioButton1", Panel1);
  RadioButton1->setText(u("Уточнять отметки интерполированием"));
  // Both radio buttons have Panel1 as parent, so Qt keeps them exclusive; reading RadioButton1
  // alone is therefore enough to tell the choice.
  RadioButton1->setChecked(true);
  RadioButton2 = make<QRadioButton>("RadioButton2", Panel1);
  RadioButton2->setText(u("Не уточнять отметки интерполированием"));

  auto* grid = new QGridLayout(Panel1);
  grid->setHorizontalSpacing(8);
  grid->addWidget(StaticText1, 0, 0);
  grid->addWidget(Edit1, 0, 1);
  grid->addWidget(StaticText4, 0, 2);
  grid->addWidget(StaticText2, 1, 0);
  grid->addWidget(Edit2, 1, 1);
  grid->addWidget(StaticText5, 1, 2);
  grid->setRowMinimumHeight(2, 6);
  grid->addWidget(RadioButton1, 3, 0, 1, 4);
  grid->addWidget(RadioButton2, 4, 0, 1, 4);
  // Column 3 holds no field of its own and takes the spare width, so labels, fields and units stay
  // together at the left.
  grid->setColumnStretch(3, 1);

  BitBtn1 = standardButton(*this, "BitBtn1", true);
  BitBtn2 = standardButton(*this, "BitBtn2", false);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(BitBtn1);
  buttons->addWidget(BitBtn2);
  buttons->addStretch(1);

  auto* all = new QVBoxLayout(this);
  all->addWidget(Panel1);
  all->addLayout(buttons);
  // Holds the dialog at its size hint, so the user cannot resize it.
  all->setSizeConstraint(QLayout::SetFixedSize);

  RadioButton1->setFocus();

  setOkButton(BitBtn1, [this] { BitBtn1Click(); });
  setCancelButton(BitBtn2, [this] { BitBtn2Click(); });
  // The fields are read after the dialog whichever way it closed.
  checkBeforeClosing([this] {
    // The results are dropped here; the values handed to the host are taken later through
    // closedNumber.
    fieldNumber(Edit1);
    fieldNumber(Edit2);
  });

  // The form's own tab order: the panel's controls (its static texts take no focus),
  // then OK and Cancel.
  setTabChain({RadioButton1, RadioButton2, Edit1, Edit2, BitBtn1, BitBtn2});
}

void TMatrizaForm::BitBtn1Click() { MatrizaOk = 1; }

void TMatrizaForm::BitBtn2Click() { MatrizaOk = 0; }

}  // namespace topo

void ShowMatrzFrm(topo::WindowHandle AppHandle, double& Step, double& Section, uint8_t& Refine,
                  uint8_t& OK) {
  using namespace topo;
  // Owned by this function, so the widget pointers stay valid until the last read below.
  auto form = std::make_unique<TMatrizaForm>(AppHandle);
  form->execModal();
  // A field whose entry a cancel refused keeps the host's value.
  Step = form->closedNumber(form->Edit1, Step);
  Section = form->closedNumber(form->Edit2, Section);
  Refine = form->RadioButton1->isChecked() ? 1 : 0;
  OK = MatrizaOk;
}
