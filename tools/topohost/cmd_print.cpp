// topohost print: the print layout dialogs (print scale, raster output, separate pages,
// left indent, the paper-size window), opened through the plug-in as the editor opens
// them and what they hand back printed; offscreen with --shot, the dialog is saved to a
// PNG and closed. The dialog runner here also serves the colour and font commands.
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "canvas/qt_canvas.h"
#include "files/files.h"
#include "host.h"
#include "text/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace topo {
class TParerSizeFrm;
}

namespace topohost {

void savePng(QWidget& w, const std::string& path) {
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  w.grab().save(&buffer, "PNG");
  topo::replaceFile(path, std::string(png.constData(), static_cast<size_t>(png.size())));
  std::printf("wrote %s\n", path.c_str());
}

// Runs Call, which shows a dialog of the plug-in and returns when it closes, with the
// editor's main window as the owner. With a screenshot (Png not empty), nothing waits
// for a click: every message box is printed and closed, and the first dialog is
// prepared, shot and closed. False when a screenshot was asked for and no dialog showed.
bool runDialog(const std::string& png, const std::function<void(QWidget&)>& prepare,
               const std::function<void(topo::WindowHandle)>& call) {
  if (!png.empty()) {
    if (topo::pageFormatOf(png) != topo::PageFormat::Png)
      throw Failure("the screenshot is written as PNG; name a .png file");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  topo::ensureApplication();
  bool shotTaken = false;
  QTimer timer;
  if (!png.empty()) {
    QObject::connect(&timer, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          std::printf("message: %s\n", box->text().toStdString().c_str());
          box->done(QMessageBox::Ok);
        } else if (auto* d = qobject_cast<QDialog*>(w); d != nullptr && !shotTaken) {
          shotTaken = true;
          if (prepare) prepare(*d);
          QApplication::processEvents();
          savePng(*d, png);
          d->reject();
        }
      }
    });
    timer.start(2);
  }
  QWidget main;
  main.setWindowTitle(QStringLiteral("topohost"));
  main.resize(320, 200);
  topo::WindowHandle owner = 0;
  if (png.empty()) {
    main.show();
    owner = static_cast<topo::WindowHandle>(main.winId());
  }
  call(owner);
  return png.empty() || shotTaken;
}

// Splits "--shot FILE" off Args; the rest is returned.
std::vector<std::string> takeShot(const std::string& cmd, const std::vector<std::string>& args,
                                  std::string& png) {
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shot") {
      if (i + 1 >= args.size()) throw Failure(cmd + ": --shot needs a file name");
      png = args[++i];
    } else {
      rest.push_back(args[i]);
    }
  }
  return rest;
}

namespace {

int runPrint(const std::vector<std::string>& args) {
  std::string png;
  const std::vector<std::string> rest = takeShot("print", args, png);
  if (rest.size() != 1)
    throw Failure("print: name one dialog: scale, raster, pages, indent or paper");
  const std::string& kind = rest[0];
  const Plugin dialogs("Sheetdialogs.so");
  bool shown = true;
  if (kind == "scale") {
    long double factor = 0;
    double scale = 0;
    uint8_t fmt = 0, frame = 0, grid = 0, adj = 0, east = 0;
    using Fn = void(topo::WindowHandle, long double&, double&, uint8_t&, uint8_t&, uint8_t&,
                    uint8_t&, uint8_t&);
    shown = runDialog(png, nullptr, [&](topo::WindowHandle owner) {
      dialogs.fn<Fn>("ShowPrnEshelFrm")(owner, factor, scale, fmt, frame, grid, adj, east);
    });
    std::printf("Factor %.10Lg, Scale %s, Fmt %d, Frame %d, GridOnly %d, AdjZone %d, AdjEast %d\n",
                factor, topo::formatFixed(scale, 0, 1).c_str(), fmt, frame, grid, adj, east);
  } else if (kind == "raster") {
    double scale = 0;
    int32_t step = 0, dpi = 0;
    uint8_t frame = 0, grid = 0, ok = 0, adj = 0, east = 0;
    using Fn = void(topo::WindowHandle, double&, int32_t&, int32_t&, uint8_t&, uint8_t&, uint8_t&,
                    uint8_t&, uint8_t&);
    shown = runDialog(png, nullptr, [&](topo::WindowHandle owner) {
      dialogs.fn<Fn>("ShowBmpEshelFrm")(owner, scale, step, dpi, frame, grid, ok, adj, east);
    });
    std::printf(
        "Scale %s, GridStep %d, Dpi %d, FrameBySigns %d, GridOnly %d, OK %d, "
        "AdjacentZoneKm %d, EastZone %d\n",
        topo::formatFixed(scale, 0, 1).c_str(), step, dpi, frame, grid, ok, adj, east);
  } else if (kind == "pages") {
    std::string start, page;
    uint8_t last = 0, ok = 0;
    using Fn = void(topo::WindowHandle, std::string&, std::string&, uint8_t&, uint8_t&);
    shown = runDialog(png, nullptr, [&](topo::WindowHandle owner) {
      dialogs.fn<Fn>("ShowPrnPagesFrm")(owner, start, page, last, ok);
    });
    std::printf("StartNo \"%s\", PageNo \"%s\", IsLast %d, OK %d\n", start.c_str(), page.c_str(),
                last, ok);
  } else if (kind == "indent") {
    int32_t indent = 0;
    shown = runDialog(png, nullptr, [&](topo::WindowHandle owner) {
      dialogs.fn<void(topo::WindowHandle, int32_t&)>("ShowOtstupFrm")(owner, indent);
    });
    std::printf("Indent %d\n", indent);
  } else if (kind == "paper") {
    using OpenFn = topo::TParerSizeFrm*(topo::WindowHandle, const std::string&, const std::string&);
    const auto open = dialogs.fn<OpenFn>("OpenParerSizeFrm");
    const auto close = dialogs.fn<void(topo::TParerSizeFrm*)>("CloseParerSizeFrm");
    if (!png.empty()) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    topo::ensureApplication();
    QWidget main;
    main.setWindowTitle(QStringLiteral("topohost"));
    topo::WindowHandle owner = 0;
    if (png.empty()) {
      main.show();
      owner = static_cast<topo::WindowHandle>(main.winId());
    }
    topo::TParerSizeFrm* window = open(owner, "420", "297");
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
  } else {
    throw Failure("print: unknown dialog " + kind + " (scale, raster, pages, indent or paper)");
  }
  if (!shown) {
    std::fprintf(stderr, "topohost: print: no dialog was shown\n");
    return 1;
  }
  return 0;
}

const bool registered = registerCommand(
    {"print",
     "print [--shot OUT.png] scale|raster|pages|indent|paper: a print layout dialog and what "
     "it hands back (offscreen with --shot)",
     runPrint});

}  // namespace

}  // namespace topohost
