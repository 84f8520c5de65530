#include "print_circles.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

#include "dmatemat.h"
#include "numbers/numbers.h"

namespace topo::path {

namespace {

using LD = long double;

constexpr LD kHalfPi = 1.570796326794896619231321691639751442L;

struct MapPoint {
  double X = 0.0;
  double Y = 0.0;
};

// The half of a chord's perpendicular bisector on one side: from the chord's middle M
// to the far point F, three chord lengths away.
struct Bisector {
  MapPoint M, F;
};

void needPoints(std::span<const RDn> MapPts, const char* who) {
  if (MapPts.size() < 3)
    throw topo::RangeError(std::string(who) + ": the circle needs three map points, " +
                            std::to_string(MapPts.size()) + " given");
}

// Three points on one line have no circle. Their bisectors are parallel, and the
// crossing test would take the solver's rounding noise for a centre (the quadrilateral
// test folds negative coordinates over), so they are refused before the solve. The
// tolerance only catches points that are straight to rounding: a circle through them
// would be 10^12 times as wide as their chords.
bool onOneLine(std::span<const RDn> P) {
  const LD ux = LD(P[1].X) - P[0].X, uy = LD(P[1].Y) - P[0].Y;
  const LD vx = LD(P[2].X) - P[0].X, vy = LD(P[2].Y) - P[0].Y;
  const LD cross = ux * vy - uy * vx;
  return std::fabs(cross) <= 1e-12L * std::sqrt(ux * ux + uy * uy) * std::sqrt(vx * vx + vy * vy);
}

// Sign +1 puts the far points at A + pi/2 (PrnCentr), -1 at A - pi/2 (PrnCentrAlt).
void findCentre(int Side, std::span<const RDn> MapPts, uint8_t Mode, uint8_t Geo, double X0,
                double Y0, double L0, int32_t& ScrX, int32_t& ScrY, double Scale, int32_t Offset,
                uint8_t UseRec, const RZemPar& Rec, const char* who) {
  needPoints(MapPts, who);
  ScrX = 0;
  ScrY = 0;
  double OX = X0;
  double OY = Y0;
  if (Mode == 2 && Geo == 1) {
    Mblxy(X0, Y0, L0, OX, OY);
    OY = static_cast<double>(LD(OY) + FalseEasting);
  }

  if (onOneLine(MapPts)) return;

  std::array<Bisector, 3> b;
  for (size_t k = 0; k < 3; ++k) {
    const RDn& p = MapPts[k];
    const RDn& q = MapPts[(k + 1) % 3];
    double D = 0.0;
    double A = 0.0;
    Dirug(p.X, q.X, p.Y, q.Y, D, A);
    if (A == NoDirection) return;
    // The turned direction and the reach to the far point are doubles before the far
    // point is formed from them: the crossing of two bisector halves at the middle of a
    // diameter lies on the very end of one of them, and which side of it the rounding
    // puts the crossing decides whether points in the wrong order find a centre.
    const double turned = static_cast<double>(LD(A) + Side * kHalfPi);
    const double reachX = static_cast<double>(3 * LD(D) * std::cos(LD(turned)));
    const double reachY = static_cast<double>(3 * LD(D) * std::sin(LD(turned)));
    b[k].M = {static_cast<double>((LD(p.X) + q.X) / 2), static_cast<double>((LD(p.Y) + q.Y) / 2)};
    b[k].F = {b[k].M.X + reachX, b[k].M.Y + reachY};
  }

  LD sumX = 0;
  LD sumY = 0;
  int count = 0;
  for (size_t k = 0; k < 3; ++k) {
    const Bisector& u = b[k];
    const Bisector& v = b[(k + 1) % 3];
    double X = 0.0;
    double Y = 0.0;
    bool found = false;
    DoisLine(u.M.X, u.M.Y, u.F.X, u.F.Y, v.M.X, v.M.Y, v.F.X, v.F.Y, X, Y, found);
    if (!found) continue;
    if (X != 0.0 && Y != 0.0) {
      sumX += X;
      sumY += Y;
      ++count;
    }
  }
  if (count == 0) return;
  const double CX = static_cast<double>(sumX / count);
  const double CY = static_cast<double>(sumY / count);

  if (UseRec != 0) {
    PrnZemCoordInt(ScrX, ScrY, Mode, CX, CY, L0, Rec);
    return;
  }
  ScrX = wrapAdd(Offset, Round((LD(CY) - OY) * Scale));
  ScrY = wrapAdd(Offset, Round((LD(OX) - CX) * Scale));
}

// The centre pixel, the radius, and the box (x1, y1)-(x2, y2) of the circle.
struct Circle {
  int32_t Sx = 0, Sy = 0, R = 0;
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Steps 1 to 4 shared by the circle and the arc: false when neither try finds a centre.
bool circleThrough(std::span<const RNn> ScrPts, size_t need, int32_t Mode, uint8_t Geo, double X0,
                   double Y0, double L0, std::span<const RDn> MapPts, double Scale, int32_t Offset,
                   uint8_t UseRec, const RZemPar& Rec, const char* who, Circle& c) {
  needPoints(MapPts, who);
  if (ScrPts.size() < need)
    throw topo::RangeError(std::string(who) + ": " + std::to_string(need) +
                            " canvas points needed, " + std::to_string(ScrPts.size()) + " given");
  const auto mode = static_cast<uint8_t>(Mode);
  findCentre(+1, MapPts, mode, Geo, X0, Y0, L0, c.Sx, c.Sy, Scale, Offset, UseRec, Rec, who);
  if (c.Sx == 0 && c.Sy == 0)
    findCentre(-1, MapPts, mode, Geo, X0, Y0, L0, c.Sx, c.Sy, Scale, Offset, UseRec, Rec, who);
  if (c.Sx == 0 && c.Sy == 0) return false;
  // The differences as integers (wrapping, as the device sums do), squared as reals.
  const LD dx = wrapSub(c.Sx, ScrPts[0].X);
  const LD dy = wrapSub(c.Sy, ScrPts[0].Y);
  c.R = Round(std::sqrt(dx * dx + dy * dy));
  c.x1 = wrapSub(c.Sx, c.R);
  c.y1 = wrapSub(c.Sy, c.R);
  c.x2 = wrapAdd(c.Sx, c.R);
  c.y2 = wrapAdd(c.Sy, c.R);
  return true;
}

}  // namespace

void PrnCentrAlt(std::span<const RDn> MapPts, uint8_t Mode, uint8_t Geo, double X0, double Y0,
                 double L0, int32_t& ScrX, int32_t& ScrY, double Scale, int32_t Offset,
                 uint8_t UseRec, RZemPar Rec) {
  findCentre(-1, MapPts, Mode, Geo, X0, Y0, L0, ScrX, ScrY, Scale, Offset, UseRec, Rec,
             "PrnCentrAlt");
}

void PrnZemCoordInt(int32_t& Px, int32_t& Py, uint8_t Mode, double X, double Y, double L0,
                    RZemPar R) {
  if (Mode == 2 && R.Geo == 1) {
    double PX = 0.0;
    double PY = 0.0;
    Mblxy(X, Y, L0, PX, PY);
    X = PX;
    Y = static_cast<double>(LD(PY) + FalseEasting);
  }
  const double t1 = static_cast<double>(divide(LD(R.X0) - X, R.Kx));
  const double t2 = static_cast<double>(divide(LD(R.Y0) - Y, R.Ky));
  const double u = static_cast<double>(LD(t1) - LD(t1) * R.A - LD(t2) * R.B);
  const double v = static_cast<double>(LD(t2) + LD(t1) * R.B - LD(t2) * R.A);
  // Rounded through 64 bits, of which the low 32 are the pixel.
  const int64_t px = Round64(R.V0 - divide(v, R.S));
  const int64_t py = Round64(divide(u, R.S) - R.U0);
  Px = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(px)));
  Py = static_cast<int32_t>(static_cast<uint32_t>(static_cast<uint64_t>(py)));
}

}  // namespace topo::path

TOPO_EXPORT void PrnCentr(std::span<const topo::RDn> MapPts, uint8_t Mode, uint8_t Geo, double X0,
                          double Y0, double L0, int32_t& ScrX, int32_t& ScrY, double Scale,
                          int32_t Offset, uint8_t UseRec, topo::RZemPar Rec) {
  topo::path::findCentre(+1, MapPts, Mode, Geo, X0, Y0, L0, ScrX, ScrY, Scale, Offset, UseRec, Rec,
                         "PrnCentr");
}

TOPO_EXPORT void PrnKrugD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, int32_t Mode,
                          uint8_t Geo, uint8_t Kind, double X0, double Y0, double L0,
                          std::span<const topo::RDn> MapPts, double Scale, int32_t Offset,
                          uint8_t UseRec, topo::RZemPar Rec) {
  topo::path::Circle c;
  if (!topo::path::circleThrough(ScrPts, 1, Mode, Geo, X0, Y0, L0, MapPts, Scale, Offset, UseRec,
                                 Rec, "PrnKrugD", c))
    return;
  if (Kind == 11)
    Canvas.ellipse(c.x1, c.y1, c.x2, c.y2);
  else
    Canvas.arc(c.x1, c.y1, c.x2, c.y2, c.x2, c.y2, c.x2, c.y2);
}

TOPO_EXPORT void PrnDugaD(topo::Canvas& Canvas, std::span<const topo::RNn> ScrPts, int32_t Mode,
                          uint8_t Geo, uint8_t Kind, double X0, double Y0, double L0,
                          std::span<const topo::RDn> MapPts, double Scale, int32_t Offset,
                          uint8_t UseRec, topo::RZemPar Rec) {
  topo::path::Circle c;
  if (!topo::path::circleThrough(ScrPts, 3, Mode, Geo, X0, Y0, L0, MapPts, Scale, Offset, UseRec,
                                 Rec, "PrnDugaD", c))
    return;
  const topo::RNn& from = ScrPts[2];
  const topo::RNn& to = ScrPts[0];
  if (Kind == 2)
    Canvas.arc(c.x1, c.y1, c.x2, c.y2, from.X, from.Y, to.X, to.Y);
  else
    Canvas.chord(c.x1, c.y1, c.x2, c.y2, from.X, from.Y, to.X, to.Y);
}
