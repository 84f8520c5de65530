// The shared maths side by side with the outside libraries, on the same points:
// Mblxy and Mxybl against PROJ's transverse Mercator (Krasovsky, scale 1, no false
// easting), Bessel against GeographicLib's geodesic inverse, the literal evaluations
// that the tests hold the fast forms to, and BLMap at every scale.
#include <benchmark/benchmark.h>
#include <proj.h>

#include <GeographicLib/Geodesic.hpp>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "dmatemat.h"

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

}  // namespace

BENCHMARK_MAIN();
