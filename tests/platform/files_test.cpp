#include "files/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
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

TEST_F(TempDir, ReplaceThroughASymbolicLinkReplacesTheFileItNames) {
  fs::create_directories(path("real"));
  put(path("real/target.txt"), "old");
  ASSERT_EQ(::chmod(path("real/target.txt").c_str(), 0640), 0);
  fs::create_symlink("real/target.txt", path("link.txt"));
  fs::create_symlink("real/later.txt", path("dangling.txt"));
  topo::replaceFile(path("link.txt"), std::string("new"));
  topo::replaceFile(path("dangling.txt"), std::string("made"));
  EXPECT_TRUE(fs::is_symlink(path("link.txt")));
  EXPECT_EQ(fs::read_symlink(path("link.txt")), "real/target.txt");
  EXPECT_EQ(contents(path("real/target.txt")), "new");
  EXPECT_EQ(modeOf(path("real/target.txt")), 0640u);
  EXPECT_TRUE(fs::is_symlink(path("dangling.txt")));
  EXPECT_EQ(contents(path("real/later.txt")), "made");
  // No temporary is left in either folder.
  EXPECT_EQ(entries(), 3u);
  EXPECT_EQ(std::distance(fs::directory_iterator(path("real")), fs::directory_iterator()), 2);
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
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  for (const Case& c : cases) {
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    if (c.sizeLimit) {
      rlimit small = old;
      small.rlim_cur = 4096;
      ::setrlimit(RLIMIT_FSIZE, &small);
    }
    try {
      topo::replaceFile(c.path, std::string(10000, 'n'));  // more than the size limit
      ADD_FAILURE() << c.what << ": written";
    } catch (const topo::InOutError& e) {
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos)
          << c.what << ": " << e.what();
    }
    ::setrlimit(RLIMIT_FSIZE, &old);
  }
  std::signal(SIGXFSZ, oldHandler);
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

TEST_F(Replace, ATemporaryForAWriterByNameHasTheModeOfANewFile) {
  const mode_t before = ::umask(027);
  std::string a, b;
  {
    filetest::FileCalls calls;
    a = topo::createTemporaryBeside(path("page.png"));
    b = topo::createTemporaryBeside(path("page.png"));
    EXPECT_EQ(calls.umasks, 0);
    EXPECT_TRUE(calls.chmodsByName.empty());
  }
  ::umask(before);
  EXPECT_NE(a, b);
  for (const std::string& t : {a, b}) {
    EXPECT_EQ(fs::path(t).parent_path(), dir_);
    EXPECT_EQ(modeOf(t), 0640u);
    EXPECT_EQ(fs::file_size(t), 0u);
  }
  EXPECT_THROW(topo::createTemporaryBeside(path("x") + std::string(1, '\0') + "y"),
               topo::InOutError);
  EXPECT_THROW(topo::createTemporaryBeside(path("none/page.png")), topo::InOutError);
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
