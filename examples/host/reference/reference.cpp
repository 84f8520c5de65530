// The example host's picture drawn on QtCanvas, the canvas that topohost draws with, from
// the plug-ins of a given folder:
//
//   example_reference PLUGIN_DIR OUT.png
//
// check.sh runs it on the installed package's plug-ins and has the example host compare
// its own drawing with this one.
#include <dlfcn.h>
#include <topokit/lookup.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <string>

#include "canvas/qt_canvas.h"
#include "picture.h"

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: example_reference PLUGIN_DIR OUT.png\n");
    return 2;
  }
  const std::string path = std::string(argv[1]) + "/Pointsigns.so";
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (plugin == nullptr) {
    std::fprintf(stderr, "example_reference: cannot load %s\n", dlerror());
    return 1;
  }
  auto* znchk = topokit::lookup<topokit::ZnchkFn>(plugin, topokit::kZnchk);
  if (znchk == nullptr) {
    std::fprintf(stderr, "example_reference: %s lacks Znchk\n", path.c_str());
    return 1;
  }
  QImage image(example::kWidth, example::kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  std::string failed;
  {
    QPainter painter(&image);
    topo::QtCanvas canvas(painter, &image);
    try {
      example::drawSymbols(canvas, znchk);
      example::drawPrimitives(canvas);
    } catch (const std::exception& e) {
      failed = e.what();  // copied while the plug-in is loaded
    }
  }
  dlclose(plugin);
  if (!failed.empty()) {
    std::fprintf(stderr, "example_reference: %s\n", failed.c_str());
    return 1;
  }
  if (!image.save(QString::fromStdString(argv[2]), "PNG")) {
    std::fprintf(stderr, "example_reference: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
