// The scripts that the walker tests compare: what a routine drew on a RecordingCanvas,
// and the strokes and boxes it should have drawn, joined in order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"

namespace walkertest {

using Script = std::vector<std::string>;

inline Script draw(const std::function<void(topo::Canvas&)>& f) {
  topo::RecordingCanvas rc;
  f(rc);
  return rc.script();
}

inline Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline Script line(int x1, int y1, int x2, int y2) {
  return {"moveTo " + std::to_string(x1) + " " + std::to_string(y1),
          "lineTo " + std::to_string(x2) + " " + std::to_string(y2)};
}

// "ellipse x1 y1 x2 y2" and the like.
inline Script box(const char* op, int x1, int y1, int x2, int y2) {
  return {std::string(op) + " " + std::to_string(x1) + " " + std::to_string(y1) + " " +
          std::to_string(x2) + " " + std::to_string(y2)};
}

}  // namespace walkertest
