#include "hatching.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "numbers/errors.h"
#include "plugins.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;

const Pts kSquare = {{0, 0}, {100, 0}, {100, 100}, {0, 100}, {0, 0}};

// One stroke per accepted step: the hatch line (y for horizontal hatching, x for
// vertical) and the walk coordinate of the step's start and end.
struct Step {
  int32_t line, from, to;
  friend bool operator==(const Step&, const Step&) = default;
};

// The steps drawn, checking that every one is a move-to followed by a line-to along
// one hatch line.
std::vector<Step> hatch(const Pts& pts, double A, double B, uint8_t vertical) {
  topo::RecordingCanvas rc;
  PrnNeft(rc, pts, A, B, vertical);
  std::vector<Step> steps;
  const auto& calls = rc.calls();
  EXPECT_EQ(calls.size() % 2, 0u);
  for (size_t i = 0; i + 1 < calls.size(); i += 2) {
    EXPECT_EQ(calls[i].op, topo::Op::MoveTo);
    EXPECT_EQ(calls[i + 1].op, topo::Op::LineTo);
    const auto& a = calls[i].args;
    const auto& b = calls[i + 1].args;
    if (vertical != 0) {
      EXPECT_EQ(a[0], b[0]);
      steps.push_back({a[0], a[1], b[1]});
    } else {
      EXPECT_EQ(a[1], b[1]);
      steps.push_back({a[1], a[0], b[0]});
    }
  }
  return steps;
}

// Consecutive steps of size s from `from` to `to` on each of the given lines.
std::vector<Step> runs(std::vector<int32_t> lines, int32_t from, int32_t to, int32_t s) {
  std::vector<Step> steps;
  for (int32_t line : lines)
    for (int32_t x = from; x < to; x += s) steps.push_back({line, x, x + s});
  return steps;
}

TEST(Hatching, SquareHatchedWithAMarginFromItsEdges) {
  const struct {
    const char* what;
    double A, B;
    uint8_t vertical;
    std::vector<Step> want;
  } cases[] = {
      {"steps of 2, clearance 1: lines on the edges draw nothing, inner ones run 0 to 98", 20, 25,
       0, runs({25, 50, 75}, 0, 98, 2)},
      {"vertical: the same pattern turned, walked downwards", 20, 25, 1,
       runs({25, 50, 75}, 0, 98, 2)},
      {"any non-zero byte is vertical", 20, 25, 2, runs({25, 50, 75}, 0, 98, 2)},
      {"a step that rounds to 0 is taken as 1", 4, 25, 0, runs({25, 50, 75}, 0, 99, 1)},
  };
  for (const auto& c : cases) EXPECT_EQ(hatch(kSquare, c.A, c.B, c.vertical), c.want) << c.what;
}

TEST(Hatching, SpacingThatRoundsToZeroHatchesEveryRow) {
  const Pts small = {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}};
  // Rows 0 and 1 lie within the clearance of the bottom edge, 9 of the top one, 10 out.
  EXPECT_EQ(hatch(small, 20, 0.3, 0), runs({2, 3, 4, 5, 6, 7, 8}, 0, 8, 2));
  EXPECT_EQ(hatch(small, 20, -0.4, 1), runs({2, 3, 4, 5, 6, 7, 8}, 0, 8, 2));
}

TEST(Hatching, TheClosingEdgeHasNoClearance) {
  // The right side x = 99 is the closing edge of the open outline: steps there reach it;
  // with the ring closed explicitly they keep a unit away.
  const Pts open = {{99, 100}, {0, 100}, {0, 0}, {99, 0}};
  Pts closed = open;
  closed.push_back(open.front());
  EXPECT_EQ(hatch(open, 20, 25, 0), runs({25, 50, 75}, 0, 98, 2));
  EXPECT_EQ(hatch(closed, 20, 25, 0), runs({25, 50, 75}, 0, 96, 2));
}

TEST(Hatching, LinesBreakAroundAHoleInTheOutline) {
  // An outline with a notch from the top down to y = 60 between x = 40 and 60: the line at
  // y = 50 runs through, the one at y = 75 is cut in two.
  const Pts notched = {{0, 0},   {100, 0},  {100, 100}, {60, 100}, {60, 60},
                       {40, 60}, {40, 100}, {0, 100},   {0, 0}};
  std::vector<Step> want = runs({25, 50}, 0, 98, 2);
  const auto left = runs({75}, 0, 38, 2);
  const auto right = runs({75}, 60, 98, 2);
  want.insert(want.end(), left.begin(), left.end());
  want.insert(want.end(), right.begin(), right.end());
  EXPECT_EQ(hatch(notched, 20, 25, 0), want);
}

TEST(Hatching, DegenerateInputDrawsNothing) {
  const struct {
    const char* what;
    Pts pts;
    double A, B;
  } cases[] = {
      {"empty outline", {}, 20, 25},
      {"one point", {{5, 5}}, 20, 25},
      {"negative spacing: fewer than one line", kSquare, 20, -25},
      {"negative step: fewer than one step", kSquare, -20, 25},
      {"a flat outline", {{0, 0}, {100, 0}, {0, 0}}, 20, 25},
  };
  for (const auto& c : cases) EXPECT_TRUE(hatch(c.pts, c.A, c.B, 0).empty()) << c.what;
}

TEST(Hatching, SizesThatAreNoNumbersRaise) {
  topo::RecordingCanvas rc;
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_THROW(PrnNeft(rc, kSquare, nan, 25, 0), topo::MathError);
  EXPECT_THROW(PrnNeft(rc, kSquare, 20, INFINITY, 0), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
}

TEST(Hatching, BoxesAtTheEndsOfThe32BitRange) {
  // A box two thousand million wide: the counts and the walk stay within 32 bits.
  const Pts wide = {{-1000000000, 0},
                    {1000000000, 0},
                    {1000000000, 1000000000},
                    {-1000000000, 1000000000},
                    {-1000000000, 0}};
  const auto steps = hatch(wide, 1e9, 5e8, 0);
  EXPECT_EQ(steps, runs({500000000}, -1000000000, 900000000, 100000000));
  // Wider than 32 bits: the box's width is counted whole (44 steps of 10^8); the inside
  // test's products wrap as they always have, so what is inked is that test's, but the
  // walk stays defined (the sanitizer run checks).
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  const Pts wider = {{lo, 0}, {hi, 0}, {hi, 1000000000}, {lo, 1000000000}, {lo, 0}};
  topo::RecordingCanvas rc;
  EXPECT_NO_THROW(PrnNeft(rc, wider, 1e9, 5e8, 0));
}

TEST(Hatching, OutlinesTooLargeToHatchInReasonableWorkAreLeftBlank) {
  // Across the whole 32-bit plane: 1.7·10^8 lines of 2.1·10^9 steps each. Left blank,
  // at once.
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  const Pts plane = {{lo, lo}, {hi, lo}, {hi, hi}, {lo, hi}, {lo, lo}};
  EXPECT_TRUE(hatch(plane, 20, 25, 0).empty());
  EXPECT_TRUE(hatch(plane, 20, 25, 1).empty());
  // A square of 10^6 at steps of 2 every 25 units would take 2·10^10 steps.
  const Pts big = {{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000000}, {0, 0}};
  EXPECT_TRUE(hatch(big, 20, 25, 0).empty());
}

TEST(Hatching, ExportedByNameFromThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  const auto neft = lib.fn<topokit::PrnNeftFn>(topokit::kPrnNeft);
  ASSERT_NE(neft, nullptr);
  topo::RecordingCanvas rc;
  neft(rc, kSquare, 20, 25, 0);
  EXPECT_EQ(rc.calls().size(), 3u * 49u * 2u);
}

}  // namespace
