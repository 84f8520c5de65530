// The two pen steps of the linear symbols. A pen is a pair of doubles that walks along a
// line; a step of Len along the direction A moves it by Len (cos A, sin A), each product
// stored as a double before it is added.
//
// The walkers take many steps along one direction; they take them with the direction's
// cosine and sine already at hand (inkedStep, blankStep), which are the steps of Shtrih
// and Probel themselves.
#pragma once

#include <topokit/pathsigns.h>

#include "canvas/canvas.h"
#include "export.h"
#include "line_notation.h"
#include "numbers/numbers.h"

namespace topo::path {

// Shtrih: move to the rounded pen, step, line to the rounded pen.
inline void inkedStep(Canvas& c, double& X, double& Y, long double s, Dir d) {
  const Real v = offset(s, d);
  c.moveTo(Round(X), Round(Y));
  X = X + v.x;
  Y = Y + v.y;
  c.lineTo(Round(X), Round(Y));
}

// Probel: the step without ink.
inline void blankStep(double& X, double& Y, long double s, Dir d) {
  const Real v = offset(s, d);
  X = X + v.x;
  Y = Y + v.y;
}

}  // namespace topo::path
