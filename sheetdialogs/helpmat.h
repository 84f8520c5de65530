// The binding of Geocalc, the outside maths library through which the dialogs do their
// geodetic conversions and their small linear solve. The library is loaded with the
// plug-in; each wrapper looks its function up by name on every call (no address is
// cached, so a library freed and loaded again is still found), swallows whatever the
// function raises, and when the name is not found shows its own message and leaves its
// outputs as they were.
#pragma once

#include <cstdint>

#include "dmatemat.h"
#include "dvarglob.h"

namespace topo {

// The module of Geocalc; 0 when it is not loaded (the lookups are still made then).
extern ModuleHandle hGeocalc;

// Loads Geocalc.so into hGeocalc; on failure, after the loader's own message, shows
// "Не загружена Geocalc.so" and leaves the handle 0.
void loadGeocalc();
// Frees Geocalc and sets hGeocalc to 0.
void freeGeocalc();

// B and the longitude difference from the axial meridian of the plane point (X, Y).
void CallMxybl(double& B, double& L, double X, double Y);
// X (northing) and Y (easting from L0, no false easting) of (B, L) in radians.
void CallMblxy(double& X, double& Y, double B, double L, double L0);
// Degrees, minutes and seconds to radians; 0.0 when the function is missing or raised.
double CallRad2(double Deg, double Min, double Sec);
// Radians to degrees, minutes and seconds, the sign on the degrees.
void CallGra2(double& Deg, double& Min, double& Sec, double R);
// Solves A X = Bv for N unknowns on copies of A and Bv.
void CallMGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X);

}  // namespace topo
