// topohost's calls and answers: help and usage, the version, the maths commands against
// PROJ and hand-worked values, the refusals of input that names no point, numbers with
// the point under a comma locale, dialogs without a screen, the installed layout and the
// progress lines.
#include <gtest/gtest.h>
#include <proj.h>

#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "host_cases.h"

namespace {

namespace fs = std::filesystem;
using hosttest::line;
using hosttest::numberAfter;
using hosttest::topohost;
using Args = std::vector<std::string>;

TEST(TopohostHelp, AskedForItGoesToStdoutWithExit0) {
  const std::vector<Args> calls = {{"--help"}, {"-h"}, {"help"}};
  for (const Args& a : calls) {
    const auto r = topohost(a);
    EXPECT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
    EXPECT_EQ(r.out.rfind("usage: topohost COMMAND", 0), 0u) << line(a) << r.out;
    // Every command is listed.
    for (const char* c : {"  gk ", "  geo ", "  grid ", "  layers ", "  trap ", "  orientdlg "})
      EXPECT_NE(r.out.find(c), std::string::npos) << line(a) << c;
    EXPECT_EQ(r.err, "") << line(a);
  }
  // One command's usage, asked for either way.
  for (const Args& a : std::vector<Args>{{"help", "geo"}, {"geo", "--help"}, {"geo", "-h"}}) {
    const auto r = topohost(a);
    EXPECT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
    EXPECT_EQ(r.out.rfind("usage: topohost geo X Y ZONE", 0), 0u) << line(a) << r.out;
    EXPECT_EQ(r.err, "") << line(a);
  }
}

TEST(TopohostHelp, AWrongCallGoesToStderrWithExit2) {
  const std::vector<Args> calls = {{}, {"help", "nosuch"}};
  for (const Args& a : calls) {
    const auto r = topohost(a);
    EXPECT_TRUE(r.exited && r.exitCode == 2) << line(a) << topotest::describe(r);
    EXPECT_EQ(r.out, "") << line(a);
    EXPECT_NE(r.err.find("usage: topohost COMMAND"), std::string::npos) << line(a) << r.err;
  }
}

// A name that is no command gets one line: the command it most likely meant, or where
// the list is, and not the whole list.
TEST(TopohostHelp, AnUnknownCommandNamesTheNearestOne) {
  struct Case {
    Args args;
    std::string err;
  };
  const Case cases[] = {
      {{"catalog", "plain", "x.png"},
       "topohost: unknown command 'catalog'; did you mean 'catalogue'?\n"},
      {{"cataloge"}, "topohost: unknown command 'cataloge'; did you mean 'catalogue'?\n"},
      {{"trap-txt", "N-37-144", "100000"},
       "topohost: unknown command 'trap-txt'; did you mean 'trap-text'?\n"},
      {{"gkk", "41", "69"}, "topohost: unknown command 'gkk'; did you mean 'gk'?\n"},
      {{"releif"}, "topohost: unknown command 'releif'; did you mean 'relief'?\n"},
      {{"orietn"}, "topohost: unknown command 'orietn'; did you mean 'orient'?\n"},
      {{"nosuch"}, "topohost: unknown command 'nosuch'; 'topohost help' lists the commands\n"},
      {{"--nosuch"}, "topohost: unknown command '--nosuch'; 'topohost help' lists the commands\n"},
  };
  for (const Case& c : cases) {
    const auto r = topohost(c.args);
    EXPECT_TRUE(r.exited && r.exitCode == 2) << line(c.args) << topotest::describe(r);
    EXPECT_EQ(r.out, "") << line(c.args);
    EXPECT_EQ(r.err, c.err) << line(c.args);
  }
}

// Every command is in the one table of main: each is listed by help and answers its
// own --help with its usage line.
TEST(TopohostHelp, EveryCommandAnswersItsOwnHelp) {
  const char* const names[] = {
      "arrows", "bands", "catalogue", "colours", "colours-text", "fonts",         "geo",
      "gk",     "grid",  "inverse",   "layers",  "lines",        "orient",        "orientdlg",
      "poles",  "print", "regions",   "relief",  "relief-band",  "relief-square", "rtf-text",
      "screen", "sheet", "sheetform", "singles", "trap",         "trap-text",     "walkers"};
  const auto list = topohost({"help"});
  size_t listed = 0;
  for (size_t at = 0; (at = list.out.find("\n  ", at)) != std::string::npos; ++at)
    if (list.out[at + 3] != ' ') ++listed;  // not the second usage line, further in
  EXPECT_EQ(listed, std::size(names)) << list.out;
  // The name, then a blank before its arguments or the colon before what it does.
  const auto names_ = [](const std::string& text, size_t at, const std::string& n) {
    return text.compare(at, n.size(), n) == 0 &&
           (text[at + n.size()] == ' ' || text[at + n.size()] == ':');
  };
  for (const char* n : names) {
    const auto r = topohost({n, "--help"});
    EXPECT_TRUE(r.exited && r.exitCode == 0) << n << topotest::describe(r);
    const std::string head = "usage: topohost ";
    EXPECT_TRUE(r.out.rfind(head, 0) == 0 && names_(r.out, head.size(), n)) << n << r.out;
    bool inList = false;
    for (size_t at = 0; (at = list.out.find("\n  ", at)) != std::string::npos; ++at)
      inList = inList || names_(list.out, at + 3, n);
    EXPECT_TRUE(inList) << n;
  }
}

TEST(TopohostVersion, IsThePackageVersion) {
  const auto r = topohost({"--version"});
  EXPECT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  EXPECT_EQ(r.out, "topohost 1.0.0\n");
}

// PROJ's transverse Mercator on the Krasovsky ellipsoid (scale 1, false easting 500 km)
// about the axial meridian Lon0: the plane X (northing) and Y of a point in degrees.
struct ProjGk {
  explicit ProjGk(int lon0) {
    const std::string def =
        "+proj=tmerc +ellps=krass +k=1 +x_0=500000 +y_0=0 +lon_0=" + std::to_string(lon0);
    pj = proj_create(nullptr, def.c_str());
  }
  ~ProjGk() { proj_destroy(pj); }
  void forward(double lat, double lon, double& x, double& y) const {
    const PJ_COORD r = proj_trans(pj, PJ_FWD, proj_coord(proj_torad(lon), proj_torad(lat), 0, 0));
    x = r.enu.n;
    y = r.enu.e;
  }
  PJ* pj = nullptr;
};

TEST(TopohostMaths, GaussKruegerAgreesWithProjInEitherLocale) {
  struct Case {
    Args args;
    double lat, lon;
    int zone, axial;
    double tol;  // 1 mm up to 3.5 degrees from the axial meridian; beyond, the series drift
  };
  const Case cases[] = {
      {{"gk", "41.3", "69.2"}, 41.3, 69.2, 12, 69, 0.001},
      {{"gk", "52", "39"}, 52, 39, 7, 39, 0.001},
      {{"gk", "-33:52:04.5", "151:12:36"}, -(33 + 52 / 60.0 + 4.5 / 3600), 151.21, 26, 153, 0.001},
      {{"gk", "64", "-21.9"}, 64, -21.9, 57, -21, 0.001},          // west: zones 31 to 60
      {{"gk", "41:18", "69:12", "13"}, 41.3, 69.2, 13, 75, 0.02},  // a zone of one's choice
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Case& c : cases) {
      const auto r = topohost(c.args, locale);
      ASSERT_TRUE(r.exited && r.exitCode == 0) << line(c.args) << topotest::describe(r);
      double x = 0, y = 0;
      ProjGk(c.axial).forward(c.lat, c.lon, x, y);
      EXPECT_NEAR(numberAfter(r.out, "X = "), x, c.tol) << line(c.args) << locale << r.out;
      EXPECT_NEAR(numberAfter(r.out, "Y = "), y, c.tol) << line(c.args) << locale << r.out;
      EXPECT_NE(r.out.find("zone " + std::to_string(c.zone) + " "), std::string::npos) << r.out;
      EXPECT_FALSE(hosttest::hasDecimalComma(r.out)) << line(c.args) << locale << r.out;
    }
  }
}

TEST(TopohostMaths, GeoGivesBackThePointOfProjsPlaneCoordinates) {
  struct Case {
    double lat, lon;
    int zone, axial;
    double tol;  // degrees: about 1 cm up to 3.5 degrees from the axial meridian
  };
  const Case cases[] = {{41.3, 69.2, 12, 69, 1e-7},
                        {52.2, 41.9, 7, 39, 1e-7},
                        {-12.5, 150.5, 26, 153, 1e-7},
                        {0.0, 66.5, 12, 69, 1e-7},
                        {70.5, 74.9, 12, 69, 2e-6}};
  for (const std::string& locale : topotest::runLocales()) {
    for (const Case& c : cases) {
      double x = 0, y = 0;
      ProjGk(c.axial).forward(c.lat, c.lon, x, y);
      char xs[64], ys[64];
      std::snprintf(xs, sizeof xs, "%.4f", x);  // the test's own locale is C
      std::snprintf(ys, sizeof ys, "%.4f", y);
      const Args a = {"geo", xs, ys, std::to_string(c.zone)};
      const auto r = topohost(a, locale);
      ASSERT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
      EXPECT_NEAR(numberAfter(r.out, "B = "), c.lat, c.tol) << line(a) << r.out;
      EXPECT_NEAR(numberAfter(r.out, "L = "), c.lon, c.tol) << line(a) << r.out;
      EXPECT_FALSE(hosttest::hasDecimalComma(r.out)) << line(a) << locale << r.out;
    }
  }
}

// Plane coordinates that no point of the zone has: the series would give numbers for
// them all (B = -277.7 degrees for the first), each is refused naming the input.
TEST(TopohostMaths, GeoRefusesPlaneCoordinatesThatNoPointOfTheZoneHas) {
  struct Case {
    Args args;
    std::string named;  // the input that the message names
    std::string hint;   // and anything else it must say
  };
  const Case cases[] = {
      // The easting as the dialogs show it, with the zone number in front.
      {{"geo", "4573990.462", "12516750.8", "12"}, "12516750.8", "516750.8"},
      {{"geo", "4573990.462", "1500000", "12"}, "1500000", "6°"},
      {{"geo", "4573990.462", "-600000", "12"}, "-600000", "6°"},
      {{"geo", "0", "1e300", "12"}, "1e300", ""},
      {{"geo", "10100000", "500000", "12"}, "10100000", "pole"},
      {{"geo", "-12000000", "500000", "12"}, "-12000000", "pole"},
      {{"geo", "1e30", "500000", "12"}, "1e30", ""},
  };
  for (const Case& c : cases) {
    const auto r = topohost(c.args);
    EXPECT_TRUE(r.exited && r.exitCode == 1) << line(c.args) << topotest::describe(r);
    EXPECT_EQ(r.out, "") << line(c.args);
    EXPECT_NE(r.err.find(c.named), std::string::npos) << line(c.args) << r.err;
    EXPECT_NE(r.err.find(c.hint), std::string::npos) << line(c.args) << r.err;
  }
}

TEST(TopohostMaths, LatitudesBeyondThePolesAreRefusedByEveryCommand) {
  const fs::path shot = fs::temp_directory_path() / "topokit-never-written.png";
  const std::vector<Args> calls = {
      {"gk", "90.0001", "69"},
      {"gk", "-91", "0"},
      {"gk", "90:00:01", "69"},
      {"inverse", "41", "69", "90:00:00.1", "70"},
      {"sheet", "91", "1"},
      {"grid", shot.string(), "1000", "--geo", "91", "89", "10", "11", "12"},
      {"grid", shot.string(), "1000", "--geo", "41", "-90.5", "68", "69", "69"},
      {"orientdlg", "--shot", shot.string(), "entry", "95", "69"},
      {"sheetform", "--shot", shot.string(), "regions", "69", "95", "40", "70", "68"},
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Args& a : calls) {
      const auto r = topohost(a, locale);
      EXPECT_TRUE(r.exited && r.exitCode == 1) << line(a) << topotest::describe(r);
      EXPECT_NE(r.err.find("-90..90"), std::string::npos) << line(a) << r.err;
    }
  }
  EXPECT_FALSE(fs::exists(shot));
}

// Under the users' locale a decimal comma is no number to topohost: it would otherwise
// read "41,3" as 41, or "2,5" mm as 2.
TEST(TopohostMaths, TypedNumbersTakeThePointOnly) {
  const topotest::ScratchDir dir("commas");
  const std::string out = (dir.path() / "x.png").string();
  const std::vector<Args> calls = {
      {"gk", "41,3", "69"},
      {"geo", "4573990,462", "516750.794", "12"},
      {"grid", out, "1000,5", "--rect", "5000", "0", "5000", "0"},
      {"grid", out, "1000", "--geo", "41,5", "40", "68", "69", "69"},
      {"fonts", "--shot", out, "--height", "2,5", "change"},
      {"relief-square", "1,5", "2", "3"},
      {"orientdlg", "--shot", out, "resid", "0,25", "1"},
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Args& a : calls) {
      const auto r = topohost(a, locale, {}, dir.path().string());
      EXPECT_TRUE(r.exited && r.exitCode == 1) << line(a) << topotest::describe(r);
      EXPECT_NE(r.err.find("is not a number"), std::string::npos) << line(a) << r.err;
    }
  }
  EXPECT_FALSE(fs::exists(out));
}

TEST(TopohostMaths, NumbersPrintedByTheDialogCommandsTakeThePoint) {
  const topotest::ScratchDir dir("points");
  const std::string shot = (dir.path() / "s.png").string();
  // What a dialog hands back, closed unconfirmed, and what the grid computes: every
  // number of the output with a point, none with a comma, in either locale.
  const std::vector<Args> calls = {
      {"orientdlg", "--shot", shot, "entry", "41:30", "69.25"},
      {"grid", shot, "20000", "--geo", "41", "40", "68", "69", "69"},
      {"relief-band", "0", "0", "10", "0", "2.5"},
      {"trap-text", "N-37-144", "100000"},
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Args& a : calls) {
      const auto r = topohost(a, locale);
      EXPECT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
      EXPECT_FALSE(hosttest::hasDecimalComma(r.out)) << line(a) << " under " << locale << r.out;
    }
  }
  // Hand-worked: B 41°30' and L 69.25° in radians; the band of half-width 2.5 about the
  // segment from (0, 0) to (10, 0).
  for (const std::string& locale : topotest::runLocales()) {
    const auto e = topohost({"orientdlg", "--shot", shot, "entry", "41:30", "69.25"}, locale);
    EXPECT_NEAR(numberAfter(e.out, "(B "), 41.5, 1e-8) << e.out;
    EXPECT_NEAR(numberAfter(e.out, "(L "), 69.25, 1e-8) << e.out;
    const auto b = topohost({"relief-band", "0", "0", "10", "0", "2.5"}, locale);
    EXPECT_NE(b.out.find("Q[0] 0.000 -2.500\nQ[1] 10.000 -2.500\nQ[2] 10.000 2.500\n"),
              std::string::npos)
        << b.out;
  }
}

TEST(TopohostMaths, SheetNamesOnlySheetsOfTheScheme) {
  // Rows A to V reach from the equator to 88 degrees north.
  for (const Args& a : std::vector<Args>{{"sheet", "90", "0"},
                                         {"sheet", "88.5", "10"},
                                         {"sheet", "0.00001", "10"},
                                         {"sheet", "-10", "10"}}) {
    const auto r = topohost(a);
    EXPECT_TRUE(r.exited && r.exitCode == 1) << line(a) << topotest::describe(r);
    EXPECT_EQ(r.out, "") << line(a);
  }
  // 41.3 N, 69.2 E: row K (40-44), column 42 (66-72 E); the 1:100 000 sheet 103 is row
  // 9 (41 1/3 .. 41) and column 7 (69 .. 69.5) of its 12 by 12.
  const auto r = topohost({"sheet", "41.3", "69.2"});
  EXPECT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  EXPECT_EQ(r.out.rfind("1:1000 000  K-42\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("1:100 000   K-42-103\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("1:2 000     K-42-103-(23-д)\n"), std::string::npos) << r.out;
}

// Every dialog command, run without --shot.
const std::vector<Args>& dialogCalls() {
  static const std::vector<Args> calls = {
      {"trap", "N-37-144", "100000"},
      {"sheetform", "larger"},
      {"sheetform", "passport", "/tmp/x.map"},
      {"print", "scale"},
      {"print", "paper"},
      {"colours", "editor"},
      {"colours", "picker"},
      {"fonts", "view"},
      {"layers"},
      {"layers", "--filter"},
      {"regions", "--sample"},
      {"orientdlg", "resid", "1", "2"},
      {"relief"},
  };
  return calls;
}

using Env = std::vector<std::pair<std::string, std::optional<std::string>>>;

// A display named that no server answers (Qt aborts on one unless told otherwise).
const Env& deadDisplay() {
  static const Env env = {
      {"QT_QPA_PLATFORM", std::nullopt}, {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}};
  return env;
}
const Env& deadDisplayAskedFor() {
  static const Env env = {
      {"QT_QPA_PLATFORM", "xcb"}, {"DISPLAY", ":97"}, {"WAYLAND_DISPLAY", std::nullopt}};
  return env;
}

// Offscreen nothing can be clicked: a dialog shown there would wait for ever. Whether
// the platform was chosen offscreen, topohost chose it for want of a display, or the
// display named does not answer, the command is refused at once, pointing to --shot.
TEST(TopohostDialogs, WithoutAScreenADialogIsRefusedAtOnce) {
  const Env offscreen = {{"QT_QPA_PLATFORM", "offscreen"}};
  const Env noDisplay = {{"QT_QPA_PLATFORM", std::nullopt},
                         {"DISPLAY", std::nullopt},
                         {"WAYLAND_DISPLAY", std::nullopt}};
  for (const Env& env : {offscreen, noDisplay, deadDisplay(), deadDisplayAskedFor()}) {
    for (const Args& a : dialogCalls()) {
      topotest::RunOptions o;
      o.args = a;
      o.env = env;
      o.timeoutSeconds = 30;
      const auto r = topotest::runProgram(topotest::binDir() + "topohost", o);
      EXPECT_TRUE(r.exited && r.exitCode == 1) << line(a) << topotest::describe(r);
      EXPECT_NE(r.err.find("add --shot OUT.png"), std::string::npos) << line(a) << r.err;
    }
  }
}

// The commands that write files, and the dialogs shot with --shot, run offscreen by
// themselves: with a display named that no server answers, even with its platform asked
// for, they still work.
TEST(TopohostDialogs, FilesAndShotsNeedNoDisplay) {
  const topotest::ScratchDir dir("nodisplay");
  const auto at = [&](const char* name) { return (dir.path() / name).string(); };
  const std::vector<std::pair<Args, std::string>> calls = {
      {{"singles", at("singles.png")}, at("singles.png")},
      {{"grid", at("grid.png"), "1000", "--rect", "5000", "0", "5000", "0"}, at("grid.png")},
      {{"trap", "--shot", at("trap.png"), "N-37-144", "100000"}, at("trap.png")},
      {{"print", "--shot", at("indent.png"), "indent"}, at("indent.png")},
      {{"relief", "--shot", at("relief.png")}, at("relief.png")},
  };
  for (const Env& env : {deadDisplay(), deadDisplayAskedFor()}) {
    for (const auto& [a, file] : calls) {
      fs::remove(file);
      topotest::RunOptions o;
      o.args = a;
      o.env = env;
      const auto r = topotest::runProgram(topotest::binDir() + "topohost", o);
      EXPECT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
      EXPECT_TRUE(hosttest::isPng(file)) << line(a);
    }
  }
}

// A pick that cannot be made fails the run; the sample lists go again either way. The
// host is copied out with the dialog library, so that its folder holds no lists.
TEST(TopohostLists, APickThatCannotBeMadeFails) {
  using topotest::HostCopy;
  const HostCopy host(HostCopy::Layout::Flat, {"Sheetdialogs.so", "Geocalc.so"});
  const std::vector<std::string> before = hosttest::namesIn(host.root());
  const topotest::ScratchDir work("lists");
  const std::string shot = (work.path() / "s.png").string();
  struct Case {
    Args args;
    int exitCode;
    std::string said;
  };
  const Case cases[] = {
      {{"layers", "--pick", "1", "--shot", shot}, 1, "no row 1 to --pick: the list has no rows"},
      {{"layers", "--filter", "--pick", "0", "--shot", shot},
       1,
       "no row 0 to --pick: the list has no rows"},
      {{"layers", "--sample", "--pick", "99", "--shot", shot}, 1, "no row 99 to --pick"},
      {{"regions", "--sample", "--pick", "13", "--shot", shot}, 1, "no row 13 to --pick"},
      {{"layers", "--sample", "--pick", "1"}, 1, "add --shot"},
      {{"regions", (work.path() / "none").string(), "--shot", shot}, 1, "is no folder"},
      {{"layers", "--sample", "--pick", "1", "--shot", shot},
       0,
       "LayerName \"Гидрография\", LayerIndex 1"},
      {{"regions", "--sample", "--pick", "10", "--shot", shot},
       0,
       "Name \"Ферганская\", Code \"30\""},
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Case& c : cases) {
      topotest::RunOptions o;
      o.args = c.args;
      o.env = {
          {"LC_ALL", locale}, {"QT_QPA_PLATFORM", "offscreen"}, {"TMPDIR", work.path().string()}};
      const auto r = topotest::runProgram(host.program().string(), o);
      EXPECT_TRUE(r.exited && r.exitCode == c.exitCode) << line(c.args) << topotest::describe(r);
      EXPECT_NE((r.out + r.err).find(c.said), std::string::npos)
          << line(c.args) << topotest::describe(r);
      // A pick that fails hands nothing back: no result of the dialog is printed.
      if (c.exitCode != 0) {
        EXPECT_EQ(r.out, "") << line(c.args) << topotest::describe(r);
      }
      EXPECT_EQ(hosttest::namesIn(host.root()), before) << line(c.args);
      for (const std::string& n : hosttest::namesIn(work.path()))
        EXPECT_TRUE(n == "s.png") << line(c.args) << " left " << n;
    }
  }
}

// Installed, topohost finds its plug-ins in ../lib/topokit; the dialog library there
// binds Geocalc.so beside itself, and so do topohost's own sheet computations.
TEST(TopohostInstalled, FindsItsPlugInsInLibTopokit) {
  using topotest::HostCopy;
  const HostCopy host(HostCopy::Layout::Installed,
                      {"Pointsigns.so", "Pathsigns.so", "Sheetdialogs.so", "Screensigns.so",
                       "Reliefgrid.so", "Geocalc.so"});
  const topotest::ScratchDir work("installed");
  const std::string shot = (work.path() / "trap.png").string();
  const std::vector<std::pair<Args, std::string>> calls = {
      {{"sheet", "41.3", "69.2"}, "1:2 000     K-42-103-(23-д)\n"},
      {{"gk", "41.3", "69.2"}, "X = 4573990.462 m\n"},
      {{"trap-text", "N-37-144", "100000"},
       "1 south-west  52   0  0.0  41  30  0.0  5766397.1   7 671684.8\n"},
      {{"screen", "--binding"}, "after: loaded\n"},
      {{"trap", "--shot", shot, "N-37-144", "100000"}, "wrote " + shot + "\n"},
      {{"grid", (work.path() / "grid.png").string(), "1000", "--rect", "5000", "0", "5000", "0"},
       "west/east ends: "},
  };
  for (const auto& [a, said] : calls) {
    topotest::RunOptions o;
    o.args = a;
    o.env = {{"QT_QPA_PLATFORM", "offscreen"}};
    const auto r = topotest::runProgram(host.program().string(), o);
    EXPECT_TRUE(r.exited && r.exitCode == 0) << line(a) << topotest::describe(r);
    EXPECT_NE(r.out.find(said), std::string::npos) << line(a) << topotest::describe(r);
    EXPECT_EQ((r.out + r.err).find(" fail"), std::string::npos) << line(a) << topotest::describe(r);
  }
  // Without its plug-ins in either folder, each command says where it looked.
  const HostCopy bare(HostCopy::Layout::Installed, {});
  topotest::RunOptions o;
  o.args = {"sheet", "41.3", "69.2"};
  const auto r = topotest::runProgram(bare.program().string(), o);
  EXPECT_TRUE(r.exited && r.exitCode == 1) << topotest::describe(r);
  EXPECT_NE(r.err.find("Cannot find the plug-in Pointsigns.so"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find((bare.root() / "lib" / "topokit").string()), std::string::npos) << r.err;
}

// Progress of a long run: redrawn in place on a terminal; in a log, whole lines, a few
// seconds apart, and the last.
TEST(TopohostProgress, RedrawsOnlyOnATerminal) {
  const topotest::ScratchDir dir("progress");
  for (const bool terminal : {false, true}) {
    topotest::RunOptions o;
    o.args = {"catalogue", "plain", (dir.path() / "c.png").string()};
    o.env = {{"QT_QPA_PLATFORM", "offscreen"}};
    o.stderrOnTerminal = terminal;
    const auto started = std::chrono::steady_clock::now();
    const auto r = topotest::runProgram(topotest::binDir() + "topohost", o);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
    const std::string last = "catalogue Znchk " + (dir.path() / "c.png").string() + ": 300/300\n";
    EXPECT_NE(r.err.find(last), std::string::npos) << r.err;
    if (terminal) {
      EXPECT_GT(std::count(r.err.begin(), r.err.end(), '\r'), 100) << "on a terminal";
    } else {
      EXPECT_EQ(r.err.find('\r'), std::string::npos) << r.err;
      const auto lines = std::count(r.err.begin(), r.err.end(), '\n');
      EXPECT_LE(lines, 2 + static_cast<long>(seconds / 5)) << r.err;
    }
  }
}

}  // namespace
