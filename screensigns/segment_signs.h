// Screen symbols on one segment (the first two points of the host's array) or at one
// point: arrows, a greenhouse band, bridges, a spring and a scale bar, at built-in
// pixel sizes. Only the first two points are read and none is changed; an array of
// fewer than two points draws nothing, and so does a symbol that is laid along the
// segment's direction when its two points coincide.
#pragma once

#include <topokit/screensigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
