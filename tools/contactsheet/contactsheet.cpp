// contactsheet OUTPUT... : draws every entry of the point-symbol catalogue, labelled
// with its name, at two sizes (turned ones also at 30 degrees), onto each output file,
// whose extension (.png, .pdf, .svg) chooses the format. PNG and SVG write one file per
// page ("contact.png", "contact-2.png", ...).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "canvas/qt_canvas.h"
#include "catalogue_list.h"
#include "numbers/pi.h"
#include "ui/application.h"

namespace {

using topo::catalogue::Entry;

constexpr int kSmall = 8, kLarge = 16;
constexpr double kTurn = 30.0 * topo::kPiDouble / 180.0;
constexpr int kColumns = 4, kRowsPerPage = 14;
constexpr int kCellWidth = 380, kCellHeight = 140, kLabel = 20, kMargin = 24, kTitle = 36;
// Centres of the four drawings within a cell: small and large upright, then small and
// large at 30 degrees.
constexpr int kSlotX[] = {40, 130, 235, 325};

const topo::Pen kInk{0x000000, 1, topo::PenStyle::Solid};
const topo::Brush kFill{0x404040, topo::BrushStyle::Solid};
const topo::Pen kGuide{0xD0D0D0, 1, topo::PenStyle::Solid};
const topo::Brush kNoFill{0xFFFFFF, topo::BrushStyle::Clear};

// A light cross marks the device point, so that an offset symbol shows as one.
void mark(topo::Canvas& cv, int x, int y) {
  cv.setPen(kGuide);
  cv.moveTo(x - 4, y);
  cv.lineTo(x + 5, y);
  cv.moveTo(x, y - 4);
  cv.lineTo(x, y + 5);
}

void drawCell(topo::Canvas& cv, const Entry& e, int x0, int y0) {
  cv.setPen(kGuide);
  cv.setBrush(kNoFill);
  cv.rectangle(x0, y0, x0 + kCellWidth, y0 + kCellHeight + kLabel);
  std::string label = e.name;
  label += e.turned ? "   8, 16 at 0 and 30 deg" : "   8, 16";
  cv.textOut(x0 + 6, y0 + kCellHeight + 2, label);
  const int cy = y0 + kCellHeight / 2 + 4;
  const int count = e.turned ? 4 : 2;
  for (int s = 0; s < count; ++s) {
    const int cx = x0 + kSlotX[s];
    mark(cv, cx, cy);
    cv.setPen(kInk);
    cv.setBrush(kFill);
    e.draw(cv, cx, cy, s % 2 == 0 ? kSmall : kLarge, s < 2 ? 0.0 : kTurn);
  }
}

std::vector<std::string> drawSheet(const std::vector<Entry>& entries, const std::string& out) {
  const int rows = static_cast<int>((entries.size() + kColumns - 1) / kColumns);
  const int pages = (rows + kRowsPerPage - 1) / kRowsPerPage;
  const int width = 2 * kMargin + kColumns * kCellWidth;
  const int height = 2 * kMargin + kTitle + kRowsPerPage * (kCellHeight + kLabel);
  topo::PageOutput page(out, width, height);
  for (int p = 0; p < pages; ++p) {
    if (p > 0) page.newPage();
    topo::Canvas& cv = page.canvas();
    cv.setFont({"DejaVu Sans", 16, true, false, 0});
    cv.textOut(
        kMargin, kMargin / 2,
        "Point-symbol catalogue, page " + std::to_string(p + 1) + " of " + std::to_string(pages));
    cv.setFont({"DejaVu Sans", 10, false, false, 0x202020});
    for (int r = 0; r < kRowsPerPage; ++r) {
      for (int c = 0; c < kColumns; ++c) {
        const size_t i = static_cast<size_t>((p * kRowsPerPage + r) * kColumns + c);
        if (i >= entries.size()) break;
        drawCell(cv, entries[i], kMargin + c * kCellWidth,
                 kMargin + kTitle + r * (kCellHeight + kLabel));
      }
    }
  }
  return page.finish();
}

}  // namespace

int main(int argc, char** argv) {
  const char* const usage = "usage: contactsheet OUTPUT.png|OUTPUT.pdf|OUTPUT.svg ...\n";
  if (argc == 2 && (std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h")) {
    std::fputs(usage, stdout);
    return 0;
  }
  if (argc < 2) {
    std::fputs(usage, stderr);
    return 2;
  }
  std::vector<Entry> entries;
  for (const Entry& e : topo::catalogue::firstHalf()) entries.push_back(e);
  for (const Entry& e : topo::catalogue::secondHalf()) entries.push_back(e);
  try {
    // Every name is checked before anything is drawn or written.
    for (int i = 1; i < argc; ++i) topo::pageFormatOf(argv[i]);
    // Files need no display: offscreen whatever the platform asked for, so that a display
    // that does not answer cannot make Qt abort the run.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    topo::ensureOffscreenApplication();
    for (int i = 1; i < argc; ++i)
      for (const std::string& file : drawSheet(entries, argv[i])) std::printf("%s\n", file.c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "contactsheet: %s\n", e.what());
    return 1;
  }
  return 0;
}
