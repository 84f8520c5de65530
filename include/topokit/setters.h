// The setters of the module variables that the plug-ins' routines read but no operation
// writes: the map window edges and scale, the coordinate mode, and the orientation
// switch and record. A plug-in exports only the setters of the variables its own code
// reads (see its header); until a host calls them the variables stay zero.
#pragma once

#include <topokit/export.h>
#include <topokit/types.h>

#include <cstdint>

// The map window: its edges (ground metres) and its scale.
TOPOKIT_EXPORT void SetMapWindow(double Xmax, double Xmin, double Ymax, double Ymin,
                                 long double Masht);
// The coordinate mode (2: map points are latitude and longitude in radians) and the
// axial meridian L0 (radians) about which they are converted.
TOPOKIT_EXPORT void SetCoordMode(uint8_t Mode, double L0);
// The orientation switch (on when not 0) and the orientation record of the image.
TOPOKIT_EXPORT void SetOrientation(uint8_t On, const topo::RZemPar& R);

namespace topokit {
TOPOKIT_NAME(SetMapWindow);
TOPOKIT_NAME(SetCoordMode);
TOPOKIT_NAME(SetOrientation);
}  // namespace topokit
