// topohost's pages take the write rules of every file of the plug-ins: drawn in memory,
// written whole by the plug-ins' replace. A write that fails (a full disk: here a file
// size limit, under which a write fails with EFBIG) ends the run with exit code 1, the
// path and the reason, and leaves the old file as it was; the outputs of one run are
// written all or none; a file without write permission is refused, the mode of an old
// one kept, a link followed only within its folder; no temporary file stays when a
// signal ends the run.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>

#include "host_cases.h"

namespace {

namespace fs = std::filesystem;

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const fs::path& p, const std::string& bytes) {
  std::ofstream(p, std::ios::binary) << bytes;
}

mode_t modeOf(const fs::path& p) {
  struct stat st {};
  return ::stat(p.c_str(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

// topohost with Args in Folder under a file size limit of 1024 bytes, which every page
// exceeds; the signal that the limit sends is ignored, so the write fails with EFBIG.
topotest::RunResult underSizeLimit(const std::vector<std::string>& args, const fs::path& folder) {
  topotest::RunOptions o;
  o.cwd = folder.string();
  o.env = {{"LC_ALL", "C"}, {"LANG", "C"}, {"QT_QPA_PLATFORM", "offscreen"}};
  std::string command = "trap '' XFSZ; ulimit -f 2; exec \"$0\"";
  for (size_t i = 0; i < args.size(); ++i) command += " \"$" + std::to_string(i + 1) + "\"";
  o.args = {"-c", command, topotest::binDir() + "topohost"};
  o.args.insert(o.args.end(), args.begin(), args.end());
  return topotest::runProgram("/bin/sh", o);
}

TEST(TopohostOutputs, AFailedWriteExitsOneWithThePathAndKeepsTheOldFile) {
  for (const char* name : {"out.pdf", "out.svg", "out.png"}) {
    SCOPED_TRACE(name);
    const topotest::ScratchDir dir("outputs-full");
    const std::string old = "an old page that must stay whole";
    put(dir.path() / name, old);
    const auto r = underSizeLimit({"singles", name}, dir.path());
    EXPECT_TRUE(r.exited && r.exitCode == 1) << topotest::describe(r);
    EXPECT_NE(r.err.find(std::string("Cannot write ") + name + ": File too large"),
              std::string::npos)
        << r.err;
    EXPECT_EQ(r.out.find("wrote"), std::string::npos) << r.out;
    EXPECT_EQ(contents(dir.path() / name), old);
    EXPECT_EQ(hosttest::namesIn(dir.path()), std::vector<std::string>{name});
  }
}

// One output that cannot be written leaves none of the run, and old files as they were.
TEST(TopohostOutputs, TheOutputsOfOneRunAreWrittenAllOrNone) {
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::vector<std::string> before;  // files there before the run, each holding "old"
  };
  const Case cases[] = {
      {"a folder that does not exist", {"catalogue", "plain", "ok.png", "nodir/x.pdf"}, {}},
      {"a file without write permission",
       {"singles", "ok.png", "ok.svg", "ro.pdf"},
       {"ok.png", "ro.pdf"}},
      {"a link that leads out of the folder", {"singles", "a.svg", "b.pdf", "out.png"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const topotest::ScratchDir dir("outputs-all");
    for (const std::string& f : c.before) put(dir.path() / f, "old");
    if (fs::exists(dir.path() / "ro.pdf")) fs::permissions(dir.path() / "ro.pdf", fs::perms(0444));
    fs::create_symlink("../elsewhere.png", dir.path() / "out.png");
    const std::vector<std::string> names = hosttest::namesIn(dir.path());
    const auto r = hosttest::topohost(c.args, "C", {}, dir.path().string());
    EXPECT_TRUE(r.exited && r.exitCode == 1) << topotest::describe(r);
    EXPECT_EQ(hosttest::namesIn(dir.path()), names);
    for (const std::string& f : c.before) EXPECT_EQ(contents(dir.path() / f), "old") << f;
  }
}

TEST(TopohostOutputs, AnOldOutputKeepsItsModeAndALinkInItsFolderStays) {
  const topotest::ScratchDir dir("outputs-mode");
  put(dir.path() / "private.pdf", "old");
  fs::permissions(dir.path() / "private.pdf", fs::perms(0600));
  fs::create_directory(dir.path() / "pages");
  put(dir.path() / "pages" / "real.svg", "old");
  fs::create_symlink("pages/real.svg", dir.path() / "link.svg");
  const auto r =
      hosttest::topohost({"singles", "private.pdf", "link.svg"}, "C", {}, dir.path().string());
  ASSERT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  EXPECT_EQ(modeOf(dir.path() / "private.pdf"), 0600u);
  EXPECT_EQ(contents(dir.path() / "private.pdf").rfind("%PDF", 0), 0u);
  EXPECT_TRUE(fs::is_symlink(dir.path() / "link.svg"));
  EXPECT_NE(contents(dir.path() / "pages" / "real.svg").find("<svg"), std::string::npos);
  EXPECT_EQ(hosttest::namesIn(dir.path()),
            (std::vector<std::string>{"link.svg", "pages", "private.pdf"}));
}

// SIGTERM or SIGINT at any moment of a run of several pages and outputs: the signal ends
// the run, and no hidden temporary file stays beside the outputs.
TEST(TopohostOutputs, ASignalDuringAMultiPageOutputLeavesNoTemporary) {
  for (const int sig : {SIGTERM, SIGINT}) {
    for (int afterMs = 0; afterMs <= 240; afterMs += 20) {
      const topotest::ScratchDir dir("outputs-signal");
      topotest::RunOptions o;
      o.cwd = dir.path().string();
      o.args = {"catalogue", "plain", "c.png", "c.pdf", "c.svg"};
      o.env = {{"LC_ALL", "C"}, {"LANG", "C"}, {"QT_QPA_PLATFORM", "offscreen"}};
      o.timeoutSeconds = 60;
      const auto started = std::chrono::steady_clock::now();
      bool sent = false;
      o.whileRunning = [&](pid_t pid) {
        if (!sent &&
            std::chrono::steady_clock::now() - started > std::chrono::milliseconds(afterMs)) {
          ::kill(pid, sig);
          sent = true;
        }
      };
      const auto r = topotest::runProgram(topotest::binDir() + "topohost", o);
      const std::string where =
          "signal " + std::to_string(sig) + " after " + std::to_string(afterMs) + " ms: ";
      for (const std::string& name : hosttest::namesIn(dir.path()))
        EXPECT_NE(name.front(), '.') << where << name << " stays";
      // Either the run ended before the signal, with every page, or by the signal.
      if (r.exited) {
        EXPECT_EQ(r.exitCode, 0) << where << topotest::describe(r);
      } else {
        EXPECT_EQ(r.signal, sig) << where << topotest::describe(r);
      }
    }
  }
}

}  // namespace
