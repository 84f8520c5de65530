// The image-ground transforms on hand-made records, and the three exports as a host and
// the screen symbols find them by name.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <cstring>
#include <string>
#include <vector>

#include "files/files.h"
#include "numbers/errors.h"
#include "orientation/orientation.h"
#include "plugins.h"
#include "sheet_support.h"

namespace {

using sheettest::rad;
using topo::RDn;
using topo::RZemPar;

// With A, B, the means and the offsets zero, ground X is -row and ground Y is column. S, Kx and Ky
// are set because the inverse raises on a zero scale or factor.
RZemPar unitRecord() {
  RZemPar r{};
  r.S = 1;
  r.Kx = 1;
  r.Ky = 1;
  return r;
}

// Ground (0, 0) on a unit record makes the unrounded pixel exactly (V0, -U0), so the table feeds
// the rounding directly: 2.5 goes to 2 and 3.5 to 4. The result passes through a 64-bit integer
// and keeps its low half, hence 2^31 comes out as INT32_MIN.
TEST(ZemCoordInt, RoundsHalvesToEvenThroughSixtyFourBits) {
  const struct {
    double v0, u0;
    int32_t px, py;
  } cases[] = {{2.5, -2.5, 2, 2},
               {3.5, -3.5, 4, 4},
               {-2.5, 2.5, -2, -2},
               {4294967296.0 + 5, -(4294967296.0 * 3 + 7), 5, 7},  // the low 32 bits
               {2147483648.0, 0, INT32_MIN, 0}};
  for (const auto& c : cases) {
    RZemPar r = unitRecord();
    r.V0 = c.v0;
    r.U0 = c.u0;
    int32_t px = 99, py = 99;
    ZemCoordInt(px, py, 0, 0, 0, 0, r);
    EXPECT_EQ(px, c.px) << c.v0;
    EXPECT_EQ(py, c.py) << c.u0;
  }
}

TEST(ZemCoordInt, UndoesTheRotationWithTheTransposedMatrix) {
  // (1 - A)^2 + B^2 = 1.21: the pixel comes back scaled by that amount about (V0, -U0).
  RZemPar r = unitRecord();
  // The turn multiplies by 1.1 on the way out and again on the way back, as no determinant is
  // divided out. A pure rotation has (1 - A)^2 + B^2 = 1 and returns to the same pixel.
  r.A = -0.1;
  r.V0 = 100;
  r.U0 = -50;
  double x = 0, y = 0;
  ZemCoord(110, 70, x, y, 0, 0, r);
  int32_t px = 0, py = 0;
  ZemCoordInt(px, py, x, y, 0, 0, r);
  EXPECT_EQ(px, 112);  // 100 + 10 * 1.21
  EXPECT_EQ(py, 74);   // 50 + 20 * 1.21
}

TEST(ZemCoordInt, RecordsWithoutScaleOrFactorsRaise) {
  const RZemPar zero{};
  int32_t px = 3, py = 4;
  EXPECT_THROW(ZemCoordInt(px, py, 1, 1, 0, 0, zero), topo::MathError);
  RZemPar noScale = unitRecord();
  noScale.S = 0;
  EXPECT_THROW(ZemCoordInt(px, py, 1, 1, 0, 0, noScale), topo::MathError);
  RZemPar far = unitRecord();
  // 1e30 lies beyond a 64-bit integer, so the rounding itself raises; the scale and factors here
  // are valid.
  far.V0 = 1e30;
  EXPECT_THROW(ZemCoordInt(px, py, 1, 1, 0, 0, far), topo::MathError);
  // A raise leaves both outputs as the caller had them.
  EXPECT_EQ(px, 3);
  EXPECT_EQ(py, 4);
}

TEST(ZemCoord, AppliesTheAxisFactorsAfterTheRotation) {
  RZemPar r = unitRecord();
  r.S = 2;
  r.A = 1;  // a quarter turn: (1 - A) = 0, B = 1
  r.B = 1;
  // Unequal factors reveal the order: applied before the turn, Ky would act on q and give x =
  // 1010, not 1060.
  r.Kx = 3;
  r.Ky = 0.5;
  r.X0 = 1000;
  r.Y0 = 2000;
  double x = 0, y = 0;
  ZemCoord(10, 0, x, y, 0, 0, r);  // p = 0, q = 20: a = 20, b = 0
  EXPECT_DOUBLE_EQ(x, 1060);
  EXPECT_DOUBLE_EQ(y, 2000);
  ZemCoord(0, 10, x, y, 0, 0, r);  // p = -20, q = 0: a = 0, b = 20
  EXPECT_DOUBLE_EQ(x, 1000);
  EXPECT_DOUBLE_EQ(y, 2010);
}

class OrientationExports : public ::testing::Test {
 protected:
  topotest::Loaded plugin{"Sheetdialogs.so"};
};

TEST_F(OrientationExports, TheScreenSymbolsFindZemCoordIntByName) {
  auto* zemCoordInt = plugin.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  ASSERT_NE(zemCoordInt, nullptr);
  auto* zemCoord = plugin.fn<topokit::ZemCoordFn>(topokit::kZemCoord);
  ASSERT_NE(zemCoord, nullptr);
  ASSERT_NE(plugin.fn<topokit::NormalUrvMFn>(topokit::kNormalUrvM), nullptr);

  // The rounded result of the three-point shift-and-scale fit: column = 33.33 + (5100 - 5066.67) /
  // 2 = 50.
  RZemPar r = unitRecord();
  r.S = 2;
  r.X0 = 1933.3333333333333;
  r.Y0 = 5066.6666666666667;
  r.U0 = -33.333333333333333;
  r.V0 = 33.333333333333333;
  int32_t px = 0, py = 0;
  zemCoordInt(px, py, 1900, 5100, 0, 0, r);
  EXPECT_EQ(px, 50);
  EXPECT_EQ(py, 50);
  double x = 0, y = 0;
  zemCoord(50, 50, x, y, 0, 0, r);
  EXPECT_NEAR(x, 1900, 1e-9);
  EXPECT_NEAR(y, 5100, 1e-9);
}

TEST_F(OrientationExports, TheFitInThePlugInUsesItsOwnGeocalc) {
  sheettest::TempDir dir;
  topo::TOrnPoints img{}, gnd{};
  const double corners[4][2] = {{0, 0}, {500, 0}, {500, 400}, {0, 400}};
  for (int i = 0; i < 4; ++i) {
    img[i] = {corners[i][0], corners[i][1]};
    gnd[i] = {rad(52) - corners[i][1] * 2e-6, rad(40.2) + corners[i][0] * 3e-6};
  }
  RZemPar r{};
  // Residuals start at index 1, so four points need five elements; a shorter vector is refused.
  std::vector<RDn> resid(5);
  const std::string path = (dir.path / "scan.bmp").string();
  plugin.fn<topokit::NormalUrvMFn>(topokit::kNormalUrvM)(path, 4, img, gnd, 2, 1, rad(39), r,
                                                         resid);
  EXPECT_EQ(r.Geo, 1);
  EXPECT_TRUE(topo::FileExists((dir.path / "scan.orn").string()));
  int32_t px = 0, py = 0;
  plugin.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt)(px, py, gnd[2].X, gnd[2].Y, 2, rad(39),
                                                           r);
  // Latitude and longitude steps are not an exact similarity in the plane, so a pixel of slack is
  // allowed.
  EXPECT_NEAR(px, 500, 1);
  EXPECT_NEAR(py, 400, 1);
}

}  // namespace
