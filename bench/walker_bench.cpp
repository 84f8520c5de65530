// What the linear print symbols weigh beside the painting of what they draw, on the lines a
// map is made of: sets of distinct rivers, ragged zigzags and roads (line_sets.h), every
// line of a set once per iteration.
//
//   Own/<export>/<kind>    the symbol on a canvas that does nothing: its own work
//   Paint/<export>/<kind>  QPainter painting what the symbol drew on the same lines (each
//                          line recorded once, the recordings replayed onto a 4000 x 4000
//                          raster image as a host paints a print)
//   Dashed/<kind>          QPainter's own dashed pen (Dash 8, Gap 4) along the same lines,
//                          the stroke that PrnRuslo's dashes stand beside
//
// At the end the program prints the ratio Own / Paint of every export and kind, from the
// best (smallest) time of each benchmark over its repetitions: run it with
// --benchmark_repetitions=5 or so on a shared machine. The Own runs also count the heap
// allocations per line.
#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QVector>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "canvas/recording_canvas.h"
#include "dash_walker.h"
#include "dvarglob.h"
#include "fitted_dashes.h"
#include "host_canvas.h"
#include "line_sets.h"
#include "mark_walkers.h"
#include "null_canvas.h"
#include "offset_lines.h"
#include "vertex_signs.h"

namespace {

using topo::RNn;
using Pts = std::span<const RNn>;
using bench::LineKind;

constexpr double kDash = 8.0;
constexpr double kGap = 4.0;
constexpr int kLinesPerSet = 16;

struct Symbol {
  const char* name;
  std::function<void(topo::Canvas&, Pts)> draw;
  // The double lines draw nothing on a line that turns straight back anywhere (its
  // offset has no direction there), as the zigzags and the roads do at the image's
  // edge: they are measured on the pieces between the turns sharper than 120 degrees.
  bool doubled = false;
};

// Every export with the sizes of a print at the scale of the lines: dashes of 8 and gaps
// of 4 units, marks of 2 or 3, double lines 3 apart.
const std::vector<Symbol>& symbols() {
  static const std::vector<Symbol> all = {
      {"PrnRuslo", [](auto& c, Pts p) { PrnRuslo(c, p, kGap, kDash); }},
      {"PrnGranObl", [](auto& c, Pts p) { PrnGranObl(c, p, kGap, kDash, 1, 3); }},
      {"PrnGazoprd", [](auto& c, Pts p) { PrnGazoprd(c, p, kGap, kDash, 2, 3, 0); }},
      {"PrnGazoprd+PrnLuk", [](auto& c, Pts p) { PrnGazoprd(c, p, kGap, kDash, 2, 2, 1); }},
      {"PrnKiariz", [](auto& c, Pts p) { PrnKiariz(c, p, kGap, kDash, 2, 2); }},
      {"PrnOgrMetFund5", [](auto& c, Pts p) { PrnOgrMetFund5(c, p, kGap, kDash, 2, 1); }},
      {"PrnKabel", [](auto& c, Pts p) { PrnKabel(c, p, kGap, kDash, 3, 0); }},
      {"PrnNaves", [](auto& c, Pts p) { PrnNaves(c, p, kGap, kDash); }},
      {"PrnDoishParallelDot", [](auto& c, Pts p) { PrnDoishParallelDot(c, p, kGap, kDash, 3, 0); },
       true},
      {"PrnDoishParallel", [](auto& c, Pts p) { PrnDoishParallel(c, p, 3, 0); }, true},
      {"PrnReka", [](auto& c, Pts p) { PrnReka(c, p, 3, 6, 0, 0); }, true},
      {"PrnParnik", [](auto& c, Pts p) { PrnParnik(c, p, 4); }},
      {"PrnLotok5", [](auto& c, Pts p) { PrnLotok5(c, p, 3, 6); }},
      {"PrnLep10", [](auto& c, Pts p) { PrnLep10(c, p, 2, 4, 3, 0); }},
      {"PrnLep5", [](auto& c, Pts p) { PrnLep5(c, p, 2, 4, 3, 0, 1, 0); }},
  };
  return all;
}

constexpr LineKind kKinds[] = {LineKind::River, LineKind::Zigzag, LineKind::Road};

const std::vector<topo::TNn>& lines(LineKind kind) {
  static std::map<LineKind, std::vector<topo::TNn>> sets;
  auto it = sets.find(kind);
  if (it == sets.end()) it = sets.emplace(kind, bench::lineSet(kind, kLinesPerSet)).first;
  return it->second;
}

// The set cut at its sharp turns: a turn sharper than 120 degrees ends a piece and
// starts the next at the same vertex.
const std::vector<topo::TNn>& pieces(LineKind kind) {
  static std::map<LineKind, std::vector<topo::TNn>> sets;
  auto it = sets.find(kind);
  if (it != sets.end()) return it->second;
  std::vector<topo::TNn> out;
  for (const topo::TNn& line : lines(kind)) {
    topo::TNn piece{line[0]};
    for (size_t i = 1; i < line.size(); ++i) {
      piece.push_back(line[i]);
      if (i + 1 == line.size()) break;
      const double ax = line[i].X - line[i - 1].X, ay = line[i].Y - line[i - 1].Y;
      const double bx = line[i + 1].X - line[i].X, by = line[i + 1].Y - line[i].Y;
      if (ax * bx + ay * by < -0.5 * std::hypot(ax, ay) * std::hypot(bx, by)) {
        out.push_back(piece);
        piece = {line[i]};
      }
    }
    out.push_back(piece);
  }
  return sets.emplace(kind, std::move(out)).first->second;
}

const std::vector<topo::TNn>& linesFor(const Symbol& s, LineKind kind) {
  return s.doubled ? pieces(kind) : lines(kind);
}

void own(benchmark::State& state, const Symbol& s, LineKind kind) {
  const auto& set = linesFor(s, kind);
  bench::NullCanvas canvas;
  const bench::AllocationCount allocs;
  for (auto _ : state) {
    for (const topo::TNn& pts : set) s.draw(canvas, pts);
    benchmark::DoNotOptimize(canvas.count());
  }
  allocs.report(state);
  state.counters["allocs_per_line"] = state.counters["allocs_per_iter"] / kLinesPerSet;
  state.counters.erase("allocs_per_iter");
}

void paint(benchmark::State& state, const Symbol& s, LineKind kind) {
  const auto& set = linesFor(s, kind);
  std::vector<topo::RecordingCanvas> drawn(set.size());
  size_t calls = 0;
  for (size_t i = 0; i < drawn.size(); ++i) {
    s.draw(drawn[i], set[i]);
    calls += drawn[i].calls().size();
  }
  bench::HostImage host(bench::kImageSize);
  for (auto _ : state) {
    for (const topo::RecordingCanvas& rec : drawn) bench::replay(rec, host.canvas());
  }
  state.counters["calls_per_line"] = static_cast<double>(calls) / kLinesPerSet;
}

void dashed(benchmark::State& state, LineKind kind) {
  std::vector<QVector<QPoint>> polys;
  for (const topo::TNn& pts : lines(kind)) {
    QVector<QPoint>& poly = polys.emplace_back();
    for (const RNn& p : pts) poly.push_back(QPoint(p.X, p.Y));
  }
  QImage image(bench::kImageSize, bench::kImageSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  QPen pen(QColor(Qt::black));
  pen.setWidth(1);
  pen.setDashPattern({kDash, kGap});
  painter.setPen(pen);
  for (auto _ : state) {
    for (const QVector<QPoint>& poly : polys)
      painter.drawPolyline(poly.constData(), static_cast<int>(poly.size()));
  }
  painter.end();
  benchmark::DoNotOptimize(image.constBits());
}

void printRatios(const bench::BestTimes& best) {
  std::printf("\nown work / painting (best of the repetitions)\n");
  std::printf("%-22s %8s %8s %8s\n", "export", "river", "zigzag", "road");
  for (const Symbol& s : symbols()) {
    std::string row;
    bool any = false;
    for (LineKind kind : kKinds) {
      const std::string k = bench::lineKindName(kind);
      const double r = best.ratio(std::string("Own/") + s.name + "/" + k,
                                  std::string("Paint/") + s.name + "/" + k);
      char cell[16] = "       -";
      if (r >= 0) {
        std::snprintf(cell, sizeof cell, " %8.3f", r);
        any = true;
      }
      row += cell;
    }
    if (any) std::printf("%-22s%s\n", s.name, row.c_str());
  }
  std::string row;
  for (LineKind kind : kKinds) {
    const std::string k = bench::lineKindName(kind);
    const double r = best.ratio("Own/PrnRuslo/" + k, "Dashed/" + k);
    char cell[16] = "       -";
    if (r >= 0) std::snprintf(cell, sizeof cell, " %8.3f", r);
    row += cell;
  }
  std::printf("%-22s%s\n", "PrnRuslo / dashed pen", row.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  // The markers of PrnGazoprd with Kind 1 and N 2 draw PrnLuk of the point-symbol library
  // that the host has loaded: load it as a host does.
  if (dlopen(TOPO_BIN_DIR "/Pointsigns.so", RTLD_NOW | RTLD_GLOBAL) == nullptr)
    std::fprintf(stderr, "Pointsigns.so not loaded (%s): PrnLuk's markers draw nothing\n",
                 dlerror());
  for (const Symbol& s : symbols()) {
    for (LineKind kind : kKinds) {
      const std::string k = bench::lineKindName(kind);
      benchmark::RegisterBenchmark(("Own/" + std::string(s.name) + "/" + k).c_str(),
                                   [&s, kind](benchmark::State& st) { own(st, s, kind); });
      benchmark::RegisterBenchmark(("Paint/" + std::string(s.name) + "/" + k).c_str(),
                                   [&s, kind](benchmark::State& st) { paint(st, s, kind); });
    }
  }
  for (LineKind kind : kKinds) {
    benchmark::RegisterBenchmark(("Dashed/" + std::string(bench::lineKindName(kind))).c_str(),
                                 [kind](benchmark::State& st) { dashed(st, kind); });
  }
  return bench::runWithQt(argc, argv, printRatios);
}
