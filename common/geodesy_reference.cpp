// The Gauss-Krueger and Bessel steps as written: 80-bit expressions, values rounded to
// double where they are stored, a fresh sample array for every Simpson run. Slow; it is
// the yardstick of the fast forms in gauss_krueger.cpp and bessel.cpp.
#include <cmath>
#include <vector>

#include "dmatemat.h"
#include "krasovsky.h"
#include "numbers/numbers.h"

namespace topo::literal {

using namespace topo::krasovsky;
using LD = long double;

// The footpoint latitude B0 comes from one series in cos^2 beta, without iteration. At beta =
// pi/4, c is 0.5, the bracket comes to about 50369147 and the correction to 0.00252 rad.
void Mxybl(double X, double Y, double& B, double& l) {
  const double beta = X / kMxyblArc;
  const double c = std::cos(beta) * std::cos(beta);
  const double B0 = beta + (50221746 + (293622 + (2350 + 22 * c) * c) * c) * 1e-10 *
                               std::sin(beta) * std::cos(beta);
  mxyblFromFootpoint(B0, std::sin(B0), std::cos(B0), Y, B, l);
}

// N must be even, because the samples are summed in pairs, and not zero, because the step divides
// by it.
double MeridArc(int32_t N, double B1, double B2, double c, double e2) {
  const double h = static_cast<double>((static_cast<LD>(B2) - B1) / N);
  std::vector<double> F(static_cast<size_t>(N) + 1);
  double x = B1;
  for (int32_t i = 0; i <= N; ++i) {
    if (i > 0) x = x + h;
    const LD cx = std::cos(static_cast<LD>(x));
    const LD V = std::sqrt(1 + e2 * cx * cx);
    F[i] = static_cast<double>(c / (V * V * V));
  }
  // Starting from half of F[0] - F[N] lets each pair add its right end whole. For N = 4 the sum is
  // F0/2 + 2 F1 + F2 + 2 F3 + F4/2, which the factor 2h/3 turns into Simpson's h/3 (F0 + 4 F1 + 2
  // F2 + 4 F3 + F4).
  LD sum = (static_cast<LD>(F[0]) - F[N]) / 2;
  for (int32_t j = 1; j <= N - 1; j += 2) sum = sum + 2 * static_cast<LD>(F[j]) + F[j + 1];
  return static_cast<double>(2 * h * sum / 3);
}

void Mblxy(double B, double L, double L0, double& X, double& Y) {
  const LD sB = std::sin(static_cast<LD>(B)), cB = std::cos(static_cast<LD>(B));
  const double eta2 = static_cast<double>(kE2Second * cB * cB);
  const double V = static_cast<double>(std::sqrt(1 + static_cast<LD>(eta2)));
  const double N = kC / V;
  const double P = static_cast<double>((1 + static_cast<LD>(eta2)) * cB * cB);
  const double T1 = static_cast<double>(2 * (1 + 3 * static_cast<LD>(eta2)) * sB * sB +
                                        (5 + 4 * static_cast<LD>(eta2)) * P);
  const double T2 =
      static_cast<double>(4 * sB * P * ((1 + 6 * static_cast<LD>(eta2)) - 3 * kE2Second));
  const double T3 = static_cast<double>(((1 + 6 * static_cast<LD>(eta2)) - 4 * kE2Second) * P);
  const double T4 = static_cast<double>(
      -2 * sB * P * (5 + 8 * static_cast<LD>(eta2) + 4 * static_cast<LD>(eta2) * eta2));

  // n is doubled before use, so it starts at half the first run. That run is compared with 0, so
  // an arc shorter than the tolerance stops there; if no two runs agree before the limit, the last
  // one stands.
  double S = 0, previous = 0;
  for (int32_t n = kArcFirstRun / 2; n < kArcRunLimit;) {
    n *= 2;
    S = MeridArc(n, 0, B, kC, kE2Second);
    if (std::fabs(S - previous) < kArcTolerance) break;
    previous = S;
  }

  // Must come before q, which divides by cB.
  checkNotPole(cB);
  const double a1 = static_cast<double>(N * cB);
  const double a2 = static_cast<double>(-a1 * sB);
  const double a3 = static_cast<double>(-a2 * sB - static_cast<LD>(a1) * P);
  const LD q = 2 * static_cast<LD>(P) / cB;
  const double a4 = static_cast<double>(-a3 * sB - a2 * q * q);
  const double a5 =
      static_cast<double>(-a4 * sB * (6 * static_cast<LD>(eta2) + 3) - static_cast<LD>(a3) * T1);
  const double a6 =
      static_cast<double>(-a5 * sB * (6 * static_cast<LD>(eta2) + 3) -
                          (static_cast<LD>(T3) + T1) * a4 - (static_cast<LD>(T2) + T4) * a3);
  const double l = L - L0;
  const LD l2 = static_cast<LD>(l) * l;
  // X takes the even powers of l and Y the odd ones, so on the axial meridian, where l is 0, X = S
  // and Y = 0.
  X = static_cast<double>(S - a2 * l2 / 2 + a4 * l2 * l2 / 24 - a6 * l2 * l2 * l2 / 720);
  Y = static_cast<double>(a1 * static_cast<LD>(l) - a3 * l2 * l / 6 + a5 * l2 * l2 * l / 120);
}

namespace {

LD arcCos(LD x) { return std::atan2(checkedSqrt(1 - x * x), x); }
LD arcSin(LD x) { return std::atan2(x, checkedSqrt(1 - x * x)); }

}  // namespace

void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S) {
  const LD u1 = std::atan(kBOverA * std::tan(static_cast<LD>(B1)));
  const LD u2 = std::atan(kBOverA * std::tan(static_cast<LD>(B2)));
  const LD P = std::sin(u1) * std::sin(u2);
  const LD Q = std::cos(u1) * std::cos(u2);
  const LD R = divide(std::sin(u2), std::sin(u1));
  const LD e2 = kE2First, e4 = e2 * e2, e6 = e4 * e2;
  const LD alpha = (e2 + e4 / 4 + e6 / 8) / 2;
  const LD beta = (e4 + e6) / 16;
  const LD gamma = e6 / 128;
  const LD dL = static_cast<LD>(L2) - L1;
  LD lambda = dL, next = dL, sigma = 0, sigma1 = 0, c2 = 0;
  for (int i = 0; i < kBesselMaxIterations; ++i) {
    sigma = arcCos(P + Q * std::cos(lambda));
    const LD A0 = arcSin(divide(Q * std::sin(lambda), std::sin(sigma)));
    // Follows from R = sin(sigma1 + sigma) / sin(sigma1). The arctangent fixes sigma1 only up to a
    // multiple of pi, which is enough because it is used only doubled or quadrupled inside
    // cosines.
    sigma1 = std::atan(divide(std::sin(sigma), R - std::cos(sigma)));
    c2 = std::cos(A0) * std::cos(A0);
    next = dL + std::sin(A0) * ((alpha - beta * c2 + 3 * gamma * c2 * c2) * sigma +
                                (beta * c2 - 4 * gamma * c2 * c2) * std::sin(sigma) *
                                    std::cos(2 * sigma1 + sigma));
    // Az and S hold sigma and A0 only during the passes; the azimuth and length replace them after
    // the loop.
    Az = static_cast<double>(sigma);
    S = static_cast<double>(A0);
    if (std::fabs(next - lambda) <= kLambdaTolerance) break;
    lambda = next;
  }
  const LD k = kE2SecondEighth * c2;
  const LD s =
      (sigma -
       std::sin(sigma) * (2 * k - 8 * k * k + 37 * k * k * k) * std::cos(2 * sigma1 + sigma) -
       std::sin(2 * sigma) * (k * k / 2 - 4 * k * k * k) * std::cos(4 * sigma1 + 2 * sigma)) *
      kB / (1 - 2 * k + 7 * k * k - 30 * k * k * k);
  const LD h = (u2 - u1) / 2, m = (u2 + u1) / 2, t = std::tan(next / 2);
  const LD p = std::atan(divide(std::sin(m) * t, std::cos(h)));
  // Two points on one meridian make t zero, and this divisor with it.
  const LD q = std::atan(divide(std::sin(h), std::cos(m) * t));
  S = static_cast<double>(s);
  // On one parallel h and q are 0. In the north p then has the sign of next, so the azimuth is a
  // little under pi/2 going east and a little over 3 pi/2 going west.
  Az = static_cast<double>(next > 0 ? kPi / 2 - (p + q) : 3 * kPi / 2 - (p + q));
}

}  // namespace topo::literal
