// What the dispatch adds to the drawing, and what the dispatchers' own work weighs
// beside the painting: Znchk and Znchk5Prn over every code of their tables against the
// direct calls of the same routines with the same arguments, on a canvas that does
// nothing (the dispatchers' and routines' arithmetic alone), on RecordingCanvas (that
// and a record of every call) and on QtCanvas into a raster image (with painting).
// Null over QtImage is the share of the symbols' own work in a real drawing; the
// difference between a dispatcher and the direct calls is the angle conversion and the
// code lookup.
#include <benchmark/benchmark.h>

#include <vector>

#include "dispatch_rows.h"
#include "alloc_count.h"
#include "canvas/recording_canvas.h"
#include "dispatch.h"
#include "host_canvas.h"
#include "null_canvas.h"

namespace {

using dispatchrows::Args;
using Dispatcher = void (*)(topo::Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
                            uint8_t, double, double);

struct Coded {
  int32_t code;
  dispatchrows::Direct draw;
};

// Every code of a table, each with the direct drawing of its row.
template <size_t N>
std::vector<Coded> codesOf(const dispatchrows::Row (&rows)[N]) {
  std::vector<Coded> v;
  for (const dispatchrows::Row& r : rows)
    for (int32_t code : dispatchrows::codesOf(r.codes)) v.push_back({code, r.draw});
  return v;
}

const std::vector<Coded>& plainCodes() {
  static const std::vector<Coded> all = codesOf(dispatchrows::kZnchkRows);
  return all;
}

const std::vector<Coded>& fiveCodes() {
  static const std::vector<Coded> all = codesOf(dispatchrows::kZnchk5Rows);
  return all;
}

// The sizes of one symbol about the middle of a 256 x 256 image, turned by 30 degrees.
Args argsFor(int32_t code) {
  Args a;
  a.Code = code, a.X = 128, a.Y = 128, a.Size = 8, a.D = 2, a.E = 6, a.GSize = 8.0;
  return a;
}

// Every code of the table through its dispatcher, or straight through its row's drawing.
struct Plain {
  static const std::vector<Coded>& codes() { return plainCodes(); }
  static constexpr Dispatcher dispatch = Znchk;
};
struct Five {
  static const std::vector<Coded>& codes() { return fiveCodes(); }
  static constexpr Dispatcher dispatch = Znchk5Prn;
};

template <class Table>
void viaDispatcher(topo::Canvas& c) {
  for (const Coded& k : Table::codes()) {
    const Args a = argsFor(k.code);
    Table::dispatch(c, a.Code, a.X, a.Y, a.Size, a.D, a.E, a.Flags, a.GSize, a.AngleDeg);
  }
}

template <class Table>
void direct(topo::Canvas& c) {
  for (const Coded& k : Table::codes()) k.draw(c, argsFor(k.code));
}

template <class Table>
void setItems(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Table::codes().size()));
  state.counters["codes"] = static_cast<double>(Table::codes().size());
}

// The dispatcher's own work: its arithmetic and the routines', with no drawing at all.
template <class Table, void (*Draw)(topo::Canvas&)>
void onNull(benchmark::State& state) {
  bench::onIdleCanvas(state, Draw);
  setItems<Table>(state);
}

template <class Table, void (*Draw)(topo::Canvas&)>
void onRecording(benchmark::State& state) {
  topo::RecordingCanvas rc;
  for (auto _ : state) {
    Draw(rc);
    benchmark::DoNotOptimize(rc.calls().data());
    rc.clear();
  }
  setItems<Table>(state);
}

// As a host paints a print raster.
template <class Table, void (*Draw)(topo::Canvas&)>
void onQtImage(benchmark::State& state) {
  bench::HostImage host;
  for (auto _ : state) Draw(host.canvas());
  setItems<Table>(state);
}

// The dispatch alone: codes that no row holds, so only the angle and the lookup run.
void missesOnRecording(benchmark::State& state) {
  topo::RecordingCanvas rc;
  for (auto _ : state)
    for (int32_t code = 7000; code < 7300; ++code) Znchk(rc, code, 128, 128, 8, 2, 6, 0, 8.0, 30.0);
  state.SetItemsProcessed(state.iterations() * 300);
}

BENCHMARK(onRecording<Plain, direct<Plain>>)->Name("Recording/direct");
BENCHMARK(onRecording<Plain, viaDispatcher<Plain>>)->Name("Recording/Znchk");
BENCHMARK(onQtImage<Plain, direct<Plain>>)->Name("QtImage/direct");
BENCHMARK(onQtImage<Plain, viaDispatcher<Plain>>)->Name("QtImage/Znchk");
BENCHMARK(missesOnRecording)->Name("Recording/Znchk_code_outside_table");
BENCHMARK(onNull<Plain, viaDispatcher<Plain>>)->Name("Null/Znchk");
BENCHMARK(onNull<Five, viaDispatcher<Five>>)->Name("Null/Znchk5Prn");
BENCHMARK(onRecording<Five, direct<Five>>)->Name("Recording/direct5");
BENCHMARK(onRecording<Five, viaDispatcher<Five>>)->Name("Recording/Znchk5Prn");
BENCHMARK(onQtImage<Five, direct<Five>>)->Name("QtImage/direct5");
BENCHMARK(onQtImage<Five, viaDispatcher<Five>>)->Name("QtImage/Znchk5Prn");

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv); }
