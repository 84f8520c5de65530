/*
 * Both steps advance the caller's unrounded pen in place, so chained calls accumulate no pixel
 * rounding.
 */
#include "pen_steps.h"

TOPO_EXPORT void Shtrih(topo::Canvas& Canvas, double& X, double& Y, double& Len, double& A) {
  topo::path::inkedStep(Canvas, X, Y, Len, topo::path::dirOf(A));
}

TOPO_EXPORT void Probel(double& X, double& Y, double& Len, double& A) {
  topo::path::blankStep(X, Y, Len, topo::path::dirOf(A));
}
