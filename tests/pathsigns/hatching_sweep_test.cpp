// The hatching's inked steps against the plain definition: every step's end tested with
// Bounded against the ring and with Croiser against every edge, on many random outlines
// (stars, repeated vertices, edges a hair off an axis, large and negative coordinates,
// tolerances of zero, negative and larger than the step) in both directions.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dmatemat.h"
#include "hatching.h"
#include "numbers/numbers.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;

// The moves and lines of the hatching by its definition, in the order it draws them.
std::vector<std::string> byDefinition(const Pts& pts, double A, double B, bool vertical) {
  int32_t xmin = pts[0].X, xmax = pts[0].X, ymin = pts[0].Y, ymax = pts[0].Y;
  for (const RNn& p : pts) {
    xmin = std::min(xmin, p.X);
    xmax = std::max(xmax, p.X);
    ymin = std::min(ymin, p.Y);
    ymax = std::max(ymax, p.Y);
  }
  const double tol = static_cast<double>(0.05L * A);
  int32_t s = static_cast<int32_t>(std::nearbyintl(0.1L * A));
  if (s == 0) s = 1;
  int32_t t = static_cast<int32_t>(std::nearbyintl(B));
  if (t == 0) t = 1;
  const int32_t umin = vertical ? ymin : xmin, umax = vertical ? ymax : xmax;
  const int32_t wmin = vertical ? xmin : ymin, wmax = vertical ? xmax : ymax;
  const int64_t lines = std::llrint((static_cast<long double>(wmax) - wmin) / t) + 1;
  const int64_t steps = std::llrint((static_cast<long double>(umax) - umin) / s) + 1;
  std::vector<std::string> out;
  for (int64_t l = 0; l < lines; ++l) {
    const int32_t w = static_cast<int32_t>(wmin + l * t);
    for (int64_t k = 0; k < steps; ++k) {
      const int32_t from = static_cast<int32_t>(umin + k * s), u = from + s;
      const int32_t x = vertical ? w : u, y = vertical ? u : w;
      bool inked = topo::Bounded(x, y, pts);
      for (size_t j = 0; inked && j + 1 < pts.size(); ++j) {
        bool near = false;
        topo::Croiser(pts[j].X, pts[j].Y, pts[j + 1].X, pts[j + 1].Y, x, y, tol, near);
        inked = !near;
      }
      if (!inked) continue;
      const int32_t fx = vertical ? w : from, fy = vertical ? from : w;
      out.push_back("moveTo " + std::to_string(fx) + " " + std::to_string(fy));
      out.push_back("lineTo " + std::to_string(x) + " " + std::to_string(y));
    }
  }
  return out;
}

struct Outline {
  std::string what;
  Pts pts;
  double A, B;
};

std::vector<Outline> outlines() {
  std::mt19937 gen(20270102);
  const auto between = [&](int lo, int hi) { return std::uniform_int_distribution(lo, hi)(gen); };
  std::vector<Outline> all;
  for (int i = 0; i < 120; ++i) {
    Pts pts;
    const int n = between(3, 40);
    const int32_t scale = i % 6 == 5 ? 100000 : 1;
    const int32_t cx = between(-300, 300) * scale, cy = between(-300, 300) * scale;
    for (int v = 0; v < n; ++v) {
      const double a = 2 * M_PI * v / n;
      const double r = between(5, 80) * double(scale);
      pts.push_back({cx + static_cast<int32_t>(std::lround(r * std::cos(a))),
                     cy + static_cast<int32_t>(std::lround(r * std::sin(a)))});
      if (i % 4 == 1 && between(0, 3) == 0) pts.push_back(pts.back());  // a repeated vertex
    }
    if (i % 3 != 0) pts.push_back(pts.front());
    if (i % 7 == 3) std::swap(pts[0], pts[pts.size() / 2]);  // edges that cross
    const double steps[] = {20, 7, 33, 0, -20, 3.3, 140};
    const double A = (scale > 1 && steps[i % 7] == 0 ? 20 : steps[i % 7]) * scale,
                 B = (between(2, 15) + 0.5 * (i % 2)) * scale;
    all.push_back({"outline " + std::to_string(i), pts, A, B});
  }
  // Edges a hair off an axis, which Dirug lays on the axis, and lines along the edges.
  all.push_back({"slanted", {{0, 0}, {100000, 1}, {100000, 300}, {0, 301}, {0, 0}}, 20, 29});
  all.push_back({"tall slant", {{0, 0}, {1, 90000}, {250, 90000}, {249, 0}, {0, 0}}, 20, 301});
  all.push_back(
      {"comb", {{0, 0}, {10, 100}, {20, 0}, {30, 100}, {40, 0}, {50, 100}, {60, 0}, {0, 0}}, 6, 2});
  all.push_back({"wide tolerance", {{0, 0}, {200, 0}, {200, 120}, {0, 120}}, 300, 7});
  return all;
}

TEST(HatchingSweep, InksTheStepsThatTheDefinitionInks) {
  for (const Outline& o : outlines()) {
    for (bool vertical : {false, true}) {
      topo::RecordingCanvas rc;
      PrnNeft(rc, o.pts, o.A, o.B, vertical ? 1 : 0);
      EXPECT_EQ(rc.script(), byDefinition(o.pts, o.A, o.B, vertical))
          << o.what << (vertical ? " vertical" : " horizontal");
    }
  }
}

}  // namespace
