#include "pen_steps.h"

#include <cmath>

#include "numbers/numbers.h"

namespace {

// The offset of a step, each product stored as a double so that a pen that takes many
// steps drifts exactly as the walkers' own arithmetic does.
struct Offset {
  double dx, dy;
};

Offset offset(double Len, double A) {
  const long double a = A;
  return {static_cast<double>(std::cos(a) * Len), static_cast<double>(std::sin(a) * Len)};
}

}  // namespace

TOPO_EXPORT void Shtrih(topo::Canvas& Canvas, double& X, double& Y, double& Len, double& A) {
  const Offset d = offset(Len, A);
  Canvas.moveTo(topo::Round(X), topo::Round(Y));
  X = X + d.dx;
  Y = Y + d.dy;
  Canvas.lineTo(topo::Round(X), topo::Round(Y));
}

TOPO_EXPORT void Probel(double& X, double& Y, double& Len, double& A) {
  const Offset d = offset(Len, A);
  X = X + d.dx;
  Y = Y + d.dy;
}
