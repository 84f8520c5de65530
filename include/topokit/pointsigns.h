// The exports of Pointsigns.so: the point symbols for print. Besides these it carries
// the maths of maths.h and the setter SetMapWindow (setters.h). Angles are in radians
// unless a comment says degrees; sizes and points are in canvas units.
#pragma once

#include <topokit/canvas.h>
#include <topokit/export.h>
#include <topokit/maths.h>
#include <topokit/setters.h>
#include <topokit/types.h>

#include <cstdint>
#include <span>

// --- Single symbols at a point ---

TOPOKIT_EXPORT void PrnMSquare(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Size,
                               double Angle);
TOPOKIT_EXPORT void OporaMetall(topo::Canvas& Canvas, int32_t HalfU, int32_t HalfV, int32_t X,
                                int32_t Y, double Angle);
TOPOKIT_EXPORT void PrnMost(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                            double Angle);
TOPOKIT_EXPORT void PrnMost3(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t Len, double Width,
                             double Angle);
TOPOKIT_EXPORT void PrnLuk(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
TOPOKIT_EXPORT void PrnPesok(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R, int32_t Step);
TOPOKIT_EXPORT void PrnMechetZ10(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U,
                                 double Angle);
TOPOKIT_EXPORT void PrnGidrantKol(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t R);
TOPOKIT_EXPORT void PrnZaboloch(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U);

namespace topokit {
TOPOKIT_NAME(PrnMSquare);
TOPOKIT_NAME(OporaMetall);
TOPOKIT_NAME(PrnMost);
TOPOKIT_NAME(PrnMost3);
TOPOKIT_NAME(PrnLuk);
TOPOKIT_NAME(PrnPesok);
TOPOKIT_NAME(PrnMechetZ10);
TOPOKIT_NAME(PrnGidrantKol);
TOPOKIT_NAME(PrnZaboloch);
}  // namespace topokit

// --- The dispatchers: a point symbol by its object code ---

// Znchk draws the symbol of an object code of the plain classifier, Znchk5Prn that of
// the "5" classifier; the angle is in degrees. A code outside the table draws nothing,
// and a number in both tables usually stands for a different symbol in each.

// Size, D and E are integer sizes, GSize a real one; only bit 0 of Flags is read, and
// only by the few codes that offer two forms. What each size means depends on the
// code: the code tables (pointsigns/dispatch_znchk.cpp for Znchk, dispatch_znchk5.cpp
// for Znchk5Prn) name, for each code, the routine it draws and which of Size, D, E and
// GSize become which of its arguments (a ring's radius, a dot's radius, a spacing, a
// height), and that routine's declaration in pointsigns/*.h says what the argument is.
// topohost catalogue draws every code with Size s, D s/4, E 3s/4 and GSize s, labelled.
TOPOKIT_EXPORT void Znchk(topo::Canvas& Canvas, int32_t Code, int32_t X, int32_t Y, int32_t Size,
                          int32_t D, int32_t E, uint8_t Flags, double GSize, double AngleDeg);
TOPOKIT_EXPORT void Znchk5Prn(topo::Canvas& Canvas, int32_t Code, int32_t X, int32_t Y,
                              int32_t Size, int32_t D, int32_t E, uint8_t Flags, double GSize,
                              double AngleDeg);

namespace topokit {
TOPOKIT_NAME(Znchk);
TOPOKIT_NAME(Znchk5Prn);
}  // namespace topokit

// --- Arrows and flows on a short array of device points ---

// Those that draw a tip hand it back in element 1 of the host's array. Every one draws
// nothing when handed fewer than two points.

// Arrow with a double head; Pts[1] becomes the tip.
TOPOKIT_EXPORT void Strelka2(topo::Canvas& Canvas, std::span<topo::RNn> Pts, double Head,
                             double Len);
// Arrow with one head; Pts[1] becomes the tip.
TOPOKIT_EXPORT void PrnStrelka1(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head,
                                double Len);
// Connection arrow ending in a dot of radius R; Pts[1] becomes the end point.
TOPOKIT_EXPORT void StrelkaSvjazi(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t R,
                                  double Len);
// Flow direction: a thin filled wedge from Pts[0] with a head; Pts[1] becomes the tip
// only when Len > 0 (otherwise the tip is the host's Pts[1]).
TOPOKIT_EXPORT void NaprTechenPrn(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head,
                                  double Len);
// Leader line through every point, with a head on the last point.
TOPOKIT_EXPORT void PrnVynoska(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head);
// Drainage arrow from Pts[0] to a head on Pts[1].
TOPOKIT_EXPORT void PrnDrenaj(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head);

namespace topokit {
TOPOKIT_NAME(Strelka2);
TOPOKIT_NAME(PrnStrelka1);
TOPOKIT_NAME(StrelkaSvjazi);
TOPOKIT_NAME(NaprTechenPrn);
TOPOKIT_NAME(PrnVynoska);
TOPOKIT_NAME(PrnDrenaj);
}  // namespace topokit

// --- Turned rectangles, filled blocks and dot patterns ---

// Six dots on the corners and long edges of a rectangle.
TOPOKIT_EXPORT void PrnRasvalU(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                               int32_t HalfH, double Angle);
// Eight dots: those of PrnRasvalU and the middles of the short edges.
TOPOKIT_EXPORT void PrnRasval10U(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                                 int32_t HalfH, double Angle);
// A filled block 2 HalfW long and about two thirds as wide.
TOPOKIT_EXPORT void PrnBlokPostU(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t HalfW,
                                 double Angle);
// Rectangle outline with a centre dot; the point comes after the two half-sizes, and the
// first of them lies across the axis.
TOPOKIT_EXPORT void OporaBet(topo::Canvas& Canvas, int32_t HalfV, int32_t HalfU, int32_t X,
                             int32_t Y, double Angle);

namespace topokit {
TOPOKIT_NAME(PrnRasvalU);
TOPOKIT_NAME(PrnRasval10U);
TOPOKIT_NAME(PrnBlokPostU);
TOPOKIT_NAME(OporaBet);
}  // namespace topokit

// --- Upright figures ---

// Three level dashes centred on the point's column (swamp, second classifier).
TOPOKIT_EXPORT void PrnZaboloch5(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t U);

namespace topokit {
TOPOKIT_NAME(PrnZaboloch5);
}  // namespace topokit

namespace topokit {
// Every export of Pointsigns.so besides the maths (kMathsExports).
inline constexpr const char* kPointsignsExports[] = {
    kPrnMSquare,   kOporaMetall,   kPrnMost,       kPrnMost3,     kPrnLuk,      kPrnPesok,
    kPrnMechetZ10, kPrnGidrantKol, kPrnZaboloch,   kZnchk,        kZnchk5Prn,   kStrelka2,
    kPrnStrelka1,  kStrelkaSvjazi, kNaprTechenPrn, kPrnVynoska,   kPrnDrenaj,   kPrnRasvalU,
    kPrnRasval10U, kPrnBlokPostU,  kOporaBet,      kPrnZaboloch5, kSetMapWindow};
}  // namespace topokit
