// How the dialogs show their numbers: each kind of value with its width and decimals
// (the text is right-aligned in Width characters, wider when the value needs it), named
// once here so that a change of how a value is shown is a change of one line.
#pragma once

#include <string>

#include "text/text.h"

namespace topo {

struct FixedFormat {
  int width;
  int decimals;
};

inline std::string formatFixed(double value, FixedFormat format) {
  return formatFixed(value, format.width, format.decimals);
}

// Angles in degrees, minutes and seconds, one field each.
inline constexpr FixedFormat kDegrees{2, 0};
inline constexpr FixedFormat kMinutes{2, 0};
inline constexpr FixedFormat kSeconds{3, 1};       // the region corners' seconds
inline constexpr FixedFormat kEntrySeconds{2, 2};  // the orientation entry's seconds

// The sheet trapezium: Gauss-Krueger X and Y of a corner or a converted point, the
// zone shown in front of Y, the printed side lengths (cm) and the areas (ha).
inline constexpr FixedFormat kCornerMetres{7, 1};
inline constexpr FixedFormat kZoneNumber{2, 0};
inline constexpr FixedFormat kPrintedCentimetres{4, 2};
inline constexpr FixedFormat kHectares{2, 1};

// Plane coordinates of the region corners and the residuals of an orientation fit, in
// metres, with the number of the control point.
inline constexpr FixedFormat kRegionMetres{4, 2};
inline constexpr FixedFormat kResidualMetres{4, 2};
inline constexpr FixedFormat kPointNumber{4, 0};

// A font height in millimetres.
inline constexpr FixedFormat kHeightMM{0, 1};

}  // namespace topo
