// The example's picture, drawn through any topo::Canvas: the example host draws it on
// its own PainterCanvas, and the build's reference program on the project's QtCanvas, so
// that check.sh can compare the two pixel for pixel. The top row holds point symbols
// drawn by code with Znchk; the bottom row calls the canvas itself where a host's canvas
// is most easily wrong: arcs on boxes that are not square, a whole ring, boxes' far
// edges, hatches, pen width 0, text and the even-odd fill.
#pragma once

#include <topokit/canvas.h>
#include <topokit/pointsigns.h>

#include <array>
#include <cstdint>
#include <iterator>

namespace example {

// One cell of the top row per code, the symbol at its centre.
inline constexpr int32_t kCodes[] = {1, 11, 30, 520};
inline constexpr int kCell = 90;
inline constexpr int kRow = 120;
inline constexpr int kWidth = kCell * static_cast<int>(std::size(kCodes));
inline constexpr int kHeight = 2 * kRow;

inline void drawSymbols(topo::Canvas& canvas, topokit::ZnchkFn* znchk) {
  canvas.setPen({0x000000, 2, topo::PenStyle::Solid});
  canvas.setBrush({0x0000C0, topo::BrushStyle::Solid});
  // Code, then the point, three sizes, the two-form flag, a real size and the angle in
  // degrees.
  int32_t x = kCell / 2;
  for (const int32_t code : kCodes) {
    znchk(canvas, code, x, kRow / 2, 12, 4, 5, 0, 10.0, 30.0);
    x += kCell;
  }
}

inline void drawPrimitives(topo::Canvas& canvas) {
  const int32_t top = kRow;
  // Arcs, a chord and a pie on a box twice as wide as high, their ends off the axes:
  // the ends lie where the radials through the given points meet the ellipse.
  canvas.setPen({0x000000, 1, topo::PenStyle::Solid});
  canvas.setBrush({0x00A000, topo::BrushStyle::Solid});
  canvas.arc(5, top + 5, 85, top + 45, 80, top + 10, 10, top + 40);
  canvas.chord(5, top + 50, 85, top + 90, 85, top + 52, 20, top + 52);
  canvas.pie(95, top + 5, 175, top + 45, 170, top + 40, 100, top + 8);
  // A whole ring: equal end points, and the ring is closed.
  canvas.setPen({0xC00000, 0, topo::PenStyle::Solid});  // width 0 draws as 1
  canvas.arc(100, top + 55, 120, top + 75, 120, top + 60, 120, top + 60);
  canvas.setPen({0x000000, 1, topo::PenStyle::Dash});
  canvas.ellipse(125, top + 50, 175, top + 110);
  // Boxes: the outline through both corners, the fill short of the far edge.
  canvas.setPen({0x0000C0, 1, topo::PenStyle::Solid});
  canvas.setBrush({0xC0C0C0, topo::BrushStyle::DiagCross});
  canvas.rectangle(185, top + 5, 215, top + 35);
  canvas.setBrush({0x008080, topo::BrushStyle::Solid});
  canvas.fillRect(235, top + 35, 220, top + 5);  // corners in the other order
  canvas.setBrush({0x800080, topo::BrushStyle::Horizontal});
  canvas.setPen({0x000000, 1, topo::PenStyle::Clear});
  canvas.rectangle(185, top + 40, 235, top + 60);
  // A star whose middle stays empty under the even-odd rule.
  canvas.setPen({0x000000, 1, topo::PenStyle::Solid});
  canvas.setBrush({0x00C0C0, topo::BrushStyle::Solid});
  const std::array<topo::Point, 5> star = {
      {{210, top + 65}, {225, top + 115}, {185, top + 83}, {235, top + 83}, {195, top + 115}}};
  canvas.polygon(star);
  // Text with its top left corner at the point, in the font's colour; a pixel set by hand.
  canvas.setFont({"DejaVu Sans", 14, true, false, 0x0000FF});
  canvas.textOut(250, top + 10, "Ab 12");
  canvas.setFont({"DejaVu Sans", 10, false, true, 0x000000});
  canvas.textOut(250, top + 40, "topokit");
  canvas.setPixel(300, top + 80, 0x0000FF);
  const std::array<topo::Point, 4> zigzag = {
      {{250, top + 100}, {270, top + 85}, {290, top + 110}, {340, top + 90}}};
  canvas.setPen({0x404040, 3, topo::PenStyle::Solid});
  canvas.polyline(zigzag);
  canvas.moveTo(250, top + 115);
  canvas.lineTo(350, top + 115);
}

}  // namespace example
