#include "files/files.h"

#include <fcntl.h>
#include <limits.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <new>

#include "numbers/errors.h"
#include "text/text.h"

namespace topo {

namespace {

// A path as a message shows it: a NUL visible, valid UTF-8 (a name in another encoding
// is a byte sequence on disk, and shows its odd bytes as U+FFFD), and no longer than any
// path the system takes (a longer one is quoted in part).
std::string shown(const std::string& path) {
  std::string out;
  for (const char c : path) {
    if (c == '\0')
      out += "\\0";
    else
      out += c;
  }
  return quoteInput(repairedUtf8(out), PATH_MAX);
}

[[noreturn]] void ioFail(const std::string& what, const std::string& path,
                         const std::string& reason) {
  throw InOutError(what + " " + shown(path) + ": " + reason);
}

[[noreturn]] void ioFail(const std::string& what, const std::string& path, int err) {
  ioFail(what, path, std::string(std::strerror(err)));
}

void refuseNul(const std::string& what, const std::string& path) {
  // The system would take the name only up to the NUL, which names another file.
  if (path.find('\0') != std::string::npos) ioFail(what, path, "the name holds a NUL character");
}

// Why a file that is not a regular file is refused.
std::string kindReason(mode_t mode) {
  if (S_ISDIR(mode)) return std::strerror(EISDIR);
  if (S_ISFIFO(mode)) return "not a regular file but a FIFO";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "not a regular file but a device";
  if (S_ISSOCK(mode)) return "not a regular file but a socket";
  return "not a regular file";
}

class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Closes now and tells the error, which a close on the way out would lose.
  int close() {
    const int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0 ? 0 : errno;
  }

 private:
  int fd_;
};

std::string folderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string nameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The real path of an existing file or folder, its links resolved; InOutError for Path.
std::string realPathOf(const std::string& name, const std::string& path) {
  char* real = ::realpath(name.c_str(), nullptr);
  if (real == nullptr) ioFail("Cannot write", path, errno);
  std::string resolved(real);
  std::free(real);
  return resolved;
}

// Whether the real path File lies in the real folder Folder or below it.
bool liesIn(const std::string& file, const std::string& folder) {
  if (folder == "/") return true;
  return file.size() > folder.size() && file.compare(0, folder.size(), folder) == 0 &&
         file[folder.size()] == '/';
}

// In a folder that everyone may write and only owners may empty (sticky, as /tmp), a
// link that another user put there must not steer a save to the victim's own file. The
// kernel guards its own lookups so (fs.protected_symlinks); the links that the replace
// follows itself get the same rule: the link is followed only when it belongs to this
// user or to the folder's owner.
void checkLinkOwner(const std::string& path, const std::string& link, const struct stat& linkStat) {
  const std::string folder = folderOf(link);
  struct stat dir {};
  if (::stat(folder.c_str(), &dir) != 0) ioFail("Cannot write", path, errno);
  const bool shared = (dir.st_mode & S_ISVTX) != 0 && (dir.st_mode & S_IWOTH) != 0;
  if (!shared || linkStat.st_uid == ::geteuid() || linkStat.st_uid == dir.st_uid) return;
  ioFail("Cannot write", path,
         "the symbolic link " + shown(link) + " belongs to another user in the shared folder " +
             shown(folder));
}

// The file that a replace of Path writes. A symbolic link stays a link and the file it
// names is replaced, but only when that file (its links followed) lies in the link's own
// folder or below it: a map folder from someone else may hold a link that would send a
// save anywhere the user may write. A link that leads out of its folder, or to nothing,
// is refused. The path returned is the link's target as the link names it, so that the
// system resolves its folders itself (and guards them as it guards every lookup).
std::string replacedFile(const std::string& path) {
  std::string current = path;
  constexpr int kMaxLinks = 40;  // the system's own limit on links in a row
  for (int hops = 0;; ++hops) {
    struct stat st {};
    if (::lstat(current.c_str(), &st) != 0) {
      // Nothing at the path itself: a new file, or an error that the replace reports.
      if (hops == 0) return path;
      if (errno != ENOENT && errno != ENOTDIR) ioFail("Cannot write", path, errno);
      ioFail("Cannot write", path,
             "the symbolic link leads to " + shown(current) + ", which does not exist");
    }
    if (!S_ISLNK(st.st_mode)) break;
    if (hops == kMaxLinks) ioFail("Cannot write", path, ELOOP);
    checkLinkOwner(path, current, st);
    std::string target(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), target.data(), target.size());
    if (n < 0) ioFail("Cannot write", path, errno);
    target.resize(static_cast<size_t>(n));
    if (target.empty()) ioFail("Cannot write", path, ENOENT);
    current = target.front() == '/' ? target : folderOf(current) + "/" + target;
  }
  if (current == path) return path;
  const std::string home = realPathOf(folderOf(path), path);
  const std::string real = realPathOf(current, path);
  if (!liesIn(real, home))
    ioFail(
        "Cannot write", path,
        "the symbolic link leads to " + shown(real) + ", outside the link's folder " + shown(home));
  return current;
}

// The extended attributes whose loss changes who may use the file: an ACL dropped gives
// the owning group the rights of the ACL's mask. The others (a security label that the
// system sets itself, attributes that only the superuser may set) are copied where the
// process may.
bool mustKeep(const char* name) {
  return std::strncmp(name, "user.", 5) == 0 || std::strncmp(name, "system.posix_acl_", 17) == 0;
}

// Copies the extended attributes of the old file From (no link) to the new file To, as
// its mode and owner are.
void copyAttributes(const std::string& from, int to, const std::string& path) {
  std::vector<char> names;
  for (;;) {
    const ssize_t size = ::llistxattr(from.c_str(), nullptr, 0);
    if (size < 0 && (errno == ENOTSUP || errno == ENOSYS)) return;  // no attributes here
    if (size < 0) ioFail("Cannot copy the attributes of", path, errno);
    if (size == 0) return;
    names.resize(static_cast<size_t>(size));
    const ssize_t got = ::llistxattr(from.c_str(), names.data(), names.size());
    if (got >= 0) {
      names.resize(static_cast<size_t>(got));
      break;
    }
    if (errno != ERANGE) ioFail("Cannot copy the attributes of", path, errno);
  }
  std::vector<char> value;
  for (size_t i = 0; i < names.size(); i += std::strlen(names.data() + i) + 1) {
    const char* name = names.data() + i;
    ssize_t got = -1;
    for (;;) {
      const ssize_t size = ::lgetxattr(from.c_str(), name, nullptr, 0);
      if (size < 0) break;
      value.resize(static_cast<size_t>(size));
      got = ::lgetxattr(from.c_str(), name, value.data(), value.size());
      if (got >= 0 || errno != ERANGE) break;
    }
    if (got < 0) {
      if (errno == ENODATA) continue;  // removed meanwhile
      ioFail("Cannot copy the attribute " + std::string(name) + " of", path, errno);
    }
    if (::fsetxattr(to, name, value.data(), static_cast<size_t>(got), 0) != 0 && mustKeep(name))
      ioFail("Cannot copy the attribute " + std::string(name) + " of", path, errno);
  }
}

// Whether this process may write the file or folder. The system's own check (access
// with the effective ids) also counts ACLs; the superuser passes it whatever the mode,
// so for it a file or folder that no one may write by its mode is taken as meant to
// stay as it is.
bool writable(const std::string& path, const struct stat& st) {
  if (::geteuid() == 0) return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
  return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0;
}

// A name for the temporary file beside Name that no other writer picks: the process,
// a counter and the clock. The name is cut so that the suffix fits the folder's limit.
std::string temporaryName(const std::string& folder, const std::string& name, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const auto ticks =
      static_cast<unsigned long long>(std::chrono::steady_clock::now().time_since_epoch().count());
  const std::string suffix = ".tmp" + std::to_string(::getpid()) + "-" +
                             std::to_string(counter.fetch_add(1) + attempt) + "-" +
                             std::to_string(ticks % 1000000007ULL);
  const size_t room = NAME_MAX > suffix.size() + 1 ? NAME_MAX - suffix.size() - 1 : 0;
  return folder + "/." + name.substr(0, room) + suffix;
}

void writeAll(int fd, const uint8_t* data, size_t size, const std::string& path) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ioFail("Cannot write", path, errno);
    }
    if (n == 0) ioFail("Cannot write", path, ENOSPC);
    data += n;
    size -= static_cast<size_t>(n);
  }
}

void syncFolder(const std::string& folder, const std::string& path) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) ioFail("Cannot sync the folder of", path, errno);
  Fd dir(fd);
  // A file system that cannot sync a folder (EINVAL) has nothing to sync.
  if (::fsync(dir.get()) != 0 && errno != EINVAL) ioFail("Cannot sync the folder of", path, errno);
}

// Creates and opens a new file in Folder beside Name, under a name that no other writer
// picks (stored in Tmp), with Mode under the umask, as the system sets it on creation.
int createTemporary(const std::string& folder, const std::string& name, mode_t mode,
                    const std::string& path, std::string& tmp) {
  for (unsigned attempt = 0;; ++attempt) {
    tmp = temporaryName(folder, name, attempt);
    const int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return fd;
    if (errno == EEXIST && attempt < 100) continue;
    if (errno == EACCES || errno == EROFS || errno == EPERM)
      ioFail("Cannot write", path, "the folder " + shown(folder) + ": " + std::strerror(errno));
    ioFail("Cannot write", path, errno);
  }
}

// The program's hooks for its temporaries (watchTemporaries).
TemporaryWatch& temporaryWatch() {
  static TemporaryWatch watch;
  return watch;
}

// A new file written whole beside the file it is to replace, not yet renamed over it.
// Its destruction removes a temporary that was not renamed.
class Prepared {
 public:
  Prepared(const std::string& path, const uint8_t* data, size_t size);
  Prepared(Prepared&& other) noexcept
      : path_(std::move(other.path_)),
        target_(std::move(other.target_)),
        folder_(std::move(other.folder_)),
        tmp_(std::move(other.tmp_)),
        existed_(other.existed_) {
    other.tmp_.clear();
  }
  Prepared(const Prepared&) = delete;
  Prepared& operator=(const Prepared&) = delete;
  ~Prepared() { discard(); }

  // Renames the new file over the target and syncs the folder.
  void commit() {
    if (::rename(tmp_.c_str(), target_.c_str()) != 0) ioFail("Cannot write", path_, errno);
    forget();
    syncFolder(folder_, path_);
  }
  // Whether there was no file at the target before: a committed file that this run created.
  bool created() const { return !existed_; }
  const std::string& target() const { return target_; }

 private:
  void discard() {
    if (tmp_.empty()) return;
    ::unlink(tmp_.c_str());
    forget();
  }
  void forget() {
    if (temporaryWatch().unmark != nullptr) temporaryWatch().unmark(tmp_);
    tmp_.clear();
  }

  std::string path_, target_, folder_, tmp_;
  bool existed_ = false;
};

Prepared::Prepared(const std::string& path, const uint8_t* data, size_t size) : path_(path) {
  refuseNul("Cannot write", path);
  if (path.empty()) ioFail("Cannot write", path, ENOENT);
  target_ = replacedFile(path);
  folder_ = folderOf(target_);

  struct stat old {};
  existed_ = ::stat(target_.c_str(), &old) == 0;
  if (!existed_ && errno != ENOENT) ioFail("Cannot write", path, errno);
  if (existed_ && !S_ISREG(old.st_mode)) ioFail("Cannot write", path, kindReason(old.st_mode));
  if (existed_ && !writable(target_, old)) ioFail("Cannot write", path, std::strerror(EACCES));
  struct stat dirStat {};
  if (::stat(folder_.c_str(), &dirStat) != 0) ioFail("Cannot write", path, errno);
  if (!writable(folder_, dirStat))
    ioFail("Cannot write", path, "the folder " + shown(folder_) + " is not writable");

  // The old mode goes on the new file exactly; a new file gets what the umask leaves of
  // 0666, as any new file does.
  const mode_t mode = existed_ ? (old.st_mode & 07777) : 0666;
  std::string tmp;
  Fd file(createTemporary(folder_, nameOf(target_), mode, path, tmp));
  tmp_ = tmp;
  // A constructor that throws runs no destructor: the temporary goes here.
  try {
    // A program that removes its temporaries when a signal ends it learns of this one.
    if (temporaryWatch().mark != nullptr) temporaryWatch().mark(tmp_);
    writeAll(file.get(), data, size, path);
    if (existed_) {
      // Owner first: a change of owner clears the set-id bits that the mode then restores.
      if (old.st_uid != ::geteuid() || old.st_gid != ::getegid())
        (void)::fchown(file.get(), old.st_uid, old.st_gid);
      // Before the mode: an ACL sets the group bits, which the old mode then restores.
      copyAttributes(target_, file.get(), path);
      if (::fchmod(file.get(), mode) != 0) ioFail("Cannot write", path, errno);
    }
    if (::fsync(file.get()) != 0) ioFail("Cannot write", path, errno);
    if (const int err = file.close(); err != 0) ioFail("Cannot write", path, err);
  } catch (...) {
    discard();
    throw;
  }
}

void replaceWhole(const std::string& path, const uint8_t* data, size_t size) {
  Prepared(path, data, size).commit();
}

}  // namespace

std::string ChangeFileExt(const std::string& name, const std::string& ext) {
  const auto slash = name.rfind('/');
  const auto dot = name.rfind('.');
  if (dot != std::string::npos && (slash == std::string::npos || dot > slash))
    return name.substr(0, dot) + ext;
  return name + ext;
}

bool FileExists(const std::string& name) {
  struct stat st {};
  return !name.empty() && name.find('\0') == std::string::npos && ::stat(name.c_str(), &st) == 0 &&
         S_ISREG(st.st_mode);
}

std::vector<uint8_t> readFileBytes(const std::string& path, size_t maxSize) {
  refuseNul("Cannot open", path);
  // Looked at before it is opened: opening a device acts on it (a tape rewinds, a
  // terminal may become the controlling one), so what is no regular file is refused
  // without an open.
  struct stat named {};
  if (::lstat(path.c_str(), &named) != 0) ioFail("Cannot open", path, errno);
  const bool link = S_ISLNK(named.st_mode);
  struct stat st = named;
  if (link && ::stat(path.c_str(), &st) != 0) ioFail("Cannot open", path, errno);
  if (!S_ISREG(st.st_mode)) ioFail("Cannot read", path, kindReason(st.st_mode));
  // A name that was no link is opened as no link, so that one put in its place now is
  // not followed; non-blocking, so that a FIFO put there instead returns at once and is
  // refused below.
  const int fd =
      ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC | (link ? 0 : O_NOFOLLOW));
  if (fd < 0 && errno == ELOOP && !link)
    ioFail("Cannot open", path, "it became a symbolic link as it was opened");
  if (fd < 0) ioFail("Cannot open", path, errno);
  Fd file(fd);
  const struct stat looked = st;
  if (::fstat(file.get(), &st) != 0) ioFail("Cannot read", path, errno);
  if (!S_ISREG(st.st_mode)) ioFail("Cannot read", path, kindReason(st.st_mode));
  if (st.st_dev != looked.st_dev || st.st_ino != looked.st_ino)
    ioFail("Cannot read", path, "another file took its place as it was opened");
  const int flags = ::fcntl(file.get(), F_GETFL);
  if (flags < 0 || ::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
    ioFail("Cannot read", path, errno);
  const auto tooLarge = [&] {
    ioFail(
        "Cannot read", path,
        std::string(std::strerror(EFBIG)) + " (more than " + std::to_string(maxSize) + " bytes)");
  };
  if (st.st_size < 0 || static_cast<uint64_t>(st.st_size) > maxSize) tooLarge();
  try {
    std::vector<uint8_t> bytes(static_cast<size_t>(st.st_size));
    size_t got = 0;
    // The file may grow while it is read: read on to its end, but not past the limit.
    for (;;) {
      if (got == bytes.size()) {
        if (got >= maxSize) {
          uint8_t probe;
          const ssize_t n = ::read(file.get(), &probe, 1);
          if (n < 0 && errno == EINTR) continue;
          if (n < 0) ioFail("Cannot read", path, errno);
          if (n > 0) tooLarge();
          break;
        }
        bytes.resize(std::min(maxSize, std::max<size_t>(got * 2, got + 4096)));
      }
      const ssize_t n = ::read(file.get(), bytes.data() + got, bytes.size() - got);
      if (n < 0) {
        if (errno == EINTR) continue;
        ioFail("Cannot read", path, errno);
      }
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    bytes.resize(got);
    return bytes;
  } catch (const std::bad_alloc&) {
    ioFail("Cannot read", path, std::strerror(ENOMEM));
  }
}

void replaceFiles(const std::vector<FileBytes>& files) {
  // Every new file is written and synced before any is renamed, so that a failure to
  // write one (a full disk, a file or folder that may not be written, a link refused)
  // leaves every old file as it was and no new one.
  std::vector<Prepared> ready;
  ready.reserve(files.size());
  for (const FileBytes& f : files)
    ready.emplace_back(f.path, reinterpret_cast<const uint8_t*>(f.bytes.data()), f.bytes.size());
  for (size_t i = 0; i < ready.size(); ++i) {
    try {
      ready[i].commit();
    } catch (...) {
      // A rename that fails after others have been made (a folder put in the way since):
      // the files this call created go again; an old file already replaced keeps its
      // new contents, since the old ones are gone with the rename.
      for (size_t k = 0; k < i; ++k)
        if (ready[k].created()) ::unlink(ready[k].target().c_str());
      throw;
    }
  }
}

void watchTemporaries(TemporaryWatch watch) { temporaryWatch() = watch; }

void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  replaceWhole(path, bytes.data(), bytes.size());
}

void replaceFile(const std::string& path, std::string_view bytes) {
  replaceWhole(path, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

std::vector<std::string> decodeTextLines(std::string_view bytes, size_t maxLines, bool* more) {
  bool utf8 = false;
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") {
    bytes.remove_prefix(3);
    utf8 = true;
  } else {
    utf8 = holdsUtf8(bytes);
  }
  const auto decode = [&](std::string_view line) {
    if (!utf8) return fromCp1251(std::string(line));
    return repairedUtf8(line);
  };
  std::vector<std::string> lines;
  if (more != nullptr) *more = false;
  // Whether a further line may be kept; else the text is known to hold more.
  const auto room = [&] {
    if (lines.size() < maxLines) return true;
    if (more != nullptr) *more = true;
    return false;
  };
  size_t start = 0;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    if (!room()) return lines;
    lines.push_back(decode(bytes.substr(start, i - start)));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size() && room()) lines.push_back(decode(bytes.substr(start)));
  return lines;
}

std::vector<std::string> readTextLines(const std::string& path, size_t maxSize, size_t maxLines,
                                       bool* more) {
  const std::vector<uint8_t> raw = readFileBytes(path, maxSize);
  try {
    return decodeTextLines(std::string_view(reinterpret_cast<const char*>(raw.data()), raw.size()),
                           maxLines, more);
  } catch (const std::bad_alloc&) {
    ioFail("Cannot read", path, std::strerror(ENOMEM));
  }
}

void writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += toCp1251(line);
    out += "\r\n";
  }
  replaceFile(path, std::string_view(out));
}

void ByteWriter::i32(int32_t v) {
  const auto u = static_cast<uint32_t>(v);
  for (int i = 0; i < 4; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void ByteWriter::f64(double v) {
  uint64_t u;
  std::memcpy(&u, &v, 8);
  for (int i = 0; i < 8; ++i) bytes_.push_back(static_cast<uint8_t>(u >> (8 * i)));
}

void ByteWriter::raw(const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  bytes_.insert(bytes_.end(), p, p + size);
}

void ByteReader::raw(void* data, size_t size) {
  if (remaining() < size) throw InOutError("Read beyond end of file " + shown(source_));
  std::memcpy(data, bytes_.data() + pos_, size);
  pos_ += size;
}

int32_t ByteReader::i32() {
  uint8_t b[4];
  raw(b, 4);
  uint32_t u = 0;
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(b[i]) << (8 * i);
  return static_cast<int32_t>(u);
}

double ByteReader::f64() {
  uint8_t b[8];
  raw(b, 8);
  uint64_t u = 0;
  for (int i = 0; i < 8; ++i) u |= static_cast<uint64_t>(b[i]) << (8 * i);
  double v;
  std::memcpy(&v, &u, 8);
  return v;
}

uint8_t ByteReader::u8() {
  uint8_t b;
  raw(&b, 1);
  return b;
}

}  // namespace topo
