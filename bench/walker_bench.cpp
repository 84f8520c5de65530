// The cost of the dash walkers of the linear symbols against Qt's own dashed stroke.
// Every case draws the same zigzag with the same pattern (Dash 8, Gap 4): 600 segments
// laid in rows, and 150 and 2400 segments to show how the cost grows with the vertices.
// The zigzag comes in two shapes: a regular one, whose segments take only four
// directions, and a ragged one, whose every segment has a direction of its own, as the
// lines of a map have: a walker pays for the cosine and sine of each new direction, and
// on the regular zigzag it finds them known from an earlier segment.
// The walkers run on three canvases: one that does nothing (the walker's own work),
// RecordingCanvas (with a record of every call), and a canvas such as a Qt host would
// write, each move-to and line-to a QPainter::drawLine into a raster image. The baseline
// hands the polyline to QPainter with a pen whose dash pattern is the walkers' dash and
// gap, so that only the one who cuts the line into dashes differs. Each iteration is one
// polyline; items_per_second is polylines per second.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dash_walker.h"
#include "dvarglob.h"
#include "fitted_dashes.h"
#include "mark_walkers.h"
#include "null_canvas.h"
#include "offset_lines.h"
#include "slope_marks.h"
#include "ui/application.h"

namespace {

constexpr int kPerRow = 30;
constexpr double kDash = 8.0;
constexpr double kGap = 4.0;

// A zigzag laid in rows, back and forth, so that no part of it overdraws another: each
// segment goes 30 px along its row and 16 px up or down (34 px: nearly three repetitions
// of the pattern), so the dashes and gaps drift across the vertices.
// The ragged one moves each vertex by up to 5 px along its row and swings between 6 and
// 26 px across it, from a fixed sequence.
enum Shape : int64_t { kRegular = 0, kRagged = 1 };

topo::TNn zigzag(int segments, int64_t shape) {
  topo::TNn pts;
  uint32_t seed = 12345;
  const auto next = [&](int n) {
    seed = seed * 1103515245u + 12345u;
    return static_cast<int>((seed >> 16) % static_cast<uint32_t>(n));
  };
  for (int i = 0; i <= segments; ++i) {
    const int row = i / kPerRow, col = i % kPerRow;
    int x = row % 2 == 0 ? 16 + 30 * col : 16 + 30 * (kPerRow - col);
    int swing = i % 2 == 0 ? 0 : 16;
    if (shape == kRagged) {
      x += next(11) - 5;
      swing = i % 2 == 0 ? next(6) : 6 + next(21);
    }
    pts.push_back({x, 16 + 50 * row + swing});
  }
  return pts;
}

const topo::TNn& line(int64_t segments, int64_t shape = kRegular) {
  static std::map<std::pair<int64_t, int64_t>, topo::TNn> lines;
  const std::pair<int64_t, int64_t> key{segments, shape};
  auto it = lines.find(key);
  if (it == lines.end()) it = lines.emplace(key, zigzag(static_cast<int>(segments), shape)).first;
  return it->second;
}

// The bottom edge of the slope marks: the zigzag 8 px further down, kept per length so
// that a run only copies it back (the routine moves its first point).
topo::TNn lowered(const topo::TNn& top) {
  topo::TNn out = top;
  for (topo::RNn& p : out) p.Y += 8;
  return out;
}

using WalkFn = std::function<void(topo::Canvas&, std::span<const topo::RNn>)>;

struct Walker {
  const char* name;
  WalkFn walk;
};

// Every dash walker, each with the pattern or step of the zigzag's dashes.
const std::vector<Walker>& walkers() {
  static const std::vector<Walker> all = {
      {"PrnRuslo",
       [](topo::Canvas& c, std::span<const topo::RNn> p) { PrnRuslo(c, p, kGap, kDash); }},
      {"PrnGranObl",
       [](topo::Canvas& c, std::span<const topo::RNn> p) { PrnGranObl(c, p, kGap, kDash, 1, 3); }},
      {"PrnGazoprd", [](topo::Canvas& c,
                        std::span<const topo::RNn> p) { PrnGazoprd(c, p, kGap, kDash, 2, 3, 0); }},
      {"PrnKiariz",
       [](topo::Canvas& c, std::span<const topo::RNn> p) { PrnKiariz(c, p, kGap, kDash, 2, 2); }},
      {"PrnOgrMetFund5",
       [](topo::Canvas& c, std::span<const topo::RNn> p) {
         PrnOgrMetFund5(c, p, kGap, kDash, 2, 1);
       }},
      {"PrnKabel",
       [](topo::Canvas& c, std::span<const topo::RNn> p) { PrnKabel(c, p, kGap, kDash, 3, 0); }},
      {"PrnNaves",
       [](topo::Canvas& c, std::span<const topo::RNn> p) { PrnNaves(c, p, kGap, kDash); }},
      {"PrnDoishParallelDot",
       [](topo::Canvas& c, std::span<const topo::RNn> p) {
         PrnDoishParallelDot(c, p, kGap, kDash, 3, 0);
       }},
      {"PrnOtkos5", [](topo::Canvas& c,
                       std::span<const topo::RNn> p) { PrnOtkos5(c, 382, p, kDash + kGap, 4); }},
      {"PrnOgrada500",
       [](topo::Canvas& c, std::span<const topo::RNn> p) {
         PrnOgrada500(c, 0, p, kDash + kGap, 3);
       }},
      {"PrnOtksSkala5",
       [](topo::Canvas& c, std::span<const topo::RNn> p) {
         static std::map<const topo::RNn*, topo::TNn> bottoms, fresh;
         auto it = fresh.find(p.data());
         if (it == fresh.end()) {
           const topo::TNn top(p.begin(), p.end());
           it = fresh.emplace(p.data(), lowered(top)).first;
           bottoms.emplace(p.data(), it->second);
         }
         topo::TNn& bottom = bottoms[p.data()];
         std::copy(it->second.begin(), it->second.end(), bottom.begin());
         PrnOtksSkala5(c, 382, p, bottom, kDash + kGap, 4);
       }},
  };
  return all;
}

// A canvas as a Qt host writes one: the pen position kept, each line-to one drawLine and
// each box one QPainter call on the host's painter, with the host's pen and brush.
class HostCanvas : public topo::Canvas {
 public:
  explicit HostCanvas(QPainter& p) : p_(p) {
    p_.setPen(QPen(Qt::black, 1));
    p_.setBrush(Qt::black);
  }
  topo::Pen pen() const override { return pen_; }
  void setPen(const topo::Pen& pen) override {
    pen_ = pen;
    p_.setPen(QPen(Qt::black, std::max(1, pen.width)));
  }
  topo::Brush brush() const override { return brush_; }
  void setBrush(const topo::Brush& brush) override { brush_ = brush; }
  topo::Font font() const override { return font_; }
  void setFont(const topo::Font& font) override { font_ = font; }
  topo::Point penPos() const override { return pos_; }
  void moveTo(int32_t x, int32_t y) override { pos_ = {x, y}; }
  void lineTo(int32_t x, int32_t y) override {
    p_.drawLine(pos_.x, pos_.y, x, y);
    pos_ = {x, y};
  }
  void polyline(std::span<const topo::Point> pts) override {
    for (size_t i = 1; i < pts.size(); ++i)
      p_.drawLine(pts[i - 1].x, pts[i - 1].y, pts[i].x, pts[i].y);
  }
  void polygon(std::span<const topo::Point> pts) override {
    QVector<QPoint> q;
    q.reserve(static_cast<int>(pts.size()));
    for (const topo::Point& pt : pts) q.push_back(QPoint(pt.x, pt.y));
    p_.drawPolygon(q.constData(), static_cast<int>(q.size()), Qt::OddEvenFill);
  }
  void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    p_.drawEllipse(box(x1, y1, x2, y2));
  }
  void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    p_.drawRect(box(x1, y1, x2, y2));
  }
  void fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    p_.fillRect(box(x1, y1, x2, y2), p_.brush());
  }
  void arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override {
    const QRect r = box(x1, y1, x2, y2);
    p_.drawArc(r, angle(r, x3, y3), span(r, x3, y3, x4, y4));
  }
  void chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override {
    const QRect r = box(x1, y1, x2, y2);
    p_.drawChord(r, angle(r, x3, y3), span(r, x3, y3, x4, y4));
  }
  void pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override {
    const QRect r = box(x1, y1, x2, y2);
    p_.drawPie(r, angle(r, x3, y3), span(r, x3, y3, x4, y4));
  }
  uint32_t pixel(int32_t, int32_t) const override { return 0xFFFFFFFF; }
  void setPixel(int32_t x, int32_t y, uint32_t) override { p_.drawPoint(x, y); }
  void textOut(int32_t x, int32_t y, const std::string& text) override {
    p_.drawText(x, y, QString::fromStdString(text));
  }

 private:
  static QRect box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QPoint(std::max(x1, x2), std::max(y1, y2)));
  }
  // Qt's arcs in sixteenths of a degree, counter-clockwise from three o'clock.
  static int angle(const QRect& r, int32_t x, int32_t y) {
    const QPointF c = QRectF(r).center();
    return static_cast<int>(std::lround(std::atan2(c.y() - y, x - c.x()) * 180.0 / M_PI * 16));
  }
  static int span(const QRect& r, int32_t x3, int32_t y3, int32_t x4, int32_t y4) {
    if (x3 == x4 && y3 == y4) return 360 * 16;
    int s = angle(r, x4, y4) - angle(r, x3, y3);
    while (s <= 0) s += 360 * 16;
    return s;
  }

  QPainter& p_;
  topo::Pen pen_;
  topo::Brush brush_;
  topo::Font font_;
  topo::Point pos_;
};

// The Qt application that painting wants, on the offscreen platform unless the caller
// chose one.
void ensureQt() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  if (platform == nullptr || *platform == '\0') setenv("QT_QPA_PLATFORM", "offscreen", 1);
  topo::ensureApplication();
}

// The image and painter that every painted case draws into, set up alike and large
// enough for the zigzag of the given length.
struct Raster {
  explicit Raster(int64_t segments)
      : image(32 + 30 * kPerRow, 32 + 50 * static_cast<int>(segments / kPerRow + 1),
              QImage::Format_ARGB32_Premultiplied) {
    ensureQt();
    image.fill(Qt::white);
    painter.begin(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
  }
  ~Raster() {
    if (painter.isActive()) painter.end();
  }
  QImage image;
  QPainter painter;
};

enum CanvasKind : int64_t { kNull = 0, kRecording = 1, kHost = 2 };

const char* canvasName(int64_t kind) {
  switch (kind) {
    case kNull:
      return "nothing";
    case kRecording:
      return "RecordingCanvas";
    default:
      return "host QPainter";
  }
}

// How many canvas calls one polyline costs the walker, from a single recorded run.
double callsPerLine(const Walker& w, const topo::TNn& pts) {
  topo::RecordingCanvas cv;
  w.walk(cv, pts);
  return static_cast<double>(cv.calls().size());
}

const char* shapeName(int64_t shape) { return shape == kRagged ? "ragged" : "regular"; }

void setCounters(benchmark::State& state, const topo::TNn& pts) {
  state.SetItemsProcessed(state.iterations());
  state.counters["segments"] = static_cast<double>(pts.size() - 1);
}

// Args: walker, canvas, segments, shape.
void BM_Walker(benchmark::State& state) {
  const Walker& w = walkers()[static_cast<size_t>(state.range(0))];
  const int64_t kind = state.range(1);
  const topo::TNn& pts = line(state.range(2), state.range(3));
  if (kind == kNull) {
    bench::NullCanvas cv;
    for (auto _ : state) w.walk(cv, pts);
    benchmark::DoNotOptimize(cv.count());
  } else if (kind == kRecording) {
    topo::RecordingCanvas cv;
    cv.setPen({0x000000, 1, topo::PenStyle::Solid});
    cv.setBrush({0x000000, topo::BrushStyle::Solid});
    for (auto _ : state) {
      cv.clear();
      w.walk(cv, pts);
      benchmark::DoNotOptimize(cv.calls().data());
    }
  } else {
    Raster r(state.range(2));
    HostCanvas cv(r.painter);
    for (auto _ : state) w.walk(cv, pts);
    r.painter.end();
    benchmark::DoNotOptimize(r.image.constBits());
  }
  state.SetLabel(std::string(w.name) + " on " + canvasName(kind) + ", " +
                 shapeName(state.range(3)));
  state.counters["calls"] = callsPerLine(w, pts);
  setCounters(state, pts);
}

// Args: segments, pen width, shape, lines. Qt cuts the dashes: the pattern is kDash, kGap
// in pen widths. Two lines are the zigzag 3 px above and below itself, the two dashed
// lines of PrnDoishParallelDot with W 3; they also stand beside PrnOtksSkala5, which walks
// two edges (its top edge and the bottom one 8 px below) though it strokes only the top.
void BM_QPainterDashed(benchmark::State& state) {
  const topo::TNn& pts = line(state.range(0), state.range(2));
  const auto width = static_cast<int>(state.range(1));
  const int64_t lines = state.range(3);
  std::vector<QVector<QPoint>> polys;
  for (int64_t k = 0; k < lines; ++k) {
    const int dy = lines == 1 ? 0 : (k == 0 ? -3 : 3);
    QVector<QPoint>& poly = polys.emplace_back();
    for (const topo::RNn& p : pts) poly.push_back(QPoint(p.X, p.Y + dy));
  }
  Raster r(state.range(0));
  QPen pen(QColor(Qt::black));
  pen.setWidth(width);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  pen.setDashPattern({kDash / width, kGap / width});
  r.painter.setPen(pen);
  r.painter.setBrush(Qt::NoBrush);
  for (auto _ : state) {
    for (const QVector<QPoint>& poly : polys)
      r.painter.drawPolyline(poly.constData(), static_cast<int>(poly.size()));
  }
  r.painter.end();
  benchmark::DoNotOptimize(r.image.constBits());
  state.SetLabel(std::string("QPainter dashed pen, ") + shapeName(state.range(2)));
  setCounters(state, pts);
}

void walkerArgs(benchmark::internal::Benchmark* b) {
  const auto n = static_cast<int64_t>(walkers().size());
  for (int64_t shape : {kRegular, kRagged})
    for (int64_t kind : {kNull, kRecording, kHost})
      for (int64_t w = 0; w < n; ++w) b->Args({w, kind, 600, shape});
  // The growth with the vertices, on the canvas that does nothing.
  for (int64_t shape : {kRegular, kRagged})
    for (int64_t segments : {150, 2400})
      for (int64_t w = 0; w < n; ++w) b->Args({w, kNull, segments, shape});
}

void qpainterArgs(benchmark::internal::Benchmark* b) {
  for (int64_t shape : {kRegular, kRagged}) {
    for (int64_t segments : {150, 600, 2400})
      for (int64_t width : {1, 3}) b->Args({segments, width, shape, 1});
    b->Args({600, 1, shape, 2});
  }
}

BENCHMARK(BM_Walker)->ArgNames({"walker", "canvas", "segments", "shape"})->Apply(walkerArgs);
BENCHMARK(BM_QPainterDashed)
    ->ArgNames({"segments", "width", "shape", "lines"})
    ->Apply(qpainterArgs);

}  // namespace

BENCHMARK_MAIN();
