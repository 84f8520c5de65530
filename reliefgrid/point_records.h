// Small builders on the host's map-point arrays: the square around a point, the band
// around a segment, and the ordering of ten points by X. None of them resizes the
// host's array; an array too short for what a routine writes is refused before
// anything is written (std::out_of_range), since the host's storage ends there.
#pragma once

#include <cstddef>
#include <vector>

#include "dvarglob.h"
#include "export.h"

namespace topo {

// The corner count of a square or band, and the point count that SortMaxH orders.
inline constexpr size_t kRecordCorners = 4;
inline constexpr size_t kSortMaxHCount = 10;

}  // namespace topo

// Q[0..3] := the square of half-side R around (X, Y): north-west, north-east,
// south-east, south-west for map points.
TOPO_EXPORT void DnRec(double X, double Y, double R, std::vector<topo::RDn>& Q);
// Q[0..3] := the band of half-width W around the segment (X1, Y1)-(X2, Y2): both ends
// shifted to the left of the direction, then both to the right, back to the start. Note
// the order of the arguments: both X first. Two equal points have no direction; the
// band is then laid as for a segment along +X (a 2W cross-piece through the point).
TOPO_EXPORT void RDN(double X1, double X2, double Y1, double Y2, double W,
                     std::vector<topo::RDn>& Q);
// Orders A[0..9] by X, equal X keeping their order; elements from 10 on stay as they are.
TOPO_EXPORT void SortMaxH(std::vector<topo::RDn>& A);

namespace topo {
using DnRecFn = decltype(DnRec);
using RDNFn = decltype(RDN);
using SortMaxHFn = decltype(SortMaxH);
}  // namespace topo
