// A host as small as one written from the installed headers alone: it loads a plug-in
// with dlopen and calls one dialog export, running the Qt application object it is told
// to (none, a QGuiApplication or a QCoreApplication). A dialog that opens is closed from
// a second thread as soon as it shows, so that the run ends by itself. It prints what
// the call came to:
//   returned
//   caught <the exception's type>: <its message>
// Usage: dialog_host none|gui|core PLUGIN EXPORT
#include <cxxabi.h>
#include <dlfcn.h>
#include <topokit/lookup.h>
#include <topokit/reliefgrid.h>
#include <topokit/sheetdialogs.h>

#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMetaObject>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <typeinfo>

namespace {

std::string typeName(const std::exception& e) {
  int status = 0;
  std::unique_ptr<char, decltype(&std::free)> name(
      abi::__cxa_demangle(typeid(e).name(), nullptr, nullptr, &status), &std::free);
  return status == 0 && name ? name.get() : typeid(e).name();
}

// Closes whatever the plug-in shows, from the application's own thread, once a widget
// application runs.
void closeDialogsUntil(const std::atomic<bool>& done) {
  while (!done) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    QCoreApplication* app = QCoreApplication::instance();
    if (app == nullptr) continue;
    QMetaObject::invokeMethod(
        app,
        [] {
          if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return;
          for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible()) w->close();
        },
        Qt::QueuedConnection);
  }
}

bool call(void* plugin, const std::string& name) {
  if (name == "ShowMatrzFrm") {
    auto* show = topokit::lookup<topokit::ShowMatrzFrmFn>(plugin, topokit::kShowMatrzFrm);
    if (show == nullptr) return false;
    double step = 0, section = 0;
    uint8_t refine = 0, ok = 0;
    show(0, step, section, refine, ok);
    return true;
  }
  if (name == "ShowTrapFrm") {
    auto* show = topokit::lookup<topokit::ShowTrapFrmFn>(plugin, topokit::kShowTrapFrm);
    if (show == nullptr) return false;
    show(0, 'N', 100000, "N-37-144", "");
    return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: dialog_host none|gui|core PLUGIN EXPORT\n");
    return 2;
  }
  const std::string mode = argv[1];
  int qtArgc = 1;
  std::unique_ptr<QCoreApplication> app;
  if (mode == "gui")
    app = std::make_unique<QGuiApplication>(qtArgc, argv);
  else if (mode == "core")
    app = std::make_unique<QCoreApplication>(qtArgc, argv);
  else if (mode != "none")
    return 2;
  void* plugin = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
  if (plugin == nullptr) {
    std::fprintf(stderr, "dlopen: %s\n", dlerror());
    return 3;
  }
  std::atomic<bool> done{false};
  std::thread closer(closeDialogsUntil, std::cref(done));
  int code = 0;
  try {
    if (call(plugin, argv[3])) {
      std::printf("returned\n");
    } else {
      std::fprintf(stderr, "no export %s\n", argv[3]);
      code = 3;
    }
  } catch (const std::exception& e) {
    std::printf("caught %s: %s\n", typeName(e).c_str(), e.what());
    if (dynamic_cast<const std::runtime_error*>(&e) == nullptr) code = 4;
  }
  std::fflush(stdout);
  done = true;
  closer.join();
  // The plug-in's application object outlives main; leave without running the static
  // destructors that Qt's would race.
  std::_Exit(code);
}
