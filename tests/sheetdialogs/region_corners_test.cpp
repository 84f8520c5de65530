// The region corner dialogs: their field texts and rings, and the dialogs on the real
// widgets through the built plug-in, with the OK bytes that only their buttons write.
#include "region_corners.h"

#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QCoreApplication>
#include <QDialog>
#include <QKeyEvent>

#include "dialog_driver.h"
#include "plugins.h"
#include "scale_support.h"
#include "sheet_support.h"

namespace {

using sheettest::rad;
using topo::RDn;
using topo::TDn;
using topotest::DialogDriver;

// The region of the worked case: 10 km square.
constexpr double kXtop = 6100000, kXbottom = 6090000, kYright = 7520000, kYleft = 7510000;

TEST(RegionTexts, PlaneFieldsAndTheirRing) {
  const topo::DivideMapTexts1 t = topo::FillDivideMap1(kXtop, kXbottom, kYright, kYleft);
  EXPECT_EQ(t, (topo::DivideMapTexts1{"6100000.00", "7510000.00", "6100000.00", "7520000.00",
                                      "6090000.00", "7510000.00", "6090000.00", "7520000.00"}));
  EXPECT_EQ(topo::FillDivideMap1(1.5, -2, 0, 12.345)[0], "1.50");  // at least four wide
  const TDn ring = topo::DivideMapRing1(t);
  EXPECT_EQ(ring, (TDn{{kXtop, kYleft},
                       {kXtop, kYright},
                       {kXbottom, kYright},
                       {kXbottom, kYleft},
                       {kXtop, kYleft}}));
}

TEST(RegionTexts, AnyTextIsReadAsANumber) {
  topo::DivideMapTexts1 t = topo::FillDivideMap1(kXtop, kXbottom, kYright, kYleft);
  t[0] = "12а";    // top-left X
  t[1] = "";       // top-left Y
  t[6] = "1,5";    // bottom-right X: the users' decimal comma
  t[7] = "дом 3";  // bottom-right Y
  const TDn ring = topo::DivideMapRing1(t);
  EXPECT_EQ(ring[0], (RDn{12, 0}));
  EXPECT_EQ(ring[2], (RDn{1.5, 0}));
  EXPECT_EQ(ring[4], ring[0]);
}

class RegionGeo : public sheettest::WithGeocalc {};

TEST_F(RegionGeo, FieldsInDegreesMinutesAndSecondsWithoutCarry) {
  const topo::DivideMapTexts t =
      topo::FillDivideMap(rad(52, 19, 59.97), rad(52), rad(41, 30), rad(41, 15, 7.25));
  // Top-left: B of the north edge, L of the west edge.
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 6),
            (std::vector<std::string>{"52", "19", "60.0", "41", "15", "7.3"}));
  const auto row = [&](int first) {
    return std::vector<std::string>(t.begin() + first, t.begin() + first + 3);
  };
  EXPECT_EQ(row(6), row(0));                                          // top-right B: the north edge
  EXPECT_EQ(row(9), (std::vector<std::string>{"41", "30", "0.0"}));   // top-right L: east
  EXPECT_EQ(row(15), row(9));                                         // bottom-right L: east
  EXPECT_EQ(row(12), (std::vector<std::string>{"52", " 0", "0.0"}));  // bottom-right B
  EXPECT_EQ(row(18), row(12));                                        // bottom-left B: south
  EXPECT_EQ(row(21), row(3));                                         // bottom-left L: west
}

TEST_F(RegionGeo, TheRingInGaussKruegerWithTheFalseEasting) {
  const double l0 = rad(39);
  const topo::DivideMapTexts t = topo::FillDivideMap(rad(52, 20), rad(52), rad(42), rad(41, 30));
  const TDn ring = topo::DivideMapRing(t, l0);
  ASSERT_EQ(ring.size(), 5u);
  // The fields hold whole minutes, read back through Rad2.
  const double north = topo::CallRad2(52, 20, 0), south = topo::CallRad2(52, 0, 0);
  const double west = topo::CallRad2(41, 30, 0), east = topo::CallRad2(42, 0, 0);
  const std::pair<double, double> corners[4] = {
      {north, west}, {north, east}, {south, east}, {south, west}};
  for (int k = 0; k < 4; ++k) {
    double x = 0, y = 0;
    topo::CallMblxy(x, y, corners[k].first, corners[k].second, l0);
    EXPECT_EQ(ring[k], (RDn{x, y + 500000})) << k;
  }
  EXPECT_EQ(ring[4], ring[0]);
  EXPECT_GT(ring[0].X, ring[3].X);  // north above south
  EXPECT_GT(ring[1].Y, ring[0].Y);  // east right of west
}

// Less than a degree west of Greenwich and south of the equator: Gra2 shows the sign
// as "-0", and the ring keeps it.
TEST_F(RegionGeo, ASignedZeroDegreeKeepsItsSide) {
  const double l0 = rad(3);
  const topo::DivideMapTexts t =
      topo::FillDivideMap(rad(0, 30), -rad(0, 20, 12), rad(1, 10), -rad(0, 45, 30));
  EXPECT_EQ(std::vector<std::string>(t.begin() + 3, t.begin() + 6),
            (std::vector<std::string>{"-0", "45", "30.0"}));
  EXPECT_EQ(std::vector<std::string>(t.begin() + 12, t.begin() + 15),
            (std::vector<std::string>{"-0", "20", "12.0"}));
  const TDn ring = topo::DivideMapRing(t, l0);
  double x = 0, y = 0;
  topo::CallMblxy(x, y, -topo::CallRad2(0, 20, 12), -topo::CallRad2(0, 45, 30), l0);
  EXPECT_EQ(ring[3], (RDn{x, y + 500000}));  // bottom-left: south and west
  EXPECT_LT(ring[3].X, 0);
  EXPECT_LT(ring[3].Y, ring[2].Y);
}

TEST_F(RegionGeo, WithoutGeocalcEveryCornerIsTheFalseEastingAndEachConversionSaysSo) {
  topo::freeGeocalc();
  sheettest::MessageLog log;
  const topo::DivideMapTexts t = topo::FillDivideMap(rad(52, 20), rad(52), rad(42), rad(41, 30));
  EXPECT_EQ(log.texts, std::vector<std::string>{"Нет Procedure Gra2"});  // once, not per lookup
  EXPECT_EQ(std::vector<std::string>(t.begin(), t.begin() + 3),
            (std::vector<std::string>{" 0", " 0", "0.0"}));
  log.texts.clear();
  const TDn ring = topo::DivideMapRing(t, rad(39));
  EXPECT_EQ(ring, TDn(5, RDn{0, 500000}));
  EXPECT_EQ(std::count(log.texts.begin(), log.texts.end(), "Нет Function Rad2"), 1);
  EXPECT_EQ(std::count(log.texts.begin(), log.texts.end(), "Нет Procedure Mblxy"), 1);
}

// The dialogs through the plug-in. Each test has a copy of the plug-in of its own, so
// that its OK bytes start at zero as after the editor's load.
class RegionDialog : public ::testing::Test {
 protected:
  RegionDialog() : fresh_(tmp_.path) {}

  uint8_t showPlane(TDn& pts, const DialogDriver::Script& script, uint8_t ok = 7) {
    auto* f = fresh_.fn<topokit::ShowDivideMapFrm1Fn>(topokit::kShowDivideMapFrm1);
    EXPECT_NE(f, nullptr);
    if (f != nullptr) driver_.run([&] { f(0, pts, kXtop, kXbottom, kYright, kYleft, ok); }, script);
    return ok;
  }
  uint8_t showGeo(TDn& pts, const DialogDriver::Script& script, uint8_t ok = 7) {
    auto* f = fresh_.fn<topokit::ShowDivideMapFrmFn>(topokit::kShowDivideMapFrm);
    EXPECT_NE(f, nullptr);
    if (f != nullptr)
      driver_.run([&] { f(0, pts, rad(39), rad(52, 20), rad(52), rad(42), rad(41, 30), ok); },
                  script);
    return ok;
  }

  sheettest::TempDir tmp_;
  sheettest::FreshPlugin fresh_;
  DialogDriver driver_;
};

TEST_F(RegionDialog, PlaneOkCancelAndTheCloseBox) {
  TDn pts(2);  // the export sizes the host's array itself
  std::string title, topLeftX, ok, cancel;
  // Closed with the close box before any button: 0, as after Cancel.
  EXPECT_EQ(showPlane(pts,
                      [&](QDialog& d) {
                        title = d.windowTitle().toStdString();
                        topLeftX = DialogDriver::text(d, "Edit1");
                        ok = DialogDriver::text(d, "OkBitBtn");
                        cancel = DialogDriver::text(d, "CancelBitBtn");
                        DialogDriver::close(d);
                      }),
            0);
  EXPECT_EQ(title, "DivideMapFrm1");
  EXPECT_EQ(topLeftX, "6100000.00");
  EXPECT_EQ(ok, "OK");
  EXPECT_EQ(cancel, "Cancel");
  ASSERT_EQ(pts.size(), 5u);
  EXPECT_EQ(pts[2], (RDn{kXbottom, kYright}));
  EXPECT_EQ(pts[4], pts[0]);

  // OK hands back the edited corner.
  EXPECT_EQ(showPlane(pts,
                      [](QDialog& d) {
                        DialogDriver::type(d, "Edit7", "6095000.5");  // bottom-right X
                        DialogDriver::click(d, "OkBitBtn");
                      }),
            1);
  EXPECT_EQ(pts[2], (RDn{6095000.5, kYright}));
  // The close box is a Cancel: a dismissed dialog never hands back the 1 of that OK.
  EXPECT_EQ(showPlane(pts, [](QDialog& d) { DialogDriver::close(d); }), 0);
  // Cancel hands back the edited corners too, with 0.
  TDn many(9);
  EXPECT_EQ(showPlane(many,
                      [](QDialog& d) {
                        DialogDriver::type(d, "Edit2", "7511111");  // top-left Y
                        DialogDriver::click(d, "CancelBitBtn");
                      }),
            0);
  ASSERT_EQ(many.size(), 5u);
  EXPECT_EQ(many[0], (RDn{kXtop, 7511111}));
  EXPECT_EQ(many[4], many[0]);
  EXPECT_EQ(showPlane(pts, [](QDialog& d) { DialogDriver::close(d); }), 0);
}

TEST_F(RegionDialog, EnterIsOkAndEscapeIsCancel) {
  TDn pts;
  const auto key = [](int k) {
    return [k](QDialog& d) {
      QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
      QCoreApplication::sendEvent(d.focusWidget() != nullptr ? d.focusWidget() : &d, &press);
    };
  };
  EXPECT_EQ(showPlane(pts, key(Qt::Key_Return)), 1);
  EXPECT_EQ(showPlane(pts, key(Qt::Key_Escape)), 0);
  EXPECT_EQ(showGeo(pts, key(Qt::Key_Return)), 1);
  EXPECT_EQ(showGeo(pts, key(Qt::Key_Escape)), 0);
}

TEST_F(RegionDialog, GeographicFieldsAndTheRingTheyGive) {
  sheettest::MessageLog quiet;
  topo::loadGeocalc();  // the in-process binding, for the expected values
  TDn pts;
  std::string title, b, cancel;
  EXPECT_EQ(showGeo(pts,
                    [&](QDialog& d) {
                      title = d.windowTitle().toStdString();
                      b = DialogDriver::text(d, "Edit1") + "|" + DialogDriver::text(d, "Edit2") +
                          "|" + DialogDriver::text(d, "Edit3");
                      cancel = DialogDriver::text(d, "BitBtn1");
                      DialogDriver::type(d, "Edit14", "5");  // bottom-right B minutes
                      DialogDriver::click(d, "BitBtn1");
                    }),
            0);
  EXPECT_TRUE(driver_.messages().empty());
  EXPECT_EQ(title, "DivideMapFrm");
  EXPECT_EQ(b, "52|20|0.0");
  EXPECT_EQ(cancel, "Cancel");
  topo::DivideMapTexts t = topo::FillDivideMap(rad(52, 20), rad(52), rad(42), rad(41, 30));
  t[13] = "5";
  EXPECT_EQ(pts, topo::DivideMapRing(t, rad(39)));
  // The byte of the other dialog is its own.
  EXPECT_EQ(showPlane(pts, [](QDialog& d) { DialogDriver::click(d, "OkBitBtn"); }), 1);
  EXPECT_EQ(showGeo(pts, [](QDialog& d) { DialogDriver::close(d); }), 0);
  topo::freeGeocalc();
}

}  // namespace
