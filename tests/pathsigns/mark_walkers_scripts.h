// The scripts that the walker tests compare: what a routine drew on a RecordingCanvas,
// and the strokes and boxes it should have drawn, joined in order.
#pragma once

#include <topokit/types.h>

#include <functional>
#include <random>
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

// A random line of Count vertices for the walkers: a vertex with a negative X (a break)
// when Pick draws 0, the vertex before repeated when it draws 1, else a point of Coord.
inline std::vector<topo::RNn> randomLine(std::mt19937& rng, int count,
                                         std::uniform_int_distribution<int>& coord,
                                         std::uniform_int_distribution<int>& pick) {
  std::vector<topo::RNn> pts;
  for (int i = 0; i < count; ++i) {
    const int k = pick(rng);
    if (k == 0)
      pts.push_back({-1, coord(rng)});
    else if (k == 1 && !pts.empty())
      pts.push_back(pts.back());
    else
      pts.push_back({coord(rng), coord(rng)});  // braces: x drawn before y
  }
  return pts;
}

}  // namespace walkertest
