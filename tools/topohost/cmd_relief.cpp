// topohost relief: the relief-matrix dialog of the grid library, opened through the
// plug-in as the editor opens it, with what it hands back printed when it closes (with
// --shot: shot to a PNG offscreen and closed at once); relief-square and relief-band:
// the corner points of a square around a point and of a band around a segment.
#include <cstdio>

#include "args.h"
#include "dialog_run.h"
#include "dvarglob.h"
#include "host.h"
#include "text/text.h"
#include "ui/form.h"

namespace topohost {

namespace {

using Args = std::vector<std::string>;

std::string coord(double v) { return topo::formatFixed(v, 0, 3); }

// The corners, once all of them are finite (coordinates near the largest doubles give
// corners beyond them).
void printCorners(const std::string& cmd, const topo::TDn& q) {
  for (const topo::RDn& p : q) finiteResult(p.X, cmd), finiteResult(p.Y, cmd);
  const char* const names[4] = {"Q[0]", "Q[1]", "Q[2]", "Q[3]"};
  for (int i = 0; i < 4; ++i)
    std::printf("%s %s %s\n", names[i], coord(q[i].X).c_str(), coord(q[i].Y).c_str());
}

int runRelief(const Args& args) {
  std::string shot;
  const Args rest = takeShot("relief", args, shot, LoneShot::Keep);
  if (!rest.empty()) throw Failure("relief: unknown or incomplete argument " + rest.front());
  const Plugin grid("Reliefgrid.so");
  auto* show = grid.fn<topokit::ShowMatrzFrmFn>(topokit::kShowMatrzFrm);
  requirePngShot("relief", shot);
  return runDialog("relief", shot, {.settleMs = kFillingSettleMs}, [&](topo::WindowHandle owner) {
    double step = 0, section = 0;
    uint8_t refine = 0, ok = 0;
    show(owner, step, section, refine, ok);
    std::printf("Step %s\nSection %s\nRefine %d\nOK %d\n", topo::formatFixed(step, 0, 3).c_str(),
                topo::formatFixed(section, 0, 3).c_str(), refine, ok);
  });
}

int runSquare(const Args& args) {
  if (args.size() != 3) throw Failure("relief-square X Y R");
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  grid.fn<topokit::DnRecFn>(topokit::kDnRec)(number(args[0], "relief-square"),
                                             number(args[1], "relief-square"),
                                             number(args[2], "relief-square"), q);
  printCorners("relief-square", q);
  return 0;
}

int runBand(const Args& args) {
  if (args.size() != 5) throw Failure("relief-band X1 Y1 X2 Y2 W");
  double v[5];
  for (int i = 0; i < 5; ++i) v[i] = number(args[i], "relief-band");
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  // The export takes both X first, then both Y.
  grid.fn<topokit::RDNFn>(topokit::kRDN)(v[0], v[2], v[1], v[3], v[4], q);
  printCorners("relief-band", q);
  return 0;
}

const bool registeredRelief = registerCommand(
    {"relief",
     "relief [--shot OUT.png]: the relief-matrix dialog (grid step, contour interval, "
     "interpolation), printing what it hands back",
     runRelief});
const bool registeredSquare = registerCommand(
    {"relief-square", "relief-square X Y R: the corners of the square of half-side R around (X, Y)",
     runSquare});
const bool registeredBand = registerCommand(
    {"relief-band",
     "relief-band X1 Y1 X2 Y2 W: the corners of the band of half-width W around a segment",
     runBand});

}  // namespace

}  // namespace topohost
