// The choices of the print layout dialogs without a GUI.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "print/print.h"

namespace {

using topo::BmpEshelInput;
using topo::BmpEshelValues;
using topo::PrnEshelInput;
using topo::PrnEshelValues;

// Checks the accept functions behind the print dialogs by filling an input struct, calling them
// and reading the message and the values they leave. An empty message means accepted. The case
// tables name scales by denominator, and this helper turns each into its index in the offered
// list, or -1 for none. Values are often preset to odd numbers first, which separates a field that
// was written from one that was left alone.
int scaleIndex(int32_t denominator) {
  for (int k = 0; k < topo::kScaleCount; ++k)
    if (topo::kScaleDenominators[k] == denominator) return k;
  // A denominator of 0 in a case table ends here, and acceptPrnEshel and acceptBmpEshel take the
  // -1 as no scale chosen.
  return -1;
}

// Captions and denominators are separate arrays matched by index. Two entries are compared in
// both, so a shift in one of them is caught.
TEST(PrintScale, TheScalesOffered) {
  EXPECT_STREQ(topo::kScaleCaptions[4], "1:10 000");
  EXPECT_EQ(topo::kScaleDenominators[4], 10000);
  EXPECT_STREQ(topo::kScaleCaptions[9], "1:500 000");
  EXPECT_EQ(topo::kScaleDenominators[9], 500000);
}

// The rows cover chosen, typed, missing and overflowing scales. "12500abc" counts as 12500, since
// the leading number is used. "1e999" overflows to infinity and is not refused, and the division
// then gives a factor of 0.
TEST(PrintScale, FactorScaleAndFormat) {
  struct Case {
    int32_t denominator;  // 0: none chosen
    bool a0;
    const char* typed;  // "Произвольный масштаб" when not null
    long double factor;
    double scale;
    uint8_t fmt;
    const char* message;
  };
  const Case cases[] = {
      {10000, false, nullptr, 2.3743717L, 10000, 3, ""},
      {25000, true, nullptr, 1.18172278L * 10000 / 25000, 25000, 0, ""},
      {50000, false, "12500", 2.3743717L * 10000 / 12500, 12500, 3, ""},
      {0, false, "12500abc", 2.3743717L * 10000 / 12500, 12500, 3, ""},
      {0, false, nullptr, 0, 0, 3, "Не указан масштаб."},
      {500, true, "", 0, 0, 0, "Не указан масштаб."},  // the typed field replaces the choice
      {0, false, "1e999", 0, HUGE_VAL, 3, ""},
  };
  for (const Case& c : cases) {
    PrnEshelInput in;
    in.scale = scaleIndex(c.denominator);
    in.a0 = c.a0;
    in.anyScale = c.typed != nullptr;
    if (c.typed != nullptr) in.denominator = c.typed;
    PrnEshelValues v;
    // 99 is replaced even on a refusal, where factor and scale must come back as 0.
    v.Factor = 99;
    v.Scale = 99;
    EXPECT_EQ(topo::acceptPrnEshel(in, v), c.message) << c.denominator;
    EXPECT_EQ(v.Factor, c.factor) << c.denominator;
    EXPECT_EQ(v.Scale, c.scale) << c.denominator;
    EXPECT_EQ(v.Fmt, c.fmt) << c.denominator;
  }
  PrnEshelValues v;
  PrnEshelInput in;
  in.scale = scaleIndex(25000);
  in.a0 = true;
  topo::acceptPrnEshel(in, v);
  // Narrowing to double loses digits, so this check allows a small difference, unlike the exact
  // ones in the loop.
  EXPECT_NEAR(static_cast<double>(v.Factor), 0.472689112, 1e-15);
}

// Zone 1 sets AdjEast to 1, zone 0 sets it to 0, and -1 leaves it as it was. All of this needs
// both the frame and the adjacent tick; without either, AdjZone is 0.
TEST(PrintScale, FrameGridAndTheAdjacentZone) {
  struct Case {
    bool frame, grid, adjacent;
    int zone;
    uint8_t adjBefore, eastBefore;
    uint8_t frameOut, gridOut, adjZone, adjEast;
  };
  const Case cases[] = {
      {true, false, true, 1, 0, 0, 1, 0, 1, 1},  {true, true, true, 0, 0, 1, 1, 1, 1, 0},
      {true, false, true, -1, 0, 1, 1, 0, 1, 1},  // no side chosen: AdjEast as it was
      {false, true, true, 1, 0, 0, 0, 1, 0, 0},   // no sign frame: no adjacent zone
      {true, false, false, 1, 0, 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PrnEshelInput in;
    // The first scale in the list is chosen so that a missing scale does not interfere with these
    // rows.
    in.scale = 0;
    in.frame = c.frame;
    in.gridOnly = c.grid;
    in.adjacentKm = c.adjacent;
    in.zone = c.zone;
    PrnEshelValues v;
    v.AdjZone = c.adjBefore;
    v.AdjEast = c.eastBefore;
    topo::acceptPrnEshel(in, v);
    EXPECT_EQ(v.Frame, c.frameOut);
    EXPECT_EQ(v.GridOnly, c.gridOut);
    EXPECT_EQ(v.AdjZone, c.adjZone);
    EXPECT_EQ(v.AdjEast, c.adjEast);
  }
  // Frame and GridOnly are taken also when the scale is missing.
  PrnEshelInput in;
  in.frame = true;
  in.gridOnly = true;
  PrnEshelValues v;
  EXPECT_EQ(topo::acceptPrnEshel(in, v), "Не указан масштаб.");
  EXPECT_EQ(v.Frame, 1);
  EXPECT_EQ(v.GridOnly, 1);
  EXPECT_EQ(v.Factor, 0);
}

TEST(RasterOutput, AcceptedEntries) {
  BmpEshelInput in;
  in.scale = scaleIndex(5000);
  in.dpi = "300";
  in.gridStep = "1000";
  BmpEshelValues v;
  EXPECT_EQ(topo::acceptBmpEshel(in, v), "");
  EXPECT_EQ(v.Scale, 5000);
  EXPECT_EQ(v.Dpi, 300);
  EXPECT_EQ(v.GridStep, 1000);
  EXPECT_EQ(v.OK, 1);
  EXPECT_EQ(v.FrameBySigns, 0);
  EXPECT_EQ(v.GridOnly, 0);
  EXPECT_EQ(v.AdjZone, 0);
  EXPECT_EQ(v.East, 0);

  in.frameBySigns = true;
  in.adjacentKm = true;
  in.zone = 1;
  // in still holds the index of 1:5000 from the first half, so 7500 proves that the typed scale
  // wins here too.
  in.anyScale = true;
  in.denominator = "7500";
  EXPECT_EQ(topo::acceptBmpEshel(in, v), "");
  EXPECT_EQ(v.Scale, 7500);
  EXPECT_EQ(v.FrameBySigns, 1);
  EXPECT_EQ(v.AdjZone, 1);
  EXPECT_EQ(v.East, 1);
}

// The checks run in the order scale, dpi, grid step, and the first empty one gives the message.
TEST(RasterOutput, TheFirstMissingEntryRefusesAndKeepsTheLaterValues) {
  struct Case {
    int32_t denominator;
    const char *dpi, *grid, *message;
  };
  const Case cases[] = {
      {0, "", "", "Не указан масштаб."},
      {1000, "", "", "Не указали dpi."},
      {1000, "300", "", "Не указали шаг сетки."},
  };
  for (const Case& c : cases) {
    BmpEshelInput in;
    in.scale = scaleIndex(c.denominator);
    in.dpi = c.dpi;
    in.gridStep = c.grid;
    in.gridOnly = true;
    in.frameBySigns = true;
    in.adjacentKm = true;
    in.zone = 1;
    BmpEshelValues v;
    v.Dpi = 77;
    v.GridStep = 88;
    v.Scale = 5;
    EXPECT_EQ(topo::acceptBmpEshel(in, v), c.message);
    EXPECT_EQ(v.OK, 0);
    // Holds in the last row too, where "300" is valid: the dpi is not stored while the grid step
    // is missing.
    EXPECT_EQ(v.Dpi, 77);
    EXPECT_EQ(v.GridStep, 88);
    // The scale is written before the refusal. In the first row the preset 5 becomes 0.
    EXPECT_EQ(v.Scale, c.denominator);
    EXPECT_EQ(v.GridOnly, 1);
    EXPECT_EQ(v.FrameBySigns, 1);
    EXPECT_EQ(v.AdjZone, 0);
  }
}

// Exponents are understood and fractions cut off, so "1e3" is 1000 and "12.7" is 12. Text without
// a number gives 0, and so does a value outside 32 bits, which is not clamped: 2147483647 passes
// and 2147483648 becomes 0.
TEST(RasterOutput, IntegerFieldsAreReadWithoutACheck) {
  struct Case {
    const char* text;
    int32_t value;
  };
  const Case cases[] = {{"300", 300},      {" 72", 72},        {"300dpi", 300},
                        {"12.7", 12},      {"-5", -5},         {"abc", 0},
                        {" ", 0},          {"1e3", 1000},      {"2147483647", 2147483647},
                        {"2147483648", 0}, {"-2147483649", 0}, {"1e999", 0}};
  for (const Case& c : cases) EXPECT_EQ(topo::fieldInteger(c.text), c.value) << c.text;
}

// The start number is checked before the page number, so it is the one named when both are empty.
// Only an empty text is refused; a single blank passes.
TEST(SeparatePages, RefusalsAfterOk) {
  EXPECT_EQ(topo::pagesRefusal("", "3"), "Укажите начальный номер");
  EXPECT_EQ(topo::pagesRefusal("", ""), "Укажите начальный номер");
  EXPECT_EQ(topo::pagesRefusal("12", ""), "Укажите номер страницы");
  EXPECT_EQ(topo::pagesRefusal("12", "3"), "");
  EXPECT_EQ(topo::pagesRefusal(" ", " "), "");
}

}  // namespace
