// topohost sheetform: the passport, the two region-corner dialogs and the small choices
// of the dialog library, opened through the plug-in as the editor opens them, with what
// each hands back printed when it closes; with --shot the dialog is shot to a PNG
// offscreen and closed at once.
#include <topokit/types.h>

#include <cstdio>
#include <functional>
#include <map>

#include "args.h"
#include "dialog_run.h"
#include "host.h"
#include "text/text.h"
#include "ui/form.h"

namespace topohost {

namespace {

using Args = std::vector<std::string>;

// Argument I of a form (0 for the first after its name), named by Meaning: the form's
// name stands first among the command's arguments.
std::string where(size_t i, const std::string& meaning) { return argument(i + 2, meaning); }

double numberArg(const Args& a, size_t i, const char* meaning) {
  return number(a[i], where(i, meaning));
}

// Counts and sizes: whole numbers from 0.
int32_t countArg(const Args& a, size_t i, const char* meaning) {
  return wholeNumber(a[i], where(i, meaning), 0);
}

void printRing(const topo::TDn& pts, uint8_t ok) {
  std::printf("Ok %d\n", ok);
  for (size_t i = 0; i < pts.size(); ++i)
    std::printf("Pts[%zu] %s %s\n", i, topo::formatFixed(pts[i].X, 0, 2).c_str(),
                topo::formatFixed(pts[i].Y, 0, 2).c_str());
}

// A form: its arguments after the form's name, and how to call it on the plug-in.
struct Form {
  const char* usage;
  size_t argCount;
  std::function<void(const Plugin&, topo::WindowHandle, const Args&)> call;
};

const std::map<std::string, Form>& forms() {
  using W = topo::WindowHandle;
  static const std::map<std::string, Form> all = {
      {"passport",
       {"PATH: the passport of the sheet of PATH (its .psp file)", 1,
        [](const Plugin& p, W h, const Args& a) {
          p.fn<topokit::ShowPasportFrmFn>(topokit::kShowPasportFrm)(h, a[0]);
        }}},
      {"regions1",
       {"XTOP XBOTTOM YRIGHT YLEFT: the region corners in plane coordinates", 4,
        [](const Plugin& p, W h, const Args& a) {
          topo::TDn pts;
          uint8_t ok = 0;
          p.fn<topokit::ShowDivideMapFrm1Fn>(topokit::kShowDivideMapFrm1)(
              h, pts, numberArg(a, 0, "XTOP"), numberArg(a, 1, "XBOTTOM"),
              numberArg(a, 2, "YRIGHT"), numberArg(a, 3, "YLEFT"), ok);
          printRing(pts, ok);
        }}},
      {"regions",
       {"L0 BNORTH BSOUTH LEAST LWEST: the region corners in degrees (decimal or D:M:S)", 5,
        [](const Plugin& p, W h, const Args& a) {
          topo::TDn pts;
          uint8_t ok = 0;
          const double l0 = longitude(p, a[0], where(0, "L0"));
          const double bn = latitude(p, a[1], where(1, "BNORTH"));
          const double bs = latitude(p, a[2], where(2, "BSOUTH"));
          const double le = longitude(p, a[3], where(3, "LEAST"));
          const double lw = longitude(p, a[4], where(4, "LWEST"));
          p.fn<topokit::ShowDivideMapFrmFn>(topokit::kShowDivideMapFrm)(h, pts, l0, bn, bs, le, lw,
                                                                        ok);
          printRing(pts, ok);
        }}},
      {"echel",
       {"MODE: the sheet scale (MODE ? for the local grid)", 1,
        [](const Plugin& p, W h, const Args& a) {
          if (a[0].size() != 1)
            throw Failure("'" + topo::quoteInput(a[0]) + "' is no mode (" + where(0, "the mode") +
                          "): give one character");
          int32_t scale = -1;
          p.fn<topokit::ShowEchelFrmFn>(topokit::kShowEchelFrm)(h, a[0][0], scale);
          std::printf("Scale %d\n", scale);
        }}},
      {"propimg",
       {"W H COLOUR: the image information", 3,
        [](const Plugin& p, W h, const Args& a) {
          p.fn<topokit::ShowPropImgFrmFn>(topokit::kShowPropImgFrm)(
              h, countArg(a, 0, "the width"), countArg(a, 1, "the height"), a[2]);
        }}},
      {"infofile",
       {"NOBJ NNAMES: the file information", 2,
        [](const Plugin& p, W h, const Args& a) {
          p.fn<topokit::ShowInfoFileFrmFn>(topokit::kShowInfoFileFrm)(
              h, countArg(a, 0, "the number of objects"), countArg(a, 1, "the number of names"));
        }}},
      {"larger",
       {": the whole or half width", 0,
        [](const Plugin& p, W h, const Args&) {
          uint8_t choice = 0;
          p.fn<topokit::ShowLargerFrmFn>(topokit::kShowLargerFrm)(h, choice);
          std::printf("Choice %d\n", choice);
        }}},
      {"metrrad",
       {": metres or radians", 0,
        [](const Plugin& p, W h, const Args&) {
          uint8_t units = 0;
          p.fn<topokit::ShowMetrRadFormFn>(topokit::kShowMetrRadForm)(h, units);
          std::printf("Units %d\n", units);
        }}},
      {"movetrp",
       {": the shift of the whole sheet", 0,
        [](const Plugin& p, W h, const Args&) {
          std::string dx, dy;
          p.fn<topokit::ShowMoveTrpFrmFn>(topokit::kShowMoveTrpFrm)(h, dx, dy);
          std::printf("Dx \"%s\"\nDy \"%s\"\n", dx.c_str(), dy.c_str());
        }}},
      {"objtipe",
       {": the kind of a new object", 0,
        [](const Plugin& p, W h, const Args&) {
          uint8_t kind = 0;
          p.fn<topokit::ShowObjTipeFrmFn>(topokit::kShowObjTipeFrm)(h, kind);
          std::printf("Kind %d\n", kind);
        }}},
      {"rect",
       {": the size of a rectangle", 0,
        [](const Plugin& p, W h, const Args&) {
          double w = 0, ht = 0;
          p.fn<topokit::ShowRectUslovFrmFn>(topokit::kShowRectUslovFrm)(h, w, ht);
          std::printf("Width %s\nHeight %s\n", topo::formatFixed(w, 0, 3).c_str(),
                      topo::formatFixed(ht, 0, 3).c_str());
        }}},
  };
  return all;
}

int runSheetForm(const Args& args) {
  std::string shot;
  Args plain;
  for (const std::string& s : takeShot(args, shot, LoneShot::Keep)) {
    if (s == "--shot") missingValue(s);
    if (s.size() > 1 && s[0] == '-' && !(s[1] >= '0' && s[1] <= '9')) unknownOption(s);
    plain.push_back(s);
  }
  std::string names;
  for (const auto& [name, f] : forms()) names += (names.empty() ? "" : ", ") + name;
  if (plain.empty()) throw Failure("name a form: " + names);
  const auto it = forms().find(plain[0]);
  if (it == forms().end())
    throw Failure("no form called '" + topo::quoteInput(plain[0]) + "'; the forms are " + names);
  const Args rest(plain.begin() + 1, plain.end());
  if (rest.size() != it->second.argCount) {
    const std::string usage = it->second.usage;
    const std::string names = usage.substr(0, usage.find(':'));
    throw Failure(it->first + " takes " + std::to_string(it->second.argCount) + " argument" +
                  (it->second.argCount == 1 ? "" : "s") +
                  (names.empty() ? std::string() : " (" + names + ")") + ", not " +
                  std::to_string(rest.size()));
  }
  requirePngShot("sheetform", shot);
  return runDialog("sheetform", shot, {}, [&](topo::WindowHandle owner) {
    const Plugin dialogs("Sheetdialogs.so");
    it->second.call(dialogs, owner, rest);
  });
}

}  // namespace

Command sheetformCommand() {
  return {"sheetform",
          "sheetform FORM [--shot OUT.png] ARGS: the passport, region-corner and small choice "
          "dialogs (passport, regions1, regions, echel, propimg, infofile, larger, metrrad, "
          "movetrp, objtipe, rect), printing what each hands back",
          runSheetForm};
}

}  // namespace topohost
