// A small host of the topokit plug-ins: it opens Pointsigns.so from the installed
// plug-in folder, draws a few point symbols with Znchk into a PNG through its own
// canvas, and converts a point to Gauss-Krueger coordinates with the maths export Mblxy.
//
//   example_host OUT.png     draw, convert, print the result
//   example_host --check PNG succeed when the picture holds more than one colour
//
// Either exits non-zero, with a message on stderr, when something fails.
#include <dlfcn.h>
#include <topokit/lookup.h>
#include <topokit/pointsigns.h>
#include <topokit/version.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <cstdio>
#include <exception>
#include <numbers>
#include <set>
#include <string>

#include "painter_canvas.h"

namespace {

int fail(const std::string& what) {
  std::fprintf(stderr, "example_host: %s\n", what.c_str());
  return 1;
}

int draw(const std::string& out) {
  const std::string path = std::string(TOPOKIT_PLUGIN_DIR) + "/Pointsigns.so";
  void* plugin = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (plugin == nullptr) return fail(std::string("cannot load ") + dlerror());

  auto* znchk = topokit::lookup<topokit::ZnchkFn>(plugin, topokit::kZnchk);
  auto* mblxy = topokit::lookup<topokit::MblxyFn>(plugin, topokit::kMblxy);
  if (znchk == nullptr || mblxy == nullptr) return fail(path + " lacks Znchk or Mblxy");

  QImage image(360, 120, QImage::Format_RGB32);
  image.fill(Qt::white);
  try {
    PainterCanvas canvas(image);
    canvas.setPen({0x000000, 2, topo::PenStyle::Solid});
    canvas.setBrush({0x0000C0, topo::BrushStyle::Solid});
    // Code, then the point, three sizes, the two-form flag, a real size and the angle
    // in degrees.
    int32_t x = 45;
    for (int32_t code : {1, 11, 30, 520}) {
      znchk(canvas, code, x, 60, 12, 4, 5, 0, 10.0, 30.0);
      x += 90;
    }
  } catch (const std::exception& e) {
    dlclose(plugin);
    return fail(std::string("Znchk: ") + e.what());
  }
  if (!image.save(QString::fromStdString(out), "PNG")) {
    dlclose(plugin);
    return fail("cannot write " + out);
  }

  // Latitude 41.3 and longitude 69.2 degrees about the axial meridian 69: a point near
  // Tashkent, about 4 573 990 m north and 16 750 m east of the meridian.
  constexpr double deg = std::numbers::pi / 180;
  double X = 0, Y = 0;
  try {
    mblxy(41.3 * deg, 69.2 * deg, 69 * deg, X, Y);
  } catch (const std::exception& e) {
    dlclose(plugin);
    return fail(std::string("Mblxy: ") + e.what());
  }
  dlclose(plugin);
  std::printf("topokit %s: Mblxy(41.3, 69.2; 69) = X %.2f, Y %.2f\n", TOPOKIT_VERSION, X, Y);
  if (!(std::abs(X - 4573990.46) < 1.0 && std::abs(Y - 16750.79) < 1.0))
    return fail("Mblxy gave an unexpected point");
  return 0;
}

int check(const std::string& png) {
  const QImage image(QString::fromStdString(png));
  if (image.isNull()) return fail("cannot read " + png);
  std::set<QRgb> colours;
  for (int y = 0; y < image.height() && colours.size() < 2; ++y)
    for (int x = 0; x < image.width() && colours.size() < 2; ++x) colours.insert(image.pixel(x, y));
  if (colours.size() < 2) return fail(png + " is blank: one colour only");
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need the application object; QT_QPA_PLATFORM=offscreen runs without a display.
  QGuiApplication app(argc, argv);
  if (argc == 2) return draw(argv[1]);
  if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
  std::fprintf(stderr, "usage: example_host OUT.png | example_host --check PNG\n");
  return 2;
}
