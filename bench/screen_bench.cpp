// The screen symbols' own work against the painting of what they draw, on the lines a map
// is made of: sets of distinct rivers, ragged zigzags and roads (line_sets.h). For each
// symbol and kind of line two benchmarks run over the same set:
//
//   Own/<symbol>/<kind>    the symbol on a canvas that does nothing: its arithmetic,
//                          turning and rounding (with its heap allocations per set);
//   Paint/<symbol>/<kind>  QPainter painting what the symbol drew on that set (recorded
//                          once) into a 4000 x 4000 raster image, as a host paints it.
//
// The symbols of two points (the arrows, bars, bridges) are drawn on every segment of
// each line, the arcs (DugaD) through every three successive points, the others on each
// whole line. At the end the run prints Own / Paint for every symbol and kind, taking the
// best CPU time of each benchmark over its repetitions (run with
// --benchmark_repetitions=5 or so on a shared machine): the share of the symbol's own
// work in a drawing of the screen.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "alloc_count.h"
#include "canvas/recording_canvas.h"
#include "circle_centres.h"
#include "host_canvas.h"
#include "line_sets.h"
#include "null_canvas.h"
#include "ornaments.h"
#include "polyline_signs.h"
#include "segment_signs.h"
#include "ui/message.h"

namespace {

using bench::LineKind;
using topo::RDn;
using topo::RNn;
using Lines = std::vector<topo::TNn>;

// As many lines of each kind as make the sets of about the same length.
int countOf(LineKind k) {
  switch (k) {
    case LineKind::River:
      return 6;
    case LineKind::Zigzag:
      return 16;
    case LineKind::Road:
      return 60;
  }
  return 1;
}

const Lines& linesOf(LineKind k) {
  static std::map<LineKind, Lines> sets;
  auto it = sets.find(k);
  if (it == sets.end()) it = sets.emplace(k, bench::lineSet(k, countOf(k))).first;
  return it->second;
}

using Draw = std::function<void(topo::Canvas&, const Lines&)>;

// One code for each mark of the ornament tables (the plain one's ends too), as a map
// mixes them.
constexpr int32_t kPlainCodes[] = {4730, 770,  901,  1446, 1494, 1651,
                                   2270, 1351, 1372, 1392, 1754, 2560};
constexpr int32_t kFiveCodes[] = {820, 2440, 2420, 2690, 3350, 3510, 12};
constexpr int32_t kStripCodes[] = {3860, 3970, 4741, 4740};

Draw wholeLines(void (*f)(topo::Canvas&, std::span<const RNn>)) {
  return [f](topo::Canvas& c, const Lines& set) {
    for (const auto& l : set) f(c, l);
  };
}

template <class F>
Draw eachSegment(F f) {
  return [f](topo::Canvas& c, const Lines& set) {
    for (const auto& l : set)
      for (size_t j = 1; j < l.size(); ++j) f(c, std::span<const RNn>(l).subspan(j - 1, 2));
  };
}

// The arc or chord through every three successive points, their map points those of a
// north-up window at scale 1.
Draw arcs(uint8_t kind) {
  return [kind](topo::Canvas& c, const Lines& set) {
    constexpr double kX0 = 5e6, kY0 = 4e5;
    for (const auto& l : set)
      for (size_t j = 0; j + 2 < l.size(); ++j) {
        RDn map[3];
        for (int k = 0; k < 3; ++k) map[k] = {kX0 - l[j + k].Y, l[j + k].X + kY0};
        DugaD(c, std::span<const RNn>(l).subspan(j, 3), kind, 0, map, 1, kX0, kY0, 0);
      }
  };
}

struct Symbol {
  const char* name;
  Draw draw;
};

const std::vector<Symbol>& symbols() {
  static const std::vector<Symbol> all = {
      {"TramLine", wholeLines(TramLine)},
      {"D_Polosa",
       [](topo::Canvas& c, const Lines& set) {
         for (int32_t code : kStripCodes)
           for (const auto& l : set) D_Polosa(c, l, code);
       }},
      {"D_Lep1150",
       [](topo::Canvas& c, const Lines& set) {
         for (const auto& l : set) D_Lep(c, l, 1150);
       }},
      {"D_Lep1152", eachSegment([](topo::Canvas& c, auto p) { D_Lep(c, p, 1152); })},
      {"Cimetier", wholeLines(Cimetier)},
      {"ComOtkos",
       [](topo::Canvas& c, const Lines& set) {
         for (int32_t code : kPlainCodes)
           for (const auto& l : set) ComOtkos(c, code, l, 8);
       }},
      {"ComOtkos5",
       [](topo::Canvas& c, const Lines& set) {
         for (int32_t code : kFiveCodes)
           for (const auto& l : set) ComOtkos5(c, code, l, 8);
       }},
      {"DugaD", arcs(2)},
      {"MestoShirn", eachSegment([](topo::Canvas& c, auto p) { MestoShirn(c, p); })},
      {"Drenaj", eachSegment([](topo::Canvas& c, auto p) { Drenaj(c, p); })},
      {"NaprTechen", eachSegment([](topo::Canvas& c, auto p) { NaprTechen(c, p); })},
      {"D_PerehodPK", eachSegment([](topo::Canvas& c, auto p) { D_PerehodPK(c, p); })},
      {"MostPesh", eachSegment([](topo::Canvas& c, auto p) { MostPesh(c, p); })},
      {"MostOs", eachSegment([](topo::Canvas& c, auto p) {
         MostOs(c, p, 1574);
         MostOs(c, p, 1570);
       })},
      {"Parnik", eachSegment([](topo::Canvas& c, auto p) { Parnik(c, p); })},
  };
  return all;
}

constexpr LineKind kKinds[] = {LineKind::River, LineKind::Zigzag, LineKind::Road};

void own(benchmark::State& state, const Symbol* s, LineKind k) {
  const Lines& set = linesOf(k);
  bench::onIdleCanvas(state, [&](topo::Canvas& c) { s->draw(c, set); });
}

void paint(benchmark::State& state, const Symbol* s, LineKind k) {
  topo::RecordingCanvas rec;
  s->draw(rec, linesOf(k));
  bench::HostImage host(bench::kImageSize);
  for (auto _ : state) bench::replay(rec, host.canvas());
  state.counters["calls"] = static_cast<double>(rec.calls().size());
}

std::string nameOf(const char* side, const Symbol& s, LineKind k) {
  return std::string(side) + "/" + s.name + "/" + bench::lineKindName(k);
}

void printRatios(const bench::BestTimes& best) {
  std::printf("\nown work / painting (best CPU time of each)\n%-12s", "symbol");
  for (LineKind k : kKinds) std::printf(" %8s", bench::lineKindName(k));
  std::printf("\n");
  for (const Symbol& s : symbols()) {
    bool any = false;
    std::string row;
    char cell[32];
    for (LineKind k : kKinds) {
      const double r = best.ratio(nameOf("Own", s, k), nameOf("Paint", s, k));
      if (r >= 0) {
        std::snprintf(cell, sizeof cell, " %8.3f", r);
        any = true;
      } else {
        std::snprintf(cell, sizeof cell, " %8s", "-");
      }
      row += cell;
    }
    if (any) std::printf("%-12s%s\n", s.name, row.c_str());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // The arcs through three points in a line have no centre and say so; a host shows the
  // message, which is no part of the symbol's work here.
  topo::setMessageSink([](const std::string&) {});
  for (const Symbol& s : symbols())
    for (LineKind k : kKinds) {
      benchmark::RegisterBenchmark(nameOf("Own", s, k).c_str(), own, &s, k)
          ->Unit(benchmark::kMicrosecond);
      benchmark::RegisterBenchmark(nameOf("Paint", s, k).c_str(), paint, &s, k)
          ->Unit(benchmark::kMicrosecond);
    }
  return bench::runWithQt(argc, argv, printRatios, bench::BestTimes::Clock::Cpu);
}
