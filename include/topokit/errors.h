// The errors that leave the plug-ins' exports. Every one of them is a topo::Error, so a
// host that catches topo::Error catches every fault a plug-in reports:
//
//   topo::MathError     a fault of real arithmetic: a zero divisor, a square root or arc
//                       sine outside its domain, a value that is not finite or does not
//                       fit an integer (a std::runtime_error)
//   topo::ConvertError  a text that is not a number, or a character that code page 1251
//                       cannot hold (a std::runtime_error)
//   topo::InOutError    a file that cannot be opened, read or written, with its path and
//                       the system's reason (a std::runtime_error)
//   topo::RangeError    an array shorter than the routine needs, or an index outside it;
//                       nothing is written then (a std::out_of_range)
//   topo::NoDisplayError  a dialog asked of a host that runs no Qt GUI application and
//                       has no display (a std::runtime_error)
//
// Each also keeps its standard base, so that a host that catches std::runtime_error,
// std::out_of_range or std::exception goes on catching what it caught before. topo::Error
// is not itself a std::exception (the standard base comes once, through the class of
// each error), so catching std::exception stays unambiguous.
//
// The exception object, its text and its type's code belong to the plug-in that raised
// it: copy the text (what()) before that plug-in is unloaded (dlclose), and let the
// exception go first. A text read after the unloading may point into memory that is gone.
//
// The classes have default visibility: each plug-in holds its own copy of them, and a
// type is then matched by its name, so that a host's catch of topo::MathError takes the
// one thrown inside any plug-in.
#pragma once

#include <stdexcept>
#include <string>

#define TOPOKIT_ERROR_TYPE __attribute__((visibility("default")))

namespace topo {

class TOPOKIT_ERROR_TYPE Error {
 public:
  virtual ~Error() = default;
  // The message: what went wrong, and where (a path, a routine's name, the input).
  virtual const char* what() const noexcept = 0;

 protected:
  Error() = default;
  Error(const Error&) = default;
  Error& operator=(const Error&) = default;
};

// An error of the family on the standard class Std, whose text it keeps.
template <class Std>
class TOPOKIT_ERROR_TYPE StdError : public Std, public Error {
 public:
  using Std::Std;
  const char* what() const noexcept override { return Std::what(); }
};

class TOPOKIT_ERROR_TYPE MathError : public StdError<std::runtime_error> {
 public:
  using StdError::StdError;
};
class TOPOKIT_ERROR_TYPE ConvertError : public StdError<std::runtime_error> {
 public:
  using StdError::StdError;
};
class TOPOKIT_ERROR_TYPE InOutError : public StdError<std::runtime_error> {
 public:
  using StdError::StdError;
};
class TOPOKIT_ERROR_TYPE RangeError : public StdError<std::out_of_range> {
 public:
  using StdError::StdError;
};
class TOPOKIT_ERROR_TYPE NoDisplayError : public StdError<std::runtime_error> {
 public:
  using StdError::StdError;
};

}  // namespace topo
