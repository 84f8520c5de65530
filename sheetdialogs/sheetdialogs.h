// The exports of Sheetdialogs, under the system's names.
#pragma once

#include <cstdint>
#include <string>

#include "export.h"
#include "ui/form.h"

// The sheet trapezium of Nomen at 1:Scale: its corners, sides and areas, two small
// converters and the saving of the corners beside Path. Mode '?' reads the local grid.
// A refused nomenclature shows its message and no dialog.
TOPO_EXPORT void ShowTrapFrm(topo::WindowHandle AppHandle, char Mode, int32_t Scale,
                             const std::string& Nomen, const std::string& Path);
