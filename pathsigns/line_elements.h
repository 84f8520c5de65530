// The single elements of which linear symbols are made, each drawn at one point P =
// (X, Y) of the canvas and turned to the direction A of the line there (radians from the
// canvas x axis towards its y axis). The mark side is A + pi/2: on the y-down canvas, to
// the right of the direction of travel. Sizes are in canvas units; a zero size collapses
// an element onto its point and a negative one turns it to the other side. No element
// changes the pen or the brush.
#pragma once

#include <cstdint>

#include "canvas/canvas.h"
#include "export.h"

// --- Strokes and bars ---

// A slope tick from P + L dir A back to P.
TOPO_EXPORT void PrnOtks(topo::Canvas& Canvas, double X, double Y, double L, double A);
// The tick, and a dot of radius R at L + 8R along A.
TOPO_EXPORT void PrnOtksUkrp(topo::Canvas& Canvas, double X, double Y, double L, double A,
                             double R);
// A bar of length 2L along A, centred on P.
TOPO_EXPORT void Tramvay(topo::Canvas& Canvas, double X, double Y, double L, double A);
// The bar and a bar across it, from the left to the mark side.
TOPO_EXPORT void Krest(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Two equilateral triangles of side L on a common base of length L along the line.
TOPO_EXPORT void Monorels(topo::Canvas& Canvas, double X, double Y, double L, double A);
// A bar of length 2L across the line, L when bit 0 of Half is set.
TOPO_EXPORT void Valik(topo::Canvas& Canvas, double X, double Y, double L, double A, uint8_t Half);
// A tick of length L across the line: to the mark side when bit 0 of Side is set.
TOPO_EXPORT void PrnZapoved(topo::Canvas& Canvas, double X, double Y, double L, double A,
                            uint8_t Side);
// A bracket open in the direction of travel, 2L wide and L deep.
TOPO_EXPORT void LotokLes(topo::Canvas& Canvas, double X, double Y, double L, double A);

// --- Filled shapes ---

// A triangle on a base of 2L along the line, its apex K L to the mark side.
TOPO_EXPORT void Porogi(topo::Canvas& Canvas, double X, double Y, double L, double A, uint8_t K);
// A narrow triangle: a base of 2L/3 along the line, its apex L to the mark side.
TOPO_EXPORT void StenkaPodporn(topo::Canvas& Canvas, double X, double Y, double L, double A);
// A triangle with its base of 2W across the line at P and its apex L ahead.
TOPO_EXPORT void PrnPodprn(topo::Canvas& Canvas, double X, double Y, double L, double W, double A);
// A triangle on a base of 2L, its apex K L away leaning forward by 60 degrees: on the
// mark side when Side is 0, else on the other side.
TOPO_EXPORT void GryadaKam(topo::Canvas& Canvas, double X, double Y, double L, double A, uint8_t K,
                           uint8_t Side);
// A pentagon shaped like a house on the mark side, 2L wide and L high.
TOPO_EXPORT void OgradaMetall(topo::Canvas& Canvas, double X, double Y, double L, double A);
// Two squares of side 2L, one on each side of the line, each L away from it.
TOPO_EXPORT void Estakada(topo::Canvas& Canvas, double X, double Y, double L, double A);

// --- Circles, arcs and dots ---

// A filled circle of radius R at P.
TOPO_EXPORT void CircleM(topo::Canvas& Canvas, double X, double Y, double R);
// A filled circle of radius R at P + L dir A.
TOPO_EXPORT void BeregUkrp(topo::Canvas& Canvas, double X, double Y, double L, double A, double R);
// Three filled circles of radius R: at P, and L away at 45 degrees ahead and behind on
// the mark side.
TOPO_EXPORT void PrnOtmelNew(topo::Canvas& Canvas, double X, double Y, double L, double A,
                             double R);
// A row of dots along A over about L, the first of radius D at P, the following D/2, D/3
// ... until a radius of 0.55 or less, which then stays. L and D must be positive;
// otherwise nothing is drawn.
TOPO_EXPORT void PrnOtmel(topo::Canvas& Canvas, double X, double Y, double L, double A, double D);
// An arc near the points E and F that lie R from P along B and B + pi: on the box from
// E - R dir A to F + R dir(B + pi), from the radial through E - (R dir A)/2 to the one
// through F + (R dir(B + pi))/2, each offset rounded on its own and halved towards zero.
TOPO_EXPORT void Perekat(topo::Canvas& Canvas, double X, double Y, double R, double A, double B);
// A spring: a filled circle of radius S at the integer point and a wavy tail across A.
TOPO_EXPORT void PrnRodnikL(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);

// --- Arrow heads ---

// A head of barb length L whose tip is at P and whose barbs open forward along A; with
// Double2 not 0 a second head of 0.75 L, 0.75 L ahead of it.
TOPO_EXPORT void strlkarier(topo::Canvas& Canvas, double X, double Y, double A, double L,
                            uint8_t Double2);
// A head of barb length L whose tip is at P and which points along A; with Double2 not 0
// a second head of 0.75 L, 0.75 L behind it.
TOPO_EXPORT void strlkavan(topo::Canvas& Canvas, double X, double Y, double A, double L,
                           uint8_t Double2);
