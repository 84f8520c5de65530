// A small host of the topokit plug-ins: it opens Pointsigns.so from the installed
// plug-in folder, draws a few point symbols with Znchk into a PNG through its own
// canvas, and converts a point to Gauss-Krueger coordinates with the maths export Mblxy.
//
//   example_host OUT.png     draw, convert, print the result
//   example_host --check PNG succeed when every symbol's cell of the picture holds ink
//
// Either exits non-zero, with a message on stderr, when something fails.
#include <dlfcn.h>
#include <topokit/lookup.h>
#include <topokit/pointsigns.h>
#include <topokit/version.h>

#include <QColor>
#include <QGuiApplication>
#include <QImage>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <exception>
#include <iterator>
#include <numbers>
#include <string>

#include "painter_canvas.h"

namespace {

// One cell of the picture per code, the symbol at its centre.
constexpr int32_t kCodes[] = {1, 11, 30, 520};
constexpr int kCell = 90;
constexpr int kHeight = 120;

// Value with two decimals and a point, whatever the locale.
std::string fixed2(double value) {
  char text[64];
  const auto r = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 2);
  return std::string(text, r.ptr);
}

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

  QImage image(kCell * static_cast<int>(std::size(kCodes)), kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  try {
    PainterCanvas canvas(image);
    canvas.setPen({0x000000, 2, topo::PenStyle::Solid});
    canvas.setBrush({0x0000C0, topo::BrushStyle::Solid});
    // Code, then the point, three sizes, the two-form flag, a real size and the angle
    // in degrees.
    int32_t x = kCell / 2;
    for (int32_t code : kCodes) {
      znchk(canvas, code, x, kHeight / 2, 12, 4, 5, 0, 10.0, 30.0);
      x += kCell;
    }
  } catch (const std::exception& e) {
    // The message first: the exception may be the plug-in's own, whose code goes with it.
    const std::string what = std::string("Znchk: ") + e.what();
    dlclose(plugin);
    return fail(what);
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
    // The message first: the exception may be the plug-in's own, whose code goes with it.
    const std::string what = std::string("Mblxy: ") + e.what();
    dlclose(plugin);
    return fail(what);
  }
  dlclose(plugin);
  // Qt has set the C library's locale from the environment, which may write a decimal
  // comma: the numbers are written without it.
  std::printf("topokit %s: Mblxy(41.3, 69.2; 69) = X %s, Y %s\n", TOPOKIT_VERSION,
              fixed2(X).c_str(), fixed2(Y).c_str());
  if (!(std::abs(X - 4573990.46) < 1.0 && std::abs(Y - 16750.79) < 1.0))
    return fail("Mblxy gave an unexpected point");
  return 0;
}

int check(const std::string& png) {
  // The package that CMake found is the one whose headers were compiled in.
  if (std::string(TOPOKIT_PACKAGE_VERSION) != TOPOKIT_VERSION)
    return fail(std::string("package ") + TOPOKIT_PACKAGE_VERSION + ", headers " + TOPOKIT_VERSION);
  const QImage image(QString::fromStdString(png));
  if (image.isNull()) return fail("cannot read " + png);
  if (image.width() != kCell * static_cast<int>(std::size(kCodes)) || image.height() != kHeight)
    return fail(png + " is not the picture that the example draws");
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    bool ink = false;
    const int left = kCell * static_cast<int>(i);
    for (int y = 0; y < kHeight && !ink; ++y)
      for (int x = left; x < left + kCell && !ink; ++x)
        ink = image.pixelColor(x, y) != QColor(Qt::white);
    if (!ink) return fail(png + ": code " + std::to_string(kCodes[i]) + " drew nothing");
  }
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
