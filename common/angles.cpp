#include <cmath>

#include "dmatemat.h"

namespace topo {

double Rad2(double Deg, double Min, double Sec) {
  const long double sign = Deg >= 0 ? 1.0L : -1.0L;
  const long double r = (std::fabs(static_cast<long double>(Deg)) + Min / 60.0L + Sec / 3600.0L) *
                        3.14159265358979323846264338327950288L / 180.0L;
  return static_cast<double>(sign * static_cast<double>(r));
}

}  // namespace topo
