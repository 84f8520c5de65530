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

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>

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

inline Real along(Real q, long double s, Dir d) {
  return {static_cast<double>(d.c * s + q.x), static_cast<double>(d.s * s + q.y)};
}
inline Real along(Real q, long double s, double a) { return along(q, s, dirOf(a)); }

// The vector s dir(a), each product stored as a double: a pen's step, or an offset that
// is added to a point afterwards.
inline Real offset(long double s, Dir d) {
  return {static_cast<double>(d.c * s), static_cast<double>(d.s * s)};
}
inline Real offset(long double s, double a) { return offset(s, dirOf(a)); }

// Dirug between two device points, which sees only their difference: where the same short
// vectors come back again and again (the offset vectors of a line at one width, the
// strokes between two edges a fixed distance apart), the last few are kept with their
// length and direction, and Dirug runs once for each.
class ShortVectors {
 public:
  // Dirug(a.x, b.x, a.y, b.y, Len, Ang): Ang is NoDirection, and Len is left, when the
  // points are equal.
  void dirug(Point a, Point b, double& Len, double& Ang);
  // The same, with dir(Ang) besides (taken once for each kept vector) when there is a
  // direction.
  void dirug(Point a, Point b, double& Len, double& Ang, Dir& d);

 private:
  static constexpr unsigned kKept = 8;
  struct Known {
    double dx = 0.0, dy = 0.0, len = 0.0, ang = 0.0;
    bool hasDir = false;
    Dir dir;
  };
  // The kept entry of the vector from a to b, made when it is new; nullptr when the
  // points are equal (Len is then left as it was).
  Known* entry(Point a, Point b, double& Len);
  Known known_[kKept];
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
