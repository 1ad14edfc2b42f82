// SPDX-License-Identifier: GPL-3.0-or-later
// The host's file formats: kept from a show-UI record, and handed through
// the batch entry's interface run (selector 16003) to the window layer,
// which also sees the settings-context folder written into the record.
#include "CommandAPIFixture.h"

#include <glimmerset/FormatList.h>
#include <glimmerset/UIRegistry.h>

#include <servicore/Contexts.h>

#include <toolbox/Endian.h>
#include <toolbox/Files.h>

#include <string>
#include <vector>

namespace capitest {
namespace {

// Follows a host's file formats from the show-UI record, through the list the window layer keeps,
// to the code that shows the windows. ShowUIRecord packs formats into a record, WMSetFormatList
// takes them over, and Read unpacks the kept list so that ExpectTheFormats can compare it with
// what went in. The first tests call the list functions directly; the last goes through the batch
// entry, where the list exists only while the interface runs, so it has to be read inside the
// showUI hook.
struct Format {
  OSType code;
  std::string name;  // its length byte may claim more than the field holds
  UInt8 lengthByte;
  UInt32 modes;
};

// The record and the kept list have headers of their own, showui and formatlist, but share the
// entry layout. Numbers are stored big-endian and unused bytes stay zero.
std::vector<UInt8> ShowUIRecord(const std::vector<Format>& formats) {
  std::vector<UInt8> r(showui::kFirst + formatentry::kSize * formats.size(), 0);
  be::Put32(r.data() + showui::kCount, UInt32(formats.size()));
  for (std::size_t i = 0; i < formats.size(); ++i) {
    UInt8* e = r.data() + showui::kFirst + formatentry::kSize * i;
    be::Put32(e + formatentry::kFormat, formats[i].code);
    e[formatentry::kName] = formats[i].lengthByte;
    // At most 31 characters are copied while the length byte is written as given, so an entry can
    // claim 200 characters and hold 31.
    std::memcpy(e + formatentry::kName + 1, formats[i].name.data(), std::min<std::size_t>(formats[i].name.size(), 31));
    be::Put32(e + formatentry::kModes, formats[i].modes);
  }
  return r;
}

const std::vector<Format> kFormats{
    {FourCC("TIFF"), "TIFF", 4, 0x3F},
    {FourCC("JPEG"), std::string(31, 'J'), 200, 0x06},  // a length byte past its field
};

// The list as the window layer reads it, entry by entry.
std::vector<Format> Read(Handle list) {
  std::vector<Format> out;
  if (!list) return out;
  const auto* p = reinterpret_cast<const UInt8*>(*list);
  const UInt32 count = be::Get32(p + formatlist::kCount);
  // The handle must be exactly as long as its count implies, with no slack and no missing entry.
  EXPECT_EQ(GetHandleSize(list), Size(formatlist::kFirst + formatentry::kSize * count));
  for (UInt32 i = 0; i < count; ++i) {
    const UInt8* e = p + formatlist::kFirst + formatentry::kSize * i;
    // The name is taken at the length its byte claims. The JPEG entry therefore reads as 31
    // letters only if the kept list cut 200 down to 31; an uncut byte would give a 200-character
    // name and fail the comparison.
    out.push_back(Format{be::Get32(e + formatentry::kFormat),
                         std::string(reinterpret_cast<const char*>(e + formatentry::kName + 1), e[formatentry::kName]),
                         e[formatentry::kName], be::Get32(e + formatentry::kModes)});
  }
  return out;
}

void ExpectTheFormats(const std::vector<Format>& got) {
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[0].code, FourCC("TIFF"));
  EXPECT_EQ(got[0].name, "TIFF");
  EXPECT_EQ(got[0].modes, 0x3Fu);
  EXPECT_EQ(got[1].code, FourCC("JPEG"));
  EXPECT_EQ(got[1].name, std::string(31, 'J'));
  EXPECT_EQ(got[1].modes, 0x06u);
}

TEST(FormatListTest, KeptFromTheRecordUntilReplacedOrDisposed) {
  std::vector<UInt8> record = ShowUIRecord(kFormats);
  WMSetFormatList(record.data());
  ExpectTheFormats(Read(WMGetFormatList()));
  WMSetFormatList(nullptr);  // keeps the list
  ExpectTheFormats(Read(WMGetFormatList()));
  // A record with a count of zero differs from a null record: it drops the kept list, and the
  // getter then returns null, not an empty handle.
  std::vector<UInt8> none = ShowUIRecord({});
  WMSetFormatList(none.data());
  EXPECT_EQ(WMGetFormatList(), nullptr);
  WMSetFormatList(record.data());
  WMDisposeFormatList();
  EXPECT_EQ(WMGetFormatList(), nullptr);
}

TEST(FormatListTest, ACountBeyondTheLimitIsNotReadPastTheRecord) {
  std::vector<UInt8> record = ShowUIRecord(kFormats);
  // The record still holds two entries whatever its count says. A count over the limit leaves no
  // list at all, not one clipped to the limit. 0x80000000 is negative when taken as signed, so it
  // would slip under a signed comparison with the limit.
  for (UInt32 count : {UInt32(formatentry::kMaxCount + 1), 0x7FFFFFFFu, 0x80000000u}) {
    be::Put32(record.data() + showui::kCount, count);
    WMSetFormatList(record.data());
    EXPECT_EQ(WMGetFormatList(), nullptr) << count;
  }
}

// The hook's lambda captures nothing, so it leaves what it read in this static for the test to
// check. The test clears it first, so an earlier result cannot pass for a new one.
std::vector<Format>& SeenByTheWindows() {
  static std::vector<Format> seen;
  return seen;
}

class ShowUITest : public CommandAPITest {};

TEST_F(ShowUITest, TheHostsFormatsReachTheWindowsAndTheContextComesBack) {
  SeenByTheWindows().clear();
  GetAcquireHooks().showUI = [](SInt16 mode, UIPB*) -> SInt16 {
    EXPECT_EQ(mode, kRunBatch);
    SeenByTheWindows() = Read(WMGetFormatList());
    return 0;
  };
  std::vector<UInt8> record = ShowUIRecord(kFormats);
  // The bytes where the folder is to be written start as 0xAB, so a match with the current context
  // can only come from the batch call writing them.
  std::memset(record.data(), 0xAB, kFSSpecStoredSize);
  ASSERT_EQ(0, Batch(kBatchPrepare));
  ASSERT_EQ(0, Batch(kBatchShowUI, record.data()));
  ExpectTheFormats(SeenByTheWindows());
  EXPECT_EQ(WMGetFormatList(), nullptr);  // gone with the interface
  FSSpec written{}, current{};
  ASSERT_EQ(noErr, TBLoadFSSpec(record.data(), &written));
  ASSERT_EQ(noErr, CXMGetCurrentContext(&current));
  EXPECT_EQ(written.parID, current.parID);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(written.name + 1), written.name[0]),
            std::string(reinterpret_cast<const char*>(current.name + 1), current.name[0]));
  // Without this, two empty names would compare equal above and prove nothing.
  EXPECT_GT(written.name[0], 0);
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

}  // namespace
}  // namespace capitest
