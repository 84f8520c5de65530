// A host without a Qt application of its own, and one whose application has no widgets,
// each calling a dialog export of a plug-in it loaded with dlopen, in a child process of
// its own (a process holds one Qt application for its whole life). The first gets an
// application made before the dialog's first widget; the others get the plug-in's
// exception instead of Qt's abort.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "host_run.h"
#include "plugins.h"

namespace {

using topotest::RunOptions;
using topotest::RunResult;

TEST(HostApplication, DialogExportsMakeTheApplicationOrRefuseWithoutAborting) {
  const std::string noDisplay = "No display: set DISPLAY, or QT_QPA_PLATFORM=offscreen";
  const std::string needs = "; the dialogs need a QApplication";
  const struct {
    const char* mode;
    const char* plugin;
    const char* exportName;
    bool offscreen;
    std::string out;  // the first line the host prints
  } cases[] = {
      {"none", "Reliefgrid.so", "ShowMatrzFrm", true, "returned"},
      {"none", "Sheetdialogs.so", "ShowTrapFrm", true, "returned"},
      {"gui", "Reliefgrid.so", "ShowMatrzFrm", true,
       "caught topo::NoDisplayError: The host runs a Qt application without widgets "
       "(QGuiApplication)" +
           needs},
      {"gui", "Sheetdialogs.so", "ShowTrapFrm", true,
       "caught topo::NoDisplayError: The host runs a Qt application without widgets "
       "(QGuiApplication)" +
           needs},
      {"core", "Sheetdialogs.so", "ShowTrapFrm", true,
       "caught topo::NoDisplayError: The host runs a Qt application without widgets "
       "(QCoreApplication)" +
           needs},
      {"none", "Reliefgrid.so", "ShowMatrzFrm", false,
       "caught topo::NoDisplayError: " + noDisplay + " to run without one"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.plugin + " " + c.exportName +
                 (c.offscreen ? "" : ", no display"));
    RunOptions options;
    options.args = {c.mode, topotest::binDir() + c.plugin, c.exportName};
    options.timeoutSeconds = 30;
    if (c.offscreen)
      options.env.push_back({"QT_QPA_PLATFORM", std::string("offscreen")});
    else
      for (const char* v : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        options.env.push_back({v, std::nullopt});
    const RunResult r = topotest::runProgram(TOPO_DIALOG_HOST, options);
    ASSERT_TRUE(r.exited) << topotest::describe(r);
    EXPECT_EQ(r.exitCode, 0) << topotest::describe(r);
    EXPECT_EQ(r.out.substr(0, r.out.find('\n')), c.out) << topotest::describe(r);
  }
}

}  // namespace
