// The segments a screen symbol keeps by their vector are Dirug's, bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <random>

#include "dmatemat.h"
#include "turns.h"

namespace {

using topo::RNn;

uint64_t bitsOf(double v) { return std::bit_cast<uint64_t>(v); }

// What the symbols keep with a direction, here only the direction it was built from and
// how many were built.
struct Built {
  explicit Built(double a) : angle(a) { ++count; }
  double angle;
  static inline int count = 0;
};

// Dirug called on the very points, as the walks called it before they kept anything.
struct Want {
  double len = 0.0, angle = topo::NoDirection;
};
Want dirugOf(RNn p, RNn q) {
  Want w;
  topo::Dirug(p.X, q.X, p.Y, q.Y, w.len, w.angle);
  return w;
}

void expectDirugs(topo::scr::KeptSegments<Built>& kept, RNn p, RNn q) {
  auto& k = kept.of(p, q);
  const Want w = dirugOf(p, q);
  SCOPED_TRACE(testing::Message() << p.X << " " << p.Y << " to " << q.X << " " << q.Y);
  ASSERT_EQ(bitsOf(k.seg.angle), bitsOf(w.angle));
  ASSERT_EQ(bitsOf(k.seg.len), bitsOf(w.len));
  if (w.angle != topo::NoDirection) {
    ASSERT_EQ(bitsOf(k.extra().angle), bitsOf(w.angle));
  }
}

// Short vectors that come back again and again at other places, zero components on
// either side of either axis (Dirug's signs of dX and dY, which a difference of equal
// integers gives as +0), equal points, and points across the whole 32-bit range, whose
// differences reach 2^32.
TEST(KeptSegments, AreDirugsLengthAndDirectionBitForBit) {
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> small(-3, 3), pick(0, 3);
  std::uniform_int_distribution<int32_t> anywhere(std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max());
  std::uniform_int_distribution<int32_t> screen(-5000, 5000);
  topo::scr::KeptSegments<Built> kept;
  for (int n = 0; n < 50000; ++n) {
    RNn p{screen(rng), screen(rng)}, q{p.X + small(rng), p.Y + small(rng)};
    switch (pick(rng)) {
      case 0:  // along an axis, either way, or not at all
        if (small(rng) < 0) {
          q.X = p.X;
        } else {
          q.Y = p.Y;
        }
        break;
      case 1:  // anywhere, and far apart
        p = {anywhere(rng), anywhere(rng)};
        q = {anywhere(rng), pick(rng) == 0 ? p.Y : anywhere(rng)};
        break;
      default:
        break;
    }
    expectDirugs(kept, p, q);
  }
}

TEST(KeptSegments, EachListedCaseIsDirugs) {
  const int32_t lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  const struct {
    RNn p, q;
  } cases[] = {
      {{5, 5}, {5, 5}},
      {{5, 5}, {5, 9}},
      {{5, 9}, {5, 5}},
      {{5, 5}, {9, 5}},
      {{9, 5}, {5, 5}},
      {{0, 0}, {0, -1}},
      {{0, 0}, {-1, 0}},
      {{7, 7}, {7, 7}},
      {{lo, lo}, {hi, hi}},
      {{hi, lo}, {lo, lo}},
      {{lo, 0}, {lo, hi}},
      {{hi, hi}, {lo, hi}},
      // a segment within 0.05" of the X axis, which Dirug lays on it
      {{0, 0}, {5000000, 1}},
      {{0, 0}, {-5000000, -1}},
      {{0, 0}, {1000, 1}},
      // the first vector again, after others
      {{5, 5}, {5, 9}},
      {{100, 200}, {100, 204}},
  };
  topo::scr::KeptSegments<Built> kept;
  for (const auto& c : cases) expectDirugs(kept, c.p, c.q);
}

// A line that comes back to one vector builds what it keeps with it once.
TEST(KeptSegments, BuildOnceForEachVector) {
  topo::scr::KeptSegments<Built> kept;
  Built::count = 0;
  for (int32_t i = 0; i < 40; ++i) kept.of({i * 3, 7 - i}, {i * 3 + 3, 6 - i});
  EXPECT_EQ(Built::count, 1);
  // Equal points have no direction and build nothing.
  kept.of({4, 4}, {4, 4});
  EXPECT_EQ(Built::count, 1);
}

}  // namespace
