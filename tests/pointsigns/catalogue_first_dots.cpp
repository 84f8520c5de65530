/*
 * Pins the exact calls of the symbols built from dots, some with strokes or an open circle added.
 * The rows go through expectAll, which compares whole scripts, so an extra dot fails as surely as
 * a misplaced one. Rows for the ring of eight share one list of discs and append whatever a code
 * adds to it.
 */
#include "catalogue_first_cases.h"
#include "dots.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using catalogue_cases::plus;
using catalogue_cases::Script;
using topo::Canvas;

// Valid for half-size 2 and T = 10 only: four discs centred 10 away on the axes, then four at 7 on
// the diagonals. The first box, -12 to -8, is -10 with 2 on either side. The order is the drawing
// order, so sorting the entries would break the rows that use them.
const Script kRing8Discs = {"ellipse -12 -2 -8 2", "ellipse 8 -2 12 2",   "ellipse -2 -12 2 -8",
                            "ellipse -2 8 2 12",   "ellipse -9 -9 -5 -5", "ellipse 5 5 9 9",
                            "ellipse -9 5 -5 9",   "ellipse 5 -9 9 -5"};

// For code 1970 the circle's box reaches twice T div 5: T = 10 gives 2 and a box of -4 to 4, while
// T = 4 gives 0 and a box with no extent, which is still drawn.
TEST(Dots, DrawTheirPrimitivesWithTheirRounding) {
  // Some boxes have their left and right edges swapped, such as -8 to -10 in the row of four dots.
  // The recorder's text shows them unsorted, so the expected strings must keep that order.
  const Case cases[] = {
      {"ring of eight, T = 10: the diagonal offset is Round(7.1) = 7; other codes stop there",
       [](Canvas& c) { ZnDotRing8(c, 0, 0, 1950, 2, 10); }, kRing8Discs},
      {"code 2230 draws no circle either", [](Canvas& c) { ZnDotRing8(c, 0, 0, 2230, 2, 10); },
       kRing8Discs},
      {"code 1970 adds an open circle of radius 2 (T div 5), closed at the lower left",
       [](Canvas& c) { ZnDotRing8(c, 0, 0, 1970, 2, 10); },
       plus(kRing8Discs, {"arc -4 -4 4 4 -4 4 -4 4"})},
      {"code 1970 with T = 4: q = 0 and the circle is a point",
       [](Canvas& c) { ZnDotRing8(c, 0, 0, 1970, 1, 4); },
       {"ellipse -5 -1 -3 1", "ellipse 3 -1 5 1", "ellipse -1 -5 1 -3", "ellipse -1 3 1 5",
        "ellipse -4 -4 -2 -2", "ellipse 2 2 4 4", "ellipse -4 2 -2 4", "ellipse 2 -4 4 -2",
        "arc 0 0 0 0 0 0 0 0"}},
      {"dots on a curve, S = 5: sizes 5, 2, 1, 1, 1, 1, 0",
       [](Canvas& c) { ZnDotsCurve(c, 0, 0, 5); },
       {"ellipse -5 -5 5 5", "ellipse -2 -12 2 -8", "ellipse -1 -18 1 -16", "ellipse -1 -23 1 -21",
        "ellipse 4 -23 6 -21", "ellipse 6 -18 8 -16", "ellipse 9 -12 9 -12"}},
      {"triangle with a dot, S = 5: base at Round(3.75) = 4, apex at -Round(6.25) = -6, dot 0",
       [](Canvas& c) { ZnTriangleDot(c, 0, 0, 5); },
       {"moveTo -5 4", "lineTo 5 4", "lineTo 0 -6", "lineTo -5 4", "ellipse 0 0 0 0"}},
      {"disc on a stem, T = 5: the disc at (0, -2), the stroke down to (0, 3)",
       [](Canvas& c) { ZnDiscOnStem(c, 0, 0, 1, 5); },
       {"ellipse -1 -3 1 -1", "moveTo 0 -2", "lineTo 0 3"}},
      {"four dots keep their boxes as given, right to left",
       [](Canvas& c) { ZnFourDotsRow(c, 0, 0, 1); },
       {"ellipse -8 -1 -10 1", "ellipse -4 -1 -2 1", "ellipse 4 -1 2 1", "ellipse 8 -1 10 1"}},
      {"six dots on a wide hexagon, boxes as given",
       [](Canvas& c) { ZnSixDots(c, 0, 0, 1); },
       {"ellipse -10 -1 -12 1", "ellipse -4 -6 -6 -8", "ellipse 4 -10 6 -12", "ellipse 10 -1 12 1",
        "ellipse -4 6 -6 8", "ellipse 4 10 6 12"}},
      {"V with two dots, S = 10: c = 3, dots of diameter c",
       [](Canvas& c) { ZnVeeTwoDots(c, 0, 0, 10); },
       {"moveTo -9 -6", "lineTo 0 6", "lineTo 9 -6", "ellipse -12 3 -9 6", "ellipse 12 3 9 6"}},
      {"triangle with rays, S = 6: c = 2, d = Round(4.5) = 4, feet of Round(3) = 3",
       [](Canvas& c) { ZnTriangleDotRays(c, 0, 0, 6); },
       {"moveTo -6 4", "lineTo 6 4",   "lineTo 0 -8",  "lineTo -6 4", "ellipse -1 -1 1 1",
        "moveTo -2 4", "lineTo -2 7",  "moveTo 2 4",   "lineTo 2 7",  "moveTo -4 2",
        "lineTo -8 0", "moveTo -2 -2", "lineTo -6 -4", "moveTo 4 2",  "lineTo 8 0",
        "moveTo 2 -2", "lineTo 6 -4",  "moveTo -6 4",  "lineTo -8 6", "moveTo 6 4",
        "lineTo 8 6",  "moveTo 0 -8",  "lineTo 0 -10"}},
  };
  catalogue_cases::expectAll(cases);
}

}  // namespace
