#include <cmath>

#include "dmatemat.h"

namespace topo {

double Rad2(double Deg, double Min, double Sec) {
  const long double sign = Deg >= 0 ? 1.0L : -1.0L;
  // Zero minutes and seconds (as every dispatcher passes them) add exactly nothing, so
  // their two divisions are left out.
  const long double whole = std::fabs(static_cast<long double>(Deg));
  const long double degrees = Min == 0 && Sec == 0 ? whole : whole + Min / 60.0L + Sec / 3600.0L;
  const long double r = degrees * kPi / 180.0L;
  return static_cast<double>(sign * static_cast<double>(r));
}

void Gra2(double R, double& Deg, double& Min, double& Sec) {
  // Whole parts stay reals: a huge or non-finite angle is never turned into an integer.
  const double a = static_cast<double>(std::fabs(R * 180.0L / kPi));
  Deg = std::trunc(a);
  Min = std::trunc(static_cast<double>((a - static_cast<long double>(Deg)) * 60.0L));
  Sec = static_cast<double>(((a - static_cast<long double>(Deg)) * 60.0L - Min) * 60.0L);
  if (R < 0) Deg = -Deg;
}

}  // namespace topo
