/*
 * Stores each canvas call as an entry with its arguments and a copy of the pen and brush, and
 * turns the entries into text lines or points for comparison. The drawing methods all go through
 * record; those with a text or colour add it to the newest entry straight afterwards. Pixels are
 * also kept in a map, so that a set pixel can be read back.
 */
#include "canvas/recording_canvas.h"

#include <sstream>

namespace topo {

namespace {

// These names open every script line, so changing one changes the text that comparisons see.
const char* opName(Op op) {
  switch (op) {
    case Op::SetPen: return "setPen";
    case Op::SetBrush: return "setBrush";
    case Op::SetFont: return "setFont";
    case Op::MoveTo: return "moveTo";
    case Op::LineTo: return "lineTo";
    case Op::Polyline: return "polyline";
    case Op::Polygon: return "polygon";
    case Op::Ellipse: return "ellipse";
    case Op::Rectangle: return "rectangle";
    case Op::FillRect: return "fillRect";
    case Op::Arc: return "arc";
    case Op::Chord: return "chord";
    case Op::Pie: return "pie";
    case Op::SetPixel: return "setPixel";
    case Op::TextOut: return "textOut";
  }
  return "?";
}

// Points (1, 2) and (3, 4) become 1 2 3 4. An empty span gives no arguments, and the call is still
// recorded.
std::vector<int32_t> flatten(std::span<const Point> points) {
  std::vector<int32_t> out;
  out.reserve(points.size() * 2);
  for (const Point& p : points) {
    out.push_back(p.x);
    out.push_back(p.y);
  }
  return out;
}

}  // namespace

std::string Call::str() const {
  std::ostringstream s;
  s << opName(op);
  for (int32_t a : args) s << ' ' << a;
  // The arguments are written before the stream turns to hex, so they stay decimal. The colour is
  // not padded: 0x0000FF shows as "#ff".
  if (op == Op::SetPixel) s << " #" << std::hex << color;
  if (op == Op::TextOut) s << " \"" << text << '"';
  return s.str();
}

// Copies the pen and brush as they are now, so later changes do not alter earlier entries.
void RecordingCanvas::record(Op op, std::vector<int32_t> args) {
  Call c;
  c.op = op;
  c.args = std::move(args);
  c.pen = pen_;
  c.brush = brush_;
  calls_.push_back(std::move(c));
}

void RecordingCanvas::setPen(const Pen& pen) {
  // Set before recording, so the entry already carries the new pen; setBrush does the same.
  pen_ = pen;
  record(Op::SetPen, {static_cast<int32_t>(pen.color), pen.width, static_cast<int32_t>(pen.style)});
}

void RecordingCanvas::setBrush(const Brush& brush) {
  brush_ = brush;
  record(Op::SetBrush, {static_cast<int32_t>(brush.color), static_cast<int32_t>(brush.style)});
}

void RecordingCanvas::setFont(const Font& font) {
  font_ = font;
  record(Op::SetFont, {font.height});
  // The name is kept in the entry, but str() prints text only for textOut: a font of height 12
  // shows as "setFont 12". Bold, italic and colour are not recorded.
  calls_.back().text = font.name;
}

void RecordingCanvas::moveTo(int32_t x, int32_t y) {
  pos_ = {x, y};
  record(Op::MoveTo, {x, y});
}

void RecordingCanvas::lineTo(int32_t x, int32_t y) {
  pos_ = {x, y};
  // Only the end point is recorded; the start is that of the preceding moveTo or lineTo.
  record(Op::LineTo, {x, y});
}

void RecordingCanvas::polyline(std::span<const Point> points) {
  record(Op::Polyline, flatten(points));
}

void RecordingCanvas::polygon(std::span<const Point> points) {
  record(Op::Polygon, flatten(points));
}

void RecordingCanvas::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  record(Op::Ellipse, {x1, y1, x2, y2});
}

void RecordingCanvas::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  record(Op::Rectangle, {x1, y1, x2, y2});
}

void RecordingCanvas::fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  record(Op::FillRect, {x1, y1, x2, y2});
}

void RecordingCanvas::arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  record(Op::Arc, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                            int32_t y3, int32_t x4, int32_t y4) {
  record(Op::Chord, {x1, y1, x2, y2, x3, y3, x4, y4});
}

void RecordingCanvas::pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  record(Op::Pie, {x1, y1, x2, y2, x3, y3, x4, y4});
}

// Knows only points given to setPixel; shapes leave no trace here, and other points read as white.
// clear() empties the calls but not these pixels.
uint32_t RecordingCanvas::pixel(int32_t x, int32_t y) const {
  auto it = pixels_.find({x, y});
  return it == pixels_.end() ? 0xFFFFFF : it->second;
}

void RecordingCanvas::setPixel(int32_t x, int32_t y, uint32_t color) {
  // A second write to the same point replaces the colour here, while the calls keep both.
  pixels_[{x, y}] = color;
  record(Op::SetPixel, {x, y});
  calls_.back().color = color;
}

void RecordingCanvas::textOut(int32_t x, int32_t y, const std::string& text) {
  record(Op::TextOut, {x, y});
  calls_.back().text = text;
}

std::vector<std::string> RecordingCanvas::script() const {
  std::vector<std::string> out;
  out.reserve(calls_.size());
  for (const Call& c : calls_) out.push_back(c.str());
  return out;
}

std::vector<Point> RecordingCanvas::points() const {
  std::vector<Point> out;
  for (const Call& c : calls_) {
    // The arguments of these three are colours, widths and heights, which would pass for
    // coordinates.
    if (c.op == Op::SetPen || c.op == Op::SetBrush || c.op == Op::SetFont) continue;
    // Takes the arguments in pairs, so an arc's eight numbers give four points; a lone last number
    // would be skipped.
    for (size_t i = 0; i + 1 < c.args.size(); i += 2) out.push_back({c.args[i], c.args[i + 1]});
  }
  return out;
}

}  // namespace topo
