// Trees on a grid unit c rounded once from the real size, and plants whose every
// coordinate is rounded from its own multiple of the size.
#include "trees_plants.h"

#include <array>

#include "notation.h"

namespace topo::ps {

namespace {

// The left edge of the stepped conifer, down the trunk to its foot; the conifer and the
// half-filled conifer share it.
void steppedLeftEdge(const Frame& f, Wide c) {
  // Begins at the tip and ends with a short tick to the right of the foot. Its crown points mirror
  // those of steppedRightEdge, so a change to one edge has to be made in the other.
  f.stroke({f.R(0, -10 * c), f.R(-c, -9 * c), f.R(-c, -8 * c), f.R(-2 * c, -7 * c), f.R(-c, -6 * c),
            f.R(-3 * c, -4 * c), f.R(-3 * c, -2 * c), f.R(0, -2 * c), f.R(0, 0), f.R(2 * c, 0)});
}

// The right edge of the stepped crown, from the tip down to the trunk's top: stroked on
// the conifer, filled on the half-filled conifer.
std::array<Point, 8> steppedRightEdge(const Frame& f, Wide c) {
  // The first and last points lie on the axis, at the tip and at the top of the trunk. As a
  // polygon the list therefore closes along the axis and fills just the right half. The array size
  // in the return type must match the list.
  return {f.R(0, -10 * c), f.R(c, -9 * c),     f.R(c, -8 * c),     f.R(2 * c, -7 * c),
          f.R(c, -6 * c),  f.R(3 * c, -4 * c), f.R(3 * c, -2 * c), f.R(0, -2 * c)};
}

// The pairs stand their two trees 0.35 G either side of the point along the turned axis.
using Tree = void (*)(Canvas&, int32_t, int32_t, double, double);
// Only the foot points are moved; both trees get the same G and A, so they lean together with the
// line they stand on.
void pair(Canvas& Canvas, int32_t X, int32_t Y, double G, double A, Tree left, Tree right) {
  const Frame f(Canvas, X, Y, A);
  // At G = 20 the feet are 14 apart. Two conifers then have a unit of 2 and crowns reaching 6 to
  // each side, which leaves 2 between the crowns.
  const Wide c = Round(0.35L * G);
  const Point P = f.R(-c, 0), Q = f.R(c, 0);
  left(Canvas, P.x, P.y, G, A);
  right(Canvas, Q.x, Q.y, G, A);
}

}  // namespace

void ZnTreeConifer(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // The unit is rounded once and then multiplied, so the height is 10c and not exactly G: G = 24
  // gives 20, G = 26 gives 30. Below 5 the unit is zero and the tree shrinks to a point.
  const Wide c = Round(G / 10.0L);
  steppedLeftEdge(f, c);
  f.stroke(steppedRightEdge(f, c));
}

void ZnTreeChevrons(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 10.0L);
  // Taken from the rounded unit and not from G, to stay in step with the other branches: G = 24
  // gives c = 2 and d = 5, while a quarter of G would be 6.
  const Wide d = Round(2.5L * c);
  f.stroke({f.R(0, -10 * c), f.R(0, 0), f.R(2 * c, 0)});
  // The three chevrons peak on the trunk at 10c, 7c and 4c, drop by c and grow wider downwards: c,
  // 2c and 2.5c to each side.
  f.stroke({f.R(-c, -9 * c), f.R(0, -10 * c), f.R(c, -9 * c)});
  f.stroke({f.R(-2 * c, -6 * c), f.R(0, -7 * c), f.R(2 * c, -6 * c)});
  f.stroke({f.R(-d, -3 * c), f.R(0, -4 * c), f.R(d, -3 * c)});
}

void ZnTreeBoxCrown(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // The divisor equals the height in units, here 7 and in the next two trees 8, so the height
  // stays near G: G = 30 gives 4 * 7 = 28.
  const Wide c = Round(G / 7.0L);
  // One unbroken stroke goes from the foot tick up the trunk, round the crown and back to the
  // trunk's top, which closes the crown.
  f.stroke({f.R(2 * c, 0), f.R(0, 0), f.R(0, -2 * c), f.R(-c, -3 * c), f.R(-2 * c, -4 * c),
            f.R(-2 * c, -7 * c), f.R(2 * c, -7 * c), f.R(2 * c, -4 * c), f.R(c, -3 * c),
            f.R(0, -2 * c)});
}

void ZnTreePointedCrown(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 8.0L);
  f.stroke({f.R(2 * c, 0), f.R(0, 0), f.R(0, -2 * c), f.R(-2 * c, -2 * c), f.R(0, -8 * c),
            f.R(2 * c, -2 * c), f.R(0, -2 * c)});
}

void ZnTreeRoundCrown(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 8.0L);
  f.stroke({f.R(2 * c, 0), f.R(0, 0), f.R(0, -2 * c), f.R(-2 * c, -2 * c), f.R(-2 * c, -5 * c),
            f.R(-c, -7 * c), f.R(0, -8 * c), f.R(c, -7 * c), f.R(2 * c, -5 * c), f.R(2 * c, -2 * c),
            f.R(0, -2 * c)});
}

void ZnTreePairMixed(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  // The order of the arguments matters: the conifer stands at -c and the tree with chevrons at +c.
  pair(Canvas, X, Y, G, A, ZnTreeConifer, ZnTreeChevrons);
}

void ZnTreePairConifer(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  pair(Canvas, X, Y, G, A, ZnTreeConifer, ZnTreeConifer);
}

void ZnTreePairChevrons(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  pair(Canvas, X, Y, G, A, ZnTreeChevrons, ZnTreeChevrons);
}

void ZnTreeHalfFilledPlain(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 10.0L);
  // The crown goes straight from the tip to (-2c, -8c), with fewer steps than steppedLeftEdge, so
  // it has its own points. The polygon below mirrors them and meets this stroke at the tip and at
  // the trunk's top.
  f.stroke({f.R(0, -10 * c), f.R(-2 * c, -8 * c), f.R(-c, -6 * c), f.R(-3 * c, -4 * c),
            f.R(-3 * c, -2 * c), f.R(0, -2 * c), f.R(0, 0), f.R(2 * c, 0)});
  f.polygon({f.R(0, -10 * c), f.R(2 * c, -8 * c), f.R(c, -6 * c), f.R(3 * c, -4 * c),
             f.R(3 * c, -2 * c), f.R(0, -2 * c)});
}

void ZnTreeHalfFilled(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 10.0L);
  steppedLeftEdge(f, c);
  f.polygon(steppedRightEdge(f, c));
}

void ZnTwoStalks(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Multiple g(G);
  // The minus sign stands outside g, so a value is rounded first and then mirrored; the feet at
  // 0.25 are equally far from the centre.
  f.stroke({f.at(-g(0.25L), 0), f.at(-g(0.35L), -g(0.9L)), f.at(-g(0.45L), -g(1.3L)),
            f.at(-g(0.5L), -g(1.6L))});
  // The right stalk bends over, runs almost level and lifts at the end to 1.6, the height of the
  // left stalk's tip.
  f.stroke({f.at(g(0.25L), 0), f.at(g(0.55L), -g(1.3L)), f.at(g(0.75L), -g(1.45L)),
            f.at(g(1.2L), -g(1.3L)), f.at(g(2.2L), -g(1.35L)), f.at(g(2.5L), -g(1.6L))});
}

void ZnTuft(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Multiple g(G);
  f.stroke({f.at(-g(0.15L), 0), f.at(-g(0.45L), -g(1)), f.at(-g(0.65L), -g(1.55L))});
  f.stroke({f.at(0, 0), f.at(0, -g(1.35L)), f.at(-g(0.25L), -g(2))});
  // Not a mirror of the left blade: this one bends back inwards from 0.55 to 0.45, while the left
  // one goes on outwards from 0.45 to 0.65.
  f.stroke({f.at(g(0.15L), 0), f.at(g(0.55L), -g(1)), f.at(g(0.45L), -g(1.55L))});
  f.stroke({f.at(-g(0.15L), 0), f.at(g(0.15L), 0)});
}

void ZnLeafStem(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Multiple g(G);
  f.stroke({f.at(0, 0), f.at(g(4), -g(4))});
  // The outline starts and ends on the stem at 2.2 and passes over it again at 3.8, with its two
  // far tips at (0, -5) and (5, 0).
  f.stroke({f.at(g(2.2L), -g(2.2L)), f.at(g(2), -g(3)), f.at(g(1), -g(3.6L)),
            f.at(g(0.7L), -g(4.4L)), f.at(0, -g(5)), f.at(g(1), -g(4.9L)), f.at(g(2), -g(4.6L)),
            f.at(g(3), -g(4.2L)), f.at(g(3.8L), -g(3.8L)), f.at(g(4.3L), -g(3)),
            f.at(g(4.8L), -g(2)), f.at(g(5), -g(1)), f.at(g(5), 0), f.at(g(4.6L), -g(0.6L)),
            f.at(g(3.8L), -g(1)), f.at(g(3.2L), -g(1.8L)), f.at(g(2.2L), -g(2.2L))});
  // Both veins start at 3.8 on the stem and end on corners of the outline. They use the same
  // multiples as those corners, so they round to the same points; change them together.
  f.stroke({f.at(g(3.8L), -g(3.8L)), f.at(g(2.5L), -g(3.9L)), f.at(g(1.6L), -g(3.8L)),
            f.at(g(1), -g(3.6L))});
  f.stroke(
      {f.at(g(3.8L), -g(3.8L)), f.at(g(4), -g(2.5L)), f.at(g(4), -g(1.8L)), f.at(g(3.8L), -g(1))});
}

}  // namespace topo::ps
