// topohost fonts: the font view and the font replacement dialogs, opened through the
// plug-in as the editor opens them, with what the replacement hands back printed;
// offscreen with --shot.
#include <cstdio>

#include "args.h"
#include "colours/colours.h"
#include "dialog_run.h"
#include "host.h"
#include "numbers/errors.h"
#include "text/text.h"

namespace topohost {

namespace {

// Sizes beyond any lettering of a map sheet.
constexpr int32_t kMaxSize = 1000;
constexpr int kMaxHeightMm = 1000;

// An empty kind or shot means it was not given. The colour is laid out as 00BBGGRR, which is why
// 0x0000FF is red and not blue.
struct FontArgs {
  std::string kind, shot, sample = "Ташкент", name = "Times New Roman";
  int32_t size = 18;
  uint8_t italic = 0, bold = 0;
  double height = 0;
  uint32_t color = 0x0000FF;  // red
};

// Options may come before or after the dialog's name, and a repeated option overrides the earlier
// one. Bad input leaves as a Failure.
FontArgs parse(const std::vector<std::string>& args) {
  FontArgs a;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& s = args[i];
    // Guards each read of args[i + 1]. An option that stands last fails its own branch and falls
    // through to missingValue below.
    const bool more = i + 1 < args.size();
    try {
      if (s == "--italic") {
        a.italic = 1;
      } else if (s == "--bold") {
        a.bold = 1;
      } else if (s == "--shot" && more) {
        a.shot = args[++i];
      } else if (s == "--sample" && more) {
        a.sample = args[++i];
      } else if (s == "--name" && more) {
        a.name = args[++i];
      } else if (s == "--size" && more) {
        // Messages count arguments from 1, so the value at args[i + 1] is argument i + 2: with
        // --size first, its value is args[1], argument 2. The index moves on only afterwards, as
        // both expressions rely on the old i.
        a.size = wholeNumber(args[i + 1], argument(i + 2, "the size in pixels after --size"), 1,
                             kMaxSize);
        ++i;
      } else if (s == "--height" && more) {
        a.height = number(args[i + 1], argument(i + 2, "the height in mm after --height"));
        ++i;
        // The index already stands on the value here, so args[i] quotes what was typed. Both ends,
        // 0 and 1000, are accepted.
        if (a.height < 0 || a.height > kMaxHeightMm)
          throw Failure("--height " + topo::quoteInput(args[i]) + " lies outside 0.." +
                        std::to_string(kMaxHeightMm) + " mm");
      } else if (s == "--color" && more) {
        // Caught here and not by the outer handler, which would pass on the bare conversion text
        // without the accepted forms of a colour.
        try {
          a.color = topo::StringToColor(args[i + 1]);
        } catch (const topo::ConvertError&) {
          throw Failure("'" + topo::quoteInput(args[i + 1]) + "' is not a colour (" +
                        argument(i + 2, "the colour after --color") +
                        "): give a name such as clRed or a number such as $0000FF (00BBGGRR)");
        }
        ++i;
      } else if (s == "--shot" || s == "--sample" || s == "--name" || s == "--size" ||
                 s == "--height" || s == "--color") {
        missingValue(s);
      } else if (s.starts_with("-")) {
        // Values were consumed with their options above, so a sample text may itself begin with a
        // dash.
        unknownOption(s);
      } else if (a.kind.empty()) {
        a.kind = s;
      } else {
        throw Failure("'" + topo::quoteInput(s) + "' (argument " + std::to_string(i + 1) +
                      ") is one dialog too many: name view or change once");
      }
    } catch (const topo::ConvertError& e) {
      throw Failure(e.what());
    }
  }
  // Checked after the loop, since the name may be the last argument.
  if (a.kind.empty()) throw Failure("name the dialog: view or change");
  if (a.kind != "view" && a.kind != "change")
    throw Failure("'" + topo::quoteInput(a.kind) + "' is no font dialog: name view or change");
  return a;
}

int runFonts(const std::vector<std::string>& args) {
  const FontArgs a = parse(args);
  const std::string& png = a.shot;
  const Plugin dialogs("Sheetdialogs.so");
  requirePngShot("", png);
  const ShotSteps steps{.flush = true};
  if (a.kind == "view") {
    return runDialog("fonts", png, steps, [&](topo::WindowHandle owner) {
      dialogs.fn<topokit::ShowFontViewFrmFn>(topokit::kShowFontViewFrm)(
          owner, a.sample, a.name, a.size, a.italic, a.bold, a.height);
    });
  }
  // These go into the call and are printed after it. If the call leaves them alone, the line shows
  // the given colour, a zero height and OK 0.
  uint32_t newColor = a.color;
  double newHeight = 0;
  uint8_t ok = 0;
  // The old font is the label's plain font in black; the new one is the one given.
  return runDialog("fonts", png, steps, [&](topo::WindowHandle owner) {
    // Old and new font share a.size, so --size changes both; --name, --italic and --bold reach the
    // new one only.
    dialogs.fn<topokit::ChangeFontFrmFn>(topokit::kChangeFontFrm)(
        owner, a.sample, "Arial", a.size, a.height, 0, 0, 0, a.name, a.size, a.italic, a.bold,
        newColor, newHeight, ok);
    std::printf("NewColor %s, NewHeightMM %s, OK %d\n", topo::ColorToString(newColor).c_str(),
                topo::formatFixed(newHeight, 0, 2).c_str(), ok);
  });
}

}  // namespace

Command fontsCommand() {
  return {
      "fonts",
      "fonts [--shot OUT.png] [--sample TEXT] [--name FONT] [--size PX] [--height MM] "
      "[--color COLOUR] [--italic] [--bold] view|change: the font dialogs (offscreen with --shot)",
      runFonts};
}

}  // namespace topohost
