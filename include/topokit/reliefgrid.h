// The exports of Reliefgrid.so: the coordinate grid of a sheet frame, the relief-matrix
// dialog and the point-record routines. Besides these it carries the maths of maths.h
// and the setters SetMapWindow and SetCoordMode (setters.h).
#pragma once

#include <topokit/canvas.h>
#include <topokit/export.h>
#include <topokit/maths.h>
#include <topokit/setters.h>
#include <topokit/types.h>

#include <cstdint>
#include <span>
#include <vector>

// --- Coordinate grid lines of a sheet frame ---

// SetkaVysot computes the ends of the lines and ShowSetka draws them; the frame stays in
// the plug-in between the two calls.

// The ends of the grid lines of step Step over the frame: West and East those of the
// lines of constant X (West one element longer, ending in (0, 0)), South and North those
// of the lines from the south edge to the north edge (South likewise one longer); the
// north ends are spread evenly over the north edge. Each array is resized. A Step that
// is not a positive number, a frame that is not finite, one of no width, or a step that
// would give more than kMaxGridPoints points on an edge raises topo::MathError; fewer
// than four Corners in geographic mode raise std::out_of_range. Nothing is changed then.
TOPOKIT_EXPORT void SetkaVysot(double Step, std::span<const topo::RDn> Corners,
                               std::vector<topo::RDn>& West, std::vector<topo::RDn>& East,
                               std::vector<topo::RDn>& North, std::vector<topo::RDn>& South);
// Draws a line from each North point to the South point of the same index and from each
// West point to its East point with the canvas's pen, through the map window's transform,
// and empties VCorners. South shorter than North or West shorter than East raises
// std::out_of_range, a point beyond the canvas's integers MathError; nothing is drawn
// then.
TOPOKIT_EXPORT void ShowSetka(topo::Canvas& Canvas, std::span<const topo::RDn> West,
                              std::span<const topo::RDn> East, std::span<const topo::RDn> North,
                              std::span<const topo::RDn> South);

namespace topokit {
TOPOKIT_NAME(SetkaVysot);
TOPOKIT_NAME(ShowSetka);
}  // namespace topokit

// --- Point-record routines ---

// None of them resizes the host's array; an array too short for what a routine writes
// is refused before anything is written (std::out_of_range).

// Q[0..3] := the square of half-side R around (X, Y): north-west, north-east,
// south-east, south-west for map points.
TOPOKIT_EXPORT void DnRec(double X, double Y, double R, std::vector<topo::RDn>& Q);
// Q[0..3] := the band of half-width W around the segment (X1, Y1)-(X2, Y2): both ends
// shifted to the left of the direction, then both to the right, back to the start. Note
// the order of the arguments: both X first. Two equal points have no direction; the
// band is then laid as for a segment along +X (a 2W cross-piece through the point).
TOPOKIT_EXPORT void RDN(double X1, double X2, double Y1, double Y2, double W,
                        std::vector<topo::RDn>& Q);
// Orders A[0..9] by X, equal X keeping their order; elements from 10 on stay as they are.
TOPOKIT_EXPORT void SortMaxH(std::vector<topo::RDn>& A);

namespace topokit {
TOPOKIT_NAME(DnRec);
TOPOKIT_NAME(RDN);
TOPOKIT_NAME(SortMaxH);
}  // namespace topokit

// --- The relief-matrix dialog ---

// Shows the dialog modally. Whatever closed it, Step and Section are the numbers in the
// two fields (a decimal point or comma; an empty or non-numeric field gives 0), Refine
// is 1 when the first radio button is checked, OK the library's OK byte. OK refuses a
// field that holds no finite number; Cancel, Escape and the close box leave such a
// field's Step or Section as the host passed it in. A Qt application is created on
// first need; a host that runs a QGuiApplication or a QCoreApplication gets a
// std::runtime_error saying that the dialog needs a QApplication.
TOPOKIT_EXPORT void ShowMatrzFrm(topo::WindowHandle AppHandle, double& Step, double& Section,
                                 uint8_t& Refine, uint8_t& OK);

namespace topokit {
TOPOKIT_NAME(ShowMatrzFrm);
}  // namespace topokit

namespace topokit {
// Every export of Reliefgrid.so besides the maths (kMathsExports).
inline constexpr const char* kReliefgridExports[] = {
    kSetkaVysot, kShowSetka, kDnRec, kRDN, kSortMaxH, kShowMatrzFrm, kSetMapWindow, kSetCoordMode};
}  // namespace topokit
