// File services: names, existence, whole-file replacement and the text files (UTF-8 in
// memory; code page 1251 with CR LF line ends on disk, UTF-8 read where a file holds it).
// Every failure is an InOutError that names the path and the system's reason; no
// standard-library exception leaves these functions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace topo {

// Replaces the part of Name from the last "." after the last "/" by Ext (which
// includes its dot), or appends Ext when Name has no extension.
std::string ChangeFileExt(const std::string& name, const std::string& ext);
// True when Name is an existing regular file.
bool FileExists(const std::string& name);

// The largest file that a reader takes unless its format says less (the residual file
// of a fit holds at most 148 bytes): the system's libraries and passports are a few
// kilobytes, and its longest lists (200 000 districts or codes, whose names written as
// RTF escapes take four bytes a letter) a few megabytes, so this only stops a runaway or
// wrong file, such as a link to a device or a file that grows without end, before it
// fills the memory.
inline constexpr size_t kMaxFileSize = size_t{16} << 20;

// Reads the whole regular file at Path, at most MaxSize bytes. InOutError when Path
// holds a NUL character, names no regular file (a folder, FIFO or device), is larger
// than MaxSize or cannot be opened or read. A FIFO is refused without blocking.
std::vector<uint8_t> readFileBytes(const std::string& path, size_t maxSize = kMaxFileSize);

// Replaces the file whole: writes a temporary file in the target's folder and renames
// it over the target, so that a failed write leaves the old file as it was and no
// temporary behind. The target is honoured: a file without write permission, or in a
// folder without it, is refused; the new file keeps the old one's mode, extended
// attributes (ACLs among them) and owner (where the process may set it); the data and,
// after the rename, the folder are synced. A symbolic link stays a link and the file it
// names is replaced, but only when that file lies in the link's own folder or below it
// (a link that leads out of its folder, or to nothing, is refused), and in a folder that
// everyone may write and that is sticky only when the link belongs to the user or the
// folder's owner. InOutError on failure, naming the path (and a refused link's target).
void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
void replaceFile(const std::string& path, std::string_view bytes);

// A file's path and its whole new contents.
struct FileBytes {
  std::string path;
  std::string bytes;
};
// Replaces several files together, each as replaceFile does: all are written before any
// is renamed into place, so that when one cannot be written none is replaced or
// created. Should a rename fail after others were made (something put in the way
// meanwhile), the files that the call created are removed again; the ones it had
// already replaced keep their new contents.
void replaceFiles(const std::vector<FileBytes>& files);

// A program that removes its own temporary files when a signal ends it (SIGINT,
// SIGTERM) is told of each temporary file of a replace: Mark once the file is created,
// Unmark once it has been renamed into place or removed. Mark may throw: the replace then
// fails before anything is written.
struct TemporaryWatch {
  void (*mark)(const std::string& path) = nullptr;
  void (*unmark)(const std::string& path) = nullptr;
};
void watchTemporaries(TemporaryWatch watch);

// The most rows that a list reader keeps (the regions, the districts, the layers and the
// codes of a layer): the system's longest lists hold 200 000. The size limit alone does
// not bound the memory of a list: 16 MiB of line breaks are 16 million empty rows.
inline constexpr size_t kMaxListRows = 200000;

// The lines of a text file's bytes, as UTF-8. Bytes that start with a UTF-8 byte-order
// mark (dropped), or that are valid UTF-8 holding non-ASCII text, are UTF-8; any other
// text is code page 1251. CR LF, CR and LF end lines; a last line without an end counts
// when it is not empty. At most MaxLines lines are kept; More, when given, tells whether
// the text holds more.
std::vector<std::string> decodeTextLines(std::string_view bytes, size_t maxLines = SIZE_MAX,
                                         bool* more = nullptr);

// Text files: UTF-8 lines in memory; read as decodeTextLines, written in code page 1251
// with CR LF (a character the code page cannot hold raises ConvertError, and the old
// file stays).
std::vector<std::string> readTextLines(const std::string& path, size_t maxSize = kMaxFileSize,
                                       size_t maxLines = SIZE_MAX, bool* more = nullptr);
void writeTextLines(const std::string& path, const std::vector<std::string>& lines);

// Little-endian field-by-field writing and reading of binary records.
class ByteWriter {
 public:
  void i32(int32_t v);
  void f64(double v);
  void u8(uint8_t v) { bytes_.push_back(v); }
  void raw(const void* data, size_t size);
  const std::vector<uint8_t>& bytes() const { return bytes_; }

 private:
  std::vector<uint8_t> bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(const std::vector<uint8_t>& bytes, std::string source = {})
      : bytes_(bytes), source_(std::move(source)) {}
  int32_t i32();
  double f64();
  uint8_t u8();
  void raw(void* data, size_t size);
  size_t remaining() const { return bytes_.size() - pos_; }

 private:
  const std::vector<uint8_t>& bytes_;
  std::string source_;
  size_t pos_ = 0;
};

}  // namespace topo
