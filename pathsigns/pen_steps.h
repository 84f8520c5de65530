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

// The pen steps of a direction worked out with its double cosine and sine, for a walk
// that is drawn only when every point it rounds is decided. The double pen strays from
// the one of the extended pair by the error bound that it carries: each step's product by
// 2e-16 of the step for the double cosine and 2.3e-16 for its rounding, each sum by
// 2.3e-16 of its size, taken twice over. While a point keeps farther than that from a
// half it rounds as the extended pen does.
class QuickPen {
 public:
  explicit QuickPen(double ang) : c_(std::cos(ang)), s_(std::sin(ang)) {}
  // The step (double)(dir * t) of the extended pair, roughly, and its error.
  Real step(long double t, double& err) const {
    const double td = static_cast<double>(t);
    err = std::fabs(td) * 9e-16 + static_cast<double>(std::fabs(t - td)) * 2;
    return {c_ * td, s_ * td};
  }
  // What the sum that made the pen p adds to its error.
  static double sumError(Real p) { return (std::fabs(p.x) + std::fabs(p.y) + 1) * 5e-16; }
  // v rounded, when it keeps clear of a half by more than err and v's own rounding.
  static bool round(double v, double err, int32_t& r) {
    const double rv = std::rint(v);
    if (!(std::fabs(v - rv) < 0.5 - err - (std::fabs(v) + 1) * 5e-16)) return false;
    if (!(rv >= -2147483648.0 && rv <= 2147483647.0)) return false;
    r = static_cast<int32_t>(rv);
    return true;
  }

 private:
  double c_, s_;
};

}  // namespace topo::path
