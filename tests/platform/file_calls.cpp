/*
 * Defines umask, chmod, fchmodat, fchmod, rename and fsync in the test program so that calls land
 * here first. Under gLock each notes itself in the object gActive points to, if there is one, then
 * forwards to the next definition, found by dlsym. Only a rename to a chosen path may be answered
 * without forwarding.
 */
#include "file_calls.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <mutex>

namespace filetest {

namespace {

std::mutex gLock;
// Not owned. A second FileCalls takes the place of the first, and the end of either leaves none
// active.
FileCalls* gActive = nullptr;

template <typename Fn>
Fn next(const char* name) {
  return reinterpret_cast<Fn>(::dlsym(RTLD_NEXT, name));
}

}  // namespace

FileCalls::FileCalls() {
  std::lock_guard<std::mutex> l(gLock);
  gActive = this;
}

// Taking the lock makes the destructor wait for a call that is still noting itself in this object.
FileCalls::~FileCalls() {
  std::lock_guard<std::mutex> l(gLock);
  gActive = nullptr;
}

mode_t currentUmask() {
  std::ifstream status("/proc/self/status");
  // The value is octal text: "0022" after the label gives 022, and stoul skips the blank before
  // it.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("Umask:", 0) == 0)
      return static_cast<mode_t>(std::stoul(line.substr(6), nullptr, 8));
  return 022;
}

}  // namespace filetest

using filetest::gActive;
using filetest::gLock;

extern "C" {

mode_t umask(mode_t mask) noexcept {
  static const auto real = filetest::next<mode_t (*)(mode_t)>("umask");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) ++gActive->umasks;
  }
  return real(mask);
}

int chmod(const char* path, mode_t mode) noexcept {
  static const auto real = filetest::next<int (*)(const char*, mode_t)>("chmod");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) gActive->chmodsByName.emplace_back(path);
  }
  return real(path, mode);
}

int fchmodat(int dirfd, const char* path, mode_t mode, int flags) noexcept {
  static const auto real = filetest::next<int (*)(int, const char*, mode_t, int)>("fchmodat");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) gActive->chmodsByName.emplace_back(path);
  }
  return real(dirfd, path, mode, flags);
}

int fchmod(int fd, mode_t mode) noexcept {
  static const auto real = filetest::next<int (*)(int, mode_t)>("fchmod");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) ++gActive->fchmods;
  }
  return real(fd, mode);
}

int rename(const char* from, const char* to) noexcept {
  static const auto real = filetest::next<int (*)(const char*, const char*)>("rename");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) {
      struct stat st {};
      // Read before forwarding, since the old name is gone afterwards. lstat gives a link's own
      // mode; 0 means the lookup failed.
      const mode_t mode = ::lstat(from, &st) == 0 ? (st.st_mode & 07777) : 0;
      gActive->renames.push_back({from, to, mode});
      if (!gActive->failRenameTo.empty() && gActive->failRenameTo == to) {
        errno = EIO;
        return -1;
      }
    }
  }
  return real(from, to);
}

int fsync(int fd) {
  static const auto real = filetest::next<int (*)(int)>("fsync");
  {
    std::lock_guard<std::mutex> l(gLock);
    if (gActive != nullptr) {
      struct stat st {};
      // Only a descriptor is known here, so device and inode identify the file. The count of
      // renames noted so far places the sync: 0 before the first, 1 after it.
      if (::fstat(fd, &st) == 0)
        gActive->syncs.push_back(
            {st.st_dev, st.st_ino, S_ISDIR(st.st_mode) != 0, gActive->renames.size()});
    }
  }
  return real(fd);
}

}  // extern "C"
