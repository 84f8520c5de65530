// The circle through three map points, found and drawn on the print surface.
//
// The centre is the crossing of the chords' perpendicular bisectors, each bisector taken
// as a segment three chord lengths long on one side of its chord, so that a try finds
// the centre only for one sense of turning: PrnCentr for points that run clockwise with
// north up, PrnCentrAlt for the others. A centre is handed back as a canvas pixel,
// (0, 0) standing for "none". The map points need three elements, the canvas points one
// (PrnKrugD) or three (PrnDugaD); shorter arrays raise std::out_of_range.
#pragma once

#include <topokit/pathsigns.h>

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"
#include "orient_record.h"

namespace topo::path {

// PrnCentr with the bisectors on the other side of the chords.
void PrnCentrAlt(std::span<const RDn> MapPts, uint8_t Mode, uint8_t Geo, double X0, double Y0,
                 double L0, int32_t& ScrX, int32_t& ScrY, double Scale, int32_t Offset,
                 uint8_t UseRec, RZemPar Rec);
// Ground point to image pixel through the orientation record, converting latitude and
// longitude (Mode 2 with R.Geo 1) with this library's own Gauss-Krueger maths. The pixel
// is the low 32 bits of the rounded 64-bit value; a zero S, Kx or Ky raises MathError.
void PrnZemCoordInt(int32_t& Px, int32_t& Py, uint8_t Mode, double X, double Y, double L0,
                    RZemPar R);

}  // namespace topo::path
