// The Krasovsky 1940 constants as the Gauss-Krueger and Bessel routines write them,
// and the pole test they share. Internal to the maths.
#pragma once

#include <cmath>

#include "numbers/errors.h"
#include "numbers/pi.h"

namespace topo::krasovsky {

using topo::kPi;

// Mblxy: polar radius of curvature a^2/b and second eccentricity squared.
inline constexpr double kC = 6399698.9018;
inline constexpr double kE2Second = 0.0067385254;
// The meridian arc: runs of 4, 8, ... intervals until two agree to 0.1 mm, the last
// one at 1024.
inline constexpr double kArcTolerance = 0.0001;
inline constexpr int kArcFirstRun = 4;
inline constexpr int kArcRunLimit = 1000;

// Mxybl's closed series.
inline constexpr double kMxyblArc = 6367558.4969;

// Bessel: first eccentricity squared, b/a, semi-minor axis, e'^2/8, and the
// convergence test of the longitude on the auxiliary sphere.
inline constexpr double kE2First = 0.006693421623;
inline constexpr double kBOverA = 0.9966476701;
inline constexpr double kB = 6356863.0188;
inline constexpr double kE2SecondEighth = 0.000842315677;
inline constexpr double kLambdaTolerance = 5e-12;

// Mblxy divides by cos B. No double latitude has a cosine of exactly 0, so the pole is
// taken to be where cos B is below the rounding of B itself (within about 6 nm of it).
inline void checkNotPole(long double cosB) {
  if (std::fabs(cosB) < 1e-15L)
    throw MathError("Floating point division by zero: Mblxy at a pole (cos B = 0)");
}

// Mxybl from the footpoint latitude B0 on: its sine and cosine sB0, cB0 given.
inline void mxyblFromFootpoint(double B0, double sB0, double cB0, double Y, double& B, double& l) {
  const double c = cB0 * cB0;
  const double N0 = 6399698.902 - (21562.267 - (108.973 - 0.612 * c) * c) * c;
  const double Z = Y / (N0 * cB0);
  const double b2 = (0.5 + 0.0033692 * c) * sB0 * cB0;
  const double b3 = 0.333333 - (0.166667 - 0.001123 * c) * c;
  const double b4 = 0.25 + (0.16161 + 0.00562 * c) * c;
  const double b5 = 0.2 - (0.1667 - 0.0088 * c) * c;
  const double Z2 = Z * Z;
  B = B0 - b2 * Z2 * (1 - (b4 - 0.12 * Z2) * Z2);
  l = Z * (1 - Z2 * (b3 - Z2 * b5));
}

}  // namespace topo::krasovsky
