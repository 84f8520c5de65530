/*
 * Checks Screensigns.so as a loaded library. One test reads what a separate host process prints,
 * and the others look names up in the library or call it through function pointers. The setters
 * for coordinate mode and orientation leave state behind that later centre calls depend on, so
 * their order matters.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <topokit/screensigns.h>
#include <topokit/sheetdialogs.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dvarglob.h"
#include "help_frms.h"
#include "plugins.h"

namespace {

// This process binds Sheetdialogs itself (the plug-in's code is linked in), so the
// binding is seen from a fresh host.
TEST(ScreensignsPlugin, AFreshHostSeesSheetdialogsArriveWithIt) {
  // The quotes keep a path with spaces whole in the shell that popen starts.
  const std::string host = topotest::binDir() + "topohost";
  if (!std::filesystem::exists(host)) GTEST_SKIP() << "topohost is not built";
  FILE* out = popen(("'" + host + "' screen --binding 2>/dev/null").c_str(), "r");
  ASSERT_NE(out, nullptr);
  char line[256] = {};
  const bool read = std::fgets(line, sizeof line, out) != nullptr;
  // Closing comes before the assertions, so a host that printed nothing is still waited for.
  const int status = pclose(out);
  ASSERT_TRUE(read);
  EXPECT_STREQ(line, "Sheetdialogs.so before loading Screensigns.so: not loaded; after: loaded\n");
  EXPECT_EQ(status, 0);
}

TEST(ScreensignsPlugin, ExportsItsSymbolsUnderTheirNamesOnly) {
  topotest::Loaded plugin("Screensigns.so");
  for (const char* name :
       {"ComOtkos", "ComOtkos5",    "D_Kontset",    "TramLine",     "D_Polosa",      "D_Lep",
        "Plosh",    "Cimetier",     "Figures",      "Vynoska",      "Centr",         "CentrD",
        "KrugD",    "DugaD",        "RectUslCr",    "RectMDop",     "RectM",         "NaprTechen",
        "Drenaj",   "D_PerehodPK",  "MestoShirn",   "Parnik",       "MostOs",        "MostPesh",
        "RodnikL",  "EshlLineDisp", "SetMapWindow", "SetCoordMode", "SetOrientation"})
    EXPECT_NE(dlsym(plugin.handle(), name), nullptr) << name;
  // dlsym on a handle also searches the library's dependencies, so none of those may export these
  // names either.
  for (const char* name : {"DrawTick", "DrawBar", "DrawThreeCircles", "DrawTriangle",
                           "DrawHalfCircle", "CentrDAlt", "CallZemCoordInt", "hSheetdialogs"})
    EXPECT_EQ(dlsym(plugin.handle(), name), nullptr) << name;
}

TEST(ScreensignsPlugin, TheOrientationSwitchHandsTheCentreToZemCoordInt) {
  topotest::Loaded plugin("Screensigns.so");
  auto* centrD = plugin.fn<topokit::CentrDFn>(topokit::kCentrD);
  // Three points on a circle of radius 100 about (1000, 2000). At scale 1 the centre falls at x =
  // 2000 - 1800 + 5 = 205 and y = 1200 - 1000 + 5 = 205.
  const std::vector<topo::RDn> map = {
      {1100, 2000}, {950, 2000 + 50 * std::sqrt(3.0)}, {950, 2000 - 50 * std::sqrt(3.0)}};
  int32_t x = -1, y = -1;
  centrD(map, 0, x, y, 1, 1200, 1800, 5);
  EXPECT_EQ(x, 205);
  EXPECT_EQ(y, 205);

  topo::RZemPar r;
  r.S = 2;
  r.Kx = 1;
  r.Ky = 1;
  r.X0 = 1933.4;
  r.Y0 = 5067.4;
  plugin.fn<topokit::SetCoordModeFn>(topokit::kSetCoordMode)(0, 0.5);
  plugin.fn<topokit::SetOrientationFn>(topokit::kSetOrientation)(1, r);
  EXPECT_EQ(topo::VOrientOn, 0);  // the plug-in holds its own switch
  // Neither expected result is -1, so a call that leaves the outputs alone fails.
  x = -1;
  y = -1;
  centrD(map, 0, x, y, 1, 1200, 1800, 5);
  // Sheetdialogs may not carry the transform yet; without it the pixel stays (0, 0).
  topotest::Loaded dialogs("Sheetdialogs.so");
  auto* zem = dialogs.fn<topokit::ZemCoordIntFn>(topokit::kZemCoordInt);
  int32_t wantX = 0, wantY = 0;
  if (zem != nullptr) {
    // The same centre, mode and 0.5 that the plug-in was given, passed directly.
    zem(wantX, wantY, 1000, 2000, 0, 0.5, r);
    EXPECT_NE(wantX, 0);
  }
  EXPECT_EQ(x, wantX);
  EXPECT_EQ(y, wantY);
  // Switches orientation off again, as the setting outlives the call.
  plugin.fn<topokit::SetOrientationFn>(topokit::kSetOrientation)(0, r);
}

}  // namespace
