#include "ui/application.h"

#include <QApplication>
#include <cstdlib>
#include <string>

namespace topo {

bool guiRunning() { return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr; }

QApplication& ensureApplication() {
  if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance())) return *app;
  // A second application object cannot be made beside the host's, and a widget without
  // a QApplication aborts the process: the host hears of it instead.
  if (QCoreApplication::instance() != nullptr)
    throw NoDisplayError("The host runs a Qt application without widgets (" +
                         std::string(QCoreApplication::instance()->metaObject()->className()) +
                         "); the dialogs need a QApplication");
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const char* display = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const auto set = [](const char* v) { return v != nullptr && *v != '\0'; };
  if (!set(platform) && !set(display) && !set(wayland))
    throw NoDisplayError(
        "No display: set DISPLAY, or QT_QPA_PLATFORM=offscreen to run without one");
  // The application lives until the process ends; Qt keeps pointers to argc and argv.
  static int argc = 1;
  static char name[] = "topokit";
  static char* argv[] = {name, nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

QApplication& ensureOffscreenApplication() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return ensureApplication();
}

}  // namespace topo
