// The coordinate grid lines of a sheet frame: their end points on the four edges of the
// frame (SetkaVysot) and their drawing (ShowSetka). The frame stays in VCorners between
// the two calls.
#pragma once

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

// The ends of the grid lines of step Step over the frame: West and East those of the
// lines of constant X (West one element longer, ending in (0, 0)), South and North those
// of the lines from the south edge to the north edge (South likewise one longer); the
// north ends are spread evenly over the north edge. Each array is resized. A Step that
// is not a positive number, a frame that is not finite, one of no width, or a step that
// would give more than kMaxGridPoints points on an edge raises topo::MathError; fewer
// than four Corners in geographic mode raise std::out_of_range. Nothing is changed then.
TOPO_EXPORT void SetkaVysot(double Step, std::span<const topo::RDn> Corners,
                            std::vector<topo::RDn>& West, std::vector<topo::RDn>& East,
                            std::vector<topo::RDn>& North, std::vector<topo::RDn>& South);
// Draws a line from each North point to the South point of the same index and from each
// West point to its East point with the canvas's pen, through the map window's transform,
// and empties VCorners. South shorter than North or West shorter than East raises
// std::out_of_range, a point beyond the canvas's integers MathError; nothing is drawn
// then.
TOPO_EXPORT void ShowSetka(topo::Canvas& Canvas, std::span<const topo::RDn> West,
                           std::span<const topo::RDn> East, std::span<const topo::RDn> North,
                           std::span<const topo::RDn> South);

namespace topo {
using SetkaVysotFn = decltype(SetkaVysot);
using ShowSetkaFn = decltype(ShowSetka);
}  // namespace topo
