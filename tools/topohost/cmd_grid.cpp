// topohost grid: the coordinate grid lines of a sheet frame, computed and drawn by
// Reliefgrid.so as the editor has it do: the map window and the coordinate mode are
// fed through the setters, SetkaVysot finds the ends of the lines on the four edges and
// ShowSetka draws them on the page. The frame itself is drawn around them for reference.
#include <topokit/types.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "args.h"
#include "canvas/qt_canvas.h"
#include "dialog_run.h"
#include "host.h"
#include "text/text.h"

namespace topohost {

namespace {

using topo::RDn;

constexpr double kFalseEasting = 500000.0;
constexpr int kDrawing = 900;  // the frame's longer side on the page, pixels
constexpr int kMargin = 60;

const char* const kUsage =
    "grid OUT.png|OUT.pdf|OUT.svg STEP --rect XMAX XMIN YMAX YMIN | --geo NORTH SOUTH WEST EAST "
    "L0: the grid lines of a sheet frame (metres; degrees, decimal or D:M:S)";

// How far from L0 a corner may lie: the zone and its overlap, as for gk.
constexpr double kMaxOffAxial = 6 * std::numbers::pi / 180 + 1e-7;

struct Frame {
  std::vector<RDn> corners;  // as SetkaVysot is given them (B, L in geographic mode)
  std::vector<RDn> plane;    // NW, NE, SE, SW in plane metres with the false easting
  uint8_t mode = 0;
  double l0 = 0;
};

Frame readFrame(const Plugin& grid, const std::vector<std::string>& a) {
  Frame f;
  if (a[2] == "--rect") {
    requireCount(a, 7, 7, "OUT STEP --rect XMAX XMIN YMAX YMIN");
    const double xmax = number(a[3], argument(4, "XMAX")), xmin = number(a[4], argument(5, "XMIN"));
    const double ymax = number(a[5], argument(6, "YMAX")), ymin = number(a[6], argument(7, "YMIN"));
    f.plane = {{xmax, ymin}, {xmax, ymax}, {xmin, ymax}, {xmin, ymin}};
    return f;
  }
  if (a[2] == "--geo") {
    requireCount(a, 8, 8, "OUT STEP --geo NORTH SOUTH WEST EAST L0");
    const double n = latitude(grid, a[3], argument(4, "NORTH"));
    const double s = latitude(grid, a[4], argument(5, "SOUTH"));
    const double w = longitude(grid, a[5], argument(6, "WEST"));
    const double e = longitude(grid, a[6], argument(7, "EAST"));
    if (!(n > s))
      throw Failure("NORTH " + topo::quoteInput(a[3]) + " must lie north of SOUTH " +
                    topo::quoteInput(a[4]));
    if (!(std::remainder(e - w, 2 * std::numbers::pi) > 0))
      throw Failure("EAST " + topo::quoteInput(a[6]) + " must lie east of WEST " +
                    topo::quoteInput(a[5]));
    f.mode = 2;
    f.l0 = longitude(grid, a[7], argument(8, "L0"));
    for (const auto& [edge, text] : {std::pair{w, a[5]}, std::pair{e, a[6]}})
      if (std::fabs(std::remainder(edge - f.l0, 2 * std::numbers::pi)) > kMaxOffAxial)
        throw Failure("the meridian " + topo::quoteInput(text) + " lies more than 6° from L0 " +
                      topo::quoteInput(a[7]) + ", beyond what one zone's plane serves");
    f.corners = {{n, w}, {n, e}, {s, e}, {s, w}};
    const auto mblxy = grid.fn<topokit::MblxyFn>(topokit::kMblxy);
    for (const RDn& c : f.corners) {
      RDn p;
      mblxy(c.X, c.Y, f.l0, p.X, p.Y);
      p.Y += kFalseEasting;
      f.plane.push_back(p);
    }
    return f;
  }
  if (a[2].starts_with("-")) unknownOption(a[2]);
  throw Failure("argument 3 is '" + topo::quoteInput(a[2]) + "'; give --rect or --geo there");
}

int runGrid(const std::vector<std::string>& args) {
  if (args.size() < 3)
    requireCount(args, 7, 8,
                 "OUT STEP, then --rect XMAX XMIN YMAX YMIN or --geo NORTH SOUTH "
                 "WEST EAST L0");
  const std::string out = args[0];
  topo::pageFormatOf(out);  // a name it cannot write is refused before any work
  const double step = number(args[1], argument(2, "the step"));
  const Plugin grid("Reliefgrid.so");
  const Frame f = readFrame(grid, args);

  double xmax = -INFINITY, xmin = INFINITY, ymax = -INFINITY, ymin = INFINITY;
  for (const RDn& p : f.plane) {
    xmax = std::max(xmax, p.X), xmin = std::min(xmin, p.X);
    ymax = std::max(ymax, p.Y), ymin = std::min(ymin, p.Y);
  }
  if (!(xmax > xmin) || !(ymax > ymin)) throw Failure("the frame has no height or width");
  const long double masht = kDrawing / std::max(xmax - xmin, ymax - ymin);
  const int width = static_cast<int>(std::lround((ymax - ymin) * masht)) + 2 * kMargin;
  const int height = static_cast<int>(std::lround((xmax - xmin) * masht)) + 2 * kMargin;

  // A rectangular frame is the map window itself; for the page the window then grows
  // by the margin, so that the frame's edges lie inside the picture.
  grid.fn<topokit::SetCoordModeFn>(topokit::kSetCoordMode)(f.mode, f.l0);
  const auto setWindow = grid.fn<topokit::SetMapWindowFn>(topokit::kSetMapWindow);
  setWindow(xmax, xmin, ymax, ymin, masht);
  std::vector<RDn> west, east, north, south;
  grid.fn<topokit::SetkaVysotFn>(topokit::kSetkaVysot)(step, f.corners, west, east, north, south);
  const double m = kMargin / static_cast<double>(masht);
  setWindow(xmax + m, xmin - m, ymax + m, ymin - m, masht);

  startApplication("grid", true);  // the caption's fonts; a file needs no display
  topo::PageOutput page(out, width, height);
  topo::Canvas& c = page.canvas();
  c.setBrush({0xFFFFFF, topo::BrushStyle::Solid});
  c.setPen({0xFFFFFF, 1, topo::PenStyle::Clear});
  c.fillRect(0, 0, width, height);
  c.setPen({0x000000, 1, topo::PenStyle::Solid});
  grid.fn<topokit::ShowSetkaFn>(topokit::kShowSetka)(c, west, east, north, south);

  // The frame, in red over the lines.
  c.setPen({0x0000C0, 2, topo::PenStyle::Solid});
  auto at = [&](const RDn& p) {
    return topo::Point{static_cast<int32_t>(std::lround((p.Y - (ymin - m)) * masht)),
                       static_cast<int32_t>(std::lround(((xmax + m) - p.X) * masht))};
  };
  const topo::Point last = at(f.plane[3]);
  c.moveTo(last.x, last.y);
  for (const RDn& p : f.plane) {
    const topo::Point q = at(p);
    c.lineTo(q.x, q.y);
  }
  c.setFont({"Sans", 14, false, false, 0x000000});
  c.textOut(kMargin, 10,
            "step " + shortest(step) + " m: " + std::to_string(east.size()) + " lines across, " +
                std::to_string(north.size()) + " lines down");
  std::vector<std::string> files;
  {
    const SignalsHeld held;  // the file is written whole or not at all
    files = page.finish();
  }
  for (const std::string& file : files) std::printf("wrote %s\n", file.c_str());
  std::printf("west/east ends: %zu, south/north ends: %zu\n", east.size(), north.size());
  const auto end = [](const RDn& p) { return fixed(p.X, 3) + " " + fixed(p.Y, 3); };
  for (size_t k = 0; k < north.size(); ++k)
    std::printf("  N-S %2zu: %s -> %s\n", k, end(north[k]).c_str(), end(south[k]).c_str());
  for (size_t k = 0; k < east.size(); ++k)
    std::printf("  W-E %2zu: %s -> %s\n", k, end(west[k]).c_str(), end(east[k]).c_str());
  return 0;
}

}  // namespace

Command gridCommand() { return {"grid", kUsage, runGrid}; }

}  // namespace topohost
