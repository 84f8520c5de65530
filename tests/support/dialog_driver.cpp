/*
 * Drives a modal dialog from inside the call that shows it. Two timers fire in the dialog's own
 * event loop: one reads and closes message boxes, the other hands the first other dialog to the
 * script, then closes it or waits for the time limit. The widget helpers throw when a name or type
 * does not fit, and the run turns that into a test failure.
 */
#include "dialog_driver.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <stdexcept>

#include "ui/application.h"

namespace topotest {

namespace {

// Every open top-level dialog that is not a message box.
QDialog* openDialog() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* d = qobject_cast<QDialog*>(w);
    // A message box is itself a QDialog, so it is ruled out here and left to closeMessageBoxes().
    if (d != nullptr && d->isVisible() && qobject_cast<QMessageBox*>(d) == nullptr) return d;
  }
  return nullptr;
}

}  // namespace

DialogDriver::DialogDriver() { topo::ensureApplication(); }

void DialogDriver::closeMessageBoxes() {
  for (QWidget* w : QApplication::topLevelWidgets()) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (box == nullptr || !box->isVisible()) continue;
    // Text and format are read before done() ends the box; one entry goes into each list, so equal
    // indices describe the same box.
    messages_.push_back(box->text().toStdString());
    plain_.push_back(box->textFormat() == Qt::PlainText);
    box->done(QMessageBox::Ok);
  }
}

void DialogDriver::run(const std::function<void()>& call, Script script, int timeoutMs) {
  sawDialog_ = false;
  // Two timers: the script may block in a message box of its own click, and Qt does not
  // re-enter a timer whose handler is still running, so the boxes have their own.
  QTimer boxes;
  boxes.setInterval(5);
  QObject::connect(&boxes, &QTimer::timeout, [this] { closeMessageBoxes(); });
  QTimer actor;
  actor.setInterval(5);
  QElapsedTimer clock;
  clock.start();
  bool acted = false;
  QObject::connect(&actor, &QTimer::timeout, [&] {
    QPointer<QDialog> d = openDialog();
    if (d.isNull()) return;
    if (!acted) {
      // Set before the script runs, so a script that throws is not started again on the next tick.
      acted = true;
      sawDialog_ = true;
      try {
        if (script) script(*d);
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the dialog script failed: " << e.what();
      }
      // The script may have closed the dialog or even deleted it; in the latter case the QPointer
      // is null.
      if (!d.isNull() && d->isVisible()) d->close();
      return;
    }
    // Reached on ticks after the script's, also for a second dialog, which gets no script. The
    // clock started before the call, so the script's own time counts.
    if (clock.elapsed() > timeoutMs) {
      ADD_FAILURE() << "a dialog stayed open; closing it";
      d->hide();  // ends its modal loop even when it refuses to close
    }
  });
  boxes.start();
  actor.start();
  call();
  actor.stop();
  boxes.stop();
}

QWidget& DialogDriver::widget(QDialog& d, const char* name) {
  auto* w = d.findChild<QWidget*>(QString::fromLatin1(name));
  if (w == nullptr) throw std::runtime_error(std::string("no widget named ") + name);
  return *w;
}

void DialogDriver::type(QDialog& d, const char* name, const std::string& text) {
  auto* e = qobject_cast<QLineEdit*>(&widget(d, name));
  if (e == nullptr) throw std::runtime_error(std::string(name) + " is not an edit");
  e->setText(QString::fromStdString(text));
}

void DialogDriver::click(QDialog& d, const char* name) {
  auto* b = qobject_cast<QAbstractButton*>(&widget(d, name));
  if (b == nullptr) throw std::runtime_error(std::string(name) + " is not a button");
  // Returns after the click's handlers, so a message box they run blocks here until the boxes
  // timer closes it.
  b->click();
}

std::string DialogDriver::text(QDialog& d, const char* name) {
  QWidget& w = widget(d, name);
  if (auto* l = qobject_cast<QLabel*>(&w)) return l->text().toStdString();
  if (auto* e = qobject_cast<QLineEdit*>(&w)) return e->text().toStdString();
  if (auto* b = qobject_cast<QAbstractButton*>(&w)) return b->text().toStdString();
  throw std::runtime_error(std::string(name) + " has no text");
}

std::string DialogDriver::hint(QDialog& d, const char* name) {
  return widget(d, name).toolTip().toStdString();
}

void DialogDriver::close(QDialog& d) { d.close(); }

void DialogDriver::escape(QDialog& d) {
  QWidget* target = QApplication::focusWidget();
  // The focus may be nowhere or in another window; the dialog then gets the key itself.
  if (target == nullptr || !d.isAncestorOf(target)) target = &d;
  QKeyEvent down(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
}

}  // namespace topotest
