// Turned arrows, hulls, crescents, wedges and chevrons. A disc or ring centred on the
// device point lies on the upright box and needs no turning. Where an entry names a unit
// f, the frame is F.
#include "turned_arrows.h"

#include "notation.h"

namespace topo::ps {

void ZnRingHalfPie(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide d = Round(G);
  // Taken from the rounded radius, not from G: G = 10.4 gives d = 10 and c = 15, while 1.5 * G
  // would round to 16.
  const Wide c = Round(1.5L * d);
  // Kept in a variable because the stem ends here and the filled half takes its x from the same
  // point.
  const Point P1 = f.R(0, -c);
  f.stroke({f.R(0, 0), P1});
  f.ring(d, f.at(0, 0));
  // The end point keeps only the x of the turned stem top and stays on the box's top row,
  // so the filled half follows the stem only roughly: that is the symbol.
  f.pieBox(f.at(-d, -d), f.at(d, d), f.at(0, d), Point{P1.x, f.at(0, -d).y});
}

void ZnArchFilled(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(G / 10.0L);
  f.polygon(
      {f.R(-3 * c, 0), f.R(-2 * c, -8 * c), f.R(0, -9 * c), f.R(2 * c, -8 * c), f.R(3 * c, 0)});
  // The ground line goes 2c beyond the arch on the right but stops at its left foot, so the sign
  // is lopsided on purpose of its points, not of the turning.
  f.stroke({f.R(5 * c, 0), f.R(-3 * c, 0)});
}

void ZnCrescentDot(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame F(Canvas, X, Y, A);
  // Most of these lengths serve several corners, some as x and some as y: c alone appears in four
  // of them. Changing one value therefore moves more than one corner.
  const Wide c = Round(0.5L * G), d = Round(0.75L * G), e = Round(1.2L * G), f = Round(0.25L * G),
             g = Round(1.5L * G), h = Round(0.95L * G), j = Round(0.15L * G), k = Round(0.7L * G),
             l = Round(0.4L * G), m = Round(0.45L * G), n = Round(0.1L * G), p = Round(0.13L * G);
  // The first eight points follow the outer edge to the horn at (g, -c), the last four come back
  // along the hollow, and the closing edge ends at the other horn, (-c, -d).
  F.polygon({F.R(-c, -d), F.R(-e, -f), F.R(-g, f), F.R(-g, c), F.R(-h, d), F.R(-j, k), F.R(c, l),
             F.R(g, -c), F.R(f, f), F.R(-c, m), F.R(-h, f), F.R(-d, -f)});
  // The dot sits beside the device point, so its centre has to turn with the crescent and goes
  // through F.R, not F.at.
  F.disc(p, F.R(-n, 0));
}

void ZnShipHull(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The deck is 10S wide, the keel 6S, and the block on the deck 2S wide and 2S high. The device
  // point lies halfway up the hull: at S = 4 the figure reaches from 12 above it to 4 below.
  f.polygon({f.R(-3 * S, S), f.R(-5 * S, -S), f.R(-S, -S), f.R(-S, -3 * S), f.R(S, -3 * S),
             f.R(S, -S), f.R(5 * S, -S), f.R(3 * S, S)});
}

void ZnTrapeziumFilled(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  // The upper side is 3G wide and the lower 2G: G = 10 gives corners at 15 and 10, both 5 away
  // from the centre line.
  const Wide c = Round(1.5L * G), d = Round(0.5L * G), e = Round(G);
  f.polygon({f.R(-c, -d), f.R(c, -d), f.R(e, d), f.R(-e, d)});
}

void ZnTriangleDownDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The dot's radius is cut to a whole number, so it is 1 for S = 10 to 19 and zero below 10.
  const Wide c = Round(0.5L * S), d = Round(0.7L * S), e = S / 10;
  f.stroke({f.R(-S, -c), f.R(S, -c), f.R(0, d), f.R(-S, -c)});
  f.disc(e, f.R(0, 0));
}

void ZnDiscZigzagTail(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // At S = 10, c = 5 and d = 2, so the tail goes through (0, 10), (5, 20), (0, 25) and (5, 30).
  // For odd S the bends shift a little against the disc, as c loses the half.
  const Wide c = S / 2, d = c / 2;
  f.disc(S, f.at(0, 0));
  f.stroke({f.R(0, S), f.R(c, 4 * c), f.R(0, 5 * c), f.R(c, 6 * c)});
  // This stroke and the next join the first bend of the tail from both sides of its root, giving
  // three lines that meet in one point.
  f.stroke({f.R(-d, S), f.R(c, 4 * c)});
  f.stroke({f.R(d, S), f.R(c, 4 * c)});
}

void ZnDiscX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 3, d = S / 4;
  f.disc(S, f.at(0, 0));
  // The four arms run from outside the disc inwards and stop short of the centre. At S = 12 the
  // first goes from (-16, 16) to (-3, 4), well inside the radius of 12.
  f.stroke({f.R(-S - c, S + c), f.R(-d, c)});
  f.stroke({f.R(S + c, S + c), f.R(d, c)});
  f.stroke({f.R(-S - c, -S - c), f.R(-d, -c)});
  f.stroke({f.R(S + c, -S - c), f.R(d, -c)});
}

void ZnLightningArrow(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide c = Round(0.5L * G), d = Round(G), e = Round(3.5L * G);
  // A third of the rounded d, cut to a whole number: G = 10 gives d = 10 and g = 3.
  const Wide g = d / 3;
  // The stroke starts at the arrow's tip, c away from the device point, and zigzags upwards. At G
  // = 10 it runs through (0, -5), (0, -30), (-10, -20) and (-10, -35).
  f.stroke({f.R(0, -c), f.R(0, -3 * d), f.R(-d, -2 * d), f.R(-d, -e)});
  f.stroke({f.R(-g, -d), f.R(0, -c), f.R(g, -d)});
}

void ZnArrowHatched(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame F(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = Round(S / 2.0L), d = Round(3.5L * S), e = Round(2.5L * S), f = Round(1.5L * S);
  // The shaft carries one half of the arrowhead in the same stroke; the next stroke adds the other
  // half and ends at the tip.
  F.stroke({F.R(-3 * S, 0), F.R(6 * S, 0), F.R(5 * S, -c)});
  F.stroke({F.R(5 * S, c), F.R(6 * S, 0)});
  // The four hatches meet the shaft at -3S, -2S, -S and 0, and their free ends lie half of S
  // further back. At S = 10 the first goes from (-35, 10) to (-30, 0).
  F.stroke({F.R(-d, S), F.R(-3 * S, 0)});
  F.stroke({F.R(-e, S), F.R(-2 * S, 0)});
  F.stroke({F.R(-f, S), F.R(-S, 0)});
  F.stroke({F.R(-c, S), F.R(0, 0)});
}

void ZnDotsGridBox(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame F(Canvas, X, Y, A);
  // A third of the size is kept as a double, and the units are rounded from that.
  const double q = static_cast<double>(static_cast<long double>(G) / 3.0L);
  // Rounding straight from q keeps errors from adding up: G = 10 gives f = 3 and h = 7, where 2 *
  // f would give 6.
  const Wide c = Round(q / 2.0L), d = Round(G), e = Round(1.5L * q), f = Round(q),
             g = Round(0.1L * G), h = Round(2.0L * q), j = Round(3.0L * q);
  F.stroke({F.R(0, -c), F.R(d, -c)});
  F.stroke({F.R(0, -e), F.R(d, -e)});
  F.stroke({F.R(0, c), F.R(d, c)});
  F.stroke({F.R(0, e), F.R(d, e)});
  // Only the right end of the box is closed; the left side stays open towards the dots.
  F.stroke({F.R(d, e), F.R(d, -e)});
  // The dots form three columns on the two rows of the inner lines, at -c and c.
  F.disc(g, F.R(-f, -c));
  F.disc(g, F.R(-f, c));
  F.disc(g, F.R(-h, -c));
  F.disc(g, F.R(-h, c));
  F.disc(g, F.R(-j, -c));
  F.disc(g, F.R(-j, c));
}

void ZnBoxTrussWedge(Canvas& Canvas, int32_t X, int32_t Y, double G, double A) {
  const Frame F(Canvas, X, Y, A);
  const Wide c = Round(G), d = Round(0.55L * G), e = Round(0.72L * G), f = Round(0.475L * G),
             g = Round(1.5L * G), h = Round(0.38L * G), j = Round(2.0L * G), k = Round(0.28L * G),
             l = Round(2.35L * G), m = Round(0.2L * G);
  F.stroke({F.R(-2 * c, -c), F.R(-2 * c, c), F.R(0, c), F.R(0, -c), F.R(-2 * c, -c)});
  F.stroke({F.R(0, -c), F.R(3 * c, 0), F.R(0, c)});
  // The zigzag narrows with the wedge so that its corners stay inside: at x = 2G the wedge is
  // about 0.33G high on each side of the axis and the corner lies at 0.28G.
  F.stroke({F.R(0, -c), F.R(d, e), F.R(c, -f), F.R(g, h), F.R(j, -k), F.R(l, m)});
}

void ZnCrossLongArm(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  f.stroke({f.R(-3 * S, 0), f.R(2 * S, 0)});
  f.stroke({f.R(0, -S), f.R(0, S)});
}

void ZnChevronTurned(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The apex is on the device point. A positive T opens the chevron towards +v, a negative one
  // towards -v.
  f.stroke({f.R(-S, T), f.R(0, 0), f.R(S, T)});
}

void ZnSlantVee(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The apex is at (-3S, -4S) and the arms are unequal, so the device point lies between them and
  // not on a corner.
  f.stroke({f.R(-S, S), f.R(-3 * S, -4 * S), f.R(3 * S, 2 * S)});
}

void ZnDashTurned(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  f.stroke({f.R(0, -S), f.R(0, S)});
}

}  // namespace topo::ps
