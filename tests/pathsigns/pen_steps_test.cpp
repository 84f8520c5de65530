#include "pen_steps.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <thread>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dmatemat.h"
#include "line_notation.h"
#include "numbers/errors.h"

namespace {

using Script = std::vector<std::string>;

TEST(PenSteps, InkedStepStrokesBetweenRoundedPensAndMovesThePen) {
  const struct {
    const char* what;
    double x, y, len, a;
    Script want;
    double wantX, wantY;
  } cases[] = {
      {"along x", 0.4, 0.6, 10, 0, {"moveTo 0 1", "lineTo 10 1"}, 10.4, 0.6},
      {"halves go to the even neighbour",
       1.5,
       2.5,
       3,
       M_PI / 2,
       {"moveTo 2 2", "lineTo 2 6"},
       1.5,
       5.5},
      {"backwards along -x", 10, 0, 4, M_PI, {"moveTo 10 0", "lineTo 6 0"}, 6, 0},
      {"a zero step strokes the rounded point to itself",
       3.2,
       4.7,
       0,
       1.0,
       {"moveTo 3 5", "lineTo 3 5"},
       3.2,
       4.7},
  };
  for (const auto& c : cases) {
    topo::RecordingCanvas rc;
    double x = c.x, y = c.y, len = c.len, a = c.a;
    Shtrih(rc, x, y, len, a);
    EXPECT_EQ(rc.script(), c.want) << c.what;
    EXPECT_NEAR(x, c.wantX, 1e-12) << c.what;
    EXPECT_NEAR(y, c.wantY, 1e-12) << c.what;
    EXPECT_EQ(len, c.len) << c.what;
    EXPECT_EQ(a, c.a) << c.what;
  }
}

TEST(PenSteps, BlankStepMovesThePenOnly) {
  double x = 1.25, y = -2, len = 0, a = 0.7;
  Probel(x, y, len, a);
  EXPECT_EQ(x, 1.25);
  EXPECT_EQ(y, -2);
  len = 5;
  a = M_PI / 2;
  Probel(x, y, len, a);
  EXPECT_NEAR(x, 1.25, 1e-12);
  EXPECT_DOUBLE_EQ(y, 3);
}

TEST(PenSteps, APenThatIsNoPointIsRefusedBeforeAnythingIsDrawn) {
  topo::RecordingCanvas rc;
  double x = std::numeric_limits<double>::quiet_NaN(), y = 0, len = 1, a = 0;
  EXPECT_THROW(Shtrih(rc, x, y, len, a), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
  double far = 1e12;
  EXPECT_THROW(Shtrih(rc, far, y, len, a), topo::MathError);
}

// Two long doubles bit for bit: the ten bytes of the x87 format; the rest of a long
// double is padding.
bool same(long double a, long double b) {
  if (std::isnan(a) && std::isnan(b)) return true;
  unsigned char x[sizeof(long double)] = {}, y[sizeof(long double)] = {};
  std::memcpy(x, &a, 10);
  std::memcpy(y, &b, 10);
  return std::memcmp(x, y, 10) == 0;
}

// The kept directions hand out the very cosine and sine of the C library, bit for bit,
// whatever came before: the same angle again, angles that share a place among the kept
// ones and push each other out, -0 beside +0 (whose sines differ in sign), and values
// that are no angle at all.
TEST(PenSteps, KeptDirectionsAreTheLibrarysCosineAndSine) {
  std::vector<double> angles = {0.0,
                                -0.0,
                                M_PI / 2,
                                -M_PI / 2,
                                M_PI,
                                3 * M_PI / 2,
                                2 * M_PI,
                                1e-300,
                                1e300,
                                9999.0,
                                std::numeric_limits<double>::infinity(),
                                std::numeric_limits<double>::quiet_NaN()};
  std::mt19937 rng(11);
  std::uniform_real_distribution<double> turn(-7, 7);
  for (int k = 0; k < 3000; ++k) angles.push_back(turn(rng));
  // Each angle several times over, in runs and scattered, so that every kept place is
  // taken, found again and given up many times.
  std::vector<double> asked;
  for (int round = 0; round < 3; ++round) {
    for (double a : angles) asked.push_back(a);
    for (size_t k = 0; k + 1 < angles.size(); k += 2) {
      asked.push_back(angles[k + 1]);
      asked.push_back(angles[k]);
      asked.push_back(angles[k + 1]);
    }
    std::shuffle(angles.begin(), angles.end(), rng);
  }
  for (double a : asked) {
    const topo::path::Dir d = topo::path::dirOf(a);
    const long double al = a;
    ASSERT_TRUE(same(d.c, std::cos(al))) << "cos of " << a;
    ASSERT_TRUE(same(d.s, std::sin(al))) << "sin of " << a;
  }
  EXPECT_TRUE(std::signbit(topo::path::dirOf(-0.0).s));
  EXPECT_FALSE(std::signbit(topo::path::dirOf(0.0).s));

  // Threads that walk at once each keep their own directions.
  std::atomic<int> wrong{0};
  std::vector<std::thread> threads;
  for (size_t t = 0; t < 4; ++t) {
    threads.emplace_back([&, t] {
      for (size_t k = 0; k < asked.size(); ++k) {
        const double a = asked[(k * (t + 1) + 7 * t) % asked.size()];
        const topo::path::Dir d = topo::path::dirOf(a);
        const long double al = a;
        if (!same(d.c, std::cos(al)) || !same(d.s, std::sin(al))) ++wrong;
      }
    });
  }
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(wrong.load(), 0);
}

// Dirug between device points, kept for the last few differences, gives what Dirug gives
// for the points themselves: wherever the two points lie, however often a vector comes
// back, and with equal points leaving the length as it was. The cosine and sine kept
// with a vector are those of the long double direction, whether the vector was first
// asked for with them or without.
TEST(PenSteps, KeptShortVectorsAreDirugsLengthAndDirection) {
  std::mt19937 rng(5);
  std::uniform_int_distribution<int> small(-4, 4), pick(0, 2),
      place(std::numeric_limits<int32_t>::min() / 2, std::numeric_limits<int32_t>::max() / 2);
  topo::path::ShortVectors kept;
  for (int k = 0; k < 20000; ++k) {
    const topo::Point a{place(rng), place(rng)};
    const topo::Point b{a.x + small(rng), a.y + small(rng)};
    double len = -1, ang = -1, wantLen = -1, wantAng = -1;
    const bool withDir = pick(rng) != 0;
    topo::path::Dir d{-2, -2};
    if (withDir) {
      kept.dirug(a, b, len, ang, d);
    } else {
      kept.dirug(a, b, len, ang);
    }
    topo::Dirug(a.x, b.x, a.y, b.y, wantLen, wantAng);
    ASSERT_EQ(ang, wantAng) << a.x << " " << a.y << " to " << b.x << " " << b.y;
    ASSERT_EQ(len, wantLen) << a.x << " " << a.y << " to " << b.x << " " << b.y;
    if (!withDir || wantAng == topo::NoDirection) continue;
    const long double al = wantAng;
    ASSERT_TRUE(same(d.c, std::cos(al)) && same(d.s, std::sin(al)))
        << a.x << " " << a.y << " to " << b.x << " " << b.y;
  }
}

}  // namespace
