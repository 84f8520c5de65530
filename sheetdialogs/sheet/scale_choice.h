// The small modal choices of the dialog library: the sheet scale, the whole or half width
// of an object, the unit in which coordinates are stored, the kind of a new object, a
// shift of the whole sheet and the size of a rectangle; and two information windows,
// about an image and about a file. Each export copies its values back whichever way its
// dialog was closed; nothing typed is checked.
#pragma once

#include <topokit/sheetdialogs.h>

#include <cstdint>
#include <string>

#include "export.h"

namespace topo {

// The scale denominators of the scale dialog's buttons, in their order.
inline constexpr int32_t kEchelScales[7] = {1000000, 500000, 200000, 100000, 50000, 25000, 10000};
// The local grid has no sheets of the first three.
inline constexpr int kEchelLocalHidden = 3;

// The host's codes of the four object kinds, in the order of their buttons.
inline constexpr uint8_t kObjKinds[4] = {3, 2, 5, 6};

// The metres-or-radians dialog's byte: 2 metres, 1 radians, 0 before OK was ever
// pressed. Only its OK button writes it, so a dialog closed otherwise hands back the
// last OK press of an earlier call.
extern uint8_t MetrRadUnits;
// The byte that OK stores.
inline constexpr uint8_t metrRadUnitsOf(bool metres) { return metres ? 2 : 1; }

}  // namespace topo
