// What the dispatch adds to the drawing: Znchk over every code of its table against the
// direct calls of the same routines with the same arguments, on RecordingCanvas (the
// cost of the routines and the dispatch alone) and on QtCanvas into a raster image
// (with painting). The difference is the angle conversion and the code lookup.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <vector>

#include "../tests/pointsigns/dispatch_rows.h"
#include "canvas/qt_canvas.h"
#include "canvas/recording_canvas.h"
#include "dispatch.h"

namespace {

using dispatchrows::Args;

struct Coded {
  int32_t code;
  dispatchrows::Direct draw;
};

const std::vector<Coded>& plainCodes() {
  static const std::vector<Coded> all = [] {
    std::vector<Coded> v;
    for (const dispatchrows::Row& r : dispatchrows::kZnchkRows)
      for (int32_t code : dispatchrows::codesOf(r.codes)) v.push_back({code, r.draw});
    return v;
  }();
  return all;
}

// The sizes of one symbol about the middle of a 256 x 256 image, turned by 30 degrees.
Args argsFor(int32_t code) {
  Args a;
  a.Code = code, a.X = 128, a.Y = 128, a.Size = 8, a.D = 2, a.E = 6, a.GSize = 8.0;
  return a;
}

void viaZnchk(topo::Canvas& c) {
  for (const Coded& k : plainCodes()) {
    const Args a = argsFor(k.code);
    Znchk(c, a.Code, a.X, a.Y, a.Size, a.D, a.E, a.Flags, a.GSize, a.AngleDeg);
  }
}

void direct(topo::Canvas& c) {
  for (const Coded& k : plainCodes()) k.draw(c, argsFor(k.code));
}

template <void (*Draw)(topo::Canvas&)>
void onRecording(benchmark::State& state) {
  topo::RecordingCanvas rc;
  for (auto _ : state) {
    Draw(rc);
    benchmark::DoNotOptimize(rc.calls().data());
    rc.clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(plainCodes().size()));
}

template <void (*Draw)(topo::Canvas&)>
void onQtImage(benchmark::State& state) {
  QImage image(256, 256, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::white);
  QPainter painter(&image);
  topo::QtCanvas qc(painter, &image);
  qc.setBrush({0x404040, topo::BrushStyle::Solid});
  for (auto _ : state) Draw(qc);
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(plainCodes().size()));
}

// The dispatch alone: codes that no row holds, so only the angle and the lookup run.
void missesOnRecording(benchmark::State& state) {
  topo::RecordingCanvas rc;
  for (auto _ : state)
    for (int32_t code = 7000; code < 7300; ++code) Znchk(rc, code, 128, 128, 8, 2, 6, 0, 8.0, 30.0);
  state.SetItemsProcessed(state.iterations() * 300);
}

BENCHMARK(onRecording<direct>)->Name("Recording/direct");
BENCHMARK(onRecording<viaZnchk>)->Name("Recording/Znchk");
BENCHMARK(onQtImage<direct>)->Name("QtImage/direct");
BENCHMARK(onQtImage<viaZnchk>)->Name("QtImage/Znchk");
BENCHMARK(missesOnRecording)->Name("Recording/Znchk_code_outside_table");

}  // namespace

int main(int argc, char** argv) {
  if (std::getenv("QT_QPA_PLATFORM") == nullptr) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
