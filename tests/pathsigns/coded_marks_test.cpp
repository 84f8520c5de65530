#include "coded_marks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "line_elements.h"
#include "rect_marks.h"

namespace {

using topo::Canvas;
using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

Script otkos(int32_t code, const Pts& pts, double step, double len) {
  topo::RecordingCanvas rc;
  PrnOtkos5(rc, code, pts, step, len);
  return rc.script();
}

Script join(std::initializer_list<Script> parts) {
  Script all;
  for (const Script& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// A tick of 9 to the right of travel at (x, y): along +x the right is +y, along +y it is -x.
Script tickDown(int x, int y) {
  return {"moveTo " + std::to_string(x) + " " + std::to_string(y + 9),
          "lineTo " + std::to_string(x) + " " + std::to_string(y)};
}
Script tickLeftward(int x, int y, int len = 9) {
  return {"moveTo " + std::to_string(x - len) + " " + std::to_string(y),
          "lineTo " + std::to_string(x) + " " + std::to_string(y)};
}

TEST(CodedMarks, MarksFallAtTheStepAcrossVertices) {
  const struct {
    const char* what;
    int32_t code;
    Pts pts;
    Script want;
  } cases[] = {
      {"a short two-point line of a wall code: one wall at the middle",
       1680,
       {{0, 0}, {30, 0}},
       {"polygon 18 0 12 0 15 9"}},
      {"the same line with a tick code: nothing", 382, {{0, 0}, {30, 0}}, {}},
      {"made 1.6 steps long: one tick at half a step", 382, {{0, 0}, {32, 0}}, tickDown(10, 0)},
      {"two steps: ticks at 0.5 and 1.5 steps",
       382,
       {{0, 0}, {40, 0}},
       join({tickDown(10, 0), tickDown(30, 0)})},
      {"2.2 and 3 steps: the spacing runs on at 0.8, 1.8, 2.8 from the vertex",
       382,
       {{0, 0}, {44, 0}, {44, 60}},
       join({tickDown(10, 0), tickDown(30, 0), tickLeftward(44, 16), tickLeftward(44, 36),
             tickLeftward(44, 56)})},
      {"0.6 and 2 steps: nothing on the first, marks 0.4 and 1.4 steps on",
       382,
       {{0, 0}, {12, 0}, {12, 40}},
       join({tickLeftward(12, 8), tickLeftward(12, 28)})},
      {"a repeated point changes nothing",
       382,
       {{0, 0}, {44, 0}, {44, 0}, {44, 60}},
       join({tickDown(10, 0), tickDown(30, 0), tickLeftward(44, 16), tickLeftward(44, 36),
             tickLeftward(44, 56)})},
      {"a first segment without direction: no half step back",
       382,
       {{0, 0}, {0, 0}, {40, 0}},
       join({tickDown(20, 0), tickDown(40, 0)})},
      {"a negative X is an ordinary point",
       382,
       {{-10, 0}, {30, 0}},
       join({tickDown(0, 0), tickDown(20, 0)})},
      {"odd marks half as long, across the vertex",
       791,
       {{0, 0}, {44, 0}, {44, 60}},
       {"moveTo 10 5", "lineTo 10 0", "moveTo 30 10", "lineTo 30 0", "moveTo 39 16", "lineTo 44 16",
        "moveTo 34 36", "lineTo 44 36", "moveTo 39 56", "lineTo 44 56"}},
      {"chevrons open right, left, right",
       4763,
       {{0, 0}, {60, 0}},
       {"moveTo 10 0", "lineTo 17 7", "moveTo 10 0", "lineTo 3 7", "moveTo 30 0", "lineTo 23 -7",
        "moveTo 30 0", "lineTo 37 -7", "moveTo 50 0", "lineTo 57 7", "moveTo 50 0", "lineTo 43 7"}},
      {"a short line's single chevron opens right",
       4763,
       {{0, 0}, {20, 0}},
       {"moveTo 10 0", "lineTo 17 7", "moveTo 10 0", "lineTo 3 7"}},
      {"a code in neither table draws nothing", 1234, {{0, 0}, {100, 0}, {100, 100}}, {}},
      {"one point draws nothing", 382, {{5, 5}}, {}},
  };
  for (const auto& c : cases) {
    const double len = c.code == 791 ? 10 : c.code == 4763 ? 10 : 9;
    EXPECT_EQ(otkos(c.code, c.pts, 20, len), c.want) << c.what;
  }
}

// The square of code 4754 centred at (x, 0) for L = 6 along +x: half-size 3, dot of 1.
Script square(int x) {
  auto s = [](int a, int b) { return std::to_string(a) + " " + std::to_string(b); };
  return {"moveTo " + s(x - 3, 3),  "lineTo " + s(x - 3, -3),
          "lineTo " + s(x + 3, -3), "lineTo " + s(x + 3, 3),
          "lineTo " + s(x - 3, 3),  "ellipse " + s(x - 1, -1) + " " + s(x + 1, 1)};
}
Script stroke(int x1, int x2) {
  return {"moveTo " + std::to_string(x1) + " 0", "lineTo " + std::to_string(x2) + " 0"};
}
Script leftTick(int x) {
  return {"moveTo " + std::to_string(x) + " -6", "lineTo " + std::to_string(x) + " 0"};
}

TEST(CodedMarks, ChainOfSquaresOnItsOwnLine) {
  // 3.7 steps: start stroke to Step - L/2; squares at 0.5, 1.5, 2.5 steps, each with its
  // left tick half a step on and the stroke to the next; a last square at 3.5 joined to
  // the end point.
  EXPECT_EQ(
      otkos(4754, {{0, 0}, {74, 0}}, 20, 6),
      join({stroke(0, 17), square(10), leftTick(20), stroke(13, 27), square(30), leftTick(40),
            stroke(33, 47), square(50), leftTick(60), stroke(53, 67), square(70), stroke(73, 74)}));
  // A remainder of no more than half a step is carried: no last square; the next
  // segment's squares fall whole steps after its first point, but the carried length
  // still counts, so the last one lies up to half a step past the segment's end.
  EXPECT_EQ(otkos(4754, {{0, 0}, {48, 0}, {100, 0}}, 20, 6),
            join({stroke(0, 17), square(10), leftTick(20), stroke(13, 27), square(30), leftTick(40),
                  stroke(33, 47), stroke(48, 65), square(68), leftTick(78), stroke(71, 85),
                  square(88), leftTick(98), stroke(91, 105), square(108), leftTick(118)}));
  // A short two-point line: the start stroke and a tick to the right at the middle.
  EXPECT_EQ(otkos(4754, {{0, 0}, {20, 0}}, 20, 6),
            (Script{"moveTo 0 0", "lineTo 17 0", "moveTo 10 6", "lineTo 10 0"}));
}

// Every code of the per-mark table draws, at its first and second mark, the element that
// the table names; the marks lie at (10, 0) and, 1.5 steps after the vertex, (40, 0).
TEST(CodedMarks, EachCodeDrawsItsElement) {
  using Mark = std::function<void(Canvas&, double x, int k)>;
  const double L = 8, S = 20, A = 0, B = M_PI / 2;
  const auto tick = [=](double len, double a) {
    return [=](Canvas& c, double x, int) { PrnOtks(c, x, 0, len, a); };
  };
  const auto disc = [](double r) { return [=](Canvas& c, double x, int) { CircleM(c, x, 0, r); }; };
  const auto ring = [](double r) {
    return [=](Canvas& c, double x, int) {
      c.arc(static_cast<int>(x - r), -static_cast<int>(r), static_cast<int>(x + r),
            static_cast<int>(r), static_cast<int>(x + r), static_cast<int>(r),
            static_cast<int>(x + r), static_cast<int>(r));
    };
  };
  const auto alt = [](Mark odd, Mark even) {
    return [=](Canvas& c, double x, int k) { (k % 2 ? odd : even)(c, x, k); };
  };
  const struct {
    std::vector<int32_t> codes;
    Mark mark;
  } rows[] = {
      {{382, 2170, 2410, 2720, 2774, 3320, 3321, 3330, 3650, 4750, 4751, 4752, 4753}, tick(L, B)},
      {{791,  810,  834,  840,  841,  860,  861,  870,  875,  1530, 1533, 1534, 1535, 1660,
        1670, 2000, 2540, 2711, 2712, 2862, 3400, 3420, 3421, 3430, 3440, 3550, 3551},
       alt(tick(L / 2, B), tick(L, B))},
      {{850, 1671, 1672},
       alt([=](Canvas& c, double x, int) { PrnOtksUkrp(c, x, 0, L / 2, B, L / 10); }, tick(L, B))},
      {{1350, 1370}, alt(disc(L), ring(1.5 * L))},
      {{3970, 3971}, alt(disc(L / 2), ring(L))},
      {{1962, 2381, 2400, 3450, 3660, 4742}, disc(L)},
      {{3860, 3861, 3862, 3863}, ring(L)},
      {{1581, 1582}, [=](Canvas& c, double x, int) { Tramvay(c, x, 0, L, B); }},
      {{1610}, [=](Canvas& c, double x, int) { Valik(c, x, 0, L, A + M_PI / 6, 1); }},
      {{1920, 3350}, [=](Canvas& c, double x, int) { Valik(c, x, 0, L, A, 1); }},
      {{2541}, [=](Canvas& c, double x, int k) { Valik(c, x, 0, k % 2 ? L / 2 : L, A, 1); }},
      {{1680, 2800, 2801, 2802}, [=](Canvas& c, double x, int) { StenkaPodporn(c, x, 0, L, A); }},
      {{1960, 1961}, tick(L, A - M_PI / 6)},
      {{2040}, [=](Canvas& c, double x, int) { LotokLes(c, x, 0, L, A); }},
      {{2421}, [=](Canvas& c, double x, int) { Perekat(c, x, 0, L, A, B); }},
      {{2440, 2441, 3530, 3531},
       [=](Canvas& c, double x, int) { PrnOtmel(c, x, 0, 1.5 * S, B, L); }},
      {{2420, 3470, 4600},
       [=](Canvas& c, double x, int k) { GryadaKam(c, x, 0, L, A, 4, k % 2 ? 0 : 2); }},
      {{3510}, [=](Canvas& c, double x, int) { Porogi(c, x, 0, L, A, 6); }},
      {{4740, 4741, 4743},
       [=](Canvas& c, double x, int k) {
         disc(L)(c, x, k);
         PrnOtks(c, x, 0, 2 * L, A - M_PI / 2);
       }},
      {{4770, 4771}, [=](Canvas& c, double x, int) { topo::path::PrnDiagTick(c, x, 0, L, A); }},
      {{4763}, [=](Canvas& c, double x, int k) { topo::path::PrnChevron(c, k & 1, x, 0, L, A); }},
      {{4860, 4870}, [=](Canvas& c, double x, int k) { PrnZapoved(c, x, 0, L, A, k & 1); }},
  };
  const Pts line = {{0, 0}, {20, 0}, {40, 0}};
  for (const auto& row : rows) {
    for (const int32_t code : row.codes) {
      topo::RecordingCanvas want;
      row.mark(want, 10, 1);
      row.mark(want, 40, 2);
      EXPECT_EQ(otkos(code, line, S, L), want.script()) << "code " << code;
    }
  }
  for (const int32_t code : {4720, 4721, 4730}) {
    topo::RecordingCanvas want;
    topo::path::PrnPairTicks(want, code, 10, 0, L, A);
    topo::path::PrnPairTicks(want, code, 40, 0, L, A);
    EXPECT_EQ(otkos(code, line, S, L), want.script()) << "code " << code;
  }
  // Codes beside the table's draw nothing, though the marks still count.
  for (const int32_t code : {0, 381, 383, 792, 1349, 2422, 4755, 4762, 4764, 4871, -382}) {
    EXPECT_TRUE(otkos(code, line, S, L).empty()) << "code " << code;
  }
}

TEST(CodedMarks, ShortLineMarksOnlyItsCodes) {
  const Pts line = {{0, 0}, {20, 0}};  // one step: the middle is (10, 0)
  const double L = 8, A = 0;
  const struct {
    int32_t code;
    std::function<void(Canvas&)> mark;
  } cases[] = {
      {2802, [=](Canvas& c) { StenkaPodporn(c, 10, 0, L, A); }},
      {4721, [=](Canvas& c) { topo::path::PrnPairTicks(c, 4721, 10, 0, L, A); }},
      {4730, [=](Canvas& c) { topo::path::PrnPairTicks(c, 4730, 10, 0, L, A); }},
      {4741,
       [=](Canvas& c) {
         CircleM(c, 10, 0, L);
         PrnOtks(c, 10, 0, 2 * L, A - M_PI / 2);
       }},
      {4742, [=](Canvas& c) { CircleM(c, 10, 0, L); }},
      {4753, [=](Canvas& c) { PrnOtks(c, 10, 0, L, A + M_PI / 2); }},
      {4771, [=](Canvas& c) { topo::path::PrnDiagTick(c, 10, 0, L, A); }},
      {382, [](Canvas&) {}},
      {1350, [](Canvas&) {}},
      {4860, [](Canvas&) {}},
  };
  for (const auto& c : cases) {
    topo::RecordingCanvas want;
    c.mark(want);
    EXPECT_EQ(otkos(c.code, line, 20, L), want.script()) << "code " << c.code;
  }
  // Three points are no short line, however short: the walk marks as usual.
  EXPECT_EQ(otkos(382, {{0, 0}, {5, 0}, {30, 0}}, 20, 9), (Script{"moveTo 20 9", "lineTo 20 0"}));
}

TEST(CodedMarks, StepsThatCannotEndDrawNothing) {
  const Pts line = {{0, 0}, {100, 0}, {100, 100}};
  for (const double step : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN()}) {
    EXPECT_TRUE(otkos(4754, line, step, 6).empty()) << step;
    EXPECT_TRUE(otkos(382, line, step, 6).empty()) << step;
  }
  // A step too small to use up the length is far finer than a device unit: no marks.
  EXPECT_TRUE(otkos(1962, {{0, 0}, {1 << 30, 0}}, 1e-300, 2).empty());
  // Infinite steps hold no mark.
  EXPECT_TRUE(otkos(382, line, std::numeric_limits<double>::infinity(), 6).empty());
}

// Marks more than 1024 to a unit are left out, and the routine draws nothing else (the
// chain of squares of 4754 is its marks too). Laid one by one, a step of 1e-9 on these
// 200 units would be 2·10^11 marks. At 1024 to a unit they are laid: on a line of 2, a
// mark at 1/2048 and every 1/1024 after it up to the end, 2048 ticks of two calls.
TEST(CodedMarks, MarksFinerThanTheDeviceAreLeftOut) {
  const Pts line = {{0, 0}, {100, 0}, {100, 100}};
  for (const int32_t code : {382, 791, 1962, 2440, 4720, 4754, 4763})
    for (const double step : {1e-9, 0.999 / 1024, 1e-300})
      EXPECT_TRUE(otkos(code, line, step, 6).empty()) << code << " " << step;
  const Script laid = otkos(382, {{0, 0}, {2, 0}}, 1.0 / 1024, 9);
  ASSERT_EQ(laid.size(), 2u * 2048);
  EXPECT_EQ(laid.front(), "moveTo 0 9");
  EXPECT_EQ(laid.back(), "lineTo 2 0");
}

TEST(RectMarks, TurnedFrameWithCentreDotAndFilledRectangle) {
  const auto frame = [](int32_t w, int32_t l, double a) {
    topo::RecordingCanvas rc;
    topo::path::PrnRectFrame(rc, w, l, 100, 50, a);
    return rc.script();
  };
  const auto filled = [](int32_t l, int32_t w, double a) {
    topo::RecordingCanvas rc;
    topo::path::PrnRectFill(rc, l, w, 100, 50, a);
    return rc.script();
  };
  // HalfW comes first in the frame, second in the fill; the dot is Round(0.2 HalfW).
  EXPECT_EQ(frame(2, 5, 0), (Script{"moveTo 95 48", "lineTo 105 48", "lineTo 105 52",
                                    "lineTo 95 52", "lineTo 95 48", "ellipse 100 50 100 50"}));
  EXPECT_EQ(frame(10, 5, 0), (Script{"moveTo 95 40", "lineTo 105 40", "lineTo 105 60",
                                     "lineTo 95 60", "lineTo 95 40", "ellipse 98 48 102 52"}));
  EXPECT_EQ(frame(2, 5, M_PI / 2),
            (Script{"moveTo 102 45", "lineTo 102 55", "lineTo 98 55", "lineTo 98 45",
                    "lineTo 102 45", "ellipse 100 50 100 50"}));
  EXPECT_EQ(filled(5, 2, 0), (Script{"polygon 95 48 105 48 105 52 95 52"}));
  EXPECT_EQ(filled(5, 2, M_PI / 2), (Script{"polygon 102 45 102 55 98 55 98 45"}));
  // Round(0.2 x 12.5-ish): 0.2 x 13 = 2.6 gives 3; 0.2 x 12 = 2.4 gives 2.
  EXPECT_EQ(frame(13, 1, 0).back(), "ellipse 97 47 103 53");
  EXPECT_EQ(frame(12, 1, 0).back(), "ellipse 98 48 102 52");
  // Extreme half-sizes wrap in 32 bits like every device sum.
  const int32_t kMin = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(filled(kMin, 0, 0).size(), 1u);
  EXPECT_EQ(frame(kMin, kMin, 0).size(), 6u);
}

}  // namespace
