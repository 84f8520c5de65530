// The conversions of the forms between the UTF-8 strings of the libraries and Qt's
// strings: q() for a std::string (from a file, the host or a computation), u() for a
// text written in the source.
#pragma once

#include <QString>
#include <string>

namespace topo {

inline QString q(const std::string& text) { return QString::fromStdString(text); }
inline QString u(const char* text) { return QString::fromUtf8(text); }

}  // namespace topo
