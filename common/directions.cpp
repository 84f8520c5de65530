#include <cmath>
#include <stdexcept>
#include <utility>

#include "dmatemat.h"
#include "numbers/numbers.h"
#include "text/text.h"

namespace topo {

namespace {

constexpr long double kSecondsPerRadian = 206264.806247L;

// A window point (x right, y down, device units) on the ground of the map window.
void windowToGround(double x, double y, double& X, double& Y) {
  X = static_cast<double>(VXmax - divide(y, VMasht));
  Y = static_cast<double>(VYmin + divide(x, VMasht));
}

// Degrees, minutes and seconds of one angle: "dd mm ss.s".
std::string dmsText(double angle) {
  const double d = static_cast<double>(angle * 180.0L / kPi);
  const double a = std::fabs(d);
  double degrees = std::trunc(a);
  const double minutes = std::trunc((a - degrees) * 60.0);
  const double seconds = ((a - degrees) * 60.0 - minutes) * 60.0;
  // A negative angle above -1 degree keeps its sign: -0 is printed as "-0".
  if (angle < 0) degrees = -degrees;
  return formatFixed(degrees, 2, 0) + " " + formatFixed(minutes, 2, 0) + " " +
         formatFixed(seconds, 3, 1);
}

}  // namespace

void Dirug(double X1, double X2, double Y1, double Y2, double& Len, double& Angle) {
  if (X2 == X1 && Y2 == Y1) {
    Angle = NoDirection;
    return;
  }
  const double dX = X2 - X1;
  const double dY = Y2 - Y1;
  Len = static_cast<double>(
      std::sqrt(static_cast<long double>(dX) * dX + static_cast<long double>(dY) * dY));
  const long double sX = dX >= 0 ? 1.0L : -1.0L;
  const long double sY = dY >= 0 ? 1.0L : -1.0L;
  if (0.05L * Len / kSecondsPerRadian > std::fabs(dY)) {
    Angle = static_cast<double>((1.0L - sX) * kPi / 2.0L);
  } else {
    Angle = static_cast<double>((2.0L - sY) * kPi / 2.0L -
                                std::atan(static_cast<long double>(dX) / dY));
  }
}

double GeoDistanse(double X1, double Y1, double X2, double Y2) {
  const double dX = X1 - X2;
  const double dY = Y1 - Y2;
  const double sX = dX * dX;
  const double sY = dY * dY;
  return std::sqrt(sX + sY);
}

double Distanse(double X1, double Y1, double X2, double Y2, uint8_t Screen) {
  if (Screen == 1) {
    windowToGround(X1, Y1, X1, Y1);
    windowToGround(X2, Y2, X2, Y2);
  }
  return GeoDistanse(X1, Y1, X2, Y2);
}

double Area(std::vector<RDn>& P, int32_t N) {
  if (N <= 1) return 0.0;
  // The count and the indices are formed in 64 bits: N + 1 does not fit in 32 when N is
  // the largest count, nor does the index after the last.
  const int64_t n = N;
  if (static_cast<size_t>(n) >= P.size())
    throw topo::RangeError("Area: the ring of " + std::to_string(n) + " points needs " +
                           std::to_string(n + 1) + " elements, the array holds " +
                           std::to_string(P.size()));
  double s = 0.0;
  for (int64_t i = 1; i <= n; ++i) {
    const RDn& prev = P[static_cast<size_t>(i == 1 ? n : i - 1)];
    const RDn& next = P[static_cast<size_t>(i == n ? 1 : i + 1)];
    s = static_cast<double>(s + (static_cast<long double>(next.X) - prev.X) *
                                    P[static_cast<size_t>(i)].Y);
  }
  return std::fabs(s) / 2.0;
}

void Cnv(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) {
  if (X1 > X2) std::swap(X1, X2);
  if (Y1 > Y2) std::swap(Y1, Y2);
}

void GeoKor1(std::string& S, int32_t Px, int32_t Py) {
  double X = 0, Y = 0;
  windowToGround(Px, Py, X, Y);
  S = "X=" + formatFixed(X, 8, 2) + " Y=" + formatFixed(Y, 9, 2);
}

void GeoKor2(std::string& S, double B, double L) { S = "B=" + dmsText(B) + "  L=" + dmsText(L); }

}  // namespace topo
