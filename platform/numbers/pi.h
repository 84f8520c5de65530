// Pi, once for the whole tree. The libraries form their angles in 80-bit extended
// precision, so kPi is the long double nearest to pi; code that works in double (as the
// C library's M_PI did) takes kPiDouble, the double nearest to pi, so that the type an
// expression is evaluated in stays what it was.
#pragma once

#include <numbers>

namespace topo {

inline constexpr long double kPi = 3.14159265358979323846264338327950288L;
inline constexpr double kPiDouble = 3.14159265358979323846;

static_assert(kPi == std::numbers::pi_v<long double>);
static_assert(kPiDouble == std::numbers::pi);

}  // namespace topo
