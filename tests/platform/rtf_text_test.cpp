// The plain text of RTF lists: what a rich-edit control shows, line by line.
#include "ui/rtf_text.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/files.h"
#include "numbers/errors.h"

namespace {

using Lines = std::vector<std::string>;

// One row of the table below: `what` is printed when the row fails, and `lines` is the exact
// result, so a missing or extra empty line fails too.
struct RtfCase {
  const char* what;
  std::string rtf;
  Lines lines;
};

// The layer list as WordPad saves it: header groups, code page 1251 escapes, one
// paragraph per layer.
const std::string kWordPadList =
    "{\\rtf1\\ansi\\ansicpg1251\\deff0\\nouicompat\\deflang1049{\\fonttbl{\\f0\\fnil\\fcharset204 "
    "Calibri;}{\\f1\\fswiss\\fcharset0 Arial;}}\r\n"
    "{\\colortbl ;\\red255\\green0\\blue0;}\r\n"
    "{\\*\\generator Riched20 10.0.19041}\\viewkind4\\uc1 \r\n"
    "\\pard\\sa200\\sl276\\slmult1\\f0\\fs22\\lang1049 \\'d0\\'e5\\'eb\\'fc\\'e5\\'f4 "
    "\\'f1\\'f3\\'f8\\'e8\\par\r\n"
    "\\'c3\\'e8\\'e4\\'f0\\'ee\\'e3\\'f0\\'e0\\'f4\\'e8\\'ff\\par\r\n"
    "{\\b Roads} and {\\i paths}\\par\r\n"
    "}\r\n";

// kWordPadList must stay defined above this table: both are built at start-up in order of
// definition, and the first row copies it. Unicode parameters are signed 16-bit numbers: -3913 is
// 65536 - 3913 = 61623, or U+F0B7. Likewise -10179 and -8704 are D83D and DE00, which pair into
// one emoji, while -9000 is DCD8, a low surrogate with no partner. In the \bin4 row the four bytes
// after the blank are data, so only the brace after them closes the group.
const RtfCase kCases[] = {
    {"a WordPad list", kWordPadList, {"Рельеф суши", "Гидрография", "Roads and paths"}},
    {"the last paragraph mark opens no empty line", "{\\rtf1 A\\par B\\par}", {"A", "B"}},
    {"a last paragraph without its mark", "{\\rtf1 A\\par B}", {"A", "B"}},
    {"an empty paragraph inside is an empty line", "{\\rtf1 A\\par\\par B\\par}", {"A", "", "B"}},
    {"an empty paragraph at the end is kept once", "{\\rtf1 A\\par\\par}", {"A", ""}},
    {"line breaks and a backslash before a line end",
     "{\\rtf1 A\\line B\\\r\nC\\sect D\\page E}",
     {"A", "B", "C", "D", "E"}},
    {"line ends of the file itself are not text", "{\\rtf1 Ab\r\ncd\nef\\par}", {"Abcdef"}},
    {"escaped braces and backslash", "{\\rtf1 \\{x\\}\\\\y\\par}", {"{x}\\y"}},
    {"the blank after a control word is its delimiter, the next one is text",
     "{\\rtf1\\b  bold\\b0\\par}",
     {" bold"}},
    {"a numeric parameter ends the word", "{\\rtf1\\fs24Text\\par}", {"Text"}},
    {"ignorable destinations are hidden with their groups",
     "{\\rtf1 a{\\*\\unknown {x}y}b{\\info{\\title T}}c\\par}",
     {"abc"}},
    {"a picture is hidden", "{\\rtf1 a{\\pict\\pngblip 89504e47}b\\par}", {"ab"}},
    {"unicode with its fallback skipped", "{\\rtf1 \\u1071?\\u-3913?x\\par}", {"Я\uF0B7x"}},
    {"uc0 skips nothing, uc2 two characters",
     "{\\rtf1 \\uc0\\u1071 a{\\uc2\\u1071\\'3f\\'3fb}\\par}",
     {"ЯaЯb"}},
    {"a pair of surrogates is one character", "{\\rtf1\\uc0\\u-10179\\u-8704 \\par}", {"😀"}},
    {"a lone surrogate becomes the replacement character",
     "{\\rtf1\\uc0\\u-9000 x\\par}",
     {"\uFFFDx"}},
    {"raw 8-bit bytes are code page 1251", "{\\rtf1 \xCF\xF0\xE8\\par}", {"При"}},
    {"binary data may hold braces and backslashes", "{\\rtf1 a{\\bin4 }{\\\\}b\\par}", {"ab"}},
    {"named punctuation",
     "{\\rtf1 \\emdash\\ldblquote x\\rdblquote\\tab\\~\\_\\-y\\par}",
     {"\u2014\u201Cx\u201D\t\u00A0-y"}},
    {"a field shows its result, not its instruction",
     "{\\rtf1 {\\field{\\*\\fldinst HYPERLINK x}{\\fldrslt shown}}\\par}",
     {"shown"}},
    {"an unmatched closing brace is ignored", "{\\rtf1 a}}b\\par}", {"ab"}},
    {"a missing closing brace ends the text", "{\\rtf1 {a\\par b", {"a", "b"}},
    {"a text that ends inside an escape", "{\\rtf1 a\\'4", {"a4"}},
    {"a text that ends after a backslash", "{\\rtf1 a\\", {"a"}},
    {"a bad hexadecimal escape shows nothing", "{\\rtf1 a\\'zzb\\par}", {"azzb"}},
    {"an empty document", "{\\rtf1}", {}},
};

// EXPECT lets the loop go on after a failing row, so one run names every row that is wrong.
TEST(RtfText, PlainTextOfTheDocuments) {
  for (const RtfCase& c : kCases) EXPECT_EQ(topo::rtfLines(c.rtf), c.lines) << c.what;
}

// The parameters have twenty digits, more than a 64-bit integer holds, so a parser that
// accumulates them unchecked would overflow. Which character the saturated escape gives is left
// open; only its presence and its size are checked.
TEST(RtfText, OversizedParametersNeitherOverflowNorRunPastTheText) {
  // One character of a saturated unicode escape; the huge skip count and binary length
  // stop at the end of the text.
  const auto lines = topo::rtfLines(
      "{\\rtf1 \\uc99999999999999999999\\u99999999999999999999?ab"
      "\\bin99999999999999999999 x}");
  // ASSERT, because the checks below index lines[0], which does not exist in an empty result.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_FALSE(lines[0].empty());
  // UTF-8 needs at most three bytes for a character of the Basic Multilingual Plane, which is all
  // that one 16-bit escape can name.
  EXPECT_LE(lines[0].size(), 3u);
}

// The lines are chosen for what a writer could lose: an empty line in the middle, characters that
// RTF itself uses, a tab, and blanks at both ends that could be taken for delimiters. The digits
// of "10" could be taken for a parameter if they followed a control word directly.
TEST(RtfText, AWrittenListReadsBackAsItsLines) {
  const Lines lines{"Рельеф суши", "", "{braces} and \\ backslash", "a\ttab", "  blanks  ", "10"};
  EXPECT_EQ(topo::rtfLines(topo::rtfFromLines(lines)), lines);
  // No lines must read back as no lines, not as one empty line.
  EXPECT_EQ(topo::rtfLines(topo::rtfFromLines({})), Lines{});
  // Code page 1251 has no bytes for these characters, and the writer reports that instead of
  // putting something else in their place.
  EXPECT_THROW(topo::rtfFromLines({"日本"}), topo::ConvertError);
}

// Gives each test a directory of its own. The process id keeps parallel runs apart and the test
// name keeps the tests of one process apart, so the same file name can serve in several tests.
class RtfFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("topo_rtf_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Writes the bytes as given and returns the full path, ready to pass to the reader. A name used
  // twice in a test is replaced, which the table loop over "u.rtf" relies on.
  std::string file(const std::string& name, const std::string& bytes) {
    const std::string path = (dir_ / name).string();
    topo::replaceFile(path, bytes);
    return path;
  }
  std::filesystem::path dir_;
};

TEST_F(RtfFile, AnRtfFileIsReadAsRtf) {
  EXPECT_EQ(topo::readRtfLines(file("list.rtf", kWordPadList)),
            (Lines{"Рельеф суши", "Гидрография", "Roads and paths"}));
}

// Here "{\\par}" comes back as text, since the file does not open as RTF. Both \r\n and a bare \n
// end a line, and the last line end opens no further line.
TEST_F(RtfFile, AFileThatIsNotRtfIsReadAsCodePage1251Lines) {
  // "Рельеф\r\n\r\n10" in code page 1251, braces and backslashes as they stand.
  EXPECT_EQ(
      topo::readRtfLines(file("plain.rtf", "\xD0\xE5\xEB\xFC\xE5\xF4\r\n\r\n{\\par}\n10\r\n")),
      (Lines{"Рельеф", "", "{\\par}", "10"}));
  EXPECT_EQ(topo::readRtfLines(file("empty.rtf", "")), Lines{});
}

TEST_F(RtfFile, AMissingFileIsAnInputOutputError) {
  const std::string path = (dir_ / "none.rtf").string();
  try {
    topo::readRtfLines(path);
    // FAIL leaves the test at once; it is reached only if the call above returns normally.
    FAIL() << "no error";
  } catch (const topo::InOutError& e) {
    // The message has to hold the path, so that a user can tell which file could not be read.
    EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
  }
}

TEST_F(RtfFile, AUtf8FileIsReadAsUtf8) {
  const struct {
    const char* what;
    std::string bytes;
    Lines lines;
  } cases[] = {
      {"plain UTF-8 text", "Рельеф суши\r\n10\r\n", {"Рельеф суши", "10"}},
      {"plain text after a byte-order mark", "\xEF\xBB\xBFN-37\r\n", {"N-37"}},
      {"RTF saved as UTF-8, its escapes still code page 1251",
       "{\\rtf1 Рельеф\\par \\'c3\\'e8\\par}",
       {"Рельеф", "Ги"}},
      {"RTF after a byte-order mark", "\xEF\xBB\xBF{\\rtf1 A\\par}", {"A"}},
      {"a UTF-8 character in place of a skipped fallback is skipped whole",
       "{\\rtf1 \\u1071Ж\\par}",
       {"Я"}},
      {"a hidden UTF-8 character stays hidden", "{\\rtf1 {\\*\\x Ж}Ё\\par}", {"Ё"}},
      {"a backslash before a UTF-8 character leaves it whole", "{\\rtf\\Ж\\par}", {"Ж"}},
      {"the rest of a character cut by \\bin is dropped", "{\\rtf1 \\bin1 ЖA\\par}", {"A"}},
      {"after a byte-order mark, bytes that are not UTF-8 become U+FFFD",
       "\xEF\xBB\xBF{\\rtf1 \xFF\xFF"
       "A\\par}",
       {"\uFFFD\uFFFDA"}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(topo::readRtfLines(file("u.rtf", c.bytes)), c.lines) << c.what;
}

TEST_F(RtfFile, WhatIsNotARegularFileIsRefused) {
  for (const std::string& path : {dir_.string(), std::string("/dev/null")}) {
    try {
      topo::readRtfLines(path);
      // ADD_FAILURE does not return, so the second path is still tried when the first is wrongly
      // read.
      ADD_FAILURE() << "read " << path;
    } catch (const topo::InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(path), std::string::npos) << e.what();
    }
  }
  // The text is 18 bytes long and the limit passed is 10, so it is refused rather than cut.
  EXPECT_THROW(topo::readRtfLines(file("long.rtf", "{\\rtf1 0123456789}"), 10), topo::InOutError);
}

// An RTF list keeps at most the lines it is asked for, whether its paragraphs end in
// \par, \line or a text file's line breaks, and tells whether it holds more; 16 MiB of
// paragraph marks keep only the rows a list may have.
TEST(RtfLines, AListKeepsAtMostItsLinesAndTellsWhetherThereAreMore) {
  // With a maximum of 2, "a\par b\par" holds nothing more, because its last mark opens no line;
  // "a\line\line b" does, because its second line is empty and b is a third. Paragraph marks
  // inside the hidden font table count for nothing.
  const struct {
    std::string rtf;
    size_t max;
    Lines lines;
    bool more;
  } cases[] = {
      {"{\\rtf1 a\\par b\\par c}", 2, {"a", "b"}, true},
      {"{\\rtf1 a\\par b\\par c}", 3, {"a", "b", "c"}, false},
      {"{\\rtf1 a\\par b\\par}", 2, {"a", "b"}, false},
      {"{\\rtf1 a\\line\\line b}", 2, {"a", ""}, true},
      {"{\\rtf1 {\\fonttbl\\par\\par\\par}a\\par}", 1, {"a"}, false},
  };
  for (const auto& c : cases) {
    // Starts as the opposite of the expected answer, so a call that never sets the flag fails the
    // check below.
    bool more = !c.more;
    EXPECT_EQ(topo::rtfLines(c.rtf, c.max, &more), c.lines) << c.rtf << " " << c.max;
    EXPECT_EQ(more, c.more) << c.rtf << " " << c.max;
  }
  const std::string dir = std::filesystem::temp_directory_path().string();
  // Two bodies for the two ways of reading: an RTF header followed by blanks for about a quarter
  // of the size limit, and an empty one that makes a plain text file of line ends. The RTF is left
  // without its closing brace, which only ends the text.
  for (const std::string& body :
       {"{\\rtf1 " + std::string(topo::kMaxFileSize / 4 - 8, ' '), std::string()}) {
    std::string text = body;
    // With the 16 MiB named above, this gives about three million \par marks in the first file and
    // about eight million line ends in the second.
    const std::string mark = body.empty() ? "\r\n" : "\\par";
    while (text.size() + mark.size() <= topo::kMaxFileSize) text += mark;
    // This test has no fixture directory, so the process id in the name keeps parallel runs apart.
    // Both rounds use the same name, and each removes its file.
    const std::string file = dir + "/topokit-rtf-rows-" + std::to_string(::getpid()) + ".rtf";
    topo::replaceFile(file, text);
    bool more = false;
    EXPECT_EQ(topo::readRtfLines(file, topo::kMaxFileSize, topo::kMaxListRows, &more).size(),
              topo::kMaxListRows);
    EXPECT_TRUE(more);
    std::filesystem::remove(file);
  }
}

}  // namespace
