// SPDX-License-Identifier: GPL-3.0-or-later
#include <utilkit/ResourceConverter.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Copies the bytes into a new handle that the caller must dispose of. The converters work in
// place, so the string stays as the record of what was stored.
Handle HandleOf(const std::string& bytes) {
  Handle h = nullptr;
  EXPECT_EQ(PtrToHand(bytes.data(), &h, long(bytes.size())), noErr);
  return h;
}

// Takes the length from the handle, so zero bytes inside the data are kept.
std::string BytesOf(Handle h) { return std::string(*h, std::size_t(GetHandleSize(h))); }

// Reads in the machine's own byte order, and memcpy lets the offset have any alignment. The tests
// compare this with be::Get32 on the stored bytes, which reads them as big-endian.
UInt32 Native32(Handle h, std::size_t off) {
  UInt32 v;
  std::memcpy(&v, *h + off, 4);
  return v;
}
UInt16 Native16(Handle h, std::size_t off) {
  UInt16 v;
  std::memcpy(&v, *h + off, 2);
  return v;
}

// A stored entry of 32 bytes whose every byte differs: byte k is base + k.
std::string Entry(unsigned char base) {
  // With no byte repeated, a swap of the wrong width or at the wrong offset gives a value that
  // can't match by chance.
  std::string e(32, '\0');
  for (int k = 0; k < 32; ++k) e[k] = static_cast<char>(base + k);
  return e;
}

// Four big-endian bytes. It also builds the LUT values, which are stored the same way as the
// count.
std::string Count(UInt32 n) {
  std::string s(4, '\0');
  be::Put32(s.data(), n);
  return s;
}

TEST(ResourceConverterTest, ModuleTableConvertsTheCountedEntriesOnly) {
  // Three entries are stored but the count says two, so the last one must come through with its
  // bytes unchanged.
  const std::string stored = Count(2) + Entry(0x10) + Entry(0x40) + Entry(0x80);
  Handle h = HandleOf(stored);
  ASSERT_EQ(CResourceConverter::Cnvt_hMT(h), noErr);
  EXPECT_EQ(Native32(h, 0), 2u);
  for (std::size_t e = 0; e < 2; ++e) {
    // Entries follow the 4-byte count and are 32 bytes long, so the second starts at 36.
    const std::size_t at = 4 + 32 * e;
    // The 32-bit fields of an entry. The 16-bit ones lie at 16 to 23, and bytes 8 to 11 and 28 to
    // 31 are not converted at all.
    for (std::size_t off : {0, 4, 12, 24})
      EXPECT_EQ(Native32(h, at + off), be::Get32(stored.data() + at + off)) << e << "/" << off;
    for (std::size_t off : {16, 18, 20, 22})
      EXPECT_EQ(Native16(h, at + off), be::Get16(stored.data() + at + off)) << e << "/" << off;
    EXPECT_EQ(BytesOf(h).substr(at + 8, 4), stored.substr(at + 8, 4));
    EXPECT_EQ(BytesOf(h).substr(at + 28, 4), stored.substr(at + 28, 4));
  }
  EXPECT_EQ(BytesOf(h).substr(68), stored.substr(68));  // the third entry is not counted
  DisposeHandle(h);
}

TEST(ResourceConverterTest, LutSequenceConvertsCountThenValues) {
  // The fourth word lies beyond the two counted values, at offset 4 + 2 * 4 = 12, and must keep
  // its stored order.
  const std::string stored = Count(2) + Count(0x01020304) + Count(0xA0B0C0D0) + Count(0x11223344);
  Handle h = HandleOf(stored);
  ASSERT_EQ(CResourceConverter::Cnvt_HLutSequence(h), noErr);
  EXPECT_EQ(Native32(h, 0), 2u);
  EXPECT_EQ(Native32(h, 4), 0x01020304u);
  EXPECT_EQ(Native32(h, 8), 0xA0B0C0D0u);
  EXPECT_EQ(BytesOf(h).substr(12), stored.substr(12));
  DisposeHandle(h);

  // With a count of zero just the count word is converted, and the 7 behind it stays as stored.
  h = HandleOf(Count(0) + Count(7));
  ASSERT_EQ(CResourceConverter::Cnvt_HLutSequence(h), noErr);
  EXPECT_EQ(Native32(h, 0), 0u);
  EXPECT_EQ(BytesOf(h).substr(4), Count(7));
  DisposeHandle(h);
}

TEST(ResourceConverterTest, GSDataConvertsFiveWords) {
  // The length is given because the data begins with a zero byte, which would otherwise end the
  // string at once. The eleventh byte follows the five words and must not be touched.
  Handle h = HandleOf(std::string("\x00\x01\x02\x03\x04\x05\x06\x07\x08\x09\xAA", 11));
  ASSERT_EQ(CResourceConverter::Cnvt_HGSData(h), noErr);
  const UInt16 expected[] = {0x0001, 0x0203, 0x0405, 0x0607, 0x0809};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(Native16(h, 2 * i), expected[i]) << i;
  // The cast matters where char is signed, since 0xAA would then compare as a negative number.
  EXPECT_EQ(UInt8((*h)[10]), 0xAA);
  DisposeHandle(h);
}

// Records that must not be converted are left exactly as they were.
TEST(ResourceConverterTest, RefusedRecordsStayUntouched) {
  using Convert = OSErr (*)(Handle);
  // Size and resource state must be checked before the first byte is swapped, or a refused record
  // would be left half converted. A count of 3 needs 4 + 3 * 32 = 100 bytes, and that row supplies
  // 68.
  struct Case {
    const char* what;
    Convert convert;
    std::string stored;
    bool resource;
    OSErr err;
  } cases[] = {
      {"module table short of its count", CResourceConverter::Cnvt_hMT, Count(3) + Entry(0) + Entry(0x20), false, paramErr},
      {"module table with a huge count", CResourceConverter::Cnvt_hMT, Count(0xFFFFFFFF) + Entry(0), false, paramErr},
      {"module table without a count", CResourceConverter::Cnvt_hMT, "\x00\x00", false, paramErr},
      {"module table still a resource", CResourceConverter::Cnvt_hMT, Count(1) + Entry(0), true, resAttrErr},
      {"LUT sequence short of its count", CResourceConverter::Cnvt_HLutSequence, Count(2) + Count(1), false, paramErr},
      {"LUT sequence still a resource", CResourceConverter::Cnvt_HLutSequence, Count(0), true, resAttrErr},
      {"GS data too short", CResourceConverter::Cnvt_HGSData, std::string(9, '\x01'), false, paramErr},
      {"GS data still a resource", CResourceConverter::Cnvt_HGSData, std::string(10, '\x01'), true, resAttrErr},
  };
  for (const Case& c : cases) {
    Handle h = HandleOf(c.stored);
    if (c.resource) HSetRBit(h);
    EXPECT_EQ(c.convert(h), c.err) << c.what;
    EXPECT_EQ(BytesOf(h), c.stored) << c.what;
    // The resource mark is taken off again first, because DisposeHandle is meant for handles that
    // are not resources.
    HClrRBit(h);
    DisposeHandle(h);
  }
}

// A null handle counts as nothing to do and gives noErr. A disposed or purged handle is an error,
// since there was a record but its data is gone.
TEST(ResourceConverterTest, NullAndDeadHandles) {
  EXPECT_EQ(CResourceConverter::Cnvt_hMT(nullptr), noErr);
  EXPECT_EQ(CResourceConverter::Cnvt_HGSData(nullptr), noErr);
  EXPECT_EQ(CResourceConverter::Cnvt_HLutSequence(nullptr), noErr);
  Handle dead = HandleOf(Count(0));
  DisposeHandle(dead);
  EXPECT_EQ(CResourceConverter::Cnvt_HLutSequence(dead), paramErr);
  Handle purged = HandleOf(std::string(10, '\0'));
  // EmptyHandle frees the data but keeps the handle itself, so this one still has to be disposed
  // of at the end, unlike the dead one above.
  EmptyHandle(purged);
  EXPECT_EQ(CResourceConverter::Cnvt_HGSData(purged), paramErr);
  DisposeHandle(purged);
}

}  // namespace
