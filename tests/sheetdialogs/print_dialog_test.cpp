// The print layout dialogs on their real widgets, in-process, and their names in the
// built plug-in.
#include <gtest/gtest.h>
#include <topokit/sheetdialogs.h>

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include "dialog_driver.h"
#include "numbers/errors.h"
#include "plugins.h"
#include "print/print.h"
#include "print/print_forms.h"
#include "sheet_support.h"

namespace {

using topotest::DialogDriver;

// Opens the print layout dialogs on real widgets, lets a script click and type in them, and checks
// what the calls hand back through their reference arguments. The result structs start at values
// the tests do not expect back, -1 and 9, so an output left unwritten shows up. The scale and
// raster dialogs remember values between calls, so the order of runs inside a test matters: an
// accepted run sets what a later cancelled one returns. The paper size window is modeless and goes
// through an open and a close call instead of the driver. Two tests look into the built plug-in.
struct PrnOut {
  long double factor = -1;
  double scale = -1;
  uint8_t fmt = 9, frame = 9, grid = 9, adj = 9, east = 9;
};

// The raster dialog's outputs. ok starts at 9 as well, so that both 0 and 1 prove that the call
// wrote it.
struct BmpOut {
  double scale = -1;
  int32_t step = -1, dpi = -1;
  uint8_t frame = 9, grid = 9, ok = 9, adj = 9, east = 9;
};

// The fixture is new for each test, but the values the dialogs remember are not kept in it. A test
// that checks remembered values therefore accepts an entry of its own first.
class PrintDialogs : public ::testing::Test {
 protected:
  // out is a local copy that the dialog call fills by reference. It is returned after the driver's
  // run is over, so it holds what the call left there. A caller may pass a prepared out to start
  // from other values.
  PrnOut prn(const DialogDriver::Script& script, PrnOut out = {}) {
    driver_.run(
        [&] {
          ShowPrnEshelFrm(0, out.factor, out.scale, out.fmt, out.frame, out.grid, out.adj,
                          out.east);
        },
        script);
    return out;
  }
  // Works as prn does, for the raster dialog. Its extra ok byte tells an accepted entry from a
  // cancelled or refused one.
  BmpOut bmp(const DialogDriver::Script& script, BmpOut out = {}) {
    driver_.run(
        [&] {
          ShowBmpEshelFrm(0, out.scale, out.step, out.dpi, out.frame, out.grid, out.ok, out.adj,
                          out.east);
        },
        script);
    return out;
  }
  DialogDriver driver_;
  // Collects message texts over the whole test. Comparing the full list after several runs also
  // proves that the earlier runs were silent.
  sheettest::MessageLog log_;
};

// The first run accepts a full set of choices and the second picks another scale but cancels. The
// second must return the accepted scale, format, frame and grid, while both zone bytes fall back
// to 0.
TEST_F(PrintDialogs, PrintScaleAcceptedThenCancelledKeepsTheValuesButTheZone) {
  std::string title;
  const PrnOut first = prn([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    DialogDriver::click(d, "A0Radio");
    DialogDriver::click(d, "ScaleRadio6");  // 1:25 000
    DialogDriver::click(d, "FrameCheck");
    DialogDriver::click(d, "AdjZoneCheck");
    DialogDriver::click(d, "EastRadio");
    DialogDriver::click(d, "GridOnlyCheck");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(title, "PrnEshelFrm");
  EXPECT_TRUE(log_.texts.empty());
  // The comparison is exact, so the expected value is computed in long double with the L suffix.
  // For A0 and 1:25 000 it is 1.18172278 * 10000 / 25000 = 0.472689112.
  EXPECT_EQ(first.factor, 1.18172278L * 10000 / 25000);
  EXPECT_EQ(first.scale, 25000);
  EXPECT_EQ(first.fmt, 0);
  EXPECT_EQ(first.frame, 1);
  EXPECT_EQ(first.grid, 1);
  EXPECT_EQ(first.adj, 1);
  EXPECT_EQ(first.east, 1);

  const PrnOut second = prn([](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio1");
    DialogDriver::click(d, "CancelButton");
  });
  EXPECT_EQ(second.factor, first.factor);
  // The click on ScaleRadio1 would have given 500. 25000 shows that a cancelled choice is dropped.
  EXPECT_EQ(second.scale, 25000);
  EXPECT_EQ(second.fmt, 0);
  EXPECT_EQ(second.frame, 1);
  EXPECT_EQ(second.grid, 1);
  EXPECT_EQ(second.adj, 0);
  EXPECT_EQ(second.east, 0);
}

// A typed denominator wins over the radio button chosen before it, and accepting with no scale at
// all gives a message and zeros.
TEST_F(PrintDialogs, PrintScaleTypedDenominatorAndMissingScale) {
  bool editShown = false, editFocused = false;
  const PrnOut typed = prn([&](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio7");  // 1:50 000, replaced by the typed one
    DialogDriver::click(d, "AnyScaleCheck");
    // Pending show and focus events must be delivered before visibility and focus are read. Both
    // are read inside the script, while the dialog is still open.
    QApplication::processEvents();
    editShown = DialogDriver::widget(d, "DenomEdit").isVisible() &&
                DialogDriver::widget(d, "DenomLabel").isVisible();
    editFocused = DialogDriver::widget(d, "DenomEdit").hasFocus();
    DialogDriver::type(d, "DenomEdit", "12500");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_TRUE(editShown);
  EXPECT_TRUE(editFocused);
  EXPECT_EQ(typed.scale, 12500);
  // 2.3743717 * 10000 / 12500 = 1.89949736. The replaced choice of 1:50 000 would have given
  // 0.47487434.
  EXPECT_EQ(typed.factor, 2.3743717L * 10000 / 12500);
  EXPECT_EQ(typed.fmt, 3);

  const PrnOut none = prn([](QDialog& d) {
    DialogDriver::click(d, "FrameCheck");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(log_.texts, std::vector<std::string>{"Не указан масштаб."});
  // The struct started at -1, so 0 here was written by the call. The frame tick below is handed
  // back in spite of the missing scale.
  EXPECT_EQ(none.factor, 0);
  EXPECT_EQ(none.scale, 0);
  EXPECT_EQ(none.frame, 1);
  EXPECT_EQ(none.grid, 0);
}

// With no format clicked the dialog gives format 3 and its own base factor. At 1:10 000 the ratio
// is 1, so the factor comes back unchanged.
TEST_F(PrintDialogs, PrintScaleTenThousandOnA3) {
  const PrnOut out = prn([](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio5");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(out.factor, 2.3743717L);
  EXPECT_EQ(out.scale, 10000);
  EXPECT_EQ(out.fmt, 3);
  EXPECT_EQ(out.frame, 0);
  EXPECT_EQ(out.adj, 0);
}

// Four outcomes in a row on the same remembered values: accepted, refused, closed and cancelled.
// Moving or removing a run changes what the later ones must return.
TEST_F(PrintDialogs, RasterDefaultsThenAnEmptyDpiThenCancelAndTheCloseBox) {
  std::string title, dpiText, stepText, okText;
  bool byDefault = false;
  const BmpOut first = bmp([&](QDialog& d) {
    title = d.windowTitle().toStdString();
    dpiText = DialogDriver::text(d, "DpiEdit");
    stepText = DialogDriver::text(d, "GridStepEdit");
    okText = DialogDriver::text(d, "OKButton");
    // The driver returns a plain QWidget, and isChecked needs the button type. The cast is
    // unchecked, so DefaultRadio has to stay a button.
    byDefault = static_cast<QAbstractButton&>(DialogDriver::widget(d, "DefaultRadio")).isChecked();
    DialogDriver::click(d, "ScaleRadio4");  // 1:5000
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(title, "BmpEshelFrm");
  EXPECT_EQ(dpiText, "300");
  EXPECT_EQ(stepText, "1000");
  EXPECT_EQ(okText, "Ok");
  EXPECT_TRUE(byDefault);
  EXPECT_EQ(first.scale, 5000);
  EXPECT_EQ(first.dpi, 300);
  EXPECT_EQ(first.step, 1000);
  EXPECT_EQ(first.frame, 0);
  EXPECT_EQ(first.grid, 0);
  EXPECT_EQ(first.ok, 1);
  EXPECT_EQ(first.adj, 0);
  EXPECT_EQ(first.east, 0);

  const BmpOut empty = bmp([](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio5");
    DialogDriver::type(d, "DpiEdit", "");
    DialogDriver::type(d, "GridStepEdit", "250");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_EQ(log_.texts, std::vector<std::string>{"Не указали dpi."});
  EXPECT_EQ(empty.ok, 0);
  // The new scale is taken before the dpi is checked, so it is already 10000 although the entry is
  // refused.
  EXPECT_EQ(empty.scale, 10000);
  EXPECT_EQ(empty.dpi, 300);
  // The typed 250 is not taken, because the refusal over the dpi comes first. 1000 is the step
  // accepted in the first run.
  EXPECT_EQ(empty.step, 1000);

  // An accepted entry, then the close box: a Cancel, so OK 0 with the other values as
  // the last call left them.
  bmp([](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio1");
    DialogDriver::click(d, "FrameRadio");
    DialogDriver::click(d, "AdjZoneCheck");
    DialogDriver::click(d, "WestRadio");
    DialogDriver::type(d, "DpiEdit", "600");
    DialogDriver::click(d, "OKButton");
  });
  const BmpOut closed = bmp([](QDialog& d) { DialogDriver::close(d); });
  EXPECT_EQ(closed.ok, 0);
  EXPECT_EQ(closed.scale, 500);
  EXPECT_EQ(closed.dpi, 600);
  EXPECT_EQ(closed.frame, 1);
  // The accepted run had ticked the adjacent zone, yet a closed dialog returns 0 for it, while
  // scale, dpi and frame are kept.
  EXPECT_EQ(closed.adj, 0);

  const BmpOut cancelled = bmp([](QDialog& d) { DialogDriver::click(d, "CancelButton"); });
  EXPECT_EQ(cancelled.ok, 0);
  EXPECT_EQ(cancelled.dpi, 600);
}

// The zone controls open in steps: the frame choice reveals AdjPanel, and the tick in it reveals
// ZoneGroup. The clicks have to follow that order.
TEST_F(PrintDialogs, RasterZonePanelFollowsTheSignFrame) {
  bool hiddenAtFirst = false, shownWithFrame = false, zoneAfterTick = false;
  const BmpOut out = bmp([&](QDialog& d) {
    // isHidden reports the widget's own hidden state, while isVisible also depends on its parents
    // being shown.
    hiddenAtFirst = DialogDriver::widget(d, "AdjPanel").isHidden();
    DialogDriver::click(d, "FrameRadio");
    shownWithFrame = !DialogDriver::widget(d, "AdjPanel").isHidden();
    DialogDriver::click(d, "AdjZoneCheck");
    zoneAfterTick = !DialogDriver::widget(d, "ZoneGroup").isHidden();
    DialogDriver::click(d, "EastRadio");
    DialogDriver::click(d, "ScaleRadio2");
    DialogDriver::click(d, "OKButton");
  });
  EXPECT_TRUE(hiddenAtFirst);
  EXPECT_TRUE(shownWithFrame);
  EXPECT_TRUE(zoneAfterTick);
  EXPECT_EQ(out.frame, 1);
  EXPECT_EQ(out.adj, 1);
  EXPECT_EQ(out.east, 1);
}

// Table of runs for the separate pages dialog. The empty fields are checked on OK alone: a refused
// OK leaves the caller's values untouched, while Cancel hands back the fields as they are, even
// empty, with ok 0.
TEST_F(PrintDialogs, SeparatePages) {
  struct Run {
    std::string start, page;
    const char* button;
    bool last;
  };
  struct Expect {
    uint8_t ok;
    std::string start, page;
    uint8_t isLast;
    std::vector<std::string> messages;
  };
  const std::pair<Run, Expect> cases[] = {
      {{"12", "3", "CancelButton", false}, {0, "12", "3", 0, {}}},
      {{"12", "3", "OKButton", true}, {1, "12", "3", 1, {}}},
      {{"", "3", "OKButton", true}, {0, "old", "old", 7, {"Укажите начальный номер"}}},
      {{"12", "", "OKButton", false}, {0, "old", "old", 7, {"Укажите номер страницы"}}},
      {{"", "", "CancelButton", true}, {0, "", "", 1, {}}},
  };
  std::string title;
  for (const auto& [run, expect] : cases) {
    // Each run is compared with its own messages, so those of the run before have to go.
    log_.texts.clear();
    std::string start = "old", page = "old";
    // 7 is neither 0 nor 1, so a refused run that still wrote the flag would be noticed.
    uint8_t isLast = 7, ok = 9;
    driver_.run([&] { ShowPrnPagesFrm(0, start, page, isLast, ok); },
                [&](QDialog& d) {
                  title = d.windowTitle().toStdString();
                  DialogDriver::type(d, "StartEdit", run.start);
                  DialogDriver::type(d, "PageEdit", run.page);
                  if (run.last) DialogDriver::click(d, "LastCheck");
                  DialogDriver::click(d, run.button);
                });
    EXPECT_EQ(ok, expect.ok) << run.button;
    EXPECT_EQ(start, expect.start);
    EXPECT_EQ(page, expect.page);
    EXPECT_EQ(isLast, expect.isLast);
    EXPECT_EQ(log_.texts, expect.messages);
  }
  EXPECT_EQ(title, "Печать отдельных страниц");
}

// The field opens with 30 whatever indent held, here -1. A leading blank and a minus sign are
// accepted, while trailing letters raise an error and leave the caller's number alone.
TEST_F(PrintDialogs, IndentStartsAtThirtyAndRefusesANonInteger) {
  int32_t indent = -1;
  std::string title;
  driver_.run([&] { ShowOtstupFrm(0, indent); },
              [&](QDialog& d) { title = d.windowTitle().toStdString(); });
  EXPECT_EQ(title, "OtstupFrm");
  EXPECT_EQ(indent, 30);
  driver_.run([&] { ShowOtstupFrm(0, indent); },
              [](QDialog& d) { DialogDriver::type(d, "IndentEdit", " -12"); });
  EXPECT_EQ(indent, -12);
  indent = 5;
  // Without this flag the test would pass if nothing were thrown, since the checks in the catch
  // block would simply not run.
  bool raised = false;
  driver_.run(
      [&] {
        try {
          ShowOtstupFrm(0, indent);
        } catch (const topo::ConvertError& e) {
          raised = true;
          EXPECT_STREQ(e.what(), "'3cm' is not a valid integer value");
        }
      },
      [](QDialog& d) { DialogDriver::type(d, "IndentEdit", "3cm"); });
  EXPECT_TRUE(raised);
  EXPECT_EQ(indent, 5);
}

// The open call returns while the window is still up, so the test handles it directly without the
// driver.
TEST_F(PrintDialogs, PaperSizeStaysOpenUntilClosed) {
  topo::TParerSizeFrm* form = OpenParerSizeFrm(0, "420", "297");
  ASSERT_NE(form, nullptr);
  // A QPointer turns null when its object is destroyed. Checking it right after the close call
  // shows that the window is deleted at once, with no turn of the event loop.
  QPointer<QDialog> window(form);
  QApplication::processEvents();
  EXPECT_TRUE(window->isVisible());
  EXPECT_FALSE(window->isModal());
  EXPECT_EQ(window->windowTitle().toStdString(), "Paper Size");
  EXPECT_EQ(DialogDriver::text(*window, "WidthEdit"), "420");
  EXPECT_EQ(DialogDriver::text(*window, "HeightEdit"), "297");
  EXPECT_EQ(DialogDriver::text(*window, "WidthLabel"), "Ширина");
  EXPECT_EQ(DialogDriver::text(*window, "HeightLabel"), "Высота");
  EXPECT_EQ(DialogDriver::text(*window, "WidthUnit"), "мм");
  // A second window lives beside the first.
  topo::TParerSizeFrm* other = OpenParerSizeFrm(0, "", "");
  ASSERT_NE(other, nullptr);
  CloseParerSizeFrm(form);
  EXPECT_TRUE(window.isNull());
  // Null, a window closed already, and anything else are ignored.
  CloseParerSizeFrm(nullptr);
  CloseParerSizeFrm(form);
  int notAWindow = 0;
  CloseParerSizeFrm(reinterpret_cast<topo::TParerSizeFrm*>(&notAWindow));
  QPointer<QDialog> second(other);
  CloseParerSizeFrm(other);
  EXPECT_TRUE(second.isNull());
}

// The host passes its window as a native handle, and the paper size window must become a transient
// child of it.
TEST_F(PrintDialogs, PaperSizeWindowIsOwnedByTheHostsWindow) {
  QWidget main;
  main.show();
  // winId makes Qt create the native window if there is none yet, so main has a handle to pass and
  // to compare with.
  const auto owner = static_cast<topo::WindowHandle>(main.winId());
  topo::TParerSizeFrm* form = OpenParerSizeFrm(owner, "210", "297");
  ASSERT_NE(form, nullptr);
  QDialog& window = *form;
  ASSERT_NE(window.windowHandle(), nullptr);
  EXPECT_EQ(window.windowHandle()->transientParent(), main.windowHandle());
  CloseParerSizeFrm(form);
}

// The plug-in and the test program each hold a copy of the dialog code. Interleaving accepted runs
// of both shows that their remembered scales do not mix.
TEST_F(PrintDialogs, ThePlugInKeepsItsOwnScaleValues) {
  const topotest::Loaded plugin("Sheetdialogs.so");
  auto* show = plugin.fn<topokit::ShowPrnEshelFrmFn>(topokit::kShowPrnEshelFrm);
  ASSERT_NE(show, nullptr);
  PrnOut viaPlugin;
  driver_.run(
      [&] {
        show(0, viaPlugin.factor, viaPlugin.scale, viaPlugin.fmt, viaPlugin.frame, viaPlugin.grid,
             viaPlugin.adj, viaPlugin.east);
      },
      [](QDialog& d) {
        DialogDriver::click(d, "ScaleRadio10");  // 1:500 000
        DialogDriver::click(d, "OKButton");
      });
  EXPECT_EQ(viaPlugin.scale, 500000);
  EXPECT_EQ(viaPlugin.factor, 2.3743717L * 10000 / 500000);
  // This process's own copy of the dialog has its own values: accept 1:2000 here, then
  // cancel the plug-in's dialog, which still hands back 1:500 000.
  prn([](QDialog& d) {
    DialogDriver::click(d, "ScaleRadio3");
    DialogDriver::click(d, "OKButton");
  });
  PrnOut again;
  driver_.run(
      [&] {
        show(0, again.factor, again.scale, again.fmt, again.frame, again.grid, again.adj,
             again.east);
      },
      [](QDialog& d) { DialogDriver::click(d, "CancelButton"); });
  // A shared value would come back as 2000, from the run accepted just before.
  EXPECT_EQ(again.scale, 500000);
}

// Looks up each export by its plain name, the way a host finds it at run time. No dialog is
// opened, so the fixture is not needed.
TEST(PrintPlugin, ExportsTheLayoutDialogsByName) {
  const topotest::Loaded plugin("Sheetdialogs.so");
  for (const char* name : {"ShowPrnEshelFrm", "ShowBmpEshelFrm", "ShowPrnPagesFrm", "ShowOtstupFrm",
                           "OpenParerSizeFrm", "CloseParerSizeFrm", "ShowCreaColLibForm",
                           "ShowColLibFrm", "ShowFontViewFrm", "ChangeFontFrm"})
    EXPECT_NE(plugin.sym(name), nullptr) << name;
}

}  // namespace
