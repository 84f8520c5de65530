/*
 * The inverse geodetic problem as an export; topo:: keeps it from calling itself.
 */
#include "maths_exports.h"

void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S) {
  topo::Bessel(B1, L1, B2, L2, Az, S);
}
