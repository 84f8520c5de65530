// The linear solver, the intersections and hit tests, the polygon tests and the sort.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

using topo::RDn;
using topo::RNn;
using topo::TMatrix5;
using topo::TVector5;

TEST(MGAUSS, SolvesAndRefines) {
  TMatrix5 A{};
  A[0] = {2, 1};
  A[1] = {1, 3};
  const TVector5 B{3, 5};
  TVector5 X{9, 9, 7, 7, 7};
  topo::MGAUSS(2, A, B, X);
  EXPECT_NEAR(static_cast<double>(X[0]), 0.8, 1e-15);
  EXPECT_NEAR(static_cast<double>(X[1]), 1.4, 1e-15);
  EXPECT_EQ(X[2], 7);  // elements above N are not touched
  EXPECT_EQ(X[4], 7);
  EXPECT_EQ(A[0][0], 2);  // the arguments are copied, not changed
  EXPECT_EQ(B[1], 5);
}

TEST(MGAUSS, FiveUnknownsOfAnIllConditionedSystem) {
  // A Hilbert matrix: the refining solves bring the residual down.
  TMatrix5 A{};
  TVector5 B{}, X{};
  const long double x[5] = {1, -2, 3, -4, 5};
  for (int i = 0; i < 5; ++i)
    for (int j = 0; j < 5; ++j) {
      A[i][j] = 1.0L / (i + j + 1);
      B[i] += A[i][j] * x[j];
    }
  topo::MGAUSS(5, A, B, X);
  for (int i = 0; i < 5; ++i)
    EXPECT_NEAR(static_cast<double>(X[i]), static_cast<double>(x[i]), 1e-9);
}

TEST(MGAUSS, AZeroPivotIsADivisionByZero) {
  TMatrix5 A{};
  A[0] = {0, 1};
  A[1] = {1, 0};  // regular, but there is no pivoting
  TVector5 X{9, 9, 7, 7, 7};
  EXPECT_THROW(topo::MGAUSS(2, A, TVector5{1, 2}, X), topo::MathError);
  // The unknowns were set to 0 before the first division; the rest stay.
  EXPECT_EQ(X, (TVector5{0, 0, 7, 7, 7}));
  EXPECT_THROW(topo::MGAUSS(6, A, TVector5{1, 2}, X), topo::MathError);
}

TEST(DoisLine, CrossingSegments) {
  const struct {
    double p[8];
    bool found;
    double x, y;
  } cases[] = {
      {{0, 0, 10, 10, 0, 10, 10, 0}, true, 5, 5},
      {{0, 0, 10, 10, 0, 10, 4, 6.5}, false, -1, -1},
      // Axis-parallel lines are tilted by the 0.001 substitute.
      {{0, 5, 10, 5, 5, 0, 5, 10}, true, 5, 5},
  };
  for (const auto& c : cases) {
    double x = -1, y = -1;
    bool found = !c.found;
    topo::DoisLine(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y, found);
    EXPECT_EQ(found, c.found) << c.p[6] << " " << c.p[7];
    EXPECT_NEAR(x, c.x, 1e-3);
    EXPECT_NEAR(y, c.y, 1e-3);
  }
}

TEST(DoisLine, ParallelSegmentsFaultOrMiss) {
  double x = -1, y = -1;
  bool found = true;
  try {
    topo::DoisLine(0, 0, 10, 10, 0, 1, 10, 11, x, y, found);
    EXPECT_FALSE(found);
    EXPECT_EQ(x, -1);
  } catch (const topo::MathError&) {
  }
}

// The crossings of one edge with many probes, its pivots kept while the probes' direction
// repeats, are DoisLine's to the bit, faults included: probes across slanting and
// upright edges, at one direction and then at changing ones, and parallel to the edge.
TEST(EdgeCrossings, EveryProbeAsDoisLineGivesIt) {
  std::mt19937_64 rng(23);
  std::uniform_real_distribution<double> u(-1, 1);
  int found = 0, faults = 0;
  for (int edge = 0; edge < 200; ++edge) {
    const double x1 = 4e6 + 1e5 * u(rng), y1 = 5e5 + 1e5 * u(rng);
    const double x2 = x1 - 5000 * (1 + u(rng)), y2 = y1 + (edge % 3 == 0 ? 0 : 30 * u(rng));
    topo::EdgeCrossings e(x1, y1, x2, y2);
    for (int k = 0; k < 40; ++k) {
      const double step = k < 20 ? 1000 : 100 + 1000 * (1 + u(rng));
      const double x = x1 - k * 250.0, y = y1 + (k % 7 == 3 ? 1e4 : 0);
      double p[4] = {x, y - 2 * step, x, y + 2 * step};
      if (k % 11 == 5) p[0] = x1, p[1] = y1, p[2] = x2, p[3] = y2;  // along the edge itself
      double xa = -1, ya = -1, xb = -1, yb = -1;
      bool fa = true, fb = true;
      std::string ea, eb;
      try {
        topo::DoisLine(x1, y1, x2, y2, p[0], p[1], p[2], p[3], xa, ya, fa);
      } catch (const topo::MathError& err) {
        ea = err.what();
      }
      try {
        e.cross(p[0], p[1], p[2], p[3], xb, yb, fb);
      } catch (const topo::MathError& err) {
        eb = err.what();
      }
      ASSERT_EQ(eb, ea) << edge << " " << k;
      if (!ea.empty()) {
        ++faults;
        continue;
      }
      ASSERT_EQ(fb, fa) << edge << " " << k;
      ASSERT_EQ(std::memcmp(&xa, &xb, sizeof xa), 0) << edge << " " << k;
      ASSERT_EQ(std::memcmp(&ya, &yb, sizeof ya), 0) << edge << " " << k;
      found += fa;
    }
  }
  EXPECT_GT(found, 2000);
  EXPECT_GT(faults, 0);  // the probes along the edge itself
  // The worked crossing.
  topo::EdgeCrossings e(0, 0, 10, 10);
  double x = 0, y = 0;
  bool f = false;
  e.cross(0, 10, 10, 0, x, y, f);
  EXPECT_TRUE(f);
  EXPECT_NEAR(x, 5, 1e-9);
  EXPECT_NEAR(y, 5, 1e-9);
}

TEST(CroiserNaz, MovesAPointOnTheFarSideOntoTheSegment) {
  double px = 150, py = 95;
  bool found = false;
  topo::CroiserNaz(100, 100, 200, 100, px, py, 10, found);
  EXPECT_TRUE(found);
  EXPECT_NEAR(px, 149.9995, 1e-4);
  EXPECT_NEAR(py, 100.0005, 1e-4);

  const struct {
    double px, py, tol;
  } unmoved[] = {{150, 105, 10}, {150, 80, 10}, {100, 100, 10}, {250, 95, 10}};
  for (const auto& c : unmoved) {
    double x = c.px, y = c.py;
    found = true;
    topo::CroiserNaz(100, 100, 200, 100, x, y, c.tol, found);
    EXPECT_FALSE(found) << c.px << " " << c.py;
    EXPECT_EQ(x, c.px);
    EXPECT_EQ(y, c.py);
  }
}

TEST(DoisLineA, LineAgainstSegment) {
  const struct {
    double p[8];
    bool found;
  } cases[] = {
      // The rectangle is tested on absolute values: keep it off the axes.
      {{100, 100, 101, 101, 100, 110, 110, 100}, true},   // the line meets the segment
      {{100, 100, 101, 101, 120, 130, 130, 135}, false},  // beyond the end of the segment
      {{0, 0, 10, 10, 5, 5, 5, 5}, false},                // P3 = P4: no segment at all
  };
  for (const auto& c : cases) {
    double x = -7, y = -7;
    bool found = !c.found;
    topo::DoisLineA(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y, found);
    EXPECT_EQ(found, c.found) << c.p[4];
    if (c.found) {
      EXPECT_NEAR(x, 105, 1e-3);
      EXPECT_NEAR(y, 105, 1e-3);
    }
  }
  double x = -7, y = -7;
  bool found = true;
  topo::DoisLineA(0, 0, 10, 10, 5, 5, 5, 5, x, y, found);
  EXPECT_EQ(x, -7);
  EXPECT_EQ(y, -7);
}

TEST(Line2Croiser, SquareCrossingsOnly) {
  const struct {
    int32_t p[8];
    bool found;
    int32_t x, y;
  } cases[] = {
      {{0, 0, 100, 0, 50, -10, 50, 10}, true, 50, 0},
      {{0, 0, 100, 0, 40, -10, 60, 10}, false, 0, 0},    // 20 against a length of 28
      {{0, 0, 100, 0, 150, -10, 150, 10}, false, 0, 0},  // the foot lies beyond P2
      {{0, 0, 0, 0, 50, -10, 50, 10}, false, 0, 0},      // P1P2 has no direction
      {{0, 0, 100, 0, 0, 0, 50, 10}, false, 0, 0},       // P3 = P1
  };
  for (const auto& c : cases) {
    int32_t x = 99, y = 99;
    bool found = !c.found;
    topo::Line2Croiser(c.p[0], c.p[1], c.p[2], c.p[3], c.p[4], c.p[5], c.p[6], c.p[7], x, y, found);
    EXPECT_EQ(found, c.found) << c.p[4];
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
  }
}

TEST(Line2Croiser, ExtremeCoordinatesDoNotOverflow) {
  constexpr int32_t kMax = std::numeric_limits<int32_t>::max(),
                    kMin = std::numeric_limits<int32_t>::min();
  int32_t x = 0, y = 0;
  bool found = true;
  EXPECT_NO_THROW(topo::Line2Croiser(kMin, kMin, kMax, kMax, kMin, kMax, kMax, kMin, x, y, found));
}

TEST(Croiser, OnTheSegmentWithinTol) {
  const struct {
    int32_t px, py;
    double tol;
    bool found;
  } cases[] = {{50, 0, 2, true},   {50, 2, 4, true},   {50, 5, 4, false}, {0, 0, 4, false},
               {100, 0, 4, false}, {110, 0, 4, false}, {-3, 0, 12, true}, {-3, 0, 8, false}};
  for (const auto& c : cases) {
    bool found = !c.found;
    topo::Croiser(0, 0, 100, 0, c.px, c.py, c.tol, found);
    EXPECT_EQ(found, c.found) << c.px << " " << c.py << " " << c.tol;
  }
}

TEST(Bounded, HalfOpenEvenOddRule) {
  const std::vector<RDn> d = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const std::vector<RNn> n = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  const struct {
    double x, y;
    bool inD, inN;
  } cases[] = {
      {5, 5, true, true}, {-5, 5, true, false},  {5, -5, true, false},  {5, 0, true, true},
      {0, 5, true, true}, {5, 10, false, false}, {10, 5, false, false}, {15, 5, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(topo::BoundedD(c.x, c.y, d), c.inD) << c.x << " " << c.y;
    EXPECT_EQ(topo::Bounded(static_cast<int32_t>(c.x), static_cast<int32_t>(c.y), n), c.inN)
        << c.x << " " << c.y;
  }
  EXPECT_FALSE(topo::BoundedD(1, 1, {}));
  EXPECT_FALSE(topo::Bounded(1, 1, {}));
}

TEST(Bounded, FaultsOnAnEdgeCountAsACrossingAndProductsWrap) {
  // inf - inf on an edge is an invalid operation: it toggles the result.
  const std::vector<RDn> d = {{INFINITY, 0}, {INFINITY, 10}, {0, 10}, {0, 0}};
  EXPECT_NO_THROW(topo::BoundedD(5, 5, d));
  // Worked by hand: the edge (inf, 0)-(inf, 10) is such a fault and toggles; the edge
  // (0, 10)-(0, 0) cuts at x = 0, left of 5, and does not; the others are horizontal.
  EXPECT_TRUE(topo::BoundedD(5, 5, d));
  EXPECT_TRUE(topo::BoundedD(-5, 5, d));  // absolute values: the same point
  // A huge integer ring: the product wraps in 32 bits and nothing is undefined.
  const std::vector<RNn> n = {{-2000000000, -2000000000},
                              {2000000000, -2000000000},
                              {2000000000, 2000000000},
                              {-2000000000, 2000000000}};
  EXPECT_NO_THROW(topo::Bounded(0, 0, n));
}

TEST(SortMaxT, ByDistanceFromTheFirstKeepingTies) {
  std::vector<topo::RPoint24> a(6);
  const double xy[6][2] = {{0, 0}, {5, 0}, {1, 0}, {0, 5}, {-3, 4}, {0, -1}};
  for (int i = 0; i < 6; ++i) {
    a[i].X = xy[i][0];
    a[i].Y = xy[i][1];
    a[i].Rest[0] = static_cast<uint8_t>(i);  // carried along with its record
  }
  topo::SortMaxT(6, a);
  const uint8_t order[] = {0, 2, 5, 1, 3, 4};  // the three at 5 keep their order
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(a[i].Rest[0], order[i]) << i;
    EXPECT_EQ(a[i].X, xy[order[i]][0]);
  }
  std::vector<topo::RPoint24> b(3);
  b[1].X = -1;
  for (int32_t n : {0, 1, -4}) {
    topo::SortMaxT(n, b);
    EXPECT_EQ(b[1].X, -1);
  }
  topo::SortMaxT(2, b);  // only the first two take part
  EXPECT_EQ(b[1].X, -1);
  EXPECT_THROW(topo::SortMaxT(4, b), std::out_of_range);
}

// The steps as the original takes them: the distances, then bubble passes that swap
// neighbours when the later one is strictly nearer, until a pass swaps nothing.
std::vector<int> bubbleOrder(const std::vector<topo::RPoint24>& a) {
  const size_t n = a.size();
  std::vector<double> d(n);
  std::vector<int> order(n);
  for (size_t i = 0; i < n; ++i) {
    const double dx = a[i].X - a[0].X, dy = a[i].Y - a[0].Y;  // exact on this grid
    d[i] = std::sqrt(dx * dx + dy * dy);
    order[i] = static_cast<int>(i);
  }
  for (size_t pass = 0; pass + 1 < n; ++pass) {
    bool swapped = false;
    for (size_t i = 1; i < n; ++i)
      if (d[i] < d[i - 1]) {
        std::swap(d[i], d[i - 1]);
        std::swap(order[i], order[i - 1]);
        swapped = true;
      }
    if (!swapped) break;
  }
  return order;
}

// Points on a small grid, so that many lie at one distance; some whose distance is no
// number (a NaN coordinate, or an infinity less an infinity), which the passes never
// move, and some at an infinite distance.
TEST(SortMaxT, EqualsTheBubblePassesOnTiesAndOnDistancesThatAreNoNumber) {
  std::mt19937_64 rng(3);
  std::uniform_int_distribution<int> c(-4, 4), odd(0, 30), size(2, 400);
  const double inf = std::numeric_limits<double>::infinity();
  for (int round = 0; round < 300; ++round) {
    std::vector<topo::RPoint24> a(static_cast<size_t>(size(rng)));
    for (size_t i = 0; i < a.size(); ++i) {
      a[i].X = c(rng) * 0.5;
      a[i].Y = c(rng);
      const int o = odd(rng);
      if (o == 0) a[i].X = NAN;
      if (o == 1) a[i].Y = inf;
      if (o == 2) a[i].X = -inf;
      a[i].Rest[0] = static_cast<uint8_t>(i);
      a[i].Rest[1] = static_cast<uint8_t>(i >> 8);
    }
    if (round % 50 == 7) a[0].X = inf;  // every distance is then no number or infinite
    const std::vector<int> want = bubbleOrder(a);
    std::vector<topo::RPoint24> b = a;
    b.push_back({7, 7, {9, 9}});  // beyond N: untouched
    topo::SortMaxT(static_cast<int32_t>(a.size()), b);
    for (size_t i = 0; i < a.size(); ++i) {
      ASSERT_EQ(b[i].Rest[0] | b[i].Rest[1] << 8, want[i]) << "round " << round << " at " << i;
      ASSERT_EQ(std::memcmp(&b[i], &a[static_cast<size_t>(want[i])], sizeof b[i]), 0);
    }
    EXPECT_EQ(b.back().Rest[0], 9);
  }
}

}  // namespace
