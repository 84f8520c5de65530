// The Krasovsky 1940 constants as the Gauss-Krueger and Bessel routines write them,
// and the pole test they share. Internal to the maths.
#pragma once

#include <cmath>

#include "numbers/errors.h"

namespace topo::krasovsky {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;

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

}  // namespace topo::krasovsky
