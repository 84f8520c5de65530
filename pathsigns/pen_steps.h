// The two pen steps of the linear symbols. A pen is a pair of doubles that walks along a
// line; a step of Len along the direction A moves it by Len (cos A, sin A), each product
// stored as a double before it is added.
//
// The walkers take many steps along one direction; they take them with the direction's
// cosine and sine already at hand (inkedStep, blankStep), which are the steps of Shtrih
// and Probel themselves.
#pragma once

#include <topokit/pathsigns.h>

#include <cmath>
#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"
#include "line_notation.h"
#include "numbers/numbers.h"

namespace topo::path {

// Shtrih: move to the rounded pen (from, when the caller has rounded it already), step,
// line to the rounded pen, which is returned.
inline Point inkedStep(Canvas& c, double& X, double& Y, long double s, Dir d, Point from) {
  const Real v = offset(s, d);
  c.moveTo(from.x, from.y);
  X = X + v.x;
  Y = Y + v.y;
  const Point to{Round(X), Round(Y)};
  c.lineTo(to.x, to.y);
  return to;
}
inline void inkedStep(Canvas& c, double& X, double& Y, long double s, Dir d) {
  inkedStep(c, X, Y, s, d, {Round(X), Round(Y)});
}

// Probel: the step without ink.
inline void blankStep(double& X, double& Y, long double s, Dir d) {
  const Real v = offset(s, d);
  X = X + v.x;
  Y = Y + v.y;
}

}  // namespace topo::path
