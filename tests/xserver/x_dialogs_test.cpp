// The dialogs on a real X server, for what only a window system shows: the focus chain
// under key presses that come from the server (XTEST, through xdotool), the window
// manager hints of a dialog opened over a host's window (read back with xprop), and the
// size of every dialog on the screen (read back with xwininfo). The plug-ins are loaded
// as a host loads them.
//
// The tests run only where asked to: QT_QPA_PLATFORM=xcb and a DISPLAY that answers
// (the test command starts an Xvfb of its own for them, and sets TOPO_XSERVER_REQUIRED,
// under which they fail instead). Anywhere else they skip, so that no key press ever
// reaches a desktop the user works on.
#include <gtest/gtest.h>
#include <topokit/reliefgrid.h>
#include <topokit/sheetdialogs.h>
#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QWidget>
#include <QWindow>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <regex>
#include <string>
#include <vector>

#include "dialog_driver.h"
#include "dialog_outputs.h"
#include "focus_walk.h"
#include "plugins.h"

namespace {

using topotest::DialogDriver;
using Names = std::vector<std::string>;

// A tool's run: its exit code (-1 when it did not start or did not end in time) and
// what it wrote.
struct ToolRun {
  int code = -1;
  std::string out;
};

ToolRun tool(const QString& program, const QStringList& args, int timeoutMs = 8000) {
  QProcess p;
  p.start(program, args);
  ToolRun r;
  if (!p.waitForStarted(timeoutMs)) return r;
  if (!p.waitForFinished(timeoutMs)) {
    p.kill();
    p.waitForFinished(1000);
    return r;
  }
  r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  r.out = p.readAllStandardOutput().toStdString();
  return r;
}

QString hexId(WId id) { return QStringLiteral("0x") + QString::number(id, 16); }

// Runs the event loop until Done holds, at most Ms milliseconds; whether it held.
bool waitFor(const std::function<bool()>& done, int ms = 3000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > ms) return false;
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// A key pressed and released on the server, as a keyboard would (XTEST).
void key(const char* keys) {
  const ToolRun r =
      tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QString::fromLatin1(keys)});
  ASSERT_EQ(r.code, 0) << "xdotool key " << keys;
}
void typeKeys(const std::string& text) {
  const ToolRun r =
      tool(QStringLiteral("xdotool"), {QStringLiteral("type"), QStringLiteral("--delay"),
                                       QStringLiteral("5"), QString::fromStdString(text)});
  ASSERT_EQ(r.code, 0) << "xdotool type " << text;
}

// Whether the dialog is on the screen with the keyboard's focus in it.
bool focusedIn(QDialog& d) {
  QWidget* f = QApplication::focusWidget();
  return d.windowHandle() != nullptr && d.windowHandle()->isExposed() && d.isActiveWindow() &&
         f != nullptr && f->window() == &d;
}

// Waits until the dialog has the server's focus; a server without a window manager may
// need it given.
bool takeFocus(QDialog& d) {
  if (waitFor([&] { return focusedIn(d); }, 2000)) return true;
  tool(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), hexId(d.winId())});
  return waitFor([&] { return focusedIn(d); }, 2000);
}

// The components that Tab, pressed on the server, visits from the focused one on:
// Steps presses.
Names xTabWalk(int steps) {
  Names seen{topotest::componentOf(QApplication::focusWidget())};
  for (int i = 0; i < steps; ++i) {
    QWidget* before = QApplication::focusWidget();
    key("Tab");
    waitFor([&] { return QApplication::focusWidget() != before; }, 1500);
    seen.push_back(topotest::componentOf(QApplication::focusWidget()));
  }
  return seen;
}

// What xwininfo says of a window: its place on the root and its size, in pixels.
QRect serverGeometry(WId id) {
  const ToolRun r =
      tool(QStringLiteral("xwininfo"), id == 0 ? QStringList{QStringLiteral("-root")}
                                               : QStringList{QStringLiteral("-id"), hexId(id)});
  const auto field = [&](const char* name) {
    const std::regex re(std::string(name) + R"(:\s*(-?\d+))");
    std::smatch m;
    return std::regex_search(r.out, m, re) ? std::stoi(m[1]) : -1;
  };
  return QRect(field("Absolute upper-left X"), field("Absolute upper-left Y"), field("Width"),
               field("Height"));
}

// WM_TRANSIENT_FOR (0 for none) and the atoms of _NET_WM_STATE, as xprop reads them.
struct WmHints {
  WId transientFor = 0;
  std::string state;
};
WmHints wmHints(WId id) {
  const ToolRun r = tool(QStringLiteral("xprop"),
                         {QStringLiteral("-id"), hexId(id), QStringLiteral("WM_TRANSIENT_FOR"),
                          QStringLiteral("_NET_WM_STATE")});
  WmHints h;
  std::smatch m;
  if (std::regex_search(r.out, m,
                        std::regex(R"(WM_TRANSIENT_FOR\(WINDOW\): window id # (0x[0-9a-f]+))")))
    h.transientFor = std::stoul(m[1], nullptr, 16);
  if (std::regex_search(r.out, m, std::regex(R"(_NET_WM_STATE\(ATOM\) = (.*))"))) h.state = m[1];
  return h;
}

// Whether this process may act on an X server: asked for with QT_QPA_PLATFORM=xcb, and
// the display answers. The application is made on the first call.
const char* noServer() {
  static const char* reason = []() -> const char* {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const char* display = std::getenv("DISPLAY");
    if (platform == nullptr || std::string(platform) != "xcb" || display == nullptr ||
        *display == '\0')
      return "no X server asked for (QT_QPA_PLATFORM=xcb and DISPLAY run these tests)";
    // A display that does not answer falls back to offscreen instead of aborting.
    setenv("QT_QPA_PLATFORM", "xcb;offscreen", 1);
    DialogDriver make;
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
      return "the X display does not answer";
    return nullptr;
  }();
  return reason;
}

class XDialogs : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* reason = noServer()) {
      // The test command's own server run must not pass by skipping.
      if (std::getenv("TOPO_XSERVER_REQUIRED") != nullptr) FAIL() << reason;
      GTEST_SKIP() << reason;
    }
    for (const char* t : {"xdotool", "xprop", "xwininfo", "xmessage"})
      ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(t)).isEmpty())
          << t << " is missing (packages xdotool and x11-utils)";
    host_ = std::make_unique<QWidget>();
    host_->setWindowTitle(QStringLiteral("topohost"));
    host_->resize(320, 200);
    host_->show();
    ASSERT_TRUE(waitFor([&] { return host_->windowHandle()->isExposed(); }));
    owner_ = static_cast<topo::WindowHandle>(host_->winId());
  }
  void TearDown() override {
    host_.reset();
    if (foreign_ != nullptr) {
      foreign_->kill();
      foreign_->waitForFinished(2000);
    }
  }

  // A window of another X connection, as a host that is not a Qt program has one.
  topo::WindowHandle foreignWindow() {
    foreign_ = std::make_unique<QProcess>();
    foreign_->start(QStringLiteral("xmessage"),
                    {QStringLiteral("-title"), QStringLiteral("topokit-foreign-host"),
                     QStringLiteral("a host window")});
    if (!foreign_->waitForStarted(5000)) return 0;
    const ToolRun r = tool(
        QStringLiteral("xdotool"),
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--limit"),
         QStringLiteral("1"), QStringLiteral("--name"), QStringLiteral("^topokit-foreign-host$")},
        5000);
    return r.code == 0 ? std::stoul(r.out) : 0;
  }

  // Runs the export that Open calls with Act on its dialog once the dialog has the focus.
  void onDialog(const std::function<void()>& open, const std::function<void(QDialog&)>& act) {
    driver_.run(open, [&](QDialog& d) {
      ASSERT_TRUE(takeFocus(d)) << "the dialog never got the keyboard";
      act(d);
    });
    EXPECT_TRUE(driver_.sawDialog());
  }

  DialogDriver driver_;
  topotest::Loaded sheet_{"Sheetdialogs.so"};
  topotest::Loaded relief_{"Reliefgrid.so"};
  std::unique_ptr<QWidget> host_;
  std::unique_ptr<QProcess> foreign_;
  topo::WindowHandle owner_ = 0;
};

// A call of the dialog plug-in's export X.
#define SHEET(X, ...) sheet_.fn<topokit::X##Fn>(topokit::k##X)(__VA_ARGS__)

TEST_F(XDialogs, TabUnderRealKeyPressesFollowsTheReadingOrder) {
  const std::string passport =
      (std::filesystem::temp_directory_path() / ("topo_x_tab_" + std::to_string(::getpid())))
          .string();
  topo::TDn pts;
  uint8_t b = 0, b2 = 0;
  double x = 0, y = 0, h = 0, ldeg = 0;
  struct Case {
    const char* dialog;
    std::function<void()> open;
    Names chain;  // from the first focus on
  };
  const std::vector<Case> cases = {
      {"trapezium",
       [&] { SHEET(ShowTrapFrm, owner_, 'N', 100000, "N-37-144", ""); },
       {"Edit17",     "Edit18",  "SpeedButton1", "Edit19", "Edit20",       "Edit24", "Edit26",
        "Edit27",     "Edit25",  "Edit28",       "Edit29", "SpeedButton2", "Edit22", "Edit23",
        "SaveButton", "BitBtn1", "Edit1",        "Edit5",  "Edit9",        "Edit13", "Edit2",
        "Edit6",      "Edit10",  "Edit14",       "Edit3",  "Edit7",        "Edit11", "Edit15",
        "Edit4",      "Edit8",   "Edit12",       "Edit16"}},
      {"control point",
       [&] { SHEET(ShowOrnDlgFrm, owner_, 0, x, y, h, ldeg, b); },
       {"EditBDeg", "EditBMin", "EditBSec", "EditLDeg", "EditLMin", "EditLSec", "OkButton",
        "CancelButton", "EditX", "EditY"}},
      {"region in degrees",
       [&] { SHEET(ShowDivideMapFrm, owner_, pts, 0.7, 0.9, 0.8, 0.7, 0.6, b); },
       {"Edit1",  "Edit2",  "Edit3",  "Edit4",  "Edit5",  "Edit6",  "Edit7",    "Edit8",  "Edit9",
        "Edit10", "Edit11", "Edit12", "Edit19", "Edit20", "Edit21", "Edit22",   "Edit23", "Edit24",
        "Edit13", "Edit14", "Edit15", "Edit16", "Edit17", "Edit18", "OkBitBtn", "BitBtn1"}},
      {"passport",  // at QT_SCALE_FACTOR=2 in a scroll area, the screen being too low
       [&] { SHEET(ShowPasportFrm, owner_, passport); },
       {"Edit1", "ComboBox1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit8",
        "Edit9", "Edit10", "Edit13", "Edit11", "Edit12", "Edit14", "Edit15", "SaveBtn", "ExitBtn"}},
      {"colour editor",
       [&] { SHEET(ShowCreaColLibForm, owner_); },
       {"ScrollBar1", "ScrollBar2", "ScrollBar3", "SaveButton", "CancelButton"}},
      {"relief matrix",
       [&] { relief_.fn<topokit::ShowMatrzFrmFn>(topokit::kShowMatrzFrm)(owner_, x, y, b, b2); },
       {"RadioButton1", "Edit1", "Edit2", "BitBtn1", "BitBtn2"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dialog);
    Names walk;
    onDialog(c.open, [&](QDialog&) { walk = xTabWalk(static_cast<int>(c.chain.size())); });
    Names want = c.chain;
    want.push_back(c.chain.front());  // and round to the start
    EXPECT_EQ(walk, want);
  }
}

TEST_F(XDialogs, NumbersTypedWithTabBetweenLandInTheFieldsTheyAreReadIn) {
  std::map<std::string, std::string> seen;
  onDialog([&] { SHEET(ShowTrapFrm, owner_, 'N', 100000, "N-37-144", ""); },
           [&](QDialog& d) {
             typeKeys("6100000");
             key("Tab");
             typeKeys("7512345");
             key("Tab");
             key("space");  // the converter's button
             waitFor([&] { return !DialogDriver::text(d, "Edit19").empty(); });
             for (const char* n : {"Edit17", "Edit18", "Edit19", "Edit20"})
               seen[n] = DialogDriver::text(d, n);
           });
  EXPECT_EQ(seen["Edit17"], "6100000");
  EXPECT_EQ(seen["Edit18"], "7512345");
  // Zone 7 at 12 345 m east of 39 degrees: a longitude of 39 degrees and some minutes.
  EXPECT_EQ(seen["Edit20"].substr(0, 3), "39 ");
  EXPECT_FALSE(seen["Edit19"].empty());

  double x = 0, y = 0, h = 0, ldeg = 0;
  uint8_t kind = 9;
  onDialog([&] { SHEET(ShowOrnDlgFrm, owner_, 0, x, y, h, ldeg, kind); },
           [&](QDialog&) {
             key("ctrl+a");
             typeKeys("41");
             key("Tab");
             typeKeys("30");
             key("Tab");
             typeKeys("15");
             key("Return");
             waitFor([] { return false; }, 100);
           });
  EXPECT_EQ(kind, 2);
  EXPECT_NEAR(x, (41 + 30 / 60.0 + 15 / 3600.0) * std::numbers::pi / 180, 1e-12);
}

TEST_F(XDialogs, ADialogIsTransientForAndModalOverTheHostsWindow) {
  const topo::WindowHandle foreign = foreignWindow();
  ASSERT_NE(foreign, 0u) << "no window of another connection (xmessage)";
  std::string passport = (std::filesystem::temp_directory_path() / "topo_x_sheet.map").string();
  double step = 0, section = 0;
  uint8_t refine = 0, ok = 0, kind = 0;
  int32_t scale = 0;
  for (const topo::WindowHandle owner : {owner_, foreign}) {
    const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
        {"trapezium", [&] { SHEET(ShowTrapFrm, owner, 'N', 100000, "N-37-144", ""); }},
        {"passport", [&] { SHEET(ShowPasportFrm, owner, passport); }},
        {"scale", [&] { SHEET(ShowEchelFrm, owner, 'N', scale); }},
        {"object type", [&] { SHEET(ShowObjTipeFrm, owner, kind); }},
        {"relief matrix",
         [&] {
           relief_.fn<topokit::ShowMatrzFrmFn>(topokit::kShowMatrzFrm)(owner, step, section, refine,
                                                                       ok);
         }},
    };
    for (const auto& [name, open] : dialogs) {
      SCOPED_TRACE(std::string(name) + (owner == foreign ? " over a foreign window" : ""));
      WmHints hints;
      driver_.run(open, [&](QDialog& d) {
        waitFor([&] { return d.windowHandle()->isExposed(); });
        hints = wmHints(d.winId());
      });
      EXPECT_EQ(hints.transientFor, owner);
      EXPECT_NE(hints.state.find("_NET_WM_STATE_MODAL"), std::string::npos) << hints.state;
    }
  }
  std::filesystem::remove(passport);
}

// Every dialog lies on the screen whole, frame included (a server without a window
// manager draws none): at QT_SCALE_FACTOR=2 the test runs again.
TEST_F(XDialogs, EveryDialogFitsOnTheScreen) {
  const QRect root = serverGeometry(0);
  ASSERT_GT(root.width(), 0);
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("topo_x_fit_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "R");
  std::ofstream(dir / "Viloyats.txt") << "Alpha;10;\r\n";
  std::ofstream(dir / "R" / "R.ray") << "Gamma;101;\r\n";
  std::ofstream(dir / "none.dor", std::ios::binary) << std::string(4, '\0');
  const std::string Dir = dir.string();
  topotest::DialogOutputs out;
  auto& [pts, b, b2, b3, b4, b5, i, i2, x, y, h, ldeg, dbl, factor, c1, c2, s1, s2, codes] = out;
  const std::vector<topo::RDn> resid(10);
  const topo::WindowHandle o = owner_;
  const std::vector<std::pair<const char*, std::function<void()>>> dialogs = {
      {"ShowTrapFrm", [&] { SHEET(ShowTrapFrm, o, 'N', 10000, "N-37-144-Б-в-4", ""); }},
      {"ShowPasportFrm", [&] { SHEET(ShowPasportFrm, o, Dir + "/sheet.map"); }},
      {"ShowDivideMapFrm1",
       [&] { SHEET(ShowDivideMapFrm1, o, pts, 6100000, 6090000, 7520000, 7510000, b); }},
      {"ShowDivideMapFrm", [&] { SHEET(ShowDivideMapFrm, o, pts, 0.7, 0.9, 0.8, 0.7, 0.6, b); }},
      {"ShowEchelFrm", [&] { SHEET(ShowEchelFrm, o, 'N', i); }},
      {"ShowPropImgFrm", [&] { SHEET(ShowPropImgFrm, o, 1024, 768, "clRed"); }},
      {"ShowInfoFileFrm", [&] { SHEET(ShowInfoFileFrm, o, 120, 7); }},
      {"ShowLargerFrm", [&] { SHEET(ShowLargerFrm, o, b); }},
      {"ShowMetrRadForm", [&] { SHEET(ShowMetrRadForm, o, b); }},
      {"ShowMoveTrpFrm", [&] { SHEET(ShowMoveTrpFrm, o, s1, s2); }},
      {"ShowObjTipeFrm", [&] { SHEET(ShowObjTipeFrm, o, b); }},
      {"ShowRectUslovFrm", [&] { SHEET(ShowRectUslovFrm, o, x, y); }},
      {"ShowOrnDlgFrm", [&] { SHEET(ShowOrnDlgFrm, o, 1, x, y, h, ldeg, b); }},
      {"ShowRezOrnFrm", [&] { SHEET(ShowRezOrnFrm, o, resid); }},
      {"ShowOrnPresizFrm", [&] { SHEET(ShowOrnPresizFrm, o, Dir + "/none.dor"); }},
      {"ShowPrnEshelFrm", [&] { SHEET(ShowPrnEshelFrm, o, factor, dbl, b, b2, b3, b4, b5); }},
      {"ShowBmpEshelFrm", [&] { SHEET(ShowBmpEshelFrm, o, dbl, i, i2, b, b2, b3, b4, b5); }},
      {"ShowPrnPagesFrm", [&] { SHEET(ShowPrnPagesFrm, o, s1, s2, b, b2); }},
      {"ShowOtstupFrm", [&] { SHEET(ShowOtstupFrm, o, i); }},
      {"ShowCreaColLibForm", [&] { SHEET(ShowCreaColLibForm, o); }},
      {"ShowColLibFrm", [&] { SHEET(ShowColLibFrm, o, c1, c2, b, b2, i, b3, b4, b5); }},
      {"ShowSloiObjFrm", [&] { SHEET(ShowSloiObjFrm, o, s1, i); }},
      {"ShowViewSloysFrm", [&] { SHEET(ShowViewSloysFrm, o, 10, codes, b); }},
      {"ShowVyborOblFrm", [&] { SHEET(ShowVyborOblFrm, o, Dir, s1, s2); }},
      {"ShowAreaTumsFrm", [&] { SHEET(ShowAreaTumsFrm, o, Dir, "R", s1, s2); }},
      {"ShowFontViewFrm", [&] { SHEET(ShowFontViewFrm, o, "Образец", "Sans", 12, 1, 1, 2.5); }},
      {"ChangeFontFrm",
       [&] {
         SHEET(ChangeFontFrm, o, "Образец", "Sans", 18, 0, 0, 0, 0xFF, "Serif", 20, 1, 1, c1, dbl,
               b);
       }},
      {"ShowMatrzFrm",
       [&] { relief_.fn<topokit::ShowMatrzFrmFn>(topokit::kShowMatrzFrm)(o, x, y, b, b2); }},
  };
  for (const auto& [name, open] : dialogs) {
    SCOPED_TRACE(name);
    QRect g;
    driver_.run(open, [&](QDialog& d) {
      waitFor([&] { return d.windowHandle()->isExposed(); });
      g = serverGeometry(d.winId());
    });
    EXPECT_TRUE(driver_.sawDialog());
    EXPECT_TRUE(root.contains(g)) << name << " at " << g.x() << "," << g.y() << " size "
                                  << g.width() << "x" << g.height() << " on a screen of "
                                  << root.width() << "x" << root.height();
  }
  // The paper-size window, which stays open without a modal loop.
  topo::TParerSizeFrm* paper = SHEET(OpenParerSizeFrm, o, "210", "297");
  ASSERT_NE(paper, nullptr);
  auto* window = reinterpret_cast<QWidget*>(paper);
  waitFor([&] { return window->windowHandle()->isExposed(); });
  EXPECT_TRUE(root.contains(serverGeometry(window->winId())));
  SHEET(CloseParerSizeFrm, paper);
  std::filesystem::remove_all(dir);
}

}  // namespace
