// A host that loads one plug-in with dlopen and calls an export whose only report of a
// failure is a message: Pathsigns' PrnGazoprd without Pointsigns loaded (no PrnLuk), and
// Screensigns' KrugD on three points in a line (no centre). With "gui" it runs a Qt
// widget application (offscreen unless QT_QPA_PLATFORM says otherwise) and reads and
// closes every message box that shows, printing "box: <text>" for each; with "none" it
// runs no application, and the plug-in's messages go where it sends them then. It ends
// with "returned".
// Usage: message_host gui|none Pathsigns|Screensigns
#include <dlfcn.h>
#include <topokit/lookup.h>
#include <topokit/pathsigns.h>
#include <topokit/screensigns.h>

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"

namespace {

void call(void* plugin, const std::string& name) {
  topo::RecordingCanvas canvas;
  if (name == "Pathsigns") {
    // N = 2 with Kind set: a PrnLuk marker at 30 and one at 65.
    const std::vector<topo::RNn> line = {{0, 0}, {100, 0}};
    topokit::lookup<topokit::PrnGazoprdFn>(plugin, topokit::kPrnGazoprd)(canvas, line, 5, 10, 3, 2,
                                                                         1);
  } else {
    const std::vector<topo::RNn> screen = {{0, 0}, {10, 10}, {20, 20}};
    const std::vector<topo::RDn> map = {{0, 0}, {1, 1}, {2, 2}};
    topokit::lookup<topokit::KrugDFn>(plugin, topokit::kKrugD)(canvas, screen, 11, 0, map, 1, 0, 0,
                                                               0);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: message_host gui|none Pathsigns|Screensigns\n");
    return 2;
  }
  const std::string mode = argv[1], name = argv[2];
  const std::string path = std::string(TOPO_BIN_DIR) + "/" + name + ".so";
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (plugin == nullptr) {
    std::fprintf(stderr, "%s\n", dlerror());
    return 2;
  }
  std::unique_ptr<QApplication> app;
  std::unique_ptr<QTimer> closer;
  if (mode == "gui") {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int qargc = 1;
    static char qname[] = "message_host";
    static char* qargv[] = {qname, nullptr};
    app = std::make_unique<QApplication>(qargc, qargv);
    // The box runs its own loop inside the call; the timer fires in it.
    closer = std::make_unique<QTimer>();
    QObject::connect(closer.get(), &QTimer::timeout, [] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (box == nullptr || !box->isVisible()) continue;
        std::printf("box: %s\n", box->text().toStdString().c_str());
        std::fflush(stdout);
        box->done(QMessageBox::Ok);
      }
    });
    closer->start(20);
  }
  call(plugin, name);
  std::printf("returned\n");
  closer.reset();
  app.reset();
  dlclose(plugin);
  return 0;
}
