// The nine symbols that the host draws one at a point.
#include "notation.h"
#include "pointsigns.h"

using topo::Canvas;
using topo::ps::Frame;
using topo::ps::Round;

TOPO_EXPORT void PrnMSquare(Canvas& Canvas, int32_t X, int32_t Y, int32_t Size, double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  // Size is roughly half the side, not the side, and an odd value drops to the even one below: 8
  // gives a square 16 wide, 7 gives one 12 wide. The first corner is repeated to close the line.
  const int32_t h = 2 * (Size / 2);
  f.stroke({f.R(-h, -h), f.R(h, -h), f.R(h, h), f.R(-h, h), f.R(-h, -h)});
}

// The half sizes come before the point, unlike in the other symbols here; as they are all int32_t,
// a wrong order compiles without complaint. The rectangle is centred on the point.
TOPO_EXPORT void OporaMetall(Canvas& Canvas, int32_t HalfU, int32_t HalfV, int32_t X, int32_t Y,
                             double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  f.polygon({f.R(-HalfU, -HalfV), f.R(HalfU, -HalfV), f.R(HalfU, HalfV), f.R(-HalfU, HalfV)});
}

// The point is the start of the span, not its middle; the span runs Len along +u. With Width = 20
// the sides lie at ±8 and their wings end at ±20, 10 beyond either end.
TOPO_EXPORT void PrnMost(Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                         double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  const long double w = Width;
  const int32_t a = Round(0.5L * w), b = Round(w), c = Round(0.4L * w);
  f.stroke({f.R(-a, -b), f.R(0, -c), f.R(Len, -c), f.R(Len + a, -b)});
  f.stroke({f.R(-a, b), f.R(0, c), f.R(Len, c), f.R(Len + a, b)});
}

TOPO_EXPORT void PrnMost3(Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                          double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  const long double w = Width;
  const int32_t a = Round(w), b = Round(0.75L * w);
  // One line of length Len carries the wings on both sides. This stroke holds the line and the
  // upper wings, so the lower wings follow as two short strokes that start from its ends.
  f.stroke({f.R(-a, -b), f.R(0, 0), f.R(Len, 0), f.R(Len + a, -b)});
  f.stroke({f.R(-a, b), f.R(0, 0)});
  f.stroke({f.R(Len + a, b), f.R(Len, 0)});
}

TOPO_EXPORT void PrnLuk(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  const Frame f(Canvas, X, Y);
  f.ring(R, f.at(0, 0));
  // The slash falls from upper left to lower right, the opposite way to ZnRingSlash, and ends just
  // past the circle: R = 20 gives c = 15.
  const int32_t c = Round(0.75L * R);
  f.stroke({f.at(-c, -c), f.at(c, c)});
}

TOPO_EXPORT void PrnPesok(Canvas& Canvas, int32_t X, int32_t Y, int32_t R, int32_t Step) {
  const Frame f(Canvas, X, Y);
  const int32_t s = Step;
  // The scatter is fixed and scales with Step alone. With Step = 10 the closest centres, (13, -10)
  // and (18, 3), are about 13.9 apart, so the seven discs stay separate while R is below 7.
  f.disc(R, f.at(0, 0));
  f.disc(R, f.at(-s, -Round(1.5L * s)));
  f.disc(R, f.at(-s, Round(1.5L * s)));
  f.disc(R, f.at(-2 * s, 0));
  f.disc(R, f.at(Round(1.3L * s), -s));
  f.disc(R, f.at(s, 2 * s));
  f.disc(R, f.at(Round(1.8L * s), Round(0.3L * s)));
}

TOPO_EXPORT void PrnMechetZ10(Canvas& Canvas, int32_t X, int32_t Y, int32_t U, double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  // The outline is symmetrical about the u axis, so a corner changed on one side needs its mirror
  // changed too. It points along +u, from -5U to 4U, and is 12U across.
  f.polygon({f.R(-2 * U, 0), f.R(-2 * U, -2 * U), f.R(-4 * U, -4 * U), f.R(-5 * U, -6 * U),
             f.R(-2 * U, -6 * U), f.R(0, -5 * U), f.R(3 * U, -3 * U), f.R(4 * U, 0),
             f.R(3 * U, 3 * U), f.R(0, 5 * U), f.R(-2 * U, 6 * U), f.R(-5 * U, 6 * U),
             f.R(-4 * U, 4 * U), f.R(-2 * U, 2 * U)});
}

TOPO_EXPORT void PrnGidrantKol(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  const Frame f(Canvas, X, Y);
  f.ring(R, f.at(0, 0));
  // The end points are opposite corners of the box, so the pie is cut along the falling diagonal
  // through the centre and covers half the circle.
  f.pieBox(f.at(-R, -R), f.at(R, R), f.at(R, R), f.at(-R, -R));
}

TOPO_EXPORT void PrnZaboloch(Canvas& Canvas, int32_t X, int32_t Y, int32_t U) {
  const Frame f(Canvas, X, Y);
  // The three lines are U apart and deliberately uneven: with U = 5 they run -10 to 10, 0 to 15
  // and -10 to 5.
  f.stroke({f.at(-2 * U, -U), f.at(2 * U, -U)});
  f.stroke({f.at(0, 0), f.at(3 * U, 0)});
  f.stroke({f.at(-2 * U, U), f.at(U, U)});
}
