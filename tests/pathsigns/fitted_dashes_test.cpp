#include "fitted_dashes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "mark_walkers_scripts.h"
#include "numbers/errors.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using namespace walkertest;

Script naves(const Pts& pts, double gap, double dash) {
  return draw([&](topo::Canvas& c) { PrnNaves(c, pts, gap, dash); });
}

struct Case {
  const char* what;
  Pts pts;
  double gap, dash;
  Script want;
};

TEST(PrnNaves, CentresThePatternOfOneSegmentOnItsMiddle) {
  // Middle dash, the dashes towards the end point, those towards the first point (drawn
  // backwards), then the two end dashes.
  const Script hundred = line(45, 0, 55, 0) + line(60, 0, 70, 0) + line(75, 0, 85, 0) +
                         line(40, 0, 30, 0) + line(25, 0, 15, 0) + line(0, 0, 10, 0) +
                         line(100, 0, 90, 0);
  const Case cases[] = {
      {"100 long, Dash 10, Gap 5: seven dashes symmetric about 50",
       {{0, 0}, {100, 0}},
       5,
       10,
       hundred},
      {"three points: only the first segment, by the same rule",
       {{0, 0}, {100, 0}, {100, 100}},
       5,
       10,
       hundred},
      {"15 long, Dash 10, Gap 4: two end dashes of half a dash",
       {{0, 0}, {15, 0}},
       4,
       10,
       line(0, 0, 5, 0) + line(15, 0, 10, 0)},
      {"12 long: end dashes of a third of the length",
       {{0, 0}, {12, 0}},
       4,
       10,
       line(0, 0, 4, 0) + line(12, 0, 8, 0)},
      {"30 long: the pattern shrinks to fit three dashes and two gaps exactly",
       {{0, 0}, {30, 0}},
       4,
       10,
       line(11, 0, 19, 0) + line(0, 0, 8, 0) + line(30, 0, 22, 0)},
      {"the same point twice draws nothing", {{7, 7}, {7, 7}}, 4, 10, {}},
      {"one point draws nothing", {{7, 7}}, 4, 10, {}},
      {"no points draw nothing", {}, 4, 10, {}},
      {"a negative X is an ordinary coordinate",
       {{-100, 0}, {0, 0}},
       5,
       10,
       line(-55, 0, -45, 0) + line(-40, 0, -30, 0) + line(-25, 0, -15, 0) + line(-60, 0, -70, 0) +
           line(-75, 0, -85, 0) + line(-100, 0, -90, 0) + line(0, 0, -10, 0)},
  };
  for (const auto& c : cases) EXPECT_EQ(naves(c.pts, c.gap, c.dash), c.want) << c.what;
}

TEST(PrnNaves, DashesEverySideOfAnOutlineOnItsOwn) {
  const Case cases[] = {
      {"sides of 40, Dash 10, Gap 4: half dashes at the corners, two dashes between",
       {{0, 0}, {40, 0}, {40, 40}, {0, 40}},
       4,
       10,
       line(0, 0, 5, 0) + line(40, 0, 35, 0) + line(9, 0, 19, 0) + line(23, 0, 33, 0) +
           line(40, 0, 40, 5) + line(40, 40, 40, 35) + line(40, 9, 40, 19) + line(40, 23, 40, 33) +
           line(40, 40, 35, 40) + line(0, 40, 5, 40) + line(31, 40, 21, 40) + line(17, 40, 7, 40)},
      {"a side of 50: gaps and dashes stretched by whole units, the rest left blank",
       {{0, 0}, {50, 0}, {50, 1}, {50, 2}},
       4,
       10,
       line(0, 0, 5, 0) + line(50, 0, 45, 0) + line(10, 0, 22, 0) + line(27, 0, 39, 0) +
           line(50, 0, 50, 5) + line(50, 1, 50, -4) + line(50, 1, 50, 6) + line(50, 2, 50, -3)},
      {"a side shorter than 2 Dash + 1.5 Gap gets only its half dashes; a repeated vertex "
       "is left out; nothing closes the outline",
       {{0, 0}, {25, 0}, {25, 0}, {25, 25}},
       4,
       10,
       line(0, 0, 5, 0) + line(25, 0, 20, 0) + line(25, 0, 25, 5) + line(25, 25, 25, 20)},
  };
  for (const auto& c : cases) EXPECT_EQ(naves(c.pts, c.gap, c.dash), c.want) << c.what;
}

TEST(PrnNaves, DiagonalSidesEndAtRoundedPoints) {
  // A 3-4-5 side of 50: the same stretched pattern as along x, at (0.6, 0.8).
  const Script got = naves({{0, 0}, {30, 40}, {30, 41}, {30, 42}}, 4, 10);
  ASSERT_GE(got.size(), 8u);
  EXPECT_EQ(Script(got.begin(), got.begin() + 8),
            line(0, 0, 3, 4) + line(30, 40, 27, 36) + line(6, 8, 13, 18) + line(16, 22, 23, 31));
}

TEST(PrnNaves, DashesFarBelowACanvasUnitDrawTheSidesSolid) {
  // 10^11 dashes to a side at 10^-9; with more than 1024 to a unit each side is one
  // stroke.
  const Pts outline = {{0, 0}, {100, 0}, {100, 100}, {0, 100}};
  const Script sides = line(0, 0, 100, 0) + line(100, 0, 100, 100) + line(100, 100, 0, 100);
  EXPECT_EQ(naves(outline, 1e-9, 1e-9), sides);
  EXPECT_EQ(naves(outline, 1e-300, 1e-300), sides) << "a count beyond 64 bits";
  EXPECT_EQ(naves({{0, 0}, {100, 0}}, 1e-9, 1e-9), line(0, 0, 100, 0));
  EXPECT_EQ(naves({{7, 3}, {60, 90}, {0, 0}}, 2e-7, 1e-9), line(7, 3, 60, 90));
  // A negative total far below a unit lays no dashes between the ends, as any negative
  // count does, without a count beyond 64 bits.
  EXPECT_EQ(naves({{0, 0}, {0, 100}, {100, 100}, {100, 0}}, -1e-300, 0),
            line(0, 0, 0, 0) + line(0, 100, 0, 100) + line(0, 100, 0, 100) +
                line(100, 100, 100, 100) + line(100, 100, 100, 100) + line(100, 0, 100, 0));
  // Down to 1024 dashes to a unit the pattern is laid as it stands: 50 000 of them on a
  // side of 50.
  const Script fine = naves({{0, 0}, {50, 0}, {50, 1}, {50, 2}}, 0.0005, 0.0005);
  EXPECT_GT(fine.size(), 2u * 49000);
}

TEST(PrnNaves, ZeroSizesAreADivisionByZero) {
  EXPECT_THROW(naves({{0, 0}, {100, 0}}, 0, 0), topo::MathError);
  EXPECT_THROW(naves({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 0, 0), topo::MathError);
  // Negative sizes end: no dashes between, or dashes laid backwards over the side.
  EXPECT_NO_THROW(naves({{0, 0}, {100, 0}}, -5, 10));
  EXPECT_NO_THROW(naves({{0, 0}, {100, 0}, {100, 100}, {0, 100}}, 5, -10));
}

}  // namespace
