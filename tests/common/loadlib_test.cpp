#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "dvarglob.h"
#include "loader/dynlib.h"
#include "plugins.h"
#include "ui/message.h"

namespace {

namespace fs = std::filesystem;

class Loader : public ::testing::Test {
 protected:
  void SetUp() override {
    old_ = topo::setMessageSink([this](const std::string& t) { messages_.push_back(t); });
  }
  void TearDown() override { topo::setMessageSink(std::move(old_)); }
  std::vector<std::string> messages_;
  topo::MessageSink old_;
};

TEST_F(Loader, AHandleThatHoldsAModuleIsKept) {
  topo::ModuleHandle h = 4096;  // not a real module: nothing may touch it
  EXPECT_TRUE(topo::LoadLib(h, "Nowhere.so"));
  EXPECT_EQ(h, 4096u);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Loader, FindsAPlugInInTheProgramFolder) {
  // The tests run from the build's bin/, the folder of the plug-ins.
  topo::ModuleHandle h = 0;
  ASSERT_TRUE(topo::LoadLib(h, "Reliefgrid.so"));
  EXPECT_GE(h, 32u);
  EXPECT_NE(topo::findSymbol(h, "SetMapWindow"), nullptr);
  topo::FreeLib(h);
  EXPECT_EQ(h, 0u);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Loader, FindsALibraryOnlyThroughTheFolderList) {
  // Neither in the program's folder nor on dlopen's own path: only the current folder
  // of the folder list holds it, and a ".dll" name finds the ".so".
  const fs::path dir = fs::temp_directory_path() / ("topokit-loader-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  fs::copy_file(topotest::binDir() + "Reliefgrid.so", dir / "Relief2.so",
                fs::copy_options::overwrite_existing);
  const fs::path cwd = fs::current_path();
  fs::current_path(dir);
  topo::ModuleHandle h = 0, h2 = 0;
  const bool ok = topo::LoadLib(h, "Relief2.so");
  const bool ok2 = topo::LoadLib(h2, "Relief2.dll");
  fs::current_path(cwd);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(ok2);
  EXPECT_NE(topo::findSymbol(h, "SetCoordMode"), nullptr);
  topo::FreeLib(h);
  topo::FreeLib(h2);
  fs::remove_all(dir);
  EXPECT_TRUE(messages_.empty());
}

TEST_F(Loader, ANameFoundNowhereGivesOneMessageAndFalse) {
  const std::string longName(5000, 'x');
  for (const std::string& name : {std::string("Nowhere.so"), std::string("Nowhere.dll"), longName}) {
    messages_.clear();
    topo::ModuleHandle h = 0;
    EXPECT_FALSE(topo::LoadLib(h, name));
    EXPECT_LT(h, 32u);
    EXPECT_EQ(messages_, std::vector<std::string>{"Library " + name + " fail"});
  }
}

TEST_F(Loader, FreeLibOfZeroStillSetsZero) {
  topo::ModuleHandle h = 0;
  EXPECT_NO_THROW(topo::FreeLib(h));
  EXPECT_EQ(h, 0u);
}

}  // namespace
