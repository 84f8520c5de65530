// Shared types, module variables and library services of every plug-in. Each plug-in
// links its own copy (the static parts are hidden), so each holds its own instance of
// the variables it uses; all start at zero, the empty array or the empty string.
#pragma once

#include <topokit/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace topo {

// A loaded module: 0 (or anything below 32) is "not loaded".
using ModuleHandle = uintptr_t;

// Module variables. A plug-in links only those its own code names.
extern TDn VCorners;
extern double VXmax;
extern double VXmin;
extern double VYmax;
extern double VYmin;
extern long double VMasht;
extern double VL0;
extern double VDenom;
extern uint8_t VMode;
extern uint8_t VOrientOn;
extern RZemPar VOrient;
extern std::string VNomenTail;
extern int32_t VMashtTail;

// Loads Name unless Handle already holds a module; True when Handle ends loaded.
// On failure shows "Library " + Name + " fail".
bool LoadLib(ModuleHandle& Handle, const std::string& Name);
// Frees the module in Handle (whatever it holds) and sets Handle to 0.
void FreeLib(ModuleHandle& Handle);

// Turns the symbol vertex (U, V) by A radians about (X0, Y0), rounding halves to even;
// the sums wrap in 32 bits.
void RotPoint(int32_t X0, int32_t Y0, int32_t U, int32_t V, double A, int32_t& RX, int32_t& RY);

}  // namespace topo
