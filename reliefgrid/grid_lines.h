// The coordinate grid lines of a sheet frame: their end points on the four edges of the
// frame (SetkaVysot) and their drawing (ShowSetka). The frame stays in VCorners between
// the two calls.
#pragma once

#include <topokit/reliefgrid.h>

#include <cstdint>
#include <span>
#include <vector>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

namespace topo {

// More end points than this on one edge is a step too small for its frame; the
// computation refuses it rather than fill the memory.
inline constexpr int32_t kMaxGridPoints = 1000000;

// The frame F0 north-west, F1 north-east, F2 south-east, F3 south-west in plane metres
// with FalseEasting: from Corners (B, L in radians) about VL0 when VMode is 2, else the
// map window's edges.
std::vector<RDn> gridFrame(std::span<const RDn> Corners);

}  // namespace topo

// The function types under which the tests and the host look these exports up.
namespace topo {
using topokit::SetkaVysotFn;
using topokit::ShowSetkaFn;
}  // namespace topo
