/*
 * Tests flags, banners, horns and dials that stand on a post, with the post rising towards
 * negative y. The table gives literal scripts for chosen sizes, and the tests after it check the
 * angle unit, the symmetry of the two horns and the refusal of angles that are not finite. Angle
 * units are mixed here: the banner and horn routines take degrees, while the dial takes radians,
 * so a quarter turn is written 90 in some calls and M_PI / 2 in others.
 */
#include <cmath>
#include <cstdio>

#include "catalogue_second_cases.h"
#include "signs_on_posts.h"

namespace {

using namespace cat2;
using namespace topo::ps;

// The banner of size 10 upright at (0, 0): c = 5, d = 32, e = 12, f = 8, g = 18.
const Script kBanner10 = cat({path({{0, -5}, {0, -35}}), path({{0, -32}, {15, -32}}),
                              path({{12, -32}, {12, -20}, {8, -18}, {5, -20}, {5, -32}})});

TEST(SignsOnPosts, DrawTheirEntries) {
  // In the double symbols the post is drawn once, and the second half follows with x negated and y
  // kept. The dial shows two turns in one: its centre (-15, -30) goes to (30, -15) at a quarter
  // turn, and the first mark offset (-3, -3) goes to (3, -3), which together give (33, -18).
  const Case cases[] = {
      {"banner of size 10: the point reaches v = -18, the banner spans u = 5 to 12",
       [](topo::Canvas& c) { ZnBannerOnPost(c, 0, 0, 10, 0); }, kBanner10},
      {"banner at 90 degrees: the post points to +x",
       [](topo::Canvas& c) { ZnBannerOnPost(c, 0, 0, 10, 90); },
       cat({path({{5, 0}, {35, 0}}), path({{32, 0}, {32, 15}}),
            path({{32, 12}, {20, 12}, {18, 8}, {20, 5}, {32, 5}})})},
      {"two banners: the banner, then its mirror left of the post",
       [](topo::Canvas& c) { ZnTwoBannersOnPost(c, 0, 0, 10, 0); },
       cat({kBanner10, path({{0, -32}, {-15, -32}}),
            path({{-12, -32}, {-12, -20}, {-8, -18}, {-5, -20}, {-5, -32}})})},
      {"crossbar of S = 30: foot 5 long, bar from u = 4 to -4 at v = -24",
       [](topo::Canvas& c) { ZnPostCrossbar(c, 0, 0, 30, 0); },
       cat({path({{5, 0}, {0, 0}, {0, -30}}), path({{4, -24}, {-4, -24}})})},
      {"pennant of size 10: c = 5 and dots of radius Round(0.75) = 1",
       [](topo::Canvas& c) { ZnPennantTwoDots(c, 0, 0, 10, 0); },
       cat({path({{-5, 0}, {5, 0}}),
            path({{0, 0}, {0, -40}, {20, -40}, {20, -25}, {15, -20}, {10, -25}, {10, -40}}),
            disc(1, 15, -35), disc(1, 15, -25)})},
      {"left horn on a base, size 10: c = 2, post to -20, base from -6 to 6",
       [](topo::Canvas& c) { ZnHornLeftBase(c, 0, 0, 10, 0); },
       cat({path({{0, 0}, {0, -20}}),
            path({{0, -14},
                  {-4, -14},
                  {-6, -18},
                  {-8, -20},
                  {-10, -20},
                  {-10, -8},
                  {-8, -8},
                  {-6, -10},
                  {-4, -14}}),
            path({{-6, 0}, {6, 0}})})},
      {"two horns: the right horn with its post, then the left horn alone",
       [](topo::Canvas& c) { ZnTwoHorns(c, 0, 0, 10, 0); },
       cat({path({{0, -6}, {0, -30}}),
            path({{0, -21},
                  {6, -21},
                  {9, -27},
                  {12, -30},
                  {15, -30},
                  {15, -12},
                  {12, -12},
                  {9, -15},
                  {6, -21}}),
            path({{0, -21},
                  {-6, -21},
                  {-9, -27},
                  {-12, -30},
                  {-15, -30},
                  {-15, -12},
                  {-12, -12},
                  {-9, -15},
                  {-6, -21}})})},
      {"dial of size 10: the angle mark points at the dial's centre",
       [](topo::Canvas& c) { ZnRingPostDial(c, 0, 0, 10, 0); },
       cat({ring(5, 0, 0), path({{0, -5}, {0, -35}}), path({{0, -30}, {-5, -30}}),
            ring(9, -15, -30), path({{-18, -33}, {-15, -30}, {-18, -27}})})},
      {"dial at a quarter turn: the mark is turned about the turned dial centre",
       [](topo::Canvas& c) { ZnRingPostDial(c, 0, 0, 10, M_PI / 2); },
       cat({ring(5, 0, 0), path({{5, 0}, {35, 0}}), path({{30, 0}, {30, -5}}), ring(9, 30, -15),
            path({{33, -18}, {30, -15}, {27, -18}})})},
      {"box flag hangs 3T wide and 2T high from the top",
       [](topo::Canvas& c) { ZnPostBox(c, 0, 0, 20, 3, 0); },
       path({{3, 0}, {0, 0}, {0, -20}, {9, -20}, {9, -14}, {0, -14}})},
      {"filled flag on a post of 4S", [](topo::Canvas& c) { ZnFlagFilled(c, 0, 0, 5, 0); },
       cat({path({{-2, 0}, {2, 0}}), path({{0, 0}, {0, -20}}),
            polygon({{0, -20}, {5, -20}, {5, -15}, {0, -15}})})},
  };
  expectCases(cases);
}

TEST(SignsOnPosts, TheBannersAndHornsTakeDegrees) {
  // Pi/2 given where degrees are due turns the symbol by only about 1.57 degrees.
  const Script slight = drawn([](topo::Canvas& c) { ZnBannerOnPost(c, 0, 0, 10, M_PI / 2); });
  // The post top stands at (0, -35) when upright. A turn of 1.57 degrees moves it by 35 * sin(1.57
  // degrees), about 0.96, so x rounds to 1 while y still rounds to -35. Read as radians, the same
  // argument would put it at (35, 0).
  EXPECT_NE(slight, kBanner10);
  EXPECT_EQ(slight[1], "lineTo 1 -35");
  // The horn's post starts 6 above the point for size 10, so a true quarter turn brings its first
  // vertex to (6, 0).
  EXPECT_EQ(drawn([](topo::Canvas& c) { ZnHornLeft(c, 0, 0, 10, 90); })[0], "moveTo 6 0");
}

// Both horns must issue the same operations in the same order for this pairing by index to work.
// Size 13 does not divide evenly, so the mirror holds only if offsets to the left round to the
// same magnitude as those to the right.
TEST(SignsOnPosts, TheLeftHornIsTheMirrorOfTheRight) {
  const Script right = drawn([](topo::Canvas& c) { ZnHornRight(c, 0, 0, 13, 0); });
  const Script left = drawn([](topo::Canvas& c) { ZnHornLeft(c, 0, 0, 13, 0); });
  // Must stop the test on a mismatch, because the loop below indexes left by the length of right.
  ASSERT_EQ(right.size(), left.size());
  for (size_t i = 0; i < right.size(); ++i) {
    int xr, yr, xl, yl;
    char opr[16], opl[16];
    // The integers are uninitialised until sscanf has filled all three fields, so a short parse
    // has to end the test before they are compared. The width 15 leaves room for the terminating
    // zero in the 16-byte buffers.
    ASSERT_EQ(std::sscanf(right[i].c_str(), "%15s %d %d", opr, &xr, &yr), 3);
    ASSERT_EQ(std::sscanf(left[i].c_str(), "%15s %d %d", opl, &xl, &yl), 3);
    EXPECT_STREQ(opr, opl);
    EXPECT_EQ(xl, -xr) << i;
    EXPECT_EQ(yl, yr) << i;
  }
}

// NAN and INFINITY stay non-finite when scaled from degrees to radians, so the unit a routine
// takes makes no difference here. The shared canvas must still be empty after both calls.
TEST(SignsOnPosts, ANonFiniteAngleRaisesBeforeAnythingIsDrawn) {
  topo::RecordingCanvas rc;
  EXPECT_THROW(ZnBannerOnPost(rc, 0, 0, 10, NAN), topo::MathError);
  EXPECT_THROW(ZnPostHook(rc, 0, 0, 10, INFINITY), topo::MathError);
  EXPECT_TRUE(rc.calls().empty());
}

}  // namespace
