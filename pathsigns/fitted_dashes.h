// Outlines dashed side by side (sheds, canopies): each side gets a dash at both of its
// corners, so that the corners read as solid, and the dashes between are stretched by
// whole canvas units to fill the side. Nothing is carried from one side to the next, and
// a negative X is an ordinary coordinate here.
#pragma once

#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// With four or more points every side from Pts[i] to Pts[i+1] is dashed on its own, with
// half a dash at each end. With two or three points only the first segment is drawn, in
// a pattern symmetric about its middle. Fewer than two points draw nothing. Gap + Dash
// of 0 on a side long enough to need a pattern is a division by zero (MathError).
TOPO_EXPORT void PrnNaves(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                          double Dash);
