// The drawing surface that a host hands to the exports. Hosts implement it; the
// plug-ins draw only through this interface. Colours are 00BBGGRR. Boxes are two
// corners in either order; arcs, chords and pies run counter-clockwise as seen on the
// canvas from the radial through (x3, y3) to the radial through (x4, y4), equal points
// giving the whole circle. Outlines use the pen, fills the brush; the polygon fills by
// the alternate (even-odd) rule.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace topo {

struct Point {
  int32_t x = 0, y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

enum class PenStyle : uint8_t { Solid, Dash, Dot, DashDot, DashDotDot, Clear };
enum class BrushStyle : uint8_t {
  Solid,
  Clear,
  Horizontal,
  Vertical,
  FDiagonal,
  BDiagonal,
  Cross,
  DiagCross
};

struct Pen {
  uint32_t color = 0x000000;
  int32_t width = 1;
  PenStyle style = PenStyle::Solid;
  friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
  uint32_t color = 0xFFFFFF;
  BrushStyle style = BrushStyle::Solid;
  friend bool operator==(const Brush&, const Brush&) = default;
};

struct Font {
  std::string name = "Sans";
  int32_t height = 12;
  bool bold = false, italic = false;
  uint32_t color = 0;
  friend bool operator==(const Font&, const Font&) = default;
};

class Canvas {
 public:
  virtual ~Canvas() = default;
  virtual Pen pen() const = 0;
  virtual void setPen(const Pen& pen) = 0;
  virtual Brush brush() const = 0;
  virtual void setBrush(const Brush& brush) = 0;
  virtual Font font() const = 0;
  virtual void setFont(const Font& font) = 0;
  virtual Point penPos() const = 0;
  virtual void moveTo(int32_t x, int32_t y) = 0;
  virtual void lineTo(int32_t x, int32_t y) = 0;
  virtual void polyline(std::span<const Point> points) = 0;
  virtual void polygon(std::span<const Point> points) = 0;  // the OS filled polygon
  virtual void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;  // brush only
  virtual void arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  virtual void chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4) = 0;
  virtual void pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  virtual uint32_t pixel(int32_t x, int32_t y) const = 0;
  virtual void setPixel(int32_t x, int32_t y, uint32_t color) = 0;
  virtual void textOut(int32_t x, int32_t y, const std::string& text) = 0;  // UTF-8
};

}  // namespace topo
