// The exports of Pointsigns, declared in the installed header; the single symbols at a
// point are defined in single_signs.cpp.
#pragma once

#include <topokit/pointsigns.h>

#include "canvas/canvas.h"
#include "export.h"
