#include "ui/form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QShowEvent>
#include <QWindow>
#include <exception>

#include "ui/application.h"
#include "text/text.h"
#include "ui/message.h"

namespace topo {

namespace {

// A window of this process (a host that runs its own Qt windows) is used as it is;
// any other id is wrapped as a foreign window where the platform can do so.
QWindow* windowOf(WindowHandle id, QObject* keeper) {
  for (QWindow* w : QGuiApplication::allWindows())
    if (w->handle() != nullptr && static_cast<WindowHandle>(w->winId()) == id) return w;
  const QString platform = QGuiApplication::platformName();
  if (platform == QLatin1String("offscreen") || platform == QLatin1String("minimal"))
    return nullptr;
  QWindow* foreign = QWindow::fromWinId(static_cast<WId>(id));
  // Owned by the form (QObject parent, not the window parent).
  if (foreign != nullptr) static_cast<QObject*>(foreign)->setParent(keeper);
  return foreign;
}

}  // namespace

Form::Form(WindowHandle owner) : QDialog(nullptr), owner_(owner) {
  ensureApplication();
  setAttribute(Qt::WA_DeleteOnClose, false);
}

Form::~Form() = default;

void Form::attachOwner() {
  if (owner_ == 0 || ownerWindow_ != nullptr) return;
  winId();  // creates the native window, so that it can take a transient parent
  ownerWindow_ = windowOf(owner_, this);
  if (ownerWindow_ != nullptr && windowHandle() != nullptr)
    windowHandle()->setTransientParent(ownerWindow_);
}

int Form::execModal() {
  attachOwner();
  setModal(true);
  return exec();
}

void Form::showModeless() {
  attachOwner();
  setModal(false);
  show();
}

bool Form::handle(const std::function<void()>& handler) {
  try {
    handler();
    return true;
  } catch (const std::exception& e) {
    showError(e.what());
  } catch (...) {
    showError("Unknown exception");
  }
  return false;
}

double Form::fieldNumber(const QLineEdit* edit) {
  return readFieldReal(edit->text().toStdString());
}

void Form::setOkButton(QAbstractButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::clicked, this, [this, handler] {
    // The check first, so that a refused entry leaves the state that the handler
    // would write as it was.
    if (!mayClose()) return;
    if (handler && !handle(handler)) return;
    accept();
  });
}

void Form::setCancelButton(QAbstractButton* button, std::function<void()> handler) {
  cancel_ = std::move(handler);
  if (button != nullptr)
    QObject::connect(button, &QAbstractButton::clicked, this, [this] { reject(); });
}

bool Form::mayClose() { return !closeCheck_ || handle(closeCheck_); }

void Form::done(int result) {
  if (!mayClose()) return;
  QDialog::done(result);
}

void Form::reject() {
  if (!mayClose()) return;
  // As a modal result does, the button closes the form whatever its handler did.
  if (cancel_) handle(cancel_);
  QDialog::reject();
}

void Form::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (event->spontaneous()) return;  // a window system's re-show, not the form's
  if (onShow_) handle(onShow_);
}

}  // namespace topo
