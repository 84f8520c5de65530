// What the screen symbols' dispatchers weigh beside the painting: the ornaments along a
// line (ComOtkos and ComOtkos5, one code for each mark and end of their tables), the
// strips (D_Polosa), the power lines (D_Lep), the bridges (MostOs) and the figures
// (Figures), each over the codes that choose what they draw, on a canvas that does
// nothing (the routines' own work) and on QtCanvas into a raster image, as a host paints
// the screen. Null over QtImage is the share of the symbols' own work in a drawing.
#include <benchmark/benchmark.h>

#include <vector>

#include "alloc_count.h"
#include "host_canvas.h"
#include "null_canvas.h"
#include "ornaments.h"
#include "polyline_signs.h"
#include "segment_signs.h"

namespace {

using topo::RNn;

// A zigzag of 24 segments of about 30 px across a 256 x 256 image, and its first
// segment alone (the two-point calls, which draw the end marks).
const std::vector<RNn>& zigzag() {
  static const std::vector<RNn> pts = [] {
    std::vector<RNn> p;
    for (int32_t i = 0; i <= 24; ++i)
      p.push_back({8 + i * 10, i % 2 == 0 ? 40 : 68 + (i % 5) * 30});
    return p;
  }();
  return pts;
}
std::span<const RNn> firstSegment() { return std::span<const RNn>(zigzag()).first(2); }

// One code for each mark and each kind of end of the two ornament tables, and a code in
// neither (the plain table then draws nothing along the line, the "5" one its ticks).
constexpr int32_t kPlainCodes[] = {4730, 770,  901,  1446, 1494, 1651, 2270, 1351,
                                   1372, 1392, 1754, 2560, 411,  1751, 12};
constexpr int32_t kFiveCodes[] = {820, 2440, 2420, 2690, 1751, 3350, 3510, 1493, 12};
constexpr int32_t kStripCodes[] = {3860, 3970, 4741, 4740};
constexpr int32_t kLepCodes[] = {1152, 1150};
constexpr int32_t kBridgeCodes[] = {1574, 1570};

void ornaments(topo::Canvas& c) {
  const std::span<const RNn> line(zigzag());
  for (int32_t code : kPlainCodes) {
    ComOtkos(c, code, line, 8);
    ComOtkos(c, code, firstSegment(), 8);
  }
}
void ornaments5(topo::Canvas& c) {
  const std::span<const RNn> line(zigzag());
  for (int32_t code : kFiveCodes) {
    ComOtkos5(c, code, line, 8);
    ComOtkos5(c, code, firstSegment(), 8);
  }
}
void strips(topo::Canvas& c) {
  for (int32_t code : kStripCodes) D_Polosa(c, zigzag(), code);
}
void powerLines(topo::Canvas& c) {
  for (int32_t code : kLepCodes) D_Lep(c, zigzag(), code);
}
void bridgesAndFigures(topo::Canvas& c) {
  for (int32_t code : kBridgeCodes) MostOs(c, firstSegment(), code);
  for (uint8_t kind : {3, 4}) Figures(c, kind, zigzag());
}
void all(topo::Canvas& c) {
  ornaments(c);
  ornaments5(c);
  strips(c);
  powerLines(c);
  bridgesAndFigures(c);
}

template <void (*Draw)(topo::Canvas&)>
void onNull(benchmark::State& state) {
  bench::onIdleCanvas(state, Draw);
}

// As a host paints the screen.
template <void (*Draw)(topo::Canvas&)>
void onQtImage(benchmark::State& state) {
  bench::HostImage host;
  for (auto _ : state) Draw(host.canvas());
}

#define SCREEN_BENCH(fn, label)               \
  BENCHMARK(onNull<fn>)->Name("Null/" label); \
  BENCHMARK(onQtImage<fn>)->Name("QtImage/" label)

SCREEN_BENCH(all, "ScreenDispatchers");
SCREEN_BENCH(ornaments, "ComOtkos");
SCREEN_BENCH(ornaments5, "ComOtkos5");
SCREEN_BENCH(strips, "D_Polosa");
SCREEN_BENCH(powerLines, "D_Lep");
SCREEN_BENCH(bridgesAndFigures, "MostOs_Figures");

}  // namespace

int main(int argc, char** argv) { return bench::runWithQt(argc, argv); }
