// The dash walkers against their steps written out once more, independently, in the plain
// form in which they are described: one loop per segment over the dash (step 5), the gap
// (step 6) and the carry (step 7), the elements added after a gap, and every canvas call
// written as text. Where those steps end, the walkers must draw exactly what they draw,
// call for call; the steps here carry a bound of their own only to report that they did
// not end.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dash_walker.h"
#include "dmatemat.h"
#include "line_elements.h"
#include "mark_walkers.h"
#include "mark_walkers_scripts.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

enum class Kind { Ruslo, GranObl, Gazoprd, Kiariz, Fund5, Kabel };

struct Params {
  Kind kind = Kind::Ruslo;
  double Gap = 5, Dash = 10;
  int32_t R = 2;
  int32_t N = 2;  // a byte for the marker and ring walkers
  bool KindSet = false;
  double ArrowLen = 4;
  uint8_t Double2 = 0;
};

// Halves to the even neighbour, as the walkers round.
int32_t rnd(long double x) { return static_cast<int32_t>(std::rint(x)); }

std::string xy(const char* op, int32_t x, int32_t y) {
  return std::string(op) + " " + std::to_string(x) + " " + std::to_string(y);
}

std::string box(const char* op, std::initializer_list<int32_t> v) {
  std::string s = op;
  for (int32_t a : v) s += " " + std::to_string(a);
  return s;
}

// The steps themselves. Reals are doubles; cos(Ang)·s is formed in extended precision and
// stored as a double before it is added, as is every sum.
class Steps {
 public:
  explicit Steps(const Params& p) : P(p) {}

  // False when some segment went on for more rounds than any walk that ends needs.
  bool run(const Pts& Pts, Script& out) {
    out_ = &out;
    double Acc = 0, Save = 0;
    uint8_t Phase = 0;
    uint8_t DotCnt = 0, DashCnt = 0, K = 0;
    const double Gap = P.Gap, Dash = P.Dash;
    const int32_t R = P.R;
    const uint8_t N = static_cast<uint8_t>(P.N);
    for (size_t i = 1; i < Pts.size(); ++i) {
      // 1. Break points.
      if (Pts[i - 1].X < 0 || Pts[i].X < 0) continue;
      // 2. Length and direction.
      double Len = 0, Ang = 0;
      topo::Dirug(Pts[i - 1].X, Pts[i].X, Pts[i - 1].Y, Pts[i].Y, Len, Ang);
      if (Ang == topo::NoDirection) continue;
      // 3.
      PX = Pts[i - 1].X;
      PY = Pts[i - 1].Y;
      A = Ang;
      Acc = Acc + Len;
      // 4. The whole segment inside a dash.
      if (Phase != 1 && 0 < Acc && Acc < Dash) {
        emit(xy("moveTo", Pts[i - 1].X, Pts[i - 1].Y));
        emit(xy("lineTo", Pts[i].X, Pts[i].Y));
        Phase = 2;
        continue;
      }
      long rounds = 0;
      for (;;) {
        if (++rounds > 200000) return false;
        // 5. A dash.
        if (Phase != 1 && Acc >= Dash) {
          const double s = Phase == 0 ? Dash : Dash - (Acc - Len);
          const bool inked = !(P.kind == Kind::Kiariz && N <= 1) && !(P.kind == Kind::Fund5 && N == 0);
          if (P.kind == Kind::Kabel && Phase == 0 && K == 0) arier(PX, PY);
          if (inked) {
            inkedStep(s);
            Acc = Acc - Dash;
          }
          if (P.kind == Kind::Kabel && K == 0) avan(PX, PY);
          if (P.kind == Kind::GranObl) DotCnt = 1;
          Phase = 1;
          Save = Acc < Gap ? Acc : 0;
        }
        // 7. The gap does not end on this segment.
        if (!(Phase == 1 && Acc > 0 && Acc > Gap)) {
          Save = Acc;
          break;
        }
        // 6. The gap.
        blankStep(Save > 0 ? Gap - Save : Gap);
        int32_t nx = rnd(PX), ny = rnd(PY);
        Phase = 0;
        Acc = Acc - Gap;
        bool carried = false;
        // The elements after a gap, each followed by a gap of its own; the dash that then
        // reaches the vertex begins where the pen is after them.
        const auto gapAfter = [&] {
          if (Acc > Gap) {
            blankStep(Gap);
            Acc = Acc - Gap;
            nx = rnd(PX);
            ny = rnd(PY);
          } else {
            Save = Acc;
            Phase = 1;
            carried = true;
          }
        };
        if (P.kind == Kind::GranObl) {
          DotCnt = DotCnt + 1;
          if (DotCnt == 2) {
            if (P.N == 3) {
              dot(R);
              if (Acc > Gap) {
                blankStep(Gap);
                Acc = Acc - Gap;
              }
            }
            dot(R);
            if (Acc > Gap) {
              blankStep(Gap);
              Acc = Acc - Gap;
            }
            dot(R);
            DotCnt = 0;
            gapAfter();
          }
        } else if (P.kind == Kind::Gazoprd) {
          DashCnt = static_cast<uint8_t>(DashCnt + 1);
          if (DashCnt == N) {
            marker(R, N);
            DashCnt = 0;
            gapAfter();
          }
        } else if (P.kind == Kind::Kiariz || P.kind == Kind::Fund5) {
          DashCnt = static_cast<uint8_t>(DashCnt + 1);
          if (DashCnt == N) {
            ringDash(Dash, R);
            Acc = Acc - Dash;
            DashCnt = 0;
            gapAfter();
          }
        } else if (P.kind == Kind::Kabel) {
          K = K + 1;
          if (K == 2) K = 0;
        }
        if (carried) break;
        // 6.4 The next dash fits on this segment.
        if (Acc >= Dash) continue;
        // 6.5 The dash that begins here runs to the end of the segment.
        if (P.kind == Kind::Kabel) {
          if (Acc <= Dash / 3.0L) {
            Acc = 0;
            break;
          }
          if (K == 0) arier(nx, ny);
          emit(xy("moveTo", nx, ny));
          emit(xy("lineTo", Pts[i].X, Pts[i].Y));
          if (i + 1 == Pts.size() && K == 0) avan(Pts[i].X, Pts[i].Y);
        } else {
          emit(xy("moveTo", nx, ny));
          emit(xy("lineTo", Pts[i].X, Pts[i].Y));
          if (P.kind == Kind::GranObl) DotCnt = 1;
        }
        Phase = 2;
        Save = 0;
        break;
      }
    }
    return true;
  }

 private:
  void emit(std::string s) { out_->push_back(std::move(s)); }

  void inkedStep(double s) {
    const double dx = static_cast<double>(std::cos(static_cast<long double>(A)) * s);
    const double dy = static_cast<double>(std::sin(static_cast<long double>(A)) * s);
    emit(xy("moveTo", rnd(PX), rnd(PY)));
    PX = PX + dx;
    PY = PY + dy;
    emit(xy("lineTo", rnd(PX), rnd(PY)));
  }
  void blankStep(double s) {
    const double dx = static_cast<double>(std::cos(static_cast<long double>(A)) * s);
    const double dy = static_cast<double>(std::sin(static_cast<long double>(A)) * s);
    PX = PX + dx;
    PY = PY + dy;
  }
  void dot(int32_t r) {
    const int32_t x = rnd(PX), y = rnd(PY);
    emit(box("ellipse", {x - r, y - r, x + r, y + r}));
  }
  void marker(int32_t r, uint8_t n) {
    const int32_t x = rnd(PX), y = rnd(PY);
    if (P.KindSet && n == 3) {
      emit(box("arc", {x - r, y - r, x + r, y + r, x + r, y + r, x + r, y + r}));
      emit(box("pie", {x - r, y - r, x + r, y + r, x + r, y + r, x - r, y - r}));
      return;
    }
    emit(box("ellipse", {rnd(PX - static_cast<long double>(r)), rnd(PY - static_cast<long double>(r)),
                         rnd(PX + static_cast<long double>(r)),
                         rnd(PY + static_cast<long double>(r))}));
    if (P.KindSet && n == 1) {
      const long double f = 0.2L * r;
      emit(box("ellipse", {rnd(PX - f), rnd(PY - f), rnd(PX + f), rnd(PY + f)}));
    }
  }
  // The ring element: (L - R)/2 of line, the circle, (L - R)/2 of line.
  void ringDash(double L, int32_t r) {
    const long double c = std::cos(static_cast<long double>(A));
    const long double s = std::sin(static_cast<long double>(A));
    const double Lp = L - r;
    const double hx = static_cast<double>(c * (Lp / 2.0L)), hy = static_cast<double>(s * (Lp / 2.0L));
    const double rx = static_cast<double>(c * r), ry = static_cast<double>(s * r);
    emit(xy("moveTo", rnd(PX), rnd(PY)));
    PX = PX + hx;
    PY = PY + hy;
    emit(xy("lineTo", rnd(PX), rnd(PY)));
    PX = PX + rx;
    PY = PY + ry;
    const int32_t x = rnd(PX), y = rnd(PY);
    emit(box("ellipse", {x - r, y - r, x + r, y + r}));
    PX = PX + rx;
    PY = PY + ry;
    emit(xy("moveTo", rnd(PX), rnd(PY)));
    PX = PX + hx;
    PY = PY + hy;
    emit(xy("lineTo", rnd(PX), rnd(PY)));
  }
  // The arrow heads are the line elements', drawn where the steps put them.
  void arier(double x, double y) { heads(true, x, y); }
  void avan(double x, double y) { heads(false, x, y); }
  void heads(bool back, double x, double y) {
    topo::RecordingCanvas rc;
    if (back)
      strlkarier(rc, x, y, A, P.ArrowLen, P.Double2);
    else
      strlkavan(rc, x, y, A, P.ArrowLen, P.Double2);
    for (std::string& s : rc.script()) emit(std::move(s));
  }

  const Params P;
  Script* out_ = nullptr;
  double PX = 0, PY = 0, A = 0;
};

Script walker(const Params& p, const Pts& pts) {
  topo::RecordingCanvas rc;
  const auto n = static_cast<uint8_t>(p.N);
  switch (p.kind) {
    case Kind::Ruslo:
      PrnRuslo(rc, pts, p.Gap, p.Dash);
      break;
    case Kind::GranObl:
      PrnGranObl(rc, pts, p.Gap, p.Dash, p.R, p.N);
      break;
    case Kind::Gazoprd:
      PrnGazoprd(rc, pts, p.Gap, p.Dash, p.R, n, p.KindSet ? 1 : 0);
      break;
    case Kind::Kiariz:
      PrnKiariz(rc, pts, p.Gap, p.Dash, p.R, n);
      break;
    case Kind::Fund5:
      PrnOgrMetFund5(rc, pts, p.Gap, p.Dash, p.R, n);
      break;
    case Kind::Kabel:
      PrnKabel(rc, pts, p.Gap, p.Dash, p.ArrowLen, p.Double2);
      break;
  }
  return rc.script();
}

const char* name(Kind k) {
  switch (k) {
    case Kind::Ruslo: return "PrnRuslo";
    case Kind::GranObl: return "PrnGranObl";
    case Kind::Gazoprd: return "PrnGazoprd";
    case Kind::Kiariz: return "PrnKiariz";
    case Kind::Fund5: return "PrnOgrMetFund5";
    case Kind::Kabel: return "PrnKabel";
  }
  return "";
}

const Pts kBent = {{10, 10}, {40, 10}, {52, 30}, {52, 31}, {90, 5}, {130, 60}};

// Walks whose rounds use up nothing until an element comes round, or whose elements give
// back what the dashes take: every cycle of the counters still moves on, and the walk
// ends.
TEST(DashWalkerSteps, WalksThatEndOnlyOverAWholeCycleOfTheCounters) {
  const struct {
    const char* what;
    Params p;
    size_t calls;  // what the steps draw
  } cases[] = {
      {"rings after every 256th gap, gaps that change nothing",
       {Kind::Kiariz, 1e-15, 10, 1, 0},
       90},
      {"markers after every second gap, gaps that give back half of each dash",
       {Kind::Gazoprd, -5, 10, 1, 2},
       165},
      {"the same with rings after every third gap",
       {Kind::Fund5, -5, 10, 1, 3},
       0},
      {"cable heads on a gap that gives back the dash but for one unit",
       {Kind::Kabel, -9, 10, 1, 0, false, 3},
       0},
  };
  for (const auto& c : cases) {
    Script want;
    ASSERT_TRUE(Steps(c.p).run(kBent, want)) << c.what;
    if (c.calls != 0) {
      EXPECT_EQ(want.size(), c.calls) << c.what;
    }
    EXPECT_EQ(walker(c.p, kBent), want) << c.what << " (" << name(c.p.kind) << ")";
  }
}

// A round of just over 1/1024 of a unit is still laid as the steps lay it, every one of
// the thousands of rounds on these few units.
TEST(DashWalkerSteps, FinePatternsJustAboveTheSolidLimit) {
  const Pts pts{{3, 3}, {5, 4}, {5, 6}};
  const double g = 0.5 / 1024, d = 0.5 / 1024 + 1e-6;
  const Params cases[] = {
      {Kind::Ruslo, g, d},
      {Kind::Kabel, g, d, 1, 0, false, 2},
      {Kind::GranObl, g / 3, d, 1, 3},
      {Kind::Gazoprd, g, d, 1, 5},
      {Kind::Fund5, g, d, 1, 4},
  };
  for (const Params& p : cases) {
    Script want;
    ASSERT_TRUE(Steps(p).run(pts, want)) << name(p.kind);
    EXPECT_GT(want.size(), 2000u) << name(p.kind);
    EXPECT_EQ(walker(p, pts), want) << name(p.kind);
  }
}

TEST(DashWalkerSteps, MatchCallForCallOnRandomLines) {
  std::mt19937 rng(2024);
  std::uniform_int_distribution<int> coord(0, 300), pick(0, 11), kind(0, 5), n(0, 4);
  const double gaps[] = {4, 5, 3.5, 7.25, 1e-15, -2, 0.75};
  const double dashes[] = {10, 8, 12.5, 6, 20, 3};
  int compared = 0;
  for (int trial = 0; trial < 400; ++trial) {
    const Pts pts = walkertest::randomLine(rng, 2 + trial % 14, coord, pick);
    Params p;
    p.kind = static_cast<Kind>(kind(rng));
    p.Gap = gaps[trial % 7];
    p.Dash = dashes[trial % 6];
    p.R = 1 + trial % 4;
    p.N = n(rng);
    p.KindSet = trial % 3 == 0 && p.N != 2;  // N = 2 with Kind draws PrnLuk
    p.ArrowLen = 3 + trial % 5;
    p.Double2 = static_cast<uint8_t>(trial % 2);
    Script want;
    if (!Steps(p).run(pts, want)) continue;
    ++compared;
    EXPECT_EQ(walker(p, pts), want) << "trial " << trial << ", " << name(p.kind) << ", gap "
                                    << p.Gap << ", dash " << p.Dash << ", N " << p.N;
  }
  EXPECT_GT(compared, 300);
}

}  // namespace

// The plain pattern is walked in double first on a direction that is new to the walk: on
// lines whose every segment takes a new direction, and on axes and diagonals where its
// pen lands on halves exactly, every call is still the extended walk's.
TEST(DashWalkerSteps, PlainPatternOnNewDirectionsAndOnHalves) {
  std::mt19937 rng(77);
  std::uniform_int_distribution<int> coord(0, 4000), plain(2, 2);
  const double sizes[][2] = {{4, 8}, {2.5, 0.5}, {1.5, 2.5}, {3.25, 0.75}, {0.5, 0.5}};
  int compared = 0;
  for (int trial = 0; trial < 100; ++trial) {
    Pts pts = walkertest::randomLine(rng, 40, coord, plain);
    if (trial % 4 == 0) {
      const int32_t x = coord(rng), y = coord(rng);
      pts = {{x, y}, {x + 301, y}, {x + 301, y + 301}, {x, y + 602}, {x + 7, y + 602}};
    }
    Params p;
    p.Gap = sizes[trial % 5][0];
    p.Dash = sizes[trial % 5][1];
    Script want;
    if (!Steps(p).run(pts, want)) continue;
    ++compared;
    EXPECT_EQ(walker(p, pts), want) << "trial " << trial;
  }
  EXPECT_EQ(compared, 100);
}

// Dashes whose ends fall within a few units of the last place of a half along x: there the
// double pair alone may round either way, and the extended pair decides.
TEST(DashWalkerSteps, PlainPatternWithDashEndsNearAHalf) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> side(100, 3000), whole(3, 60);
  int compared = 0;
  for (int trial = 0; trial < 600; ++trial) {
    // From x = 0, where the pen's x is the dash's own product, unrounded by a sum.
    const RNn a{0, 5000}, b{side(rng), 5000 + side(rng) * (trial % 2 ? 1 : -1)};
    double len = 0, ang = 0;
    topo::Dirug(a.X, b.X, a.Y, b.Y, len, ang);
    const long double c = std::cos(static_cast<long double>(ang));
    Params p;
    p.Dash = static_cast<double>((whole(rng) + 0.5L) / c);
    p.Gap = std::nextafter(p.Dash, 1e9);
    const Pts pts = {a, b};
    Script want;
    if (!Steps(p).run(pts, want)) continue;
    ++compared;
    EXPECT_EQ(walker(p, pts), want) << "trial " << trial;
  }
  EXPECT_EQ(compared, 600);
}
