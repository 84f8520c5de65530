// Screen symbols on one segment (the first two points of the host's array) or at one
// point: arrows, a greenhouse band, bridges, a spring and a scale bar, at built-in
// pixel sizes. Only the first two points are read and none is changed; an array of
// fewer than two points draws nothing, and so does a symbol that is laid along the
// segment's direction when its two points coincide.
#pragma once

#include <cstdint>
#include <span>

#include "canvas/canvas.h"
#include "dvarglob.h"
#include "export.h"

// The segment with an arrowhead of 6 px barbs at +-30 degrees on Pts[1].
TOPO_EXPORT void NaprTechen(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// NaprTechen with a bar of 8 px across the start.
TOPO_EXPORT void Drenaj(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// The segment with a bar of 8 px across the end.
TOPO_EXPORT void D_PerehodPK(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A double-headed arrow, barbs of 6 px at +-22.5 degrees.
TOPO_EXPORT void MestoShirn(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// An outlined band 4 px wide along the segment with a bar across its middle.
TOPO_EXPORT void Parnik(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A bridge with splayed ends from Pts[0], 8 px long, or spanning the segment for the
// codes 1574 and 1578.
TOPO_EXPORT void MostOs(topo::Canvas& Canvas, std::span<const topo::RNn> Pts, int32_t Code);
// A footbridge: an axis over the segment with splayed ends.
TOPO_EXPORT void MostPesh(topo::Canvas& Canvas, std::span<const topo::RNn> Pts);
// A spring: a dot with a bent tail leaving it across the angle A (radians); S scales
// the tail.
TOPO_EXPORT void RodnikL(topo::Canvas& Canvas, int32_t X, int32_t Y, int32_t S, double A);
// A scale bar: a double bar of 240 px with seven ticks 40 px apart, from (X, Y).
TOPO_EXPORT void EshlLineDisp(topo::Canvas& Canvas, int32_t X, int32_t Y);
