// Gauss-Krueger conversions on the Krasovsky ellipsoid. These are the fast forms of the
// steps in geodesy_reference.cpp: the same formulas and the same Simpson runs, with the
// trigonometry shared and each run of the meridian arc in its closed form.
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

// The integrand f(x) = c / (1 + e'^2 cos^2 x)^(3/2) of the meridian arc is even and of
// period pi, so it is the cosine series f(x) = F0 + F1 cos 2x + F2 cos 4x + ...; its
// terms fall by about e'^2/4 each, and those after F5 are below 1e-9 m. Simpson's rule
// on n intervals of [0, B] sums cos 2mx over equally spaced samples, which has a closed
// form: the run gives
//
//   S_n = F0 B + sum_m F_m sin(2mB) / (2m) * sigma(2mB / n),
//   sigma(t) = t (2 + cos t) / (3 sin t),
//
// the exact integral of each term times Simpson's own factor sigma. So no run costs its
// samples: the first two runs (4 and 8 intervals) come from the cosines of mB, mB/2 and
// mB/4, by sin(2mB) / sin(t) = n cos t cos 2t ... cos(nt/2) with t = 2mB/n, and every
// later one, where t <= 5 pi / 16, from the power series of sigma - 1 in t^2. The two
// forms agree with the sampled runs to a few nanometres.
struct ArcSeries {
  static constexpr int kModes = 5;   // F1..F5
  static constexpr int kPowers = 4;  // the powers t^4 .. t^10 of sigma - 1
  // Where t <= 5 pi / 16, the powers beyond t^10 and the fifth term's sigma - 1 weigh
  // less than 3e-10 m.
  static constexpr int kTailModes = 4;
  double F0;
  double third[kModes + 1];           // F_m / 3, m = 1..kModes (element 0 unused)
  double half[kModes + 1];            // F_m / (2m): the exact integral is F_m sin(2mB) / (2m)
  double W[kPowers][kTailModes + 1];  // F_m / (2m) * p_k * m^(2k), k = 2..kPowers + 1

  ArcSeries() {
    using LD = long double;
    // The cosine coefficients from 32 samples over one period, which are exact up to the
    // terms from the 27th on that fold onto them, each below 1e-60 m.
    constexpr int kSamples = 32;
    LD sums[kModes + 1] = {};
    for (int k = 0; k < kSamples; ++k) {
      const LD x = kPi * k / kSamples;
      const LD cx = std::cos(x);
      const LD V = std::sqrt(1 + static_cast<LD>(kE2Second) * cx * cx);
      const LD f = kC / (V * V * V);
      for (int m = 0; m <= kModes; ++m) sums[m] += f * std::cos(2 * m * x);
    }
    F0 = static_cast<double>(sums[0] / kSamples);
    LD F[kModes + 1];
    for (int m = 1; m <= kModes; ++m) {
      F[m] = 2 * sums[m] / kSamples;
      third[m] = static_cast<double>(F[m] / 3);
      half[m] = static_cast<double>(F[m] / (2 * m));
    }
    third[0] = half[0] = 0;
    // sigma(t) = N(t) / D(t) in powers of t^2: N = 3 - t^2/2! + t^4/4! - ...,
    // D = 3 (1 - t^2/3! + t^4/5! - ...); p_0 = 1 and p_1 = 0.
    constexpr int kLast = kPowers + 1;
    LD N[kLast + 1], D[kLast + 1], p[kLast + 1];
    LD fact = 1;  // (2j)!
    for (int j = 0; j <= kLast; ++j) {
      if (j > 0) fact *= (2 * j - 1) * (2 * j);
      const LD sign = j % 2 == 0 ? 1 : -1;
      N[j] = (j == 0 ? 3 : sign / fact);
      D[j] = 3 * sign / (fact * (2 * j + 1));
    }
    for (int j = 0; j <= kLast; ++j) {
      LD v = N[j];
      for (int i = 1; i <= j; ++i) v -= D[i] * p[j - i];
      p[j] = v / D[0];
    }
    for (int k = 2; k <= kLast; ++k)
      for (int m = 0; m <= kTailModes; ++m)
        W[k - 2][m] =
            m == 0 ? 0 : static_cast<double>(F[m] / (2 * m) * p[k] * std::pow(LD(m), 2 * k));
  }
};

// Built on first use, so that no other static initialisation can find it unbuilt.
const ArcSeries& arcSeries() {
  static const ArcSeries series;
  return series;
}
constexpr double kHalfPi = static_cast<double>(kPi / 2);

// cos(m a), m = 0..kModes, from cos a by cos((m + 1) a) = 2 cos a cos(m a) - cos((m - 1) a).
inline void cosMultiples(double c, double (&out)[ArcSeries::kModes + 1]) {
  out[0] = 1;
  out[1] = c;
  for (int m = 2; m <= ArcSeries::kModes; ++m) out[m] = 2 * c * out[m - 1] - out[m - 2];
}

// The meridian arc from the equator to B by the doubling Simpson runs of Mblxy, each run
// in its closed form. |B| <= pi/2 (the runs of other values sample the integrand).
double meridianArcRuns(double B, double sB, double cB) {
  constexpr int M = ArcSeries::kModes;
  const ArcSeries& arc = arcSeries();
  const double base = arc.F0 * B;
  // The first two runs only count where they could stop the doubling: from 0.4 to 1.55
  // in |B| the runs of 4, 8 and 16 intervals differ by more than 50 times the tolerance
  // (the least, 0.006 m, at 0.4), so there the doubling goes on past them for sure.
  const bool firstRunsCount = !(std::fabs(B) >= 0.4 && std::fabs(B) <= 1.55);
  double S8 = 0;
  if (firstRunsCount) {
    // With a_m = cos mB, b_m = cos(mB/2), d_m = cos(mB/4):
    //   S_4 = F0 B + B/3 sum F_m (2 + b_m) b_m a_m,
    //   S_8 = F0 B + B/3 sum F_m (2 + d_m) d_m b_m a_m.
    const double cHalf = std::sqrt((1 + cB) / 2);
    const double cQuarter = std::sqrt((1 + cHalf) / 2);
    double a[M + 1], b[M + 1], d[M + 1];
    cosMultiples(cB, a);
    cosMultiples(cHalf, b);
    cosMultiples(cQuarter, d);
    double sum4 = 0, sum8 = 0;
    for (int m = 1; m <= M; ++m) {
      const double ab = arc.third[m] * a[m] * b[m];
      sum4 += ab * (2 + b[m]);
      sum8 += ab * (2 + d[m]) * d[m];
    }
    const double S4 = base + B * sum4;
    if (std::fabs(S4) < kArcTolerance) return S4;
    S8 = base + B * sum8;
    if (std::fabs(S8 - S4) < kArcTolerance) return S8;
  }

  // Every later run: E, the exact integral of the series, plus sum_k q_k t^(2k) with
  // t = 2B/n and q_k = sum_m sin(2mB) F_m / (2m) p_k m^(2k).
  double s[M + 1];
  const double s2 = 2 * sB * cB, c2 = 2 * cB * cB - 1;
  s[0] = 0;
  s[1] = s2;
  for (int m = 2; m <= M; ++m) s[m] = 2 * c2 * s[m - 1] - s[m - 2];
  double E = base;
  for (int m = 1; m <= M; ++m) E += arc.half[m] * s[m];
  double q[ArcSeries::kPowers];
  for (int k = 0; k < ArcSeries::kPowers; ++k) {
    double v = 0;
    for (int m = 1; m <= ArcSeries::kTailModes; ++m) v += arc.W[k][m] * s[m];
    q[k] = v;
  }
  double previous = S8, S = S8;
  double t2 = (B / 8) * (B / 8);  // t^2 of the run of 16 intervals
  for (int n = 16; n / 2 < kArcRunLimit; n *= 2, t2 /= 4) {
    const double t4 = t2 * t2;
    S = E + t4 * ((q[0] + q[1] * t2) + t4 * (q[2] + q[3] * t2));
    if (std::fabs(S - previous) < kArcTolerance && (n > 16 || firstRunsCount)) break;
    previous = S;
  }
  return S;
}

// The runs as the steps take them, one sampled Simpson run after another: for
// latitudes beyond the poles, where the closed form is not set up.
double sampledArcRuns(double B) {
  double S = 0, previous = 0;
  for (int32_t n = kArcFirstRun / 2; n < kArcRunLimit;) {
    n *= 2;
    S = MeridArc(n, 0, B, kC, kE2Second);
    if (std::fabs(S - previous) < kArcTolerance) break;
    previous = S;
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

  const double S = std::fabs(B) <= kHalfPi ? meridianArcRuns(B, sB, cB) : sampledArcRuns(B);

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
