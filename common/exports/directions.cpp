/*
 * Forwards directions, distances, areas and coordinate texts without checks of its own, so
 * MathError and RangeError pass through to the caller.
 */
#include "maths_exports.h"

void Dirug(double X1, double X2, double Y1, double Y2, double& Len, double& Angle) {
  topo::Dirug(X1, X2, Y1, Y2, Len, Angle);
}

double Distanse(double X1, double Y1, double X2, double Y2, uint8_t Screen) {
  return topo::Distanse(X1, Y1, X2, Y2, Screen);
}

double GeoDistanse(double X1, double Y1, double X2, double Y2) {
  return topo::GeoDistanse(X1, Y1, X2, Y2);
}

// Three points take a vector of at least four elements, as counting starts at P[1].
double Area(std::vector<topo::RDn>& P, int32_t N) { return topo::Area(P, N); }

void Cnv(int32_t& X1, int32_t& Y1, int32_t& X2, int32_t& Y2) { topo::Cnv(X1, Y1, X2, Y2); }

void GeoKor1(std::string& S, int32_t Px, int32_t Py) { topo::GeoKor1(S, Px, Py); }

void GeoKor2(std::string& S, double B, double L) { topo::GeoKor2(S, B, L); }
