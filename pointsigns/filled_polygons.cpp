/*
 * Draws filled silhouettes, wedges and part-filled figures about a device point. Each routine
 * reduces its size to an integer unit and writes its vertices as multiples of it; turned symbols
 * pass them through R() with the angle A, upright ones through at(). Scaling therefore comes
 * before turning, and a unit that reaches zero collapses the vertices built from it.
 * ZnHalfSquareChimney and ZnSquareDotRays first call a simpler routine with the same point, size
 * and angle, then add their own parts.
 */
#include "filled_polygons.h"

#include "notation.h"

namespace topo::ps {

void ZnAircraft(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // The figure is 24 units wide and 29 high, so G is roughly its overall size: G = 60 gives c = 2,
  // 48 by 58. Halves round to even, so G = 15 gives c = 0 and every vertex falls on the point.
  const int32_t c = Round(G / 30.0L);
  f.polygon({f.R(-2 * c, 0),         f.R(-12 * c, 2 * c), f.R(-11 * c, -c),    f.R(-2 * c, -5 * c),
             f.R(-(c / 2), -14 * c), f.R(0, -15 * c),     f.R(c / 2, -14 * c), f.R(2 * c, -5 * c),
             f.R(11 * c, -c),        f.R(12 * c, 2 * c),  f.R(2 * c, 0),       f.R(c, 9 * c),
             f.R(4 * c, 9 * c),      f.R(4 * c, 11 * c),  f.R(c, 11 * c),      f.R(c, 14 * c),
             f.R(-c, 14 * c),        f.R(-c, 11 * c),     f.R(-4 * c, 11 * c), f.R(-4 * c, 9 * c),
             f.R(-c, 9 * c),         f.R(-2 * c, 0)});
}

void ZnCrescent(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The outline starts in the middle of the hollow side, goes out to the upper horn at (-4S, -8S),
  // round the bulge at 3S and back by the lower horn. The lower half mirrors the upper, so change
  // vertices in pairs.
  f.polygon({f.R(-S, 0), f.R(-S, -2 * S), f.R(-2 * S, -5 * S), f.R(-3 * S, -6 * S),
             f.R(-4 * S, -8 * S), f.R(-2 * S, -7 * S), f.R(0, -6 * S), f.R(2 * S, -3 * S),
             f.R(3 * S, 0), f.R(2 * S, 3 * S), f.R(0, 6 * S), f.R(-2 * S, 7 * S),
             f.R(-4 * S, 8 * S), f.R(-3 * S, 6 * S), f.R(-2 * S, 5 * S), f.R(-S, 2 * S)});
}

void ZnThreeWedges(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Three separate polygons keep the centre open; a single vertex list would join the wedges.
  f.polygon({f.at(-2 * S, 0), f.at(-4 * S, -3 * S), f.at(-4 * S, 0)});
  f.polygon({f.at(2 * S, 0), f.at(3 * S, -2 * S), f.at(4 * S, S)});
  f.polygon({f.at(-S, 2 * S), f.at(-S, 5 * S), f.at(S, 2 * S)});
}

// This has its own vertex table, so an angle of 0 does not reproduce ZnThreeWedges.
void ZnThreeWedgesTurned(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-S, 0), f.R(-5 * S, -S), f.R(-3 * S, -4 * S)});
  f.polygon({f.R(S, -S), f.R(2 * S, -5 * S), f.R(5 * S, -3 * S)});
  f.polygon({f.R(S, S), f.R(0, 5 * S), f.R(3 * S, 4 * S)});
}

void ZnPennant(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.polygon({f.at(-S, 0), f.at(-S, 3 * S), f.at(S, 0)});
}

// The three offsets are those of ZnPennant; a change of shape has to be made in both.
void ZnPennantTurned(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-S, 0), f.R(-S, 3 * S), f.R(S, 0)});
}

void ZnNotchedBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The vertex at the point itself, between (S, S) and (-S, S), cuts the triangular notch into the
  // lower edge.
  f.polygon({f.at(-2 * S, 0), f.at(-S, -S), f.at(S, -S), f.at(2 * S, 0), f.at(2 * S, S), f.at(S, S),
             f.at(0, 0), f.at(-S, S)});
}

void ZnNotchedBarTurned(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // Unlike the upright bar, this one has a ninth vertex at the lower left corner.
  f.polygon({f.R(-2 * S, 0), f.R(-S, -S), f.R(S, -S), f.R(2 * S, 0), f.R(2 * S, S), f.R(S, S),
             f.R(0, 0), f.R(-S, S), f.R(-2 * S, S)});
}

void ZnFivePetals(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // G is the unit itself here, not the overall size as in ZnAircraft: G = 2.5 rounds to c = 2, and
  // the petals reach up to 7c along one axis.
  const int32_t c = Round(G);
  f.polygon({f.R(0, -2 * c), f.R(-2 * c, -5 * c), f.R(-3 * c, -6 * c), f.R(-2 * c, -4 * c),
             f.R(-c, -2 * c)});
  f.polygon(
      {f.R(2 * c, -c), f.R(4 * c, -2 * c), f.R(6 * c, -3 * c), f.R(4 * c, -c), f.R(2 * c, 0)});
  f.polygon(
      {f.R(2 * c, c), f.R(4 * c, 3 * c), f.R(6 * c, 5 * c), f.R(3 * c, 3 * c), f.R(c, 2 * c)});
  f.polygon({f.R(-c, 2 * c), f.R(-2 * c, 4 * c), f.R(-3 * c, 7 * c), f.R(-3 * c, 4 * c),
             f.R(-2 * c, 2 * c)});
  f.polygon({f.R(-c, -c), f.R(-4 * c, 0), f.R(-6 * c, c), f.R(-3 * c, c), f.R(-c, 0)});
}

void ZnFourWedges(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Each wedge starts c from the centre with half-width d and widens to d + c at S. S = 24 gives c
  // = 4, d = 2 and an outer half-width of 6. For S from 6 to 11, d is 0 and the inner ends become
  // points.
  const int32_t c = S / 6, d = c / 2;
  f.polygon({f.at(d, -c), f.at(-d, -c), f.at(-d - c, -S), f.at(d + c, -S)});
  f.polygon({f.at(c, -d), f.at(S, -d - c), f.at(S, d + c), f.at(c, d)});
  f.polygon({f.at(d, c), f.at(d + c, S), f.at(-d - c, S), f.at(-d, c)});
  f.polygon({f.at(-c, d), f.at(-S, d + c), f.at(-S, -d - c), f.at(-c, -d)});
}

void ZnTwoWedgesOut(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The tips lie at three and a half times S, with the half truncated: S = 5 puts them at 17. The
  // strip between -S and S stays open.
  f.polygon({f.R(-S, -S), f.R(-3 * S - (S / 2), 0), f.R(-S, S)});
  f.polygon({f.R(S, -S), f.R(3 * S + (S / 2), 0), f.R(S, S)});
}

void ZnHalfTriangle(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  // The outline leaves out the centre line, which the filled half supplies as its own edge. S is
  // the full height, made even by the halving: S = 9 draws 8.
  f.stroke({f.R(0, c), f.R(-c, c), f.R(0, -c)});
  f.polygon({f.R(0, c), f.R(0, -c), f.R(c, c)});
}

void ZnHalfSquare(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  // The filled half lies below the diagonal from upper left to lower right; the stroke adds only
  // the top and right sides.
  f.polygon({f.R(c, c), f.R(-c, c), f.R(-c, -c)});
  f.stroke({f.R(-c, -c), f.R(c, -c), f.R(c, c)});
}

void ZnHalfSquareChimney(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 5;
  ZnHalfSquare(Canvas, X, Y, S, A);
  // The chimney tapers upwards and is measured in fifths of S, apart from the square's own
  // half-side. S = 20 gives c = 4: the foot is at -12, above the square's top at -10, and the
  // half-width goes from 4 to 1.
  f.polygon({f.R(c, -3 * c), f.R(c / 3, -8 * c), f.R(-(c / 3), -8 * c), f.R(-c, -3 * c)});
}

void ZnSquareDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // S is the half-side here, not the side as in ZnHalfSquare, and it is cut to an even number: S =
  // 9 gives corners at 8.
  const int32_t c = S / 2;
  f.stroke({f.R(-2 * c, -2 * c), f.R(2 * c, -2 * c), f.R(2 * c, 2 * c), f.R(-2 * c, 2 * c),
            f.R(-2 * c, -2 * c)});
  // The disc is centred on the turning point, so it needs no rotation. S = 20 gives c = 10 and
  // radius 4.
  f.disc(Round(c / 2.5L), f.at(0, 0));
}

void ZnSquareDotRays(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // d is the length of the side rays, c the reach of the corner rays along each axis. S = 20 gives
  // c = 10 and d = 12, since 12.5 rounds to even.
  const int32_t c = S / 2, d = Round(1.25L * c);
  ZnSquareDot(Canvas, X, Y, S, A);
  // The rays start at S, not at the square's half-side 2c: odd sizes leave a gap.
  f.stroke({f.R(-S, 0), f.R(-S - d, 0)});
  f.stroke({f.R(S, 0), f.R(S + d, 0)});
  f.stroke({f.R(0, S), f.R(0, S + d)});
  f.stroke({f.R(0, -S), f.R(0, -S - d)});
  f.stroke({f.R(-S, -S), f.R(-S - c, -S - c)});
  f.stroke({f.R(S, -S), f.R(S + c, -S - c)});
  f.stroke({f.R(-S, S), f.R(-S - c, S + c)});
  f.stroke({f.R(S, S), f.R(S + c, S + c)});
}

void ZnBoxArch(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  f.stroke({f.R(-S, 0), f.R(S, 0), f.R(S, c), f.R(-S, c), f.R(-S, 0)});
  f.stroke({f.R(0, 0), f.R(0, c)});
  // The arch is left open below because the top edge of the box already closes it.
  f.stroke({f.R(-c, 0), f.R(-c, -c), f.R(c, -c), f.R(c, 0)});
}

void ZnBoatMasts(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-3 * S, S), f.R(-5 * S, -S), f.R(5 * S, -S), f.R(3 * S, S)});
  // The masts stand on the deck at -S, the hull's upper edge, so they must move with it. The
  // crossbars stop at S either side of the centre, above the short middle mast that ends at -3S.
  f.stroke({f.R(0, -S), f.R(0, -3 * S)});
  f.stroke({f.R(-3 * S, -S), f.R(-3 * S, -8 * S)});
  f.stroke({f.R(-5 * S, -5 * S), f.R(-S, -5 * S)});
  f.stroke({f.R(3 * S, -S), f.R(3 * S, -8 * S)});
  f.stroke({f.R(5 * S, -5 * S), f.R(S, -5 * S)});
}

void ZnFlagSlant(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 3;
  // The top uses S itself, not 3c, so the height is exact when S is not a multiple of 3: S = 10
  // gives c = 3 and a top edge at -10 from 3 to 6.
  f.polygon({f.at(-c, 0), f.at(0, -2 * c), f.at(c, -S), f.at(2 * c, -S), f.at(c, 0)});
  f.stroke({f.at(2 * c, 0), f.at(0, 0)});
}

}  // namespace topo::ps
