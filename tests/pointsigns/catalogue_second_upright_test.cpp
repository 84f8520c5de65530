/*
 * Covers symbols that take no angle, several of which choose their parts by a numeric code.
 * Constants hold the figure that different codes share, and the rows either expect it alone or add
 * the extra rings, rays or triangles of one code. The swamp dashes are checked twice against one
 * script, first by a direct call and then through the function looked up by name in the loaded
 * plug-in.
 */
#include "catalogue_second_cases.h"
#include "plugins.h"
#include "upright_figures.h"

namespace {

using namespace cat2;
using namespace topo::ps;

// The long-rayed ring of S = 2: c = Round(5.0) = 5, d = Round(1.5) = 2, e = Round(3.0) = 3.
const Script kLongRays2 =
    cat({ring(2, 0, 0), path({{0, -2}, {0, -5}}), path({{0, 2}, {0, 5}}), path({{-2, 0}, {-5, 0}}),
         path({{2, 0}, {5, 0}}), path({{-2, -2}, {-4, -3}}), path({{2, -2}, {4, -3}}),
         path({{-2, 2}, {-4, 3}}), path({{2, 2}, {4, 3}})});

// The bow tie of G = 10: c = 10, d = Round(6.9) = 7.
const Script kBowtie10 = cat({ring(10, 0, 0), polygon({{0, 0}, {-7, -7}, {-10, 0}, {-7, 7}}),
                              polygon({{0, 0}, {7, -7}, {10, 0}, {7, 7}})});
// Its two triangles: e = 7, f = 8.
const Script kBowtieTriangles =
    cat({polygon({{-10, -7}, {-5, -20}, {0, -10}}), polygon({{0, -8}, {4, -16}, {8, -8}})});

// The dot of size 3 has radius 0 but is still recorded as an ellipse with an empty box. Codes 50,
// 52 and 70 must give just this even though the rows pass 4 as the last argument; code 51 alone
// uses it, for rays running from 3 to 3 + 4 = 7.
const Script kRingDot3 = cat({ring(3, 0, 0), disc(0, 0, 0)});

// The star of S = 7: c = d = e = 0.
const Script kStar7 =
    polygon({{0, -7}, {0, 0}, {7, 0}, {0, 0}, {7, 7}, {0, 0}, {-7, 7}, {0, 0}, {-7, 0}, {0, 0}});

// Three rows at y = -3, 0 and 3 with half-lengths 6, 4 and 3, drawn from the top down and each
// from left to right.
const Script kZaboloch3 =
    cat({path({{-6, -3}, {6, -3}}), path({{-4, 0}, {4, 0}}), path({{-3, 3}, {3, 3}})});

TEST(UprightFigures, DrawTheirEntries) {
  // The place of the code differs between routines: before the coordinates for the ring dot and
  // the bow tie, after them for the long rays and the star. The bow tie has triangles for 113 and
  // 115 but none for 114, so a simple threshold would not do. The star gives the same figure for
  // 11, 2030 and -1. In the fountain the second row draws its left disc before the right one, and
  // the later rows do the opposite.
  const Case cases[] = {
      {"long rays, code 2262: no outer ring",
       [](topo::Canvas& c) { ZnRingLongRays(c, 0, 0, 2262, 2); }, kLongRays2},
      {"long rays, code 2261: the outer ring of 3S",
       [](topo::Canvas& c) { ZnRingLongRays(c, 0, 0, 2261, 2); }, cat({kLongRays2, ring(6, 0, 0)})},
      {"ring dot, code 50", [](topo::Canvas& c) { ZnRingDotCode(c, 50, 0, 0, 3, 4); }, kRingDot3},
      {"ring dot, code 52", [](topo::Canvas& c) { ZnRingDotCode(c, 52, 0, 0, 3, 4); }, kRingDot3},
      {"ring dot, code 70", [](topo::Canvas& c) { ZnRingDotCode(c, 70, 0, 0, 3, 4); }, kRingDot3},
      {"ring dot, code 51 with T = 4: dot of radius 0 and four rays of 4",
       [](topo::Canvas& c) { ZnRingDotCode(c, 51, 0, 0, 3, 4); },
       cat({kRingDot3, path({{-3, 0}, {-7, 0}}), path({{3, 0}, {7, 0}}), path({{0, -3}, {0, -7}}),
            path({{0, 3}, {0, 7}})})},
      {"bow tie, code 114: no triangles",
       [](topo::Canvas& c) { ZnRingBowtieCode(c, 114, 0, 0, 10); }, kBowtie10},
      {"bow tie, code 113: two triangles above",
       [](topo::Canvas& c) { ZnRingBowtieCode(c, 113, 0, 0, 10); },
       cat({kBowtie10, kBowtieTriangles})},
      {"bow tie, code 115: two triangles above",
       [](topo::Canvas& c) { ZnRingBowtieCode(c, 115, 0, 0, 10); },
       cat({kBowtie10, kBowtieTriangles})},
      {"filled star of 7, code 11", [](topo::Canvas& c) { ZnStarFilled(c, 0, 0, 11, 7); }, kStar7},
      {"filled star of 7, code 2030", [](topo::Canvas& c) { ZnStarFilled(c, 0, 0, 2030, 7); },
       kStar7},
      {"filled star of 7, any code", [](topo::Canvas& c) { ZnStarFilled(c, 0, 0, -1, 7); }, kStar7},
      {"two peaks of 6: e = 5, d = 2", [](topo::Canvas& c) { ZnTwoPeaks(c, 0, 0, 6); },
       cat({polygon({{-6, 0}, {-3, -12}, {6, 0}}), polygon({{2, 0}, {5, -10}, {10, 0}})})},
      {"swamp of U = 3: dashes 12, 8 and 6 long", [](topo::Canvas& c) { PrnZaboloch5(c, 0, 0, 3); },
       kZaboloch3},
      {"eight inner rays of S = 5: d = Round(3.5) = 4, e = Round(7.05) = 7",
       [](topo::Canvas& c) { ZnRingInRays8Dot(c, 0, 0, 5); },
       cat({path({{-5, 0}, {-10, 0}}), path({{5, 0}, {10, 0}}), path({{0, -5}, {0, -10}}),
            path({{0, 5}, {0, 10}}), path({{-4, 4}, {-7, 8}}), path({{4, 4}, {7, 8}}),
            path({{-4, -4}, {-7, -8}}), path({{4, -4}, {7, -8}}), ring(10, 0, 0), disc(1, 0, 0)})},
      {"square ring dot: ring of S div 2, dot of S div 6, square of S",
       [](topo::Canvas& c) { ZnSquareRingDot(c, 0, 0, 7); },
       cat({ring(3, 0, 0), disc(1, 0, 0), path({{-7, -7}, {7, -7}, {7, 7}, {-7, 7}, {-7, -7}})})},
      {"fountain of G = 10: five rows of shrinking discs",
       [](topo::Canvas& c) { ZnDotFountain(c, 0, 0, 10); },
       cat({disc(2, 0, 0), disc(2, 0, -10), disc(2, -10, -10), disc(2, 10, -10), disc(1, 0, -18),
            disc(1, 16, -18), disc(1, -16, -18), disc(0, 0, -26), disc(0, 24, -26),
            disc(0, -24, -26), disc(0, 0, -31), disc(0, 30, -31), disc(0, -30, -31)})},
  };
  expectCases(cases);
}

// A renamed or unexported function would pass the table above, which calls it directly, and fail
// only here.
TEST(UprightFigures, ThePlugInExportsTheSwampDashesByName) {
  // A function pointer into a shared library is valid only while the library is loaded, so this
  // object is declared first and outlives the call through fn.
  topotest::Loaded ps("Pointsigns.so");
  auto* fn = ps.fn<topokit::PrnZaboloch5Fn>(topokit::kPrnZaboloch5);
  // Has to end the test when the lookup fails, since the call below would go through a null
  // pointer.
  ASSERT_NE(fn, nullptr);
  topo::RecordingCanvas rc;
  fn(rc, 0, 0, 3);
  EXPECT_EQ(rc.script(), kZaboloch3);
}

}  // namespace
