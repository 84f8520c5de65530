// The forms of the small choices. Each is built whole in its constructor; the exports
// fill them, show them and read them back.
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
#include <utility>
#include <vector>

#include "dvarglob.h"
#include "scale_choice.h"

namespace topo {

namespace {

// The captions hold Cyrillic in UTF-8, where one letter takes two bytes; fromLatin1 would turn
// each byte into a character of its own.
QString u(const char* text) { return QString::fromUtf8(text); }

// The standard OK or Cancel button: it closes the form; the export reads the widgets.
QPushButton* standardButton(Form& form, const char* name, bool ok) {
  // Name is the component name under which the button is found again, for example by setTabChain,
  // so it must match the name used there.
  auto* b = form.make<QPushButton>(name);
  b->setText(QString::fromLatin1(ok ? "OK" : "Cancel"));
  b->setIcon(
      form.style()->standardIcon(ok ? QStyle::SP_DialogOkButton : QStyle::SP_DialogCancelButton));
  if (ok) {
    // As the default button of the dialog it is also clicked by Enter.
    b->setDefault(true);
    form.setOkButton(b);
  } else {
    form.setCancelButton(b);
  }
  return b;
}

// Lays the buttons out in the order of the list; the equal stretches at both ends keep the row
// centred under wider content.
QHBoxLayout* buttonRow(std::initializer_list<QPushButton*> buttons) {
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (QPushButton* b : buttons) row->addWidget(b);
  row->addStretch(1);
  return row;
}

// Radio buttons RadioButton1, RadioButton2, ... in a column of Box; the one at index
// Checked (-1 for none) starts selected.
void radioColumn(Form& form, QGroupBox* box, std::initializer_list<const char*> texts,
                 int checked) {
  auto* column = new QVBoxLayout(box);
  // Checked counts from 0 while the component names count from 1: index 0 is RadioButton1, the
  // button that checked(form, 1) asks about.
  int n = 0;
  for (const char* text : texts) {
    const std::string name = "RadioButton" + std::to_string(n + 1);
    auto* r = form.make<QRadioButton>(name.c_str(), box);
    r->setText(u(text));
    // With -1 no index matches and the whole column starts off. Buttons under one parent exclude
    // each other, so at most one is ever on.
    r->setChecked(n == checked);
    column->addWidget(r);
    ++n;
  }
}

// Installs the form's top-level layout, so it is called once for a form. The fixed size constraint
// ties the window to its content: the user cannot resize it, and it shrinks when buttons are
// hidden.
QVBoxLayout* fixedColumn(Form& form) {
  auto* all = new QVBoxLayout(&form);
  all->setSizeConstraint(QLayout::SetFixedSize);
  return all;
}

// N counts from 1. This asks for the selection, not for visibility, so a hidden button can be
// queried like the others.
bool checked(const Form& form, int n) {
  return form.component<QRadioButton>(("RadioButton" + std::to_string(n)).c_str())->isChecked();
}

QLineEdit* edit(const Form& form, int n) {
  return form.component<QLineEdit>(("Edit" + std::to_string(n)).c_str());
}

// A row of a text, an edit called Edit<N> and, when given, a unit after it.
void editRow(Form& form, QGridLayout* grid, QWidget* parent, int row, const char* text, int n,
             const char* unit) {
  grid->addWidget(new QLabel(u(text), parent), row, 0);
  auto* e = form.make<QLineEdit>(("Edit" + std::to_string(n)).c_str(), parent);
  // Room for twelve zeros in the edit's own font and 16 pixels for frame and margins. This bounds
  // what is visible, not the length of what can be typed.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 12 + 16);
  grid->addWidget(e, row, 1);
  if (unit != nullptr) grid->addWidget(new QLabel(u(unit), parent), row, 2);
}

// The size edits and the colour label stay empty here; ShowPropImgFrm fills them before the form
// is shown, and nothing is read back from them.
class TImageProperties : public Form {
 public:
  explicit TImageProperties(WindowHandle owner) : Form(owner) {
    // Set while the form is still hidden, since changing the window flags of a visible widget
    // hides it.
    setWindowFlag(Qt::Tool);
    setWindowTitle(QStringLiteral("Image Properties"));
    auto* grid = new QGridLayout;
    editRow(*this, grid, this, 0, "Width", 1, "pixels");
    editRow(*this, grid, this, 1, "Height", 2, "pixels");
    grid->addWidget(new QLabel(u("Цвет"), this), 2, 0);
    auto* StaticText4 = make<QLabel>("StaticText4");
    StaticText4->setFrameShape(QFrame::Panel);
    StaticText4->setFrameShadow(QFrame::Sunken);
    grid->addWidget(StaticText4, 2, 1, 1, 2);
    fixedColumn(*this)->addLayout(grid);

    setTabChain({"Edit1", "Edit2"});
  }
};

// The labels get only their captions here. ShowInfoFileFrm appends the count to the text it finds,
// so a form serves for one filling; a second would add another count to the first.
class TInfoFileFrm : public Form {
 public:
  explicit TInfoFileFrm(WindowHandle owner) : Form(owner) {
    setWindowFlag(Qt::Tool);
    setWindowTitle(u("Информация о файле"));
    auto* all = fixedColumn(*this);
    for (const auto& [name, text] : {std::pair{"StaticText1", "Количество объектов"},
                                     std::pair{"StaticText2", "Количество названий"}}) {
      auto* l = make<QLabel>(name);
      l->setText(u(text));
      l->setMinimumWidth(220);
      all->addWidget(l);
    }
  }
};

// A form of one group of radio buttons, the one at Checked selected (-1 for none),
// with an OK button called OkName and, when CancelName is given, a Cancel button.
class RadioForm : public Form {
 public:
  // With the default Checked of 0 the first choice is on from the start, and as radio buttons
  // cannot be switched off by clicking them, one choice stays selected until the form closes.
  RadioForm(WindowHandle owner, const char* caption, const char* heading,
            std::initializer_list<const char*> texts, int checked = 0,
            const char* okName = "BitBtn1", const char* cancelName = nullptr)
      : Form(owner) {
    setWindowTitle(u(caption));
    auto* group = make<QGroupBox>("GroupBox1");
    if (heading != nullptr) group->setTitle(u(heading));
    radioColumn(*this, group, texts, checked);
    auto* all = fixedColumn(*this);
    all->addWidget(group);
    ok = standardButton(*this, okName, true);
    if (cancelName != nullptr)
      all->addLayout(buttonRow({ok, standardButton(*this, cancelName, false)}));
    else
      all->addLayout(buttonRow({ok}));

    // Tab goes down the choices, then to OK and Cancel.
    std::vector<QWidget*> chain;
    // Rebuilds the names that radioColumn gave, from RadioButton1 up to the number of texts.
    for (int n = 1; n <= static_cast<int>(texts.size()); ++n)
      chain.push_back(component<QWidget>(("RadioButton" + std::to_string(n)).c_str()));
    chain.push_back(ok);
    if (cancelName != nullptr) chain.push_back(component<QWidget>(cancelName));
    setTabChain(chain);
  }
  // Set by the constructor, so a derived form can attach its own click handler to it in its
  // constructor body.
  QPushButton* ok;
};

class TEchelForm : public RadioForm {
 public:
  // No scale is preselected, so ShowEchelFrm can tell a form left untouched from a choice, and no
  // hidden button can start out selected.
  explicit TEchelForm(WindowHandle owner)
      : RadioForm(owner, "Выбор масштаба", "Масштабы",
                  {"1:1000 000", "1:500 000", "1:200 000", "1:100 000", "1:50 000", "1:25 000",
                   "1:10 000"},
                  -1, "OkBitBtn", "BitBtn2") {
    onShow([this] { FormShow(); });
  }
  // Runs when the form is shown, not when it is built, so constructing the form alone leaves
  // VMashtTail as it was.
  void FormShow() { VMashtTail = 0; }
};

class TMetrRadForm : public RadioForm {
 public:
  explicit TMetrRadForm(WindowHandle owner)
      : RadioForm(owner, "MetrRadFrm", "Хранить координаты:", {"В метрах", "В радианах"}) {
    // This handler comes on top of what standardButton set up for closing the form; it stores the
    // choice, which the export picks up after execModal.
    onClick(ok, this, &TMetrRadForm::BitBtn1Click);
  }
  // RadioButton1 is the metres choice: with it selected 2 is stored, with RadioButton2 selected 1.
  void BitBtn1Click() { MetrRadUnits = metrRadUnitsOf(checked(*this, 1)); }
};

// Both edits open empty, so a field left untouched comes back from ShowMoveTrpFrm as an empty
// string, not as a zero.
class TMoveList : public Form {
 public:
  explicit TMoveList(WindowHandle owner) : Form(owner) {
    setWindowTitle(u("Сдвиг всего листа"));
    auto* group = make<QGroupBox>("GroupBox1");
    group->setTitle(u("Сдвинуть на"));
    auto* grid = new QGridLayout(group);
    editRow(*this, grid, group, 0, "dx ", 1, "метров");
    editRow(*this, grid, group, 1, "dy ", 2, "метров");
    auto* all = fixedColumn(*this);
    all->addWidget(group);
    all->addLayout(buttonRow(
        {standardButton(*this, "BitBtn1", true), standardButton(*this, "BitBtn2", false)}));

    setTabChain({"Edit1", "Edit2", "BitBtn1", "BitBtn2"});
  }
};

class TRectUslFrm : public Form {
 public:
  explicit TRectUslFrm(WindowHandle owner) : Form(owner) {
    setWindowTitle(u("Прямоугольник"));
    auto* grid = new QGridLayout;
    editRow(*this, grid, this, 0, "Ширина", 1, nullptr);
    editRow(*this, grid, this, 1, "Высота", 2, nullptr);
    // One note under both edits gives the unit, which is why the rows above pass none.
    grid->addWidget(new QLabel(u("в метрах"), this), 2, 1);
    auto* all = fixedColumn(*this);
    all->addLayout(grid);
    all->addLayout(buttonRow({standardButton(*this, "BitBtn1", true)}));
    // The sizes are read after the dialog whichever way it closed.
    checkBeforeClosing([this] {
      // Called for the check alone; the number is dropped here, and ShowRectUslovFrm gets it
      // through closedNumber after the dialog.
      fieldNumber(edit(*this, 1));
      fieldNumber(edit(*this, 2));
    });

    setTabChain({"Edit1", "Edit2", "BitBtn1"});
  }
};

// The text exactly as typed, in UTF-8, without trimming or conversion to a number.
std::string textOf(const QLineEdit* e) { return e->text().toStdString(); }

}  // namespace

}  // namespace topo

using namespace topo;

void ShowEchelFrm(WindowHandle AppHandle, char Mode, int32_t& Scale) {
  auto form = std::make_unique<TEchelForm>(AppHandle);
  // Cleared before the dialog opens, so 0 afterwards means that no scale was selected; the host's
  // incoming value is not kept.
  Scale = 0;
  if (Mode == '?') {
    // Hides 1:1000 000, 1:500 000 and 1:200 000. The buttons keep their numbers, so the lookup
    // below needs no shift: RadioButton4 is still 1:100 000 and gives kEchelScales[3], 100000.
    for (int n = 1; n <= kEchelLocalHidden; ++n)
      form->component<QRadioButton>(("RadioButton" + std::to_string(n)).c_str())->hide();
  }
  form->execModal();
  for (int n = 1; n <= 7; ++n)
    if (checked(*form, n)) Scale = kEchelScales[n - 1];
}

void ShowPropImgFrm(WindowHandle AppHandle, int32_t W, int32_t H, const std::string& ColorText) {
  auto form = std::make_unique<TImageProperties>(AppHandle);
  edit(*form, 1)->setText(QString::number(W));
  edit(*form, 2)->setText(QString::number(H));
  form->component<QLabel>("StaticText4")->setText(QString::fromStdString(ColorText));
  form->execModal();
}

void ShowInfoFileFrm(WindowHandle AppHandle, int32_t NObj, int32_t NNames) {
  auto form = std::make_unique<TInfoFileFrm>(AppHandle);
  for (const auto& [name, count] :
       {std::pair{"StaticText1", NObj}, std::pair{"StaticText2", NNames}}) {
    QLabel* l = form->component<QLabel>(name);
    l->setText(l->text() + QStringLiteral(": ") + QString::number(count));
  }
  form->execModal();
}

void ShowLargerFrm(WindowHandle AppHandle, uint8_t& Choice) {
  // make_unique cannot deduce a type for a bare braced list, so the initializer_list is spelled
  // out.
  auto form = std::make_unique<RadioForm>(AppHandle, "Принять ширину объекта", nullptr,
                                          std::initializer_list<const char*>{"Всю", "Половину"});
  form->execModal();
  // Testing the first button is enough, as one of the two is always on: 1 stands for the whole
  // width, 2 for half. Closed untouched, the form gives 1.
  Choice = checked(*form, 1) ? 1 : 2;
}

void ShowMetrRadForm(WindowHandle AppHandle, uint8_t& Units) {
  auto form = std::make_unique<TMetrRadForm>(AppHandle);
  form->execModal();
  Units = MetrRadUnits;
}

void ShowMoveTrpFrm(WindowHandle AppHandle, std::string& Dx, std::string& Dy) {
  auto form = std::make_unique<TMoveList>(AppHandle);
  form->execModal();
  Dx = textOf(edit(*form, 1));
  Dy = textOf(edit(*form, 2));
}

void ShowObjTipeFrm(WindowHandle AppHandle, uint8_t& Kind) {
  auto form = std::make_unique<RadioForm>(
      AppHandle, "Тип объекта", nullptr,
      std::initializer_list<const char*>{"Площадной простой", "Линейный простой",
                                         "Площадной сложный", "Линейный сложный"});
  form->execModal();
  // The first kind is preselected, so Kind is always overwritten: untouched the form gives 3, and
  // the second button, a simple line object, gives 2.
  for (int n = 1; n <= 4; ++n)
    if (checked(*form, n)) Kind = kObjKinds[n - 1];
}

// Width and Height are inputs as well: they are not shown in the edits, which open empty, but
// serve as the fallback values of closedNumber.
void ShowRectUslovFrm(WindowHandle AppHandle, double& Width, double& Height) {
  auto form = std::make_unique<TRectUslFrm>(AppHandle);
  form->execModal();
  // A field whose entry the close box refused keeps the host's value.
  Width = form->closedNumber(edit(*form, 1), Width);
  Height = form->closedNumber(edit(*form, 2), Height);
}
