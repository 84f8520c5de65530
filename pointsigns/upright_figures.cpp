// Upright rings, dots, strokes, stars and grids. Where an entry names a unit f, the frame
// is F.
#include "upright_figures.h"

#include "notation.h"

namespace topo::ps {

namespace {

// A ring with a dot of radius r at its centre.
void ringDot(const Frame& f, Wide S, Wide r) {
  f.ring(S, f.at(0, 0));
  f.disc(r, f.at(0, 0));
}

// The outline of the rectangle of half-sizes S, T, from (-S, -T) clockwise.
void rectOutline(const Frame& f, Wide S, Wide T) {
  // Going back to the starting corner draws the left side.
  f.stroke({f.at(-S, -T), f.at(S, -T), f.at(S, T), f.at(-S, T), f.at(-S, -T)});
}

}  // namespace

void ZnRing(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
}

void ZnDisc(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.disc(S, f.at(0, 0));
}

void ZnRingCoreDisc(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  // Integer division drops the remainder, so S = 9 gives a core of radius 4.
  const Wide c = S / 2;
  ringDot(Frame(Canvas, X, Y), S, c);
}

void ZnRingSmallDisc(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Wide c = S / 5;
  ringDot(Frame(Canvas, X, Y), S, c);
}

void ZnRingDotSmall(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  // This radius is rounded, not cut: S = 18 gives 2.7 and so 3.
  const Wide c = Round(0.15L * S);
  ringDot(Frame(Canvas, X, Y), S, c);
}

void ZnSquareRingDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Ring and dot shrink with the square: S = 12 gives a ring of 6 and a dot of 2, leaving the ring
  // clear of the sides.
  const Wide c = S / 2, d = S / 6;
  ringDot(f, c, d);
  rectOutline(f, S, S);
}

void ZnRingTopTriangle(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  const Wide c = S / 2;
  f.ring(S, f.at(0, 0));
  // The apex sits on the top of the ring and T places the base: S = 10, T = 0 runs from -10 down
  // to a base through the centre, 5 to either side.
  f.polygon({f.at(0, -S), f.at(-c, -T), f.at(c, -T)});
}

void ZnRingDotCode(Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t S32, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32, T = T32;
  // The dot is sized from the ray length T, not from the ring, and this holds for codes that draw
  // no rays too.
  const Wide c = T / 5;
  ringDot(f, S, c);
  if (Code != 51) return;
  // The rays start on the ring and run outwards: S = 10, T = 6 covers 10 to 16 on each side.
  f.stroke({f.at(-S, 0), f.at(-S - T, 0)});
  f.stroke({f.at(S, 0), f.at(S + T, 0)});
  f.stroke({f.at(0, -S), f.at(0, -S - T)});
  f.stroke({f.at(0, S), f.at(0, S + T)});
}

void ZnRingBowtieCode(Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, double G) {
  const Frame F(Canvas, X, Y);
  // The factor 0.69 puts the wing corners just inside the ring: G = 20 gives d = 14, a corner
  // about 19.8 from the centre against a radius of 20.
  const Wide c = Round(G), d = Round(0.69L * G);
  F.ring(c, F.at(0, 0));
  F.polygon({F.at(0, 0), F.at(-d, -d), F.at(-c, 0), F.at(-d, d)});
  F.polygon({F.at(0, 0), F.at(d, -d), F.at(c, 0), F.at(d, d)});
  if (Code != 113 && Code != 115) return;
  // Here f is a size, which is why the frame is F. It is taken from G, while e is taken from the
  // already rounded c. G = 20 gives e = 14 and f = 16, so the left triangle peaks at (-10, -40)
  // and the right one at (8, -32).
  const Wide e = Round(0.7L * c), f = Round(0.8L * G);
  F.polygon({F.at(-c, -e), F.at(-(c / 2), -2 * c), F.at(0, -c)});
  F.polygon({F.at(0, -f), F.at(f / 2, -2 * f), F.at(f, -f)});
}

void ZnRingLongRays(Canvas& Canvas, int32_t X, int32_t Y, int32_t Code, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  // The slanted rays keep a slope of 3 to 4, so they point away from the centre and end as far out
  // as the straight ones. With S = 20 they run from (20, 15) to (40, 30), distances 25 and 50, and
  // c is 50.
  const Wide c = Round(2.5L * S), d = Round(0.75L * S), e = Round(1.5L * S);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(0, -S), f.at(0, -c)});
  f.stroke({f.at(0, S), f.at(0, c)});
  f.stroke({f.at(-S, 0), f.at(-c, 0)});
  f.stroke({f.at(S, 0), f.at(c, 0)});
  f.stroke({f.at(-S, -d), f.at(-2 * S, -e)});
  f.stroke({f.at(S, -d), f.at(2 * S, -e)});
  f.stroke({f.at(-S, d), f.at(-2 * S, e)});
  f.stroke({f.at(S, d), f.at(2 * S, e)});
  // At 3S this ring clears the ray ends, which lie at about 2.5S.
  if (Code == 2261) f.ring(3 * S, f.at(0, 0));
}

void ZnRingInRays8Dot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  // The diagonal rays run from about S to about 2S from the centre, like the straight ones, and so
  // end near the ring. Their end takes x from e and y from 2d, which can differ by rounding: S =
  // 12 gives 17 and 16.
  const Wide d = Round(0.7L * S), e = Round(1.41L * S), g = S / 5;
  f.stroke({f.at(-S, 0), f.at(-2 * S, 0)});
  f.stroke({f.at(S, 0), f.at(2 * S, 0)});
  f.stroke({f.at(0, -S), f.at(0, -2 * S)});
  f.stroke({f.at(0, S), f.at(0, 2 * S)});
  f.stroke({f.at(-d, d), f.at(-e, 2 * d)});
  f.stroke({f.at(d, d), f.at(e, 2 * d)});
  f.stroke({f.at(-d, -d), f.at(-e, -2 * d)});
  f.stroke({f.at(d, -d), f.at(e, -2 * d)});
  f.ring(2 * S, f.at(0, 0));
  f.disc(g, f.at(0, 0));
}

void ZnThreeDiscs(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide T = T32;
  // The discs sit above, left and right of the point, with nothing below. Neighbouring centres are
  // about 1.41T apart, so S = 5, T = 8 leaves the discs just apart.
  f.disc(S, f.at(0, -T));
  f.disc(S, f.at(-T, 0));
  f.disc(S, f.at(T, 0));
}

void ZnDotFountain(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Multiple g(G);
  // Each row is measured from an earlier one, so changing one step moves the rows above it.
  // Counting g(k) as k units, the rows lie 1, 1.75, 2.5 and 3 above the point.
  const Wide row1 = -g(1), row2 = row1 - g(0.75L), row3 = row1 - 2 * g(0.75L),
             row4 = row3 - g(0.5L);
  f.disc(g(0.2L), f.at(0, 0));
  f.disc(g(0.15L), f.at(0, row1));
  f.disc(g(0.15L), f.at(-g(1), row1));
  f.disc(g(0.15L), f.at(g(1), row1));
  f.disc(g(0.1L), f.at(0, row2));
  // The side dots move outwards row by row, at 1, 1.5, 2.25 and 3 units, while the radii shrink
  // from 0.15 to 0.02, which gives the spreading spray.
  f.disc(g(0.1L), f.at(2 * g(0.75L), row2));
  f.disc(g(0.1L), f.at(-2 * g(0.75L), row2));
  f.disc(g(0.05L), f.at(0, row3));
  f.disc(g(0.05L), f.at(3 * g(0.75L), row3));
  f.disc(g(0.05L), f.at(-3 * g(0.75L), row3));
  f.disc(g(0.02L), f.at(0, row4));
  f.disc(g(0.02L), f.at(6 * g(0.5L), row4));
  f.disc(g(0.02L), f.at(-6 * g(0.5L), row4));
}

void ZnStarStrokes(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  const Wide c = S / 3, d = S / 4;
  // Three strokes make five arms, because two of them pass through the centre. With S = 12 the
  // side arms end 4 above the centre, and the feet end at 9 to either side and 12 below.
  f.stroke({f.at(0, -S), f.at(0, 0), f.at(-S, -c)});
  f.stroke({f.at(S, -c), f.at(0, 0), f.at(S - d, S)});
  f.stroke({f.at(-S + d, S), f.at(0, 0)});
}

void ZnStarFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t /*Code*/, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  const Wide c = S / 8;
  // Both factors apply to the already cut c: S = 32 gives c = 4, d = 11 and e = 6. Below S = 8, c
  // is 0 and the five inner corners fall on the centre.
  const Wide d = Round(2.75L * c), e = Round(1.5L * c);
  // The ten corners alternate between tip and notch, clockwise from the top tip, and the polygon
  // depends on that order.
  f.polygon({f.at(0, -S), f.at(2 * c, -2 * c), f.at(S, -2 * c), f.at(d, 2 * c), f.at(S - e, S),
             f.at(0, 4 * c), f.at(-S + e, S), f.at(-d, 2 * c), f.at(-S, -2 * c),
             f.at(-2 * c, -2 * c)});
}

void ZnTwoPeaks(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  // The second peak is smaller and starts inside the base of the first. S = 12 gives c = 6, e = 10
  // and d = 5, so the bases run from -12 to 12 and from 5 to 20, with heights 24 and 20.
  const Wide c = S / 2, e = Round(S / 1.2L), d = e / 2;
  f.polygon({f.at(-S, 0), f.at(-c, -2 * S), f.at(S, 0)});
  f.polygon({f.at(d, 0), f.at(e, -2 * e), f.at(2 * e, 0)});
}

void ZnDiagonalCross(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  f.stroke({f.at(-S, -S), f.at(S, S)});
  f.stroke({f.at(S, -S), f.at(-S, S)});
}

void ZnDashLevel(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  f.stroke({f.at(-S, 0), f.at(S, 0)});
}

void ZnThreeBarsStaggered(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  // The bars are equally long, 4S, and each starts S lower than the one to its left.
  f.stroke({f.at(-S, -2 * S), f.at(-S, 2 * S)});
  f.stroke({f.at(0, -S), f.at(0, 3 * S)});
  f.stroke({f.at(S, 0), f.at(S, 4 * S)});
}

void ZnBarSCurve(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32;
  // The curve is plotted on a grid of c, so it scales in whole steps: S = 20 gives c = 2 and a
  // reach of 16 up and down, within the bar's 20. When S is 4, c rounds to 0 and the curve shrinks
  // to the centre.
  const Wide c = Round(0.1L * S);
  f.stroke({f.at(0, -S), f.at(0, S)});
  // The second five points mirror the first five through the centre, so an edit to one half needs
  // its opposite in the other.
  f.stroke({f.at(7 * c, -8 * c), f.at(-5 * c, -6 * c), f.at(-7 * c, -4 * c), f.at(-7 * c, -3 * c),
            f.at(-5 * c, -c), f.at(5 * c, c), f.at(7 * c, 3 * c), f.at(7 * c, 4 * c),
            f.at(5 * c, 6 * c), f.at(-7 * c, 8 * c)});
}

void ZnRectDiagonal(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32, T = T32;
  rectOutline(f, S, T);
  f.stroke({f.at(-S, T), f.at(S, -T)});
}

void ZnRectEnvelope(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Wide c = Round(0.75L * G), d = Round(0.6L * G);
  // The sixth point carries the same stroke from the upper left corner across to the lower right.
  // The next stroke adds only the lower left half of the other diagonal.
  f.stroke({f.at(-c, -d), f.at(c, -d), f.at(c, d), f.at(-c, d), f.at(-c, -d), f.at(c, d)});
  f.stroke({f.at(0, 0), f.at(-c, d)});
}

void ZnRectSplayedLegs(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32, T = T32;
  const Wide c = S / 2;
  f.stroke({f.at(-S, T), f.at(-S, -T), f.at(S, -T), f.at(S, T), f.at(-S, T)});
  // Each leg leaves its corner by half of S sideways and a full T up or down: S = 10, T = 6 goes
  // from (10, 6) to (15, 12).
  f.stroke({f.at(-S, T), f.at(-S - c, 2 * T)});
  f.stroke({f.at(-S, -T), f.at(-S - c, -2 * T)});
  f.stroke({f.at(S, T), f.at(S + c, 2 * T)});
  f.stroke({f.at(S, -T), f.at(S + c, -2 * T)});
}

void ZnHashGrid(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32, T = T32;
  // c is how far the uprights pass the outer rows, and d is how far the outer uprights sit in from
  // the row ends. S = 20, T = 12 gives 3 and 5: uprights at -15, 0 and 15, each from -15 to 15.
  const Wide c = T / 4, d = S / 4;
  f.stroke({f.at(-S, 0), f.at(S, 0)});
  f.stroke({f.at(-S, -T), f.at(S, -T)});
  f.stroke({f.at(-S, T), f.at(S, T)});
  f.stroke({f.at(0, -T - c), f.at(0, T + c)});
  f.stroke({f.at(-S + d, -T - c), f.at(-S + d, T + c)});
  f.stroke({f.at(S - d, -T - c), f.at(S - d, T + c)});
}

void ZnBranchedZigzag(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32) {
  const Frame f(Canvas, X, Y);
  const Wide S = S32, T = T32;
  const Wide c = S / 2;
  // This is the trunk. The later strokes start at one of its corners or at a corner of an earlier
  // branch, so moving a corner here means moving the branch starts that repeat it. The figure
  // spans -3S to 4S, so it is not centred on the point.
  f.stroke({f.at(-3 * S, T), f.at(-2 * S, 0), f.at(-S, T), f.at(0, T), f.at(S, 0), f.at(2 * S, -T),
            f.at(3 * S, -T), f.at(4 * S, 0)});
  f.stroke({f.at(-2 * S, 0), f.at(-S, -T), f.at(0, -T)});
  f.stroke({f.at(-S, -T), f.at(0, -3 * T)});
  f.stroke({f.at(0, T), f.at(S, 2 * T), f.at(2 * S, 2 * T)});
  f.stroke({f.at(S, 2 * T), f.at(S, 4 * T)});
  f.stroke({f.at(2 * S, -T), f.at(2 * S + c, -2 * T), f.at(3 * S + c, -3 * T)});
  f.stroke({f.at(2 * S, -T), f.at(2 * S + c, T)});
  f.stroke({f.at(S, 0), f.at(S + c, -2 * T)});
}

}  // namespace topo::ps

TOPO_EXPORT void PrnZaboloch5(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U32) {
  const topo::ps::Frame f(Canvas, X, Y);
  const topo::ps::Wide U = U32;
  // The half-lengths fall from 2U to 1.5U to U while the lines step down by U: U = 10 gives 20, 15
  // and 10.
  const topo::ps::Wide c = topo::Round(1.5L * U);
  f.stroke({f.at(-2 * U, -U), f.at(2 * U, -U)});
  f.stroke({f.at(-c, 0), f.at(c, 0)});
  f.stroke({f.at(-U, U), f.at(U, U)});
}
