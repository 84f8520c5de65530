// A record of the calls that the file layer makes to the system while a FileCalls
// object lives: the test program's own definitions of umask, chmod, fchmod, rename and
// fsync come before the C library's, note what they are asked and then pass the call on.
// They let a test see what the system cannot show afterwards: that the umask was never
// changed, that a file had its final mode before it got its name, that a folder was
// synced.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace filetest {

struct RenameCall {
  std::string from, to;
  mode_t fromMode = 0;  // the mode of From just before the rename
};

struct SyncCall {
  dev_t dev = 0;
  ino_t ino = 0;
  bool folder = false;
  size_t renamesBefore = 0;  // how many renames came before this sync
};

class FileCalls {
 public:
  FileCalls();
  ~FileCalls();
  FileCalls(const FileCalls&) = delete;
  FileCalls& operator=(const FileCalls&) = delete;

  int umasks = 0;
  std::vector<std::string> chmodsByName;
  int fchmods = 0;
  std::vector<RenameCall> renames;
  std::vector<SyncCall> syncs;
  // A rename to this path fails with EIO (after it is noted).
  std::string failRenameTo;
};

// The umask of the process, read without changing it.
mode_t currentUmask();

}  // namespace filetest
