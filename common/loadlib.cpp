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

}  // namespace

bool LoadLib(ModuleHandle& Handle, const std::string& Name) {
  if (!loaded(Handle)) Handle = loadLibrary(programFolder() + Name);
  if (!loaded(Handle)) Handle = loadLibrary(Name);
  std::string found;
  if (!loaded(Handle)) {
    const std::vector<std::string> folders = {
        programFolder(), moduleFolder(reinterpret_cast<const void*>(&anchor)),
        systemLibraryFolder()};
    found = searchPath(folders, Name);
    Handle = loadLibrary(found);
  }
  if (!loaded(Handle)) Handle = loadLibrary(ChangeFileExt(found.empty() ? Name : found, ".so"));
  if (loaded(Handle)) return true;
  showMessage("Library " + Name + " fail");
  return false;
}

void FreeLib(ModuleHandle& Handle) {
  freeLibrary(Handle);
  Handle = 0;
}

}  // namespace topo
