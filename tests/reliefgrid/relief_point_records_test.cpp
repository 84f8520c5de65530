// The square, the band and the ten-point sort on the host's arrays.
#include <gtest/gtest.h>
#include <topokit/reliefgrid.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "plugins.h"
#include "point_records.h"

namespace {

using topo::RDn;

// An absolute tolerance for coordinates of about ten, where doubles lie some 2e-15 apart. Sheet
// coordinates in the millions would need a wider one, as their neighbours are up to about 1e-9
// apart.
constexpr double kTiny = 1e-12;

void expectCorners(const std::vector<RDn>& got, const std::vector<RDn>& want,
                   const std::string& what) {
  // got may be longer than want but not shorter; the assertion leaves the helper before the loop
  // could index past the end.
  ASSERT_GE(got.size(), want.size()) << what;
  for (size_t i = 0; i < want.size(); ++i) {
    EXPECT_NEAR(got[i].X, want[i].X, kTiny) << what << " corner " << i;
    EXPECT_NEAR(got[i].Y, want[i].Y, kTiny) << what << " corner " << i;
  }
}

TEST(PointRecords, DnRecSquareCornersAndTheRestOfTheArray) {
  std::vector<RDn> q(6, RDn{-7, -7});
  DnRec(100, 200, 5, q);
  EXPECT_EQ(q.size(), 6u);  // not resized
  EXPECT_EQ(q[0], (RDn{105, 195}));
  EXPECT_EQ(q[1], (RDn{105, 205}));
  EXPECT_EQ(q[2], (RDn{95, 205}));
  EXPECT_EQ(q[3], (RDn{95, 195}));
  EXPECT_EQ(q[4], (RDn{-7, -7}));
  EXPECT_EQ(q[5], (RDn{-7, -7}));
}

// The coordinates stand in RDN's argument order, both X before both Y, so "diagonal" runs from (0,
// 0) to (10, 10). The expected corners go start, end, end, start, with w to each side of the
// segment.
struct BandCase {
  const char* name;
  double x1, x2, y1, y2, w;
  std::vector<RDn> want;
};

TEST(PointRecords, RDNBandsInEveryDirection) {
  // With w = 2 along the direction (1, 1)/√2 the corner offset is 2 · (1, -1)/√2, about (1.414,
  // -1.414).
  const double h = 2 / std::numbers::sqrt2;  // 2 cos 45°
  const std::vector<BandCase> cases = {
      {"along +X", 0, 10, 0, 0, 2, {{0, -2}, {10, -2}, {10, 2}, {0, 2}}},
      {"along +Y", 0, 0, 0, 10, 2, {{2, 0}, {2, 10}, {-2, 10}, {-2, 0}}},
      {"along -X", 10, 0, 0, 0, 2, {{10, 2}, {0, 2}, {0, -2}, {10, -2}}},
      {"along -Y", 0, 0, 10, 0, 2, {{-2, 10}, {-2, 0}, {2, 0}, {2, 10}}},
      {"diagonal", 0, 10, 0, 10, 2, {{h, -h}, {10 + h, 10 - h}, {10 - h, 10 + h}, {-h, h}}},
      {"zero width", 1, 4, 2, 6, 0, {{1, 2}, {4, 6}, {4, 6}, {1, 2}}},
      {"negative width mirrors", 0, 10, 0, 0, -2, {{0, 2}, {10, 2}, {10, -2}, {0, -2}}},
      // No direction: laid as a segment along +X, a cross-piece through the point.
      {"equal points", 5, 5, 5, 5, 1, {{5, 4}, {5, 4}, {5, 6}, {5, 6}}},
  };
  for (const BandCase& c : cases) {
    std::vector<RDn> q(4);
    RDN(c.x1, c.x2, c.y1, c.y2, c.w, q);
    expectCorners(q, c.want, c.name);
  }
}

TEST(PointRecords, RDNBandIsTheSegmentWidenedAtRightAngles) {
  std::vector<RDn> q(4);
  RDN(3, -4, 1, 7, 1.5, q);  // from (3, 1) to (-4, 7)
  // The segment as a vector; a side is parallel to it when their cross product is zero.
  const double sx = -7, sy = 6;
  for (int i = 0; i < 4; ++i) {
    // The index wraps from 3 to 0, so the closing side is checked too.
    const RDn p = q[i], n = q[(i + 1) % 4];
    const double dx = n.X - p.X, dy = n.Y - p.Y;
    // Sides 0-1 and 2-3 are parallel to the segment, 1-2 and 3-0 across it, 2W long.
    if (i % 2 == 0)
      EXPECT_NEAR(dx * sy - dy * sx, 0, 1e-9) << i;
    else
      EXPECT_NEAR(std::hypot(dx, dy), 3.0, 1e-12) << i;
  }
}

TEST(PointRecords, ShortArraysAreRefusedUntouched) {
  std::vector<RDn> three(3, RDn{1, 2});
  EXPECT_THROW(DnRec(0, 0, 1, three), std::out_of_range);
  EXPECT_THROW(RDN(0, 1, 0, 1, 1, three), std::out_of_range);
  EXPECT_EQ(three, std::vector<RDn>(3, RDn{1, 2}));
  std::vector<RDn> nine(9, RDn{3, 4});
  // A 9 ahead of the 3s leaves the array unsorted, so a sort that began before checking the length
  // would change it.
  nine[0].X = 9;
  const std::vector<RDn> before = nine;
  EXPECT_THROW(SortMaxH(nine), std::out_of_range);
  EXPECT_EQ(nine, before);
}

TEST(PointRecords, SortMaxHOrdersTenByXStably) {
  std::vector<RDn> a;
  // X falls from 9 to 0 while Y rises, so the element that ends at i comes from index 9 - i and
  // carries Y = 109 - i: the first is (0, 109).
  for (int i = 0; i < 10; ++i) a.push_back({9.0 - i, 100.0 + i});
  SortMaxH(a);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(a[i], (RDn{double(i), 109.0 - i})) << i;

  // Equal X keep their order (Y tells which came first); index 10 and on are not touched.
  std::vector<RDn> b = {{2, 0}, {1, 1}, {2, 2}, {1, 3}, {0, 4},   {2, 5},
                        {1, 6}, {0, 7}, {2, 8}, {1, 9}, {-5, 10}, {-6, 11}};
  SortMaxH(b);
  const std::vector<RDn> want = {{0, 4}, {0, 7}, {1, 1}, {1, 3}, {1, 6},   {1, 9},
                                 {2, 0}, {2, 2}, {2, 5}, {2, 8}, {-5, 10}, {-6, 11}};
  EXPECT_EQ(b, want);
}

TEST(PointRecords, SortMaxHWithANaNIsNeverExchangedPastIt) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  std::vector<RDn> a = {{3, 0}, {2, 1}, {nan, 2}, {1, 3}, {0, 4},
                        {9, 5}, {8, 6}, {7, 7},   {6, 8}, {5, 9}};
  SortMaxH(a);
  // The NaN compares false both ways, so it stays in place and splits the sort.
  EXPECT_EQ(a[0].Y, 1);
  EXPECT_EQ(a[1].Y, 0);
  EXPECT_TRUE(std::isnan(a[2].X));
  // Elements 3 to 9 are sorted among themselves, so 0 and 1 stay behind the NaN although 2 and 3
  // stand before it.
  const double right[] = {0, 1, 5, 6, 7, 8, 9};
  for (int i = 3; i < 10; ++i) EXPECT_EQ(a[i].X, right[i - 3]) << i;
}

TEST(PointRecords, ExportedByNameFromThePlugin) {
  topotest::Loaded plugin("Reliefgrid.so");
  auto* dnRec = plugin.fn<topokit::DnRecFn>(topokit::kDnRec);
  auto* rdn = plugin.fn<topokit::RDNFn>(topokit::kRDN);
  auto* sort = plugin.fn<topokit::SortMaxHFn>(topokit::kSortMaxH);
  ASSERT_NE(dnRec, nullptr);
  ASSERT_NE(rdn, nullptr);
  ASSERT_NE(sort, nullptr);
  // Looked up but not called, as the call would open the dialog.
  EXPECT_NE(plugin.sym("ShowMatrzFrm"), nullptr);
  std::vector<RDn> q(4);
  dnRec(100, 200, 5, q);
  EXPECT_EQ(q[2], (RDn{95, 205}));
  rdn(0, 10, 0, 0, 2, q);
  EXPECT_NEAR(q[3].Y, 2, kTiny);
  std::vector<RDn> a(10);
  for (int i = 0; i < 10; ++i) a[i].X = 9 - i;
  sort(a);
  EXPECT_EQ(a[0].X, 0);
  EXPECT_EQ(a[9].X, 9);
}

}  // namespace
