/*
 * Forwards the crossings, the polygon tests and the distance sort. The crossing routines answer
 * through reference arguments, with Found telling whether the rest is set; the polygon tests
 * return their answer directly.
 */
#include "maths_exports.h"

void Line2Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t X3, int32_t Y3,
                  int32_t X4, int32_t Y4, int32_t& X, int32_t& Y, bool& Found) {
  topo::Line2Croiser(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, Found);
}

void Croiser(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2, int32_t Px, int32_t Py, double Tol,
             bool& Found) {
  topo::Croiser(X1, Y1, X2, Y2, Px, Py, Tol, Found);
}

void DoisLine(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
              double Y4, double& X, double& Y, bool& Found) {
  topo::DoisLine(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, Found);
}

void CroiserNaz(double X1, double Y1, double X2, double Y2, double& Px, double& Py, double Tol,
                bool& Found) {
  topo::CroiserNaz(X1, Y1, X2, Y2, Px, Py, Tol, Found);
}

void DoisLineA(double X1, double Y1, double X2, double Y2, double X3, double Y3, double X4,
               double Y4, double& X, double& Y, bool& Found) {
  topo::DoisLineA(X1, Y1, X2, Y2, X3, Y3, X4, Y4, X, Y, Found);
}

// Not interchangeable with Bounded: this test drops the signs, so (-5, 3) and (5, 3) get the same
// answer.
bool BoundedD(double X, double Y, std::span<const topo::RDn> P) { return topo::BoundedD(X, Y, P); }

bool Bounded(int32_t X, int32_t Y, std::span<const topo::RNn> P) { return topo::Bounded(X, Y, P); }

// The span refers to the caller's points, so they are reordered in place.
void SortMaxT(int32_t N, std::span<topo::RPoint24> A) { topo::SortMaxT(N, A); }
