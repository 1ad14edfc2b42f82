// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipelineFixtures.h"

#include <servicore/BufferManager.h>
#include <servicore/SequenceUtils.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <utilkit/ResourceConverter.h>

#include <toolbox/Endian.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

using namespace pipelinetest;

namespace {

// Runs the sequence helpers against live state: the UI test driver's effect counter, the
// framework's property list, a module table with allocated buffers, and a resource file in a
// temporary folder. The counter is cleared first because it adds up beeps, so 0 and then 1 tell
// silent results from a reported one. The buffer test attaches, re-attaches and detaches layout
// records in that order. The record test compares the bytes in use before and after, so handles it
// receives must be disposed first.
TEST(SequenceUtilsTest, OnlyErrorsOtherThanTheUserStopBeep) {
  TBUITestClearEffects();
  for (SInt16 r : {SInt16(1), SInt16(0), SInt16(kSSEQUserStopErr)}) EXPECT_EQ(TestRetVal(r), r);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 0u);
  EXPECT_EQ(TestRetVal(kSSEQNotSupportedErr), kSSEQNotSupportedErr);
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
}

TEST(SequenceUtilsTest, TheFrameworkKeysAreReadFromItsInformationList) {
  long number = -1;
  char text[4] = "xyz";
  // One call yields both forms of the value; the text "64" and its terminator take 3 of the 4
  // bytes.
  EXPECT_EQ(SQUTILGetParameterFromPList(CFSTR(kScanBlockLinesKey), &number, text, sizeof text), 1);
  EXPECT_EQ(number, 64);
  EXPECT_STREQ(text, "64");
  EXPECT_EQ(SQUTILGetParameterFromPList(CFSTR(kSSEQBlockSizeKey), &number, nullptr, 0), 1);
  EXPECT_EQ(number, 20480);
  // A missing key returns 0 and must leave the number alone; 7 is preset so that a stray write
  // would show.
  number = 7;
  EXPECT_EQ(SQUTILGetParameterFromPList(CFSTR("KVSA_NoSuchKey"), &number, text, sizeof text), 0);
  EXPECT_EQ(number, 7);
  // A value that is no number reads as 0, and the key still counts.
  EXPECT_EQ(SQUTILGetParameterFromPList(CFSTR("CFBundleName"), &number, nullptr, 0), 1);
  EXPECT_EQ(number, 0);
}

TEST(SequenceUtilsTest, LayoutRecordsAreAttachedOnceToFixedBuffers) {
  ModuleTableHdl t = MakeTable({{"mim "}, {"fkxf", "a", 1, 0}, {"mom ", "f", 1, 4, -1, 1}});
  BufferListRef list = BUFMAllocateBuffers(t, 64, 0, 0);
  ASSERT_NE(list, nullptr);
  // 16 bits a channel give the 48 bits a pixel expected below, three channels of 16.
  ASSERT_EQ(SQUTILSetUpBuffers(t, 16), 0);
  long first = 0, share = 0;
  BUFMGetBufferInfo(list, FourCC("f   "), nullptr, nullptr, nullptr, &first);
  ASSERT_NE(first, 0);
  EXPECT_EQ(reinterpret_cast<BufferLayoutRec*>(first)->bitsPerPixel, 48);
  EXPECT_EQ(reinterpret_cast<BufferLayoutRec*>(first)->pixelFormat, 1);
  BUFMGetBufferInfo(list, FourCC("a   "), &share, nullptr, nullptr, &share);
  EXPECT_EQ(share, 0);  // not a fixed buffer
  // The second set-up has to find the record already in the buffer's reference value; an equal
  // address shows it was kept, not replaced.
  ASSERT_EQ(SQUTILSetUpBuffers(t, 8), 0);
  long again = 0;
  BUFMGetBufferInfo(list, FourCC("f   "), nullptr, nullptr, nullptr, &again);
  EXPECT_EQ(again, first);
  EXPECT_EQ(SQUTILUnsetUpBuffers(t), 0);
  BUFMGetBufferInfo(list, FourCC("f   "), nullptr, nullptr, nullptr, &again);
  EXPECT_EQ(again, 0);
  // Indexes count from 1: 2 names the buffer of the second entry, while 0, -1 and 4 fall outside
  // the three entries.
  EXPECT_EQ(SQUTILGetIndexedBufferType(t, 2), FourCC("a   "));
  for (SInt16 i : {0, -1, 4}) EXPECT_EQ(SQUTILGetIndexedBufferType(t, i), kNoBufferType) << i;
  BUFMFreeBuffers(list);
  DisposeHandle(reinterpret_cast<Handle>(t));
}

// Stored records are converted only when the block holds what their counts
// claim; a refused one leaves nothing behind.
class StoredRecordsTest : public testsupport::TempRootTest {};

// The count is written big-endian over the first four bytes and is independent of the entries that
// follow, so a record can claim more than it holds: Counted(4, 4, 3) claims 20 bytes in a block of
// 16.
std::string Counted(UInt32 count, size_t entryBytes, size_t entries) {
  std::string bytes(4 + entryBytes * entries, '\x01');
  be::Put32(bytes.data(), count);
  return bytes;
}

// The count 0x80000001 guards the size arithmetic: times 32 it is 2^36 + 32, which cut to 32 bits
// leaves 32, exactly the one entry present.
TEST_F(StoredRecordsTest, RecordsShorterThanTheirCountsAreRefused) {
  const std::string path = root_.Join("records.rsrc");
  ASSERT_EQ(testsupport::WriteResourceFile(path, {{FourCC("SqIP"), 128, "", Counted(3, 4, 3)},
                                                  {FourCC("SqIP"), 129, "", Counted(4, 4, 3)},
                                                  {FourCC("GSdt"), 128, "", std::string(10, '\x02')},
                                                  {FourCC("GSdt"), 129, "", std::string(9, '\x02')},
                                                  {kNativeSequenceType, 300, "", Counted(2, 32, 1)},
                                                  {kNativeSequenceType, 301, "", Counted(0x80000001u, 32, 1)}}),
            noErr);
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_NE(file, -1);
  const Size before = TBBytesInUse();
  Handle lut = SQUTILGetConvertedRecord(FourCC("SqIP"), 128, CResourceConverter::Cnvt_HLutSequence);
  ASSERT_NE(lut, nullptr);
  // Read in host order, so 3 also proves that the big-endian count was converted.
  EXPECT_EQ(**reinterpret_cast<UInt32**>(lut), 3u);
  Handle gs = SQUTILGetConvertedRecord(FourCC("GSdt"), 128, CResourceConverter::Cnvt_HGSData);
  ASSERT_NE(gs, nullptr);
  EXPECT_EQ(**reinterpret_cast<UInt16**>(gs), 0x0202);
  DisposeHandle(lut);
  DisposeHandle(gs);
  EXPECT_EQ(SQUTILGetConvertedRecord(FourCC("SqIP"), 129, CResourceConverter::Cnvt_HLutSequence), nullptr);
  EXPECT_EQ(SQUTILGetConvertedRecord(FourCC("GSdt"), 129, CResourceConverter::Cnvt_HGSData), nullptr);
  EXPECT_EQ(SSEQ::getSequence(300), nullptr);
  EXPECT_EQ(SSEQ::getSequence(301), nullptr);
  EXPECT_EQ(TBBytesInUse(), before);
  CloseResFile(file);
}

}  // namespace
