#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include <cstdio>
#include <exception>
#include <map>

#include "host.h"
#include "loader/dynlib.h"

namespace topohost {

namespace {

std::map<std::string, Command>& commands() {
  static std::map<std::string, Command> all;
  return all;
}

int usage() {
  std::fprintf(stderr, "usage: topohost COMMAND [ARGS]\n\ncommands:\n");
  for (const auto& [name, c] : commands()) std::fprintf(stderr, "  %s\n", c.usage.c_str());
  return 2;
}

}  // namespace

bool registerCommand(Command command) {
  std::string name = command.name;
  commands().emplace(std::move(name), std::move(command));
  return true;
}

Plugin::Plugin(const std::string& file) : file_(file) {
  const std::string path = topo::programFolder() + file;
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) {
    const char* why = dlerror();
    throw Failure("Cannot load the plug-in " + path + ": " + (why ? why : "unknown error"));
  }
}

Plugin::~Plugin() {
  if (handle_ != nullptr) dlclose(handle_);
}

void* Plugin::symbol(const std::string& name) const {
  void* p = dlsym(handle_, name.c_str());
  if (p == nullptr) throw Failure("The plug-in " + file_ + " has no export \"" + name + "\"");
  return p;
}

void progress(const std::string& what, size_t done, size_t total) {
  std::fprintf(stderr, "\r%s: %zu/%zu", what.c_str(), done, total);
  if (done == total) std::fprintf(stderr, "\n");
  std::fflush(stderr);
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

}  // namespace topohost

int main(int argc, char** argv) {
  using namespace topohost;
  if (argc < 2) return usage();
  const std::string name = argv[1];
  if (name == "-h" || name == "--help" || name == "help") {
    usage();
    return 0;
  }
  auto it = commands().find(name);
  if (it == commands().end()) {
    std::fprintf(stderr, "topohost: unknown command \"%s\"\n", name.c_str());
    return usage();
  }
  quietRuntimeFolder();
  std::vector<std::string> args(argv + 2, argv + argc);
  try {
    return it->second.run(args);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "topohost: %s\n", e.what());
    return 1;
  }
}
