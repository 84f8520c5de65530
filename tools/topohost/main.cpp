#include <dlfcn.h>
#include <signal.h>
#include <sys/stat.h>
#include <topokit/version.h>
#include <unistd.h>

#include <QString>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <memory>
#include <vector>

#include "args.h"
#include "files/files.h"
#include "host.h"
#include "loader/dynlib.h"
#include "text/text.h"

namespace topohost {

namespace {

// Every command, in the order of the help list. One table, read by main: a command
// that is not here cannot be run, and nothing depends on the order in which the files'
// static objects come to life.
const std::vector<Command>& commands() {
  static const std::vector<Command> all = [] {
    std::vector<Command> c = {
        arrowsCommand(),      bandsCommand(),     catalogueCommand(),  coloursCommand(),
        coloursTextCommand(), fontsCommand(),     geoCommand(),        gkCommand(),
        gridCommand(),        inverseCommand(),   layersCommand(),     linesCommand(),
        orientCommand(),      orientdlgCommand(), polesCommand(),      printCommand(),
        regionsCommand(),     reliefCommand(),    reliefBandCommand(), reliefSquareCommand(),
        rtfTextCommand(),     screenCommand(),    sheetCommand(),      sheetformCommand(),
        singlesCommand(),     trapCommand(),      trapTextCommand(),   walkersCommand(),
    };
    std::sort(c.begin(), c.end(),
              [](const Command& a, const Command& b) { return a.name < b.name; });
    return c;
  }();
  return all;
}

const Command* findCommand(const std::string& name) {
  for (const Command& c : commands())
    if (c.name == name) return &c;
  return nullptr;
}

// The edit distance between two names (insertions, deletions, substitutions and swaps of
// neighbours), for the command a mistyped name most likely meant.
size_t editDistance(const std::string& a, const std::string& b) {
  const size_t n = a.size(), m = b.size();
  std::vector<std::vector<size_t>> d(n + 1, std::vector<size_t>(m + 1));
  for (size_t i = 0; i <= n; ++i) d[i][0] = i;
  for (size_t j = 0; j <= m; ++j) d[0][j] = j;
  for (size_t i = 1; i <= n; ++i)
    for (size_t j = 1; j <= m; ++j) {
      d[i][j] = std::min(
          {d[i - 1][j] + 1, d[i][j - 1] + 1, d[i - 1][j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1)});
      if (i > 1 && j > 1 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        d[i][j] = std::min(d[i][j], d[i - 2][j - 2] + 1);
    }
  return d[n][m];
}

// The command Name most likely meant: the nearest by edit distance, when it is near
// enough to be a slip (a third of the name, at least two edits); none otherwise.
const Command* nearestCommand(const std::string& name) {
  if (name.size() > 64) return nullptr;
  const Command* best = nullptr;
  size_t bestDistance = 0;
  for (const Command& c : commands()) {
    const size_t d = editDistance(name, c.name);
    if (best == nullptr || d < bestDistance) best = &c, bestDistance = d;
  }
  const size_t allowed = std::max<size_t>(2, name.size() / 3);
  return bestDistance <= allowed ? best : nullptr;
}

// The list of commands: asked for, on stdout with exit 0; after a wrong call, on stderr
// with exit 2.
int usage(std::FILE* out, int code) {
  std::fprintf(out,
               "usage: topohost COMMAND [ARGS]\n"
               "       topohost help [COMMAND] | --help | -h | --version | COMMAND --help\n"
               "\ncommands:\n");
  for (const Command& c : commands()) std::fprintf(out, "  %s\n", c.usage.c_str());
  return code;
}

// A name that is no command: the one it most likely meant, else where the list is.
int unknownCommand(const std::string& name) {
  std::string message = "topohost: unknown command '" + printable(topo::quoteInput(name)) + "'";
  if (const Command* near = nearestCommand(name))
    message += "; did you mean '" + near->name + "'?";
  else
    message += "; 'topohost help' lists the commands";
  std::fprintf(stderr, "%s\n", message.c_str());
  return 2;
}

// The usage line of one command, asked for ("topohost help gk", "topohost gk --help").
int commandUsage(const Command& c) {
  std::printf("usage: topohost %s\n", c.usage.c_str());
  return 0;
}

bool isHelp(const std::string& arg) { return arg == "-h" || arg == "--help" || arg == "help"; }

// Qt's platforms without a screen warn whenever a dialog asks for what they cannot do
// ("This plugin does not support raise()"); those lines say nothing about the run and
// are dropped, every other message goes out as Qt would print it.
QtMessageHandler qtDefault = nullptr;
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtWarningMsg && text.startsWith(QStringLiteral("This plugin does not support")))
    return;
  if (qtDefault != nullptr) qtDefault(type, context, text);
}

bool isSet(const char* variable) {
  const char* v = std::getenv(variable);
  return v != nullptr && *v != '\0';
}

// Qt reads its platform when it starts: without a display it runs offscreen, where a
// file can be drawn and a dialog shot, though none can wait for a click.
void chooseQtPlatform() {
  if (!isSet("QT_QPA_PLATFORM") && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY"))
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

// Qt wants a private runtime folder and warns on every run without one; give it the
// one it would fall back to, when that is ours, so that the output stays clean.
void quietRuntimeFolder() {
  if (std::getenv("XDG_RUNTIME_DIR") != nullptr) return;
  const std::string dir = "/tmp/runtime-" + std::to_string(::getuid());
  ::mkdir(dir.c_str(), 0700);
  struct stat st {};
  if (::lstat(dir.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
      (st.st_mode & 077) == 0)
    setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
}

// The paths to remove on a signal. The handler may run on any thread, at any moment:
// it reads only these slots, each set once to a string that is never freed.
constexpr size_t kMarkSlots = 64;
std::array<std::atomic<const char*>, kMarkSlots> marked{};
const int kCleanupSignals[] = {SIGINT, SIGTERM, SIGHUP};

// While a SignalsHeld lives, a signal that reaches another thread of the process (Qt
// has threads of its own, which the mask of this one does not cover) waits here.
std::atomic<int> heldDepth{0};
std::atomic<int> pendingSignal{0};

void removeMarkedAndDie(int sig) {
  for (size_t i = kMarkSlots; i-- > 0;) {
    const char* path = marked[i].load();
    if (path != nullptr && ::unlink(path) != 0) ::rmdir(path);
  }
  // The signal then ends the run as it would have without us.
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  ::sigaction(sig, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, sig);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(sig);
}

extern "C" void onCleanupSignal(int sig) {
  if (heldDepth.load() > 0) {
    pendingSignal.store(sig);
    return;
  }
  removeMarkedAndDie(sig);
}

void installCleanup() {
  static const bool installed = [] {
    struct sigaction sa {};
    sa.sa_handler = onCleanupSignal;
    sigemptyset(&sa.sa_mask);
    for (const int s : kCleanupSignals) sigaddset(&sa.sa_mask, s);
    for (const int s : kCleanupSignals) {
      struct sigaction old {};
      // A signal that the caller of topohost ignores stays ignored.
      if (sigaction(s, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
      sigaction(s, &sa, nullptr);
    }
    return true;
  }();
  (void)installed;
}

}  // namespace

namespace {

std::string installedPluginFolder() {
  namespace fs = std::filesystem;
  return (fs::path(topo::programFolder()) / ".." / "lib" / "topokit" / "").lexically_normal();
}

}  // namespace

std::string pluginPath(const std::string& file) {
  const std::string beside = topo::programFolder() + file;
  if (topo::FileExists(beside)) return beside;
  const std::string installed = installedPluginFolder() + file;
  if (topo::FileExists(installed)) return installed;
  throw Failure("Cannot find the plug-in " + file + " beside topohost (" + topo::programFolder() +
                ") or in " + installedPluginFolder());
}

Plugin::Plugin(const std::string& file) : file_(file), unwinding_(std::uncaught_exceptions()) {
  const std::string path = pluginPath(file);
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    throw Failure("Cannot load the plug-in " + path + ": " + (why ? why : "unknown error"));
  }
}

namespace {

// Modules whose Plugin went out of scope while an exception was on its way to main.
std::vector<void*>& keptModules() {
  static std::vector<void*> kept;
  return kept;
}

}  // namespace

Plugin::~Plugin() {
  if (handle_ == nullptr) return;
  // Unwinding: the exception on its way to main may be the plug-in's own, whose text,
  // type and destructor are the plug-in's code. The module stays until main has copied
  // the message.
  if (std::uncaught_exceptions() > unwinding_)
    keptModules().push_back(handle_);
  else
    dlclose(handle_);
}

void closeKeptPlugins() {
  for (auto it = keptModules().rbegin(); it != keptModules().rend(); ++it) dlclose(*it);
  keptModules().clear();
}

void* Plugin::symbol(const std::string& name) const {
  void* p = dlsym(handle_, name.c_str());
  if (p == nullptr) throw Failure("The plug-in " + file_ + " has no export \"" + name + "\"");
  return p;
}

void progress(const std::string& what, size_t done, size_t total) {
  static const bool terminal = ::isatty(STDERR_FILENO) == 1;
  if (terminal) {
    std::fprintf(stderr, "\r%s: %zu/%zu", what.c_str(), done, total);
    if (done == total) std::fprintf(stderr, "\n");
    std::fflush(stderr);
    return;
  }
  // A log keeps a line every few seconds, and the last.
  using Clock = std::chrono::steady_clock;
  constexpr auto kEvery = std::chrono::seconds(5);
  static std::string last;
  static Clock::time_point next{};
  const auto now = Clock::now();
  if (what != last) {
    last = what;
    next = now;
  }
  if (now < next && done != total) return;
  next = now + kEvery;
  std::fprintf(stderr, "%s: %zu/%zu\n", what.c_str(), done, total);
  std::fflush(stderr);
}

bool hasScreen() {
  const char* env = std::getenv("QT_QPA_PLATFORM");
  if (env == nullptr || *env == '\0') return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
  std::string platform(env);
  platform = platform.substr(0, platform.find(':'));
  return platform != "offscreen" && platform != "minimal" && platform != "minimalegl";
}

void removeOnInterrupt(const std::string& path) {
  installCleanup();
  // The copies live to the end of the process (a handler on another thread may still be
  // reading one that was unmarked), held here so that they are not lost memory.
  static auto* const copies = new std::vector<std::unique_ptr<char[]>>;
  copies->push_back(std::make_unique<char[]>(path.size() + 1));
  std::memcpy(copies->back().get(), path.c_str(), path.size() + 1);
  for (auto& slot : marked) {
    const char* empty = nullptr;
    if (slot.compare_exchange_strong(empty, copies->back().get())) return;
  }
  throw Failure("too many files to look after at once");
}

void unmarkOnInterrupt(const std::string& path) {
  for (size_t i = kMarkSlots; i-- > 0;) {
    const char* p = marked[i].load();
    // The string is not freed: the handler may be reading it on another thread.
    if (p != nullptr && path == p) {
      marked[i].store(nullptr);
      return;
    }
  }
}

SignalsHeld::SignalsHeld() {
  installCleanup();
  heldDepth.fetch_add(1);
  sigset_t set;
  sigemptyset(&set);
  for (const int s : kCleanupSignals) sigaddset(&set, s);
  pthread_sigmask(SIG_BLOCK, &set, &old_);
}

SignalsHeld::~SignalsHeld() {
  // A signal held back in this thread arrives as the mask goes, once no hold is left.
  if (heldDepth.fetch_sub(1) == 1) {
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
    if (const int sig = pendingSignal.exchange(0); sig != 0) removeMarkedAndDie(sig);
  } else {
    pthread_sigmask(SIG_SETMASK, &old_, nullptr);
  }
}

}  // namespace topohost

namespace {

// The text of a failure, as "topohost CMD: what is wrong". A message that names the
// command already (the plug-ins' own errors do not) keeps one mention of it.
std::string failureLine(const std::string& command, std::string message) {
  if (message.starts_with(command + ": ")) message.erase(0, command.size() + 2);
  return "topohost " + command + ": " + message;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace topohost;
  if (argc < 2) return usage(stderr, 2);
  const std::string name = argv[1];
  if (isHelp(name)) {
    if (argc == 3 && findCommand(argv[2]) != nullptr) return commandUsage(*findCommand(argv[2]));
    if (argc > 2) {
      std::fprintf(stderr, "topohost help: no command '%s' to tell about\n",
                   printable(topo::quoteInput(argv[2])).c_str());
      return usage(stderr, 2);
    }
    return usage(stdout, 0);
  }
  if (name == "--version") {
    std::printf("topohost %s\n", TOPOKIT_VERSION);
    return 0;
  }
  const Command* command = findCommand(name);
  if (command == nullptr) return unknownCommand(name);
  if (argc == 3 && (std::string(argv[2]) == "--help" || std::string(argv[2]) == "-h"))
    return commandUsage(*command);
  // The plug-ins, ColorLib.txt and the layer lists are found in topohost's own folder.
  // When that folder cannot be known (no /proc), the only folder left would be the
  // current one, which may be a map folder from someone else with a library planted in
  // it: topohost does not start.
  if (const std::string folder = topo::programFolder(); folder.empty() || folder[0] != '/') {
    std::fprintf(stderr,
                 "topohost %s: cannot tell which folder topohost runs from (/proc/self/exe "
                 "cannot be read), so it cannot find its plug-ins; it does not start\n",
                 name.c_str());
    return 1;
  }
  qtDefault = qInstallMessageHandler(quietPlatform);
  chooseQtPlatform();
  quietRuntimeFolder();
  std::vector<std::string> args(argv + 2, argv + argc);
  // Every error of every command ends here, and this is the one place that reads it: a
  // plug-in whose exception it is stays loaded (a Plugin keeps its module while an
  // exception leaves its scope) until the text is copied and the exception is gone.
  std::string message;
  try {
    const int code = command->run(args);
    closeKeptPlugins();
    return code;
  } catch (const std::exception& e) {
    message = e.what();
  } catch (...) {
    message = "an error that is not an exception of the standard library";
  }
  closeKeptPlugins();
  // One line, whatever the text holds: a path or a name from a file may carry a line
  // break or an escape sequence.
  std::fprintf(stderr, "%s\n", failureLine(name, printable(message)).c_str());
  return 1;
}
