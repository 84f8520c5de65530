// topohost relief: the relief-matrix dialog of the grid library, opened through the
// plug-in as the editor opens it, with what it hands back printed when it closes (with
// --shot: shot to a PNG offscreen and closed at once); relief-square and relief-band:
// the corner points of a square around a point and of a band around a segment.
#include <topokit/types.h>

#include <cstdio>

#include "args.h"
#include "dialog_run.h"
#include "host.h"
#include "text/text.h"
#include "ui/form.h"

namespace topohost {

namespace {

using Args = std::vector<std::string>;

std::string coord(double v) { return topo::formatFixed(v, 0, 3); }

// The corners, once all of them are finite (coordinates near the largest doubles give
// corners beyond them).
void printCorners(const topo::TDn& q) {
  for (const topo::RDn& p : q) finiteResult(p.X, "a corner"), finiteResult(p.Y, "a corner");
  const char* const names[4] = {"Q[0]", "Q[1]", "Q[2]", "Q[3]"};
  for (int i = 0; i < 4; ++i)
    std::printf("%s %s %s\n", names[i], coord(q[i].X).c_str(), coord(q[i].Y).c_str());
}

int runRelief(const Args& args) {
  std::string shot;
  const Args rest = takeShot(args, shot, LoneShot::Keep);
  if (!rest.empty()) {
    if (rest.front() == "--shot") missingValue(rest.front());
    if (rest.front().starts_with("-")) unknownOption(rest.front());
    requireCount(rest, 0, 0, "only --shot OUT.png");
  }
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
  requireCount(args, 3, 3, "X Y R");
  const double x = number(args[0], argument(1, "X")), y = number(args[1], argument(2, "Y"));
  const double r = number(args[2], argument(3, "the half-side R"));
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  grid.fn<topokit::DnRecFn>(topokit::kDnRec)(x, y, r, q);
  printCorners(q);
  return 0;
}

int runBand(const Args& args) {
  requireCount(args, 5, 5, "X1 Y1 X2 Y2 W");
  const char* const meaning[5] = {"X1", "Y1", "X2", "Y2", "the half-width W"};
  double v[5];
  for (size_t i = 0; i < 5; ++i) v[i] = number(args[i], argument(i + 1, meaning[i]));
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  // The export takes both X first, then both Y.
  grid.fn<topokit::RDNFn>(topokit::kRDN)(v[0], v[2], v[1], v[3], v[4], q);
  printCorners(q);
  return 0;
}

}  // namespace

Command reliefCommand() {
  return {"relief",
          "relief [--shot OUT.png]: the relief-matrix dialog (grid step, contour interval, "
          "interpolation), printing what it hands back",
          runRelief};
}

Command reliefSquareCommand() {
  return {"relief-square",
          "relief-square X Y R: the corners of the square of half-side R around (X, Y)", runSquare};
}

Command reliefBandCommand() {
  return {"relief-band",
          "relief-band X1 Y1 X2 Y2 W: the corners of the band of half-width W around a segment",
          runBand};
}

}  // namespace topohost
