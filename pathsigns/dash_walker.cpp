#include "dash_walker.h"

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

void DashWalker::walk(std::span<const RNn> pts, const Cycle& c, bool solid) {
  pts_ = pts;
  Acc = 0.0;
  Phase = kDashDue;
  Save = 0.0;
  for (seg_ = 1; seg_ < pts_.size(); ++seg_) {
    const RNn a = segmentStart(), b = segmentEnd();
    if (a.X < 0 || b.X < 0) continue;
    vectors_.dirug({a.X, a.Y}, {b.X, b.Y}, Len, Ang, dir_);
    if (Ang == NoDirection) continue;
    if (solid) {
      canvas_.moveTo(a.X, a.Y);
      canvas_.lineTo(b.X, b.Y);
      continue;
    }
    if (!segment(c)) return;
  }
}

bool DashWalker::segment(const Cycle& cycle) {
  PX = segmentStart().X;
  PY = segmentStart().Y;
  Acc = Acc + Len;
  if (Phase != kGapDue && 0 < Acc && Acc < Dash) {
    wholeSegment();
    return true;
  }
  // Every round from a dash on books the same lengths, and the walker's counters repeat
  // after a cycle of rounds, so a cycle that leaves Acc no smaller repeats for ever: each
  // later one starts from the same state with at least as much length left. A segment
  // that opens inside a gap has its first whole round after that gap.
  bool measuring = Phase != kGapDue;
  double cycleStart = Acc;
  unsigned rounds = 0;
  for (;;) {
    if (Phase != kGapDue && Acc >= Dash) {
      const double s = Phase == kDashDue ? Dash : Dash - (Acc - Len);
      const bool booked = dash(s);
      Phase = kGapDue;
      if (booked) Acc = Acc - Dash;
      Save = Acc < Gap ? Acc : 0.0;
    }
    if (!(Phase == kGapDue && Acc > 0 && Acc > Gap)) {
      Save = Acc;
      return true;
    }
    blankStep(Save > 0 ? Gap - Save : Gap);
    const Point pen{Round(PX), Round(PY)};
    Phase = kDashDue;
    Acc = Acc - Gap;
    if (gapLaid() == AfterGap::CarryGap) {
      Save = Acc;
      Phase = kGapDue;
      return true;
    }
    if (Acc < Dash) {
      dashToSegmentEnd(pen);
      return true;
    }
    if (!measuring) {
      measuring = true;
      cycleStart = Acc;
    } else if (++rounds == cycle.rounds) {
      if (!(Acc < cycleStart)) return false;
      cycleStart = Acc;
      rounds = 0;
    }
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
