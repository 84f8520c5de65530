#include <dlfcn.h>
#include <gtest/gtest.h>
#include <link.h>
#include <unistd.h>

#include <filesystem>

#include "dvarglob.h"
#include "host_run.h"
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

// A map folder of the user's holding the planted library under each of Names; any run
// of its code leaves a ".ran" file beside the copy that ran.
class MapFolder {
 public:
  explicit MapFolder(const std::vector<std::string>& names) : dir_("mapfolder") {
    for (const std::string& n : names) fs::copy_file(TOPO_PLANTED_LIBRARY, dir_.path() / n);
  }
  const fs::path& path() const { return dir_.path(); }
  fs::path envMarker() const { return dir_.path() / "marker-by-environment"; }
  // The markers that a run of planted code left.
  std::vector<std::string> markers() const {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir_.path()))
      if (e.path().extension() == ".ran" || e.path() == envMarker())
        found.push_back(e.path().filename().string());
    return found;
  }

 private:
  topotest::ScratchDir dir_;
};

// The file of the module that Handle holds.
std::string moduleFile(topo::ModuleHandle h) {
  link_map* map = nullptr;
  if (dlinfo(reinterpret_cast<void*>(h), RTLD_DI_LINKMAP, &map) != 0 || map == nullptr) return {};
  return map->l_name;
}

// Without this the tests below could pass with a planted library that marks nothing.
TEST(PlantedLibrary, LeavesItsMarkerWhenItIsLoaded) {
  const MapFolder folder({"Control.so"});
  ASSERT_TRUE(folder.markers().empty());
  void* h = dlopen((folder.path() / "Control.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  ASSERT_NE(h, nullptr) << dlerror();
  dlclose(h);
  EXPECT_EQ(folder.markers(), std::vector<std::string>{"Control.so.ran"});
}

// The current folder holds a planted library under the name asked for (and under the
// ".so" name that a ".dll" name is also sought by). With the real library in the
// program's folder that one is loaded; with none anywhere nothing is; the planted code
// never runs.
TEST_F(Loader, APlantedLibraryInTheCurrentFolderNeverRuns) {
  struct Case {
    std::string name;
    std::vector<std::string> planted;
    std::string real;  // the file loaded, from bin/; empty: none is found
  };
  const std::string bin = topotest::binDir();
  const Case cases[] = {
      {"Geocalc.so", {"Geocalc.so"}, bin + "Geocalc.so"},
      {"Geocalc.dll", {"Geocalc.dll", "Geocalc.so"}, bin + "Geocalc.so"},
      {"Reliefgrid.so", {"Reliefgrid.so"}, bin + "Reliefgrid.so"},
      {"Planted.so", {"Planted.so"}, ""},
      {"Planted.dll", {"Planted.dll", "Planted.so"}, ""},
  };
  const fs::path cwd = fs::current_path();
  for (const Case& c : cases) {
    const MapFolder folder(c.planted);
    fs::current_path(folder.path());
    messages_.clear();
    topo::ModuleHandle h = 0;
    const bool ok = topo::LoadLib(h, c.name);
    fs::current_path(cwd);
    EXPECT_EQ(ok, !c.real.empty()) << c.name;
    if (ok) {
      EXPECT_EQ(moduleFile(h), c.real) << c.name;
      EXPECT_TRUE(messages_.empty()) << c.name;
    } else {
      EXPECT_EQ(messages_, std::vector<std::string>{"Library " + c.name + " fail"}) << c.name;
    }
    topo::FreeLib(h);
    EXPECT_EQ(folder.markers(), std::vector<std::string>{}) << c.name;
  }
}

// The editor's way: the host runs in a map folder that holds planted copies of the maths
// library and the dialog library, with empty entries in LD_LIBRARY_PATH (each of which
// means the current folder to the system's own search). The plug-ins bind their
// libraries from the plug-in folder when it has them, and otherwise report them missing;
// the planted copies never run. topohost is copied out with only the plug-ins named,
// beside it or in ../lib/topokit as installed, so that the program's folder holds
// nothing else.
TEST(LoaderInAHost, PlantedLibrariesInTheMapFolderNeverRun) {
  using Layout = topotest::HostCopy::Layout;
  struct Case {
    const char* what;
    Layout layout;
    std::vector<std::string> plugins;
    std::vector<std::string> args;
    int exitCode;
    bool missing;  // whether the run reports the bound library missing
  };
  const std::vector<std::string> trap = {"trap", "--shot", "shot.png", "N-37-144", "100000"};
  const Case cases[] = {
      {"Geocalc.so beside the dialog library, installed",
       Layout::Installed,
       {"Sheetdialogs.so", "Geocalc.so"},
       trap,
       0,
       false},
      {"no Geocalc.so beside the dialog library, installed",
       Layout::Installed,
       {"Sheetdialogs.so"},
       trap,
       0,
       true},
      {"Geocalc.so beside the dialog library, flat",
       Layout::Flat,
       {"Sheetdialogs.so", "Geocalc.so"},
       trap,
       0,
       false},
      {"no Geocalc.so, flat", Layout::Flat, {"Sheetdialogs.so"}, trap, 0, true},
      {"Sheetdialogs.so beside the screen symbols",
       Layout::Installed,
       {"Screensigns.so", "Sheetdialogs.so", "Geocalc.so"},
       {"screen", "--binding"},
       0,
       false},
      {"no Sheetdialogs.so beside the screen symbols",
       Layout::Installed,
       {"Screensigns.so"},
       {"screen", "--binding"},
       1,
       true},
  };
  for (const Case& c : cases) {
    for (const char* libraryPath : {":", "/nonexistent::/nowhere", "::"}) {
      const topotest::HostCopy host(c.layout, c.plugins);
      const MapFolder folder({"Geocalc.so", "Geocalc.dll", "Sheetdialogs.so", "Sheetdialogs.dll"});
      topotest::RunOptions o;
      o.args = c.args;
      o.cwd = folder.path().string();
      o.env = {{"LD_LIBRARY_PATH", libraryPath},
               {"QT_QPA_PLATFORM", "offscreen"},
               {"TOPO_PLANTED_MARKER", folder.envMarker().string()}};
      const topotest::RunResult r = topotest::runProgram(host.program().string(), o);
      const std::string where = std::string(c.what) + ", LD_LIBRARY_PATH=\"" + libraryPath +
                                "\": " + topotest::describe(r);
      EXPECT_TRUE(r.exited) << where;
      EXPECT_EQ(r.exitCode, c.exitCode) << where;
      const bool reported = (r.out + r.err).find(" fail") != std::string::npos;
      EXPECT_EQ(reported, c.missing) << where;
      EXPECT_EQ(folder.markers(), std::vector<std::string>{}) << where;
    }
  }
}

}  // namespace
