#include "orientation.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "files/files.h"
#include "helpmat.h"
#include "numbers/numbers.h"

namespace topo {

std::string OrientFile;

namespace {

constexpr long double kFalseEasting = 500000.0L;

bool geodetic(uint8_t Mode, uint8_t Geo) { return Mode == 2 && Geo == 1; }

// Plane (X, Y with FalseEasting) of B = X, L = Y about L0. Converted in place, so that a
// missing Mblxy leaves the point as it came (plus the false easting).
void toPlane(double& X, double& Y, double L0) {
  CallMblxy(X, Y, X, Y, L0);
  Y = static_cast<double>(Y + kFalseEasting);
}

// B and L about L0 of the plane point (X, Y with FalseEasting), in place as above.
void toGeographic(double& X, double& Y, double L0) {
  Y = static_cast<double>(Y - kFalseEasting);
  CallMxybl(X, Y, X, Y);
  Y = static_cast<double>(Y + static_cast<long double>(L0));
}

void checkCount(int32_t Count, size_t residSize) {
  if (Count < 0 || Count > kOrnMaxPoints)
    throw topo::RangeError("NormalUrvM: " + std::to_string(Count) +
                            " control points; the fit takes 1 to 9");
  if (residSize < static_cast<size_t>(Count) + 1)
    throw topo::RangeError("NormalUrvM: the residual array holds " + std::to_string(residSize) +
                            " elements, " + std::to_string(Count + 1) + " are needed");
}

// The least-squares factor Cross / Square of one axis; 1 where the fitted points hardly
// spread along that axis (all on one line across it), whose factor the points cannot
// tell. Total is the spread along both axes.
long double axisFactor(long double cross, long double square, long double total) {
  constexpr long double kFlat = 1e-18L;  // a spread below 1e-9 of the whole
  if (square <= kFlat * total) return 1.0L;
  return divide(cross, square);
}

}  // namespace

std::vector<uint8_t> controlPointsOrt(int32_t Count, const TOrnPoints& Img, const TOrnPoints& Gnd) {
  ByteWriter w;
  w.i32(Count);
  for (int32_t i = 0; i < Count; ++i) {
    w.f64(Gnd[i].X);
    w.f64(Gnd[i].Y);
  }
  for (int32_t i = 0; i < Count; ++i) {
    w.f64(Img[i].X);
    w.f64(Img[i].Y);
  }
  return w.bytes();
}

std::vector<uint8_t> orientationRecord(const RZemPar& R) {
  ByteWriter w;
  for (double v : {R.Xmax, R.Xmin, R.Ymax, R.Ymin, R.U0, R.V0, R.L0, R.X0, R.Y0, R.A, R.B, R.S})
    w.f64(v);
  w.u8(R.Mode);
  w.u8(R.Geo);
  w.raw(R.Align, sizeof R.Align);
  w.f64(R.Kx);
  w.f64(R.Ky);
  w.raw(R.Spare, sizeof R.Spare);
  return w.bytes();
}

std::vector<uint8_t> residualsDor(int32_t Count, const std::vector<RDn>& Resid) {
  ByteWriter w;
  w.i32(Count);
  for (int32_t i = 1; i <= Count; ++i) {
    w.f64(Resid[i].X);
    w.f64(Resid[i].Y);
  }
  return w.bytes();
}

std::string recordExtension(uint8_t Mode, uint8_t Geo) {
  return geodetic(Mode, Geo) ? ".orn" : ".orm";
}

}  // namespace topo

using LD = long double;
using topo::divide;
using topo::RDn;
using topo::RZemPar;

void NormalUrvM(const std::string& Path, int32_t Count, const topo::TOrnPoints& Img,
                const topo::TOrnPoints& Gnd, uint8_t Mode, uint8_t Geo, double L0, RZemPar& R,
                std::vector<RDn>& Resid) {
  topo::checkCount(Count, Resid.size());
  const topo::TOrnPoints img = Img;
  topo::TOrnPoints gnd = Gnd;
  topo::replaceFile(topo::ChangeFileExt(Path, ".ort"), topo::controlPointsOrt(Count, img, gnd));

  // The record is built aside and handed over only when the fit has succeeded, so that
  // a failed fit leaves the caller's record (and its spare bytes) as it was.
  RZemPar r = R;
  if (Mode == 2)
    for (int32_t i = 0; i < Count; ++i) topo::toPlane(gnd[i].X, gnd[i].Y, L0);

  double gx[topo::kOrnMaxPoints], gy[topo::kOrnMaxPoints], u[topo::kOrnMaxPoints],
      v[topo::kOrnMaxPoints];
  for (int32_t i = 0; i < Count; ++i) {
    gx[i] = gnd[i].X;
    gy[i] = gnd[i].Y;
    u[i] = -img[i].Y;
    v[i] = img[i].X;
  }

  // The record's doubles lie on 4-byte boundaries: they are worked on in locals and
  // stored, never bound to references.
  double xmax = gnd[0].X, xmin = gnd[0].X, ymax = gnd[0].Y, ymin = gnd[0].Y;
  for (int32_t i = 0; i < Count; ++i) {
    xmax = std::max(xmax, gx[i]);
    xmin = std::min(xmin, gx[i]);
    ymax = std::max(ymax, gy[i]);
    ymin = std::min(ymin, gy[i]);
  }
  r.Xmax = xmax;
  r.Xmin = xmin;
  r.Ymax = ymax;
  r.Ymin = ymin;

  double sx = 0, sy = 0, su = 0, sv = 0;
  for (int32_t i = 0; i < Count; ++i) {
    sx += gx[i];
    sy += gy[i];
    su += u[i];
    sv += v[i];
  }
  // Count 0 is 0 / 0 here, the invalid operation that ends the fit.
  r.X0 = static_cast<double>(divide(sx, Count));
  r.Y0 = static_cast<double>(divide(sy, Count));
  r.U0 = static_cast<double>(divide(su, Count));
  r.V0 = static_cast<double>(divide(sv, Count));
  r.Mode = Mode;
  r.L0 = L0;

  double ground = 0, image = 0;
  for (int32_t i = 0; i < Count; ++i) {
    gx[i] -= r.X0;
    gy[i] -= r.Y0;
    u[i] -= r.U0;
    v[i] -= r.V0;
    ground += std::sqrt(gx[i] * gx[i] + gy[i] * gy[i]);
    image += std::sqrt(u[i] * u[i] + v[i] * v[i]);
  }
  // One point, or image points that all coincide, leave no scale to take.
  r.S = static_cast<double>(divide(ground, image));
  for (int32_t i = 0; i < Count; ++i) {
    u[i] *= r.S;
    v[i] *= r.S;
  }

  topo::TMatrix5 n{};
  topo::TVector5 b{};
  for (int32_t i = 0; i < Count; ++i) {
    const LD U = u[i], V = v[i];
    const LD rows[2][3] = {{U, -V, U - gx[i]}, {V, U, V - gy[i]}};
    for (const auto& row : rows)
      for (int rr = 0; rr < 2; ++rr) {
        for (int c = 0; c < 2; ++c) n[rr][c] += row[rr] * row[c];
        b[rr] += row[rr] * row[2];
      }
  }
  // Zeros stand when the solver is missing or fails: the fit goes on as a similarity
  // without rotation.
  topo::TVector5 ab{};
  topo::CallMGAUSS(2, n, b, ab);
  r.A = static_cast<double>(ab[0]);
  r.B = static_cast<double>(ab[1]);

  double tx[topo::kOrnMaxPoints], ty[topo::kOrnMaxPoints];
  // Each axis factor is the least-squares scale of the fitted offsets from the means onto
  // the ground offsets. A mean of per-point ratios would let a point fitted near a mean
  // line (the centre of a grid of points) swing the factor at will, and one fitted onto
  // it divide by zero; on data that fit exactly both give the same factor.
  LD sxg = 0, sxx = 0, syg = 0, syy = 0;
  for (int32_t i = 0; i < Count; ++i) {
    const LD p = static_cast<double>((-LD(img[i].Y) - r.U0) * r.S);
    const LD q = static_cast<double>((LD(img[i].X) - r.V0) * r.S);
    tx[i] = static_cast<double>(r.X0 + p - (p * r.A - q * r.B));
    ty[i] = static_cast<double>(r.Y0 + q - (p * r.B + q * r.A));
    const LD dx = tx[i] - LD(r.X0), dy = ty[i] - LD(r.Y0);
    sxg += (gnd[i].X - LD(r.X0)) * dx;
    sxx += dx * dx;
    syg += (gnd[i].Y - LD(r.Y0)) * dy;
    syy += dy * dy;
  }
  r.Kx = static_cast<double>(topo::axisFactor(sxg, sxx, sxx + syy));
  r.Ky = static_cast<double>(topo::axisFactor(syg, syy, sxx + syy));

  RDn resid[topo::kOrnMaxPoints];
  for (int32_t i = 0; i < Count; ++i) {
    const LD fx = static_cast<double>((tx[i] - LD(r.X0)) * r.Kx + r.X0);
    const LD fy = static_cast<double>((ty[i] - LD(r.Y0)) * r.Ky + r.Y0);
    resid[i] = {static_cast<double>(gnd[i].X - fx), static_cast<double>(gnd[i].Y - fy)};
  }

  r.Geo = Geo;
  if (topo::geodetic(Mode, Geo)) {
    topo::toGeographic(xmin, ymin, L0);
    topo::toGeographic(xmax, ymax, L0);
    r.Xmin = xmin;
    r.Ymin = ymin;
    r.Xmax = xmax;
    r.Ymax = ymax;
  }
  r.Mode = Mode;

  R = r;
  std::copy(resid, resid + Count, Resid.begin() + 1);
  topo::OrientFile = topo::ChangeFileExt(Path, topo::recordExtension(Mode, Geo));
  topo::replaceFile(topo::OrientFile, topo::orientationRecord(R));
  topo::replaceFile(topo::ChangeFileExt(Path, ".dor"), topo::residualsDor(Count, Resid));
}

void ZemCoord(int32_t Px, int32_t Py, double& X, double& Y, uint8_t Mode, double L0, RZemPar R) {
  const LD p = static_cast<double>((-LD(Py) - R.U0) * R.S);
  const LD q = static_cast<double>((LD(Px) - R.V0) * R.S);
  const LD a = static_cast<double>(p - (p * R.A - q * R.B));
  const LD b = static_cast<double>(q - (p * R.B + q * R.A));
  X = static_cast<double>(a * R.Kx + R.X0);
  Y = static_cast<double>(b * R.Ky + R.Y0);
  if (topo::geodetic(Mode, R.Geo)) topo::toGeographic(X, Y, L0);
}

void ZemCoordInt(int32_t& Px, int32_t& Py, double X, double Y, uint8_t Mode, double L0, RZemPar R) {
  if (topo::geodetic(Mode, R.Geo)) topo::toPlane(X, Y, L0);
  const LD t1 = static_cast<double>(divide(R.X0 - LD(X), R.Kx));
  const LD t2 = static_cast<double>(divide(R.Y0 - LD(Y), R.Ky));
  const LD u = static_cast<double>(t1 - t1 * R.A - t2 * R.B);
  const LD v = static_cast<double>(t2 + t1 * R.B - t2 * R.A);
  // Through 64 bits, of which the low 32 are the pixel, as the host has always seen it.
  const int64_t px = topo::Round64(R.V0 - divide(v, R.S));
  const int64_t py = topo::Round64(divide(u, R.S) - R.U0);
  Px = static_cast<int32_t>(static_cast<uint32_t>(px));
  Py = static_cast<int32_t>(static_cast<uint32_t>(py));
}
