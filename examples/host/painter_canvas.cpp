#include "painter_canvas.h"

#include <QFont>
#include <QPainterPath>
#include <QPolygon>
#include <algorithm>
#include <cmath>

namespace {

// Canvas colours are 00BBGGRR.
QColor qcolor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Width 0 and below draw as width 1; ends and joins are round.
QPen qpen(const topo::Pen& p) {
  static constexpr Qt::PenStyle kStyles[] = {Qt::SolidLine,   Qt::DashLine,       Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
  QPen pen(qcolor(p.color));
  pen.setWidth(p.width < 1 ? 1 : p.width);
  pen.setStyle(kStyles[static_cast<size_t>(p.style) % std::size(kStyles)]);
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

QBrush qbrush(const topo::Brush& b) {
  static constexpr Qt::BrushStyle kStyles[] = {
      Qt::SolidPattern, Qt::NoBrush,      Qt::HorPattern,   Qt::VerPattern,
      Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
  return QBrush(qcolor(b.color), kStyles[static_cast<size_t>(b.style) % std::size(kStyles)]);
}

// The box of two corners in either order, from the near corner to the far one: an
// outline runs through both corners, a fill covers up to the far edge without it.
QRectF box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  return QRectF(l, t, r - l, b - t);
}

QPolygon qpolygon(std::span<const topo::Point> points) {
  QPolygon p;
  for (const topo::Point& q : points) p << QPoint(q.x, q.y);
  return p;
}

}  // namespace

PainterCanvas::PainterCanvas(QImage& image) : image_(image), painter_(&image) {
  // Pixels land where the contract puts them: no antialiasing of lines and fills.
  painter_.setRenderHint(QPainter::Antialiasing, false);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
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
  if (!points.empty()) painter_.drawPolyline(qpolygon(points));
}

void PainterCanvas::polygon(std::span<const topo::Point> points) {
  if (!points.empty()) painter_.drawPolygon(qpolygon(points), Qt::OddEvenFill);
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
// through (x4, y4); equal points give the whole figure. topo::arcSweep gives the ends as
// the ellipse's parameter, which QPainterPath's angles are; on a box that is not square
// the polar angle of the points would put them elsewhere.
void PainterCanvas::curve(Curve kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                          int32_t y3, int32_t x4, int32_t y4) {
  const QRectF r = box(x1, y1, x2, y2);
  const double cx = r.center().x(), cy = r.center().y();
  const topo::ArcSweep sweep = topo::arcSweep(x1, y1, x2, y2, x3, y3, x4, y4);
  if (sweep.whole && kind == Curve::Arc) {
    // A whole ring is closed: the ellipse's outline, with no gap where it starts.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(r);
    painter_.restore();
    return;
  }
  const double start = sweep.start, span = sweep.span;
  QPainterPath path;
  if (kind == Curve::Pie) {
    path.moveTo(cx, cy);
    path.arcTo(r, start, span);
    path.closeSubpath();
  } else {
    path.arcMoveTo(r, start);
    path.arcTo(r, start, span);
    if (kind == Curve::Chord) path.closeSubpath();
  }
  painter_.save();
  if (kind == Curve::Arc) painter_.setBrush(Qt::NoBrush);  // an arc is never filled
  painter_.drawPath(path);
  painter_.restore();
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

// 0xFFFFFFFF for a point outside the image, as the contract has it.
uint32_t PainterCanvas::pixel(int32_t x, int32_t y) const {
  if (!image_.valid(x, y)) return 0xFFFFFFFF;
  const QColor c = image_.pixelColor(x, y);
  return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
         static_cast<uint32_t>(c.blue()) << 16;
}

// Outside the image nothing is set.
void PainterCanvas::setPixel(int32_t x, int32_t y, uint32_t color) {
  if (image_.valid(x, y)) image_.setPixelColor(x, y, qcolor(color));
}

// The text's top left corner at (x, y), in the font's colour.
void PainterCanvas::textOut(int32_t x, int32_t y, const std::string& text) {
  painter_.save();
  painter_.setPen(qcolor(font_.color));
  painter_.drawText(x, y + painter_.fontMetrics().ascent(), QString::fromStdString(text));
  painter_.restore();
}
