/*
 * Checks how a circle's centre is found from three points and how circles and arcs are drawn
 * around it, comparing recorded canvas calls as text. The same three points are kept as map and as
 * screen coordinates in both turning orders, because the map gives the centre while the first
 * screen point gives the radius. From CentrD a result of (0, 0) stands for no centre; the drawing
 * calls then show a message, caught by MessageLog, and mark the spot in red. The oriented cases
 * work through process-wide globals and a loaded library, so they have to put those globals back.
 */
#include "circle_centres.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "help_frms.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "screen_support.h"
#include "ui/message.h"

namespace {

using namespace screentest;
using topo::Canvas;
using topo::RDn;
using topo::RNn;
using Map = std::vector<RDn>;

// Records the messages shown while it lives.
class MessageLog {
 public:
  // The sink captures this, so the log must stay where it was built while it is installed.
  // setMessageSink hands back the sink it replaces, and logs that nest have to end in reverse
  // order for the right one to return.
  MessageLog() {
    previous_ = topo::setMessageSink([this](const std::string& t) { texts.push_back(t); });
  }
  ~MessageLog() { topo::setMessageSink(previous_); }
  std::vector<std::string> texts;

 private:
  topo::MessageSink previous_;
};

const char kNoCentre[] = "Ошибка при вычислении координат центра круга";

// A circle of radius 100 about (1000, 2000), points at the bearings 0, 120 and 240
// degrees: clockwise on a north-up screen.
RDn onCircle(double degrees) {
  const double a = degrees * M_PI / 180;
  return {1000 + 100 * std::cos(a), 2000 + 100 * std::sin(a)};
}
const Map kClockwise{onCircle(0), onCircle(120), onCircle(240)};
const Map kCounterclockwise{onCircle(0), onCircle(240), onCircle(120)};
// Their screen pixels with Scale 1, X0 = 1200, Y0 = 1800 and Offset 5.
const Pts kClockwiseScreen{{205, 105}, {292, 255}, {118, 255}};
const Pts kCounterclockwiseScreen{{205, 105}, {118, 255}, {292, 255}};
// Worked for the first point, (1100, 2000): the pixel is (2000 - 1800) · 1 + 5 = 205 across and
// (1200 - 1100) · 1 + 5 = 105 down. The centre (1000, 2000) lands on (205, 205) in the same way.
constexpr double kScale = 1, kX0 = 1200, kY0 = 1800;
constexpr int32_t kOffset = 5;

// The outputs start at -7 so that an untouched pixel can be told from a written (0, 0).
struct Pixel {
  int32_t x = -7, y = -7;
  friend bool operator==(const Pixel&, const Pixel&) = default;
};
std::ostream& operator<<(std::ostream& o, const Pixel& p) { return o << p.x << ", " << p.y; }

Pixel centrD(const Map& map, double scale = kScale, double x0 = kX0, double y0 = kY0,
             int32_t offset = kOffset) {
  Pixel p;
  CentrD(map, 12345, p.x, p.y, scale, x0, y0, offset);
  return p;
}

TEST(Centr, CentreOfThreeScreenPoints) {
  Pixel p;
  // The angle at (100, 0) is a right one, so the centre is the middle of the other two points,
  // (100, 100), with a radius of 100.
  Centr(Pts{{0, 100}, {100, 0}, {200, 100}}, 3, 1, 1000, 0, p.x, p.y);
  EXPECT_EQ(p, (Pixel{100, 100}));
  // Either order gives the circumcentre; a fourth point does not take part.
  Centr(Pts{{200, 100}, {100, 0}, {0, 100}, {999, 999}}, 4, 1, 1000, 0, p.x, p.y);
  EXPECT_EQ(p, (Pixel{100, 100}));
  // With a scale of 2 the map points are half as far apart, and the centre the same pixel.
  Centr(Pts{{0, 100}, {100, 0}, {200, 100}}, 3, 2, 1000, 0, p.x, p.y);
  EXPECT_EQ(p, (Pixel{100, 100}));
}

TEST(Centr, CoincidentPointsGiveTheMiddleOfPointsZeroAndTwo) {
  Pixel p;
  // These points define no circle, so the middle is taken: (10 + 31) / 2 = 20.5 and (20 + 41) / 2
  // = 30.5 come out as 20 and 30.
  Centr(Pts{{10, 20}, {10, 20}, {31, 41}}, 3, 1, 1000, 0, p.x, p.y);
  EXPECT_EQ(p, (Pixel{20, 30}));
}

TEST(Centr, RefusesWhatItCannotRead) {
  // Five points are supplied, so these counts are refused for their own value; the 4 after the
  // loop is refused because the array holds just three.
  for (int32_t n : {-1, 0, 2, 5}) {
    Pixel p;
    Centr(Pts{{0, 100}, {100, 0}, {200, 100}, {1, 1}, {2, 2}}, n, 1, 1000, 0, p.x, p.y);
    EXPECT_EQ(p, Pixel{}) << n;
  }
  Pixel p;
  Centr(Pts{{0, 100}, {100, 0}, {200, 100}}, 4, 1, 1000, 0, p.x, p.y);
  EXPECT_EQ(p, Pixel{});
  EXPECT_THROW(Centr(Pts{{0, 100}, {100, 0}, {200, 100}}, 3, 0, 1000, 0, p.x, p.y),
               topo::MathError);
  // Three points on one line: the radius is beyond any pixel.
  EXPECT_THROW(Centr(Pts{{0, 0}, {10, 10}, {20, 20}}, 3, 1, 1000, 0, p.x, p.y), topo::MathError);
}

TEST(CentrD, FindsTheCentreOfClockwisePointsOnly) {
  EXPECT_EQ(centrD(kClockwise), (Pixel{205, 205}));
  // The map point at the top-left corner with offset 0 and 2 pixels a metre.
  EXPECT_EQ(centrD(kClockwise, 2, 1100, 1900, 0), (Pixel{200, 200}));
  // The same circle in the other order gives (0, 0), not an error. KrugD and DugaD still draw such
  // points, by a second try.
  EXPECT_EQ(centrD(kCounterclockwise), (Pixel{0, 0}));
  EXPECT_EQ(centrD({onCircle(0), onCircle(0), onCircle(120)}), (Pixel{0, 0}));
  EXPECT_EQ(centrD({onCircle(0), onCircle(120)}), (Pixel{0, 0}));
  // Points on one line have parallel bisectors: no centre.
  EXPECT_EQ(centrD({{1000, 1000}, {1000, 2000}, {1000, 3000}}), (Pixel{0, 0}));
}

TEST(CircleDrawing, KrugDDrawsThroughEitherTry) {
  for (const auto& [map, scr] : {std::pair{kClockwise, kClockwiseScreen},
                                 std::pair{kCounterclockwise, kCounterclockwiseScreen}}) {
    EXPECT_EQ(drawn([&](Canvas& c) { KrugD(c, scr, 11, 0, map, kScale, kX0, kY0, kOffset); }),
              Script{"ellipse 105 105 305 305"});
    EXPECT_EQ(drawn([&](Canvas& c) { KrugD(c, scr, 0, 0, map, kScale, kX0, kY0, kOffset); }),
              Script{"arc 105 105 305 305 305 305 305 305"});
  }
  // The radius reaches ScrPts[0], wherever the other two lie.
  const Pts off{{205, 95}, {0, 0}, {0, 0}};
  // The first point lies 205 - 95 = 110 pixels above the centre (205, 205), so the box runs from
  // 95 to 315.
  EXPECT_EQ(drawn([&](Canvas& c) { KrugD(c, off, 11, 0, kClockwise, kScale, kX0, kY0, kOffset); }),
            Script{"ellipse 95 95 315 315"});
}

TEST(CircleDrawing, DugaDRunsFromPointTwoToPointZero) {
  // The box is the centre 205 plus and minus 100; the last two pairs are the start, point 2, and
  // the end, point 0. Code 2 draws an arc and code 7 a chord.
  EXPECT_EQ(drawn([](Canvas& c) {
              DugaD(c, kCounterclockwiseScreen, 2, 0, kCounterclockwise, kScale, kX0, kY0, kOffset);
            }),
            Script{"arc 105 105 305 305 292 255 205 105"});
  EXPECT_EQ(drawn([](Canvas& c) {
              DugaD(c, kClockwiseScreen, 7, 0, kClockwise, kScale, kX0, kY0, kOffset);
            }),
            Script{"chord 105 105 305 305 118 255 205 105"});
}

TEST(CircleDrawing, NoCentreShowsTheMessageAndLeavesThePenRed) {
  // The bisector halves reach three chord lengths; this circle's centre lies far beyond.
  const Map flat{{1000, 1000}, {1001, 2000}, {1000, 3000}};
  const Pts scr{{50, 60}, {0, 0}, {0, 0}};
  for (const bool arc : {false, true}) {
    MessageLog log;
    topo::RecordingCanvas rc;
    topo::Pen pen;
    pen.style = topo::PenStyle::Dash;
    rc.setPen(pen);
    // Drops the setPen made here, so the script holds just what the drawing call does.
    rc.clear();
    if (arc)
      DugaD(rc, scr, 2, 0, flat, kScale, kX0, kY0, kOffset);
    else
      KrugD(rc, scr, 11, 0, flat, kScale, kX0, kY0, kOffset);
    EXPECT_EQ(log.texts, std::vector<std::string>{kNoCentre});
    // Colour 255 and width 2 replace the pen's own, while the dash stays as the 1 at the end; the
    // default pen gives 0 there. The marker is a circle of radius 10 about the first screen point,
    // (50, 60).
    EXPECT_EQ(rc.script(), (Script{"setPen 255 2 1", "ellipse 40 50 60 70"}));
    EXPECT_EQ(rc.pen().color, 255u);
    EXPECT_EQ(rc.pen().width, 2);
  }
}

TEST(CircleDrawing, PointsOnOneLineHaveNoCentreInAnyDirection) {
  const struct {
    const char* name;
    Map map;
  } cases[] = {
      {"rising at 45 degrees", {{900, 500}, {950, 550}, {1000, 600}}},
      {"through the origin", {{0, 0}, {1, 1}, {2, 2}}},
      {"middle point first", {{950, 550}, {900, 500}, {1000, 600}}},
      {"along Y", {{1000, 1000}, {1000, 2000}, {1000, 3000}}},
      {"along X", {{1000, 2000}, {1500, 2000}, {3000, 2000}}},
      {"steep, in sheet coordinates",
       {{5412000, 612000}, {5412010.5, 612003.5}, {5412031.5, 612010.5}}},
      // 0.1 m steps have no exact binary form: on one line only to the last bit.
      {"decimal steps", {{5412000.1, 612000.1}, {5412000.2, 612000.2}, {5412000.3, 612000.3}}},
  };
  const Pts scr{{50, 60}, {70, 80}, {90, 100}};
  for (const auto& c : cases) {
    for (const bool reversed : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (reversed ? ", reversed" : ""));
      Map map = c.map;
      // Swapping the ends reverses the order, so rounding noise may not pass for a circle in
      // either direction.
      if (reversed) std::swap(map[0], map[2]);
      Pixel p;
      EXPECT_NO_THROW(p = centrD(map));
      EXPECT_EQ(p, (Pixel{0, 0}));
      for (const bool arc : {false, true}) {
        MessageLog log;
        Script script;
        EXPECT_NO_THROW(script = drawn([&](Canvas& cv) {
                          if (arc)
                            DugaD(cv, scr, 2, 0, map, kScale, kX0, kY0, kOffset);
                          else
                            KrugD(cv, scr, 0, 0, map, kScale, kX0, kY0, kOffset);
                        }));
        EXPECT_EQ(log.texts, std::vector<std::string>{kNoCentre}) << arc;
        EXPECT_EQ(script, (Script{"setPen 255 2 0", "ellipse 40 50 60 70"})) << arc;
      }
    }
  }
}

TEST(CircleDrawing, ShortArraysDrawNothing) {
  MessageLog log;
  EXPECT_TRUE(drawn([](Canvas& c) { KrugD(c, Pts{}, 11, 0, kClockwise, 1, 0, 0, 0); }).empty());
  EXPECT_TRUE(drawn([](Canvas& c) {
                DugaD(c, Pts{{1, 1}, {2, 2}}, 2, 0, kClockwise, 1, 0, 0, 0);
              }).empty());
  EXPECT_TRUE(log.texts.empty());
}

// The orientation switch of this process's own copy, with the binding set aside.
class Oriented : public ::testing::Test {
 protected:
  void SetUp() override {
    savedHandle_ = topo::hSheetdialogs;
    topo::VOrientOn = 1;
  }
  void TearDown() override {
    // The switch and the handle are globals of the process; left as they were set here, they would
    // send later tests through the transform.
    topo::VOrientOn = 0;
    topo::hSheetdialogs = savedHandle_;
  }
  topo::ModuleHandle savedHandle_ = 0;
};

TEST_F(Oriented, WithoutZemCoordIntNeitherTryFindsAPixel) {
  topo::hSheetdialogs = 0;
  EXPECT_EQ(centrD(kClockwise), (Pixel{0, 0}));
  MessageLog log;
  // The second try goes through the transform as well: without it, no pixel either way.
  for (const auto& [map, scr] : {std::pair{kClockwise, kClockwiseScreen},
                                 std::pair{kCounterclockwise, kCounterclockwiseScreen}})
    EXPECT_EQ(drawn([&](Canvas& c) { KrugD(c, scr, 11, 0, map, kScale, kX0, kY0, kOffset); }),
              (Script{"setPen 255 2 0", "ellipse 195 95 215 115"}));
  EXPECT_EQ(log.texts, (std::vector<std::string>{kNoCentre, kNoCentre}));
}

TEST_F(Oriented, BothTriesPlaceTheCircleThroughZemCoordInt) {
  topotest::Loaded dialogs("Sheetdialogs.so");
  ASSERT_NE(dialogs.sym("ZemCoordInt"), nullptr);
  // ZemCoordInt is reached through this handle, so dialogs has to live until the last drawing call
  // below.
  topo::hSheetdialogs = reinterpret_cast<topo::ModuleHandle>(dialogs.handle());
  // Half a metre a pixel, unturned, the image's top-left corner on the ground point
  // (1100, 1900): the centre (1000, 2000) is pixel (200, 200), worked out by hand.
  topo::RZemPar r{};
  r.X0 = 1100;
  r.Y0 = 1900;
  r.S = 0.5;
  r.Kx = 1;
  r.Ky = 1;
  topo::VOrient = r;
  topo::VMode = 0;
  // The plain formula would give 205 with these arguments, so 200 shows that the point went
  // through the transform.
  EXPECT_EQ(centrD(kClockwise), (Pixel{200, 200}));
  EXPECT_EQ(centrD(kCounterclockwise), (Pixel{0, 0}));
  // At half a metre a pixel the map circle would be 200 pixels in radius; the expected 100 shows
  // that the radius comes from the first screen point, not from the map.
  const Pts scr{{200, 100}, {287, 250}, {113, 250}};  // radius 100 to the first
  for (const Map& map : {kClockwise, kCounterclockwise}) {
    EXPECT_EQ(drawn([&](Canvas& c) { KrugD(c, scr, 11, 0, map, kScale, kX0, kY0, kOffset); }),
              Script{"ellipse 100 100 300 300"});
    EXPECT_EQ(drawn([&](Canvas& c) { DugaD(c, scr, 2, 0, map, kScale, kX0, kY0, kOffset); }),
              Script{"arc 100 100 300 300 113 250 200 100"});
  }
  // TearDown does not reset VOrient, so the test does.
  topo::VOrient = topo::RZemPar{};
}

struct Seen {
  int calls = 0;
  double x = 0, y = 0, l0 = 0;
  uint8_t mode = 0;
  topo::RZemPar r;
};
// fakeZemCoordInt is a plain function with no object to hold its record, so it writes here, and a
// test has to reset this first.
Seen seen;

void fakeZemCoordInt(int32_t& Px, int32_t& Py, double X, double Y, uint8_t Mode, double L0,
                     topo::RZemPar R) {
  ++seen.calls;
  seen.x = X;
  seen.y = Y;
  seen.mode = Mode;
  seen.l0 = L0;
  seen.r = R;
  Px = 11;
  Py = 22;
}

// Writes one output before it throws, so the test can see that a partial result stays with the
// caller.
void failingZemCoordInt(int32_t& Px, int32_t&, double, double, uint8_t, double, topo::RZemPar) {
  Px = 33;
  throw std::runtime_error("the transform failed");
}

TEST(ZemCoordIntCall, HandsItsArgumentsOnInTheTransformsOrder) {
  seen = {};
  topo::RZemPar r;
  r.S = 1.5;
  r.Ky = 0.25;
  r.Spare[15] = 9;
  int32_t px = 0, py = 0;
  // callZemCoordIntVia takes the mode ahead of X and Y, the transform after them; distinct values
  // expose a swap.
  topo::callZemCoordIntVia(fakeZemCoordInt, px, py, 2, 4500000.5, 300000.25, 0.75, r);
  EXPECT_EQ(seen.calls, 1);
  EXPECT_EQ(seen.x, 4500000.5);
  EXPECT_EQ(seen.y, 300000.25);
  EXPECT_EQ(seen.mode, 2);
  EXPECT_EQ(seen.l0, 0.75);
  // The record's doubles lie on 4-byte boundaries: read them by value.
  const double s = seen.r.S, ky = seen.r.Ky;
  EXPECT_EQ(s, 1.5);
  EXPECT_EQ(ky, 0.25);
  EXPECT_EQ(seen.r.Spare[15], 9);
  EXPECT_EQ(px, 11);
  EXPECT_EQ(py, 22);
}

TEST(ZemCoordIntCall, SwallowsWhatTheTransformRaisesAndDoesNothingWithoutIt) {
  int32_t px = 1, py = 2;
  EXPECT_NO_THROW(topo::callZemCoordIntVia(failingZemCoordInt, px, py, 0, 1, 2, 3, {}));
  EXPECT_EQ(px, 33);  // written before it failed
  EXPECT_EQ(py, 2);
  topo::callZemCoordIntVia(nullptr, px, py, 0, 1, 2, 3, {});
  EXPECT_EQ(px, 33);
  EXPECT_EQ(py, 2);
}

}  // namespace
