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

// The plug-in's own folder, worked out once while the plug-in is being loaded: the name
// it was loaded by may be relative, and the current folder may change afterwards.
const std::string& ownFolder() {
  static const std::string folder = moduleFolder(reinterpret_cast<const void*>(&anchor));
  return folder;
}
[[maybe_unused]] const bool kOwnFolderRecorded = !ownFolder().empty();

// One round of the search, by absolute paths only: the program's folder, the plug-in's
// own folder, the system library folder. The current folder is never searched, nor is
// dlopen's own search used (an empty entry of LD_LIBRARY_PATH means the current
// folder), so that a library put into the user's map folder never runs.
ModuleHandle tryLoad(const std::string& name) {
  const std::vector<std::string> folders = {programFolder(), ownFolder(), systemLibraryFolder()};
  for (const std::string& path : libraryPaths(folders, name)) {
    const ModuleHandle h = loadLibrary(path);
    if (loaded(h)) return h;
  }
  return 0;
}

}  // namespace

bool LoadLib(ModuleHandle& Handle, const std::string& Name) {
  // A name with a folder in it (or a NUL byte that would cut it short) is not sought.
  if (!loaded(Handle) && isPlainFileName(Name)) {
    Handle = tryLoad(Name);
    // "X.dll" of the original names is "X.so" here.
    const std::string soName = ChangeFileExt(Name, ".so");
    if (!loaded(Handle) && soName != Name) Handle = tryLoad(soName);
  }
  if (loaded(Handle)) return true;
  showMessage("Library " + Name + " fail");
  return false;
}

void FreeLib(ModuleHandle& Handle) {
  freeLibrary(Handle);
  Handle = 0;
}

}  // namespace topo
