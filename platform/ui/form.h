// The base of the libraries' dialogs. A form is a QDialog whose named components are
// child widgets with those objectNames; its event handlers are member functions wired
// through handle(), so that an exception raised in a handler is shown in the error
// message box and the dialog goes on, as the desktop class library did. An exception
// raised outside a handler (by the export's own code) still reaches the caller.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QHash>
#include <QLabel>
#include <QSet>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

class QCloseEvent;
class QLineEdit;
class QWindow;

namespace topo {

// The host's window: a native window id, 0 for none.
using WindowHandle = uintptr_t;

class Form : public QDialog {
 public:
  // Owner, when not 0, becomes the transient parent of the form's window.
  explicit Form(WindowHandle owner = 0);
  ~Form() override;

  // Shows the form modally and returns when it is closed; the result is Qt's.
  int execModal();
  // Shows the form without a modal loop, owned like a modal one.
  void showModeless();

  // Runs Handler as an event handler: an exception is reported and swallowed. True when
  // the handler ran to its end.
  static bool handle(const std::function<void()>& handler);

  // A button's click wired to a handler member of the derived form.
  template <class F, class Obj>
  void onClick(QAbstractButton* button, Obj* form, void (F::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, this,
                     [form, handler] { handle([&] { (form->*handler)(); }); });
  }
  // The handler of the form's first show (the VCL's OnShow).
  void onShow(std::function<void()> handler) { onShow_ = std::move(handler); }

  // The standard OK button: its click runs Handler (none: nothing) and closes the form as
  // accepted, unless the handler raised (a refused entry keeps the form open).
  void setOkButton(QAbstractButton* button, std::function<void()> handler = {});
  // The standard Cancel button: its click, the Escape key and the window's close box run
  // Handler (none: nothing) and close the form as rejected, so that a dialog the user
  // dismissed never hands back the OK byte of an earlier call.
  void setCancelButton(QAbstractButton* button, std::function<void()> handler = {});
  // A check of the number fields that the export reads after the dialog, whichever way
  // it closed. Before the form closes as accepted it runs, and when it raises, its error
  // is shown and the form stays open, so that no value the host cannot use leaves it.
  // Cancel, Escape and the close box always close: then each field the check refuses
  // gets back the text it opened with, and so hands back what the host passed in.
  void checkBeforeClosing(std::function<void()> check) { closeCheck_ = std::move(check); }

  // A number field's value, typed with a decimal point or comma (see readTypedReal).
  // ConvertError, in the dialogs' language and naming the field by its caption, for a
  // text with both separators or one that is no finite number. Within the check of a
  // cancelled form, such a field is given back its opening text instead.
  static double fieldNumber(const QLineEdit* edit);
  // The number a field hands back once the form has closed: its value, or HostValue
  // (when given) for a field whose refused entry the closing gave back, so that a field
  // the host filled in no other way still hands back the host's value.
  double closedNumber(const QLineEdit* edit, std::optional<double> hostValue = {}) const;
  // The caption the user sees beside Edit: the label whose buddy it is, else the label
  // or check box before it in its row, else its name.
  static QString fieldCaption(const QLineEdit* edit);
  // The refusal of Edit's entry: "Поле «caption»: " followed by Reason (UTF-8).
  static std::string fieldMessage(const QLineEdit* edit, const std::string& reason);

  // A new component called Name, a child of Parent (the form itself by default). A label
  // shows its text as given, never as markup: the texts come from files and the host.
  template <class W>
  W* make(const char* name, QWidget* parent = nullptr) {
    W* w = new W(parent != nullptr ? parent : this);
    w->setObjectName(QString::fromLatin1(name));
    if constexpr (std::is_base_of_v<QLabel, W>) w->setTextFormat(Qt::PlainText);
    return w;
  }
  // The component called Name; std::logic_error when the form has none of that type.
  template <class W>
  W* component(const char* name) const {
    W* w = findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) throw std::logic_error(std::string("The form has no component ") + name);
    return w;
  }

  // Tab goes through Widgets in this order and Backtab back (the form's reading order,
  // which the order of making them need not be). A hidden widget keeps its place for
  // when it is shown; one that takes no Tab focus is passed over by the keys.
  void setTabChain(const std::vector<QWidget*>& widgets);
  // The same for the components called Names.
  void setTabChain(std::initializer_list<const char*> names);

  // Every way of closing ends here: Escape and the close box reach reject(), the
  // buttons accept() or reject().
  void done(int result) override;
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void attachOwner();
  void keepOpeningTexts();
  bool mayClose();
  // Keeps the window within the available geometry of its screen, frame included: a form
  // larger than that gets its content in a scroll area and a window the user can size.
  void fitIntoScreen();

  WindowHandle owner_;
  QWindow* ownerWindow_ = nullptr;
  std::function<void()> onShow_;
  std::function<void()> cancel_;
  std::function<void()> closeCheck_;
  // The texts the number fields held when the form opened, and the fields whose refused
  // entry a cancel gave back.
  QHash<const QLineEdit*, QString> opening_;
  QSet<const QLineEdit*> givenBack_;
  bool cancelling_ = false;
  bool fitted_ = false;
};

}  // namespace topo
