// Gauss-Krueger conversions on the Krasovsky ellipsoid. These are the fast forms of the
// steps in geodesy_reference.cpp: the same formulas and the same Simpson runs, with the
// trigonometry shared and the samples of each run reused by the next.
#include <cmath>

#include "dmatemat.h"
#include "krasovsky.h"
#include "numbers/numbers.h"

namespace topo {

using namespace krasovsky;

namespace {

// sin and cos of a small angle (|d| < 0.003 here) by their series, to below 1e-19.
inline void smallSinCos(double d, double& s, double& c) {
  const double d2 = d * d;
  s = d * (1 - d2 / 6 * (1 - d2 / 20 * (1 - d2 / 42)));
  c = 1 - d2 / 2 * (1 - d2 / 12 * (1 - d2 / 30));
}

// The integrand c / (1 + e'^2 cos^2 x)^(3/2) of the meridian arc as a polynomial in
// u = cos 2x: c A^(-3/2) (1 + r u)^(-3/2) with A = 1 + e'^2/2 and r = e'^2/2 / A. With
// |r u| < 0.0034 the first term left out is below 4e-15 of the sum, 2e-8 m on the arc.
struct ArcIntegrand {
  static constexpr int kTerms = 6;
  double g[kTerms];
  double atZero;  // the sample at the equator (u = 1)

  ArcIntegrand() {
    const long double A = 1 + kE2Second / 2.0L;
    const long double r = kE2Second / 2.0L / A;
    long double coef = kC / (A * std::sqrt(A));
    for (int j = 0; j < kTerms; ++j) {
      g[j] = static_cast<double>(coef);
      coef *= (-1.5L - j) / (j + 1) * r;  // binomial series of (1 + r u)^(-3/2)
    }
    atZero = static_cast<double>(kC / std::pow(1 + static_cast<long double>(kE2Second), 1.5L));
  }

  // Estrin's scheme: short chains of dependent operations.
  double operator()(double u) const {
    const double u2 = u * u, u4 = u2 * u2;
    return (g[0] + g[1] * u) + u2 * (g[2] + g[3] * u) + u4 * (g[4] + g[5] * u);
  }
};

const ArcIntegrand kIntegrand;

// Sum of the integrand over the odd samples x = (2k + 1) h, k = 0..K-1 (K a power of
// two), given c1 = cos t with t = 2h: 2x runs over the odd multiples of t. Eight lanes,
// each stepping 16 t at a time by cos(a + 16t) = 2 cos(16t) cos(a) - cos(a - 16t), keep
// the work independent; the lanes start from cosines built by a shallow tree of the
// same identity, cos(a + b) = 2 cos(a) cos(b) - cos(a - b).
double oddSamples(int K, double c1) {
  constexpr int kLanes = 8;
  const double c2 = 2 * c1 * c1 - 1, c4 = 2 * c2 * c2 - 1, c8 = 2 * c4 * c4 - 1;
  const double c3 = 2 * c2 * c1 - c1, c5 = 2 * c4 * c1 - c3, c7 = 2 * c4 * c3 - c1;
  double cur[kLanes] = {
      c1, c3, c5, c7, 2 * c8 * c1 - c7, 2 * c8 * c3 - c5, 2 * c8 * c5 - c3, 2 * c8 * c7 - c1};
  double prev[kLanes], acc[kLanes];
  for (int r = 0; r < kLanes; ++r) {
    prev[r] = cur[kLanes - 1 - r];  // cos((2r + 1 - 16) t) = cos((15 - 2r) t)
    acc[r] = r < K ? kIntegrand(cur[r]) : 0.0;
  }
  const double twoC16 = 2 * (2 * c8 * c8 - 1);
  for (int k = kLanes; k < K; k += kLanes) {
    for (int r = 0; r < kLanes; ++r) {
      const double next = twoC16 * cur[r] - prev[r];
      prev[r] = cur[r];
      cur[r] = next;
      acc[r] += kIntegrand(next);
    }
  }
  return ((acc[0] + acc[1]) + (acc[2] + acc[3])) + ((acc[4] + acc[5]) + (acc[6] + acc[7]));
}

// The meridian arc from the equator to B by the doubling Simpson runs of Mblxy. Each run
// keeps the samples of the one before as its even samples and adds the midpoints.
double meridianArcRuns(double B, double cosB) {
  // Run n = 4 samples at multiples of h = B/4; its odd samples need 2h = B/2.
  // cos 2h of the current run, halved from run to run (|2h| <= pi/4 from the start).
  double ct = std::sqrt((1 + cosB) / 2);
  const double ends = kIntegrand.atZero + kIntegrand(2 * cosB * cosB - 1);
  double even = 0;  // the inner even samples of the current run
  double S = 0, previous = 0;
  int n = kArcFirstRun / 2;
  bool first = true;
  while (n < kArcRunLimit) {
    n *= 2;
    if (first) {
      // Run 4: the one inner even sample is x = B/2.
      even = kIntegrand(cosB);
      first = false;
    } else {
      ct = std::sqrt((1 + ct) / 2);
    }
    const double odd = oddSamples(n / 2, ct);
    const double h = B / n;
    S = h / 3 * (ends + 4 * odd + 2 * even);
    if (std::fabs(S - previous) < kArcTolerance) break;
    previous = S;
    even += odd;
  }
  return S;
}

}  // namespace

double MeridArc(int32_t N, double B1, double B2, double c, double e2) {
  // One run, summed as it samples: no array is needed.
  const double h = static_cast<double>(divide(static_cast<long double>(B2) - B1, N));
  auto F = [&](double x) {
    const double cx = std::cos(x);
    const double V = std::sqrt(1 + e2 * cx * cx);
    return c / (V * V * V);
  };
  double x = B1;
  const double F0 = F(x);
  double sum = 0, last = F0;
  for (int32_t j = 1; j <= N - 1; j += 2) {
    x = x + h;
    const double odd = F(x);
    x = x + h;
    last = F(x);
    sum += 2 * odd + last;
  }
  sum += (F0 - last) / 2;
  return 2 * h * sum / 3;
}

void Mxybl(double X, double Y, double& B, double& l) {
  const double beta = X / kMxyblArc;
  const double sb = std::sin(beta), cb = std::cos(beta);
  const double c = cb * cb;
  const double d = (50221746 + (293622 + (2350 + 22 * c) * c) * c) * 1e-10 * sb * cb;
  const double B0 = beta + d;
  double sd, cd;
  smallSinCos(d, sd, cd);
  const double sB0 = sb * cd + cb * sd;
  const double cB0 = cb * cd - sb * sd;
  mxyblFromFootpoint(B0, sB0, cB0, Y, B, l);
}

void Mblxy(double B, double L, double L0, double& X, double& Y) {
  const double sB = std::sin(B), cB = std::cos(B);
  const double c2 = cB * cB;
  const double eta2 = kE2Second * c2;
  const double V = std::sqrt(1 + eta2);
  const double N = kC / V;
  const double P = (1 + eta2) * c2;
  const double T1 = 2 * (1 + 3 * eta2) * sB * sB + (5 + 4 * eta2) * P;
  const double T2 = 4 * sB * P * ((1 + 6 * eta2) - 3 * kE2Second);
  const double T3 = ((1 + 6 * eta2) - 4 * kE2Second) * P;
  const double T4 = -2 * sB * P * (5 + 8 * eta2 + 4 * eta2 * eta2);

  const double S = meridianArcRuns(B, cB);

  checkNotPole(cB);
  const double a1 = N * cB;
  const double a2 = -a1 * sB;
  const double a3 = -a2 * sB - a1 * P;
  const double q = 2 * P / cB;
  const double a4 = -a3 * sB - a2 * q * q;
  const double a5 = -a4 * sB * (6 * eta2 + 3) - a3 * T1;
  const double a6 = -a5 * sB * (6 * eta2 + 3) - (T3 + T1) * a4 - (T2 + T4) * a3;
  const double l = L - L0;
  const double l2 = l * l;
  X = S - a2 * l2 / 2 + a4 * l2 * l2 / 24 - a6 * l2 * l2 * l2 / 720;
  Y = a1 * l - a3 * l2 * l / 6 + a5 * l2 * l2 * l / 120;
}

}  // namespace topo
