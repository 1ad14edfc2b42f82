// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResourceFile.h"

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace resfile {
namespace {

// Reads exactly n bytes at off; a short read means the file changed under us.
OSErr ReadAt(int fd, UInt64 off, void* dst, std::size_t n) {
  auto* p = static_cast<unsigned char*>(dst);
  while (n > 0) {
    // pread leaves the descriptor's own position alone. A partial read goes on where it stopped: 3
    // of 8 bytes at offset 16 leave 5 to read at 19.
    ssize_t got = pread(fd, p, n, off_t(off));
    if (got < 0) {
      if (errno == EINTR) continue;
      return ErrnoToOSErr(errno);
    }
    if (got == 0) return ioErr;
    p += got;
    n -= std::size_t(got);
    off += UInt64(got);
  }
  return noErr;
}

// Writes at the descriptor's current position and goes on after a short write until all n bytes
// are taken; a write interrupted by a signal is tried again.
OSErr WriteAll(int fd, const unsigned char* p, std::size_t n) {
  while (n > 0) {
    ssize_t put = write(fd, p, n);
    if (put < 0) {
      if (errno == EINTR) continue;
      return ErrnoToOSErr(errno);
    }
    p += put;
    n -= std::size_t(put);
  }
  return noErr;
}

}  // namespace

OSErr ErrnoToOSErr(int err) { return TBErrnoToOSErr(err, true); }

OSErr ReadMap(int fd, MapImage* map) {
  struct stat st;
  if (fstat(fd, &st) != 0) return ErrnoToOSErr(errno);
  if (!S_ISREG(st.st_mode)) return notAFileErr;
  const UInt64 fileSize = UInt64(st.st_size);
  if (fileSize == 0) return eofErr;
  if (fileSize < kHeaderSize) return mapReadErr;

  unsigned char header[kHeaderSize];
  if (OSErr err = ReadAt(fd, 0, header, sizeof header)) return err;
  const UInt64 dataOff = be::Get32(header);
  const UInt64 mapOff = be::Get32(header + 4);
  const UInt64 dataLen = be::Get32(header + 8);
  const UInt64 mapLen = be::Get32(header + 12);
  // The offsets are 32-bit values held in 64 bits, so the sums cannot wrap. The smallest map is 30
  // bytes: its 28-byte header and the type count.
  if (dataOff < kHeaderSize || dataOff + dataLen > fileSize || mapOff < kHeaderSize ||
      mapOff + mapLen > fileSize || mapLen < kMapHeaderSize + 2)
    return mapReadErr;
  // Data and map may touch but not overlap. With no data both can start at 256, since 256 < 256 +
  // 0 is false.
  if (dataOff < mapOff + mapLen && mapOff < dataOff + dataLen) return mapReadErr;

  std::vector<unsigned char> bytes(mapLen);
  if (OSErr err = ReadAt(fd, mapOff, bytes.data(), bytes.size())) return err;

  // Filled aside, so a map that proves bad halfway leaves *map as it was.
  MapImage out;
  out.dataAreaOffset = UInt32(dataOff);
  out.reserved.fill(0);
  // The reserved area may be shorter than 240 bytes: a data offset of 128 gives 112 bytes, and the
  // rest stay zero. The header check above keeps the subtraction from going below zero.
  const std::size_t reservedBytes = std::size_t(std::min<UInt64>(dataOff, kDataAreaStart) - kHeaderSize);
  if (OSErr err = ReadAt(fd, kHeaderSize, out.reserved.data(), reservedBytes)) return err;

  be::Reader r(bytes.data(), bytes.size());
  r.Seek(22);
  out.mapAttrs = r.U16();
  const std::size_t typeListOff = r.U16();
  const std::size_t nameListOff = r.U16();
  if (nameListOff > mapLen || !r.Seek(typeListOff)) return mapReadErr;
  // The count is stored less one, so 0xFFFF wraps to 0 types and 4 means 5.
  const std::size_t typeCount = (r.U16() + 1u) & 0xFFFFu;
  if (!r.ok()) return mapReadErr;

  out.types.resize(typeCount);
  // Reference lists that overlap could claim far more references than the
  // map holds; all of them together must fit in it.
  std::size_t totalRefs = 0;
  for (std::size_t t = 0; t < typeCount; ++t) {
    if (!r.Seek(typeListOff + 2 + t * kTypeEntrySize)) return mapReadErr;
    TypeRecord& type = out.types[t];
    type.type = r.U32();
    const std::size_t refCount = std::size_t(r.U16()) + 1;
    const std::size_t refListOff = typeListOff + r.U16();
    totalRefs += refCount;
    // Checked before the resize below, so a false count cannot ask for more records than the map
    // has room for.
    if (!r.ok() || refListOff + refCount * kRefEntrySize > mapLen || totalRefs * kRefEntrySize > mapLen)
      return mapReadErr;
    type.refs.resize(refCount);
    r.Seek(refListOff);
    for (RefRecord& ref : type.refs) {
      ref.id = r.S16();
      const UInt16 nameOff = r.U16();
      ref.attrs = r.U8();
      const unsigned char* off3 = r.Take(3);
      r.Take(4);  // handle slot, meaningless on disk
      if (!r.ok()) return mapReadErr;
      ref.dataOffset = (UInt32(off3[0]) << 16) | (UInt32(off3[1]) << 8) | off3[2];
      if (nameOff != 0xFFFF) {
        // This is the place of the name's length byte, which must be inside the map before it can
        // be used to check the rest. A length of 0 gives an empty name, which is not the same as
        // no name (0xFFFF).
        const std::size_t at = nameListOff + nameOff;
        if (at >= mapLen || at + 1 + bytes[at] > mapLen) return mapReadErr;
        ref.name.emplace(reinterpret_cast<const char*>(&bytes[at + 1]), bytes[at]);
      }
      // First the length word has to lie in the data area, then, once read, the bytes it
      // announces. The data itself stays on disk.
      if (UInt64(ref.dataOffset) + 4 > dataLen) return mapReadErr;
      unsigned char len[4];
      if (OSErr err = ReadAt(fd, dataOff + ref.dataOffset, len, 4)) return err;
      ref.dataLength = be::Get32(len);
      if (UInt64(ref.dataOffset) + 4 + ref.dataLength > dataLen) return mapReadErr;
    }
  }
  *map = std::move(out);
  return noErr;
}

OSErr ReadData(int fd, const MapImage& map, UInt32 dataOffset, void* dst, UInt32 length) {
  // The 4 skips the length word: a data area at 256 and an offset of 10 read from 270. Nothing is
  // checked here, so offset and length must match what ReadMap or BuildImage gave.
  return ReadAt(fd, UInt64(map.dataAreaOffset) + dataOffset + 4, dst, length);
}

OSErr BuildImage(const Reserved& reserved, UInt16 mapAttrs, const std::vector<OutType>& types,
                 std::vector<unsigned char>* image, std::vector<UInt32>* dataOffsets) {
  std::vector<const OutType*> kept;
  std::size_t refCount = 0;
  for (const OutType& t : types) {
    if (t.refs.empty()) continue;
    if (t.refs.size() > 0x10000) return addResFailed;
    kept.push_back(&t);
    refCount += t.refs.size();
  }
  // 0x10000 types would be stored as 0xFFFF, the mark of an empty list, so one fewer is the limit.
  // A type may have 0x10000 references, as its count has no such mark.
  if (kept.size() > 0xFFFF) return addResFailed;

  // Map without its names: header, type list, reference lists.
  const std::size_t typeListOff = kMapHeaderSize;
  const std::size_t refsOff = typeListOff + 2 + kept.size() * kTypeEntrySize;
  // Two types with three references put the references at 28 + 2 + 16 = 46 and the names at 46 +
  // 36 = 82. The reference lists lie before the names, so the one limit below covers their offsets
  // too.
  const std::size_t nameListOff = refsOff + refCount * kRefEntrySize;
  if (nameListOff > kMaxMapOffset) return addResFailed;

  std::vector<unsigned char> data;
  std::vector<unsigned char> names;
  std::vector<unsigned char> map(nameListOff, 0);
  dataOffsets->clear();
  dataOffsets->reserve(refCount);

  be::Put16(&map[typeListOff], UInt16(kept.size() - 1));  // 0xFFFF for no types
  std::size_t refAt = refsOff;
  for (std::size_t t = 0; t < kept.size(); ++t) {
    unsigned char* entry = &map[typeListOff + 2 + t * kTypeEntrySize];
    be::Put32(entry, kept[t]->type);
    be::Put16(entry + 4, UInt16(kept[t]->refs.size() - 1));
    be::Put16(entry + 6, UInt16(refAt - typeListOff));
    for (const OutRef& ref : kept[t]->refs) {
      const std::size_t off = data.size();
      // Only the start of a resource must fit in 24 bits; the last one may run past that limit.
      // The second test keeps the length of the data area in 32 bits.
      if (off >= kMaxDataArea || ref.size > 0xFFFFFFFFu - 4 - off) return addResFailed;
      data.resize(off + 4 + ref.size);
      be::Put32(&data[off], UInt32(ref.size));
      if (ref.size) std::memcpy(&data[off + 4], ref.data, ref.size);
      dataOffsets->push_back(UInt32(off));

      unsigned char* r = &map[refAt];
      be::Put16(r, UInt16(ref.id));
      UInt16 nameOff = 0xFFFF;
      if (ref.name && ref.name->has_value()) {
        const std::string& n = **ref.name;
        if (names.size() >= 0xFFFF || n.size() > 255) return addResFailed;
        nameOff = UInt16(names.size());
        names.push_back(static_cast<unsigned char>(n.size()));
        names.insert(names.end(), n.begin(), n.end());
      }
      be::Put16(r + 2, nameOff);
      r[4] = ref.attrs;
      r[5] = static_cast<unsigned char>(off >> 16);
      r[6] = static_cast<unsigned char>(off >> 8);
      r[7] = static_cast<unsigned char>(off);
      refAt += kRefEntrySize;
    }
  }
  map.insert(map.end(), names.begin(), names.end());
  if (data.size() > 0xFFFFFFFFu - kDataAreaStart - map.size()) return addResFailed;

  unsigned char header[kHeaderSize];
  be::Put32(header, UInt32(kDataAreaStart));
  be::Put32(header + 4, UInt32(kDataAreaStart + data.size()));
  be::Put32(header + 8, UInt32(data.size()));
  be::Put32(header + 12, UInt32(map.size()));
  std::memcpy(map.data(), header, kHeaderSize);  // the map keeps a copy of the header
  be::Put16(&map[22], UInt16(mapAttrs & ~mapChanged));
  be::Put16(&map[24], UInt16(typeListOff));
  be::Put16(&map[26], UInt16(nameListOff));

  // Every error return is above, so a refused layout leaves *image alone, though dataOffsets may
  // be partly filled by then.
  image->clear();
  image->reserve(kDataAreaStart + data.size() + map.size());
  image->insert(image->end(), header, header + kHeaderSize);
  image->insert(image->end(), reserved.begin(), reserved.end());
  image->insert(image->end(), data.begin(), data.end());
  image->insert(image->end(), map.begin(), map.end());
  return noErr;
}

OSErr ReplaceFile(const std::string& path, const std::vector<unsigned char>& image, int* newFd) {
  return TBReplaceFile(path.c_str(), image.data(), image.size(), newFd);
}

OSErr WriteNewFile(const std::string& path, const std::vector<unsigned char>& image) {
  int fd = -1;
  if (const OSErr err = TBCreateNewFile(path.c_str(), O_WRONLY, 0666, &fd); err != noErr) return err;
  OSErr err = WriteAll(fd, image.data(), image.size());
  // close can report a write error that came late; an earlier error is kept.
  if (close(fd) != 0 && err == noErr) err = ErrnoToOSErr(errno);
  // Only a file made by this call is removed, as a failed create has already returned.
  if (err != noErr) TBRemoveItem(path.c_str());
  return err;
}

}  // namespace resfile
