// The drawing surface that a host hands to the exports. Hosts implement it; the
// plug-ins draw only through this interface. Each method's contract is stated here once;
// the project's own canvas (QtCanvas, which topohost draws with) keeps it, and so does
// the example host's PainterCanvas (examples/host), whose check compares the two pixel
// for pixel.
//
// Units and colours
//   Coordinates are device units: pixels of a raster surface, x to the right and y
//   downwards from the top left corner. Colours are 00BBGGRR (0x0000FF is red).
//
// Boxes
//   A box is two corners (x1, y1) and (x2, y2), in either order. An outline
//   (rectangle, ellipse, arc, chord, pie) runs through both corners: it includes the
//   far column x2 and the far row y2. A fill (fillRect, and the brush inside a
//   rectangle or ellipse) covers the box up to the far edge without it: fillRect(0, 0,
//   10, 10) sets pixels 0..9 in each direction.
//
// Pen
//   The pen draws every outline and line. Its width is in device units; a width of 0
//   (or less) draws as 1, the thinnest line. Lines end and join round. Both end points
//   of a line are drawn. Dash, Dot, DashDot and DashDotDot are dashes whose lengths grow
//   with the width; Clear draws no outline (the fill is still drawn).
//
// Brush
//   The brush fills polygons, ellipses, rectangles, chords, pies and fillRect. Solid
//   fills with its colour, Clear fills nothing. The hatches draw 1-unit lines in the
//   brush's colour 8 units apart, leaving what lies between them as it was:
//   Horizontal "-", Vertical "|", FDiagonal "\" (top left to bottom right),
//   BDiagonal "/", Cross "+", DiagCross "x".
//
// Arcs, chords and pies
//   They run counter-clockwise as seen on the canvas, from the radial through (x3, y3)
//   to the radial through (x4, y4), on the ellipse inscribed in the box. An end point
//   lies where its radial from the box's centre meets the ellipse: at the ellipse's
//   parameter t = atan2(a * up, b * right) (a, b the half-width and half-height, right
//   and up the point's offsets from the centre, up = centre y - y), which on a box that
//   is not square is not the point's polar angle. arcSweep below gives both ends so.
//   Equal points give the whole figure; a whole arc is a closed ring, with no gap where
//   it starts. An arc is never filled; a chord closes with its chord and a pie with two
//   radii, both filled with the brush.
//
// Text
//   textOut(x, y, text) puts the text's top left corner at (x, y): its base line lies
//   the font's ascent below y. It draws in the font's colour, never with the pen, and
//   paints no background. The text is UTF-8.
//
// Font
//   The height is the font's pixel size (its em) in device units, at least 1; a line of
//   text takes more (ascent plus descent). Name is a family name; a surface without it
//   uses the nearest family it has.
//
// Pixels
//   pixel(x, y) is the colour at (x, y), or 0xFFFFFFFF for a point outside the surface
//   and on a surface that cannot be read back (PDF, SVG). setPixel outside the surface
//   does nothing.
//
// Polygons and polylines
//   polygon closes its outline and fills by the alternate (even-odd) rule: the middle
//   of a five-pointed star drawn in one stroke stays empty. polyline draws open; an
//   empty span draws nothing. lineTo draws from penPos() to (x, y) and moves the pen
//   position there; moveTo only moves it.
//
// A canvas may assume the default floating-point rounding mode (to nearest), as the
// plug-ins do; see pointsigns.h.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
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

// Where an arc, chord or pie of a box runs: from Start, Span degrees counter-clockwise
// (0 < Span <= 360), both as the ellipse's parameter measured from the positive x axis
// with y upwards, the angles that QPainter and most drawing libraries take. Whole: the
// two points were equal, the figure is the whole ellipse.
struct ArcSweep {
  double start = 0;
  double span = 360;
  bool whole = false;
};

inline ArcSweep arcSweep(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                         int32_t x4, int32_t y4) {
  const double cx = (static_cast<double>(x1) + x2) / 2, cy = (static_cast<double>(y1) + y2) / 2;
  const double a = std::fabs(static_cast<double>(x2) - x1) / 2;
  const double b = std::fabs(static_cast<double>(y2) - y1) / 2;
  const auto parameterDeg = [&](int32_t px, int32_t py) {
    const double right = px - cx, up = cy - py;
    if (right == 0 && up == 0) return 0.0;
    return std::atan2(a * up, b * right) * 180.0 / std::numbers::pi;
  };
  ArcSweep s;
  s.whole = x3 == x4 && y3 == y4;
  s.start = parameterDeg(x3, y3);
  s.span = parameterDeg(x4, y4) - s.start;
  while (s.span <= 0) s.span += 360.0;
  if (s.whole) s.span = 360.0;
  return s;
}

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
  virtual void polygon(std::span<const Point> points) = 0;  // closed, filled even-odd
  virtual void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
  virtual void fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;  // brush only
  virtual void arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  virtual void chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4) = 0;
  virtual void pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) = 0;
  virtual uint32_t pixel(int32_t x, int32_t y) const = 0;  // 0xFFFFFFFF outside
  virtual void setPixel(int32_t x, int32_t y, uint32_t color) = 0;
  virtual void textOut(int32_t x, int32_t y, const std::string& text) = 0;  // top left, UTF-8
};

}  // namespace topo
