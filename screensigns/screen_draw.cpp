/*
 * Turns points, directions and radii into canvas calls; integer offsets wrap, while barb ends are
 * rounded in along().
 */
#include "screen_draw.h"

namespace topo::scr {

Segment segmentOf(RNn p, RNn q) {
  Segment s;
  Dirug(p.X, q.X, p.Y, q.Y, s.len, s.angle);
  return s;
}

void polyline(Canvas& cv, std::initializer_list<Point> points) {
  bool first = true;
  for (const Point& p : points) {
    if (first) {
      cv.moveTo(p.x, p.y);
      first = false;
    } else {
      cv.lineTo(p.x, p.y);
    }
  }
}

void barbs(Canvas& cv, Point tip, long double a, long double spread, long double l) {
  // The negative distance lays the barb behind the tip: tip (0, 0), a = 0, spread = pi/6, l = 6
  // ends at (-5, -3).
  stroke(cv, tip, along(tip, -l, a + spread));
  stroke(cv, tip, along(tip, -l, a - spread));
}

void dot(Canvas& cv, int32_t r, Point c) {
  cv.ellipse(wrapSub(c.x, r), wrapSub(c.y, r), wrapAdd(c.x, r), wrapAdd(c.y, r));
}

void circle(Canvas& cv, int32_t r, Point c) {
  const int32_t x2 = wrapAdd(c.x, r), y2 = wrapAdd(c.y, r);
  // With r = 2 at (10, 10), the box spans 8 to 12 and both arc ends are given as (12, 12).
  cv.arc(wrapSub(c.x, r), wrapSub(c.y, r), x2, y2, x2, y2, x2, y2);
}

}  // namespace topo::scr
