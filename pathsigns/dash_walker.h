// The dash-and-gap walker of the linear symbols. A pen walks along a polyline of device
// points; a dash of Dash and a gap of Gap follow each other, and a dash or gap that does
// not end before a vertex is finished on the next segment that is drawn.
//
// A vertex with a negative X breaks the line: both segments that touch it are left out,
// as is a segment whose two points coincide, and the pattern runs on unchanged to the
// next segment that is drawn.
//
// The walkers that add dots, markers, rings or arrow heads to the pattern derive from
// DashWalker and override the hooks at the places where they add them; the pattern's
// state (Acc, Phase, Save, the pen PX, PY and the segment's Len and Ang) is theirs to
// read and change there.
#pragma once

#include <topokit/pathsigns.h>

#include <cstddef>
#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
#include "line_notation.h"
#include "pen_steps.h"

namespace topo::path {

// Where the walk goes once a gap is laid and a hook has added its own marks.
enum class AfterGap : uint8_t {
  NextDash,  // on along this segment: the next dash, or the part of it up to the vertex
  CarryGap,  // Save := Acc, Phase := 1: a gap is due and ends on a later segment
};

class DashWalker {
 public:
  // What the pattern is doing at the pen.
  enum : uint8_t {
    kDashDue = 0,     // a dash begins at the pen
    kGapDue = 1,      // a gap begins or runs on
    kDashRunsOn = 2,  // a dash was begun on an earlier segment (or runs to this one's end)
  };

  DashWalker(Canvas& canvas, double gap, double dash) : Gap(gap), Dash(dash), canvas_(canvas) {}
  virtual ~DashWalker() = default;
  DashWalker(const DashWalker&) = delete;
  DashWalker& operator=(const DashWalker&) = delete;

  // Walks the whole line once; the state starts afresh on each call.
  //
  // A pattern that can never end on a segment (a whole cycle of the walker's rounds that
  // uses up no length, such as a dash and gap both zero, or a negative size that
  // outweighs the rest) stops the walk at the end of the first such cycle, after what it
  // has drawn by then. A pattern so fine that a round of it uses less than
  // 1/kStepsPerUnit of a canvas unit (line_notation.h) would take that many rounds for
  // every unit of the line, and looks solid at any size: every segment that is drawn is
  // then one stroke between its two vertices, without the walker's own elements. A line
  // whose drawn length holds more than kMostElements rounds is drawn solid as well.
  void walk(std::span<const RNn> pts);
  // The walk with every drawn segment one stroke, for a caller that has counted the
  // rounds of several lines together.
  void walkSolid(std::span<const RNn> pts);
  // The rounds of the pattern on a unit of length; 0 for a pattern that uses up none.
  long double roundsPerUnit() const;

 protected:
  // The rounds of dash and gap after which the walker's own counters are back where they
  // were, and the length that these rounds and the elements among them use up together
  // (in exact arithmetic). The plain pattern repeats after every round.
  struct Cycle {
    unsigned rounds;
    long double length;
  };
  virtual Cycle cycle() const { return {1, static_cast<long double>(Dash) + Gap}; }

  // The segment lies inside a dash: the default strokes its two integer vertices.
  // Phase becomes kDashRunsOn afterwards.
  virtual void wholeSegment();
  // A dash of s from the pen (all of it, or the rest of one begun on an earlier segment
  // when Phase is kDashRunsOn): the default is an inked step. Returns whether the dash
  // takes its length from Acc; Phase becomes kGapDue afterwards either way.
  virtual bool dash(double s);
  // Called once a gap is laid (the pen is at its end, Phase is kDashDue and Acc has lost
  // the gap); a hook may draw and take further steps before the walk goes on.
  virtual AfterGap gapLaid() { return AfterGap::NextDash; }
  // The dash that begins at the rounded pen reaches the end of the segment: the default
  // strokes from the pen to the segment's end point, sets Phase to kDashRunsOn and
  // clears Save. The walk then goes on with the next segment.
  virtual void dashToSegmentEnd(Point pen);

  // Steps of the pen along the segment's direction, as Shtrih and Probel take them, with
  // the direction's cosine and sine taken once for the segment.
  void inkedStep(double s) { path::inkedStep(canvas_, PX, PY, s, dir_); }
  // The same from the pen rounded to `from` already; returns the rounded end.
  Point inkedStep(double s, Point from) { return path::inkedStep(canvas_, PX, PY, s, dir_, from); }
  void blankStep(double s) { path::blankStep(PX, PY, s, dir_); }

  Canvas& canvas() const { return canvas_; }
  RNn segmentStart() const { return pts_[seg_ - 1]; }
  RNn segmentEnd() const { return pts_[seg_]; }
  // Whether the current segment ends at the last point of the line.
  bool lastSegment() const { return seg_ + 1 == pts_.size(); }

  const double Gap;
  const double Dash;
  double Acc = 0.0;  // length from the pen to the segment's end not yet used
  uint8_t Phase = kDashDue;
  double Save = 0.0;  // the part of the due gap laid on earlier segments
  double PX = 0.0, PY = 0.0;
  double Len = 0.0, Ang = 0.0;

 private:
  void walk(std::span<const RNn> pts, const Cycle& cycle, bool solid);
  // How a segment ended: drawn, the pattern stopped using up length, or (the quick walk
  // only) a point too near a half to decide in double.
  enum class SegmentEnd : uint8_t { Drawn, Stopped, Undecided };
  // One drawn segment, its steps and elements taken by Ops: the hooks with the extended
  // pair (Exact), or the plain pattern's own steps with the double pair (Quick).
  struct Exact;
  struct Quick;
  template <class Ops>
  SegmentEnd segment(const Cycle& cycle, Ops& ops);
  // The plain pattern's segment in double, drawn when every point is decided; false
  // (with the pattern's state as it was) when it is not.
  bool quickSegment(const Cycle& cycle);

  Canvas& canvas_;
  Dir dir_;  // dir(Ang)
  // The segments' lengths, directions and dir(Ang): a line whose segments repeat a few
  // vectors (a zigzag, a line stepped along the device grid) takes Dirug and the cosine
  // and sine once for each.
  ShortVectors vectors_;
  std::span<const RNn> pts_;
  size_t seg_ = 0;
};

}  // namespace topo::path
