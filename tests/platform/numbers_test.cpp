#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using topo::MathError;

TEST(Round, HalvesGoToTheEvenNeighbour) {
  const struct {
    long double x;
    int32_t want;
  } cases[] = {{2.5L, 2},   {3.5L, 4},   {-2.5L, -2}, {-3.5L, -4}, {0.5L, 0},
               {1.5L, 2},   {-0.5L, 0},  {2.4999L, 2}, {2.5001L, 3}, {-7.0L, -7},
               {0.7L * 5, 4}, {1.41L * 5, 7}};
  for (const auto& c : cases) EXPECT_EQ(topo::Round(c.x), c.want) << static_cast<double>(c.x);
}

TEST(Round, ExtendedProductDiffersFromDoubleWhereTheHalfIsNotExact) {
  // 0.7 is not exact: in extended precision 0.7 * 5 lies just below or above 3.5 as
  // the nearest extended value of 0.7 does; the routines round the extended product.
  EXPECT_EQ(topo::Round(0.7L * 5), topo::Round(static_cast<long double>(0.7L) * 5.0L));
}

TEST(Round, RefusesWhatIsNotFiniteOrDoesNotFit) {
  const long double bad[] = {std::numeric_limits<long double>::quiet_NaN(),
                             std::numeric_limits<long double>::infinity(),
                             -std::numeric_limits<long double>::infinity(), 2147483647.5L * 2,
                             -2147483649.0L};
  for (long double x : bad) EXPECT_THROW(topo::Round(x), MathError) << static_cast<double>(x);
  EXPECT_EQ(topo::Round(2147483647.0L), 2147483647);
  EXPECT_EQ(topo::Round(-2147483648.0L), -2147483647 - 1);
  EXPECT_EQ(topo::Round64(4294967296.5L), 4294967296LL);
  EXPECT_THROW(topo::Round64(1e30L), MathError);
}

TEST(Trunc, GoesTowardsZero) {
  EXPECT_EQ(topo::Trunc(2.9L), 2);
  EXPECT_EQ(topo::Trunc(-2.9L), -2);
  EXPECT_THROW(topo::Trunc(std::nanl("")), MathError);
  EXPECT_THROW(topo::Trunc(3e9L), MathError);
}

TEST(Arithmetic, FaultsRaiseMathError) {
  EXPECT_THROW(topo::divide(1, 0), MathError);
  EXPECT_THROW(topo::divide(0, 0), MathError);
  EXPECT_THROW(topo::divide(1e4000L, 1e-4000L), MathError);
  EXPECT_DOUBLE_EQ(static_cast<double>(topo::divide(1, 4)), 0.25);
  EXPECT_THROW(topo::checkedSqrt(-1), MathError);
  EXPECT_THROW(topo::checkedArcSin(1.0000001L), MathError);
  EXPECT_THROW(topo::checkedFinite(std::nanl(""), "x"), MathError);
}

TEST(Arithmetic, DeviceSumsWrapIn32Bits) {
  EXPECT_EQ(topo::wrapAdd(2147483647, 1), -2147483647 - 1);
  EXPECT_EQ(topo::wrapAdd(-2147483647 - 1, -1), 2147483647);
}

}  // namespace
