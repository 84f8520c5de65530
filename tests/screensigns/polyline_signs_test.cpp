/*
 * Draws each polyline symbol on a recording canvas and compares the complete list of canvas
 * commands, so the order of the strokes and the end a stroke starts from count as much as the
 * coordinates. Expected lists are put together from strokeOf, circleAt and the small builders
 * here, joined in drawing order. A point with a negative X is a break point, and how a symbol
 * treats it is a recurring case. The tables hold literal expectations, while the test on whole
 * numbers of spacings works its marks out in long double.
 */
#include "polyline_signs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "numbers/numbers.h"
#include "screen_support.h"
#include "segment_signs.h"

namespace {

using namespace screentest;
using topo::Canvas;
using topo::RNn;

std::string dotAt(int x, int y) {
  return "ellipse " + std::to_string(x - 2) + " " + std::to_string(y - 2) + " " +
         std::to_string(x + 2) + " " + std::to_string(y + 2);
}
std::string pixelAt(int x, int y) {
  return "setPixel " + std::to_string(x) + " " + std::to_string(y) + " #0";
}
// The tick reaches 2.5 px to either side and halves round to even, so on a segment along +x both
// ends land on 2, not 3. It starts on the -y side.
Script tickAt(int x) { return strokeOf(x, -2, x, 2); }

// A tick is drawn first, and the walk goes on only while more than 10 px remain. On 25 px the
// rests are 25, 15 and 5, which gives three ticks; on 20 px the rest at the second tick is exactly
// 10, so the far end gets none.
TEST(TramLine, TicksEveryTenPixelsFromEachSegmentsStart) {
  const struct {
    const char* what;
    Pts pts;
    Script want;
  } cases[] = {
      {"25 px: ticks at 0, 10 and 20",
       {{0, 0}, {25, 0}},
       join({strokeOf(0, 0, 25, 0), tickAt(0), tickAt(10), tickAt(20)})},
      {"20 px: at 0 and 10 only",
       {{0, 0}, {20, 0}},
       join({strokeOf(0, 0, 20, 0), tickAt(0), tickAt(10)})},
      {"each segment starts again",
       {{0, 0}, {15, 0}, {30, 0}},
       join({strokeOf(0, 0, 15, 0), tickAt(0), tickAt(10), strokeOf(15, 0, 30, 0), tickAt(15),
             tickAt(25)})},
      {"a break point leaves out both segments that touch it",
       {{0, 0}, {10, 0}, {-1, 0}, {30, 0}, {45, 0}},
       join({strokeOf(0, 0, 10, 0), tickAt(0), strokeOf(30, 0, 45, 0), tickAt(30), tickAt(40)})},
      {"a segment without direction is stroked without ticks",
       {{7, 7}, {7, 7}},
       strokeOf(7, 7, 7, 7)},
      {"downwards the tick lies along x",
       {{0, 0}, {0, 5}},
       join({strokeOf(0, 0, 0, 5), strokeOf(2, 0, -2, 0)})},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drawn([&](Canvas& cv) { TramLine(cv, c.pts); }), c.want) << c.what;
}

// On 13 px with a spacing of 6 the marks fall at 0, 6 and 12, since 7 px still remain at the
// second one. 3970 uses all three in turn, while 4741 and 4742 leave out the one at 6. The
// alternation restarts with each segment, which is why the corner case has a pixel at 12,0 and
// another at 13,0.
TEST(DPolosa, StripsByCode) {
  const Pts corner{{0, 0}, {13, 0}, {13, 13}};
  const struct {
    const char* what;
    int32_t code;
    Pts pts;
    Script want;
  } cases[] = {
      {"3970: black pixel, circle, pixel; the next segment starts with a pixel",
       3970,
       corner,
       {pixelAt(0, 0), circleAt(6, 0), pixelAt(12, 0), pixelAt(13, 0), circleAt(13, 6),
        pixelAt(13, 12)}},
      {"4741: the line and a dot on every other mark",
       4741,
       {{0, 0}, {13, 0}},
       join({strokeOf(0, 0, 13, 0), {dotAt(0, 0), dotAt(12, 0)}})},
      {"4742: the line and a circle on every other mark",
       4742,
       {{0, 0}, {13, 0}},
       join({strokeOf(0, 0, 13, 0), {circleAt(0, 0), circleAt(12, 0)}})},
      {"3860: circles every 10 px and no line",
       3860,
       {{0, 0}, {25, 0}},
       {circleAt(0, 0), circleAt(10, 0), circleAt(20, 0)}},
      {"a break point: no line, no marks on its segments", 4740, {{0, 0}, {-1, 0}, {20, 0}}, {}},
      {"coincident points: the line only", 4743, {{4, 4}, {4, 4}}, strokeOf(4, 4, 4, 4)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(drawn([&](Canvas& cv) { D_Polosa(cv, c.pts, c.code); }), c.want) << c.what;
  // 3859, 3969, 4739 and 4744 lie right beside codes used in the table. The corner has two
  // drawable segments, so an empty result here comes from the code and not from the points.
  for (int32_t code : {0, 3859, 3863, 3969, 3972, 4739, 4744})
    EXPECT_TRUE(drawn([&](Canvas& cv) { D_Polosa(cv, corner, code); }).empty()) << code;
}

// Where a segment's length is a whole number of spacings, whether the mark on its end is
// drawn hangs on the length of j * spacing (cos a, sin a) in extended precision, a hair
// below or above j * spacing. These segments take one more mark than the plain
// lengths would give; the marks are worked out here the same way, in extended precision.
TEST(DPolosa, AWholeNumberOfSpacingsFollowsTheExtendedLengths) {
  constexpr long double kPi = 3.14159265358979323846264338327950288L;
  const struct {
    RNn from, to;
    long double spacing;
    int32_t code;
  } cases[] = {
      {{0, 0}, {18, 24}, 6, 3970},
      {{100, 50}, {52, 86}, 6, 3970},
      {{100, 100}, {4, 172}, 10, 3860},
      {{100, 100}, {4, 28}, 10, 3860},
  };
  for (const auto& c : cases) {
    const long double dX = c.to.X - c.from.X, dY = c.to.Y - c.from.Y;
    const long double len = std::sqrt(dX * dX + dY * dY);
    // The arctangent alone covers half a turn, and the sign of dY picks which half. For 18, 24
    // this gives pi/2 - atan(0.75) = 0.927, whose cosine and sine are 0.6 and 0.8.
    const long double a = (dY >= 0 ? kPi / 2 : 3 * kPi / 2) - std::atan(dX / dY);
    // The angle is narrowed to double before its extended cosine and sine are taken. The bits lost
    // there can decide on which side of j * spacing a length falls, so dropping the casts could
    // change the number of marks.
    const long double co = std::cos(static_cast<long double>(static_cast<double>(a)));
    const long double si = std::sin(static_cast<long double>(static_cast<double>(a)));
    Script want;
    int marks = 0;
    for (int64_t j = 0;; ++j) {
      const long double x = j * c.spacing * co, y = j * c.spacing * si;
      // Each mark is rounded from the start point plus the unrounded offset, so rounding errors do
      // not add up along the segment.
      const int mx = static_cast<int>(topo::Round(c.from.X + x));
      const int my = static_cast<int>(topo::Round(c.from.Y + y));
      if (c.code == 3970 && j % 2 == 0)
        want.push_back(pixelAt(mx, my));
      else
        want.push_back(circleAt(mx, my));
      ++marks;
      // The check comes after the mark, so a segment gets at least one. With 30 px and a spacing
      // of 6 the plain lengths stop at j = 4, where exactly 6 remain; a computed length a hair
      // under 24 lets j = 5 through and puts a mark on the end point.
      if (!(static_cast<double>(len) - std::sqrt(x * x + y * y) > c.spacing)) break;
    }
    // Makes sure that each segment really takes the extra mark, 30 / 6 + 1 = 6 for the first.
    // Without this, a case that stopped one mark earlier could still match and the boundary would
    // go untested.
    EXPECT_EQ(marks, static_cast<int>(static_cast<double>(len) / c.spacing) + 1) << c.to.X;
    EXPECT_EQ(drawn([&](Canvas& cv) {
                D_Polosa(cv, Pts{c.from, c.to}, c.code);
              }),
              want)
        << c.to.X << " " << c.to.Y;
  }
}

// A break point gets its circle like any other point, but the segments touching it get no stubs.
// On the 30 px segment the stubs run 10 px inwards, after the circles of both ends.
TEST(DLep, CirclesAtEveryPointAndStubsFromBothEnds) {
  const Pts pts{{0, 0}, {30, 0}, {-5, 3}, {60, 0}};
  EXPECT_EQ(drawn([&](Canvas& cv) { D_Lep(cv, pts, 0); }),
            join({{circleAt(0, 0), circleAt(30, 0)},
                  strokeOf(0, 0, 10, 0),
                  strokeOf(30, 0, 20, 0),
                  {circleAt(-5, 3), circleAt(60, 0)}}));
  // Compared with NaprTechen's own output instead of literals, so these codes must follow the flow
  // arrow whatever it looks like.
  for (int32_t code : {1152, 1154}) {
    const Pts seg{{0, 0}, {20, 0}};
    EXPECT_EQ(drawn([&](Canvas& cv) { D_Lep(cv, seg, code); }),
              drawn([&](Canvas& cv) { NaprTechen(cv, seg); }));
  }
}

// Plosh writes into the array it is handed, so each case lists the array afterwards as well as the
// polygon. Closing overwrites point N - 1 instead of adding one: with N = 3 the corner 10,10 is
// lost. A last point of 0,10 stays because its X equals that of the first. The break point is
// replaced in what is drawn, not in the array.
TEST(Plosh, ClosesTheRingInTheHostsArrayAndFillsIt) {
  const struct {
    const char* what;
    Pts pts;
    int32_t n;
    Pts after;
    Script want;
  } cases[] = {
      {"a closed ring is left as it is",
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       4,
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       {"polygon 0 0 10 0 10 10 0 0"}},
      {"an open ring gets the first point as its last",
       {{0, 0}, {10, 0}, {10, 10}, {5, 10}},
       4,
       {{0, 0}, {10, 0}, {10, 10}, {0, 0}},
       {"polygon 0 0 10 0 10 10 0 0"}},
      {"only X is compared",
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       4,
       {{0, 0}, {10, 0}, {10, 10}, {0, 10}},
       {"polygon 0 0 10 0 10 10 0 10"}},
      {"N counts: points beyond it are not read",
       {{0, 0}, {10, 0}, {10, 10}, {99, 99}},
       3,
       {{0, 0}, {10, 0}, {0, 0}, {99, 99}},
       {"polygon 0 0 10 0 0 0"}},
      {"a break point is drawn as the point before it",
       {{0, 0}, {10, 0}, {-1, -1}, {10, 10}, {0, 0}},
       5,
       {{0, 0}, {10, 0}, {-1, -1}, {10, 10}, {0, 0}},
       {"polygon 0 0 10 0 10 0 10 10 0 0"}},
      {"N beyond the array is refused", {{0, 0}, {10, 0}}, 3, {{0, 0}, {10, 0}}, {}},
      {"N of 0 is refused", {{0, 0}, {10, 0}}, 0, {{0, 0}, {10, 0}}, {}},
  };
  for (const auto& c : cases) {
    Pts pts = c.pts;
    // Neither 0 nor 1, so the check for 1 below shows that Plosh sets the flag itself, for a
    // refused N too.
    uint8_t done = 7;
    EXPECT_EQ(drawn([&](Canvas& cv) { Plosh(cv, pts, c.n, done); }), c.want) << c.what;
    EXPECT_EQ(pts, c.after) << c.what;
    EXPECT_EQ(done, 1) << c.what;
  }
}

// Point 1 is left out of the mean: 0,0 and 0,10 put the cross at 0,5, wherever 100,0 lies. The
// outline is not closed back to its first point.
TEST(Cimetier, CrossAtTheMeanOfPointZeroAndPointsTwoOn) {
  EXPECT_EQ(drawn([](Canvas& cv) {
              Cimetier(cv, Pts{{0, 0}, {100, 0}, {0, 10}});
            }),
            join({strokeOf(0, 0, 100, 0), strokeOf(100, 0, 0, 10), strokeOf(2, 5, -2, 5),
                  strokeOf(0, 3, 0, 7)}));
  // Break points take part in the mean but break the outline.
  EXPECT_EQ(drawn([](Canvas& cv) {
              // 0,0 and -10,0 and 40,30 add up to 30,30, so the mean is 10,10; counting 50,50 as
              // well would give 20,20.
              Cimetier(cv, Pts{{0, 0}, {50, 50}, {-10, 0}, {40, 30}});
            }),
            join({strokeOf(0, 0, 50, 50), strokeOf(12, 10, 8, 10), strokeOf(10, 8, 10, 12)}));
  EXPECT_EQ(drawn([](Canvas& cv) {
              Cimetier(cv, Pts{{7, 7}});
            }),
            join({strokeOf(9, 7, 5, 7), strokeOf(7, 5, 7, 9)}));
  EXPECT_TRUE(drawn([](Canvas& cv) { Cimetier(cv, Pts{}); }).empty());
}

TEST(Figures, QuadrilateralsAndTriangles) {
  const Pts four{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_EQ(drawn([&](Canvas& cv) { Figures(cv, 3, four); }),
            Script{"polygon 0 0 10 0 10 10 0 10"});
  EXPECT_EQ(drawn([&](Canvas& cv) { Figures(cv, 4, four); }), Script{"polygon 0 0 10 0 10 10"});
  for (uint8_t kind : {0, 1, 2, 5, 11})
    EXPECT_TRUE(drawn([&](Canvas& cv) { Figures(cv, kind, four); }).empty());
  // One point short for kind 3, which then draws nothing instead of a smaller polygon.
  const Pts three(four.begin(), four.begin() + 3);
  EXPECT_TRUE(drawn([&](Canvas& cv) { Figures(cv, 3, three); }).empty());
}

// One moveTo opens the whole polyline, unlike TramLine, which starts anew at each segment. The
// barbs are 6 px long at 30 degrees to the last segment: 3 px across it and 5.2, rounded to 5,
// back from 10,20.
TEST(Vynoska, PolylineWithAHeadOnTheLastPoint) {
  EXPECT_EQ(drawn([](Canvas& cv) {
              Vynoska(cv, Pts{{0, 0}, {10, 0}, {10, 20}});
            }),
            (Script{"moveTo 0 0", "lineTo 10 0", "lineTo 10 20", "moveTo 10 20", "lineTo 13 15",
                    "moveTo 10 20", "lineTo 7 15"}));
  // The head takes its direction from the last two points. When they coincide there is none, and
  // the segment before them does not stand in.
  EXPECT_EQ(drawn([](Canvas& cv) {
              Vynoska(cv, Pts{{0, 0}, {10, 0}, {10, 0}});
            }),
            (Script{"moveTo 0 0", "lineTo 10 0", "lineTo 10 0"}));
}

TEST(PolylineSigns, ShortArraysDrawNothing) {
  for (const Pts& pts : {Pts{}, Pts{{1, 1}}}) {
    EXPECT_TRUE(drawn([&](Canvas& cv) { D_Kontset(cv, pts); }).empty());
    EXPECT_TRUE(drawn([&](Canvas& cv) { TramLine(cv, pts); }).empty());
    EXPECT_TRUE(drawn([&](Canvas& cv) { Vynoska(cv, pts); }).empty());
    EXPECT_TRUE(drawn([&](Canvas& cv) { D_Lep(cv, pts, 1152); }).empty());
  }
  // Just the first two points are joined; the third leaves no trace.
  EXPECT_EQ(drawn([](Canvas& cv) {
              D_Kontset(cv, Pts{{1, 2}, {3, 4}, {5, 6}});
            }),
            strokeOf(1, 2, 3, 4));
}

}  // namespace
