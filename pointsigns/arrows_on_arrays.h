// The symbols that the host lays on a short array of device points: arrows, the flow
// arrow of a watercourse, a leader line and a drainage arrow. Those that draw a tip hand
// it back in element 1 of the host's array, so that the host can keep or label it.
// Every one draws nothing when handed fewer than two points.
#pragma once

#include <topokit/pointsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
