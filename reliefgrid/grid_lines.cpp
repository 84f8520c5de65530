#include "grid_lines.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/errors.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

using LD = long double;

// One edge point: the crossing of the edge with the probe P-Q, or Fallback where the edge
// passes outside the probe.
RDn onEdge(EdgeCrossings& edge, LD px, LD py, LD qx, LD qy, const RDn& fallback) {
  double x = 0, y = 0;
  bool found = false;
  edge.cross(static_cast<double>(px), static_cast<double>(py), static_cast<double>(qx),
             static_cast<double>(qy), x, y, found);
  return found ? RDn{x, y} : fallback;
}

void checkCount(size_t count, const char* edge) {
  if (count >= static_cast<size_t>(kMaxGridPoints))
    throw MathError(std::string("SetkaVysot: the step gives more than ") +
                    std::to_string(kMaxGridPoints) + " points on the " + edge + " edge");
}

// Room for the points of an edge of this length at this step, and its extra element, so
// that the vector is allocated once; what it cannot tell (a length that is no number, a
// count beyond the bound) gets no room in advance.
size_t room(LD length, LD step) {
  const LD n = length / step + 3;
  return n > 0 && n < kMaxGridPoints ? static_cast<size_t>(n) : 0;
}

Point toCanvas(const RDn& p) {
  return {Round((p.Y - static_cast<LD>(VYmin)) * VMasht),
          Round((static_cast<LD>(VXmax) - p.X) * VMasht)};
}

}  // namespace

std::vector<RDn> gridFrame(std::span<const RDn> Corners) {
  std::vector<RDn> f(4);
  if (VMode == 2) {
    if (Corners.size() < 4)
      throw topo::RangeError("SetkaVysot: the frame needs four corners, " +
                              std::to_string(Corners.size()) + " given");
    for (size_t i = 0; i < 4; ++i) {
      Mblxy(Corners[i].X, Corners[i].Y, VL0, f[i].X, f[i].Y);
      f[i].Y = static_cast<double>(f[i].Y + static_cast<LD>(FalseEasting));
    }
  } else {
    f = {{VXmax, VYmin}, {VXmax, VYmax}, {VXmin, VYmax}, {VXmin, VYmin}};
  }
  for (const RDn& p : f)
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
      throw MathError("SetkaVysot: the frame has a corner that is not a finite point");
  return f;
}

}  // namespace topo

using topo::LD;
using topo::RDn;

void SetkaVysot(double Step, std::span<const RDn> Corners, std::vector<RDn>& West,
                std::vector<RDn>& East, std::vector<RDn>& North, std::vector<RDn>& South) {
  // The edges end only when the points pass the southern corners.
  if (!(Step > 0) || !std::isfinite(4 * static_cast<LD>(Step)) || !std::isfinite(Step))
    throw topo::MathError("SetkaVysot: the grid step must be a positive number, not " +
                          topo::formatShortest(Step));
  const std::vector<RDn> f = topo::gridFrame(Corners);
  const RDn &f0 = f[0], &f1 = f[1], &f2 = f[2], &f3 = f[3];
  const LD step = Step;

  topo::EdgeCrossings westEdge(f0.X, f0.Y, f3.X, f3.Y), eastEdge(f1.X, f1.Y, f2.X, f2.Y),
      southEdge(f3.X, f3.Y, f2.X, f2.Y), northEdge(f0.X, f0.Y, f1.X, f1.Y);
  std::vector<RDn> west;
  west.reserve(topo::room(f0.X - static_cast<LD>(f3.X), step));
  do {
    topo::checkCount(west.size(), "west");
    const LD x = f0.X - west.size() * step;
    west.push_back(topo::onEdge(westEdge, x, f0.Y - 2 * step, x, f0.Y + 2 * step,
                                {static_cast<double>(x), f0.Y}));
  } while (west.back().X > f3.X);
  if (west.back().X < f3.X) west.back() = f3;
  const size_t m = west.size();
  west.emplace_back();

  std::vector<RDn> east(m);
  for (size_t k = 0; k < m; ++k) {
    const LD x = f1.X - k * step;
    east[k] = topo::onEdge(eastEdge, x, f2.Y - 2 * step, x, f2.Y + 2 * step,
                           {static_cast<double>(x), f2.Y});
  }
  if (east[m - 1].X < f2.X) east[m - 1] = f2;

  std::vector<RDn> south;
  south.reserve(topo::room(f2.Y - static_cast<LD>(f3.Y), step));
  do {
    topo::checkCount(south.size(), "south");
    const LD y = f3.Y + south.size() * step;
    south.push_back(topo::onEdge(southEdge, f3.X + 2 * step, y, f3.X - 2 * step, y,
                                 {f3.X, static_cast<double>(y)}));
  } while (south.back().Y < f2.Y);
  if (south.back().Y > f2.Y) south.back() = f2;
  const size_t c = south.size();
  south.emplace_back();

  // A frame of no width has a single south point and nothing to spread over the north.
  if (c < 2) throw topo::MathError("SetkaVysot: the frame has no width");
  const LD d = static_cast<double>(topo::divide(f1.Y - static_cast<LD>(f0.Y), c - 1));
  std::vector<RDn> north(c);
  for (size_t k = 0; k < c; ++k) {
    const LD y = f0.Y + k * d;
    north[k] =
        topo::onEdge(northEdge, f1.X - 2 * d, y, f1.X + 2 * d, y, {f1.X, static_cast<double>(y)});
  }
  north[c - 1].X = f1.X;
  if (north[c - 1].Y > f1.Y) north[c - 1].Y = f1.Y;

  topo::VCorners = f;
  West = std::move(west);
  East = std::move(east);
  North = std::move(north);
  South = std::move(south);
}

void ShowSetka(topo::Canvas& Canvas, std::span<const RDn> West, std::span<const RDn> East,
               std::span<const RDn> North, std::span<const RDn> South) {
  if (South.size() < North.size() || West.size() < East.size())
    throw topo::RangeError(
        "ShowSetka: " + std::to_string(North.size()) + " north, " + std::to_string(South.size()) +
        " south, " + std::to_string(East.size()) + " east and " + std::to_string(West.size()) +
        " west points: each line needs both its ends");
  // Every end is converted before the first stroke, so a point off the canvas's range
  // leaves the canvas untouched.
  std::vector<std::pair<topo::Point, topo::Point>> lines;
  lines.reserve(North.size() + East.size());
  for (size_t k = 0; k < North.size(); ++k)
    lines.emplace_back(topo::toCanvas(North[k]), topo::toCanvas(South[k]));
  for (size_t k = 0; k < East.size(); ++k)
    lines.emplace_back(topo::toCanvas(West[k]), topo::toCanvas(East[k]));
  for (const auto& [from, to] : lines) {
    Canvas.moveTo(from.x, from.y);
    Canvas.lineTo(to.x, to.y);
  }
  topo::VCorners.clear();
}
