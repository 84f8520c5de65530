// Rounding and checked real arithmetic with the conventions of the libraries: Round
// sends halves to the even neighbour, Trunc goes towards zero, and a value that is not
// finite or does not fit is never converted (MathError instead).
#pragma once

#include <cmath>
#include <cstdint>

#include "numbers/errors.h"

namespace topo {

// Round to the nearest 32-bit integer, halves to even.
int32_t Round(long double x);
// Round to the nearest 64-bit integer, halves to even.
int64_t Round64(long double x);
// Truncate towards zero to a 32-bit integer.
int32_t Trunc(long double x);
int64_t Trunc64(long double x);

// x / y, with a zero divisor (or a non-finite result) raised as MathError.
long double divide(long double x, long double y);
// Square root and arc sine with their domains checked.
long double checkedSqrt(long double x);
long double checkedArcSin(long double x);
// Raises MathError when x is not finite; returns x.
long double checkedFinite(long double x, const char* what);

// Addition and subtraction that wrap in 32 bits, as the device-point sums of the
// symbols do.
constexpr int32_t wrapAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}
constexpr int32_t wrapSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

}  // namespace topo
