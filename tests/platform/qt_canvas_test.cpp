// Pixel probes: QtCanvas paints each primitive where the drawing surface's semantics
// put it.
#include "canvas/qt_canvas.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QGuiApplication>
#include <QImage>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "file_calls.h"
#include "files/files.h"
#include "numbers/errors.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kInk = 0x000000;
constexpr uint32_t kFill = 0x0000FF;  // red in 00BBGGRR

class Probe : public ::testing::Test {
 protected:
  Probe() : image_(100, 100, QImage::Format_RGB32) {
    image_.fill(Qt::white);
    painter_.begin(&image_);
    canvas_ = std::make_unique<topo::QtCanvas>(painter_, &image_);
    canvas_->setPen({kInk, 1, topo::PenStyle::Solid});
    canvas_->setBrush({kFill, topo::BrushStyle::Solid});
  }
  ~Probe() override {
    canvas_.reset();
    painter_.end();
  }
  uint32_t at(int x, int y) const { return canvas_->pixel(x, y); }

  QImage image_;
  QPainter painter_;
  std::unique_ptr<topo::QtCanvas> canvas_;
};

TEST_F(Probe, ARingWithEqualEndsIsAWholeUnfilledCircle) {
  canvas_->arc(30, 30, 70, 70, 70, 70, 70, 70);
  EXPECT_EQ(at(50, 50), kWhite);  // the brush is not used
  EXPECT_EQ(at(50, 30), kInk);    // top
  EXPECT_EQ(at(50, 70), kInk);    // bottom
  EXPECT_EQ(at(30, 50), kInk);    // left
  EXPECT_EQ(at(70, 50), kInk);    // right
}

// The ink pixels of a 20 x 20 raster on which Draw painted with a 1-pixel pen.
std::vector<std::string> inkOf(const std::function<void(topo::Canvas&)>& draw) {
  QImage image(20, 20, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  {
    topo::QtCanvas canvas(painter, &image);
    canvas.setPen({kInk, 1, topo::PenStyle::Solid});
    canvas.setBrush({kFill, topo::BrushStyle::Clear});
    draw(canvas);
  }
  painter.end();
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x)
      row += image.pixelColor(x, y) == QColor(Qt::white) ? '.' : '#';
    rows.push_back(row);
  }
  return rows;
}

// Whether a walk through white pixels from (X, Y), in the four axis directions, reaches
// the edge of the raster: a ring with a gap lets it out.
bool leaksToTheEdge(std::vector<std::string> rows, int x, int y) {
  std::vector<std::pair<int, int>> todo{{x, y}};
  while (!todo.empty()) {
    auto [cx, cy] = todo.back();
    todo.pop_back();
    if (cy < 0 || cy >= int(rows.size()) || cx < 0 || cx >= int(rows[cy].size())) return true;
    if (rows[cy][cx] != '.') continue;
    rows[cy][cx] = 'o';
    todo.insert(todo.end(), {{cx + 1, cy}, {cx - 1, cy}, {cx, cy + 1}, {cx, cy - 1}});
  }
  return false;
}

TEST(SmallRings, AWholeCircleArcIsClosedAndInksWhatTheEllipseInks) {
  for (int r : {2, 3, 4, 5, 7}) {
    SCOPED_TRACE(r);
    const int c = 10;
    const auto ring = inkOf(
        [&](topo::Canvas& cv) { cv.arc(c - r, c - r, c + r, c + r, c + r, c + r, c + r, c + r); });
    const auto outline = inkOf([&](topo::Canvas& cv) { cv.ellipse(c - r, c - r, c + r, c + r); });
    std::string picture;
    for (const auto& row : ring) picture += row + "\n";
    EXPECT_EQ(ring, outline) << picture;
    EXPECT_FALSE(leaksToTheEdge(ring, c, c)) << picture;
    // The four ends of the axes lie on the ring.
    EXPECT_EQ(ring[c][c - r], '#') << picture;
    EXPECT_EQ(ring[c][c + r], '#') << picture;
    EXPECT_EQ(ring[c - r][c], '#') << picture;
    EXPECT_EQ(ring[c + r][c], '#') << picture;
  }
}

TEST_F(Probe, AnArcRunsCounterClockwiseFromTheStartRadial) {
  // From the right (70, 50) to the left (30, 50), counter-clockwise on the canvas: the
  // upper half.
  canvas_->arc(30, 30, 70, 70, 70, 50, 30, 50);
  EXPECT_EQ(at(50, 30), kInk);
  EXPECT_EQ(at(50, 70), kWhite);
  // Swapped ends draw the lower half.
  image_.fill(Qt::white);
  canvas_->arc(30, 30, 70, 70, 30, 50, 70, 50);
  EXPECT_EQ(at(50, 30), kWhite);
  EXPECT_EQ(at(50, 70), kInk);
}

TEST_F(Probe, APieFillsTheNamedHalf) {
  // From (70, 70) to (30, 30): the half on the upper-right side of that diagonal.
  canvas_->pie(30, 30, 70, 70, 70, 70, 30, 30);
  EXPECT_EQ(at(60, 40), kFill);
  EXPECT_EQ(at(40, 60), kWhite);
}

TEST_F(Probe, AChordClosesWithItsSecant) {
  canvas_->chord(30, 30, 70, 70, 70, 50, 30, 50);
  EXPECT_EQ(at(50, 40), kFill);
  EXPECT_EQ(at(50, 60), kWhite);
}

TEST_F(Probe, EllipseAndRectangleAreFilledAndOutlined) {
  canvas_->ellipse(10, 10, 40, 40);
  EXPECT_EQ(at(25, 25), kFill);
  EXPECT_EQ(at(25, 10), kInk);
  canvas_->rectangle(90, 90, 60, 60);  // corners in reverse order
  EXPECT_EQ(at(75, 75), kFill);
  EXPECT_EQ(at(60, 75), kInk);
}

TEST_F(Probe, APolygonIsFilledByTheAlternateRule) {
  // A pentagram: the inner pentagon is crossed twice and stays unfilled.
  const topo::Point star[] = {{50, 5}, {78, 90}, {5, 35}, {95, 35}, {22, 90}};
  canvas_->polygon(star);
  EXPECT_EQ(at(50, 15), kFill);   // a point of the star
  EXPECT_EQ(at(50, 50), kWhite);  // the centre
  EXPECT_EQ(at(2, 2), kWhite);
}

TEST_F(Probe, StrokesFollowThePenPosition) {
  canvas_->moveTo(10, 80);
  canvas_->lineTo(90, 80);
  EXPECT_EQ(canvas_->penPos(), (topo::Point{90, 80}));
  EXPECT_EQ(at(50, 80), kInk);
  EXPECT_EQ(at(50, 81), kWhite);
  canvas_->setPixel(3, 3, 0x00FF00);
  EXPECT_EQ(at(3, 3), 0x00FF00u);
  EXPECT_EQ(at(-1, 500), 0xFFFFFFFFu);  // outside the surface
}

class PageFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (QCoreApplication::instance() == nullptr) {
      static int argc = 1;
      static char name[] = "test";
      static char* argv[] = {name, nullptr};
      new QGuiApplication(argc, argv);
    }
  }
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("topokit-pages-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  std::filesystem::path dir_;
};

TEST_F(PageFiles, FormatFollowsTheExtension) {
  for (const char* name : {"a.png", "b.PDF", "c.svg"}) {
    const std::string path = (dir_ / name).string();
    topo::PageOutput out(path, 120, 80);
    out.canvas().textOut(5, 5, "Лист N-37");
    out.canvas().ellipse(10, 10, 50, 50);
    EXPECT_EQ(out.finish(), std::vector<std::string>{path});
    EXPECT_GT(std::filesystem::file_size(path), 100u) << name;
  }
  EXPECT_THROW(topo::PageOutput((dir_ / "d.jpg").string(), 10, 10), std::invalid_argument);
}

TEST_F(PageFiles, LaterPagesOfARasterGoToNumberedFiles) {
  const std::string path = (dir_ / "p.png").string();
  topo::PageOutput out(path, 20, 20);
  out.newPage();
  out.newPage();
  const auto files = out.finish();
  EXPECT_EQ(files, (std::vector<std::string>{path, (dir_ / "p-2.png").string(),
                                             (dir_ / "p-3.png").string()}));
  for (const std::string& f : files) {
    const auto bytes = topo::readFileBytes(f);
    EXPECT_EQ(std::string(bytes.begin() + 1, bytes.begin() + 4), "PNG") << f;
  }
}

TEST_F(PageFiles, AFolderInTheWayIsNamedInTheErrorAndNothingStays) {
  // The path is far longer than a short string holds in place: a message built from
  // freed memory would show in it (and under AddressSanitizer, as the fault it is).
  const std::string path = (dir_ / "a folder where the page should go, x.png").string();
  std::filesystem::create_directory(path);
  topo::PageOutput out(path, 10, 10);
  out.canvas().ellipse(1, 1, 8, 8);
  try {
    out.finish();
    ADD_FAILURE() << "finish() wrote over a folder";
  } catch (const topo::InOutError& e) {
    EXPECT_EQ(std::string(e.what()), "Cannot write " + path + ": " + std::strerror(EISDIR));
  }
  EXPECT_TRUE(std::filesystem::is_directory(path));
  EXPECT_TRUE(std::filesystem::is_empty(path));
  size_t entries = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir_)) entries += entry.exists();
  EXPECT_EQ(entries, 1u) << "no temporary file stays beside it";
}

TEST_F(PageFiles, AnUnwritablePathLeavesNothingBehind) {
  EXPECT_THROW(topo::PageOutput((dir_ / "no/such/dir/x.png").string(), 10, 10), topo::InOutError);
  {
    // Abandoned before finish: no file and no temporary.
    topo::PageOutput out((dir_ / "abandoned.pdf").string(), 10, 10);
  }
  EXPECT_TRUE(std::filesystem::is_empty(dir_));
}

// Each page file gets the mode of a new file as the system sets it on creation: the
// umask is neither changed to learn it nor the mode set by name afterwards.
TEST_F(PageFiles, PagesHaveTheModeOfANewFileAndTheUmaskStays) {
  const mode_t before = ::umask(027);
  std::vector<std::string> files;
  {
    filetest::FileCalls calls;
    for (const char* name : {"m.png", "m.pdf", "m.svg"}) {
      topo::PageOutput out((dir_ / name).string(), 20, 20);
      if (std::string(name) == "m.png") out.newPage();
      for (const std::string& f : out.finish()) files.push_back(f);
    }
    EXPECT_EQ(calls.umasks, 0);
    EXPECT_TRUE(calls.chmodsByName.empty()) << calls.chmodsByName.front();
    EXPECT_EQ(calls.renames.size(), 4u);
    for (const filetest::RenameCall& r : calls.renames) EXPECT_EQ(r.fromMode, 0640u) << r.to;
  }
  ::umask(before);
  ASSERT_EQ(files.size(), 4u);
  for (const std::string& f : files) {
    struct stat st {};
    ASSERT_EQ(::stat(f.c_str(), &st), 0) << f;
    EXPECT_EQ(st.st_mode & 07777, 0640u) << f;
  }
}

}  // namespace
