// The computations behind the orientation dialogs: the degree fields of an angle and
// back, the reading of an entry, the residual grid's rows and the residual viewer's lines.
#include <gtest/gtest.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/files.h"
#include "numbers/errors.h"
#include "orientation/orientation.h"
#include "orientation/orientation_dialogs.h"
#include "sheet_support.h"
#include "text/text.h"

namespace {

using sheettest::rad;
using topo::RDn;

// want holds the degree, minute and second texts in that order, with the padding the dialog shows.
struct FieldCase {
  const char* name;
  double r;
  std::array<std::string, 3> want;
};

// The carry starts above 59.9", not at 60": 40° 6' 59.93" becomes 40° 7' 0.00", while 59.89"
// stays. It can run through the minutes, so 40° 59' 59.95" becomes 41° 0' 0.00". The sign is shown
// on the degrees only, even when they are zero.
TEST(OrientationValues, DegreeFieldsOfAnAngle) {
  const std::vector<FieldCase> cases = {
      {"0.7 rad", 0.7, {"40", " 6", "25.36"}},
      {"seconds above 59.9 carry", rad(40, 6, 59.93), {"40", " 7", "0.00"}},
      {"59.89 stays", rad(40, 6, 59.89), {"40", " 6", "59.89"}},
      {"carry through the minutes", rad(40, 59, 59.95), {"41", " 0", "0.00"}},
      {"single digits", rad(5, 3, 7.5), {" 5", " 3", "7.50"}},
      {"zero", 0.0, {" 0", " 0", "0.00"}},
      {"negative", -rad(69, 16, 12), {"-69", "16", "12.00"}},
      // Mended: the sign of an angle above -1° is shown, and a carry goes away from zero.
      {"negative below one degree", -rad(0, 30), {"-0", "30", "0.00"}},
      {"negative carry", -rad(40, 59, 59.95), {"-41", " 0", "0.00"}},
      {"negative carry to one degree", -rad(0, 59, 59.95), {"-1", " 0", "0.00"}},
  };
  for (const FieldCase& c : cases) EXPECT_EQ(topo::dmsFieldTexts(c.r), c.want) << c.name;
}

// Unlike the field texts, this conversion neither rounds nor carries: 0.7 rad is 40.107°, which
// gives 40 whole degrees, 6 whole minutes and the remaining seconds in full.
TEST(OrientationValues, RadiansToDegreesTruncates) {
  const topo::Dms d = topo::radToDms(0.7);
  EXPECT_EQ(d.Deg, 40);
  EXPECT_EQ(d.Min, 6);
  EXPECT_NEAR(d.Sec, 25.364372967433, 1e-9);
  EXPECT_THROW(topo::radToDms(std::numeric_limits<double>::quiet_NaN()), topo::MathError);
  EXPECT_THROW(topo::radToDms(std::numeric_limits<double>::infinity()), topo::MathError);
  // A finite angle can be refused too when it is this large, not only NaN and infinity.
  EXPECT_THROW(topo::radToDms(1e300), topo::MathError);
}

// The sign of the degrees applies to the whole angle, so -40 with 30 minutes is -40.5°, not
// -39.5°. Since -0.0 equals 0, a plain "less than zero" test would miss the "-0" case.
TEST(OrientationValues, DegreesToRadiansTakesTheSignOfTheDegrees) {
  struct Case {
    double deg, min, sec, wantDeg;
  };
  const Case cases[] = {
      {40, 6, 25.36, 40 + 6 / 60.0 + 25.36 / 3600},
      {-40, 30, 0, -40.5},
      {10, -30, 0, 9.5},  // minutes keep their own sign
      {0, 30, 0, 0.5},
      {-0.0, 30, 0, -0.5},  // mended: "-0" is a negative entry, not +0.5
      {0, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(topo::dmsToRad(c.deg, c.min, c.sec), c.wantDeg * std::numbers::pi / 180, 1e-15)
        << c.deg << " " << c.min << " " << c.sec;
  // The shown fields of an angle read back to the angle within their 0.005".
  for (const double r : {0.7, -0.7, 1.2, -rad(0, 12, 30.25), rad(89, 59, 59.2)}) {
    // The seconds of these angles stay at or below 59.9, 59.2 being the highest. An angle such as
    // 40° 6' 59.93" would be shown 0.07" larger by the carry and would miss the tolerance.
    const auto t = topo::dmsFieldTexts(r);
    const double back =
        topo::dmsToRad(topo::readReal(t[0]), topo::readReal(t[1]), topo::readReal(t[2]));
    EXPECT_NEAR(back, r, rad(0, 0, 0.005)) << r;
  }
}

// The fields in f are X, Y, H, the three latitude texts, the three longitude texts and the
// geographic height; the values after it are the expected outputs.
struct EntryCase {
  const char* name;
  topo::OrnFields f;
  double x, y, h, ldeg;
  uint8_t kind;
};

TEST(OrientationValues, ReadingTheEntry) {
  // Together with the starting kind of 7 this marks an output that readOrnEntry() did not write.
  const double kept = -1;
  // A group counts once its key fields are filled: X and Y, or both degree fields. Empty minutes,
  // seconds and heights are read as 0. With neither group filled, even kind stays at 7, whereas
  // the dialog reports 0 to its caller. Malformed text is read up to the first bad character, so
  // "12abc" gives 12 and "x" gives 0, and the entry still counts as rectangular.
  const std::vector<EntryCase> cases = {
      {"rectangular",
       {"4573990.5", "516750.25", "312", {}, {}, ""},
       4573990.5,
       516750.25,
       312,
       0,
       1},
      {"rectangular, empty H", {"1", "2", "", {}, {}, ""}, 1, 2, 0, 0, 1},
      {"geographic",
       {"", "", "", {"41", "18", "36"}, {"69", "15", "0"}, "455.5"},
       rad(41, 18, 36),
       rad(69, 15),
       455.5,
       69,
       2},
      {"both: geographic wins",
       {"1", "2", "3", {"41", "", ""}, {"-69", "30", ""}, ""},
       rad(41),
       -rad(69, 30),
       0,
       -69,
       2},
      {"X without Y", {"1", "", "3", {"41", "", ""}, {"", "", ""}, ""}, kept, kept, kept, kept, 7},
      {"nothing", {}, kept, kept, kept, kept, 7},
      {"malformed numbers", {"12abc", "x", "", {}, {}, ""}, 12, 0, 0, 0, 1},
  };
  for (const EntryCase& c : cases) {
    // Reset for every case, so that a value written by one can't pass as kept in the next.
    double x = kept, y = kept, h = kept, ldeg = kept;
    uint8_t kind = 7;
    topo::readOrnEntry(c.f, x, y, h, ldeg, kind);
    EXPECT_EQ(kind, c.kind) << c.name;
    // The tolerance is meant for the computed angles; at the size of 4573990.5 it is far below the
    // spacing of doubles and demands equality.
    EXPECT_NEAR(x, c.x, 1e-15) << c.name;
    EXPECT_NEAR(y, c.y, 1e-15) << c.name;
    EXPECT_EQ(h, c.h) << c.name;
    EXPECT_EQ(ldeg, c.ldeg) << c.name;
  }
}

TEST(OrientationValues, ResidualGridRows) {
  const std::vector<RDn> resid = {{99, 99}, {0.25, -1.5}, {12.345, 0}, {-1234.5, 0.004}};
  const auto rows = topo::residualGridRows(resid);
  // One header row and three points: element 0 of the residuals gives no row, so row k belongs to
  // element k.
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::array<std::string, 3>{"Номер точки", "   dx(м)", "   dy(м)"}));
  EXPECT_EQ(rows[1], (std::array<std::string, 3>{"   1", "0.25", "-1.50"}));
  EXPECT_EQ(rows[2], (std::array<std::string, 3>{"   2", "12.35", "0.00"}));
  EXPECT_EQ(rows[3], (std::array<std::string, 3>{"   3", "-1234.50", "0.00"}));
  // Element 0 alone, or nothing at all: the header only.
  EXPECT_EQ(topo::residualGridRows(std::vector<RDn>(1)).size(), 1u);
  EXPECT_EQ(topo::residualGridRows({}).size(), 1u);
}

class ResidualFile : public ::testing::Test {
 protected:
  // Writes the bytes into the test's own directory and returns the full path, so a call can stand
  // directly as the argument of the reader.
  std::string file(const std::string& name, const topo::ByteWriter& w) {
    const std::string p = (tmp_.path / name).string();
    topo::replaceFile(p, w.bytes());
    return p;
  }
  sheettest::TempDir tmp_;
};

TEST_F(ResidualFile, LinesOfAFitsResidualFile) {
  sheettest::MessageLog quiet;
  topo::loadGeocalc();
  // Three points of a plane fit with a small disturbance on the second.
  topo::TOrnPoints img{}, gnd{};
  img[0] = {0, 0};
  img[1] = {100, 0};
  img[2] = {0, 100};
  // The ground points are the image points turned by a right angle, doubled and shifted: image
  // (100, 0) becomes (2000, 5200) and (0, 100) becomes (1800, 5000).
  for (int i = 0; i < 3; ++i) gnd[i] = {2000 - 2 * img[i].Y, 5000 + 2 * img[i].X};
  gnd[1].X += 0.9;
  topo::RZemPar r{};
  // One element more than there are points: the residuals are numbered from 1, while img and gnd
  // start at 0.
  std::vector<RDn> resid(4);
  const std::string path = (tmp_.path / "sheet.tif").string();
  // The fit has to run first, because the file read below is the one it leaves beside the image:
  // sheet.tif gives sheet.dor. The same residuals come back in resid, and the lines are checked
  // against them.
  NormalUrvM(path, 3, img, gnd, 0, 0, 0, r, resid);
  std::vector<std::string> lines;
  topo::readResidualLines(topo::ChangeFileExt(path, ".dor"), lines);
  ASSERT_EQ(lines.size(), 3u);
  for (int k = 1; k <= 3; ++k)
    EXPECT_EQ(lines[k - 1], topo::residualLine(k, resid[k].X, resid[k].Y));
  EXPECT_EQ(topo::residualLine(1, 0.25, -1.5), "1  dx= 0.25  dy= -1.50");
  // The point number is not padded here, unlike the grid, where it is set to four places.
  EXPECT_EQ(topo::residualLine(10, -12.005, 1234.5), "10  dx= -12.01  dy= 1234.50");
}

TEST_F(ResidualFile, ShortMissingLongAndEmptyFiles) {
  topo::ByteWriter shortFile;
  shortFile.i32(3);
  shortFile.f64(0.25);
  shortFile.f64(-1.5);
  shortFile.f64(7);  // the second pair is cut after its dx
  std::vector<std::string> lines;
  EXPECT_THROW(topo::readResidualLines(file("short.dor", shortFile), lines), topo::InOutError);
  // The line read before the failure stays in the caller's vector, which lets the viewer show it
  // along with the error.
  EXPECT_EQ(lines, std::vector<std::string>{"1  dx= 0.25  dy= -1.50"});

  // Removes the line left by the short file, so that the emptiness checked next is the result of
  // this call.
  lines.clear();
  EXPECT_THROW(topo::readResidualLines((tmp_.path / "none.dor").string(), lines), topo::InOutError);
  EXPECT_TRUE(lines.empty());
  // A file without even a count is an error, not a list of no points.
  EXPECT_THROW(topo::readResidualLines(file("empty.dor", topo::ByteWriter{}), lines),
               topo::InOutError);
  EXPECT_TRUE(lines.empty());

  // The nine pairs of a fit are the most a residual file holds; a larger file is
  // refused before any line.
  const auto pairs = [&](int n) {
    topo::ByteWriter w;
    w.i32(n);
    for (int k = 1; k <= n; ++k) {
      w.f64(k);
      w.f64(-k);
    }
    return file("pairs" + std::to_string(n) + ".dor", w);
  };
  topo::readResidualLines(pairs(9), lines);
  ASSERT_EQ(lines.size(), 9u);
  EXPECT_EQ(lines[8], "9  dx= 9.00  dy= -9.00");
  lines.clear();
  // All ten pairs are present, so it is the count and not missing data that causes the refusal.
  EXPECT_THROW(topo::readResidualLines(pairs(10), lines), topo::InOutError);
  EXPECT_TRUE(lines.empty());

  lines.clear();
  topo::ByteWriter negative;
  // A negative count is taken as no points: neither an error nor a line.
  negative.i32(-5);
  topo::readResidualLines(file("negative.dor", negative), lines);
  EXPECT_TRUE(lines.empty());

  // A path beyond the short string of the host is refused, not cut to another name;
  // the limit counts characters, not bytes.
  const auto failure = [](const std::string& path) {
    std::vector<std::string> got;
    try {
      topo::readResidualLines(path, got);
    } catch (const topo::InOutError& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // The slash makes this one character longer than kOrnPathMax, the shortest path that must be
  // refused for its length.
  EXPECT_NE(failure("/" + std::string(topo::kOrnPathMax, 'a')).find("longer than 255"),
            std::string::npos);
  std::string cyrillic = "/";
  // With a limit of 255 this adds 245 letters: 246 characters with the slash, but 491 bytes. A
  // limit counted in bytes would refuse it as too long; here it must fail for another reason, as
  // no such file exists.
  for (size_t i = 0; i + 10 < topo::kOrnPathMax; ++i) cyrillic += "ж";  // two bytes each
  EXPECT_EQ(failure(cyrillic).find("longer"), std::string::npos);
  EXPECT_NE(failure(cyrillic), "no error");
}

TEST_F(ResidualFile, WhatIsNotARegularFileIsRefusedAndNamesAreBytes) {
  std::vector<std::string> lines;
  // A directory is reported with the system's own text for EISDIR, and a device with a message
  // that calls it one.
  const struct {
    std::string path, reason;
  } refused[] = {{tmp_.path.string(), std::strerror(EISDIR)}, {"/dev/null", "device"}};
  for (const auto& c : refused) {
    try {
      topo::readResidualLines(c.path, lines);
      // Reached only if nothing was thrown; the failure is recorded and the loop goes on to the
      // next path.
      ADD_FAILURE() << "read " << c.path;
    } catch (const topo::InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_TRUE(lines.empty());
  // A name in code page 1251, as an old host hands it over, is the name on disk.
  topo::ByteWriter one;
  one.i32(1);
  one.f64(0.25);
  one.f64(-1.5);
  topo::readResidualLines(file("\xEB\xE8\xF1\xF2.dor", one), lines);
  EXPECT_EQ(lines, std::vector<std::string>{"1  dx= 0.25  dy= -1.50"});
}

}  // namespace
