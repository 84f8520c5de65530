#include <gtest/gtest.h>

#include <cmath>

#include "dvarglob.h"

namespace {

TEST(RotPoint, TurnsTheVertexAboutTheDevicePoint) {
  const struct {
    int32_t u, v;
    double a;
    int32_t rx, ry;
  } cases[] = {
      {7, -3, 0.0, 107, 197},            // A = 0: U adds to X, V to Y
      {10, 0, M_PI / 2, 100, 210},       // along the direction, which points down at 90°
      {0, 10, M_PI / 2, 90, 200},        // across it
      {10, 4, M_PI, 90, 196},            // mirrored through the point
      {10, 0, M_PI / 4, 107, 207},       // 7.07 rounds to 7
  };
  for (const auto& c : cases) {
    int32_t rx = 0, ry = 0;
    topo::RotPoint(100, 200, c.u, c.v, c.a, rx, ry);
    EXPECT_EQ(rx, c.rx) << c.u << "," << c.v << " at " << c.a;
    EXPECT_EQ(ry, c.ry) << c.u << "," << c.v << " at " << c.a;
  }
}

TEST(RotPoint, SumsWrapIn32Bits) {
  int32_t rx = 0, ry = 0;
  topo::RotPoint(2147483647, -2147483647 - 1, 1, -1, 0.0, rx, ry);
  EXPECT_EQ(rx, -2147483647 - 1);
  EXPECT_EQ(ry, 2147483647);
}

TEST(RotPoint, ANonFiniteAngleIsAMathErrorNotAConversion) {
  int32_t rx = 0, ry = 0;
  EXPECT_ANY_THROW(topo::RotPoint(0, 0, 1, 1, std::nan(""), rx, ry));
}

}  // namespace
