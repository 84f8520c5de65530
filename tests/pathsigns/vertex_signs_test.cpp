/*
 * Pins the exact strokes that seven sign routines put on a canvas. Each case hands a small
 * polyline and its sizes to a routine through drawn, which runs it on a fresh recording canvas and
 * returns the calls as text; join, line and box build the expected text, so call order, rounding
 * and the split into moveTo and lineTo all count. The cases go from worked geometry to repeated or
 * too few points, extreme and NaN sizes, and last the same routines reached through the loaded
 * library.
 */
#include "vertex_signs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "rect_marks.h"

namespace {

using topo::Canvas;
using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;
using Draw = std::function<void(Canvas&)>;

Script drawn(const Draw& draw) {
  topo::RecordingCanvas rc;
  draw(rc);
  return rc.script();
}

// Parts are spliced flat into one list. line already gives a Script of two entries, while box
// gives a single string, so a lone box has to be put in braces to become a part.
Script join(std::initializer_list<Script> parts) {
  Script all;
  for (const Script& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The moveTo is expected even where the previous stroke ended at the same point, so a routine that
// simply continued its polyline would fail the comparison.
Script line(int x1, int y1, int x2, int y2) {
  return {"moveTo " + std::to_string(x1) + " " + std::to_string(y1),
          "lineTo " + std::to_string(x2) + " " + std::to_string(y2)};
}

std::string box(const char* op, int x1, int y1, int x2, int y2) {
  return std::string(op) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
         std::to_string(x2) + " " + std::to_string(y2);
}

// The worked cases of the three signs that read a fixed number of points.
TEST(VertexSigns, CrossBarAndMiddleStrokes) {
  const struct {
    const char* what;
    Draw draw;
    Script want;
  } cases[] = {
      {"the cross sits at the mean of all points but the second",
       [](Canvas& c) {
         // Without the second point the sums are x = 0+20+0+0 = 20 and y = 0+10+10+0 = 20, over 4
         // points: the centre is (5, 5), with arms of 2 either way.
         CimetierPrn(c, Pts{{0, 0}, {20, 0}, {20, 10}, {0, 10}, {0, 0}}, 2);
       },
       join({line(0, 0, 20, 0), line(20, 0, 20, 10), line(20, 10, 0, 10), line(0, 10, 0, 0),
             line(7, 5, 3, 5), line(5, 3, 5, 7)})},
      {"a break hides its two segments but still counts in the mean (2.75, 5)",
       [](Canvas& c) {
         // The point with x = -9 loses the segments to and from it, yet x = (0+20-9+0)/4 = 2.75
         // still includes it and rounds to 3.
         CimetierPrn(c, Pts{{0, 0}, {20, 0}, {20, 10}, {-9, 10}, {0, 0}}, 2);
       },
       join({line(0, 0, 20, 0), line(20, 0, 20, 10), line(5, 5, 1, 5), line(3, 3, 3, 7)})},
      {"the mean (2.5, 1.5) rounds halves to even",
       [](Canvas& c) {
         // 5/2 and 3/2 both become 2; rounding halves upwards would put the centre at x = 3.
         CimetierPrn(c, Pts{{0, 0}, {99, 99}, {5, 3}}, 1);
       },
       join({line(0, 0, 99, 99), line(99, 99, 5, 3), line(3, 2, 1, 2), line(2, 1, 2, 3)})},
      {"one point: the cross alone",
       [](Canvas& c) {
         CimetierPrn(c, Pts{{4, 6}}, 3);
       },
       join({line(7, 6, 1, 6), line(4, 3, 4, 9)})},
      {"no points: nothing", [](Canvas& c) { CimetierPrn(c, Pts{}, 3); }, {}},
      {"the bar across the end runs from the mark side to the other",
       [](Canvas& c) {
         // Size 4 is the whole length of the bar, 2 to each side of the second point. The third
         // point leaves no stroke, so only the first two count.
         PrnPerehodPK(c, Pts{{0, 0}, {10, 0}, {99, 99}}, 4);
       },
       join({line(0, 0, 10, 0), line(10, 2, 10, -2)})},
      {"travelling down the mark side is -x",
       [](Canvas& c) {
         PrnPerehodPK(c, Pts{{0, 0}, {0, 10}}, 4);
       },
       join({line(0, 0, 0, 10), line(-2, 10, 2, 10)})},
      {"coincident points: the stroke without a bar",
       [](Canvas& c) {
         PrnPerehodPK(c, Pts{{5, 5}, {5, 5}}, 4);
       },
       line(5, 5, 5, 5)},
      {"one point: nothing",
       [](Canvas& c) {
         PrnPerehodPK(c, Pts{{5, 5}}, 4);
       },
       {}},
      {"back along the first segment, on along the second",
       [](Canvas& c) {
         // Both strokes start at the middle point and are 3 long: one runs back towards the first
         // point, the other on towards the third.
         PrnMestoShirn3(c, Pts{{0, 0}, {10, 0}, {10, 10}}, 3);
       },
       join({line(10, 0, 7, 0), line(10, 0, 10, 3)})},
      {"a third point on the second: the first stroke only",
       [](Canvas& c) {
         PrnMestoShirn3(c, Pts{{0, 0}, {10, 0}, {10, 0}}, 3);
       },
       line(10, 0, 7, 0)},
      {"a second point on the first: nothing at all",
       [](Canvas& c) {
         // The second segment has a direction here, but the first has none, and that alone
         // suppresses both strokes; in the case before, the lack of a second direction costs only
         // the second stroke.
         PrnMestoShirn3(c, Pts{{0, 0}, {0, 0}, {10, 10}}, 3);
       },
       {}},
      {"two points: nothing",
       [](Canvas& c) {
         PrnMestoShirn3(c, Pts{{0, 0}, {10, 0}}, 3);
       },
       {}},
  };
  for (const auto& c : cases) EXPECT_EQ(drawn(c.draw), c.want) << c.what;
}

// ArrowSize 4: S1 = 10, S2 = 3.36, whose barbs reach (2.91, 1.68) back from the tip.
TEST(VertexSigns, PowerLineWithRoundPylons) {
  // The segments are 30, 15 and 30 long. Forward barbs end at 10 - 2.91 = 7.09, so 7, and 1.68 to
  // the side, so 2; the backward tip is 30 - 10 = 20 with barbs at 22.91, so 23. Round pylons take
  // the first size, 3, as their radius.
  const Pts pts = {{0, 0}, {30, 0}, {30, 15}, {60, 15}};
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep10(c, pts, 3, 2, 4, 1); }),
            join({{box("ellipse", -3, -3, 3, 3)},
                  line(0, 0, 30, 0),
                  line(10, 0, 7, -2),  // forward head at 10
                  line(10, 0, 7, 2),
                  line(20, 0, 23, 2),  // backward head at 20
                  line(20, 0, 23, -2),
                  {box("ellipse", 27, -3, 33, 3)},
                  line(30, 0, 30, 15),  // 15 long: the forward head only
                  line(30, 10, 32, 7),
                  line(30, 10, 28, 7),
                  {box("ellipse", 27, 12, 33, 18)},
                  line(30, 15, 60, 15),  // the last segment: the forward head only
                  line(40, 15, 37, 13),
                  line(40, 15, 37, 17)}));
  // A segment shorter than S1 gets no head; a repeated point is left out whole, pylon
  // included; the last point gets no pylon.
  EXPECT_EQ(drawn([&](Canvas& c) {
              // The repeat is skipped and drawing goes on with the next segment, so one pylon
              // appears at the origin, not two. That segment is 9 long, under S1 = 10.
              PrnLep10(c, Pts{{0, 0}, {0, 0}, {9, 0}}, 3, 2, 4, 1);
            }),
            join({{box("ellipse", -3, -3, 3, 3)}, line(0, 0, 9, 0)}));
}

TEST(VertexSigns, PowerLineWithRectangularPylons) {
  // Half-length W div 2 along the segment (-5 div 2 = -2), half-width H across it.
  const auto rectFill = [](int32_t l, int32_t w, int32_t x, int32_t y, double a) {
    // The turned rectangle is not written out by hand: the expected corners come from PrnRectFill
    // itself, so the case fixes the half sizes, centre and angle rather than the corner rounding.
    return drawn([=](Canvas& c) { topo::path::PrnRectFill(c, l, w, x, y, a); });
  };
  EXPECT_EQ(drawn([](Canvas& c) {
              // 5 div 2 = 2 gives x from -2 to 2, and H = 3 is used unhalved for y from -3 to 3.
              PrnLep10(c, Pts{{0, 0}, {8, 0}}, 5, 3, 4, 0);
            }),
            join({{"polygon -2 -3 2 -3 2 3 -2 3"}, line(0, 0, 8, 0)}));
  EXPECT_EQ(drawn([](Canvas& c) {
              // The division truncates towards zero; rounding down would give -3 and another
              // rectangle.
              PrnLep10(c, Pts{{0, 0}, {0, 8}}, -5, 3, 4, 0);
            }),
            join({rectFill(-2, 3, 0, 0, M_PI / 2), line(0, 0, 0, 8)}));
}

// ArrowSize 2: S1 = 8, barbs of 2 ((1.73, 1) back), second heads of 1.5 behind by Ri(1.5) = 2.
TEST(VertexSigns, PowerLineWithPylonOptions) {
  // Unlike PrnLep10, the line stops one pylon radius short of both vertices, so it runs from 2 to
  // 18. Heads sit at 8 and 20 - 8 = 12, with barbs at 6.27 and 13.73, so 6 and 14. The second
  // segment, 15 long, gets no head.
  const Pts pts = {{0, 0}, {20, 0}, {20, 15}};
  const Script firstSegment = join({line(2, 0, 18, 0), line(8, 0, 6, -1), line(8, 0, 6, 1)});
  const Script backHead = join({line(12, 0, 14, 1), line(12, 0, 14, -1)});
  const Script secondSegment = join({{box("ellipse", 18, -2, 22, 2)}, line(20, 2, 20, 13)});
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep5(c, pts, 2, 3, 2, 1, 0, 0); }),
            join({{box("ellipse", -2, -2, 2, 2)}, firstSegment, backHead, secondSegment}));
  // The added flag doubles each head: the extra tips are at 8 - 2 = 6 and 12 + 2 = 14. Barbs of
  // 1.5 reach (1.30, 0.75) back, giving x = 4.7 and 15.3, so 5 and 15, and 1 to the side.
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep5(c, pts, 2, 3, 2, 1, 1, 0); }),
            join({{box("ellipse", -2, -2, 2, 2)},
                  firstSegment,
                  line(6, 0, 5, -1),
                  line(6, 0, 5, 1),
                  backHead,
                  line(14, 0, 15, 1),
                  line(14, 0, 15, -1),
                  secondSegment}));
  // Round pylons with a dot of Round(0.1 ArrowSize); too short for heads.
  EXPECT_EQ(drawn([&](Canvas& c) {
              PrnLep5(c, Pts{{0, 0}, {20, 0}}, 4, 3, 10, 1, 0, 1);
            }),
            (Script{box("ellipse", -4, -4, 4, 4), box("ellipse", -1, -1, 1, 1), "moveTo 4 0",
                    "lineTo 16 0"}));
  // The rectangles are turned by -Ang: the framed one takes (W, H) as half-width and
  // half-length, the filled one as half-length and half-width.
  const Pts down = {{0, 0}, {0, 20}};
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep5(c, down, 2, 5, 10, 0, 0, 1); }),
            join({drawn([](Canvas& c) { topo::path::PrnRectFrame(c, 2, 5, 0, 0, -M_PI / 2); }),
                  line(0, 2, 0, 18)}));
  // The line runs along y, so W = 2 spans y from -2 to 2 and H = 5 spans x from -5 to 5. The line
  // starts at y = 2, on the rectangle's edge.
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep5(c, down, 2, 5, 10, 0, 0, 0); }),
            join({{"polygon -5 2 -5 -2 5 -2 5 2"}, line(0, 2, 0, 18)}));
}

// D = 4: r = 1, poles of 2, S = 16.
TEST(VertexSigns, PolesAndDots) {
  // On the segment of 40 the dots are at 16 and 40 - 16 = 24, and the line leaves out the pole
  // radius of 2 at both ends. The segment of 30 is shorter than two steps of 16 and gets no dots;
  // the last point gets no pole.
  const Pts pts = {{0, 0}, {40, 0}, {40, 30}};
  EXPECT_EQ(drawn([&](Canvas& c) { PrnSvjaz5(c, pts, 4, 1); }),
            join({line(2, 0, 38, 0),
                  {box("ellipse", -2, -2, 2, 2), box("ellipse", 15, -1, 17, 1),
                   box("ellipse", 23, -1, 25, 1)},
                  line(40, 2, 40, 28),
                  {box("ellipse", 38, -2, 42, 2)}}));
  EXPECT_EQ(drawn([&](Canvas& c) {
              // With the last flag 0 the pole is recorded as an arc over the same box instead of
              // an ellipse.
              PrnSvjaz5(c, Pts{{0, 0}, {30, 0}}, 4, 0);
            }),
            join({line(2, 0, 30 - 2, 0), {"arc -2 -2 2 2 2 2 2 2"}}));
  // r = Round(D/4) halves to even: D = 6 gives r = 2 and poles of 4, D = 2 gives 0.
  EXPECT_EQ(drawn([&](Canvas& c) {
              PrnSvjaz5(c, Pts{{0, 0}, {30, 0}}, 6, 1);
            }),
            join({line(4, 0, 26, 0), {box("ellipse", -4, -4, 4, 4)}}));
  EXPECT_EQ(drawn([&](Canvas& c) {
              // 2/4 = 0.5 rounds to 0, so poles and dots shrink to single points but are still
              // drawn, and the line keeps its full length. The dots are at 8 and 30 - 8 = 22.
              PrnSvjaz5(c, Pts{{0, 0}, {30, 0}}, 2, 1);
            }),
            join({line(0, 0, 30, 0),
                  {box("ellipse", 0, 0, 0, 0), box("ellipse", 8, 0, 8, 0),
                   box("ellipse", 22, 0, 22, 0)}}));
}

TEST(VertexSigns, FlumeSupportsStopAtARepeatedPoint) {
  // W = 3, S = 20: squares from 10 behind to 10 ahead, 3 to 23 off the line; dots of
  // Round(2.5) = 2 at Round(3 + 10) = 13 off.
  const Script support = join({{"moveTo -10 -3", "lineTo -10 -23", "lineTo 10 -23", "lineTo 10 -3",
                                box("ellipse", -2, -15, 2, -11)},
                               {"moveTo -10 3", "lineTo -10 23", "lineTo 10 23", "lineTo 10 3",
                                box("ellipse", -2, 11, 2, 15)}});
  EXPECT_EQ(drawn([](Canvas& c) {
              // The zero-length segment ends the whole run: the third point gets no support
              // although the segment after it has a direction. PrnLep10 differs, as it skips a
              // repeat and carries on.
              PrnLotok5(c, Pts{{0, 0}, {20, 0}, {20, 0}, {40, 0}}, 3, 20);
            }),
            support);
  // Without the repeat the second vertex gets its support too, and the last none.
  const Script both = drawn([](Canvas& c) { PrnLotok5(c, Pts{{0, 0}, {20, 0}, {40, 0}}, 3, 20); });
  // An assertion, not an expectation, because the lines below index into the script. One support
  // is 10 entries, so entry 10 opens the second one, at x = 20 - 10 = 10.
  ASSERT_EQ(both.size(), 2 * support.size());
  EXPECT_EQ(both[0], support[0]);
  EXPECT_EQ(both[support.size()], "moveTo 10 -3");
  // Along +y the left side (Ang - pi/2) is +x.
  EXPECT_EQ(drawn([](Canvas& c) { PrnLotok5(c, Pts{{0, 0}, {0, 20}}, 3, 20); })[0], "moveTo 3 -10");
}

TEST(VertexSigns, TooFewPointsDrawNothing) {
  for (const Pts& pts : {Pts{}, Pts{{5, 5}}}) {
    EXPECT_EQ(drawn([&](Canvas& c) {
                // The six routines share one canvas, so a stroke from any of them fails the case.
                // CimetierPrn is left out because it draws its cross even for a single point.
                PrnLep10(c, pts, 3, 2, 4, 1);
                PrnLep5(c, pts, 3, 2, 4, 1, 1, 1);
                PrnSvjaz5(c, pts, 4, 1);
                PrnLotok5(c, pts, 3, 4);
                PrnPerehodPK(c, pts, 4);
                PrnMestoShirn3(c, pts, 4);
              }),
              Script{});
  }
}

TEST(VertexSigns, ExtremeSizesWrapAndNonFiniteSizesRaise) {
  const int32_t big = std::numeric_limits<int32_t>::max();
  const Pts pts = {{0, 0}, {1000, 0}};
  // The pylon box wraps in 32 bits, like the device sums it stands for.
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLep10(c, pts, big, 0, 1000, 1); })[0],
            box("ellipse", -big, -big, big, big));
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLotok5(c, Pts{{5, 0}, {9, 0}}, 0, 16); }).size(), 10u);
  // Centre plus arm is twice the 32-bit maximum here; the case asks only that nothing is raised
  // and fixes no coordinates.
  EXPECT_NO_THROW(drawn([&](Canvas& c) { CimetierPrn(c, Pts{{big, 0}}, big); }));
  // The supports' dot distance W + S/2 exceeds 32 bits without failing an empty line.
  EXPECT_EQ(drawn([&](Canvas& c) { PrnLotok5(c, Pts{}, big, big); }), Script{});
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // The line is 1000 long, so the size is really needed; a NaN has to end in MathError and not in
  // a coordinate.
  EXPECT_THROW(drawn([&](Canvas& c) { PrnLep5(c, pts, 1, 1, nan, 1, 0, 0); }), topo::MathError);
  EXPECT_THROW(drawn([&](Canvas& c) { PrnSvjaz5(c, pts, nan, 1); }), topo::MathError);
  EXPECT_THROW(drawn([&](Canvas& c) { PrnPerehodPK(c, pts, nan); }), topo::MathError);
}

TEST(VertexSigns, DrawThroughThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  for (const char* name : {"CimetierPrn", "PrnPerehodPK", "PrnMestoShirn3", "PrnLep10", "PrnLep5",
                           "PrnSvjaz5", "PrnLotok5"}) {
    // Looks the names up as plain text, so a routine that is no longer exported under its exact
    // name is reported by that name.
    EXPECT_NE(lib.sym(name), nullptr) << name;
  }
  const Pts pts = {{0, 0}, {40, 0}};
  // Checks that the loaded routine and the linked one draw alike; the strokes themselves are fixed
  // by the tests above.
  EXPECT_EQ(
      drawn([&](Canvas& c) { lib.fn<topokit::PrnSvjaz5Fn>(topokit::kPrnSvjaz5)(c, pts, 4, 0); }),
      drawn([&](Canvas& c) { PrnSvjaz5(c, pts, 4, 0); }));
  EXPECT_EQ(drawn([&](Canvas& c) {
              // The three flags are set so that the round pylon, its dot and the second heads are
              // all drawn through the library.
              lib.fn<topokit::PrnLep5Fn>(topokit::kPrnLep5)(c, pts, 2, 3, 2, 1, 1, 1);
            }),
            drawn([&](Canvas& c) { PrnLep5(c, pts, 2, 3, 2, 1, 1, 1); }));
}

}  // namespace
