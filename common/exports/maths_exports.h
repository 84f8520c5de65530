// The 22 maths exports that every plug-in carries, under the system's names, declared
// in the installed header. Each one hands its arguments to the routine of the same name
// in namespace topo (dmatemat.h).
#pragma once

#include <topokit/maths.h>

#include "dmatemat.h"
#include "export.h"
