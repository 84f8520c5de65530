/*
 * Draws symbols made of discs and short strokes about a device point. Each routine wraps the
 * canvas and the point in a local Frame without an angle, turns its sizes into integer offsets,
 * and passes them through at() to the frame's primitives. Negative second offsets lie above the
 * point. Nothing is kept between calls, and only ZnTriangleDotRays builds on another routine here,
 * so it must share that routine's proportions.
 */
#include "dots.h"

#include "notation.h"

namespace topo::ps {

void ZnDiscOnStem(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  // The stem is placed by one truncated half, so its length stays exactly T for odd sizes too: T =
  // 5 gives c = 2 and a stem from -2 to 3.
  const int32_t c = T / 2;
  f.disc(S, f.at(0, -c));
  f.stroke({f.at(0, -c), f.at(0, T - c)});
}

void ZnThreeDotsRow(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.disc(S, f.at(0, 0));
  f.disc(S, f.at(-T, 0));
  f.disc(S, f.at(T, 0));
}

// The row is not centred: it is ZnThreeDotsRow without its right-hand dot, so the second dot sits
// on the point itself.
void ZnTwoDotsRow(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.disc(S, f.at(-T, 0));
  f.disc(S, f.at(0, 0));
}

void ZnVeeTwoDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // With S = 10, c is 3: the vee runs (-9, -6), (0, 6), (9, -6), and the dots are 3 across, just
  // outside its arms.
  const int32_t c = Round(0.3L * S);
  f.stroke({f.at(-3 * c, -2 * c), f.at(0, 2 * c), f.at(3 * c, -2 * c)});
  f.ellipseBox(f.at(-4 * c, c), f.at(-3 * c, 2 * c));
  f.ellipseBox(f.at(4 * c, c), f.at(3 * c, 2 * c));
}

void ZnDiscTwoDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U) {
  const Frame f(Canvas, X, Y);
  f.disc(S, f.at(0, 0));
  // T acts as a diameter here, while S is a radius; T = 7 gives small dots of radius 3.
  f.disc(T / 2, f.at(-U, -U));
  f.disc(T / 2, f.at(U, -U));
}

void ZnPostTwoDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(0, -2 * T), f.at(0, 0)});
  f.disc(S, f.at(-T, 0));
  f.disc(S, f.at(T, 0));
}

void ZnTripodDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(0, -2 * T), f.at(0, 0)});
  // The side legs are half the height of the middle one and lean outwards, from 2T at the top to T
  // at the foot, which leaves room for the discs at 3T.
  f.stroke({f.at(2 * T, -T), f.at(T, 0)});
  f.stroke({f.at(-2 * T, -T), f.at(-T, 0)});
  f.disc(S, f.at(-3 * T, 0));
  f.disc(S, f.at(3 * T, 0));
}

// Some of these discs come with their box corners given right to left or bottom to
// top; the canvas draws the same circle, and the calls keep the corners as given.
void ZnFourDotsRow(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The four centres fall at -9S, -3S, 3S and 9S, an even step of 6S with a radius of S
  // throughout.
  f.ellipseBox(f.at(-8 * S, -S), f.at(-10 * S, S));
  f.disc(S, f.at(-3 * S, 0));
  f.ellipseBox(f.at(4 * S, -S), f.at(2 * S, S));
  f.disc(S, f.at(9 * S, 0));
}

void ZnSixDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Centres in units of S are (-11, 0), (-5, -7), (5, -11), (11, 0), (-5, 7) and (5, 11): mirrored
  // top to bottom, but not left to right.
  f.ellipseBox(f.at(-10 * S, -S), f.at(-12 * S, S));
  f.ellipseBox(f.at(-4 * S, -6 * S), f.at(-6 * S, -8 * S));
  f.ellipseBox(f.at(4 * S, -10 * S), f.at(6 * S, -12 * S));
  f.disc(S, f.at(11 * S, 0));
  f.ellipseBox(f.at(-4 * S, 6 * S), f.at(-6 * S, 8 * S));
  f.disc(S, f.at(5 * S, 11 * S));
}

// Here S is the spacing and T the radius, the reverse of the row routines. S = 10 puts the top dot
// at (0, -8).
void ZnThreeDotsTriangle(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.disc(T, f.at(-S, 0));
  f.disc(T, f.at(S, 0));
  f.disc(T, f.at(0, -Round(0.8L * S)));
}

void ZnDotsCurve(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2;
  // The dots shrink as they climb, bend right and come back down. S = 12 gives radii 12, 6, 4, 3,
  // 2, 2, 2; below S = 6 the last radius truncates to 0.
  f.disc(S, f.at(0, 0));
  f.disc(c, f.at(0, -2 * S));
  f.disc(S / 3, f.at(0, -3 * S - c));
  f.disc(S / 4, f.at(0, -4 * S - c));
  f.disc(S / 5, f.at(S, -4 * S - c));
  f.disc(S / 5, f.at(S + c, -3 * S - c));
  f.disc(S / 6, f.at(S + 2 * c, -2 * S - c));
}

void ZnDotRing8(Canvas& Canvas, int32_t X, int32_t Y, int32_t Code, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  // 0.71 approximates the cosine of 45 degrees, so the diagonal dots lie on nearly the same circle
  // as the others: T = 100 gives c = 71, about 100.4 from the centre.
  const int32_t c = Round(0.71L * T);
  f.disc(S, f.at(-T, 0));
  f.disc(S, f.at(T, 0));
  f.disc(S, f.at(0, -T));
  f.disc(S, f.at(0, T));
  f.disc(S, f.at(-c, -c));
  f.disc(S, f.at(c, c));
  f.disc(S, f.at(-c, c));
  f.disc(S, f.at(c, -c));
  if (Code == 1970) {
    // The division comes before the doubling, so the circle's radius is an even number: T = 14
    // gives q = 2 and radius 4.
    const int32_t q = T / 5;
    // Closed at the lower left, not at the lower right as the other rings are.
    const Point e = f.at(-2 * q, 2 * q);
    f.arcBox(f.at(-2 * q, -2 * q), f.at(2 * q, 2 * q), e, e);
  }
}

void ZnDotStemHorns(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2;
  f.disc(S / 3, f.at(0, -S));
  f.stroke({f.at(0, -S), f.at(0, S)});
  // Each horn is a single stroke that climbs the side post, crosses the tip and returns to the
  // post's top, which closes the horn.
  f.stroke({f.at(-c, S), f.at(-c, 0), f.at(-S - c, -S), f.at(-S - (S / 4), -S), f.at(-c, 0)});
  f.stroke({f.at(c, S), f.at(c, 0), f.at(S, -S), f.at(S + (S / 4), -S), f.at(c, 0)});
}

void ZnDiscPostBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.disc(S, f.at(0, 0));
  // The post starts at the disc's upper edge, and the bar crosses it halfway up.
  f.stroke({f.at(0, -S), f.at(0, -3 * S)});
  f.stroke({f.at(-S, -2 * S), f.at(S, -2 * S)});
}

void ZnTriangleDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(0.75L * S);
  // A stroke does not close itself, so the first corner is repeated. S = 20 puts the base at 15
  // and the apex at -25.
  f.stroke({f.at(-S, c), f.at(S, c), f.at(0, -Round(1.25L * S)), f.at(-S, c)});
  f.disc(S / 6, f.at(0, 0));
}

void ZnTriangleDotRays(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // d and top repeat the base and apex formulas of ZnTriangleDot; change them together, or the
  // rays come away from the triangle. S = 24 gives c = 8, d = 18, top = -30, so the apex ray ends
  // at -38.
  const int32_t c = S / 3, d = Round(0.75L * S);
  const int32_t top = -Round(1.25L * S);
  ZnTriangleDot(Canvas, X, Y, S);
  f.stroke({f.at(-c, d), f.at(-c, d + Round(1.5L * c))});
  f.stroke({f.at(c, d), f.at(c, d + Round(1.5L * c))});
  f.stroke({f.at(-S + c, c), f.at(-S - c, 0)});
  f.stroke({f.at(-S + 2 * c, -c), f.at(-S, -2 * c)});
  f.stroke({f.at(S - c, c), f.at(S + c, 0)});
  f.stroke({f.at(S - 2 * c, -c), f.at(S, -2 * c)});
  f.stroke({f.at(-S, d), f.at(-S - c, c + d)});
  f.stroke({f.at(S, d), f.at(S + c, c + d)});
  f.stroke({f.at(0, top), f.at(0, -c + top)});
}

}  // namespace topo::ps
