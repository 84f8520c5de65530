#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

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
  // The halves at the edges go to the even neighbour, inside or outside.
  EXPECT_EQ(topo::Round(-2147483648.5L), -2147483647 - 1);
  EXPECT_EQ(topo::Round(2147483646.5L), 2147483646);
  EXPECT_THROW(topo::Round(2147483647.5L), MathError);
  EXPECT_THROW(topo::Round(-2147483649.5L), MathError);
  // Extended values that a double could not hold keep their own rounding.
  EXPECT_EQ(topo::Round(2.5L + 1e-18L), 3);
  EXPECT_EQ(topo::Round(-(3.5L - 1e-18L)), -3);
  EXPECT_EQ(topo::Round64(4294967296.5L), 4294967296LL);
  EXPECT_THROW(topo::Round64(1e30L), MathError);
  // Integral values past 2^53 are not all doubles: each must come back as it is.
  const long double big = 9007199254740993.0L;  // 2^53 + 1
  EXPECT_EQ(topo::Round64(big), 9007199254740993LL);
  EXPECT_EQ(topo::Round64(-big - 0.5L), -9007199254740994LL);
  EXPECT_EQ(topo::Round64(9223372036854775807.0L - 1024), 9223372036854774783LL);
  EXPECT_EQ(topo::Round64(-9223372036854775808.0L), std::numeric_limits<int64_t>::min());
  EXPECT_THROW(topo::Round64(9223372036854775808.0L), MathError);
  EXPECT_EQ(topo::Trunc64(-9007199254740995.75L), -9007199254740995LL);
}

// The message of a value that does not fit names it in its shortest form with the point,
// whatever the locale: a decimal-comma locale is in force while the values are
// converted, where one is installed.
TEST(Round, TheMessageNamesTheValueShortly) {
  const struct {
    long double x;
    bool round;
    const char* message;
  } cases[] = {
      {1e300L, true, "Invalid floating point operation: Round of 1e+300"},
      {-1e300L, false, "Invalid floating point operation: Trunc of -1e+300"},
      {2147483647.5L, true, "Invalid floating point operation: Round of 2147483647.5"},
      {3e9L, false, "Invalid floating point operation: Trunc of 3e+09"},
      {-2147483649.0L, true, "Invalid floating point operation: Round of -2147483649"},
      // Not a double: the long double's own shortest form.
      {2147483648.25L, true, "Invalid floating point operation: Round of 2147483648.25"},
      {std::numeric_limits<long double>::infinity(), true,
       "Invalid floating point operation: Round of +Inf"},
      {std::numeric_limits<long double>::quiet_NaN(), false,
       "Invalid floating point operation: Trunc of Nan"},
  };
  const std::string old = std::setlocale(LC_NUMERIC, nullptr);
  for (const char* comma : {"ru_RU.UTF-8", "ru_RU.utf8", "de_DE.UTF-8"})
    if (std::setlocale(LC_NUMERIC, comma) != nullptr) break;
  for (const auto& c : cases) {
    std::string message;
    try {
      if (c.round)
        topo::Round(c.x);
      else
        topo::Trunc(c.x);
    } catch (const MathError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, c.message) << static_cast<double>(c.x);
  }
  std::setlocale(LC_NUMERIC, old.c_str());
}

TEST(Trunc, GoesTowardsZero) {
  EXPECT_EQ(topo::Trunc(2.9L), 2);
  EXPECT_EQ(topo::Trunc(-2.9L), -2);
  EXPECT_THROW(topo::Trunc(std::nanl("")), MathError);
  EXPECT_THROW(topo::Trunc(3e9L), MathError);
  // Just inside and just outside 32 bits.
  EXPECT_EQ(topo::Trunc(2147483647.99L), 2147483647);
  EXPECT_EQ(topo::Trunc(-2147483648.99L), -2147483647 - 1);
  EXPECT_THROW(topo::Trunc(2147483648.0L), MathError);
  EXPECT_THROW(topo::Trunc(-2147483649.0L), MathError);
  // A long double just below 3 stays below it: no detour through double.
  EXPECT_EQ(topo::Trunc(3.0L - 1e-18L), 2);
  EXPECT_EQ(topo::Trunc(-(3.0L - 1e-18L)), -2);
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
