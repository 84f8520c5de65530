#include "files/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "file_calls.h"
#include "numbers/errors.h"

namespace {

namespace fs = std::filesystem;

class TempDir : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("topokit-files-" + std::to_string(::getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  size_t entries() const {
    return static_cast<size_t>(
        std::distance(fs::directory_iterator(dir_), fs::directory_iterator()));
  }
  fs::path dir_;
};

TEST(ChangeFileExt, ReplacesTheLastExtensionOfTheName) {
  const struct {
    const char* name;
    const char* ext;
    const char* want;
  } cases[] = {{"/maps/sheet.map", ".psp", "/maps/sheet.psp"},
               {"/maps/sheet", ".ort", "/maps/sheet.ort"},
               {"/maps.v2/sheet", ".ort", "/maps.v2/sheet.ort"},
               {"a.b.c", ".so", "a.b.so"},
               {"Geocalc.dll", ".so", "Geocalc.so"},
               {"", ".x", ".x"}};
  for (const auto& c : cases) EXPECT_EQ(topo::ChangeFileExt(c.name, c.ext), c.want) << c.name;
}

TEST_F(TempDir, FileExistsOnlyForRegularFiles) {
  EXPECT_FALSE(topo::FileExists(dir_.string()));
  EXPECT_FALSE(topo::FileExists(path("none")));
  EXPECT_FALSE(topo::FileExists(""));
  topo::replaceFile(path("f"), std::string("x"));
  EXPECT_TRUE(topo::FileExists(path("f")));
}

TEST_F(TempDir, ReplaceFileSwapsTheWholeFileAndLeavesNoTemporary) {
  topo::replaceFile(path("a.bin"), std::string("old contents"));
  topo::replaceFile(path("a.bin"), std::string("new"));
  const auto bytes = topo::readFileBytes(path("a.bin"));
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "new");
  EXPECT_EQ(entries(), 1u);
}

TEST_F(TempDir, AFailedReplaceKeepsTheOldFile) {
  // A directory in the way of the rename: the write fails, nothing is left behind.
  fs::create_directories(path("target"));
  fs::create_directories(path("target/inner"));
  EXPECT_THROW(topo::replaceFile(path("target"), std::string("data")), topo::InOutError);
  EXPECT_TRUE(fs::is_directory(path("target/inner")));
  EXPECT_EQ(entries(), 1u);
  EXPECT_THROW(topo::replaceFile(path("missing/dir/f"), std::string("data")), topo::InOutError);
  EXPECT_THROW(topo::readFileBytes(path("missing")), topo::InOutError);
}

TEST_F(TempDir, TextFilesAreCp1251WithCrLf) {
  topo::writeTextLines(path("t.txt"), {"Лист", "", "N-37"});
  const auto raw = topo::readFileBytes(path("t.txt"));
  const std::string want = "\xCB\xE8\xF1\xF2\r\n\r\nN-37\r\n";
  EXPECT_EQ(std::string(raw.begin(), raw.end()), want);
  EXPECT_EQ(topo::readTextLines(path("t.txt")), (std::vector<std::string>{"Лист", "", "N-37"}));
  // A character the code page cannot hold is refused and the old file stays.
  EXPECT_THROW(topo::writeTextLines(path("t.txt"), {"漢"}), topo::ConvertError);
  EXPECT_EQ(topo::readFileBytes(path("t.txt")), raw);
}

TEST(Bytes, AreLittleEndianAndReadsStopAtTheEnd) {
  topo::ByteWriter w;
  w.i32(4);
  w.f64(1.0);
  ASSERT_EQ(w.bytes().size(), 12u);
  EXPECT_EQ(w.bytes()[0], 4);
  EXPECT_EQ(w.bytes()[11], 0x3F);
  topo::ByteReader r(w.bytes(), "mem");
  EXPECT_EQ(r.i32(), 4);
  EXPECT_EQ(r.f64(), 1.0);
  EXPECT_THROW(r.u8(), topo::InOutError);
}

std::string contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void put(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

mode_t modeOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st.st_mode & 07777;
}

// A file size limit for the scope: a write beyond it fails with EFBIG, as on a full
// disk (the signal that the limit sends is ignored meanwhile). Off: no limit is set.
class SizeLimit {
 public:
  explicit SizeLimit(bool on = true) : on_(on) {
    if (!on_) return;
    old_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &limit_);
    rlimit small = limit_;
    small.rlim_cur = 4096;
    ::setrlimit(RLIMIT_FSIZE, &small);
  }
  ~SizeLimit() {
    if (!on_) return;
    ::setrlimit(RLIMIT_FSIZE, &limit_);
    std::signal(SIGXFSZ, old_);
  }
  SizeLimit(const SizeLimit&) = delete;
  SizeLimit& operator=(const SizeLimit&) = delete;

 private:
  bool on_;
  rlimit limit_{};
  void (*old_)(int) = nullptr;
};

// Opens and closes the writing end of a FIFO until it is stopped: a reader that waits
// in its open for a writer then reads an empty file instead of hanging the test.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::string path)
      : path_(std::move(path)), thread_([this] {
          while (!done_) {
            const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) ::close(fd);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
          }
        }) {}
  ~FifoUnblocker() {
    done_ = true;
    thread_.join();
  }

 private:
  std::string path_;
  std::atomic<bool> done_{false};
  std::thread thread_;
};

// What the readers refuse, with the path and the reason in the message.
TEST_F(TempDir, ReadersRefuseWhatIsNotARegularFileOrTooLarge) {
  put(path("a"), "abc");
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  // A sparse file just over the default limit: nothing is written to disk.
  {
    const int fd = ::open(path("huge").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, static_cast<off_t>(topo::kMaxFileSize) + 1), 0);
    ::close(fd);
  }
  struct Case {
    std::string path;
    size_t max;
    std::string reason;
  };
  const Case cases[] = {
      {dir_.string(), topo::kMaxFileSize, "Is a directory"},
      {path("fifo"), topo::kMaxFileSize, "FIFO"},
      {"/dev/null", topo::kMaxFileSize, "device"},
      {path("huge"), topo::kMaxFileSize, "File too large"},
      {path("a"), 2, "File too large"},
      {path("missing"), topo::kMaxFileSize, "No such file or directory"},
      {path("a") + std::string(1, '\0') + "b", topo::kMaxFileSize, "NUL"},
  };
  FifoUnblocker unblock(path("fifo"));
  for (const Case& c : cases) {
    for (const bool text : {false, true}) {
      try {
        if (text)
          topo::readTextLines(c.path, c.max);
        else
          topo::readFileBytes(c.path, c.max);
        ADD_FAILURE() << "read " << c.path;
      } catch (const topo::InOutError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(c.path.substr(0, c.path.find('\0'))), std::string::npos) << what;
        EXPECT_NE(what.find(c.reason), std::string::npos) << what;
      }
    }
  }
  EXPECT_EQ(topo::readFileBytes(path("a"), 3).size(), 3u);
}

// Opening a device acts on it (a tape rewinds, a terminal may become the controlling
// one), so a reader refuses what is no regular file before it opens it: the system's own
// record of the folder's opens (inotify) shows none of them, while the regular file
// beside them is opened. A device node needs the right to make one.
TEST_F(TempDir, ReadersRefuseADeviceOrAFifoWithoutOpeningIt) {
  put(path("plain.txt"), "a");
  ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
  const bool device = ::mknod(path("null").c_str(), S_IFCHR | 0600, ::makedev(1, 3)) == 0;
  fs::create_symlink("fifo", path("to-fifo.txt"));
  const int watch = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(::inotify_add_watch(watch, dir_.c_str(), IN_OPEN), 0);
  std::vector<std::string> refused = {path("fifo"), path("to-fifo.txt")};
  if (device) refused.push_back(path("null"));
  for (const std::string& p : refused) {
    EXPECT_THROW(topo::readFileBytes(p), topo::InOutError) << p;
    EXPECT_THROW(topo::readTextLines(p), topo::InOutError) << p;
  }
  EXPECT_EQ(topo::readFileBytes(path("plain.txt")).size(), 1u);
  std::vector<std::string> opened;
  alignas(inotify_event) char buf[4096];
  for (ssize_t n; (n = ::read(watch, buf, sizeof buf)) > 0;) {
    for (char* p = buf; p < buf + n;) {
      const auto* e = reinterpret_cast<const inotify_event*>(p);
      if (e->len > 0) opened.emplace_back(e->name);
      p += sizeof(inotify_event) + e->len;
    }
  }
  ::close(watch);
  EXPECT_EQ(opened, std::vector<std::string>{"plain.txt"});
}

TEST_F(TempDir, TextIsReadAsUtf8WhereTheFileHoldsItAndAsCodePage1251Otherwise) {
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> lines;
  } cases[] = {
      {"code page 1251", "\xCB\xE8\xF1\xF2;1\r\n", {"Лист;1"}},
      {"UTF-8 with Cyrillic", "Лист;1\r\nРельеф\n", {"Лист;1", "Рельеф"}},
      {"a byte-order mark is dropped", "\xEF\xBB\xBFN-37\r\n", {"N-37"}},
      {"a byte-order mark before Cyrillic", "\xEF\xBB\xBF\xD0\x9B\r\n", {"Л"}},
      {"ASCII", "Alpha;10;\r\nBeta;18;", {"Alpha;10;", "Beta;18;"}},
      // Valid UTF-8 in the first line, a code page 1251 byte in the second: the file is
      // one text, so the whole of it is code page 1251.
      {"not valid UTF-8 as a whole", "\xD0\x9B\r\n\xCB", {"\xD0\xA0\xE2\x80\xBA", "Л"}},
      {"an overlong form is no UTF-8", "\xC0\xAF", {"\xD0\x90\xD0\x87"}},
  };
  for (const auto& c : cases) {
    put(path("t.txt"), c.bytes);
    EXPECT_EQ(topo::readTextLines(path("t.txt")), c.lines) << c.what;
  }
}

TEST_F(TempDir, ReplaceKeepsTheModeOfTheOldFileAndGivesANewOneTheUsualMode) {
  put(path("secret"), "old");
  ASSERT_EQ(::chmod(path("secret").c_str(), 0600), 0);
  topo::replaceFile(path("secret"), std::string("new"));
  EXPECT_EQ(contents(path("secret")), "new");
  EXPECT_EQ(modeOf(path("secret")), 0600u);
  ASSERT_EQ(::chmod(path("secret").c_str(), 0751), 0);
  topo::writeTextLines(path("secret"), {"x"});
  EXPECT_EQ(modeOf(path("secret")), 0751u);
  topo::replaceFile(path("fresh"), std::string("x"));
  EXPECT_EQ(modeOf(path("fresh")), 0666u & ~filetest::currentUmask());
  EXPECT_EQ(entries(), 2u);
}

size_t entriesOf(const std::string& folder) {
  return static_cast<size_t>(
      std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A map folder from someone else may hold links. A save follows one only to a file in the
// link's own folder or below it (the target is replaced, the link stays); a link that
// leads out of the folder, by "..", by an absolute path, through a linked subfolder or
// along a chain, or that leads to nothing, is refused with the link and its target named,
// and nothing outside is written or created.
TEST_F(TempDir, ASaveFollowsALinkOnlyToAFileInTheLinksOwnFolder) {
  const std::string m = path("m"), o = path("o");
  fs::create_directories(m + "/sub");
  fs::create_directories(o);
  put(m + "/real.ort", "old");
  ASSERT_EQ(::chmod((m + "/real.ort").c_str(), 0640), 0);
  put(m + "/sub/t.ort", "old");
  put(m + "/sub/t2.ort", "old");
  put(o + "/v", "victim");
  put(o + "/w", "victim");
  put(o + "/x", "victim");
  put(o + "/y", "victim");
  fs::create_directory_symlink("../o", m + "/out");
  struct Case {
    const char* what;
    std::string link;
    std::vector<std::pair<std::string, std::string>> links;  // name in m, what it holds
    std::string target;                                      // the file written; empty when refused
    std::string shown;                                       // the target as the refusal names it
  };
  const Case cases[] = {
      {"a file beside it", "beside.ort", {{"beside.ort", "real.ort"}}, m + "/real.ort", ""},
      {"a file in a subfolder", "sub.ort", {{"sub.ort", "sub/t.ort"}}, m + "/sub/t.ort", ""},
      {"a chain that stays inside",
       "c1",
       {{"c1", "c2"}, {"c2", "sub/t2.ort"}},
       m + "/sub/t2.ort",
       ""},
      {"a ../ target", "scan.ort", {{"scan.ort", "../o/v"}}, "", o + "/v"},
      {"an absolute target elsewhere", "abs.ort", {{"abs.ort", o + "/w"}}, "", o + "/w"},
      {"a linked subfolder that leads out", "s.ort", {{"s.ort", "out/x"}}, "", o + "/x"},
      {"a chain that leads out", "c3", {{"c3", "c4"}, {"c4", "../o/y"}}, "", o + "/y"},
      {"a dangling link elsewhere",
       "scan.dor",
       {{"scan.dor", "/nonexistent-topokit-folder/new"}},
       "",
       "/nonexistent-topokit-folder/new"},
      {"a dangling link beside", "later.dor", {{"later.dor", "later.txt"}}, "", "later.txt"},
      {"a loop of links", "l1", {{"l1", "l2"}, {"l2", "l1"}}, "", ""},
  };
  for (const Case& c : cases) {
    for (const auto& [name, to] : c.links) fs::create_symlink(to, m + "/" + name);
  }
  const size_t inM = entriesOf(m), inSub = entriesOf(m + "/sub");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string link = m + "/" + c.link;
    const std::string held = fs::read_symlink(link).string();
    if (!c.target.empty()) {
      topo::replaceFile(link, std::string("new"));
      EXPECT_EQ(contents(c.target), "new");
    } else {
      try {
        topo::replaceFile(link, std::string("new"));
        ADD_FAILURE() << "written through " << link;
      } catch (const topo::InOutError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find(link), std::string::npos) << what;
        EXPECT_NE(what.find(c.shown), std::string::npos) << what;
      }
    }
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(fs::read_symlink(link).string(), held);
  }
  EXPECT_EQ(modeOf(m + "/real.ort"), 0640u);
  for (const char* v : {"v", "w", "x", "y"}) EXPECT_EQ(contents(o + "/" + v), "victim") << v;
  EXPECT_FALSE(fs::exists("/nonexistent-topokit-folder"));
  EXPECT_FALSE(fs::exists(m + "/later.txt"));
  // No temporary is left anywhere.
  EXPECT_EQ(entriesOf(m), inM);
  EXPECT_EQ(entriesOf(m + "/sub"), inSub);
  EXPECT_EQ(entriesOf(o), 4u);
}

// In a folder that everyone may write and only owners may empty (as /tmp), a link that
// another user put there would make a save replace the victim's own file: it is followed
// only when it belongs to this user or to the folder's owner, as the kernel's own lookups
// do; anywhere else the owner does not matter. Needs the right to give a link away.
TEST_F(TempDir, InASharedStickyFolderOnlyTheUsersAndTheFolderOwnersLinksAreFollowed) {
  constexpr uid_t kOther = 54321, kFolderOwner = 54322;
  const std::string shared = path("shared"), plain = path("plain");
  fs::create_directories(shared);
  fs::create_directories(plain);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(plain.c_str(), 0777), 0);
  fs::create_symlink("mine.txt", shared + "/probe");
  if (::lchown((shared + "/probe").c_str(), kOther, kOther) != 0)
    GTEST_SKIP() << "this user cannot give a link to another user";
  struct Case {
    const char* what;
    std::string folder;
    uid_t folderOwner;
    uid_t linkOwner;
    bool followed;
  };
  const Case cases[] = {
      {"another user's link in a shared folder", shared, ::geteuid(), kOther, false},
      {"the user's own link in a shared folder", shared, ::geteuid(), ::geteuid(), true},
      {"the folder owner's link", shared, kFolderOwner, kFolderOwner, true},
      {"another user's link in a folder of another owner", shared, kFolderOwner, kOther, false},
      {"another user's link in a folder that is not sticky", plain, ::geteuid(), kOther, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_EQ(::chown(c.folder.c_str(), c.folderOwner, static_cast<gid_t>(-1)), 0);
    put(c.folder + "/mine.txt", "own");
    fs::remove(c.folder + "/link.txt");
    fs::create_symlink("mine.txt", c.folder + "/link.txt");
    ASSERT_EQ(::lchown((c.folder + "/link.txt").c_str(), c.linkOwner, c.linkOwner), 0);
    if (c.followed) {
      topo::replaceFile(c.folder + "/link.txt", std::string("new"));
      EXPECT_EQ(contents(c.folder + "/mine.txt"), "new");
    } else {
      try {
        topo::replaceFile(c.folder + "/link.txt", std::string("new"));
        ADD_FAILURE() << "followed";
      } catch (const topo::InOutError& e) {
        EXPECT_NE(std::string(e.what()).find("another user"), std::string::npos) << e.what();
      }
      EXPECT_EQ(contents(c.folder + "/mine.txt"), "own");
    }
    EXPECT_TRUE(fs::is_symlink(c.folder + "/link.txt"));
    ASSERT_EQ(::chown(c.folder.c_str(), ::geteuid(), static_cast<gid_t>(-1)), 0);
  }
}

// The extended attributes of the old file, an ACL among them, go to the new one with its
// mode: an ACL lost would give the owning group the rights of the ACL's mask.
TEST_F(TempDir, ASaveKeepsTheExtendedAttributesAndTheAcl) {
  put(path("f.ort"), "old");
  ASSERT_EQ(::chmod(path("f.ort").c_str(), 0640), 0);
  const std::string note = "scanned 2026";
  if (::setxattr(path("f.ort").c_str(), "user.topokit.note", note.data(), note.size(), 0) != 0)
    GTEST_SKIP() << "no user attributes on this file system: " << std::strerror(errno);
  // An access ACL in the kernel's form, written out by hand: a version, then tag,
  // permissions and id of each entry. The owner rw, user 1234 rw, the group nothing,
  // the mask rw, others nothing.
  std::string acl;
  const auto u16 = [&](uint16_t v) { acl.append({char(v & 0xFF), char(v >> 8)}); };
  const auto u32 = [&](uint32_t v) { u16(uint16_t(v & 0xFFFF)), u16(uint16_t(v >> 16)); };
  u32(2);
  const struct {
    uint16_t tag, perm;
    uint32_t id;
  } aclEntries[] = {{0x01, 6, 0xFFFFFFFF},
                    {0x02, 6, 1234},
                    {0x04, 0, 0xFFFFFFFF},
                    {0x10, 6, 0xFFFFFFFF},
                    {0x20, 0, 0xFFFFFFFF}};
  for (const auto& e : aclEntries) u16(e.tag), u16(e.perm), u32(e.id);
  const bool withAcl =
      ::setxattr(path("f.ort").c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) == 0;
  const mode_t mode = modeOf(path("f.ort"));
  topo::replaceFile(path("f.ort"), std::string("new"));
  EXPECT_EQ(contents(path("f.ort")), "new");
  EXPECT_EQ(modeOf(path("f.ort")), mode);
  const auto attribute = [&](const char* name) {
    std::string value(256, '\0');
    const ssize_t n = ::getxattr(path("f.ort").c_str(), name, value.data(), value.size());
    value.resize(n < 0 ? 0 : static_cast<size_t>(n));
    return value;
  };
  EXPECT_EQ(attribute("user.topokit.note"), note);
  if (withAcl) {
    EXPECT_EQ(mode, 0660u);  // the group bits show the mask
    EXPECT_EQ(attribute("system.posix_acl_access"), acl);
  }
  EXPECT_EQ(entries(), 1u);
}

// Each refusal raises InOutError with the reason and leaves the old file as it was.
TEST_F(TempDir, ReplaceRefusesWhatItMayNotWriteAndKeepsTheOldFile) {
  fs::create_directories(path("locked"));
  put(path("locked/f"), "old");
  put(path("readonly"), "old");
  ASSERT_EQ(::chmod(path("readonly").c_str(), 0444), 0);
  fs::create_directories(path("folder"));
  put(path("big"), "old");
  struct Case {
    const char* what;
    std::string path;
    std::string reason;
    bool sizeLimit = false;
  };
  const Case cases[] = {
      {"a file without write permission", path("readonly"), "Permission denied"},
      {"a file in a folder without write permission", path("locked/f"),
       "the folder " + path("locked") + " is not writable"},
      {"a folder in the way", path("folder"), "Is a directory"},
      {"a NUL in the name", path("big") + std::string(1, '\0') + "x", "NUL"},
      {"a write that fails half-way", path("big"), "File too large", true},
  };
  ASSERT_EQ(::chmod(path("locked").c_str(), 0555), 0);
  for (const Case& c : cases) {
    const SizeLimit limit(c.sizeLimit);
    try {
      topo::replaceFile(c.path, std::string(10000, 'n'));  // more than the size limit
      ADD_FAILURE() << c.what << ": written";
    } catch (const topo::InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
  ::chmod(path("locked").c_str(), 0755);
  EXPECT_EQ(contents(path("readonly")), "old");
  EXPECT_EQ(modeOf(path("readonly")), 0444u);
  EXPECT_EQ(contents(path("locked/f")), "old");
  EXPECT_EQ(contents(path("big")), "old");
  EXPECT_TRUE(fs::is_directory(path("folder")));
  EXPECT_EQ(entries(), 4u);
  EXPECT_EQ(std::distance(fs::directory_iterator(path("locked")), fs::directory_iterator()), 1);
}

class Replace : public TempDir {};

// What the system cannot show afterwards, seen on the calls themselves: the new file has
// its final mode before it takes the target's name (set on the open file, never by
// name), the data is synced before the rename and the folder after it, and the umask is
// never changed, so that files that other threads create meanwhile get their own mode.
TEST_F(Replace, TheTemporaryHasItsFinalModeTheFolderIsSyncedAndTheUmaskStays) {
  fs::create_directories(path("real"));
  struct Case {
    const char* what;
    std::string name;    // as handed over
    std::string target;  // the file replaced
    mode_t oldMode;      // 0: no old file
    mode_t umask;
  };
  const Case cases[] = {
      {"a private file", path("p.txt"), path("p.txt"), 0600, 022},
      {"an executable file", path("x.txt"), path("x.txt"), 0751, 022},
      {"a set-group-id file", path("g.txt"), path("g.txt"), 02775, 022},
      {"a new file", path("n.txt"), path("n.txt"), 0, 022},
      {"a new file under a strict umask", path("s.txt"), path("s.txt"), 0, 027},
      {"through a link", path("link.txt"), path("real/t.txt"), 0640, 022},
  };
  fs::create_symlink("real/t.txt", path("link.txt"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.oldMode != 0) {
      put(c.target, "old");
      ASSERT_EQ(::chmod(c.target.c_str(), c.oldMode), 0);
    }
    const mode_t before = ::umask(c.umask);
    const mode_t want = c.oldMode != 0 ? c.oldMode : 0666 & ~c.umask;
    struct stat folder {};
    ASSERT_EQ(::stat(fs::path(c.target).parent_path().c_str(), &folder), 0);
    {
      filetest::FileCalls calls;
      topo::replaceFile(c.name, std::string("new"));
      EXPECT_EQ(calls.umasks, 0);
      EXPECT_TRUE(calls.chmodsByName.empty()) << calls.chmodsByName.front();
      ASSERT_EQ(calls.renames.size(), 1u);
      const filetest::RenameCall& r = calls.renames[0];
      EXPECT_EQ(r.to, c.target);
      EXPECT_EQ(fs::path(r.from).parent_path(), fs::path(c.target).parent_path());
      EXPECT_EQ(r.fromMode, want) << std::oct << r.fromMode;
      bool dataFirst = false, folderAfter = false;
      for (const filetest::SyncCall& s : calls.syncs) {
        dataFirst = dataFirst || (!s.folder && s.renamesBefore == 0);
        folderAfter = folderAfter || (s.folder && s.dev == folder.st_dev &&
                                      s.ino == folder.st_ino && s.renamesBefore == 1);
      }
      EXPECT_TRUE(dataFirst);
      EXPECT_TRUE(folderAfter);
    }
    ::umask(before);
    EXPECT_EQ(contents(c.target), "new");
    EXPECT_EQ(modeOf(c.target), want) << std::oct << modeOf(c.target);
  }
  EXPECT_TRUE(fs::is_symlink(path("link.txt")));
}

// Files replaced together are all written before any is renamed: when one cannot be
// written, no old file is replaced and no new one is created, and no temporary stays.
TEST_F(Replace, FilesReplacedTogetherAreWrittenAllOrNone) {
  struct Case {
    const char* what;
    std::string bad;  // the path of the file that cannot be written
    bool sizeLimit = false;
  };
  const Case cases[] = {
      {"a folder that does not exist", path("none/c.png")},
      {"a file without write permission", path("readonly.png")},
      {"a link that leads out of its folder", path("out.png")},
      {"a write that fails half-way", path("c.png"), true},
  };
  fs::create_symlink("../elsewhere.png", path("out.png"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    put(path("a.png"), "old a");
    put(path("readonly.png"), "old r");
    ASSERT_EQ(::chmod(path("readonly.png").c_str(), 0444), 0);
    fs::remove(path("b.png"));
    const size_t before = entries();
    std::optional<SizeLimit> limit;
    if (c.sizeLimit) limit.emplace();
    EXPECT_THROW(
        topo::replaceFiles(
            {{path("a.png"), "new a"}, {path("b.png"), "new b"}, {c.bad, std::string(10000, 'n')}}),
        topo::InOutError);
    limit.reset();
    EXPECT_EQ(contents(path("a.png")), "old a");
    EXPECT_FALSE(fs::exists(path("b.png")));
    EXPECT_EQ(contents(path("readonly.png")), "old r");
    EXPECT_EQ(entries(), before) << "a temporary stays";
  }
  topo::replaceFiles({{path("a.png"), "new a"}, {path("b.png"), "new b"}});
  EXPECT_EQ(contents(path("a.png")), "new a");
  EXPECT_EQ(contents(path("b.png")), "new b");
}

// A rename that fails once others have been made (something put in the way since): the
// files that the call created go again, an old file already replaced keeps its new
// contents (its old ones went with the rename), the rest stay as they were.
TEST_F(Replace, ARenameThatFailsLateRemovesTheFilesTheCallCreated) {
  put(path("old.png"), "old");
  put(path("last.png"), "old last");
  {
    filetest::FileCalls calls;
    calls.failRenameTo = path("last.png");
    EXPECT_THROW(
        topo::replaceFiles(
            {{path("fresh.png"), "new"}, {path("old.png"), "new"}, {path("last.png"), "new"}}),
        topo::InOutError);
    EXPECT_EQ(calls.renames.size(), 3u);
  }
  EXPECT_FALSE(fs::exists(path("fresh.png")));
  EXPECT_EQ(contents(path("old.png")), "new");
  EXPECT_EQ(contents(path("last.png")), "old last");
  EXPECT_EQ(entries(), 2u);
}

std::vector<std::string>& watched() {
  static std::vector<std::string> events;
  return events;
}

// A program that removes its temporaries on a signal learns of each one: marked once it
// exists, in the target's folder, and unmarked once it is renamed or removed.
TEST_F(Replace, EachTemporaryIsMarkedWhileItExists) {
  watched().clear();
  topo::watchTemporaries({[](const std::string& p) {
                            watched().push_back("mark " + p);
                            EXPECT_TRUE(fs::exists(p)) << p;
                          },
                          [](const std::string& p) { watched().push_back("unmark " + p); }});
  put(path("readonly.png"), "old");
  ASSERT_EQ(::chmod(path("readonly.png").c_str(), 0444), 0);
  topo::replaceFiles({{path("a.png"), "a"}, {path("b.png"), "b"}});
  EXPECT_THROW(topo::replaceFile(path("readonly.png"), std::string("new")), topo::InOutError);
  // A write that fails half-way: its temporary was marked, and is unmarked as it goes.
  {
    const SizeLimit limit;
    EXPECT_THROW(topo::replaceFile(path("c.png"), std::string(10000, 'c')), topo::InOutError);
  }
  topo::watchTemporaries({});
  // Every mark is matched by its unmark, and the temporaries are gone.
  std::vector<std::string> marked, unmarked;
  for (const std::string& e : watched()) {
    if (e.rfind("mark ", 0) == 0) marked.push_back(e.substr(5));
    if (e.rfind("unmark ", 0) == 0) unmarked.push_back(e.substr(7));
  }
  ASSERT_EQ(marked.size(), 3u);
  EXPECT_EQ(marked, unmarked);
  for (const std::string& m : marked) {
    EXPECT_EQ(fs::path(m).parent_path(), dir_);
    EXPECT_FALSE(fs::exists(m));
  }
  EXPECT_EQ(entries(), 3u);
}

// A name in code page 1251 (a residual file that an old host names) is the bytes it is,
// on disk and when read; a message that names it is still UTF-8.
TEST_F(Replace, ANameThatIsNotUtf8IsKeptAsItsBytes) {
  const std::string name = "\xEB\xE8\xF1\xF2.txt";  // "лист.txt" in code page 1251
  topo::writeTextLines(path(name), {"N-37"});
  std::vector<std::string> onDisk;
  for (const auto& e : fs::directory_iterator(dir_)) onDisk.push_back(e.path().filename().string());
  EXPECT_EQ(onDisk, std::vector<std::string>{name});
  EXPECT_TRUE(topo::FileExists(path(name)));
  EXPECT_EQ(topo::readTextLines(path(name)), std::vector<std::string>{"N-37"});
  try {
    topo::readFileBytes(path("\xEB\xE8\xF1\xF2-2.txt"));
    ADD_FAILURE() << "read a missing file";
  } catch (const topo::InOutError& e) {
    const std::string what = e.what();
    EXPECT_NE(what.find(dir_.string() + "/\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD-2.txt"),
              std::string::npos)
        << what;
  }
}

// Special files behind a regular name: a link to a device is opened, seen to be a device
// and refused before any byte is read, so that /dev/zero cannot fill the memory; a file
// one byte over the limit of its format is refused as well.
TEST_F(Replace, ALinkToADeviceAndAFileOverTheLimitAreRefused) {
  fs::create_symlink("/dev/zero", path("zero.txt"));
  fs::create_symlink("/dev/urandom", path("random.rtf"));
  put(path("list.txt"), std::string(4096, 'a'));
  const struct {
    std::string path;
    size_t max;
    const char* reason;
  } cases[] = {{path("zero.txt"), topo::kMaxFileSize, "device"},
               {path("random.rtf"), topo::kMaxFileSize, "device"},
               {path("list.txt"), 4095, "File too large"}};
  for (const auto& c : cases) {
    try {
      topo::readTextLines(c.path, c.max);
      ADD_FAILURE() << "read " << c.path;
    } catch (const topo::InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.path), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(topo::readTextLines(path("list.txt"), 4096).size(), 1u);
  // The longest lists are a few megabytes: 200 000 rows of 80 bytes (a name of about
  // 18 letters written as RTF escapes, four bytes a letter, and its paragraph mark) must
  // fit; a link to a device must not fill memory.
  EXPECT_GE(topo::kMaxFileSize, size_t{200000} * 80);
  EXPECT_LE(topo::kMaxFileSize, size_t{64} << 20);
}

// A reader keeps at most the lines it is asked for, and tells whether the text holds
// more: every way a line ends, and a last line without an end.
TEST(TextLines, AReaderKeepsAtMostItsLinesAndTellsWhetherThereAreMore) {
  const struct {
    std::string text;
    size_t max;
    std::vector<std::string> lines;
    bool more;
  } cases[] = {
      {"a\nb\nc", 2, {"a", "b"}, true},
      {"a\nb\nc", 3, {"a", "b", "c"}, false},
      {"a\nb\n", 2, {"a", "b"}, false},
      {"a\r\nb\rc\r\n", 2, {"a", "b"}, true},
      {"\n\n\n", 2, {"", ""}, true},
      {"a", 0, {}, true},
      {"", 0, {}, false},
      {"a\r\n", 1, {"a"}, false},
  };
  for (const auto& c : cases) {
    bool more = !c.more;
    EXPECT_EQ(topo::decodeTextLines(c.text, c.max, &more), c.lines) << c.text << " " << c.max;
    EXPECT_EQ(more, c.more) << c.text << " " << c.max;
  }
}

// The size limit alone does not bound a list's memory: 16 MiB of line breaks are 16
// million rows. The reader keeps the rows a list may have, and no more.
TEST_F(TempDir, SixteenMebibytesOfLineBreaksKeepOnlyTheRowsAListMayHave) {
  put(path("breaks.txt"), std::string(topo::kMaxFileSize, '\n'));
  bool more = false;
  const auto lines =
      topo::readTextLines(path("breaks.txt"), topo::kMaxFileSize, topo::kMaxListRows, &more);
  EXPECT_EQ(lines.size(), 200000u);
  EXPECT_TRUE(more);
  EXPECT_EQ(topo::readTextLines(path("breaks.txt"), topo::kMaxFileSize, 16).size(), 16u);
}

TEST(FileNames, ANulInTheNameIsRefusedNotCut) {
  const std::string dir = fs::temp_directory_path().string();
  const std::string real = dir + "/topokit-nul-" + std::to_string(::getpid()) + ".tif";
  put(real, "image");
  const std::string withNul = real + std::string(1, '\0') + ".psp";
  EXPECT_FALSE(topo::FileExists(withNul));
  EXPECT_THROW(topo::readFileBytes(withNul), topo::InOutError);
  EXPECT_THROW(topo::readTextLines(withNul), topo::InOutError);
  EXPECT_THROW(topo::replaceFile(withNul, std::string("x")), topo::InOutError);
  EXPECT_THROW(topo::writeTextLines(withNul, {"x"}), topo::InOutError);
  EXPECT_EQ(contents(real), "image");
  fs::remove(real);
}

}  // namespace
