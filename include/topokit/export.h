// How the plug-ins' exports are declared. An export has C linkage, so that its name in
// the dynamic symbol table is exactly the system's name; its arguments are C++ types,
// since the host is a C++ program built with the same toolchain.
//
// Beside each export X, namespace topokit holds XFn, the function type under which a
// host looks X up, and kX, the name to look it up by (lookup.h):
//
//   auto* znchk = topokit::lookup<topokit::ZnchkFn>(handle, topokit::kZnchk);
//
// The plug-ins compile their definitions against these same declarations, so an export
// whose definition differs from its declared type does not build.
#pragma once

#define TOPOKIT_EXPORT extern "C" __attribute__((visibility("default")))

// XFn and kX of the export X declared before it; used inside namespace topokit.
#define TOPOKIT_NAME(X)        \
  using X##Fn = decltype(::X); \
  inline constexpr char k##X[] = #X
