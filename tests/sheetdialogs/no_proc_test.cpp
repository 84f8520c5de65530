// Without /proc the program's folder cannot be known. Nothing then takes the current
// folder (which may be a map folder from someone else) in its place: the loader loads
// no library planted there, and the colour library and the layer lists are sought in
// no folder at all. The checks run in a child of this test program, in a mount
// namespace where /proc is unmounted; that needs the right to make one.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "colours/colours.h"
#include "dvarglob.h"
#include "host_run.h"
#include "lists/layers.h"
#include "loader/dynlib.h"
#include "plugins.h"
#include "ui/message.h"

namespace {

namespace fs = std::filesystem;

constexpr char kUnshare[] = "/usr/bin/unshare";

// Run only by the test below, inside the namespace, from the map folder.
TEST(WithoutProc, DISABLED_InsideTheNamespace) {
  ASSERT_FALSE(fs::exists("/proc/self/exe")) << "run with /proc mounted";
  std::vector<std::string> messages;
  const topo::MessageSink old =
      topo::setMessageSink([&](const std::string& t) { messages.push_back(t); });
  EXPECT_EQ(topo::programFolder(), "");
  EXPECT_EQ(topo::layerFolder(), "");
  EXPECT_EQ(topo::colorLibPath(), "");
  // The current folder's ColorLib.txt is not read.
  topo::ColorLib lib{};
  lib.fill(0x123456);
  topo::readColorLib(topo::colorLibPath(), lib);
  for (const uint32_t c : lib) EXPECT_EQ(c, 0x123456u);
  for (const char* name : {"Planted.so", "Geocalc.so", "Geocalc.dll"}) {
    topo::ModuleHandle h = 0;
    EXPECT_FALSE(topo::LoadLib(h, name)) << name;
  }
  for (const char* file : {"Planted.so", "Geocalc.so"}) {
    void* h = dlopen((fs::current_path() / file).c_str(), RTLD_NOW | RTLD_NOLOAD);
    EXPECT_EQ(h, nullptr) << file << " was loaded from the current folder";
    if (h != nullptr) dlclose(h);
  }
  EXPECT_EQ(messages,
            (std::vector<std::string>{"Library Planted.so fail", "Library Geocalc.so fail",
                                      "Library Geocalc.dll fail"}));
  topo::setMessageSink(old);
  // Ended here, without the handlers of the program's exit: a leak check at the exit
  // (AddressSanitizer's) needs /proc to find the threads, and fails without it.
  std::printf("inside the namespace: %s\n", HasFailure() ? "failed" : "passed");
  std::fflush(stdout);
  ::_exit(HasFailure() ? 1 : 0);
}

TEST(WithoutProc, TheCurrentFolderNeverStandsInForTheProgramsFolder) {
  if (!fs::exists(kUnshare)) GTEST_SKIP() << kUnshare << " is not installed";
  topotest::RunOptions probe;
  probe.args = {"-m", "true"};
  if (topotest::runProgram(kUnshare, probe).exitCode != 0)
    GTEST_SKIP() << "this user may not make a mount namespace";
  const topotest::ScratchDir map("noproc");
  for (const char* as : {"Planted.so", "Geocalc.so"})
    fs::copy_file(topotest::binDir() + "Reliefgrid.so", map.path() / as);
  std::ofstream(map.path() / "ColorLib.txt") << "clRed\r\n";
  topotest::RunOptions run;
  run.cwd = map.path().string();
  run.args = {"-m", "sh", "-c",
              "umount -l /proc && exec \"$0\" --gtest_also_run_disabled_tests "
              "--gtest_filter=WithoutProc.DISABLED_InsideTheNamespace",
              topotest::binDir() + "test_sheetdialogs"};
  const topotest::RunResult r = topotest::runProgram(kUnshare, run);
  EXPECT_TRUE(r.exited && r.exitCode == 0) << topotest::describe(r);
  EXPECT_NE(r.out.find("inside the namespace: passed"), std::string::npos) << r.out;
}

}  // namespace
