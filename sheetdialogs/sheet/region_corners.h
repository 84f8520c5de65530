// The four corners of a rectangular region of the map, edited in plane coordinates or
// in degrees, minutes and seconds, and handed back as a closed ring of five map points:
// north-west, north-east, south-east, south-west and the north-west corner again. The
// texts of the fields and the ring they give are plain functions; the forms only move
// them in and out of their edits.
#pragma once

#include <topokit/sheetdialogs.h>

#include <array>
#include <cstdint>
#include <string>

#include "dvarglob.h"
#include "export.h"
#include "ui/form.h"

namespace topo {

// The OK bytes of the two dialogs: 1 after OK, 0 after Cancel. Only the buttons write
// them, so a dialog closed with the window's close box hands back the previous call's
// byte (0 before any).
extern uint8_t DivideMapOk1;
extern uint8_t DivideMapOk;

// The plane dialog's eight edits, Edit1 to Edit8: X and Y of the top-left, top-right,
// bottom-left and bottom-right corners, each as 4:2.
using DivideMapTexts1 = std::array<std::string, 8>;
DivideMapTexts1 FillDivideMap1(double Xtop, double Xbottom, double Yright, double Yleft);
// The ring of the eight edits, each read as a typed number (readTypedReal).
TDn DivideMapRing1(const DivideMapTexts1& texts);

// The geographic dialog's 24 edits, Edit1 to Edit24: for the top-left, top-right,
// bottom-right and bottom-left corners in turn, degrees, minutes and seconds of B and
// then of L; degrees and minutes as 2:0, seconds as 3:1 as they come from Gra2 (no
// carry of 60.0 seconds into the minutes). Through Geocalc.
using DivideMapTexts = std::array<std::string, 24>;
DivideMapTexts FillDivideMap(double Bnorth, double Bsouth, double Least, double Lwest);
// The ring of the 24 edits: each corner through Rad2 and Mblxy about L0, the easting
// with the false easting; a degree text of "-0" keeps its sign (a corner less than a
// degree west or south). Through Geocalc.
TDn DivideMapRing(const DivideMapTexts& texts, double L0);

}  // namespace topo
