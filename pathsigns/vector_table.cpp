#include "vector_table.h"

#include <cstdlib>

#include "dmatemat.h"

namespace topo::path {

namespace {

struct Entry {
  double len = 0.0, ang = NoDirection;
  Dir dir;
};

constexpr int32_t kSide = 2 * VectorTable::kReach + 1;

struct Table {
  Entry at[kSide][kSide];
  Table() {
    for (int32_t dy = -VectorTable::kReach; dy <= VectorTable::kReach; ++dy) {
      for (int32_t dx = -VectorTable::kReach; dx <= VectorTable::kReach; ++dx) {
        Entry& e = at[dy + VectorTable::kReach][dx + VectorTable::kReach];
        Dirug(0, dx, 0, dy, e.len, e.ang);
        if (e.ang != NoDirection) {
          const long double a = e.ang;
          e.dir = {std::cos(a), std::sin(a)};
        }
      }
    }
  }
};

const Table& table() {
  static const Table t;
  return t;
}

}  // namespace

void VectorTable::dirug(Point a, Point b, double& Len, double& Ang, Dir& d) {
  const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  if (std::llabs(dx) > kReach || std::llabs(dy) > kReach) {
    longer_.dirug(a, b, Len, Ang, d);
    return;
  }
  const Entry& e = table().at[dy + kReach][dx + kReach];
  Ang = e.ang;
  if (e.ang == NoDirection) return;
  Len = e.len;
  d = e.dir;
}

}  // namespace topo::path
