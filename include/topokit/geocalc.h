// The exports of Geocalc.so: the five maths functions that Sheetdialogs.so binds by
// name while it is loaded. They are the routines of the same names in maths.h.
#pragma once

#include <topokit/maths.h>

namespace topokit {
inline constexpr const char* kGeocalcExports[] = {kMxybl, kMblxy, kRad2, kGra2, kMGAUSS};
}  // namespace topokit
