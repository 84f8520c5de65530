// topohost walkers: the dash walkers with dot groups, markers, rings and arrow heads, and
// the outlines dashed side by side, drawn along polylines on a labelled sheet. The
// point-symbol library is loaded first, as the editor has it loaded, so that the markers
// that draw PrnLuk find it there.
#include <topokit/types.h>  // the point type of the polylines

#include <cstdio>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "args.h"
#include "canvas/canvas.h"
#include "host.h"
#include "sheet.h"

namespace topohost {

namespace {

using topo::Canvas;
using Vertex = topo::RNn;
using Line = std::vector<Vertex>;

// A line that bends four times across the cell.
Line bends(int32_t cx, int32_t cy) {
  // Six points give five stretches, 200 wide in all and from 55 above the cell's point to 50 below
  // it. The third point is the one that a broken line changes, so keep points on both sides of it.
  return {{cx - 100, cy + 20}, {cx - 55, cy - 55}, {cx - 5, cy + 45},
          {cx + 40, cy - 35},  {cx + 70, cy + 50}, {cx + 100, cy - 10}};
}

// The outline of a building with a wing, closed on its first point.
Line building(int32_t cx, int32_t cy) {
  // Seven points for six corners: the last repeats the first, so the closing side of 140 is in the
  // list like the others. The sides run 130, 70, 50, 70, 180 and 140, with both inward and outward
  // corners.
  return {{cx - 90, cy - 70}, {cx + 40, cy - 70}, {cx + 40, cy},     {cx + 90, cy},
          {cx + 90, cy + 70}, {cx - 90, cy + 70}, {cx - 90, cy - 70}};
}

// A turned quadrilateral, closed.
Line canopy(int32_t cx, int32_t cy) {
  // No side is level or upright, unlike those of the building. Opposite sides are equal, about 108
  // and 121 long, and the fifth point closes the outline.
  return {{cx - 80, cy - 20},
          {cx + 10, cy - 80},
          {cx + 85, cy + 15},
          {cx - 5, cy + 75},
          {cx - 80, cy - 20}};
}

int runWalkers(const std::vector<std::string>& args) {
  requireOutputs(args, 1);
  // Nothing is looked up through this variable, yet it must stay: it keeps the library loaded
  // while the sheet is drawn. Being declared before lines, it is also destroyed after it.
  const Plugin points("Pointsigns.so");
  const Plugin lines("Pathsigns.so");
  const auto dots = lines.fn<topokit::PrnGranOblFn>(topokit::kPrnGranObl);
  const auto marker = lines.fn<topokit::PrnGazoprdFn>(topokit::kPrnGazoprd);
  const auto kiariz = lines.fn<topokit::PrnKiarizFn>(topokit::kPrnKiariz);
  const auto fund5 = lines.fn<topokit::PrnOgrMetFund5Fn>(topokit::kPrnOgrMetFund5);
  const auto cable = lines.fn<topokit::PrnKabelFn>(topokit::kPrnKabel);
  const auto naves = lines.fn<topokit::PrnNavesFn>(topokit::kPrnNaves);
  // Fits a call that takes a polyline to the canvas and point that a cell passes. The inner lambda
  // holds f and broken by value because it outlives this call, and it builds a new line at each
  // drawing, so a break made for one cell never shows in another.
  const auto along = [](std::function<void(Canvas&, const Line&)> f, bool broken = false) {
    return [f, broken](Canvas& c, int32_t x, int32_t y) {
      Line l = bends(x, y);
      // X = -1 on the third point marks the break; its Y stays as it was. Two points are left
      // before it and three after, enough for a stretch on either side.
      if (broken) l[2].X = -1;
      f(c, l);
    };
  };

  // The labels are written by hand and repeat the numbers passed below them, so change both
  // together: "6/14, R 4, N 1" goes with 6, 14, 4, 1.
  const std::vector<Cell> cells = {
      {"PrnGranObl 6/16, R 2, two dots",
       along([=](Canvas& c, const Line& l) { dots(c, l, 6, 16, 2, 2); })},
      {"PrnGranObl 6/16, R 2, N 3",
       along([=](Canvas& c, const Line& l) { dots(c, l, 6, 16, 2, 3); })},
      {"PrnGazoprd 6/14, R 4, N 1",
       along([=](Canvas& c, const Line& l) { marker(c, l, 6, 14, 4, 1, 0); })},
      {"PrnGazoprd N 1, Kind: inner dot",
       along([=](Canvas& c, const Line& l) { marker(c, l, 6, 14, 5, 1, 1); })},
      {"PrnGazoprd N 2, Kind: PrnLuk",
       along([=](Canvas& c, const Line& l) { marker(c, l, 8, 14, 6, 2, 1); })},
      {"PrnGazoprd N 3, Kind: half circle",
       along([=](Canvas& c, const Line& l) { marker(c, l, 6, 12, 5, 3, 1); })},
      {"PrnGazoprd N 3, plain circle",
       along([=](Canvas& c, const Line& l) { marker(c, l, 6, 12, 4, 3, 0); })},
      {"PrnGazoprd N 2, Kind, a break",
       along([=](Canvas& c, const Line& l) { marker(c, l, 8, 14, 6, 2, 1); }, true)},
      {"PrnKiariz 6/20, R 4, N 2",
       along([=](Canvas& c, const Line& l) { kiariz(c, l, 6, 20, 4, 2); })},
      {"PrnKiariz N 1: rings only",
       along([=](Canvas& c, const Line& l) { kiariz(c, l, 6, 20, 4, 1); })},
      {"PrnOgrMetFund5 6/20, R 4, N 1",
       along([=](Canvas& c, const Line& l) { fund5(c, l, 6, 20, 4, 1); })},
      {"PrnKabel 6/20, heads 7",
       along([=](Canvas& c, const Line& l) { cable(c, l, 6, 20, 7, 0); })},
      {"PrnKabel 6/20, double heads 5",
       along([=](Canvas& c, const Line& l) { cable(c, l, 6, 20, 5, 1); })},
      {"PrnNaves 5/12, building",
       [=](Canvas& c, int32_t x, int32_t y) { naves(c, building(x, y), 5, 12); }},
      {"PrnNaves 4/10, turned outline",
       [=](Canvas& c, int32_t x, int32_t y) { naves(c, canopy(x, y), 4, 10); }},
      {"PrnNaves 5/10, two points, 200",
       [=](Canvas& c, int32_t x, int32_t y) {
         naves(c, Line{{x - 100, y - 40}, {x + 100, y - 40}}, 5, 10);
         // This line drops 20 over its 200, so it is about 201 long, against exactly 200 for the
         // level one above.
         naves(c, Line{{x - 100, y + 40}, {x + 100, y + 60}}, 5, 10);
       }},
      {"PrnNaves two points: 60, 30, 15",
       [=](Canvas& c, int32_t x, int32_t y) {
         naves(c, Line{{x - 30, y - 50}, {x + 30, y - 50}}, 4, 10);
         naves(c, Line{{x - 15, y}, {x + 15, y}}, 4, 10);
         // An odd length cannot be halved in whole units, so the ends stand 8 and 7 from the
         // middle to make 15, just over the 4 + 10 passed with it.
         naves(c, Line{{x - 8, y + 50}, {x + 7, y + 50}}, 4, 10);
       }},
  };

  SheetLayout layout;
  layout.title = "Pathsigns: dash walkers with dots, markers, rings and arrow heads; fitted dashes";
  // The 17 cells need five rows at this width.
  layout.columns = 4;
  // drawSheet returns before the first line is printed, so a run that fails in it reports no file
  // as written.
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command walkersCommand() {
  return {
      "walkers",
      "walkers OUT.png|OUT.pdf|OUT.svg...: the dash walkers with dots, markers, rings and arrow "
      "heads, and the outlines dashed side by side",
      runWalkers};
}

}  // namespace topohost
