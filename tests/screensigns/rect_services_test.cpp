#include "rect_services.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

using topo::RDn;
using Map = std::vector<RDn>;

void expectNear(const Map& got, const Map& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].X, want[i].X, 1e-9) << what << " element " << i;
    EXPECT_NEAR(got[i].Y, want[i].Y, 1e-9) << what << " element " << i;
  }
}

TEST(RectUslCr, ClosedRingFromTwoOppositeCorners) {
  Map pts{{100, 200}, {50, 260}, {7, 7}, {7, 7}, {7, 7}, {8, 8}};
  RectUslCr(pts);
  EXPECT_EQ(pts, (Map{{100, 200}, {50, 200}, {50, 260}, {100, 260}, {100, 200}, {8, 8}}));
}

TEST(RectServices, CompleteTheRectangleOnTheThirdPointsSide) {
  const double w = std::sqrt(29.0);
  const struct {
    const char* what;
    Map pts;
    Map dop, squared;
  } cases[] = {
      {"P2 squarely across the first side",
       {{0, 0}, {0, 10}, {5, 10}, {9, 9}},
       {{0, 0}, {0, 10}, {5, 10}, {5, 0}},
       {{0, 0}, {0, 10}, {5, 10}, {5, 0}}},
      {"the whole distance P1-P2 is the width",
       {{0, 0}, {0, 10}, {-5, 12}, {9, 9}},
       {{0, 0}, {0, 10}, {-5, 12}, {-w, 0}},
       {{0, 0}, {0, 10}, {-w, 10}, {-w, 0}}},
      {"a first side running south",
       {{10, 0}, {0, 0}, {0, 4}, {9, 9}},
       {{10, 0}, {0, 0}, {0, 4}, {10, 4}},
       {{10, 0}, {0, 0}, {0, 4}, {10, 4}}},
  };
  for (const auto& c : cases) {
    Map dop = c.pts, sq = c.pts;
    RectMDop(dop);
    RectM(sq);
    expectNear(dop, c.dop, c.what);
    expectNear(sq, c.squared, c.what);
  }
}

TEST(RectServices, KeepTheThirdPointsSideAcrossDirectionZero) {
  // The first side runs a little south of due west, so its perpendicular lies a little
  // below 2 pi; the width runs a little east of due north, a little above 0. The plain
  // comparisons would turn the corners south, away from P2.
  Map pts{{0, 0}, {-0.1, -10}, {4.9, -9.95}, {0, 0}};
  RectM(pts);
  EXPECT_GT(pts[3].X, 4.9);
  EXPECT_GT(pts[2].X, 4.8);
  EXPECT_NEAR(std::hypot(pts[3].X, pts[3].Y), std::hypot(5.0, 0.05), 1e-9);
  // Mirrored: the perpendicular a little above 0, the width a little below 2 pi.
  Map mirror{{0, 0}, {0.1, -10}, {5.1, -10.05}, {0, 0}};
  RectMDop(mirror);
  EXPECT_GT(mirror[3].X, 4.9);
}

TEST(RectServices, RefuseArraysTooShortAndLeaveThemAlone) {
  Map four{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
  EXPECT_THROW(RectUslCr(four), std::out_of_range);
  EXPECT_EQ(four, (Map{{1, 2}, {3, 4}, {5, 6}, {7, 8}}));
  Map three{{1, 2}, {3, 4}, {5, 6}};
  EXPECT_THROW(RectMDop(three), std::out_of_range);
  EXPECT_THROW(RectM(three), std::out_of_range);
  EXPECT_EQ(three, (Map{{1, 2}, {3, 4}, {5, 6}}));
}

TEST(RectServices, SidesWithoutLengthLeaveTheArrayAsItWas) {
  for (const Map& given :
       {Map{{1, 1}, {1, 1}, {5, 5}, {9, 9}}, Map{{0, 0}, {0, 10}, {0, 10}, {9, 9}}}) {
    Map dop = given, sq = given;
    RectMDop(dop);
    RectM(sq);
    EXPECT_EQ(dop, given);
    EXPECT_EQ(sq, given);
  }
}

}  // namespace
