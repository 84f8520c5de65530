// The exports of Sheetdialogs.so: the sheet, orientation and layout dialogs and the
// computations behind them. Besides these it carries the maths of maths.h and the
// setter SetMapWindow (setters.h), and it loads Geocalc.so while it is loaded.
//
// The dialogs are Qt Widgets. A host that uses them runs a QApplication, made on its
// main thread before the first dialog, and calls the dialogs from that thread. Each call
// runs the dialog's own event loop (QDialog::exec), which also serves the host's timers
// and windows, and returns when the dialog closes, with what it hands back written to
// the reference arguments. AppHandle is a native window id (QWidget::winId()).
//
// Closing a dialog offscreen, in a host's test: schedule the steps before the call, for
// they run inside its loop; find the dialog as QApplication::activeModalWidget() (or
// among QApplication::topLevelWidgets()) and its widgets by objectName, which is the
// system's component name (OkBitBtn, Edit17, ...); type, click, and close it with a
// click on its OK or Cancel button or with reject(). The call then returns.
//
//   QTimer::singleShot(0, [] {
//     if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) d->reject();
//   });
//   show(0, ...);  // returns once the timer has closed the dialog
//
// A timer with an interval of 0 may fire before the dialog is up; poll with a short
// repeating QTimer until activeModalWidget() is the dialog.
//
// Every dialog is modal and the call returns when it closes; AppHandle, when not 0,
// becomes its transient parent. A Qt application is created on first need when the
// host has none (QT_QPA_PLATFORM=offscreen runs the dialogs without a display); a host
// that runs a QGuiApplication or a QCoreApplication, beside which none can be made, gets
// a std::runtime_error saying that the dialogs need a QApplication. A number field
// takes a decimal point or comma.
#pragma once

#include <topokit/export.h>
#include <topokit/maths.h>
#include <topokit/setters.h>
#include <topokit/types.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace topo {
// The paper-size window that OpenParerSizeFrm hands out; the host only hands it back.
class TParerSizeFrm;
}  // namespace topo

// --- The sheet trapezium ---

// The sheet trapezium of Nomen at 1:Scale: its corners, sides and areas, two small
// converters and the saving of the corners beside Path. Mode is one character: '?'
// reads Nomen as a sheet of the local grid (shown as "U-" Nomen); any other character
// (the editor passes 'N') reads it as a sheet of the state nomenclature. A refused
// nomenclature shows its message and no dialog. No export hands the corners back as
// numbers: topohost trap-text prints them from topohost's own copy of the dialog
// library's computations, linked in, not through this export.
TOPOKIT_EXPORT void ShowTrapFrm(topo::WindowHandle AppHandle, char Mode, int32_t Scale,
                                const std::string& Nomen, const std::string& Path);

namespace topokit {
TOPOKIT_NAME(ShowTrapFrm);
}  // namespace topokit

// --- The sheet passport ---

// The passport of the sheet whose host file is Path, loaded from and saved to the
// ".psp" file beside it.
TOPOKIT_EXPORT void ShowPasportFrm(topo::WindowHandle AppHandle, const std::string& Path);

namespace topokit {
TOPOKIT_NAME(ShowPasportFrm);
}  // namespace topokit

// --- Region corners ---

// The region between the northings Xtop and Xbottom and the eastings Yleft and Yright,
// edited in plane coordinates. Pts ends as the ring of five points, also after Cancel;
// Ok tells which button closed the dialog. OK refuses a field that holds no finite
// number; Cancel, Escape and the close box always close, such a field handing back the
// value it opened with.
TOPOKIT_EXPORT void ShowDivideMapFrm1(topo::WindowHandle AppHandle, topo::TDn& Pts, double Xtop,
                                      double Xbottom, double Yright, double Yleft, uint8_t& Ok);
// The region between the latitudes Bnorth and Bsouth and the longitudes Lwest and Least
// (radians), edited in degrees, minutes and seconds; Pts ends as the ring of its corners
// in Gauss-Krueger coordinates about L0, with the false easting.
TOPOKIT_EXPORT void ShowDivideMapFrm(topo::WindowHandle AppHandle, topo::TDn& Pts, double L0,
                                     double Bnorth, double Bsouth, double Least, double Lwest,
                                     uint8_t& Ok);

namespace topokit {
TOPOKIT_NAME(ShowDivideMapFrm1);
TOPOKIT_NAME(ShowDivideMapFrm);
}  // namespace topokit

// --- Scale choice and small choices ---

// Scale := the denominator of the chosen scale, 0 when none is chosen. Mode '?' (the
// local grid) offers only 1:100 000 to 1:10 000. Sets VMashtTail to 0 on showing.
TOPOKIT_EXPORT void ShowEchelFrm(topo::WindowHandle AppHandle, char Mode, int32_t& Scale);
// The size of an image in pixels and the text of its colour.
TOPOKIT_EXPORT void ShowPropImgFrm(topo::WindowHandle AppHandle, int32_t W, int32_t H,
                                   const std::string& ColorText);
// The counts of the objects and names of a file.
TOPOKIT_EXPORT void ShowInfoFileFrm(topo::WindowHandle AppHandle, int32_t NObj, int32_t NNames);
// Choice := 1 for the whole width, 2 for half of it.
TOPOKIT_EXPORT void ShowLargerFrm(topo::WindowHandle AppHandle, uint8_t& Choice);
// Units := MetrRadUnits after the dialog.
TOPOKIT_EXPORT void ShowMetrRadForm(topo::WindowHandle AppHandle, uint8_t& Units);
// Dx and Dy := the texts typed for the shift, unconverted.
TOPOKIT_EXPORT void ShowMoveTrpFrm(topo::WindowHandle AppHandle, std::string& Dx, std::string& Dy);
// Kind := the code of the chosen kind (kObjKinds).
TOPOKIT_EXPORT void ShowObjTipeFrm(topo::WindowHandle AppHandle, uint8_t& Kind);
// Width and Height := the numbers typed (an empty or non-numeric field gives 0). OK
// refuses a field that holds no finite number; closed by Escape or the close box, such
// a field leaves its Width or Height as the host passed it in.
TOPOKIT_EXPORT void ShowRectUslovFrm(topo::WindowHandle AppHandle, double& Width, double& Height);

namespace topokit {
TOPOKIT_NAME(ShowEchelFrm);
TOPOKIT_NAME(ShowPropImgFrm);
TOPOKIT_NAME(ShowInfoFileFrm);
TOPOKIT_NAME(ShowLargerFrm);
TOPOKIT_NAME(ShowMetrRadForm);
TOPOKIT_NAME(ShowMoveTrpFrm);
TOPOKIT_NAME(ShowObjTipeFrm);
TOPOKIT_NAME(ShowRectUslovFrm);
}  // namespace topokit

// --- Image orientation fit and transforms ---

// Fits the image points Img to the ground points Gnd (Count of them, 1..9), fills R
// and Resid[1..Count] (ground minus fitted, metres; Resid[0] untouched, the array not
// resized) and writes ".ort", ".orn" or ".orm", and ".dor" beside Path. Mode 2: Gnd
// holds B, L in radians, converted about L0. A Count outside 0..9 or a residual array
// shorter than Count + 1 is refused (std::out_of_range) before anything is written;
// faults of the fit (fewer than two distinct points) raise MathError after ".ort" and
// leave R and Resid as they were.
TOPOKIT_EXPORT void NormalUrvM(const std::string& Path, int32_t Count, const topo::TOrnPoints& Img,
                               const topo::TOrnPoints& Gnd, uint8_t Mode, uint8_t Geo, double L0,
                               topo::RZemPar& R, std::vector<topo::RDn>& Resid);
// Ground coordinates of the pixel (Px column, Py row); with Mode 2 and a geodetic
// record, B and L in radians about L0.
TOPOKIT_EXPORT void ZemCoord(int32_t Px, int32_t Py, double& X, double& Y, uint8_t Mode, double L0,
                             topo::RZemPar R);
// The pixel of the ground point (X, Y) (B, L with Mode 2 and a geodetic record). A record
// with a zero scale or correction factor raises MathError, as does a pixel beyond 64 bits.
TOPOKIT_EXPORT void ZemCoordInt(int32_t& Px, int32_t& Py, double X, double Y, uint8_t Mode,
                                double L0, topo::RZemPar R);

namespace topokit {
TOPOKIT_NAME(NormalUrvM);
TOPOKIT_NAME(ZemCoord);
TOPOKIT_NAME(ZemCoordInt);
}  // namespace topokit

// --- Orientation dialogs ---

// The ground coordinates of one control point. X and Y come in as B and L in radians
// and fill the geographic fields; with Mode not 0 the form also asks for heights. Kind
// := 1 (X, Y, H rectangular as typed, Ldeg 0), 2 (X, Y := B, L in radians, H, Ldeg :=
// the L degrees typed) or 0 (nothing entered, or the dialog cancelled: the outputs are
// still written as for an accepted entry).
TOPOKIT_EXPORT void ShowOrnDlgFrm(topo::WindowHandle AppHandle, uint8_t Mode, double& X, double& Y,
                                  double& H, double& Ldeg, uint8_t& Kind);
// The residuals Resid[1 ..] of a fit in a grid; nothing is returned.
TOPOKIT_EXPORT void ShowRezOrnFrm(topo::WindowHandle AppHandle, std::span<const topo::RDn> Resid);
// The residual file at Path (exactly as named), one line per point. A file that cannot be
// read is reported and the viewer shows what was read before.
TOPOKIT_EXPORT void ShowOrnPresizFrm(topo::WindowHandle AppHandle, const std::string& Path);

namespace topokit {
TOPOKIT_NAME(ShowOrnDlgFrm);
TOPOKIT_NAME(ShowRezOrnFrm);
TOPOKIT_NAME(ShowOrnPresizFrm);
}  // namespace topokit

// --- Print layout ---

// The print scale. The values persist between calls: Cancel (or the close box) hands
// back those of the last accepted dialog, with AdjZone and AdjEast 0.
TOPOKIT_EXPORT void ShowPrnEshelFrm(topo::WindowHandle AppHandle, long double& Factor,
                                    double& Scale, uint8_t& Fmt, uint8_t& Frame, uint8_t& GridOnly,
                                    uint8_t& AdjZone, uint8_t& AdjEast);
// The raster output settings; OK is 1 only after an accepted, complete entry.
TOPOKIT_EXPORT void ShowBmpEshelFrm(topo::WindowHandle AppHandle, double& Scale, int32_t& GridStep,
                                    int32_t& Dpi, uint8_t& FrameBySigns, uint8_t& GridOnly,
                                    uint8_t& OK, uint8_t& AdjacentZoneKm, uint8_t& EastZone);
// The start number and page number of separate pages, as texts.
TOPOKIT_EXPORT void ShowPrnPagesFrm(topo::WindowHandle AppHandle, std::string& StartNo,
                                    std::string& PageNo, uint8_t& IsLast, uint8_t& OK);
// The left indent; a text that is not an integer raises ConvertError and writes nothing.
TOPOKIT_EXPORT void ShowOtstupFrm(topo::WindowHandle AppHandle, int32_t& Indent);
// Shows the paper size W x H without waiting and returns the window, or null when it
// could not be shown. The host hands it back to CloseParerSizeFrm.
TOPOKIT_EXPORT topo::TParerSizeFrm* OpenParerSizeFrm(topo::WindowHandle AppHandle,
                                                     const std::string& W, const std::string& H);
// Closes and destroys a window that OpenParerSizeFrm returned; anything else (null, a
// window closed already) is ignored.
TOPOKIT_EXPORT void CloseParerSizeFrm(topo::TParerSizeFrm* Form);

namespace topokit {
TOPOKIT_NAME(ShowPrnEshelFrm);
TOPOKIT_NAME(ShowBmpEshelFrm);
TOPOKIT_NAME(ShowPrnPagesFrm);
TOPOKIT_NAME(ShowOtstupFrm);
TOPOKIT_NAME(OpenParerSizeFrm);
TOPOKIT_NAME(CloseParerSizeFrm);
}  // namespace topokit

// --- Colour library ---

// The editor: mixes a colour from R, G and B, paints it onto swatches and saves the
// eighteen swatches to the library file.
TOPOKIT_EXPORT void ShowCreaColLibForm(topo::WindowHandle AppHandle);
// The picker: the library's swatches with pen and brush styles and a pen width. Every
// output is written after the dialog closes, also when it is cancelled.
TOPOKIT_EXPORT void ShowColLibFrm(topo::WindowHandle AppHandle, uint32_t& PenColor,
                                  uint32_t& BrushColor, uint8_t& PenStyle, uint8_t& BrushStyle,
                                  int32_t& PenWidth, uint8_t& Accepted, uint8_t& ForSelected,
                                  uint8_t& ForAllOfType);

namespace topokit {
TOPOKIT_NAME(ShowCreaColLibForm);
TOPOKIT_NAME(ShowColLibFrm);
}  // namespace topokit

// --- Layer and region lists ---

// The layer picker on "Sloys.rtf" of the host program's folder: the layer clicked or
// chosen with OK, or -1 and an empty name after "&Close".
TOPOKIT_EXPORT void ShowSloiObjFrm(topo::WindowHandle AppHandle, std::string& LayerName,
                                   int32_t& LayerIndex);
// The layer filter on "Sloys.rtf" (Kind 10) or "Sloys5.rtf": the codes of the ticked
// layers followed by one 0, and the no-fill byte. Codes is replaced only when the dialog
// collected codes; "&Close" leaves it as it was.
TOPOKIT_EXPORT void ShowViewSloysFrm(topo::WindowHandle AppHandle, int32_t Kind,
                                     std::vector<int32_t>& Codes, uint8_t& NoFill);
// The region picker on Dir/Viloyats.txt: the name and code clicked (empty when none).
TOPOKIT_EXPORT void ShowVyborOblFrm(topo::WindowHandle AppHandle, const std::string& Dir,
                                    std::string& Name, std::string& Code);
// The district picker on Dir/Region/Region.ray: the name and code clicked (empty when
// none), after OK and Cancel alike. A list that cannot be read raises InOutError before
// the dialog is shown, and a Region that leads out of Dir is refused with a message; in
// both cases Name and Code are not written.
TOPOKIT_EXPORT void ShowAreaTumsFrm(topo::WindowHandle AppHandle, const std::string& Dir,
                                    const std::string& Region, std::string& Name,
                                    std::string& Code);

namespace topokit {
TOPOKIT_NAME(ShowSloiObjFrm);
TOPOKIT_NAME(ShowViewSloysFrm);
TOPOKIT_NAME(ShowVyborOblFrm);
TOPOKIT_NAME(ShowAreaTumsFrm);
}  // namespace topokit

// --- Fonts ---

// Shows the label's font; returns when the dialog closes.
TOPOKIT_EXPORT void ShowFontViewFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                                    const std::string& FontName, int32_t SizePx, uint8_t Italic,
                                    uint8_t Bold, double HeightMM);
// Shows the old and the new font. After the dialog, also when it is cancelled, NewColor
// and NewHeightMM are read from the boxes; a colour box that is not an integer raises
// ConvertError and nothing is written.
TOPOKIT_EXPORT void ChangeFontFrm(topo::WindowHandle AppHandle, const std::string& Sample,
                                  const std::string& OldName, int32_t OldSizePx, double OldHeightMM,
                                  uint8_t OldItalic, uint8_t OldBold, uint32_t OldColor,
                                  const std::string& NewName, int32_t NewSizePx, uint8_t NewItalic,
                                  uint8_t NewBold, uint32_t& NewColor, double& NewHeightMM,
                                  uint8_t& OK);

namespace topokit {
TOPOKIT_NAME(ShowFontViewFrm);
TOPOKIT_NAME(ChangeFontFrm);
}  // namespace topokit

namespace topokit {
// Every export of Sheetdialogs.so besides the maths (kMathsExports).
inline constexpr const char* kSheetdialogsExports[] = {
    kShowTrapFrm,        kShowPasportFrm,   kShowDivideMapFrm1, kShowDivideMapFrm,
    kShowEchelFrm,       kShowPropImgFrm,   kShowInfoFileFrm,   kShowLargerFrm,
    kShowMetrRadForm,    kShowMoveTrpFrm,   kShowObjTipeFrm,    kShowRectUslovFrm,
    kNormalUrvM,         kZemCoord,         kZemCoordInt,       kShowOrnDlgFrm,
    kShowRezOrnFrm,      kShowOrnPresizFrm, kShowPrnEshelFrm,   kShowBmpEshelFrm,
    kShowPrnPagesFrm,    kShowOtstupFrm,    kOpenParerSizeFrm,  kCloseParerSizeFrm,
    kShowCreaColLibForm, kShowColLibFrm,    kShowSloiObjFrm,    kShowViewSloysFrm,
    kShowVyborOblFrm,    kShowAreaTumsFrm,  kShowFontViewFrm,   kChangeFontFrm,
    kSetMapWindow};
}  // namespace topokit
