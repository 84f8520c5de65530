// Small builders on the host's map-point arrays: the square around a point, the band
// around a segment, and the ordering of ten points by X. None of them resizes the
// host's array; an array too short for what a routine writes is refused before
// anything is written (std::out_of_range), since the host's storage ends there.
#pragma once

#include <topokit/reliefgrid.h>

#include <cstddef>
#include <vector>

#include "dvarglob.h"
#include "export.h"

namespace topo {

// The corner count of a square or band, and the point count that SortMaxH orders.
inline constexpr size_t kRecordCorners = 4;
inline constexpr size_t kSortMaxHCount = 10;

}  // namespace topo

// The function types under which the tests and the host look these exports up.
namespace topo {
using topokit::DnRecFn;
using topokit::RDNFn;
using topokit::SortMaxHFn;
}  // namespace topo
