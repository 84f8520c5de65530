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

}  // namespace topo::scr
