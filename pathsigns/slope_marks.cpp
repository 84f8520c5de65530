#include "slope_marks.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <vector>

#include "dmatemat.h"
#include "line_elements.h"
#include "line_notation.h"
#include "mark_bound.h"
#include "vector_table.h"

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

// The walk that both symbols share, taken a mark at a time: Acc collects the length laid
// out and not yet used up, Carry says that the first mark of a segment completes a step
// begun before it. For each segment with a direction, enter(i, segment) says whether it
// is walked (and may draw at its start). Steps finer than marksTooFine allows, or so many
// that the line would take more than kMostElements of them, hold no marks: the segments are
// entered and nothing else.
class StepWalk {
 public:
  // bounded: whether the walk is held to kMostElements (a walk paired with a bounded one
  // lays no more marks than it).
  StepWalk(std::span<const RNn> pts, double step, double acc, bool bounded = true)
      : pts_(pts),
        step_(step),
        Acc(acc),
        marks_(!marksTooFine(step) && !(bounded && tooManyMarks(pts, step))) {}

  // The next mark P on the segment of direction A; false when the walk is over.
  template <class Enter>
  bool next(Real& P, double& A, Enter enter) {
    return advance<true>(P, A, enter);
  }
  bool next(Real& P, double& A) {
    return next(P, A, [](size_t, VectorTable::Kept&) { return true; });
  }
  // The count of the walk's marks, up to most: the walk without its positions and
  // directions, which the count does not depend on (only Dirug's lengths enter it).
  size_t count(size_t most) {
    size_t n = 0;
    Real P;
    double A = 0.0;
    while (n < most && advance<false>(P, A, [](size_t, VectorTable::Kept&) { return true; })) ++n;
    return n;
  }
  // dir(A) of the last mark's segment.
  const Dir& direction() const { return u_; }

 private:
  template <bool kPlaces, class Enter>
  bool advance(Real& P, double& A, Enter enter) {
    while (!over_) {
      if (inSegment_) {
        if (Acc > 0 && Acc > step_) {
          const double T = Carry ? step_ - (Acc - D) : step_;
          if constexpr (kPlaces) {
            P_ = along(P_, T, u_);
            P = P_;
            A = A_;
          }
          Carry = false;
          const double before = Acc;
          Acc = Acc - step_;
          // A step too small to change Acc would place marks on one spot for ever.
          if (!(Acc < before)) over_ = true;
          return true;
        }
        if (Acc < step_) Carry = true;
        inSegment_ = false;
      }
      if (i_ >= pts_.size()) break;
      const size_t i = i_++;
      const Point a{pts_[i - 1].X, pts_[i - 1].Y}, b{pts_[i].X, pts_[i].Y};
      if constexpr (kPlaces) {
        VectorTable::Kept* seg = segments_.of(a, b);
        if (seg == nullptr || !enter(i, *seg) || !marks_) continue;
        D = seg->len;
        A_ = seg->ang;
        u_ = seg->dir;
        P_ = real(a);
      } else {
        if (a == b || !marks_) continue;
        D = dirugLength(a, b);
      }
      Acc = Acc + D;
      inSegment_ = true;
    }
    over_ = true;
    return false;
  }

  std::span<const RNn> pts_;
  const double step_;
  double Acc;
  const bool marks_;
  bool Carry = false, inSegment_ = false, over_ = false;
  size_t i_ = 1;
  double D = 0.0, A_ = 0.0;
  Dir u_;
  Real P_;
  VectorTable segments_;
};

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

// The widest that a point of one edge can be from a point of the other: the diagonal of
// the box around both.
long double widest(std::span<const RNn> a, std::span<const RNn> b) {
  long double xmin = a[0].X, xmax = a[0].X, ymin = a[0].Y, ymax = a[0].Y;
  for (std::span<const RNn> edge : {a, b}) {
    for (const RNn& p : edge) {
      xmin = std::min<long double>(xmin, p.X);
      xmax = std::max<long double>(xmax, p.X);
      ymin = std::min<long double>(ymin, p.Y);
      ymax = std::max<long double>(ymax, p.Y);
    }
  }
  return std::hypot(xmax - xmin, ymax - ymin);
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

  // The marks of the top edge are paired in order with those laid on the bottom edge at
  // the step that spreads as many over it. Both edges are walked as the marks are drawn,
  // the top once before to count its marks: the memory taken grows with the vertices, not
  // with the marks. The mark counter is a 32-bit integer: no more marks than it can count.
  // The top's marks are laid out before squareStart moves the bottom's first point, so a
  // top that shares its points with the bottom is walked from a copy.
  std::vector<RNn> topCopy;
  if (Top.data() < Bottom.data() + Bottom.size() && Bottom.data() < Top.data() + Top.size()) {
    topCopy.assign(Top.begin(), Top.end());
    Top = topCopy;
  }
  const size_t count =
      StepWalk(Top, S, 0.0).count(static_cast<size_t>(std::numeric_limits<int32_t>::max()));
  squareStart(Top, Bottom);
  const double BLen = lengthOf(Bottom);
  const double step = count == 0 ? S : BLen / static_cast<double>(count);
  const Point end{Bottom.back().X, Bottom.back().Y};

  // Every mark to mark(k, t, D, A), in order: the two edges walked side by side.
  const auto pairs = [&](auto mark) {
    StepWalk tops(Top, S, 0.0), partners(Bottom, step, 0.0, false);
    bool partnered = true;
    // Between two edges about one distance apart the same few vectors come back.
    ShortVectors strokes;
    for (size_t j = 0; j < count; ++j) {
      Real P;
      double A = 0.0;
      tops.next(P, A);
      const Point t = rnd(P);
      // A walk that rounding left a point short pairs the remaining marks with the end.
      Point b = end;
      if (partnered && partners.next(P, A)) {
        b = rnd(P);
      } else {
        partnered = false;
      }
      double D = 0.0;
      strokes.dirug(t, b, D, A);
      if (A == topo::NoDirection) continue;
      if (!mark(static_cast<int32_t>(j + 1), t, D, A)) return;
    }
  };
  const SlopeForm form = slopeFormOf(Code);
  // Each dotted mark is a row of about D / 5V dots: edges far apart make rows of millions.
  // Where the widest the edges can be apart would allow more than kMostElements dots in all,
  // the rows are counted first, and more than that leave the marks out.
  if (form == SlopeForm::Dots &&
      static_cast<long double>(count) * (widest(Top, Bottom) / (5.0L * V) + 2) > kMostElements) {
    long double dots = 0;
    pairs([&](int32_t, Point, double D, double) {
      dots += rowCalls(D, V);
      return dots <= kMostElements;
    });
    if (dots > kMostElements) return;
  }
  pairs([&](int32_t k, Point t, double D, double A) {
    slopeMark(Canvas, form, t, D, A, k, V, L);
    return true;
  });
}

TOPO_EXPORT void PrnOgrada500(Canvas& Canvas, int32_t Code, std::span<const RNn> Pts, double Step,
                              double L) {
  if (!isStepUsable(Step)) return;
  // Tramvay(P, L, B) with B across the segment walked last, its directions kept by the
  // segment's vector.
  VectorTable::Kept across;
  const auto bar = [&](Real p) { stroke(Canvas, across.rightAt(p, L), across.leftAt(p, L)); };
  bool walked = false;
  const auto enter = [&](size_t i, VectorTable::Kept& segment) {
    if (Pts[i - 1].X < 0 || Pts[i].X < 0) return false;
    across = segment;
    walked = true;
    if (i == 1) bar(real({Pts[0].X, Pts[0].Y}));
    return true;
  };
  StepWalk walk(Pts, Step, -Step / 2);
  Real P;
  double A = 0.0;
  while (walk.next(P, A, enter)) {
    bar(P);
    if (Code == 4730) bar(along(P, L, walk.direction()));
  }
  if (walked) bar(real({Pts.back().X, Pts.back().Y}));
}
