// topohost trap: the sheet trapezium dialog, opened through the plug-in as the editor
// opens it, or shot to a PNG offscreen; topohost trap-text: the same sheet's corners,
// side lengths and areas as text, from the dialog library's computations without the
// dialog.
#include <cstdio>

#include "args.h"
#include "dialog_run.h"
#include "helpmat.h"
#include "host.h"
#include "text/text.h"
#include "trapezium.h"
#include "ui/message.h"

namespace topohost {

namespace {

struct TrapArgs {
  char mode = 'N';
  std::string nomen, path, shot;
  int32_t scale = 0;
};

TrapArgs parseArgs(const std::vector<std::string>& args, bool dialog) {
  TrapArgs a;
  std::vector<std::string> plain;
  size_t scaleAt = 0;  // where the scale stands among the arguments, from 1
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    const bool hasValue = i + 1 < args.size();
    if (s == "--local") {
      a.mode = '?';
    } else if (dialog && s == "--shot" && hasValue) {
      a.shot = args[++i];
    } else if (dialog && s == "--path" && hasValue) {
      a.path = args[++i];
    } else if (dialog && (s == "--shot" || s == "--path")) {
      missingValue(s);
    } else if (s.size() > 1 && s[0] == '-' && s[1] == '-') {
      unknownOption(s);
    } else {
      plain.push_back(s);
      if (plain.size() == 2) scaleAt = i + 1;
    }
  }
  requireCount(plain, 2, 2, "NOMEN SCALE");
  a.nomen = plain[0];
  a.scale = wholeNumber(plain[1], argument(scaleAt, "the scale denominator"), 1);
  return a;
}

int runTrap(const std::vector<std::string>& args) {
  const TrapArgs a = parseArgs(args, true);
  requirePngShot("trap", a.shot);
  return runDialog("trap", a.shot, {}, [&a](topo::WindowHandle owner) {
    const Plugin dialogs("Sheetdialogs.so");
    dialogs.fn<topokit::ShowTrapFrmFn>(topokit::kShowTrapFrm)(owner, a.mode, a.scale, a.nomen,
                                                              a.path);
  });
}

int runTrapText(const std::vector<std::string>& args) {
  const TrapArgs a = parseArgs(args, false);
  // The computations bind Geocalc as the dialog library does; here it is the one of the
  // plug-in folder (beside topohost, or the installed ../lib/topokit), which the loader
  // of topohost's own code would not look in.
  const Plugin geocalc("Geocalc.so");
  struct Bind {
    explicit Bind(const Plugin& p) {
      topo::hGeocalc = reinterpret_cast<topo::ModuleHandle>(p.handle());
    }
    ~Bind() { topo::hGeocalc = 0; }
  } bind(geocalc);
  // The parser says why it refuses a nomenclature in a message to the user; here that
  // is the run's failure, in topohost's own form.
  std::string refusal;
  const topo::MessageSink before = topo::setMessageSink(
      [&refusal](const std::string& text) { refusal += (refusal.empty() ? "" : "; ") + text; });
  struct Restore {
    topo::MessageSink sink;
    ~Restore() { topo::setMessageSink(std::move(sink)); }
  } restore{before};
  uint8_t ok = 0;
  if (a.mode == '?')
    topo::ParseNomenLocal(a.scale, a.nomen, ok);
  else
    topo::ParseNomen(a.scale, a.nomen, ok);
  if (ok == 0)
    throw Failure("'" + topo::quoteInput(a.nomen) + "' is refused at 1:" + std::to_string(a.scale) +
                  ": " +
                  (refusal.empty() ? std::string("not a nomenclature of that scale") : refusal));
  if (!refusal.empty()) std::fprintf(stderr, "topohost trap-text: %s\n", refusal.c_str());
  const topo::CornerTable t = topo::FillCornerTable(a.scale);
  std::string plane, sphere;
  topo::TrapAreas(plane, sphere, topo::CornerB[0], topo::CornerB[1], topo::CornerL[0],
                  topo::CornerL[3]);
  std::printf("%s%s 1:%d, zone %s\n", a.mode == '?' ? "U-" : "", a.nomen.c_str(), a.scale,
              topo::formatFixed(topo::SheetZone, 0, 0).c_str());
  const char* const corner[4] = {"1 south-west", "2 north-west", "3 north-east", "4 south-east"};
  std::printf("%-13s %-12s %-12s %-10s %s\n", "corner", "B", "L", "X", "Y");
  for (int k = 0; k < 4; ++k)
    std::printf("%-13s %-12s %-12s %-10s %s\n", corner[k], t.rows[k].B.c_str(), t.rows[k].L.c_str(),
                t.rows[k].X.c_str(), t.rows[k].Y.c_str());
  std::printf("printed sides, cm: north %s, south %s, west %s, diagonal 2-4 %s\n", t.north.c_str(),
              t.south.c_str(), t.west.c_str(), t.diagonal.c_str());
  std::printf("%s\n%s\n", sphere.c_str(), plane.c_str());
  return 0;
}

}  // namespace

Command trapCommand() {
  return {"trap",
          "trap [--local] [--path FILE] [--shot OUT.png] NOMEN SCALE: the sheet trapezium "
          "dialog (offscreen with --shot)",
          runTrap};
}

Command trapTextCommand() {
  return {"trap-text",
          "trap-text [--local] NOMEN SCALE: the sheet's corners, sides and areas as text",
          runTrapText};
}

}  // namespace topohost
