#include "slope_marks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "dmatemat.h"
#include "line_elements.h"
#include "line_notation.h"

using topo::Canvas;
using topo::Point;
using topo::RNn;
using namespace topo::path;

namespace {

bool holds(std::initializer_list<int32_t> codes, int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// The codes whose elements are a fifth of the step instead of an eighth.
const std::initializer_list<int32_t> kFifthCodes = {2440, 2441, 3530, 3531, 3542};
// The dotted first point.
const std::initializer_list<int32_t> kDottedStart = {2440, 3530, 3531, 3542};
// The filled triangles, which set the pen width and have no first-point form.
const std::initializer_list<int32_t> kTriangleCodes = {1680, 2800, 2802};
// Ticks that alternate half and full length, beginning with a half one.
const std::initializer_list<int32_t> kHalfOddCodes = {
    791,  810,  834,  840,  841,  860,  861,  870,  875,  1530, 1533, 1534, 1535, 1660, 1670,
    1671, 2000, 2540, 2711, 2712, 2774, 3400, 3420, 3421, 3430, 3440, 3550, 3551, 3650};
// Half ticks with a dot beyond them, alternating with full ticks.
const std::initializer_list<int32_t> kDotOddCodes = {850, 1672};

bool isStepUsable(double step) { return step > 0 && std::isfinite(step); }

// The walk that both symbols share: Acc collects the length laid out and not yet used
// up, Carry says that the first mark of a segment completes a step begun before it. For
// each segment with a direction, enter(i, A) says whether it is walked (and may draw at
// its start); mark(P, A) is called at every step and returns false to end the walk.
// Steps finer than marksTooFine allows hold no marks: the segments are entered and
// nothing else.
template <class Enter, class Mark>
void walkSteps(std::span<const RNn> pts, double step, double Acc, Enter enter, Mark mark) {
  bool Carry = false;
  const bool marks = !marksTooFine(step);
  ShortVectors segments;
  for (size_t i = 1; i < pts.size(); ++i) {
    double D = 0.0, A = 0.0;
    Dir u;
    segments.dirug({pts[i - 1].X, pts[i - 1].Y}, {pts[i].X, pts[i].Y}, D, A, u);
    if (A == topo::NoDirection || !enter(i, A) || !marks) continue;
    Real P = real({pts[i - 1].X, pts[i - 1].Y});
    Acc = Acc + D;
    while (Acc > 0 && Acc > step) {
      const double T = Carry ? step - (Acc - D) : step;
      P = along(P, T, u);
      if (!mark(P, A)) return;
      Carry = false;
      const double before = Acc;
      Acc = Acc - step;
      // A step too small to change Acc would place marks on one spot for ever.
      if (!(Acc < before)) return;
    }
    if (Acc < step) Carry = true;
  }
}

// The rounded positions of the marks at every step along pts, at most `most` of them.
std::vector<Point> stepPoints(std::span<const RNn> pts, double step, size_t most) {
  std::vector<Point> points;
  if (most == 0) return points;
  walkSteps(
      pts, step, 0.0, [](size_t, double) { return true; },
      [&](Real P, double) {
        points.push_back(rnd(P));
        return points.size() < most;
      });
  return points;
}

// Moves Bottom[0] to where the first bottom segment crosses the perpendicular to the
// top edge at Top[0], drawn on the right of travel 10 units beyond Bottom[0]'s distance.
void squareStart(std::span<const RNn> Top, std::span<RNn> Bottom) {
  if (Top.size() < 2 || Bottom.size() < 2) return;
  double L1 = 0.0, A1 = 0.0;
  topo::Dirug(Top[0].X, Top[1].X, Top[0].Y, Top[1].Y, L1, A1);
  if (A1 == topo::NoDirection) return;
  const long double dx = static_cast<long double>(Top[0].X) - Bottom[0].X;
  const long double dy = static_cast<long double>(Top[0].Y) - Bottom[0].Y;
  const double E = static_cast<double>(std::sqrt(dx * dx + dy * dy) + 10);
  const Point q = rnd(real({Top[0].X, Top[0].Y}), E, turn(A1, kPi / 2));
  int32_t X = 0, Y = 0;
  bool Found = false;
  topo::Line2Croiser(Bottom[0].X, Bottom[0].Y, Bottom[1].X, Bottom[1].Y, Top[0].X, Top[0].Y, q.x,
                     q.y, X, Y, Found);
  if (Found) Bottom[0] = {X, Y};
}

// The true length of the bottom edge: the differences and squares are formed wide, so
// that no segment's square can overflow.
double lengthOf(std::span<const RNn> pts) {
  double BLen = 0.0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const long double dx = static_cast<long double>(pts[i].X) - pts[i - 1].X;
    const long double dy = static_cast<long double>(pts[i].Y) - pts[i - 1].Y;
    BLen = static_cast<double>(BLen + std::sqrt(dx * dx + dy * dy));
  }
  return BLen;
}

// The forms of the marks, in the order in which the code lists are asked.
enum class SlopeForm : uint8_t { Triangle, Dots, TickHalfOdd, DotTickOdd, Tick };

SlopeForm slopeFormOf(int32_t Code) {
  if (holds(kTriangleCodes, Code)) return SlopeForm::Triangle;
  if (holds(kFifthCodes, Code)) return SlopeForm::Dots;
  if (holds(kHalfOddCodes, Code)) return SlopeForm::TickHalfOdd;
  if (holds(kDotOddCodes, Code)) return SlopeForm::DotTickOdd;
  return SlopeForm::Tick;
}

void slopeMark(Canvas& Canvas, SlopeForm form, Point t, double D, double A, int32_t k, double V,
               double L) {
  const double x = t.x, y = t.y;
  const bool odd = (k % 2) != 0;
  switch (form) {
    case SlopeForm::Triangle: {
      topo::Pen pen = Canvas.pen();
      pen.width = Round(L / 8.0L);
      Canvas.setPen(pen);
      PrnPodprn(Canvas, x, y, D, V, A);
      return;
    }
    case SlopeForm::Dots:
      PrnOtmel(Canvas, x, y, D, A, V);
      return;
    case SlopeForm::TickHalfOdd:
      PrnOtks(Canvas, x, y, odd ? D / 2 : D, A);
      return;
    case SlopeForm::DotTickOdd:
      if (odd) {
        PrnOtksUkrp(Canvas, x, y, D / 2, A, V / 2);
        return;
      }
      break;
    case SlopeForm::Tick:
      break;
  }
  PrnOtks(Canvas, x, y, D, A);
}

}  // namespace

TOPO_EXPORT void PrnOtksSkala5(Canvas& Canvas, int32_t Code, std::span<const RNn> Top,
                               std::span<RNn> Bottom, double S, double L) {
  // A step that is not positive would lay marks for ever.
  if (Top.empty() || Bottom.empty() || !isStepUsable(S)) return;
  const double V = holds(kFifthCodes, Code) ? S / 5.0 : S / 8.0;

  if (!holds({2440, 2441}, Code)) {
    for (size_t i = 1; i < Top.size(); ++i) {
      stroke(Canvas, {Top[i - 1].X, Top[i - 1].Y}, {Top[i].X, Top[i].Y});
    }
  }

  const Point t0{Top[0].X, Top[0].Y};
  double D0 = 0.0, A0 = 0.0;
  topo::Dirug(Top[0].X, Bottom[0].X, Top[0].Y, Bottom[0].Y, D0, A0);
  if (holds(kDottedStart, Code)) {
    if (A0 != topo::NoDirection) PrnOtmel(Canvas, t0.x, t0.y, D0, A0, V);
  } else if (!holds(kTriangleCodes, Code)) {
    stroke(Canvas, t0, {Bottom[0].X, Bottom[0].Y});
  }

  // The mark counter is a 32-bit integer: no more marks than it can count.
  const std::vector<Point> tops = stepPoints(Top, S, std::numeric_limits<int32_t>::max());
  squareStart(Top, Bottom);
  const double BLen = lengthOf(Bottom);
  const double step = tops.empty() ? S : BLen / static_cast<double>(tops.size());
  // Partners beyond the k-th are never used.
  std::vector<Point> partners = stepPoints(Bottom, step, tops.size());
  partners.push_back({Bottom.back().X, Bottom.back().Y});

  // Between two edges about one distance apart the same few vectors come back.
  ShortVectors strokes;
  const SlopeForm form = slopeFormOf(Code);
  for (size_t j = 0; j < tops.size(); ++j) {
    // A walk that rounding left a point short pairs the remaining marks with the end.
    const Point b = partners[std::min(j, partners.size() - 1)];
    const Point t = tops[j];
    double D = 0.0, A = 0.0;
    strokes.dirug(t, b, D, A);
    if (A == topo::NoDirection) continue;
    slopeMark(Canvas, form, t, D, A, static_cast<int32_t>(j + 1), V, L);
  }
}

TOPO_EXPORT void PrnOgrada500(Canvas& Canvas, int32_t Code, std::span<const RNn> Pts, double Step,
                              double L) {
  if (!isStepUsable(Step)) return;
  double B = 0.0;
  bool walked = false;
  walkSteps(
      Pts, Step, -Step / 2,
      [&](size_t i, double A) {
        if (Pts[i - 1].X < 0 || Pts[i].X < 0) return false;
        B = turn(A, kPi / 2);
        walked = true;
        if (i == 1) Tramvay(Canvas, Pts[0].X, Pts[0].Y, L, B);
        return true;
      },
      [&](Real P, double A) {
        Tramvay(Canvas, P.x, P.y, L, B);
        if (Code == 4730) {
          const Real q = along(P, L, A);
          Tramvay(Canvas, q.x, q.y, L, B);
        }
        return true;
      });
  if (walked) Tramvay(Canvas, Pts.back().X, Pts.back().Y, L, B);
}
