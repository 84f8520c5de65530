// The dash pattern and the mark spacing on many lines at once: on lines of axis-parallel
// segments with integer lengths every position is exact, so what was drawn can be read
// back as lengths along the line and compared with the pattern itself.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"
#include "dash_walker.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;

// A staircase of n segments turning left or right, each 1 to 60 long.
Pts staircase(std::mt19937& rng, int n) {
  std::uniform_int_distribution<int> len(1, 60), turn(0, 1);
  Pts p = {{500, 500}};
  int dx = 1, dy = 0;
  for (int i = 0; i < n; ++i) {
    const int l = len(rng);
    p.push_back({p.back().X + dx * l, p.back().Y + dy * l});
    const int ndx = turn(rng) ? -dy : dy, ndy = turn(rng) ? dx : -dx;
    dx = ndx;
    dy = ndy;
  }
  return p;
}

// Where along the line the point q of segment i lies.
double lengthAt(const Pts& p, size_t i, topo::Point q) {
  double s = 0;
  for (size_t j = 1; j < i; ++j) s += std::abs(p[j].X - p[j - 1].X) + std::abs(p[j].Y - p[j - 1].Y);
  return s + std::abs(q.x - p[i - 1].X) + std::abs(q.y - p[i - 1].Y);
}

bool onSegment(const Pts& p, size_t i, topo::Point q) {
  const RNn a = p[i - 1], b = p[i];
  const bool inX = std::min(a.X, b.X) <= q.x && q.x <= std::max(a.X, b.X);
  const bool inY = std::min(a.Y, b.Y) <= q.y && q.y <= std::max(a.Y, b.Y);
  return inX && inY;
}

double total(const Pts& p) { return lengthAt(p, p.size() - 1, {p.back().X, p.back().Y}); }

TEST(LineWalkProperties, DashesCoverExactlyThePatternAlongTheWholeLine) {
  std::mt19937 rng(7);
  for (int line = 0; line < 40; ++line) {
    const Pts p = staircase(rng, 12);
    const double gap = 3 + line % 5, dash = 4 + line % 7;
    topo::RecordingCanvas rc;
    PrnRuslo(rc, p, gap, dash);
    // Each stroke back as an interval of lengths, merged where parts meet at a vertex.
    std::vector<std::pair<double, double>> inked;
    size_t seg = 1;
    const auto& calls = rc.calls();
    ASSERT_EQ(calls.size() % 2, 0u);
    for (size_t c = 0; c < calls.size(); c += 2) {
      const topo::Point a{calls[c].args[0], calls[c].args[1]};
      const topo::Point b{calls[c + 1].args[0], calls[c + 1].args[1]};
      while (seg < p.size() && !(onSegment(p, seg, a) && onSegment(p, seg, b))) ++seg;
      ASSERT_LT(seg, p.size()) << "line " << line << ": stroke off the line";
      const double from = lengthAt(p, seg, a), to = lengthAt(p, seg, b);
      if (!inked.empty() && inked.back().second == from) {
        inked.back().second = to;
      } else {
        inked.emplace_back(from, to);
      }
    }
    std::vector<std::pair<double, double>> want;
    for (double s = 0; s < total(p); s += gap + dash)
      want.emplace_back(s, std::min(s + dash, total(p)));
    EXPECT_EQ(inked, want) << "line " << line << ", gap " << gap << ", dash " << dash;
  }
}

TEST(LineWalkProperties, MarksFallAtWholeStepsAfterTheFirstSegment) {
  std::mt19937 rng(11);
  for (int line = 0; line < 40; ++line) {
    const Pts p = staircase(rng, 10);
    const double step = 2 * (3 + line % 9);
    topo::RecordingCanvas rc;
    PrnOtkos5(rc, 1962, p, step, 1);  // a dot of radius 1 at every mark
    std::vector<double> got;
    size_t seg = 1;
    for (const topo::Call& call : rc.calls()) {
      ASSERT_EQ(call.op, topo::Op::Ellipse);
      const topo::Point c{(call.args[0] + call.args[2]) / 2, (call.args[1] + call.args[3]) / 2};
      while (seg < p.size() && !onSegment(p, seg, c)) ++seg;
      ASSERT_LT(seg, p.size()) << "line " << line << ": mark off the line";
      got.push_back(lengthAt(p, seg, c));
    }
    // Half a step, then whole steps on the first segment; after it, the marks fall on the
    // whole steps counted from the first point.
    const double first = lengthAt(p, 1, {p[1].X, p[1].Y});
    std::vector<double> want;
    int n = 0;
    for (double s = step / 2; n * step + step <= first; s += step, ++n) want.push_back(s);
    for (double s = (n + 1) * step; s <= total(p); s += step) want.push_back(s);
    EXPECT_EQ(got, want) << "line " << line << ", step " << step;
  }
}

}  // namespace
