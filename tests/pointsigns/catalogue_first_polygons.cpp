/*
 * Pins the exact calls of symbols made of filled polygons, with outlines, rays or dots on some of
 * them. The rows mix symbols that take an angle with upright ones, and cover sizes at which parts
 * shrink to a point. Vertex order and vertex count are both compared, because a polygon is
 * recorded as one string.
 */
#include <cmath>

#include "catalogue_first_cases.h"
#include "filled_polygons.h"

namespace {

using namespace topo::ps;
using catalogue_cases::Case;
using topo::Canvas;

// Builds the text of a polygon whose n vertices all coincide: polygonAt(2, 5, 5) gives "polygon 5
// 5 5 5".
std::string polygonAt(int n, int x, int y) {
  std::string s = "polygon";
  for (int i = 0; i < n; ++i) s += " " + std::to_string(x) + " " + std::to_string(y);
  return s;
}

// Offsets turn before the position is added, and a turn of pi/2 takes (x, y) to (-y, x). That is
// why the turned pennant stretches along x, out to -6.
TEST(FilledPolygons, DrawTheirPrimitivesWithTheirRounding) {
  // An angle of 0 does not make a turned symbol equal to its upright twin: the notched bar has
  // nine vertices in one form and eight in the other. The rays of the dotted square start at S =
  // 5, while its side sits at 2 * (5 div 2) = 4, so an odd S leaves a gap.
  const Case cases[] = {
      {"aircraft below G = 15: c = 0 and all 22 vertices lie on the point, at any angle",
       [](Canvas& c) { ZnAircraft(c, 5, 5, 14.0, 0.7); },
       {polygonAt(22, 5, 5)}},
      {"aircraft, G = 45: c = Round(1.5) = 2, nose up the canvas",
       [](Canvas& c) { ZnAircraft(c, 0, 0, 45.0, 0.0); },
       {"polygon -4 0 -24 4 -22 -2 -4 -10 -1 -28 0 -30 1 -28 4 -10 22 -2 24 4 4 0 2 18 8 18 8 22 "
        "2 22 2 28 -2 28 -2 22 -8 22 -8 18 -2 18 -4 0"}},
      {"square with a dot, S = 5: half-side 2 (5 div 2) = 4, dot Round(0.8) = 1",
       [](Canvas& c) { ZnSquareDot(c, 0, 0, 5, 0.0); },
       {"moveTo -4 -4", "lineTo 4 -4", "lineTo 4 4", "lineTo -4 4", "lineTo -4 -4",
        "ellipse -1 -1 1 1"}},
      {"square with a dot, S = 4: the same dot",
       [](Canvas& c) { ZnSquareDot(c, 0, 0, 4, 0.0); },
       {"moveTo -4 -4", "lineTo 4 -4", "lineTo 4 4", "lineTo -4 4", "lineTo -4 -4",
        "ellipse -1 -1 1 1"}},
      {"rays of S = 5 start at 5, a unit off the square's side of 4",
       [](Canvas& c) { ZnSquareDotRays(c, 0, 0, 5, 0.0); },
       {"moveTo -4 -4",      "lineTo 4 -4", "lineTo 4 4",  "lineTo -4 4", "lineTo -4 -4",
        "ellipse -1 -1 1 1", "moveTo -5 0", "lineTo -7 0", "moveTo 5 0",  "lineTo 7 0",
        "moveTo 0 5",        "lineTo 0 7",  "moveTo 0 -5", "lineTo 0 -7", "moveTo -5 -5",
        "lineTo -7 -7",      "moveTo 5 -5", "lineTo 7 -7", "moveTo -5 5", "lineTo -7 7",
        "moveTo 5 5",        "lineTo 7 7"}},
      {"chimney, S = 10: c div 3 = 0, the top narrows to a point at (0, -16)",
       [](Canvas& c) { ZnHalfSquareChimney(c, 0, 0, 10, 0.0); },
       {"polygon 5 5 -5 5 -5 -5", "moveTo -5 -5", "lineTo 5 -5", "lineTo 5 5",
        "polygon 2 -6 0 -16 0 -16 -2 -6"}},
      {"turned pennant at pi/2: the symbol's top (-v) points to +x",
       [](Canvas& c) { ZnPennantTurned(c, 0, 0, 2, M_PI / 2); },
       {"polygon 0 -2 -6 -2 0 2"}},
      {"turned notched bar has a ninth vertex at its lower left corner",
       [](Canvas& c) { ZnNotchedBarTurned(c, 0, 0, 1, 0.0); },
       {"polygon -2 0 -1 -1 1 -1 2 0 2 1 1 1 0 0 -1 1 -2 1"}},
      {"upright notched bar: eight vertices",
       [](Canvas& c) { ZnNotchedBar(c, 0, 0, 1); },
       {"polygon -2 0 -1 -1 1 -1 2 0 2 1 1 1 0 0 -1 1"}},
      {"four wedges, S = 12: c = 2, d = 1",
       [](Canvas& c) { ZnFourWedges(c, 0, 0, 12); },
       {"polygon 1 -2 -1 -2 -3 -12 3 -12", "polygon 2 -1 12 -3 12 3 2 1",
        "polygon 1 2 3 12 -3 12 -1 2", "polygon -2 1 -12 3 -12 -3 -2 -1"}},
      {"flag, S = 6: c = 2",
       [](Canvas& c) { ZnFlagSlant(c, 10, 10, 6); },
       {"polygon 8 10 10 6 12 4 14 4 12 10", "moveTo 14 10", "lineTo 10 10"}},
  };
  catalogue_cases::expectAll(cases);
}

}  // namespace
