// The error family that reaches the host: faults of real arithmetic, text that is not
// a number, and files that cannot be opened, read or written. The classes keep default
// visibility so that their type identity is compared by name: a host catches
// topo::MathError thrown inside a plug-in, although each plug-in has its own hidden copy
// of this code.
#pragma once

#include <stdexcept>
#include <string>

#define TOPO_SHARED_TYPE __attribute__((visibility("default")))

namespace topo {

class TOPO_SHARED_TYPE MathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TOPO_SHARED_TYPE ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class TOPO_SHARED_TYPE InOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace topo
