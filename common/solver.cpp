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

// The elimination for n unknowns. Only the first n rows and columns are read, and only
// the first n elements of X written.
void solve(int n, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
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

Pivots2 pivots2(long double a00, long double a01, long double a10, long double a11) {
  const double m = static_cast<double>(divide(a10, a00));
  return {a00, a01, a11 - a01 * m, m};
}

void solve2(const Pivots2& first, const double (&a0)[2][2], Pivots2& later, bool& haveLater,
            long double b0, long double b1, TVector5& X) {
  double r0 = static_cast<double>(b0), r1 = static_cast<double>(b1);
  X[0] = X[1] = 0;
  // One solve with pivots P on the right side b0, b1; false when the residual it leaves
  // is small enough to stop.
  const auto once = [&](const Pivots2& p) {
    b1 = b1 - b0 * p.m;
    b1 = divide(b1, p.a11);
    const double s = static_cast<double>(0.0 + p.a01 * b1);
    b0 = divide(b0 - s, p.a00);
    X[0] = X[0] + b0;
    r0 = static_cast<double>(
        r0 - static_cast<double>(static_cast<double>(0.0 + b0 * a0[0][0]) + b1 * a0[0][1]));
    X[1] = X[1] + b1;
    r1 = static_cast<double>(
        r1 - static_cast<double>(static_cast<double>(0.0 + b0 * a0[1][0]) + b1 * a0[1][1]));
    b0 = r0;
    b1 = r1;
    return std::fabs(r0) > kResidual || std::fabs(r1) > kResidual;
  };
  static_assert(kSolves == 3);
  if (!once(first)) return;
  if (!haveLater) {
    later = pivots2(a0[0][0], a0[0][1], a0[1][0], a0[1][1]);
    haveLater = true;
  }
  if (once(later)) once(later);
}

void MGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
  if (N > 5)
    throw MathError("MGAUSS: " + std::to_string(N) + " unknowns; at most 5 fit the matrix");
  if (N == 2) {
    // The two unknowns of every crossing of lines: the same steps, split into those of
    // the matrix and those of the right side. X is 0 before the first division, as a
    // fault there leaves it.
    X[0] = X[1] = 0;
    const Pivots2 first = pivots2(A[0][0], A[0][1], A[1][0], A[1][1]);
    const double a0[2][2] = {{static_cast<double>(A[0][0]), static_cast<double>(A[0][1])},
                             {static_cast<double>(A[1][0]), static_cast<double>(A[1][1])}};
    Pivots2 later;
    bool haveLater = false;
    solve2(first, a0, later, haveLater, Bv[0], Bv[1], X);
  } else {
    solve(N, A, Bv, X);
  }
}

}  // namespace topo
