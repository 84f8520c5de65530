// The passport form: a label and a field for each line of the passport file, the four
// frame matchings under a heading of their own.
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "passport.h"

namespace topo {

namespace {

// The component and the label of each line of the file, in the order of the lines.
struct PassportLine {
  const char* component;
  const char* label;
};
constexpr PassportLine kLines[kPassportLines] = {
    {"Edit1", "Номенклатура"},
    {"ComboBox1", "Система координат"},
    {"Edit2", "Исходный материал"},
    {"Edit3", "Дата начала работ"},
    {"Edit4", "Дата окончания работ"},
    {"Edit5", "Ф.И.О. исполнителя"},
    {"Edit6", "Работу принял"},
    {"Edit7", "Соответс. местности"},
    {"Edit8", "Система высот"},
    {"Edit9", "Предпр.-изготовитель"},
    {"Edit10", "Масштаб"},
    {"Edit13", "Сечение рельефа"},
    {"Edit11", "Северная"},
    {"Edit12", "Западная"},
    {"Edit14", "Восточная"},
    {"Edit15", "Южная"},
};
// Lines from this one on are the frame matchings.
constexpr int kFirstFrameLine = 12;
constexpr int kFieldWidth = 260;

QString q(const std::string& s) { return QString::fromStdString(s); }

class TPasport : public Form {
 public:
  TPasport(WindowHandle owner, const std::string& path) : Form(owner), Path(path) {
    setWindowTitle(QString::fromUtf8("Паспорт трапеции"));
    auto* title = make<QLabel>("Label17");
    title->setText(QString::fromUtf8("ПАСПОРТ ТРАПЕЦИИ"));
    title->setAlignment(Qt::AlignCenter);
    QFont f = title->font();
    f.setBold(true);
    f.setPointSizeF(f.pointSizeF() * 1.25);
    title->setFont(f);

    // One grid, so that the frame fields line up with the others; their heading takes
    // a row of its own and the frame labels are indented under it.
    auto* grid = new QGridLayout;
    auto* heading = new QLabel(QString::fromUtf8("Сводки по рамкам"), this);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, kFirstFrameLine, 0, 1, 2);
    grid->setRowMinimumHeight(kFirstFrameLine, heading->sizeHint().height() + 12);
    heading->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
    const PassportFields defaults = defaultPassport();
    for (int i = 0; i < kPassportLines; ++i) {
      QWidget* field;
      if (i == 1) {
        auto* combo = make<QComboBox>(kLines[i].component);
        combo->setEditable(true);
        for (const char* item : kPassportSystems) combo->addItem(QString::fromUtf8(item));
        field = combo;
      } else {
        auto* edit = make<QLineEdit>(kLines[i].component);
        edit->setText(q(defaults[i]));
        field = edit;
      }
      field->setFixedWidth(kFieldWidth);
      auto* label = new QLabel(QString::fromUtf8(kLines[i].label), this);
      label->setBuddy(field);
      const bool frame = i >= kFirstFrameLine;
      if (frame) label->setIndent(16);
      const int row = frame ? i + 1 : i;
      grid->addWidget(label, row, 0);
      grid->addWidget(field, row, 1);
    }
    setText(1, defaults[1]);

    auto* SaveBtn = make<QPushButton>("SaveBtn");
    SaveBtn->setText(QString::fromUtf8("Сохранить"));
    auto* ExitBtn = make<QPushButton>("ExitBtn");
    ExitBtn->setText(QString::fromUtf8("Выход"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(SaveBtn);
    buttons->addWidget(ExitBtn);

    auto* all = new QVBoxLayout(this);
    all->addWidget(title);
    all->addLayout(grid);
    all->addLayout(buttons);
    all->setSizeConstraint(QLayout::SetFixedSize);

    component<QLineEdit>("Edit1")->setFocus();
    onShow([this] { FormShow(); });
    onClick(SaveBtn, this, &TPasport::SaveBtnClick);
    onClick(ExitBtn, this, &TPasport::ExitBtnClick);
  }

  void FormShow() {
    setText(1, kPassportSystems[0]);
    Path = passportPath(Path);
    PassportFields fields = texts();
    readPassport(Path, fields);
    for (int i = 0; i < kPassportLines; ++i) setText(i, fields[i]);
  }
  void SaveBtnClick() {
    Path = passportPath(Path);
    writePassport(Path, texts());
    accept();
  }
  void ExitBtnClick() { reject(); }

 private:
  PassportFields texts() const {
    PassportFields f;
    for (int i = 0; i < kPassportLines; ++i) {
      if (i == 1)
        f[i] = component<QComboBox>(kLines[i].component)->currentText().toStdString();
      else
        f[i] = component<QLineEdit>(kLines[i].component)->text().toStdString();
    }
    return f;
  }
  void setText(int i, const std::string& text) {
    if (i == 1)
      component<QComboBox>(kLines[i].component)->setEditText(q(text));
    else
      component<QLineEdit>(kLines[i].component)->setText(q(text));
  }

  std::string Path;
};

}  // namespace

}  // namespace topo

void ShowPasportFrm(topo::WindowHandle AppHandle, const std::string& Path) {
  auto form = std::make_unique<topo::TPasport>(AppHandle, Path);
  form->execModal();
}
