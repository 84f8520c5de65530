// Finding a plug-in's exports by name, typed by the declarations of its header.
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
