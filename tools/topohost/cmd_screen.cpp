// topohost screen: the screen symbols of Screensigns on one labelled sheet, each drawn
// the way the editor asks for it (the line first where the host draws one, then the
// symbol); and, on request, whether loading the plug-in bound the dialog library.
#include <dlfcn.h>
#include <topokit/types.h>

#include <cmath>
#include <cstdio>
#include <span>
#include <vector>

#include "args.h"
#include "canvas/canvas.h"
#include "host.h"
#include "loader/dynlib.h"
#include "sheet.h"
#include "text/text.h"

namespace topohost {

namespace {

using topo::Canvas;
using topo::RDn;
using topo::RNn;
using Line = std::vector<RNn>;

using PlacerFn = void(Canvas&, int32_t, std::span<const RNn>, int32_t);
using LineFn = void(Canvas&, std::span<const RNn>);
using CodedLineFn = void(Canvas&, std::span<const RNn>, int32_t);
using CircleFn = void(Canvas&, std::span<const RNn>, uint8_t, int32_t, std::span<const RDn>, double,
                      double, double, int32_t);
using RectFn = void(std::vector<RDn>&);

// Whether a Sheetdialogs.so from either folder that Screensigns.so looks in (the
// program's, its own) is in the process.
bool sheetdialogsLoaded() {
  const std::string own = pluginPath("Screensigns.so");
  for (const std::string& folder : {topo::programFolder(), own.substr(0, own.rfind('/') + 1)}) {
    void* h = dlopen((folder + "Sheetdialogs.so").c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr) {
      dlclose(h);
      return true;
    }
  }
  return false;
}

// A wavy line across the cell, with a break point when asked.
Line wave(int32_t cx, int32_t cy, bool broken = false) {
  Line l{{cx - 100, cy + 30},
         {cx - 50, cy - 30},
         {cx, cy + 20},
         {cx + 50, cy - 25},
         {cx + 100, cy + 10}};
  if (broken) l.insert(l.begin() + 2, RNn{-1, 0});
  return l;
}

void drawLine(Canvas& c, const Line& l) {
  bool down = false;
  for (const RNn& p : l) {
    if (p.X < 0) {
      down = false;
      continue;
    }
    if (down)
      c.lineTo(p.X, p.Y);
    else
      c.moveTo(p.X, p.Y);
    down = true;
  }
}

// The screen pixel (x, y) as a map point with Scale 1, X0 = Y0 = 0 and no offset.
RDn mapOf(RNn p) { return {-static_cast<double>(p.Y), static_cast<double>(p.X)}; }

// Three points of a circle of radius 70 about the cell's centre, clockwise on the screen.
Line threeOnCircle(int32_t cx, int32_t cy) {
  Line l;
  for (double deg : {-80.0, 30.0, 150.0}) {
    const double a = deg * M_PI / 180;
    l.push_back({cx + static_cast<int32_t>(std::lround(70 * std::cos(a))),
                 cy + static_cast<int32_t>(std::lround(70 * std::sin(a)))});
  }
  return l;
}

void marks(Canvas& c, const Line& l) {
  for (const RNn& p : l) c.rectangle(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
}

int runScreen(const std::vector<std::string>& args) {
  if (args.size() == 1 && args[0] == "--binding") {
    const bool before = sheetdialogsLoaded();
    const Plugin ss("Screensigns.so");
    const bool after = sheetdialogsLoaded();
    std::printf("Sheetdialogs.so before loading Screensigns.so: %s; after: %s\n",
                before ? "loaded" : "not loaded", after ? "loaded" : "not loaded");
    if (before || !after)
      throw Failure("--binding: loading Screensigns.so did not bind Sheetdialogs.so");
    return 0;
  }
  if (args.empty())
    throw Failure("name at least one output file (.png, .pdf or .svg), or --binding");
  if (args[0] == "--binding") requireCount(args, 1, 1, "--binding alone");
  requireOutputs(args, 1);
  const Plugin ss("Screensigns.so");
  const auto comOtkos = ss.fn<topokit::ComOtkosFn>(topokit::kComOtkos);
  const auto comOtkos5 = ss.fn<topokit::ComOtkos5Fn>(topokit::kComOtkos5);
  std::vector<Cell> cells;
  const auto placer = [&](const char* name, PlacerFn* f, int32_t code, bool twoPoints = false) {
    cells.push_back(
        {std::string(name) + " " + std::to_string(code) + (twoPoints ? ", 2 points" : ""),
         [=](Canvas& c, int32_t x, int32_t y) {
           const Line l = twoPoints ? Line{{x - 80, y + 20}, {x + 80, y - 20}} : wave(x, y);
           drawLine(c, l);
           f(c, code, l, 10);
         }});
  };
  for (int32_t code : {401, 770, 905, 1446, 1494, 1651, 1351, 1372, 1392, 1754, 2560})
    placer("ComOtkos", comOtkos, code);
  placer("ComOtkos", comOtkos, 411, true);
  placer("ComOtkos", comOtkos, 1446, true);
  for (int32_t code : {2440, 4600, 3510, 999}) placer("ComOtkos5", comOtkos5, code);

  const auto line = [&](const std::string& label, LineFn* f, bool broken = false) {
    cells.push_back({label, [=](Canvas& c, int32_t x, int32_t y) { f(c, wave(x, y, broken)); }});
  };
  const auto coded = [&](const char* name, CodedLineFn* f, int32_t code, bool broken = false) {
    cells.push_back({std::string(name) + " " + std::to_string(code) + (broken ? ", broken" : ""),
                     [=](Canvas& c, int32_t x, int32_t y) { f(c, wave(x, y, broken), code); }});
  };
  line("D_Kontset", ss.fn<topokit::D_KontsetFn>(topokit::kD_Kontset));
  line("TramLine, broken", ss.fn<topokit::TramLineFn>(topokit::kTramLine), true);
  for (int32_t code : {3860, 3970, 4740, 4741})
    coded("D_Polosa", ss.fn<topokit::D_PolosaFn>(topokit::kD_Polosa), code);
  coded("D_Lep", ss.fn<topokit::D_LepFn>(topokit::kD_Lep), 0);
  coded("D_Lep", ss.fn<topokit::D_LepFn>(topokit::kD_Lep), 1152);
  const auto plosh = ss.fn<topokit::PloshFn>(topokit::kPlosh);
  cells.push_back({"Plosh (open ring closed)", [=](Canvas& c, int32_t x, int32_t y) {
                     Line ring{{x - 80, y - 50},
                               {x + 60, y - 70},
                               {x + 90, y + 40},
                               {x - 20, y + 70},
                               {x - 90, y + 20}};
                     uint8_t done = 0;
                     plosh(c, ring, static_cast<int32_t>(ring.size()), done);
                   }});
  line("Cimetier", ss.fn<topokit::CimetierFn>(topokit::kCimetier));
  const auto figures = ss.fn<topokit::FiguresFn>(topokit::kFigures);
  cells.push_back(
      {"Figures 3 and 4", [=](Canvas& c, int32_t x, int32_t y) {
         figures(c, 3,
                 Line{{x - 90, y - 40}, {x - 20, y - 50}, {x - 10, y + 40}, {x - 80, y + 30}});
         figures(c, 4, Line{{x + 10, y + 40}, {x + 50, y - 50}, {x + 90, y + 40}});
       }});
  line("Vynoska", ss.fn<topokit::VynoskaFn>(topokit::kVynoska));

  const auto segment = [&](const std::string& label, LineFn* f) {
    cells.push_back({label, [=](Canvas& c, int32_t x, int32_t y) {
                       f(c, Line{{x - 70, y + 40}, {x + 70, y - 30}});
                     }});
  };
  segment("NaprTechen", ss.fn<topokit::NaprTechenFn>(topokit::kNaprTechen));
  segment("Drenaj", ss.fn<topokit::DrenajFn>(topokit::kDrenaj));
  segment("D_PerehodPK", ss.fn<topokit::D_PerehodPKFn>(topokit::kD_PerehodPK));
  segment("MestoShirn", ss.fn<topokit::MestoShirnFn>(topokit::kMestoShirn));
  segment("Parnik", ss.fn<topokit::ParnikFn>(topokit::kParnik));
  segment("MostPesh", ss.fn<topokit::MostPeshFn>(topokit::kMostPesh));
  const auto mostOs = ss.fn<topokit::MostOsFn>(topokit::kMostOs);
  for (int32_t code : {0, 1574})
    cells.push_back({"MostOs " + std::to_string(code), [=](Canvas& c, int32_t x, int32_t y) {
                       mostOs(c, Line{{x - 70, y + 40}, {x + 70, y - 30}}, code);
                     }});
  const auto rodnik = ss.fn<topokit::RodnikLFn>(topokit::kRodnikL);
  cells.push_back({"RodnikL 6, 0 and 60 degrees", [=](Canvas& c, int32_t x, int32_t y) {
                     rodnik(c, x - 50, y - 40, 6, 0.0);
                     rodnik(c, x + 40, y - 40, 6, M_PI / 3);
                   }});
  const auto eshl = ss.fn<topokit::EshlLineDispFn>(topokit::kEshlLineDisp);
  cells.push_back({"EshlLineDisp", [=](Canvas& c, int32_t x, int32_t y) { eshl(c, x - 120, y); }});

  const auto krug = ss.fn<topokit::KrugDFn>(topokit::kKrugD);
  const auto duga = ss.fn<topokit::DugaDFn>(topokit::kDugaD);
  const auto circle = [&](const std::string& label, CircleFn* f, uint8_t kind, bool reversed) {
    cells.push_back({label, [=](Canvas& c, int32_t x, int32_t y) {
                       Line scr = threeOnCircle(x, y);
                       if (reversed) std::swap(scr[0], scr[2]);
                       std::vector<RDn> map;
                       for (const RNn& p : scr) map.push_back(mapOf(p));
                       f(c, scr, kind, 0, map, 1, 0, 0, 0);
                       marks(c, scr);
                     }});
  };
  circle("KrugD 11", krug, 11, false);
  circle("KrugD 0, counterclockwise", krug, 0, true);
  circle("DugaD 2", duga, 2, false);
  circle("DugaD 2, reversed", duga, 2, true);
  circle("DugaD 0 (chord)", duga, 0, false);
  const auto centr = ss.fn<topokit::CentrFn>(topokit::kCentr);
  cells.push_back({"Centr (host marks the centre)", [=](Canvas& c, int32_t x, int32_t y) {
                     const Line scr = threeOnCircle(x, y);
                     marks(c, scr);
                     int32_t sx = 0, sy = 0;
                     // Scale 1 and the origin at the canvas corner: x = Y, y = -X.
                     centr(scr, 3, 1, 0, 0, sx, sy);
                     c.ellipse(sx - 3, sy - 3, sx + 3, sy + 3);
                   }});
  const auto rectM = ss.fn<topokit::RectMFn>(topokit::kRectM);
  const auto rectMDop = ss.fn<topokit::RectMDopFn>(topokit::kRectMDop);
  const auto rect = [&](const std::string& label, RectFn* f) {
    cells.push_back({label, [=](Canvas& c, int32_t x, int32_t y) {
                       const Line given{{x - 70, y + 20}, {x + 40, y + 60}, {x + 60, y - 30}};
                       std::vector<RDn> map;
                       for (const RNn& p : given) map.push_back(mapOf(p));
                       map.push_back({});
                       f(map);
                       Line ring;
                       for (const RDn& m : map)
                         ring.push_back({static_cast<int32_t>(std::lround(m.Y)),
                                         static_cast<int32_t>(std::lround(-m.X))});
                       ring.push_back(ring[0]);
                       drawLine(c, ring);
                       marks(c, given);
                     }});
  };
  rect("RectMDop (given points boxed)", rectMDop);
  rect("RectM (given points boxed)", rectM);

  SheetLayout layout;
  layout.title = "Screensigns: screen symbols";
  layout.columns = 5;
  layout.cellWidth = 260;
  layout.cellHeight = 200;
  for (const std::string& f : drawSheet(layout, cells, args)) std::printf("wrote %s\n", f.c_str());
  return 0;
}

}  // namespace

Command screenCommand() {
  return {
      "screen",
      "screen OUT.png|OUT.pdf|OUT.svg... | screen --binding: the screen symbols of Screensigns; "
      "--binding tells whether loading it bound Sheetdialogs.so",
      runScreen};
}

}  // namespace topohost
