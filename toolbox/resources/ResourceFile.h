// SPDX-License-Identifier: GPL-3.0-or-later
// The classic resource-file layout, read and written field by field.
//
//   0   header: data offset, map offset, data length, map length (32-bit each)
//   16  reserved area (system and application bytes) up to the data offset
//       data area: each resource a 32-bit length followed by its bytes
//       map: header copy (16), next-map handle (4), file number (2),
//            attributes (2), type-list offset (2), name-list offset (2),
//            type list: count - 1 (2), then per type: type (4), count - 1 (2),
//              offset of its references from the type list (2),
//            references, 12 bytes each: ID (2), name offset from the name
//              list or -1 (2), attributes (1), data offset from the data
//              area (3), handle (4, zero on disk),
//            name list: length-prefixed names.
// All fields are big-endian; offsets inside the map are relative to the map.
#pragma once

#include <toolbox/MacTypes.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace resfile {

constexpr std::size_t kHeaderSize = 16;
// Bytes 16..255 of a file as the classic writers leave them; preserved.
constexpr std::size_t kReservedSize = 240;
constexpr std::size_t kDataAreaStart = kHeaderSize + kReservedSize;
constexpr std::size_t kMapHeaderSize = 28;
constexpr std::size_t kTypeEntrySize = 8;
constexpr std::size_t kRefEntrySize = 12;
// Data offsets are 24 bits wide, name offsets and reference-list offsets 16.
constexpr std::size_t kMaxDataArea = std::size_t(1) << 24;
constexpr std::size_t kMaxMapOffset = 0xFFFF;

using Reserved = std::array<unsigned char, kReservedSize>;

struct RefRecord {
  SInt16 id = 0;
  std::optional<std::string> name;  // raw bytes, at most 255
  UInt8 attrs = 0;
  UInt32 dataOffset = 0;  // of the length word, from the data area
  UInt32 dataLength = 0;  // bytes after the length word
};

struct TypeRecord {
  ResType type = 0;
  std::vector<RefRecord> refs;
};

struct MapImage {
  UInt16 mapAttrs = 0;
  Reserved reserved{};
  UInt32 dataAreaOffset = 0;  // absolute offset of the data area in the file
  std::vector<TypeRecord> types;
};

// Reads and checks the header and map of an open file: every offset, count
// and length is checked against the file before use. eofErr for an empty
// file, mapReadErr for anything malformed, ioErr when reading fails.
OSErr ReadMap(int fd, MapImage* map);

// Reads `length` bytes of data at `dataOffset` (of the length word, relative
// to the data area).
OSErr ReadData(int fd, const MapImage& map, UInt32 dataOffset, void* dst, UInt32 length);

// One resource as it goes into a new file.
struct OutRef {
  SInt16 id = 0;
  const std::optional<std::string>* name = nullptr;
  UInt8 attrs = 0;
  const unsigned char* data = nullptr;
  std::size_t size = 0;
};
struct OutType {
  ResType type = 0;
  std::vector<OutRef> refs;
};

// Lays out a whole file: data in type and reference order, then the map.
// Types without references are left out. `dataOffsets` receives the new data
// offset of each reference in the same order. addResFailed when the data or
// the map would overflow the layout's field widths.
OSErr BuildImage(const Reserved& reserved, UInt16 mapAttrs, const std::vector<OutType>& types,
                 std::vector<unsigned char>* image, std::vector<UInt32>* dataOffsets);

// Writes `image` to a temporary beside `path` (taking over the old file's
// mode and extended attributes) and renames it over `path`; *newFd is then
// open for reading and writing on the new file. On failure the old file is
// untouched and the temporary removed.
OSErr ReplaceFile(const std::string& path, const std::vector<unsigned char>& image, int* newFd);

// Creates `path`, which must not exist, holding `image`.
OSErr WriteNewFile(const std::string& path, const std::vector<unsigned char>& image);

// OSErr for an errno value of a failed open, read or write.
OSErr ErrnoToOSErr(int err);

}  // namespace resfile
