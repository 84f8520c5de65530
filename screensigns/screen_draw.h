// The drawing terms that the screen symbols share: strokes, dots and open circles of a
// few pixels, points laid along a direction, and the direction of a segment of device
// points. Every real point is rounded coordinate by coordinate, halves to even; the
// integer sums wrap in 32 bits, as the device sums of the symbols always have.
#pragma once

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "canvas/canvas.h"
#include "dmatemat.h"
#include "dvarglob.h"
#include "numbers/numbers.h"

namespace topo::scr {

using topo::kPi;

// The segment p -> q on the canvas: its length and its direction from +x towards +y
// (clockwise on the y-down screen), NoDirection when the points coincide.
struct Segment {
  double len = 0.0;
  double angle = NoDirection;
  bool hasDirection() const { return angle != NoDirection; }
};
Segment segmentOf(RNn p, RNn q);

// Both ends of a segment are drawn (a negative X breaks a polyline).
bool drawable(RNn p, RNn q);

Point pointOf(RNn p);
// The real point (x, y) rounded.
Point at(long double x, long double y);
// p + dist (cos a, sin a), rounded as a whole.
Point along(Point p, long double dist, long double a);

void stroke(Canvas& cv, Point p, Point q);
// Move to the first point, a line to each following one.
void polyline(Canvas& cv, std::initializer_list<Point> points);
// Two barbs of length l from the tip back along the direction a, at +-spread off it.
void barbs(Canvas& cv, Point tip, long double a, long double spread, long double l);
// Outlined with the pen, filled with the brush.
void dot(Canvas& cv, int32_t r, Point c);
// An arc whose start and end coincide: the whole circle, left unfilled.
void circle(Canvas& cv, int32_t r, Point c);

// Mark points at 0, s, 2s, ... from the start of one segment while the rest of it is
// longer than s; mark(cx, cy) gets each unrounded point. s > 0.
template <class Mark>
void marksAlong(RNn start, const Segment& seg, long double s, Mark&& mark);

// --- Inline definitions ---

inline bool drawable(RNn p, RNn q) { return p.X >= 0 && q.X >= 0; }

inline Point pointOf(RNn p) { return {p.X, p.Y}; }

inline Point at(long double x, long double y) { return {Round(x), Round(y)}; }

inline Point along(Point p, long double dist, long double a) {
  return at(p.x + dist * std::cos(a), p.y + dist * std::sin(a));
}

inline void stroke(Canvas& cv, Point p, Point q) {
  cv.moveTo(p.x, p.y);
  cv.lineTo(q.x, q.y);
}

template <class Mark>
void marksAlong(RNn start, const Segment& seg, long double s, Mark&& mark) {
  const long double c = std::cos(static_cast<long double>(seg.angle));
  const long double sn = std::sin(static_cast<long double>(seg.angle));
  for (int64_t j = 0;; ++j) {
    const long double dx = j * s * c, dy = j * s * sn;
    mark(start.X + dx, start.Y + dy);
    const long double r = std::sqrt(dx * dx + dy * dy);
    if (!(seg.len - r > s)) break;
  }
}

}  // namespace topo::scr
