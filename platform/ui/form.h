// The base of the libraries' dialogs. A form is a QDialog whose named components are
// child widgets with those objectNames; its event handlers are member functions wired
// through handle(), so that an exception raised in a handler is shown in the error
// message box and the dialog goes on, as the desktop class library did. An exception
// raised outside a handler (by the export's own code) still reaches the caller.
#pragma once

#include <QAbstractButton>
#include <QDialog>
#include <QString>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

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

  // Runs Handler as an event handler: an exception is reported and swallowed.
  static void handle(const std::function<void()>& handler);

  // A button's click wired to a handler member of the derived form.
  template <class F, class Obj>
  void onClick(QAbstractButton* button, Obj* form, void (F::*handler)()) {
    QObject::connect(button, &QAbstractButton::clicked, this,
                     [form, handler] { handle([&] { (form->*handler)(); }); });
  }
  // The handler of the form's first show (the VCL's OnShow).
  void onShow(std::function<void()> handler) { onShow_ = std::move(handler); }

  // A new component called Name, a child of Parent (the form itself by default).
  template <class W>
  W* make(const char* name, QWidget* parent = nullptr) {
    W* w = new W(parent != nullptr ? parent : this);
    w->setObjectName(QString::fromLatin1(name));
    return w;
  }
  // The component called Name; std::logic_error when the form has none of that type.
  template <class W>
  W* component(const char* name) const {
    W* w = findChild<W*>(QString::fromLatin1(name));
    if (w == nullptr) throw std::logic_error(std::string("The form has no component ") + name);
    return w;
  }

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void attachOwner();

  WindowHandle owner_;
  QWindow* ownerWindow_ = nullptr;
  std::function<void()> onShow_;
};

}  // namespace topo
