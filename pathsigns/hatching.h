// Hatching inside a closed outline of device points.
//
// Each hatch line is walked in short steps, and a step is inked only when its end lies
// inside the outline and clear of the outline's edges: the hatching keeps a small
// margin from the outline without clipping.
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
