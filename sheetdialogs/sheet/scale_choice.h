// The small modal choices of the dialog library: the sheet scale, the whole or half width
// of an object, the unit in which coordinates are stored, the kind of a new object, a
// shift of the whole sheet and the size of a rectangle; and two information windows,
// about an image and about a file. Each export copies its values back whichever way its
// dialog was closed; nothing typed is checked.
#pragma once

#include <cstdint>
#include <string>

#include "export.h"
#include "ui/form.h"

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

// Scale := the denominator of the chosen scale, 0 when none is chosen. Mode '?' (the
// local grid) offers only 1:100 000 to 1:10 000. Sets VMashtTail to 0 on showing.
TOPO_EXPORT void ShowEchelFrm(topo::WindowHandle AppHandle, char Mode, int32_t& Scale);
// The size of an image in pixels and the text of its colour.
TOPO_EXPORT void ShowPropImgFrm(topo::WindowHandle AppHandle, int32_t W, int32_t H,
                                const std::string& ColorText);
// The counts of the objects and names of a file.
TOPO_EXPORT void ShowInfoFileFrm(topo::WindowHandle AppHandle, int32_t NObj, int32_t NNames);
// Choice := 1 for the whole width, 2 for half of it.
TOPO_EXPORT void ShowLargerFrm(topo::WindowHandle AppHandle, uint8_t& Choice);
// Units := MetrRadUnits after the dialog.
TOPO_EXPORT void ShowMetrRadForm(topo::WindowHandle AppHandle, uint8_t& Units);
// Dx and Dy := the texts typed for the shift, unconverted.
TOPO_EXPORT void ShowMoveTrpFrm(topo::WindowHandle AppHandle, std::string& Dx, std::string& Dy);
// Kind := the code of the chosen kind (kObjKinds).
TOPO_EXPORT void ShowObjTipeFrm(topo::WindowHandle AppHandle, uint8_t& Kind);
// Width and Height := the numbers typed, read without a check (an empty field gives 0).
TOPO_EXPORT void ShowRectUslovFrm(topo::WindowHandle AppHandle, double& Width, double& Height);
