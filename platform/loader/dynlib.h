// The operating system's side of library loading: dlopen, dlsym, dlclose and the
// folders that the library loader searches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topo {

// Loads the library at Path (a name without a slash goes through dlopen's own search);
// 0 when it cannot be loaded or Path is empty.
uintptr_t loadLibrary(const std::string& path);
// Frees a module that loadLibrary returned; values below 32 are not modules.
void freeLibrary(uintptr_t handle);
// The address of the exported Name in the module, or nullptr.
void* findSymbol(uintptr_t handle, const std::string& name);

// The folder of the running program, with its trailing slash.
std::string programFolder();
// The folder of the module that holds Address (a function of the caller's plug-in),
// with its trailing slash.
std::string moduleFolder(const void* address);
// The system library folder, with its trailing slash.
std::string systemLibraryFolder();
// Name as given (relative to the current folder) if it names an existing file, else
// the first folder of the list that holds it, joined with Name; empty when none does.
std::string searchPath(const std::vector<std::string>& folders, const std::string& name);

}  // namespace topo
