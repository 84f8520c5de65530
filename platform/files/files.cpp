#include "files/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "numbers/errors.h"
#include "text/text.h"

namespace topo {

namespace {

[[noreturn]] void ioFail(const std::string& what, const std::string& path, int err) {
  throw InOutError(what + " " + path + ": " + std::strerror(err));
}

void writeAll(int fd, const uint8_t* data, size_t size, const std::string& path) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      ioFail("Cannot write", path, errno);
    }
    data += n;
    size -= static_cast<size_t>(n);
  }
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
  return !name.empty() && ::stat(name.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) ioFail("Cannot open", path, errno);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) ioFail("Cannot read", path, errno);
  return bytes;
}

void replaceFile(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::string tmpl = path + ".XXXXXX";
  const int fd = ::mkstemp(tmpl.data());
  if (fd < 0) ioFail("Cannot create", path, errno);
  try {
    writeAll(fd, bytes.data(), bytes.size(), path);
    if (::fsync(fd) != 0) ioFail("Cannot write", path, errno);
  } catch (...) {
    ::close(fd);
    ::unlink(tmpl.c_str());
    throw;
  }
  if (::close(fd) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    ioFail("Cannot write", path, err);
  }
  // mkstemp creates the file 0600; give it the mode an ordinary new file would get.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  ::chmod(tmpl.c_str(), 0666 & ~mask);
  if (::rename(tmpl.c_str(), path.c_str()) != 0) {
    const int err = errno;
    ::unlink(tmpl.c_str());
    ioFail("Cannot write", path, err);
  }
}

void replaceFile(const std::string& path, const std::string& bytes) {
  replaceFile(path, std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

std::vector<std::string> readTextLines(const std::string& path) {
  const std::vector<uint8_t> raw = readFileBytes(path);
  std::vector<std::string> lines;
  std::string line;
  for (size_t i = 0; i < raw.size(); ++i) {
    const char ch = static_cast<char>(raw[i]);
    if (ch == '\r') {
      if (i + 1 < raw.size() && raw[i + 1] == '\n') ++i;
      lines.push_back(fromCp1251(line));
      line.clear();
    } else if (ch == '\n') {
      lines.push_back(fromCp1251(line));
      line.clear();
    } else {
      line.push_back(ch);
    }
  }
  if (!line.empty()) lines.push_back(fromCp1251(line));
  return lines;
}

void writeTextLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) {
    out += toCp1251(line);
    out += "\r\n";
  }
  replaceFile(path, out);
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
  if (remaining() < size) throw InOutError("Read beyond end of file " + source_);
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
