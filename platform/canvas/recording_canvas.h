// A canvas that draws nothing and records every call with its arguments and the pen and
// brush in force, so that tests can compare what a routine drew with what it should.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "canvas/canvas.h"

namespace topo {

enum class Op : uint8_t {
  SetPen,
  SetBrush,
  SetFont,
  MoveTo,
  LineTo,
  Polyline,
  Polygon,
  Ellipse,
  Rectangle,
  FillRect,
  Arc,
  Chord,
  Pie,
  SetPixel,
  TextOut
};

struct Call {
  Op op{};
  std::vector<int32_t> args;  // coordinates in call order; points as x, y pairs
  std::string text;           // textOut only
  uint32_t color = 0;         // setPixel only
  Pen pen;
  Brush brush;
  friend bool operator==(const Call&, const Call&) = default;
  // "lineTo 3 4", "arc -5 -5 5 5 5 5 5 5", "polygon 0 0 1 1 2 0": the call without
  // its pen and brush, the form the tests compare.
  std::string str() const;
};

class RecordingCanvas : public Canvas {
 public:
  Pen pen() const override { return pen_; }
  void setPen(const Pen& pen) override;
  Brush brush() const override { return brush_; }
  void setBrush(const Brush& brush) override;
  Font font() const override { return font_; }
  void setFont(const Font& font) override;
  Point penPos() const override { return pos_; }
  void moveTo(int32_t x, int32_t y) override;
  void lineTo(int32_t x, int32_t y) override;
  void polyline(std::span<const Point> points) override;
  void polygon(std::span<const Point> points) override;
  void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  void chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
             int32_t y4) override;
  void pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
           int32_t y4) override;
  uint32_t pixel(int32_t x, int32_t y) const override;
  void setPixel(int32_t x, int32_t y, uint32_t color) override;
  void textOut(int32_t x, int32_t y, const std::string& text) override;

  const std::vector<Call>& calls() const { return calls_; }
  // Every call in its str() form.
  std::vector<std::string> script() const;
  // Every point that a drawing call names, box corners and radial points included.
  std::vector<Point> points() const;
  void clear() { calls_.clear(); }

 private:
  void record(Op op, std::vector<int32_t> args);

  Pen pen_;
  Brush brush_;
  Font font_;
  Point pos_;
  std::map<std::pair<int32_t, int32_t>, uint32_t> pixels_;
  std::vector<Call> calls_;
};

}  // namespace topo
