// The passport form: a label and a field for each line of the passport file, the four
// frame matchings under a heading of their own.
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QVBoxLayout>
#include <algorithm>
#include <limits>
#include <memory>
#include <vector>

#include "passport.h"

namespace topo {

namespace {

// The component of each line of the file, in the order of the lines.
constexpr const char* kComponents[kPassportLines] = {
    "Edit1", "ComboBox1", "Edit2", "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",
    "Edit8", "Edit9",     "Edit10", "Edit13", "Edit11", "Edit12", "Edit14", "Edit15"};
// Lines from this one on are the frame matchings.
constexpr int kFirstFrameLine = 12;
// Room that a field leaves for text beyond the longest default, in average characters.
constexpr int kFieldChars = 32;

QString q(const std::string& s) { return QString::fromStdString(s); }

// A field holds a line of any length: Qt's edits would cut a longer one silently.
constexpr int kAnyLength = std::numeric_limits<int>::max();

// The width of the passport's fields in their font: room for the longest default text
// and coordinate system and for kFieldChars characters, in an edit and in the editable
// drop-down, whichever needs more. A larger font widens the fields instead of cutting
// their texts.
int fieldWidth(const QLineEdit& edit, const QComboBox& combo, const PassportFields& defaults) {
  const QFontMetrics fm(edit.font());
  int text = fm.averageCharWidth() * kFieldChars;
  for (const std::string& d : defaults) text = std::max(text, fm.horizontalAdvance(q(d)));
  for (const char* s : kPassportSystems)
    text = std::max(text, fm.horizontalAdvance(QString::fromUtf8(s)));
  // An edit keeps a margin of two pixels on either side of its text, and room for the
  // cursor.
  const QSize inner(text + 5, fm.height());
  QStyleOptionFrame frame;
  frame.initFrom(&edit);
  frame.lineWidth = edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &edit);
  QStyleOptionComboBox drop;
  drop.initFrom(&combo);
  drop.editable = true;
  return std::max(
      edit.style()->sizeFromContents(QStyle::CT_LineEdit, &frame, inner, &edit).width(),
      combo.style()->sizeFromContents(QStyle::CT_ComboBox, &drop, inner, &combo).width());
}

class TPasport : public Form {
 public:
  // Fields: the passport as read from its file (or the defaults of a new one).
  TPasport(WindowHandle owner, const std::string& path, const PassportFields& fields)
      : Form(owner), Path(path), fields_(fields) {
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
        auto* combo = make<QComboBox>(kComponents[i]);
        combo->setEditable(true);
        combo->lineEdit()->setMaxLength(kAnyLength);
        for (const char* item : kPassportSystems) combo->addItem(QString::fromUtf8(item));
        field = combo;
      } else {
        auto* edit = make<QLineEdit>(kComponents[i]);
        edit->setMaxLength(kAnyLength);
        edit->setText(q(defaults[i]));
        field = edit;
      }
      auto* label = new QLabel(QString::fromUtf8(kPassportLabels[i]), this);
      label->setBuddy(field);
      const bool frame = i >= kFirstFrameLine;
      if (frame) label->setIndent(16);
      const int row = frame ? i + 1 : i;
      grid->addWidget(label, row, 0);
      grid->addWidget(field, row, 1);
    }
    setText(1, defaults[1]);
    const int width =
        fieldWidth(*component<QLineEdit>("Edit1"), *component<QComboBox>("ComboBox1"), defaults);
    for (const char* name : kComponents) component<QWidget>(name)->setFixedWidth(width);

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

    // Tab goes down the lines of the passport, then to the buttons.
    std::vector<QWidget*> chain;
    for (const char* name : kComponents) chain.push_back(component<QWidget>(name));
    chain.push_back(SaveBtn);
    chain.push_back(ExitBtn);
    setTabChain(chain);
  }

  // The file was read before the form was shown (see ShowPasportFrm).
  void FormShow() {
    setText(1, kPassportSystems[0]);
    Path = passportPath(Path);
    for (int i = 0; i < kPassportLines; ++i) setText(i, fields_[i]);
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
        f[i] = component<QComboBox>(kComponents[i])->currentText().toStdString();
      else
        f[i] = component<QLineEdit>(kComponents[i])->text().toStdString();
    }
    return f;
  }
  void setText(int i, const std::string& text) {
    if (i == 1)
      component<QComboBox>(kComponents[i])->setEditText(q(text));
    else
      component<QLineEdit>(kComponents[i])->setText(q(text));
  }

  std::string Path;
  PassportFields fields_;
};

}  // namespace

}  // namespace topo

void ShowPasportFrm(topo::WindowHandle AppHandle, const std::string& Path) {
  using namespace topo;
  // A passport that cannot be read ends the call with its error before the form opens:
  // shown on defaults, its Save would write over the file it could not read.
  PassportFields fields = defaultPassport();
  readPassport(passportPath(Path), fields);
  auto form = std::make_unique<TPasport>(AppHandle, Path, fields);
  form->execModal();
}
