/*
 * Pins the exact calls of ring, sun and dome symbols, most of which combine a circle with rays,
 * dots or strokes. The rows are run by expectAll, so the place of the circle in the sequence is
 * fixed as well. Sizes are chosen to show which quantity is rounded and at what moment.
 */
#include "catalogue_first_cases.h"
#include "rings_suns.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using topo::Canvas;

// Rounding a product differs from multiplying a rounded size. With G = 2.5 the rays start at
// Round(2.5) = 2, yet the circle has radius Round(5) = 5, not 2 * 2 = 4.
TEST(RingsSuns, DrawTheirPrimitivesWithTheirRounding) {
  // The order of circle and rays is not uniform: the sun of eight rays draws its circle last, the
  // sun with a hook draws it first. An arc whose start and end coincide is a whole circle, whereas
  // the half ring runs from (12, 20) to (8, 20). In the row of six dots, T = 3 and U = 2 put the
  // small dots at (-4, -4), (4, -4) and (0, 2) with half-size 3 div 2 = 1, and each small dot
  // follows the three large ones.
  const Case cases[] = {
      {"sun of 8 rays, S = 5: the slanted rays end at (7, 8), not on the diagonal",
       [](Canvas& c) { ZnSunRays8(c, 0, 0, 5); },
       {"moveTo -5 0", "lineTo -10 0", "moveTo 5 0", "lineTo 10 0", "moveTo 0 -5", "lineTo 0 -10",
        "moveTo 0 5", "lineTo 0 10", "moveTo -4 4", "lineTo -7 8", "moveTo 4 4", "lineTo 7 8",
        "moveTo -4 -4", "lineTo -7 -8", "moveTo 4 -4", "lineTo 7 -8", "arc -5 -5 5 5 5 5 5 5"}},
      {"inward rays, G = 2.5: rays on Round(G) = 2, the circle on Round(2G) = 5",
       [](Canvas& c) { ZnRingInRays8(c, 0, 0, 2.5); },
       {"moveTo -2 0", "lineTo -4 0", "moveTo 2 0", "lineTo 4 0", "moveTo 0 -2", "lineTo 0 -4",
        "moveTo 0 2", "lineTo 0 4", "moveTo -1 1", "lineTo -3 2", "moveTo 1 1", "lineTo 3 2",
        "moveTo -1 -1", "lineTo -3 -2", "moveTo 1 -1", "lineTo 3 -2", "arc -5 -5 5 5 5 5 5 5"}},
      {"five inward rays take their slants from G itself, G = 2.5",
       [](Canvas& c) { ZnRingInRays5(c, 0, 0, 2.5); },
       {"moveTo 0 -2", "lineTo 0 -4", "moveTo -2 2", "lineTo -4 4", "moveTo 2 2", "lineTo 4 4",
        "moveTo -2 -1", "lineTo -5 -2", "moveTo 2 -1", "lineTo 5 -2", "arc -5 -5 5 5 5 5 5 5"}},
      {"half ring on a base, S = 2: S div 3 = 0, the base is the diameter",
       [](Canvas& c) { ZnHalfRingBase(c, 10, 20, 2); },
       {"arc 8 18 12 22 12 20 8 20", "moveTo 8 20", "lineTo 12 20"}},
      {"three dots with U = 0 coincide at the point",
       [](Canvas& c) { ZnRingThreeDots(c, 0, 0, 4, 1, 0); },
       {"arc -4 -4 4 4 4 4 4 4", "ellipse -1 -1 1 1", "ellipse -1 -1 1 1", "ellipse -1 -1 1 1"}},
      {"six dots: the small ones of half-size T div 2 at (-2U, -2U), (2U, -2U), (0, U)",
       [](Canvas& c) { ZnRingSixDots(c, 0, 0, 6, 3, 2); },
       {"arc -6 -6 6 6 6 6 6 6", "ellipse -5 -5 1 1", "ellipse -1 -5 5 1", "ellipse -3 0 3 6",
        "ellipse -5 -5 -3 -3", "ellipse 3 -5 5 -3", "ellipse -1 1 1 3"}},
      {"upper half filled: a pie from the right to the left end of the diameter",
       [](Canvas& c) { ZnRingTopHalf(c, 0, 0, 3); },
       {"arc -3 -3 3 3 3 3 3 3", "pie -3 -3 3 3 3 0 -3 0"}},
      {"dome with dashes, S = 4: the outer arc is S div 4 taller",
       [](Canvas& c) { ZnDomeDashes(c, 0, 0, 4); },
       {"arc -8 -5 8 5 8 0 -8 0", "arc -8 -4 8 4 8 0 -8 0", "moveTo -6 2", "lineTo -5 2",
        "moveTo -5 3", "lineTo 4 3", "moveTo 0 4", "lineTo 1 4", "moveTo 4 3", "lineTo 5 3",
        "moveTo 6 2", "lineTo 7 2"}},
      {"sun with a hook: the sun of six rays, then three hook strokes",
       [](Canvas& c) { ZnSun6Hook(c, 0, 0, 4); },
       {"arc -4 -4 4 4 4 4 4 4", "moveTo 0 -4",  "lineTo 0 -8", "moveTo 0 4",   "lineTo 0 8",
        "moveTo -4 -3",          "lineTo -8 -6", "moveTo 4 -3", "lineTo 8 -6",  "moveTo -4 3",
        "lineTo -8 6",           "moveTo 4 3",   "lineTo 8 6",  "moveTo 6 -3",  "lineTo 7 -2",
        "moveTo 9 -6",           "lineTo 11 -4", "moveTo 8 -6", "lineTo 11 -9", "lineTo 14 -7"}},
      {"the W inside a ring, S = 6, T = 2",
       [](Canvas& c) { ZnRingW(c, 0, 0, 6, 2); },
       {"arc -6 -6 6 6 6 6 6 6", "moveTo -4 2", "lineTo -3 -2", "lineTo 0 2", "lineTo 3 -2",
        "lineTo 4 2"}},
  };
  // Coinciding dots, as in the row with U = 0, still need their three separate calls to match.
  catalogue_cases::expectAll(cases);
}

}  // namespace
