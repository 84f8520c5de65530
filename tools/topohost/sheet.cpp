#include "sheet.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "canvas/qt_canvas.h"
#include "dialog_run.h"
#include "files/files.h"
#include "host.h"

namespace topohost {

namespace {

const topo::Pen kInk{0x000000, 1, topo::PenStyle::Solid};
const topo::Brush kFill{0x404040, topo::BrushStyle::Solid};
const topo::Pen kFrame{0xC0C0C0, 1, topo::PenStyle::Solid};
constexpr int kMargin = 30;
constexpr int kTitle = 40;
constexpr int kLabel = 34;

// Every file that topohost writes goes through the plug-ins' replace; its temporary
// files are removed when SIGINT, SIGTERM or SIGHUP ends the run. The writes run with
// those signals held as well, so a temporary that finds no slot of its own is still
// never left behind by one.
void markTemporary(const std::string& path) {
  try {
    removeOnInterrupt(path);
  } catch (const Failure&) {
  }
}
const bool kTemporariesWatched = (topo::watchTemporaries({markTemporary, unmarkOnInterrupt}), true);

}  // namespace

std::vector<std::string> drawSheet(const SheetLayout& layout, const std::vector<Cell>& cells,
                                   const std::vector<std::string>& outputs,
                                   const std::string& progressName) {
  for (const std::string& out : outputs) topo::pageFormatOf(out);  // refuse before writing any
  // Text and PDF output need a Qt GUI application; files need no display, so it runs
  // offscreen whatever the display or the platform asked for.
  startApplication("", true);
  const int cols = std::max(1, layout.columns);
  const int totalRows = static_cast<int>((cells.size() + cols - 1) / cols);
  const int rowsPerPage = layout.rowsPerPage > 0 ? layout.rowsPerPage : std::max(1, totalRows);
  const int pages = std::max(1, (totalRows + rowsPerPage - 1) / rowsPerPage);
  const int width = 2 * kMargin + cols * layout.cellWidth;
  const int height = 2 * kMargin + kTitle + rowsPerPage * (layout.cellHeight + kLabel);

  // Every output is drawn into memory first and then all are written together, so that
  // one that cannot be written (a missing folder, a full disk) leaves none of the run.
  (void)kTemporariesWatched;
  std::vector<std::unique_ptr<topo::PageOutput>> pageOutputs;
  for (const std::string& out : outputs)  // a missing folder is told before any drawing
    pageOutputs.push_back(std::make_unique<topo::PageOutput>(out, width, height));
  std::vector<topo::FileBytes> files;
  for (size_t o = 0; o < outputs.size(); ++o) {
    const std::string& out = outputs[o];
    topo::PageOutput& page = *pageOutputs[o];
    for (int p = 0; p < pages; ++p) {
      if (p > 0) page.newPage();
      topo::Canvas& cv = page.canvas();
      cv.setFont({"DejaVu Sans", 18, true, false, 0});
      std::string title = layout.title;
      if (pages > 1)
        title += "  (page " + std::to_string(p + 1) + " of " + std::to_string(pages) + ")";
      cv.textOut(kMargin, kMargin / 2, title);
      cv.setFont({"DejaVu Sans", 12, false, false, 0x202020});
      for (int r = 0; r < rowsPerPage; ++r) {
        for (int c = 0; c < cols; ++c) {
          const size_t i = static_cast<size_t>((p * rowsPerPage + r) * cols + c);
          if (i >= cells.size()) break;
          const int x0 = kMargin + c * layout.cellWidth;
          const int y0 = kMargin + kTitle + r * (layout.cellHeight + kLabel);
          cv.setPen(kFrame);
          cv.setBrush({0xFFFFFF, topo::BrushStyle::Clear});
          cv.rectangle(x0, y0, x0 + layout.cellWidth, y0 + layout.cellHeight + kLabel);
          cv.textOut(x0 + 6, y0 + layout.cellHeight + 4, cells[i].label);
          cv.setPen(kInk);
          cv.setBrush(kFill);
          cells[i].draw(cv, x0 + layout.cellWidth / 2, y0 + layout.cellHeight / 2);
          if (!progressName.empty()) progress(progressName + " " + out, i + 1, cells.size());
        }
      }
    }
    std::vector<topo::FileBytes> pages = page.render();
    std::move(pages.begin(), pages.end(), std::back_inserter(files));
  }
  {
    const SignalsHeld held;  // the files written whole or not at all
    topo::replaceFiles(files);
  }
  std::vector<std::string> written;
  for (const topo::FileBytes& f : files) written.push_back(f.path);
  return written;
}

}  // namespace topohost
