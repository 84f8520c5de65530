#include "vector_table.h"

#include <cmath>
#include <cstdlib>

#include "dmatemat.h"

namespace topo::path {

namespace {

constexpr int32_t kSide = 2 * VectorTable::kReach + 1;

// Dirug and dir() of the vector (dx, dy), which has a direction.
void keep(VectorTable::Kept& k, int64_t dx, int64_t dy) {
  Dirug(0, static_cast<double>(dx), 0, static_cast<double>(dy), k.len, k.ang);
  k.dir = dirOf(k.ang);
}

struct Table {
  VectorTable::Kept at[kSide][kSide];
  Table() {
    for (int32_t dy = -VectorTable::kReach; dy <= VectorTable::kReach; ++dy) {
      for (int32_t dx = -VectorTable::kReach; dx <= VectorTable::kReach; ++dx) {
        if (dx == 0 && dy == 0) continue;
        VectorTable::Kept& k = at[dy + VectorTable::kReach][dx + VectorTable::kReach];
        keep(k, dx, dy);
        k.right();
      }
    }
  }
};

Table& table() {
  // Filled once, whole, before any thread reads it; read only afterwards.
  static Table t;
  return t;
}

}  // namespace

const std::pair<Dir, Dir>& VectorTable::Kept::across() {
  if (!hasAcross_) {
    const double right = turn(ang, kPi / 2);
    across_ = {dirOf(right), dirOf(turn(right, kPi))};
    hasAcross_ = true;
  }
  return across_;
}

namespace {

// Round(v) of a coordinate worked out in double within err of the extended one, when that
// cannot round otherwise and fits 32 bits; false when it might.
bool roundsClear(double v, double err, int32_t& out) {
  const double r = std::rint(v);
  if (!(std::fabs(v - r) < 0.5 - err && r >= -2147483648.0 && r <= 2147483647.0)) return false;
  out = static_cast<int32_t>(r);
  return true;
}

}  // namespace

Point VectorTable::Kept::acrossAt(int side, Real p, long double s) {
  if (!hasAcross_) {
    if (!hasDouble_) {
      const double right = turn(ang, kPi / 2), left = turn(right, kPi);
      cos_[0] = std::cos(right);
      sin_[0] = std::sin(right);
      cos_[1] = std::cos(left);
      sin_[1] = std::sin(left);
      hasDouble_ = true;
    }
    // The double cosine is within 2.3e-16 of the extended one of the same angle, and the
    // product and the sum round by 1.1e-16 of their sizes each: 1e-15 of |s| + |p| + 1
    // holds the whole difference from the extended point.
    const double d = static_cast<double>(s);
    const double x = d * cos_[side] + p.x, y = d * sin_[side] + p.y;
    const double err = 1e-15 * (2 * std::fabs(d) + std::fabs(x) + std::fabs(y) + 1);
    Point q;
    if (d == s && roundsClear(x, err, q.x) && roundsClear(y, err, q.y)) return q;
  }
  return rnd(p, s, side == 0 ? right() : left());
}

VectorTable::Kept* VectorTable::kept(Point a, Point b) {
  const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  if (dx == 0 && dy == 0) return nullptr;
  if (inReach(dx, dy)) return &table().at[dy + kReach][dx + kReach];
  for (unsigned i = 0; i < count_; ++i) {
    if (longer_[i].dx_ == dx && longer_[i].dy_ == dy) return &longer_[i];
  }
  return nullptr;
}

VectorTable::Kept* VectorTable::of(Point a, Point b) {
  if (Kept* k = kept(a, b)) return k;
  const int64_t dx = int64_t{b.x} - a.x, dy = int64_t{b.y} - a.y;
  if (dx == 0 && dy == 0) return nullptr;
  Kept& k = longer_[next_];
  k = Kept{};
  keep(k, dx, dy);
  k.dx_ = dx;
  k.dy_ = dy;
  next_ = (next_ + 1) % kLonger;
  if (count_ < kLonger) ++count_;
  return &k;
}

}  // namespace topo::path
