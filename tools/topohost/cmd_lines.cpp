// topohost lines: the linear symbols' pen steps, dash walker, single elements and coded
// marks, drawn along a few polylines on labelled sheets.
#include <topokit/types.h>  // the point type of the polylines

#include <cmath>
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

using Walker = void(Canvas&, std::span<const Vertex>, double, double);
using Marks = void(Canvas&, int32_t, std::span<const Vertex>, double, double);
using Step = void(Canvas&, double&, double&, double&, double&);
using Blank = void(double&, double&, double&, double&);
// An element at (X, Y) turned to the line's direction A, sized for the sheet.
using Element = std::function<void(Canvas&, double X, double Y, double A)>;

const topo::Pen kGuide{0xB0B0B0, 1, topo::PenStyle::Solid};

// A line with three bends about the cell's centre.
std::vector<Vertex> zigzag(int32_t cx, int32_t cy) {
  // Spans 95 units to either side of the centre. About (100, 100) it runs (5, 140), (55, 50),
  // (105, 130), (150, 60), (195, 110).
  return {{cx - 95, cy + 40},
          {cx - 45, cy - 50},
          {cx + 5, cy + 30},
          {cx + 50, cy - 40},
          {cx + 95, cy + 10}};
}

// A gentle arc across the cell, in many short segments.
std::vector<Vertex> arc(int32_t cx, int32_t cy) {
  std::vector<Vertex> v;
  // Both ends are included, giving 25 points and 24 segments. At i = 0, t = -1.2 gives (cx - 93,
  // cy + 20); at i = 12, t = 0 gives (cx, cy - 50). Each segment is only some 10 units long, so a
  // mark or dash often has to carry over several of them.
  for (int i = 0; i <= 24; ++i) {
    const double t = -1.2 + 2.4 * i / 24;
    v.push_back({cx + static_cast<int32_t>(std::lround(100 * std::sin(t))),
                 cy + 60 - static_cast<int32_t>(std::lround(110 * std::cos(t)))});
  }
  return v;
}

// Draws the bare polyline in grey beneath a symbol and puts the caller's pen back, so the symbol
// keeps its own ink. V must hold at least one vertex.
void guide(Canvas& c, const std::vector<Vertex>& v) {
  const topo::Pen ink = c.pen();
  c.setPen(kGuide);
  c.moveTo(v[0].X, v[0].Y);
  for (size_t i = 1; i < v.size(); ++i) {
    // A negative X marks a break, not a place. Both segments that touch such a vertex are left
    // out: the pen moves to it, then moves on to the next vertex without drawing.
    if (v[i].X < 0 || v[i - 1].X < 0) {
      c.moveTo(v[i].X, v[i].Y);
    } else {
      c.lineTo(v[i].X, v[i].Y);
    }
  }
  c.setPen(ink);
}

// Places e every `every` units along the line, turned to the segment it falls on.
void alongLine(Canvas& c, const std::vector<Vertex>& v, double every, const Element& e) {
  // Distance still to go from the start of the current segment to the next element. Starting at
  // half a step keeps the first one off the line's end.
  double due = every / 2;
  for (size_t i = 1; i < v.size(); ++i) {
    const double dx = v[i].X - v[i - 1].X, dy = v[i].Y - v[i - 1].Y;
    const double len = std::hypot(dx, dy);
    const double a = std::atan2(dy, dx);
    // One segment may take several elements or none. The loop leaves due above len, so due stays
    // positive for the next segment, and a segment of no length places nothing and never divides
    // by zero. Every must be positive, or the loop would not end.
    for (; due <= len; due += every)
      e(c, v[i - 1].X + dx * due / len, v[i - 1].Y + dy * due / len, a);
    // Carries the rest of the step over the vertex. With steps of 40 and segments of 10, due goes
    // 20, 10, then an element falls at the end of the second segment and due becomes 50 - 10 = 40.
    due -= len;
  }
}

// Collects the cells first; their drawing code is only stored here and needs the plug-in's
// functions later, so ps has to stay in scope until drawSheet is done.
int runLines(const std::vector<std::string>& args) {
  requireOutputs(args, 1);
  const Plugin ps("Pathsigns.so");
  const auto ruslo = ps.fn<topokit::PrnRusloFn>(topokit::kPrnRuslo);
  const auto otkos = ps.fn<topokit::PrnOtkos5Fn>(topokit::kPrnOtkos5);
  const auto shtrih = ps.fn<topokit::ShtrihFn>(topokit::kShtrih);
  const auto probel = ps.fn<topokit::ProbelFn>(topokit::kProbel);

  std::vector<Cell> cells;
  cells.push_back({"PrnRuslo gap 6, dash 14",
                   [=](Canvas& c, int32_t x, int32_t y) { ruslo(c, zigzag(x, y), 6, 14); }});
  cells.push_back({"PrnRuslo 4/20, break at a vertex", [=](Canvas& c, int32_t x, int32_t y) {
                     std::vector<Vertex> v = zigzag(x, y);
                     guide(c, v);
                     // Set after the guide is drawn, so the grey line shows the whole zigzag while
                     // ruslo gets the line with its middle vertex as a break.
                     v[2].X = -1;
                     ruslo(c, v, 4, 20);
                   }});
  cells.push_back({"Shtrih and Probel, spiral", [=](Canvas& c, int32_t x, int32_t y) {
                     // The position lives outside the loop and carries from one step to the next.
                     // Length and angle are made anew each time: lengths grow from 2 to 16.75, and
                     // the direction turns 0.35 radians a step, a little over three turns in all.
                     double px = x, py = y;
                     for (int i = 0; i < 60; ++i) {
                       double len = 2 + i * 0.25, a = i * 0.35;
                       if (i % 2 == 0) {
                         // Even steps get the canvas and can draw; odd ones work on the position
                         // alone, which leaves the gaps between strokes.
                         shtrih(c, px, py, len, a);
                       } else {
                         probel(px, py, len, a);
                       }
                     }
                   }});

  // The single elements, each along the arc, with the line's direction to the right.
  const auto fn5 = [&](const char* n) {
    // The signature is spelled out here, so it must match the named function exactly. Copies of
    // this lambda still refer to ps, and the elements that call it look the name up anew for each
    // placement.
    return ps.fn<void(Canvas&, double, double, double, double)>(n);
  };
  const auto fn6 = [&](const char* n) {
    return ps.fn<void(Canvas&, double, double, double, double, double)>(n);
  };
  const auto fnB = [&](const char* n) {
    // Here the elements pass the angle before the length, the reverse of the fn5 ones. All are
    // doubles, so the compiler would not notice a swap.
    return ps.fn<void(Canvas&, double, double, double, double, uint8_t)>(n);
  };
  const auto otks = ps.fn<topokit::PrnOtksFn>(topokit::kPrnOtks);
  const auto ukrp = ps.fn<topokit::PrnOtksUkrpFn>(topokit::kPrnOtksUkrp);
  const auto bereg = ps.fn<topokit::BeregUkrpFn>(topokit::kBeregUkrp);
  const auto circle = ps.fn<topokit::CircleMFn>(topokit::kCircleM);
  const auto valik = ps.fn<topokit::ValikFn>(topokit::kValik);
  const auto zapoved = ps.fn<topokit::PrnZapovedFn>(topokit::kPrnZapoved);
  const auto porogi = ps.fn<topokit::PorogiFn>(topokit::kPorogi);
  // Shares its signature with Perekat and the two PrnOtmel functions but not its argument order:
  // the angle comes last here, while the others take it right after the size.
  const auto podprn = fn6("PrnPodprn");
  const auto gryada = ps.fn<topokit::GryadaKamFn>(topokit::kGryadaKam);
  const auto perekat = fn6("Perekat");
  const auto otmel = fn6("PrnOtmel");
  const auto otmelNew = fn6("PrnOtmelNew");
  const auto rodnik = ps.fn<topokit::PrnRodnikLFn>(topokit::kPrnRodnikL);
  const auto arier = fnB("strlkarier");
  const auto avan = fnB("strlkavan");
  // The label repeats the sizes passed in its lambda, so change the two together. Elements given a
  // + M_PI / 2 are turned a quarter turn from the line, the others follow it.
  const std::vector<std::pair<std::string, Element>> elements = {
      {"PrnOtks 10",
       [=](Canvas& c, double x, double y, double a) { otks(c, x, y, 10, a + M_PI / 2); }},
      {"PrnOtksUkrp 8, R 2",
       [=](Canvas& c, double x, double y, double a) { ukrp(c, x, y, 8, a + M_PI / 2, 2); }},
      {"BeregUkrp 8, R 3",
       [=](Canvas& c, double x, double y, double a) { bereg(c, x, y, 8, a + M_PI / 2, 3); }},
      {"CircleM 4", [=](Canvas& c, double x, double y, double) { circle(c, x, y, 4); }},
      {"Tramvay 8 across",
       [=](Canvas& c, double x, double y, double a) { fn5("Tramvay")(c, x, y, 8, a + M_PI / 2); }},
      {"Krest 7", [=](Canvas& c, double x, double y, double a) { fn5("Krest")(c, x, y, 7, a); }},
      {"Monorels 12",
       [=](Canvas& c, double x, double y, double a) { fn5("Monorels")(c, x, y, 12, a); }},
      {"Valik 10", [=](Canvas& c, double x, double y, double a) { valik(c, x, y, 10, a, 0); }},
      {"PrnZapoved 10, right",
       [=](Canvas& c, double x, double y, double a) { zapoved(c, x, y, 10, a, 1); }},
      {"LotokLes 7",
       [=](Canvas& c, double x, double y, double a) { fn5("LotokLes")(c, x, y, 7, a); }},
      {"Porogi 6, K 2", [=](Canvas& c, double x, double y, double a) { porogi(c, x, y, 6, a, 2); }},
      {"StenkaPodporn 10",
       [=](Canvas& c, double x, double y, double a) { fn5("StenkaPodporn")(c, x, y, 10, a); }},
      {"PrnPodprn 12, W 5",
       [=](Canvas& c, double x, double y, double a) { podprn(c, x, y, 12, 5, a); }},
      {"GryadaKam 6, K 2, both sides",
       [=](Canvas& c, double x, double y, double a) {
         // Two calls at the same spot, differing only in the last argument, give the two sides
         // named in the label.
         gryada(c, x, y, 6, a, 2, 0);
         gryada(c, x, y, 6, a, 2, 1);
       }},
      {"OgradaMetall 7",
       [=](Canvas& c, double x, double y, double a) { fn5("OgradaMetall")(c, x, y, 7, a); }},
      {"Estakada 4",
       [=](Canvas& c, double x, double y, double a) { fn5("Estakada")(c, x, y, 4, a); }},
      {"PrnOtmelNew 9, R 2",
       [=](Canvas& c, double x, double y, double a) { otmelNew(c, x, y, 9, a, 2); }},
      {"PrnOtmel 24, D 3",
       [=](Canvas& c, double x, double y, double a) { otmel(c, x, y, 24, a, 3); }},
      {"Perekat R 10",
       [=](Canvas& c, double x, double y, double a) { perekat(c, x, y, 10, a, a + M_PI / 2); }},
      {"PrnRodnikL 4",
       [=](Canvas& c, double x, double y, double a) {
         // This function takes whole coordinates; rounding keeps the mark within half a unit of
         // its place, where a plain cast would cut toward zero.
         rodnik(c, static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y)), 4,
                a);
       }},
      {"strlkarier 10, double",
       [=](Canvas& c, double x, double y, double a) { arier(c, x, y, a, 10, 1); }},
      {"strlkavan 10, double",
       [=](Canvas& c, double x, double y, double a) { avan(c, x, y, a, 10, 1); }},
  };
  for (const auto& [label, e] : elements) {
    cells.push_back({label, [e](Canvas& c, int32_t x, int32_t y) {
                       const std::vector<Vertex> v = arc(x, y);
                       guide(c, v);
                       // The arc is about 249 units long, so a step of 40 places six elements, at
                       // 20, 60, 100, 140, 180 and 220.
                       alongLine(c, v, 40, e);
                     }});
  }

  // The coded marks, one code of each form, along the zigzag (step 16, size 6).
  const int32_t codes[] = {382,  791,  850,  1350, 3970, 1962, 3860, 1581, 1610,
                           1920, 2541, 1680, 1960, 2040, 2421, 2440, 2420, 3510,
                           4720, 4721, 4740, 4754, 4763, 4770, 4860};
  // The smaller sizes even out the tall forms: 3 times four and 2 times six both come to 12. Only
  // a size other than 6 is added to the label, as in "PrnOtkos5 2420, size 3".
  for (const int32_t code : codes) {
    // The ridges and rapids stand four and six sizes tall.
    const double len = code == 2420 ? 3 : code == 3510 ? 2 : 6;
    cells.push_back({"PrnOtkos5 " + std::to_string(code) +
                         (len != 6 ? ", size " + std::to_string(static_cast<int>(len)) : ""),
                     [=](Canvas& c, int32_t x, int32_t y) {
                       const std::vector<Vertex> v = zigzag(x, y);
                       // Code 4754 gets no grey line, so its cell shows just what otkos draws.
                       if (code != 4754) guide(c, v);
                       otkos(c, code, v, 16, len);
                     }});
  }
  cells.push_back({"PrnOtkos5 1680, short line", [=](Canvas& c, int32_t x, int32_t y) {
                     // A line of 40 units with a step of 30 has room for one full step but not for
                     // two, which tries the walker where the line ends early.
                     const std::vector<Vertex> v = {{x - 20, y}, {x + 20, y}};
                     guide(c, v);
                     otkos(c, 1680, v, 30, 10);
                   }});

  SheetLayout layout;
  layout.title = "Pathsigns: pen steps, dashes, line elements and coded marks";
  // Four columns by three rows make twelve cells a page, so the 51 cells gathered above run to a
  // fifth page.
  layout.columns = 4;
  layout.rowsPerPage = 3;
  // The cells are drawn inside this call, in the formats of the output names given, and each file
  // it reports is listed.
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command linesCommand() {
  return {
      "lines",
      "lines OUT.png|OUT.pdf|OUT.svg...: the dash walker, the line elements and the coded marks "
      "along polylines",
      runLines};
}

}  // namespace topohost
