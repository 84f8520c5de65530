// The symbols that the host lays on a short array of device points: arrows, the flow
// arrow of a watercourse, a leader line and a drainage arrow. Those that draw a tip hand
// it back in element 1 of the host's array, so that the host can keep or label it.
// Every one draws nothing when handed fewer than two points.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// Arrow with a double head; Pts[1] becomes the tip.
TOPO_EXPORT void Strelka2(topo::Canvas& Canvas, std::span<topo::RNn> Pts, double Head, double Len);
// Arrow with one head; Pts[1] becomes the tip.
TOPO_EXPORT void PrnStrelka1(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head,
                             double Len);
// Connection arrow ending in a dot of radius R; Pts[1] becomes the end point.
TOPO_EXPORT void StrelkaSvjazi(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t R,
                               double Len);
// Flow direction: a thin filled wedge from Pts[0] with a head; Pts[1] becomes the tip
// only when Len > 0 (otherwise the tip is the host's Pts[1]).
TOPO_EXPORT void NaprTechenPrn(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head,
                               double Len);
// Leader line through every point, with a head on the last point.
TOPO_EXPORT void PrnVynoska(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head);
// Drainage arrow from Pts[0] to a head on Pts[1].
TOPO_EXPORT void PrnDrenaj(topo::Canvas& Canvas, std::span<topo::RNn> Pts, int32_t Head);
