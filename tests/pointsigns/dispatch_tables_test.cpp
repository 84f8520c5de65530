// Both dispatchers against their tables: every code draws what a direct call of its
// row's routine draws with the row's arguments, every other code draws nothing, and the
// rows with two forms take each form when they should.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "canvas/recording_canvas.h"
#include "dispatch.h"
#include "dispatch_rows.h"
#include "numbers/errors.h"

namespace {

using namespace dispatchrows;
using Script = std::vector<std::string>;

using Dispatcher = void (*)(Canvas&, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, uint8_t,
                            double, double);

// The dispatcher is handed AngleDeg and not A, so comparing its drawing with a routine that was
// given a.A also checks the conversion of the angle inside the dispatcher.
Script viaDispatcher(Dispatcher z, const Args& a) {
  topo::RecordingCanvas rc;
  z(rc, a.Code, a.X, a.Y, a.Size, a.D, a.E, a.Flags, a.GSize, a.AngleDeg);
  return rc.script();
}

Script direct(Direct d, const Args& a) {
  topo::RecordingCanvas rc;
  d(rc, a);
  return rc.script();
}

// The order matters: TheTablesHoldTheirCodesOnceEach takes index 0 as the plain table and index 1
// as the "5" table.
const struct Table {
  const char* name;
  Dispatcher dispatcher;
  std::span<const Row> rows;
} kTables[] = {{"Znchk", Znchk, kZnchkRows}, {"Znchk5Prn", Znchk5Prn, kZnchk5Rows}};

// A set drops repeated codes, which the duplicate check relies on, and keeps them sorted, so
// *rbegin() is the table's largest code.
std::set<int32_t> codesOfTable(const Table& t) {
  std::set<int32_t> all;
  for (const Row& r : t.rows)
    for (int32_t c : codesOf(r.codes)) all.insert(c);
  return all;
}

// Two sets of arguments, so that two arguments swapped cannot agree by chance.
const Args kArgSets[] = {
    Args{},
    [] {
      // The values differ from one another, X is negative, and -135 degrees gives a negative sine
      // and cosine, so a lost sign shows as well as a swap. Code stays unset because the loop
      // below writes it.
      Args a = withAngle(Args{}, -135.0);
      a.X = -40, a.Y = 75, a.Size = 9, a.D = 3, a.E = 4, a.GSize = 5.5;
      return a;
    }(),
};

TEST(Dispatchers, EveryCodeDrawsItsRowsRoutineWithTheRowsArguments) {
  for (const Table& t : kTables) {
    for (const Row& r : t.rows) {
      for (int32_t code : codesOf(r.codes)) {
        for (Args a : kArgSets) {
          a.Code = code;
          const Script want = direct(r.draw, a);
          // Without this check, a row whose routine draws nothing would agree with a dispatcher
          // that ignores the code, and the comparison after it would prove nothing.
          EXPECT_FALSE(want.empty()) << t.name << " " << code;
          EXPECT_EQ(viaDispatcher(t.dispatcher, a), want) << t.name << " code " << code;
        }
      }
    }
  }
}

TEST(Dispatchers, TheTablesHoldTheirCodesOnceEach) {
  // 432 codes in the "5" table, 66 of them also in the plain one.
  for (const Table& t : kTables) {
    // The sum counts a code once for each row that holds it, the set once in all. Rows {1, 2} and
    // {2, 3} would give 4 against 3.
    size_t listed = 0;
    for (const Row& r : t.rows) listed += codesOf(r.codes).size();
    EXPECT_EQ(codesOfTable(t).size(), listed) << t.name << " lists a code twice";
  }
  const std::set<int32_t> plain = codesOfTable(kTables[0]), five = codesOfTable(kTables[1]);
  EXPECT_EQ(five.size(), 432u);
  size_t shared = 0;
  // count() on a set is 0 or 1, so the sum is the size of the intersection.
  for (int32_t c : five) shared += plain.count(c);
  EXPECT_EQ(shared, 66u);
}

TEST(Dispatchers, CodesOutsideTheTableDrawNothing) {
  for (const Table& t : kTables) {
    const std::set<int32_t> codes = codesOfTable(t);
    // The ends of the int32_t range catch a lookup whose arithmetic on the code overflows. The
    // loop below adds the gaps between the table's codes and a stretch on both sides of them.
    std::vector<int32_t> probes = {INT_MIN, INT_MIN + 1, -1000, INT_MAX, INT_MAX - 1, 100000};
    for (int32_t c = -20; c <= *codes.rbegin() + 200; ++c) probes.push_back(c);
    for (int32_t c : probes) {
      if (codes.count(c) != 0) continue;
      Args a;
      a.Code = c;
      // All flag bits set and E = 1 ask for the alternative forms, so a stray code that drew
      // something just in such a form would show up too.
      a.Flags = 0xFF;
      a.E = 1;
      EXPECT_TRUE(viaDispatcher(t.dispatcher, a).empty()) << t.name << " code " << c;
    }
  }
}

TEST(Dispatchers, FlagsBitZeroChoosesTheForm) {
  const struct {
    Dispatcher z;
    int32_t code;
    // The routine in set is expected when bit 0 of Flags is 1, the one in clear when it is 0.
    Direct set, clear;
  } cases[] = {
      {Znchk, 2612, [](Canvas& c, const Args& a) { disc(c, a, a.Size); },
       [](Canvas& c, const Args& a) { ring(c, a, 2 * a.Size); }},
      {Znchk, 2614, [](Canvas& c, const Args& a) { ZnStemZigzag(c, a.X, a.Y, a.Size); },
       [](Canvas& c, const Args& a) { ring(c, a, a.Size / 3); }},
      {Znchk, 2713, [](Canvas& c, const Args& a) { ZnDotStemHorns(c, a.X, a.Y, a.Size / 2); },
       [](Canvas& c, const Args& a) { PrnZaboloch5(c, a.X, a.Y, a.Size); }},
      {Znchk5Prn, 4120, [](Canvas& c, const Args& a) { disc(c, a, a.Size); },
       [](Canvas& c, const Args& a) { ring(c, a, 2 * a.Size); }},
      {Znchk5Prn, 4130, [](Canvas& c, const Args& a) { ZnBarSCurve(c, a.X, a.Y, a.Size); },
       [](Canvas& c, const Args& a) { ring(c, a, a.Size / 2); }},
  };
  for (const auto& k : cases) {
    // 2 and 0xFE are non-zero with bit 0 clear, so a dispatcher that tested Flags != 0 instead of
    // the bit would fail on them. Likewise 3 and 0xFF must draw the same as 1.
    for (uint8_t flags : {0, 1, 2, 3, 0xFE, 0xFF}) {
      // 5 and 7 leave a remainder when halved or divided by three (7 / 2 = 3, 5 / 3 = 1), so the
      // truncation is compared too; 12 divides evenly.
      for (int32_t size : {5, 7, 12}) {
        Args a;
        a.Code = k.code, a.Flags = flags, a.Size = size;
        const Script want = direct((flags & 1) ? k.set : k.clear, a);
        EXPECT_EQ(viaDispatcher(k.z, a), want) << k.code << " flags " << int(flags);
      }
    }
  }
  // Worked cases: Size 7 gives an open circle of radius 7 div 3 = 2, Size 5 one of 5 div 2.
  Args a;
  // Flags keeps its default here, and the expected circle is the form for a clear bit 0. A default
  // with that bit set would break both worked cases.
  a.X = 0, a.Y = 0, a.Size = 7, a.Code = 2614;
  EXPECT_EQ(viaDispatcher(Znchk, a), Script{"arc -2 -2 2 2 2 2 2 2"});
  a.Size = 5, a.Code = 4130;
  EXPECT_EQ(viaDispatcher(Znchk5Prn, a), Script{"arc -2 -2 2 2 2 2 2 2"});
}

TEST(Dispatchers, WavesOnlyWhenEIsOne) {
  const auto spike = [](const Args& a, uint8_t waves) {
    topo::RecordingCanvas rc;
    ZnSpikeWaves(rc, a.X, a.Y, a.Size, a.A, waves);
    return rc.script();
  };
  for (int32_t code : {360, 361}) {
    // 2 and -1 rule out a test for non-zero. 257 has the low byte 1, so narrowing E to uint8_t
    // before comparing it would wrongly bring the waves.
    for (int32_t e : {1, 0, 2, -1, 257}) {
      Args a;
      a.Code = code, a.E = e, a.Size = 30;
      EXPECT_EQ(viaDispatcher(Znchk, a), spike(a, e == 1 ? 1 : 0)) << code << " E " << e;
    }
  }
  Args a;
  a.Size = 30, a.E = 1;
  EXPECT_NE(spike(a, 1), spike(a, 0));  // the two forms do differ at this size
  // The "5" table passes no waves, whatever E is.
  a.Code = 741;
  EXPECT_EQ(viaDispatcher(Znchk5Prn, a), spike(a, 0));
}

TEST(Dispatchers, OnlyADenominatorAbove10000ChoosesTheBarredRectangle) {
  // The denominator is a global that other tests read too, hence the restore at the end. EXPECT_EQ
  // does not leave the function, so a failed comparison still reaches it.
  const double saved = topo::VDenom;
  for (int32_t code : {621, 622, 3890}) {
    // 10000 itself belongs to the plain form. 10000.0001 shows that the limit is compared without
    // rounding, and -20000 that the sign counts.
    for (double denom : {0.0, -20000.0, 10000.0, 10000.0001, 25000.0}) {
      topo::VDenom = denom;
      Args a;
      a.Code = code;
      topo::RecordingCanvas want;
      if (denom > 10000.0)
        ZnRectMidBar(want, a.X, a.Y, a.Size, a.E, a.A);
      else
        ZnSquareX(want, a.X, a.Y, a.Size, a.A);
      EXPECT_EQ(viaDispatcher(Znchk, a), want.script()) << code << " VDenom " << denom;
    }
  }
  topo::VDenom = saved;
}

TEST(Dispatchers, WorkedCases) {
  Args a;
  a.X = 10, a.Y = 10, a.GSize = 2.5;
  // 2.5 about the centre 10 gives 8 and 12, as halves going to the even neighbour do; rounding
  // them away from zero would put the far side at 13.
  for (int32_t code : {12, 1390, 2291, 2294, 2404, 2405, 2611, 2780}) {
    a.Code = code;
    EXPECT_EQ(viaDispatcher(Znchk, a), Script{"ellipse 8 8 12 12"}) << code;
  }
  // The W of code 400.
  Args w;
  w.Code = 400, w.X = 0, w.Y = 0, w.Size = 6, w.E = 2;
  EXPECT_EQ(viaDispatcher(Znchk5Prn, w),
            (Script{"moveTo -4 2", "lineTo -3 -2", "lineTo 0 2", "lineTo 3 -2", "lineTo 4 2"}));
  // Code 520: a manhole in a circle twice its size in the "5" table, a mark on a post in
  // the plain one.
  Args m;
  m.Code = 520, m.X = 0, m.Y = 0, m.Size = 4;
  topo::RecordingCanvas luk;
  PrnLuk(luk, 0, 0, 4);
  Script want = luk.script();
  // Scripts are compared in order, so the circle of radius 2 * 4 = 8 has to come after the
  // manhole's own calls.
  want.push_back("arc -8 -8 8 8 8 8 8 8");
  EXPECT_EQ(viaDispatcher(Znchk5Prn, m), want);
  topo::RecordingCanvas mark;
  ZnMarkOnPost(mark, 0, 0, 4, m.E, 520, m.A);
  EXPECT_EQ(viaDispatcher(Znchk, m), mark.script());
}

TEST(Dispatchers, DegreeRoutinesReceiveTheDegreesThemselves) {
  for (int32_t code : {1101, 1103, 1104, 1110, 1111, 1112, 1113}) {
    const Args a = [code] {
      // 90 degrees is about 1.57 radians, so a routine that got the wrong unit would hardly turn
      // and its drawing would differ. At angle 0 both units agree and the test could not tell them
      // apart.
      Args x = withAngle(Args{}, 90.0);
      x.Code = code;
      return x;
    }();
    topo::RecordingCanvas asRadians;
    // Keep these branches in step with the list of codes: a code without a branch leaves asRadians
    // empty, and the inequality below would then hold for whatever the dispatcher draws.
    if (code == 1101 || code == 1104) ZnBannerOnPost(asRadians, a.X, a.Y, a.GSize, a.A);
    if (code == 1103) ZnTwoBannersOnPost(asRadians, a.X, a.Y, a.GSize, a.A);
    if (code == 1110 || code == 1111) ZnHornLeft(asRadians, a.X, a.Y, a.GSize, a.A);
    if (code == 1112) ZnHornLeftBase(asRadians, a.X, a.Y, a.GSize, a.A);
    if (code == 1113) ZnTwoHorns(asRadians, a.X, a.Y, a.GSize, a.A);
    EXPECT_NE(viaDispatcher(Znchk5Prn, a), asRadians.script()) << code;
  }
}

TEST(Dispatchers, ANonFiniteAngleFailsOnlyWhereItIsUsed) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  Args a = withAngle(Args{}, nan);
  a.Code = 30;  // a turned square with a dot in both tables
  EXPECT_THROW(viaDispatcher(Znchk, a), topo::MathError);
  EXPECT_THROW(viaDispatcher(Znchk5Prn, a), topo::MathError);
  a.Code = 70;  // an upright ring with an X in the plain table
  Args upright = a;
  upright.AngleDeg = 0, upright.A = 0;
  // The angle in a is still NaN, so equal drawings show that this code neither converts the angle
  // nor passes it into a coordinate.
  EXPECT_EQ(viaDispatcher(Znchk, a), viaDispatcher(Znchk, upright));
  a.GSize = std::numeric_limits<double>::infinity();
  a.Code = 1;  // a cross of real size
  EXPECT_THROW(viaDispatcher(Znchk, a), topo::MathError);
}

}  // namespace
