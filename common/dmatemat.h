// The maths that every plug-in carries: directions, distances and areas, Gauss-Krueger
// conversions, angle units, the inverse geodetic problem, intersections and polygon
// tests, and the sheet nomenclature of a point. The plug-ins export these under the
// system's names (common/exports); code inside a plug-in calls them here.
//
// Faults of real arithmetic (a zero divisor, a square root or arc sine out of its
// domain, a value that does not fit an integer) are raised as topo::MathError where
// they happen; nothing converts a non-finite value to an integer.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "dvarglob.h"
#include "numbers/pi.h"

namespace topo {

// The direction angle of coincident points (the length is then left as it was).
inline constexpr double NoDirection = 9999.0;
// Added to the easting by the callers wherever it is shown or stored; the conversions
// below work without it.
inline constexpr double FalseEasting = 500000.0;

// --- Directions, distances, areas and coordinate texts (directions.cpp) ---

// Length and direction angle in [0, 2pi) from (X1, Y1) to (X2, Y2), measured from +X
// towards +Y; note the argument order (both X first). Equal points give Angle =
// NoDirection and leave Len as it was; a segment within 0.05" of the X axis snaps to it.
void Dirug(double X1, double X2, double Y1, double Y2, double& Len, double& Angle);
// Euclidean distance; with Screen = 1 (exactly) both points are window points, turned
// into ground points through VXmax, VYmin and VMasht first (MathError when VMasht is 0).
double Distanse(double X1, double Y1, double X2, double Y2, uint8_t Screen);
double GeoDistanse(double X1, double Y1, double X2, double Y2);
// Area of the ring P[1..N] (element 0 unread); N <= 1 gives 0. P must hold N + 1
// elements (std::out_of_range otherwise).
double Area(std::vector<RDn>& P, int32_t N);
// Orders the corners of a rectangle: X1 <= X2 and Y1 <= Y2 afterwards.
void Cnv(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
// "X=xxxxxxx.xx Y=yyyyyy.yy" of the ground point under the window point (Px, Py).
void GeoKor1(std::string& S, int32_t Px, int32_t Py);
// "B=dd mm ss.s  L=dd mm ss.s" of a latitude and longitude in radians.
void GeoKor2(std::string& S, double B, double L);

// --- Gauss-Krueger on Krasovsky 1940, angle units (gauss_krueger.cpp, angles.cpp) ---

// Latitude B and longitude difference l = L - L0 of the plane point (X, Y), easting
// without FalseEasting.
void Mxybl(double X, double Y, double& B, double& l);
// Plane coordinates of (B, L) about the axial meridian L0 (no FalseEasting); MathError
// at a pole.
void Mblxy(double B, double L, double L0, double& X, double& Y);
// Meridian arc from B1 to B2 by Simpson's rule on N (even) intervals, with the polar
// radius of curvature c and e2 the second eccentricity squared.
double MeridArc(int32_t N, double B1, double B2, double c, double e2);
// Degrees, minutes and seconds to radians; the sign of the degrees rules, the minutes
// and seconds are added with their own signs (zero degrees count as positive).
double Rad2(double Deg, double Min, double Sec);
// Radians to whole degrees and minutes and the seconds; the sign goes on the degrees
// (a negative zero when the angle is between -1 degree and 0).
void Gra2(double R, double& Deg, double& Min, double& Sec);

// --- The inverse geodetic problem (bessel.cpp) ---

// Forward azimuth at the first point (clockwise from north) and geodesic length in
// metres by Bessel's method. A first point on the equator, coincident points and two
// points on one meridian raise MathError; nearly antipodal points stop after
// kBesselMaxIterations with the last values.
void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S);
inline constexpr int kBesselMaxIterations = 100;

// --- Linear solver, intersections, hit and polygon tests, sorting ---
// (solver.cpp, intersections.cpp)

// Solves A X = Bv for N unknowns (1..5; others raise MathError) by elimination without
// pivoting and up to three refining solves; X[N..4] are left untouched. A zero pivot
// raises MathError.
void MGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X);
// MGAUSS of two unknowns in two parts, so that systems sharing a matrix share the first:
// the multiplier of the elimination and the pivots, which depend on the matrix alone
// (its divisions raise MathError as MGAUSS's do), and the solves with a right side b0,
// b1, where First holds the pivots of the matrix and Later those of its elements
// rounded to doubles (a0), worked out by the first second solve that needs them unless
// HaveLater says they are there.
struct Pivots2 {
  long double a00 = 0, a01 = 0, a11 = 0;  // a11 as the elimination leaves it
  double m = 0;
};
Pivots2 pivots2(long double a00, long double a01, long double a10, long double a11);
void solve2(const Pivots2& First, const double (&a0)[2][2], Pivots2& Later, bool& HaveLater,
            long double b0, long double b1, TVector5& X);
// Where segment P3P4 crosses segment P1P2 squarely (see intersections.cpp).
void Line2Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                  int32_t X4, int32_t Y4, int32_t& X, int32_t& Y, bool& Found);
// Whether P lies on the segment P1P2 within Tol.
void Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py, double Tol,
             bool& Found);
// Crossing point of the segments P1P2 and P3P4; X, Y untouched when none is found.
void DoisLine(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4, double& X, double& Y, bool& Found);
// DoisLine with one segment P1P2 for many segments P3P4, as the grid's probes across one
// edge of its frame: the terms of P1P2 in the normal equations are summed once, and the
// pivots of the solve kept while the normal of P3P4 repeats. Each crossing is DoisLine's,
// its faults raised where DoisLine raises them.
class EdgeCrossings {
 public:
  EdgeCrossings(double X1, double Y1, double X2, double Y2);
  void cross(double X3, double Y3, double X4, double Y4, double& X, double& Y, bool& Found);

 private:
  double x1_, y1_, x2_, y2_;
  long double edge_[5] = {};
  bool have_ = false;
  std::array<double, 2> normal_{};
  Pivots2 first_, later_;
  bool haveLater_ = false;
  double a0_[2][2] = {};
};
// Moves P onto the segment P1P2 when it lies within Tol of it (on the far side of the
// direction P1P2 + pi/2).
void CroiserNaz(double X1, double Y1, double X2, double Y2, double& Px, double& Py, double Tol,
                bool& Found);
// Crossing point of the line through P1P2 with the segment P3P4; a P3P4 without length
// gives Found = False and leaves X, Y untouched.
void DoisLineA(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4, double& X, double& Y, bool& Found);
// Even-odd test on the absolute values of all coordinates; the ring closes itself.
bool BoundedD(double X, double Y, std::span<const RDn> P);
// Even-odd test on the signed device coordinates.
bool Bounded(int32_t X, int32_t Y, std::span<const RNn> P);
// Sorts A[0..N-1] by distance from A[0], equal distances keeping their order; N beyond
// the array raises std::out_of_range.
void SortMaxT(int32_t N, std::span<RPoint24> A);

// --- Sheet nomenclature of a point (nomenclature.cpp) ---

// S becomes the nomenclature of the sheet of scale 1 : Masht * 1000 that holds (B, L)
// (radians); N receives the sub-sheet number for Masht = 200 only.
void BLMap(int32_t Masht, double B, double L, std::string& S, int32_t& N);
// The sub-sheet of a parent sheet (north edge Nn, west edge Ww) of the table code Code
// that holds (B, L): its number 1..n*n and its north and west edges. A point just
// outside the parent (within BLMap's tolerances) gets the nearest sub-sheet.
void SheetNum(int32_t Code, double Nn, double Ww, double B, double L, int32_t& Num, double& North,
              double& West);
// Inserts the Roman numeral of N (X, IX, V, IV, I only) and one blank at the front of S;
// Pos becomes the position (1-based) of that blank.
void RomanNum(int32_t N, std::string& S, uint8_t& Pos);

// --- Literal evaluations (geodesy_reference.cpp) ---
// The steps as written, with the sample array of the meridian arc rebuilt on every run:
// the reference that the tests hold the fast forms above to (1 um, 1e-12 rad).
namespace literal {
void Mxybl(double X, double Y, double& B, double& l);
void Mblxy(double B, double L, double L0, double& X, double& Y);
double MeridArc(int32_t N, double B1, double B2, double c, double e2);
void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S);
}  // namespace literal

}  // namespace topo
