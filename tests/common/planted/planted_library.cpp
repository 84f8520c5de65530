// Stands for a library that someone put into a user's map folder under the name of a
// plug-in or of the maths library: the moment it is loaded, before any export of it is
// called, it leaves a marker file beside itself ("<the path it was loaded by>.ran"), and
// at $TOPO_PLANTED_MARKER when that is set. A test that finds no marker knows that no
// code of it ever ran.
#include <dlfcn.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

void touch(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd >= 0) ::close(fd);
}

__attribute__((constructor)) void leaveMarker() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&leaveMarker), &info) != 0 && info.dli_fname != nullptr)
    touch(std::string(info.dli_fname) + ".ran");
  if (const char* marker = std::getenv("TOPO_PLANTED_MARKER"); marker != nullptr && *marker != 0)
    touch(marker);
}

}  // namespace
