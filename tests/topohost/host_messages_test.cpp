// topohost's failures as a user meets them: one line on stderr in one form ("topohost
// CMD: what is wrong", naming the argument), the exit code, nothing on stdout that could
// be read as a result, and no file left behind. Then the outputs that a failure must not
// leave or spoil (orient's three files), the sample lists that only fill names nothing
// has, text from files shown with its control characters escaped, and a run that cannot
// know its own folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "host_cases.h"

namespace {

namespace fs = std::filesystem;
using hosttest::line;
using hosttest::topohost;
using Args = std::vector<std::string>;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const fs::path& p, const std::string& text) {
  std::ofstream(p, std::ios::binary) << text;
}

// Every name under Folder, with its folder, sorted: what a run may have left.
std::vector<std::string> everythingIn(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::recursive_directory_iterator(folder))
    names.push_back(fs::relative(e.path(), folder).string());
  std::sort(names.begin(), names.end());
  return names;
}

// The command lines, run in a scratch folder that holds only the points of a fit: the
// whole stderr, the exit code, an empty stdout and the folder as it was. "@" in an
// argument stands for the scratch folder.
TEST(TopohostMessages, EachFailureSaysWhatAndWhereInOneLine) {
  struct Case {
    Args args;
    int code;
    std::string err;  // the whole of stderr
  };
  const Case cases[] = {
      // Unknown options, named as typed.
      {{"grid", "@/g.png", "1000", "--rectt", "1", "0", "1", "0"},
       1,
       "topohost grid: unknown option '--rectt'\n"},
      {{"orient", "@/p.txt", "@/img.tif", "--geodetc"},
       1,
       "topohost orient: unknown option '--geodetc'\n"},
      {{"screen", "--bindng"}, 1, "topohost screen: unknown option '--bindng'\n"},
      {{"singles", "--out", "@/s.png"}, 1, "topohost singles: unknown option '--out'\n"},
      {{"trap-text", "--locl", "N-37-144", "100000"},
       1,
       "topohost trap-text: unknown option '--locl'\n"},
      {{"layers", "--pik", "1"}, 1, "topohost layers: unknown option '--pik'\n"},
      // An option without its value.
      {{"layers", "--pick"}, 1, "topohost layers: '--pick' needs a value after it\n"},
      {{"relief", "--shot"}, 1, "topohost relief: '--shot' needs a value after it\n"},
      // Numbers, named by their place and meaning.
      {{"sheetform", "--shot", "@/f.png", "propimg", "640", "x", "red"},
       1,
       "topohost sheetform: 'x' is not a whole number (argument 3, the height)\n"},
      {{"sheetform", "--shot", "@/f.png", "propimg", "-1", "480", "red"},
       1,
       "topohost sheetform: -1 lies outside 0..2147483647 (argument 2, the width)\n"},
      {{"relief-square", "100", "2O0", "5"},
       1,
       "topohost relief-square: '2O0' is not a number (argument 2, Y)\n"},
      {{"relief-band", "0", "0", "10", "10", "w"},
       1,
       "topohost relief-band: 'w' is not a number (argument 5, the half-width W)\n"},
      {{"grid", "@/g.png", "l000", "--rect", "1", "0", "1", "0"},
       1,
       "topohost grid: 'l000' is not a number (argument 2, the step)\n"},
      {{"geo", "4573990", "516750", "zone"},
       1,
       "topohost geo: 'zone' is not a whole number (argument 3, the zone)\n"},
      {{"trap-text", "N-37-144", "1e5"},
       1,
       "topohost trap-text: '1e5' is not a whole number (argument 2, the scale denominator)\n"},
      {{"fonts", "--color", "clRedd", "view"},
       1,
       "topohost fonts: 'clRedd' is not a colour (argument 2, the colour after --color): give a "
       "name such as clRed or a number such as $0000FF (00BBGGRR)\n"},
      // Counts of arguments.
      {{"relief-square", "100", "200"},
       1,
       "topohost relief-square: takes 3 arguments (X Y R), not 2\n"},
      {{"orient", "@/p.txt"},
       1,
       "topohost orient: takes 2 arguments (POINTS.txt IMAGE_PATH), not 1\n"},
      {{"inverse", "41", "69", "42"},
       1,
       "topohost inverse: takes 4 arguments (LAT1 LON1 LAT2 LON2), not 3\n"},
      // Words that name nothing.
      {{"catalogue", "plian", "@/c.png"},
       1,
       "topohost catalogue: 'plian' is no classifier (argument 1, the classifier): name plain or "
       "5\n"},
      {{"catalogue", "plain", "@/c.jpg"},
       1,
       "topohost catalogue: '@/c.jpg' is no .png, .pdf or .svg file (argument 2, an output)\n"},
      {{"print", "--shot", "@/p.png", "scal"},
       1,
       "topohost print: 'scal' is no print dialog: name scale, raster, pages, indent or paper\n"},
      // The screenshot is a PNG, and the message lists only what is taken.
      {{"relief", "--shot", "@/r.pdf"},
       1,
       "topohost relief: the screenshot is written as PNG: name a .png file, not '@/r.pdf'\n"},
      {{"trap", "--shot", "@/t.svg", "N-37-144", "100000"},
       1,
       "topohost trap: the screenshot is written as PNG: name a .png file, not '@/t.svg'\n"},
      // Refusals of the plug-ins' code, in the same form.
      {{"trap-text", "N-37-145", "100000"},
       1,
       "topohost trap-text: 'N-37-145' is refused at 1:100000: Номер листа должен быть в "
       "пределах 1..144.\n"},
      {{"trap", "--shot", "@/t.png", "N-37-145", "100000"},
       1,
       "topohost trap: Номер листа должен быть в пределах 1..144. (no dialog was shown)\n"},
      {{"orient", "@/same.txt", "@/same.tif"},
       1,
       "topohost orient: NormalUrvM: Floating point division by zero\n"},
  };
  for (const std::string& locale : topotest::runLocales()) {
    for (const Case& c : cases) {
      const topotest::ScratchDir work("messages");
      const std::string dir = work.path().string();
      writeFile(work.path() / "p.txt", "10 10 100 100\n200 20 300 120\n50 300 150 400\n");
      writeFile(work.path() / "same.txt", "10 10 100 100\n10 10 100 100\n");
      const std::vector<std::string> before = everythingIn(work.path());
      const auto at = [&](std::string s) {
        for (size_t i; (i = s.find('@')) != std::string::npos;) s.replace(i, 1, dir);
        return s;
      };
      Args args;
      for (const std::string& a : c.args) args.push_back(at(a));
      const auto r = topohost(args, locale);
      EXPECT_TRUE(r.exited && r.exitCode == c.code) << line(args) << topotest::describe(r);
      EXPECT_EQ(r.err, at(c.err)) << line(args) << " in " << locale;
      EXPECT_EQ(r.out, "") << line(args);
      EXPECT_EQ(everythingIn(work.path()), before) << line(args);
    }
  }
}

// A fit writes three files beside the image. They are there, all three, when it
// succeeds; when it fails, none is made and those of an earlier fit stay as they were.
TEST(TopohostOrient, AFailedFitLeavesTheFilesAsTheyWere) {
  const topotest::ScratchDir work("orient");
  const fs::path img = work.path() / "scan.tif";
  writeFile(work.path() / "good.txt", "10 10 100 100\n200 20 300 120\n50 300 150 400\n");
  writeFile(work.path() / "same.txt", "10 10 100 100\n10 10 100 100\n");

  const auto bad = topohost({"orient", (work.path() / "same.txt").string(), img.string()});
  EXPECT_TRUE(bad.exited && bad.exitCode == 1) << topotest::describe(bad);
  EXPECT_EQ(hosttest::namesIn(work.path()), (std::vector<std::string>{"good.txt", "same.txt"}));

  const auto good = topohost({"orient", (work.path() / "good.txt").string(), img.string()});
  ASSERT_TRUE(good.exited && good.exitCode == 0) << topotest::describe(good);
  const std::vector<std::string> three = {"good.txt", "same.txt", "scan.dor", "scan.orm",
                                          "scan.ort"};
  EXPECT_EQ(hosttest::namesIn(work.path()), three);
  for (const char* ext : {".ort", ".orm", ".dor"})
    EXPECT_NE(good.out.find("wrote " + (work.path() / ("scan" + std::string(ext))).string()),
              std::string::npos)
        << good.out;
  std::vector<std::string> kept;
  for (const char* ext : {".ort", ".orm", ".dor"})
    kept.push_back(contents(work.path() / ("scan" + std::string(ext))));
  // The .ort of the earlier fit holds its three points (16 bytes each after a count); a
  // failed fit of two would have put its own there.
  EXPECT_GT(kept[0].size(), 3u * 16u);

  const auto again = topohost({"orient", (work.path() / "same.txt").string(), img.string()});
  EXPECT_TRUE(again.exited && again.exitCode == 1) << topotest::describe(again);
  EXPECT_EQ(again.out, "");
  EXPECT_EQ(hosttest::namesIn(work.path()), three);
  size_t k = 0;
  for (const char* ext : {".ort", ".orm", ".dor"})
    EXPECT_EQ(contents(work.path() / ("scan" + std::string(ext))), kept[k++]) << ext;
}

// A sample list is made only under a name that nothing has, as lstat sees it: a
// dangling link and a FIFO of that name are left as they are (the link is not
// followed, the FIFO not removed), and only the files the run made are taken away.
TEST(TopohostSamples, FillOnlyNamesThatNothingHas) {
  using topotest::HostCopy;
  const HostCopy host(HostCopy::Layout::Flat, {"Sheetdialogs.so", "Geocalc.so"});
  const topotest::ScratchDir elsewhere("samples-target");
  const fs::path target = elsewhere.path() / "new.rtf";
  fs::create_symlink(target, host.root() / "Sloys.rtf");
  ASSERT_EQ(::mkfifo((host.root() / "Sloys5.rtf").c_str(), 0600), 0);
  const std::vector<std::string> before = hosttest::namesIn(host.root());
  const topotest::ScratchDir work("samples-shot");
  for (const Args& a :
       std::vector<Args>{{"layers", "--sample"}, {"layers", "--filter", "--sample"}}) {
    Args args = a;
    args.insert(args.end(), {"--shot", (work.path() / "s.png").string()});
    topotest::RunOptions o;
    o.args = args;
    o.env = {{"QT_QPA_PLATFORM", "offscreen"}};
    o.timeoutSeconds = 60;
    const auto r = topotest::runProgram(host.program().string(), o);
    EXPECT_TRUE(r.exited && !r.timedOut) << line(args) << topotest::describe(r);
    EXPECT_FALSE(fs::exists(target)) << line(args) << ": the link was followed";
    EXPECT_TRUE(fs::is_symlink(host.root() / "Sloys.rtf")) << line(args);
    EXPECT_TRUE(fs::is_fifo(host.root() / "Sloys5.rtf")) << line(args);
    EXPECT_EQ(hosttest::namesIn(host.root()), before) << line(args);
  }
}

// Names and lines that come from files go to the terminal with their control
// characters shown, never as the escape sequences they would be.
TEST(TopohostText, ControlCharactersFromFilesAreShownEscaped) {
  const topotest::ScratchDir work("rtf");
  const fs::path rtf = work.path() / "list.rtf";
  // ESC ] 2 ; ... BEL retitles a terminal; ESC [ 2 J clears it. RTF writes them as \'XX.
  writeFile(rtf,
            "{\\rtf1\\ansi\\ansicpg1251 plain\\par \\'1b]2;owned\\'07\\par \\'1b[2Jgone\\par "
            "back\\\\slash\\par}");
  const auto r = topohost({"rtf-text", rtf.string()});
  ASSERT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  EXPECT_EQ(r.out.find('\x1b'), std::string::npos) << r.out;
  EXPECT_EQ(r.out.find('\x07'), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("0\tplain\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\\x1B]2;owned\\x07\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\\x1B[2Jgone\n"), std::string::npos) << r.out;

  // A failure that names such a file is one line, with the escape shown.
  const auto missing = topohost({"rtf-text", (work.path() / "a\x1b[2J\nb.rtf").string()});
  EXPECT_TRUE(missing.exited && missing.exitCode == 1) << topotest::describe(missing);
  EXPECT_EQ(missing.err.find('\x1b'), std::string::npos) << missing.err;
  EXPECT_EQ(std::count(missing.err.begin(), missing.err.end(), '\n'), 1) << missing.err;
  EXPECT_NE(missing.err.find("a\\x1B[2J\\x0Ab.rtf"), std::string::npos) << missing.err;
  EXPECT_EQ(missing.out, "");
}

// Without /proc topohost cannot know its folder; the only one left would be the current
// one, where a map folder from someone else may hold a planted Geocalc.so. It refuses.
TEST(TopohostStart, RefusesWhenItCannotKnowItsFolder) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers of this build read /proc themselves";
#endif
  if (::geteuid() != 0 || ::access("/usr/bin/unshare", X_OK) != 0)
    GTEST_SKIP() << "needs root and unshare for a mount namespace without /proc";
  const topotest::ScratchDir work("noproc");
  const std::string program = (fs::path(topotest::binDir()) / "topohost").string();
  topotest::RunOptions probe;
  probe.args = {"-m", "sh", "-c", "umount -l /proc && test ! -e /proc/self/exe"};
  if (topotest::runProgram("/usr/bin/unshare", probe).exitCode != 0)
    GTEST_SKIP() << "cannot unmount /proc in a mount namespace here";
  topotest::RunOptions o;
  o.args = {"-m", "sh", "-c",
            "umount -l /proc && cd '" + work.path().string() + "' && exec '" + program +
                "' trap-text N-37-144 100000"};
  o.env = {{"LC_ALL", "C"}, {"QT_QPA_PLATFORM", "offscreen"}};
  const auto r = topotest::runProgram("/usr/bin/unshare", o);
  EXPECT_TRUE(r.exited && r.exitCode == 1) << topotest::describe(r);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "topohost trap-text: cannot tell which folder topohost runs from (/proc/self/exe "
            "cannot be read), so it cannot find its plug-ins; it does not start\n");
  EXPECT_EQ(hosttest::namesIn(work.path()), std::vector<std::string>{});
}

}  // namespace
