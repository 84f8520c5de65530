// File services: names, existence, whole-file replacement and the code page 1251 text
// files with CR LF line ends.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace topo {

// Replaces the part of Name from the last "." after the last "/" by Ext (which
// includes its dot), or appends Ext when Name has no extension.
std::string ChangeFileExt(const std::string& name, const std::string& ext);
// True when Name is an existing regular file.
bool FileExists(const std::string& name);

// Reads the whole file; InOutError when it cannot be opened or read.
std::vector<uint8_t> readFileBytes(const std::string& path);
// Replaces the file whole: writes a temporary file in the same folder and renames it
// over Path, so that a failed write leaves the old file as it was. InOutError on failure.
void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes);
void replaceFile(const std::string& path, const std::string& bytes);

// Text files: UTF-8 lines in memory, code page 1251 and CR LF on disk.
std::vector<std::string> readTextLines(const std::string& path);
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
