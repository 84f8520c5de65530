/*
 * Parses sheet names and checks the corner coordinates, zone and central meridian that come of
 * them, or the one message of a refusal. A table of worked cases runs through both parsers, the
 * international one and that of the local grid. The parsers leave their results in globals of topo
 * that outlive the call, so some later tests parse a good sheet first and then look at what a
 * refused one changes. The last tests free and load the geocalc library between or within calls,
 * and count how often its functions are looked up.
 */
#include <gtest/gtest.h>

#include <optional>

#include "dvarglob.h"
#include "sheet_support.h"
#include "trapezium.h"

namespace {

using sheettest::MessageLog;
using sheettest::rad;

// An angle in degrees, minutes and seconds; the parts left out are zero, so {52, 40} is 52°40' and
// {41, 52, 30} is 41°52'30".
struct Dms {
  double d, m = 0, s = 0;
  double r() const { return rad(d, m, s); }
};

// A refused name ends its entry at the message, and the fields after it stay zero and unread.
struct Case {
  bool local;
  int32_t scale;
  const char* nomen;
  const char* message;  // nullptr: accepted
  Dms south{0}, north{0}, west{0}, east{0};
  double zone = 0, meridian = 0;  // checked when the sheet is accepted
};

// N is the 14th letter, so its row starts at 13 * 4 = 52 degrees, and column 37 at (37 - 31) * 6 =
// 36. Sheet 144 is the last of 12 rows of 20' and 12 columns of 30': 52° to 52°20' and 41°30' to
// 42°. Its quarter Б is the north-eastern one, в within that the south-western, and 4 within that
// the south-eastern, which leaves 52°10' to 52°12'30" and 41°48'45" to 41°52'30".
const Case kCases[] = {
    // The international sheets, worked cases of every scale.
    {false, 1000000, "N-37", nullptr, {52}, {56}, {36}, {42}, 7, 39},
    {false, 1000000, "n-37", nullptr, {52}, {56}, {36}, {42}, 7, 39},
    {false, 500000, "N-37-Б", nullptr, {54}, {56}, {39}, {42}, 7, 39},
    {false, 500000, "N-37-В", nullptr, {52}, {54}, {36}, {39}, 7, 39},
    {false, 200000, "N-37-36", nullptr, {52}, {52, 40}, {41}, {42}, 7, 39},
    {false, 200000, "N-37-1", nullptr, {55, 20}, {56}, {36}, {37}, 7, 39},
    {false, 100000, "N-37-1", nullptr, {55, 40}, {56}, {36}, {36, 30}, 7, 39},
    {false, 100000, "N-37-12", nullptr, {55, 40}, {56}, {41, 30}, {42}, 7, 39},
    {false, 100000, "N-37-144", nullptr, {52}, {52, 20}, {41, 30}, {42}, 7, 39},
    {false, 100000, "N-37-12а", nullptr, {55, 40}, {56}, {41, 30}, {42}, 7, 39},
    {false, 300000, "N-37-12а", nullptr, {55, 40}, {56}, {41, 30}, {42}, 7, 39},
    {false, 100000, "O-38-13", nullptr, {59, 20}, {59, 40}, {42}, {42, 30}, 8, 45},
    // The last row and the last column, and both in lower case.
    {false, 1000000, "V-37", nullptr, {84}, {88}, {36}, {42}, 7, 39},
    {false, 1000000, "N-60", nullptr, {52}, {56}, {174}, {180}, 30, 177},
    {false, 100000, "v-60-12", nullptr, {87, 40}, {88}, {179, 30}, {180}, 30, 177},
    {false, 1000000, "a-31", nullptr, {0}, {4}, {0}, {6}, 1, 3},
    {false, 50000, "N-37-144-АБ", nullptr, {52, 10}, {52, 20}, {41, 30}, {41, 45}, 7, 39},
    {false, 50000, "N-37-144-Г", nullptr, {52}, {52, 10}, {41, 45}, {42}, 7, 39},
    {false, 25000, "N-37-144-Б-в", nullptr, {52, 10}, {52, 15}, {41, 45}, {41, 52, 30}, 7, 39},
    {false,
     10000,
     "N-37-144-Б-в-4",
     nullptr,
     {52, 10},
     {52, 12, 30},
     {41, 48, 45},
     {41, 52, 30},
     7,
     39},
    {false,
     10000,
     "N-37-144-А-а-1",
     nullptr,
     {52, 17, 30},
     {52, 20},
     {41, 30},
     {41, 33, 45},
     7,
     39},
    // The local grid.
    {true, 100000, "19-38", nullptr, {34, 30}, {34, 50}, {56, 1}, {56, 31}, 10, 57},
    {true, 100000, "20-46", nullptr, {34, 50}, {35, 10}, {60, 1}, {60, 31}, 11, 63},
    {true, 200000, "19-75", nullptr, {34, 30}, {34, 50}, {74, 31}, {75, 1}, 13, 75},
    {true, 10000, "19-38-Г-г-4", nullptr, {34, 30}, {34, 32, 30}, {56, 27, 15}, {56, 31}, 10, 57},
    // Positions count UTF-16 units of the decoded text: a Cyrillic letter or a euro sign
    // is one, a character beyond U+FFFF two, each byte of a broken sequence one U+FFFD
    // (E2 82, in octal, is a cut euro sign), and a byte order mark that opens the text
    // none.
    {false, 1000000, "NП37", nullptr, {52}, {56}, {36}, {42}, 7, 39},
    {false, 1000000, "N€37", nullptr, {52}, {56}, {36}, {42}, 7, 39},
    {false, 1000000, "\uFEFFN-37", nullptr, {52}, {56}, {36}, {42}, 7, 39},
    {false, 1000000, "N😀37", "Ошибка в номенклатуре масштаба 1:1 000 000"},
    {false, 1000000, "N\342\20237", "Ошибка в номенклатуре масштаба 1:1 000 000"},
    {false, 500000, "N-37-\xD0", "Буква должна быть русская(А,Б,В,Г-заглавная"},
    {true, 100000, "19П38", nullptr, {34, 30}, {34, 50}, {56, 1}, {56, 31}, 10, 57},
    {true, 100000, "19😀38", "Ошибка в номенклатуре масштаба 1:100 000"},
    // Refusals of the international parser.
    {false, 100000, "", "Первая буква должна быть латинская"},
    {false, 100000, "Н-37-1", "Первая буква должна быть латинская"},
    {false, 100000, "N-29-1", "Ошибка в номенклатуре масштаба 1:1 000 000"},
    {false, 100000, "N", "Ошибка в номенклатуре масштаба 1:1 000 000"},
    {false, 500000, "N-37", "Номенклатура не соответствует масштабу"},
    {false, 500000, "N-37-Д", "Буква должна быть русская(А,Б,В,Г-заглавная"},
    {false, 500000, "N-37-АБ", "Номер листа должен быть в пределах 1..144."},
    {false, 200000, "N-37", "Номенклатура не соответствует масштабу"},
    {false, 200000, "N-37-37", "Номер листа должен быть в пределах 1..36."},
    {false, 200000, "N-37-0", "Номер листа должен быть в пределах 1..36."},
    {false, 100000, "N-37", "Номенклатура не соответствует масштабу 1:100 000"},
    {false, 100000, "N-37-145", "Номер листа должен быть в пределах 1..144."},
    {false, 100000, "N-37-x", "Номер листа должен быть в пределах 1..144."},
    {false, 50000, "N-37-144", "Номенклатура не соответствует масштабу"},
    {false, 50000, "N-37-144-Д", "Буква должна быть русская(А,Б,В,Г-заглавная"},
    {false, 50000, "N-37-144-а", "Буква должна быть русская(А,Б,В,Г-заглавная"},
    {false, 25000, "N-37-144-А", "Номенклатура не соответствует масштабу"},
    {false, 25000, "N-37-144-А-д", "Буква должна быть русская(а,б,в,г)"},
    {false, 10000, "N-37-144-А-а", "Номенклатура не соответствует масштабу"},
    {false, 10000, "N-37-144-А-а-5", "Номер листа должен быть в пределах 1..4."},
    {false, 10000, "N-37-144-А-а-0", "Номер листа должен быть в пределах 1..4."},
    // Refusals of the local grid.
    {true, 100000, "18-38", "Ошибка в номенклатуре масштаба 1:100 000"},
    {true, 100000, "19-37", "Ошибка в номенклатуре масштаба 1:100 000"},
    {true, 100000, "", "Ошибка в номенклатуре масштаба 1:100 000"},
    {true, 100000, "19-76", "Ошибка в номенклатуре масштаба 1:100 000"},
    {true, 50000, "19-38", "Номенклатура не соответствует масштабу"},
    {true, 50000, "19-38-Д", "Буква должна быть русская(А,Б,В,Г-заглавная"},
    {true, 25000, "19-38-А-Г", "Буква должна быть русская(а,б,в,г)"},
    {true, 10000, "19-38-А-а-9", "Номер листа должен быть в пределах 1..4."},
};

// The library must be loaded for these cases: without it an accepted name gives zeros for its
// edges.
class Nomenclature : public sheettest::WithGeocalc, public ::testing::WithParamInterface<Case> {};

TEST_P(Nomenclature, SetsTheEdgesOrRefusesWithItsMessage) {
  const Case& c = GetParam();
  MessageLog log;
  // Neither 0 nor 1, so a parser that leaves the flag unset fails in either branch.
  uint8_t ok = 7;
  if (c.local)
    topo::ParseNomenLocal(c.scale, c.nomen, ok);
  else
    topo::ParseNomen(c.scale, c.nomen, ok);
  if (c.message != nullptr) {
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(log.texts, std::vector<std::string>{c.message});
    return;
  }
  EXPECT_EQ(ok, 1);
  // front() is evaluated only when the check fails, that is, when there is a text to show.
  EXPECT_TRUE(log.texts.empty()) << log.texts.front();
  // In radians; on the ground about six thousandths of a millimetre.
  constexpr double kTol = 1e-12;
  // Corners run south-west, north-west, north-east, south-east: latitudes 0 and 3 are the southern
  // edge, longitudes 0 and 1 the western.
  EXPECT_NEAR(topo::CornerB[0], c.south.r(), kTol);
  EXPECT_NEAR(topo::CornerB[1], c.north.r(), kTol);
  EXPECT_NEAR(topo::CornerL[0], c.west.r(), kTol);
  EXPECT_NEAR(topo::CornerL[2], c.east.r(), kTol);
  // Each edge is held in both of its corners.
  EXPECT_EQ(topo::CornerB[3], topo::CornerB[0]);
  EXPECT_EQ(topo::CornerB[2], topo::CornerB[1]);
  EXPECT_EQ(topo::CornerL[1], topo::CornerL[0]);
  EXPECT_EQ(topo::CornerL[3], topo::CornerL[2]);
  // The zone is a whole number, compared exactly: column 37 gives 37 - 30 = 7, and its meridian is
  // 7 * 6 - 3 = 39 degrees.
  EXPECT_EQ(topo::SheetZone, c.zone);
  EXPECT_NEAR(topo::VL0, rad(c.meridian), kTol);
}

INSTANTIATE_TEST_SUITE_P(WorkedCasesAndRefusals, Nomenclature, ::testing::ValuesIn(kCases));

using NomenclatureState = sheettest::WithGeocalc;

TEST_F(NomenclatureState, ARefusalKeepsWhatTheParserWroteBeforeIt) {
  MessageLog log;
  uint8_t ok = 0;
  topo::ParseNomen(100000, "N-37-144", ok);
  const auto b = topo::CornerB;
  const auto l = topo::CornerL;
  // Zone and meridian come before the sheet number is checked.
  topo::ParseNomen(100000, "O-38-145", ok);
  // Number 145 is beyond the 144 sheets, but column 38 has already set zone 38 - 30 = 8 and
  // meridian 8 * 6 - 3 = 45, while the edges are still those of N-37-144. After a refusal the
  // globals can thus belong to two sheets.
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(topo::SheetZone, 8);
  EXPECT_NEAR(topo::VL0, rad(45), 1e-12);
  EXPECT_EQ(topo::CornerB, b);
  EXPECT_EQ(topo::CornerL, l);
}

TEST_F(NomenclatureState, RowsBeyondVAndColumnsBeyond60AreRefusedBeforeAnythingIsSet) {
  // W is the first letter after V, and [ follows Z in ASCII. A bad column is reported with the 1:1
  // 000 000 message at finer scales too, because row and column are checked before the rest of the
  // name.
  const struct {
    int32_t scale;
    const char* nomen;
    const char* message;
  } cases[] = {
      {100000, "Z-99-1", "Первая буква должна быть латинская"},
      {1000000, "W-37", "Первая буква должна быть латинская"},
      {1000000, "w-37", "Первая буква должна быть латинская"},
      {1000000, "[-37", "Первая буква должна быть латинская"},
      {1000000, "z-37", "Первая буква должна быть латинская"},
      {1000000, "N-61", "Ошибка в номенклатуре масштаба 1:1 000 000"},
      {100000, "N-99-1", "Ошибка в номенклатуре масштаба 1:1 000 000"},
      {10000, "V-61-144-А-а-1", "Ошибка в номенклатуре масштаба 1:1 000 000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nomen);
    uint8_t ok = 7;
    {
      // A log of its own in a block of its own, so that the baseline parse does not mix with the
      // texts checked below.
      MessageLog quiet;
      topo::ParseNomen(100000, "N-37-144", ok);
      ASSERT_EQ(ok, 1);
    }
    const auto b = topo::CornerB;
    const auto l = topo::CornerL;
    const double zone = topo::SheetZone, meridian = topo::VL0;
    MessageLog log;
    topo::ParseNomen(c.scale, c.nomen, ok);
    EXPECT_EQ(ok, 0);
    EXPECT_EQ(log.texts, std::vector<std::string>{c.message});
    EXPECT_EQ(topo::CornerB, b);
    EXPECT_EQ(topo::CornerL, l);
    EXPECT_EQ(topo::SheetZone, zone);
    EXPECT_EQ(topo::VL0, meridian);
  }
}

TEST_F(NomenclatureState, ALocalColumnBeyondTheGridKeepsTheMeridianUntouched) {
  // Such a column has no axial meridian; the earlier one must not be taken for degrees
  // and converted again.
  MessageLog log;
  uint8_t ok = 0;
  topo::ParseNomen(1000000, "N-37", ok);
  ASSERT_EQ(ok, 1);
  topo::ParseNomenLocal(100000, "19-80", ok);
  EXPECT_EQ(ok, 0);
  EXPECT_EQ(log.texts, std::vector<std::string>{"Ошибка в номенклатуре масштаба 1:100 000"});
  // A second conversion would take 0.6807 radians for degrees and leave about 0.0119.
  EXPECT_NEAR(topo::VL0, rad(39), 1e-12);
  EXPECT_EQ(topo::SheetZone, 7);
}

TEST_F(NomenclatureState, WithoutGeocalcTheMissingConversionSaysSoOnceAndTheCornersAreZero) {
  topo::freeGeocalc();
  MessageLog log;
  uint8_t ok = 0;
  topo::ParseNomen(100000, "N-37-144", ok);
  // The flag speaks for the name alone: it is 1 although every angle came out as zero.
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(topo::VL0, 0.0);
  for (double v : topo::CornerB) EXPECT_EQ(v, 0.0);
  for (double v : topo::CornerL) EXPECT_EQ(v, 0.0);
  // Six conversions, one message: the missing function is named once, and not again
  // while the binding stays as it is.
  EXPECT_EQ(log.texts, std::vector<std::string>{"Нет Function Rad2"});
  topo::ParseNomenLocal(10000, "19-38-А-а-1", ok);
  EXPECT_EQ(ok, 1);
  // The other parser shares the once-only message, so the count stays at one.
  EXPECT_EQ(log.texts.size(), 1u);
}

// A library freed and loaded again between two calls is found afresh, and one freed in
// the middle of a call is not called through an address kept from before.
TEST_F(NomenclatureState, ALibraryFreedAndLoadedAgainIsFoundAfresh) {
  MessageLog log;
  uint8_t ok = 0;
  topo::freeGeocalc();
  topo::ParseNomen(100000, "N-37-144", ok);
  EXPECT_EQ(topo::CornerB[1], 0.0);
  topo::loadGeocalc();
  topo::ParseNomen(100000, "N-37-144", ok);
  EXPECT_NEAR(topo::CornerB[1], rad(52, 20), 1e-12);
  EXPECT_NEAR(topo::CornerL[0], rad(41, 30), 1e-12);
  {
    // Stands for a call in progress, during which a function once found is kept for reuse. Freeing
    // the library in this scope must still drop the kept address, and loading it again must lead
    // to a new lookup.
    const topo::GeocalcCall call;
    EXPECT_NEAR(topo::CallRad2(1, 0, 0), rad(1), 1e-15);
    topo::freeGeocalc();
    EXPECT_EQ(topo::CallRad2(1, 0, 0), 0.0);
    topo::loadGeocalc();
    EXPECT_NEAR(topo::CallRad2(2, 0, 0), rad(2), 1e-15);
  }
  // One message for each spell without the library: the first from the parse, the second from the
  // call inside the scope. Loading in between lets the missing function be named again.
  EXPECT_EQ(log.texts, (std::vector<std::string>{"Нет Function Rad2", "Нет Function Rad2"}));
}

// Within one parse, or one table or area, each function that it uses is looked up once;
// a wrapper called on its own still looks its function up at every call.
TEST_F(NomenclatureState, EachFunctionIsLookedUpOncePerCall) {
  // The counter is a running total, so the difference before and after is what the call itself
  // looked up.
  const auto lookups = [](auto&& call) {
    const size_t before = topo::geocalcLookups();
    call();
    return topo::geocalcLookups() - before;
  };
  uint8_t ok = 0;
  EXPECT_EQ(lookups([&] { topo::ParseNomen(10000, "N-37-144-Б-в-4", ok); }), 1u);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(lookups([&] { topo::ParseNomenLocal(10000, "19-38-А-а-1", ok); }), 1u);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(lookups([] { topo::FillCornerTable(10000); }), 2u);  // Gra2 and Mblxy
  std::string plane, sphere;
  // Works on the corners that the local parse above left in the globals: south, north, west, east.
  EXPECT_EQ(lookups([&] {
              topo::TrapAreas(plane, sphere, topo::CornerB[0], topo::CornerB[1], topo::CornerL[0],
                              topo::CornerL[3]);
            }),
            1u);
  // With no parse around them, three calls make three lookups.
  EXPECT_EQ(lookups([] {
              for (int i = 0; i < 3; ++i) topo::CallRad2(i, 0, 0);
            }),
            3u);
}

}  // namespace
