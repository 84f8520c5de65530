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

namespace topohost {

namespace {

struct TrapArgs {
  char mode = 'N';
  std::string nomen, path, shot;
  int32_t scale = 0;
};

TrapArgs parseArgs(const std::string& cmd, const std::vector<std::string>& args, bool dialog) {
  TrapArgs a;
  std::vector<std::string> plain;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    const bool hasValue = i + 1 < args.size();
    if (s == "--local") {
      a.mode = '?';
    } else if (dialog && s == "--shot" && hasValue) {
      a.shot = args[++i];
    } else if (dialog && s == "--path" && hasValue) {
      a.path = args[++i];
    } else if (s.size() > 1 && s[0] == '-' && s[1] == '-') {
      throw Failure(cmd + ": unknown or incomplete option " + s);
    } else {
      plain.push_back(s);
    }
  }
  if (plain.size() != 2) throw Failure(cmd + ": give a nomenclature and a scale denominator");
  a.nomen = plain[0];
  a.scale = wholeNumber(plain[1], cmd + ": the scale denominator", 1);
  return a;
}

int runTrap(const std::vector<std::string>& args) {
  const TrapArgs a = parseArgs("trap", args, true);
  requirePngShot("trap", a.shot);
  return runDialog("trap", a.shot, {}, [&a](topo::WindowHandle owner) {
    const Plugin dialogs("Sheetdialogs.so");
    dialogs.fn<topokit::ShowTrapFrmFn>(topokit::kShowTrapFrm)(owner, a.mode, a.scale, a.nomen,
                                                              a.path);
  });
}

int runTrapText(const std::vector<std::string>& args) {
  const TrapArgs a = parseArgs("trap-text", args, false);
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
  uint8_t ok = 0;
  if (a.mode == '?')
    topo::ParseNomenLocal(a.scale, a.nomen, ok);
  else
    topo::ParseNomen(a.scale, a.nomen, ok);
  if (ok == 0) return 1;  // the parser has said why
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

const bool registeredTrap = registerCommand(
    {"trap",
     "trap [--local] [--path FILE] [--shot OUT.png] NOMEN SCALE: the sheet trapezium "
     "dialog (offscreen with --shot)",
     runTrap});
const bool registeredText = registerCommand(
    {"trap-text", "trap-text [--local] NOMEN SCALE: the sheet's corners, sides and areas as text",
     runTrapText});

}  // namespace

}  // namespace topohost
