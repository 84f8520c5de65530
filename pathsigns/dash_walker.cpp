#include "dash_walker.h"

#include <typeinfo>

#include "dmatemat.h"
#include "line_notation.h"
#include "numbers/numbers.h"

namespace topo::path {

long double DashWalker::roundsPerUnit() const {
  const Cycle c = cycle();
  return c.length > 0 ? c.rounds / c.length : 0;
}

void DashWalker::walk(std::span<const RNn> pts) {
  const Cycle c = cycle();
  const bool fine = c.length > 0 && c.length * kStepsPerUnit < c.rounds;
  walk(pts, c, fine || tooManyElements({pts}, roundsPerUnit()));
}

void DashWalker::walkSolid(std::span<const RNn> pts) { walk(pts, cycle(), true); }

// The hooks, with the extended pair.
struct DashWalker::Exact {
  DashWalker& w;
  void wholeSegment() { w.wholeSegment(); }
  bool dash(double s) { return w.dash(s); }
  void blank(double s) { w.blankStep(s); }
  bool pen(Point& p) const {
    p = {Round(w.PX), Round(w.PY)};
    return true;
  }
  AfterGap gapLaid() { return w.gapLaid(); }
  void dashToSegmentEnd(Point p) { w.dashToSegmentEnd(p); }
  bool decided() const { return true; }
};

// The default hooks with the double pair: their strokes are kept until the whole segment
// is decided.
struct DashWalker::Quick {
  static constexpr size_t kMostPoints = 256;
  Quick(DashWalker& walker, double ang) : w(walker), q(ang) {}
  DashWalker& w;
  QuickPen q;
  Real p{};
  double err = 0.0;
  size_t n = 0;
  bool ok = true;
  Point pts[kMostPoints];

  void put(Point v) {
    if (n == kMostPoints) ok = false;
    if (ok) pts[n++] = v;
  }
  void wholeSegment() {
    put({w.segmentStart().X, w.segmentStart().Y});
    put({w.segmentEnd().X, w.segmentEnd().Y});
    w.Phase = kDashRunsOn;
  }
  void step(double s) {
    double e = 0.0;
    const Real v = q.step(s, e);
    p = {p.x + v.x, p.y + v.y};
    err += e + QuickPen::sumError(p);
  }
  bool pen(Point& r) {
    ok = ok && QuickPen::round(p.x, err, r.x) && QuickPen::round(p.y, err, r.y);
    return ok;
  }
  bool dash(double s) {
    Point r;
    if (pen(r)) put(r);
    step(s);
    if (pen(r)) put(r);
    return true;
  }
  void blank(double s) { step(s); }
  AfterGap gapLaid() { return AfterGap::NextDash; }
  void dashToSegmentEnd(Point r) {
    put(r);
    put({w.segmentEnd().X, w.segmentEnd().Y});
    w.Phase = kDashRunsOn;
    w.Save = 0.0;
  }
  bool decided() const { return ok; }
};

bool DashWalker::quickSegment(const Cycle& cycle) {
  const double acc = Acc, save = Save;
  const uint8_t phase = Phase;
  Quick quick(*this, Ang);
  quick.p = {static_cast<double>(segmentStart().X), static_cast<double>(segmentStart().Y)};
  if (segment(cycle, quick) != SegmentEnd::Drawn) {
    Acc = acc;
    Save = save;
    Phase = phase;
    return false;
  }
  for (size_t i = 0; i + 1 < quick.n; i += 2) {
    canvas_.moveTo(quick.pts[i].x, quick.pts[i].y);
    canvas_.lineTo(quick.pts[i + 1].x, quick.pts[i + 1].y);
  }
  return true;
}

template <class Ops>
DashWalker::SegmentEnd DashWalker::segment(const Cycle& cycle, Ops& ops) {
  PX = segmentStart().X;
  PY = segmentStart().Y;
  Acc = Acc + Len;
  if (Phase != kGapDue && 0 < Acc && Acc < Dash) {
    ops.wholeSegment();
    return ops.decided() ? SegmentEnd::Drawn : SegmentEnd::Undecided;
  }
  // Every round from a dash on books the same lengths, and the walker's counters repeat
  // after a cycle of rounds, so a cycle that leaves Acc no smaller repeats for ever: each
  // later one starts from the same state with at least as much length left. A segment
  // that opens inside a gap has its first whole round after that gap.
  bool measuring = Phase != kGapDue;
  double cycleStart = Acc;
  unsigned rounds = 0;
  for (;;) {
    if (!ops.decided()) return SegmentEnd::Undecided;
    if (Phase != kGapDue && Acc >= Dash) {
      const double s = Phase == kDashDue ? Dash : Dash - (Acc - Len);
      const bool booked = ops.dash(s);
      Phase = kGapDue;
      if (booked) Acc = Acc - Dash;
      Save = Acc < Gap ? Acc : 0.0;
    }
    if (!(Phase == kGapDue && Acc > 0 && Acc > Gap)) {
      Save = Acc;
      return ops.decided() ? SegmentEnd::Drawn : SegmentEnd::Undecided;
    }
    ops.blank(Save > 0 ? Gap - Save : Gap);
    Point pen;
    if (!ops.pen(pen)) return SegmentEnd::Undecided;
    Phase = kDashDue;
    Acc = Acc - Gap;
    if (ops.gapLaid() == AfterGap::CarryGap) {
      Save = Acc;
      Phase = kGapDue;
      return SegmentEnd::Drawn;
    }
    if (Acc < Dash) {
      ops.dashToSegmentEnd(pen);
      return ops.decided() ? SegmentEnd::Drawn : SegmentEnd::Undecided;
    }
    if (!measuring) {
      measuring = true;
      cycleStart = Acc;
    } else if (++rounds == cycle.rounds) {
      // The quick walk leaves the stop to the extended one.
      if (!(Acc < cycleStart)) return ops.decided() ? SegmentEnd::Stopped : SegmentEnd::Undecided;
      cycleStart = Acc;
      rounds = 0;
    }
  }
}

void DashWalker::walk(std::span<const RNn> pts, const Cycle& c, bool solid) {
  // Only the plain pattern, whose hooks are the defaults, has a quick walk.
  const bool plain = typeid(*this) == typeid(DashWalker);
  pts_ = pts;
  Acc = 0.0;
  Phase = kDashDue;
  Save = 0.0;
  for (seg_ = 1; seg_ < pts_.size(); ++seg_) {
    const RNn a = segmentStart(), b = segmentEnd();
    if (a.X < 0 || b.X < 0) continue;
    const Dir* kept = vectors_.dirugKept({a.X, a.Y}, {b.X, b.Y}, Len, Ang);
    if (Ang == NoDirection) continue;
    if (solid) {
      canvas_.moveTo(a.X, a.Y);
      canvas_.lineTo(b.X, b.Y);
      continue;
    }
    // The plain pattern on a direction whose extended pair is not kept yet tries the
    // double pair first.
    if (kept == nullptr && plain && quickSegment(c)) continue;
    if (kept != nullptr)
      dir_ = *kept;
    else
      vectors_.dirug({a.X, a.Y}, {b.X, b.Y}, Len, Ang, dir_);
    Exact exact{*this};
    if (segment(c, exact) == SegmentEnd::Stopped) return;
  }
}

void DashWalker::wholeSegment() {
  const RNn a = segmentStart(), b = segmentEnd();
  canvas_.moveTo(a.X, a.Y);
  canvas_.lineTo(b.X, b.Y);
  Phase = kDashRunsOn;
}

bool DashWalker::dash(double s) {
  inkedStep(s);
  return true;
}

void DashWalker::dashToSegmentEnd(Point pen) {
  canvas_.moveTo(pen.x, pen.y);
  canvas_.lineTo(segmentEnd().X, segmentEnd().Y);
  Phase = kDashRunsOn;
  Save = 0.0;
}

}  // namespace topo::path

TOPO_EXPORT void PrnRuslo(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, double Gap,
                          double Dash) {
  topo::path::DashWalker(Canvas, Gap, Dash).walk(Pts);
}
