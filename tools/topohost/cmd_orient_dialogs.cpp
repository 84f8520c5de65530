// topohost orientdlg: the three orientation dialogs of the dialog library, opened
// through the plug-in as the editor opens them: the entry of a control point's ground
// coordinates (what it hands back is printed), the grid of a fit's residuals and the
// viewer of a residual file ".dor"; with --shot each is shot to a PNG offscreen.
#include <topokit/types.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <span>
#include <string>
#include <vector>

#include "args.h"
#include "dialog_run.h"
#include "files/files.h"
#include "host.h"
#include "text/text.h"
#include "ui/form.h"

namespace topohost {

namespace {

using Args = std::vector<std::string>;

std::string fixed(double v, int d) { return topo::formatFixed(v, 0, d); }

constexpr const char* kUsage =
    "orientdlg [--shot OUT.png] entry [--heights] B L | resid DX DY [DX DY ...] | view FILE.dor: "
    "the control-point entry (B, L in degrees, decimal or D:M:S), the residual grid, the "
    "residual file viewer";

int runOrientDialogs(const Args& args) {
  std::string shot;
  bool heights = false;
  Args plain;
  for (const std::string& s : takeShot(args, shot, LoneShot::Keep)) {
    if (s == "--heights")
      heights = true;
    else if (s == "--shot")
      missingValue(s);
    else if (s.size() > 1 && s[0] == '-' && !(s[1] >= '0' && s[1] <= '9'))
      unknownOption(s);
    else
      plain.push_back(s);
  }
  const auto run = [&shot](const std::function<void(topo::WindowHandle)>& call) {
    requirePngShot("orientdlg", shot);
    return runDialog("orientdlg", shot, {.settleMs = kFillingSettleMs}, call);
  };
  if (plain.empty()) throw Failure("name a dialog: entry, resid or view");
  const std::string form = plain[0];
  const Args rest(plain.begin() + 1, plain.end());
  const Plugin dialogs("Sheetdialogs.so");
  using W = topo::WindowHandle;
  if (form == "entry") {
    if (rest.size() != 2)
      throw Failure("entry takes 2 arguments (B L), not " + std::to_string(rest.size()));
    const double kRad = std::numbers::pi / 180;
    double x = latitude(dialogs, rest[0], "the latitude B of entry");
    double y = longitude(dialogs, rest[1], "the longitude L of entry"), h = 0, ldeg = 0;
    uint8_t kind = 0;
    auto* f = dialogs.fn<topokit::ShowOrnDlgFrmFn>(topokit::kShowOrnDlgFrm);
    return run([&](W owner) {
      f(owner, heights ? 1 : 0, x, y, h, ldeg, kind);
      std::printf("Kind %d\n", kind);
      if (kind == 1)
        std::printf("X %s\nY %s\n", fixed(x, 3).c_str(), fixed(y, 3).c_str());
      else  // geographic, or (Kind 0) whatever the fields gave
        std::printf("X %s (B %s degrees)\nY %s (L %s degrees)\n", fixed(x, 10).c_str(),
                    fixed(x / kRad, 8).c_str(), fixed(y, 10).c_str(), fixed(y / kRad, 8).c_str());
      std::printf("H %s\nLdeg %s\n", fixed(h, 3).c_str(), fixed(ldeg, 3).c_str());
    });
  }
  if (form == "resid") {
    if (rest.empty() || rest.size() % 2 != 0)
      throw Failure("resid takes pairs DX DY, not " + std::to_string(rest.size()) + " number" +
                    (rest.size() == 1 ? "" : "s"));
    // Element 0 is the fit's untouched one; the residuals follow from 1.
    topo::TDn resid(1);
    for (size_t i = 0; i < rest.size(); i += 2)
      resid.push_back({number(rest[i], "DX of pair " + std::to_string(i / 2 + 1)),
                       number(rest[i + 1], "DY of pair " + std::to_string(i / 2 + 1))});
    auto* f = dialogs.fn<topokit::ShowRezOrnFrmFn>(topokit::kShowRezOrnFrm);
    return run([&](W owner) { f(owner, resid); });
  }
  if (form == "view") {
    if (rest.size() != 1)
      throw Failure("view takes 1 argument (FILE.dor), not " + std::to_string(rest.size()));
    // The viewer reports a file it cannot read in a message box and opens empty; the
    // command fails on it instead, before any dialog.
    topo::readFileBytes(rest[0]);
    auto* f = dialogs.fn<topokit::ShowOrnPresizFrmFn>(topokit::kShowOrnPresizFrm);
    return run([&](W owner) { f(owner, rest[0]); });
  }
  throw Failure("'" + topo::quoteInput(form) + "' is no dialog: name entry, resid or view");
}

}  // namespace

Command orientdlgCommand() { return {"orientdlg", kUsage, runOrientDialogs}; }

}  // namespace topohost
