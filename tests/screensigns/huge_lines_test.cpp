// A line of a far-zoomed map spans most of the 32-bit range: the symbols that lay marks
// every few pixels along it draw the line solid instead of hundreds of millions of marks,
// and a long line below that bound still gets every mark.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>

#include "ornaments.h"
#include "polyline_signs.h"
#include "screen_support.h"

namespace {

using namespace screentest;
using topo::Canvas;
using topo::RNn;

const Pts kHuge{{0, 0}, {INT32_MAX, 0}, {INT32_MAX, INT32_MAX}, {0, INT32_MAX}};

Script hugeSolid() {
  return join({strokeOf(0, 0, INT32_MAX, 0), strokeOf(INT32_MAX, 0, INT32_MAX, INT32_MAX),
               strokeOf(INT32_MAX, INT32_MAX, 0, INT32_MAX)});
}

// A recording canvas that gives up after a bounded number of calls, so that a symbol
// that would lay its marks one by one fails the test instead of filling the memory.
class BoundedRecording : public topo::RecordingCanvas {
 public:
  void moveTo(int32_t x, int32_t y) override {
    count();
    RecordingCanvas::moveTo(x, y);
  }
  void lineTo(int32_t x, int32_t y) override {
    count();
    RecordingCanvas::lineTo(x, y);
  }
  void ellipse(int32_t a, int32_t b, int32_t c, int32_t d) override {
    count();
    RecordingCanvas::ellipse(a, b, c, d);
  }
  void arc(int32_t a, int32_t b, int32_t c, int32_t d, int32_t e, int32_t f, int32_t g,
           int32_t h) override {
    count();
    RecordingCanvas::arc(a, b, c, d, e, f, g, h);
  }
  void polygon(std::span<const topo::Point> p) override {
    count();
    RecordingCanvas::polygon(p);
  }
  void setPixel(int32_t x, int32_t y, uint32_t c) override {
    count();
    RecordingCanvas::setPixel(x, y, c);
  }
  struct TooMany {};

 private:
  void count() {
    if (++calls_ > 1000) throw TooMany{};
  }
  int calls_ = 0;
};

Script boundedDrawn(const Draw& draw) {
  BoundedRecording rc;
  EXPECT_NO_THROW(draw(rc));
  return rc.script();
}

TEST(HugeLines, TramLineAndStripsDrawTheLineSolid) {
  EXPECT_EQ(boundedDrawn([](Canvas& c) { TramLine(c, kHuge); }), hugeSolid());
  for (int32_t code : {3860, 3861, 3862, 3970, 3971, 4740, 4741, 4742, 4743})
    EXPECT_EQ(boundedDrawn([&](Canvas& c) { D_Polosa(c, kHuge, code); }), hugeSolid()) << code;
  // A strip code that draws nothing still draws nothing.
  EXPECT_TRUE(boundedDrawn([](Canvas& c) { D_Polosa(c, kHuge, 12); }).empty());
}

// Every code that marks along the line, at a normal step and at the step of one pixel.
TEST(HugeLines, OrnamentsDrawTheLineSolid) {
  for (int32_t step : {1, 8, 40})
    for (int32_t code : {4730, 770, 901, 1446, 1494, 1651, 2270, 1351, 1372, 1392, 1754, 2560}) {
      EXPECT_EQ(boundedDrawn([&](Canvas& c) { ComOtkos(c, code, kHuge, step); }), hugeSolid())
          << code << " " << step;
    }
  for (int32_t code : {820, 2440, 2420, 2690, 3350, 3510, 12})
    EXPECT_EQ(boundedDrawn([&](Canvas& c) { ComOtkos5(c, code, kHuge, 8); }), hugeSolid()) << code;
  // A code that marks nothing along the line still draws nothing.
  EXPECT_TRUE(boundedDrawn([](Canvas& c) { ComOtkos(c, 12, kHuge, 8); }).empty());
  // Two points: the end marks that go without marks along the line stay as they were.
  const Pts one{{0, 0}, {INT32_MAX, 0}};
  EXPECT_EQ(boundedDrawn([&](Canvas& c) { ComOtkos(c, 1446, one, 8); }),
            (Script{circleAt(0, 0), circleAt(INT32_MAX, 0)}));
  EXPECT_EQ(boundedDrawn([&](Canvas& c) { ComOtkos(c, 1494, one, 8); }),
            strokeOf(0, 0, INT32_MAX, 0));
}

// Breaks and coincident points between the huge segments are left out as always.
TEST(HugeLines, TheSolidLineKeepsItsBreaks) {
  const Pts broken{{0, 0}, {INT32_MAX, 0}, {-1, 5}, {INT32_MAX, 7}, {INT32_MAX, 7}, {0, 9}};
  const Script want = join({strokeOf(0, 0, INT32_MAX, 0), strokeOf(INT32_MAX, 7, INT32_MAX, 7),
                            strokeOf(INT32_MAX, 7, 0, 9)});
  EXPECT_EQ(boundedDrawn([&](Canvas& c) { TramLine(c, broken); }), want);
}

// Counts the calls without keeping them.
class Counting : public topo::RecordingCanvas {
 public:
  void moveTo(int32_t, int32_t) override { ++moves; }
  void lineTo(int32_t, int32_t) override { ++lines; }
  void arc(int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t) override {
    ++arcs;
  }
  int64_t moves = 0, lines = 0, arcs = 0;
};

// Ten million pixels, a million marks: far below the bound, drawn mark by mark.
TEST(HugeLines, ALongLineBelowTheBoundGetsEveryMark) {
  const Pts road{{0, 5}, {10000000, 5}};
  Counting tram;
  TramLine(tram, road);
  // The line, then a tick at 0, 10, ..., 9999990: while the rest exceeds 10.
  EXPECT_EQ(tram.moves, 1 + 1000000);
  Counting strip;
  D_Polosa(strip, road, 3860);
  EXPECT_EQ(strip.arcs, 1000000);
  // Circles every 8 from 4: at 4, 12, ..., 9999996.
  Counting ornament;
  ComOtkos(ornament, 1446, Pts{{0, 5}, {10000000, 5}, {10000001, 5}}, 8);
  EXPECT_EQ(ornament.arcs, 1250000);
}

}  // namespace
