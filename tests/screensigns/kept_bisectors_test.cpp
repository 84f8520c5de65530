// The arcs through each three successive points of a line keep the half bisectors of the
// chords they share; each arc must be what the same call draws on a thread that has kept
// nothing, whatever came before it: points in either order, repeated and coincident
// points, lines in a row, -0 and +0.
#include <gtest/gtest.h>

#include <random>
#include <thread>
#include <vector>

#include "circle_centres.h"
#include "screen_support.h"
#include "ui/message.h"

namespace {

using namespace screentest;
using topo::RDn;
using topo::RNn;

struct Call {
  Pts scr;
  std::vector<RDn> map;
  uint8_t kind;
};

Script arc(const Call& c) {
  return drawn([&](topo::Canvas& cv) { DugaD(cv, c.scr, c.kind, 0, c.map, 1, 5e6, 4e5, 0); });
}

TEST(KeptBisectors, EachArcIsTheOneDrawnAlone) {
  const topo::MessageSink previous = topo::setMessageSink([](const std::string&) {});
  std::mt19937 rng(3);
  std::uniform_int_distribution<int> step(-30, 30), pick(0, 9);
  std::vector<Call> calls;
  Pts line{{2000, 2000}};
  for (int i = 0; i < 3000; ++i) {
    RNn next{line.back().X + step(rng), line.back().Y + step(rng)};
    if (pick(rng) == 0) next = line.back();                                  // a repeated point
    if (pick(rng) == 0) next = line[line.size() > 2 ? line.size() - 2 : 0];  // back again
    line.push_back(next);
  }
  for (size_t j = 0; j + 2 < line.size(); ++j) {
    Call c{Pts(line.begin() + j, line.begin() + j + 3), {}, static_cast<uint8_t>(2 + j % 2)};
    for (const RNn& p : c.scr) c.map.push_back({5e6 - p.Y, p.X + 4e5});
    // The same chord with its ends as -0 and +0.
    if (j % 97 == 0) c.map[1] = {c.map[1].X, c.map[1].Y == 0 ? -0.0 : c.map[1].Y};
    calls.push_back(c);
    // The same three points in the other order, whose centre lies on the other side.
    calls.push_back({{c.scr[2], c.scr[1], c.scr[0]}, {c.map[2], c.map[1], c.map[0]}, c.kind});
  }
  std::vector<Script> inRow;
  for (const Call& c : calls) inRow.push_back(arc(c));
  // Each one alone, on a thread of its own that has kept nothing.
  for (size_t i = 0; i < calls.size(); ++i) {
    Script alone;
    std::thread([&] { alone = arc(calls[i]); }).join();
    ASSERT_EQ(inRow[i], alone) << i;
  }
  topo::setMessageSink(previous);
}

}  // namespace
