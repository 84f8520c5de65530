// Screen symbols along a whole polyline of device points: a plain segment, a line with
// cross ticks, strips of dots and circles, a pole line, a filled area, an outline with
// a centre cross, filled triangles and quadrilaterals, and a leader line. Sizes and
// spacings are built-in pixel values. A point with a negative X breaks the line in the
// exports that say so. An array shorter than the points an export reads draws nothing.
#pragma once

#include <topokit/screensigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
