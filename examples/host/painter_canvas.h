// The host's own drawing surface: topo::Canvas painted with QPainter onto a QImage.
#pragma once

#include <topokit/canvas.h>

#include <QImage>
#include <QPainter>

// Keeps its own copies of pen, brush, font and pen position for the getters to return, while the
// setters also convert each value into the painter's state. Shapes and text go through the
// painter; pixel and setPixel work on the image directly.
class PainterCanvas : public topo::Canvas {
 public:
  // Paints on Image, which must outlive the canvas.
  explicit PainterCanvas(QImage& image);

  topo::Pen pen() const override { return pen_; }
  void setPen(const topo::Pen& pen) override;
  topo::Brush brush() const override { return brush_; }
  void setBrush(const topo::Brush& brush) override;
  topo::Font font() const override { return font_; }
  void setFont(const topo::Font& font) override;
  topo::Point penPos() const override { return pos_; }
  void moveTo(int32_t x, int32_t y) override { pos_ = {x, y}; }
  void lineTo(int32_t x, int32_t y) override;
  void polyline(std::span<const topo::Point> points) override;
  void polygon(std::span<const topo::Point> points) override;
  void ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  void rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
  // Brush only, no outline: x corners 235 and 220 are sorted into a box 15 wide, filling columns
  // 220 to 234.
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

 private:
  enum class Curve { Arc, Chord, Pie };
  // Pie starts its path at the centre, Chord joins the arc's ends, Arc drops the brush.
  void curve(Curve kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
             int32_t x4, int32_t y4);

  QImage& image_;
  QPainter painter_;
  // The constructor passes these initial values to the painter, so both agree before any setter
  // runs.
  topo::Pen pen_;
  topo::Brush brush_;
  topo::Font font_;
  // Changed by moveTo and lineTo only; polyline leaves it alone.
  topo::Point pos_;
};
