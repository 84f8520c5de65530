#include "point_records.h"

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>
#include <utility>

#include "dmatemat.h"
#include "numbers/errors.h"

namespace {

void needElements(const std::vector<topo::RDn>& a, size_t n, const char* routine) {
  if (a.size() < n)
    throw topo::RangeError(std::string(routine) + ": the array holds " + std::to_string(a.size()) +
                            " points, " + std::to_string(n) + " are needed");
}

}  // namespace

void DnRec(double X, double Y, double R, std::vector<topo::RDn>& Q) {
  needElements(Q, topo::kRecordCorners, "DnRec");
  Q[0] = {X + R, Y - R};
  Q[1] = {X + R, Y + R};
  Q[2] = {X - R, Y + R};
  Q[3] = {X - R, Y - R};
}

void RDN(double X1, double X2, double Y1, double Y2, double W, std::vector<topo::RDn>& Q) {
  needElements(Q, topo::kRecordCorners, "RDN");
  double len = 0.0, a = 0.0;
  topo::Dirug(X1, X2, Y1, Y2, len, a);
  // Turning the NoDirection value as an angle would give a band in an arbitrary
  // orientation; a point is taken as the limit of a short segment along +X instead.
  if (a == topo::NoDirection) a = 0.0;
  const double side = a - std::numbers::pi / 2;
  const double dx = W * std::cos(side);
  const double dy = W * std::sin(side);
  Q[0] = {X1 + dx, Y1 + dy};
  Q[1] = {X2 + dx, Y2 + dy};
  Q[2] = {X2 - dx, Y2 - dy};
  Q[3] = {X1 - dx, Y1 - dy};
}

void SortMaxH(std::vector<topo::RDn>& A) {
  needElements(A, topo::kSortMaxHCount, "SortMaxH");
  // Nine full passes of neighbour exchanges: stable, and the same order as ever even
  // where an X is not a number (it is never exchanged).
  for (size_t pass = 1; pass < topo::kSortMaxHCount; ++pass)
    for (size_t i = 1; i < topo::kSortMaxHCount; ++i)
      if (A[i].X < A[i - 1].X) std::swap(A[i], A[i - 1]);
}
