/*
 * Checks towers, masts, spires and a chimney, from ordinary sizes down to ones where vertices
 * collapse and up to the limits of a 32-bit integer. Scripts that several rows need, the mast of
 * 30 and the spire of 10, are constants which the rows extend with waves or wings. Later tests
 * deal with the waves flag as a whole byte and with products too large for 32 bits.
 */
#include <climits>
#include <cmath>

#include "catalogue_second_cases.h"
#include "towers_masts.h"

namespace {

using namespace cat2;
using namespace topo::ps;

// Serves as the whole result without waves and as the first part with them, so the waves must come
// after the mast and its base line. The base line reaches twice as far as the foot of the mast: 10
// against 5 here, 2 against 1 in the row for size 10.
const Script kMast30 =
    cat({polygon({{0, 0}, {-5, 0}, {-1, -30}, {1, -30}, {5, 0}}), path({{-10, 0}, {10, 0}})});

// The spire of size 10: c = 8, d = 12, e = 5, f = 55, g = 65, h = Round(3.5) = 4,
// j = Round(7.05) = 7.
const Script kSpire10 =
    cat({polygon({{-8, 0}, {-8, -12}, {-5, -12}, {0, -55}, {5, -12}, {8, -12}, {8, 0}}),
         path({{-5, -65}, {-10, -65}}), path({{5, -65}, {10, -65}}), path({{0, -70}, {0, -75}}),
         path({{0, -60}, {0, -55}}), path({{-4, -61}, {-7, -57}}), path({{4, -61}, {7, -57}}),
         path({{-4, -69}, {-7, -73}}), path({{4, -69}, {7, -73}}), ring(5, 0, -65)});

TEST(TowersMasts, DrawTheirEntries) {
  // Vertices that coincide are still recorded, so the number of points does not depend on the
  // size. The mast of 10 lists (0, -10) twice, the spike of 2 returns to (0, 0), and the chimney
  // of 2 keeps four and eight points although all of them are zero.
  const Case cases[] = {
      {"mast without waves: the mast and its base only",
       [](topo::Canvas& c) { ZnSpikeWaves(c, 0, 0, 30, 0, 0); }, kMast30},
      {"mast of 30 with waves: m = 6, e = 2, g = 3, j = 2, l = 2, p = 3",
       [](topo::Canvas& c) { ZnSpikeWaves(c, 0, 0, 30, 0, 1); },
       cat({kMast30, path({{2, -36}, {5, -34}}), path({{4, -40}, {10, -40}, {11, -38}}),
            path({{5, -45}, {11, -44}, {14, -42}, {17, -40}})})},
      {"mast of 10: the top is a single point",
       [](topo::Canvas& c) { ZnSpikeWaves(c, 0, 0, 10, 0, 0); },
       cat({polygon({{0, 0}, {-1, 0}, {0, -10}, {0, -10}, {1, 0}}), path({{-2, 0}, {2, 0}})})},
      {"spike of 2: Round(0.5) = 0 and the triangle is a segment",
       [](topo::Canvas& c) { ZnSpike(c, 0, 0, 2, 0); }, polygon({{0, 0}, {0, -2}, {0, 0}})},
      {"spire of size 10", [](topo::Canvas& c) { ZnSpireStar(c, 0, 0, 10); }, kSpire10},
      {"winged spire: the wings, then the spire",
       [](topo::Canvas& c) { ZnSpireStarWings(c, 0, 0, 10); },
       cat({polygon({{-15, 0}, {-30, -18}, {-5, -12}, {5, -12}, {30, -18}, {15, 0}}), kSpire10})},
      {"chimney of size 2: both polygons on the point",
       [](topo::Canvas& c) { ZnChimneySmoke(c, 0, 0, 2); },
       cat({polygon({{0, 0}, {0, 0}, {0, 0}, {0, 0}}),
            polygon({{0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}, {0, 0}})})},
      {"chimney of size 6: c = Round(1.5) = 2", [](topo::Canvas& c) { ZnChimneySmoke(c, 0, 0, 6); },
       cat({polygon({{-2, 0}, {-2, -16}, {2, -16}, {2, 0}}), polygon({{0, -20},
                                                                      {0, -22},
                                                                      {2, -26},
                                                                      {6, -28},
                                                                      {8, -32},
                                                                      {8, -28},
                                                                      {6, -24},
                                                                      {2, -22}})})},
      {"ring mast: fork at 11S, bar at 9S", [](topo::Canvas& c) { ZnRingMast(c, 0, 0, 1, 0); },
       cat({ring(2, 0, 0), path({{0, -2}, {0, -11}, {2, -12}, {3, -11}}),
            path({{0, -11}, {-2, -12}, {-3, -11}}), path({{-2, -9}, {2, -9}})})},
      {"star on a stem: the cross, then the second slanted stroke",
       [](topo::Canvas& c) { ZnRingDiscStemStar(c, 0, 0, 2, 1, 0); },
       cat({ring(2, 0, 0), disc(1, 0, 0), path({{0, -2}, {0, -12}}), path({{-2, -6}, {2, -12}}),
            path({{2, -6}, {-2, -12}})})},
  };
  expectCases(cases);
}

// The flag is a byte in which zero alone means no waves. The value 2 rules out a comparison with
// 1, and 255 rules out reading the byte as a negative number and asking for a positive one. The
// cast to int in the message keeps the byte from being printed as a character.
TEST(TowersMasts, AnyNonZeroWavesFlagDrawsTheWaves) {
  for (uint8_t w : {1, 2, 255})
    EXPECT_EQ(drawn([=](topo::Canvas& c) { ZnSpikeWaves(c, 0, 0, 30, 0.3, w); }),
              drawn([](topo::Canvas& c) { ZnSpikeWaves(c, 0, 0, 30, 0.3, 1); }))
        << int(w);
}

// Signed overflow is undefined in C++, so the products have to wrap in unsigned arithmetic. The
// expected value is multiplied out in 64 bits first and then cut to 32: -35 * (2^31 - 1) leaves
// 2^31 + 35 modulo 2^32, which reads as -2147483613 when signed.
TEST(TowersMasts, SizesNearTheIntegerLimitWrapInsteadOfOverflowing) {
  // 35 S does not fit in 32 bits; the vertex wraps as the device-point sums do.
  topo::RecordingCanvas rc;
  // The pole has to be drawn first on this canvas, since the check below picks the third recorded
  // call by its index. For the two calls after it the test asks only that they return.
  ZnBigRingPole(rc, 0, 0, INT32_MAX, 0);
  ZnRingMast(rc, 0, 0, INT32_MIN, 0.5);
  ZnPillarHook(rc, 0, 0, INT32_MAX, 1.0);
  EXPECT_FALSE(rc.calls().empty());
  // The pole's top, -35 S wrapped: -35 * (2^31 - 1) mod 2^32.
  EXPECT_EQ(rc.script()[2], "lineTo 0 " + std::to_string(int32_t(uint32_t(-35LL * INT32_MAX))));
}

}  // namespace
