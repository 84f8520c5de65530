/*
 * Compares, call by call, what arrow-like and boxed symbols record on a canvas with the primitives
 * expected of them. Each table row pairs one drawing call with a script built by path, ring, disc
 * and polygon, and expectCases gives every row a fresh canvas. Whole scripts are compared, so the
 * order of the strokes counts as much as their coordinates. A second test covers sizes and angles
 * that are not finite.
 */
#include <cmath>

#include "catalogue_second_cases.h"
#include "turned_arrows.h"

namespace {

using namespace cat2;
using namespace topo::ps;

TEST(TurnedArrows, DrawTheirEntries) {
  // Rows drawn at (0, 0) list plain offsets from the point. Angles are in radians and y grows
  // downwards, so a quarter turn takes (u, v) to (-v, u): the stem top (0, -15) of the upright
  // half pie becomes (15, 0) in the next row.
  const Case cases[] = {
      {"half pie of G = 10 upright: the right half is filled, the stem runs up its edge",
       [](topo::Canvas& c) { ZnRingHalfPie(c, 0, 0, 10, 0); },
       cat({path({{0, 0}, {0, -15}}), ring(10, 0, 0), {"pie -10 -10 10 10 0 10 0 -10"}})},
      {"half pie at a quarter turn: the end point takes only the stem top's x",
       [](topo::Canvas& c) { ZnRingHalfPie(c, 0, 0, 10, M_PI / 2); },
       cat({path({{0, 0}, {15, 0}}), ring(10, 0, 0), {"pie -10 -10 10 10 0 10 15 -10"}})},
      {"lightning arrow of G = 2: g = 0 puts the barbs on the axis",
       [](topo::Canvas& c) { ZnLightningArrow(c, 0, 0, 2, 0); },
       cat({path({{0, -1}, {0, -6}, {-2, -4}, {-2, -7}}), path({{0, -2}, {0, -1}, {0, -2}})})},
      {"dot grid of G = 9: q = 3, c = 2, e = 4, f = 3, h = 6, j = 9, g = 1",
       [](topo::Canvas& c) { ZnDotsGridBox(c, 0, 0, 9, 0); },
       cat({path({{0, -2}, {9, -2}}), path({{0, -4}, {9, -4}}), path({{0, 2}, {9, 2}}),
            path({{0, 4}, {9, 4}}), path({{9, 4}, {9, -4}}), disc(1, -3, -2), disc(1, -3, 2),
            disc(1, -6, -2), disc(1, -6, 2), disc(1, -9, -2), disc(1, -9, 2)})},
      {"zigzag tail of S = 3: both joining strokes start at the disc's lowest point",
       [](topo::Canvas& c) { ZnDiscZigzagTail(c, 0, 0, 3, 0); },
       cat({disc(3, 0, 0), path({{0, 3}, {1, 4}, {0, 5}, {1, 6}}), path({{0, 3}, {1, 4}}),
            path({{0, 3}, {1, 4}})})},
      {"hull at a quarter turn: the deckhouse (-v) points to +x",
       [](topo::Canvas& c) { ZnShipHull(c, 0, 0, 1, M_PI / 2); },
       polygon({{-1, -3}, {1, -5}, {1, -1}, {3, -1}, {3, 1}, {1, 1}, {1, 5}, {-1, 3}})},
      {"triangle pointing down with a dot of S div 10",
       [](topo::Canvas& c) { ZnTriangleDownDot(c, 0, 0, 10, 0); },
       cat({path({{-10, -5}, {10, -5}, {0, 7}, {-10, -5}}), disc(1, 0, 0)})},
      {"hatched arrow of S = 2", [](topo::Canvas& c) { ZnArrowHatched(c, 0, 0, 2, 0); },
       cat({path({{-6, 0}, {12, 0}, {10, -1}}), path({{10, 1}, {12, 0}}), path({{-7, 2}, {-6, 0}}),
            path({{-5, 2}, {-4, 0}}), path({{-3, 2}, {-2, 0}}), path({{-1, 2}, {0, 0}})})},
      {"chevron opening downwards", [](topo::Canvas& c) { ZnChevronTurned(c, 5, 5, 3, 4, 0); },
       path({{2, 9}, {5, 5}, {8, 9}})},
  };
  expectCases(cases);
}

// The three calls share one canvas, so the closing check shows that none of them recorded anything
// before it threw; a routine that tested its numbers halfway through the figure would leave calls
// behind.
TEST(TurnedArrows, ANonFiniteSizeOrAngleRaisesBeforeAnythingIsDrawn) {
  topo::RecordingCanvas rc;
  EXPECT_THROW(ZnCrescentDot(rc, 0, 0, NAN, 0), topo::MathError);
  EXPECT_THROW(ZnDotsGridBox(rc, 0, 0, INFINITY, 0), topo::MathError);
  EXPECT_THROW(ZnSlantVee(rc, 0, 0, 3, NAN), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
}

}  // namespace
