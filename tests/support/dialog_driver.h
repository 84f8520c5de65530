// Acting on a modal dialog from a test. The dialog runs its own message loop inside
// the call under test, so the test's actions are scheduled on timers: every message
// box that appears meanwhile (also one raised by a plug-in, which has its own message
// service and cannot see the test's sink) is read and closed, and the first other
// dialog is handed to the test's script, which finds its widgets by objectName, types,
// clicks, reads and closes it.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <string>
#include <vector>

namespace topotest {

class DialogDriver {
 public:
  using Script = std::function<void(QDialog&)>;

  // Ensures the Qt application.
  DialogDriver();

  // Runs Call (which shows a modal dialog and returns when it closes) with Script acting
  // on the dialog. A dialog the script leaves open is closed afterwards with its close
  // box; a dialog still open after TimeoutMs is hidden and recorded as a failure (no
  // test hangs).
  void run(const std::function<void()>& call, Script script, int timeoutMs = 20000);

  // The texts of the message boxes closed so far, in order, and whether each showed its
  // text as plain text (not as markup).
  const std::vector<std::string>& messages() const { return messages_; }
  const std::vector<bool>& messagesPlain() const { return plain_; }
  void clearMessages() {
    messages_.clear();
    plain_.clear();
  }
  // Whether run() saw a dialog other than a message box.
  bool sawDialog() const { return sawDialog_; }

  // Acting on the dialog's widgets, found by objectName (the test fails when absent).
  static QWidget& widget(QDialog& d, const char* name);
  static void type(QDialog& d, const char* name, const std::string& text);  // replaces
  static void click(QDialog& d, const char* name);
  // The text of a label, edit or button; its tooltip.
  static std::string text(QDialog& d, const char* name);
  static std::string hint(QDialog& d, const char* name);
  // The window's close box (a close event, which the dialog may refuse).
  static void close(QDialog& d);
  // The Escape key, pressed in the widget that has the focus.
  static void escape(QDialog& d);

 private:
  void closeMessageBoxes();

  std::vector<std::string> messages_;
  std::vector<bool> plain_;
  bool sawDialog_ = false;
};

}  // namespace topotest
