// The records that cross the plug-ins' exports. Each has one layout, in memory and in
// the system's files (which are still written field by field, never by dumping a
// struct); the sizes are checked here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace topo {

// A map point: X the northing (or latitude B in radians), Y the easting (or L).
struct RDn {
  double X = 0.0;
  double Y = 0.0;
  friend bool operator==(const RDn&, const RDn&) = default;
};
static_assert(sizeof(RDn) == 16);

// A device point: X to the right, Y downwards, in the surface's units.
struct RNn {
  int32_t X = 0;
  int32_t Y = 0;
  friend bool operator==(const RNn&, const RNn&) = default;
};
static_assert(sizeof(RNn) == 8);

// The system's dynamic arrays. Passed by value they share their elements with the
// caller (std::span at the exports); passed as var the callee may resize them.
using TDn = std::vector<RDn>;
using TNn = std::vector<RNn>;
using TSk = std::vector<int32_t>;

// A point record of 24 bytes: the coordinates and 8 bytes carried along unread.
struct RPoint24 {
  double X = 0.0;
  double Y = 0.0;
  uint8_t Rest[8] = {};
};
static_assert(sizeof(RPoint24) == 24);

// The linear solver's system. Element [i][j] is (i+1, j+1) of the 1-based notation;
// only the first N rows, columns and elements are used.
using TMatrix5 = std::array<std::array<long double, 5>, 5>;
using TVector5 = std::array<long double, 5>;

// The 132-byte orientation record of the image orientation fit. Doubles lie on 4-byte
// boundaries, as in the record files, so the two correction factors sit at 100 and 108.
#pragma pack(push, 4)
struct RZemPar {
  double Xmax = 0.0;
  double Xmin = 0.0;
  double Ymax = 0.0;
  double Ymin = 0.0;
  double U0 = 0.0;
  double V0 = 0.0;
  double L0 = 0.0;
  double X0 = 0.0;
  double Y0 = 0.0;
  double A = 0.0;
  double B = 0.0;
  double S = 0.0;
  uint8_t Mode = 0;
  uint8_t Geo = 0;
  uint8_t Align[2] = {0, 0};
  double Kx = 0.0;
  double Ky = 0.0;
  uint8_t Spare[16] = {};
};
#pragma pack(pop)

static_assert(sizeof(RZemPar) == 132);
static_assert(offsetof(RZemPar, Mode) == 96);
static_assert(offsetof(RZemPar, Kx) == 100);
static_assert(offsetof(RZemPar, Ky) == 108);
static_assert(offsetof(RZemPar, Spare) == 116);

// Nine control points of the orientation fit, whatever the count; image points are
// (column, row), ground points (northing, easting with FalseEasting) or (B, L) in
// radians.
struct TOrnPoints {
  RDn P[9];
  RDn& operator[](size_t i) { return P[i]; }
  const RDn& operator[](size_t i) const { return P[i]; }
};
static_assert(sizeof(TOrnPoints) == 144);

// The host's window: a native window id, 0 for none. A dialog makes a non-zero one its
// transient parent.
using WindowHandle = uintptr_t;

}  // namespace topo
