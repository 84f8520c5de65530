#include "ui/form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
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

// The frame that the window system draws around Form's window: what the platform
// tells of it, or else that of a visible window of this process (the host's main
// window); none when no window has one yet, as on a server without a window manager.
QMargins windowFrame(QWidget& form) {
  form.winId();  // the platform's window, which may know its frame before it is shown
  if (QWindow* own = form.windowHandle(); own != nullptr && !own->frameMargins().isNull())
    return own->frameMargins();
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (!w->isVisible()) continue;
    const QRect outer = w->frameGeometry(), inner = w->geometry();
    if (outer != inner)
      return QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                      outer.right() - inner.right(), outer.bottom() - inner.bottom());
  }
  return {};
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

void Form::fitIntoScreen() {
  if (fitted_ || layout() == nullptr) return;
  fitted_ = true;
  QScreen* screen = ownerWindow_ != nullptr ? ownerWindow_->screen() : nullptr;
  if (screen == nullptr) screen = this->screen();
  if (screen == nullptr) return;
  const QSize room = screen->availableGeometry().size().shrunkBy(windowFrame(*this));
  ensurePolished();
  layout()->activate();
  const QSize least = minimumSizeHint().expandedTo(minimumSize());
  const QSize want = sizeHint().expandedTo(least);
  const auto fits = [&room](QSize s) {
    return s.width() <= room.width() && s.height() <= room.height();
  };
  if (fits(least)) {
    if (!fits(want)) resize(want.boundedTo(room));
    return;
  }
  // The content goes whole into a scroll area. The area's widget lies in this window
  // before the layout moves to it, so that the widgets change parent inside one window
  // and keep their places in the focus chain.
  auto* area = new QScrollArea(this);
  area->setObjectName(QStringLiteral("FormScrollArea"));
  area->setFrameShape(QFrame::NoFrame);
  area->setFocusPolicy(Qt::NoFocus);
  area->setWidgetResizable(true);
  auto* content = new QWidget;
  area->setWidget(content);
  content->setLayout(layout());  // takes the form's layout and the widgets it lays out
  // The fixed size that the layout gave the form no longer holds: the window is sized
  // by the user within the screen.
  setMinimumSize(0, 0);
  setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->addWidget(area);
  const QSize bars(area->verticalScrollBar()->sizeHint().width(),
                   area->horizontalScrollBar()->sizeHint().height());
  resize((want + bars).boundedTo(room));
}

void Form::setTabChain(const std::vector<QWidget*>& widgets) {
  for (size_t i = 1; i < widgets.size(); ++i) QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

void Form::setTabChain(std::initializer_list<const char*> names) {
  std::vector<QWidget*> widgets;
  for (const char* name : names) widgets.push_back(component<QWidget>(name));
  setTabChain(widgets);
}

int Form::execModal() {
  attachOwner();
  fitIntoScreen();
  setModal(true);
  return exec();
}

void Form::showModeless() {
  attachOwner();
  fitIntoScreen();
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
