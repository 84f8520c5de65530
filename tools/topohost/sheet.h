// A labelled sheet of cells on one or more pages, written to PNG, PDF or SVG files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "canvas/canvas.h"

namespace topohost {

struct Cell {
  std::string label;
  // Draws the symbol about the cell's centre (Cx, Cy).
  std::function<void(topo::Canvas&, int32_t cx, int32_t cy)> draw;
};

struct SheetLayout {
  std::string title;
  int columns = 3;
  int cellWidth = 220;
  int cellHeight = 220;
  int rowsPerPage = 0;  // 0: every cell on one page
};

// Draws the cells onto each output path (format by extension) and returns the files
// written. Every output is drawn before any is written, and the files are written
// together (topo::replaceFiles): when one cannot be written, none of the run is, and the
// old files stay as they were. Ink and paper: a black pen of width 1 and a dark grey brush, as a
// host would set them before asking for a symbol.
std::vector<std::string> drawSheet(const SheetLayout& layout, const std::vector<Cell>& cells,
                                   const std::vector<std::string>& outputs,
                                   const std::string& progressName = {});

}  // namespace topohost
