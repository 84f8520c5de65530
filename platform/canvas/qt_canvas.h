// The canvas painted with QPainter: on a QImage (raster), a QPdfWriter or a
// QSvgGenerator. Antialiasing stays off unless asked for, so that pixels land where the
// drawing surface of the libraries puts them.
#pragma once

#include <QPainter>
#include <memory>
#include <string>

#include "canvas/canvas.h"
#include "files/files.h"

class QImage;

namespace topo {

class QtCanvas : public Canvas {
 public:
  // Paints through Painter, which the caller keeps active for the canvas's life. Image,
  // when given, is the painter's device and answers pixel().
  explicit QtCanvas(QPainter& painter, QImage* image = nullptr, bool antialias = false);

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

  QPainter& painter() { return painter_; }

 private:
  enum class Curve { Arc, Chord, Pie };
  void curve(Curve kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
             int32_t x4, int32_t y4);
  void applyPen();
  void applyBrush();

  QPainter& painter_;
  QImage* image_;
  Pen pen_;
  Brush brush_;
  Font font_;
  Point pos_;
};

// Colours of the libraries (00BBGGRR) and of Qt.
QColor toQColor(uint32_t color);
uint32_t fromQColor(const QColor& color);

enum class PageFormat { Png, Pdf, Svg };
// The format that a file's extension names (".png", ".pdf", ".svg", in any case);
// std::invalid_argument for any other.
PageFormat pageFormatOf(const std::string& path);

// Pages of Width x Height device units for a PNG, PDF or SVG file chosen by the
// extension of Path. PDF holds every page; for PNG and SVG the second and later pages
// go to "name-2.png", "name-3.png", and so on. The files are drawn in memory and written
// only when finished, all together and by the replace that every file of the system
// takes (replaceFiles): a failure leaves the old files as they were and no new or
// half-written one. InOutError when Path's folder does not exist (at once) or a file
// cannot be written.
class PageOutput {
 public:
  PageOutput(const std::string& path, int width, int height);
  ~PageOutput();
  PageOutput(const PageOutput&) = delete;
  PageOutput& operator=(const PageOutput&) = delete;

  Canvas& canvas();
  void newPage();
  // Finishes the last page and hands back the files, not written, in page order: for a
  // caller that writes the files of several outputs together.
  std::vector<FileBytes> render();
  // Finishes the last page and writes the files together; returns their paths.
  std::vector<std::string> finish();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace topo
