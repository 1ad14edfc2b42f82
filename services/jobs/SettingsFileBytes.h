// SPDX-License-Identifier: GPL-3.0-or-later
// The data fork of one settings file held in memory: read whole (refused
// above the size limit), read back only within what it holds, changed block
// by block and written back in one whole-file replacement.
#pragma once

#include <toolbox/Files.h>

#include <utility>
#include <vector>

class SettingsFileBytes {
 public:
  SettingsFileBytes() = default;
  explicit SettingsFileBytes(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}
  // 0, the File Manager's code, or eofErr for a file over kSJMaxFileBytes.
  OSErr Load(const FSSpec* file);
  long size() const { return long(bytes_.size()); }
  // False (nothing copied) when the file ends before offset + n.
  bool Read(long offset, void* out, long n) const;
  // What the file holds of the range, zeros for the rest; false when short.
  bool ReadOrZero(long offset, void* out, long n) const;
  // Writes at offset, extending the file with zeros up to it first.
  void Write(long offset, const void* in, long n);
  // Replaces the file with these bytes through a temporary beside it.
  OSErr Save(const FSSpec* file) const;

 private:
  std::vector<unsigned char> bytes_;
};

struct UISB;

// Entry of the block-size table (0 to 17); entries past the end read 0.
SInt32 SJTableEntry(const SettingsFileBytes& file, SInt16 entry);
void SJSetTableEntry(SettingsFileBytes& file, SInt16 entry, SInt32 value);
// The stored settings block: 0; fnfErr (nothing copied) for a size word
// other than 3508 or a version other than 6 (or 1 when accepted); eofErr
// when the file ends inside it. The copy keeps its stored version and the
// sizes of its external blocks; their handle words and the run-time
// references (profile set, negative-film profile) are cleared.
OSErr SJReadStoredSettings(const SettingsFileBytes& file, UISB* settings, bool acceptVersion1);
// Fills settings with the defaults of the current model and material and
// takes the frame, output size and job number of an older, shorter block
// (its first word its own length, which must lie in the file: eofErr).
OSErr SJReadOldSettings(const SettingsFileBytes& file, UISB* settings);
// A job's settings and external blocks from the file's bytes: 0 with a new
// block the caller owns; fnfErr for another layout or version, eofErr when
// the file declares more than it holds, memFullErr; a null block on error.
OSErr SJReadJobImage(const SettingsFileBytes& file, Handle* settings);
