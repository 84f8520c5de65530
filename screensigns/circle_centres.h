// The circle through three points on the screen: its centre from three screen points
// (Centr) or from the same points in map coordinates (CentrD), and the circle, arc or
// chord through them (KrugD, DugaD). With the orientation switch on, CentrD hands its
// centre to the dialog library's ground-to-image transform instead.
#pragma once

#include <topokit/screensigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
