// The dialog commands' common run: a plug-in's modal dialog shown as the editor shows
// it (owned by the editor's main window), or, with a screenshot asked for, offscreen
// where nothing may wait for a click: message boxes are printed and closed, the first
// dialog is shot to a PNG and closed, and any dialog after it is closed unshot.
#pragma once

#include <QSize>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "ui/form.h"

class QDialog;

namespace topohost {

// What is done to the first dialog offscreen, around its shot.
struct ShotSteps {
  // How long the dialog has been on screen before it is shot: some fill themselves once
  // shown.
  int settleMs = 0;
  std::function<void(QDialog&)> prepare{};  // before the shot (presses, picked rows)
  bool flush = false;                       // pending events processed after Prepare
  std::function<void(QDialog&)> close{};    // after the shot; none: the dialog is rejected
};

// The settle time for dialogs that fill themselves once shown (the relief matrix, the
// orientation dialogs).
inline constexpr int kFillingSettleMs = 100;

// How a "--shot" with no file after it is taken by takeShot.
enum class LoneShot {
  Refuse,  // "CMD: --shot needs a file name"
  Keep,    // left in the rest, for the command's own check of its options
};

// The editor's main window, the owner of a plug-in's dialogs: on screen with its
// handle, or hidden with a null owner when the dialogs are shot offscreen. An invalid
// Size leaves the window at its default size.
class EditorWindow {
 public:
  explicit EditorWindow(bool offscreen, QSize size = QSize(320, 200));
  topo::WindowHandle owner() const { return owner_; }

 private:
  QWidget window_;
  topo::WindowHandle owner_ = 0;
};

// Splits "--shot FILE" off Args into Png; the rest is returned in its order.
std::vector<std::string> takeShot(const std::vector<std::string>& args, std::string& png,
                                  LoneShot lone = LoneShot::Refuse);

// Failure "PREFIX: the screenshot is written as PNG; ..." when Png is named and is not
// a .png file (no prefix when Prefix is empty).
void requirePngShot(const std::string& prefix, const std::string& png);

// Puts the application up, on the offscreen platform when Offscreen (whatever the
// display or QT_QPA_PLATFORM say). A dialog to be shown (not Offscreen) on a platform
// without a screen could only wait for ever, and a display that does not answer would
// make Qt abort: both are refused at once, "CMD: ... add --shot OUT.png".
void startApplication(const std::string& cmd, bool offscreen);

// Writes W as it is drawn now to the PNG file Path and says so on stdout.
void savePng(QWidget& w, const std::string& path);

// Runs Call, which shows a dialog of a plug-in and returns when it closes, on screen or,
// when Png names a file (checked with requirePngShot beforehand), offscreen with Steps.
// Returns the exit code: 1, said on stderr, when a shot was asked for and no dialog
// showed. A failure of a step offscreen is thrown again as a Failure once Call has
// returned.
int runDialog(const std::string& cmd, const std::string& png, const ShotSteps& steps,
              const std::function<void(topo::WindowHandle)>& call);

}  // namespace topohost
