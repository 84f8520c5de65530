#include "loader/dynlib.h"

#include <dlfcn.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "files/files.h"

namespace topo {

namespace {

std::string withSlash(std::string folder) {
  if (folder.empty() || folder.back() != '/') folder.push_back('/');
  return folder;
}

std::string parentOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

}  // namespace

uintptr_t loadLibrary(const std::string& path) {
  if (path.empty()) return 0;
  return reinterpret_cast<uintptr_t>(dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL));
}

void freeLibrary(uintptr_t handle) {
  if (handle >= 32) dlclose(reinterpret_cast<void*>(handle));
}

void* findSymbol(uintptr_t handle, const std::string& name) {
  if (handle < 32) return nullptr;
  return dlsym(reinterpret_cast<void*>(handle), name.c_str());
}

std::string programFolder() {
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "./";
  return parentOf(exe.string());
}

std::string moduleFolder(const void* address) {
  Dl_info info{};
  if (dladdr(address, &info) == 0 || info.dli_fname == nullptr) return programFolder();
  std::error_code ec;
  const auto full = std::filesystem::absolute(info.dli_fname, ec);
  return parentOf(ec ? std::string(info.dli_fname) : full.string());
}

std::string systemLibraryFolder() {
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return withSlash(folder);
  }
  return "/usr/lib/";
}

std::string searchPath(const std::vector<std::string>& folders, const std::string& name) {
  if (name.empty()) return {};
  if (FileExists(name)) {
    // A bare name would send dlopen to its own search; name the file in this folder.
    return name.find('/') == std::string::npos ? "./" + name : name;
  }
  if (!name.empty() && name.front() == '/') return {};
  for (const std::string& folder : folders) {
    if (folder.empty()) continue;
    const std::string candidate = withSlash(folder) + name;
    if (FileExists(candidate)) return candidate;
  }
  return {};
}

}  // namespace topo
