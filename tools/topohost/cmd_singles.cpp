// topohost singles: the nine single point symbols on one labelled sheet.
#include <cmath>
#include <cstdio>

#include "args.h"
#include "canvas/canvas.h"
#include "host.h"
#include "sheet.h"

namespace topohost {

namespace {

using topo::Canvas;

// Turns degrees into the radians that the symbol calls take: 30 * kDeg is about 0.5236.
constexpr double kDeg = M_PI / 180.0;

// Every export is looked up before anything is drawn, so a missing one ends the run with a Failure
// and no sheet. The cells keep bare pointers into the module, which are good only while ps lives,
// so drawSheet has to run inside this function.
int runSingles(const std::vector<std::string>& args) {
  requireOutputs(args, 1);
  const Plugin ps("Pointsigns.so");
  const auto square = ps.fn<topokit::PrnMSquareFn>(topokit::kPrnMSquare);
  const auto opora = ps.fn<topokit::OporaMetallFn>(topokit::kOporaMetall);
  const auto most = ps.fn<topokit::PrnMostFn>(topokit::kPrnMost);
  const auto most3 = ps.fn<topokit::PrnMost3Fn>(topokit::kPrnMost3);
  const auto luk = ps.fn<topokit::PrnLukFn>(topokit::kPrnLuk);
  const auto pesok = ps.fn<topokit::PrnPesokFn>(topokit::kPrnPesok);
  const auto mechet = ps.fn<topokit::PrnMechetZ10Fn>(topokit::kPrnMechetZ10);
  const auto gidrant = ps.fn<topokit::PrnGidrantKolFn>(topokit::kPrnGidrantKol);
  const auto zaboloch = ps.fn<topokit::PrnZabolochFn>(topokit::kPrnZaboloch);

  // Two symbols are passed a shifted point, half their length of 100 back from the cell's point,
  // to bring their middle there. At 0° that is 50 across; at 30° it is 50·cos 30° ≈ 43 across and
  // 50·sin 30° = 25 down. A new length or angle needs new offsets and a new label.
  const std::vector<Cell> cells = {
      {"PrnMSquare 60, 30°",
       [=](Canvas& c, int32_t x, int32_t y) { square(c, x, y, 60, 30 * kDeg); }},
      {"OporaMetall 40x16, 30°",
       [=](Canvas& c, int32_t x, int32_t y) { opora(c, 40, 16, x, y, 30 * kDeg); }},
      {"PrnMost 100, w 24, 0°",
       [=](Canvas& c, int32_t x, int32_t y) { most(c, x - 50, y, 100, 24, 0); }},
      {"PrnMost3 100, w 24, 30°",
       [=](Canvas& c, int32_t x, int32_t y) { most3(c, x - 43, y - 25, 100, 24, 30 * kDeg); }},
      {"PrnLuk 40", [=](Canvas& c, int32_t x, int32_t y) { luk(c, x, y, 40); }},
      {"PrnPesok 4, step 20", [=](Canvas& c, int32_t x, int32_t y) { pesok(c, x, y, 4, 20); }},
      {"PrnMechetZ10 12, 0°", [=](Canvas& c, int32_t x, int32_t y) { mechet(c, x, y, 12, 0); }},
      {"PrnGidrantKol 40", [=](Canvas& c, int32_t x, int32_t y) { gidrant(c, x, y, 40); }},
      {"PrnZaboloch 20", [=](Canvas& c, int32_t x, int32_t y) { zaboloch(c, x, y, 20); }},
  };
  SheetLayout layout;
  layout.title = "Pointsigns: single symbols";
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command singlesCommand() {
  return {"singles", "singles OUT.png|OUT.pdf|OUT.svg...: the nine single point symbols",
          runSingles};
}

}  // namespace topohost
