// A table of drawing cases: each names what it shows, draws on a RecordingCanvas and
// lists the calls it must make, in order.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"

namespace catalogue_cases {

using Script = std::vector<std::string>;

struct Case {
  const char* what;
  std::function<void(topo::Canvas&)> draw;
  Script want;
};

// The calls of a shared part followed by those of the rest.
inline Script plus(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

inline void expectAll(std::span<const Case> cases) {
  for (const Case& c : cases) {
    topo::RecordingCanvas rc;
    c.draw(rc);
    EXPECT_EQ(rc.script(), c.want) << c.what;
  }
}

}  // namespace catalogue_cases
