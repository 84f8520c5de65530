// topohost print: the print layout dialogs (print scale, raster output, separate pages,
// left indent, the paper-size window), opened through the plug-in as the editor opens
// them and what they hand back printed; offscreen with --shot, the dialog is saved to a
// PNG and closed.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>

#include "args.h"
#include "dialog_run.h"
#include "host.h"
#include "text/text.h"
#include "ui/form.h"

namespace topo {
class TParerSizeFrm;
}

namespace topohost {

namespace {

int runPrint(const std::vector<std::string>& args) {
  std::string png;
  const std::vector<std::string> rest = takeShot(args, png);
  for (const std::string& r : rest)
    if (r.size() > 1 && r[0] == '-') unknownOption(r);
  if (rest.size() != 1) throw Failure("name one dialog: scale, raster, pages, indent or paper");
  const std::string& kind = rest[0];
  const Plugin dialogs("Sheetdialogs.so");
  // Pending events are processed before the shot, so that it shows the dialog laid out.
  const auto run = [&png](const std::function<void(topo::WindowHandle)>& call) {
    requirePngShot("", png);
    return runDialog("print", png, {.flush = true}, call);
  };
  if (kind == "scale") {
    long double factor = 0;
    double scale = 0;
    uint8_t fmt = 0, frame = 0, grid = 0, adj = 0, east = 0;
    return run([&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowPrnEshelFrmFn>(topokit::kShowPrnEshelFrm)(owner, factor, scale, fmt,
                                                                        frame, grid, adj, east);
      std::printf("Factor %s, Scale %s, Fmt %d, Frame %d, GridOnly %d, AdjZone %d, AdjEast %d\n",
                  general(static_cast<double>(factor), 10).c_str(),
                  topo::formatFixed(scale, 0, 1).c_str(), fmt, frame, grid, adj, east);
    });
  }
  if (kind == "raster") {
    double scale = 0;
    int32_t step = 0, dpi = 0;
    uint8_t frame = 0, grid = 0, ok = 0, adj = 0, east = 0;
    return run([&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowBmpEshelFrmFn>(topokit::kShowBmpEshelFrm)(owner, scale, step, dpi,
                                                                        frame, grid, ok, adj, east);
      std::printf(
          "Scale %s, GridStep %d, Dpi %d, FrameBySigns %d, GridOnly %d, OK %d, "
          "AdjacentZoneKm %d, EastZone %d\n",
          topo::formatFixed(scale, 0, 1).c_str(), step, dpi, frame, grid, ok, adj, east);
    });
  }
  if (kind == "pages") {
    std::string start, page;
    uint8_t last = 0, ok = 0;
    return run([&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowPrnPagesFrmFn>(topokit::kShowPrnPagesFrm)(owner, start, page, last,
                                                                        ok);
      std::printf("StartNo \"%s\", PageNo \"%s\", IsLast %d, OK %d\n", start.c_str(), page.c_str(),
                  last, ok);
    });
  }
  if (kind == "indent") {
    int32_t indent = 0;
    return run([&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowOtstupFrmFn>(topokit::kShowOtstupFrm)(owner, indent);
      std::printf("Indent %d\n", indent);
    });
  }
  if (kind == "paper") {
    const auto open = dialogs.fn<topokit::OpenParerSizeFrmFn>(topokit::kOpenParerSizeFrm);
    const auto close = dialogs.fn<topokit::CloseParerSizeFrmFn>(topokit::kCloseParerSizeFrm);
    startApplication("print", !png.empty());
    const EditorWindow main(!png.empty(), QSize());
    topo::TParerSizeFrm* window = open(main.owner(), "420", "297");
    if (window == nullptr) throw Failure("print: the paper-size window did not open");
    QWidget* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
      if (t->isVisible() && t->windowTitle() == QStringLiteral("Paper Size")) w = t;
    if (w == nullptr) throw Failure("print: the paper-size window is not on screen");
    if (!png.empty()) {
      QApplication::processEvents();
      savePng(*w, png);
    } else {
      // The editor goes on while the window stays; here it waits until it is closed.
      QTimer poll;
      QObject::connect(&poll, &QTimer::timeout, [w] {
        if (!w->isVisible()) QApplication::quit();
      });
      poll.start(50);
      QApplication::exec();
    }
    close(window);
    return 0;
  }
  throw Failure("'" + topo::quoteInput(kind) +
                "' is no print dialog: name scale, raster, pages, indent or paper");
}

}  // namespace

Command printCommand() {
  return {"print",
          "print [--shot OUT.png] scale|raster|pages|indent|paper: a print layout dialog and what "
          "it hands back (offscreen with --shot)",
          runPrint};
}

}  // namespace topohost
