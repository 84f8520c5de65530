// The 132-byte orientation record of the image orientation fit. Doubles lie on 4-byte
// boundaries, as in the record files, so the two correction factors sit at 100 and 108.
#pragma once

#include <cstddef>
#include <cstdint>

namespace topo {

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

}  // namespace topo
