// The pen steps, the walker, the elements and the coded marks as a host finds them: by
// name in the built plug-in.
#include <gtest/gtest.h>
#include <topokit/pathsigns.h>

#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dvarglob.h"
#include "plugins.h"

namespace {

// Looks names up as plain strings at run time, so a renamed or dropped export shows here and not
// when the tests are built.
TEST(LineExports, AreFoundByNameAndTheirHelpersAreNot) {
  const topotest::Loaded lib("Pathsigns.so");
  for (const char* name :
       {"Shtrih",    "Probel",      "PrnRuslo",      "PrnOtks",   "PrnOtksUkrp", "BeregUkrp",
        "CircleM",   "Tramvay",     "Krest",         "Monorels",  "Valik",       "PrnZapoved",
        "LotokLes",  "Porogi",      "StenkaPodporn", "PrnPodprn", "GryadaKam",   "Perekat",
        "PrnOtmel",  "PrnOtmelNew", "OgradaMetall",  "Estakada",  "PrnRodnikL",  "strlkarier",
        "strlkavan", "PrnOtkos5"}) {
    EXPECT_NE(lib.sym(name), nullptr) << name;
  }
  for (const char* name : {"PrnDiagTick", "PrnPairTicks", "PrnChevron", "PrnRectFrame",
                           "PrnRectFill", "disc", "ring"}) {
    EXPECT_EQ(lib.sym(name), nullptr) << name << " stays private";
  }
}

TEST(LineExports, DrawThroughThePlugin) {
  const topotest::Loaded lib("Pathsigns.so");
  const std::vector<topo::RNn> pts = {{0, 0}, {25, 0}};

  topo::RecordingCanvas rc;
  // A gap of 5 and a dash of 10 on a line of 25: ink from 0 to 10, a gap to 15, then ink to 25.
  lib.fn<topokit::PrnRusloFn>(topokit::kPrnRuslo)(rc, pts, 5, 10);
  EXPECT_EQ(rc.script(),
            (std::vector<std::string>{"moveTo 0 0", "lineTo 10 0", "moveTo 15 0", "lineTo 25 0"}));

  rc.clear();
  // Marks start half a step in, at 5, and go on to 15. The one at 25 is left out, because a third
  // whole step would end at 30, past the line.
  lib.fn<topokit::PrnOtkos5Fn>(topokit::kPrnOtkos5)(rc, 1962, pts, 10, 2);
  EXPECT_EQ(rc.script(), (std::vector<std::string>{"ellipse 3 -2 7 2", "ellipse 13 -2 17 2"}));

  rc.clear();
  // Variables, not literals, because Shtrih moves the pen by writing back: x goes from 0 to 3.
  double x = 0, y = 0, len = 3, a = 0;
  lib.fn<topokit::ShtrihFn>(topokit::kShtrih)(rc, x, y, len, a);
  EXPECT_EQ(x, 3);
  EXPECT_EQ(rc.script(), (std::vector<std::string>{"moveTo 0 0", "lineTo 3 0"}));
}

}  // namespace
