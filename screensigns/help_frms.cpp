/*
 * Loads Sheetdialogs through a static object's constructor, frees it in the destructor, and
 * forwards points to its ZemCoordInt through the shared handle hSheetdialogs.
 */
#include "help_frms.h"

#include "loader/dynlib.h"

namespace topo {

ModuleHandle hSheetdialogs = 0;

void loadSheetdialogs() {
  if (!LoadLib(hSheetdialogs, "Sheetdialogs.so")) FreeLib(hSheetdialogs);
}

void freeSheetdialogs() { FreeLib(hSheetdialogs); }

void callZemCoordIntVia(ZemCoordIntFn* f, int32_t& Px, int32_t& Py, uint8_t Mode, double X,
                        double Y, double L0, const RZemPar& R) {
  if (f == nullptr) return;
  try {
    // Mode moves behind X and Y here, as the export orders its arguments differently from the
    // wrappers.
    f(Px, Py, X, Y, Mode, L0, R);
  } catch (...) {
  }
}

void CallZemCoordInt(int32_t& Px, int32_t& Py, uint8_t Mode, double X, double Y, double L0,
                     const RZemPar& R) {
  auto* f = reinterpret_cast<ZemCoordIntFn*>(findSymbol(hSheetdialogs, "ZemCoordInt"));
  callZemCoordIntVia(f, Px, Py, Mode, X, Y, L0, R);
}

namespace {

// The plug-in's start and end: Sheetdialogs is bound while Screensigns is loaded.
struct SheetdialogsBinding {
  SheetdialogsBinding() { loadSheetdialogs(); }
  ~SheetdialogsBinding() { freeSheetdialogs(); }
};

// Must stay below hSheetdialogs, whose initialisation then precedes the constructor that fills it.
const SheetdialogsBinding binding;

}  // namespace

}  // namespace topo
