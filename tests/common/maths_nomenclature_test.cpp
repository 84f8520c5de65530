// The sheet nomenclature of a point at every scale.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>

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
