// What the benchmarks that paint share: a canvas as a host paints it (QPainter on a
// raster image, solid pen and brush, no antialiasing unless asked), and the main that
// starts Qt's offscreen platform before the benchmarks run.
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>

#include "best_times.h"
#include "canvas/qt_canvas.h"

namespace bench {

class HostImage {
 public:
  explicit HostImage(int size = 256, bool antialiased = false)
      : image_(size, size, QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    canvas_.emplace(painter_, &image_, antialiased);
    canvas_->setPen({0x000000, 1, topo::PenStyle::Solid});
    canvas_->setBrush({0x404040, topo::BrushStyle::Solid});
  }
  ~HostImage() {
    canvas_.reset();
    painter_.end();
    benchmark::DoNotOptimize(image_.constBits());
  }
  topo::Canvas& canvas() { return *canvas_; }

 private:
  QImage image_;
  QPainter painter_;
  std::optional<topo::QtCanvas> canvas_;
};

// Runs the benchmarks of the command line with a Qt application on the offscreen
// platform (unless the environment names another). Given a Table, the console output ends
// with it, printed from the best times of the run; another output format (JSON for a
// script) is left as it is, without the table.
inline int runWithQt(int argc, char** argv, const std::function<void(const BestTimes&)>& table = {},
                     BestTimes::Clock clock = BestTimes::Clock::Real) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  bool console = true;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--benchmark_format=", 19) == 0 &&
        std::strcmp(argv[i] + 19, "console") != 0)
      console = false;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  if (table && console) {
    BestTimes reporter(clock);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    table(reporter);
  } else {
    benchmark::RunSpecifiedBenchmarks();
  }
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
