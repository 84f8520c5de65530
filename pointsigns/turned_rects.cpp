/*
 * Draws rectangle, square and dot-pattern symbols whose shapes are written as offsets along (u)
 * and across (v) the symbol's own axis. Each entry builds a Frame from the canvas, device point
 * and angle, turns its offsets into points through f.R, and hands them to strokes, polygons or
 * discs. Negative v is the symbol's upper side. Derived sizes are worked out once as whole
 * numbers, so mirrored parts stay equal. Some symbols are built by calling another entry with the
 * same angle. Nothing is kept between calls.
 */
#include "turned_rects.h"

#include "notation.h"

using topo::Canvas;
using topo::ps::Frame;
using topo::ps::Round;

namespace {

// The closed outline of the rectangle of half-sizes u along the axis and v across it.
void outline(const Frame& f, int32_t u, int32_t v) {
  // The first corner is repeated at the end because that last point supplies the fourth side.
  f.stroke({f.R(-u, -v), f.R(u, -v), f.R(u, v), f.R(-u, v), f.R(-u, -v)});
}

// The six dots shared by both dot patterns.
void rasvalDots(const Frame& f, int32_t HalfW, int32_t HalfH, int32_t c) {
  f.disc(c, f.R(-HalfW, -HalfH));
  f.disc(c, f.R(HalfW, -HalfH));
  f.disc(c, f.R(-HalfW, HalfH));
  f.disc(c, f.R(HalfW, HalfH));
  f.disc(c, f.R(0, -HalfH));
  f.disc(c, f.R(0, HalfH));
}

}  // namespace

TOPO_EXPORT void PrnRasvalU(Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW, int32_t HalfH,
                            double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  // The radius follows the half-width alone: HalfW 20 gives 3.33, so 3. A HalfW of 2 gives 0.33
  // and a radius of 0.
  rasvalDots(f, HalfW, HalfH, Round(HalfW / 6.0L));
}

TOPO_EXPORT void PrnRasval10U(Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW, int32_t HalfH,
                              double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  const int32_t c = Round(HalfW / 8.0L);
  rasvalDots(f, HalfW, HalfH, c);
  // The middles of the two remaining sides complete a ring of eight dots. The divisor of 8 keeps
  // them smaller than in the six-dot pattern: HalfW 40 gives radius 5 here and 7 there.
  f.disc(c, f.R(-HalfW, 0));
  f.disc(c, f.R(HalfW, 0));
}

TOPO_EXPORT void PrnBlokPostU(Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW, double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  // The block's height is derived from its width at 2 to 3: HalfW 30 gives a half-height of 20.
  const int32_t c = Round(HalfW / 1.5L);
  f.polygon({f.R(-HalfW, -c), f.R(HalfW, -c), f.R(HalfW, c), f.R(-HalfW, c)});
}

TOPO_EXPORT void OporaBet(Canvas& Canvas, int32_t HalfV, int32_t HalfU, int32_t X, int32_t Y,
                          double Angle) {
  const Frame f(Canvas, X, Y, Angle);
  const int32_t c = Round(0.2L * HalfV);
  // The half-sizes arrive across first, ahead of X and Y, while outline wants the one along the
  // axis first, hence the swap.
  outline(f, HalfU, HalfV);
  f.disc(c, f.R(0, 0));
}

namespace topo::ps {

namespace {

// The filled upper left triangle of the rectangle cut on its rising diagonal.
void halfFilled(const Frame& f, int32_t S, int32_t T) {
  // The closing side from the last point back to the first is the diagonal. Callers draw the sides
  // that this triangle leaves open.
  f.polygon({f.R(-S, T), f.R(-S, -T), f.R(S, -T)});
}

}  // namespace

void ZnRectFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-S, -T), f.R(S, -T), f.R(S, T), f.R(-S, T)});
}

void ZnSquareFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
}

void ZnThreeSquaresBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The squares span -5S to -3S, -S to S and 3S to 5S. The left line therefore stops at the inner
  // edges of the outer squares, while the right line runs to their far edges.
  f.stroke({f.R(-S, -3 * S), f.R(-S, 3 * S)});
  f.stroke({f.R(S, -5 * S), f.R(S, 5 * S)});
  // Each square is turned about its own turned centre, as the symbol was drawn.
  f.filledSquare(S, f.R(0, -4 * S));
  f.filledSquare(S, f.R(0, 0));
  f.filledSquare(S, f.R(0, 4 * S));
}

void ZnFourSquaresCorners(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  const auto corner = [&](Point P, Point toU, Point toV) {
    // P is already turned, so it serves as the device point of the square, which is then turned by
    // the same A about its own centre. The arms also start at P: with S = 5 the square hides the
    // first 5 units and the next 5 show.
    ZnSquareFilled(Canvas, P.x, P.y, S, A);
    f.stroke({P, toU});
    f.stroke({P, toV});
  };
  corner(f.R(-3 * S, -3 * S), f.R(-3 * S, -S), f.R(-S, -3 * S));
  corner(f.R(3 * S, -3 * S), f.R(3 * S, -S), f.R(S, -3 * S));
  corner(f.R(3 * S, 3 * S), f.R(3 * S, S), f.R(S, 3 * S));
  corner(f.R(-3 * S, 3 * S), f.R(-3 * S, S), f.R(-S, 3 * S));
}

void ZnRectStemChevron(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  f.polygon({f.R(-3 * S, -T), f.R(3 * S, -T), f.R(3 * S, T), f.R(-3 * S, T)});
  // The stem joins the block's top edge to the chevron's apex at -3T. The chevron's ends follow S
  // instead: S = 4, T = 6 puts them at -12 and the apex at -18.
  f.stroke({f.R(0, -T), f.R(0, -3 * T)});
  f.stroke({f.R(-3 * S, -3 * S), f.R(0, -3 * T), f.R(3 * S, -3 * S)});
}

void ZnRectTwoDots(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  // Both the offset and the radius come from T and are cut to whole numbers: T = 14 gives 7 and 2.
  // Below 5 the radius becomes 0.
  const int32_t c = T / 2, d = T / 5;
  outline(f, S, T);
  f.disc(d, f.R(-c, 0));
  f.disc(d, f.R(c, 0));
}

void ZnSquareQuarterFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // The stroke leaves out the lower half of the left side, which is an edge of the filled quarter.
  f.stroke({f.R(-S, 0), f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
  f.polygon({f.R(-S, 0), f.R(0, 0), f.R(0, S), f.R(-S, S)});
}

void ZnSquareTriangle(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  outline(f, S, S);
  f.polygon({f.R(-S, -S), f.R(0, S), f.R(S, -S)});
}

void ZnRectHalfFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  halfFilled(f, S, T);
  // Only the right and bottom sides are stroked, since the filled triangle already has the left
  // and top ones as edges.
  f.stroke({f.R(S, -T), f.R(S, T), f.R(-S, T)});
}

void ZnRectHalfFilledFrame(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  // Each half-size grows by its own 1.4, so the gap is proportional, not even: S = 10, T = 5 gives
  // 14 and 7, gaps of 4 and 2.
  const int32_t c = Round(1.4L * S), d = Round(1.4L * T);
  ZnRectHalfFilled(Canvas, X, Y, S, T, A);
  f.stroke({f.R(c, -d), f.R(c, d), f.R(-c, d), f.R(-c, -d), f.R(c, -d)});
}

void ZnRectHalfFilledFeet(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  const int32_t c = S / 2;
  halfFilled(f, S, T);
  // The right side continues into its foot in one stroke, and the base between the two feet stays
  // open.
  f.stroke({f.R(S, -T), f.R(S, T), f.R(S + c, T)});
  f.stroke({f.R(-S, T), f.R(-S - c, T)});
}

void ZnSquareHalfLongSides(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // Each side line passes its corners by 0.4 of S: S = 10 draws from -14 to 14.
  const int32_t c = Round(1.4L * S);
  f.polygon({f.R(-S, S), f.R(-S, -S), f.R(S, -S)});
  f.stroke({f.R(S, c), f.R(S, -c)});
  f.stroke({f.R(-S, c), f.R(-S, -c)});
  f.stroke({f.R(c, S), f.R(-c, S)});
  f.stroke({f.R(c, -S), f.R(-c, -S)});
}

void ZnRectInRectFilled(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T, double A) {
  const Frame f(Canvas, X, Y, A);
  // T lies along the axis here, so c is taken from T and d from S to match the outline: S = 9, T =
  // 15 gives d = 6 and c = 10.
  const int32_t c = Round(0.67L * T), d = Round(0.67L * S);
  outline(f, T, S);
  f.polygon({f.R(-c, -d), f.R(c, -d), f.R(c, d), f.R(-c, d)});
}

}  // namespace topo::ps
