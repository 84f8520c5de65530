// The sheet nomenclature of a point at every scale.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <random>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

constexpr double kDeg = std::numbers::pi / 180;

TEST(BLMap, EveryScaleAtTheWorkedPoint) {
  const struct {
    int32_t masht;
    const char* sheet;
    int32_t n;
  } cases[] = {
      {1000, "K-42", -1},       {500, "K-42-Г", -1},
      {300, "VIII-K-42", -1},   {200, "K-42-XXVIII", 28},
      {100, "K-42-103", -1},    {50, "K-42-103-А", -1},
      {25, "K-42-103-А-б", -1}, {10, "K-42-103-А-б-2", -1},
      {5, "K-42-103-(23)", -1}, {2, "K-42-103-(23-д)", -1},
      {7, "K-42", -1},          {0, "K-42", -1},
  };
  for (const auto& c : cases) {
    std::string s = "old";
    int32_t n = -1;
    topo::BLMap(c.masht, 41.3 * kDeg, 69.2 * kDeg, s, n);
    EXPECT_EQ(s, c.sheet) << c.masht;
    EXPECT_EQ(n, c.n) << c.masht;
  }
}

TEST(BLMap, SheetEdgesAndTolerances) {
  const struct {
    double b, l;
    int32_t masht;
    const char* sheet;
  } cases[] = {
      {40, 69.2, 1000, "J-42"},        // exactly on a row line: the southern row
      {40.00005, 69.2, 1000, "J-42"},  // within 0.0001 degree of it
      {40.001, 69.2, 1000, "K-42"},
      {41.3, 66, 1000, "K-41"},  // exactly on a column line
      {0.5, 0.5, 1000, "A-31"},
      {55.75, 37.6, 100, "N-37-4"},
      {55.75, 37.6, 200, "N-37-II"},
      // Within the tolerance north of a row line the sheet is the southern one, and
      // the point lies outside it: the nearest sub-sheet, in its north row.
      {40.00005, 69.2, 500, "J-42-Б"},
      {40.00005, 69.2, 100, "J-42-7"},
      {40.00005, 69.2, 2, "J-42-7-(7-б)"},
      {40.00005, 69.2, 200, "J-42-IV"},
  };
  for (const auto& c : cases) {
    std::string s;
    int32_t n = 0;
    topo::BLMap(c.masht, c.b * kDeg, c.l * kDeg, s, n);
    EXPECT_EQ(s, c.sheet) << c.b << " " << c.l << " " << c.masht;
  }
}

TEST(BLMap, EverySubSheetNumberLiesInItsRange) {
  // Points on and around the row and column lines of the finest subdivisions.
  for (double b = 39.99; b <= 40.01; b += 0.0000173)
    for (double l : {65.99999999, 66.0, 66.00000001, 66.0000002}) {
      for (int32_t masht : {500, 300, 200, 100, 50, 25, 10, 5, 2}) {
        std::string s;
        int32_t n = 0;
        ASSERT_NO_THROW(topo::BLMap(masht, b * kDeg, l * kDeg, s, n)) << b << " " << l;
        if (masht == 200) {
          EXPECT_TRUE(n >= 1 && n <= 36) << b << " " << l << " " << n;
        }
      }
    }
}

// The scheme worked out on its own: positions in half seconds of arc, where every sheet
// edge of every scale is a whole number (1:2 000 sheets are 50 by 75), each sub-sheet
// found by a whole division from its parent's north-west corner. Random points away
// from the edges (and from the tolerances at the 1:1 000 000 lines) must get the same
// names from BLMap.
TEST(BLMap, RandomPointsAwayFromTheEdgesAgainstTheSchemeInWholeUnits) {
  const char* const caps[] = {"А", "Б", "В", "Г"};
  const char* const small[] = {"а", "б", "в", "г", "д", "е", "ж", "з", "и"};
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> latitude(0.5, 87.5), longitude(0.5, 179.5);
  int checked = 0;
  for (int i = 0; i < 20000; ++i) {
    const double b = latitude(rng), l = longitude(rng);
    const double ub = b * 7200, ul = l * 7200;
    const auto nearLine = [](double u, double step) {
      const double f = u / step - std::floor(u / step);
      return f < 1e-6 || f > 1 - 1e-6;
    };
    if (b - std::floor(b) < 1e-3 || l - std::floor(l) < 1e-3 || nearLine(ub, 50) ||
        nearLine(ul, 75))
      continue;
    const int row = static_cast<int>(b / 4), column = static_cast<int>(l / 6);
    const std::string million =
        std::string(1, static_cast<char>('A' + row)) + "-" + std::to_string(column + 31);
    double north = (row + 1) * 4 * 7200.0, west = column * 6 * 7200.0;
    const auto sub = [&](int n, double h, double w) {
      const int r = static_cast<int>((north - ub) / h), c = static_cast<int>((ul - west) / w);
      north -= r * h;
      west += c * w;
      return r * n + c + 1;
    };
    const auto name = [&](int32_t masht) {
      north = (row + 1) * 4 * 7200.0;
      west = column * 6 * 7200.0;
      if (masht == 500) return million + "-" + caps[sub(2, 14400, 21600) - 1];
      const std::string hundred = million + "-" + std::to_string(sub(12, 2400, 3600));
      if (masht == 100) return hundred;
      if (masht == 5 || masht == 2) {
        const std::string five = hundred + "-(" + std::to_string(sub(16, 150, 225));
        return masht == 5 ? five + ")" : five + "-" + small[sub(3, 50, 75) - 1] + ")";
      }
      const std::string fifty = hundred + "-" + caps[sub(2, 1200, 1800) - 1];
      if (masht == 50) return fifty;
      const std::string twentyFive = fifty + "-" + small[sub(2, 600, 900) - 1];
      if (masht == 25) return twentyFive;
      return twentyFive + "-" + std::to_string(sub(2, 300, 450));
    };
    for (int32_t masht : {500, 100, 50, 25, 10, 5, 2}) {
      std::string s;
      int32_t n = 0;
      topo::BLMap(masht, b * kDeg, l * kDeg, s, n);
      ASSERT_EQ(s, name(masht)) << b << " " << l << " 1:" << masht << " 000";
    }
    ++checked;
  }
  EXPECT_GT(checked, 19000);
}

TEST(BLMap, BadCoordinatesRaiseInsteadOfMisbehaving) {
  std::string s = "kept";
  int32_t n = 0;
  EXPECT_THROW(topo::BLMap(100, std::nan(""), 0.5, s, n), topo::MathError);
  EXPECT_THROW(topo::BLMap(100, 0.5, INFINITY, s, n), topo::MathError);
  EXPECT_THROW(topo::BLMap(1000, 1e30, 0.5, s, n), topo::MathError);
  EXPECT_THROW(topo::BLMap(1000, -200 * kDeg, 0.5, s, n), std::out_of_range);
  EXPECT_EQ(s, "kept");
  // Latitudes of 0 or less have no row of their own: row 0 is the character before A.
  topo::BLMap(1000, -1 * kDeg, 0.5 * kDeg, s, n);
  EXPECT_EQ(s, "@-31");
}

// Longitudes at the ends of what Trunc takes: the whole degrees plus one, and the west
// edge of six degrees a column, do not fit in 32 bits there, and are formed in 64.
TEST(BLMap, ColumnsAtTheEndsOfTheIntegerRangeDoNotOverflow) {
  const struct {
    double l;  // degrees
    const char* sheet;
  } cases[] = {
      {2147483647.5, "K-357913972"},    // 2147483648 / 6 rounded up, plus 30
      {-2147483648.5, "K--357913911"},  // -2147483648 / 6 towards zero, plus 30
  };
  for (const auto& c : cases) {
    std::string s;
    int32_t n = 0;
    topo::BLMap(1000, 41.3 * kDeg, c.l * kDeg, s, n);
    EXPECT_EQ(s, c.sheet) << c.l;
    for (int32_t masht : {500, 100, 10, 2})
      EXPECT_NO_THROW(topo::BLMap(masht, 41.3 * kDeg, c.l * kDeg, s, n));
  }
}

TEST(RomanNum, GreedyWithoutLOrC) {
  const struct {
    int32_t n;
    const char* numeral;
  } cases[] = {{4, "IV"},     {9, "IX"},    {14, "XIV"}, {19, "XIX"}, {28, "XXVIII"},
               {36, "XXXVI"}, {40, "XXXX"}, {1, "I"},    {0, ""}};
  for (const auto& c : cases) {
    std::string s = "tail";
    uint8_t pos = 0;
    topo::RomanNum(c.n, s, pos);
    EXPECT_EQ(s, std::string(c.numeral) + " tail") << c.n;
    EXPECT_EQ(pos, std::string(c.numeral).size() + 1) << c.n;
  }
  std::string s = "tail";
  uint8_t pos = 0;
  topo::RomanNum(-3, s, pos);
  EXPECT_EQ(s, "tail");
  EXPECT_EQ(pos, 1);
}

TEST(RomanNum, ANumeralThatPosCannotCountIsRefused) {
  // Without L or C, 2540 is 254 X: Pos holds its length plus one, 255, the most a byte
  // holds. One more would need a Pos of 256.
  std::string s = "tail";
  uint8_t pos = 0;
  topo::RomanNum(2540, s, pos);
  EXPECT_EQ(s, std::string(254, 'X') + " tail");
  EXPECT_EQ(pos, 255);
  for (int32_t n : {2541, 2549, 1000000}) {
    std::string kept = "tail";
    EXPECT_THROW(topo::RomanNum(n, kept, pos), std::out_of_range) << n;
    EXPECT_EQ(kept, "tail") << n;
  }
}

TEST(SheetNum, RowsFromTheNorthColumnsFromTheWest) {
  int32_t num = 0;
  double north = 0, west = 0;
  // 1:100 000 in K-42 (north edge 44, west edge 66 degrees).
  topo::SheetNum(100, 44 * kDeg, 66 * kDeg, 41.3 * kDeg, 69.2 * kDeg, num, north, west);
  EXPECT_EQ(num, 103);
  EXPECT_NEAR(north / kDeg, 41 + 20 / 60.0, 1e-12);
  EXPECT_NEAR(west / kDeg, 69, 1e-12);
  EXPECT_THROW(topo::SheetNum(7, 0, 0, 0, 0, num, north, west), std::invalid_argument);
}

}  // namespace
