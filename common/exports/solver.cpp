// The linear solver: also an export of Geocalc.
#include "maths_exports.h"

void MGAUSS(uint8_t N, const topo::TMatrix5& A, const topo::TVector5& Bv, topo::TVector5& X) {
  topo::MGAUSS(N, A, Bv, X);
}
