// Escape and the window's close box on every dialog that has a Cancel button: what the
// export hands back after each, through a fresh copy of the built plug-in (its module
// bytes start at zero, as after the editor's load). Both act as the Cancel button, also
// on the dialogs whose OK byte outlives the call: after an accepted call, a dismissed
// dialog hands back 0, not the earlier OK. (The colour editor's Cancel is tested with
// its library file, in the colour tests.)
#include <gtest/gtest.h>

#include <QDialog>
#include <QListWidget>
#include <charconv>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "colours/colours.h"
#include "dialog_driver.h"
#include "files/files.h"
#include "fonts/fonts.h"
#include "lists/lists.h"
#include "orientation/orientation_dialogs.h"
#include "print/print.h"
#include "region_corners.h"
#include "scale_choice.h"
#include "scale_support.h"
#include "sheet_support.h"

namespace {

using sheettest::rad;
using topotest::DialogDriver;
using Script = DialogDriver::Script;

std::string num(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

// Twelve significant digits: a value computed in another order than the code's.
std::string num12(double v) {
  char buf[64];
  const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 12);
  return std::string(buf, r.ptr);
}

// Steps of a script, one after the other.
Script then(Script first, Script second) {
  return [first, second](QDialog& d) {
    if (first) first(d);
    second(d);
  };
}

Script click(const char* name) {
  return [name](QDialog& d) { DialogDriver::click(d, name); };
}

Script type(const char* name, const char* text) {
  return [name, text](QDialog& d) { DialogDriver::type(d, name, text); };
}

struct Case {
  const char* dialog;
  Script accepted;              // a call before this one, ended with OK; none: no call before
  Script edit;                  // what the user does before closing
  std::string escaped, closed;  // what the export hands back after Escape, the close box
};

class ClosingDialogs : public ::testing::Test {
 protected:
  ClosingDialogs() : fresh_(tmp_.path) {
    writeDistricts();
    const auto f = [this](const char* name) {
      void* sym = fresh_.fn<void()>(name) != nullptr
                      ? reinterpret_cast<void*>(fresh_.fn<void()>(name))
                      : nullptr;
      EXPECT_NE(sym, nullptr) << name;
      return sym;
    };
    // Each export with fixed arguments; it returns what it handed back as text.
    calls_["ShowDivideMapFrm1"] = [this, s = f("ShowDivideMapFrm1")](const Script& script) {
      topo::TDn pts;
      uint8_t ok = 9;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowDivideMapFrm1)*>(s)(0, pts, 6100000, 6090000, 7520000,
                                                              7510000, ok);
          },
          script);
      return "ok=" + std::to_string(ok) + " x2=" + num(pts.size() == 5 ? pts[2].X : -1);
    };
    calls_["ShowDivideMapFrm"] = [this, s = f("ShowDivideMapFrm")](const Script& script) {
      topo::TDn pts;
      uint8_t ok = 9;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowDivideMapFrm)*>(s)(0, pts, rad(39), rad(52, 20), rad(52),
                                                             rad(42), rad(41, 30), ok);
          },
          script);
      return "ok=" + std::to_string(ok) + " points=" + std::to_string(pts.size());
    };
    calls_["ShowBmpEshelFrm"] = [this, s = f("ShowBmpEshelFrm")](const Script& script) {
      double scale = -1;
      int32_t step = -1, dpi = -1;
      uint8_t frame = 9, grid = 9, ok = 9, adj = 9, east = 9;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowBmpEshelFrm)*>(s)(0, scale, step, dpi, frame, grid, ok,
                                                            adj, east);
          },
          script);
      return "ok=" + std::to_string(ok) + " scale=" + num(scale);
    };
    calls_["ShowPrnEshelFrm"] = [this, s = f("ShowPrnEshelFrm")](const Script& script) {
      long double factor = -1;
      double scale = -1;
      uint8_t fmt = 9, frame = 9, grid = 9, adj = 9, east = 9;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowPrnEshelFrm)*>(s)(0, factor, scale, fmt, frame, grid, adj,
                                                            east);
          },
          script);
      return "scale=" + num(scale) + " adj=" + std::to_string(adj);
    };
    calls_["ShowPrnPagesFrm"] = [this, s = f("ShowPrnPagesFrm")](const Script& script) {
      std::string start = "-", page = "-";
      uint8_t last = 9, ok = 9;
      driver_.run(
          [&] { reinterpret_cast<decltype(ShowPrnPagesFrm)*>(s)(0, start, page, last, ok); },
          script);
      return "ok=" + std::to_string(ok) + " start=" + start + " page=" + page;
    };
    calls_["ShowOrnDlgFrm"] = [this, s = f("ShowOrnDlgFrm")](const Script& script) {
      double x = 0.7, y = 1.2, h = -1, ldeg = -1;
      uint8_t kind = 9;
      driver_.run([&] { reinterpret_cast<decltype(ShowOrnDlgFrm)*>(s)(0, 0, x, y, h, ldeg, kind); },
                  script);
      return "kind=" + std::to_string(kind) + " x=" + num12(x);
    };
    calls_["ChangeFontFrm"] = [this, s = f("ChangeFontFrm")](const Script& script) {
      uint32_t color = 0x123456;
      double height = -1;
      uint8_t ok = 9;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ChangeFontFrm)*>(s)(0, "Сырдарья", "Arial", 18, 0, 0, 1, 0xFF,
                                                          "Courier", 24, 1, 0, color, height, ok);
          },
          script);
      return "ok=" + std::to_string(ok) + " height=" + num(height);
    };
    calls_["ShowRectUslovFrm"] = [this, s = f("ShowRectUslovFrm")](const Script& script) {
      double width = -1, height = -1;
      driver_.run([&] { reinterpret_cast<decltype(ShowRectUslovFrm)*>(s)(0, width, height); },
                  script);
      return num(width) + "x" + num(height);
    };
    calls_["ShowEchelFrm"] = [this, s = f("ShowEchelFrm")](const Script& script) {
      int32_t scale = -1;
      driver_.run([&] { reinterpret_cast<decltype(ShowEchelFrm)*>(s)(0, ' ', scale); }, script);
      return "scale=" + std::to_string(scale);
    };
    calls_["ShowMoveTrpFrm"] = [this, s = f("ShowMoveTrpFrm")](const Script& script) {
      std::string dx = "-", dy = "-";
      driver_.run([&] { reinterpret_cast<decltype(ShowMoveTrpFrm)*>(s)(0, dx, dy); }, script);
      return dx + "|" + dy;
    };
    calls_["ShowAreaTumsFrm"] = [this, s = f("ShowAreaTumsFrm")](const Script& script) {
      std::string name = "-", code = "-";
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowAreaTumsFrm)*>(s)(0, tmp_.path.string(), "Фергана", name,
                                                            code);
          },
          script);
      return name + "|" + code;
    };
    calls_["ShowColLibFrm"] = [this, s = f("ShowColLibFrm")](const Script& script) {
      uint32_t pen = 9, brush = 9;
      uint8_t penStyle = 9, brushStyle = 9, accepted = 9, selected = 9, all = 9;
      int32_t width = -1;
      driver_.run(
          [&] {
            reinterpret_cast<decltype(ShowColLibFrm)*>(s)(0, pen, brush, penStyle, brushStyle,
                                                          width, accepted, selected, all);
          },
          script);
      return "accepted=" + std::to_string(accepted) + " selected=" + std::to_string(selected);
    };
  }

  void writeDistricts() {
    std::filesystem::create_directories(tmp_.path / "Фергана");
    topo::writeTextLines((tmp_.path / "Фергана" / "Фергана.ray").string(),
                         {"Alpha;10;", "Beta;18;"});
  }

  std::string run(const std::string& dialog, const Script& script) {
    const auto it = calls_.find(dialog);
    if (it == calls_.end()) {
      ADD_FAILURE() << "no call for " << dialog;
      return {};
    }
    return it->second(script);
  }

  sheettest::TempDir tmp_;
  sheettest::FreshPlugin fresh_;
  DialogDriver driver_;
  std::map<std::string, std::function<std::string(const Script&)>> calls_;
};

TEST_F(ClosingDialogs, EscapeActsAsCancelAndTheCloseBoxAsEachDialogSays) {
  const Script pickSecond = [](QDialog& d) {
    static_cast<QListWidget&>(DialogDriver::widget(d, "ListBox1")).setCurrentRow(1);
  };
  const Case cases[] = {
      // The OK bytes that outlive the call, after an accepted call.
      {"ShowDivideMapFrm1", click("OkBitBtn"), type("Edit7", "6095001"), "ok=0 x2=6095001",
       "ok=0 x2=6095001"},
      {"ShowDivideMapFrm", click("OkBitBtn"), type("Edit14", "5"), "ok=0 points=5",
       "ok=0 points=5"},
      // The raster dialog keeps the accepted scale; its Cancel writes only OK.
      {"ShowBmpEshelFrm", then(click("ScaleRadio4"), click("OKButton")), click("ScaleRadio1"),
       "ok=0 scale=5000", "ok=0 scale=5000"},
      // The Cancel handlers whose byte starts at 0 in each call.
      {"ShowPrnPagesFrm", nullptr, then(type("StartEdit", "12"), type("PageEdit", "3")),
       "ok=0 start=12 page=3", "ok=0 start=12 page=3"},
      // The latitude as shown, 40° 6' 25.36", is still written.
      {"ShowOrnDlgFrm", nullptr, nullptr, "kind=0 x=" + num12(rad(40, 6, 25.36)),
       "kind=0 x=" + num12(rad(40, 6, 25.36))},
      {"ChangeFontFrm", nullptr, type("NewHeightEdit", "3.5"), "ok=0 height=3.5",
       "ok=0 height=3.5"},
      // A Cancel button without a handler: the dialog only closes.
      {"ShowPrnEshelFrm",
       then(then(click("ScaleRadio6"), click("FrameCheck")),
            then(then(click("AdjZoneCheck"), click("EastRadio")), click("OKButton"))),
       click("ScaleRadio1"), "scale=25000 adj=0", "scale=25000 adj=0"},
      {"ShowEchelFrm", nullptr, click("RadioButton6"), "scale=25000", "scale=25000"},
      {"ShowMoveTrpFrm", nullptr, then(type("Edit1", "5"), type("Edit2", "-3")), "5|-3", "5|-3"},
      {"ShowAreaTumsFrm", nullptr, pickSecond, "Beta|18", "Beta|18"},
      {"ShowColLibFrm", nullptr, click("ForSelectedRadio"), "accepted=0 selected=0",
       "accepted=0 selected=0"},
  };
  const std::pair<const char*, std::function<void(QDialog&)>> ways[] = {
      {"Escape", DialogDriver::escape}, {"close box", DialogDriver::close}};
  for (const Case& c : cases) {
    for (const auto& [way, close] : ways) {
      SCOPED_TRACE(std::string(c.dialog) + ", " + way);
      if (c.accepted) run(c.dialog, c.accepted);
      bool closed = false;
      const std::string got = run(c.dialog, [&, close = close](QDialog& d) {
        if (c.edit) c.edit(d);
        close(d);
        closed = !d.isVisible();
      });
      EXPECT_TRUE(closed);
      EXPECT_EQ(got, std::string(way) == "Escape" ? c.escaped : c.closed);
    }
  }
}

// A field read as a number that holds no finite number ("1e400", "inf", "nan"), or a
// number with two decimal marks, is refused when the dialog would take it: a message in
// the dialog's language names the field by its caption, and the dialog stays open. With
// the field mended, the same button hands back the value.
TEST_F(ClosingDialogs, ARefusedNumberKeepsTheDialogOpenOnOk) {
  struct BadNumber {
    const char* dialog;
    Script prepare;  // what comes before the field is typed
    const char* field;
    const char* bad;
    const char* good;
    Script close;
    std::string message;
    std::string result;  // with the good text
  };
  const std::string notFinite = " не является конечным числом";
  const std::string twoMarks =
      " больше одного десятичного знака; пишите одну запятую или одну точку";
  const BadNumber cases[] = {
      {"ShowDivideMapFrm1", nullptr, "Edit7", "-1e400", "6095001,5", click("OkBitBtn"),
       "Поле «X»: «-1e400»" + notFinite, "ok=1 x2=6095001.5"},
      {"ShowBmpEshelFrm", click("ScaleRadio4"), "DpiEdit", "1e400", "300", click("OKButton"),
       "Поле «Dpi»: «1e400»" + notFinite, "ok=1 scale=5000"},
      {"ShowBmpEshelFrm", click("ScaleRadio4"), "GridStepEdit", "INF", "1000", click("OKButton"),
       "Поле «Шаг сетки координат (в метрах)»: «INF»" + notFinite, "ok=1 scale=5000"},
      {"ShowBmpEshelFrm", click("AnyScaleCheck"), "DenomEdit", "nan", "12500,5", click("OKButton"),
       "Поле «Знаменатель масштаба»: «nan»" + notFinite, "ok=1 scale=12500.5"},
      {"ShowPrnEshelFrm", click("AnyScaleCheck"), "DenomEdit", "12,500.5", "12500",
       click("OKButton"), "Поле «Знаменатель масштаба»: в числе «12,500.5»" + twoMarks,
       "scale=12500 adj=0"},
      {"ShowOrnDlgFrm", nullptr, "EditBSec", "nan", "25,36", click("OkButton"),
       "Поле «B»: «nan»" + notFinite, "kind=2 x=" + num12(rad(40, 6, 25.36))},
      {"ChangeFontFrm", nullptr, "NewHeightEdit", "3,5,1", "3,5", click("OKButton"),
       "Поле «Высота в мм»: в числе «3,5,1»" + twoMarks, "ok=1 height=3.5"},
      {"ShowRectUslovFrm", nullptr, "Edit2", "-nan", "12,5", click("BitBtn1"),
       "Поле «Высота»: «-nan»" + notFinite, "0x12.5"},
  };
  for (const BadNumber& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + ", " + c.field + " = " + c.bad);
    driver_.clearMessages();
    bool openAfterBad = false, closedAfterGood = false;
    const std::string got = run(c.dialog, [&](QDialog& d) {
      if (c.prepare) c.prepare(d);
      DialogDriver::type(d, c.field, c.bad);
      c.close(d);
      openAfterBad = d.isVisible();
      DialogDriver::type(d, c.field, c.good);
      c.close(d);
      closedAfterGood = !d.isVisible();
    });
    EXPECT_TRUE(openAfterBad);
    EXPECT_TRUE(closedAfterGood);
    EXPECT_EQ(driver_.messages(), std::vector<std::string>{c.message});
    EXPECT_EQ(driver_.messagesPlain(), std::vector<bool>{true});
    EXPECT_EQ(got, c.result);
  }
}

// Cancel, Escape and the close box always close, without a word: a field whose entry
// would be refused hands back what the host passed in (for the fields the host fills,
// the value they opened with).
TEST_F(ClosingDialogs, CancelEscapeAndTheCloseBoxCloseOverARefusedNumber) {
  struct Dismissed {
    const char* dialog;
    const char* field;
    const char* bad;
    Script close;
    std::string result;
  };
  const Script escape = DialogDriver::escape, closeBox = DialogDriver::close;
  const Dismissed cases[] = {
      // The bottom-right X that the host passed in, 6090000.
      {"ShowDivideMapFrm1", "Edit7", "-1e400", click("CancelBitBtn"), "ok=0 x2=6090000"},
      {"ShowDivideMapFrm1", "Edit7", "1,5.5", escape, "ok=0 x2=6090000"},
      {"ShowDivideMapFrm", "Edit14", "inf", closeBox, "ok=0 points=5"},
      {"ShowDivideMapFrm", "Edit14", "nan", click("BitBtn1"), "ok=0 points=5"},
      {"ShowOrnDlgFrm", "EditBMin", "Infinity", click("CancelButton"),
       "kind=0 x=" + num12(rad(40, 6, 25.36))},
      {"ShowOrnDlgFrm", "EditBDeg", "1e400", escape, "kind=0 x=" + num12(rad(40, 6, 25.36))},
      // The height shown at the start, 18 pixels as millimetres: 2.5.
      {"ChangeFontFrm", "NewHeightEdit", "1e400", escape, "ok=0 height=2.5"},
      {"ChangeFontFrm", "NewHeightEdit", "inf", click("CancelButton"), "ok=0 height=2.5"},
      {"ChangeFontFrm", "NewHeightEdit", "2,5.0", closeBox, "ok=0 height=2.5"},
      // The raster dialog reads its fields only on OK.
      {"ShowBmpEshelFrm", "DpiEdit", "1e18", escape, "ok=0 scale=0"},
      {"ShowBmpEshelFrm", "GridStepEdit", "1e400", click("CancelButton"), "ok=0 scale=0"},
      // The host's own values, -1, for the field it filled in no other way.
      {"ShowRectUslovFrm", "Edit2", "-nan", closeBox, "0x-1"},
      {"ShowRectUslovFrm", "Edit1", "1e999", escape, "-1x0"},
  };
  for (const Dismissed& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + ", " + c.field + " = " + c.bad);
    driver_.clearMessages();
    bool closed = false;
    const std::string got = run(c.dialog, [&](QDialog& d) {
      DialogDriver::type(d, c.field, c.bad);
      c.close(d);
      closed = !d.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(driver_.messages().empty()) << driver_.messages().front();
    EXPECT_EQ(got, c.result);
  }
}

// A host that fills a dialog with values that are no finite numbers (a region of
// infinite corners, a font of infinite height) can still be answered: OK refuses the
// fields, and Cancel, Escape and the close box close the dialog and hand those values
// back as they came.
TEST_F(ClosingDialogs, ADialogFilledWithValuesThatAreNotFiniteCanStillBeLeft) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  auto* plane = fresh_.fn<decltype(ShowDivideMapFrm1)>("ShowDivideMapFrm1");
  auto* geo = fresh_.fn<decltype(ShowDivideMapFrm)>("ShowDivideMapFrm");
  auto* font = fresh_.fn<decltype(ChangeFontFrm)>("ChangeFontFrm");
  ASSERT_NE(plane, nullptr);
  ASSERT_NE(geo, nullptr);
  ASSERT_NE(font, nullptr);
  const std::pair<const char*, Script> ways[] = {
      {"Cancel", nullptr}, {"Escape", DialogDriver::escape}, {"close box", DialogDriver::close}};
  for (const auto& [way, dismiss] : ways) {
    SCOPED_TRACE(way);
    // Tries OK first: it must refuse, with a message; then the dismissal must close.
    bool refusedOk = false, closed = false;
    const auto leave = [&, dismiss = dismiss](const char* okName, const char* cancelName) {
      return [&, okName, cancelName, dismiss](QDialog& d) {
        DialogDriver::click(d, okName);
        refusedOk = d.isVisible();
        if (dismiss)
          dismiss(d);
        else
          DialogDriver::click(d, cancelName);
        closed = !d.isVisible();
      };
    };
    driver_.clearMessages();
    topo::TDn pts;
    uint8_t ok = 9;
    driver_.run([&] { plane(0, pts, inf, 6090000, -inf, 7510000, ok); },
                leave("OkBitBtn", "CancelBitBtn"));
    EXPECT_TRUE(refusedOk);
    EXPECT_TRUE(closed);
    EXPECT_EQ(driver_.messages(),
              std::vector<std::string>{"Поле «X»: «+Inf» не является конечным числом"});
    ASSERT_EQ(pts.size(), 5u);
    // North-west, north-east, south-east, south-west: Xtop, Yright as the host gave them.
    EXPECT_EQ(pts[0], (topo::RDn{inf, 7510000}));
    EXPECT_EQ(pts[1], (topo::RDn{inf, -inf}));
    EXPECT_EQ(pts[2], (topo::RDn{6090000, -inf}));
    EXPECT_EQ(ok, 0);

    driver_.clearMessages();
    pts.clear();
    ok = 9;
    driver_.run([&] { geo(0, pts, rad(39), inf, rad(52), rad(42), -inf, ok); },
                leave("OkBitBtn", "BitBtn1"));
    EXPECT_TRUE(refusedOk);
    EXPECT_TRUE(closed);
    EXPECT_EQ(driver_.messages().size(), 1u);
    EXPECT_EQ(pts.size(), 5u);
    EXPECT_EQ(ok, 0);

    driver_.clearMessages();
    uint32_t color = 0x123456;
    double height = -1;
    ok = 9;
    driver_.run(
        [&] {
          font(0, "Сырдарья", "Arial", 18, inf, 0, 1, 0xFF, "Courier", 24, 1, 0, color, height, ok);
        },
        leave("OKButton", "CancelButton"));
    EXPECT_TRUE(refusedOk);
    EXPECT_TRUE(closed);
    EXPECT_EQ(driver_.messages(),
              std::vector<std::string>{"Поле «Высота в мм»: «+Inf» не является конечным числом"});
    EXPECT_EQ(height, inf);
    EXPECT_EQ(ok, 0);
  }
}

// The refusal names each number field by the caption the user sees beside it.
TEST_F(ClosingDialogs, TheRefusalNamesEveryNumberFieldByItsCaption) {
  const struct {
    const char* dialog;
    Script prepare;
    const char* field;
    const char* ok;
    const char* caption;
  } cases[] = {
      {"ShowDivideMapFrm1", nullptr, "Edit1", "OkBitBtn", "X"},
      {"ShowDivideMapFrm1", nullptr, "Edit8", "OkBitBtn", "Y"},
      {"ShowDivideMapFrm", nullptr, "Edit3", "OkBitBtn", "B"},
      {"ShowDivideMapFrm", nullptr, "Edit24", "OkBitBtn", "L"},
      {"ShowOrnDlgFrm", nullptr, "EditX", "OkButton", "X"},
      {"ShowOrnDlgFrm", nullptr, "EditY", "OkButton", "Y"},
      {"ShowOrnDlgFrm", nullptr, "EditLDeg", "OkButton", "L"},
      {"ShowOrnDlgFrm", nullptr, "EditLSec", "OkButton", "L"},
      {"ShowRectUslovFrm", nullptr, "Edit1", "BitBtn1", "Ширина"},
      {"ShowBmpEshelFrm", click("ScaleRadio4"), "GridStepEdit", "OKButton",
       "Шаг сетки координат (в метрах)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.dialog) + ", " + c.field);
    driver_.clearMessages();
    run(c.dialog, [&](QDialog& d) {
      if (c.prepare) c.prepare(d);
      DialogDriver::type(d, c.field, "1e400");
      DialogDriver::click(d, c.ok);
      DialogDriver::close(d);
    });
    EXPECT_EQ(driver_.messages(),
              std::vector<std::string>{"Поле «" + std::string(c.caption) +
                                       "»: «1e400» не является конечным числом"});
  }
}

}  // namespace
