// The tables of the second-half catalogue tests: each case draws one routine on a
// RecordingCanvas and names the primitives it must give, written with the same words as
// the symbol entries (a stroke through points, a ring, a disc, a polygon).
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "canvas/recording_canvas.h"
#include "numbers/errors.h"

namespace cat2 {

using Script = std::vector<std::string>;
using Draw = std::function<void(topo::Canvas&)>;
using Pts = std::initializer_list<std::pair<int, int>>;

struct Case {
  const char* what;
  Draw call;
  Script want;
};

inline Script drawn(const Draw& call) {
  topo::RecordingCanvas rc;
  call(rc);
  return rc.script();
}

inline void expectCases(std::span<const Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(drawn(c.call), c.want) << c.what;
}

// Move to the first point, then a line to each following one.
inline Script path(Pts pts) {
  Script s;
  for (const auto& [x, y] : pts)
    s.push_back((s.empty() ? "moveTo " : "lineTo ") + std::to_string(x) + " " + std::to_string(y));
  return s;
}

inline std::string box(const char* op, int r, int cx, int cy) {
  return std::string(op) + " " + std::to_string(cx - r) + " " + std::to_string(cy - r) + " " +
         std::to_string(cx + r) + " " + std::to_string(cy + r);
}

// The open circle: the arc whose start and end are both the box's lower right corner.
inline Script ring(int r, int cx, int cy) {
  const std::string e = " " + std::to_string(cx + r) + " " + std::to_string(cy + r);
  return {box("arc", r, cx, cy) + e + e};
}

inline Script disc(int r, int cx, int cy) { return {box("ellipse", r, cx, cy)}; }

inline Script polygon(Pts pts) {
  std::string s = "polygon";
  for (const auto& [x, y] : pts) s += " " + std::to_string(x) + " " + std::to_string(y);
  return {s};
}

inline Script cat(std::initializer_list<Script> parts) {
  Script all;
  for (const Script& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

}  // namespace cat2
