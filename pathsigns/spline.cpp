#include "spline.h"

#include <array>
#include <stdexcept>
#include <string>

#include "numbers/numbers.h"

namespace topo::path {

namespace {

using LD = long double;

constexpr int kPointsPerSpan = 8;

void smooth(Canvas* canvas, int32_t N, std::vector<RNn>& Line) {
  if (N < 1 || static_cast<size_t>(N) > Line.size())
    throw std::out_of_range("PrnSpline: " + std::to_string(N) + " points asked of a line of " +
                            std::to_string(Line.size()));
  const size_t n = static_cast<size_t>(N);
  // C0 = C1 = P0, C(k) = P(k-1), C(N+1) = P(N-1).
  std::vector<RNn> c;
  c.reserve(n + 2);
  c.push_back(Line[0]);
  c.insert(c.end(), Line.begin(), Line.begin() + N);
  c.push_back(Line[n - 1]);

  std::vector<RNn> out;
  out.reserve(1 + kPointsPerSpan * (n - 1));
  out.push_back(Line[0]);
  if (canvas != nullptr) canvas->moveTo(Line[0].X, Line[0].Y);
  for (size_t s = 1; s < n; ++s) {
    const RNn &q0 = c[s - 1], &q1 = c[s], &q2 = c[s + 1], &q3 = c[s + 2];
    // The span in power form; the coefficients are kept as doubles.
    const auto coeffs = [](LD p0, LD p1, LD p2, LD p3) {
      return std::array<double, 4>{static_cast<double>((p0 + 4 * p1 + p2) / 6),
                                   static_cast<double>((p2 - p0) / 2),
                                   static_cast<double>((p0 - 2 * p1 + p2) / 2),
                                   static_cast<double>((-p0 + 3 * p1 - 3 * p2 + p3) / 6)};
    };
    const auto ax = coeffs(q0.X, q1.X, q2.X, q3.X);
    const auto ay = coeffs(q0.Y, q1.Y, q2.Y, q3.Y);
    for (int j = 0; j < kPointsPerSpan; ++j) {
      const double t = j / 7.0;
      const RNn p{Round(((ax[3] * LD(t) + ax[2]) * t + ax[1]) * t + ax[0]),
                  Round(((ay[3] * LD(t) + ay[2]) * t + ay[1]) * t + ay[0])};
      out.push_back(p);
      if (canvas != nullptr) canvas->lineTo(p.X, p.Y);
    }
  }
  out.back() = Line[n - 1];
  if (canvas != nullptr) canvas->lineTo(Line[n - 1].X, Line[n - 1].Y);
  Line = std::move(out);
}

}  // namespace

void PrnSpline(int32_t N, std::vector<RNn>& Line) { smooth(nullptr, N, Line); }

void PrnSplineDraw(Canvas& Canvas, int32_t N, std::vector<RNn>& Line) { smooth(&Canvas, N, Line); }

}  // namespace topo::path
