#include "helpmat.h"

#include <topokit/geocalc.h>

#include <exception>
#include <string>

#include "loader/dynlib.h"
#include "ui/message.h"

namespace topo {

ModuleHandle hGeocalc = 0;

namespace {

// The types that Geocalc declares for its exports.
using MxyblFn = topokit::MxyblFn;
using MblxyFn = topokit::MblxyFn;
using Rad2Fn = topokit::Rad2Fn;
using Gra2Fn = topokit::Gra2Fn;
using MGaussFn = topokit::MGAUSSFn;

// The function Name of Geocalc, or nullptr after showing Missing.
template <class F>
F* lookup(const char* name, const char* missing) {
  auto* f = reinterpret_cast<F*>(findSymbol(hGeocalc, name));
  if (f == nullptr) showMessage(missing);
  return f;
}

// The bound function's faults stay inside the binding, as the callers expect.
template <class Call>
void swallow(Call&& call) {
  try {
    call();
  } catch (...) {
  }
}

}  // namespace

void loadGeocalc() {
  if (!LoadLib(hGeocalc, "Geocalc.so")) {
    showMessage("Не загружена Geocalc.so");
    FreeLib(hGeocalc);
  }
}

void freeGeocalc() { FreeLib(hGeocalc); }

void CallMxybl(double& B, double& L, double X, double Y) {
  if (auto* f = lookup<MxyblFn>("Mxybl", "Нет Procedure Mxybl")) swallow([&] { f(X, Y, B, L); });
}

void CallMblxy(double& X, double& Y, double B, double L, double L0) {
  if (auto* f = lookup<MblxyFn>("Mblxy", "Нет Procedure Mblxy"))
    swallow([&] { f(B, L, L0, X, Y); });
}

double CallRad2(double Deg, double Min, double Sec) {
  double result = 0.0;
  if (auto* f = lookup<Rad2Fn>("Rad2", "Нет Function Rad2"))
    swallow([&] { result = f(Deg, Min, Sec); });
  return result;
}

void CallGra2(double& Deg, double& Min, double& Sec, double R) {
  if (auto* f = lookup<Gra2Fn>("Gra2", "Нет Procedure Gra2")) swallow([&] { f(R, Deg, Min, Sec); });
}

void CallMGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
  if (auto* f = lookup<MGaussFn>("MGAUSS", "Нет Procedure MGAUSS")) {
    const TMatrix5 a = A;
    const TVector5 b = Bv;
    swallow([&] { f(N, a, b, X); });
  }
}

}  // namespace topo
