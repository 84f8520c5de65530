// Running a program of the build (topohost) as a child process, the way a user runs it:
// its arguments without a shell, an environment of the test's choice, its own current
// folder, and what it writes to stdout and stderr kept apart. Also copies of topohost
// with a chosen set of plug-ins, beside it or in the installed layout.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace topotest {

struct RunResult {
  bool exited = false;  // ended by exit (else by a signal, or killed after the time out)
  int exitCode = -1;
  int signal = 0;  // the signal that ended it, when not exited
  bool timedOut = false;
  std::string out, err;
};

struct RunOptions {
  std::vector<std::string> args;
  // Variables set (a value) or removed (nullopt) in the child's copy of the environment.
  std::vector<std::pair<std::string, std::optional<std::string>>> env;
  std::string cwd;  // empty: the test's own
  int timeoutSeconds = 60;
  // Stderr on a terminal (a pseudo-terminal that the test reads) instead of a pipe.
  bool stderrOnTerminal = false;
  // Called about every 20 ms while the child runs, with its process id.
  std::function<void(pid_t)> whileRunning;
};

// Runs Program (an absolute path) with Options; the child is killed when it outlives the
// time out.
RunResult runProgram(const std::string& program, const RunOptions& options);

// "exit 1", "signal 11", "timed out" and both outputs, for failure messages.
std::string describe(const RunResult& r);

// The two locales a run is tried in: the C locale, and the users' one with the decimal
// comma.
inline const std::vector<std::string>& runLocales() {
  static const std::vector<std::string> locales = {"C", "ru_RU.UTF-8"};
  return locales;
}

// A fresh folder below the temporary folder, removed with everything in it at the end.
class ScratchDir {
 public:
  explicit ScratchDir(const std::string& tag);
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// topohost copied out of the build with the plug-ins named, in a scratch folder: beside
// it (Flat, as in the build) or in ../lib/topokit (Installed, as `cmake --install`
// lays them out). Its program folder then holds nothing but what the test put there.
class HostCopy {
 public:
  enum class Layout { Flat, Installed };
  HostCopy(Layout layout, const std::vector<std::string>& plugins);
  const std::filesystem::path& root() const { return dir_.path(); }
  std::filesystem::path program() const;
  std::filesystem::path pluginFolder() const;

 private:
  ScratchDir dir_;
  Layout layout_;
};

}  // namespace topotest
