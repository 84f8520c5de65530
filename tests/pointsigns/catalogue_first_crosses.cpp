/*
 * Pins the exact canvas calls of the cross, bar and arrow symbols declared in crosses_bars.h. Each
 * row of the table draws one symbol with chosen sizes and lists the expected calls as text, and
 * expectAll replays the rows one after another. Many sizes are picked so that a division lands on
 * a half or falls below one unit, because there the rounding rule decides the shape. Most rows sit
 * at the origin, so the expected numbers are the symbol's own offsets.
 */
#include "catalogue_first_cases.h"
#include "crosses_bars.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using topo::Canvas;

// Halves round to the even neighbour: 2.5 and 1.5 both give 2, while 0.5 gives 0. Rounding halves
// upwards would turn the first cross's arm into 3 and open the collapsed zigzag. The zigzag with S
// = 15 shows how one rounded unit scales a whole shape: c = 2 puts its corners at 6c = 12 across
// and at 9c = 18, 5c = 10 and 3c = 6 along the stroke.
TEST(CrossesBars, DrawTheirPrimitivesWithTheirRounding) {
  // Stroke direction is part of the expectation. The cross without its right arm runs from the
  // centre to -2, and the one without its lower arm draws its bar from 2 to -2, although the full
  // cross goes from -2 to 2. Zero-length strokes are expected too: a size that rounds to 0
  // collapses points but drops no call. The gate row adds the position (100, 50) to every offset,
  // so 2 across becomes 102 and 98.
  const Case cases[] = {
      {"cross, G = 1: the arm is Round(2.5) = 2, not 3",
       [](Canvas& c) { ZnCross(c, 0, 0, 1.0); },
       {"moveTo 0 -2", "lineTo 0 2", "moveTo -2 0", "lineTo 2 0"}},
      {"cross without its left arm, G = 1",
       [](Canvas& c) { ZnCrossNoLeft(c, 0, 0, 1.0); },
       {"moveTo 0 -2", "lineTo 0 2", "moveTo 0 0", "lineTo 2 0"}},
      {"cross without its upper arm, G = 1",
       [](Canvas& c) { ZnCrossNoTop(c, 0, 0, 1.0); },
       {"moveTo 0 0", "lineTo 0 2", "moveTo -2 0", "lineTo 2 0"}},
      {"cross without its right arm, G = 1",
       [](Canvas& c) { ZnCrossNoRight(c, 0, 0, 1.0); },
       {"moveTo 0 -2", "lineTo 0 2", "moveTo 0 0", "lineTo -2 0"}},
      {"cross without its lower arm, G = 1",
       [](Canvas& c) { ZnCrossNoBottom(c, 0, 0, 1.0); },
       {"moveTo 0 -2", "lineTo 0 0", "moveTo 2 0", "lineTo -2 0"}},
      {"zigzag, S = 5: Round(0.5) = 0 collapses it while the stroke stays",
       [](Canvas& c) { ZnStemZigzag(c, 0, 0, 5); },
       {"moveTo 0 -5", "lineTo 0 5", "moveTo 0 0", "lineTo 0 0", "lineTo 0 0", "lineTo 0 0",
        "lineTo 0 0", "lineTo 0 0"}},
      {"zigzag, S = 15: c = Round(1.5) = 2",
       [](Canvas& c) { ZnStemZigzag(c, 0, 0, 15); },
       {"moveTo 0 -15", "lineTo 0 15", "moveTo 12 -18", "lineTo -12 -10", "lineTo -12 -6",
        "lineTo 12 6", "lineTo 12 10", "lineTo -12 18"}},
      {"chain link, G = 9: d = Round(0.5) = 0 flattens the loops onto the axis",
       [](Canvas& c) { ZnChainLink(c, 0, 0, 9.0); },
       {"moveTo -3 0", "lineTo -5 0", "lineTo -5 0", "lineTo -3 0", "lineTo -2 0", "lineTo 2 0",
        "lineTo 3 0", "lineTo 5 0", "lineTo 5 0", "lineTo 3 0"}},
      {"four arrows, T = 3: c = 0, the upright legs have no length",
       [](Canvas& c) { ZnSquareFourArrows(c, 0, 0, 10, 3); },
       {"rectangle -3 -3 3 3", "moveTo 0 0",    "lineTo -10 -10", "moveTo 0 0",    "lineTo 10 -10",
        "moveTo 0 0",          "lineTo 10 10",  "moveTo 0 0",     "lineTo -10 10", "moveTo -10 -10",
        "lineTo -10 -10",      "lineTo -8 -10", "moveTo 8 -10",   "lineTo 10 -10", "lineTo 10 -10",
        "moveTo 10 10",        "lineTo 10 10",  "lineTo 8 10",    "moveTo -10 10", "lineTo -10 10",
        "lineTo -8 10"}},
      {"four arrows, T = 8: legs of 3c = 6 and 2d = 8 with c = 2 of rise",
       [](Canvas& c) { ZnSquareFourArrows(c, 0, 0, 10, 8); },
       {"rectangle -8 -8 8 8", "moveTo 0 0",   "lineTo -10 -10", "moveTo 0 0",    "lineTo 10 -10",
        "moveTo 0 0",          "lineTo 10 10", "moveTo 0 0",     "lineTo -10 10", "moveTo -10 -4",
        "lineTo -10 -10",      "lineTo -2 -8", "moveTo 2 -8",    "lineTo 10 -10", "lineTo 10 -4",
        "moveTo 10 4",         "lineTo 10 10", "lineTo 2 8",     "moveTo -10 4",  "lineTo -10 10",
        "lineTo -2 8"}},
      {"gable, S = 2: S div 3 = 0 puts the shoulders level with the top",
       [](Canvas& c) { ZnGableLine(c, 0, 0, 2); },
       {"moveTo -4 0", "lineTo -2 0", "lineTo -2 -4", "lineTo 0 -4", "lineTo 2 -4", "lineTo 2 0",
        "lineTo 4 0"}},
      {"crossing arrows up: a filled head over the upper end of each diagonal",
       [](Canvas& c) { ZnCrossArrowsUp(c, 0, 0, 5, 2); },
       {"moveTo -5 5", "lineTo 5 -5", "polygon 5 -5 3 -7 1 -5 7 -1 7 -3", "moveTo 5 5",
        "lineTo -5 -5", "polygon -5 -5 -3 -7 -1 -5 -7 -1 -7 -3"}},
      {"stem with twigs, G = 10: q = Round(G/5) = 2",
       [](Canvas& c) { ZnStemTwigs(c, 0, 0, 10.0); },
       {"moveTo 0 -10", "lineTo 0 0", "lineTo 5 0", "moveTo 0 -4", "lineTo -4 -6", "moveTo 0 -6",
        "lineTo 4 -8"}},
      {"arrow down, G = 25: c = Round(2.5) = 2, a real division",
       [](Canvas& c) { ZnArrowDown(c, 0, 0, 25.0); },
       {"moveTo 0 -20", "lineTo 0 0", "lineTo 4 -6", "moveTo 0 0", "lineTo -4 -6"}},
      {"gate with sill at a point off the origin, G = 4",
       [](Canvas& c) { ZnGateSill(c, 100, 50, 4.0); },
       {"moveTo 102 50", "lineTo 102 44", "lineTo 98 44", "lineTo 98 50", "moveTo 96 52",
        "lineTo 98 52", "moveTo 102 52", "lineTo 104 52", "moveTo 96 54", "lineTo 104 54"}},
      {"chevron of G = 0.4: Round(0.2) = 0, a point",
       [](Canvas& c) { ZnChevronUp(c, 3, 4, 0.4); },
       {"moveTo 3 4", "lineTo 3 4", "lineTo 3 4"}},
  };
  // The rows are independent, since each gets a new canvas, and a mismatch does not stop the rows
  // after it.
  catalogue_cases::expectAll(cases);
}

}  // namespace
