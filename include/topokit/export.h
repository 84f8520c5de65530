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
//
// What every export assumes of its caller:
// - The default floating-point rounding mode, to nearest (FE_TONEAREST), in which every
//   program starts. The symbols' coordinates are rounded with it, halves to even: a
//   host that has set FE_UPWARD gets Round(2.5) = 3 and points one unit off. Restore
//   the mode (std::fesetround(FE_TONEAREST) from <cfenv>) before calling an export.
// - A fault reaches the host as a C++ exception of the topo error family declared in
//   <topokit/errors.h>, which a host catches by type. Its what() text belongs to the
//   plug-in that raised it: copy the text (and let the exception go) before the plug-in
//   is unloaded with dlclose.
// - Strings are UTF-8; angles are radians unless the declaration says degrees.
#pragma once

#define TOPOKIT_EXPORT extern "C" __attribute__((visibility("default")))

// XFn and kX of the export X declared before it; used inside namespace topokit.
#define TOPOKIT_NAME(X)        \
  using X##Fn = decltype(::X); \
  inline constexpr char k##X[] = #X
