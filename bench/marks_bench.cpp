// The hatching, the coded marks, the slope marks and the fences on sets of distinct lines
// of the three kinds (rivers, zigzags, roads): each symbol's own work, on a canvas that
// does nothing, against QPainter painting what the symbol drew, replayed from a recording
// onto a 4000 x 4000 image. Each pair is timed over the same set of lines, and the summary
// at the end prints own work / painting for every symbol and kind, from the best of the
// repetitions (run with --benchmark_repetitions=N; the machine is shared, so only the
// ratios compare between runs).
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dvarglob.h"
#include "hatching.h"
#include "host_canvas.h"
#include "line_sets.h"
#include "null_canvas.h"
#include "slope_marks.h"

namespace {

using bench::LineKind;
using topo::TNn;

constexpr double kStep = 12.0;

struct Symbol {
  const char* name;
  // Draws the symbol on one line of a set; the line's bottom edge (8 units below it, for
  // the slope marks) is handed over fresh, as the routine moves its first point.
  std::function<void(topo::Canvas&, const TNn&, TNn&)> draw;
};

const std::vector<Symbol>& symbols() {
  static const std::vector<Symbol> all = {
      {"PrnNeft", [](topo::Canvas& c, const TNn& p, TNn&) { PrnNeft(c, p, 20, 10, 0); }},
      {"PrnNeft vertical", [](topo::Canvas& c, const TNn& p, TNn&) { PrnNeft(c, p, 20, 10, 1); }},
      {"PrnOtkos5 2541",
       [](topo::Canvas& c, const TNn& p, TNn&) { PrnOtkos5(c, 2541, p, kStep, 4); }},
      {"PrnOtkos5 1920",
       [](topo::Canvas& c, const TNn& p, TNn&) { PrnOtkos5(c, 1920, p, kStep, 4); }},
      {"PrnOgrada500",
       [](topo::Canvas& c, const TNn& p, TNn&) { PrnOgrada500(c, 0, p, kStep, 3); }},
      {"PrnOtksSkala5", [](topo::Canvas& c, const TNn& p,
                           TNn& bottom) { PrnOtksSkala5(c, 382, p, bottom, kStep, 4); }},
  };
  return all;
}

const LineKind kKinds[] = {LineKind::River, LineKind::Zigzag, LineKind::Road};

const std::vector<TNn>& lines(LineKind kind) {
  static std::map<LineKind, std::vector<TNn>> sets;
  auto it = sets.find(kind);
  if (it == sets.end()) {
    const int count = kind == LineKind::River ? 10 : 40;
    it = sets.emplace(kind, bench::lineSet(kind, count)).first;
  }
  return it->second;
}

TNn lowered(const TNn& top) {
  TNn bottom = top;
  for (topo::RNn& p : bottom) p.Y += 8;
  return bottom;
}

// Draws the symbol on every line of the set.
void drawSet(const Symbol& s, LineKind kind, topo::Canvas& c, std::vector<TNn>& bottoms) {
  const std::vector<TNn>& set = lines(kind);
  if (bottoms.size() != set.size()) {
    bottoms.clear();
    for (const TNn& l : set) bottoms.push_back(lowered(l));
  }
  for (size_t i = 0; i < set.size(); ++i) {
    bottoms[i][0] = {set[i][0].X, set[i][0].Y + 8};  // the only point the slope marks move
    s.draw(c, set[i], bottoms[i]);
  }
}

void BM_Own(benchmark::State& state) {
  const Symbol& s = symbols()[static_cast<size_t>(state.range(0))];
  const LineKind kind = kKinds[state.range(1)];
  std::vector<TNn> bottoms;
  bench::NullCanvas c;
  for (auto _ : state) drawSet(s, kind, c, bottoms);
  benchmark::DoNotOptimize(c.count());
  state.SetLabel(std::string(s.name) + " on " + bench::lineKindName(kind));
}

void BM_Paint(benchmark::State& state) {
  const Symbol& s = symbols()[static_cast<size_t>(state.range(0))];
  const LineKind kind = kKinds[state.range(1)];
  std::vector<TNn> bottoms;
  topo::RecordingCanvas rec;
  drawSet(s, kind, rec, bottoms);
  bench::HostImage image(bench::kImageSize);
  for (auto _ : state) bench::replay(rec, image.canvas());
  state.counters["calls"] = static_cast<double>(rec.calls().size());
  state.SetLabel(std::string(s.name) + " on " + bench::lineKindName(kind));
}

void args(benchmark::internal::Benchmark* b) {
  for (int64_t s = 0; s < static_cast<int64_t>(symbols().size()); ++s)
    for (int64_t k = 0; k < 3; ++k) b->Args({s, k});
}

BENCHMARK(BM_Own)->ArgNames({"symbol", "kind"})->Apply(args)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->ArgNames({"symbol", "kind"})->Apply(args)->Unit(benchmark::kMicrosecond);

// The ratios of the run, best of the repetitions.
void printRatios(const bench::BestTimes& best) {
  std::printf("\nown work / painting (best of the repetitions)\n");
  std::printf("%-18s %10s %10s %10s\n", "symbol", "river", "zigzag", "road");
  for (size_t s = 0; s < symbols().size(); ++s) {
    std::printf("%-18s", symbols()[s].name);
    for (int k = 0; k < 3; ++k) {
      const std::string key = "/symbol:" + std::to_string(s) + "/kind:" + std::to_string(k);
      const double r = best.ratio("BM_Own" + key, "BM_Paint" + key);
      if (r < 0)
        std::printf(" %10s", "-");
      else
        std::printf(" %10.3f", r);
    }
    std::printf("\n");
  }
}

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv, printRatios); }
