// The colour library without a GUI: the colour text form, the file and the previews.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "canvas/recording_canvas.h"
#include "colours/colours.h"
#include "files/files.h"
#include "loader/dynlib.h"
#include "numbers/errors.h"
#include "sheet_support.h"

namespace {

using topo::ColorLib;

// Each row is checked in both directions, so its text must be what the value writes and also read
// back to it. Red sits in the lowest byte and blue in the third, so 0x0000FF is clRed and 0xFF0000
// is clBlue. A value without a name is written as "$" and eight upper-case hex digits.
TEST(ColourText, NamesAndNumbersBothWays) {
  struct Case {
    uint32_t value;
    const char* text;
  };
  // Names are matched on all 32 bits: 0x1FFFFFFF is clNone, although its low three bytes are those
  // of clWhite.
  const Case cases[] = {
      {0x000000, "clBlack"},     {0x000080, "clMaroon"},     {0x008000, "clGreen"},
      {0x008080, "clOlive"},     {0x800000, "clNavy"},       {0x800080, "clPurple"},
      {0x808000, "clTeal"},      {0x808080, "clGray"},       {0xC0C0C0, "clSilver"},
      {0x0000FF, "clRed"},       {0x00FF00, "clLime"},       {0x00FFFF, "clYellow"},
      {0xFF0000, "clBlue"},      {0xFF00FF, "clFuchsia"},    {0xFFFF00, "clAqua"},
      {0xFFFFFF, "clWhite"},     {0xC0DCC0, "clMoneyGreen"}, {0xFF00000F, "clBtnFace"},
      {0x1FFFFFFF, "clNone"},    {0x20000000, "clDefault"},  {0x000080FF, "$000080FF"},
      {0x00ABCDEF, "$00ABCDEF"}, {0xFFFFFFFF, "$FFFFFFFF"},  {0x00000001, "$00000001"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(topo::ColorToString(c.value), c.text) << std::hex << c.value;
    EXPECT_EQ(topo::StringToColor(c.text), c.value) << c.text;
  }
}

TEST(ColourText, ReadingTakesAnyCaseAndDecimalAndRefusesTheRest) {
  // Case is ignored only when reading; writing gives the mixed-case spelling of the table above.
  EXPECT_EQ(topo::StringToColor("CLRED"), 0x0000FFu);
  EXPECT_EQ(topo::StringToColor("clbtnface"), 0xFF00000Fu);
  // Without "$" the digits are decimal, so 255 is 0xFF, the value of clRed.
  EXPECT_EQ(topo::StringToColor("255"), 0x0000FFu);
  EXPECT_EQ(topo::StringToColor("$FF"), 0x0000FFu);
  // A negative number wraps to 32 bits. It does not come back as "-1", since 0xFFFFFFFF is written
  // "$FFFFFFFF".
  EXPECT_EQ(topo::StringToColor("-1"), 0xFFFFFFFFu);
  // The text is neither trimmed nor read in part: a trailing blank, an inner blank or one letter
  // too many refuses all of it. "$100000000" is one more than 32 bits can hold.
  for (const char* bad : {"", "red", "clRedd", "$GG", "12 34", "$100000000", "clRed "})
    EXPECT_THROW(topo::StringToColor(bad), topo::ConvertError) << '"' << bad << '"';
}

TEST(ColourText, SwatchesShowSystemColoursAsTheClassicDesktop) {
  // A plain three-byte colour comes through unchanged; the lines below have something in the top
  // byte.
  EXPECT_EQ(topo::displayColor(0x123456), 0x123456u);
  EXPECT_EQ(topo::displayColor(0xFF00000F), 0xC0C0C0u);  // clBtnFace
  EXPECT_EQ(topo::displayColor(0xFF000005), 0xFFFFFFu);  // clWindow
  EXPECT_EQ(topo::displayColor(0x1FFFFFFF), 0xFFFFFFu);  // clNone
  // A top byte of 0x02 marks no system colour here: it is dropped and the low three bytes are
  // shown.
  EXPECT_EQ(topo::displayColor(0x02345678), 0x345678u);
}

TEST(ColourText, MixingAndBytes) {
  // The arguments are red, green, blue: 255 + 128 * 256 + 0 * 65536 = 0x80FF.
  EXPECT_EQ(topo::mixColor(255, 128, 0), 0x000080FFu);
  EXPECT_EQ(topo::ColorToString(topo::mixColor(255, 128, 0)), "$000080FF");
  // Three different bytes, so that a mix-up of the channels would show.
  constexpr uint32_t c = 0x00123456;
  EXPECT_EQ(topo::redOf(c), 0x56);
  EXPECT_EQ(topo::greenOf(c), 0x34);
  EXPECT_EQ(topo::blueOf(c), 0x12);
}

class ColourFile : public ::testing::Test {
 protected:
  std::string file(const char* name) const { return (tmp_.path / name).string(); }
  // White is the mark of an entry that the reader left alone, so the test files below fill their
  // good lines with another colour.
  static ColorLib white() {
    ColorLib lib;
    lib.fill(topo::kWhite);
    return lib;
  }
  sheettest::TempDir tmp_;
};

TEST_F(ColourFile, WritesEighteenColourTextsWithCrLf) {
  ColorLib lib = white();
  lib[0] = topo::mixColor(255, 128, 0);
  lib[1] = 0x0000FF;
  lib[17] = 0xFF00000F;
  topo::writeColorLib(file("ColorLib.txt"), lib);
  std::string expected = "$000080FF\r\nclRed\r\n";
  // Fifteen white lines, for entries 2 to 16; with the two before and the one after they make
  // eighteen.
  for (int k = 2; k < 17; ++k) expected += "clWhite\r\n";
  expected += "clBtnFace\r\n";
  // Compared as raw bytes, so that the CR LF pairs count, including the one after the last line.
  const std::vector<uint8_t> bytes = topo::readFileBytes(file("ColorLib.txt"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), expected);
  // Value-initialised instead of white, so that equality with lib can only come from reading the
  // lines.
  ColorLib back{};
  topo::readColorLib(file("ColorLib.txt"), back);
  EXPECT_EQ(back, lib);
}

// A missing file is no error: nothing is thrown, and both the changed entry and the white ones
// stay as they were.
TEST_F(ColourFile, AMissingFileReadsNothing) {
  ColorLib lib = white();
  lib[3] = 0x123456;
  topo::readColorLib(file("none.txt"), lib);
  EXPECT_EQ(lib[3], 0x123456u);
  EXPECT_EQ(lib[0], topo::kWhite);
}

// A bad line, and a line that a short file lacks, keeps the colour it had; every other
// line is still read, and one message names them all. (The original stopped at the
// first bad line, so that saving turned every colour after it white.)
TEST_F(ColourFile, ABadOrMissingLineKeepsItsColourAndTheReadingGoesOn) {
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::vector<int> kept;  // the lines (1-based) whose colour stays white
    std::string message;    // after the path and ": "
  };
  std::vector<std::string> good(18, "clNavy");
  std::vector<std::string> line5 = good;
  line5[4] = "blau";
  std::vector<std::string> three = good;
  three[2] = "";
  three[6] = "$GG";
  three[7] = "clRedd";
  std::vector<std::string> longLine = good;
  longLine[0] = std::string(300, 'x');
  // With several bad lines only the first is quoted, and a quoted text is cut after 200
  // characters. In "bad and short" the file has four lines and the third is bad, so entries 3 and
  // 5 to 18 stay white while 1, 2 and 4 are read.
  const Case cases[] = {
      {"one bad line",
       line5,
       {5},
       "line 5 is not a colour: 'blau'. Those colours keep their default."},
      {"three bad lines",
       three,
       {3, 7, 8},
       "lines 3, 7 and 8 are not colours (line 3: ''). Those colours keep their default."},
      {"a short file",
       std::vector<std::string>(17, "clNavy"),
       {18},
       "the file ends after line 17, line 18 is missing. Those colours keep their default."},
      {"bad and short",
       {"clRed", "clLime", "no colour", "clBlue"},
       {3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18},
       "line 3 is not a colour: 'no colour'; the file ends after line 4, lines 5 to 18 are "
       "missing. Those colours keep their default."},
      {"a long bad line is quoted in part",
       longLine,
       {1},
       "line 1 is not a colour: '" + std::string(200, 'x') +
           "\xE2\x80\xA6'. Those colours keep "
           "their default."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    topo::writeTextLines(file("lib.txt"), c.lines);
    // A new white library for each case; a colour left from the case before would blur which lines
    // were kept.
    ColorLib lib = white();
    // Stays empty if nothing is thrown, and the comparison then fails, since each case expects a
    // message.
    std::string message;
    try {
      // The good lines must be stored in lib even though the call ends in an exception: lib is
      // checked after the catch.
      topo::readColorLib(file("lib.txt"), lib);
    } catch (const topo::ConvertError& e) {
      message = e.what();
    }
    EXPECT_EQ(message, file("lib.txt") + ": " + c.message);
    for (int k = 0; k < 18; ++k) {
      // c.lines[k] below is read only when the line is not in kept. A short file must therefore
      // list all its missing lines there, or the index would run past the end of c.lines.
      const bool kept = std::find(c.kept.begin(), c.kept.end(), k + 1) != c.kept.end();
      // Every line that is read is one of the named colours written above.
      const uint32_t want = kept                     ? topo::kWhite
                            : c.lines[k] == "clRed"  ? 0x0000FFu
                            : c.lines[k] == "clLime" ? 0x00FF00u
                            : c.lines[k] == "clBlue" ? 0xFF0000u
                                                     : 0x800000u;  // clNavy
      EXPECT_EQ(lib[k], want) << "line " << k + 1;
    }
  }
}

TEST(ColourLibrary, LivesInTheProgramFolderAndNamesItsCategories) {
  // The file name is appended without a separator, so programFolder() has to end in one.
  EXPECT_EQ(topo::colorLibPath(), topo::programFolder() + "ColorLib.txt");
  EXPECT_STREQ(topo::colorLibCategory(0), "Гидрография");
  EXPECT_STREQ(topo::colorLibCategory(5), "Леса и сады");
  EXPECT_STREQ(topo::colorLibCategory(8), "Прочие объекты");
  // Past the last category the result is an empty text and not a null pointer, which EXPECT_STREQ
  // would tell apart.
  EXPECT_STREQ(topo::colorLibCategory(9), "");
}

TEST(ColourPreviews, PenLineErasedAndRedrawnFromSix) {
  topo::RecordingCanvas c;
  const topo::PenPreview red{0x0000FF, 0, 0};
  topo::drawPenLine(c, 150, red, 5);
  // The fields are colour, style, width, while the script prints colour, width, style: {0x0000FF,
  // 1, 3} appears as "setPen 255 3 1".
  const topo::PenPreview dashed{0x0000FF, 1, 3};
  // The pen drawn last has to be passed too, because the old line is erased by drawing over it.
  // The line ends 5 pixels before the right edge: 150 - 5 = 145.
  topo::redrawPenLine(c, 150, red, dashed);
  // The red line, then white in the last line's width and style from x = 6, then the
  // new pen (width 3, dash) from x = 6.
  EXPECT_EQ(c.script(),
            (std::vector<std::string>{"setPen 255 0 0", "moveTo 5 10", "lineTo 145 10",
                                      "setPen 16777215 0 0", "moveTo 6 10", "lineTo 145 10",
                                      "setPen 255 3 1", "moveTo 6 10", "lineTo 145 10"}));
}

TEST(ColourPreviews, FillWholeWithTheBrush) {
  topo::RecordingCanvas c;
  topo::fillBrushPreview(c, 150, 40, 0x00FF00, 6);
  EXPECT_EQ(c.script(), (std::vector<std::string>{"setBrush 65280 6", "fillRect 0 0 150 40"}));
  EXPECT_EQ(topo::brushStyleOf(1), topo::BrushStyle::Clear);
  EXPECT_EQ(topo::penStyleOf(5), topo::PenStyle::Clear);
  // 200 gives the same Clear as 5, so a number with no style of its own does not fail.
  EXPECT_EQ(topo::penStyleOf(200), topo::PenStyle::Clear);
}

}  // namespace
