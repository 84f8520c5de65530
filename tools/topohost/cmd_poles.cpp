// topohost poles: the signs at the vertices of a line (cross in an outline, crossing bar,
// middle strokes, power lines, poles, flume supports) and the marks laid at a step
// between two edges or across a fence, each beside its source lines in light grey.
#include <topokit/types.h>  // the point type of the polylines

#include <cmath>
#include <cstdio>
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
using Line = std::span<const Vertex>;

using Cimetier = void(Canvas&, Line, int32_t);
using Single = void(Canvas&, Line, double);
using Lep10 = void(Canvas&, Line, int32_t, int32_t, double, uint8_t);
using Lep5 = void(Canvas&, Line, int32_t, int32_t, double, uint8_t, uint8_t, uint8_t);
using Svjaz = void(Canvas&, Line, double, uint8_t);
using Lotok = void(Canvas&, Line, int32_t, int32_t);
using Skala = void(Canvas&, int32_t, Line, std::span<Vertex>, double, double);
using Ograda = void(Canvas&, int32_t, Line, double, double);

// The three colour bytes are equal, so the grey is the same whichever order the canvas reads them
// in.
const topo::Pen kSource{0xB0B0B0, 1, topo::PenStyle::Solid};

// The source line in grey, under the sign; a vertex with a negative X is left out.
void source(Canvas& c, const std::vector<Vertex>& v) {
  // The caller's pen is kept here and put back at the end, so a sign drawn after this call gets
  // the pen its cell started with, not the grey one.
  const topo::Pen ink = c.pen();
  c.setPen(kSource);
  std::vector<topo::Point> run;
  for (const Vertex& p : v) {
    // A negative X works as a break mark: it ends the current run and is not drawn itself. With
    // vertices 0, 1, 2, break, 4 the first three are joined, and vertex 4 alone draws nothing,
    // since a polyline needs two points.
    if (p.X < 0) {
      if (run.size() > 1) c.polyline(run);
      run.clear();
    } else {
      run.push_back({p.X, p.Y});
    }
  }
  // The last run has no break after it to flush it, so it is drawn here.
  if (run.size() > 1) c.polyline(run);
  c.setPen(ink);
}

// A power or pole line with four bends about the cell's centre, its segments long enough
// for the heads and dots.
std::vector<Vertex> route(int32_t cx, int32_t cy) {
  // Pixel offsets from the cell's centre, 200 wide and 110 high. Cells that need a variant change
  // their own copy by index, so the order and number of these points matter to them.
  return {{cx - 100, cy + 50}, {cx - 40, cy - 60}, {cx + 30, cy + 20}, {cx + 100, cy - 50}};
}

// A top edge bowing upwards, and the bottom edge about 35 below it, starting a little
// before the perpendicular at the top's first point so that the square start shows.
std::vector<Vertex> topEdge(int32_t cx, int32_t cy) {
  std::vector<Vertex> v;
  for (int i = 0; i <= 12; ++i) {
    // t runs from -1 to 1 in 12 steps, giving 13 points. At i = 0 the point is (cx - 100, cy + 5),
    // at i = 6 it is (cx, cy - 45); y grows downwards, so the middle is the highest.
    const double t = -1.0 + 2.0 * i / 12;
    v.push_back({cx + static_cast<int32_t>(std::lround(100 * t)),
                 cy - 20 + static_cast<int32_t>(std::lround(50 * t * t)) - 25});
  }
  return v;
}
std::vector<Vertex> bottomEdge(int32_t cx, int32_t cy) {
  std::vector<Vertex> v;
  for (int i = 0; i <= 8; ++i) {
    // The range is lopsided: t starts at -1.06 and ends at 1, so x runs from cx - 106 to cx + 100,
    // while the top edge starts at cx - 100. Nine points against the top's thirteen, so the
    // vertices of the two edges do not pair up by index.
    const double t = -1.06 + 2.06 * i / 8;
    v.push_back({cx + static_cast<int32_t>(std::lround(100 * t)),
                 cy + 25 + static_cast<int32_t>(std::lround(40 * t * t)) - 15});
  }
  return v;
}

// Gathers one labelled drawing function per sign, then hands the whole list to drawSheet. The
// functions hold pointers taken from the plug-in, so ps has to stay in scope until drawSheet has
// returned.
int runPoles(const std::vector<std::string>& args) {
  requireOutputs(args, 1);
  const Plugin ps("Pathsigns.so");
  const auto cimetier = ps.fn<topokit::CimetierPrnFn>(topokit::kCimetierPrn);
  const auto perehod = ps.fn<topokit::PrnPerehodPKFn>(topokit::kPrnPerehodPK);
  const auto mesto = ps.fn<topokit::PrnMestoShirn3Fn>(topokit::kPrnMestoShirn3);
  const auto lep10 = ps.fn<topokit::PrnLep10Fn>(topokit::kPrnLep10);
  const auto lep5 = ps.fn<topokit::PrnLep5Fn>(topokit::kPrnLep5);
  const auto svjaz = ps.fn<topokit::PrnSvjaz5Fn>(topokit::kPrnSvjaz5);
  const auto lotok = ps.fn<topokit::PrnLotok5Fn>(topokit::kPrnLotok5);
  const auto skala = ps.fn<topokit::PrnOtksSkala5Fn>(topokit::kPrnOtksSkala5);
  const auto ograda = ps.fn<topokit::PrnOgrada500Fn>(topokit::kPrnOgrada500);

  std::vector<Cell> cells;
  // Five vertices for four corners: the first is repeated at the end to close the outline.
  cells.push_back({"CimetierPrn R 10", [=](Canvas& c, int32_t x, int32_t y) {
                     cimetier(c,
                              std::vector<Vertex>{{x - 80, y - 60},
                                                  {x + 80, y - 60},
                                                  {x + 80, y + 60},
                                                  {x - 80, y + 60},
                                                  {x - 80, y - 60}},
                              10);
                   }});
  cells.push_back({"CimetierPrn, a break, a pentagon", [=](Canvas& c, int32_t x, int32_t y) {
                     std::vector<Vertex> v;
                     for (int i = 0; i <= 5; ++i) {
                       // i % 5 gives the sixth vertex exactly the angle of the first, so the
                       // pentagon closes without a rounding gap. The start at -90 degrees puts
                       // vertex 0 at the top, (x, y - 85).
                       const double a = -M_PI / 2 + 2 * M_PI * (i % 5) / 5;
                       v.push_back({x + static_cast<int32_t>(std::lround(85 * std::cos(a))),
                                    y + static_cast<int32_t>(std::lround(85 * std::sin(a)))});
                     }
                     source(c, v);
                     // The break is set only after the grey line is drawn, so the grey shows the
                     // full pentagon and the sign can be compared with it. Only X is changed; the
                     // vertex keeps its place in the list.
                     v[3].X = -1;
                     cimetier(c, v, 10);
                   }});
  cells.push_back({"PrnPerehodPK W 40", [=](Canvas& c, int32_t x, int32_t y) {
                     perehod(c, std::vector<Vertex>{{x - 80, y + 50}, {x + 60, y - 40}}, 40);
                   }});
  cells.push_back(
      {"PrnMestoShirn3 L 30", [=](Canvas& c, int32_t x, int32_t y) {
         const std::vector<Vertex> v = {{x - 90, y + 40}, {x, y - 30}, {x + 90, y + 40}};
         source(c, v);
         mesto(c, v, 30);
       }});
  cells.push_back({"PrnLep10 round, W 5, arrows 12",
                   [=](Canvas& c, int32_t x, int32_t y) { lep10(c, route(x, y), 5, 4, 12, 1); }});
  cells.push_back({"PrnLep10 rectangle, W 12, H 4",
                   [=](Canvas& c, int32_t x, int32_t y) { lep10(c, route(x, y), 12, 4, 12, 0); }});
  // The three flags stand in the order lep5 takes them. The sizes in the labels are plain text and
  // have to be kept in step with the values worked out in the loop below.
  const struct {
    const char* label;
    uint8_t round, double2, dot;
  } lep5Forms[] = {
      {"PrnLep5 round, W 6, arrows 7", 1, 0, 0},
      {"PrnLep5 round with dot, double", 1, 1, 1},
      {"PrnLep5 framed, W 4, H 8", 0, 0, 1},
      {"PrnLep5 filled, W 8, H 4, double", 0, 1, 0},
  };
  for (const auto& f : lep5Forms) {
    // Round forms get 6 by 4, with or without the dot; a form with only the dot gets 4 by 8; one
    // with neither gets 8 by 4.
    const int32_t w = f.round ? 6 : f.dot ? 4 : 8, h = f.dot && !f.round ? 8 : 4;
    // Captured by copy, because f, w and h are gone by the time drawSheet uses the function.
    cells.push_back({f.label, [=](Canvas& c, int32_t x, int32_t y) {
                       lep5(c, route(x, y), w, h, 7, f.round, f.double2, f.dot);
                     }});
  }
  cells.push_back({"PrnSvjaz5 D 6, filled",
                   [=](Canvas& c, int32_t x, int32_t y) { svjaz(c, route(x, y), 6, 1); }});
  cells.push_back({"PrnSvjaz5 D 6, open",
                   [=](Canvas& c, int32_t x, int32_t y) { svjaz(c, route(x, y), 6, 0); }});
  cells.push_back({"PrnLotok5 W 4, S 12", [=](Canvas& c, int32_t x, int32_t y) {
                     const std::vector<Vertex> v = route(x, y);
                     source(c, v);
                     lotok(c, v, 4, 12);
                   }});
  cells.push_back({"PrnLotok5, a repeated third point", [=](Canvas& c, int32_t x, int32_t y) {
                     std::vector<Vertex> v = route(x, y);
                     // Indices 2 and 3 become the same point, which gives the sign a segment of
                     // zero length. Inserting an element of the vector into itself is allowed by
                     // std::vector.
                     v.insert(v.begin() + 2, v[2]);
                     source(c, v);
                     lotok(c, v, 4, 12);
                   }});

  // Close-ups: large supports and doubled heads on one bend.
  const auto bend = [](int32_t x, int32_t y) {
    // Three vertices, so there is a single bend, at (x - 10, y - 50).
    return std::vector<Vertex>{{x - 90, y + 60}, {x - 10, y - 50}, {x + 95, y + 10}};
  };
  cells.push_back({"PrnLotok5 W 8, S 30", [=](Canvas& c, int32_t x, int32_t y) {
                     source(c, bend(x, y));
                     lotok(c, bend(x, y), 8, 30);
                   }});
  cells.push_back({"PrnLep5 framed, double, arrows 14", [=](Canvas& c, int32_t x, int32_t y) {
                     lep5(c, bend(x, y), 8, 14, 14, 0, 1, 1);
                   }});

  // The slope symbols between two edges: one code of each form, step 12, pen size 16.
  for (const int32_t code : {382, 791, 850, 2800, 2440, 3530}) {
    cells.push_back({"PrnOtksSkala5 " + std::to_string(code), [=](Canvas& c, int32_t x, int32_t y) {
                       const std::vector<Vertex> top = topEdge(x, y);
                       // Not const, unlike the top edge: skala takes the bottom as a writable
                       // span. The grey line is drawn before the call and so shows the edge as
                       // built here.
                       std::vector<Vertex> bottom = bottomEdge(x, y);
                       source(c, bottom);
                       if (code == 2440) source(c, top);
                       const topo::Pen ink = c.pen();
                       skala(c, code, top, bottom, 12, 16);
                       c.setPen(ink);  // codes 2800 and friends leave their width behind
                     }});
  }

  // Fences on the route, with a break at the third vertex in the last one.
  cells.push_back({"PrnOgrada500 step 16, L 5", [=](Canvas& c, int32_t x, int32_t y) {
                     const std::vector<Vertex> v = route(x, y);
                     source(c, v);
                     ograda(c, 0, v, 16, 5);
                   }});
  cells.push_back({"PrnOgrada500 4730, pairs", [=](Canvas& c, int32_t x, int32_t y) {
                     const std::vector<Vertex> v = route(x, y);
                     source(c, v);
                     ograda(c, 4730, v, 16, 5);
                   }});
  cells.push_back({"PrnOgrada500, break at a vertex", [=](Canvas& c, int32_t x, int32_t y) {
                     std::vector<Vertex> v = route(x, y);
                     // A fifth vertex, so that three remain after the break at index 1; one vertex
                     // stands before it.
                     v.push_back({x + 40, y + 80});
                     source(c, v);
                     v[1].X = -1;
                     ograda(c, 0, v, 16, 5);
                   }});

  // 4 columns by 3 rows make 12 cells a page, so the 25 cells above fill two pages and start a
  // third.
  SheetLayout layout;
  layout.title = "Pathsigns: vertex and pole signs, slope marks and fences";
  layout.columns = 4;
  layout.rowsPerPage = 3;
  // drawSheet runs once, before the first name is printed; if it throws, no "wrote" line appears.
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

// Only describes the command; the plug-in is not opened until runPoles is called.
Command polesCommand() {
  return {
      "poles",
      "poles OUT.png|OUT.pdf|OUT.svg...: the vertex and pole signs, the slope marks between two "
      "edges and the fences",
      runPoles};
}

}  // namespace topohost
