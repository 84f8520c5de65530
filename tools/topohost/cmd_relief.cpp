// topohost relief: the relief-matrix dialog of the grid library, opened through the
// plug-in as the editor opens it, with what it hands back printed when it closes (with
// --shot: shot to a PNG offscreen and closed at once); relief-square and relief-band:
// the corner points of a square around a point and of a band around a segment.
#include <QApplication>
#include <QBuffer>
#include <QDialog>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "canvas/qt_canvas.h"
#include "dvarglob.h"
#include "files/files.h"
#include "host.h"
#include "text/text.h"
#include "ui/application.h"
#include "ui/form.h"

namespace topohost {

namespace {
constexpr qint64 kShotDelayMs = 100;
}  // namespace

// A finite number given on the command line of Cmd.
double realArg(const std::string& cmd, const std::string& s);

// Runs Call (which shows a dialog of a plug-in) as the editor would: with the editor's
// main window as the owner, or, when Shot names a PNG, offscreen with every message box
// printed and closed and the first dialog shot to Shot and closed. Returns the exit code.
int runDialogCommand(const std::string& cmd, const std::string& shot,
                     const std::function<void(topo::WindowHandle)>& call) {
  if (!shot.empty()) {
    if (topo::pageFormatOf(shot) != topo::PageFormat::Png)
      throw Failure(cmd + ": the screenshot is written as PNG; name a .png file");
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  topo::ensureApplication();
  bool taken = false;
  QTimer watch;
  // The shot waits a moment after the dialog appears: some fill themselves once shown.
  QElapsedTimer sinceSeen;
  if (!shot.empty()) {
    QObject::connect(&watch, &QTimer::timeout, [&] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        if (auto* box = qobject_cast<QMessageBox*>(w)) {
          std::printf("message: %s\n", box->text().toStdString().c_str());
          box->done(QMessageBox::Ok);
          continue;
        }
        auto* d = qobject_cast<QDialog*>(w);
        if (d == nullptr || taken) continue;
        if (!sinceSeen.isValid()) sinceSeen.start();
        if (sinceSeen.elapsed() < kShotDelayMs) continue;
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        d->grab().save(&buffer, "PNG");
        topo::replaceFile(shot, std::string(png.constData(), static_cast<size_t>(png.size())));
        taken = true;
        std::printf("wrote %s\n", shot.c_str());
        d->reject();
      }
    });
    watch.start(2);
  }
  QWidget main;
  main.setWindowTitle(QStringLiteral("topohost"));
  main.resize(320, 200);
  topo::WindowHandle owner = 0;
  if (shot.empty()) {
    main.show();
    owner = static_cast<topo::WindowHandle>(main.winId());
  }
  call(owner);
  if (!shot.empty() && !taken) {
    std::fprintf(stderr, "topohost: %s: no dialog was shown\n", cmd.c_str());
    return 1;
  }
  return 0;
}

double realArg(const std::string& cmd, const std::string& s) {
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (s.empty() || *end != '\0' || !std::isfinite(v))
    throw Failure(cmd + ": \"" + s + "\" is not a number");
  return v;
}

namespace {

using Args = std::vector<std::string>;

std::string coord(double v) { return topo::formatFixed(v, 0, 3); }

void printCorners(const topo::TDn& q) {
  const char* const names[4] = {"Q[0]", "Q[1]", "Q[2]", "Q[3]"};
  for (int i = 0; i < 4; ++i)
    std::printf("%s %s %s\n", names[i], coord(q[i].X).c_str(), coord(q[i].Y).c_str());
}

int runRelief(const Args& args) {
  std::string shot;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--shot" && i + 1 < args.size())
      shot = args[++i];
    else
      throw Failure("relief: unknown or incomplete argument " + args[i]);
  }
  const Plugin grid("Reliefgrid.so");
  auto* show =
      grid.fn<void(topo::WindowHandle, double&, double&, uint8_t&, uint8_t&)>("ShowMatrzFrm");
  return runDialogCommand("relief", shot, [&](topo::WindowHandle owner) {
    double step = 0, section = 0;
    uint8_t refine = 0, ok = 0;
    show(owner, step, section, refine, ok);
    std::printf("Step %s\nSection %s\nRefine %d\nOK %d\n", topo::formatFixed(step, 0, 3).c_str(),
                topo::formatFixed(section, 0, 3).c_str(), refine, ok);
  });
}

int runSquare(const Args& args) {
  if (args.size() != 3) throw Failure("relief-square X Y R");
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  grid.fn<void(double, double, double, topo::TDn&)>("DnRec")(realArg("relief-square", args[0]),
                                                             realArg("relief-square", args[1]),
                                                             realArg("relief-square", args[2]), q);
  printCorners(q);
  return 0;
}

int runBand(const Args& args) {
  if (args.size() != 5) throw Failure("relief-band X1 Y1 X2 Y2 W");
  double v[5];
  for (int i = 0; i < 5; ++i) v[i] = realArg("relief-band", args[i]);
  const Plugin grid("Reliefgrid.so");
  topo::TDn q(4);
  // The export takes both X first, then both Y.
  grid.fn<void(double, double, double, double, double, topo::TDn&)>("RDN")(v[0], v[2], v[1], v[3],
                                                                           v[4], q);
  printCorners(q);
  return 0;
}

const bool registeredRelief = registerCommand(
    {"relief",
     "relief [--shot OUT.png]: the relief-matrix dialog (grid step, contour interval, "
     "interpolation), printing what it hands back",
     runRelief});
const bool registeredSquare = registerCommand(
    {"relief-square", "relief-square X Y R: the corners of the square of half-side R around (X, Y)",
     runSquare});
const bool registeredBand = registerCommand(
    {"relief-band",
     "relief-band X1 Y1 X2 Y2 W: the corners of the band of half-width W around a segment",
     runBand});

}  // namespace

}  // namespace topohost
