/*
 * Sends Tab or Backtab key events to whatever has the focus and records the named component
 * reached each time, giving a ring that can be turned to start at a chosen name.
 */
#include "focus_walk.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <algorithm>

namespace topotest {

std::string componentOf(const QWidget* widget) {
  for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
    const QString name = w->objectName();
    if (!name.isEmpty() && !name.startsWith(QLatin1String("qt_"))) return name.toStdString();
    // Checked after the name, so a window's own name counts but its parent window's does not.
    if (w->isWindow()) break;
  }
  return {};
}

std::vector<std::string> tabWalk(QDialog& dialog, bool forward, int limit) {
  dialog.activateWindow();
  // Activation may take effect only through events, so they run before the focus is read.
  QApplication::processEvents();
  QWidget* start = QApplication::focusWidget();
  if (start == nullptr || start->window() != &dialog) return {};
  std::vector<std::string> walk{componentOf(start)};
  for (int step = 0; step < limit; ++step) {
    QWidget* now = QApplication::focusWidget();
    QKeyEvent press(QEvent::KeyPress, forward ? Qt::Key_Tab : Qt::Key_Backtab,
                    forward ? Qt::NoModifier : Qt::ShiftModifier);
    QApplication::sendEvent(now, &press);
    QWidget* next = QApplication::focusWidget();
    // When the key moves nothing, next equals start and the walk holds one name.
    if (next == nullptr || next == start) break;
    walk.push_back(componentOf(next));
  }
  return walk;
}

std::vector<std::string> startingAt(std::vector<std::string> walk, const std::string& first) {
  const auto at = std::find(walk.begin(), walk.end(), first);
  if (at != walk.end()) std::rotate(walk.begin(), at, walk.end());
  return walk;
}

}  // namespace topotest
