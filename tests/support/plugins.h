// Loading the built plug-ins in tests, the way a host does.
#pragma once

#include <string>

namespace topotest {

// The build's bin/ folder, with its trailing slash.
std::string binDir();

// A plug-in opened with dlopen from bin/ and closed at the end of the scope.
class Loaded {
 public:
  explicit Loaded(const std::string& file);
  ~Loaded();
  Loaded(const Loaded&) = delete;
  Loaded& operator=(const Loaded&) = delete;
  void* handle() const { return handle_; }
  void* sym(const std::string& name) const;
  template <class F>
  F* fn(const std::string& name) const {
    return reinterpret_cast<F*>(sym(name));
  }

 private:
  void* handle_ = nullptr;
};

}  // namespace topotest
