// The cost of drawing the whole point-symbol catalogue once: on a canvas that does
// nothing (the routines alone: their arithmetic, turning and rounding), on
// RecordingCanvas (the routines and a record of every call) and on QtCanvas into a
// raster image (the routines and the painting). The first over the last is the share
// of the routines in a real drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_count.h"
#include "canvas/recording_canvas.h"
#include "catalogue_list.h"
#include "host_canvas.h"
#include "null_canvas.h"

namespace {

using topo::catalogue::Entry;


const std::vector<Entry>& everyEntry() {
  static const std::vector<Entry> all = [] {
    std::vector<Entry> v;
    for (const Entry& e : topo::catalogue::firstHalf()) v.push_back(e);
    for (const Entry& e : topo::catalogue::secondHalf()) v.push_back(e);
    return v;
  }();
  return all;
}

constexpr int kImage = 256;
constexpr int32_t kSize = 16;
constexpr double kAngle = 0.5236;  // 30 degrees

// Every entry once, about the middle of the image, the turned ones at 30 degrees.
void drawCatalogue(topo::Canvas& cv) {
  for (const Entry& e : everyEntry()) e.draw(cv, kImage / 2, kImage / 2, kSize, kAngle);
}

void setCounters(benchmark::State& state) {
  state.counters["entries"] = static_cast<double>(everyEntry().size());
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(everyEntry().size()));
}

void BM_CatalogueRoutinesOnly(benchmark::State& state) {
  bench::onIdleCanvas(state, drawCatalogue);
  setCounters(state);
}
BENCHMARK(BM_CatalogueRoutinesOnly);

void BM_CatalogueRecordingCanvas(benchmark::State& state) {
  topo::RecordingCanvas cv;
  for (auto _ : state) {
    cv.clear();
    drawCatalogue(cv);
    benchmark::DoNotOptimize(cv.calls().data());
  }
  setCounters(state);
}
BENCHMARK(BM_CatalogueRecordingCanvas);

// Arg 0: as a print raster is painted; arg 1: antialiased, as a screen preview might be.
void BM_CatalogueQtRaster(benchmark::State& state) {
  bench::HostImage host(kImage, state.range(0) != 0);
  for (auto _ : state) drawCatalogue(host.canvas());
  setCounters(state);
}
BENCHMARK(BM_CatalogueQtRaster)->ArgName("antialiased")->Arg(0)->Arg(1);

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv); }
