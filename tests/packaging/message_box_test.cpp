// The plug-ins that report a failure only with a message show it in a message box when
// the host runs a widget application, and print it as one line on stderr when it runs
// none: the box lives in the platform's UI part, which these plug-ins never call
// directly, so this is what proves it was linked into them.
#include <gtest/gtest.h>

#include <string>

#include "host_run.h"

namespace {

TEST(PlugInMessages, ShowInABoxUnderAGuiAndOnStderrWithout) {
  const char kNoPrnLuk[] = "Нет процедуры PrnLuk";
  const char kNoCentre[] = "Ошибка при вычислении координат центра круга";
  // Under a GUI, Qt may chatter on stderr, but no message text goes there.
  const struct {
    const char* plugin;
    const char* mode;
    const char* text;
    std::string out, err;
  } cases[] = {
      {"Pathsigns", "gui", kNoPrnLuk,
       std::string("box: ") + kNoPrnLuk + "\nbox: " + kNoPrnLuk + "\nreturned\n", ""},
      {"Pathsigns", "none", kNoPrnLuk, "returned\n",
       std::string(kNoPrnLuk) + "\n" + kNoPrnLuk + "\n"},
      {"Screensigns", "gui", kNoCentre, std::string("box: ") + kNoCentre + "\nreturned\n", ""},
      {"Screensigns", "none", kNoCentre, "returned\n", std::string(kNoCentre) + "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.plugin) + " " + c.mode);
    topotest::RunOptions options;
    options.args = {c.mode, c.plugin};
    options.env = {{"QT_QPA_PLATFORM", "offscreen"}};
    const topotest::RunResult r = topotest::runProgram(TOPO_MESSAGE_HOST, options);
    ASSERT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
    EXPECT_EQ(r.out, c.out);
    if (c.err.empty())
      EXPECT_EQ(r.err.find(c.text), std::string::npos) << r.err;
    else
      EXPECT_EQ(r.err, c.err);
  }
}

}  // namespace
