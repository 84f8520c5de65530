/*
 * Checks the run-time binding to Geocalc.so through its Call wrappers, and the Form base class, on
 * a real modal dialog. The binding is state of the whole process, so a test frees it first when it
 * needs to start unbound. Outputs are preset to recognisable values, which tells an untouched
 * output from a written one. In the form tests the driver runs execModal and hands the open dialog
 * to a script, while MessageLog collects the texts that would be shown.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPushButton>
#include <QWidget>
#include <QWindow>
#include <stdexcept>

#include "dialog_driver.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "sheet_support.h"
#include "ui/form.h"

namespace {

using sheettest::MessageLog;
using sheettest::rad;

bool geocalcInProcess() {
  const std::string path = topotest::binDir() + "Geocalc.so";
  // RTLD_NOLOAD yields a handle only if the library is already resident, so asking does not load
  // it. Such a handle still counts as a reference; without the dlclose the library would stay
  // loaded and the check after unloading would fail.
  void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (h != nullptr) dlclose(h);
  return h != nullptr;
}

TEST(GeocalcBinding, LoadingThePluginBindsGeocalcAndUnloadingFreesIt) {
  topo::freeGeocalc();  // this process's own binding
  ASSERT_FALSE(geocalcInProcess());
  {
    topotest::Loaded plugin("Sheetdialogs.so");
    EXPECT_TRUE(geocalcInProcess());
  }
  EXPECT_FALSE(geocalcInProcess());
}

using Wrappers = sheettest::WithGeocalc;

TEST_F(Wrappers, CallTheBoundFunctions) {
  EXPECT_NEAR(topo::CallRad2(39, 30, 36), rad(39, 30, 36), 1e-15);
  double d = 0, m = 0, s = 0;
  // The sign travels in the degrees alone: -52° 20' 30" comes back as -52, 20, 30.
  topo::CallGra2(d, m, s, -rad(52, 20, 30));
  EXPECT_EQ(d, -52);
  EXPECT_EQ(m, 20);
  EXPECT_NEAR(s, 30, 1e-9);
  double x = 0, y = 0, b = 0, l = 0;
  // The third angle is the meridian that longitudes are counted from, so the inverse returns 40° -
  // 39° = 1°, not 40°.
  topo::CallMblxy(x, y, rad(52), rad(40), rad(39));
  topo::CallMxybl(b, l, x, y);
  EXPECT_NEAR(b, rad(52), 1e-10);
  EXPECT_NEAR(l, rad(1), 1e-10);
  topo::TMatrix5 a{};
  // 2a + b = 5 and a + 3b = 10 give a = 1, b = 3. The sevens lie beyond the order 2 and must
  // survive.
  a[0] = {2, 1};
  a[1] = {1, 3};
  const topo::TVector5 rhs{5, 10};
  topo::TVector5 sol{0, 0, 7, 7, 7};
  topo::CallMGAUSS(2, a, rhs, sol);
  EXPECT_NEAR(static_cast<double>(sol[0]), 1, 1e-12);
  EXPECT_NEAR(static_cast<double>(sol[1]), 3, 1e-12);
  EXPECT_EQ(sol[2], 7);
}

TEST_F(Wrappers, AFaultOfTheBoundFunctionStaysInside) {
  // MGAUSS raises on a zero pivot and on five unknowns too many.
  topo::TMatrix5 zero{};
  topo::TVector5 sol{1, 2, 3, 4, 5};
  EXPECT_NO_THROW(topo::CallMGAUSS(2, zero, topo::TVector5{1, 1}, sol));
  EXPECT_NO_THROW(topo::CallMGAUSS(9, zero, topo::TVector5{1, 1}, sol));
}

TEST_F(Wrappers, AMissingFunctionShowsItsMessageAndLeavesTheOutputs) {
  topo::freeGeocalc();
  MessageLog log;
  // Seven different values, so a write to any output, or a swap of two, shows in the comparison
  // below.
  double b = 1, l = 2, x = 3, y = 4, d = 5, m = 6, s = 7;
  topo::CallMxybl(b, l, 100, 200);
  topo::CallMblxy(x, y, 0.5, 0.6, 0.7);
  EXPECT_EQ(topo::CallRad2(39, 0, 0), 0.0);
  topo::CallGra2(d, m, s, 1.0);
  topo::TVector5 sol{9, 9, 9, 9, 9};
  topo::CallMGAUSS(2, topo::TMatrix5{}, topo::TVector5{}, sol);
  EXPECT_EQ(log.texts, (std::vector<std::string>{"Нет Procedure Mxybl", "Нет Procedure Mblxy",
                                                 "Нет Function Rad2", "Нет Procedure Gra2",
                                                 "Нет Procedure MGAUSS"}));
  EXPECT_EQ((std::vector<double>{b, l, x, y, d, m, s}), (std::vector<double>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_EQ(sol, (topo::TVector5{9, 9, 9, 9, 9}));
}

// --- The form base ---

class Probe : public topo::Form {
 public:
  explicit Probe(topo::WindowHandle owner) : Form(owner) {
    auto* fail = make<QPushButton>("FailButton");
    auto* count = make<QPushButton>("CountButton");
    onClick(fail, this, &Probe::FailButtonClick);
    onClick(count, this, &Probe::CountButtonClick);
    onShow([this] {
      // Counted before the throw, so the test can see that the handler ran although it failed.
      ++shows;
      throw std::runtime_error("show failed");
    });
  }
  void FailButtonClick() { throw topo::MathError("Invalid floating point operation"); }
  void CountButtonClick() { ++clicks; }
  int shows = 0, clicks = 0;
};

TEST(FormBase, AHandlerFaultIsShownAndTheDialogGoesOn) {
  topotest::DialogDriver driver;
  MessageLog log;
  Probe form(0);
  bool open = false;
  driver.run([&] { form.execModal(); },
             [&](QDialog& d) {
               topotest::DialogDriver::click(d, "FailButton");
               topotest::DialogDriver::click(d, "CountButton");
               // Read inside the script, because the dialog is no longer open once execModal has
               // returned.
               open = d.isVisible();
             });
  EXPECT_TRUE(open);
  EXPECT_EQ(form.shows, 1);
  EXPECT_EQ(form.clicks, 1);
  EXPECT_EQ(log.texts,
            (std::vector<std::string>{"show failed", "Invalid floating point operation"}));
  EXPECT_THROW(form.component<QPushButton>("NoSuchButton"), std::logic_error);
}

TEST(FormBase, TheHostWindowBecomesTheTransientParent) {
  topotest::DialogDriver driver;
  QWidget host;
  host.show();
  const auto id = static_cast<topo::WindowHandle>(host.winId());
  Probe form(id);
  QWindow* parent = nullptr;
  // Probe's show handler throws here too; this log takes its message.
  MessageLog quiet;
  driver.run([&] { form.execModal(); },
             [&](QDialog& d) { parent = d.windowHandle()->transientParent(); });
  EXPECT_EQ(parent, host.windowHandle());
}

}  // namespace
