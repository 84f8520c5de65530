#include "helpmat.h"

#include <topokit/geocalc.h>

#include <array>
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

enum Function { kMxybl, kMblxy, kRad2, kGra2, kMGauss, kFunctions };

struct Binding {
  const char* name;
  const char* missing;
};
constexpr std::array<Binding, kFunctions> kBindings = {{
    {"Mxybl", "Нет Procedure Mxybl"},
    {"Mblxy", "Нет Procedure Mblxy"},
    {"Rad2", "Нет Function Rad2"},
    {"Gra2", "Нет Procedure Gra2"},
    {"MGAUSS", "Нет Procedure MGAUSS"},
}};

// What the binding has said about each missing function since Geocalc was last loaded
// or freed: its message is shown once, not at every lookup that finds nothing.
std::array<bool, kFunctions> said{};

// The addresses found during the outermost GeocalcCall, for the handle they were found
// in; outside a call nothing is kept.
struct Found {
  bool active = false;
  ModuleHandle handle = 0;
  std::array<bool, kFunctions> looked{};
  std::array<void*, kFunctions> address{};
};
Found found;

size_t lookups = 0;

void* lookupAddress(Function fn) {
  if (found.active && found.handle == hGeocalc && found.looked[fn]) return found.address[fn];
  ++lookups;
  void* address = findSymbol(hGeocalc, kBindings[fn].name);
  if (found.active) {
    if (found.handle != hGeocalc) {
      found.looked = {};
      found.handle = hGeocalc;
    }
    found.looked[fn] = true;
    found.address[fn] = address;
  }
  if (address == nullptr && !said[fn]) {
    said[fn] = true;
    showMessage(kBindings[fn].missing);
  }
  return address;
}

// The function Fn of Geocalc, or nullptr after its message.
template <class F>
F* lookup(Function fn) {
  return reinterpret_cast<F*>(lookupAddress(fn));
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

GeocalcCall::GeocalcCall() : outer_(!found.active) {
  if (outer_) found = Found{true, hGeocalc, {}, {}};
}

GeocalcCall::~GeocalcCall() {
  if (outer_) found = Found{};
}

size_t geocalcLookups() { return lookups; }

void loadGeocalc() {
  said = {};
  found.looked = {};
  if (!LoadLib(hGeocalc, "Geocalc.so")) {
    showMessage("Не загружена Geocalc.so");
    FreeLib(hGeocalc);
  }
}

void freeGeocalc() {
  FreeLib(hGeocalc);
  said = {};
  found.looked = {};
}

void CallMxybl(double& B, double& L, double X, double Y) {
  if (auto* f = lookup<MxyblFn>(kMxybl)) swallow([&] { f(X, Y, B, L); });
}

void CallMblxy(double& X, double& Y, double B, double L, double L0) {
  if (auto* f = lookup<MblxyFn>(kMblxy)) swallow([&] { f(B, L, L0, X, Y); });
}

double CallRad2(double Deg, double Min, double Sec) {
  double result = 0.0;
  if (auto* f = lookup<Rad2Fn>(kRad2)) swallow([&] { result = f(Deg, Min, Sec); });
  return result;
}

void CallGra2(double& Deg, double& Min, double& Sec, double R) {
  if (auto* f = lookup<Gra2Fn>(kGra2)) swallow([&] { f(R, Deg, Min, Sec); });
}

void CallMGAUSS(uint8_t N, const TMatrix5& A, const TVector5& Bv, TVector5& X) {
  if (auto* f = lookup<MGaussFn>(kMGauss)) {
    const TMatrix5 a = A;
    const TVector5 b = Bv;
    swallow([&] { f(N, a, b, X); });
  }
}

}  // namespace topo
