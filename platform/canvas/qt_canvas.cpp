/*
 * Paints canvas calls through a QPainter and, on top of that, builds PNG, PDF or SVG pages in
 * memory. The canvas keeps its own pen, brush, font and position and pushes each change of the
 * first three to the painter, so the two stay in step. A page output starts its first file on
 * construction; the caller draws, newPage continues the PDF or ends one file and begins the next,
 * and render or finish ends the last. Canvas, painter, device and buffer lean on one another in
 * that order, so they are built from the buffer up and taken down from the canvas.
 */
#include "canvas/qt_canvas.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPolygon>
#include <QSvgGenerator>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "files/files.h"
#include "numbers/errors.h"

namespace topo {

// Red sits in the low byte: 0x00102030 gives red 0x30, green 0x20, blue 0x10. The top byte is
// ignored.
QColor toQColor(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// Alpha is dropped and the top byte stays 0, so no result can equal the 0xFFFFFFFF that pixel()
// returns for a point it cannot read.
uint32_t fromQColor(const QColor& c) {
  return static_cast<uint32_t>(c.red()) | (static_cast<uint32_t>(c.green()) << 8) |
         (static_cast<uint32_t>(c.blue()) << 16);
}

namespace {

Qt::PenStyle qtPenStyle(PenStyle s) {
  switch (s) {
    case PenStyle::Solid:
      return Qt::SolidLine;
    case PenStyle::Dash:
      return Qt::DashLine;
    case PenStyle::Dot:
      return Qt::DotLine;
    case PenStyle::DashDot:
      return Qt::DashDotLine;
    case PenStyle::DashDotDot:
      return Qt::DashDotDotLine;
    case PenStyle::Clear:
      return Qt::NoPen;
  }
  // Reached only by a value that is none of the enumerators.
  return Qt::SolidLine;
}

Qt::BrushStyle qtBrushStyle(BrushStyle s) {
  switch (s) {
    case BrushStyle::Solid:
      return Qt::SolidPattern;
    case BrushStyle::Clear:
      return Qt::NoBrush;
    case BrushStyle::Horizontal:
      return Qt::HorPattern;
    case BrushStyle::Vertical:
      return Qt::VerPattern;
    case BrushStyle::FDiagonal:
      return Qt::FDiagPattern;
    case BrushStyle::BDiagonal:
      return Qt::BDiagPattern;
    case BrushStyle::Cross:
      return Qt::CrossPattern;
    case BrushStyle::DiagCross:
      return Qt::DiagCrossPattern;
  }
  return Qt::SolidPattern;
}

// The box of two corners in either order.
QRectF box(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  // Corners (10, 20) and (4, 8) give left 4, top 8, width 6, height 12. The size is the plain
  // difference, so equal corners give an empty box.
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double t = std::min(y1, y2), b = std::max(y1, y2);
  return QRectF(l, t, r - l, b - t);
}

QPolygon toQPolygon(std::span<const Point> points) {
  QPolygon poly(static_cast<int>(points.size()));
  for (size_t i = 0; i < points.size(); ++i)
    poly.setPoint(static_cast<int>(i), points[i].x, points[i].y);
  return poly;
}

}  // namespace

// The painter must be active already: the canvas's default pen, brush and font are pushed to it
// here, replacing whatever it held. Text is smoothed even when shapes are not.
QtCanvas::QtCanvas(QPainter& painter, QImage* image, bool antialias)
    : painter_(painter), image_(image) {
  painter_.setRenderHint(QPainter::Antialiasing, antialias);
  painter_.setRenderHint(QPainter::TextAntialiasing, true);
  applyPen();
  applyBrush();
  setFont(font_);
}

void QtCanvas::applyPen() {
  QPen p(toQColor(pen_.color));
  // Qt takes width 0 as a cosmetic pen that ignores scaling, so 0 and negative widths become 1.
  p.setWidth(std::max(1, pen_.width));
  p.setStyle(qtPenStyle(pen_.style));
  p.setCapStyle(Qt::RoundCap);
  p.setJoinStyle(Qt::RoundJoin);
  painter_.setPen(p);
}

void QtCanvas::applyBrush() {
  painter_.setBrush(QBrush(toQColor(brush_.color), qtBrushStyle(brush_.style)));
}

void QtCanvas::setPen(const Pen& pen) {
  pen_ = pen;
  applyPen();
}

void QtCanvas::setBrush(const Brush& brush) {
  brush_ = brush;
  applyBrush();
}

void QtCanvas::setFont(const Font& font) {
  font_ = font;
  QFont f(QString::fromStdString(font.name));
  // Qt refuses a pixel size of 0 or less. The font's colour is not part of a QFont; textOut takes
  // it from font_.
  f.setPixelSize(std::max(1, font.height));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  painter_.setFont(f);
}

void QtCanvas::moveTo(int32_t x, int32_t y) { pos_ = {x, y}; }

// A QPainter has no current position, so pos_ carries it: moveTo(0, 0), lineTo(5, 0), lineTo(5, 5)
// draws two joined strokes. The other shapes leave pos_ alone.
void QtCanvas::lineTo(int32_t x, int32_t y) {
  painter_.drawLine(pos_.x, pos_.y, x, y);
  pos_ = {x, y};
}

void QtCanvas::polyline(std::span<const Point> points) {
  if (points.empty()) return;
  painter_.drawPolyline(toQPolygon(points));
}

void QtCanvas::polygon(std::span<const Point> points) {
  if (points.empty()) return;
  // Qt joins the last point to the first. With the odd-even rule, parts covered twice stay empty,
  // as the middle of a five-pointed star drawn in one line.
  painter_.drawPolygon(toQPolygon(points), Qt::OddEvenFill);
}

void QtCanvas::ellipse(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.drawEllipse(box(x1, y1, x2, y2));
}

void QtCanvas::rectangle(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.drawRect(box(x1, y1, x2, y2));
}

// Fills with the brush in force and draws no outline, unlike rectangle, which also strokes the
// edge with the pen.
void QtCanvas::fillRect(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  painter_.fillRect(box(x1, y1, x2, y2), painter_.brush());
}

// Draws the three curve kinds: the first two points span the ellipse's box, the last two give the
// radials from which arcSweep works out start and span. Only a whole Arc takes the short way out;
// a whole chord or pie is still built as a path.
void QtCanvas::curve(Curve kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3,
                     int32_t y3, int32_t x4, int32_t y4) {
  const QRectF r = box(x1, y1, x2, y2);
  const double cx = r.center().x(), cy = r.center().y();
  // Qt measures arcs by the ellipse's parameter, counter-clockwise on the screen, as the
  // sweep is given.
  const ArcSweep sweep = arcSweep(x1, y1, x2, y2, x3, y3, x4, y4);
  if (sweep.whole && kind == Curve::Arc) {
    // A ring must close: stroked as an open path that starts and ends on one radial,
    // a small circle keeps a gap there. The unfilled ellipse inks the same ring whole.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawEllipse(r);
    painter_.restore();
    return;
  }
  const double start = sweep.start, span = sweep.span;
  QPainterPath path;
  if (kind == Curve::Pie) {
    // arcTo first draws a line from the current point, so starting at the centre gives one radius
    // and closing the path gives the other.
    path.moveTo(cx, cy);
    path.arcTo(r, start, span);
    path.closeSubpath();
  } else {
    // Moves to the start of the arc without drawing; otherwise arcTo would add a line from the
    // path's origin.
    path.arcMoveTo(r, start);
    path.arcTo(r, start, span);
    if (kind == Curve::Chord) path.closeSubpath();
  }
  if (kind == Curve::Arc) {
    // Qt fills an open path as if it were closed, so the brush is put aside for the stroke and
    // then restored to match brush_.
    painter_.save();
    painter_.setBrush(Qt::NoBrush);
    painter_.drawPath(path);
    painter_.restore();
  } else {
    painter_.drawPath(path);
  }
}

void QtCanvas::arc(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) {
  curve(Curve::Arc, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtCanvas::chord(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                     int32_t x4, int32_t y4) {
  curve(Curve::Chord, x1, y1, x2, y2, x3, y3, x4, y4);
}

void QtCanvas::pie(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3,
                   int32_t x4, int32_t y4) {
  curve(Curve::Pie, x1, y1, x2, y2, x3, y3, x4, y4);
}

// Reads the image itself, not the painter, so a canvas without an image, as for PDF and SVG,
// cannot answer for any point.
uint32_t QtCanvas::pixel(int32_t x, int32_t y) const {
  // As the system's surface answers for a point it cannot read.
  if (image_ == nullptr || !image_->valid(x, y)) return 0xFFFFFFFF;
  return fromQColor(image_->pixelColor(x, y));
}

// On an image this writes one pixel directly, untouched by the painter's pen or transform, and
// drops points outside. Without an image it draws a point with a pen of width 1.
void QtCanvas::setPixel(int32_t x, int32_t y, uint32_t color) {
  if (image_ != nullptr) {
    if (image_->valid(x, y)) image_->setPixelColor(x, y, toQColor(color));
    return;
  }
  painter_.save();
  painter_.setPen(QPen(toQColor(color), 1));
  painter_.drawPoint(x, y);
  painter_.restore();
}

void QtCanvas::textOut(int32_t x, int32_t y, const std::string& text) {
  painter_.save();
  painter_.setPen(toQColor(font_.color));
  const QFontMetrics fm(painter_.font());
  // Y is the top of the text, while Qt places text by its baseline: with y 100 and an ascent of
  // 12, the baseline is 112.
  painter_.drawText(QPointF(x, y + fm.ascent()), QString::fromStdString(text));
  painter_.restore();
}

// A dot before the last slash belongs to a folder: "maps.v2/page" has no extension and throws,
// while "out/Map.PNG" gives Png.
PageFormat pageFormatOf(const std::string& path) {
  const auto dot = path.rfind('.');
  const auto slash = path.rfind('/');
  std::string ext = (dot == std::string::npos || (slash != std::string::npos && dot < slash))
                        ? std::string()
                        : path.substr(dot + 1);
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  if (ext == "png") return PageFormat::Png;
  if (ext == "pdf") return PageFormat::Pdf;
  if (ext == "svg") return PageFormat::Svg;
  throw std::invalid_argument("Unknown output format of \"" + path +
                              "\": the name must end in .png, .pdf or .svg");
}

// Members are destroyed in reverse order of declaration, so canvas and painter go before the
// device they use, and the buffer outlives the writers. Keep that order when adding one.
struct PageOutput::Impl {
  std::string path;
  PageFormat format;
  int width, height;
  int page = 0;
  std::vector<FileBytes> files;  // the pages finished, in memory
  std::string current;           // the path of the file being drawn
  QBuffer buffer;                // its bytes
  std::unique_ptr<QImage> image;
  std::unique_ptr<QPdfWriter> pdf;
  std::unique_ptr<QSvgGenerator> svg;
  std::unique_ptr<QPainter> painter;
  std::unique_ptr<QtCanvas> canvas;

  // Page 2 of "out/map.png" becomes "out/map-2.png". The dot is there because pageFormatOf
  // accepted the path first.
  std::string pagePath(int n) const {
    if (n == 1 || format == PageFormat::Pdf) return path;
    const auto dot = path.rfind('.');
    return path.substr(0, dot) + "-" + std::to_string(n) + path.substr(dot);
  }

  void background() { painter->fillRect(QRect(0, 0, width, height), Qt::white); }

  void fail(const std::string& why) const {
    throw InOutError("Cannot write " + current + ": " + why);
  }

  // Each file is drawn into memory and written only when it is whole, by the one
  // replace of every file the system writes: no writer of its own opens a file by name.
  void beginFile() {
    current = pagePath(page);
    buffer.setData(QByteArray());
    if (!buffer.open(QIODevice::WriteOnly)) fail("no memory for the page");
    painter = std::make_unique<QPainter>();
    switch (format) {
      case PageFormat::Png:
        image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
        // QImage reports a failed allocation by being null, not by throwing.
        if (image->isNull()) fail("no memory for a page of this size");
        image->fill(Qt::white);
        painter->begin(image.get());
        break;
      case PageFormat::Pdf:
        pdf = std::make_unique<QPdfWriter>(&buffer);
        // At 72 dots per inch one device unit is one point, which matches the page size set in
        // points below.
        pdf->setResolution(72);
        pdf->setPageSize(QPageSize(QSizeF(width, height), QPageSize::Point));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        if (!painter->begin(pdf.get())) fail("the PDF writer does not start");
        background();
        break;
      case PageFormat::Svg:
        svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&buffer);
        svg->setSize(QSize(width, height));
        svg->setResolution(96);  // one device unit is one CSS pixel
        svg->setViewBox(QRect(0, 0, width, height));
        if (!painter->begin(svg.get())) fail("the SVG writer does not start");
        background();
        break;
    }
    // Comes last because the canvas's constructor needs an active painter. The image is null for
    // PDF and SVG.
    canvas = std::make_unique<QtCanvas>(*painter, image.get());
  }

  void endFile() {
    // Ending the painter makes the PDF and SVG writers complete their output, so that happens
    // while device and buffer are still there. A PNG is encoded only now, from the finished image.
    canvas.reset();
    if (painter && painter->isActive()) painter->end();
    painter.reset();
    if (format == PageFormat::Png && image) {
      if (!image->save(&buffer, "PNG")) fail("the PNG writer failed");
      image.reset();
    }
    svg.reset();
    pdf.reset();
    buffer.close();
    const QByteArray& data = buffer.data();
    files.push_back({current, std::string(data.constData(), static_cast<size_t>(data.size()))});
    buffer.setData(QByteArray());
  }

  void discard() {
    // Must work from any state, even after beginFile failed halfway with some members still null.
    // Finished pages are dropped too; nothing on disk is touched.
    canvas.reset();
    if (painter && painter->isActive()) painter->end();
    painter.reset();
    image.reset();
    svg.reset();
    pdf.reset();
    buffer.close();
    files.clear();
  }
};

PageOutput::PageOutput(const std::string& path, int width, int height)
    : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  // Throws for an unknown extension before the folder is looked at.
  impl_->format = pageFormatOf(path);
  impl_->width = width;
  impl_->height = height;
  impl_->page = 1;
  // A folder that is not there is told before the pages are drawn, not after.
  const auto slash = path.rfind('/');
  // "map.png" gives ".", "/map.png" gives "/" and "out/map.png" gives "out".
  const std::string folder =
      slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
  struct stat st {};
  if (::stat(folder.c_str(), &st) != 0)
    throw InOutError("Cannot write " + path + ": " + std::strerror(errno));
  if (!S_ISDIR(st.st_mode))
    throw InOutError("Cannot write " + path + ": " + std::strerror(ENOTDIR));
  try {
    // A constructor that throws runs no destructor, so a failed start is cleared up here.
    impl_->beginFile();
  } catch (...) {
    impl_->discard();
    throw;
  }
}

PageOutput::~PageOutput() {
  if (impl_) impl_->discard();
}

// The reference holds only until newPage, render or finish, each of which destroys this canvas.
Canvas& PageOutput::canvas() { return *impl_->canvas; }

void PageOutput::newPage() {
  Impl& m = *impl_;
  // Raising the number before endFile is harmless: the finished page keeps the name stored in
  // current, and beginFile then takes the new one.
  ++m.page;
  if (m.format == PageFormat::Pdf) {
    m.canvas.reset();
    m.pdf->newPage();
    // A fresh canvas resets pen, brush and font to the defaults, so a PDF page starts as a new PNG
    // or SVG does. The painter stays active across pages.
    m.canvas = std::make_unique<QtCanvas>(*m.painter);
    m.background();
    return;
  }
  m.endFile();
  m.beginFile();
}

// Ends the output: canvas and painter are gone afterwards, so no drawing or newPage may follow.
std::vector<FileBytes> PageOutput::render() {
  Impl& m = *impl_;
  try {
    m.endFile();
  } catch (...) {
    m.discard();
    throw;
  }
  std::vector<FileBytes> files = std::move(m.files);
  m.files.clear();
  return files;
}

std::vector<std::string> PageOutput::finish() {
  const std::vector<FileBytes> files = render();
  // Throws when writing fails, so the paths are returned only for files that were written.
  replaceFiles(files);
  std::vector<std::string> done;
  for (const FileBytes& f : files) done.push_back(f.path);
  return done;
}

}  // namespace topo
