// A direction that screen symbols turn by, with its cosine and sine twice: in double,
// which is cheap, and in extended precision, which decides every point as along() rounds
// it. The extended pair (glibc's 80-bit sincos costs about ten times the double one) is
// taken only when a point comes so near a half that the double pair might round it
// otherwise: a point worked out in double whose coordinates keep farther from a half
// than the double work can stray from the extended one lands where the extended pair
// puts it. Every point is the one along() gives.
#pragma once

#include <cmath>
#include <cstdint>
#include <new>
#include <type_traits>

#include "screen_draw.h"

namespace topo::scr {

class Turn {
 public:
  // The direction a; its double cosine and sine are those of a rounded to double.
  void aim(long double a) {
    a_ = a;
    const double d = static_cast<double>(a);
    fc_ = std::cos(d);
    fs_ = std::sin(d);
    // The double pair is within 2e-16 of the extended pair of the double angle in glibc,
    // and within |a - d| more of that of a; taken five times over.
    perDistance_ = 5 * (2e-16 + static_cast<double>(std::fabs(a - d))) + 5 * 2.3e-16;
    extended_ = false;
  }

  // p + dist (cos a, sin a), rounded as a whole, as along() gives it.
  Point along(Point p, long double dist) {
    if (!extended_) {
      const double d = static_cast<double>(dist);
      const double x = p.x + d * fc_, y = p.y + d * fs_;
      const double rx = std::rint(x), ry = std::rint(y);
      if (clear(x, rx, p.x, d) && clear(y, ry, p.y, d))
        return {static_cast<int32_t>(rx), static_cast<int32_t>(ry)};
      extend();
    }
    return at(p.x + dist * c_, p.y + dist * s_);
  }

  // The extended cosine and sine, as along() takes them.
  long double cosine() {
    extend();
    return c_;
  }
  long double sine() {
    extend();
    return s_;
  }

 private:
  void extend() {
    if (extended_) return;
    c_ = std::cos(a_);
    s_ = std::sin(a_);
    extended_ = true;
  }

  // Whether v = o + dist * (double cosine or sine), rounded to r, keeps farther from a
  // half than the double work can move it, and r fits 32 bits (else the extended pair
  // decides, and raises where it must). Besides the cosine's error over dist, dist in
  // double, the product and the sum each round by 1.2e-16 of their sizes: 2.3e-16 of
  // |dist| above, five times over, with the cosine's share at least doubling it, and
  // 1e-15 of |o| + 1 here.
  bool clear(double v, double r, int32_t o, double dist) const {
    const double slack = std::fabs(dist) * perDistance_ + (std::fabs(double(o)) + 1) * 1e-15;
    return std::fabs(v - r) < 0.5 - slack && r >= -2147483648.0 && r <= 2147483647.0;
  }

  long double a_ = 0;
  double fc_ = 1, fs_ = 0, perDistance_ = 0;
  long double c_ = 1, s_ = 0;
  bool extended_ = false;
};

// The segments of one walk along a line, kept by their vector. segmentOf (Dirug) sees
// only the difference of the two points, so a line whose segments come back to the same
// few vectors (a zigzag, a dashed edge, a staircase of pixels) takes Dirug's 80-bit arc
// tangent once for each vector, not once for each segment. With each vector that has a
// direction an Extra built from that direction is kept too (the Turns a symbol aims by
// it), so their cosines and sines are taken once for each vector as well. The kept
// length and direction are Dirug's own, bit for bit: the key is the exact integer
// difference, and nothing else enters Dirug.
template <class Extra, unsigned kBits = 4>
class KeptSegments {
  static_assert(std::is_trivially_destructible_v<Extra>);

 public:
  struct Kept {
    Segment seg;
    // Built from seg.angle; only there when seg.hasDirection().
    Extra& extra() { return *std::launder(reinterpret_cast<Extra*>(raw_)); }

   private:
    friend class KeptSegments;
    int64_t dx_ = 0, dy_ = 0;
    alignas(Extra) unsigned char raw_[sizeof(Extra)];
  };

  KeptSegments() = default;
  KeptSegments(const KeptSegments&) = delete;
  KeptSegments& operator=(const KeptSegments&) = delete;

  // The segment p -> q as segmentOf gives it, with its Extra when it has a direction.
  // The reference holds until the next call.
  Kept& of(RNn p, RNn q) {
    const int64_t dx = int64_t{q.X} - p.X, dy = int64_t{q.Y} - p.Y;
    uint64_t h = static_cast<uint64_t>(dx) * 0x9E3779B97F4A7C15u + static_cast<uint64_t>(dy);
    h = (h ^ (h >> 29)) * 0xC2B2AE3D27D4EB4Fu;
    const unsigned home = static_cast<unsigned>(h >> (64 - kBits));
    // The vector's own slot or the next ones; when every slot holds another vector,
    // the vector takes its own slot over.
    for (unsigned n = 0; n < kSlots; ++n) {
      const unsigned i = (home + n) % kSlots;
      if (!(used_ & (1u << i))) return keep(i, p, q, dx, dy);
      if (slots_[i].dx_ == dx && slots_[i].dy_ == dy) return slots_[i];
    }
    return keep(home, p, q, dx, dy);
  }

 private:
  static constexpr unsigned kSlots = 1u << kBits;

  Kept& keep(unsigned i, RNn p, RNn q, int64_t dx, int64_t dy) {
    Kept& k = slots_[i];
    k.seg = segmentOf(p, q);
    k.dx_ = dx;
    k.dy_ = dy;
    if (k.seg.hasDirection()) ::new (static_cast<void*>(k.raw_)) Extra(k.seg.angle);
    used_ |= 1u << i;
    return k;
  }

  static_assert(kBits <= 5);
  Kept slots_[kSlots];
  uint32_t used_ = 0;
};

}  // namespace topo::scr
