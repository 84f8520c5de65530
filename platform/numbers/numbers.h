// Rounding and checked real arithmetic with the conventions of the libraries: Round
// sends halves to the even neighbour, Trunc goes towards zero, and a value that is not
// finite or does not fit is never converted (MathError instead).
//
// Round and Trunc run for every vertex of every symbol, so they are inline: rint rounds
// in the default rounding mode (halves to even) without the saving and restoring of the
// floating-point environment that nearbyint pays on every call, and an integral value
// of at most 53 bits converts exactly through double, which spares the x87 control-word
// switch of a direct conversion from long double. What does not fit takes the
// out-of-line path, which raises the error.
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/errors.h"
#include "numbers/pi.h"

namespace topo {

namespace numbers_detail {

// The cold paths: each re-checks x and either returns the converted value (a 64-bit
// result beyond 53 bits) or raises MathError naming the operation and x.
[[noreturn, gnu::cold]] void notAnInteger(const char* what, long double x);
[[gnu::cold]] int64_t round64Wide(long double x);
[[gnu::cold]] int64_t trunc64Wide(long double x);
// Raise MathError: a division by zero, an overflow, or X that is not finite for What.
[[noreturn, gnu::cold]] void divisionByZero();
[[noreturn, gnu::cold]] void overflow();
[[noreturn, gnu::cold]] void notFinite(const char* what, long double x);

inline constexpr long double kTwo53 = 9007199254740992.0L;

}  // namespace numbers_detail

// The most elements (dashes, dots, marks, bars, hatching steps) that one drawing call
// lays. A line that spans the 32-bit plane at a dash of a few units holds about 10^9 of
// them, hundreds of millions of canvas calls that the host spends minutes on (and on the
// screen, the editor freezes), all on a line that at its own scale shows as one stroke:
// such a call draws what a pattern too fine to show draws, the line solid without the
// marks. A map's longest lines at print resolution hold about 10^6.
inline constexpr long double kMostElements = 1 << 26;

// Round to the nearest 32-bit integer, halves to even.
inline int32_t Round(long double x) {
  const long double r = std::rint(x);
  if (!(r >= -2147483648.0L && r <= 2147483647.0L)) [[unlikely]]
    numbers_detail::notAnInteger("Round", x);
  return static_cast<int32_t>(static_cast<double>(r));
}

// Round to the nearest 64-bit integer, halves to even.
inline int64_t Round64(long double x) {
  const long double r = std::rint(x);
  if (!(r > -numbers_detail::kTwo53 && r < numbers_detail::kTwo53)) [[unlikely]]
    return numbers_detail::round64Wide(x);
  return static_cast<int64_t>(static_cast<double>(r));
}

// Truncate towards zero to a 32-bit integer.
inline int32_t Trunc(long double x) {
  if (!(x > -2147483649.0L && x < 2147483648.0L)) [[unlikely]]
    numbers_detail::notAnInteger("Trunc", x);
  return static_cast<int32_t>(x);
}

int64_t Trunc64(long double x);

// x / y, with a zero divisor (or a non-finite result) raised as MathError. Inline, as
// the solver and the grid divide several times for every point.
inline long double divide(long double x, long double y) {
  if (y == 0.0L) [[unlikely]]
    numbers_detail::divisionByZero();
  const long double r = x / y;
  if (!std::isfinite(r)) [[unlikely]]
    numbers_detail::overflow();
  return r;
}
// Square root and arc sine with their domains checked.
long double checkedSqrt(long double x);
long double checkedArcSin(long double x);
// Raises MathError when x is not finite; returns x.
inline long double checkedFinite(long double x, const char* what) {
  if (!std::isfinite(x)) [[unlikely]]
    numbers_detail::notFinite(what, x);
  return x;
}

// Addition and subtraction that wrap in 32 bits, as the device-point sums of the
// symbols do.
constexpr int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace topo
