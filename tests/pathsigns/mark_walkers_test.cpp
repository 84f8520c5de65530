/*
 * Runs the walkers that lay dashes, gaps and marks along a polyline and compares the calls a
 * canvas records with scripts written out by hand. Each table row gives the points and the mark
 * settings, while the gap, dash and mark size are fixed in the loop below the table. Expected
 * scripts are joined from line and box pieces in drawing order, so a mark drawn too early fails as
 * surely as one in the wrong place. The arrow heads are the exception, since their scripts come
 * from the head functions themselves. The last two tests cover sizes so small, or zero, that a
 * plain step-by-step walk would hardly finish or not finish at all.
 */
#include "mark_walkers.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dash_walker.h"
#include "dmatemat.h"
#include "line_elements.h"
#include "mark_walkers_scripts.h"

namespace {

using topo::Canvas;
using topo::RNn;
using Pts = std::vector<RNn>;
using namespace walkertest;

// Gap 5 and Dash 10 throughout; the lines run along +x and then down +y.
constexpr double kGap = 5, kDash = 10;

// A period is one dash, then N dots each a gap further on, then a closing gap. With two dots that
// is 10 + 3 * 5 = 25, so dashes start at 0, 25, 50 and 75; with three it is 30. Dots have radius
// 1, so the one centred on 15 is the box from 14 to 16.
TEST(PrnGranObl, LaysItsDotGroupsBetweenTheDashes) {
  // In the row that ends after the first dot, the second dot would be at 20, but the segment stops
  // at 18, so it is drawn on 15 again. The gap after it spends 3 units up to the vertex and 2
  // beyond, which puts the next dash at y = 2.
  const struct {
    const char* what;
    Pts pts;
    int32_t n;
    Script want;
  } cases[] = {
      {"two dots Gap apart after every dash and gap",
       {{0, 0}, {100, 0}},
       2,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 19, -1, 21, 1) +
           line(25, 0, 35, 0) + box("ellipse", 39, -1, 41, 1) + box("ellipse", 44, -1, 46, 1) +
           line(50, 0, 60, 0) + box("ellipse", 64, -1, 66, 1) + box("ellipse", 69, -1, 71, 1) +
           line(75, 0, 85, 0) + box("ellipse", 89, -1, 91, 1) + box("ellipse", 94, -1, 96, 1)},
      {"any N but 3 is two dots",
       {{0, 0}, {30, 0}},
       7,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 19, -1, 21, 1) +
           line(25, 0, 30, 0)},
      {"three dots with N = 3",
       {{0, 0}, {60, 0}},
       3,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 19, -1, 21, 1) +
           box("ellipse", 24, -1, 26, 1) + line(30, 0, 40, 0) + box("ellipse", 44, -1, 46, 1) +
           box("ellipse", 49, -1, 51, 1) + box("ellipse", 54, -1, 56, 1)},
      {"the segment ends after the first dot: the rest fall on it, a gap and a dash follow",
       {{0, 0}, {18, 0}, {18, 40}},
       2,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 14, -1, 16, 1) +
           line(18, 2, 18, 12) + box("ellipse", 17, 16, 19, 18) + box("ellipse", 17, 21, 19, 23) +
           line(18, 27, 18, 37)},
      {"the dash that reaches the vertex starts after the gap that follows the dots",
       {{0, 0}, {33, 0}, {33, 20}},
       2,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 19, -1, 21, 1) +
           line(25, 0, 33, 0) + line(33, 0, 33, 2) + box("ellipse", 32, 6, 34, 8) +
           box("ellipse", 32, 11, 34, 13) + line(33, 17, 33, 20)},
      {"a break point leaves out both its segments",
       {{0, 0}, {18, 0}, {-1, 9}, {18, 9}, {18, 49}},
       2,
       line(0, 0, 10, 0) + box("ellipse", 14, -1, 16, 1) + box("ellipse", 14, -1, 16, 1) +
           line(18, 11, 18, 21) + box("ellipse", 17, 25, 19, 27) + box("ellipse", 17, 30, 19, 32) +
           line(18, 36, 18, 46)},
      {"one point draws nothing", {{4, 4}}, 2, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw([&](Canvas& cv) { PrnGranObl(cv, c.pts, kGap, kDash, 1, c.n); }), c.want)
        << c.what;
}

// A marker sits one gap past the dash before it and is followed by a gap of its own, so it pushes
// the next dash one gap further. With N = 3 the third dash ends at 40, the marker is centred on 45
// and the next dash starts at 50, not 45.
TEST(PrnGazoprd, PutsItsMarkerAfterEveryNDashes) {
  // The number in each name is the centre on the x axis; the radius is 3, so 15 gives the box from
  // 12 to 18.
  const Script filled15 = box("ellipse", 12, -3, 18, 3), filled35 = box("ellipse", 32, -3, 38, 3),
               filled55 = box("ellipse", 52, -3, 58, 3);
  // The arc starts and ends at the same corner, which makes it the whole circle, and the pie
  // between two opposite corners fills half of it.
  const Script half45 = {"arc 42 -3 48 3 48 3 48 3", "pie 42 -3 48 3 48 3 42 -3"};
  const struct {
    const char* what;
    Pts pts;
    // Both are bytes, as the rows with Kind 2 and the test with N = 0 below rely on. In the vertex
    // row N is 2, yet the second marker follows a single dash, because the gap from 30 over the
    // vertex at 32 has already been counted.
    uint8_t n, kind;
    Script want;
  } cases[] = {
      {"N = 1, Kind clear: a filled circle after every dash, then a gap",
       {{0, 0}, {60, 0}},
       1,
       0,
       line(0, 0, 10, 0) + filled15 + line(20, 0, 30, 0) + filled35 + line(40, 0, 50, 0) +
           filled55},
      {"N = 1, Kind set: a dot of 0.2 R inside each circle",
       {{0, 0}, {40, 0}},
       1,
       1,
       line(0, 0, 10, 0) + filled15 + box("ellipse", 14, -1, 16, 1) + line(20, 0, 30, 0) +
           filled35 + box("ellipse", 34, -1, 36, 1)},
      {"N = 3, Kind set: a circle with a filled half",
       {{0, 0}, {80, 0}},
       3,
       1,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + line(30, 0, 40, 0) + half45 + line(50, 0, 60, 0) +
           line(65, 0, 75, 0)},
      {"N = 3, Kind clear: a filled circle",
       {{0, 0}, {50, 0}},
       3,
       0,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + line(30, 0, 40, 0) + box("ellipse", 42, -3, 48, 3)},
      {"a Kind byte of 2 counts as set",
       {{0, 0}, {50, 0}},
       3,
       2,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + line(30, 0, 40, 0) + half45},
      {"a marker's gap over the vertex counts, so the next marker comes one dash earlier",
       {{0, 0}, {32, 0}, {32, 60}},
       2,
       0,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + box("ellipse", 27, -3, 33, 3) +
           line(32, 3, 32, 13) + box("ellipse", 29, 15, 35, 21) + line(32, 23, 32, 33) +
           line(32, 38, 32, 48) + box("ellipse", 29, 50, 35, 56) + line(32, 58, 32, 60)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw([&](Canvas& cv) { PrnGazoprd(cv, c.pts, kGap, kDash, 3, c.n, c.kind); }), c.want)
        << c.what;
}

// The period is 15, so the 256th dash runs from 3825 to 3835 and the marker is centred a gap
// later, on 3840. The line ends at 3900, long before a second one could fall due.
TEST(PrnGazoprd, WithNZeroMarksEvery256thGap) {
  topo::RecordingCanvas rc;
  PrnGazoprd(rc, Pts{{0, 0}, {3900, 0}}, kGap, kDash, 3, 0, 0);
  Script ellipses;
  // Only the ellipses are kept, because the strokes number in the hundreds and their pattern is
  // checked elsewhere.
  for (const std::string& s : rc.script())
    if (s.rfind("ellipse", 0) == 0) ellipses.push_back(s);
  EXPECT_EQ(ellipses, box("ellipse", 3837, -3, 3843, 3));
}

// Markers take no length: while none is due (N = 0 and fewer than 256 gaps) the marker
// walker lays exactly the plain walker's pattern, breaks and repeated vertices included.
TEST(PrnGazoprd, WithoutADueMarkerLaysThePlainPattern) {
  std::mt19937 rng(11);
  std::uniform_int_distribution<int> coord(0, 100), pick(0, 9);
  for (int trial = 0; trial < 200; ++trial) {
    const Pts pts = randomLine(rng, 11, coord, pick);
    // Gaps run from 4 to 8 and dashes from 8 to 15, halves included: trial 13 gives 7 and 14.5.
    // The shortest period is 12, so 256 gaps would need a line of about 3000 units.
    const double gap = 4 + trial % 5, dash = 8 + trial % 7 + 0.5 * (trial % 3);
    const Script plain = draw([&](Canvas& c) { PrnRuslo(c, pts, gap, dash); });
    EXPECT_EQ(draw([&](Canvas& c) { PrnGazoprd(c, pts, gap, dash, 3, 0, 1); }), plain)
        << "trial " << trial;
  }
}

TEST(PrnHalfCircle, OutlinesTheCircleAndFillsTheUpperLeftHalf) {
  // The centre (10, 20) and radius 5 give the box from (5, 15) to (15, 25). The outline comes
  // first, then the filled half.
  EXPECT_EQ(draw([](Canvas& c) { topo::path::PrnHalfCircle(c, 10, 20, 5); }),
            (Script{"arc 5 15 15 25 15 25 15 25", "pie 5 15 15 25 15 25 5 15"}));
  // Corners beyond the 32-bit range wrap, as the device sums do.
  const int32_t big = std::numeric_limits<int32_t>::max();
  EXPECT_EQ(draw([&](Canvas& c) { topo::path::PrnHalfCircle(c, big, 0, 1); })[0],
            "arc 2147483646 -1 -2147483648 1 -2147483648 1 -2147483648 1");
}

// With L = 10 and R = 2 each line is (L - R) / 2 = 4 long and the circle is 4 across, so the pen
// goes from 15 to 27. The lambda holds x and y by reference, which lets the checks below read the
// moved pen.
TEST(PrnRingDash, IsLineCircleLineAndMovesThePenLPlusR) {
  double x = 15, y = 0;
  EXPECT_EQ(draw([&](Canvas& c) { topo::path::PrnRingDash(c, x, y, 10, 0, 2); }),
            line(15, 0, 19, 0) + box("ellipse", 19, -2, 23, 2) + line(23, 0, 27, 0));
  EXPECT_EQ(x, 27);
  EXPECT_EQ(y, 0);
}

// The ring element for Dash 10 and R 2 that starts at x on the axis. It covers 12 units, so after
// ring(15) the pen is at 27 and a gap later at 32.
Script ring(int x) {
  return line(x, 0, x + 4, 0) + box("ellipse", x + 4, -2, x + 8, 2) + line(x + 8, 0, x + 12, 0);
}

// The walk books a ring as one Dash of 10 while the pen moves 12. In the N = 2 rows the booked
// lengths add up to exactly 70, so the last dash is drawn whole and ends at 72, past the last
// point.
TEST(RingWalkers, PutARingElementAfterEveryNDashes) {
  using Walker = void(Canvas&, std::span<const RNn>, double, double, int32_t, uint8_t);
  const struct {
    const char* what;
    // Both walkers share one signature, so a row can name either and the loop calls it through the
    // pointer.
    Walker* walker;
    Pts pts;
    uint8_t n;
    Script want;
  } cases[] = {
      {"PrnOgrMetFund5, N = 1: dash, gap, ring, gap, dash; the last ring runs past the end",
       PrnOgrMetFund5,
       {{0, 0}, {80, 0}},
       1,
       line(0, 0, 10, 0) + ring(15) + line(32, 0, 42, 0) + ring(47) + line(64, 0, 74, 0) +
           ring(79)},
      {"PrnKiariz, N = 1: no whole dashes, ring, gap, gap, ring",
       PrnKiariz,
       {{0, 0}, {60, 0}},
       1,
       ring(5) + ring(27) + ring(49)},
      {"PrnKiariz, N = 2: two dashes, then the ring; the ring's R runs the pen ahead",
       PrnKiariz,
       {{0, 0}, {70, 0}},
       2,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + ring(30) + line(47, 0, 57, 0) + line(62, 0, 72, 0)},
      {"PrnOgrMetFund5, N = 2: as PrnKiariz",
       PrnOgrMetFund5,
       {{0, 0}, {70, 0}},
       2,
       line(0, 0, 10, 0) + line(15, 0, 25, 0) + ring(30) + line(47, 0, 57, 0) + line(62, 0, 72, 0)},
      {"a ring shortly before a vertex is drawn whole past it; the next segment opens with a "
       "whole gap",
       PrnOgrMetFund5,
       {{0, 0}, {20, 0}, {20, 40}},
       1,
       line(0, 0, 10, 0) + ring(15) + line(20, 5, 20, 9) + box("ellipse", 18, 9, 22, 13) +
           line(20, 13, 20, 17) + line(20, 22, 20, 32)},
      // The walk books the part of a dash up to the vertex as drawn, and both draw it.
      {"PrnOgrMetFund5 draws the part of a dash that reaches the vertex",
       PrnOgrMetFund5,
       {{0, 0}, {20, 0}, {20, 12}},
       2,
       line(0, 0, 10, 0) + line(15, 0, 20, 0) + line(20, 0, 20, 5) + line(20, 10, 20, 14) +
           box("ellipse", 18, 14, 22, 18) + line(20, 18, 20, 22)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw([&](Canvas& cv) { c.walker(cv, c.pts, kGap, kDash, 2, c.n); }), c.want)
        << c.what;
}

// The arrow heads are the line elements' own; the walker decides where they go.
struct Heads {
  double angle;
  uint8_t double2;
  // The head at the start of a dash. Its size of 4 has to match the size the loop hands to
  // PrnKabel, or the scripts differ for a reason that has nothing to do with placement.
  Script arier(double x, double y) const {
    return draw([&](Canvas& c) { strlkarier(c, x, y, angle, 4, double2); });
  }
  // The head at the end of a dash, recorded after the stroke, where the one at the start comes
  // before it.
  Script avan(double x, double y) const {
    return draw([&](Canvas& c) { strlkavan(c, x, y, angle, 4, double2); });
  }
};

// The direction of +y as Dirug computes it, so that the expected heads start from its own result
// and not from a constant that might differ in the last bit. Dirug takes both x values first, then
// both y values.
double downAngle() {
  double len = 0, ang = 0;
  topo::Dirug(0, 0, 0, 1, len, ang);
  return ang;
}

// Dash/3 is 3.33 here. On the line of 33 the third dash would start at 30 with 3 units left, so it
// stays blank; on the line of 37 there are 7 left, and it is drawn short with both heads. A blank
// remainder does not use up a turn: after the vertex at 18 comes the second dash, without heads,
// and then the third with them.
TEST(PrnKabel, PutsHeadsOnEveryOtherDash) {
  const Heads along{0, 0}, down{downAngle(), 0}, twin{0, 1};
  const struct {
    const char* what;
    Pts pts;
    uint8_t double2;
    Script want;
  } cases[] = {
      {"3 Dash + 2 Gap: the first and the third dash carry a head at each end",
       {{0, 0}, {40, 0}},
       0,
       along.arier(0, 0) + line(0, 0, 10, 0) + along.avan(10, 0) + line(15, 0, 25, 0) +
           along.arier(30, 0) + line(30, 0, 40, 0) + along.avan(40, 0)},
      {"double heads",
       {{0, 0}, {40, 0}},
       1,
       twin.arier(0, 0) + line(0, 0, 10, 0) + twin.avan(10, 0) + line(15, 0, 25, 0) +
           twin.arier(30, 0) + line(30, 0, 40, 0) + twin.avan(40, 0)},
      {"a remainder of at most Dash/3 stays blank; the next dash begins at the vertex",
       {{0, 0}, {18, 0}, {18, 30}},
       0,
       along.arier(0, 0) + line(0, 0, 10, 0) + along.avan(10, 0) + line(18, 0, 18, 10) +
           down.arier(18, 15) + line(18, 15, 18, 25) + down.avan(18, 25)},
      {"the line simply ends blank after a short remainder",
       {{0, 0}, {33, 0}},
       0,
       along.arier(0, 0) + line(0, 0, 10, 0) + along.avan(10, 0) + line(15, 0, 25, 0)},
      {"a longer remainder on the last segment gets its head at the last point",
       {{0, 0}, {37, 0}},
       0,
       along.arier(0, 0) + line(0, 0, 10, 0) + along.avan(10, 0) + line(15, 0, 25, 0) +
           along.arier(30, 0) + line(30, 0, 37, 0) + along.avan(37, 0)},
      {"a whole segment inside a dash has no heads; the dash's rest ends in one",
       {{0, 0}, {6, 0}, {6, 30}},
       0,
       line(0, 0, 6, 0) + line(6, 0, 6, 4) + Heads{downAngle(), 0}.avan(6, 4) + line(6, 9, 6, 19) +
           down.arier(6, 24) + line(6, 24, 6, 30) + down.avan(6, 30)},
  };
  for (const auto& c : cases)
    EXPECT_EQ(draw([&](Canvas& cv) { PrnKabel(cv, c.pts, kGap, kDash, 4, c.double2); }), c.want)
        << c.what;
}

TEST(MarkWalkers, PatternsFarBelowACanvasUnitDrawTheLineSolid) {
  const Pts pts{{0, 0}, {50, 0}, {50, 50}};
  // One stroke for each segment and no dots, rings or heads among them.
  const Script solid = line(0, 0, 50, 0) + line(50, 0, 50, 50);
  const struct {
    const char* what;
    // Each lambda has a type of its own, so std::function is what lets them share a table. At a
    // period of 2e-9 the line of 100 units would take some 5e10 periods, so this test also shows
    // that the walkers do not step through them one by one.
    std::function<void(Canvas&)> f;
  } cases[] = {
      {"PrnGranObl", [&](Canvas& c) { PrnGranObl(c, pts, 1e-9, 1e-9, 1, 3); }},
      {"PrnGazoprd", [&](Canvas& c) { PrnGazoprd(c, pts, 1e-9, 1e-9, 3, 1, 1); }},
      {"PrnKiariz", [&](Canvas& c) { PrnKiariz(c, pts, 1e-9, 1e-9, 2, 2); }},
      {"PrnKiariz, a ring every 256 gaps of almost nothing",
       [&](Canvas& c) { PrnKiariz(c, pts, 1e-15, 1e-3, 2, 0); }},
      {"PrnOgrMetFund5", [&](Canvas& c) { PrnOgrMetFund5(c, pts, 1e-9, 1e-9, 2, 1); }},
      {"PrnKabel", [&](Canvas& c) { PrnKabel(c, pts, 1e-9, 1e-9, 4, 1); }},
  };
  for (const auto& c : cases) EXPECT_EQ(draw(c.f), solid) << c.what;
}

// A step of zero never shortens what is left of the segment, so a loop that waits for the
// remainder to run out would spin forever. A walker that lost its stop would show up here as a
// hang, not as a failed check.
TEST(MarkWalkers, SizesThatCannotEndStopTheWalk) {
  const Pts pts{{0, 0}, {50, 0}, {50, 50}};
  // Each returns; what they draw before the walk stops is the plain walker's business.
  draw([&](Canvas& c) { PrnGranObl(c, pts, 0, 0, 1, 3); });
  draw([&](Canvas& c) { PrnGazoprd(c, pts, 0, 0, 1, 1, 1); });
  draw([&](Canvas& c) { PrnKiariz(c, pts, 0, 0, 1, 1); });
  // A negative gap with a zero dash takes the pen backwards, so the remainder would grow instead
  // of shrinking.
  draw([&](Canvas& c) { PrnKiariz(c, pts, -1, 0, 1, 0); });
  draw([&](Canvas& c) { PrnOgrMetFund5(c, pts, 0, 0, 1, 1); });
  draw([&](Canvas& c) { PrnKabel(c, pts, 0, 0, 4, 0); });
  SUCCEED();
}

}  // namespace
