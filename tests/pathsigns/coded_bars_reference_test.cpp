// The bars across a line of the codes 1581, 1920 and 2541 against a walk written out here
// in extended precision: the direction of every segment from the 80-bit arc tangent, the
// positions along it and the bars' ends from the 80-bit cosine and sine, rounded halves to
// even. Lines of ever new vectors (ragged zigzags) take the double pair of each vector,
// so the cases hold vectors whose bars' ends fall on or next to a half, and vectors so
// flat that the direction is put on the axis, on either side of that bound.
#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "coded_marks.h"

namespace {

using topo::RNn;
using Pts = std::vector<RNn>;
using Script = std::vector<std::string>;

constexpr long double kPiL = 3.141592653589793238462643383279502884L;
// 0.05 of an arc second in radians: below it a segment's direction is the axis'.
constexpr long double kFlat = 0.05L / (180.0L * 3600.0L / kPiL);

int32_t roundEven(long double v) {
  EXPECT_EQ(std::fegetround(), FE_TONEAREST);
  return static_cast<int32_t>(std::nearbyint(v));
}

std::string at(const char* op, int32_t x, int32_t y) {
  return std::string(op) + " " + std::to_string(x) + " " + std::to_string(y);
}

// The bars that PrnOtkos5 lays for a bar code, worked out independently.
Script referenceBars(int32_t code, const Pts& pts, double step, double len) {
  Script out;
  double acc = 0.0;
  bool carry = false;
  int32_t k = 0;
  for (size_t i = 1; i < pts.size(); ++i) {
    const double dx = double(pts[i].X) - pts[i - 1].X, dy = double(pts[i].Y) - pts[i - 1].Y;
    if (dx == 0 && dy == 0) continue;
    const double d = static_cast<double>(std::sqrt((long double)dx * dx + (long double)dy * dy));
    double ang;
    if (kFlat * d > std::fabs(dy)) {
      ang = dx >= 0 ? 0.0 : static_cast<double>(kPiL);
    } else {
      ang = static_cast<double>((dy >= 0 ? 1 : 3) * kPiL / 2 - std::atan((long double)dx / dy));
    }
    const long double c = std::cos((long double)ang), s = std::sin((long double)ang);
    double px = pts[i - 1].X, py = pts[i - 1].Y;
    if (i == 1) {
      const long double back = -(step / 2.0L);
      px = static_cast<double>(c * back + px);
      py = static_cast<double>(s * back + py);
    }
    acc += d;
    const double right = static_cast<double>(ang + kPiL / 2);
    const double left = static_cast<double>(right + kPiL);
    while (acc > 0 && acc >= step) {
      const double S = carry ? step - (acc - d) : step;
      px = static_cast<double>(c * S + px);
      py = static_cast<double>(s * S + py);
      ++k;
      const long double l = code == 1581   ? len
                            : code == 1920 ? len / 2.0
                                           : ((k & 1) ? len / 2.0 : len) / 2.0;
      out.push_back(at("moveTo", roundEven(std::cos((long double)right) * l + px),
                       roundEven(std::sin((long double)right) * l + py)));
      out.push_back(at("lineTo", roundEven(std::cos((long double)left) * l + px),
                       roundEven(std::sin((long double)left) * l + py)));
      carry = false;
      acc -= step;
    }
    carry = true;
  }
  return out;
}

Script drawn(int32_t code, const Pts& pts, double step, double len) {
  topo::RecordingCanvas rc;
  PrnOtkos5(rc, code, pts, step, len);
  return rc.script();
}

// A zigzag from (x, y) by the vectors in turn, repeated.
Pts zigzag(int32_t x, int32_t y, const std::vector<RNn>& by, int times) {
  Pts pts{{x, y}};
  for (int t = 0; t < times; ++t)
    for (const RNn& v : by) pts.push_back({pts.back().X + v.X, pts.back().Y + v.Y});
  return pts;
}

TEST(CodedBarsReference, BarsOnNewVectorsMatchTheExtendedWalk) {
  const struct {
    const char* what;
    Pts pts;
    double step, len;
  } cases[] = {
      // (30, 40) and its turns: the line moves (30, 40) a step of 50 from an integer point,
      // so the bars of 2.5 either side (1920 and 2541 at len 5) end on exact halves of the
      // 3-4-5 triangle, decided by the last bits of the extended pair.
      {"3-4-5 vectors, ends on halves", zigzag(0, 0, {{30, 40}, {40, -30}, {-30, 40}, {40, 30}}, 3),
       50, 5},
      {"3-4-5 vectors at 10 times the size",
       zigzag(7, -3, {{300, 400}, {-400, 300}, {300, -400}}, 2), 50, 5},
      {"5-12-13 vectors, ends on halves", zigzag(1, 2, {{50, 120}, {120, -50}, {-120, 50}}, 3), 65,
       13},
      {"diagonals, ends near halves", zigzag(0, 0, {{70, 70}, {70, -70}, {-90, 90}}, 3), 12, 1},
      {"vertical and horizontal vectors",
       zigzag(0, 0, {{0, 100}, {100, 0}, {0, -100}, {-100, 0}}, 2), 25, 5},
      // 1e-6 of the length across: a direction of its own; 1e-7: put on the axis.
      {"nearly flat, above the axis' bound", zigzag(0, 0, {{4000000, 4}, {-4000000, 4}}, 2), 1e6,
       5},
      {"nearly flat, below the axis' bound", zigzag(0, 0, {{40000000, 4}, {-40000000, 4}}, 2), 1e7,
       5},
      {"nearly flat, just above and below", zigzag(3, 0, {{3000000, 1}, {-5000000, -1}}, 2), 1e6,
       3},
  };
  for (const auto& c : cases) {
    for (int32_t code : {1581, 1920, 2541}) {
      SCOPED_TRACE(std::string(c.what) + ", code " + std::to_string(code));
      const Script want = referenceBars(code, c.pts, c.step, c.len);
      ASSERT_FALSE(want.empty());
      EXPECT_EQ(drawn(code, c.pts, c.step, c.len), want);
    }
  }
}

TEST(CodedBarsReference, RaggedZigzagsMatchTheExtendedWalk) {
  std::mt19937 gen(20270103);
  std::uniform_int_distribution<int32_t> coord(-60, 60), far(-2000000, 2000000);
  std::uniform_real_distribution<double> len(0.5, 9.0);
  int bars = 0;
  for (int line = 0; line < 300; ++line) {
    Pts pts{{line % 2 ? far(gen) : 0, line % 3 ? far(gen) : 0}};
    for (int i = 0; i < 40; ++i)
      pts.push_back({pts.back().X + coord(gen), pts.back().Y + coord(gen)});
    // Steps and lengths on halves as well as arbitrary ones.
    const double step = line % 4 == 0 ? 12.0 : 3 + len(gen) * 3;
    const double l = line % 5 == 0 ? 5.0 : len(gen);
    for (int32_t code : {1581, 1920, 2541}) {
      SCOPED_TRACE("line " + std::to_string(line) + ", code " + std::to_string(code));
      const Script want = referenceBars(code, pts, step, l);
      bars += static_cast<int>(want.size()) / 2;
      ASSERT_EQ(drawn(code, pts, step, l), want);
    }
  }
  EXPECT_GT(bars, 10000);
}

}  // namespace
