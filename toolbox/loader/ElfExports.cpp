// SPDX-License-Identifier: GPL-3.0-or-later
// Export tables of loaded shared objects.
//
// The dynamic section of a loaded object gives its symbol and string tables;
// the number of symbols comes from its hash table (DT_HASH holds it, a
// DT_GNU_HASH table has to be walked to its last chain). The loader has
// usually relocated these pointers in place; an entry that is still an offset
// (below the load base) is relocated here.

#include "ElfExports.h"

#include <dlfcn.h>
#include <elf.h>
#include <link.h>

#include <cstdint>
#include <cstring>

namespace cfrag {
namespace {

const ElfW(Ehdr)* OwnHeader() {
  Dl_info info{};
  dladdr(reinterpret_cast<void*>(&IsLoadableSharedObject), &info);
  return static_cast<const ElfW(Ehdr)*>(info.dli_fbase);
}

std::uint16_t Field16(const unsigned char* header, std::size_t offset) {
  std::uint16_t v;  // host order: the caller checked that the file's byte order is the host's
  std::memcpy(&v, header + offset, sizeof v);
  return v;
}

struct DynamicTables {
  const ElfW(Sym)* symbols = nullptr;
  const char* strings = nullptr;
  std::size_t stringsSize = 0;
  const std::uint32_t* hash = nullptr;
  const std::uint32_t* gnuHash = nullptr;
};

std::size_t CountFromGnuHash(const std::uint32_t* table) {
  const std::uint32_t bucketCount = table[0];
  const std::uint32_t symbolOffset = table[1];
  const std::uint32_t bloomWords = table[2];
  const auto* buckets =
      reinterpret_cast<const std::uint32_t*>(reinterpret_cast<const ElfW(Addr)*>(table + 4) + bloomWords);
  const std::uint32_t* chains = buckets + bucketCount;
  std::uint32_t last = 0;
  for (std::uint32_t b = 0; b < bucketCount; ++b)
    if (buckets[b] > last) last = buckets[b];
  if (last < symbolOffset) return symbolOffset;
  // Each chain ends with an entry whose low bit is set.
  while ((chains[last - symbolOffset] & 1) == 0) ++last;
  return std::size_t(last) + 1;
}

CFragSymbolClass ClassOf(unsigned type) {
  switch (type) {
    case STT_FUNC:
    case STT_GNU_IFUNC:
      return kTVectorCFragSymbol;
    case STT_OBJECT:
    case STT_COMMON:
      return kDataCFragSymbol;
    default:
      return 0xFF;  // not listed
  }
}

}  // namespace

bool IsLoadableSharedObject(const unsigned char* header, std::size_t size) {
  if (size < sizeof(ElfW(Ehdr))) return false;
  const auto* own = reinterpret_cast<const unsigned char*>(OwnHeader());
  if (!own) return false;
  if (std::memcmp(header, own, EI_DATA + 1) != 0) return false;  // magic, class, byte order
  return Field16(header, offsetof(ElfW(Ehdr), e_type)) == ET_DYN &&
         Field16(header, offsetof(ElfW(Ehdr), e_machine)) == Field16(own, offsetof(ElfW(Ehdr), e_machine));
}

bool ReadExports(void* handle, std::vector<ExportedSymbol>* out) {
  struct link_map* map = nullptr;
  if (dlinfo(handle, RTLD_DI_LINKMAP, &map) != 0 || !map || !map->l_ld) return false;
  const ElfW(Addr) base = map->l_addr;
  auto relocated = [base](ElfW(Addr) p) { return p < base ? p + base : p; };

  DynamicTables t;
  for (const ElfW(Dyn)* d = map->l_ld; d->d_tag != DT_NULL; ++d) {
    switch (d->d_tag) {
      case DT_SYMTAB: t.symbols = reinterpret_cast<const ElfW(Sym)*>(relocated(d->d_un.d_ptr)); break;
      case DT_STRTAB: t.strings = reinterpret_cast<const char*>(relocated(d->d_un.d_ptr)); break;
      case DT_STRSZ: t.stringsSize = d->d_un.d_val; break;
      case DT_HASH: t.hash = reinterpret_cast<const std::uint32_t*>(relocated(d->d_un.d_ptr)); break;
      case DT_GNU_HASH: t.gnuHash = reinterpret_cast<const std::uint32_t*>(relocated(d->d_un.d_ptr)); break;
      default: break;
    }
  }
  if (!t.symbols || !t.strings || (!t.hash && !t.gnuHash)) return false;
  const std::size_t count = t.hash ? t.hash[1] : CountFromGnuHash(t.gnuHash);

  out->clear();
  for (std::size_t i = 1; i < count; ++i) {  // entry 0 is the null symbol
    const ElfW(Sym)& s = t.symbols[i];
    const unsigned bind = ELF64_ST_BIND(s.st_info);
    const unsigned type = ELF64_ST_TYPE(s.st_info);
    // Undefined symbols belong to other objects; absolute ones (version
    // names among them) have no address in this one.
    if (s.st_shndx == SHN_UNDEF || s.st_shndx == SHN_ABS || ELF64_ST_VISIBILITY(s.st_other) != STV_DEFAULT) continue;
    if (bind != STB_GLOBAL && bind != STB_WEAK && bind != STB_GNU_UNIQUE) continue;
    const CFragSymbolClass symClass = ClassOf(type);
    if (symClass == 0xFF || s.st_name >= t.stringsSize) continue;
    const char* name = t.strings + s.st_name;
    const std::size_t length = strnlen(name, t.stringsSize - s.st_name);
    if (length == 0 || length > 255) continue;
    std::string symbolName(name, length);
    // An indirect function's address is whatever its resolver picks.
    Ptr address = type == STT_GNU_IFUNC ? static_cast<Ptr>(dlsym(handle, symbolName.c_str()))
                                        : reinterpret_cast<Ptr>(base + s.st_value);
    if (!address) continue;
    out->push_back({std::move(symbolName), address, symClass});
  }
  return true;
}

}  // namespace cfrag
