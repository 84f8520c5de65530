// Masts, towers, mills, pillars, spires, a chimney and a chapel. Where an entry names a
// unit f, the frame is F.
#include "towers_masts.h"

#include "notation.h"

namespace topo::ps {

namespace {

// The crossbar and the fork at the top of the masts on a ring of radius 2S: the mast runs
// up to Top and the bar crosses it at Bar.
void ringMast(const Frame& f, Wide S, Wide Top, Wide Bar) {
  // The ring stays empty because the mast starts at its edge, 2S above the centre.
  f.ring(2 * S, f.R(0, 0));
  // The mast and the right arm of the fork form one stroke. The arm rises S above Top and comes
  // back down to the level of Top at 3S, and the next stroke mirrors it from the mast's top.
  f.stroke({f.R(0, -2 * S), f.R(0, -Top), f.R(2 * S, -Top - S), f.R(3 * S, -Top)});
  f.stroke({f.R(0, -Top), f.R(-2 * S, -Top - S), f.R(-3 * S, -Top)});
  f.stroke({f.R(-2 * S, -Bar), f.R(2 * S, -Bar)});
}

// The ring, the disc inside it, the stem and the first slanted stroke.
void ringDiscStem(const Frame& f, Wide S, Wide T) {
  // Nothing compares T with S, so the disc leaves the ring visible only when the caller passes a T
  // smaller than S.
  f.ring(S, f.at(0, 0));
  f.disc(T, f.at(0, 0));
  f.stroke({f.R(0, -S), f.R(0, -6 * S)});
  // It rises from left to right between 3S and 6S and crosses the stem at 4.5S. ZnRingDiscStemStar
  // adds its mirror image, so the two must keep the same heights.
  f.stroke({f.R(-S, -3 * S), f.R(S, -6 * S)});
}

// The crossed sails of the mills.
void sails(const Frame& F, Wide d, Wide e, Wide f) {
  // The two strokes cross on the axis halfway between e and f. With the mills' values at G = 20, e
  // = 50 and f = 100, so they cross at 75, which is also the tip of the body (5 * 15).
  F.stroke({F.R(d, -e), F.R(-d, -f)});
  F.stroke({F.R(-d, -e), F.R(d, -f)});
}

}  // namespace

void ZnSpikeWaves(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A, uint8_t Waves) {
  const Frame F(Canvas, X, Y, A);
  const Wide S = S32;
  // Both divisions drop the remainder: S = 100 gives c = 16 and d = 5. From S = 6 to 17 d is zero
  // and the spike ends in a point; below 6 c is zero too and it shrinks to a line.
  const Wide c = S / 6, d = c / 3;
  F.polygon({F.R(0, 0), F.R(-c, 0), F.R(-d, -S), F.R(d, -S), F.R(c, 0)});
  F.stroke({F.R(-2 * c, 0), F.R(2 * c, 0)});
  // The spike and its foot are already drawn by now, so this value decides only about the three
  // strokes on the right.
  if (Waves == 0) return;
  // Both m div 3 and Round(m/3) occur: they differ and are not interchangeable.
  const Wide m = S / 5;
  // At S = 100, m = 20, so e = 6 by whole division while j = 7 by rounding. The first stroke then
  // runs from (6, -120) to (16, -115).
  const Wide e = m / 3, g = m / 2;
  const Wide j = Round(m / 3.0L), l = Round(m / 4.0L), p = Round(m / 2.0L);
  const Wide f = Round(0.2L * S), h = Round(0.15L * S), k = Round(0.35L * S), n = Round(0.32L * S),
             q = Round(0.25L * S), r = Round(0.5L * S), s = Round(0.45L * S), t = Round(0.4L * S);
  F.stroke({F.R(e, -S - f), F.R(e + g, -S - h)});
  F.stroke({F.R(e + j, -S - k), F.R(e + l + m, -S - n), F.R(e + m + p, -S - q)});
  F.stroke({F.R(e + g, -S - r), F.R(e + m + p, -S - s), F.R(e + 2 * m, -S - t),
            F.R(e + 2 * m + p, -S - k)});
}

void ZnSpike(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // Rounded, not cut off: S = 15 gives 4, where S / 4 in whole numbers would give 3.
  const Wide c = Round(S / 4.0L);
  f.polygon({f.R(-c, 0), f.R(0, -S), f.R(c, 0)});
}

void ZnSpikeLegs(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame F(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = Round(0.42L * S), d = Round(0.5L * S), e = Round(2.5L * S), f = Round(0.7L * S);
  // The fourth corner lies on the axis at 0.7S, above the two lower corners at 0.5S, and so cuts a
  // notch into the underside. The legs continue from those lower corners and spread to 0.5S at the
  // ground.
  F.polygon({F.R(-c, -d), F.R(0, -e), F.R(c, -d), F.R(0, -f)});
  F.stroke({F.R(-d, 0), F.R(-c, -d)});
  F.stroke({F.R(d, 0), F.R(c, -d)});
}

void ZnTriangleStemBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // All heights are multiples of the truncated quarter, so the sign can be lower than S: S = 10
  // gives c = 2, d = 1 and a height of 8.
  const Wide c = S / 4, d = c / 2;
  // A stroke does not close itself, so the first corner is repeated at the end.
  f.stroke({f.R(-c, 0), f.R(0, -2 * c), f.R(c, 0), f.R(-c, 0)});
  f.stroke({f.R(0, -2 * c), f.R(0, -4 * c)});
  f.stroke({f.R(-d, -3 * c), f.R(d, -3 * c)});
}

void ZnDiscMastTriangle(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G);
  // One stroke runs round the inverted triangle from its lower tip and then down the stem, which
  // ends at c, the edge of the disc. At G = 10 the tip is at 25, the flat side at 45 and the
  // stem's end at 5.
  f.stroke({f.R(0, -5 * c), f.R(-2 * c, -9 * c), f.R(2 * c, -9 * c), f.R(0, -5 * c), f.R(0, -c)});
  f.disc(c, f.at(0, 0));
}

void ZnRingTee(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // Half the width of the bar on top of the stem; it is less than S, so the bar is narrower than
  // the ring.
  const Wide c = Round(0.75L * S);
  f.ring(S, f.at(0, 0));
  f.stroke({f.R(0, -S), f.R(0, -2 * S)});
  f.stroke({f.R(-c, -2 * S), f.R(c, -2 * S)});
}

void ZnRingMast(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Wide S = S32;
  // At S = 4 the mast runs from 8 to 44, the bar lies at 36 and the fork peaks at 48.
  ringMast(Frame(Canvas, X, Y, A), S, 11 * S, 9 * S);
}

void ZnRingMastFork(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Wide S = S32;
  // The short form of the same figure: at S = 4 the mast ends at 24, the bar lies at 20 and the
  // fork peaks at 28.
  ringMast(Frame(Canvas, X, Y, A), S, 6 * S, 5 * S);
}

void ZnRingTreeDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The dots beside the mast and the one in the ring have separate radii, which can round to the
  // same value: S = 20 gives 6 and 7, S = 10 gives 3 for both.
  const Wide c = Round(S / 3.4L), d = Round(S / 3.0L);
  f.ring(2 * S, f.R(0, 0));
  // The fork has a flat piece between S and 2S on both sides, so ringMast cannot draw it.
  f.stroke(
      {f.R(0, -2 * S), f.R(0, -8 * S), f.R(S, -9 * S), f.R(2 * S, -9 * S), f.R(3 * S, -8 * S)});
  f.stroke({f.R(0, -8 * S), f.R(-S, -9 * S), f.R(-2 * S, -9 * S), f.R(-3 * S, -8 * S)});
  f.stroke({f.R(-2 * S, -7 * S), f.R(2 * S, -7 * S)});
  // The outer columns stand at 3S with dots at 6S, 4S and 2S. The inner columns at 2S use 5S and
  // 3S, so their dots fall between the outer ones.
  f.disc(c, f.R(-3 * S, -6 * S));
  f.disc(c, f.R(-3 * S, -4 * S));
  f.disc(c, f.R(-3 * S, -2 * S));
  f.disc(c, f.R(3 * S, -6 * S));
  f.disc(c, f.R(3 * S, -4 * S));
  f.disc(c, f.R(3 * S, -2 * S));
  f.disc(c, f.R(-2 * S, -5 * S));
  f.disc(c, f.R(-2 * S, -3 * S));
  f.disc(c, f.R(2 * S, -5 * S));
  f.disc(c, f.R(2 * S, -3 * S));
  f.disc(d, f.R(0, 0));
}

void ZnRingDiscStemCross(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  ringDiscStem(Frame(Canvas, X, Y, A), S, T);
}

void ZnRingDiscStemStar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  ringDiscStem(f, S, T);
  // Mirrors the slanted stroke of ringDiscStem, and the two cross on the stem.
  f.stroke({f.R(S, -3 * S), f.R(-S, -6 * S)});
}

void ZnRingWedgeBase(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  f.polygon({f.R(T, 0), f.R(0, -S), f.R(-T, 0)});
  // The bar goes left from the wedge's tip to -T, just where the ring around -2T with radius T
  // begins. At S = 30 and T = 5 the ring spans -15 to -5 and the bar -5 to 0.
  f.stroke({f.R(-T, -S), f.R(0, -S)});
  f.stroke({f.R(-2 * T, 0), f.R(2 * T, 0)});
  f.ring(T, f.R(-2 * T, -S));
}

void ZnBigRingPole(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  // Widened before the multiplications, so that products such as 35 * S are worked out in Wide and
  // not in int32_t.
  const Wide S = S32;
  f.ring(10 * S, f.at(0, 0));
  f.stroke({f.R(0, -10 * S), f.R(0, -35 * S), f.R(10 * S, -31 * S), f.R(10 * S, -19 * S),
            f.R(13 * S, -15 * S)});
}

void ZnDiscLightning(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 4;
  f.disc(S, f.R(0, 0));
  f.stroke({f.R(0, -S), f.R(0, -3 * S), f.R(S, -2 * S), f.R(S, -4 * S)});
  // The arrowhead's tip lies c beyond the end of the zigzag and its legs c before it. At S = 20
  // the zigzag ends at (20, -80), the tip is at (20, -85) and the legs end at (10, -75) and (30,
  // -75).
  f.stroke({f.R(S - 2 * c, -4 * S + c), f.R(S, -4 * S - c), f.R(S + 2 * c, -4 * S + c)});
}

void ZnMillOutline(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame F(Canvas, X, Y, A);
  // The four lengths are rounded separately, so f need not be twice e: G = 1.32 gives e = 3 but f
  // = 7.
  const Wide c = Round(0.75L * G), d = Round(G), e = Round(2.5L * G), f = Round(5.0L * G);
  F.stroke({F.R(c, 0), F.R(-c, 0), F.R(0, -5 * c), F.R(c, 0)});
  sails(F, d, e, f);
}

void ZnMillFilled(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame F(Canvas, X, Y, A);
  const Wide c = Round(0.75L * G), d = Round(G), e = Round(2.5L * G), f = Round(5.0L * G);
  // Three corners are enough here, while the stroke in ZnMillOutline has to repeat its first one.
  F.polygon({F.R(c, 0), F.R(-c, 0), F.R(0, -5 * c)});
  sails(F, d, e, f);
}

void ZnPillarArm(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The whole pillar is a multiple of this one rounded unit, so its size moves in jumps: S = 24
  // gives c = 2 and a height of 50, S = 26 gives c = 3 and 75. At S = 4 the unit is zero and all
  // points coincide.
  const Wide c = Round(S / 10.0L);
  // Pillar, pointed top, right arm and foot share one outline. The closing edge slopes from (4c,
  // -2c) down to (-2c, 0).
  f.polygon({f.R(-2 * c, 0), f.R(-c, -22 * c), f.R(0, -25 * c), f.R(c, -22 * c), f.R(c, -16 * c),
             f.R(6 * c, -16 * c), f.R(8 * c, -13 * c), f.R(6 * c, -14 * c), f.R(3 * c, -14 * c),
             f.R(c, -14 * c), f.R(2 * c, -2 * c), f.R(4 * c, -2 * c)});
  f.stroke({f.R(-4 * c, -21 * c), f.R(3 * c, -21 * c)});
}

void ZnPillarHook(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(S / 10.0L);
  f.polygon({f.R(-3 * c, 0), f.R(-3 * c, -29 * c), f.R(3 * c, -29 * c), f.R(3 * c, -24 * c),
             f.R(7 * c, -24 * c), f.R(9 * c, -19 * c), f.R(6 * c, -19 * c), f.R(4 * c, -21 * c),
             f.R(3 * c, -21 * c), f.R(3 * c, 0)});
  // The foot line sticks out on the right only and is drawn from its outer end inwards.
  f.stroke({f.R(7 * c, 0), f.R(0, 0)});
}

void ZnPillarFork(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(S / 10.0L);
  f.polygon({f.R(-2 * c, 0), f.R(-2 * c, -15 * c), f.R(2 * c, -15 * c), f.R(2 * c, 0)});
  f.stroke({f.R(5 * c, -15 * c), f.R(-5 * c, -15 * c)});
  f.stroke({f.R(5 * c, 0), f.R(0, 0)});
  f.stroke({f.R(0, -15 * c), f.R(0, -24 * c), f.R(-2 * c, -25 * c), f.R(-4 * c, -26 * c),
            f.R(-6 * c, -24 * c)});
  // Mirrors the left branch, starting again at 24c where the stem ends.
  f.stroke({f.R(0, -24 * c), f.R(2 * c, -25 * c), f.R(4 * c, -26 * c), f.R(6 * c, -24 * c)});
}

void ZnSpireStar(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame F(Canvas, X, Y);
  // e is the radius of the ring and g the height of its centre. At G = 20 they are 10 and 130, so
  // the lowest ray runs from 120 to 110 and ends on the spire's tip, f = 110.
  const Wide c = Round(0.75L * G), d = Round(1.2L * G), e = Round(0.5L * G), f = Round(5.5L * G),
             g = Round(6.5L * G);
  // The factors 0.7 and 1.41 put the ends of the slanted rays about e and 2e from the centre, like
  // the straight rays. j and 2 * h are rounded differently: e = 2 gives 3 and 2.
  const Wide h = Round(0.7L * e), j = Round(1.41L * e);
  F.polygon(
      {F.at(-c, 0), F.at(-c, -d), F.at(-e, -d), F.at(0, -f), F.at(e, -d), F.at(c, -d), F.at(c, 0)});
  F.stroke({F.at(-e, -g), F.at(-2 * e, -g)});
  F.stroke({F.at(e, -g), F.at(2 * e, -g)});
  F.stroke({F.at(0, -e - g), F.at(0, -2 * e - g)});
  F.stroke({F.at(0, e - g), F.at(0, 2 * e - g)});
  F.stroke({F.at(-h, -g + h), F.at(-j, -g + 2 * h)});
  F.stroke({F.at(h, -g + h), F.at(j, -g + 2 * h)});
  F.stroke({F.at(-h, -g - h), F.at(-j, -g - 2 * h)});
  F.stroke({F.at(h, -g - h), F.at(j, -g - 2 * h)});
  F.ring(e, F.at(0, -g));
}

void ZnSpireStarWings(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame F(Canvas, X, Y);
  const Wide c = Round(1.5L * G), d = Round(3.0L * G), e = Round(1.8L * G), f = Round(0.5L * G),
             g = Round(1.2L * G);
  // The wings spread from 1.5G at the ground to 3G and dip to 1.2G near the axis. That dip lies at
  // the shoulder height of the spire, whose body is wider there and covers it.
  F.polygon({F.at(-c, 0), F.at(-d, -e), F.at(-f, -g), F.at(f, -g), F.at(d, -e), F.at(c, 0)});
  ZnSpireStar(Canvas, X, Y, G);
}

void ZnChimneySmoke(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Wide c = Round(0.25L * G);
  f.polygon({f.at(-c, 0), f.at(-c, -8 * c), f.at(c, -8 * c), f.at(c, 0)});
  // The smoke begins at 10c and the chimney ends at 8c, so a gap of 2c stays open. At G = 20 the
  // chimney is 40 high and the smoke spans 50 to 80.
  f.polygon({f.at(0, -10 * c), f.at(0, -11 * c), f.at(c, -13 * c), f.at(3 * c, -14 * c),
             f.at(4 * c, -16 * c), f.at(4 * c, -14 * c), f.at(3 * c, -12 * c), f.at(c, -11 * c)});
}

void ZnChapelCross(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const Wide c = Round(0.75L * G), d = Round(0.5L * G);
  // c sets the width of the walls, d the heights and the width of the roof's flat top. At G = 20
  // the walls reach 30, the roof 40 and the cross 70.
  f.stroke({f.at(-c, 0), f.at(-c, -3 * d), f.at(-d, -4 * d), f.at(d, -4 * d), f.at(c, -3 * d),
            f.at(c, 0), f.at(-c, 0)});
  f.stroke({f.at(0, -4 * d), f.at(0, -7 * d)});
  f.stroke({f.at(-d, -6 * d), f.at(d, -6 * d)});
}

}  // namespace topo::ps
