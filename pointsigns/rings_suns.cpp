/*
 * Draws upright symbols made of a ring or half ring with rays, bars, dots or dashes about one
 * device point. A function makes a Frame without an angle, works out a few rounded or truncated
 * units, and places its figures with at, where negative second values are up. Sizes come in two
 * kinds: an integer S is mostly the ring's own radius, while a fractional G is the unit of rays
 * that lie inside a larger ring. Some symbols extend another by calling it with the same point and
 * sizes and then adding strokes or discs. No state survives a call and nothing is clipped to the
 * ring.
 */
#include "rings_suns.h"

#include "notation.h"

namespace topo::ps {

void ZnSunRays8(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // 0.7 and 1.41 approximate the diagonal offsets for the radii S and 2S. S = 10 gives c = 7 and d
  // = 14, so the lower right ray runs from (7, 7) to (14, 14); S = 100 ends it at (141, 140).
  const int32_t c = Round(0.7L * S), d = Round(1.41L * S);
  f.stroke({f.at(-S, 0), f.at(-2 * S, 0)});
  f.stroke({f.at(S, 0), f.at(2 * S, 0)});
  f.stroke({f.at(0, -S), f.at(0, -2 * S)});
  f.stroke({f.at(0, S), f.at(0, 2 * S)});
  // The slanted rays reach 2c down or up but only d across: they are not on the
  // diagonals, and the symbol is known by that look.
  f.stroke({f.at(-c, c), f.at(-d, 2 * c)});
  f.stroke({f.at(c, c), f.at(d, 2 * c)});
  f.stroke({f.at(-c, -c), f.at(-d, -2 * c)});
  f.stroke({f.at(c, -c), f.at(d, -2 * c)});
  f.ring(S, f.at(0, 0));
}

void ZnRingInRays8(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // The rays build on the rounded c, the circle on G itself.
  const int32_t c = Round(G);
  // These come from the already rounded c, so small sizes move in whole steps. G = 2.4 gives c =
  // 2, d = 1 and e = 3, and a slanted ray from (1, 1) to (3, 2).
  const int32_t d = Round(0.7L * c), e = Round(1.41L * c);
  f.stroke({f.at(-c, 0), f.at(-2 * c, 0)});
  f.stroke({f.at(c, 0), f.at(2 * c, 0)});
  f.stroke({f.at(0, -c), f.at(0, -2 * c)});
  f.stroke({f.at(0, c), f.at(0, 2 * c)});
  f.stroke({f.at(-d, d), f.at(-e, 2 * d)});
  f.stroke({f.at(d, d), f.at(e, 2 * d)});
  f.stroke({f.at(-d, -d), f.at(-e, -2 * d)});
  f.stroke({f.at(d, -d), f.at(e, -2 * d)});
  // The ring encloses the rays here. With G = 2.4 the upright rays end at 4 and the ring's radius
  // is 5, because 4.8 is rounded after doubling.
  f.ring(Round(2.0L * G), f.at(0, 0));
}

void ZnSunRays6(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The slanted rays rise one unit for two across and are as long as the upright ones. S = 20
  // gives (18, 9) to (36, 18), about 20 and 40 from the centre.
  const int32_t c = Round(0.9L * S), d = c / 2, e = Round(1.81L * S);
  f.stroke({f.at(0, -S), f.at(0, -2 * S)});
  f.stroke({f.at(0, S), f.at(0, 2 * S)});
  f.stroke({f.at(-c, d), f.at(-e, c)});
  f.stroke({f.at(c, d), f.at(e, c)});
  f.stroke({f.at(-c, -d), f.at(-e, -c)});
  f.stroke({f.at(c, -d), f.at(e, -c)});
  f.ring(S, f.at(0, 0));
}

void ZnRingInRays6(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(G);
  // With G = 20 the units are d = 19, e = 9 and g = 36; the rays run from (19, 9) to (36, 19) and
  // end close to the ring of radius 40.
  const int32_t d = Round(0.94L * c), e = d / 2, g = Round(1.81L * c);
  f.stroke({f.at(0, -c), f.at(0, -2 * c)});
  f.stroke({f.at(0, c), f.at(0, 2 * c)});
  f.stroke({f.at(-d, e), f.at(-g, d)});
  f.stroke({f.at(d, e), f.at(g, d)});
  f.stroke({f.at(-d, -e), f.at(-g, -d)});
  f.stroke({f.at(d, -e), f.at(g, -d)});
  f.ring(Round(2.0L * G), f.at(0, 0));
}

void ZnRingInRays5(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const long double g = G;
  // Here the units are rounded from G itself, not from c, so their errors do not build up. G = 10
  // gives c = 10, d = 6 and e = 4.
  const int32_t c = Round(g), d = Round(0.61L * g), e = Round(0.43L * g);
  f.stroke({f.at(0, -c), f.at(0, -2 * c)});
  // There is no ray straight down; two pairs and the top ray make five. With G = 10 the lower pair
  // ends at (±17, 12) and the upper pair at (±18, -8).
  f.stroke({f.at(-c, d), f.at(-Round(1.71L * g), 2 * d)});
  f.stroke({f.at(c, d), f.at(Round(1.71L * g), 2 * d)});
  f.stroke({f.at(-c, -e), f.at(-Round(1.81L * g), -2 * e)});
  f.stroke({f.at(c, -e), f.at(Round(1.81L * g), -2 * e)});
  // The factor 2.1 leaves room for the longest slanted rays: at G = 10 the end (17, 12) is 20.8
  // from the centre and the radius is 21.
  f.ring(Round(2.1L * g), f.at(0, 0));
}

void ZnSun6(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(1.5L * S), d = Round(0.75L * S);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(0, -S), f.at(0, -2 * S)});
  f.stroke({f.at(0, S), f.at(0, 2 * S)});
  // The slanted rays begin clear of the ring, unlike the upright ones. With S = 20 this ray runs
  // from (-20, -15), 25 from the centre, to (-40, -30).
  f.stroke({f.at(-S, -d), f.at(-2 * S, -c)});
  f.stroke({f.at(S, -d), f.at(2 * S, -c)});
  f.stroke({f.at(-S, d), f.at(-2 * S, c)});
  f.stroke({f.at(S, d), f.at(2 * S, c)});
}

void ZnSun6Hook(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  ZnSun6(Canvas, X, Y, S);
  // The additions sit round the upper right ray, which runs from (20, -15) to (40, -30) at S = 20.
  // This first tick goes from (30, -17) to (37, -10).
  f.stroke({f.at(S + (S / 2), -Round(0.85L * S)), f.at(S + Round(0.85L * S), -Round(0.5L * S))});
  f.stroke({f.at(2 * S + Round(0.2L * S), -Round(1.5L * S)), f.at(2 * S + Round(0.65L * S), -S)});
  // The hook must start where ZnSun6 ends that ray. At S = 20 it goes (40, -30), (55, -45), (69,
  // -33), so the symbol reaches much further right than left.
  f.stroke({f.at(2 * S, -Round(1.5L * S)),
            f.at(3 * S - Round(0.25L * S), -2 * S - Round(0.25L * S)),
            f.at(3 * S + Round(0.45L * S), -Round(1.65L * S))});
}

void ZnSunHooks(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Doubling before dividing keeps d closer to two thirds: S = 20 gives 13, where 2 * (S / 3)
  // would give 12.
  const int32_t c = S / 2, d = (2 * S) / 3;
  f.ring(S, f.at(0, 0));
  // The hooks all bend the same way round, clockwise on the screen: the top one to the right, the
  // bottom one to the left. Changing one sign would break the turning look.
  f.stroke({f.at(0, -S), f.at(0, -2 * S), f.at(c, -2 * S)});
  f.stroke({f.at(0, S), f.at(0, 2 * S), f.at(-c, 2 * S)});
  f.stroke({f.at(-S, -d), f.at(-2 * S, -S), f.at(-2 * S + c, -2 * S + c)});
  f.stroke({f.at(S, -d), f.at(2 * S, -S), f.at(2 * S + (S / 3), -S + c)});
  f.stroke({f.at(-S, d), f.at(-2 * S, S), f.at(-2 * S - (S / 3), c)});
  f.stroke({f.at(S, d), f.at(2 * S, S), f.at(2 * S - c, 2 * S - c)});
}

void ZnRingSlash(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The ends lie about 1.77 S from the centre, so the slash sticks out of the ring: S = 20 gives
  // (25, -25) to (-25, 25).
  const int32_t c = Round(1.25L * S);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(c, -c), f.at(-c, c)});
}

void ZnRingX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // At 0.75 S the arms end just past the circle: S = 20 gives c = 15, and the ends are 21.2 from
  // the centre.
  const int32_t c = Round(0.75L * S);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(c, -c), f.at(-c, c)});
  f.stroke({f.at(-c, -c), f.at(c, c)});
}

void ZnRingBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(0, -S), f.at(0, S)});
}

void ZnRingW(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  // The line starts and ends low and has two peaks. With S = 30 and T = 10 it passes (-20, 10),
  // (-15, -10), (0, 10), (15, -10), (20, 10). T has to stay below roughly 0.74 S for the ends to
  // remain inside the ring.
  f.stroke({f.at(-S + (S / 3), T), f.at(-S + (S / 2), -T), f.at(0, T), f.at(S - (S / 2), -T),
            f.at(S - (S / 3), T)});
}

void ZnRingBaseline(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  f.stroke({f.at(0, S), f.at(2 * S, S)});
}

void ZnRingTopHalf(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  // Opposite end points on the horizontal diameter cut the circle into halves; exchanging them
  // would select the other half.
  f.pie(S, f.at(0, 0), f.at(S, 0), f.at(-S, 0));
}

void ZnRingDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  f.disc(T, f.at(0, 0));
}

void ZnRingThreeDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U) {
  const Frame f(Canvas, X, Y);
  f.ring(S, f.at(0, 0));
  f.disc(T, f.at(-U, -U));
  f.disc(T, f.at(U, -U));
  // The lower dot sits at about 1.3 U: with U = 10 the centres are (-10, -10), (10, -10) and (0,
  // 13). S must exceed about 1.41 U + T to hold them.
  f.disc(T, f.at(0, -U + Round(2.3L * U)));
}

void ZnRingThreeDotsLeaf(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(2.3L * U);
  f.ring(S, f.at(0, 0));
  // The dots repeat those of ZnRingThreeDots instead of calling it, so a change of layout has to
  // be made in both.
  f.disc(T, f.at(-U, -U));
  f.disc(T, f.at(U, -U));
  f.disc(T, f.at(0, -U + c));
  // The leaf is a kite S wide, centred 2U to the right, with its long point down. U = 20 and S =
  // 40 give (40, 16), (20, -11), (40, -13) and (60, -11).
  f.polygon(
      {f.at(2 * U, -U - Round(0.5L * U) + c), f.at(2 * U - (S / 2), -U - Round(1.85L * U) + c),
       f.at(2 * U, -U - Round(1.95L * U) + c), f.at(2 * U + (S / 2), -U - Round(1.85L * U) + c)});
}

void ZnRingSixDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t U) {
  const Frame f(Canvas, X, Y);
  const int32_t c = T / 2;
  ZnRingThreeDots(Canvas, X, Y, S, T, U);
  // The small upper discs lie twice as far out as the large ones, 2.83 U from the centre, so S
  // decides whether they fall inside the ring.
  f.disc(c, f.at(-2 * U, -2 * U));
  f.disc(c, f.at(2 * U, -2 * U));
  f.disc(c, f.at(0, U));
}

void ZnHalfRing(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.halfRing(S, f.at(0, 0));
}

void ZnHalfRingStem(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.halfRing(S, f.at(0, 0));
  f.stroke({f.at(0, -S), f.at(0, -2 * S)});
}

void ZnHalfRingBase(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.halfRing(S, f.at(0, 0));
  f.stroke({f.at(-S - (S / 3), 0), f.at(S + (S / 3), 0)});
}

void ZnHalfRingTail(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.halfRing(S, f.at(0, 0));
  f.stroke({f.at(S, 0), f.at(3 * S, 0)});
}

void ZnHalfRingRays(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.halfRing(3 * S, f.at(0, 0));
  // The side rays start practically on the arc and slope inwards: with S = 10 the radius is 30 and
  // this ray goes from (-30, -5) to (-10, 0).
  f.stroke({f.at(-3 * S, -(S / 2)), f.at(-S, 0)});
  f.stroke({f.at(0, -3 * S), f.at(0, -S)});
  f.stroke({f.at(3 * S, -(S / 2)), f.at(S, 0)});
}

void ZnDomeDashes(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 4;
  // Both arcs share the end points (±2S, 0) but differ in height by c, so the band is thickest at
  // the top and closes at the sides: 25 and 20 high at S = 20.
  f.arcBox(f.at(-2 * S, -S - c), f.at(2 * S, S + c), f.at(2 * S, 0), f.at(-2 * S, 0));
  f.arcBox(f.at(-2 * S, -S), f.at(2 * S, S), f.at(2 * S, 0), f.at(-2 * S, 0));
  // The dashes hang below the dome in rows at 2c, 3c and 4c, which are 10, 15 and 20 at S = 20.
  // Below S = 4 the unit c is zero and the rows collapse onto the base.
  f.stroke({f.at(-2 * S + 2 * c, 2 * c), f.at(-2 * S + 3 * c, 2 * c)});
  f.stroke({f.at(-S - c, 3 * c), f.at(S, 3 * c)});
  f.stroke({f.at(0, 4 * c), f.at(c, 4 * c)});
  f.stroke({f.at(S, 3 * c), f.at(S + c, 3 * c)});
  f.stroke({f.at(S + 2 * c, 2 * c), f.at(S + 3 * c, 2 * c)});
}

}  // namespace topo::ps
