// What every screen symbol draws, as a list that two builds can compare: each symbol (and
// each code that chooses what it draws) on fixed sets of rivers, zigzags and roads and on
// random lines with breaks, repeated vertices, negative and huge coordinates and odd
// lengths, recorded on RecordingCanvas. One line per case: the routine, its code, the
// set, the line's number, the count of calls and a 64-bit FNV-1a digest of the script
// (every call in its str() form, a thrown error's text and any message shown), or with
// --full the script itself. A speed change to a routine must leave this output the same
// byte for byte:
//
//   build/bench/screen_scripts > after.txt      (and the same at the commit before)
//   cmp before.txt after.txt
//
// The lines stay below the bound on the elements of one call, so that every case draws
// as the routines always have.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "circle_centres.h"
#include "line_sets.h"
#include "ornaments.h"
#include "polyline_signs.h"
#include "segment_signs.h"
#include "ui/message.h"

namespace {

using topo::RDn;
using topo::RNn;
using Line = std::vector<RNn>;

bool full = false;
std::vector<std::string> messages;

uint64_t fnv(uint64_t h, const std::string& s) {
  for (unsigned char c : s) h = (h ^ c) * 0x100000001B3ull;
  return (h ^ '\n') * 0x100000001B3ull;
}

void record(const char* routine, int code, const char* set, size_t index,
            const std::function<void(topo::Canvas&)>& draw) {
  topo::RecordingCanvas rc;
  messages.clear();
  std::string error;
  try {
    draw(rc);
  } catch (const std::exception& e) {
    error = std::string("throw ") + e.what();
  }
  std::vector<std::string> script = rc.script();
  for (const std::string& m : messages) script.push_back("message " + m);
  if (!error.empty()) script.push_back(error);
  if (full) {
    std::printf("%s %d %s %zu\n", routine, code, set, index);
    for (const std::string& s : script) std::printf("  %s\n", s.c_str());
    return;
  }
  uint64_t h = 0xCBF29CE484222325ull;
  for (const std::string& s : script) h = fnv(h, s);
  std::printf("%s %d %s %zu %zu %016llx\n", routine, code, set, index, script.size(),
              static_cast<unsigned long long>(h));
}

// Random lines that the sets do not make: breaks (a negative X), repeated vertices,
// coordinates near the ends of the 32-bit range and far below zero, segments from
// nothing to a few thousand units, and from no point to a few.
std::vector<Line> oddLines() {
  bench::LineRandom rnd(77);
  std::vector<Line> lines = {{}, {{5, 5}}, {{5, 5}, {5, 5}}, {{-1, 3}, {10, 3}}, {{0, 0}, {0, 7}}};
  const int64_t bases[] = {0, 1000, -2000000000, 2000000000, -70000, 2147483000};
  for (int n = 0; n < 240; ++n) {
    Line l;
    const bool far = n % 15 == 0;
    const int count = far || n % 7 == 0 ? rnd.between(2, 4) : rnd.between(2, 60);
    const int64_t bx = bases[rnd.between(0, 5)], by = bases[rnd.between(0, 5)];
    const int reach = far ? 3000 : n % 3 == 0 ? 3 : 60;
    int64_t x = bx, y = by;
    for (int i = 0; i < count; ++i) {
      const int roll = rnd.between(0, 19);
      if (roll == 0 && i > 0) {
        l.push_back(l.back());  // a repeated vertex
        continue;
      }
      x += rnd.between(-reach, reach);
      y += rnd.between(-reach, reach);
      x = std::clamp<int64_t>(x, INT32_MIN, INT32_MAX);
      y = std::clamp<int64_t>(y, INT32_MIN, INT32_MAX);
      RNn p{static_cast<int32_t>(x), static_cast<int32_t>(y)};
      if (roll == 1) p.X = -1 - rnd.between(0, 5);  // a break
      l.push_back(p);
    }
    lines.push_back(l);
  }
  return lines;
}

struct Set {
  const char* name;
  std::vector<Line> lines;
};

std::vector<Set> sets() {
  std::vector<Set> s;
  for (bench::LineKind k : {bench::LineKind::River, bench::LineKind::Zigzag, bench::LineKind::Road})
    s.push_back({bench::lineKindName(k), bench::lineSet(k, 4, 11)});
  s.push_back({"odd", oddLines()});
  return s;
}

// Every code that a table of the ornaments names, one beyond each range, and one in
// neither; the steps cover the code that sets its own.
constexpr int kOrnamentCodes[] = {
    401,  411,  770,  811,  812,  815,  820,  825,  829,  830,  840,  860,  870,  880,  890,  901,
    903,  905,  906,  920,  930,  940,  952,  1000, 1002, 1010, 1021, 1030, 1160, 1161, 1294, 1351,
    1371, 1372, 1392, 1446, 1493, 1494, 1496, 1650, 1651, 1652, 1653, 1660, 1670, 1672, 1680, 1690,
    1691, 1700, 1731, 1750, 1751, 1752, 1753, 1754, 1755, 1770, 1771, 1780, 2161, 2162, 2221, 2222,
    2230, 2240, 2270, 2290, 2297, 2300, 2310, 2320, 2361, 2370, 2372, 2405, 2410, 2412, 2413, 2420,
    2440, 2441, 2518, 2541, 2560, 2690, 2691, 2692, 2800, 2840, 3150, 3320, 3330, 3350, 3420, 3430,
    3450, 3470, 3510, 3530, 3531, 3542, 4010, 4013, 4017, 4600, 4720, 4730, 4750, 12};
constexpr int kSteps[] = {1, 3, 8, 13};
constexpr int kStripCodes[] = {3860, 3861, 3862, 3970, 3971, 4740, 4741, 4742, 4743, 3863};
constexpr int kLepCodes[] = {1150, 1152, 1154};
constexpr int kBridgeCodes[] = {1570, 1574, 1578};

// The two-point symbols on each segment of a line (and on the line itself, of which
// they read the first two points).
template <class F>
void perSegment(const char* routine, int code, const Set& set, F f) {
  for (size_t i = 0; i < set.lines.size(); ++i) {
    const Line& l = set.lines[i];
    record(routine, code, set.name, i, [&](topo::Canvas& c) {
      f(c, std::span<const RNn>(l));
      for (size_t j = 1; j < l.size(); ++j) f(c, std::span<const RNn>(l).subspan(j - 1, 2));
    });
  }
}

template <class F>
void perLine(const char* routine, int code, const Set& set, F f) {
  for (size_t i = 0; i < set.lines.size(); ++i) {
    const Line& l = set.lines[i];
    record(routine, code, set.name, i, [&](topo::Canvas& c) { f(c, std::span<const RNn>(l)); });
  }
}

// The arcs and circles through every three successive points of a line, with the map
// points of a north-up window at a few scales.
void circles(const Set& set) {
  for (const double scale : {1.0, 0.25, 3.0}) {
    const double x0 = 5e6, y0 = 4e5;
    const int32_t offset = scale == 1.0 ? 0 : 7;
    for (size_t i = 0; i < set.lines.size(); ++i) {
      const Line& l = set.lines[i];
      for (const uint8_t kind : {uint8_t{2}, uint8_t{3}, uint8_t{11}}) {
        record(
            kind == 11 ? "KrugD" : "DugaD", kind * 10 + static_cast<int>(scale * 4), set.name, i,
            [&](topo::Canvas& c) {
              for (size_t j = 0; j + 2 < l.size() && j < 400; ++j) {
                RDn map[3];
                for (int k = 0; k < 3; ++k)
                  map[k] = {x0 - (l[j + k].Y - offset) / scale, (l[j + k].X - offset) / scale + y0};
                const std::span<const RNn> scr(l.data() + j, 3);
                if (kind == 11)
                  KrugD(c, scr, kind, 0, map, scale, x0, y0, offset);
                else
                  DugaD(c, scr, kind, 0, map, scale, x0, y0, offset);
              }
            });
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  full = argc > 1 && std::strcmp(argv[1], "--full") == 0;
  topo::setMessageSink([](const std::string& t) { messages.push_back(t); });
  for (const Set& set : sets()) {
    perLine("TramLine", 0, set, [](topo::Canvas& c, std::span<const RNn> p) { TramLine(c, p); });
    perLine("Cimetier", 0, set, [](topo::Canvas& c, std::span<const RNn> p) { Cimetier(c, p); });
    for (int code : kStripCodes)
      perLine("D_Polosa", code, set,
              [code](topo::Canvas& c, std::span<const RNn> p) { D_Polosa(c, p, code); });
    for (int code : kLepCodes)
      perLine("D_Lep", code, set,
              [code](topo::Canvas& c, std::span<const RNn> p) { D_Lep(c, p, code); });
    for (int code : kOrnamentCodes)
      for (int step : kSteps) {
        perLine("ComOtkos", code * 100 + step, set,
                [code, step](topo::Canvas& c, auto p) { ComOtkos(c, code, p, step); });
        perLine("ComOtkos5", code * 100 + step, set,
                [code, step](topo::Canvas& c, auto p) { ComOtkos5(c, code, p, step); });
      }
    perSegment("NaprTechen", 0, set, [](topo::Canvas& c, auto p) { NaprTechen(c, p); });
    perSegment("Drenaj", 0, set, [](topo::Canvas& c, auto p) { Drenaj(c, p); });
    perSegment("D_PerehodPK", 0, set, [](topo::Canvas& c, auto p) { D_PerehodPK(c, p); });
    perSegment("MestoShirn", 0, set, [](topo::Canvas& c, auto p) { MestoShirn(c, p); });
    perSegment("Parnik", 0, set, [](topo::Canvas& c, auto p) { Parnik(c, p); });
    perSegment("MostPesh", 0, set, [](topo::Canvas& c, auto p) { MostPesh(c, p); });
    for (int code : kBridgeCodes)
      perSegment("MostOs", code, set, [code](topo::Canvas& c, auto p) { MostOs(c, p, code); });
    circles(set);
  }
  return 0;
}
