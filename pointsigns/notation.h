// The notation in which the point symbols are written. A routine makes a Frame on the
// canvas and its device point (and, for a turned symbol, its angle), then draws with
// the frame's primitives, so that each routine reads like its catalogue entry:
//
//   at(a, b)     the canvas point (X + a, Y + b) of an upright symbol
//   R(u, v)      the canvas point of the vertex (u, v) turned by A about (X, Y)
//   R(u, v, P)   the vertex (u, v) turned by A about the canvas point P
//   stroke(p1, p2, ...)   move to p1, then a line to each following point
//   ring(r, c)   open circle: the arc on the box of half-size r at c, start = end =
//                (cx + r, cy + r), so it is never filled
//   halfRing(r, c)        the upper half: the arc from (cx + r, cy) to (cx - r, cy)
//   disc(r, c)   the ellipse on the box of half-size r at c
//   arc(r, c, p, q), pie(r, c, p, q)   on the same box from p to q
//   arcBox(b1, b2, p, q), pieBox(...)  on the box b1-b2
//   polygon(p1, ...)      the filled polygon through the points
//   filledSquare(s, P)    polygon of R(+-s, +-s, P)
//
// Round is the system's (halves to even) on long double: write products as
// Round(0.7L * S) so that they are formed in extended precision. Integer / truncates
// towards zero, as div does.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "numbers/numbers.h"

namespace topo::ps {

using topo::Point;
using topo::Round;

// Offsets worked out from integer sizes are held in 64 bits, so that a multiple of a size
// near the 32-bit limit cannot overflow; passed to R or at() it wraps into 32 bits, as the
// device-point sums do.
using Wide = int64_t;

// <k> of the entries that round each multiple of a real size on its own: g(0.25L) is
// Round(0.25 G) formed in extended precision.
class Multiple {
 public:
  explicit Multiple(double g) : g_(g) {}
  Wide operator()(long double k) const { return Round(k * g_); }

 private:
  long double g_;
};

class Frame {
 public:
  Frame(Canvas& canvas, int32_t x, int32_t y, double a = 0.0)
      : cv_(canvas), X_(x), Y_(y), A_(a) {}

  Canvas& canvas() const { return cv_; }
  int32_t X() const { return X_; }
  int32_t Y() const { return Y_; }
  double A() const { return A_; }

  Point at(int32_t a, int32_t b) const { return {wrapAdd(X_, a), wrapAdd(Y_, b)}; }
  Point R(int32_t u, int32_t v) const {
    Point p;
    RotPoint(X_, Y_, u, v, A_, p.x, p.y);
    return p;
  }
  Point R(int32_t u, int32_t v, Point about) const {
    Point p;
    RotPoint(about.x, about.y, u, v, A_, p.x, p.y);
    return p;
  }

  void stroke(std::initializer_list<Point> pts) const {
    bool first = true;
    for (const Point& p : pts) {
      if (first)
        cv_.moveTo(p.x, p.y);
      else
        cv_.lineTo(p.x, p.y);
      first = false;
    }
  }
  // The same stroke through points that a routine keeps, so that one list can be stroked
  // by one symbol and filled by another.
  void stroke(std::span<const Point> pts) const {
    if (pts.empty()) return;
    cv_.moveTo(pts[0].x, pts[0].y);
    for (const Point& p : pts.subspan(1)) cv_.lineTo(p.x, p.y);
  }
  void ring(int32_t r, Point c) const {
    const Point e{wrapAdd(c.x, r), wrapAdd(c.y, r)};
    arcBox(box1(r, c), e, e, e);
  }
  void halfRing(int32_t r, Point c) const {
    arc(r, c, Point{wrapAdd(c.x, r), c.y}, Point{wrapAdd(c.x, -r), c.y});
  }
  void disc(int32_t r, Point c) const {
    const Point b1 = box1(r, c), b2 = box2(r, c);
    cv_.ellipse(b1.x, b1.y, b2.x, b2.y);
  }
  void arc(int32_t r, Point c, Point p, Point q) const { arcBox(box1(r, c), box2(r, c), p, q); }
  void pie(int32_t r, Point c, Point p, Point q) const { pieBox(box1(r, c), box2(r, c), p, q); }
  void arcBox(Point b1, Point b2, Point p, Point q) const {
    cv_.arc(b1.x, b1.y, b2.x, b2.y, p.x, p.y, q.x, q.y);
  }
  void pieBox(Point b1, Point b2, Point p, Point q) const {
    cv_.pie(b1.x, b1.y, b2.x, b2.y, p.x, p.y, q.x, q.y);
  }
  void ellipseBox(Point b1, Point b2) const { cv_.ellipse(b1.x, b1.y, b2.x, b2.y); }
  void rectangleBox(Point b1, Point b2) const { cv_.rectangle(b1.x, b1.y, b2.x, b2.y); }
  void polygon(std::initializer_list<Point> pts) const {
    cv_.polygon(std::span<const Point>(pts.begin(), pts.size()));
  }
  void polygon(std::span<const Point> pts) const { cv_.polygon(pts); }
  void filledSquare(int32_t s, Point about) const {
    polygon({R(-s, -s, about), R(s, -s, about), R(s, s, about), R(-s, s, about)});
  }

 private:
  static Point box1(int32_t r, Point c) { return {wrapAdd(c.x, -r), wrapAdd(c.y, -r)}; }
  static Point box2(int32_t r, Point c) { return {wrapAdd(c.x, r), wrapAdd(c.y, r)}; }

  Canvas& cv_;
  int32_t X_, Y_;
  double A_;
};

}  // namespace topo::ps
