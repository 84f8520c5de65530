// Hatching inside a closed outline of device points.
//
// Each hatch line is walked in short steps, and a step is inked only when its end lies
// inside the outline and clear of the outline's edges: the hatching keeps a small
// margin from the outline without clipping.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Hatches the inside of Pts with lines along x (Vertical 0) or along y (Vertical not 0),
// Round(B) apart, walked in steps of Round(0.1 A) that keep 0.05 A clear of the edges
// between consecutive points; the inside test closes the ring from the last point to
// the first. A step or spacing that rounds to 0 is taken as 1.
TOPO_EXPORT void PrnNeft(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double A, double B,
                         uint8_t Vertical);
