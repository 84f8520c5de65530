// A small host of the topokit plug-ins: it opens Pointsigns.so from the installed
// plug-in folder, draws a few point symbols with Znchk and a row of canvas calls into a
// PNG through its own canvas, and converts a point to Gauss-Krueger coordinates with the
// maths export Mblxy.
//
//   example_host OUT.png          draw, convert, print the result
//   example_host --check PNG      succeed when every symbol's cell of the picture holds ink
//   example_host --compare A B    succeed when the two pictures are the same pixel for
//                                 pixel (check.sh compares OUT.png with the project's own
//                                 canvas's drawing of the same calls)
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
#include "picture.h"

namespace {

using example::kCell;
using example::kCodes;
using example::kHeight;
using example::kRow;
using example::kWidth;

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

  QImage image(kWidth, kHeight, QImage::Format_RGB32);
  image.fill(Qt::white);
  try {
    PainterCanvas canvas(image);
    example::drawSymbols(canvas, znchk);
    example::drawPrimitives(canvas);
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
  if (image.width() != kWidth || image.height() != kHeight)
    return fail(png + " is not the picture that the example draws");
  for (size_t i = 0; i < std::size(kCodes); ++i) {
    bool ink = false;
    const int left = kCell * static_cast<int>(i);
    for (int y = 0; y < kRow && !ink; ++y)
      for (int x = left; x < left + kCell && !ink; ++x)
        ink = image.pixelColor(x, y) != QColor(Qt::white);
    if (!ink) return fail(png + ": code " + std::to_string(kCodes[i]) + " drew nothing");
  }
  return 0;
}

// The two pictures the same size and every pixel the same colour; the first pixels
// that differ are named.
int compare(const std::string& a, const std::string& b) {
  const QImage x = QImage(QString::fromStdString(a)).convertToFormat(QImage::Format_RGB32);
  const QImage y = QImage(QString::fromStdString(b)).convertToFormat(QImage::Format_RGB32);
  if (x.isNull() || y.isNull()) return fail("cannot read " + (x.isNull() ? a : b));
  if (x.size() != y.size()) return fail(a + " and " + b + " differ in size");
  int differing = 0;
  std::string first;
  for (int j = 0; j < x.height(); ++j)
    for (int i = 0; i < x.width(); ++i)
      if (x.pixel(i, j) != y.pixel(i, j)) {
        if (++differing <= 5) first += " (" + std::to_string(i) + ", " + std::to_string(j) + ")";
      }
  if (differing == 0) return 0;
  return fail(a + " and " + b + " differ in " + std::to_string(differing) + " pixels, first at" +
              first);
}

}  // namespace

int main(int argc, char** argv) {
  // Fonts need the application object; QT_QPA_PLATFORM=offscreen runs without a display.
  QGuiApplication app(argc, argv);
  if (argc == 2) return draw(argv[1]);
  if (argc == 3 && std::string(argv[1]) == "--check") return check(argv[2]);
  if (argc == 4 && std::string(argv[1]) == "--compare") return compare(argv[2], argv[3]);
  std::fprintf(stderr,
               "usage: example_host OUT.png | example_host --check PNG | example_host --compare "
               "A.png B.png\n");
  return 2;
}
