// Properties that every entry of the catalogue must keep, whatever its geometry: they
// catch a mistyped entry (a vertex left unturned, a sign or factor slipped, a size put
// in the wrong place) without restating it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "catalogue_list.h"

namespace {

using topo::Call;
using topo::Op;
using topo::catalogue::Entry;

constexpr int32_t kX = 1000, kY = 2000;
const int32_t kSizes[] = {1, 2, 3, 5, 8, 13, 24, 40};
// A symbol reaches about two to three Sizes from its point; rounding of small sizes and
// pen widths of derived units add a few canvas units.
int32_t reachLimit(int32_t size) { return 4 * size + 4; }

// Entries whose figure keeps fixed offsets when the size is zero, with the reason.
const std::set<std::string> kFixedAtZeroSize = {};

std::vector<Entry> everyEntry() {
  std::vector<Entry> all;
  for (const Entry& e : topo::catalogue::firstHalf()) all.push_back(e);
  for (const Entry& e : topo::catalogue::secondHalf()) all.push_back(e);
  return all;
}

std::vector<Call> drawn(const Entry& e, int32_t size, double angle) {
  topo::RecordingCanvas rc;
  e.draw(rc, kX, kY, size, angle);
  return rc.calls();
}

std::vector<topo::Point> pointsOf(const Entry& e, int32_t size, double angle) {
  topo::RecordingCanvas rc;
  e.draw(rc, kX, kY, size, angle);
  return rc.points();
}

bool isStrokeOrPolygon(Op op) { return op == Op::MoveTo || op == Op::LineTo || op == Op::Polygon; }

TEST(CatalogueProperties, NamesAreUniqueAndEveryEntryDraws) {
  std::set<std::string> names;
  for (const Entry& e : everyEntry()) {
    EXPECT_TRUE(names.insert(e.name).second) << "twice: " << e.name;
    ASSERT_NE(e.draw, nullptr) << e.name;
  }
}

// A vertex that is not turned stays where it is at A = pi and shows at once.
TEST(CatalogueProperties, HalfTurnMirrorsEveryStrokeAndPolygonVertexThroughThePoint) {
  for (const Entry& e : everyEntry()) {
    if (!e.turned) continue;
    for (int32_t size : {3, 10, 17}) {
      const std::vector<Call> up = drawn(e, size, 0.0), turned = drawn(e, size, M_PI);
      ASSERT_EQ(up.size(), turned.size()) << e.name;
      for (size_t i = 0; i < up.size(); ++i) {
        ASSERT_EQ(up[i].op, turned[i].op) << e.name << " call " << i;
        if (!isStrokeOrPolygon(up[i].op)) continue;
        ASSERT_EQ(up[i].args.size(), turned[i].args.size()) << e.name;
        for (size_t k = 0; k < up[i].args.size(); ++k) {
          const int32_t centre = k % 2 == 0 ? kX : kY;
          EXPECT_EQ(turned[i].args[k], 2 * centre - up[i].args[k])
              << e.name << " size " << size << ": " << up[i].str() << " turned to "
              << turned[i].str();
        }
      }
    }
  }
}

TEST(CatalogueProperties, PositiveSizesDrawInsideABoxAFewSizesWide) {
  for (const Entry& e : everyEntry()) {
    for (int32_t size : kSizes) {
      for (double angle : {0.0, 0.5, M_PI / 2, 4.0}) {
        if (!e.turned && angle != 0.0) continue;
        const std::vector<topo::Point> pts = pointsOf(e, size, angle);
        ASSERT_FALSE(drawn(e, size, angle).empty()) << e.name << " size " << size;
        int32_t reach = 0;
        for (const topo::Point& p : pts)
          reach = std::max({reach, std::abs(p.x - kX), std::abs(p.y - kY)});
        EXPECT_LE(reach, reachLimit(size)) << e.name << " size " << size << " angle " << angle;
      }
    }
  }
}

TEST(CatalogueProperties, ZeroSizeKeepsEveryPrimitiveOnThePoint) {
  for (const Entry& e : everyEntry()) {
    if (kFixedAtZeroSize.count(e.name) != 0) continue;
    for (double angle : {0.0, 0.7}) {
      if (!e.turned && angle != 0.0) continue;
      for (const topo::Point& p : pointsOf(e, 0, angle)) {
        EXPECT_TRUE(p.x == kX && p.y == kY)
            << e.name << " angle " << angle << ": (" << p.x - kX << ", " << p.y - kY << ")";
      }
    }
  }
}

}  // namespace
