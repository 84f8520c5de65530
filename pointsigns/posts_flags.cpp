/*
 * Draws symbols that stand on a device point as short runs of rings, discs, polygons and open
 * strokes. A function builds a Frame from the canvas, the point and, where it takes one, the
 * angle, derives a few integer units from S or T, and issues the figures in drawing order. Points
 * made with R turn with the angle; at is used for the centre and for upright symbols. The local
 * helpers hold outlines shared by several symbols, and some functions call another symbol on the
 * same point for their base. Nothing is kept between calls, and a small size can truncate a unit
 * to zero, folding its details together.
 */
#include "posts_flags.h"

#include "notation.h"
#include "pointsigns.h"
#include "rings_suns.h"

namespace topo::ps {

namespace {

// The open spike over the ring and the disc.
void spike(const Frame& f, int32_t S) {
  // The division comes before the doubling, so the feet stay on whole units: S = 10 gives feet at
  // (-10, -4) and (10, -4) and the tip at (0, -40).
  f.stroke({f.R(-S, -S + 2 * (S / 3)), f.R(0, -4 * S), f.R(S, -S + 2 * (S / 3))});
}

// The filled kite of the spike over a ring.
void filledSpike(const Frame& f, int32_t S) {
  const int32_t c = S / 3;
  // The lower corner sits on the ring's top and the side corners hang lower, which makes a notch
  // over the ring. With S = 9 the corners are (0, -9), (-9, -6), (0, -36) and (9, -6). The lower
  // edges dip slightly inside the circle, so callers draw the ring afterwards to keep its line on
  // top.
  f.polygon({f.R(0, -S), f.R(-S, -S + c), f.R(0, -4 * S), f.R(S, -S + c)});
}

// Tower body with its base line and side face, in units of c.
void towerBody(const Frame& f, int32_t c) {
  // The body is left open at the foot because the wider base line closes it.
  f.stroke({f.R(-3 * c, 0), f.R(-3 * c, -9 * c), f.R(-c, -11 * c), f.R(c, -11 * c),
            f.R(3 * c, -9 * c), f.R(3 * c, 0)});
  f.stroke({f.R(-5 * c, 0), f.R(6 * c, 0)});
  // The side face starts halfway down the right chamfer, at (2c, -10c) between (c, -11c) and (3c,
  // -9c), so it joins the outline without a gap.
  f.stroke({f.R(2 * c, -10 * c), f.R(4 * c, -9 * c), f.R(4 * c, 0)});
}

// The X at the top of a post of height S, c = S div 3.
void postCross(const Frame& f, int32_t S, int32_t c) {
  // The arms run from v = -S - c to -2c, so they cross on the axis at the height S when S divides
  // by 3: S = 9 and c = 3 give -12 to -6, crossing at -9. Callers must pass c = S / 3 for this to
  // hold.
  f.stroke({f.R(-c, -S - c), f.R(c, -2 * c)});
  f.stroke({f.R(c, -S - c), f.R(-c, -2 * c)});
}

}  // namespace

void ZnRingSpike(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.ring(S, f.at(0, 0));
  spike(f, S);
}

void ZnDiscSpike(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.disc(S, f.at(0, 0));
  spike(f, S);
}

void ZnRingFilledSpike(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The fill goes first so that the ring's line is drawn over its lower edges.
  filledSpike(f, S);
  f.ring(S, f.at(0, 0));
}

void ZnRingSpikeFlame(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 3;
  filledSpike(f, S);
  f.ring(S, f.at(0, 0));
  // Both flame lines start above the spike's tip at -4S and lean towards +u. With S = 12 the tip
  // is at -48, this line starts at (0, -52) and the next one at (0, -56), ending at (24, -60).
  f.stroke({f.R(0, -4 * S - c), f.R(S / 4, -4 * S - 2 * c), f.R(S / 2, -4 * S - 3 * c),
            f.R(S, -4 * S - 2 * c), f.R(S, -4 * S - (c / 2))});
  f.stroke({f.R(0, -4 * S - 2 * c), f.R(S / 4, -5 * S - c), f.R(S / 2, -5 * S - 2 * c),
            f.R(S, -5 * S - 2 * c), f.R(2 * S, -5 * S)});
}

void ZnDiscStemPennant(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  // The box has equal sides about the point, so the ellipse is a circle of radius S and needs no
  // turning.
  f.ellipseBox(f.at(S, S), f.at(-S, -S));
  // The stem ends where the pennant's lower edge crosses the axis. With S = 40 and c = 20 that
  // edge runs from (-20, -100) to (20, -110), and the stem stops at -105.
  f.stroke({f.R(0, -S), f.R(0, -Round(5.25L * c))});
  f.stroke({f.R(-c, -5 * c), f.R(c, -Round(5.5L * c)), f.R(Round(1.2L * c), -6 * c),
            f.R(c, -Round(6.5L * c)), f.R(-Round(0.5L * c), -Round(7.5L * c))});
}

void ZnTower(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // Rounding to the nearest unit makes the height move in steps of 11: S = 14 gives c = 1 and a
  // body 11 high, S = 16 gives c = 2 and a body 22 high.
  towerBody(f, Round(S / 10.0L));
}

void ZnTowerMast(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = Round(S / 10.0L);
  towerBody(f, c);
  // The mast begins on the flat roof at -11c, so it must use the same c as the body.
  f.stroke({f.R(0, -11 * c), f.R(0, -15 * c)});
}

void ZnTowerNarrow(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // This unit is truncated, not rounded as in ZnTower, so S = 16 gives c = 1 here and 2 there.
  // Below S = 10 it is zero.
  const int32_t c = S / 10;
  f.stroke({f.R(-3 * c, 0), f.R(-2 * c, -9 * c), f.R(-c, -11 * c), f.R(c, -11 * c),
            f.R(2 * c, -9 * c), f.R(3 * c, 0)});
  f.stroke({f.R(-3 * c, 0), f.R(6 * c, 0)});
  f.stroke({f.R(2 * c, -9 * c), f.R(3 * c, -9 * c), f.R(4 * c, 0)});
}

void ZnStemHalfDisc(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  // T sets the stem and the height of the circle, S only the circle's radius. With T = 20 the stem
  // ends at -30 and the centre lies at -45, so the two touch when S is 15, that is 0.75 T.
  const int32_t c = Round(2.25L * T);
  f.stroke({f.R(Round(0.8L * T), 0), f.R(0, 0), f.R(0, -Round(1.5L * T))});
  f.ring(S, f.R(0, -c));
  // The pie's end points lie on the circle's horizontal diameter, and their order decides which
  // half is taken.
  f.pie(S, f.R(0, -c), f.R(S, -c), f.R(-S, -c));
}

void ZnPostX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 3;
  // The post stops at the crossing of the X, while ZnPostXTall carries it on to the top of the
  // arms.
  f.stroke({f.R(S / 2, 0), f.R(0, 0), f.R(0, -S)});
  postCross(f, S, c);
}

void ZnPostXTall(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 3;
  f.stroke({f.R(S / 2, 0), f.R(0, 0), f.R(0, -S - c)});
  postCross(f, S, c);
}

void ZnRingPostX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 3;
  // The ring and dot look the same at any angle, so the upright ZnRingDot serves here. The dot's
  // radius is S / 3 / 10, which stays zero until S reaches 30.
  ZnRingDot(Canvas, X, Y, c, c / 10);
  // The post starts on the ring's edge, leaving the inside free for the dot.
  f.stroke({f.R(0, -c), f.R(0, -S - c)});
  postCross(f, S, c);
}

void ZnFlagOnBase(Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  if (Code == 700)
    f.ring(S, f.at(0, 0));
  else
    PrnMSquare(Canvas, X, Y, S, A);
  // One unbroken line draws the staff, the pennant and its inner line. With S = 10 it climbs from
  // -10 to -30, goes to the tip (10, -20), returns to the staff at -20, climbs to -25 and runs to
  // the tip again.
  f.stroke({f.R(0, -S), f.R(0, -3 * S), f.R(S, -2 * S), f.R(0, -2 * S), f.R(0, -Round(2.5L * S)),
            f.R(S, -2 * S)});
}

void ZnMarkOnPost(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, int32_t Code,
                  double A) {
  const Frame f(Canvas, X, Y, A);
  if (Code == 520)
    f.polygon({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
  else
    f.disc(S, f.at(0, 0));
  // T is measured from the device point, not from the top of the base figure. With S = 10 and T =
  // 50 the bars lie at -50 and -40; T must exceed 2S for the lower bar to clear the base.
  f.stroke({f.R(0, -S), f.R(0, -T)});
  f.stroke({f.R(-S, -T), f.R(S, -T)});
  f.stroke({f.R(-S, -T + S), f.R(S, -T + S)});
}

void ZnRingZigzag(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  f.ring(S, f.at(0, 0));
  f.stroke({f.R(0, -S), f.R(S, -T), f.R(-S, -T), f.R(S, -2 * T)});
  // These are the arms of an arrowhead at the zigzag's end. With S = 8 and T = 20 the tip is (8,
  // -40) and the arms end at (0, -36) and (10, -32).
  f.stroke({f.R(0, -2 * T + (S / 2)), f.R(S, -2 * T), f.R(S + (S / 4), -2 * T + S)});
}

void ZnMarkPostArc(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  const int32_t c = T / 2;
  // Any code but 520 gives the disc; 530 serves for that here.
  ZnMarkOnPost(Canvas, X, Y, S, T, 530, 0.0);
  // The arc belongs to a circle of radius T / 2 about the device point, and its end points are set
  // at the level of the lower bar, S - T.
  f.arcBox(f.at(-c, -c), f.at(c, c), f.at(-c, S - T), f.at(c, S - T));
}

void ZnFunnelPost(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  // A single line draws the foot, the post and a triangle standing on its point, so the whole
  // height is S + T.
  f.stroke({f.at(S, 0), f.at(0, 0), f.at(0, -T), f.at(-S, -S - T), f.at(S, -S - T), f.at(0, -T)});
}

void ZnHouseMast(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  f.polygon({f.R(S, 0), f.R(-S, 0), f.R(-S, -3 * S), f.R(0, -3 * S - (S / 3)), f.R(S, -3 * S)});
  // The mast starts at the eaves, inside the house, so it meets the ridge, S / 3 higher, without a
  // gap.
  f.stroke({f.R(0, -3 * S), f.R(0, -5 * S)});
  f.stroke({f.R(-S - c, -5 * S), f.R(S + c, -5 * S)});
  f.stroke({f.R(-S - c, 0), f.R(S + c, 0)});
}

void ZnTriangleMastArrows(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 3;
  f.polygon({f.R(S, 0), f.R(-S, 0), f.R(0, -S)});
  f.stroke({f.R(0, -S), f.R(0, -2 * S)});
  f.stroke({f.R(-S, -2 * S), f.R(S, -2 * S)});
  // Both heads open towards +u, so the right one points back along the bar.
  f.stroke({f.R(S + c, -2 * S - c), f.R(S, -2 * S), f.R(S + c, -2 * S + c)});
  f.stroke({f.R(-S + c, -2 * S - c), f.R(-S, -2 * S), f.R(-S + c, -2 * S + c)});
}

void ZnHouseMastUpright(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2;
  f.polygon(
      {f.at(S, 0), f.at(-S, 0), f.at(-S, -3 * S), f.at(0, -3 * S - (S / 3)), f.at(S, -3 * S)});
  // The mast rises one S above the crossbar here, whereas in ZnHouseMast it ends at the bar.
  f.stroke({f.at(0, -3 * S), f.at(0, -6 * S)});
  f.stroke({f.at(-S - c, -5 * S), f.at(S + c, -5 * S)});
  f.stroke({f.at(-S - c, 0), f.at(S + c, 0)});
}

void ZnSpireFlag(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  f.polygon({f.R(-c, 0), f.R(0, -5 * S), f.R(c, 0)});
  f.stroke({f.R(-c, 0), f.R(S, 0)});
  // The bar lies c below the tip: with S = 10 it is at -45 on a spire 50 high.
  f.stroke({f.R(-c, -5 * S + c), f.R(c, -5 * S + c)});
  f.stroke({f.R(0, -3 * S), f.R(S, -3 * S), f.R(S, -3 * S + c)});
}

void ZnMastArms(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2;
  // The mast runs below the device point as well as above it. With S = 10 and T = 30 it spans -30
  // to 40, and the circle on top reaches -50.
  f.stroke({f.at(0, -T), f.at(0, S + T)});
  // The third point lies on the straight slope between its neighbours when S is even, so the left
  // arm mirrors the right one; an odd S shifts it by one unit.
  f.stroke({f.at(0, T - c), f.at(-S, T - c), f.at(-2 * S, -2 * S + T + c),
            f.at(-3 * S, -2 * S + T - c), f.at(-3 * S, -2 * S + T + c)});
  f.stroke({f.at(-3 * S, -2 * S + T - c), f.at(-2 * S, -2 * S + T - c)});
  f.stroke(
      {f.at(0, T - c), f.at(S, T - c), f.at(3 * S, -2 * S + T - c), f.at(3 * S, -2 * S + T + c)});
  f.stroke({f.at(3 * S, -2 * S + T - c), f.at(2 * S, -2 * S + T - c)});
  f.stroke({f.at(0, -S + T), f.at(2 * S, -S + T), f.at(-2 * S, -S + T)});
  f.stroke({f.at(-S, 2 * S - T), f.at(S, 2 * S - T)});
  const Point e = f.at(S, -S - T);
  // Equal start and end points ask for the whole circle, which has radius S and rests on the
  // mast's top.
  f.arcBox(f.at(-S, -2 * S - T), f.at(S, -T), e, e);
}

void ZnDotArchMastX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 3, d = c / 2;
  f.disc(c, f.at(0, 0));
  f.stroke({f.at(-3 * c, 0), f.at(-c, 0)});
  f.stroke({f.at(3 * c, 0), f.at(c, 0)});
  // With S = 18, c is 6 and d is 3: the arch goes from (-15, 0) over (0, -21) to (15, 0), clear of
  // the disc of radius 6.
  f.stroke({f.at(-d - 2 * c, 0), f.at(-c, -d - 2 * c), f.at(0, -d - 3 * c), f.at(c, -d - 2 * c),
            f.at(d + 2 * c, 0)});
  f.stroke({f.at(0, -d - 3 * c), f.at(0, -d - 6 * c)});
  // The X is 2c wide and 2d high with its top level with the mast's end: -39 to -33 at S = 18.
  f.stroke({f.at(-c, -d - 6 * c), f.at(c, d - 6 * c)});
  f.stroke({f.at(c, -d - 6 * c), f.at(-c, d - 6 * c)});
}

void ZnSpireBase(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2, d = Round(1.2L * S);
  f.polygon({f.at(-c, 0), f.at(-c, -d), f.at(0, -2 * S), f.at(c, -d), f.at(c, 0)});
  f.stroke({f.at(-S, 0), f.at(S, 0)});
  // The side lines spring from the shoulders and end level with the spire's tip. With S = 20 the
  // left one goes from (-10, -24) to (-22, -40).
  f.stroke({f.at(-c, -d), f.at(-Round(1.1L * S), -2 * S)});
  f.stroke({f.at(c, -d), f.at(Round(1.1L * S), -2 * S)});
  f.stroke({f.at(0, -2 * S), f.at(0, -Round(2.5L * S))});
}

void ZnDoubleLineDotX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2, d = c / 2;
  f.stroke({f.at(-S, -c), f.at(S, -c)});
  // The lower line is broken between -d and d, exactly the width of the disc.
  f.stroke({f.at(-S, 0), f.at(-d, 0)});
  f.stroke({f.at(d, 0), f.at(S, 0)});
  f.disc(d, f.at(0, 0));
  f.stroke({f.at(-S, -2 * d), f.at(-S + d, 0)});
  f.stroke({f.at(S, -2 * d), f.at(S - d, 0)});
  f.stroke({f.at(0, -2 * d), f.at(0, -2 * S + d)});
  f.stroke({f.at(-d, -2 * S + d), f.at(d, -2 * S + 2 * d)});
  f.stroke({f.at(d, -2 * S + d), f.at(-d, -2 * S + 2 * d)});
}

}  // namespace topo::ps
