#include "rect_services.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/errors.h"

using topo::RDn;

namespace {

constexpr long double kPi = 3.14159265358979323846264338327950288L;

void needElements(const std::vector<RDn>& pts, size_t n, const char* who) {
  if (pts.size() < n)
    throw topo::RangeError(std::string(who) + ": the rectangle needs an array of " +
                            std::to_string(n) + " points, the array holds " +
                            std::to_string(pts.size()));
}

// The width of the rectangle and the direction in which it is laid from the first side
// Pts[0]-Pts[1]: across that side, towards Pts[2]. False when the first side or the
// width has no length.
bool widthTowardsThird(const std::vector<RDn>& pts, double& width, double& angle) {
  double d01 = 0.0, a01 = 0.0, a12 = 0.0;
  topo::Dirug(pts[0].X, pts[1].X, pts[0].Y, pts[1].Y, d01, a01);
  topo::Dirug(pts[1].X, pts[2].X, pts[1].Y, pts[2].Y, width, a12);
  if (a01 == topo::NoDirection || a12 == topo::NoDirection) return false;
  // The angles are compared as plain numbers, without reduction modulo 2 pi.
  double a = static_cast<double>(a01 + kPi / 2);
  if (a >= 2 * kPi) a = static_cast<double>(a - 2 * kPi);
  if (static_cast<long double>(a) - a12 < 0) a = static_cast<double>(a + kPi);
  if (static_cast<long double>(a) - a12 >= kPi / 2) a = static_cast<double>(a - kPi);
  // Where the perpendicular and the direction to the third point lie on both sides of
  // direction 0, the plain comparisons turn the perpendicular away from that point;
  // taken modulo 2 pi, it must lie within a right angle of it.
  long double off = static_cast<long double>(a) - a12;
  while (off >= kPi) off -= 2 * kPi;
  while (off < -kPi) off += 2 * kPi;
  if (off >= kPi / 2 || off < -kPi / 2) a = static_cast<double>(a - kPi);
  angle = a;
  return true;
}

RDn shifted(const RDn& p, double width, double angle) {
  const long double a = angle;
  return {static_cast<double>(p.X + width * std::cos(a)),
          static_cast<double>(p.Y + width * std::sin(a))};
}

}  // namespace

TOPO_EXPORT void RectUslCr(std::vector<RDn>& Pts) {
  needElements(Pts, 5, "RectUslCr");
  const RDn c0 = Pts[0], c1 = Pts[1];
  Pts[1] = {c1.X, c0.Y};
  Pts[2] = {c1.X, c1.Y};
  Pts[3] = {c0.X, c1.Y};
  Pts[4] = c0;
}

TOPO_EXPORT void RectMDop(std::vector<RDn>& Pts) {
  needElements(Pts, 4, "RectMDop");
  double width = 0.0, angle = 0.0;
  if (!widthTowardsThird(Pts, width, angle)) return;
  Pts[3] = shifted(Pts[0], width, angle);
}

TOPO_EXPORT void RectM(std::vector<RDn>& Pts) {
  needElements(Pts, 4, "RectM");
  double width = 0.0, angle = 0.0;
  if (!widthTowardsThird(Pts, width, angle)) return;
  Pts[2] = shifted(Pts[1], width, angle);
  Pts[3] = shifted(Pts[0], width, angle);
}
