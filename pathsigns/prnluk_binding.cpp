#include "prnluk_binding.h"

#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

#include "loader/dynlib.h"
#include "ui/message.h"

namespace topo::path {

ModuleHandle hPointsigns = 0;

namespace {

constexpr const char* kPointsignsFile = "Pointsigns.so";

// The path under which the process loaded the point-symbol library, or empty.
std::string loadedPointsigns() {
  std::string found;
  dl_iterate_phdr(
      [](dl_phdr_info* info, size_t, void* data) -> int {
        const char* name = info->dlpi_name;
        if (name == nullptr || *name == '\0') return 0;
        const char* slash = std::strrchr(name, '/');
        if (std::strcmp(slash ? slash + 1 : name, kPointsignsFile) != 0) return 0;
        *static_cast<std::string*>(data) = name;
        return 1;
      },
      &found);
  return found;
}

}  // namespace

PrnLukBinding::~PrnLukBinding() {
  if (held_ != nullptr) dlclose(held_);
}

// RTLD_NOLOAD only takes a reference to a module already loaded.
void PrnLukBinding::lookUp() {
  looked_ = true;
  if (hPointsigns >= 32) {
    fn_ = reinterpret_cast<Fn*>(findSymbol(hPointsigns, "PrnLuk"));
    return;
  }
  const std::string path = loadedPointsigns();
  if (path.empty()) return;
  held_ = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
  if (held_ != nullptr) fn_ = reinterpret_cast<Fn*>(dlsym(held_, "PrnLuk"));
}

void PrnLukBinding::draw(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  if (!looked_) lookUp();
  if (fn_ == nullptr) {
    showMessage("Нет процедуры PrnLuk");
    return;
  }
  try {
    fn_(Canvas, X, Y, R);
  } catch (...) {
    // A failing marker must not end the line that the host asked for.
  }
}

void CallPrnLuk(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  PrnLukBinding binding;
  binding.draw(Canvas, X, Y, R);
}

}  // namespace topo::path
