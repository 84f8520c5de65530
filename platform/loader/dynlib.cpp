#include "loader/dynlib.h"

#include <dlfcn.h>
#include <link.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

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

bool isAbsolute(const std::string& path) { return !path.empty() && path.front() == '/'; }

}  // namespace

uintptr_t loadLibrary(const std::string& path) {
  if (!isAbsolute(path) || path.find('\0') != std::string::npos) return 0;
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
  // Without /proc (a mount namespace or a chroot that lacks it) the program's folder
  // cannot be known. Then there is none: the current folder, which may be a map folder
  // from someone else, never stands in for it.
  std::error_code ec;
  const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || !isAbsolute(exe.string())) return {};
  return parentOf(exe.string());
}

std::string moduleFolder(const void* address) {
  Dl_info info{};
  link_map* map = nullptr;
  if (dladdr1(address, &info, reinterpret_cast<void**>(&map), RTLD_DL_LINKMAP) == 0 ||
      map == nullptr)
    return {};
  // The program itself has no name of its own in the link map; dladdr would give
  // argv[0] for it, which may be a name found on PATH.
  if (map->l_name == nullptr || map->l_name[0] == '\0') {
    const std::string folder = programFolder();
    return isAbsolute(folder) ? folder : std::string();
  }
  std::error_code ec;
  const auto full = std::filesystem::absolute(map->l_name, ec).lexically_normal();
  if (ec) return {};
  return parentOf(full.string());
}

std::string systemLibraryFolder() {
  for (const char* folder : {"/usr/lib/x86_64-linux-gnu", "/usr/lib64", "/usr/lib"}) {
    std::error_code ec;
    if (std::filesystem::is_directory(folder, ec)) return withSlash(folder);
  }
  return "/usr/lib/";
}

bool isPlainFileName(const std::string& name) {
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string("/\0", 2)) == std::string::npos;
}

std::vector<std::string> libraryPaths(const std::vector<std::string>& folders,
                                      const std::string& name) {
  std::vector<std::string> paths;
  if (!isPlainFileName(name)) return paths;
  for (const std::string& folder : folders) {
    if (!isAbsolute(folder)) continue;
    std::string path = withSlash(folder) + name;
    if (std::find(paths.begin(), paths.end(), path) == paths.end())
      paths.push_back(std::move(path));
  }
  return paths;
}

}  // namespace topo
