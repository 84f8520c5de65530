#include "painter_canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygon>
#include <cmath>
#include <numbers>

namespace {

// Canvas colours are 00BBGGRR.
QColor qcolor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

QPen qpen(const topo::Pen& p) {
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  QPen pen(qcolor(p.color));
  pen.setWidth(p.width < 1 ? 1 : p.width);
  pen.setStyle(kStyles[static_cast<size_t>(p.style) % std::size(kStyles)]);
  return pen;
}

QBrush qbrush(const topo::Brush& b) {
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(qcolor(b.color), kStyles[static_cast<size_t>(b.style) % std::size(kStyles)]);
}

// The box of two corners in either order.
QRect box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  return QRect(QPoint(x1, y1), QPoint(x2, y2)).normalized();
}

QPolygon qpolygon(std::span<const topo::Point> points) {
  QPolygon p;
  for (const topo::Point& q : points) p << QPoint(q.x, q.y);
  return p;
}

}  // namespace

PainterCanvas::PainterCanvas(QImage& image) : image_(image), painter_(&image) {
  painter_.setPen(qpen(pen_));
  painter_.setBrush(qbrush(brush_));
  setFont(font_);
}

void PainterCanvas::setPen(const topo::Pen& pen) {
  pen_ = pen;
  painter_.setPen(qpen(pen));
}

void PainterCanvas::setBrush(const topo::Brush& brush) {
  brush_ = brush;
  painter_.setBrush(qbrush(brush));
}

void PainterCanvas::setFont(const topo::Font& font) {
  font_ = font;
  QFont f(QString::fromStdString(font.name));
  f.setPixelSize(font.height < 1 ? 1 : font.height);
  f.setBold(font.bold);
  f.setItalic(font.italic);
  painter_.setFont(f);
}

void PainterCanvas::lineTo(int32_t x, int32_t y) {
  painter_.drawLine(pos_.x, pos_.y, x, y);
  pos_ = {x, y};
}

void PainterCanvas::polyline(std::span<const topo::Point> points) {
  painter_.drawPolyline(qpolygon(points));
}

void PainterCanvas::polygon(std::span<const topo::Point> points) {
  painter_.drawPolygon(qpolygon(points), Qt::OddEvenFill);
}

void PainterCanvas::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.drawEllipse(box(x1, y1, x2, y2));
}

void PainterCanvas::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.drawRect(box(x1, y1, x2, y2));
}

void PainterCanvas::fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.fillRect(box(x1, y1, x2, y2), painter_.brush());
}

// Counter-clockwise as seen on the canvas, from the radial through (x3, y3) to the one
// through (x4, y4); equal points give the whole circle. Qt counts angles
// counter-clockwise on the screen too, with y upwards.
void PainterCanvas::curve(Curve kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                          int32_t y3, int32_t x4, int32_t y4) {
  const QRectF r = box(x1, y1, x2, y2);
  const QPointF c = r.center();
  const auto degrees = [&](int32_t x, int32_t y) {
    return std::atan2(c.y() - y, x - c.x()) * 180.0 / std::numbers::pi;
  };
  const double start = degrees(x3, y3);
  double span = degrees(x4, y4) - start;
  if (x3 == x4 && y3 == y4) span = 360.0;
  while (span <= 0.0) span += 360.0;
  const int a = static_cast<int>(std::lround(start * 16.0));
  const int s = static_cast<int>(std::lround(span * 16.0));
  switch (kind) {
    case Curve::Arc:
      painter_.drawArc(r, a, s);
      break;
    case Curve::Chord:
      painter_.drawChord(r, a, s);
      break;
    case Curve::Pie:
      painter_.drawPie(r, a, s);
      break;
  }
}

void PainterCanvas::arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4) {
  curve(Curve::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void PainterCanvas::chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                          int32_t x4, int32_t y4) {
  curve(Curve::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

void PainterCanvas::pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                        int32_t x4, int32_t y4) {
  curve(Curve::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

uint32_t PainterCanvas::pixel(int32_t x, int32_t y) const {
  if (!image_.valid(x, y)) return 0xFFFFFFFF;
  const QColor c = image_.pixelColor(x, y);
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

void PainterCanvas::setPixel(int32_t x, int32_t y, uint32_t color) {
  painter_.fillRect(x, y, 1, 1, qcolor(color));
}

// The text's top left corner at (x, y), in the font's colour.
void PainterCanvas::textOut(int32_t x, int32_t y, const std::string& text) {
  painter_.save();
  painter_.setPen(qcolor(font_.color));
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), QString::fromStdString(text));
  painter_.restore();
}
