#include <string>
#include <vector>

#include "dvarglob.h"
#include "files/files.h"
#include "loader/dynlib.h"
#include "ui/message.h"

namespace topo {

namespace {

bool loaded(ModuleHandle h) { return h >= 32; }

// Any function of this plug-in tells dladdr which module the loader runs in.
void anchor() {}

// One round of the search: the program's folder, the platform's own search, then the
// folder list (the current folder first).
ModuleHandle tryLoad(const std::string& name) {
  ModuleHandle h = loadLibrary(programFolder() + name);
  if (!loaded(h)) h = loadLibrary(name);
  if (!loaded(h)) {
    const std::vector<std::string> folders = {
        programFolder(), moduleFolder(reinterpret_cast<const void*>(&anchor)),
        systemLibraryFolder()};
    h = loadLibrary(searchPath(folders, name));
  }
  return h;
}

}  // namespace

bool LoadLib(ModuleHandle& Handle, const std::string& Name) {
  if (!loaded(Handle)) Handle = tryLoad(Name);
  // "X.dll" of the original names is "X.so" here.
  const std::string soName = ChangeFileExt(Name, ".so");
  if (!loaded(Handle) && soName != Name) Handle = tryLoad(soName);
  if (loaded(Handle)) return true;
  showMessage("Library " + Name + " fail");
  return false;
}

void FreeLib(ModuleHandle& Handle) {
  freeLibrary(Handle);
  Handle = 0;
}

}  // namespace topo
