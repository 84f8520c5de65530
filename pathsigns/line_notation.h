// The notation in which the linear symbols are written, shared by the pen steps, the
// walkers and the elements:
//
//   Real          a pen or element position held as two doubles
//   turn(a, d)    the angle a + d formed in extended precision and stored as a double,
//                 as every angle sum of the elements is before its cosine is taken
//   rnd(Q, s, a)  the device point (Round(cos(a) s + Q.x), Round(sin(a) s + Q.y)),
//                 formed in extended precision and rounded once; Q a Real or a Point
//   along(Q, s, a)  the Real Q + s dir(a), formed in extended precision, stored
//   stroke(p, q)  move to p, line to q
//   disc(Q, r)    the filled circle: the ellipse over Round(Q.x - r) .. Round(Q.y + r)
//   ring(Q, r)    the circle outline: the arc over the same box starting and ending at
//                 its lower right corner, so that nothing is filled
//   fill(p, ...)  the filled polygon through the points, in the host's pen and brush
//
// Round is the system's (halves to even, MathError for a value that is not finite or
// does not fit 32 bits), so a non-finite size or position never becomes a point.
#pragma once

#include <topokit/types.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <new>
#include <numbers>
#include <span>

#include "canvas/canvas.h"
#include "numbers/numbers.h"

namespace topo::path {

using topo::Point;
using topo::Round;

using topo::kPi;

// Steps so fine that more than kStepsPerUnit of them fall on a canvas unit look solid at
// any size, and laid one by one they would cost that many canvas calls for every unit
// (10^11 on a line of 100 units at 10^-9): the routines that lay dashes or dots draw such
// a stretch as one stroke instead. Coarser steps are laid as they stand.
inline constexpr long double kStepsPerUnit = 1024;

// Whether Steps steps over a stretch of Length units are that fine.
inline bool tooFine(long double steps, long double length) {
  return steps > kStepsPerUnit * (std::fabs(length) + 1);
}

// Whether marks laid every Step along a line are that fine: more than kStepsPerUnit of
// them on every unit. They would cover the line as a band, and the walks leave them out
// (drawing what they draw besides their marks) instead of laying them one by one.
inline bool marksTooFine(long double step) { return step * kStepsPerUnit < 1; }

// The bound of one call's elements, from the platform's numbers.
using topo::kMostElements;

// Whether the drawn segments of the Lines (those whose both ends have X >= 0) hold more
// than kMostElements elements laid PerUnit to a unit of their length. Lines that are
// plainly short enough are told by the sum of |dx| + |dy| alone; only a line near or past
// the bound has its true length summed.
bool tooManyElements(std::initializer_list<std::span<const RNn>> lines, long double perUnit);

struct Real {
  double x = 0.0;
  double y = 0.0;
};

// The cosine and sine of a direction a, in extended precision: dir(a) of the notation.
struct Dir {
  long double c = 1.0L;
  long double s = 0.0L;
};

// dir(a), the very values of std::cos and std::sin of the long double a. A walk along a
// line asks for the same few directions at every step and every element on a segment, and
// an extended-precision cosine costs as much as the rest of a step together, so the last
// directions asked for on this thread are kept and handed out again.
Dir dirOf(double a);

inline Real real(Point p) { return {static_cast<double>(p.x), static_cast<double>(p.y)}; }

inline double turn(double a, long double d) { return static_cast<double>(a + d); }

inline Point rnd(Real q, long double s, Dir d) {
  return {Round(d.c * s + q.x), Round(d.s * s + q.y)};
}
inline Point rnd(Real q, long double s, double a) { return rnd(q, s, dirOf(a)); }
inline Point rnd(Point q, long double s, double a) { return rnd(real(q), s, a); }
inline Point rnd(Real q) { return {Round(q.x), Round(q.y)}; }

// The vector s dir(a), each product stored as a double: a pen's step, or an offset that
// is added to a point afterwards.
inline Real offset(long double s, Dir d) {
  return {static_cast<double>(d.c * s), static_cast<double>(d.s * s)};
}
inline Real offset(long double s, double a) { return offset(s, dirOf(a)); }

// The pen steps of a direction worked out with its double cosine and sine, for a walk
// that is drawn only when every point it rounds is decided. The double pen strays from
// the one of the extended pair by the error bound that it carries: each step's product by
// 2e-16 of the step for the double cosine and 2.3e-16 for its rounding, each sum by
// 2.3e-16 of its size, taken twice over. While a point keeps farther than that from a
// half it rounds as the extended pen does.
class QuickPen {
 public:
  QuickPen() = default;  // the direction 0
  explicit QuickPen(double ang) : c_(std::cos(ang)), s_(std::sin(ang)) {}
  double c() const { return c_; }
  double s() const { return s_; }
  // The step (double)(dir * t) of the extended pair, roughly, and its error.
  Real step(long double t, double& err) const {
    const double td = static_cast<double>(t);
    err = std::fabs(td) * 9e-16 + static_cast<double>(std::fabs(t - td)) * 2;
    return {c_ * td, s_ * td};
  }
  // What the sum that made the pen p adds to its error.
  static double sumError(Real p) { return (std::fabs(p.x) + std::fabs(p.y) + 1) * 5e-16; }
  // v rounded, when it keeps clear of a half by more than err and v's own rounding.
  static bool round(double v, double err, int32_t& r) {
    const double rv = std::rint(v);
    if (!(std::fabs(v - rv) < 0.5 - err - (std::fabs(v) + 1) * 5e-16)) return false;
    if (!(rv >= -2147483648.0 && rv <= 2147483647.0)) return false;
    r = static_cast<int32_t>(rv);
    return true;
  }

 private:
  double c_ = 1.0, s_ = 0.0;
};

// A direction that points are rounded along, with its cosine and sine in double, which
// is cheap, and in extended precision, which decides every point as rnd() rounds it.
// The extended pair (the 80-bit sine and cosine cost several times the double pair) is
// taken only when a point comes so near a half that the double work might round it
// otherwise: a point worked out in double whose coordinates keep farther from a half than
// the double work can stray from the extended one lands where the extended pair puts it.
// Every point is the one rnd() gives.
class QuickDir {
 public:
  QuickDir() = default;  // the direction 0
  explicit QuickDir(double a);
  double angle() const { return a_; }
  // rnd(q, s, a).
  Point rnd(Real q, long double s) {
    Point p;
    if (!extended_ && quick(q, s, p)) return p;
    return path::rnd(q, s, exact());
  }
  // The integer vector (Round(s cos a), Round(s sin a)).
  Point scaled(long double s) { return rnd(Real{}, s); }
  // Round(q + offset(s, a)), the offset stored as a double before it is added to the
  // integer point q.
  Point shifted(Point q, long double s) {
    if (!extended_) {
      double err = 0.0;
      const Real v = pen_.step(s, err);
      Point p;
      if (QuickPen::round(q.x + v.x, err, p.x) && QuickPen::round(q.y + v.y, err, p.y)) return p;
    }
    const Real d = offset(s, exact());
    return {Round(q.x + static_cast<long double>(d.x)), Round(q.y + static_cast<long double>(d.y))};
  }
  // dir(a), as dirOf gives it.
  const Dir& exact();

 private:
  bool quick(Real q, long double s, Point& p) const;

  double a_ = 0.0;
  QuickPen pen_;
  bool extended_ = false;
  Dir d_;
};

inline Real along(Real q, long double s, Dir d) {
  return {static_cast<double>(d.c * s + q.x), static_cast<double>(d.s * s + q.y)};
}
inline Real along(Real q, long double s, double a) { return along(q, s, dirOf(a)); }

// Dirug between two device points, which sees only their difference: where the same short
// vectors come back again and again (the segments of a digitised line, the offset vectors
// of a line at one width, the strokes between two edges a fixed distance apart), Dirug
// runs once for each. The vectors of at most kTableReach units on either axis are in one
// table for the whole process, built on first use; of longer ones the last few are kept
// with their length and direction.
class ShortVectors {
 public:
  static constexpr int kTableReach = 8;

  ShortVectors();
  // Dirug(a.x, b.x, a.y, b.y, Len, Ang): Ang is NoDirection, and Len is left, when the
  // points are equal.
  void dirug(Point a, Point b, double& Len, double& Ang);
  // The same, with dir(Ang) besides (taken once for each kept vector) when there is a
  // direction.
  void dirug(Point a, Point b, double& Len, double& Ang, Dir& d);
  // The same, with dir(Ang) only where it is kept already (nullptr otherwise), for a
  // caller that can often do without it.
  const Dir* dirugKept(Point a, Point b, double& Len, double& Ang);

  struct Known {
    double dx = 0.0, dy = 0.0, len = 0.0, ang = 0.0;
    bool hasDir = false;
    Dir dir;
  };

 private:
  static constexpr unsigned kKept = 8;
  // The kept entry of the vector from a to b, made when it is new; nullptr when the
  // points are equal (Len is then left as it was).
  Known* entry(Point a, Point b, double& Len);
  // The kept entries [0, count_) of raw storage: a walk over a line of a few segments
  // does not pay for clearing all of them.
  Known* kept() { return std::launder(reinterpret_cast<Known*>(raw_)); }
  Known* table_;
  alignas(Known) unsigned char raw_[kKept * sizeof(Known)];
  unsigned count_ = 0, next_ = 0;
};

inline void stroke(Canvas& c, Point p, Point q) {
  c.moveTo(p.x, p.y);
  c.lineTo(q.x, q.y);
}

void disc(Canvas& c, Real q, long double r);
void ring(Canvas& c, Real q, long double r);
void fill(Canvas& c, std::initializer_list<Point> points);

}  // namespace topo::path
