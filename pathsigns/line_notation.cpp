#include "line_notation.h"

namespace topo::path {

void disc(Canvas& c, Real q, long double r) {
  c.ellipse(Round(q.x - r), Round(q.y - r), Round(q.x + r), Round(q.y + r));
}

void ring(Canvas& c, Real q, long double r) {
  const int32_t x2 = Round(q.x + r), y2 = Round(q.y + r);
  c.arc(Round(q.x - r), Round(q.y - r), x2, y2, x2, y2, x2, y2);
}

void fill(Canvas& c, std::initializer_list<Point> points) {
  c.polygon(std::span<const Point>(points.begin(), points.size()));
}

}  // namespace topo::path
