// The binding of the dialog library. Sheetdialogs is loaded with this plug-in and freed
// with it; ZemCoordInt, its ground-to-image transform, is looked up by name on every
// call (no address is kept, so a library loaded again is still found). A function that
// is missing or raises leaves the pixel as it was, and nothing is reported.
#pragma once

#include <topokit/sheetdialogs.h>

#include <cstdint>

#include "dvarglob.h"

namespace topo {

// The module of Sheetdialogs; 0 when it is not loaded (a lookup then finds nothing).
extern ModuleHandle hSheetdialogs;

// The transform as Sheetdialogs exports it: the record is passed whole, by value.
using ZemCoordIntFn = topokit::ZemCoordIntFn;

// Loads Sheetdialogs.so into hSheetdialogs; on failure, after the loader's own message,
// leaves the handle 0.
void loadSheetdialogs();
void freeSheetdialogs();

// The image pixel (Px, Py) of the ground point (X, Y) through ZemCoordInt of the loaded
// Sheetdialogs.
void CallZemCoordInt(int32_t& Px, int32_t& Py, uint8_t Mode, double X, double Y, double L0,
                     const RZemPar& R);
// The call itself, through the function found (nullptr: nothing is done); whatever it
// raises stays here.
void callZemCoordIntVia(ZemCoordIntFn* f, int32_t& Px, int32_t& Py, uint8_t Mode, double X,
                        double Y, double L0, const RZemPar& R);

}  // namespace topo
