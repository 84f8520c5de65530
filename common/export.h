// Marks a function as an export of the plug-in it is built into. Every other symbol is
// hidden (the build uses -fvisibility=hidden and --exclude-libs,ALL). The exports are
// declared in the installed headers (include/topokit), which every definition includes.
#pragma once

#include <topokit/export.h>

#define TOPO_EXPORT TOPOKIT_EXPORT
