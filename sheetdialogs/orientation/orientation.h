// Orientation of a raster image on the ground: the fit of a similarity transform with
// a correction factor on each ground axis to up to nine control points, and the two
// transforms between image pixels and ground coordinates that use its record. The
// screen symbols look ZemCoordInt up by name, under the type that the installed header
// fixes for it (ZemCoordIntFn); TOrnPoints, the nine control points, is declared there
// too.
#pragma once

#include <topokit/sheetdialogs.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "export.h"

namespace topo {

inline constexpr int32_t kOrnMaxPoints = 9;

// The typed file of records through which the fit writes its record: the name it was
// last assigned (empty until the first fit).
extern std::string OrientFile;

// The three files of a fit, named after Path with their extension replaced.
std::vector<uint8_t> controlPointsOrt(int32_t Count, const TOrnPoints& Img, const TOrnPoints& Gnd);
std::vector<uint8_t> orientationRecord(const RZemPar& R);
std::vector<uint8_t> residualsDor(int32_t Count, const std::vector<RDn>& Resid);
// ".orn" for a geodetic record (Mode 2 and Geo 1), ".orm" for every other.
std::string recordExtension(uint8_t Mode, uint8_t Geo);

}  // namespace topo

// The function types under which the tests and the host look these exports up.
namespace topo {
using topokit::NormalUrvMFn;
using topokit::ZemCoordFn;
using topokit::ZemCoordIntFn;
}  // namespace topo
