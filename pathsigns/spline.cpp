#include "spline.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "numbers/numbers.h"

namespace topo::path {

namespace {

constexpr int kPointsPerSpan = 8;

// The span points lie at t = j/7, and the coefficients are sixths and halves of integer
// control points, so 6 * 7^3 times every value is an integer. Evaluated in that integer
// form, the end of one span and the start of the next, which are the same point, round
// alike; real coefficients would leave a value of exactly one half to fall either way.
constexpr int64_t kSteps = kPointsPerSpan - 1;
constexpr int64_t kDenominator = 6 * kSteps * kSteps * kSteps;

// 6 * 7^3 * the value at t = j/7 of the span with control values p0 .. p3, from the power
// form ((a3 t + a2) t + a1) t + a0 with 6 a3 = -p0 + 3 p1 - 3 p2 + p3, 2 a2 = p0 - 2 p1 + p2,
// 2 a1 = p2 - p0 and 6 a0 = p0 + 4 p1 + p2.
int64_t scaledValue(int64_t p0, int64_t p1, int64_t p2, int64_t p3, int64_t j) {
  const int64_t a3 = -p0 + 3 * p1 - 3 * p2 + p3;  // 6 a3
  const int64_t a2 = 3 * (p0 - 2 * p1 + p2);      // 6 a2
  const int64_t a1 = 3 * (p2 - p0);               // 6 a1
  const int64_t a0 = p0 + 4 * p1 + p2;            // 6 a0
  return ((a3 * j + a2 * kSteps) * j + a1 * kSteps * kSteps) * j + a0 * kSteps * kSteps * kSteps;
}

// n / kDenominator rounded to the nearest integer, halves to even, as Round does.
int32_t roundScaled(int64_t n) {
  int64_t q = n / kDenominator, r = n % kDenominator;
  if (r < 0) {
    q -= 1;
    r += kDenominator;
  }
  if (2 * r > kDenominator || (2 * r == kDenominator && (q & 1) != 0)) q += 1;
  // Beyond 32 bits as Round refuses it.
  return Round(static_cast<long double>(q));
}

void smooth(Canvas* canvas, int32_t N, std::vector<RNn>& Line) {
  if (N < 1 || static_cast<size_t>(N) > Line.size())
    throw topo::RangeError("PrnSpline: " + std::to_string(N) + " points asked of a line of " +
                            std::to_string(Line.size()));
  const size_t n = static_cast<size_t>(N);
  // C0 = C1 = P0, C(k) = P(k-1), C(N+1) = P(N-1).
  const auto control = [&](size_t k) -> const RNn& {
    return Line[k == 0 ? 0 : std::min(k - 1, n - 1)];
  };

  std::vector<RNn> out;
  out.reserve(1 + kPointsPerSpan * (n - 1));
  out.push_back(Line[0]);
  if (canvas != nullptr) canvas->moveTo(Line[0].X, Line[0].Y);
  for (size_t s = 1; s < n; ++s) {
    const RNn &q0 = control(s - 1), &q1 = control(s), &q2 = control(s + 1), &q3 = control(s + 2);
    for (int64_t j = 0; j < kPointsPerSpan; ++j) {
      const RNn p{roundScaled(scaledValue(q0.X, q1.X, q2.X, q3.X, j)),
                  roundScaled(scaledValue(q0.Y, q1.Y, q2.Y, q3.Y, j))};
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
