// The 22 maths exports that every plug-in but Geocalc carries, under the system's
// names; Geocalc.so carries five of them (geocalc.h). Each plug-in computes with its own
// module variables: Distanse with Screen = 1 and GeoKor1 read the map window that the
// host set in that plug-in (SetMapWindow, setters.h).
//
// Map points are (X northing, Y easting) in metres, or (B, L) in radians; the eastings
// of the conversions are without the false easting of 500 000 m, which the callers add
// and remove. Faults of real arithmetic (a zero divisor, a square root or arc sine out
// of its domain, a value that does not fit an integer) reach the host as topo::MathError,
// a std::runtime_error.
#pragma once

#include <topokit/export.h>
#include <topokit/types.h>

#include <cstdint>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// --- Directions, distances, areas and coordinate texts ---

// Length and direction angle in [0, 2pi) from (X1, Y1) to (X2, Y2), measured from +X
// towards +Y; note the argument order (both X first). Equal points give Angle 9999 and
// leave Len as it was. The exported name begins with a blank, " Dirug"; the asm label
// quotes it, since the assembler would drop an unquoted one.
TOPOKIT_EXPORT void Dirug(double X1, double X2, double Y1, double Y2, double& Len,
                          double& Angle) __asm__("\" Dirug\"");
// Euclidean distance; with Screen = 1 (exactly) both points are window points, turned
// into ground points through the plug-in's map window first.
TOPOKIT_EXPORT double Distanse(double X1, double Y1, double X2, double Y2, uint8_t Screen);
TOPOKIT_EXPORT double GeoDistanse(double X1, double Y1, double X2, double Y2);
// Area of the ring P[1..N] (element 0 unread); N <= 1 gives 0. P must hold N + 1
// elements (std::out_of_range otherwise).
TOPOKIT_EXPORT double Area(std::vector<topo::RDn>& P, int32_t N);
// Orders the corners of a rectangle: X1 <= X2 and Y1 <= Y2 afterwards.
TOPOKIT_EXPORT void Cnv(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2);
// "X=xxxxxxx.xx Y=yyyyyy.yy" of the ground point under the window point (Px, Py).
TOPOKIT_EXPORT void GeoKor1(std::string& S, int32_t Px, int32_t Py);
// "B=dd mm ss.s  L=dd mm ss.s" of a latitude and longitude in radians.
TOPOKIT_EXPORT void GeoKor2(std::string& S, double B, double L);

namespace topokit {
using DirugFn = decltype(::Dirug);
inline constexpr char kDirug[] = " Dirug";
TOPOKIT_NAME(Distanse);
TOPOKIT_NAME(GeoDistanse);
TOPOKIT_NAME(Area);
TOPOKIT_NAME(Cnv);
TOPOKIT_NAME(GeoKor1);
TOPOKIT_NAME(GeoKor2);
}  // namespace topokit

// --- Gauss-Krueger on the Krasovsky 1940 ellipsoid, angle units, the inverse problem ---

// Latitude B and longitude difference l = L - L0 of the plane point (X, Y).
TOPOKIT_EXPORT void Mxybl(double X, double Y, double& B, double& l);
// Plane coordinates of (B, L) about the axial meridian L0; MathError at a pole. Y is the
// easting from the axial meridian itself, with no false easting and no zone number:
// the Gauss-Krueger Y that the dialogs show (and topohost gk prints) is Y + 500000,
// written after the zone number (zone 12: "12 516750.8"). Mxybl takes Y the same way.
TOPOKIT_EXPORT void Mblxy(double B, double L, double L0, double& X, double& Y);
// Degrees, minutes and seconds to radians; the sign of the degrees rules.
TOPOKIT_EXPORT double Rad2(double Deg, double Min, double Sec);
// Radians to whole degrees and minutes and the seconds; the sign goes on the degrees.
TOPOKIT_EXPORT void Gra2(double R, double& Deg, double& Min, double& Sec);
// Forward azimuth at the first point (clockwise from north) and geodesic length in
// metres by Bessel's method. A first point on the equator, coincident points and two
// points on one meridian raise MathError.
TOPOKIT_EXPORT void Bessel(double B1, double L1, double B2, double L2, double& Az, double& S);

namespace topokit {
TOPOKIT_NAME(Mxybl);
TOPOKIT_NAME(Mblxy);
TOPOKIT_NAME(Rad2);
TOPOKIT_NAME(Gra2);
TOPOKIT_NAME(Bessel);
}  // namespace topokit

// --- Linear solver, intersections, hit and point-in-polygon tests, sorting ---

// Solves A X = Bv for N unknowns (1..5; others raise MathError) without pivoting;
// X[N..4] are left untouched. A zero pivot raises MathError.
TOPOKIT_EXPORT void MGAUSS(uint8_t N, const topo::TMatrix5& A, const topo::TVector5& Bv,
                           topo::TVector5& X);
// Where the segment P3P4 crosses the segment P1P2 squarely.
TOPOKIT_EXPORT void Line2Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3,
                                 int32_t Y3, int32_t X4, int32_t Y4, int32_t& X, int32_t& Y,
                                 bool& Found);
// Whether P lies on the segment P1P2 within Tol.
TOPOKIT_EXPORT void Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py,
                            double Tol, bool& Found);
// Crossing point of the segments P1P2 and P3P4; X, Y untouched when none is found.
TOPOKIT_EXPORT void DoisLine(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                             double X4, double Y4, double& X, double& Y, bool& Found);
// Moves P onto the segment P1P2 when it lies within Tol of it.
TOPOKIT_EXPORT void CroiserNaz(double X1, double Y1, double X2, double Y2, double& Px, double& Py,
                               double Tol, bool& Found);
// Crossing point of the line through P1P2 with the segment P3P4.
TOPOKIT_EXPORT void DoisLineA(double X1, double Y1, double X2, double Y2, double X3, double Y3,
                              double X4, double Y4, double& X, double& Y, bool& Found);
// Even-odd test on the absolute values of all coordinates; the ring closes itself.
TOPOKIT_EXPORT bool BoundedD(double X, double Y, std::span<const topo::RDn> P);
// Even-odd test on the signed device coordinates.
TOPOKIT_EXPORT bool Bounded(int32_t X, int32_t Y, std::span<const topo::RNn> P);
// Sorts A[0..N-1] by distance from A[0], equal distances keeping their order; N beyond
// the array raises std::out_of_range.
TOPOKIT_EXPORT void SortMaxT(int32_t N, std::span<topo::RPoint24> A);

namespace topokit {
TOPOKIT_NAME(MGAUSS);
TOPOKIT_NAME(Line2Croiser);
TOPOKIT_NAME(Croiser);
TOPOKIT_NAME(DoisLine);
TOPOKIT_NAME(CroiserNaz);
TOPOKIT_NAME(DoisLineA);
TOPOKIT_NAME(BoundedD);
TOPOKIT_NAME(Bounded);
TOPOKIT_NAME(SortMaxT);
}  // namespace topokit

// --- Sheet nomenclature of a point ---

// S becomes the nomenclature of the sheet of scale 1 : Masht * 1000 that holds (B, L)
// (radians); N receives the sub-sheet number for Masht = 200 only.
TOPOKIT_EXPORT void BLMap(int32_t Masht, double B, double L, std::string& S, int32_t& N);

namespace topokit {
TOPOKIT_NAME(BLMap);

inline constexpr const char* kMathsExports[] = {
    kDirug,      kDistanse,  kGeoDistanse, kArea,    kCnv,      kGeoKor1,      kGeoKor2, kMxybl,
    kMblxy,      kRad2,      kGra2,        kBessel,  kMGAUSS,   kLine2Croiser, kCroiser, kDoisLine,
    kCroiserNaz, kDoisLineA, kBoundedD,    kBounded, kSortMaxT, kBLMap};
static_assert(std::size(kMathsExports) == 22);
}  // namespace topokit
