// SPDX-License-Identifier: GPL-3.0-or-later
// A settings file's data fork in memory, bounded by what the file holds.
#include "SettingsFileBytes.h"

#include <servicore/SettingsFiles.h>

#include <toolbox/Errors.h>

#include <algorithm>
#include <cstring>
#include <string>

// Holds a settings file's data fork as a byte vector that is loaded whole, read and changed by
// offset, and saved whole. A load that fails at any step, including a short read, leaves the
// vector empty. Changes stay in memory until they are saved.
OSErr SettingsFileBytes::Load(const FSSpec* file) {
  bytes_.clear();
  if (!file) return fnfErr;
  SInt16 ref = 0;
  OSErr err = FSpOpenDF(file, fsRdPerm, &ref);
  if (err != noErr) return err;
  long length = 0;
  err = GetEOF(ref, &length);
  if (err == noErr && (length < 0 || length > kSJMaxFileBytes)) err = eofErr;
  if (err == noErr) {
    bytes_.resize(std::size_t(length));
    long count = length;
    if (length > 0) err = FSRead(ref, &count, bytes_.data());
    if (err == noErr && count != length) err = eofErr;
  }
  FSClose(ref);
  if (err != noErr) bytes_.clear();
  return err;
}

bool SettingsFileBytes::Read(long offset, void* out, long n) const {
  // Subtracting from the size avoids overflow in offset + n. With 10 bytes held, offset 8 and n 3
  // is refused, since 3 > 2.
  if (offset < 0 || n < 0 || offset > size() || n > size() - offset) return false;
  if (n > 0) std::memcpy(out, bytes_.data() + offset, std::size_t(n));
  return true;
}

bool SettingsFileBytes::ReadOrZero(long offset, void* out, long n) const {
  if (n <= 0) return true;
  std::memset(out, 0, std::size_t(n));
  // With 10 bytes held, offset 8 and n 4 gives two bytes from the file, two zeros and false.
  const long have = std::clamp(size() - offset, 0L, n);
  if (have > 0) std::memcpy(out, bytes_.data() + offset, std::size_t(have));
  return have == n;
}

void SettingsFileBytes::Write(long offset, const void* in, long n) {
  if (offset < 0 || n < 0) return;
  // Grows but never shrinks, so bytes after the written range stay.
  if (size() < offset + n) bytes_.resize(std::size_t(offset + n), 0);
  if (n > 0) std::memcpy(bytes_.data() + offset, in, std::size_t(n));
}

OSErr SettingsFileBytes::Save(const FSSpec* file) const {
  if (!file) return fnfErr;
  std::string path;
  if (const OSErr err = FSSpecToPath(file, &path); err != noErr) return err;
  return TBReplaceFile(path.c_str(), bytes_.data(), bytes_.size());
}
