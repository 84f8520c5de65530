// --sample lists live for one run only, also when the run is cut short: SIGINT or
// SIGTERM while the dialog waits on screen takes them away, and a list of the user's
// that was there before stays as it was. The screen is Qt's VNC platform, on which a
// dialog shows and waits as on a desktop, with nobody to click.
#include <gtest/gtest.h>
#include <signal.h>

#include <QLibraryInfo>
#include <fstream>
#include <sstream>

#include "host_cases.h"

namespace {

namespace fs = std::filesystem;
using topotest::HostCopy;

bool vncPlatformInstalled() {
  const fs::path plugins = QLibraryInfo::path(QLibraryInfo::PluginsPath).toStdString();
  return fs::exists(plugins / "platforms" / "libqvnc.so");
}

std::string contents(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TopohostSamples, AreRemovedWhenTheRunIsInterrupted) {
  if (!vncPlatformInstalled()) GTEST_SKIP() << "Qt's VNC platform is not installed";
  struct Case {
    std::vector<std::string> args;
    bool inTemp;  // the samples go into a folder of their own in TMPDIR, else beside topohost
  };
  const Case cases[] = {
      {{"layers", "--sample"}, false},
      {{"layers", "--filter", "--sample"}, false},
      {{"regions", "--sample"}, true},
      {{"regions", "--sample", "--district", ""}, true},
  };
  for (const int sig : {SIGTERM, SIGINT}) {
    for (const Case& c : cases) {
      const HostCopy host(HostCopy::Layout::Flat, {"Sheetdialogs.so", "Geocalc.so"});
      // A list of the user's own, which the run must leave alone.
      const fs::path own = host.root() / "Sloys.rtf";
      { std::ofstream(own, std::ios::binary) << "{\\rtf1 own layers\\par}"; }
      const std::vector<std::string> before = hosttest::namesIn(host.root());
      const topotest::ScratchDir temp("samples-tmp");
      const fs::path watched = c.inTemp ? temp.path() : host.root();
      bool sent = false;
      topotest::RunOptions o;
      o.args = c.args;
      o.env = {{"QT_QPA_PLATFORM", "vnc:size=640x480:port=0"}, {"TMPDIR", temp.path().string()}};
      o.timeoutSeconds = 30;
      const auto started = std::chrono::steady_clock::now();
      o.whileRunning = [&](pid_t pid) {
        // Once the samples are there and the dialog has had time to open.
        const bool samples =
            hosttest::namesIn(watched) != (c.inTemp ? std::vector<std::string>{} : before);
        if (!sent && samples &&
            std::chrono::steady_clock::now() - started > std::chrono::seconds(2)) {
          ::kill(pid, sig);
          sent = true;
        }
      };
      const auto r = topotest::runProgram(host.program().string(), o);
      const std::string where = hosttest::line(c.args) + ", signal " + std::to_string(sig) + ": ";
      EXPECT_TRUE(sent) << where << topotest::describe(r);
      EXPECT_FALSE(r.timedOut) << where << topotest::describe(r);
      // The signal ends the run as it would end it without the clean-up.
      EXPECT_EQ(r.signal, sig) << where << topotest::describe(r);
      EXPECT_EQ(hosttest::namesIn(host.root()), before) << where;
      EXPECT_EQ(contents(own), "{\\rtf1 own layers\\par}") << where;
      EXPECT_EQ(hosttest::namesIn(temp.path()), std::vector<std::string>{}) << where;
    }
  }
}

}  // namespace
