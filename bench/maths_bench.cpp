// The shared maths side by side with the outside libraries, on the same points:
// Mblxy and Mxybl against PROJ's transverse Mercator (Krasovsky, scale 1, no false
// easting), Bessel against GeographicLib's geodesic inverse, the literal evaluations
// that the tests hold the fast forms to, BLMap at every scale, the sheet parsers of the
// dialogs through the Geocalc binding and the grid lines of a sheet, each against PROJ's
// forward of the points it stands for, and the distance sort at growing sizes. The run
// ends with the table of ratios.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <GeographicLib/Geodesic.hpp>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "best_times.h"
#include "dmatemat.h"
#include "dvarglob.h"
#include "grid_lines.h"
#include "helpmat.h"
#include "trapezium.h"

namespace {

constexpr double kDeg = M_PI / 180.0;
constexpr double kL0 = 69.0 * kDeg;
constexpr size_t kPoints = 100000;

struct Geo {
  double B, L;
};
struct Plane {
  double X, Y;
};
struct Pair {
  double B1, L1, B2, L2;
};

// Points up to 3.5 degrees from the axial meridian between 35 and 62 degrees.
const std::vector<Geo>& geoPoints() {
  static const std::vector<Geo> points = [] {
    std::mt19937_64 rng(7);
    std::uniform_real_distribution<double> b(35.0, 62.0), l(-3.5, 3.5);
    std::vector<Geo> p(kPoints);
    for (Geo& g : p) g = {b(rng) * kDeg, kL0 + l(rng) * kDeg};
    return p;
  }();
  return points;
}

const std::vector<Plane>& planePoints() {
  static const std::vector<Plane> points = [] {
    std::vector<Plane> p;
    for (const Geo& g : geoPoints()) {
      Plane q;
      topo::Mblxy(g.B, g.L, kL0, q.X, q.Y);
      p.push_back(q);
    }
    return p;
  }();
  return points;
}

// Pairs from about 1 km to 450 km apart.
const std::vector<Pair>& pairs() {
  static const std::vector<Pair> all = [] {
    std::mt19937_64 rng(11);
    std::uniform_real_distribution<double> b(35.0, 62.0), l(60.0, 78.0), d(-2.8, 2.8);
    std::vector<Pair> p(kPoints);
    for (Pair& q : p) {
      const double b1 = b(rng), l1 = l(rng);
      q = {b1 * kDeg, l1 * kDeg, (b1 + d(rng)) * kDeg, (l1 + d(rng)) * kDeg};
    }
    return p;
  }();
  return all;
}

PJ* tmerc() {
  static PJ* p = proj_create(nullptr, "+proj=tmerc +ellps=krass +k=1 +x_0=0 +y_0=0 +lon_0=69");
  return p;
}

template <class F>
void overPoints(benchmark::State& state, F f) {
  size_t i = 0;
  for (auto _ : state) {
    f(i);
    i = (i + 1) % kPoints;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_Mblxy(benchmark::State& state) {
  const auto& p = geoPoints();
  overPoints(state, [&](size_t i) {
    double X, Y;
    topo::Mblxy(p[i].B, p[i].L, kL0, X, Y);
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(Y);
  });
}

void BM_MblxyLiteral(benchmark::State& state) {
  const auto& p = geoPoints();
  overPoints(state, [&](size_t i) {
    double X, Y;
    topo::literal::Mblxy(p[i].B, p[i].L, kL0, X, Y);
    benchmark::DoNotOptimize(X);
    benchmark::DoNotOptimize(Y);
  });
}

void BM_ProjForward(benchmark::State& state) {
  const auto& p = geoPoints();
  PJ* pj = tmerc();
  overPoints(state, [&](size_t i) {
    PJ_COORD c = proj_trans(pj, PJ_FWD, proj_coord(p[i].L, p[i].B, 0, 0));
    benchmark::DoNotOptimize(c);
  });
}

void BM_Mxybl(benchmark::State& state) {
  const auto& p = planePoints();
  overPoints(state, [&](size_t i) {
    double B, l;
    topo::Mxybl(p[i].X, p[i].Y, B, l);
    benchmark::DoNotOptimize(B);
    benchmark::DoNotOptimize(l);
  });
}

void BM_MxyblLiteral(benchmark::State& state) {
  const auto& p = planePoints();
  overPoints(state, [&](size_t i) {
    double B, l;
    topo::literal::Mxybl(p[i].X, p[i].Y, B, l);
    benchmark::DoNotOptimize(B);
    benchmark::DoNotOptimize(l);
  });
}

void BM_ProjInverse(benchmark::State& state) {
  const auto& p = planePoints();
  PJ* pj = tmerc();
  overPoints(state, [&](size_t i) {
    PJ_COORD c = proj_trans(pj, PJ_INV, proj_coord(p[i].Y, p[i].X, 0, 0));
    benchmark::DoNotOptimize(c);
  });
}

void BM_Bessel(benchmark::State& state) {
  const auto& p = pairs();
  overPoints(state, [&](size_t i) {
    double Az, S;
    topo::Bessel(p[i].B1, p[i].L1, p[i].B2, p[i].L2, Az, S);
    benchmark::DoNotOptimize(Az);
    benchmark::DoNotOptimize(S);
  });
}

void BM_BesselLiteral(benchmark::State& state) {
  const auto& p = pairs();
  overPoints(state, [&](size_t i) {
    double Az, S;
    topo::literal::Bessel(p[i].B1, p[i].L1, p[i].B2, p[i].L2, Az, S);
    benchmark::DoNotOptimize(Az);
    benchmark::DoNotOptimize(S);
  });
}

void BM_GeodesicInverse(benchmark::State& state) {
  const auto& p = pairs();
  const GeographicLib::Geodesic g(6378245.0, 1 / 298.3);
  overPoints(state, [&](size_t i) {
    double s12, azi1, azi2;
    g.Inverse(p[i].B1 / kDeg, p[i].L1 / kDeg, p[i].B2 / kDeg, p[i].L2 / kDeg, s12, azi1, azi2);
    benchmark::DoNotOptimize(s12);
    benchmark::DoNotOptimize(azi1);
  });
}

void BM_BLMap(benchmark::State& state) {
  const auto& p = geoPoints();
  const int32_t masht = static_cast<int32_t>(state.range(0));
  std::string S;
  int32_t N = 0;
  overPoints(state, [&](size_t i) {
    topo::BLMap(masht, p[i].B, p[i].L, S, N);
    benchmark::DoNotOptimize(S.data());
  });
}

// The sheets of a scale that hold the bench points: the nomenclature texts of
// distinct sheets, and their corners.
struct SheetCase {
  std::string nomen;
  double south, north, west, east;  // radians
};

// Sheets of 1:Scale (100000 or 10000) round the bench points, in the international
// nomenclature or the local grid.
std::vector<SheetCase> sheets(int32_t scale, bool local) {
  std::mt19937_64 rng(local ? 31 : 29);
  std::uniform_int_distribution<int> row(0, local ? 60 : 14), col(local ? 38 : 1, local ? 75 : 144);
  std::uniform_int_distribution<int> q(0, 3);
  const char* const caps[] = {"А", "Б", "В", "Г"};
  const char* const small[] = {"а", "б", "в", "г"};
  std::vector<SheetCase> out;
  for (int i = 0; i < 1000; ++i) {
    std::string n;
    double south, west;
    const int r = row(rng), c = col(rng);
    if (local) {
      n = std::to_string(19 + r) + "-" + std::to_string(c);
      south = 34 + 50.0 / 60 + (r - 1) * 20.0 / 60;
      west = 56 + 1.0 / 60 + (c - 38) * 0.5;
    } else {
      const char letter = static_cast<char>('J' + r % 6);  // 36 to 60 degrees
      n = std::string(1, letter) + "-42-" + std::to_string(c);
      south = (letter - 'A') * 4 + (12 - (c - 1) / 12 - 1) * 20.0 / 60;
      west = 66 + (c - 1) % 12 * 0.5;
    }
    double h = 20.0 / 60, w = 0.5;
    if (scale == 10000) {
      const int a = q(rng), b = q(rng), d = q(rng);
      n += std::string("-") + caps[a] + "-" + small[b] + "-" + std::to_string(d + 1);
      for (int k : {a, b, d}) {
        h /= 2;
        w /= 2;
        if (k < 2) south += h;  // a northern quarter
        if (k % 2 == 1) west += w;
      }
    }
    out.push_back({n, south * kDeg, (south + h) * kDeg, west * kDeg, (west + w) * kDeg});
  }
  return out;
}

// The Geocalc binding as the dialog library holds it while loaded.
void bindGeocalc() {
  static const bool bound = [] {
    topo::loadGeocalc();
    return topo::hGeocalc >= 32;
  }();
  if (!bound) std::fprintf(stderr, "Geocalc.so not found beside the benchmark\n");
}

template <class F>
void overSheets(benchmark::State& state, const std::vector<SheetCase>& s, F f) {
  size_t i = 0;
  for (auto _ : state) {
    f(s[i]);
    i = (i + 1) % s.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// The international nomenclature (second argument 0) or the local grid (1).
void BM_ParseNomen(benchmark::State& state) {
  bindGeocalc();
  const int32_t scale = static_cast<int32_t>(state.range(0));
  const bool local = state.range(1) != 0;
  const auto s = sheets(scale, local);
  overSheets(state, s, [&](const SheetCase& c) {
    uint8_t ok = 0;
    if (local)
      topo::ParseNomenLocal(scale, c.nomen, ok);
    else
      topo::ParseNomen(scale, c.nomen, ok);
    benchmark::DoNotOptimize(ok);
  });
}

// PROJ's forward of a sheet's four corners, the work that the parsers stand for.
void BM_ProjForwardCorners(benchmark::State& state) {
  const auto s = sheets(static_cast<int32_t>(state.range(0)), state.range(1) != 0);
  PJ* pj = tmerc();
  overSheets(state, s, [&](const SheetCase& c) {
    for (double b : {c.south, c.north})
      for (double l : {c.west, c.east}) {
        PJ_COORD r = proj_trans(pj, PJ_FWD, proj_coord(l, b, 0, 0));
        benchmark::DoNotOptimize(r);
      }
  });
}

// Grid frames: 1:10 000 and 1:25 000 sheets round the axial meridian in latitude and
// longitude, a 1000 m step.
struct Frame {
  std::vector<topo::RDn> corners;  // NW, NE, SE, SW
  size_t ends = 0;                 // the line ends SetkaVysot gives for it
};

const std::vector<Frame>& frames() {
  static const std::vector<Frame> all = [] {
    std::mt19937_64 rng(41);
    std::uniform_real_distribution<double> b(35.0, 62.0), l(-3.0, 2.8);
    std::vector<Frame> f(1000);
    topo::VMode = 2;
    topo::VL0 = kL0;
    for (size_t i = 0; i < f.size(); ++i) {
      const double h = (i % 2 ? 5.0 : 2.5) / 60, w = (i % 2 ? 7.5 : 3.75) / 60;
      const double s = b(rng), west = l(rng);
      f[i].corners = {{(s + h) * kDeg, kL0 + west * kDeg},
                      {(s + h) * kDeg, kL0 + (west + w) * kDeg},
                      {s * kDeg, kL0 + (west + w) * kDeg},
                      {s * kDeg, kL0 + west * kDeg}};
      std::vector<topo::RDn> W, E, N, S;
      SetkaVysot(1000, f[i].corners, W, E, N, S);
      f[i].ends = E.size() * 2 + N.size() * 2;
    }
    return f;
  }();
  return all;
}

void BM_SetkaVysot(benchmark::State& state) {
  const auto& f = frames();
  topo::VMode = 2;
  topo::VL0 = kL0;
  std::vector<topo::RDn> W, E, N, S;
  size_t i = 0;
  for (auto _ : state) {
    SetkaVysot(1000, f[i].corners, W, E, N, S);
    benchmark::DoNotOptimize(S.data());
    i = (i + 1) % f.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// PROJ's forward of each frame's four corners and of as many points as it has line ends.
void BM_ProjForwardFrame(benchmark::State& state) {
  const auto& f = frames();
  PJ* pj = tmerc();
  size_t i = 0;
  for (auto _ : state) {
    const Frame& fr = f[i];
    const size_t n = 4 + fr.ends;
    for (size_t k = 0; k < n; ++k) {
      const topo::RDn& c = fr.corners[k % 4];
      PJ_COORD r =
          proj_trans(pj, PJ_FWD, proj_coord(c.Y + 1e-5 * static_cast<double>(k), c.X, 0, 0));
      benchmark::DoNotOptimize(r);
    }
    i = (i + 1) % f.size();
  }
  state.SetItemsProcessed(state.iterations());
}

// The distance sort at growing sizes, with ties (points on a small integer grid).
void BM_SortMaxT(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  std::mt19937_64 rng(5);
  std::uniform_int_distribution<int> c(-1000, 1000);
  std::vector<topo::RPoint24> base(n);
  for (auto& p : base) p = {static_cast<double>(c(rng)), static_cast<double>(c(rng)), {}};
  std::vector<topo::RPoint24> a;
  for (auto _ : state) {
    state.PauseTiming();
    a = base;
    state.ResumeTiming();
    topo::SortMaxT(static_cast<int32_t>(n), a);
    benchmark::DoNotOptimize(a.data());
  }
  state.SetComplexityN(static_cast<int64_t>(n));
}

BENCHMARK(BM_Mblxy);
BENCHMARK(BM_ProjForward);
BENCHMARK(BM_MblxyLiteral);
BENCHMARK(BM_Mxybl);
BENCHMARK(BM_ProjInverse);
BENCHMARK(BM_MxyblLiteral);
BENCHMARK(BM_Bessel);
BENCHMARK(BM_GeodesicInverse);
BENCHMARK(BM_BesselLiteral);
BENCHMARK(BM_BLMap)->Arg(1000)->Arg(200)->Arg(100)->Arg(10)->Arg(2);
BENCHMARK(BM_ParseNomen)->Args({100000, 0})->Args({10000, 0})->Args({100000, 1})->Args({10000, 1});
BENCHMARK(BM_ProjForwardCorners)
    ->Args({100000, 0})
    ->Args({10000, 0})
    ->Args({100000, 1})
    ->Args({10000, 1});
BENCHMARK(BM_SetkaVysot);
BENCHMARK(BM_ProjForwardFrame);
BENCHMARK(BM_SortMaxT)
    ->RangeMultiplier(10)
    ->Range(1000, 1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

void ratio(const bench::BestTimes& r, const char* what, const std::string& a,
           const std::string& b) {
  const double x = r.ns(a), y = r.ns(b);
  if (x < 0 || y <= 0) return;
  std::printf("%-44s %8.2f  (%.0f ns / %.0f ns)\n", what, x / y, x, y);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  bench::BestTimes rec;
  benchmark::RunSpecifiedBenchmarks(&rec);
  std::printf("\nratios, best of the repetitions (aim <= 1.0)\n");
  for (const char* m : {"1000", "100", "10", "2"})
    ratio(rec, (std::string("BLMap 1:") + m + " 000 / PROJ forward").c_str(),
          std::string("BM_BLMap/") + m, "BM_ProjForward");
  ratio(rec, "ParseNomen 1:100 000 / PROJ 4 corners", "BM_ParseNomen/100000/0",
        "BM_ProjForwardCorners/100000/0");
  ratio(rec, "ParseNomen 1:10 000 / PROJ 4 corners", "BM_ParseNomen/10000/0",
        "BM_ProjForwardCorners/10000/0");
  ratio(rec, "ParseNomenLocal 1:100 000 / PROJ 4 corners", "BM_ParseNomen/100000/1",
        "BM_ProjForwardCorners/100000/1");
  ratio(rec, "ParseNomenLocal 1:10 000 / PROJ 4 corners", "BM_ParseNomen/10000/1",
        "BM_ProjForwardCorners/10000/1");
  ratio(rec, "SetkaVysot / PROJ corners and line ends", "BM_SetkaVysot", "BM_ProjForwardFrame");
  ratio(rec, "SortMaxT 1e6 / 1e5 points (10 is linear)", "BM_SortMaxT/1000000",
        "BM_SortMaxT/100000");
  benchmark::Shutdown();
  return 0;
}
