// Ornaments at a step along a polyline of device points, for the screen: ticks, bars,
// dots, open circles, triangles and groups of circles, chosen by the host's object
// code. The line itself is not drawn. ComOtkos reads the code in the plain classifier,
// ComOtkos5 in the "5" classifier; the placement is the same. A point with a negative
// X breaks the line; the spacing runs on across vertices and breaks.
#pragma once

#include <topokit/screensigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
