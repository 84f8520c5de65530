// The operating system's side of library loading: dlopen, dlsym, dlclose and the
// folders that the library loader searches.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace topo {

// Loads the library at the absolute Path; 0 when it cannot be loaded or Path is not
// absolute. A relative path or a bare name would let dlopen search on its own (the
// current folder among its places), so neither is ever handed to it.
uintptr_t loadLibrary(const std::string& path);
// Frees a module that loadLibrary returned; values below 32 are not modules.
void freeLibrary(uintptr_t handle);
// The address of the exported Name in the module, or nullptr.
void* findSymbol(uintptr_t handle, const std::string& name);

// The folder of the running program, with its trailing slash; empty when it cannot be
// known (no /proc). A caller then uses no folder at all, never the current one.
std::string programFolder();
// The absolute folder of the module that holds Address, with its trailing slash: the
// program's folder for code of the program itself, empty when it cannot be told. Call it
// while the module is being loaded: a module loaded by a relative path is found again
// from the current folder of that moment.
std::string moduleFolder(const void* address);
// The system library folder, with its trailing slash.
std::string systemLibraryFolder();

// True for a name that can only mean a file in the folder it is joined to: not empty,
// no "/", no NUL byte, not "." or "..".
bool isPlainFileName(const std::string& name);
// The paths at which Name is sought, in order: each absolute folder of Folders (others
// are skipped, and a folder met twice is tried once) followed by Name. None for a name
// that is not a plain file name.
std::vector<std::string> libraryPaths(const std::vector<std::string>& folders,
                                      const std::string& name);

}  // namespace topo
