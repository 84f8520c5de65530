// The binding of Geocalc, the outside maths library through which the dialogs do their
// geodetic conversions and their small linear solve. The library is loaded with the
// plug-in; each wrapper looks its function up by name, swallows whatever the function
// raises, and when the name is not found leaves its outputs as they were. A function
// that is missing is named in a message once, until Geocalc is next loaded or freed, not
// at every lookup. A lookup is made on every call of a wrapper, except while a
// GeocalcCall lives: then each function is looked up once, on its first use, for the
// whole dialog or export call; a library freed and loaded again between calls is thus
// still found afresh.
#pragma once

#include <cstddef>
#include <cstdint>

#include "dmatemat.h"
#include "dvarglob.h"

namespace topo {

// The module of Geocalc; 0 when it is not loaded (the lookups are still made then).
extern ModuleHandle hGeocalc;

// One dialog or export call of the plug-in: while the outermost one lives, each of the
// five functions is looked up once (in the hGeocalc of that time) and its address kept;
// nested ones join it. Its end forgets the addresses.
class GeocalcCall {
 public:
  GeocalcCall();
  ~GeocalcCall();
  GeocalcCall(const GeocalcCall&) = delete;
  GeocalcCall& operator=(const GeocalcCall&) = delete;

 private:
  bool outer_;
};

// The number of lookups made so far, for the tests and the benchmarks to count.
size_t geocalcLookups();

// Loads Geocalc.so into hGeocalc; on failure, after the loader's own message, shows
// "Не загружена Geocalc.so" and leaves the handle 0.
void loadGeocalc();
// Frees Geocalc and sets hGeocalc to 0.
void freeGeocalc();
// Both start the binding afresh: every address kept is forgotten, and each missing
// function is named again at its next lookup.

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
