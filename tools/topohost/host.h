// topohost: the stand-in for the map editor. It loads the plug-ins the way the editor
// does (dlopen and dlsym by name, never by linking) and drives them from the command
// line. Each command lives in a file of its own and registers itself here.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace topohost {

// A failure that ends the command with a message and a non-zero exit.
class Failure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Command {
  std::string name;
  std::string usage;  // "name ARGS: what it does"
  std::function<int(const std::vector<std::string>& args)> run;
};

bool registerCommand(Command command);

// A plug-in of the program's folder, loaded with dlopen and closed on destruction.
class Plugin {
 public:
  explicit Plugin(const std::string& file);  // "Pointsigns.so"; Failure when missing
  ~Plugin();
  Plugin(const Plugin&) = delete;
  Plugin& operator=(const Plugin&) = delete;

  void* symbol(const std::string& name) const;  // Failure when the export is missing
  template <class F>
  F* fn(const std::string& name) const {
    return reinterpret_cast<F*>(symbol(name));
  }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  void* handle_ = nullptr;
};

// Reports progress of a long run on stderr ("name: 12/40").
void progress(const std::string& what, size_t done, size_t total);

}  // namespace topohost
