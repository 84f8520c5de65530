// Pointsigns as a host sees it: its 22 point-symbol exports by name, the dispatchers
// and arrows called through dlsym, and the module variable the dispatcher reads being
// the plug-in's own.
#include <gtest/gtest.h>
#include <topokit/pointsigns.h>

#include <vector>

#include "canvas/recording_canvas.h"
#include "dispatch.h"
#include "dvarglob.h"
#include "plugins.h"

namespace {

using topokit::ZnchkFn;

TEST(PointsignsExports, AllTwentyTwoByName) {
  const topotest::Loaded ps("Pointsigns.so");
  for (const char* name :
       {"PrnMSquare",   "OporaMetall",   "PrnMost",       "PrnMost3",    "PrnLuk",    "PrnPesok",
        "PrnMechetZ10", "PrnGidrantKol", "PrnZaboloch",   "Znchk",       "Znchk5Prn", "Strelka2",
        "PrnStrelka1",  "StrelkaSvjazi", "NaprTechenPrn", "PrnVynoska",  "PrnDrenaj", "PrnRasvalU",
        "PrnRasval10U", "PrnBlokPostU",  "OporaBet",      "PrnZaboloch5"})
    EXPECT_NE(ps.sym(name), nullptr) << name;
  // The routines behind the dispatchers stay inside.
  for (const char* internal : {"ZnCross", "_ZN4topo2ps7ZnCrossERNS_6CanvasEiid", "direction"})
    EXPECT_EQ(ps.sym(internal), nullptr) << internal;
}

TEST(PointsignsExports, DispatchersThroughTheirNamesDrawAsLinkedIn) {
  const topotest::Loaded ps("Pointsigns.so");
  for (const char* name : {"Znchk", "Znchk5Prn"}) {
    ZnchkFn* loaded = ps.fn<ZnchkFn>(name);
    ZnchkFn* linked = std::string(name) == "Znchk" ? Znchk : Znchk5Prn;
    for (int32_t code : {1, 30, 400, 520, 1101, 2612, 4420, 6417}) {
      topo::RecordingCanvas a, b;
      loaded(a, code, 100, 120, 9, 3, 4, 1, 6.5, 30.0);
      linked(b, code, 100, 120, 9, 3, 4, 1, 6.5, 30.0);
      EXPECT_EQ(a.script(), b.script()) << name << " " << code;
    }
  }
}

TEST(PointsignsExports, TheDenominatorIsThePlugInsOwn) {
  // Set in this program only: the plug-in keeps its 0 and draws the plain square.
  const double saved = topo::VDenom;
  topo::VDenom = 25000.0;
  const topotest::Loaded ps("Pointsigns.so");
  topo::RecordingCanvas viaPlugin, linkedIn;
  ps.fn<ZnchkFn>(topokit::kZnchk)(viaPlugin, 621, 50, 50, 10, 0, 4, 0, 0.0, 0.0);
  Znchk(linkedIn, 621, 50, 50, 10, 0, 4, 0, 0.0, 0.0);
  topo::VDenom = saved;
  topo::RecordingCanvas plain;
  Znchk(plain, 621, 50, 50, 10, 0, 4, 0, 0.0, 0.0);
  EXPECT_EQ(viaPlugin.script(), plain.script());
  EXPECT_NE(linkedIn.script(), plain.script());
}

TEST(PointsignsExports, TheTipReachesTheHostsArray) {
  const topotest::Loaded ps("Pointsigns.so");
  std::vector<topo::RNn> pts{{0, 0}, {10, 0}, {7, 7}};
  topo::RecordingCanvas rc;
  ps.fn<topokit::PrnStrelka1Fn>(topokit::kPrnStrelka1)(rc, pts, 4, 20.0);
  EXPECT_EQ(pts, (std::vector<topo::RNn>{{0, 0}, {22, 0}, {7, 7}}));
}

}  // namespace
