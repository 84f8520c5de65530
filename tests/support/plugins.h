// Loading the built plug-ins in tests, the way a host does: by name, typed by the
// installed headers (topokit::XFn with topokit::kX).
#pragma once

#include <topokit/lookup.h>

#include <string>
#include <vector>

namespace topotest {

// The build's bin/ folder, with its trailing slash.
std::string binDir();

// The names that the plug-in File of bin/ defines in its dynamic symbol table (what
// `nm -D --defined-only` lists), sorted; std::runtime_error when it is no ELF file.
std::vector<std::string> dynamicExports(const std::string& file);

// A plug-in opened with dlopen from bin/ and closed at the end of the scope.
class Loaded {
 public:
  explicit Loaded(const std::string& file);
  ~Loaded();
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  void* handle() const { return handle_; }
  void* sym(const std::string& name) const;
  // The export Name as a function of type F; nullptr when the plug-in lacks it.
  template <class F>
  F* fn(const std::string& name) const {
    return topokit::lookup<F>(handle_, name.c_str());
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace topotest
