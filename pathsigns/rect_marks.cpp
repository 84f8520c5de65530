/*
 * Turns four signed half-extents about a centre into device corners, then strokes them as a closed
 * outline with a dot or passes them on as one polygon.
 */
#include "rect_marks.h"

#include <array>

#include "dvarglob.h"
#include "numbers/numbers.h"

namespace topo::path {

namespace {

std::array<Point, 4> corners(int32_t HalfL, int32_t HalfW, int32_t X, int32_t Y, double A) {
  // Paired by index, these signs walk round the perimeter; swapping two pairs would make edges
  // cross.
  const int32_t u[] = {-HalfL, HalfL, HalfL, -HalfL};
  const int32_t v[] = {-HalfW, -HalfW, HalfW, HalfW};
  std::array<Point, 4> c;
  for (size_t i = 0; i < c.size(); ++i) RotPoint(X, Y, u[i], v[i], A, c[i].x, c[i].y);
  return c;
}

}  // namespace

void PrnRectFrame(Canvas& Canvas, int32_t HalfW, int32_t HalfL, int32_t X, int32_t Y, double A) {
  const std::array<Point, 4> c = corners(HalfL, HalfW, X, Y, A);
  Canvas.moveTo(c[0].x, c[0].y);
  // At i = 4 the index wraps to 0, so the last line closes the outline.
  for (size_t i = 1; i <= c.size(); ++i) Canvas.lineTo(c[i % 4].x, c[i % 4].y);
  const int32_t r = Round(0.2L * HalfW);
  Canvas.ellipse(X - r, Y - r, X + r, Y + r);
}

void PrnRectFill(Canvas& Canvas, int32_t HalfL, int32_t HalfW, int32_t X, int32_t Y, double A) {
  const std::array<Point, 4> c = corners(HalfL, HalfW, X, Y, A);
  Canvas.polygon(c);
}

}  // namespace topo::path
