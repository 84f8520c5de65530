#include "dialog_run.h"

#include <sys/mman.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "args.h"
#include "canvas/qt_canvas.h"
#include "files/files.h"
#include "host.h"
#include "text/text.h"
#include "ui/application.h"

namespace topohost {

EditorWindow::EditorWindow(bool offscreen, QSize size) {
  window_.setWindowTitle(QStringLiteral("topohost"));
  if (size.isValid()) window_.resize(size);
  if (!offscreen) {
    window_.show();
    owner_ = static_cast<topo::WindowHandle>(window_.winId());
  }
}

std::vector<std::string> takeShot(const std::vector<std::string>& args, std::string& png,
                                  LoneShot lone) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shot" && i + 1 < args.size()) {
      png = args[++i];
    } else if (args[i] == "--shot" && lone == LoneShot::Refuse) {
      missingValue(args[i]);
    } else {
      rest.push_back(args[i]);
    }
  }
  return rest;
}

void requirePngShot(const std::string& prefix, const std::string& png) {
  if (png.empty()) return;
  if (extensionOf(png) == ".png") return;
  throw Failure((prefix.empty() ? "" : prefix + ": ") +
                "the screenshot is written as PNG: name a " + ".png file, not '" +
                topo::quoteInput(png) + "'");
}

namespace {

// What the run prints on stdout while a dialog is up offscreen (what the dialog hands
// back, the file its shot went to), held back until the run is known to have
// succeeded: a run that fails says so on stderr and prints nothing that reads as a
// result.
class HeldOutput {
 public:
  HeldOutput() {
    std::fflush(stdout);
    held_ = ::memfd_create("topohost-stdout", MFD_CLOEXEC);
    if (held_ < 0)
      throw Failure(std::string("cannot hold the output back: ") + std::strerror(errno));
    saved_ = ::dup(STDOUT_FILENO);
    if (saved_ < 0 || ::dup2(held_, STDOUT_FILENO) < 0) {
      const int e = errno;
      if (saved_ >= 0) ::close(saved_);
      ::close(held_);
      throw Failure(std::string("cannot hold the output back: ") + std::strerror(e));
    }
  }
  ~HeldOutput() {
    restore();
    ::close(held_);
  }
  HeldOutput(const HeldOutput&) = delete;
  HeldOutput& operator=(const HeldOutput&) = delete;

  // Puts stdout back and writes what was held to it.
  void release() {
    restore();
    if (::lseek(held_, 0, SEEK_SET) != 0) return;
    char buf[4096];
    ssize_t n = 0;
    while ((n = ::read(held_, buf, sizeof buf)) > 0)
      std::fwrite(buf, 1, static_cast<size_t>(n), stdout);
    std::fflush(stdout);
  }

 private:
  void restore() {
    if (saved_ < 0) return;
    std::fflush(stdout);
    ::dup2(saved_, STDOUT_FILENO);
    ::close(saved_);
    saved_ = -1;
  }
  int held_ = -1, saved_ = -1;
};

bool screenless(const QString& platform) {
  return platform == QLatin1String("offscreen") || platform.startsWith(QLatin1String("minimal"));
}

}  // namespace

void startApplication(const std::string& cmd, bool offscreen) {
  const std::string noScreen = cmd + ": there is no screen to show the dialog on";
  const std::string useShot = "; add --shot OUT.png to save it as a picture instead";
  if (offscreen) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  } else if (!hasScreen()) {
    throw Failure(noScreen + " (Qt runs offscreen)" + useShot);
  } else if (QApplication::instance() == nullptr) {
    // A display that does not answer would make Qt abort the run: offscreen comes last
    // among the platforms Qt tries, and what it then got tells whether there is a screen.
    const char* chosen = std::getenv("QT_QPA_PLATFORM");
    std::string platforms = chosen != nullptr && *chosen != '\0'        ? chosen
                            : std::getenv("WAYLAND_DISPLAY") != nullptr ? "wayland;xcb"
                                                                        : "xcb";
    setenv("QT_QPA_PLATFORM", (platforms + ";offscreen").c_str(), 1);
  }
  topo::ensureApplication();
  if (!offscreen && screenless(QGuiApplication::platformName()))
    throw Failure(noScreen + " (the display does not answer)" + useShot);
}

namespace {

// W as it is drawn now, as the bytes of a PNG file (Path only names it in a message).
std::string grabPng(QWidget& w, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  if (!w.grab().save(&buffer, "PNG")) throw Failure("Cannot draw the dialog as PNG for " + path);
  return std::string(png.constData(), static_cast<size_t>(png.size()));
}

void writePng(const std::string& path, const std::string& bytes) {
  const SignalsHeld held;  // written whole or not at all, with no temporary file left
  topo::replaceFile(path, bytes);
}

}  // namespace

void savePng(QWidget& w, const std::string& path) {
  writePng(path, grabPng(w, path));
  std::printf("wrote %s\n", path.c_str());
}

namespace {

// The failure of a call that showed no dialog, with the messages it showed instead.
Failure noDialog(const std::vector<std::string>& messages) {
  std::string why;
  for (const std::string& m : messages) why += (why.empty() ? "" : "; ") + m;
  return Failure(why.empty() ? std::string("no dialog was shown") : why + " (no dialog was shown)");
}

}  // namespace

int runDialog(const std::string& cmd, const std::string& png, const ShotSteps& steps,
              const std::function<void(topo::WindowHandle)>& call) {
  const bool offscreen = !png.empty();
  startApplication(cmd, offscreen);
  // Message boxes have a timer of their own: the dialog's timer may be inside one of
  // them (a press or a confirmation that reports an error), and a timer does not fire
  // again while its own slot runs.
  QTimer boxes, dialogs;
  QElapsedTimer sinceSeen;
  bool taken = false;
  // Nothing may leave a Qt slot by an exception: a failed step closes the dialog and is
  // thrown again once the plug-in has returned.
  std::exception_ptr failed;
  // The texts of the message boxes that came up before any dialog: when no dialog
  // follows, they are the reason (a nomenclature the dialog refused, say).
  std::vector<std::string> messages;
  std::string shot;  // the PNG bytes of the first dialog, offscreen
  if (offscreen) {
    QObject::connect(&boxes, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        const std::string text = box->text().toStdString();
        std::printf("message: %s\n", printable(text).c_str());
        if (!taken) messages.push_back(text);
        box->done(QMessageBox::Ok);
      }
    });
    QObject::connect(&dialogs, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d == nullptr || !d->isVisible() || qobject_cast<QMessageBox*>(d) != nullptr) continue;
        if (taken) {
          d->reject();  // one the first left open, or one that came after it
          return;
        }
        if (!sinceSeen.isValid()) sinceSeen.start();
        if (sinceSeen.elapsed() < steps.settleMs) return;
        taken = true;
        try {
          if (steps.prepare) steps.prepare(*d);
          if (steps.flush) QApplication::processEvents();
          // The shot is written once the run has succeeded, so that a step that
          // fails after it leaves no file.
          shot = grabPng(*d, png);
          std::printf("wrote %s\n", png.c_str());
          if (steps.close)
            steps.close(*d);
          else
            d->reject();
        } catch (const Failure&) {
          failed = std::current_exception();
          d->reject();
        } catch (const std::exception& e) {
          // Copied: an error of the plug-in's code may go with the plug-in.
          failed = std::make_exception_ptr(Failure(cmd + ": " + e.what()));
          d->reject();
        }
        return;
      }
    });
    boxes.start(2);
    dialogs.start(2);
  }
  const EditorWindow main(offscreen);
  if (!offscreen) {
    // On screen the user closes the dialog; a call that showed none (a refused
    // nomenclature shows only its message box) is still a failure, not a result.
    bool seen = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* d = qobject_cast<QDialog*>(w);
        if (d == nullptr || !d->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(d)) {
          const std::string text = box->text().toStdString();
          if (!seen && (messages.empty() || messages.back() != text)) messages.push_back(text);
        } else {
          seen = true;
        }
      }
    });
    watch.start(20);
    call(main.owner());
    if (!seen) throw noDialog(messages);
    return 0;
  }
  HeldOutput held;
  call(main.owner());
  if (failed) std::rethrow_exception(failed);
  if (!taken) throw noDialog(messages);
  writePng(png, shot);
  held.release();
  return 0;
}

}  // namespace topohost
