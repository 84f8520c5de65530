// Square and rectangle outlines with marks. The corner an outline starts from and the way
// it runs round are part of each symbol (a dashed pen shows them), so they differ.
#include "turned_outlines.h"

#include "notation.h"

namespace topo::ps {

void ZnSquareOutline(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // Starts at (-S, -S) and goes along the -v side first. The fifth point repeats the first, since
  // a stroke does not close itself.
  f.stroke({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S), f.R(-S, -S)});
}

void ZnSquareOutline2(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  // Draws through ZnSquareOutline, as ZnSquareCentreDot does, so a change to that outline changes
  // these two signs as well.
  ZnSquareOutline(Canvas, X, Y, S, A);
}

void ZnSquareCentreDot(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A) {
  const Frame f(Canvas, X, Y, A);
  // Cut to a whole number: S = 12 gives a radius of 2, and below 5 it is zero.
  const int32_t c = S / 5;
  ZnSquareOutline(Canvas, X, Y, S, A);
  f.disc(c, f.R(0, 0));
}

void ZnRectOutline(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // Half the height is two thirds of half the width, rounded: S = 10 gives 7 and S = 20 gives 13.
  // The doubling is done in Wide, before the division.
  const Wide c = Round(2 * S / 3.0L);
  f.stroke({f.R(-S, -c), f.R(S, -c), f.R(S, c), f.R(-S, c), f.R(-S, -c)});
}

void ZnSquareX(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  f.stroke({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S), f.R(-S, -S)});
  f.stroke({f.R(-S, -S), f.R(S, S)});
  f.stroke({f.R(S, -S), f.R(-S, S)});
}

void ZnSquareRidge(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The ridge reaches c to each side of the centre: S = 10 gives a line from -3 to 3.
  const Wide c = Round(S / 3.0L);
  f.stroke({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S), f.R(-S, -S)});
  // The four slanted strokes lead from the corners to the nearer end of the ridge, two to each
  // end, and the last stroke joins the two ends.
  f.stroke({f.R(-S, -S), f.R(-c, 0)});
  f.stroke({f.R(S, -S), f.R(c, 0)});
  f.stroke({f.R(S, S), f.R(c, 0)});
  f.stroke({f.R(-S, S), f.R(-c, 0)});
  f.stroke({f.R(-c, 0), f.R(c, 0)});
}

void ZnRectMidBar(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // S is half the length and T half the height here; the bar then splits the rectangle into two
  // equal halves.
  f.stroke({f.R(-S, -T), f.R(S, -T), f.R(S, T), f.R(-S, T), f.R(-S, -T)});
  f.stroke({f.R(0, -T), f.R(0, T)});
}

void ZnSquareCornerTicks(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 2;
  // This outline starts at (-S, S) and goes towards -v first, unlike the one in ZnSquareOutline.
  f.stroke({f.R(-S, S), f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
  // The ticks run from the corners towards the centre and stop about halfway: S = 10 ends them at
  // 5, S = 9 at 4.
  f.stroke({f.R(-S, S), f.R(-c, c)});
  f.stroke({f.R(S, S), f.R(c, c)});
  f.stroke({f.R(-S, -S), f.R(-c, -c)});
  f.stroke({f.R(S, -S), f.R(c, -c)});
}

void ZnSquareXLong(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  const Wide c = S / 2, d = S / 3;
  f.stroke({f.R(-S, S), f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
  // The arms begin outside the square and end inside it, but miss the exact corner because d
  // differs from c. At S = 12 the arm from (18, 18) to (4, 6) crosses the side y = 12 at x = 11.
  f.stroke({f.R(-S - c, S + c), f.R(-d, c)});
  f.stroke({f.R(S + c, S + c), f.R(d, c)});
  f.stroke({f.R(-S - c, -S - c), f.R(-d, -c)});
  f.stroke({f.R(S + c, -S - c), f.R(d, -c)});
}

void ZnSquareInnerTicks(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The eight ticks stop at c, which leaves the middle free for the dot. The dot's radius is zero
  // when S is below 10.
  const Wide c = S / 2, d = S / 10;
  f.stroke({f.R(-S, S), f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S)});
  f.stroke({f.R(-S, S), f.R(-c, c)});
  f.stroke({f.R(S, S), f.R(c, c)});
  f.stroke({f.R(-S, -S), f.R(-c, -c)});
  f.stroke({f.R(S, -S), f.R(c, -c)});
  f.stroke({f.R(-S, 0), f.R(-c, 0)});
  f.stroke({f.R(S, 0), f.R(c, 0)});
  f.stroke({f.R(0, -S), f.R(0, -c)});
  f.stroke({f.R(0, S), f.R(0, c)});
  f.disc(d, f.R(0, 0));
}

void ZnSquarePlus(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The level bar and the outline are one stroke: it crosses from right to left, goes once round
  // the square and ends at the left end of the bar. The upright bar needs a stroke of its own.
  f.stroke({f.R(S, 0), f.R(-S, 0), f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S), f.R(-S, 0)});
  f.stroke({f.R(0, -S), f.R(0, S)});
}

void ZnSquareTeeth(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32;
  // The teeth stand at -c and d, so they are not symmetrical, and they reach from the sides
  // inwards to c. At S = 12 they are at -4 and 6 and run from 12 to 4.
  const Wide c = S / 3, d = S / 2;
  f.stroke({f.R(-S, -S), f.R(S, -S), f.R(S, S), f.R(-S, S), f.R(-S, -S)});
  f.stroke({f.R(-c, -S), f.R(-c, -c)});
  f.stroke({f.R(d, -S), f.R(d, -c)});
  f.stroke({f.R(-c, S), f.R(-c, c)});
  f.stroke({f.R(d, S), f.R(d, c)});
}

void ZnRectTwoBars(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // The bars' distance from the centre comes from T, half the height, and not from the length: S =
  // 20 and T = 10 put them at -5 and 5. They lie inside the rectangle only while T / 2 is less
  // than S.
  const Wide c = T / 2;
  f.stroke({f.R(-S, -T), f.R(S, -T), f.R(S, T), f.R(-S, T), f.R(-S, -T)});
  f.stroke({f.R(-c, T), f.R(-c, -T)});
  f.stroke({f.R(c, T), f.R(c, -T)});
}

void ZnSquareFourBars(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // There is no outline. Lines at 1 and 3 times T on both sides of the centre give an even spacing
  // of 2T in both directions. At S = 10 and T = 2 they lie at 2 and 6, and their ends stick out 4
  // past the outermost crossings.
  f.stroke({f.R(-S, -3 * T), f.R(S, -3 * T)});
  f.stroke({f.R(-S, -T), f.R(S, -T)});
  f.stroke({f.R(-S, T), f.R(S, T)});
  f.stroke({f.R(-S, 3 * T), f.R(S, 3 * T)});
  f.stroke({f.R(-3 * T, -S), f.R(-3 * T, S)});
  f.stroke({f.R(-T, -S), f.R(-T, S)});
  f.stroke({f.R(T, -S), f.R(T, S)});
  f.stroke({f.R(3 * T, -S), f.R(3 * T, S)});
}

void ZnRectTwoHorns(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // S is half the height here and T half the width, the other way round from the other rectangles.
  const Wide c = S / 2;
  f.stroke({f.R(T, S), f.R(-T, S), f.R(-T, -S), f.R(T, -S), f.R(T, S)});
  // The horns go out by c in both directions, so they slant at 45 degrees: S = 10 and T = 4 give a
  // horn from (4, -10) to (9, -15).
  f.stroke({f.R(T, -S), f.R(T + c, -S - c)});
  f.stroke({f.R(-T, -S), f.R(-T - c, -S - c)});
}

void ZnRectCornerLegs(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  // The legs depend on T, half the height: S = 10 and T = 6 give c = 3, so the first leg runs from
  // (10, -6) to (13, -9).
  const Wide c = T / 2;
  // This outline starts at (S, T) and goes along the +v side first.
  f.stroke({f.R(S, T), f.R(-S, T), f.R(-S, -T), f.R(S, -T), f.R(S, T)});
  f.stroke({f.R(S, -T), f.R(S + c, -T - c)});
  f.stroke({f.R(-S, -T), f.R(-S - c, -T - c)});
  f.stroke({f.R(-S, T), f.R(-S - c, T + c)});
  f.stroke({f.R(S, T), f.R(S + c, T + c)});
}

void ZnArchFeet(Canvas& Canvas, int32_t X, int32_t Y, int32_t S32, int32_t T32, double A) {
  const Frame f(Canvas, X, Y, A);
  const Wide S = S32, T = T32;
  const Wide c = S / 2;
  // One open stroke: foot, side, top, side, foot. The +v side stays open between the feet. At S =
  // 10 and T = 8 it begins at (-15, 8), reaches the corner at (-10, 8) and ends at (15, 8).
  f.stroke({f.R(-S - c, T), f.R(-S, T), f.R(-S, -T), f.R(S, -T), f.R(S, T), f.R(S + c, T)});
}

}  // namespace topo::ps
