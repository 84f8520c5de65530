/*
 * Pins the strokes of rectangles, squares and an arch, mostly upright and at small sizes where
 * rounding decides the figure. The table holds literal coordinates, worked out per size, and
 * expectCases compares each with a fresh recording. The last test uses no literals: it draws two
 * outline routines with the same arguments and asks for equal scripts. Since scripts are ordered,
 * a figure that looks the same but starts at another corner or runs the other way round does not
 * match.
 */
#include <cmath>

#include "catalogue_second_cases.h"
#include "turned_outlines.h"

namespace {

using namespace cat2;
using namespace topo::ps;

// Turning happens before the point is added. The corner (-4, -3) of the rectangle of half-size 4
// becomes (3, -4) at a quarter turn, and the legged rectangle at (100, 50) with half-sizes 10 and
// 4 starts at (110, 54).
TEST(TurnedOutlines, DrawTheirEntries) {
  // Two rounded fractions decide the first rows. The rectangle reaches two thirds of its half-size
  // across, so 3, 4 and 1 give 2, 3 and 1; the ridge ends a third of the half-size from the
  // centre, so 4, 5 and 2 give 1, 2 and 1. A closed outline repeats its first point as a fifth
  // one, while the arch does not. The start corner differs between routines: upper left for the
  // plain rectangle, lower left with inner ticks, lower right with corner legs.
  const Case cases[] = {
      {"rectangle of half-size 3 is 2 across (Round(2.0))",
       [](topo::Canvas& c) { ZnRectOutline(c, 0, 0, 3, 0); },
       path({{-3, -2}, {3, -2}, {3, 2}, {-3, 2}, {-3, -2}})},
      {"rectangle of half-size 4 is 3 across (Round(2.67))",
       [](topo::Canvas& c) { ZnRectOutline(c, 0, 0, 4, 0); },
       path({{-4, -3}, {4, -3}, {4, 3}, {-4, 3}, {-4, -3}})},
      {"rectangle of half-size 1 is 1 across (Round(0.67))",
       [](topo::Canvas& c) { ZnRectOutline(c, 0, 0, 1, 0); },
       path({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}})},
      {"at a quarter turn the axis points down the canvas",
       [](topo::Canvas& c) { ZnRectOutline(c, 0, 0, 4, M_PI / 2); },
       path({{3, -4}, {3, 4}, {-3, 4}, {-3, -4}, {3, -4}})},
      {"ridge of half-size 4 is 1 either side (Round(1.33))",
       [](topo::Canvas& c) { ZnSquareRidge(c, 0, 0, 4, 0); },
       cat({path({{-4, -4}, {4, -4}, {4, 4}, {-4, 4}, {-4, -4}}), path({{-4, -4}, {-1, 0}}),
            path({{4, -4}, {1, 0}}), path({{4, 4}, {1, 0}}), path({{-4, 4}, {-1, 0}}),
            path({{-1, 0}, {1, 0}})})},
      {"ridge of half-size 5 is 2 either side (Round(1.67))",
       [](topo::Canvas& c) { ZnSquareRidge(c, 0, 0, 5, 0); },
       cat({path({{-5, -5}, {5, -5}, {5, 5}, {-5, 5}, {-5, -5}}), path({{-5, -5}, {-2, 0}}),
            path({{5, -5}, {2, 0}}), path({{5, 5}, {2, 0}}), path({{-5, 5}, {-2, 0}}),
            path({{-2, 0}, {2, 0}})})},
      {"ridge of half-size 2 is 1 either side (Round(0.67))",
       [](topo::Canvas& c) { ZnSquareRidge(c, 0, 0, 2, 0); },
       cat({path({{-2, -2}, {2, -2}, {2, 2}, {-2, 2}, {-2, -2}}), path({{-2, -2}, {-1, 0}}),
            path({{2, -2}, {1, 0}}), path({{2, 2}, {1, 0}}), path({{-2, 2}, {-1, 0}}),
            path({{-1, 0}, {1, 0}})})},
      {"inner ticks of half-size 9 end at 4 and the dot has radius 0",
       [](topo::Canvas& c) { ZnSquareInnerTicks(c, 0, 0, 9, 0); },
       cat({path({{-9, 9}, {-9, -9}, {9, -9}, {9, 9}, {-9, 9}}), path({{-9, 9}, {-4, 4}}),
            path({{9, 9}, {4, 4}}), path({{-9, -9}, {-4, -4}}), path({{9, -9}, {4, -4}}),
            path({{-9, 0}, {-4, 0}}), path({{9, 0}, {4, 0}}), path({{0, -9}, {0, -4}}),
            path({{0, 9}, {0, 4}}), disc(0, 0, 0)})},
      {"teeth of half-size 6 stand at -2 and +3 and are 4 long",
       [](topo::Canvas& c) { ZnSquareTeeth(c, 0, 0, 6, 0); },
       cat({path({{-6, -6}, {6, -6}, {6, 6}, {-6, 6}, {-6, -6}}), path({{-2, -6}, {-2, -2}}),
            path({{3, -6}, {3, -2}}), path({{-2, 6}, {-2, 2}}), path({{3, 6}, {3, 2}})})},
      {"two bars of T = 1 both lie on the centre line",
       [](topo::Canvas& c) { ZnRectTwoBars(c, 0, 0, 5, 1, 0); },
       cat({path({{-5, -1}, {5, -1}, {5, 1}, {-5, 1}, {-5, -1}}), path({{0, 1}, {0, -1}}),
            path({{0, 1}, {0, -1}})})},
      {"corner legs start at the lower right corner and are 2 long",
       [](topo::Canvas& c) { ZnRectCornerLegs(c, 100, 50, 10, 4, 0); },
       cat({path({{110, 54}, {90, 54}, {90, 46}, {110, 46}, {110, 54}}),
            path({{110, 46}, {112, 44}}), path({{90, 46}, {88, 44}}), path({{90, 54}, {88, 56}}),
            path({{110, 54}, {112, 56}})})},
      {"the centre dot is a fifth of the half-size",
       [](topo::Canvas& c) { ZnSquareCentreDot(c, 0, 0, 10, 0); },
       cat({path({{-10, -10}, {10, -10}, {10, 10}, {-10, 10}, {-10, -10}}), disc(2, 0, 0)})},
      {"the first half-size of the horned rectangle lies across",
       [](topo::Canvas& c) { ZnRectTwoHorns(c, 0, 0, 4, 6, 0); },
       cat({path({{6, 4}, {-6, 4}, {-6, -4}, {6, -4}, {6, 4}}), path({{6, -4}, {8, -6}}),
            path({{-6, -4}, {-8, -6}})})},
      {"the arch is open below and its feet run outward",
       [](topo::Canvas& c) { ZnArchFeet(c, 0, 0, 4, 3, 0); },
       path({{-6, 3}, {-4, 3}, {-4, -3}, {4, -3}, {4, 3}, {6, 3}})},
  };
  expectCases(cases);
}

// The angles include 0.4 and 2.0, where turned corners need rounding, so the two routines must
// also round alike. The unequal centre (30, 40) would reveal x and y exchanged in one of them.
TEST(TurnedOutlines, TheSecondOutlineIsTheFirst) {
  for (double a : {0.0, 0.4, M_PI / 2, 2.0})
    EXPECT_EQ(drawn([=](topo::Canvas& c) { ZnSquareOutline2(c, 30, 40, 7, a); }),
              drawn([=](topo::Canvas& c) { ZnSquareOutline(c, 30, 40, 7, a); }))
        << a;
}

}  // namespace
