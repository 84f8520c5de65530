// The exports of the layer and region lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "export.h"
#include "ui/form.h"

// The layer picker on "Sloys.rtf" of the host program's folder: the layer clicked or
// chosen with OK, or -1 and an empty name after "&Close".
TOPO_EXPORT void ShowSloiObjFrm(topo::WindowHandle AppHandle, std::string& LayerName,
                                int32_t& LayerIndex);

// The layer filter on "Sloys.rtf" (Kind 10) or "Sloys5.rtf": the codes of the ticked
// layers followed by one 0, and the no-fill byte. Codes is replaced only when the dialog
// collected codes; "&Close" leaves it as it was.
TOPO_EXPORT void ShowViewSloysFrm(topo::WindowHandle AppHandle, int32_t Kind,
                                  std::vector<int32_t>& Codes, uint8_t& NoFill);

// The region picker on Dir/Viloyats.txt: the name and code clicked (empty when none).
TOPO_EXPORT void ShowVyborOblFrm(topo::WindowHandle AppHandle, const std::string& Dir,
                                 std::string& Name, std::string& Code);

// The district picker on Dir/Region/Region.ray: the name and code clicked (empty when
// none), after OK and Cancel alike. A list that cannot be read raises InOutError before
// the dialog is shown, and a Region that leads out of Dir is refused with a message; in
// both cases Name and Code are not written.
TOPO_EXPORT void ShowAreaTumsFrm(topo::WindowHandle AppHandle, const std::string& Dir,
                                 const std::string& Region, std::string& Name, std::string& Code);
