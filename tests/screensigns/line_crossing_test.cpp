// The arcs' inline crossing of two lines is DoisLine's bit for bit, and gives way to
// DoisLine exactly where DoisLine raises.
#include "line_crossing.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

uint64_t bitsOf(double v) { return std::bit_cast<uint64_t>(v); }

struct Lines {
  double v[8];  // X1 Y1 X2 Y2 X3 Y3 X4 Y4
};

// One pair of lines: the inline crossing against DoisLine on the same numbers.
void expectDoisLines(const Lines& l, int& crossed, int& raised) {
  double x = -1, y = -1, wx = -1, wy = -1;
  bool found = false, want = false;
  const bool done = topo::scr::crossingOfLines(l.v[0], l.v[1], l.v[2], l.v[3], l.v[4], l.v[5],
                                               l.v[6], l.v[7], x, y, found);
  SCOPED_TRACE(testing::Message() << l.v[0] << " " << l.v[1] << " " << l.v[2] << " " << l.v[3]
                                  << " / " << l.v[4] << " " << l.v[5] << " " << l.v[6] << " "
                                  << l.v[7]);
  if (!done) {
    EXPECT_THROW(topo::DoisLine(l.v[0], l.v[1], l.v[2], l.v[3], l.v[4], l.v[5], l.v[6], l.v[7], wx,
                                wy, want),
                 topo::MathError);
    ++raised;
    return;
  }
  topo::DoisLine(l.v[0], l.v[1], l.v[2], l.v[3], l.v[4], l.v[5], l.v[6], l.v[7], wx, wy, want);
  ASSERT_EQ(found, want);
  ASSERT_EQ(bitsOf(x), bitsOf(wx));
  ASSERT_EQ(bitsOf(y), bitsOf(wy));
  crossed += found;
}

// Half bisectors as the arcs make them (a chord's middle and a point three chords off
// it, about map points of millions of metres), lines through random points of every
// size, lines parallel to the axes (whose normals are tilted), parallel and coincident
// lines (a zero pivot), and huge coordinates (an overflow).
TEST(LineCrossing, IsDoisLinesBitForBit) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> unit(-1, 1), place(-1e7, 1e7);
  std::uniform_int_distribution<int> small(-50, 50), pick(0, 9);
  int crossed = 0, raised = 0, cases = 0;
  for (int i = 0; i < 200000; ++i) {
    Lines l;
    const int kind = pick(rng);
    if (kind < 4) {
      // Two half bisectors of chords of a circle about (cx, cy).
      const double cx = 5e6 + place(rng), cy = 4e5 + place(rng), r = std::exp(12 * unit(rng));
      double px[3], py[3];
      for (int k = 0; k < 3; ++k) {
        const double t = 3.2 * unit(rng);
        px[k] = cx + r * std::cos(t);
        py[k] = cy + r * std::sin(t);
      }
      for (int c = 0; c < 2; ++c) {
        const int a = c, b = c + 1;
        const double mx = (px[a] + px[b]) / 2, my = (py[a] + py[b]) / 2;
        const double len = std::hypot(px[b] - px[a], py[b] - py[a]);
        const double dir =
            std::atan2(py[b] - py[a], px[b] - px[a]) + (kind % 2 ? 1 : -1) * 1.5707963267948966;
        l.v[4 * c] = mx;
        l.v[4 * c + 1] = my;
        l.v[4 * c + 2] = mx + 3 * len * std::cos(dir);
        l.v[4 * c + 3] = my + 3 * len * std::sin(dir);
      }
    } else if (kind < 6) {
      for (double& v : l.v) v = place(rng) * std::exp(10 * unit(rng));
    } else if (kind == 6) {
      // Small whole numbers: axis-parallel lines, shared points, zero normals.
      for (double& v : l.v) v = small(rng);
    } else if (kind == 7) {
      // Parallel or coincident lines.
      for (int k = 0; k < 4; ++k) l.v[k] = small(rng);
      const double sx = small(rng), sy = small(rng), t = small(rng);
      l.v[4] = l.v[0] + sx;
      l.v[5] = l.v[1] + sy;
      l.v[6] = l.v[2] + sx + t * (l.v[2] - l.v[0]);
      l.v[7] = l.v[3] + sy + t * (l.v[3] - l.v[1]);
    } else {
      for (double& v : l.v) v = unit(rng) * std::ldexp(1.0, 400 + small(rng) * 12);
    }
    expectDoisLines(l, crossed, raised);
    if (HasFatalFailure()) return;
    ++cases;
  }
  EXPECT_EQ(cases, 200000);
  // The pairs reach both outcomes of the ring test and the refusals.
  EXPECT_GT(crossed, 20000);
  EXPECT_GT(raised, 100);
}

}  // namespace
