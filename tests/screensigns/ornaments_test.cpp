#include "ornaments.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "screen_support.h"

namespace {

using namespace screentest;
using topo::Canvas;
using topo::RNn;

using PlacerFn = void (*)(Canvas&, int32_t, std::span<const RNn>, int32_t);

Script placed(PlacerFn f, int32_t code, const Pts& pts, int32_t step) {
  return drawn([&](Canvas& c) { f(c, code, pts, step); });
}

// The tick of 4 px to the right of travel along +x, at x.
Script tick(int x) { return strokeOf(x, 4, x, 0); }
Script ticks(std::initializer_list<int> xs) {
  Script out;
  for (int x : xs) out = join({out, tick(x)});
  return out;
}

TEST(OrnamentPlacement, CarriesTheSpacingAcrossVertices) {
  const struct {
    const char* what;
    Pts pts;
    int32_t step;
    Script want;
  } cases[] = {
      {"17 and 13 px: 5 and 15 on the first, 5 from the vertex on the second",
       {{0, 0}, {17, 0}, {30, 0}},
       10,
       ticks({5, 15, 22})},
      {"then a step after the last mark, less than half a step past the vertex",
       {{0, 0}, {17, 0}, {30, 0}, {40, 0}},
       10,
       ticks({5, 15, 22, 32})},
      {"short segments carry their length until it reaches the step; a carried length of "
       "exactly one step puts the next mark half a step past the vertex",
       {{0, 0}, {4, 0}, {8, 0}, {12, 0}, {20, 0}},
       10,
       ticks({10, 17})},
      {"more than half a step carried in: the second mark lies past the end, and the "
       "negative rest is carried on",
       {{0, 0}, {12, 0}, {26, 0}, {36, 0}, {46, 0}},
       10,
       ticks({5, 15, 27, 37})},
      {"a break point skips both of its segments; the spacing runs on",
       {{0, 0}, {15, 0}, {-1, 0}, {20, 0}, {40, 0}},
       10,
       ticks({5, 20, 35})},
      {"a first segment shorter than the step gets nothing", {{0, 0}, {9, 0}}, 10, {}},
      {"coincident points have no direction", {{3, 3}, {3, 3}}, 10, {}},
      {"an empty array", {}, 10, {}},
      {"a single point", {{1, 1}}, 10, {}},
      {"a step of 0 cannot advance", {{0, 0}, {30, 0}}, 0, {}},
      {"nor a negative step", {{0, 0}, {30, 0}}, -4, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(placed(ComOtkos, 401, c.pts, c.step), c.want) << c.what;
}

TEST(OrnamentPlacement, TicksLieToTheRightOfTravel) {
  // Downwards on the screen the right-hand side is -x.
  EXPECT_EQ(placed(ComOtkos, 401, {{0, 0}, {0, 10}}, 10), strokeOf(-4, 5, 0, 5));
}

TEST(OrnamentPlacement, TheCounterRunsAcrossBreaks) {
  // 1494 alternates a bar (odd marks) and a circle (even marks).
  EXPECT_EQ(placed(ComOtkos, 1494, {{0, 0}, {15, 0}, {-1, 0}, {20, 0}, {40, 0}}, 10),
            join({strokeOf(5, 2, 5, -2), {circleAt(20, 0)}, strokeOf(35, 2, 35, -2)}));
}

TEST(OrnamentMarks, EachFormAtItsMark) {
  const Pts line{{0, 0}, {10, 0}, {12, 0}};  // one mark, at 5
  const struct {
    const char* what;
    PlacerFn f;
    int32_t code;
    Script want;
  } cases[] = {
      {"dot of radius 2", ComOtkos, 770, {"ellipse 3 -2 7 2"}},
      {"circle outline", ComOtkos, 1780, {circleAt(5, 0)}},
      {"bar of 3 px either side", ComOtkos, 905, strokeOf(5, 3, 5, -3)},
      {"bar of 2.5 px: the halves go to even", ComOtkos, 2270, strokeOf(5, 2, 5, -2)},
      {"three circles across the line",
       ComOtkos,
       1651,
       {"ellipse 3 -2 7 2", "ellipse 7 4 9 6", "ellipse 4 11 6 13"}},
      {"triangle along the line", ComOtkos, 1372, {"polygon 3 0 5 6 7 0"}},
      {"slanted tick", ComOtkos, 1392, strokeOf(8, -2, 5, 0)},
      {"half circle", ComOtkos, 1754, {"arc 2 -3 8 3 8 3 8 3", "pie 2 -3 8 3 8 3 2 -3"}},
      {"a code without a mark", ComOtkos, 999, {}},
      {"the 5 classifier: dot", ComOtkos5, 3450, {"ellipse 3 -2 7 2"}},
      {"the 5 classifier: circle", ComOtkos5, 2691, {circleAt(5, 0)}},
      {"the 5 classifier: triangle", ComOtkos5, 3510, {"polygon 3 0 5 6 7 0"}},
      {"the 5 classifier: three circles",
       ComOtkos5,
       3542,
       {"ellipse 3 -2 7 2", "ellipse 7 4 9 6", "ellipse 4 11 6 13"}},
      {"the 5 classifier: bar", ComOtkos5, 3350, strokeOf(5, 2, 5, -2)},
      {"the 5 classifier ticks every other code", ComOtkos5, 999, tick(5)},
      {"... and 401", ComOtkos5, 401, tick(5)},
  };
  for (const auto& c : cases) EXPECT_EQ(placed(c.f, c.code, line, 10), c.want) << c.what;
}

TEST(OrnamentMarks, TrianglesTurnOnEveryOtherMark) {
  const Script want{"polygon 4 1 9 4 6 -1", "polygon 17 0 15 -6 13 0"};
  for (int32_t code : {1351, 1731, 2800})
    EXPECT_EQ(placed(ComOtkos, code, {{0, 0}, {20, 0}}, 10), want) << code;
  for (int32_t code : {2420, 3470, 4600})
    EXPECT_EQ(placed(ComOtkos5, code, {{0, 0}, {20, 0}}, 10), want) << code;
}

TEST(OrnamentMarks, Code2560KeepsItsOwnSpacing) {
  // A circle on the first mark, a dot of radius 1 on the second, 12 px apart.
  for (int32_t step : {5, 10, 0})
    EXPECT_EQ(placed(ComOtkos, 2560, {{0, 0}, {30, 0}}, step),
              (Script{circleAt(6, 0), "ellipse 17 -1 19 1"}))
        << step;
  EXPECT_EQ(placed(ComOtkos5, 2560, {{0, 0}, {30, 0}}, 5), ticks({6, 18}));
}

TEST(OrnamentMarks, TwoPointLines) {
  const Pts two{{0, 0}, {20, 0}};
  const Pts three{{0, 0}, {10, 0}, {20, 0}};
  const Script ends = {circleAt(0, 0), circleAt(20, 0)};
  const Script endDots = {"ellipse -2 -2 2 2", "ellipse 18 -2 22 2"};
  const struct {
    const char* what;
    PlacerFn f;
    int32_t code;
    const Pts& pts;
    Script want;
  } cases[] = {
      {"411: three ticks on two points", ComOtkos, 411, two, ticks({0, 20, 10})},
      {"411: nothing on a longer line", ComOtkos, 411, three, {}},
      {"1446: end circles only", ComOtkos, 1446, two, ends},
      {"1446: a circle at every mark of a longer line",
       ComOtkos,
       1446,
       three,
       {circleAt(5, 0), circleAt(15, 0)}},
      {"1494: end circles and the marks along", ComOtkos, 1494, two,
       join({ends, strokeOf(5, 2, 5, -2), {circleAt(15, 0)}})},
      {"1751: end dots only", ComOtkos, 1751, two, endDots},
      {"1754: end dots, no half circles", ComOtkos, 1754, two, endDots},
      {"5: 1752 end circles only", ComOtkos5, 1752, two, ends},
      {"5: 2690 end dots, then circles along", ComOtkos5, 2690, two,
       join({endDots, {circleAt(5, 0), circleAt(15, 0)}})},
      {"5: 1770 nothing at all", ComOtkos5, 1770, two, {}},
      {"5: 1770 ticks on a longer line", ComOtkos5, 1770, three, ticks({5, 15})},
  };
  for (const auto& c : cases) EXPECT_EQ(placed(c.f, c.code, c.pts, 10), c.want) << c.what;
  // Coincident points draw nothing, not even the end marks.
  EXPECT_TRUE(placed(ComOtkos, 1446, {{4, 4}, {4, 4}}, 10).empty());
  EXPECT_TRUE(placed(ComOtkos, 411, {{4, 4}, {4, 4}}, 10).empty());
}

// The marks work their points out in double and take the extended cosine and sine only
// where a point comes near a half; whatever the direction and the size of the
// coordinates, every point must be the one that the extended cosine and sine give. The
// ticks of code 411 on two points, at both ends and the middle, against the same points
// worked out here in extended precision.
TEST(OrnamentMarks, TicksInEveryDirectionAreTheExtendedPoints) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  const auto tickAt = [&](topo::Point e, double across) {
    const long double A = across;
    return strokeOf(static_cast<int>(topo::Round(e.x + 4 * std::cos(A))),
                    static_cast<int>(topo::Round(e.y + 4 * std::sin(A))), e.x, e.y);
  };
  int lines = 0;
  const auto check = [&](RNn c, RNn q) {
    double len = 0, a = 0;
    topo::Dirug(c.X, q.X, c.Y, q.Y, len, a);
    const double across = static_cast<double>(a + kPi / 2);
    const topo::Point mid{topo::wrapAdd(c.X, q.X) / 2, topo::wrapAdd(c.Y, q.Y) / 2};
    const Script want =
        join({tickAt({c.X, c.Y}, across), tickAt({q.X, q.Y}, across), tickAt(mid, across)});
    EXPECT_EQ(placed(ComOtkos, 411, {c, q}, 10), want)
        << c.X << " " << c.Y << " " << q.X << " " << q.Y;
    ++lines;
  };
  // Directions for which the double sine puts 4 sin(across) on a half exactly while the
  // extended one lies a few 1e-17 off it: at an odd y the double point alone would round
  // the tick's end to the other neighbour.
  for (int32_t y : {1, 3, 5, 7}) check({24970014, y}, {10, y + 31187525});
  for (int32_t y : {5, 7}) check({11342168, y + 28038565}, {10, y});
  for (const RNn c : {RNn{200000, 1000}, RNn{2147000000, 40}, RNn{300000, 2147000000}})
    for (double r : {7.0, 300.0, 123456.0})
      for (int k = 0; k < 720; ++k) {
        const double t = k * std::numbers::pi / 360;
        const RNn q{c.X + static_cast<int32_t>(std::lround(r * std::cos(t))),
                    c.Y + static_cast<int32_t>(std::lround(r * std::sin(t)))};
        if (q.X != c.X || q.Y != c.Y) check(c, q);
      }
  EXPECT_GT(lines, 6000);
}

// What the marks count on: the C library's double cosine and sine stay within 2e-16 of
// its extended ones (the marks allow ten times that).
TEST(OrnamentMarks, TheDoubleCosineAndSineStayNearTheExtendedOnes) {
  double worst = 0;
  for (int i = -200000; i <= 200000; ++i) {
    const double a = i * 5e-5 + i * 1e-13;  // -10 .. 10 rad, off the round numbers
    const long double e = a;
    worst = std::max({worst, static_cast<double>(std::fabs(std::cos(a) - std::cos(e))),
                      static_cast<double>(std::fabs(std::sin(a) - std::sin(e)))});
  }
  EXPECT_LT(worst, 2e-16);
}

TEST(OrnamentMarks, EveryListedCodeOfThePlainClassifierDraws) {
  // A row typed in the wrong place shows as a code that draws nothing.
  const std::pair<int32_t, int32_t> rows[] = {
      {401, 401},   {770, 770},   {811, 812},   {815, 815},   {820, 829},   {840, 840},
      {860, 860},   {870, 870},   {880, 880},   {890, 890},   {901, 905},   {920, 920},
      {930, 930},   {940, 940},   {952, 952},   {1000, 1000}, {1002, 1002}, {1010, 1010},
      {1021, 1021}, {1030, 1030}, {1160, 1161}, {1294, 1294}, {1351, 1351}, {1371, 1372},
      {1392, 1392}, {1446, 1446}, {1493, 1494}, {1496, 1496}, {1650, 1653}, {1660, 1660},
      {1670, 1672}, {1680, 1680}, {1690, 1691}, {1700, 1700}, {1731, 1731}, {1750, 1755},
      {1770, 1771}, {1780, 1780}, {2161, 2162}, {2221, 2222}, {2230, 2230}, {2240, 2240},
      {2270, 2270}, {2290, 2290}, {2297, 2297}, {2300, 2300}, {2310, 2310}, {2320, 2320},
      {2361, 2361}, {2370, 2372}, {2405, 2405}, {2410, 2410}, {2412, 2413}, {2518, 2518},
      {2541, 2541}, {2560, 2560}, {2800, 2800}, {2840, 2840}, {3150, 3150}, {3320, 3320},
      {3330, 3330}, {3420, 3420}, {3430, 3430}, {4010, 4010}, {4013, 4017}, {4720, 4720},
      {4730, 4730}, {4750, 4750}};
  const Pts line{{0, 0}, {10, 0}, {30, 0}};
  int32_t previous = 0;
  for (const auto& [lo, hi] : rows) {
    for (int32_t code = lo; code <= hi; ++code)
      EXPECT_FALSE(placed(ComOtkos, code, line, 10).empty()) << code;
    for (int32_t code = previous + 1; code < lo; ++code)
      ASSERT_TRUE(placed(ComOtkos, code, line, 10).empty()) << code;
    previous = hi;
  }
}

TEST(OrnamentMarks, TheFiveClassifierTicksAllButItsListedCodes) {
  const std::pair<int32_t, int32_t> rows[] = {
      {820, 829},   {1751, 1753}, {2420, 2420}, {2440, 2441}, {2541, 2541},
      {2690, 2692}, {3350, 3350}, {3450, 3450}, {3470, 3470}, {3510, 3510},
      {3530, 3531}, {3542, 3542}, {4017, 4017}, {4600, 4600}};
  const Pts line{{0, 0}, {10, 0}, {30, 0}};
  const Script tickScript = placed(ComOtkos5, 1, line, 10);
  ASSERT_FALSE(tickScript.empty());
  int32_t previous = 800;
  for (const auto& [lo, hi] : rows) {
    for (int32_t code = lo; code <= hi; ++code)
      EXPECT_NE(placed(ComOtkos5, code, line, 10), tickScript) << code;
    for (int32_t code = previous + 1; code < lo; ++code) {
      if (code == 2560) continue;  // ticks too, at its own spacing
      ASSERT_EQ(placed(ComOtkos5, code, line, 10), tickScript) << code;
    }
    previous = hi;
  }
}

}  // namespace
