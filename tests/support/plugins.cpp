/*
 * Reads a plug-in's exported names straight from its ELF image, without loading it, and separately
 * wraps dlopen and dlclose in a scoped object. Both take a file name relative to the build's bin
 * folder.
 */
#include "plugins.h"

#include <dlfcn.h>
#include <elf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace topotest {

std::string binDir() { return std::string(TOPO_BIN_DIR) + "/"; }

namespace {

template <class T>
T at(const std::string& image, size_t offset, const std::string& path) {
  // Subtracting after the first test avoids the overflow that offset + sizeof(T) could have. With
  // a 100-byte image and offset 60, 40 bytes remain, too few for a 64-byte header, so it throws.
  if (offset > image.size() || image.size() - offset < sizeof(T))
    throw std::runtime_error(path + ": truncated ELF file");
  T value;
  // Copied rather than cast, since the offset need not be aligned for T.
  std::memcpy(&value, image.data() + offset, sizeof(T));
  return value;
}

}  // namespace

std::vector<std::string> dynamicExports(const std::string& file) {
  const std::string path = binDir() + file;
  std::ifstream in(path, std::ios::binary);
  const std::string image{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  if (!in.eof() && !in) throw std::runtime_error("cannot read " + path);
  const auto eh = at<Elf64_Ehdr>(image, 0, path);
  if (std::memcmp(eh.e_ident, ELFMAG, SELFMAG) != 0 || eh.e_ident[EI_CLASS] != ELFCLASS64)
    throw std::runtime_error(path + ": not a 64-bit ELF file");
  std::vector<std::string> names;
  for (size_t i = 0; i < eh.e_shnum; ++i) {
    const auto sh = at<Elf64_Shdr>(image, eh.e_shoff + i * eh.e_shentsize, path);
    if (sh.sh_type != SHT_DYNSYM) continue;
    // The symbol table's sh_link is the index of the section that holds its names.
    const auto strtab = at<Elf64_Shdr>(image, eh.e_shoff + sh.sh_link * eh.e_shentsize, path);
    // Entry 0 is the reserved empty symbol of ELF.
    for (size_t k = 1; k < sh.sh_size / sizeof(Elf64_Sym); ++k) {
      const auto sym = at<Elf64_Sym>(image, sh.sh_offset + k * sizeof(Elf64_Sym), path);
      const unsigned bind = ELF64_ST_BIND(sym.st_info);
      // Undefined symbols are imports, and local ones cannot be bound from outside.
      if (sym.st_shndx == SHN_UNDEF || (bind != STB_GLOBAL && bind != STB_WEAK)) continue;
      const size_t name = strtab.sh_offset + sym.st_name;
      if (name >= image.size()) throw std::runtime_error(path + ": bad symbol name");
      names.emplace_back(image.c_str() + name);
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

Loaded::Loaded(const std::string& file) {
  const std::string path = binDir() + file;
  // RTLD_NOW makes an unresolved function fail here rather than at its first call; RTLD_LOCAL
  // keeps the plug-in's symbols from satisfying libraries loaded later.
  handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle_ == nullptr) throw std::runtime_error("dlopen " + path + ": " + dlerror());
}

Loaded::~Loaded() {
  if (handle_ != nullptr) dlclose(handle_);
}

// Null when the name is absent; the address is meant for use while this object lives.
void* Loaded::sym(const std::string& name) const { return dlsym(handle_, name.c_str()); }

}  // namespace topotest
