#include "hatching.h"

#include <algorithm>
#include <vector>

#include "dmatemat.h"
#include "hatch_sweep.h"
#include "numbers/numbers.h"

namespace {

using topo::kMostElements;
using topo::RNn;

// Whether the end of a step may be inked: inside the ring and on none of its edges.
bool inkable(int32_t x, int32_t y, std::span<const RNn> Pts, double Tol) {
  if (!topo::Bounded(x, y, Pts)) return false;
  for (size_t j = 0; j + 1 < Pts.size(); ++j) {
    bool near = false;
    topo::Croiser(Pts[j].X, Pts[j].Y, Pts[j + 1].X, Pts[j + 1].Y, x, y, Tol, near);
    if (near) return false;
  }
  return true;
}

// Count of lines or steps over a side of the box; the side is taken whole, as it may
// not fit 32 bits.
int64_t countOver(int32_t lo, int32_t hi, int32_t step) {
  const long double side = static_cast<long double>(int64_t{hi} - int64_t{lo});
  return topo::Round64(side / step) + 1;
}

// An outline is hatched with at most kMostElements steps, and finding the inked ones may
// take at most as much work besides them. A box the size of the 32-bit plane at a step of a few
// units takes about 10^17 steps, and an outline of a million vertices would be tested a
// million times at every step: such outlines are left without hatching rather than
// hatched for days. A sheet of A0 at 600 dots to the inch, hatched at steps of 2 every
// 10 units, takes about 3·10^7 steps.

// Whether count points from first at the spacing step stay within 32 bits, so that the
// walk never wraps and its points rise.
bool rises(int64_t first, int64_t step, int64_t count) {
  const int64_t last = first + (count - 1) * step;
  return first >= INT32_MIN && first <= INT32_MAX && last >= INT32_MIN && last <= INT32_MAX;
}

}  // namespace

TOPO_EXPORT void PrnNeft(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double A, double B,
                         uint8_t Vertical) {
  if (Pts.empty()) return;
  int32_t xmin = Pts[0].X, xmax = Pts[0].X, ymin = Pts[0].Y, ymax = Pts[0].Y;
  for (const RNn& p : Pts) {
    xmin = std::min(xmin, p.X);
    xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
  }
  const double tol = static_cast<double>(0.05L * A);
  int32_t s = topo::Round(0.1L * A);
  if (s == 0) s = 1;
  int32_t t = topo::Round(static_cast<long double>(B));
  if (t == 0) t = 1;

  const bool vertical = Vertical != 0;
  // Along a line the walk runs over u; the lines are laid over w.
  const int32_t umin = vertical ? ymin : xmin, umax = vertical ? ymax : xmax;
  const int32_t wmin = vertical ? xmin : ymin, wmax = vertical ? xmax : ymax;
  const int64_t lines = countOver(wmin, wmax, t);
  const int64_t steps = countOver(umin, umax, s);
  if (lines < 1 || steps < 1) return;
  if (static_cast<long double>(lines) * steps > kMostElements) return;

  const auto draw = [&](int32_t w, int32_t from, int32_t to) {
    if (vertical) {
      Canvas.moveTo(w, from);
      Canvas.lineTo(w, to);
    } else {
      Canvas.moveTo(from, w);
      Canvas.lineTo(to, w);
    }
  };

  // The lines and their steps, as the walk lays them: line l at wmin + l t, step k ending
  // at umin + (k + 1) s.
  const topo::path::Progression across{wmin, t, lines}, along{int64_t{umin} + s, s, steps};
  if (rises(across.first, across.step, across.count) &&
      rises(along.first, along.step, along.count)) {
    // Rows run along x, as Bounded looks along them: for horizontal hatching a row is a
    // line; for vertical hatching a row holds the same step of every line, and the walk
    // hands the steps over line by line.
    topo::path::HatchSweep sweep(Pts, tol, vertical ? along : across, vertical ? across : along,
                                 vertical);
    if (sweep.work() > kMostElements) return;
    sweep.walk([&](int64_t r, int64_t c) {
      const int64_t line = vertical ? c : r, step = vertical ? r : c;
      const int32_t to = static_cast<int32_t>(along.at(step));
      draw(static_cast<int32_t>(across.at(line)), to - s, to);
    });
    return;
  }

  // A walk that wraps past the end of the 32-bit range (an outline within a step of it)
  // tests every edge at every step, as many as kMostElements allows in all.
  if (static_cast<long double>(lines) * steps * static_cast<long double>(Pts.size()) >
      kMostElements)
    return;
  int32_t w = wmin;
  for (int64_t l = 0; l < lines; ++l, w = topo::wrapAdd(w, t)) {
    int32_t u = umin;
    for (int64_t k = 0; k < steps; ++k) {
      const int32_t from = u;
      u = topo::wrapAdd(u, s);
      const int32_t x = vertical ? w : u, y = vertical ? u : w;
      if (inkable(x, y, Pts, tol)) draw(w, from, u);
    }
  }
}
