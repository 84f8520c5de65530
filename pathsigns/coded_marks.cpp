#include "coded_marks.h"

#include <algorithm>
#include <initializer_list>

#include "dmatemat.h"
#include "line_elements.h"
#include "line_notation.h"
#include "mark_bound.h"
#include "rect_marks.h"
#include "vector_table.h"

namespace topo::path {

void PrnDiagTick(Canvas& Canvas, double X, double Y, double L, double A) {
  const Real p{X, Y};
  stroke(Canvas, rnd(p), rnd(p, L, turn(A, 3 * kPi / 4)));
}

void PrnPairTicks(Canvas& Canvas, int32_t Code, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const double t = turn(A, kPi / 2);
  if (Code == 4721) {
    stroke(Canvas, rnd(p, L, t), rnd(p));
  } else if (Code == 4720 || Code == 4730) {
    const long double half = L / 2.0L;
    const Point q1 = rnd(p, -half, A), q2 = rnd(p, half, A);
    stroke(Canvas, q1, rnd(q1, L, t));
    stroke(Canvas, q2, rnd(q2, L, t));
  }
}

void PrnChevron(Canvas& Canvas, uint8_t Forward, double X, double Y, double L, double A) {
  const Real p{X, Y};
  const double t = turn(A, (Forward & 1) ? kPi / 4 : 5 * kPi / 4);
  stroke(Canvas, rnd(p), rnd(p, L, t));
  stroke(Canvas, rnd(p), rnd(p, L, turn(t, kPi / 2)));
}

namespace {

// The forms of mark that the object codes choose. "Odd" forms alternate with the mark
// number k: the first, third ... mark takes the odd form.
enum class Form : uint8_t {
  None,
  Tick,           // PrnOtks(P, L, B): a tick of L to the right
  TickHalfOdd,    // the tick, L/2 long for odd k
  DotTickOdd,     // odd k: PrnOtksUkrp(P, L/2, B, L/10); even k: the tick
  DiscRingWide,   // odd k: disc of L; even k: ring of 1.5 L
  DiscRingSmall,  // odd k: disc of L/2; even k: ring of L
  Disc,           // disc of L
  Ring,           // ring of L
  Bar,            // Tramvay(P, L, B): a bar of 2L across the line
  BarSlanted,     // Valik(P, L, A + pi/6, True)
  BarHalf,        // Valik(P, L, A, True)
  BarHalfOdd,     // Valik(P, L/2 for odd k else L, A, True)
  Wall,           // StenkaPodporn(P, L, A)
  TickBack,       // PrnOtks(P, L, A - pi/6)
  Bracket,        // LotokLes(P, L, A)
  Riffle,         // Perekat(P, L, A, B)
  DotRow,         // PrnOtmel(P, 1.5 Step, B, L)
  Ridge,          // GryadaKam(P, L, A, 4, 0) for odd k, (..., 4, 2) for even k
  Rapids,         // Porogi(P, L, A, 6)
  PairTicks,      // PrnPairTicks(Code, P, L, A)
  DiscTickLeft,   // disc of L, then PrnOtks(P, 2L, A - pi/2)
  Squares,        // the chain of squares of code 4754
  Chevron,        // PrnChevron(k, P, L, A)
  DiagTick,       // PrnDiagTick(P, L, A)
  SideTick,       // PrnZapoved(P, L, A, k): right for odd k, left for even k
};

struct Row {
  Form form;
  std::initializer_list<int32_t> codes;
};

// The marks laid at every step.
const Row kMarks[] = {
    {Form::Tick, {382, 2170, 2410, 2720, 2774, 3320, 3321, 3330, 3650, 4750, 4751, 4752, 4753}},
    {Form::TickHalfOdd,
     {791,  810,  834,  840,  841,  860,  861,  870,  875,  1530, 1533, 1534, 1535, 1660,
      1670, 2000, 2540, 2711, 2712, 2862, 3400, 3420, 3421, 3430, 3440, 3550, 3551}},
    {Form::DotTickOdd, {850, 1671, 1672}},
    {Form::DiscRingWide, {1350, 1370}},
    {Form::DiscRingSmall, {3970, 3971}},
    {Form::Disc, {1962, 2381, 2400, 3450, 3660, 4742}},
    {Form::Ring, {3860, 3861, 3862, 3863}},
    {Form::Bar, {1581, 1582}},
    {Form::BarSlanted, {1610}},
    {Form::BarHalf, {1920, 3350}},
    {Form::BarHalfOdd, {2541}},
    {Form::Wall, {1680, 2800, 2801, 2802}},
    {Form::TickBack, {1960, 1961}},
    {Form::Bracket, {2040}},
    {Form::Riffle, {2421}},
    {Form::DotRow, {2440, 2441, 3530, 3531}},
    {Form::Ridge, {2420, 3470, 4600}},
    {Form::Rapids, {3510}},
    {Form::PairTicks, {4720, 4721, 4730}},
    {Form::DiscTickLeft, {4740, 4741, 4743}},
    {Form::Squares, {4754}},
    {Form::Chevron, {4763}},
    {Form::DiagTick, {4770, 4771}},
    {Form::SideTick, {4860, 4870}},
};

// The codes that mark a two-point line too short for the step, once at its middle. Each
// draws its first mark there, except the chain of squares, which draws a plain tick.
const std::initializer_list<int32_t> kShortLineCodes = {1680, 2800, 2801, 2802, 4720, 4721, 4730,
                                                        4740, 4741, 4742, 4743, 4750, 4751, 4752,
                                                        4753, 4754, 4763, 4770, 4771};

bool holds(std::initializer_list<int32_t> codes, int32_t code) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

Form formOf(int32_t code) {
  for (const Row& row : kMarks) {
    if (holds(row.codes, code)) return row.form;
  }
  return Form::None;
}

// One walk of PrnOtkos5: the spacing of the marks and the marks of the code.
class CodedWalk {
 public:
  CodedWalk(Canvas& canvas, int32_t code, double step, double len)
      : cv_(canvas), Code(code), Step(step), L(len), form_(formOf(code)) {}

  void walk(std::span<const RNn> Pts);

 private:
  // The bars of the segment from -> to (a bar form's, whose vector is not kept) placed with the
  // double pair of its vector, when every point keeps clear of a half; false, with nothing drawn
  // and the walk as it was, when the segment is to be walked with Dirug's direction.
  bool quickBars(Point from, Point to, bool first);
  void draw(Form form, Real at, int32_t k);
  // The bar of l to either side of the line at P: Tramvay(P, l, B), and Valik(P, 2l, A,
  // True), with the directions across the segment kept by its vector.
  void bar(Real p, double l) { stroke(cv_, seg_->rightAt(p, l), seg_->leftAt(p, l)); }
  // The square of code 4754 at P, its tick to the left half a step on, and, while the
  // line goes on for another step, the stroke to the next square.
  void square();
  void squareFrame() {
    PrnRectFrame(cv_, Round(L / 2.0L), Round(L / 2.0L), Round(P.x), Round(P.y), turn(A, -kPi / 2));
  }

  Canvas& cv_;
  const int32_t Code;
  const double Step;
  const double L;
  const Form form_;
  double Acc = 0.0;
  bool Carry = false;
  Real P;
  int32_t k = 0;
  double D = 0.0, A = 0.0, B = 0.0;
  // A digitised line's segments come back to the same few vectors.
  VectorTable vectors_;
  VectorTable::Kept* seg_ = nullptr;
};

// Bars laid on one segment before any is drawn: more would mostly come on a long segment,
// where Dirug's direction costs little for each bar.
constexpr int kQuickBars = 16;

[[gnu::noinline]] bool CodedWalk::quickBars(Point from, Point to, bool first) {
  const bool oddHalf = form_ == Form::BarHalfOdd;
  const int64_t dx = int64_t{to.x} - from.x, dy = int64_t{to.y} - from.y;
  double c = 0.0, s = 0.0;
  if (!quickDir(dx, dy, c, s)) return false;
  const double d = dirugLength(from, to);
  double acc = Acc + d;
  if (!(acc < kQuickBars * Step)) return false;
  // The position along the line strays from the one along() forms with the extended pair
  // by the pair's error over each step, the product's rounding and the sum's, which are
  // kept in err; the bars' ends stray by that, and by the pair across the line: the turn
  // of a quarter and of half a turn more round the angle by 4.5e-16 and 8.9e-16 more.
  constexpr double kStepError = kQuickDirError + 5e-16, kAcrossError = kQuickDirError + 1.5e-15;
  const auto sumError = [](double x, double y) {
    return (std::fabs(x) + std::fabs(y) + 1) * 5e-16;
  };
  double px = from.x, py = from.y, err = 0.0;
  if (first) {
    const double back = -(Step / 2.0);
    px += back * c;
    py += back * s;
    err = std::fabs(back) * kStepError + sumError(px, py);
  }
  Point ends[kQuickBars][2];
  int n = 0;
  bool carry = Carry;
  while (acc > 0 && acc >= Step) {
    if (n == kQuickBars) return false;
    const double S = carry ? Step - (acc - d) : Step;
    px += S * c;
    py += S * s;
    err += std::fabs(S) * kStepError + sumError(px, py);
    const int32_t m = k + n + 1;
    const double l = form_ == Form::Bar ? L : oddHalf ? (m & 1 ? L / 2.0 : L) / 2.0 : L / 2.0;
    const double rx = px - l * s, ry = py + l * c, lx = px + l * s, ly = py - l * c;
    const double e =
        err + std::fabs(l) * (kAcrossError + 5e-16) + sumError(rx, ry) + sumError(lx, ly);
    Point* q = ends[n];
    if (!QuickPen::round(rx, e, q[0].x) || !QuickPen::round(ry, e, q[0].y) ||
        !QuickPen::round(lx, e, q[1].x) || !QuickPen::round(ly, e, q[1].y))
      return false;
    ++n;
    carry = false;
    const double before = acc;
    acc = acc - Step;
    if (!(acc < before)) return false;
  }
  for (int i = 0; i < n; ++i) stroke(cv_, ends[i][0], ends[i][1]);
  D = d;
  Acc = acc;
  k += n;
  Carry = true;
  seg_ = nullptr;
  return true;
}

void CodedWalk::walk(std::span<const RNn> Pts) {
  // A row of dots at every mark: a row of 1.5 steps of dots of L is as many canvas calls
  // as rowCalls says, the same at every mark.
  if (form_ == Form::DotRow &&
      (marksAlong(Pts, Step) + 1) * rowCalls(static_cast<double>(1.5L * Step), L) > kMostElements)
    return;
  const bool quick =
      Pts.size() > 2 && (form_ == Form::Bar || form_ == Form::BarHalf || form_ == Form::BarHalfOdd);
  for (size_t i = 1; i < Pts.size(); ++i) {
    const Real from = real({Pts[i - 1].X, Pts[i - 1].Y});
    const Point to{Pts[i].X, Pts[i].Y};
    const Point a{Pts[i - 1].X, Pts[i - 1].Y};
    seg_ = vectors_.kept(a, to);
    if (seg_ == nullptr) [[unlikely]] {
      if (a.x == to.x && a.y == to.y) continue;
      if (quick && quickBars(a, to, i == 1)) continue;
      seg_ = vectors_.of(a, to);
    }
    D = seg_->len;
    A = seg_->ang;
    const Dir u = seg_->dir;
    P = i == 1 ? along(from, -(Step / 2.0L), u) : from;
    Acc = Acc + D;
    if (Code == 4754) stroke(cv_, rnd(from), rnd(from, Step - L / 2.0L, A));
    B = turn(A, kPi / 2);
    if (Pts.size() == 2 && D <= 1.5 * Step) {
      if (holds(kShortLineCodes, Code)) {
        draw(Code == 4754 ? Form::Tick : form_, along(from, D / 2.0L, A), 1);
      }
      return;
    }
    while (Acc > 0 && Acc >= Step) {
      const double S = Carry ? Step - (Acc - D) : Step;
      P = along(P, S, u);
      k = k + 1;
      if (form_ == Form::Squares) {
        square();
      } else {
        draw(form_, P, k);
      }
      Carry = false;
      const double before = Acc;
      Acc = Acc - Step;
      // A step too small to change Acc would place marks on this spot for ever.
      if (!(Acc < before)) return;
    }
    if (Code != 4754) {
      Carry = true;
    } else if (Acc > Step / 2.0) {
      P = along(P, Step, A);
      squareFrame();
      P = along(P, L / 2.0L, A);
      stroke(cv_, rnd(P), to);
      Acc = 0.0;
    }
  }
}

void CodedWalk::square() {
  squareFrame();
  const Real t = along(P, Step / 2.0L, A);
  PrnOtks(cv_, t.x, t.y, L, turn(A, -kPi / 2));
  if (Acc > Step) stroke(cv_, rnd(P, L / 2.0L, A), rnd(P, Step - L / 2.0L, A));
}

void CodedWalk::draw(Form form, Real at, int32_t k) {
  const long double l = L;
  const bool odd = (k & 1) != 0;
  const double x = at.x, y = at.y;
  switch (form) {
    case Form::None:
    case Form::Squares:
      break;
    case Form::Tick:
      PrnOtks(cv_, x, y, L, B);
      break;
    case Form::TickHalfOdd:
      PrnOtks(cv_, x, y, odd ? L / 2.0 : L, B);
      break;
    case Form::DotTickOdd:
      if (odd) {
        PrnOtksUkrp(cv_, x, y, L / 2.0, B, L / 10.0);
      } else {
        PrnOtks(cv_, x, y, L, B);
      }
      break;
    case Form::DiscRingWide:
      if (odd) {
        disc(cv_, at, l);
      } else {
        ring(cv_, at, 1.5L * l);
      }
      break;
    case Form::DiscRingSmall:
      if (odd) {
        disc(cv_, at, l / 2);
      } else {
        ring(cv_, at, l);
      }
      break;
    case Form::Disc:
      disc(cv_, at, l);
      break;
    case Form::Ring:
      ring(cv_, at, l);
      break;
    case Form::Bar:
      bar(at, L);
      break;
    case Form::BarSlanted:
      Valik(cv_, x, y, L, turn(A, kPi / 6), 1);
      break;
    case Form::BarHalf:
      bar(at, L / 2.0);
      break;
    case Form::BarHalfOdd:
      bar(at, (odd ? L / 2.0 : L) / 2.0);
      break;
    case Form::Wall:
      StenkaPodporn(cv_, x, y, L, A);
      break;
    case Form::TickBack:
      PrnOtks(cv_, x, y, L, turn(A, -kPi / 6));
      break;
    case Form::Bracket:
      LotokLes(cv_, x, y, L, A);
      break;
    case Form::Riffle:
      Perekat(cv_, x, y, L, A, B);
      break;
    case Form::DotRow:
      PrnOtmel(cv_, x, y, static_cast<double>(1.5L * Step), B, L);
      break;
    case Form::Ridge:
      GryadaKam(cv_, x, y, L, A, 4, odd ? 0 : 2);
      break;
    case Form::Rapids:
      Porogi(cv_, x, y, L, A, 6);
      break;
    case Form::PairTicks:
      PrnPairTicks(cv_, Code, x, y, L, A);
      break;
    case Form::DiscTickLeft:
      disc(cv_, at, l);
      PrnOtks(cv_, x, y, 2.0 * L, turn(A, -kPi / 2));
      break;
    case Form::Chevron:
      PrnChevron(cv_, static_cast<uint8_t>(k), x, y, L, A);
      break;
    case Form::DiagTick:
      PrnDiagTick(cv_, x, y, L, A);
      break;
    case Form::SideTick:
      PrnZapoved(cv_, x, y, L, A, static_cast<uint8_t>(k));
      break;
  }
}

}  // namespace

}  // namespace topo::path

TOPO_EXPORT void PrnOtkos5(topo::Canvas& Canvas, int32_t Code, std::span<const topo::RNn> Pts,
                           double Step, double Len) {
  // A step that is not positive would never use up the line. The routine draws only its
  // marks (the chain of squares of code 4754 among them), and marks finer than
  // marksTooFine allows, or more than kMostElements of them, are left out.
  if (!(Step > 0) || topo::path::marksTooFine(Step) || topo::path::tooManyMarks(Pts, Step)) return;
  topo::path::CodedWalk(Canvas, Code, Step, Len).walk(Pts);
}
