/*
 * Checks the symbols laid on a segment of two points, and two placed by a single position, by
 * comparing the commands they record with literal lists. Functions that take only a canvas and
 * points go through onSegment; MostOs with its code, RodnikL with a size and an angle, and
 * EshlLineDisp are called directly under drawn. Screen y grows downwards, so a positive angle
 * turns +x towards +y.
 */
#include "segment_signs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "screen_support.h"

namespace {

using namespace screentest;
using topo::Canvas;
using topo::RNn;

using SegmentFn = void (*)(Canvas&, std::span<const RNn>);

Script onSegment(SegmentFn f, Pts pts) {
  return drawn([&](Canvas& c) { f(c, pts); });
}

// At 22.5 degrees a barb goes 5.54 px back and 2.3 px aside, hence x = 14 at the end (from 14.46)
// and 6 at the start. The start's barbs come in the opposite order, +y first, because the
// direction there is turned by half a turn.
TEST(SegmentSigns, DrawTheirFiguresOnAHorizontalSegment) {
  const Pts seg{{0, 0}, {20, 0}};
  const Script line = strokeOf(0, 0, 20, 0);
  // 6 cos 30 = 5.2 and 6 sin 30 = 3, so the barbs end at x = 14.8, rounded to 15, and 3 px off the
  // line. The barb on the -y side is drawn first.
  const Script head = join({strokeOf(20, 0, 15, -3), strokeOf(20, 0, 15, 3)});
  const struct {
    const char* what;
    SegmentFn f;
    Script want;
  } cases[] = {
      {"flow arrow: 6 px barbs at 30 degrees on the end", NaprTechen, join({line, head})},
      {"drainage: the flow arrow and a bar across the start", Drenaj,
       join({line, head, strokeOf(0, 4, 0, -4)})},
      {"passage: a bar across the end", D_PerehodPK, join({line, strokeOf(20, 4, 20, -4)})},
      {"width of a place: barbs at 22.5 degrees on both ends", MestoShirn,
       join({line, strokeOf(20, 0, 14, -2), strokeOf(20, 0, 14, 2), strokeOf(0, 0, 6, 2),
             strokeOf(0, 0, 6, -2)})},
      {"footbridge: the axis with splayed ends",
       MostPesh,
       {"moveTo -3 -3", "lineTo 0 0", "lineTo 20 0", "lineTo 23 -3", "moveTo -3 3", "lineTo 0 0",
        "moveTo 20 0", "lineTo 23 3"}},
  };
  for (const auto& c : cases) EXPECT_EQ(onSegment(c.f, seg), c.want) << c.what;
}

TEST(SegmentSigns, GreenhouseBandAndItsMiddleBar) {
  EXPECT_EQ(onSegment(Parnik, {{0, 0}, {10, 0}}),
            (Script{"moveTo 0 0", "lineTo 0 2", "lineTo 10 2", "lineTo 10 0", "moveTo 0 0",
                    "lineTo 0 -2", "lineTo 10 -2", "lineTo 10 0", "moveTo 5 2", "lineTo 5 -2"}));
  // The middle 2.5 goes to the even 2.
  const Script odd = onSegment(Parnik, {{0, 0}, {5, 0}});
  // The middle bar is drawn last, so its two commands are the tail of the script.
  EXPECT_EQ(Script(odd.end() - 2, odd.end()), strokeOf(2, 2, 2, -2));
}

TEST(SegmentSigns, BridgeIsEightPixelsLongButForTheSpanningCodes) {
  const Pts seg{{0, 0}, {20, 0}};
  const auto bridge = [&](int32_t code) { return drawn([&](Canvas& c) { MostOs(c, seg, code); }); };
  // Each side runs 3 px off the axis and splays out to 6 px at 3 px beyond either end; the length
  // l is the one thing that varies.
  const auto sides = [](int l) {
    const std::string L = std::to_string(l), L3 = std::to_string(l + 3);
    return Script{"moveTo -3 -6", "lineTo 0 -3", "lineTo " + L + " -3", "lineTo " + L3 + " -6",
                  "moveTo -3 6",  "lineTo 0 3",  "lineTo " + L + " 3",  "lineTo " + L3 + " 6"};
  };
  // The odd codes here are neighbours of the spanning ones and still keep the fixed 8 px, although
  // the segment measures 20.
  for (int32_t code : {0, 1573, 1575, 1577, 1579}) EXPECT_EQ(bridge(code), sides(8)) << code;
  for (int32_t code : {1574, 1578}) EXPECT_EQ(bridge(code), sides(20)) << code;
}

TEST(SegmentSigns, TurnWithTheSegment) {
  // Downwards on the screen: U along +y, V across towards -x.
  EXPECT_EQ(drawn([](Canvas& c) {
              // A point U, V lands on 100 - V, 100 + U here, so the first one, -3, -6, becomes
              // 106, 97.
              MostOs(c, Pts{{100, 100}, {100, 120}}, 0);
            }),
            (Script{"moveTo 106 97", "lineTo 103 100", "lineTo 103 108", "lineTo 106 111",
                    "moveTo 94 97", "lineTo 97 100", "lineTo 97 108", "lineTo 94 111"}));
  EXPECT_EQ(onSegment(D_PerehodPK, {{0, 0}, {0, 20}}),
            join({strokeOf(0, 0, 0, 20), strokeOf(-4, 20, 4, 20)}));
}

TEST(SegmentSigns, CoincidentPointsDrawOnlyTheEmptyStroke) {
  const Pts same{{5, 5}, {5, 5}};
  for (SegmentFn f : {NaprTechen, Drenaj, D_PerehodPK})
    EXPECT_EQ(onSegment(f, same), strokeOf(5, 5, 5, 5));
  // Figures laid along the direction have none to follow.
  for (SegmentFn f : {MestoShirn, Parnik, MostPesh}) EXPECT_TRUE(onSegment(f, same).empty());
  EXPECT_TRUE(drawn([&](Canvas& c) { MostOs(c, same, 1574); }).empty());
}

TEST(SegmentSigns, FewerThanTwoPointsDrawNothing) {
  for (const Pts& pts : {Pts{}, Pts{{3, 4}}}) {
    for (SegmentFn f : {NaprTechen, Drenaj, D_PerehodPK, MestoShirn, Parnik, MostPesh})
      EXPECT_TRUE(onSegment(f, pts).empty());
    EXPECT_TRUE(drawn([&](Canvas& c) { MostOs(c, pts, 1574); }).empty());
  }
}

// With size s the tail runs through 0,2s then 0,3s then 2s,5s and -2s,7s, turned about the dot.
// For s = 2 the second point, 0,6, gives 10,16 at angle 0 and 4,10 at a quarter turn. The dot
// itself does not change.
TEST(SegmentSigns, SpringTailLeavesTheDotAcrossTheAngle) {
  EXPECT_EQ(
      drawn([](Canvas& c) { RodnikL(c, 10, 10, 2, 0.0); }),
      (Script{"ellipse 8 8 12 12", "moveTo 10 14", "lineTo 10 16", "lineTo 14 20", "lineTo 6 24"}));
  // At a right angle the tail runs to the left of the dot.
  EXPECT_EQ(
      drawn([](Canvas& c) { RodnikL(c, 10, 10, 2, M_PI / 2); }),
      (Script{"ellipse 8 8 12 12", "moveTo 6 10", "lineTo 4 10", "lineTo 0 14", "lineTo -4 6"}));
}

TEST(SegmentSigns, ScaleBarTicksEveryFortyPixels) {
  Script want = join({strokeOf(0, 0, 240, 0), strokeOf(0, 3, 240, 3)});
  // The bound is inclusive, which gives seven ticks, each from the second line at y = 3 across the
  // first to y = -3.
  for (int x = 0; x <= 240; x += 40) want = join({want, strokeOf(x, 3, x, -3)});
  EXPECT_EQ(drawn([](Canvas& c) { EshlLineDisp(c, 0, 0); }), want);
}

}  // namespace
