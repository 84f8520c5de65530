#include "numbers/numbers.h"

#include <charconv>
#include <string>

#include "text/text.h"

namespace topo {

namespace {

// The value as a message shows it: the shortest text that reads back as the same value,
// with the point whatever the locale ("1e+300", not the 301 digits of a fixed form).
std::string shortText(long double x) {
  const double d = static_cast<double>(x);
  if (!std::isfinite(x) || static_cast<long double>(d) == x) return formatShortest(d);
  char buf[64];
  const auto res = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, res.ptr);
}

[[noreturn]] void invalid(const char* what, long double x) {
  throw MathError(std::string("Invalid floating point operation: ") + what + " of " + shortText(x));
}

// 2^63 is exactly representable; anything at or beyond it does not fit in 64 bits.
constexpr long double kTwo63 = 9223372036854775808.0L;

}  // namespace

namespace numbers_detail {

void notAnInteger(const char* what, long double x) { invalid(what, x); }
void divisionByZero() { throw MathError("Floating point division by zero"); }
void overflow() { throw MathError("Floating point overflow"); }
void notFinite(const char* what, long double x) { invalid(what, x); }

int64_t round64Wide(long double x) {
  if (!std::isfinite(x)) invalid("Round", x);
  const long double r = std::rint(x);
  if (r >= kTwo63 || r < -kTwo63) invalid("Round", x);
  return static_cast<int64_t>(r);
}

int64_t trunc64Wide(long double x) {
  if (!std::isfinite(x)) invalid("Trunc", x);
  const long double r = std::trunc(x);
  if (r >= kTwo63 || r < -kTwo63) invalid("Trunc", x);
  return static_cast<int64_t>(r);
}

}  // namespace numbers_detail

int64_t Trunc64(long double x) { return numbers_detail::trunc64Wide(x); }

long double checkedSqrt(long double x) {
  if (!(x >= 0.0L)) invalid("Sqrt", x);
  return std::sqrt(x);
}

long double checkedArcSin(long double x) {
  if (!(x >= -1.0L && x <= 1.0L)) invalid("ArcSin", x);
  return std::asin(x);
}

}  // namespace topo
