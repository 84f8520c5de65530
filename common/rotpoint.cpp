#include <cmath>

#include "dvarglob.h"
#include "numbers/numbers.h"

namespace topo {

void RotPoint(int32_t X0, int32_t Y0, int32_t U, int32_t V, double A, int32_t& RX, int32_t& RY) {
  const long double c = std::cos(static_cast<long double>(A));
  const long double s = std::sin(static_cast<long double>(A));
  const long double u = U, v = V;
  // The rounded offsets may exceed 32 bits for extreme vertices; the sums wrap.
  RX = static_cast<int32_t>(static_cast<uint32_t>(X0) + static_cast<uint64_t>(Round64(u * c - v * s)));
  RY = static_cast<int32_t>(static_cast<uint32_t>(Y0) + static_cast<uint64_t>(Round64(v * c + u * s)));
}

}  // namespace topo
