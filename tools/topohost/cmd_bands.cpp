// topohost bands: the offset lines, bands, hatching and circles of Pathsigns on one
// labelled sheet, each drawn beside its source line or points in light grey.
#include <topokit/types.h>

#include <cstdio>
#include <span>
#include <vector>

#include "args.h"
#include "canvas/canvas.h"
#include "host.h"
#include "orient_record.h"
#include "sheet.h"

namespace topohost {

namespace {

using topo::Canvas;
using topo::RDn;
using topo::RNn;
using Pts = std::span<const RNn>;
using Map = std::span<const RDn>;

using CircleFn = void(Canvas&, Pts, int32_t, uint8_t, uint8_t, double, double, double, Map, double,
                      int32_t, uint8_t, topo::RZemPar);

// A polyline given about the cell's centre.
std::vector<RNn> shifted(std::initializer_list<RNn> pts, int32_t cx, int32_t cy) {
  std::vector<RNn> out;
  for (const RNn& p : pts) out.push_back({p.X + cx, p.Y + cy});
  return out;
}

// The source in light grey under the symbol; the host's pen is put back afterwards.
void guide(Canvas& c, const std::vector<RNn>& pts, bool closed = false) {
  const topo::Pen ink = c.pen();
  c.setPen({0xB0B0B0, 1, topo::PenStyle::Solid});
  // Reads pts[0] unconditionally, so the list must hold at least one point.
  c.moveTo(pts[0].X, pts[0].Y);
  for (size_t i = 1; i < pts.size(); ++i) c.lineTo(pts[i].X, pts[i].Y);
  if (closed) c.lineTo(pts[0].X, pts[0].Y);
  c.setPen(ink);
}

void dots(Canvas& c, const std::vector<RNn>& pts) {
  const topo::Pen ink = c.pen();
  c.setPen({0x0000C0, 1, topo::PenStyle::Solid});
  // Every point gets a box reaching 3 to each side, and arc's start and end points are the same
  // corner of it.
  for (const RNn& p : pts)
    c.arc(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3, p.X + 3, p.Y + 3, p.X + 3, p.Y + 3);
  c.setPen(ink);
}

std::vector<RNn> zigzag(int32_t cx, int32_t cy) {
  // Stays within 85 across and 45 up or down from the centre, which leaves room for the offset
  // lines drawn beside it.
  return shifted({{-85, 40}, {-40, -45}, {10, 30}, {50, -40}, {85, 10}}, cx, cy);
}

// Three points on a circle of radius 70 about the cell's centre, clockwise with north up
// (west, north, south-east), and the same as map points: easting = kFar + x - cx,
// northing = kFar + cy - y, so that the origin (kFar + cy, kFar - cx) with scale 1 and no
// offset maps them back. (A centre at map (0, 0) would count as none.)
struct Three {
  std::vector<RNn> scr;
  std::vector<RDn> map;
};

constexpr double kFar = 1000.0;

Three three(int32_t cx, int32_t cy) {
  Three t;
  t.scr = shifted({{-70, 0}, {0, -70}, {42, 56}}, cx, cy);
  // The northing comes first. The west point (cx - 70, cy) becomes northing 1000, easting 930.
  // Going back, kFar + cy less the northing gives cy, and the easting less kFar - cx gives cx -
  // 70. The third point lies on the circle too, since 42 and 56 squared add up to 70 squared.
  for (const RNn& p : t.scr) t.map.push_back({kFar + cy - p.Y, kFar + p.X - cx});
  return t;
}

int runBands(const std::vector<std::string>& args) {
  // Output names are checked before the plug-in is loaded, so a mistyped name fails without any
  // other work.
  requireOutputs(args, 1);
  // Declared before the cells, so it outlives them and the drawing: their lambdas keep function
  // pointers fetched from it.
  const Plugin lib("Pathsigns.so");
  const auto parallel = lib.fn<topokit::PrnDoishParallelFn>(topokit::kPrnDoishParallel);
  const auto parallelDot = lib.fn<topokit::PrnDoishParallelDotFn>(topokit::kPrnDoishParallelDot);
  const auto road = lib.fn<topokit::PrnAvtoDor200Fn>(topokit::kPrnAvtoDor200);
  const auto side = lib.fn<topokit::ColoredGranFn>(topokit::kColoredGran);
  const auto parnik = lib.fn<topokit::PrnParnikFn>(topokit::kPrnParnik);
  const auto reka = lib.fn<topokit::PrnRekaFn>(topokit::kPrnReka);
  const auto neft = lib.fn<topokit::PrnNeftFn>(topokit::kPrnNeft);
  const auto centr = lib.fn<topokit::PrnCentrFn>(topokit::kPrnCentr);
  const auto krug = lib.fn<topokit::PrnKrugDFn>(topokit::kPrnKrugD);
  const auto duga = lib.fn<topokit::PrnDugaDFn>(topokit::kPrnDugaD);

  // Wraps a call that needs only a canvas and a line into a cell drawer. The grey line goes down
  // first so that the symbol lies over it. Both lambdas capture by copy, because the inner one is
  // stored in a cell and runs long after onLine has returned.
  const auto onLine = [](auto draw) {
    return [=](Canvas& c, int32_t cx, int32_t cy) {
      const auto pts = zigzag(cx, cy);
      guide(c, pts);
      draw(c, pts);
    };
  };
  const auto outline = [](int32_t cx, int32_t cy) {
    // The first point is repeated at the end, so guide draws a closed outline without its closed
    // flag, and neft receives the ring already closed.
    return shifted({{-90, -60}, {20, -85}, {90, -10}, {40, 80}, {-30, 30}, {-85, 70}, {-90, -60}},
                   cx, cy);
  };
  // Yields one drawer per direction; the flag goes straight through as neft's last argument,
  // beside the 40 and 10 named in the labels.
  const auto hatched = [=](uint8_t vertical) {
    return [=](Canvas& c, int32_t cx, int32_t cy) {
      const auto pts = outline(cx, cy);
      guide(c, pts);
      neft(c, pts, 40, 10, vertical);
    };
  };
  // Works for both krug and duga because the two share the CircleFn signature. The same three
  // points are passed twice, as screen points and as map points, with the origin that maps one
  // onto the other, so both sets must come from a single call of three.
  const auto circle = [=](CircleFn* f, uint8_t kind) {
    return [=](Canvas& c, int32_t cx, int32_t cy) {
      const Three t = three(cx, cy);
      f(c, t.scr, 0, 0, kind, kFar + cy, kFar - cx, 0, t.map, 1, 0, 0, {});
      // The dots come after the symbol, unlike the grey guide lines, so that a filled circle does
      // not cover them.
      dots(c, t.scr);
    };
  };

  // Labels repeat the arguments by hand, so the two must be changed together: "4/8, W 8" stands
  // for the 4, 8, 8 passed to parallelDot.
  const std::vector<Cell> cells = {
      {"PrnDoishParallel W 8", onLine([=](Canvas& c, Pts p) { parallel(c, p, 8, 0); })},
      {"PrnDoishParallel W 8, kind 10", onLine([=](Canvas& c, Pts p) { parallel(c, p, 8, 10); })},
      {"PrnDoishParallelDot 4/8, W 8",
       onLine([=](Canvas& c, Pts p) { parallelDot(c, p, 4, 8, 8, 0); })},
      {"PrnDoishParallelDot kind 10",
       onLine([=](Canvas& c, Pts p) { parallelDot(c, p, 4, 8, 8, 10); })},
      {"PrnAvtoDor200 W 8", onLine([=](Canvas& c, Pts p) { road(c, p, 8); })},
      {"ColoredGran W 6", onLine([=](Canvas& c, Pts p) { side(c, p, 6); })},
      {"PrnParnik W 20",
       [=](Canvas& c, int32_t cx, int32_t cy) {
         // A single straight segment, where the other line cells use the five-point zigzag.
         const auto pts = shifted({{-80, 30}, {80, -30}}, cx, cy);
         guide(c, pts);
         parnik(c, pts, 20);
       }},
      {"PrnReka 2..14, outline", onLine([=](Canvas& c, Pts p) { reka(c, p, 2, 14, 0, 0); })},
      {"PrnReka 2..14, kind 10, filled",
       onLine([=](Canvas& c, Pts p) { reka(c, p, 2, 14, 10, 1); })},
      {"PrnNeft 40/10, horizontal", hatched(0)},
      {"PrnNeft 40/10, vertical", hatched(1)},
      {"PrnCentr: the centre",
       [=](Canvas& c, int32_t cx, int32_t cy) {
         const Three t = three(cx, cy);
         int32_t x = 0, y = 0;
         // centr draws nothing here: it hands the centre back through x and y, and the cross below
         // marks it. The three points lie on a circle about the cell's centre, so a correct result
         // puts the cross at (cx, cy).
         centr(t.map, 0, 0, kFar + cy, kFar - cx, 0, x, y, 1, 0, 0, {});
         c.moveTo(x - 8, y);
         c.lineTo(x + 9, y);
         c.moveTo(x, y - 8);
         c.lineTo(x, y + 9);
         dots(c, t.scr);
       }},
      {"PrnKrugD open", circle(krug, 0)},
      {"PrnKrugD kind 11, filled", circle(krug, 11)},
      {"PrnDugaD kind 2, arc", circle(duga, 2)},
      {"PrnDugaD chord", circle(duga, 0)},
  };
  SheetLayout layout;
  layout.title = "Pathsigns: offset lines, bands, hatching and circles";
  // The sixteen cells fill four rows of four. They are laid out in list order, so inserting one
  // moves those after it.
  layout.columns = 4;
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command bandsCommand() {
  return {"bands", "bands OUT.png|OUT.pdf|OUT.svg...: offset lines, bands, hatching and circles",
          runBands};
}

}  // namespace topohost
