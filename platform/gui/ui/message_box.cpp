// The Qt message box behind showMessage and showError while a GUI application runs.
#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <string>

#include "ui/application.h"
#include "ui/message.h"

namespace {

bool presentInBox(const std::string& text, bool error) {
  if (!topo::guiRunning()) return false;
  QWidget* parent = QApplication::activeModalWidget();
  if (parent == nullptr) parent = QApplication::activeWindow();
  // The texts name files, layers and what the user typed: shown as they are, never
  // as markup (a rich text would fetch the images it names).
  QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                  QApplication::applicationDisplayName(), QString::fromStdString(text),
                  QMessageBox::Ok, parent);
  box.setTextFormat(Qt::PlainText);
  box.exec();
  return true;
}

}  // namespace

// Installs the box before any other initialiser of the plug-in or program runs (101 is
// the first priority left to programs), so that a message shown while a plug-in loads,
// such as Geocalc's absence, already reaches it. Nothing calls into this file, and a
// static library leaves out an object that nothing names: the UI library's link option
// names this function, so that every plug-in and program linking the UI part keeps it.
extern "C" [[gnu::constructor(101)]] void topo_install_message_box() {
  topo::setMessagePresenter(&presentInBox);
}
