// The cost of the dash walkers of the linear symbols against Qt's own dashed stroke.
// Every case draws the same polyline with the same pattern: a long zigzag of a few hundred
// segments, and the same zigzag with one break point in its middle. The walkers run on
// RecordingCanvas (their own arithmetic and a record of every call) and on QtCanvas into a
// raster image (with the painting); the baseline hands the polyline to QPainter with a pen
// whose dash pattern, in pen-width units, is the walkers' dash and gap. QtCanvas's pen
// has round caps and joins, and the baseline pen has them too, so each dash is inked the
// same way and only the one who cuts the line into dashes differs. Each iteration is one
// polyline; items_per_second is polylines per second.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVector>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "canvas/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dash_walker.h"
#include "dvarglob.h"
#include "mark_walkers.h"
#include "ui/application.h"

namespace {

constexpr int kSegments = 300;
constexpr int kPerRow = 30;
constexpr int kImageW = 32 + 30 * kPerRow;
constexpr int kImageH = 32 + 50 * (kSegments / kPerRow + 1);
constexpr double kDash = 12.0;
constexpr double kGap = 6.0;
constexpr int32_t kDotR = 1;        // PrnGranObl's dots
constexpr int32_t kRingR = 3;       // PrnKiariz's rings
constexpr int32_t kTickCode = 382;  // PrnOtkos5: a plain tick at every step
constexpr double kTickLen = 6.0;

// A zigzag laid in rows, back and forth, so that no part of it overdraws another: each
// segment goes 30 px along its row and 16 px up or down (34 px: nearly two repetitions of
// the pattern), so the dashes and gaps drift across the vertices by 2 px a segment.
topo::TNn zigzag() {
  topo::TNn pts;
  for (int i = 0; i <= kSegments; ++i) {
    const int row = i / kPerRow, col = i % kPerRow;
    const int x = row % 2 == 0 ? 16 + 30 * col : 16 + 30 * (kPerRow - col);
    pts.push_back({x, 16 + 50 * row + (i % 2 == 0 ? 0 : 16)});
  }
  return pts;
}

// The zigzag with its middle vertex made a break point: the two segments that touch it
// are left out.
topo::TNn brokenZigzag() {
  topo::TNn pts = zigzag();
  pts[kSegments / 2].X = -1;
  return pts;
}

enum LineKind : int64_t { kZigzag = 0, kBroken = 1 };

const topo::TNn& line(int64_t kind) {
  static const topo::TNn plain = zigzag();
  static const topo::TNn broken = brokenZigzag();
  return kind == kBroken ? broken : plain;
}

// The drawn pieces of a line for QPainter: runs of vertices between break points, a
// piece ending before a break and the next beginning after it, as the walkers leave the
// two segments at a break out.
std::vector<QVector<QPoint>> pieces(const topo::TNn& pts) {
  std::vector<QVector<QPoint>> out(1);
  for (const topo::RNn& p : pts) {
    if (p.X < 0) {
      out.emplace_back();
      continue;
    }
    out.back().push_back(QPoint(p.X, p.Y));
  }
  std::erase_if(out, [](const QVector<QPoint>& v) { return v.size() < 2; });
  return out;
}

enum Walker : int64_t { kRuslo = 0, kGranObl = 1, kKiariz = 2, kOtkos5 = 3 };

void walk(int64_t walker, topo::Canvas& cv, std::span<const topo::RNn> pts) {
  switch (walker) {
    case kRuslo:
      PrnRuslo(cv, pts, kGap, kDash);
      break;
    case kGranObl:
      PrnGranObl(cv, pts, kGap, kDash, kDotR, 3);
      break;
    case kKiariz:
      PrnKiariz(cv, pts, kGap, kDash, kRingR, 2);
      break;
    default:
      // A mark at every repetition of the pattern.
      PrnOtkos5(cv, kTickCode, pts, kDash + kGap, kTickLen);
      break;
  }
}

const char* walkerName(int64_t walker) {
  switch (walker) {
    case kRuslo:
      return "PrnRuslo";
    case kGranObl:
      return "PrnGranObl";
    case kKiariz:
      return "PrnKiariz";
    default:
      return "PrnOtkos5";
  }
}

// How many canvas calls one polyline costs the walker, from a single recorded run.
double callsPerLine(int64_t walker, int64_t kind) {
  topo::RecordingCanvas cv;
  walk(walker, cv, line(kind));
  return static_cast<double>(cv.calls().size());
}

void setCounters(benchmark::State& state, int64_t kind) {
  state.SetItemsProcessed(state.iterations());
  state.counters["segments"] = static_cast<double>(line(kind).size() - 1);
}

// The Qt application that painting wants, on the offscreen platform unless the caller
// chose one.
void ensureQt() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  topo::ensureApplication();
}

// The image and painter that every painted case draws into, set up alike.
struct Raster {
  Raster() : image(kImageW, kImageH, QImage::Format_ARGB32_Premultiplied) {
    ensureQt();
    image.fill(Qt::white);
    painter.begin(&image);
  }
  ~Raster() {
    if (painter.isActive()) painter.end();
  }
  QImage image;
  QPainter painter;
};

// Args: walker, line.
void BM_WalkerRecording(benchmark::State& state) {
  const int64_t walker = state.range(0), kind = state.range(1);
  const topo::TNn& pts = line(kind);
  topo::RecordingCanvas cv;
  cv.setPen({0x000000, 1, topo::PenStyle::Solid});
  cv.setBrush({0x000000, topo::BrushStyle::Solid});
  for (auto _ : state) {
    cv.clear();
    walk(walker, cv, pts);
    benchmark::DoNotOptimize(cv.calls().data());
  }
  state.SetLabel(walkerName(walker));
  state.counters["calls"] = callsPerLine(walker, kind);
  setCounters(state, kind);
}

// Args: walker, line, pen width.
void BM_WalkerQtCanvas(benchmark::State& state) {
  const int64_t walker = state.range(0), kind = state.range(1);
  const auto width = static_cast<int32_t>(state.range(2));
  const topo::TNn& pts = line(kind);
  Raster r;
  topo::QtCanvas cv(r.painter, &r.image);
  cv.setPen({0x000000, width, topo::PenStyle::Solid});
  cv.setBrush({0x000000, topo::BrushStyle::Solid});
  for (auto _ : state) walk(walker, cv, pts);
  r.painter.end();
  benchmark::DoNotOptimize(r.image.constBits());
  state.SetLabel(walkerName(walker));
  state.counters["calls"] = callsPerLine(walker, kind);
  setCounters(state, kind);
}

// Args: line, pen width. Qt cuts the dashes: the pattern is kDash, kGap in pen widths.
void BM_QPainterDashed(benchmark::State& state) {
  const int64_t kind = state.range(0);
  const auto width = static_cast<int>(state.range(1));
  const std::vector<QVector<QPoint>> parts = pieces(line(kind));
  Raster r;
  r.painter.setRenderHint(QPainter::Antialiasing, false);
  QPen pen(QColor(Qt::black));
  pen.setWidth(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setDashPattern({kDash / width, kGap / width});
  r.painter.setPen(pen);
  r.painter.setBrush(Qt::NoBrush);
  for (auto _ : state) {
    for (const QVector<QPoint>& p : parts) r.painter.drawPolyline(p.constData(), p.size());
  }
  r.painter.end();
  benchmark::DoNotOptimize(r.image.constBits());
  state.SetLabel("QPainter dashed pen");
  setCounters(state, kind);
}

void walkerArgs(benchmark::internal::Benchmark* b, bool widths) {
  for (int64_t kind : {kZigzag, kBroken}) {
    for (int64_t walker : {kRuslo, kGranObl, kKiariz, kOtkos5}) {
      if (widths) {
        for (int64_t w : {1, 3}) b->Args({walker, kind, w});
      } else {
        b->Args({walker, kind});
      }
    }
  }
}

BENCHMARK(BM_WalkerRecording)
    ->ArgNames({"walker", "broken"})
    ->Apply([](benchmark::internal::Benchmark* b) { walkerArgs(b, false); });
BENCHMARK(BM_WalkerQtCanvas)
    ->ArgNames({"walker", "broken", "width"})
    ->Apply([](benchmark::internal::Benchmark* b) { walkerArgs(b, true); });
BENCHMARK(BM_QPainterDashed)
    ->ArgNames({"broken", "width"})
    ->ArgsProduct({{kZigzag, kBroken}, {1, 3}});

}  // namespace

BENCHMARK_MAIN();
