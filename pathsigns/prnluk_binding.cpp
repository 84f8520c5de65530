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

using PrnLukFn = void(Canvas&, int32_t, int32_t, int32_t);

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

// Holds the module for the length of one call, so that the host cannot unload it under
// the running PrnLuk; RTLD_NOLOAD only takes a reference to a module already loaded.
class Lookup {
 public:
  Lookup() {
    if (hPointsigns >= 32) {
      fn_ = reinterpret_cast<PrnLukFn*>(findSymbol(hPointsigns, "PrnLuk"));
      return;
    }
    const std::string path = loadedPointsigns();
    if (path.empty()) return;
    held_ = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (held_ != nullptr) fn_ = reinterpret_cast<PrnLukFn*>(dlsym(held_, "PrnLuk"));
  }
  ~Lookup() {
    if (held_ != nullptr) dlclose(held_);
  }
  Lookup(const Lookup&) = delete;
  Lookup& operator=(const Lookup&) = delete;

  PrnLukFn* fn() const { return fn_; }

 private:
  void* held_ = nullptr;
  PrnLukFn* fn_ = nullptr;
};

}  // namespace

void CallPrnLuk(Canvas& Canvas, int32_t X, int32_t Y, int32_t R) {
  const Lookup lookup;
  if (lookup.fn() == nullptr) {
    showMessage("Нет процедуры PrnLuk");
    return;
  }
  try {
    lookup.fn()(Canvas, X, Y, R);
  } catch (...) {
    // A failing marker must not end the line that the host asked for.
  }
}

}  // namespace topo::path
