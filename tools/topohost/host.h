// topohost: the stand-in for the map editor. It loads the plug-ins the way the editor
// does (dlopen and dlsym by name, never by linking) and drives them from the command
// line. Each command lives in a file of its own, which gives its name, usage line and
// code through one function below; main's table lists them all.
#pragma once

#include <signal.h>
// The plug-ins' exports with their declared types and names, for every lookup.
#include <topokit/geocalc.h>
#include <topokit/pathsigns.h>
#include <topokit/pointsigns.h>
#include <topokit/reliefgrid.h>
#include <topokit/screensigns.h>
#include <topokit/sheetdialogs.h>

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

// The commands, one function each, defined in the cmd_*.cpp files and listed in main's
// table (a command missing from the table is not reachable, which the help test shows).
Command gkCommand();
Command geoCommand();
Command inverseCommand();
Command sheetCommand();
Command trapCommand();
Command trapTextCommand();
Command gridCommand();
Command orientCommand();
Command orientdlgCommand();
Command sheetformCommand();
Command printCommand();
Command coloursCommand();
Command coloursTextCommand();
Command fontsCommand();
Command layersCommand();
Command regionsCommand();
Command rtfTextCommand();
Command reliefCommand();
Command reliefSquareCommand();
Command reliefBandCommand();
Command catalogueCommand();
Command arrowsCommand();
Command singlesCommand();
Command linesCommand();
Command walkersCommand();
Command polesCommand();
Command bandsCommand();
Command screenCommand();

// The path of the plug-in File: beside topohost (the build), else in ../lib/topokit/
// from topohost's folder (an installed topohost); Failure when it is in neither.
std::string pluginPath(const std::string& file);

// A plug-in of the plug-in folder, loaded with dlopen and closed on destruction. An
// exception that leaves the scope of a Plugin keeps its module loaded until main has
// copied the message (closeKeptPlugins): the exception object may be the plug-in's own,
// whose code (what() and the destructor among it) goes with the module.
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
  void* handle() const { return handle_; }

 private:
  std::string file_;
  void* handle_ = nullptr;
  int unwinding_ = 0;  // exceptions in flight when it was loaded
};

// Closes the modules that Plugins kept for an exception in flight; main calls it once the
// exception is handled.
void closeKeptPlugins();

// Reports progress of a long run on stderr ("name: 12/40"): redrawn in place on a
// terminal, else a line now and then and the last one.
void progress(const std::string& what, size_t done, size_t total);

// Whether Qt's platform has a screen to show a dialog on (the offscreen and minimal
// platforms have none). topohost runs offscreen when no display is set.
bool hasScreen();

// Paths that the run creates for itself (sample files, their folders) and that are
// removed even when the run is cut short by SIGINT, SIGTERM or SIGHUP: mark one before
// it is created, unmark it once it has been removed. On a signal the marked paths go
// in the reverse order of their marking (so files before the folders that hold them).
void removeOnInterrupt(const std::string& path);
void unmarkOnInterrupt(const std::string& path);
// Holds SIGINT, SIGTERM and SIGHUP back while it lives (on every thread), so that a file
// is not left half-written (or its temporary file behind) by a signal during its
// writing; the signal takes effect when the last hold ends.
class SignalsHeld {
 public:
  SignalsHeld();
  ~SignalsHeld();
  SignalsHeld(const SignalsHeld&) = delete;
  SignalsHeld& operator=(const SignalsHeld&) = delete;

 private:
  sigset_t old_{};
};

}  // namespace topohost
