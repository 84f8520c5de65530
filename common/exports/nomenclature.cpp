/*
 * Exports the sheet lookup; N is set only when Masht is 200.
 */
#include "maths_exports.h"

void BLMap(int32_t Masht, double B, double L, std::string& S, int32_t& N) {
  topo::BLMap(Masht, B, L, S, N);
}
