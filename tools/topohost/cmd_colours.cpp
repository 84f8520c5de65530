// topohost colours: the colour library's editor and picker, opened through the plug-in
// as the editor opens them, with what the picker hands back printed; offscreen with
// --shot, after pressing the swatches named by --press; topohost colours-text: the
// library file of the program's folder, line by line.
#include <QApplication>
#include <QDialog>
#include <QMouseEvent>
#include <QWidget>
#include <cstdio>

#include "args.h"
#include "colours/colours.h"
#include "dialog_run.h"
#include "files/files.h"
#include "host.h"
#include "text/text.h"

namespace topohost {

namespace {

void press(QWidget& dialog, const std::string& name) {
  // findChild matches the object name and searches nested children too, so the swatch need not be
  // a direct child of the dialog.
  auto* w = dialog.findChild<QWidget*>(QString::fromStdString(name));
  if (w == nullptr) throw Failure("colours: the dialog has no " + name);
  const QPointF at(w->width() / 2.0, w->height() / 2.0);
  // Carries the position both within the widget and on the screen, as Qt mouse events do. Only a
  // press is sent, no release follows.
  QMouseEvent down(QEvent::MouseButtonPress, at, w->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                   Qt::NoModifier);
  // sendEvent delivers at once and does not take ownership, so the event can live on the stack and
  // the widget's handler has finished before press returns.
  QApplication::sendEvent(w, &down);
}

int runColours(const std::vector<std::string>& args) {
  std::string png;
  // takeShot deals with --shot first, so the loop below sees only --press, its values and the
  // dialog's name.
  std::vector<std::string> rest = takeShot(args, png);
  std::vector<std::string> presses;
  std::string kind;
  for (size_t i = 0; i < rest.size(); ++i) {
    // The word after --press is taken as it stands, even if it begins with a dash. In "--press
    // Shape3 picker" the loop stores Shape3, steps over it and takes picker as the dialog; a
    // --press at the very end is refused.
    if (rest[i] == "--press" && i + 1 < rest.size())
      presses.push_back(rest[++i]);
    else if (rest[i] == "--press")
      missingValue(rest[i]);
    else if (rest[i].size() > 1 && rest[i][0] == '-')
      unknownOption(rest[i]);
    else if (kind.empty())
      kind = rest[i];
    else
      throw Failure("'" + topo::quoteInput(rest[i]) +
                    "' is one dialog too many: name editor or picker once");
  }
  if (kind.empty()) throw Failure("name the dialog: editor or picker");
  if (kind != "editor" && kind != "picker")
    throw Failure("'" + topo::quoteInput(kind) + "' is no colour dialog: name editor or picker");
  // The swatches are pressed before the shot, and what they did is drawn before it.
  ShotSteps steps;
  // The list is captured by copy, and presses run in the order typed. A name that the dialog lacks
  // only shows here, as a Failure once the dialog exists.
  steps.prepare = [presses](QDialog& d) {
    for (const std::string& p : presses) press(d, p);
  };
  steps.flush = true;
  const Plugin dialogs("Sheetdialogs.so");
  requirePngShot("", png);
  if (kind == "editor") {
    return runDialog("colours", png, steps, [&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowCreaColLibFormFn>(topokit::kShowCreaColLibForm)(owner);
    });
  }
  // These variables start at zero and go to the picker as its arguments; what they hold after the
  // call is what gets printed. The printing sits inside the callback, so it follows the picker's
  // return directly.
  uint32_t pen = 0, brush = 0;
  uint8_t penStyle = 0, brushStyle = 0, accepted = 0, selected = 0, all = 0;
  int32_t width = 0;
  return runDialog("colours", png, steps, [&](topo::WindowHandle owner) {
    dialogs.fn<topokit::ShowColLibFrmFn>(topokit::kShowColLibFrm)(
        owner, pen, brush, penStyle, brushStyle, width, accepted, selected, all);
    std::printf(
        "PenColor %s, BrushColor %s, PenStyle %d, BrushStyle %d, PenWidth %d, "
        "Accepted %d, ForSelected %d, ForAllOfType %d\n",
        topo::ColorToString(pen).c_str(), topo::ColorToString(brush).c_str(), penStyle, brushStyle,
        width, accepted, selected, all);
  });
}

int runColoursText(const std::vector<std::string>& args) {
  // With both limits at zero, one extra word gives "takes 0 arguments (none), not 1".
  requireCount(args, 0, 0, "none");
  const std::string path = topo::colorLibPath();
  topo::ColorLib lib;
  // White goes in before reading, so that a missing file still prints a full table, as the note
  // after the path says.
  lib.fill(topo::kWhite);
  std::printf("%s%s\n", path.c_str(), topo::FileExists(path) ? "" : " (none: every swatch white)");
  topo::readColorLib(path, lib);
  // A category owns two neighbouring swatches, stored from 0 but numbered from 1 in print: k = 3
  // prints lib[6] and lib[7] as numbers 7 and 8.
  for (int k = 0; k < topo::kColorLibCategories; ++k)
    std::printf("%2d %-14s %2d %-14s %s\n", 2 * k + 1, topo::ColorToString(lib[2 * k]).c_str(),
                2 * k + 2, topo::ColorToString(lib[2 * k + 1]).c_str(), topo::colorLibCategory(k));
  return 0;
}

}  // namespace

Command coloursCommand() {
  return {"colours",
          "colours [--shot OUT.png] [--press ShapeN]... editor|picker: the colour library dialogs "
          "(offscreen with --shot)",
          runColours};
}

Command coloursTextCommand() {
  return {"colours-text", "colours-text: the colour library of the program's folder, as text",
          runColoursText};
}

}  // namespace topohost
