// Dirug and dir() of the integer vectors of a line, each worked out once.
//
// A digitised line is made of segments of a few units, so the same few hundred vectors
// come back on every line: a river of 2000 vertices takes its 1999 segments from fewer
// than fifty of them. Dirug sees only a segment's difference and dir() only its angle, so
// the length, direction, cosine and sine of every vector of up to kReach units on either
// axis are worked out once for the process, and those of longer vectors once while they
// come back; every value is Dirug's and dir()'s own, bit for bit. With the direction A
// come the two across it that the bars across a line take: B = A + pi/2, and B + pi,
// each formed as turn() forms it.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "dmatemat.h"
#include "line_notation.h"

namespace topo::path {

// Dirug's length of the vector from a to b, without its direction.
inline double dirugLength(Point a, Point b) {
  const double dx = static_cast<double>(b.x) - a.x, dy = static_cast<double>(b.y) - a.y;
  return static_cast<double>(
      std::sqrt(static_cast<long double>(dx) * dx + static_cast<long double>(dy) * dy));
}

// The cosine and sine of the direction of the integer vector (dx, dy), in double and from
// the vector itself: (dx, dy) / |(dx, dy)| is within 3.5e-16 of the exact direction's pair,
// and Dirug's angle, rounded to double, within 4.5e-16 of the exact angle, so the pair is
// within kQuickDirError of the extended cosine and sine of Dirug's angle. A line of ever
// new vectors (a ragged zigzag) is thus placed without Dirug's 80-bit arc tangent where no
// point comes near a half. False for a vector so flat that Dirug may put it on an axis
// (|dy| below 2.43e-7 of its length), whose direction only Dirug can tell.
inline constexpr double kQuickDirError = 8e-16;
inline bool quickDir(int64_t dx, int64_t dy, double& c, double& s) {
  const double x = static_cast<double>(dx), y = static_cast<double>(dy);
  const double len = std::sqrt(x * x + y * y);
  if (!(std::fabs(y) > 2.5e-7 * len)) return false;
  c = x / len;
  s = y / len;
  return true;
}

class VectorTable {
 public:
  struct Kept {
    double len = 0.0, ang = 0.0;  // Dirug's
    Dir dir;                      // dir(ang)
    // dir(turn(ang, pi/2)) and dir(turn(turn(ang, pi/2), pi)).
    const Dir& right() { return across().first; }
    const Dir& left() { return across().second; }
    // rnd(p, s, right()) and rnd(p, s, left()). A vector met for the first time is mostly
    // marked with a bar or two: its points are worked out in double where the double
    // cosine and sine cannot round them otherwise, and the extended pair taken only near
    // a half.
    Point rightAt(Real p, long double s) { return acrossAt(0, p, s); }
    Point leftAt(Real p, long double s) { return acrossAt(1, p, s); }

   private:
    friend class VectorTable;
    const std::pair<Dir, Dir>& across();
    Point acrossAt(int side, Real p, long double s);
    int64_t dx_ = 0, dy_ = 0;
    bool hasAcross_ = false, hasDouble_ = false;
    std::pair<Dir, Dir> across_;
    double cos_[2] = {}, sin_[2] = {};
  };

  // The vector from a to b as Dirug gives it; nullptr when the points are equal. The
  // reference holds until the next call.
  Kept* of(Point a, Point b);

  // Dirug(a.x, b.x, a.y, b.y, Len, Ang), with dir(Ang) when there is a direction; Ang is
  // NoDirection, and Len is left, when the points are equal.
  void dirug(Point a, Point b, double& Len, double& Ang, Dir& d) {
    const Kept* k = of(a, b);
    if (k == nullptr) {
      Ang = topo::NoDirection;
      return;
    }
    Len = k->len;
    Ang = k->ang;
    d = k->dir;
  }

  // of(a, b) where the vector is kept already; nullptr when it is not (or the points are
  // equal), without Dirug run for it.
  Kept* kept(Point a, Point b);

  static constexpr int32_t kReach = 16;
  // Whether (dx, dy) is one of the vectors kept for the whole process.
  static bool inReach(int64_t dx, int64_t dy) {
    return std::llabs(dx) <= kReach && std::llabs(dy) <= kReach;
  }

 private:
  static constexpr unsigned kLonger = 8;
  Kept longer_[kLonger];
  unsigned count_ = 0, next_ = 0;
};

}  // namespace topo::path
