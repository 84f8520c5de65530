// The error family that reaches the host: faults of real arithmetic, text that is not
// a number, and files that cannot be opened, read or written.
#pragma once

#include <stdexcept>
#include <string>

namespace topo {

class MathError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class ConvertError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InOutError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace topo
