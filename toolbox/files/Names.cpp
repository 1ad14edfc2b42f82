// SPDX-License-Identifier: GPL-3.0-or-later
// Names: the system's 8-bit names and the disk's UTF-8 names, catalog order,
// and the cleaning of names that come from outside.
#include "FileSystem.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <utility>

namespace tbfiles {
namespace {

constexpr std::size_t kMaxName = 63;
// An extension kept whole when a name is shortened: the dot and 14 bytes.
constexpr std::size_t kMaxKeptExtension = 15;
// "#" and eight hexadecimal digits.
constexpr std::size_t kMangleSuffixLength = 9;

std::uint32_t Fnv1a(std::string_view bytes) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : bytes) {
    h ^= c;
    h *= 16777619u;
  }
  return h;
}

// Position of the extension's dot (not a leading one), or npos when the
// extension would be too long to keep.
std::size_t KeptExtension(std::string_view name) {
  std::size_t dot = name.rfind('.');
  if (dot == std::string_view::npos || dot == 0 || name.size() - dot > kMaxKeptExtension)
    return std::string_view::npos;
  return dot;
}

// Cuts name to fit budget bytes before its extension plus the extension.
std::string ShortenKeepingExtension(std::string_view name, std::string_view insert, std::size_t limit) {
  std::size_t dot = KeptExtension(name);
  std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  std::string_view ext = dot == std::string_view::npos ? std::string_view() : name.substr(dot);
  std::size_t room = limit - insert.size() - ext.size();
  std::string out(stem.substr(0, std::min(stem.size(), room)));
  out.append(insert);
  out.append(ext);
  return out;
}

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'); }

bool MangleSuffixEndsAt(std::string_view name, std::size_t end) {
  if (end < kMangleSuffixLength) return false;
  std::string_view tail = name.substr(end - kMangleSuffixLength, kMangleSuffixLength);
  return tail[0] == '#' && std::all_of(tail.begin() + 1, tail.end(), IsHex);
}

// True when name holds "#" and eight hexadecimal digits followed by its end
// or by its kept extension: the form ClassicNameFromDisk gives a name it
// cannot keep. A name whose extension was dropped can still hold a dot
// near its end, so the suffix at the very end counts whatever follows a dot.
bool LooksShortened(std::string_view name) {
  std::size_t dot = KeptExtension(name);
  return MangleSuffixEndsAt(name, name.size()) || (dot != std::string_view::npos && MangleSuffixEndsAt(name, dot));
}

// Shortened names met in this process, by folder and classic name.
std::mutex gRememberedLock;
std::map<std::pair<std::string, std::string>, std::string> gRemembered;

std::string SwapSeparators(std::string s, char from, char to) {
  std::replace(s.begin(), s.end(), from, to);
  return s;
}

}  // namespace

void SetPString(StringPtr dst, std::string_view text, std::size_t max) {
  std::size_t n = std::min(text.size(), max);
  std::memmove(dst + 1, text.data(), n);
  dst[0] = static_cast<unsigned char>(n);
}

namespace {

int CompareIgnoringCase(std::string_view a, std::string_view b) {
  std::size_t n = std::min(a.size(), b.size());
  for (std::size_t i = 0; i < n; ++i) {
    unsigned char ua = UpperMacRoman(static_cast<unsigned char>(a[i]));
    unsigned char ub = UpperMacRoman(static_cast<unsigned char>(b[i]));
    if (ua != ub) return ua < ub ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

int CompareNames(std::string_view a, std::string_view b) {
  if (int folded = CompareIgnoringCase(a, b)) return folded;
  int raw = a.compare(b);
  return raw < 0 ? -1 : raw > 0 ? 1 : 0;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) { return CompareIgnoringCase(a, b) == 0; }

bool IsAcceptableName(std::string_view classic) {
  if (classic.empty() || classic.size() > kMaxName) return false;
  if (classic == "." || classic == "..") return false;
  return classic.find('\0') == std::string_view::npos && classic.find(':') == std::string_view::npos;
}

std::string ClassicNameFromDisk(std::string_view diskName) {
  std::string roman;
  bool exact = TBUTF8ToMacRoman(diskName, &roman);
  roman = SwapSeparators(std::move(roman), ':', '/');
  if (exact && roman.size() <= kMaxName) return roman;
  char suffix[kMangleSuffixLength + 1];
  std::snprintf(suffix, sizeof suffix, "#%08X", unsigned(Fnv1a(diskName)));
  return ShortenKeepingExtension(roman, suffix, kMaxName);
}

OSErr DiskNameFromClassic(const std::string& dirPath, std::string_view classic, std::string* diskName) {
  if (!IsAcceptableName(classic)) return bdNamErr;
  std::string direct = SwapSeparators(
      TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(classic.data()), classic.size()), '/', ':');
  struct stat st {};
  if (LooksShortened(classic) && lstat(JoinPath(dirPath, direct).c_str(), &st) != 0) {
    // A shortened name: find the disk name it was made from.
    if (DIR* d = opendir(dirPath.c_str())) {
      while (dirent* e = readdir(d)) {
        std::string_view n = e->d_name;
        if (n == "." || n == "..") continue;
        if (ClassicNameFromDisk(n) == classic) {
          *diskName = std::string(n);
          closedir(d);
          return noErr;
        }
      }
      closedir(d);
    }
    std::lock_guard lock(gRememberedLock);
    if (auto it = gRemembered.find({dirPath, std::string(classic)}); it != gRemembered.end()) {
      *diskName = it->second;
      return noErr;
    }
  }
  *diskName = std::move(direct);
  return noErr;
}

void RememberDiskName(const std::string& dirPath, const std::string& classic, std::string_view diskName) {
  if (!LooksShortened(classic)) return;
  std::lock_guard lock(gRememberedLock);
  gRemembered[{dirPath, classic}] = std::string(diskName);
}

}  // namespace tbfiles

bool TBNameShortened(std::string_view classic) { return tbfiles::LooksShortened(classic); }

bool TBSanitizeFileName(ConstStr255Param name, Str63 cleaned) {
  std::string_view in = tbfiles::PStringView(name);
  std::string out(in);
  for (char& c : out) {
    auto u = static_cast<unsigned char>(c);
    if (c == ':' || c == '/' || u < 0x20 || u == 0x7F) c = '-';
  }
  if (out.empty() || out == ".")
    out = "-";
  else if (out == "..")
    out = "--";
  if (out.size() > tbfiles::kMaxName) out = tbfiles::ShortenKeepingExtension(out, "", tbfiles::kMaxName);
  bool changed = out != in;
  tbfiles::SetPString(cleaned, out, tbfiles::kMaxName);
  return changed;
}
