/*
 * Builds three small dialogs and the functions through which a host opens them. The page and
 * indent windows are modal: the Show function owns the form, runs it and copies the fields out
 * before the form is destroyed. The paper window is modeless and outlives the call that opens it,
 * so OpenParerSizeFrm records it in openPaperWindows and gives the pointer to the host, which
 * passes it back to CloseParerSizeFrm for deletion.
 */
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>
#include <memory>
#include <set>

#include "colours/form_parts.h"
#include "print_forms.h"
#include "text/text.h"
#include "ui/message.h"

namespace topo {

namespace {

QLabel* label(Form& form, const char* name, const char* text) {
  QLabel* l = form.make<QLabel>(name);
  l->setText(QString::fromUtf8(text));
  return l;
}

QLineEdit* edit(Form& form, const char* name, int chars) {
  auto* e = form.make<QLineEdit>(name);
  // Room for the given count of digits plus 16 pixels: with a zero 7 pixels wide, 8 characters
  // give 7 * 8 + 16 = 72.
  e->setFixedWidth(e->fontMetrics().horizontalAdvance(QLatin1Char('0')) * chars + 16);
  return e;
}

// The paper-size windows that are open: only these may be closed, so that a stale or
// foreign pointer from the host is ignored instead of freed.
std::set<TParerSizeFrm*>& openPaperWindows() {
  static std::set<TParerSizeFrm*> open;
  return open;
}

}  // namespace

TPrnPagesFrm::TPrnPagesFrm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QString::fromUtf8("Печать отдельных страниц"));
  StartEdit = edit(*this, "StartEdit", 8);
  PageEdit = edit(*this, "PageEdit", 8);
  LastCheck = make<QCheckBox>("LastCheck");
  LastCheck->setText(QString::fromUtf8("Последняя страница"));
  auto* fields = new QGridLayout;
  fields->addWidget(label(*this, "StartLabel", "Начальный номер контура"), 0, 0);
  fields->addWidget(StartEdit, 0, 1);
  fields->addWidget(label(*this, "PageLabel", "Номер страницы"), 1, 0);
  fields->addWidget(PageEdit, 1, 1);
  fields->addWidget(LastCheck, 2, 0, 1, 2);

  QPushButton *OKButton, *CancelButton;
  QHBoxLayout* buttons = dialogButtons(*this, "OK", OKButton, &CancelButton);

  auto* all = new QVBoxLayout(this);
  all->addLayout(fields);
  all->addLayout(buttons);
  all->setSizeConstraint(QLayout::SetFixedSize);
  // The buttons work on the form's own OK byte, which ShowPrnPagesFrm reads once the modal run
  // ends.
  wireOkByte(*this, OKButton, CancelButton, OK);

  setTabChain({StartEdit, PageEdit, LastCheck, OKButton, CancelButton});
}

TOtstupFrm::TOtstupFrm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QStringLiteral("OtstupFrm"));
  IndentEdit = edit(*this, "IndentEdit", 6);
  IndentEdit->setText(QStringLiteral("30"));
  auto* all = new QHBoxLayout(this);
  all->addWidget(label(*this, "IndentLabel", "Отступ слева"));
  all->addWidget(IndentEdit);
  all->setSizeConstraint(QLayout::SetFixedSize);
}

TParerSizeFrm::TParerSizeFrm(WindowHandle owner) : Form(owner) {
  setWindowTitle(QStringLiteral("Paper Size"));
  WidthEdit = edit(*this, "WidthEdit", 7);
  HeightEdit = edit(*this, "HeightEdit", 7);
  auto* all = new QGridLayout(this);
  all->addWidget(label(*this, "WidthLabel", "Ширина"), 0, 0);
  all->addWidget(WidthEdit, 0, 1);
  all->addWidget(label(*this, "WidthUnit", "мм"), 0, 2);
  all->addWidget(label(*this, "HeightLabel", "Высота"), 1, 0);
  all->addWidget(HeightEdit, 1, 1);
  all->addWidget(label(*this, "HeightUnit", "мм"), 1, 2);
  all->setSizeConstraint(QLayout::SetFixedSize);

  setTabChain({WidthEdit, HeightEdit});
}

}  // namespace topo

void ShowPrnPagesFrm(topo::WindowHandle AppHandle, std::string& StartNo, std::string& PageNo,
                     uint8_t& IsLast, uint8_t& OK) {
  using namespace topo;
  auto form = std::make_unique<TPrnPagesFrm>(AppHandle);
  form->OK = 0;
  form->execModal();
  OK = form->OK;
  const std::string start = form->StartEdit->text().toStdString();
  const std::string page = form->PageEdit->text().toStdString();
  // Only an accepted dialog is checked for blanks. A refusal turns OK to 0 and leaves StartNo,
  // PageNo and IsLast as the caller had them; a dismissed dialog skips the check and its fields
  // are still copied out.
  if (OK == 1) {
    const std::string refusal = pagesRefusal(start, page);
    if (!refusal.empty()) {
      showMessage(refusal);
      OK = 0;
      return;
    }
  }
  StartNo = start;
  PageNo = page;
  IsLast = form->LastCheck->isChecked() ? 1 : 0;
}

void ShowOtstupFrm(topo::WindowHandle AppHandle, int32_t& Indent) {
  using namespace topo;
  auto form = std::make_unique<TOtstupFrm>(AppHandle);
  form->execModal();
  // The result of execModal is not consulted, so the text is converted however the window was
  // closed; left alone, it is the preset 30.
  Indent = strToInt(form->IndentEdit->text().toStdString());
}

topo::TParerSizeFrm* OpenParerSizeFrm(topo::WindowHandle AppHandle, const std::string& W,
                                      const std::string& H) {
  using namespace topo;
  auto form = std::make_unique<TParerSizeFrm>(AppHandle);
  try {
    form->WidthEdit->setText(QString::fromStdString(W));
    form->HeightEdit->setText(QString::fromStdString(H));
    form->showModeless();
  } catch (...) {
    return nullptr;  // the window goes with the pointer
  }
  // Recorded while the unique_ptr still owns the form, so that a throwing insert frees the window
  // instead of leaking it.
  openPaperWindows().insert(form.get());
  return form.release();
}

void CloseParerSizeFrm(topo::TParerSizeFrm* Form) {
  auto& open = topo::openPaperWindows();
  // The lookup compares addresses without dereferencing Form, so null, which is not put in the
  // set, ends at the next line.
  const auto it = open.find(Form);
  if (it == open.end()) return;
  // Erased before the delete, so that the set does not keep the address of a freed window and a
  // repeated close finds nothing.
  open.erase(it);
  Form->close();
  delete Form;
}
