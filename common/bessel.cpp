// The inverse geodetic problem by Bessel's method: the fast form of the steps in
// geodesy_reference.cpp. The arc-cosine of the steps is found from the half-angle
// (haversine) form, which keeps its precision for short lines, and the sines and
// cosines of the auxiliary angles come from one another instead of fresh calls.
#include <cmath>

#include "dmatemat.h"
#include "krasovsky.h"
#include "numbers/numbers.h"

namespace topo {

using namespace krasovsky;

namespace {

struct Reduced {
  double s, c;  // sin and cos of the reduced latitude u, tan u = (b/a) tan B
  double cosB;
};

Reduced reduced(double B) {
  const double sB = std::sin(B), cB = std::cos(B);
  const double t = kBOverA * sB / cB;
  const double c = 1 / std::sqrt(1 + t * t);
  return {t * c, c, cB};
}

[[noreturn]] void zeroDivide(const char* what) {
  throw MathError(std::string("Floating point division by zero: Bessel, ") + what);
}

}  // namespace

void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S) {
  const Reduced r1 = reduced(B1), r2 = reduced(B2);
  const double Q = r1.c * r2.c;
  if (r1.s == 0) zeroDivide("a first point on the equator");
  const double R = r2.s / r1.s;
  // h = (u2 - u1)/2 and m = (u2 + u1)/2 by their half angles; |2h|, |2m| < pi.
  // sin(u2 - u1) from tan u2 - tan u1 = (b/a) sin(B2 - B1) / (cos B1 cos B2): short lines
  // keep their relative precision, which the difference of products would lose.
  const double s2h = kBOverA * std::sin(B2 - B1) / (r1.cosB * r2.cosB) * r1.c * r2.c;
  const double c2h = r1.c * r2.c + r1.s * r2.s;
  const double c2m = r1.c * r2.c - r1.s * r2.s, s2m = r2.s * r1.c + r2.c * r1.s;
  const double ch = std::sqrt((1 + c2h) / 2), sh = s2h / (2 * ch);
  const double cm = std::sqrt((1 + c2m) / 2), sm = cm > 0 ? s2m / (2 * cm) : 1.0;
  const double sh2 = sh * sh;

  constexpr double e2 = kE2First, e4 = e2 * e2, e6 = e4 * e2;
  constexpr double alpha = (e2 + e4 / 4 + e6 / 8) / 2;
  constexpr double beta = (e4 + e6) / 16;
  constexpr double gamma = e6 / 128;
  const double dL = L2 - L1;
  double lambda = dL, next = dL;
  double sigma = 0, sinS = 0, cosS = 1, c2 = 0, cos2m = 1;  // cos(2 sigma1 + sigma)
  // The output variables hold sigma and A0 of the last finished iteration while the
  // iteration runs; they are written only when a fault leaves the routine.
  bool iterated = false;
  double sinA0 = 0;
  auto fail = [&](const char* what) {
    if (iterated) {
      Az = sigma;
      S = std::atan2(sinA0, std::sqrt(c2));
    }
    zeroDivide(what);
  };
  auto invalid = [&](const char* what) {
    if (iterated) {
      Az = sigma;
      S = std::atan2(sinA0, std::sqrt(c2));
    }
    throw MathError(std::string("Invalid floating point operation: Bessel, ") + what);
  };
  for (int i = 0; i < kBesselMaxIterations; ++i) {
    const double sl2 = std::sin(lambda / 2), cl2 = std::cos(lambda / 2);
    // sin^2(sigma/2) = sin^2 h + Q sin^2(lambda/2), exact where 1 - cos sigma cancels.
    const double hav = sh2 + Q * sl2 * sl2;
    if (!(hav >= 0 && hav <= 1)) invalid("ArcCos");
    const double sinSi = 2 * std::sqrt(hav * (1 - hav));
    const double cosSi = 1 - 2 * hav;
    if (sinSi == 0) fail("coincident points");
    const double sinA0i = Q * (2 * sl2 * cl2) / sinSi;
    if (!(sinA0i >= -1 && sinA0i <= 1)) invalid("ArcSin");
    // sigma1 = arctan(sin sigma / (R - cos sigma)); only 2 sigma1 is used.
    const double den = R - cosSi;
    if (den == 0) fail("R - cos sigma");
    sinS = sinSi;
    cosS = cosSi;
    sinA0 = sinA0i;
    sigma = 2 * std::atan2(std::sqrt(hav), std::sqrt(1 - hav));
    const double n2 = sinS * sinS + den * den;
    const double cos2s1 = (den * den - sinS * sinS) / n2, sin2s1 = 2 * sinS * den / n2;
    cos2m = cos2s1 * cosS - sin2s1 * sinS;
    c2 = 1 - sinA0 * sinA0;
    next = dL + sinA0 * ((alpha - beta * c2 + 3 * gamma * c2 * c2) * sigma +
                         (beta * c2 - 4 * gamma * c2 * c2) * sinS * cos2m);
    iterated = true;
    if (std::fabs(next - lambda) <= kLambdaTolerance) break;
    lambda = next;
  }
  const double k = kE2SecondEighth * c2;
  const double cos4m = 2 * cos2m * cos2m - 1;  // cos(4 sigma1 + 2 sigma)
  const double s = (sigma - sinS * (2 * k - 8 * k * k + 37 * k * k * k) * cos2m -
                    2 * sinS * cosS * (k * k / 2 - 4 * k * k * k) * cos4m) *
                   kB / (1 - 2 * k + 7 * k * k - 30 * k * k * k);
  const double t = std::tan(next / 2);
  if (ch == 0) fail("cos h");
  const double p = std::atan(sm * t / ch);
  if (cm * t == 0) fail("two points on one meridian");
  const double q = std::atan(sh / (cm * t));
  S = s;
  Az = static_cast<double>(next > 0 ? kPi / 2 - (p + q) : 3 * kPi / 2 - (p + q));
}

}  // namespace topo
