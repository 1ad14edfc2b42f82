// The data fork of one settings file held in memory: read whole (refused
// above the size limit), read back only within what it holds, changed block
// by block and written back in one whole-file replacement.
#pragma once

#include <toolbox/Files.h>

#include <vector>

class SettingsFileBytes {
 public:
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
