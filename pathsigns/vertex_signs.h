// Signs that belong to the vertices of a polyline rather than to a pattern along it: a
// cross in an outline, a bar across the end of a crossing, two strokes at a middle point,
// power lines with pylons and arrow heads, a communication line with poles and dots, and
// the supports of a flume. Nothing carries from one segment to the next; the pylon, pole
// or support of a vertex comes with the segment that starts there, so the last point of
// a line gets none. The host's pen and brush are used and never changed.
//
// A byte flag counts as set when it is not 0. Only CimetierPrn treats a vertex with a
// negative X as a break; the others take it as an ordinary point. A segment whose two
// points coincide has no direction and is left out (in PrnLotok5 it ends the drawing).
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
