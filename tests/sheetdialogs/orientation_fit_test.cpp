// The orientation fit on control points: the record, the residuals and the three files.
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <cstring>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "files/files.h"
#include "numbers/errors.h"
#include "orientation/orientation.h"
#include "sheet_support.h"

namespace {

namespace fs = std::filesystem;
using sheettest::MessageLog;
using sheettest::rad;
using sheettest::TempDir;
using topo::RDn;
using topo::RZemPar;
using topo::TOrnPoints;

struct Fit {
  TOrnPoints img{}, gnd{};
  int32_t count = 0;
  void add(double column, double row, double x, double y) {
    img[count] = {column, row};
    gnd[count] = {x, y};
    ++count;
  }
};

// Ground X = 2000 - 2 row, Y = 5000 + 2 column.
Fit shiftedAndScaled() {
  Fit f;
  for (auto [c, r] : {std::pair{0.0, 0.0}, {100.0, 0.0}, {0.0, 100.0}})
    f.add(c, r, 2000 - 2 * r, 5000 + 2 * c);
  return f;
}

// Turned by 30 degrees at 1.5 m a pixel about (3000, 7000).
Fit turned() {
  Fit f;
  const double c30 = std::cos(std::numbers::pi / 6), s30 = std::sin(std::numbers::pi / 6);
  for (auto [c, r] : {std::pair{0.0, 0.0}, {200.0, 0.0}, {200.0, 100.0}, {0.0, 100.0}}) {
    const double u = -r, v = c;
    f.add(c, r, 3000 + 1.5 * (u * c30 + v * s30), 7000 + 1.5 * (v * c30 - u * s30));
  }
  return f;
}

double f64At(const std::vector<uint8_t>& bytes, size_t offset) {
  double v = 0;
  std::memcpy(&v, bytes.data() + offset, 8);
  return v;
}

int32_t i32At(const std::vector<uint8_t>& bytes, size_t offset) {
  int32_t v = 0;
  std::memcpy(&v, bytes.data() + offset, 4);
  return v;
}

// Ground points as latitude and longitude, 0.1 degree east of the axial meridian 69.
Fit geographic() {
  Fit f;
  for (auto [c, r] : {std::pair{0.0, 0.0}, {400.0, 0.0}, {400.0, 300.0}, {0.0, 300.0}})
    f.add(c, r, rad(41.4) - r * 1e-6, rad(69.1) + c * 1.3e-6);
  return f;
}

class OrientationFit : public sheettest::WithGeocalc {
 protected:
  std::string path() const { return (dir.path / "sheet.tif").string(); }
  std::string file(const char* ext) const {
    return (dir.path / ("sheet" + std::string(ext))).string();
  }
  void run(const Fit& f, uint8_t mode = 0, uint8_t geo = 0, double l0 = 0) {
    NormalUrvM(path(), f.count, f.img, f.gnd, mode, geo, l0, record, resid);
  }
  // The points of geographic() fitted in mode 2; the flag chooses the record file.
  Fit runGeographic(uint8_t geo) {
    const Fit f = geographic();
    run(f, 2, geo, kL0);
    EXPECT_EQ(fs::exists(file(".orn")), geo == 1);
    EXPECT_EQ(fs::exists(file(".orm")), geo != 1);
    return f;
  }
  const double kL0 = rad(69);
  TempDir dir;
  // The record's doubles lie on 4-byte boundaries: the checks read them by value (+).
  RZemPar record{};
  std::vector<RDn> resid = std::vector<RDn>(10, RDn{-7, -7});
};

TEST_F(OrientationFit, ShiftAndScaleWorkedCase) {
  run(shiftedAndScaled());
  EXPECT_DOUBLE_EQ(+record.S, 2);
  EXPECT_NEAR(record.A, 0, 1e-15);
  EXPECT_NEAR(record.B, 0, 1e-15);
  EXPECT_NEAR(record.Kx, 1, 1e-14);
  EXPECT_NEAR(record.Ky, 1, 1e-14);
  EXPECT_NEAR(record.X0, 1933.3333333333333, 1e-9);
  EXPECT_NEAR(record.Y0, 5066.6666666666667, 1e-9);
  EXPECT_NEAR(record.U0, -33.333333333333333, 1e-12);
  EXPECT_NEAR(record.V0, 33.333333333333333, 1e-12);
  EXPECT_EQ(+record.Xmax, 2000);
  EXPECT_EQ(+record.Xmin, 1800);
  EXPECT_EQ(+record.Ymax, 5200);
  EXPECT_EQ(+record.Ymin, 5000);
  EXPECT_EQ(record.Mode, 0);
  EXPECT_EQ(record.Geo, 0);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(resid[i].X, 0, 1e-9) << i;
    EXPECT_NEAR(resid[i].Y, 0, 1e-9) << i;
  }
  EXPECT_EQ(resid[0], (RDn{-7, -7}));
  EXPECT_EQ(resid[4], (RDn{-7, -7}));
  EXPECT_EQ(fs::file_size(file(".ort")), 100u);
  EXPECT_EQ(fs::file_size(file(".dor")), 52u);
  EXPECT_EQ(fs::file_size(file(".orm")), 132u);
  EXPECT_FALSE(fs::exists(file(".orn")));

  double x = 0, y = 0;
  ZemCoord(50, 50, x, y, 0, 0, record);
  EXPECT_NEAR(x, 1900, 1e-9);
  EXPECT_NEAR(y, 5100, 1e-9);
  int32_t px = 0, py = 0;
  ZemCoordInt(px, py, 1900, 5100, 0, 0, record);
  EXPECT_EQ(px, 50);
  EXPECT_EQ(py, 50);
}

TEST_F(OrientationFit, TurnedWorkedCaseInvertsExactly) {
  run(turned());
  EXPECT_NEAR(record.S, 1.5, 1e-12);
  EXPECT_NEAR(record.A, 1 - std::cos(std::numbers::pi / 6), 1e-12);
  EXPECT_NEAR(record.B, 0.5, 1e-12);
  EXPECT_NEAR(record.Kx, 1, 1e-12);
  EXPECT_NEAR(record.Ky, 1, 1e-12);
  for (int i = 1; i <= 4; ++i) {
    EXPECT_NEAR(resid[i].X, 0, 1e-9);
    EXPECT_NEAR(resid[i].Y, 0, 1e-9);
  }
  for (int32_t col = -300; col <= 600; col += 37)
    for (int32_t row = -200; row <= 400; row += 41) {
      double x = 0, y = 0;
      ZemCoord(col, row, x, y, 0, 0, record);
      int32_t px = 0, py = 0;
      ZemCoordInt(px, py, x, y, 0, 0, record);
      ASSERT_EQ(px, col) << row;
      ASSERT_EQ(py, row) << col;
    }
}

TEST_F(OrientationFit, AxisFactorsAndResidualsOfAStretchedImage) {
  // Ground stretched by 1 % along X only: the similarity takes a common scale and the
  // factors take up what is left on each axis; the residuals are ground minus fit.
  Fit f;
  for (auto [c, r] :
       {std::pair{0.0, 0.0}, {300.0, 10.0}, {280.0, 220.0}, {15.0, 200.0}, {120.0, 90.0}})
    f.add(c, r, 6000 - 2.02 * r, 4000 + 2 * c);
  run(f);
  EXPECT_GT(+record.Kx, +record.Ky);
  double sx = 0, sy = 0;
  for (int i = 0; i < f.count; ++i) {
    double x = 0, y = 0;
    ZemCoord(static_cast<int32_t>(f.img[i].X), static_cast<int32_t>(f.img[i].Y), x, y, 0, 0,
             record);
    EXPECT_NEAR(resid[i + 1].X, f.gnd[i].X - x, 1e-6) << i;
    EXPECT_NEAR(resid[i + 1].Y, f.gnd[i].Y - y, 1e-6) << i;
    sx += std::fabs(resid[i + 1].X);
    sy += std::fabs(resid[i + 1].Y);
  }
  EXPECT_LT(sx / f.count, 1.0);
  EXPECT_LT(sy / f.count, 1.0);
}

// The four-parameter least-squares similarity of the ground points on the image points,
// worked out here in complex numbers: about the means, g = c w with g = X + iY and
// w = U + iV (U = -row, V = column), c = sum(g conj w) / sum |w|^2.
struct Similarity {
  std::complex<double> c;
  std::complex<double> g0, w0;
  explicit Similarity(const Fit& f) {
    for (int i = 0; i < f.count; ++i) {
      g0 += std::complex<double>(f.gnd[i].X, f.gnd[i].Y) / double(f.count);
      w0 += std::complex<double>(-f.img[i].Y, f.img[i].X) / double(f.count);
    }
    std::complex<double> num;
    double den = 0;
    for (int i = 0; i < f.count; ++i) {
      const auto g = std::complex<double>(f.gnd[i].X, f.gnd[i].Y) - g0;
      const auto w = std::complex<double>(-f.img[i].Y, f.img[i].X) - w0;
      num += g * std::conj(w);
      den += std::norm(w);
    }
    c = num / den;
  }
  RDn ground(double column, double row) const {
    const auto g = g0 + c * (std::complex<double>(-row, column) - w0);
    return {g.real(), g.imag()};
  }
  double rms(const Fit& f) const {
    double sum = 0;
    for (int i = 0; i < f.count; ++i) {
      const RDn t = ground(f.img[i].X, f.img[i].Y);
      sum += std::pow(f.gnd[i].X - t.X, 2) + std::pow(f.gnd[i].Y - t.Y, 2);
    }
    return std::sqrt(sum / f.count);
  }
};

// The axis factors worked out here on top of the similarity: the least-squares scale of
// its offsets from the ground means onto the ground offsets, axis by axis, 1 on an axis
// along which its points do not spread.
struct Stretched {
  Similarity sim;
  double kx = 1, ky = 1;
  explicit Stretched(const Fit& f) : sim(f) {
    double sxg = 0, sxx = 0, syg = 0, syy = 0;
    for (int i = 0; i < f.count; ++i) {
      const RDn t = sim.ground(f.img[i].X, f.img[i].Y);
      const double dx = t.X - sim.g0.real(), dy = t.Y - sim.g0.imag();
      sxg += (f.gnd[i].X - sim.g0.real()) * dx;
      sxx += dx * dx;
      syg += (f.gnd[i].Y - sim.g0.imag()) * dy;
      syy += dy * dy;
    }
    if (sxx > 1e-12 * (sxx + syy)) kx = sxg / sxx;
    if (syy > 1e-12 * (sxx + syy)) ky = syg / syy;
  }
  RDn ground(double column, double row) const {
    const RDn t = sim.ground(column, row);
    return {sim.g0.real() + kx * (t.X - sim.g0.real()), sim.g0.imag() + ky * (t.Y - sim.g0.imag())};
  }
};

// A 2000 x 1600 pixel scan at 2.5 m a pixel, turned by 3 degrees; Noise (metres) is added
// to the ground point of each image point in turn.
using Pairs = std::initializer_list<std::pair<double, double>>;
Fit scan(Pairs pixels, Pairs noise) {
  const double a = 3 * std::numbers::pi / 180, ca = std::cos(a), sa = std::sin(a);
  Fit f;
  auto n = noise.begin();
  for (auto [c, r] : pixels) {
    const double u = -r, v = c;
    auto [nx, ny] = n != noise.end() ? *n++ : std::pair{0.0, 0.0};
    f.add(c, r, 4420000 + 2.5 * (u * ca + v * sa) + nx, 510000 + 2.5 * (v * ca - u * sa) + ny);
  }
  return f;
}

TEST_F(OrientationFit, AxisFactorsStayCloseToTheSimilarityWhereverThePointsLie) {
  const Pairs corners = {{0, 0}, {2000, 0}, {2000, 1600}, {0, 1600}};
  const Pairs cornerNoise = {{0.2, 0.2}, {0.2, -0.2}, {-0.2, 0.2}, {0.2, 0.2}};
  const Pairs grid = {{0, 0},      {1000, 0}, {2000, 0},    {0, 800},    {1000, 800},
                      {2000, 800}, {0, 1600}, {1000, 1600}, {2000, 1600}};
  const Pairs gridNoise = {{0.2, -0.1}, {-0.1, 0.2}, {0.1, 0.1},   {-0.2, 0},  {0.1, -0.2},
                           {0, 0.1},    {0.2, 0.2},  {-0.1, -0.1}, {-0.2, 0.1}};
  const struct {
    const char* name;
    Fit fit;
  } cases[] = {
      {"four noisy corners", scan(corners, cornerNoise)},
      {"and a correct point near the centre",
       scan({{0, 0}, {2000, 0}, {2000, 1600}, {0, 1600}, {1003, 798}}, cornerNoise)},
      {"and a correct point on the means",
       scan({{0, 0}, {2000, 0}, {2000, 1600}, {0, 1600}, {1000, 800}}, cornerNoise)},
      {"a grid of nine", scan(grid, {})},
      {"a noisy grid of nine", scan(grid, gridNoise)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Similarity sim(c.fit);
    const Stretched fit(c.fit);
    record = {};
    try {
      run(c.fit);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "the fit fails: " << e.what();
      continue;  // the record holds no transform to check; the other cases still run
    }
    // The factors are those of the least-squares scale on each axis, and close to 1
    // where the ground is the image turned and scaled with noise of 0.2 m.
    EXPECT_NEAR(record.Kx, fit.kx, 1e-9);
    EXPECT_NEAR(record.Ky, fit.ky, 1e-9);
    EXPECT_NEAR(record.Kx, 1, 2e-4);
    EXPECT_NEAR(record.Ky, 1, 2e-4);
    double sum = 0;
    for (int i = 0; i < c.fit.count; ++i) {
      double x = 0, y = 0;
      ZemCoord(static_cast<int32_t>(c.fit.img[i].X), static_cast<int32_t>(c.fit.img[i].Y), x, y, 0,
               0, record);
      const RDn t = sim.ground(c.fit.img[i].X, c.fit.img[i].Y);
      // Within the noise of the points.
      EXPECT_NEAR(x, t.X, 0.2) << i;
      EXPECT_NEAR(y, t.Y, 0.2) << i;
      // And the similarity with the factors, to rounding; the residual is ground minus it.
      const RDn s = fit.ground(c.fit.img[i].X, c.fit.img[i].Y);
      EXPECT_NEAR(x, s.X, 1e-6) << i;
      EXPECT_NEAR(y, s.Y, 1e-6) << i;
      EXPECT_NEAR(resid[i + 1].X, c.fit.gnd[i].X - s.X, 1e-6) << i;
      EXPECT_NEAR(resid[i + 1].Y, c.fit.gnd[i].Y - s.Y, 1e-6) << i;
      sum += std::pow(resid[i + 1].X, 2) + std::pow(resid[i + 1].Y, 2);
    }
    const double rms = std::sqrt(sum / c.fit.count);
    EXPECT_LE(rms, sim.rms(c.fit) + 0.01);
    // The ground points of the corners come back to their pixels.
    for (auto [col, row] : corners) {
      const RDn g = sim.ground(col, row);
      int32_t px = -1, py = -1;
      ZemCoordInt(px, py, g.X, g.Y, 0, 0, record);
      EXPECT_EQ(px, col) << row;
      EXPECT_EQ(py, row) << col;
    }
  }
}

TEST_F(OrientationFit, AxisFactorsOfAStretchedNoisyImageAreTheLeastSquaresScales) {
  // Ground stretched along one axis, with noise: the factors take up the stretch that
  // the common scale leaves, as the least-squares scale of each axis does.
  const Pairs noise = {{0.3, -0.2}, {-0.1, 0.4}, {0.2, 0.1}, {-0.4, -0.1}, {0.1, 0.2}, {0, -0.3}};
  const struct { double sx, sy; } stretches[] = {{2.02, 2}, {2, 1.97}, {2.05, 1.95}};
  for (const auto& st : stretches) {
    SCOPED_TRACE(st.sx);
    Fit f;
    auto n = noise.begin();
    for (auto [c, r] : {std::pair{0.0, 0.0},
                        {300.0, 10.0},
                        {280.0, 220.0},
                        {15.0, 200.0},
                        {120.0, 90.0},
                        {150.0, 110.0}}) {
      const auto [nx, ny] = *n++;
      f.add(c, r, 6000 - st.sx * r + nx, 4000 + st.sy * c + ny);
    }
    const Stretched ref(f);
    ASSERT_NO_THROW(run(f));
    EXPECT_NEAR(record.Kx, ref.kx, 1e-9);
    EXPECT_NEAR(record.Ky, ref.ky, 1e-9);
    EXPECT_GT(std::fabs(ref.kx - ref.ky), 5e-3);
    for (int i = 0; i < f.count; ++i) {
      const RDn s = ref.ground(f.img[i].X, f.img[i].Y);
      EXPECT_NEAR(resid[i + 1].X, f.gnd[i].X - s.X, 1e-6) << i;
      EXPECT_NEAR(resid[i + 1].Y, f.gnd[i].Y - s.Y, 1e-6) << i;
    }
  }
}

TEST_F(OrientationFit, PointsOnOneLineAcrossAnAxisKeepThatFactorOne) {
  // Ground X = 2000 - 2 row, Y = 5000 + 2 column: one row has one X, one column one Y;
  // such points cannot tell a factor on the axis they do not spread along.
  Fit row, column;
  for (double c : {0.0, 100.0, 250.0}) row.add(c, 40, 2000 - 2 * 40, 5000 + 2 * c);
  for (double r : {0.0, 100.0, 250.0}) column.add(70, r, 2000 - 2 * r, 5000 + 2 * 70);
  run(row);
  EXPECT_EQ(+record.Kx, 1);
  EXPECT_NEAR(record.Ky, 1, 1e-12);
  run(column);
  EXPECT_NEAR(record.Kx, 1, 1e-12);
  EXPECT_EQ(+record.Ky, 1);
  for (int i = 1; i <= 3; ++i) {
    EXPECT_NEAR(resid[i].X, 0, 1e-9) << i;
    EXPECT_NEAR(resid[i].Y, 0, 1e-9) << i;
  }
}

TEST_F(OrientationFit, FilesHoldThePointsTheRecordAndTheResidualsField) {
  Fit f = turned();
  f.gnd[f.count] = {1e9, 1e9};  // beyond Count: neither fitted nor saved
  f.img[f.count] = {5, 5};
  record.Spare[0] = 0xAB;
  record.Spare[15] = 0xCD;
  run(f);

  const auto ort = topo::readFileBytes(file(".ort"));
  ASSERT_EQ(ort.size(), 4u + 32 * 4);
  EXPECT_EQ(i32At(ort, 0), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f64At(ort, 4 + 16 * i), f.gnd[i].X);
    EXPECT_EQ(f64At(ort, 12 + 16 * i), f.gnd[i].Y);
    EXPECT_EQ(f64At(ort, 68 + 16 * i), f.img[i].X);
    EXPECT_EQ(f64At(ort, 76 + 16 * i), f.img[i].Y);
  }

  const auto orm = topo::readFileBytes(file(".orm"));
  ASSERT_EQ(orm.size(), 132u);
  EXPECT_EQ(std::memcmp(orm.data(), &record, 132), 0) << "the record as it lies in memory";
  EXPECT_EQ(f64At(orm, 88), +record.S);
  EXPECT_EQ(f64At(orm, 100), +record.Kx);
  EXPECT_EQ(orm[116], 0xAB);
  EXPECT_EQ(orm[131], 0xCD);

  const auto dor = topo::readFileBytes(file(".dor"));
  ASSERT_EQ(dor.size(), 4u + 16 * 4);
  EXPECT_EQ(i32At(dor, 0), 4);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(f64At(dor, 4 + 16 * i), resid[i + 1].X);
    EXPECT_EQ(f64At(dor, 12 + 16 * i), resid[i + 1].Y);
  }
}

TEST_F(OrientationFit, GeodeticRecordGoesToOrnWithGeographicCorners) {
  const double l0 = kL0;
  const Fit f = runGeographic(1);
  EXPECT_EQ(record.Mode, 2);
  EXPECT_EQ(record.Geo, 1);
  EXPECT_EQ(+record.L0, l0);
  // The corners of the plane bounding box, back in latitude and longitude.
  double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
  for (int i = 0; i < f.count; ++i) {
    double x = 0, y = 0;
    topo::Mblxy(f.gnd[i].X, f.gnd[i].Y, l0, x, y);
    xmin = std::min(xmin, x), xmax = std::max(xmax, x);
    ymin = std::min(ymin, y), ymax = std::max(ymax, y);
  }
  double b = 0, l = 0;
  topo::Mxybl(xmin, ymin, b, l);
  EXPECT_NEAR(record.Xmin, b, 1e-12);
  EXPECT_NEAR(record.Ymin, l + l0, 1e-12);
  topo::Mxybl(xmax, ymax, b, l);
  EXPECT_NEAR(record.Xmax, b, 1e-12);
  EXPECT_NEAR(record.Ymax, l + l0, 1e-12);
  EXPECT_GT(+record.X0, 4e6) << "means stay in plane metres";
  EXPECT_GT(+record.Y0, 5e5) << "with the false easting";
  for (int i = 1; i <= f.count; ++i) {
    EXPECT_LT(std::hypot(resid[i].X, resid[i].Y), 0.5) << i;
  }

  // The control points in radians, as passed.
  const auto ort = topo::readFileBytes(file(".ort"));
  EXPECT_EQ(f64At(ort, 4), f.gnd[0].X);
  EXPECT_EQ(f64At(ort, 12), f.gnd[0].Y);

  RZemPar plane = record;
  plane.Geo = 0;
  for (int i = 0; i < f.count; ++i) {
    const auto col = static_cast<int32_t>(f.img[i].X), row = static_cast<int32_t>(f.img[i].Y);
    double x = 0, y = 0, px = 0, py = 0;
    ZemCoord(col, row, x, y, 2, l0, record);
    ZemCoord(col, row, px, py, 2, l0, plane);
    topo::Mxybl(px, py - 500000, b, l);
    EXPECT_NEAR(x, b, 1e-12) << i;
    EXPECT_NEAR(y, l + l0, 1e-12) << i;
    EXPECT_NEAR(x, f.gnd[i].X, 1e-7) << i;
    int32_t ix = 0, iy = 0;
    ZemCoordInt(ix, iy, x, y, 2, l0, record);
    EXPECT_EQ(ix, col);
    EXPECT_EQ(iy, row);
  }
}

TEST_F(OrientationFit, GeographicPointsWithoutTheGeoFlagStayPlane) {
  const double l0 = kL0;
  const Fit f = runGeographic(0);
  std::vector<RDn> plane(f.count);
  double xmax = -1e300, ymin = 1e300;
  for (int i = 0; i < f.count; ++i) {
    topo::Mblxy(f.gnd[i].X, f.gnd[i].Y, l0, plane[i].X, plane[i].Y);
    plane[i].Y += 500000;
    xmax = std::max(xmax, plane[i].X), ymin = std::min(ymin, plane[i].Y);
  }
  EXPECT_EQ(+record.Xmax, xmax);
  EXPECT_EQ(+record.Ymin, ymin);
  // Mode 2 converts nothing without a geodetic record: the fitted plane point plus its
  // residual is the control point.
  for (int i = 0; i < f.count; ++i) {
    const auto col = static_cast<int32_t>(f.img[i].X), row = static_cast<int32_t>(f.img[i].Y);
    double gx = 0, gy = 0;
    ZemCoord(col, row, gx, gy, 2, l0, record);
    EXPECT_NEAR(gx + resid[i + 1].X, plane[i].X, 1e-6) << i;
    EXPECT_NEAR(gy + resid[i + 1].Y, plane[i].Y, 1e-6) << i;
    int32_t px = -1, py = -1;
    ZemCoordInt(px, py, gx, gy, 2, l0, record);
    EXPECT_EQ(px, col);
    EXPECT_EQ(py, row);
  }
}

TEST_F(OrientationFit, RefusedBeforeAnythingIsWritten) {
  const struct {
    const char* name;
    int32_t count;
    size_t residSize;
  } cases[] = {{"negative count", -1, 10},
               {"ten points", 10, 12},
               {"short residuals", 3, 3},
               {"empty residuals", 0, 0}};
  for (const auto& c : cases) {
    Fit f = shiftedAndScaled();
    std::vector<RDn> r(c.residSize, RDn{-7, -7});
    RZemPar before{};
    before.S = 42;
    RZemPar rec = before;
    EXPECT_THROW(NormalUrvM(path(), c.count, f.img, f.gnd, 0, 0, 0, rec, r), std::out_of_range)
        << c.name;
    EXPECT_EQ(std::memcmp(&rec, &before, sizeof rec), 0) << c.name;
    EXPECT_TRUE(fs::is_empty(dir.path)) << c.name;
  }
}

TEST_F(OrientationFit, FaultsOfTheFitKeepRecordAndResiduals) {
  Fit coincident;
  coincident.add(10, 10, 100, 100);
  coincident.add(10, 10, 200, 300);
  Fit single;
  single.add(10, 10, 100, 100);
  Fit notANumber = shiftedAndScaled();
  notANumber.gnd[1].Y = std::nan("");
  const struct {
    const char* name;
    Fit fit;
    size_t ortSize;
  } cases[] = {{"no points", Fit{}, 4},
               {"one point", single, 36},
               {"coincident image points", coincident, 68},
               {"ground point not a number", notANumber, 100}};
  for (const auto& c : cases) {
    for (const char* ext : {".ort", ".orm", ".dor"}) fs::remove(file(ext));
    RZemPar before{};
    before.S = 42;
    record = before;
    resid.assign(10, RDn{-7, -7});
    EXPECT_THROW(run(c.fit), topo::MathError) << c.name;
    EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0) << c.name;
    EXPECT_EQ(resid, std::vector<RDn>(10, RDn{-7, -7})) << c.name;
    EXPECT_EQ(fs::file_size(file(".ort")), c.ortSize) << c.name;
    EXPECT_FALSE(fs::exists(file(".orm"))) << c.name;
    EXPECT_FALSE(fs::exists(file(".dor"))) << c.name;
  }
}

TEST_F(OrientationFit, AFolderThatCannotBeWrittenLeavesTheRecord) {
  const Fit f = shiftedAndScaled();
  const std::string missing = (dir.path / "no such folder" / "sheet.tif").string();
  RZemPar before{};
  before.S = 42;
  record = before;
  EXPECT_THROW(NormalUrvM(missing, f.count, f.img, f.gnd, 0, 0, 0, record, resid),
               topo::InOutError);
  EXPECT_EQ(std::memcmp(&record, &before, sizeof record), 0);
}

TEST_F(OrientationFit, RefitReplacesTheFilesWhole) {
  run(turned());
  run(shiftedAndScaled());
  EXPECT_EQ(fs::file_size(file(".ort")), 100u);
  EXPECT_EQ(fs::file_size(file(".dor")), 52u);
  EXPECT_EQ(topo::OrientFile, file(".orm"));
  size_t entries = 0;
  for (const auto& e : fs::directory_iterator(dir.path)) entries += e.is_regular_file();
  EXPECT_EQ(entries, 3u) << "no temporary file stays behind";
}

TEST_F(OrientationFit, WithoutTheSolverTheFitGoesOnUnturned) {
  topo::freeGeocalc();
  MessageLog log;
  run(turned());
  EXPECT_EQ(+record.A, 0);
  EXPECT_EQ(+record.B, 0);
  EXPECT_NEAR(record.S, 1.5, 1e-12);
  EXPECT_EQ(log.texts, std::vector<std::string>{"Нет Procedure MGAUSS"});
  EXPECT_TRUE(fs::exists(file(".dor")));
}

}  // namespace
