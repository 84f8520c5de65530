#include <cmath>
#include <cstring>

#include "dvarglob.h"
#include "numbers/numbers.h"

namespace topo {

namespace {

// The cosine and sine of the last angle turned by, in extended precision. A symbol
// turns all its vertices by one angle, so they share one evaluation instead of paying
// for cosl and sinl at every vertex; the values are the same, and so are the points.
struct Turn {
  uint64_t angleBits = 0;  // the bits of +0.0
  long double c = 1, s = 0;
};

thread_local Turn lastTurn;

}  // namespace

void RotPoint(int32_t X0, int32_t Y0, int32_t U, int32_t V, double A, int32_t& RX, int32_t& RY) {
  uint64_t bits;
  std::memcpy(&bits, &A, sizeof bits);
  Turn& t = lastTurn;
  if (bits != t.angleBits) {
    t.c = std::cos(static_cast<long double>(A));
    t.s = std::sin(static_cast<long double>(A));
    t.angleBits = bits;
  }
  const long double c = t.c, s = t.s;
  const long double u = U, v = V;
  // The rounded offsets may exceed 32 bits for extreme vertices; the sums wrap.
  RX = static_cast<int32_t>(static_cast<uint32_t>(X0) +
                            static_cast<uint64_t>(Round64(u * c - v * s)));
  RY = static_cast<int32_t>(static_cast<uint32_t>(Y0) +
                            static_cast<uint64_t>(Round64(v * c + u * s)));
}

}  // namespace topo
