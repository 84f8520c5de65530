// Finding a plug-in's exports by name, typed by the declarations of its header.
//
// Where the plug-ins are: CMake's find_package(topokit) sets topokit_PLUGIN_DIR, the
// absolute path of the installed plug-in folder (<prefix>/lib/topokit). A host that
// compiles that path in (as examples/host does with TOPOKIT_PLUGIN_DIR) must be
// rebuilt when the prefix moves. A host installed into the same prefix can instead find
// the plug-ins relative to itself, as topohost does: ../lib/topokit from the folder of
// its own program (the link /proc/self/exe), which moves with the prefix. Open them by
// that full path, never by a bare name that the loader would look for in the current
// folder.
#pragma once

#include <dlfcn.h>

namespace topokit {

// The export Name of the module Handle (from dlopen) as a function of type F, or
// nullptr when the module has no such export. Use the header's pair: XFn and kX.
template <class F>
F* lookup(void* handle, const char* name) {
  return reinterpret_cast<F*>(dlsym(handle, name));
}

}  // namespace topokit
