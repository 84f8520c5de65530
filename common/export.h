// Marks a function as an export of the plug-in it is built into. Every other symbol is
// hidden (the build uses -fvisibility=hidden and --exclude-libs,ALL).
#pragma once

#define TOPO_EXPORT extern "C" __attribute__((visibility("default")))
