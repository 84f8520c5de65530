// Extreme input across the commands: the poles, zero, tiny and huge steps, values that
// are no number, outputs that cannot be written. Each run ends by exit 0 or 1 (1 with a
// message), never by a signal or a hang, in the C locale and under ru_RU.UTF-8; where
// the outcome is known, it is that one. The message is topohost's own or, for a sheet
// name that the parser refuses, the parser's. Faults of the plug-ins reach topohost as their
// exceptions: their texts must be read while the plug-in is still loaded (the first grid
// case died with a segmentation fault when they were not).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host_cases.h"

namespace {

namespace fs = std::filesystem;
using Args = std::vector<std::string>;

// Marks a case whose outcome is left open, because it sits at a limit or on huge or tiny values.
// As -1 it cannot be mistaken for 0 or 1, the two exit codes that runAll accepts, and the other
// checks still hold for such a case.
constexpr int kEither = -1;

// Filled by position in the tables below, so the order of the fields matters: the arguments first,
// then the exit code expected in both locales.
struct Case {
  Args args;
  int exitCode;  // 0, 1 or kEither
};

// Runs every case in a scratch folder (the outputs' names are relative to it; "dir.png"
// is a folder there, so a file of that name cannot be written).
void runAll(const std::vector<Case>& cases) {
  for (const std::string& locale : topotest::runLocales()) {
    // Made anew for each locale but shared by the cases of one list, so an out.png written by one
    // case is still there for the next. That is why a refused case is not checked for the absence
    // of its output file.
    const topotest::ScratchDir dir("extremes");
    fs::create_directory(dir.path() / "dir.png");
    for (const Case& c : cases) {
      const auto r = hosttest::topohost(c.args, locale, {}, dir.path().string());
      const std::string where = hosttest::line(c.args) + " under " + locale + ": ";
      // A run ended by a signal or a timeout has no exit code to compare, so this is an ASSERT: it
      // leaves runAll and skips the remaining cases and locales. The EXPECT checks after it let
      // the list go on.
      ASSERT_TRUE(r.exited) << where << topotest::describe(r);
      EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << where << topotest::describe(r);
      if (c.exitCode != kEither) {
        EXPECT_EQ(r.exitCode, c.exitCode) << where << topotest::describe(r);
      }
      // Tests the code that came back, not the expected one, so a kEither case that chooses to
      // refuse must explain itself too.
      if (r.exitCode == 1) {
        EXPECT_NE(r.err, "") << where << "no message";
      }
      // Nothing half-written: no temporary file beside the outputs.
      for (const auto& e : fs::directory_iterator(dir.path()))
        EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos)
            << where << e.path();
    }
  }
}

// Besides the poles, the table covers text that only looks like an angle: minutes or seconds of
// 60, a negative part, a fraction before a further part (41.5:1), four parts, a double sign and an
// empty string. 1e400 overflows a double, while 5e-324 is the smallest one above zero and must
// still pass as a northing.
TEST(TopohostExtremes, TheMaths) {
  // A zone may be chosen, but not one too far from the point. Zone n has the axial meridian 6n -
  // 3, less 360 past zone 30, so zone 40 lies about 237 - 360 = -123 degrees. That is 168 degrees
  // of longitude from 69, and the call is refused, as are zones 0, 61 and 12.5.
  runAll({
      {{"gk", "90", "69"}, 1},
      {{"gk", "-90", "69"}, 1},
      {{"gk", "89.9999999", "69"}, 0},
      {{"gk", "0", "69"}, 0},
      {{"gk", "0", "0"}, 0},
      {{"gk", "41", "180"}, 0},
      {{"gk", "41", "-180"}, 0},
      {{"gk", "41", "-179.9999"}, 0},
      {{"gk", "nan", "69"}, 1},
      {{"gk", "41", "inf"}, 1},
      {{"gk", "41", "69", "61"}, 1},
      {{"gk", "41", "69", "0"}, 1},
      {{"gk", "41", "69", "40"}, 1},
      {{"gk", "41", "69", "12.5"}, 1},
      {{"gk", "1e400", "69"}, 1},
      {{"gk", "41:60", "69"}, 1},
      {{"gk", "41:-1", "69"}, 1},
      {{"gk", "41:1:60", "69"}, 1},
      {{"gk", "41.5:1", "69"}, 1},
      {{"gk", "41:1:2:3", "69"}, 1},
      {{"gk", "+-41", "69"}, 1},
      {{"gk", "", "69"}, 1},
      {{"geo", "nan", "0", "12"}, 1},
      {{"geo", "0", "500000", "12"}, 0},
      {{"geo", "0", "500000", "60"}, 0},
      {{"geo", "10002137", "500000", "12"}, kEither},
      {{"geo", "1e308", "1e308", "12"}, 1},
      {{"geo", "-1e308", "-1e308", "12"}, 1},
      {{"geo", "0", "inf", "12"}, 1},
      {{"geo", "5e-324", "500000", "12"}, 0},
      {{"inverse", "41", "69", "41", "69"}, 1},
      {{"inverse", "90", "0", "-90", "0"}, 1},
      {{"inverse", "0", "0", "0", "180"}, 1},
      {{"inverse", "41", "69", "41", "69.0000001"}, kEither},
      {{"inverse", "89.9999", "0", "-89.9999", "180"}, kEither},
      {{"inverse", "-90", "0", "90", "0"}, kEither},
      {{"sheet", "90", "0"}, 1},
      {{"sheet", "0", "0"}, 1},
      {{"sheet", "88", "180"}, kEither},
      {{"sheet", "41", "-180"}, kEither},
      {{"sheet", "1e-300", "1e-300"}, 1},
      {{"relief-square", "1e308", "1e308", "1e308"}, 1},
      {{"relief-square", "0", "0", "0"}, 0},
      {{"relief-square", "nan", "0", "1"}, 1},
      {{"relief-band", "0", "0", "0", "0", "0"}, kEither},
      {{"relief-band", "0", "0", "1e-300", "0", "2"}, kEither},
      {{"relief-band", "0", "0", "1e308", "0", "1e308"}, kEither},
      {{"trap-text", "N-37-144", "0"}, 1},
      {{"trap-text", "N-37-144", "-5"}, 1},
      {{"trap-text", "N-37-144", "1"}, kEither},
      {{"trap-text", "N-37-144", "99999999999"}, 1},
      {{"trap-text", "X-99", "100000"}, 1},
      {{"trap-text", "", "100000"}, 1},
      {{"trap-text", "--local", "99-99", "10000"}, 1},
      {{"trap-text", "A-1", "1000000"}, kEither},
      {{"trap-text", "V-60", "1000000"}, kEither},
  });
}

TEST(TopohostExtremes, TheGrid) {
  // A square of 1000 by 1000 shared by the step and output cases, so that in each of them just the
  // step or the file name can be at fault.
  const std::string rect[] = {"--rect", "1000", "0", "1000", "0"};
  // Builds the whole call: grid("out.png", "100") gives grid out.png 100 --rect 1000 0 1000 0.
  const auto grid = [&](const std::string& out, const std::string& step) {
    Args a = {"grid", out, step};
    a.insert(a.end(), std::begin(rect), std::end(rect));
    return a;
  };
  // The step decides how many lines there are: 100 gives 10 intervals across the square, 1e-9
  // would give 1e12, and with 5e-324 the quotient overflows to infinity, so the last two must be
  // refused rather than run on. Equal latitudes (41 and 41) or an equal first pair of --rect leave
  // no area, and are refused as well.
  runAll({
      {{"grid", "out.png", "1000", "--geo", "90", "89.9", "10", "11", "12"}, 1},
      {{"grid", "out.png", "1000", "--geo", "-89.9", "-90", "10", "11", "12"}, 1},
      {{"grid", "out.png", "1000", "--geo", "89.9", "89.8", "10", "11", "12"}, kEither},
      {{"grid", "out.png", "1000", "--geo", "41", "40", "68", "69", "69"}, 0},
      {{"grid", "out.png", "1000", "--geo", "41:00", "40:00:00", "68:00", "69", "69"}, 0},
      {{"grid", "out.png", "1000", "--geo", "41", "41", "68", "69", "69"}, 1},
      {{"grid", "out.png", "1000", "--geo", "41", "40", "68", "69", "120"}, 1},
      {{"grid", "out.png", "1000", "--geo", "41", "40", "68", "69", "nan"}, 1},
      {grid("out.png", "0"), 1},
      {grid("out.png", "-5"), 1},
      {grid("out.png", "1e-9"), 1},
      {grid("out.png", "5e-324"), 1},
      {grid("out.png", "nan"), 1},
      {grid("out.png", "inf"), 1},
      {grid("out.png", "1e300"), kEither},
      {grid("out.png", "100"), 0},
      {grid("dir.png", "100"), 1},
      {grid("none/out.png", "100"), 1},
      {grid("out.txt", "100"), 1},
      {grid("", "100"), 1},
      {{"grid", "out.png", "100", "--rect", "1000", "1000", "1000", "0"}, 1},
      {{"grid", "out.png", "100", "--rect", "1e300", "-1e300", "1", "0"}, 1},
      {{"grid", "out.png", "100", "--rect", "1e308", "-1e308", "1e308", "-1e308"}, kEither},
      {{"grid", "out.png", "1", "--rect", "1000", "0", "1000", "999.999999"}, kEither},
      {{"grid", "out.png", "100", "--rect", "1000", "0", "1000"}, 1},
  });
}

TEST(TopohostExtremes, TheSheetsOfSymbols) {
  std::vector<Case> cases;
  // Seven commands with four bad outputs each make 28 cases: a folder in the file's place, a
  // folder that does not exist, an ending that is refused, and a good output followed by one that
  // cannot be written.
  for (const char* cmd : {"singles", "arrows", "lines", "bands", "poles", "walkers", "screen"}) {
    cases.push_back({{cmd, "dir.png"}, 1});
    cases.push_back({{cmd, "none/out.svg"}, 1});
    cases.push_back({{cmd, "out.jpg"}, 1});
    // One failed output fails the run even when another could be written. Whether ok.png is left
    // behind is not checked.
    cases.push_back({{cmd, "ok.png", "none/out.pdf"}, 1});
  }
  // The catalogue takes a kind before its output, so these cases spoil one at a time: the output,
  // then the kind, then the output left out. The last case leaves out the output of singles.
  cases.push_back({{"catalogue", "plain", "dir.png"}, 1});
  cases.push_back({{"catalogue", "7", "out.png"}, 1});
  cases.push_back({{"catalogue", "5"}, 1});
  cases.push_back({{"singles"}, 1});
  runAll(cases);
}

TEST(TopohostExtremes, TheDialogsShotOffscreen) {
  const Args shot = {"--shot", "s.png"};
  // Puts --shot s.png straight after the command name, so trap X-99 100000 becomes trap --shot
  // s.png X-99 100000. Offscreen, a dialog without --shot is refused with exit 1 too, and a case
  // expecting 1 would then pass without its bad input being reached. The list must hold at least
  // the command name.
  const auto with = [&](Args a) {
    a.insert(a.begin() + 1, shot.begin(), shot.end());
    return a;
  };
  // /dev/zero has no end, so a reader that waits for one would hang. 2147483648 is one more than a
  // 32-bit signed int can hold. The last rows are written out without the helper because there the
  // --shot value itself is bad or missing.
  runAll({
      {with({"orientdlg", "entry", "90", "0"}), kEither},
      {with({"orientdlg", "entry", "1e308", "0"}), 1},
      {with({"orientdlg", "entry", "41", "nan"}), 1},
      {with({"orientdlg", "view", "none.dor"}), 1},
      {with({"orientdlg", "view", "dir.png"}), 1},
      {with({"orientdlg", "view", "/dev/zero"}), 1},
      {with({"orientdlg", "resid", "nan", "1"}), 1},
      {with({"orientdlg", "resid", "1e308", "-1e308"}), kEither},
      {with({"orientdlg", "resid", "1"}), 1},
      {with({"sheetform", "regions1", "1e308", "-1e308", "1e308", "-1e308"}), kEither},
      {with({"sheetform", "regions", "69", "90", "-90", "180", "-180"}), kEither},
      {with({"sheetform", "regions", "69", "41", "40", "inf", "68"}), 1},
      {with({"sheetform", "propimg", "-1", "-1", "clRed"}), 1},
      {with({"sheetform", "infofile", "0", "2147483648"}), 1},
      {with({"sheetform", "echel", ""}), 1},
      {with({"sheetform", "nosuch"}), 1},
      {with({"fonts", "--height", "nan", "change"}), 1},
      {with({"fonts", "--height", "1e308", "change"}), 1},
      {with({"fonts", "--size", "0", "view"}), 1},
      {with({"fonts", "--size", "99999999999", "view"}), 1},
      {with({"fonts", "--color", "clNoSuch", "view"}), 1},
      {with({"trap", "X-99", "100000"}), 1},
      {with({"trap", "N-37-144", "0"}), 1},
      {with({"colours", "--press", "Nope", "picker"}), 1},
      {with({"layers", "--kind", "nan"}), 1},
      {with({"regions", "none"}), 1},
      {with({"regions", "--sample", "--district", "../x"}), 1},
      {with({"print", "nosuch"}), 1},
      {{"print", "--shot", "dir.png", "indent"}, 1},
      {{"print", "--shot", "none/s.png", "paper"}, 1},
      {{"trap", "--shot", "none/s.png", "N-37-144", "100000"}, 1},
      {{"relief", "--shot", "s.svg"}, 1},
      {{"relief", "--shot"}, 1},
  });
}

TEST(TopohostExtremes, TheOrientationFit) {
  const topotest::ScratchDir dir("fit");
  // Writes a points file and returns its path. The calls run while the table is being built, so
  // all the files exist before the first case starts. Each needs a name of its own (ok, ok2, ok3),
  // or a later text would replace an earlier one for every case.
  const auto file = [&](const char* name, const std::string& text) {
    const fs::path p = dir.path() / name;
    std::FILE* f = std::fopen(p.c_str(), "wb");
    std::fputs(text.c_str(), f);
    std::fclose(f);
    return p.string();
  };
  // Only a name: the test does not create this image, and the ok.txt case still expects 0. In the
  // ok3 case the folder is missing as well, and that is refused.
  const std::string image = (dir.path() / "img.tif").string();
  // The points of ok.txt fit exactly: the third number is 100 less the second, and the fourth is
  // 200 plus the first, so 100 0 gives 100 300 and 0 100 gives 0 200. One point, or two that share
  // the same target, cannot fix a scale and a rotation. With --latlon the third number is a
  // latitude, so 95 is refused.
  runAll({
      {{"orient", "none.txt", image}, 1},
      {{"orient", file("nan.txt", "0 0 1 2\n1 1 nan 3\n"), image}, 1},
      {{"orient", file("comma.txt", "0 0 1 2\n1 1 3,5 3\n"), image}, 1},
      {{"orient", file("one.txt", "0 0 100 200\n"), image}, 1},
      {{"orient", file("same.txt", "0 0 100 200\n10 0 100 200\n"), image}, 1},
      {{"orient", file("five.txt", "0 0 1 2 3\n1 1 2 2\n"), image}, 1},
      {{"orient", file("far.txt", "0 0 1e308 1e308\n10 10 -1e308 -1e308\n5 0 1 1\n"), image},
       kEither},
      {{"orient", file("ok.txt", "0 0 100 200\n100 0 100 300\n0 100 0 200\n"), image}, 0},
      {{"orient", file("lat.txt", "0 0 95 69\n100 0 41 70\n"), image, "--latlon", "69"}, 1},
      {{"orient", file("ok2.txt", "0 0 100 200\n100 0 100 300\n0 100 0 200\n"), image, "--latlon",
        "nan"},
       1},
      {{"orient", file("ok3.txt", "0 0 100 200\n100 0 100 300\n0 100 0 200\n"),
        (dir.path() / "none" / "img.tif").string()},
       1},
  });
}

}  // namespace
