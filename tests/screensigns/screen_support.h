// What a screen symbol drew on a recording canvas, in the form the tests compare.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dvarglob.h"

namespace screentest {

using Script = std::vector<std::string>;
using Pts = std::vector<topo::RNn>;
using Draw = std::function<void(topo::Canvas&)>;

inline Script drawn(const Draw& draw) {
  topo::RecordingCanvas rc;
  draw(rc);
  return rc.script();
}

// "moveTo x1 y1", "lineTo x2 y2".
inline Script strokeOf(int x1, int y1, int x2, int y2) {
  return {"moveTo " + std::to_string(x1) + " " + std::to_string(y1),
          "lineTo " + std::to_string(x2) + " " + std::to_string(y2)};
}

// The open circle of radius 2 at (x, y): an arc from and to the box's corner. The
// corners wrap in 32 bits, as the device sums do, so a circle at the edge of the range
// is written as the symbol draws it.
inline std::string circleAt(int x, int y) {
  const auto at = [](int v, int d) {
    return std::to_string(
        static_cast<int32_t>(static_cast<uint32_t>(v) + static_cast<uint32_t>(d)));
  };
  const std::string e = at(x, 2) + " " + at(y, 2);
  return "arc " + at(x, -2) + " " + at(y, -2) + " " + e + " " + e + " " + e;
}

inline Script join(std::initializer_list<Script> parts) {
  Script out;
  for (const Script& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace screentest
