#include "ui/form.h"

#include <QBoxLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QVBoxLayout>
#include <QWindow>
#include <exception>

#include "numbers/errors.h"
#include "text/text.h"
#include "ui/application.h"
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

// The parent of a form's QDialog base, made only once the application exists: Qt aborts
// the process when a widget is built before it, and the base is built before any code
// of the form's own constructor runs.
QWidget* noParentOnceTheApplicationRuns() {
  ensureApplication();
  return nullptr;
}

// The text of a label or of a check box's caption, as the user reads it beside a field.
QString captionOf(const QWidget* w) {
  QString text;
  if (const auto* l = qobject_cast<const QLabel*>(w))
    text = l->text();
  else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
    text = b->text();
  text.remove(QLatin1Char('&'));
  text = text.trimmed();
  while (text.endsWith(QLatin1Char(':'))) text = text.chopped(1).trimmed();
  return text;
}

// The layout below Layout (itself included) that holds Widget as an item of its own.
QLayout* holderOf(QLayout* layout, const QWidget* widget) {
  if (layout == nullptr) return nullptr;
  if (layout->indexOf(const_cast<QWidget*>(widget)) >= 0) return layout;
  for (int i = 0; i < layout->count(); ++i)
    if (QLayout* found = holderOf(layout->itemAt(i)->layout(), widget)) return found;
  return nullptr;
}

// The caption before Widget in its row of a grid or in its box layout: the nearest label
// or check box before it, passing over the other fields of the row, as "B" stands
// before the degrees, minutes and seconds of a latitude.
QString captionBefore(const QWidget* widget) {
  const QWidget* parent = widget->parentWidget();
  QLayout* layout = parent != nullptr ? holderOf(parent->layout(), widget) : nullptr;
  if (layout == nullptr) return {};
  const int index = layout->indexOf(const_cast<QWidget*>(widget));
  if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    for (int c = column - 1; c >= 0; --c) {
      QLayoutItem* item = grid->itemAtPosition(row, c);
      const QString text = item != nullptr ? captionOf(item->widget()) : QString();
      if (!text.isEmpty()) return text;
    }
    return {};
  }
  for (int i = index - 1; i >= 0; --i) {
    const QString text = captionOf(layout->itemAt(i)->widget());
    if (!text.isEmpty()) return text;
  }
  return {};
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

std::string utf8(const QString& s) { return s.toUtf8().toStdString(); }

}  // namespace

Form::Form(WindowHandle owner) : QDialog(noParentOnceTheApplicationRuns()), owner_(owner) {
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

void Form::keepOpeningTexts() {
  opening_.clear();
  givenBack_.clear();
  for (const QLineEdit* e : findChildren<QLineEdit*>()) opening_.insert(e, e->text());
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
  keepOpeningTexts();
  attachOwner();
  fitIntoScreen();
  setModal(true);
  return exec();
}

void Form::showModeless() {
  keepOpeningTexts();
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

QString Form::fieldCaption(const QLineEdit* edit) {
  if (const QWidget* top = edit->window())
    for (const QLabel* l : top->findChildren<QLabel*>())
      if (l->buddy() == edit && !captionOf(l).isEmpty()) return captionOf(l);
  const QString before = captionBefore(edit);
  if (!before.isEmpty()) return before;
  if (!edit->accessibleName().isEmpty()) return edit->accessibleName();
  return edit->objectName();
}

std::string Form::fieldMessage(const QLineEdit* edit, const std::string& reason) {
  return "Поле «" + utf8(fieldCaption(edit)) + "»: " + reason;
}

double Form::fieldNumber(const QLineEdit* edit) {
  const std::string text = utf8(edit->text());
  const FieldReading r = readTypedReal(text);
  if (r.fault == FieldFault::None) return r.value;
  auto* form = dynamic_cast<Form*>(edit->window());
  if (form != nullptr && form->cancelling_) {
    // A cancelled form hands back what it was given, never an entry it would refuse.
    auto* field = const_cast<QLineEdit*>(edit);
    field->setText(form->opening_.value(edit));
    form->givenBack_.insert(edit);
    return readTypedReal(utf8(field->text())).value;
  }
  const std::string quoted = "«" + quoteInput(text) + "»";
  throw ConvertError(fieldMessage(
      edit, r.fault == FieldFault::Separators
                ? "в числе " + quoted +
                      " больше одного десятичного знака; пишите одну запятую или одну точку"
                : quoted + " не является конечным числом"));
}

double Form::closedNumber(const QLineEdit* edit, std::optional<double> hostValue) const {
  if (hostValue && givenBack_.contains(edit)) return *hostValue;
  return readTypedReal(utf8(edit->text())).value;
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
  if (result != QDialog::Rejected && !mayClose()) return;
  QDialog::done(result);
}

void Form::reject() {
  // A form the user cannot leave is a trap: the refused fields get back their opening
  // texts, and the form closes.
  if (closeCheck_) {
    cancelling_ = true;
    handle(closeCheck_);
    cancelling_ = false;
  }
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
