// Rectangles in map coordinates completed from the corners that the user has given.
// The corners are written into the host's own array, which is never resized: an array
// too short for the corners written raises std::out_of_range and is left untouched.
// A first side or a width of no length leaves the array as it was.
#pragma once

#include <vector>

#include "dvarglob.h"
#include "export.h"

// The closed ring of the axis-parallel rectangle with the opposite corners Pts[0] and
// Pts[1]: Pts[0..4] (5 elements).
TOPO_EXPORT void RectUslCr(std::vector<topo::RDn>& Pts);
// The fourth corner Pts[3] of the rectangle with the side Pts[0]-Pts[1] and the width
// from Pts[1] to Pts[2], laid on Pts[2]'s side (4 elements).
TOPO_EXPORT void RectMDop(std::vector<topo::RDn>& Pts);
// As RectMDop, and Pts[2] squared up onto the corner beside Pts[1] (4 elements).
TOPO_EXPORT void RectM(std::vector<topo::RDn>& Pts);
