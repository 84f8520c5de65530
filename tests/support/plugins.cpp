#include "plugins.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace topotest {

std::string binDir() { return std::string(TOPO_BIN_DIR) + "/"; }

Loaded::Loaded(const std::string& file) {
  const std::string path = binDir() + file;
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error("dlopen " + path + ": " + dlerror());
}

Loaded::~Loaded() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* Loaded::sym(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace topotest
