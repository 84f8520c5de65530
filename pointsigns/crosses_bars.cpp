/*
 * Draws small line symbols at a point (X, Y): crosses, bars, arrows, twigs and gates. Each
 * function builds a Frame from the canvas and the point, turns its size into whole offsets and
 * hands them to the frame as strokes, polygons or a box. Negative second offsets lie on the upper
 * side. A real size G is first rounded to whole units, and multiples of those units place the
 * vertices, so mirrored parts stay equal. Two of the symbols call a simpler one at the same point
 * and add strokes to it. Nothing is kept between calls.
 */
#include "crosses_bars.h"

#include "notation.h"

namespace topo::ps {

namespace {

// The arm of the crosses that take a real size.
int32_t crossArm(double G) { return Round(2.5L * G); }

}  // namespace

void ZnCross(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // The arm is half the cross: G = 4 gives c = 10, so the full cross spans 20.
  const int32_t c = crossArm(G);
  f.stroke({f.at(0, -c), f.at(0, c)});
  f.stroke({f.at(-c, 0), f.at(c, 0)});
}

void ZnCrossNoLeft(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // The same arm as in ZnCross, so that the cut crosses match the full one in size; the shortened
  // stroke starts at the centre.
  const int32_t c = crossArm(G);
  f.stroke({f.at(0, -c), f.at(0, c)});
  f.stroke({f.at(0, 0), f.at(c, 0)});
}

void ZnCrossNoTop(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = crossArm(G);
  f.stroke({f.at(0, 0), f.at(0, c)});
  f.stroke({f.at(-c, 0), f.at(c, 0)});
}

void ZnCrossNoRight(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = crossArm(G);
  f.stroke({f.at(0, -c), f.at(0, c)});
  f.stroke({f.at(0, 0), f.at(-c, 0)});
}

void ZnCrossNoBottom(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = crossArm(G);
  f.stroke({f.at(0, -c), f.at(0, 0)});
  f.stroke({f.at(c, 0), f.at(-c, 0)});
}

void ZnPlus(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, 0), f.at(S, 0)});
  f.stroke({f.at(0, -S), f.at(0, S)});
}

// The same two strokes as ZnPlus in the other order: here the vertical one is drawn first.
void ZnPlusUpright(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(0, -S), f.at(0, S)});
  f.stroke({f.at(-S, 0), f.at(S, 0)});
}

// The centre stays empty: with S = 4 each arm runs from 4 to 12 off the point, leaving a gap 8
// wide.
void ZnCrossOpen(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, 0), f.at(-3 * S, 0)});
  f.stroke({f.at(S, 0), f.at(3 * S, 0)});
  f.stroke({f.at(0, -S), f.at(0, -3 * S)});
  f.stroke({f.at(0, S), f.at(0, 3 * S)});
}

// T is half the width of the bar and S the length of the stem, which starts at the point itself.
void ZnTeeDown(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-T, 0), f.at(T, 0)});
  f.stroke({f.at(0, 0), f.at(0, S)});
}

void ZnTeeUp(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-T, 0), f.at(T, 0)});
  f.stroke({f.at(0, 0), f.at(0, -S)});
}

void ZnTwoBars(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-T, -S), f.at(-T, S)});
  f.stroke({f.at(T, -S), f.at(T, S)});
}

// S and T change roles against ZnTwoBars: here S is the spacing and T the half-height, while there
// T sets the bars apart and S is the half-height.
void ZnThreeBars(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, -T), f.at(-S, T)});
  f.stroke({f.at(0, -T), f.at(0, T)});
  f.stroke({f.at(S, -T), f.at(S, T)});
}

void ZnStepBars(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // Each bar sits 0.6 S lower than the one to its left and all are about 2.4 S long. With S = 10
  // they span -12 to 12, -6 to 18 and 0 to 24. The ends are rounded one by one, so for other sizes
  // the lengths can differ slightly.
  f.stroke({f.at(-S, -Round(1.2L * S)), f.at(-S, Round(1.2L * S))});
  f.stroke({f.at(0, -Round(0.6L * S)), f.at(0, Round(1.8L * S))});
  f.stroke({f.at(S, 0), f.at(S, Round(2.4L * S))});
}

// Not centred on the point: the strokes reach S to the left but 3 S to the right, and 2 S up but S
// down.
void ZnThreeSlants(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, 0), f.at(S, S)});
  f.stroke({f.at(-S, -S), f.at(S, -2 * S)});
  f.stroke({f.at(2 * S, -S), f.at(3 * S, S)});
}

void ZnVee(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, -S), f.at(0, 0), f.at(S, -S)});
}

void ZnChevronUp(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // Half of G is the unit: G = 6 gives c = 3, a chevron 12 wide and 6 high with the point halfway
  // up.
  const int32_t c = Round(0.5L * G);
  f.stroke({f.at(-2 * c, c), f.at(0, -c), f.at(2 * c, c)});
}

void ZnAngleMark(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(G);
  f.stroke({f.at(c, 0), f.at(0, 0), f.at(c, -c)});
}

void ZnStemFoot(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(G);
  // The foot is half the stem in integer division, so a stem of 7 has a foot of 3.
  f.stroke({f.at(0, -c), f.at(0, 0), f.at(c / 2, 0)});
}

void ZnStemTwigs(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // The twigs are placed in fifths of G, rounded apart from the stem's own length. With G = 20, q
  // is 4: the twigs leave the stem 8 and 12 above its foot and end at heights 12 and 16.
  const int32_t q = Round(G / 5.0L);
  ZnStemFoot(Canvas, X, Y, G);
  f.stroke({f.at(0, -2 * q), f.at(-2 * q, -3 * q)});
  f.stroke({f.at(0, -3 * q), f.at(2 * q, -4 * q)});
}

void ZnArrowDown(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // The shaft is ten rounded units, not G itself: G = 24 gives c = 2 and a shaft of 20. When the
  // unit rounds to 0 the whole arrow shrinks to the point.
  const int32_t c = Round(G / 10.0L);
  f.stroke({f.at(0, -10 * c), f.at(0, 0), f.at(2 * c, -3 * c)});
  f.stroke({f.at(0, 0), f.at(-2 * c, -3 * c)});
}

void ZnTwigBranches(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(G / 10.0L);
  f.stroke({f.at(-5 * c, 0), f.at(-3 * c, -2 * c), f.at(0, -2 * c), f.at(5 * c, c)});
  f.stroke({f.at(-3 * c, -c), f.at(-4 * c, -3 * c)});
  f.stroke({f.at(-c, -2 * c), f.at(-c, -4 * c)});
}

void ZnStemZigzag(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The stem uses S exactly but the zigzag uses the rounded tenth, so their ends drift apart: S =
  // 24 gives 18 against 24, S = 26 gives 27 against 26.
  const int32_t c = Round(0.1L * S);
  f.stroke({f.at(0, -S), f.at(0, S)});
  f.stroke({f.at(6 * c, -9 * c), f.at(-6 * c, -5 * c), f.at(-6 * c, -3 * c), f.at(6 * c, 3 * c),
            f.at(6 * c, 5 * c), f.at(-6 * c, 9 * c)});
}

void ZnChainLink(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // Widths go by tenths of G and heights by eighteenths, which keeps the link flat: G = 36 gives c
  // = 4 and d = 2, so it reaches 20 sideways and 6 up and down. The line is left open, its two
  // ends diagonally opposite.
  const int32_t c = Round(G / 10.0L), d = Round(G / 18.0L);
  f.stroke({f.at(-3 * c, 3 * d), f.at(-5 * c, d), f.at(-5 * c, -d), f.at(-3 * c, -3 * d),
            f.at(-2 * c, -3 * d), f.at(2 * c, 3 * d), f.at(3 * c, 3 * d), f.at(5 * c, d),
            f.at(5 * c, -d), f.at(3 * c, -3 * d)});
}

void ZnGableLine(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The slopes drop by a third of S, cut to a whole number: with S = 10 the ridge is at -20 and
  // the eaves at -17.
  f.stroke({f.at(-2 * S, 0), f.at(-S, 0), f.at(-S, -2 * S + (S / 3)), f.at(0, -2 * S),
            f.at(S, -2 * S + (S / 3)), f.at(S, 0), f.at(2 * S, 0)});
}

void ZnPentagonRough(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  // The first vertex is repeated at the end to close the outline, since a stroke joins only the
  // points it is given.
  f.stroke({f.at(-4 * S, 0), f.at(-2 * S, -4 * S), f.at(3 * S, -3 * S), f.at(4 * S, 2 * S),
            f.at(-2 * S, 4 * S), f.at(-4 * S, 0)});
}

void ZnGate(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  const int32_t c = Round(G / 2.0L);
  f.stroke({f.at(c, 0), f.at(c, -3 * c), f.at(-c, -3 * c), f.at(-c, 0)});
}

void ZnGateSill(Canvas& Canvas, int32_t X, int32_t Y, double G) {
  const Frame f(Canvas, X, Y);
  // Must stay the same unit as in ZnGate, or the sill lines would no longer meet the width of the
  // posts.
  const int32_t c = Round(G / 2.0L);
  ZnGate(Canvas, X, Y, G);
  f.stroke({f.at(-2 * c, c), f.at(-c, c)});
  f.stroke({f.at(c, c), f.at(2 * c, c)});
  f.stroke({f.at(-2 * c, 2 * c), f.at(2 * c, 2 * c)});
}

void ZnCrossArrowsUp(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(-S, S), f.at(S, -S)});
  // The head reaches T beyond the end of the shaft, and the second head is its mirror image from
  // left to right. In ZnCrossArrowsDown the heads reach 2 T beyond.
  f.polygon({f.at(S, -S), f.at(S - T, -S - T), f.at(S - 2 * T, -S), f.at(S + T, -S + 2 * T),
             f.at(S + T, -S + T)});
  f.stroke({f.at(S, S), f.at(-S, -S)});
  f.polygon({f.at(-S, -S), f.at(-S + T, -S - T), f.at(-S + 2 * T, -S), f.at(-S - T, -S + 2 * T),
             f.at(-S - T, -S + T)});
}

void ZnCrossArrowsDown(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  f.stroke({f.at(S, -S), f.at(-S, S)});
  f.polygon({f.at(-S, S), f.at(-S + T, S + T), f.at(-S, S + 2 * T), f.at(-S - 2 * T, S),
             f.at(-S - 2 * T, S - T)});
  f.stroke({f.at(-S, -S), f.at(S, S)});
  f.polygon({f.at(S, S), f.at(S - T, S + T), f.at(S, S + 2 * T), f.at(S + 2 * T, S),
             f.at(S + 2 * T, S - T)});
}

void ZnSquareFourArrows(Canvas& Canvas, int32_t X, int32_t Y, int32_t S, int32_t T) {
  const Frame f(Canvas, X, Y);
  // Integer division: with T below 4, c is 0, so the upright barbs vanish and the others lie flat.
  // With S = 20 and T = 8 the upper left head runs (-20, -14), (-20, -20), (-12, -18).
  const int32_t c = T / 4, d = T / 2;
  // The box comes first, so that the diagonals from the centre are drawn over it; they show
  // outside it only where S exceeds T.
  f.rectangleBox(f.at(-T, -T), f.at(T, T));
  f.stroke({f.at(0, 0), f.at(-S, -S)});
  f.stroke({f.at(0, 0), f.at(S, -S)});
  f.stroke({f.at(0, 0), f.at(S, S)});
  f.stroke({f.at(0, 0), f.at(-S, S)});
  f.stroke({f.at(-S, -S + 3 * c), f.at(-S, -S), f.at(-S + 2 * d, -S + c)});
  f.stroke({f.at(S - 2 * d, -S + c), f.at(S, -S), f.at(S, -S + 3 * c)});
  f.stroke({f.at(S, S - 3 * c), f.at(S, S), f.at(S - 2 * d, S - c)});
  f.stroke({f.at(-S, S - 3 * c), f.at(-S, S), f.at(-S + 2 * d, S - c)});
}

void ZnTwoHookedPosts(Canvas& Canvas, int32_t X, int32_t Y, int32_t S) {
  const Frame f(Canvas, X, Y);
  const int32_t c = S / 2;
  // The line returns to the knee at (-c, 0), closing a thin triangle on top of the post. With S =
  // 10 it goes from (-5, 10) to (-5, 0), (-10, -10), (-12, -10) and back; below S = 4 the quarter
  // is 0 and the triangle becomes a single line.
  f.stroke({f.at(-c, S), f.at(-c, 0), f.at(-S, -S), f.at(-S - (S / 4), -S), f.at(-c, 0)});
  f.stroke({f.at(c, S), f.at(c, 0), f.at(S, -S), f.at(S + (S / 4), -S), f.at(c, 0)});
}

}  // namespace topo::ps
