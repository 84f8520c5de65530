#include <dlfcn.h>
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

// A folder of the user's (a map folder) holding a copy of a plug-in under a name the
// loader is asked for; removed at the end.
class PlantedFolder {
 public:
  explicit PlantedFolder(const std::string& as) {
    dir_ = fs::temp_directory_path() / ("topokit-planted-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    fs::copy_file(topotest::binDir() + "Reliefgrid.so", dir_ / as,
                  fs::copy_options::overwrite_existing);
  }
  ~PlantedFolder() {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }
  const fs::path& dir() const { return dir_; }
  // Whether the copy was mapped into this process.
  bool loaded(const std::string& as) const {
    void* h = dlopen((dir_ / as).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr) dlclose(h);
    return h != nullptr;
  }

 private:
  fs::path dir_;
};

TEST_F(Loader, NeverLoadsALibraryFromTheCurrentFolder) {
  // The copy lies only in the current folder: neither the program's folder, the
  // plug-in's own folder nor the system folder holds it, so it is not found, under its
  // own name or through the ".dll" name.
  PlantedFolder planted("Relief2.so");
  const fs::path cwd = fs::current_path();
  fs::current_path(planted.dir());
  topo::ModuleHandle h = 0, h2 = 0;
  const bool ok = topo::LoadLib(h, "Relief2.so");
  const bool ok2 = topo::LoadLib(h2, "Relief2.dll");
  fs::current_path(cwd);
  EXPECT_FALSE(ok);
  EXPECT_FALSE(ok2);
  EXPECT_LT(h, 32u);
  EXPECT_LT(h2, 32u);
  EXPECT_FALSE(planted.loaded("Relief2.so"));
  EXPECT_EQ(messages_,
            (std::vector<std::string>{"Library Relief2.so fail", "Library Relief2.dll fail"}));
}

TEST_F(Loader, RefusesANameThatHoldsAFolder) {
  PlantedFolder planted("Relief3.so");
  const std::string inBin = topotest::binDir() + "Reliefgrid.so";
  const std::string cases[] = {
      (planted.dir() / "Relief3.so").string(),  // an absolute path to the copy
      "./Relief3.so",                           // relative to the current folder
      "../" + planted.dir().filename().string() + "/Relief3.so",
      inBin,                                   // even the program's own plug-in by its path
      std::string("Reliefgrid.so\0.txt", 18),  // a NUL byte cutting the name short
      std::string("Reliefgrid.so\0", 14),
      ".",
      "..",
      "",
  };
  const fs::path cwd = fs::current_path();
  fs::current_path(planted.dir());
  for (const std::string& name : cases) {
    messages_.clear();
    topo::ModuleHandle h = 0;
    EXPECT_FALSE(topo::LoadLib(h, name)) << name;
    EXPECT_LT(h, 32u) << name;
    EXPECT_EQ(messages_, std::vector<std::string>{"Library " + name + " fail"}) << name;
  }
  fs::current_path(cwd);
  EXPECT_FALSE(planted.loaded("Relief3.so"));
}

TEST_F(Loader, FindsALibraryOfTheSystemFolderByItsFullPath) {
  const std::string lib = "libz.so.1";
  const std::string full = topo::systemLibraryFolder() + lib;
  if (!fs::exists(full)) GTEST_SKIP() << full << " is not installed";
  topo::ModuleHandle h = 0;
  ASSERT_TRUE(topo::LoadLib(h, lib));
  EXPECT_NE(topo::findSymbol(h, "zlibVersion"), nullptr);
  topo::FreeLib(h);
  EXPECT_TRUE(messages_.empty());
}

TEST(LoaderPaths, AbsoluteFoldersInOrderEachOnce) {
  struct Case {
    std::vector<std::string> folders;
    std::string name;
    std::vector<std::string> paths;
  };
  const Case cases[] = {
      {{"/opt/host/", "/opt/plug", "/usr/lib/"},
       "Geocalc.so",
       {"/opt/host/Geocalc.so", "/opt/plug/Geocalc.so", "/usr/lib/Geocalc.so"}},
      // The plug-in beside the program: its folder is tried once.
      {{"/opt/host/", "/opt/host/", "/usr/lib/"},
       "Geocalc.dll",
       {"/opt/host/Geocalc.dll", "/usr/lib/Geocalc.dll"}},
      // A folder that is not absolute, or unknown, is never tried.
      {{"./", "", "maps/", "/usr/lib/"}, "Geocalc.so", {"/usr/lib/Geocalc.so"}},
      {{"/opt/host/"}, "sub/Geocalc.so", {}},
      {{"/opt/host/"}, "/opt/plug/Geocalc.so", {}},
      {{"/opt/host/"}, std::string("Geocalc.so\0x", 12), {}},
      {{"/opt/host/"}, "..", {}},
      {{"/opt/host/"}, "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(topo::libraryPaths(c.folders, c.name), c.paths) << c.name;
}

TEST_F(Loader, ANameFoundNowhereGivesOneMessageAndFalse) {
  const std::string longName(5000, 'x');
  for (const std::string& name :
       {std::string("Nowhere.so"), std::string("Nowhere.dll"), longName}) {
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
