#include "mark_walkers.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "dash_walker.h"
#include "dmatemat.h"
#include "line_elements.h"
#include "line_notation.h"
#include "numbers/numbers.h"
#include "prnluk_binding.h"

namespace topo::path {

namespace {

// The walkers that put an element where a gap ends and follow it with a gap of its own.
class MarkWalker : public DashWalker {
 public:
  using DashWalker::DashWalker;

 protected:
  Point pen() const { return {Round(PX), Round(PY)}; }

  // A gap of Gap when it fits before the end of the segment; otherwise the pen stays.
  bool gapIfFits() {
    if (!(Acc > Gap)) return false;
    blankStep(Gap);
    Acc = Acc - Gap;
    return true;
  }

  // The gap after an element: laid here when it fits, else finished on a later segment.
  AfterGap gapAfterMark() { return gapIfFits() ? AfterGap::NextDash : AfterGap::CarryGap; }

  // An element and its gap may have moved the pen on since the gap before them ended;
  // the dash that reaches the segment's end starts where the pen is now, so that it
  // does not cover the gap after the element.
  void dashToSegmentEnd(Point) override { DashWalker::dashToSegmentEnd(pen()); }
};

class DotGroupWalker : public MarkWalker {
 public:
  DotGroupWalker(Canvas& c, double gap, double dash, int32_t r, int32_t n)
      : MarkWalker(c, gap, dash), R(r), N(n) {}

 protected:
  // Every round ends in a group: the gap before it, one between each two dots, one after.
  Cycle cycle() const override {
    return {1, Dash + static_cast<long double>(Gap) * (N == 3 ? 4 : 3)};
  }
  bool dash(double s) override {
    inkedStep(s);
    DotCnt = 1;
    return true;
  }
  void dashToSegmentEnd(Point p) override {
    MarkWalker::dashToSegmentEnd(p);
    DotCnt = 1;
  }
  AfterGap gapLaid() override {
    ++DotCnt;
    if (DotCnt != 2) return AfterGap::NextDash;
    // A gap between dots that does not fit before the vertex is not laid, and the rest
    // of the group falls on the same place.
    if (N == 3) {
      dot();
      gapIfFits();
    }
    dot();
    gapIfFits();
    dot();
    DotCnt = 0;
    return gapAfterMark();
  }

 private:
  void dot() {
    const Point p = pen();
    canvas().ellipse(wrapSub(p.x, R), wrapSub(p.y, R), wrapAdd(p.x, R), wrapAdd(p.y, R));
  }

  const int32_t R;
  const int32_t N;
  uint8_t DotCnt = 0;
};

// The walkers whose element follows every N-th gap; the count wraps at 256, so that
// N = 0 marks every 256th gap.
class EveryNthGapWalker : public MarkWalker {
 public:
  EveryNthGapWalker(Canvas& c, double gap, double dash, int32_t r, uint8_t n)
      : MarkWalker(c, gap, dash), R(r), N(n) {}

 protected:
  virtual void mark() = 0;
  // What a round's dash and the element book of the pattern's length.
  virtual long double bookedDash() const { return Dash; }
  virtual long double markLength() const { return 0; }

  // N rounds (256 with N = 0), then the element and the gap after it.
  Cycle cycle() const final {
    const unsigned rounds = N == 0 ? 256 : N;
    return {rounds, rounds * (bookedDash() + Gap) + markLength() + Gap};
  }

  const int32_t R;
  const uint8_t N;

 private:
  AfterGap gapLaid() final {
    if (++DashCnt != N) return AfterGap::NextDash;
    mark();
    DashCnt = 0;
    return gapAfterMark();
  }

  uint8_t DashCnt = 0;
};

class MarkerWalker : public EveryNthGapWalker {
 public:
  MarkerWalker(Canvas& c, double gap, double dash, int32_t r, uint8_t n, bool kind)
      : EveryNthGapWalker(c, gap, dash, r, n), Kind(kind) {}

 protected:
  void mark() override {
    const Point p = pen();
    if (Kind && N == 3) {
      PrnHalfCircle(canvas(), p.x, p.y, R);
    } else if (Kind && N == 2) {
      prnLuk_.draw(canvas(), p.x, p.y, R);
    } else {
      const Real at{PX, PY};
      disc(canvas(), at, R);
      if (Kind && N == 1) disc(canvas(), at, 0.2L * R);
    }
  }

 private:
  const bool Kind;
  // A walker lives for one export call.
  PrnLukBinding prnLuk_;
};

class RingWalker : public EveryNthGapWalker {
 public:
  // Whole dashes are drawn only when N is above FewestDashed.
  RingWalker(Canvas& c, double gap, double dash, int32_t r, uint8_t n, uint8_t fewestDashed)
      : EveryNthGapWalker(c, gap, dash, r, n), Dashed(n > fewestDashed) {}

 protected:
  long double bookedDash() const override { return Dashed ? Dash : 0; }
  long double markLength() const override { return Dash; }
  bool dash(double s) override {
    if (!Dashed) return false;
    inkedStep(s);
    return true;
  }
  void mark() override {
    // Drawn whole even past the segment's end; the walk books Dash for it, so that Acc
    // may turn negative and the next segment loses the overrun.
    PrnRingDash(canvas(), PX, PY, Dash, Ang, R);
    Acc = Acc - Dash;
  }

 private:
  const bool Dashed;
};

class CableWalker : public DashWalker {
 public:
  CableWalker(Canvas& c, double gap, double dash, double arrowLen, uint8_t double2)
      : DashWalker(c, gap, dash), ArrowLen(arrowLen), Double2(double2) {}

 protected:
  // The heads go on every other dash.
  Cycle cycle() const override { return {2, 2 * (static_cast<long double>(Dash) + Gap)}; }
  // The heads' tips are the dash's rounded ends.
  bool dash(double s) override {
    const Point from{Round(PX), Round(PY)};
    if (Phase == kDashDue && K == 0)
      strlkarier(canvas(), PX, PY, from, arrows(), ArrowLen, Double2);
    const Point to = inkedStep(s, from);
    if (K == 0) strlkavan(canvas(), PX, PY, to, arrows(), ArrowLen, Double2);
    return true;
  }
  AfterGap gapLaid() override {
    if (++K == 2) K = 0;
    return AfterGap::NextDash;
  }
  void dashToSegmentEnd(Point p) override {
    // A stub of a dash before the vertex would carry a head as long as itself.
    if (Acc <= Dash / 3.0L) {
      Acc = 0.0;
      return;
    }
    if (K == 0) strlkarier(canvas(), p.x, p.y, p, arrows(), ArrowLen, Double2);
    DashWalker::dashToSegmentEnd(p);
    if (lastSegment() && K == 0)
      strlkavan(canvas(), segmentEnd().X, segmentEnd().Y, {segmentEnd().X, segmentEnd().Y},
                arrows(), ArrowLen, Double2);
  }

 private:
  // The heads' directions on this segment, taken once for all its heads; those of the
  // last few directions are kept, for the lines whose segments take a few directions in
  // turn.
  ArrowDirs& arrows() {
    const uint64_t bits = std::bit_cast<uint64_t>(Ang);
    if (bits == std::bit_cast<uint64_t>(arrows_[current_].angle())) return arrows_[current_];
    for (unsigned k = 0; k < kKeptArrows; ++k) {
      if (bits == std::bit_cast<uint64_t>(arrows_[k].angle())) {
        current_ = k;
        return arrows_[k];
      }
    }
    current_ = next_;
    next_ = (next_ + 1) % kKeptArrows;
    arrows_[current_] = ArrowDirs(Ang);
    return arrows_[current_];
  }

  const double ArrowLen;
  const uint8_t Double2;
  uint8_t K = 0;
  // No segment has the direction NoDirection, with which they start.
  static constexpr unsigned kKeptArrows = 4;
  ArrowDirs arrows_[kKeptArrows] = {ArrowDirs(NoDirection), ArrowDirs(NoDirection),
                                    ArrowDirs(NoDirection), ArrowDirs(NoDirection)};
  unsigned current_ = 0, next_ = 0;
};

}  // namespace

void PrnHalfCircle(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  const int32_t x1 = wrapSub(X, R), y1 = wrapSub(Y, R), x2 = wrapAdd(X, R), y2 = wrapAdd(Y, R);
  Canvas.arc(x1, y1, x2, y2, x2, y2, x2, y2);
  Canvas.pie(x1, y1, x2, y2, x2, y2, x1, y1);
}

void PrnRingDash(Canvas& Canvas, double& X, double& Y, double L, double A, int32_t R) {
  const Dir a = dirOf(A);
  const double line = static_cast<double>(L - static_cast<long double>(R));
  const Real h = offset(line / 2.0L, a);
  const Real r = offset(R, a);
  Canvas.moveTo(Round(X), Round(Y));
  X = X + h.x;
  Y = Y + h.y;
  Canvas.lineTo(Round(X), Round(Y));
  X = X + r.x;
  Y = Y + r.y;
  const int32_t cx = Round(X), cy = Round(Y);
  Canvas.ellipse(wrapSub(cx, R), wrapSub(cy, R), wrapAdd(cx, R), wrapAdd(cy, R));
  X = X + r.x;
  Y = Y + r.y;
  Canvas.moveTo(Round(X), Round(Y));
  X = X + h.x;
  Y = Y + h.y;
  Canvas.lineTo(Round(X), Round(Y));
}

}  // namespace topo::path

using topo::Canvas;
using topo::RNn;

TOPO_EXPORT void PrnGranObl(Canvas& Canvas, std::span<const RNn> Pts, double Gap, double Dash,
                            int32_t R, int32_t N) {
  topo::path::DotGroupWalker(Canvas, Gap, Dash, R, N).walk(Pts);
}

TOPO_EXPORT void PrnGazoprd(Canvas& Canvas, std::span<const RNn> Pts, double Gap, double Dash,
                            int32_t R, uint8_t N, uint8_t Kind) {
  topo::path::MarkerWalker(Canvas, Gap, Dash, R, N, Kind != 0).walk(Pts);
}

TOPO_EXPORT void PrnKiariz(Canvas& Canvas, std::span<const RNn> Pts, double Gap, double Dash,
                           int32_t R, uint8_t N) {
  topo::path::RingWalker(Canvas, Gap, Dash, R, N, 1).walk(Pts);
}

TOPO_EXPORT void PrnOgrMetFund5(Canvas& Canvas, std::span<const RNn> Pts, double Gap, double Dash,
                                int32_t R, uint8_t N) {
  topo::path::RingWalker(Canvas, Gap, Dash, R, N, 0).walk(Pts);
}

TOPO_EXPORT void PrnKabel(Canvas& Canvas, std::span<const RNn> Pts, double Gap, double Dash,
                          double ArrowLen, uint8_t Double2) {
  topo::path::CableWalker(Canvas, Gap, Dash, ArrowLen, Double2).walk(Pts);
}
