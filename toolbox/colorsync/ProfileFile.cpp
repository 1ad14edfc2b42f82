// SPDX-License-Identifier: GPL-3.0-or-later
// Reading and checking profile files, and decoding their text tags.
#include "ProfileFile.h"

#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/UTF8.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace colorsync {
namespace {

// Also the least a file may hold and the lowest offset a tag may have, so no tag can lie over the
// header.
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kTagEntrySize = 12;
// 64 << 20 is 67108864 bytes, 64 MiB; a file of exactly that size still passes.
constexpr off_t kLargestProfile = 64 << 20;
constexpr OSType kProfileSignature = FourCC("acsp");

// A refusal other than notAFileErr is told apart through errno, so nothing may run between the
// open and that test. Once the file is open, each path runs on to the one close at the end.
OSErr ReadWholeFile(const std::string& path, std::vector<unsigned char>* bytes) {
  int fd = -1;
  if (const OSErr refused = TBOpenRegularFile(path.c_str(), O_RDONLY, 0, &fd); refused != noErr) {
    if (refused == notAFileErr) return refused;
    return errno == ENOENT || errno == ENOTDIR ? fnfErr : errno == EACCES ? permErr : ioErr;
  }
  struct stat st;
  OSErr err = noErr;
  if (fstat(fd, &st) != 0) {
    err = ioErr;
  } else if (st.st_size < off_t(kHeaderSize) || st.st_size > kLargestProfile) {
    err = cmProfileError;
  } else {
    // The size is fixed here: bytes appended to the file later are not read. A read may deliver
    // less than asked, so the loop goes on from `done`.
    bytes->resize(std::size_t(st.st_size));
    std::size_t done = 0;
    while (done < bytes->size()) {
      const ssize_t n = read(fd, bytes->data() + done, bytes->size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) {
        err = ioErr;  // a file that shrank while it was read counts as unreadable
        break;
      }
      done += std::size_t(n);
    }
  }
  close(fd);
  return err;
}

CMDateTime DecodeDate(const unsigned char* p) {
  return {be::Get16(p), be::Get16(p + 2), be::Get16(p + 4), be::Get16(p + 6), be::Get16(p + 8),
          be::Get16(p + 10)};
}

// Needs kHeaderSize bytes at p, which ReadWholeFile's lower limit ensures. The fields are read one
// by one because the file is big-endian.
CM2Header DecodeHeader(const unsigned char* p) {
  CM2Header h;
  h.size = be::Get32(p);
  h.CMMType = be::Get32(p + 4);
  h.profileVersion = be::Get32(p + 8);
  h.profileClass = be::Get32(p + 12);
  h.dataColorSpace = be::Get32(p + 16);
  h.profileConnectionSpace = be::Get32(p + 20);
  h.dateTime = DecodeDate(p + 24);
  h.CS2profileSignature = be::Get32(p + 36);
  h.platform = be::Get32(p + 40);
  h.flags = be::Get32(p + 44);
  h.deviceManufacturer = be::Get32(p + 48);
  h.deviceModel = be::Get32(p + 52);
  h.deviceAttributes[0] = be::Get32(p + 56);
  h.deviceAttributes[1] = be::Get32(p + 60);
  h.renderingIntent = be::Get32(p + 64);
  h.white = {be::GetS32(p + 68), be::GetS32(p + 72), be::GetS32(p + 76)};
  h.creator = be::Get32(p + 80);
  return h;
}

// Checks the header and tag directory of `bytes` and cuts them to the
// declared size.
bool Parse(std::vector<unsigned char>& bytes, ProfileFile* profile) {
  const CM2Header header = DecodeHeader(bytes.data());
  if (header.CS2profileSignature != kProfileSignature) return false;
  // The 4 bytes are the tag count after the header, so the smallest declared size is 132.
  if (header.size < kHeaderSize + 4 || header.size > bytes.size()) return false;
  // From here bytes.size() equals header.size, so a tag checked against one lies inside the other.
  bytes.resize(header.size);
  be::Reader r(bytes.data(), bytes.size());
  r.Seek(kHeaderSize);
  const UInt32 count = r.U32();
  // Dividing keeps a huge count from wrapping: 0x15555556 entries of 12 bytes would come to 8 in
  // 32 bits and pass. It also bounds the allocation below.
  if (!r.ok() || count > r.remaining() / kTagEntrySize) return false;
  std::vector<ProfileFile::Tag> tags(count);
  for (ProfileFile::Tag& t : tags) {
    // Braces evaluate left to right, so the three reads take signature, offset and size in file
    // order.
    t = {r.U32(), r.U32(), r.U32()};
    // The sum is made in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32.
    if (t.offset < kHeaderSize || UInt64(t.offset) + t.size > header.size) return false;
  }
  profile->header = header;
  profile->tags = std::move(tags);
  return true;
}

// Big-endian UTF-16 up to its first NUL; a lone surrogate becomes U+FFFD.
std::string UTF16ToMacRoman(const unsigned char* p, std::size_t units) {
  std::string utf8;
  for (std::size_t i = 0; i < units; ++i) {
    UInt32 c = be::Get16(p + 2 * i);
    if (c == 0) break;
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units) {
      const UInt32 low = be::Get16(p + 2 * (i + 1));
      if (low >= 0xDC00 && low < 0xE000) {
        // The pair D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
        c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
        ++i;
      }
    }
    // A joined pair is at least 0x10000 and passes by; only unpaired halves are caught.
    if (c >= 0xD800 && c < 0xE000) c = 0xFFFD;
    unicode::AppendUTF8(c, &utf8);
  }
  std::string roman;
  TBUTF8ToMacRoman(utf8, &roman);
  return roman;
}

// The text need not end in a NUL; n bounds the scan then.
std::string UpToNul(const unsigned char* p, std::size_t n) {
  std::size_t len = 0;
  while (len < n && p[len] != 0) ++len;
  return std::string(reinterpret_cast<const char*>(p), len);
}

// The English record of a multi-localised text, else its first.
bool DecodeMultiLocalized(const unsigned char* tag, UInt32 size, std::string* text) {
  be::Reader r(tag, size);
  r.Seek(8);
  const UInt32 records = r.U32();
  const UInt32 recordSize = r.U32();
  // A record needs 12 bytes: language and country, length, offset. Longer records are stepped over
  // by recordSize. With at least one record present, the default choice below exists.
  if (!r.ok() || records == 0 || recordSize < 12 || records > r.remaining() / recordSize) return false;
  std::size_t chosen = 16;
  for (UInt32 i = 0; i < records; ++i) {
    // Only the language is compared, so the first English record wins whatever its country.
    if (be::Get16(tag + 16 + std::size_t(i) * recordSize) == 0x656E) {  // "en"
      chosen = 16 + std::size_t(i) * recordSize;
      break;
    }
  }
  const UInt32 length = be::Get32(tag + chosen + 4);
  const UInt32 offset = be::Get32(tag + chosen + 8);
  // The offset counts from the start of the tag. The length is in bytes, hence the halving below,
  // which drops an odd last byte.
  if (UInt64(offset) + length > size) return false;
  *text = UTF16ToMacRoman(tag + offset, length / 2);
  return true;
}

}  // namespace

// With duplicate signatures the first entry wins. The pointer leads into `tags` and lasts only as
// long as they stay unchanged.
const ProfileFile::Tag* ProfileFile::FindTag(OSType signature) const {
  for (const Tag& t : tags)
    if (t.signature == signature) return &t;
  return nullptr;
}

// *profile is assigned only on success; after an error it keeps what it held.
OSErr ReadProfileFile(const FSSpec& spec, std::shared_ptr<const ProfileFile>* profile) {
  std::string path;
  if (OSErr err = FSSpecToPath(&spec, &path)) return err;
  auto p = std::make_shared<ProfileFile>();
  if (OSErr err = ReadWholeFile(path, &p->bytes)) return err;
  if (!Parse(p->bytes, p.get())) return cmProfileError;
  p->spec = spec;
  *profile = std::move(p);
  return noErr;
}

// *type is set as soon as the tag is long enough to have one, even when the result is kNotText;
// for a missing or shorter tag it is left alone.
TagText ReadTagText(const ProfileFile& profile, OSType signature, std::string* text, OSType* type) {
  const ProfileFile::Tag* t = profile.FindTag(signature);
  if (!t) return TagText::kMissing;
  if (t->size < 12) return TagText::kNotText;
  const unsigned char* tag = profile.bytes.data() + t->offset;
  *type = be::Get32(tag);
  switch (*type) {
    case FourCC("text"):
      *text = UpToNul(tag + 8, t->size - 8);
      return TagText::kFound;
    case FourCC("desc"): {
      const UInt32 count = be::Get32(tag + 8);
      // Cannot wrap, as tags under 12 bytes were turned away above.
      if (count > t->size - 12) return TagText::kNotText;
      *text = UpToNul(tag + 12, count);
      return TagText::kFound;
    }
    case FourCC("mluc"):
      return DecodeMultiLocalized(tag, t->size, text) ? TagText::kFound : TagText::kNotText;
    default:
      return TagText::kNotText;
  }
}

}  // namespace colorsync
