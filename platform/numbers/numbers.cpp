#include "numbers/numbers.h"

#include <cfenv>
#include <limits>
#include <string>

namespace topo {

namespace {

[[noreturn]] void invalid(const char* what, long double x) {
  throw MathError(std::string("Invalid floating point operation: ") + what + " of " +
                  std::to_string(static_cast<double>(x)));
}

}  // namespace

int64_t Round64(long double x) {
  if (!std::isfinite(x)) invalid("Round", x);
  const long double r = std::nearbyintl(x);
  // 2^63 is exactly representable; anything at or beyond it does not fit.
  if (r >= 9223372036854775808.0L || r < -9223372036854775808.0L) invalid("Round", x);
  return static_cast<int64_t>(r);
}

int32_t Round(long double x) {
  const int64_t r = Round64(x);
  if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
    invalid("Round", x);
  return static_cast<int32_t>(r);
}

int64_t Trunc64(long double x) {
  if (!std::isfinite(x)) invalid("Trunc", x);
  const long double r = std::truncl(x);
  if (r >= 9223372036854775808.0L || r < -9223372036854775808.0L) invalid("Trunc", x);
  return static_cast<int64_t>(r);
}

int32_t Trunc(long double x) {
  const int64_t r = Trunc64(x);
  if (r > std::numeric_limits<int32_t>::max() || r < std::numeric_limits<int32_t>::min())
    invalid("Trunc", x);
  return static_cast<int32_t>(r);
}

long double divide(long double x, long double y) {
  if (y == 0.0L) throw MathError("Floating point division by zero");
  const long double r = x / y;
  if (!std::isfinite(r)) throw MathError("Floating point overflow");
  return r;
}

long double checkedSqrt(long double x) {
  if (!(x >= 0.0L)) invalid("Sqrt", x);
  return std::sqrt(x);
}

long double checkedArcSin(long double x) {
  if (!(x >= -1.0L && x <= 1.0L)) invalid("ArcSin", x);
  return std::asin(x);
}

long double checkedFinite(long double x, const char* what) {
  if (!std::isfinite(x)) invalid(what, x);
  return x;
}

}  // namespace topo
