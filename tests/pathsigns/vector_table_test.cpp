// The kept vectors against Dirug and the extended cosine and sine themselves: every short
// vector of the table, and long ones whose bar points are worked out in double first, at
// positions chosen to fall near a half, where the double pair alone would round otherwise.
#include "vector_table.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

#include "dmatemat.h"

namespace {

using topo::path::Real;
using topo::path::VectorTable;

// The point q + s (cos a, sin a), formed in extended precision and rounded halves to even.
topo::Point extended(Real q, long double s, double a) {
  const long double al = a;
  return {static_cast<int32_t>(std::rint(std::cos(al) * s + q.x)),
          static_cast<int32_t>(std::rint(std::sin(al) * s + q.y))};
}

double across(double a) { return static_cast<double>(a + std::numbers::pi_v<long double> / 2); }
double back(double a) { return static_cast<double>(a + std::numbers::pi_v<long double>); }

TEST(VectorTable, ShortVectorsAreDirugsBitForBit) {
  VectorTable t;
  for (int32_t dy = -20; dy <= 20; ++dy) {
    for (int32_t dx = -20; dx <= 20; ++dx) {
      const topo::Point a{1000, -7}, b{1000 + dx, -7 + dy};
      VectorTable::Kept* k = t.of(a, b);
      double len = -1, ang = 0;
      topo::Dirug(a.x, b.x, a.y, b.y, len, ang);
      if (ang == topo::NoDirection) {
        EXPECT_EQ(k, nullptr);
        continue;
      }
      ASSERT_NE(k, nullptr);
      EXPECT_EQ(std::bit_cast<uint64_t>(k->len), std::bit_cast<uint64_t>(len)) << dx << " " << dy;
      EXPECT_EQ(std::bit_cast<uint64_t>(k->ang), std::bit_cast<uint64_t>(ang)) << dx << " " << dy;
      EXPECT_EQ(k->dir.c, std::cos(static_cast<long double>(ang)));
      EXPECT_EQ(k->dir.s, std::sin(static_cast<long double>(ang)));
    }
  }
}

TEST(VectorTable, BarPointsAreTheExtendedOnes) {
  std::mt19937_64 gen(7);
  std::uniform_int_distribution<int32_t> coord(-3000000, 3000000);
  std::uniform_real_distribution<double> unit(0, 1);
  int64_t checked = 0;
  for (int v = 0; v < 3000; ++v) {
    VectorTable t;
    const topo::Point a{coord(gen), coord(gen)};
    const topo::Point b{a.x + coord(gen) / 1000, a.y + coord(gen) / 1000};
    VectorTable::Kept* k = t.of(a, b);
    if (k == nullptr) continue;
    const double right = across(k->ang), left = back(right);
    for (int i = 0; i < 20; ++i) {
      const long double s = i % 3 == 0 ? 0.5L + i : unit(gen) * 40;
      // A position whose point along `right` lands within 1e-12 of a half now and then.
      Real p{a.x + unit(gen), a.y + unit(gen)};
      if (i % 2 == 0) {
        const long double x = std::cos(static_cast<long double>(right)) * s + p.x;
        p.x = static_cast<double>(p.x + (std::floor(x) + 0.5L - x) + (i % 4 == 0 ? 1e-12 : 0));
      }
      EXPECT_EQ(k->rightAt(p, s), extended(p, s, right));
      EXPECT_EQ(k->leftAt(p, s), extended(p, s, left));
      ++checked;
    }
  }
  EXPECT_GT(checked, 50000);
}

}  // namespace
