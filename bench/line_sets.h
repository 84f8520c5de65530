// The lines a map is made of, as sets of distinct lines, so that a benchmark measures a
// symbol on many lines the processor has not learnt, not on one line drawn over and over:
//
//   river   a digitised river: 2000 vertices, segments of 1 to 3 units, its heading
//           wandering a little at every vertex;
//   zigzag  a ragged zigzag: 600 segments of 8 to 40 units, each in a new direction;
//   road    10 straight segments of 1000 units, turning gently.
//
// Every set comes from a fixed seed, so that two runs (and two builds) draw the same
// lines, and every line lies inside a 4000 x 4000 image. `replay` paints what a symbol
// drew (its recording) on another canvas, which is how the benchmarks price the painting
// of the same drawing: the ratio own work / painting is what the README reports.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dvarglob.h"

namespace bench {

enum class LineKind { River, Zigzag, Road };

inline const char* lineKindName(LineKind k) {
  switch (k) {
    case LineKind::River:
      return "river";
    case LineKind::Zigzag:
      return "zigzag";
    case LineKind::Road:
      return "road";
  }
  return "?";
}

constexpr int kImageSize = 4000;

// A small generator of its own, so that the sets do not depend on the standard library's
// distributions (which differ between implementations).
class LineRandom {
 public:
  explicit LineRandom(uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}
  uint64_t next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    return state_ * 0x2545F4914F6CDD1Dull;
  }
  double uniform() { return static_cast<double>(next() >> 11) * 0x1.0p-53; }  // [0, 1)
  int between(int lo, int hi) { return lo + static_cast<int>(next() % uint64_t(hi - lo + 1)); }

 private:
  uint64_t state_;
};

// Keeps a walk inside the image with a margin: a step that would leave it turns back.
inline topo::TNn walk(LineRandom& rnd, int vertices, int minStep, int maxStep, double turn,
                      bool freshDirection, int margin) {
  topo::TNn pts;
  pts.reserve(static_cast<size_t>(vertices));
  double x = margin + rnd.uniform() * (kImageSize - 2 * margin);
  double y = margin + rnd.uniform() * (kImageSize - 2 * margin);
  double heading = rnd.uniform() * 2 * std::numbers::pi;
  pts.push_back({static_cast<int32_t>(std::lround(x)), static_cast<int32_t>(std::lround(y))});
  while (static_cast<int>(pts.size()) < vertices) {
    heading = freshDirection ? rnd.uniform() * 2 * std::numbers::pi
                             : heading + (rnd.uniform() - 0.5) * turn;
    const double step = rnd.between(minStep, maxStep);
    double nx = x + step * std::cos(heading), ny = y + step * std::sin(heading);
    if (nx < margin || nx > kImageSize - margin || ny < margin || ny > kImageSize - margin) {
      heading += std::numbers::pi;
      nx = x + step * std::cos(heading);
      ny = y + step * std::sin(heading);
      nx = std::clamp(nx, double(margin), double(kImageSize - margin));
      ny = std::clamp(ny, double(margin), double(kImageSize - margin));
    }
    const topo::RNn p{static_cast<int32_t>(std::lround(nx)), static_cast<int32_t>(std::lround(ny))};
    x = nx;
    y = ny;
    if (p == pts.back()) continue;  // a digitiser keeps no repeated vertex
    pts.push_back(p);
  }
  return pts;
}

inline topo::TNn makeLine(LineKind kind, LineRandom& rnd) {
  switch (kind) {
    case LineKind::River:
      return walk(rnd, 2000, 1, 3, 0.9, false, 200);
    case LineKind::Zigzag:
      return walk(rnd, 601, 8, 40, 0, true, 200);
    case LineKind::Road:
      return walk(rnd, 11, 1000, 1000, 0.6, false, 200);
  }
  return {};
}

// `count` distinct lines of one kind; the same seed gives the same set.
inline std::vector<topo::TNn> lineSet(LineKind kind, int count, uint64_t seed = 2027) {
  LineRandom rnd(seed * 3 + static_cast<uint64_t>(kind));
  std::vector<topo::TNn> set;
  set.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) set.push_back(makeLine(kind, rnd));
  return set;
}

// Paints a recording on another canvas, call for call, with the pens and brushes it had.
inline void replay(const topo::RecordingCanvas& rec, topo::Canvas& c) {
  std::vector<topo::Point> pts;
  for (const topo::Call& call : rec.calls()) {
    const auto& a = call.args;
    switch (call.op) {
      case topo::Op::SetPen:
        c.setPen(call.pen);
        break;
      case topo::Op::SetBrush:
        c.setBrush(call.brush);
        break;
      case topo::Op::SetFont:
        break;
      case topo::Op::MoveTo:
        c.moveTo(a[0], a[1]);
        break;
      case topo::Op::LineTo:
        c.lineTo(a[0], a[1]);
        break;
      case topo::Op::Polyline:
      case topo::Op::Polygon:
        pts.clear();
        for (size_t i = 0; i + 1 < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
        if (call.op == topo::Op::Polyline)
          c.polyline(pts);
        else
          c.polygon(pts);
        break;
      case topo::Op::Ellipse:
        c.ellipse(a[0], a[1], a[2], a[3]);
        break;
      case topo::Op::Rectangle:
        c.rectangle(a[0], a[1], a[2], a[3]);
        break;
      case topo::Op::FillRect:
        c.fillRect(a[0], a[1], a[2], a[3]);
        break;
      case topo::Op::Arc:
        c.arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      case topo::Op::Chord:
        c.chord(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      case topo::Op::Pie:
        c.pie(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7]);
        break;
      case topo::Op::SetPixel:
        c.setPixel(a[0], a[1], call.color);
        break;
      case topo::Op::TextOut:
        c.textOut(a[0], a[1], call.text);
        break;
    }
  }
}

}  // namespace bench
