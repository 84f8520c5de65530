#include "ui/message.h"

#include <QApplication>
#include <QMessageBox>
#include <QWidget>
#include <cstdio>

#include "ui/application.h"

namespace topo {

namespace {

MessageSink& sink() {
  static MessageSink s;
  return s;
}

void show(const std::string& text, bool error) {
  if (sink()) {
    sink()(text);
    return;
  }
  if (guiRunning()) {
    QWidget* parent = QApplication::activeModalWidget();
    if (parent == nullptr) parent = QApplication::activeWindow();
    // The texts name files, layers and what the user typed: shown as they are, never
    // as markup (a rich text would fetch the images it names).
    QMessageBox box(error ? QMessageBox::Critical : QMessageBox::Information,
                    QApplication::applicationDisplayName(), QString::fromStdString(text),
                    QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return;
  }
  std::fprintf(stderr, "%s\n", text.c_str());
  std::fflush(stderr);
}

}  // namespace

void showMessage(const std::string& text) { show(text, false); }
void showError(const std::string& text) { show(text, true); }

MessageSink setMessageSink(MessageSink s) {
  MessageSink old = std::move(sink());
  sink() = std::move(s);
  return old;
}

}  // namespace topo
