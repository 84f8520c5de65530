// The small linear solver: elimination without pivoting on 80-bit reals, refined by up
// to two more solves on the residual.
#include <cmath>
#include <string>

#include "dmatemat.h"
#include "numbers/numbers.h"

namespace topo {

namespace {
constexpr int kSolves = 3;
constexpr long double kResidual = 1e-9L;

// The elimination for n unknowns, kN of them when kN is not 0: the two of every
// crossing of lines then run as unrolled code, with the same operations in the same
// order. Only the
// first n rows and columns are read, and only the first n elements of X written.
template <int kN>
void solve(int count, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
  const int n = kN > 0 ? kN : count;
  TMatrix5 a;
  TVector5 b;
  double a0[5][5], b0[5];
  for (int i = 0; i < n; ++i) {
    for (int j = 0; j < n; ++j) {
      a[i][j] = A[i][j];
      a0[i][j] = static_cast<double>(A[i][j]);
    }
    b[i] = Bv[i];
    b0[i] = static_cast<double>(Bv[i]);
    X[i] = 0;
  }
  for (int solve = 1;; ++solve) {
    for (int k = 0; k < n - 1; ++k) {
      for (int i = k + 1; i < n; ++i) {
        const double m = static_cast<double>(divide(a[i][k], a[k][k]));
        a[i][k] = 0;
        for (int j = k + 1; j < n; ++j) a[i][j] = a[i][j] - a[k][j] * m;
        b[i] = b[i] - b[k] * m;
      }
    }
    if (n > 0) b[n - 1] = divide(b[n - 1], a[n - 1][n - 1]);
    for (int k = n - 2; k >= 0; --k) {
      double s = 0;
      for (int j = k + 1; j < n; ++j) s = static_cast<double>(s + a[k][j] * b[j]);
      b[k] = divide(b[k] - s, a[k][k]);
    }
    for (int i = 0; i < n; ++i) {
      X[i] = X[i] + b[i];
      for (int j = 0; j < n; ++j) a[i][j] = a0[i][j];
      double s = 0;
      for (int j = 0; j < n; ++j) s = static_cast<double>(s + b[j] * a0[i][j]);
      b0[i] = static_cast<double>(b0[i] - s);
    }
    bool small = true;
    for (int i = 0; i < n; ++i) {
      b[i] = b0[i];
      if (std::fabs(b0[i]) > kResidual) small = false;
    }
    if (solve == kSolves || small) break;
  }
}

}  // namespace

void MGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
  if (N > 5)
    throw MathError("MGAUSS: " + std::to_string(N) + " unknowns; at most 5 fit the matrix");
  if (N == 2)
    solve<2>(N, A, Bv, X);
  else
    solve<0>(N, A, Bv, X);
}

}  // namespace topo
