// What the linear print symbols draw, written out so that two builds can be compared byte
// for byte: every walker, offset line, vertex sign and fitted dash of the print symbols,
// with a few sets of sizes each, on the rivers, zigzags and roads of the benchmarks and on
// random lines with breaks, repeated vertices, negative and huge coordinates.
//
//   walker_scripts [--full] > scripts.txt
//
// writes one line per case: the case's name, the number of canvas calls and a 64-bit
// digest of its script (RecordingCanvas::script(), one call per line), or with --full the
// scripts themselves. Run it from a tree before a change and from the tree after, then
// compare the two files with cmp: a speed change must leave every line as it was. The
// program only draws; it does not time anything.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dash_walker.h"
#include "dvarglob.h"
#include "fitted_dashes.h"
#include "line_elements.h"
#include "line_sets.h"
#include "mark_walkers.h"
#include "offset_lines.h"
#include "vertex_signs.h"

namespace {

using topo::RNn;
using Pts = std::span<const RNn>;
// A call of one export with one set of sizes, scaled by S for lines of huge coordinates
// (so that their patterns make a few thousand elements, not billions).
using Draw = std::function<void(topo::Canvas&, Pts, double S)>;

struct Case {
  const char* name;
  Draw draw;
};

int32_t si(double v) { return static_cast<int32_t>(v); }

// PrnLuk's markers (PrnGazoprd with Kind 1 and N 2) need the point-symbol library loaded
// and show a message without it; its tests cover them.
const std::vector<Case>& cases() {
  static const std::vector<Case> all = {
      {"PrnRuslo 4 8", [](auto& c, Pts p, double S) { PrnRuslo(c, p, 4 * S, 8 * S); }},
      {"PrnRuslo 0.5 1.5", [](auto& c, Pts p, double S) { PrnRuslo(c, p, 0.5 * S, 1.5 * S); }},
      {"PrnRuslo 3.3 0.7", [](auto& c, Pts p, double S) { PrnRuslo(c, p, 3.3 * S, 0.7 * S); }},
      {"PrnRuslo 7 -2", [](auto& c, Pts p, double S) { PrnRuslo(c, p, 7 * S, -2 * S); }},
      {"PrnRuslo 2.25 9.75",
       [](auto& c, Pts p, double S) { PrnRuslo(c, p, 2.25 * S, 9.75 * S); }},
      {"PrnGranObl 4 8 1 3",
       [](auto& c, Pts p, double S) { PrnGranObl(c, p, 4 * S, 8 * S, si(1 * S), 3); }},
      {"PrnGranObl 2.5 6 2 2",
       [](auto& c, Pts p, double S) { PrnGranObl(c, p, 2.5 * S, 6 * S, si(2 * S), 2); }},
      {"PrnGazoprd 4 8 2 3 0",
       [](auto& c, Pts p, double S) { PrnGazoprd(c, p, 4 * S, 8 * S, si(2 * S), 3, 0); }},
      {"PrnGazoprd 4 8 2 3 1",
       [](auto& c, Pts p, double S) { PrnGazoprd(c, p, 4 * S, 8 * S, si(2 * S), 3, 1); }},
      {"PrnGazoprd 3 7 2 1 1",
       [](auto& c, Pts p, double S) { PrnGazoprd(c, p, 3 * S, 7 * S, si(2 * S), 1, 1); }},
      {"PrnGazoprd 3.5 5 1 0 0",
       [](auto& c, Pts p, double S) { PrnGazoprd(c, p, 3.5 * S, 5 * S, si(1 * S), 0, 0); }},
      {"PrnGazoprd 2 6 3 2 0",
       [](auto& c, Pts p, double S) { PrnGazoprd(c, p, 2 * S, 6 * S, si(3 * S), 2, 0); }},
      {"PrnKiariz 4 8 2 2",
       [](auto& c, Pts p, double S) { PrnKiariz(c, p, 4 * S, 8 * S, si(2 * S), 2); }},
      {"PrnKiariz 3 6 1 1",
       [](auto& c, Pts p, double S) { PrnKiariz(c, p, 3 * S, 6 * S, si(1 * S), 1); }},
      {"PrnKiariz 2 5 1 0",
       [](auto& c, Pts p, double S) { PrnKiariz(c, p, 2 * S, 5 * S, si(1 * S), 0); }},
      {"PrnOgrMetFund5 4 8 2 1",
       [](auto& c, Pts p, double S) { PrnOgrMetFund5(c, p, 4 * S, 8 * S, si(2 * S), 1); }},
      {"PrnOgrMetFund5 3 9 2 3",
       [](auto& c, Pts p, double S) { PrnOgrMetFund5(c, p, 3 * S, 9 * S, si(2 * S), 3); }},
      {"PrnKabel 4 8 3 0",
       [](auto& c, Pts p, double S) { PrnKabel(c, p, 4 * S, 8 * S, 3 * S, 0); }},
      {"PrnKabel 5 10 2.5 1",
       [](auto& c, Pts p, double S) { PrnKabel(c, p, 5 * S, 10 * S, 2.5 * S, 1); }},
      {"PrnKabel 1.5 2.5 4 1",
       [](auto& c, Pts p, double S) { PrnKabel(c, p, 1.5 * S, 2.5 * S, 4 * S, 1); }},
      {"PrnNaves 4 8", [](auto& c, Pts p, double S) { PrnNaves(c, p, 4 * S, 8 * S); }},
      {"PrnNaves 1.5 3.5", [](auto& c, Pts p, double S) { PrnNaves(c, p, 1.5 * S, 3.5 * S); }},
      {"PrnNaves 2 5 first 3",
       [](auto& c, Pts p, double S) { PrnNaves(c, p.first(std::min<size_t>(3, p.size())), 2 * S, 5 * S); }},
      {"PrnNaves 1 2 first 2",
       [](auto& c, Pts p, double S) { PrnNaves(c, p.first(std::min<size_t>(2, p.size())), 1 * S, 2 * S); }},
      {"PrnDoishParallelDot 4 8 3 0",
       [](auto& c, Pts p, double S) { PrnDoishParallelDot(c, p, 4 * S, 8 * S, si(3 * S), 0); }},
      {"PrnDoishParallelDot 4 8 5 10",
       [](auto& c, Pts p, double S) { PrnDoishParallelDot(c, p, 4 * S, 8 * S, si(5 * S), 10); }},
      {"PrnDoishParallelDot 2 3 1 0",
       [](auto& c, Pts p, double S) { PrnDoishParallelDot(c, p, 2 * S, 3 * S, si(1 * S), 0); }},
      {"PrnDoishParallel 3 0", [](auto& c, Pts p, double S) { PrnDoishParallel(c, p, si(3 * S), 0); }},
      {"PrnDoishParallel 4 10",
       [](auto& c, Pts p, double S) { PrnDoishParallel(c, p, si(4 * S), 10); }},
      {"PrnDoishParallel 7 0", [](auto& c, Pts p, double S) { PrnDoishParallel(c, p, si(7 * S), 0); }},
      {"PrnReka 1 6 0 0", [](auto& c, Pts p, double S) { PrnReka(c, p, 1 * S, 6 * S, 0, 0); }},
      {"PrnReka 2 5 10 0", [](auto& c, Pts p, double S) { PrnReka(c, p, 2 * S, 5 * S, 10, 0); }},
      {"PrnReka 1.5 4 0 1",
       [](auto& c, Pts p, double S) { PrnReka(c, p, 1.5 * S, 4 * S, 0, 0x00FF00); }},
      {"PrnParnik 4", [](auto& c, Pts p, double S) { PrnParnik(c, p, 4 * S); }},
      {"PrnParnik 2.5", [](auto& c, Pts p, double S) { PrnParnik(c, p, 2.5 * S); }},
      {"PrnParnik 100", [](auto& c, Pts p, double S) { PrnParnik(c, p, 100 * S); }},
      {"PrnLotok5 3 6", [](auto& c, Pts p, double S) { PrnLotok5(c, p, si(3 * S), si(6 * S)); }},
      {"PrnLotok5 5 9", [](auto& c, Pts p, double S) { PrnLotok5(c, p, si(5 * S), si(9 * S)); }},
      {"PrnLep10 3 6 4 0",
       [](auto& c, Pts p, double S) { PrnLep10(c, p, si(3 * S), si(6 * S), 4 * S, 0); }},
      {"PrnLep10 3 6 4 1",
       [](auto& c, Pts p, double S) { PrnLep10(c, p, si(3 * S), si(6 * S), 4 * S, 1); }},
      {"PrnLep10 2 5 2.5 0",
       [](auto& c, Pts p, double S) { PrnLep10(c, p, si(2 * S), si(5 * S), 2.5 * S, 0); }},
      {"PrnLep5 3 6 4 0 0 0",
       [](auto& c, Pts p, double S) { PrnLep5(c, p, si(3 * S), si(6 * S), 4 * S, 0, 0, 0); }},
      {"PrnLep5 3 6 4 1 1 1",
       [](auto& c, Pts p, double S) { PrnLep5(c, p, si(3 * S), si(6 * S), 4 * S, 1, 1, 1); }},
      {"PrnLep5 2 5 3 0 1 1",
       [](auto& c, Pts p, double S) { PrnLep5(c, p, si(2 * S), si(5 * S), 3 * S, 0, 1, 1); }},
      // The single elements and pen steps, at every vertex of the line with the direction
      // of the segment that leaves it.
      {"elements", [](auto& c, Pts p, double S) {
         for (size_t i = 0; i + 1 < p.size(); ++i) {
           double X = p[i].X + 0.25, Y = p[i].Y - 0.5;
           double A = std::atan2(double(p[i + 1].Y - p[i].Y), double(p[i + 1].X - p[i].X));
           double L = 3.5 * S;
           PrnOtks(c, X, Y, L, A);
           Tramvay(c, X, Y, L, A);
           Krest(c, X, Y, L, A);
           strlkarier(c, X, Y, A, L, i % 2);
           strlkavan(c, X, Y, A, L, (i + 1) % 2);
           Shtrih(c, X, Y, L, A);
           Probel(X, Y, L, A);
           Shtrih(c, X, Y, L, A);
         }
       }},
  };
  return all;
}

uint64_t digest(const std::vector<std::string>& script) {
  uint64_t h = 0xcbf29ce484222325ull;  // FNV-1a over the lines, each ended by a newline
  for (const std::string& s : script) {
    for (const char ch : s) h = (h ^ static_cast<unsigned char>(ch)) * 0x100000001b3ull;
    h = (h ^ '\n') * 0x100000001b3ull;
  }
  return h;
}

struct Line {
  std::string name;
  topo::TNn pts;
  double scale;
};

// Random lines of Count vertices in [lo, hi]: a break (negative X) at about one vertex in
// Breaks, the vertex before repeated at about one in Repeats.
topo::TNn randomLine(std::mt19937_64& rng, int count, int64_t lo, int64_t hi, int breaks,
                     int repeats) {
  std::uniform_int_distribution<int64_t> coord(lo, hi);
  std::uniform_int_distribution<int> pick(0, 99);
  topo::TNn pts;
  for (int i = 0; i < count; ++i) {
    const int k = pick(rng);
    if (k < breaks) {
      pts.push_back(
          {-1 - static_cast<int32_t>(coord(rng) & 0xFFFF), static_cast<int32_t>(coord(rng))});
    } else if (k < breaks + repeats && !pts.empty()) {
      pts.push_back(pts.back());
    } else {
      const auto x = static_cast<int32_t>(coord(rng));
      pts.push_back({x, static_cast<int32_t>(coord(rng))});
    }
  }
  return pts;
}

std::vector<Line> lines() {
  std::vector<Line> out;
  for (bench::LineKind kind :
       {bench::LineKind::River, bench::LineKind::Zigzag, bench::LineKind::Road}) {
    const auto set = bench::lineSet(kind, 3, 1234);
    for (size_t i = 0; i < set.size(); ++i)
      out.push_back({std::string(bench::lineKindName(kind)) + " " + std::to_string(i), set[i], 1});
  }
  std::mt19937_64 rng(20270102);
  struct Kind {
    const char* name;
    int count;
    int64_t lo, hi;
    int breaks, repeats;
    double scale;
  };
  const Kind kinds[] = {
      {"small", 12, 0, 40, 10, 10, 1},
      {"plain", 40, 0, 4000, 8, 8, 1},
      {"negative", 30, -3000, 3000, 0, 10, 1},
      {"short", 3, 0, 200, 0, 20, 1},
      {"two", 2, -100, 300, 0, 10, 1},
      {"huge", 8, 0, INT32_MAX, 5, 10, 1 << 22},
      {"huge signed", 8, INT32_MIN, INT32_MAX, 0, 10, 1 << 22},
  };
  for (const Kind& k : kinds) {
    for (int i = 0; i < 12; ++i)
      out.push_back({std::string(k.name) + " " + std::to_string(i),
                     randomLine(rng, k.count, k.lo, k.hi, k.breaks, k.repeats), k.scale});
  }
  // Odd sizes: a line along the axes, the diagonals and a line of one point.
  out.push_back({"axes", {{10, 10}, {110, 10}, {110, 110}, {10, 110}, {10, 10}}, 1});
  out.push_back({"diagonals", {{0, 0}, {100, 100}, {200, 0}, {300, 100}, {200, 200}}, 1});
  out.push_back({"one point", {{5, 5}}, 1});
  out.push_back({"empty", {}, 1});
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  const bool full = argc > 1 && std::strcmp(argv[1], "--full") == 0;
  const std::vector<Line> all = lines();
  for (const Case& k : cases()) {
    for (const Line& l : all) {
      topo::RecordingCanvas rc;
      std::string thrown;
      try {
        k.draw(rc, l.pts, l.scale);
      } catch (const std::exception& e) {
        thrown = e.what();
      }
      std::vector<std::string> script = rc.script();
      if (!thrown.empty()) script.push_back("thrown " + thrown);
      if (full) {
        std::printf("== %s on %s\n", k.name, l.name.c_str());
        for (const std::string& s : script) std::printf("%s\n", s.c_str());
      } else {
        std::printf("%s | %s | %zu | %016llx\n", k.name, l.name.c_str(), script.size(),
                    static_cast<unsigned long long>(digest(script)));
      }
    }
  }
  return 0;
}
