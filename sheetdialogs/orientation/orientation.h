// Orientation of a raster image on the ground: the fit of a similarity transform with
// a correction factor on each ground axis to up to nine control points, and the two
// transforms between image pixels and ground coordinates that use its record. The
// screen symbols look ZemCoordInt up by name, so its argument list is fixed here for
// them (ZemCoordIntFn).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "export.h"

namespace topo {

// Nine control points, whatever the count; image points are (column, row), ground
// points (northing, easting with FalseEasting) or (B, L) in radians.
struct TOrnPoints {
  RDn P[9];
  RDn& operator[](size_t i) { return P[i]; }
  const RDn& operator[](size_t i) const { return P[i]; }
};
static_assert(sizeof(TOrnPoints) == 144);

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

// Fits the image points Img to the ground points Gnd (Count of them, 1..9), fills R
// and Resid[1..Count] (ground minus fitted, metres; Resid[0] untouched, the array not
// resized) and writes ".ort", ".orn" or ".orm", and ".dor" beside Path. Mode 2: Gnd
// holds B, L in radians, converted about L0. A Count outside 0..9 or a residual array
// shorter than Count + 1 is refused (std::out_of_range) before anything is written;
// faults of the fit (fewer than two distinct points) raise MathError after ".ort" and
// leave R and Resid as they were.
TOPO_EXPORT void NormalUrvM(const std::string& Path, int32_t Count, const topo::TOrnPoints& Img,
                            const topo::TOrnPoints& Gnd, uint8_t Mode, uint8_t Geo, double L0,
                            topo::RZemPar& R, std::vector<topo::RDn>& Resid);
// Ground coordinates of the pixel (Px column, Py row); with Mode 2 and a geodetic
// record, B and L in radians about L0.
TOPO_EXPORT void ZemCoord(int32_t Px, int32_t Py, double& X, double& Y, uint8_t Mode, double L0,
                          topo::RZemPar R);
// The pixel of the ground point (X, Y) (B, L with Mode 2 and a geodetic record). A record
// with a zero scale or correction factor raises MathError, as does a pixel beyond 64 bits.
TOPO_EXPORT void ZemCoordInt(int32_t& Px, int32_t& Py, double X, double Y, uint8_t Mode, double L0,
                             topo::RZemPar R);

namespace topo {
using NormalUrvMFn = decltype(NormalUrvM);
using ZemCoordFn = decltype(ZemCoord);
using ZemCoordIntFn = decltype(ZemCoordInt);
}  // namespace topo
