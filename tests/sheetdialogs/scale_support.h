// A copy of the built dialog plug-in of its own: its module variables start at zero,
// as when the editor has just loaded it (the plug-in itself cannot be unloaded and
// loaded again within one process).
#pragma once

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "plugins.h"

namespace sheettest {

class FreshPlugin {
 public:
  explicit FreshPlugin(const std::filesystem::path& folder) {
    const std::filesystem::path copy = folder / "SheetdialogsFresh.so";
    std::filesystem::copy_file(topotest::binDir() + "Sheetdialogs.so", copy,
                               std::filesystem::copy_options::overwrite_existing);
    handle_ = dlopen(copy.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) ADD_FAILURE() << "dlopen " << copy << ": " << dlerror();
  }
  template <class F>
  F* fn(const char* name) const {
    return handle_ == nullptr ? nullptr : reinterpret_cast<F*>(dlsym(handle_, name));
  }

 private:
  void* handle_ = nullptr;  // kept loaded: a plug-in with Qt forms is never unloaded
};

}  // namespace sheettest
