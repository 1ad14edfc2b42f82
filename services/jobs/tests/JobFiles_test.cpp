// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/JobFiles.h>

#include "JobFilesFixture.h"
#include "../SettingsFileBytes.h"

#include <servicore/AutoDensityRange.h>
#include <servicore/DensityTables.h>
#include <servicore/ScanPolicy.h>
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsFiles.h>

#include <testsupport/FakeScanner.h>

#include <toolbox/Endian.h>

#include <sys/resource.h>

#include <csignal>
#include <vector>

namespace {

using jobstest::Block;
using jobstest::External;
using jobstest::SetExternal;
using testsupport::FromPStr;
using testsupport::PStr;

// The folder reads in these tests pick up files of this type; a job written as r030 is left out of
// the count.
constexpr OSType kJobType = FourCC("r000");

// The helpers reach one folder two ways: WorkingSpec goes through the service calls, while root_
// reads and writes raw bytes, so a test can damage a stored file between a write and a read.
class JobFilesTest : public jobstest::JobFilesTest {
 protected:
  // The service hooks and the operation flag outlive a test, and the base teardown resets only the
  // job hooks, so both are put back here first.
  void TearDown() override {
    SetServiceHooks(nullptr);
    BaseSetOperationFlag(0);
    jobstest::JobFilesTest::TearDown();
  }
  // Writes block (disposed) as a job file of the working folder.
  void WriteJob(const std::string& name, Handle block, OSType type = kJobType) {
    const FSSpec file = WorkingSpec(name);
    ASSERT_EQ(SJFWrite1Job(&file, block, type), noErr);
    DisposeUISBHandle(block, kAllBlocksMask);
  }
  // The caller owns the handle that comes back and disposes it with its external blocks. It can be
  // non-null beside an error, as with kJobProfileErr.
  OSErr Read(const std::string& name, Handle* block) {
    const FSSpec file = WorkingSpec(name);
    return SJFRead1Job(&file, block);
  }
  std::string Bytes(const std::string& name) { return root_.ReadFile("Context/" + name); }
  void Put(const std::string& name, const std::string& bytes) { root_.WriteFile("Context/" + name, bytes); }
};

TEST_F(JobFilesTest, AJobReadsBackFieldForField) {
  Handle block = jobstest::NewJobBlock(4);
  UISB* b = Block(block);
  b->set8(uisb::kFilterName, 5);  // a filter named: block 0 is kept
  SetExternal(b, 0, "sharp");
  SetExternal(b, 2, "curve-data");
  // The explicit length 7 (1 + 5 + 1) keeps the leading zero byte, so the block must travel by its
  // size and not as a C string.
  SetExternal(b, 4, std::string("\0thumb\xff", 7));
  // A non-zero value here gives the zero expected in the file, and again after reading, something
  // to prove.
  b->set32(uisb::kProfileSetRef, 0xABCD);
  // WriteJob disposes the block, so its bytes are copied beforehand for the comparison after
  // reading.
  UISB written;
  std::memcpy(written.bytes, b->bytes, kUISBSize);
  WriteJob("Scan 1.rsj", block);

  const std::string bytes = Bytes("Scan 1.rsj");
  // The external bytes start at 3880, and their sizes 5 + 10 + 7 add up to the 22 found at offset
  // 272.
  ASSERT_EQ(bytes.size(), 3880u + 5 + 10 + 7);
  EXPECT_EQ(be::GetS32(bytes.data() + 264), 3508);
  EXPECT_EQ(be::GetS32(bytes.data() + 272), 22);
  // External blocks lie back to back in index order with no separator; the empty block 1 adds
  // nothing between "sharp" and "curve-data".
  EXPECT_EQ(bytes.substr(3880), std::string("sharpcurve-data\0thumb\xff", 22));
  EXPECT_EQ(be::Get32(bytes.data() + 336 + uisb::kProfileSetRef), 0u) << "a run-time value is never stored";
  FInfo info{};
  const FSSpec file = WorkingSpec("Scan 1.rsj");
  ASSERT_EQ(FSpGetFInfo(&file, &info), noErr);
  EXPECT_EQ(info.fdType, kJobType);
  EXPECT_EQ(info.fdCreator, kSuiteCreator);

  Handle back = nullptr;
  ASSERT_EQ(Read("Scan 1.rsj", &back), noErr);
  ASSERT_NE(back, nullptr);
  UISB* r = Block(back);
  // The reference is the one compared field expected to differ, so clearing it in the copy lets
  // the rest be compared byte for byte.
  written.set32(uisb::kProfileSetRef, 0);
  // The two comparisons step over the bytes from kExternalBlocks to kStandardSize; the read makes
  // new handles, so external blocks are compared by content below.
  EXPECT_EQ(std::memcmp(r->bytes, written.bytes, uisb::kExternalBlocks), 0);
  EXPECT_EQ(std::memcmp(r->bytes + uisb::kStandardSize, written.bytes + uisb::kStandardSize,
                        kUISBSize - uisb::kStandardSize),
            0);
  EXPECT_EQ(External(r, 0), "sharp");
  EXPECT_EQ(External(r, 1), "");
  EXPECT_EQ(External(r, 2), "curve-data");
  EXPECT_EQ(External(r, 4), std::string("\0thumb\xff", 7));
  EXPECT_EQ(r->blockSize(4), 7);
  DisposeUISBHandle(back, kAllBlocksMask);
}

// Counterpart of the round trip with filter 5: with filter 0, block 0 comes back empty, yet block
// 3 must still find its own bytes, so dropping the first block may not shift the later ones.
TEST_F(JobFilesTest, SharpeningBlockIsDroppedWithoutAFilter) {
  Handle block = jobstest::NewJobBlock(1);
  Block(block)->set8(uisb::kFilterName, 0);
  SetExternal(Block(block), 0, "sharp");
  SetExternal(Block(block), 3, "pal");
  WriteJob("A.rsj", block);
  Handle back = nullptr;
  ASSERT_EQ(Read("A.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->blockSize(0), 0);
  EXPECT_EQ(External(Block(back), 3), "pal");
  DisposeUISBHandle(back, kAllBlocksMask);
}

// A job file is outside input: cut short anywhere, it is refused whole.
// Every offset goes through the reader of the file's bytes; the offsets at
// the edges of the blocks also through the file itself.
TEST_F(JobFilesTest, TruncatedAtEveryOffsetIsRefused) {
  Handle block = jobstest::NewJobBlock(2);
  // With 8 and 3 external bytes after the first 3880, the whole file is 3891 bytes long.
  SetExternal(Block(block), 2, "abcdefgh");
  SetExternal(Block(block), 4, "xyz");
  WriteJob("Cut.rsj", block);
  const std::string whole = Bytes("Cut.rsj");
  const std::vector<unsigned char> bytes(whole.begin(), whole.end());
  Handle read = nullptr;
  // The uncut image has to read first; otherwise the refusals in the loop could come from
  // something other than the cut.
  ASSERT_EQ(SJReadJobImage(SettingsFileBytes(bytes), &read), noErr);
  DisposeUISBHandle(read, kAllBlocksMask);
  for (std::size_t length = 0; length < bytes.size(); ++length) {
    // A non-null start value shows that the reader itself clears the handle on failure. The value
    // 1 is only compared, not followed.
    read = reinterpret_cast<Handle>(1);
    // The length stops one short of the full size, so each image tried lacks at least its last
    // byte.
    ASSERT_EQ(SJReadJobImage(SettingsFileBytes({bytes.begin(), bytes.begin() + long(length)}), &read), eofErr)
        << "cut at " << length;
    ASSERT_EQ(read, nullptr) << "cut at " << length;
  }
  const FSSpec file = WorkingSpec("Cut.rsj");
  // Most of these offsets sit on either side of an edge. For example, the block starts at 336 and
  // the round trip finds 3508 at offset 264, so 336 + 3508 = 3844 is an edge, tried with 3843.
  // 3887 falls inside the 8-byte external block that starts at 3880, and the last entry lacks a
  // single byte.
  for (std::size_t length : {std::size_t(0), std::size_t(1), std::size_t(263), std::size_t(264), std::size_t(336),
                             std::size_t(337), std::size_t(343), std::size_t(344), std::size_t(2000), std::size_t(3843),
                             std::size_t(3844), std::size_t(3879), std::size_t(3880), std::size_t(3887),
                             bytes.size() - 1}) {
    // Each cut is taken from the untouched copy, so the lengths need not follow any order.
    Put("Cut.rsj", whole.substr(0, length));
    read = reinterpret_cast<Handle>(1);
    EXPECT_EQ(SJFRead1Job(&file, &read), eofErr) << "cut at " << length;
    EXPECT_EQ(read, nullptr) << "cut at " << length;
  }
}

TEST_F(JobFilesTest, DeclaredSizesBeyondTheFileAreRefused) {
  Handle block = jobstest::NewJobBlock(2);
  SetExternal(Block(block), 2, "abcd");
  WriteJob("Big.rsj", block);
  const std::string whole = Bytes("Big.rsj");
  struct Case {
    const char* what;
    std::size_t offset;
    SInt32 value;
  };
  // The stored external area is the 4 bytes of "abcd". A size of 5 is too large by one, while
  // 0x7FFFFFFF plus those 4 passes the signed 32-bit range, so a check that only summed the sizes
  // in 32 bits could wrap. The -1 covers a size that would turn huge if taken as unsigned.
  const Case cases[] = {
      {"a block larger than the area", 336 + UISB::sizeAt(2), 5},
      {"a huge block", 336 + UISB::sizeAt(4), 0x7FFFFFFF},
      {"an area past the end", 272, 4000},
      {"a negative area", 272, -1},
  };
  for (const Case& c : cases) {
    // A fresh copy for each case keeps exactly one size word wrong at a time.
    std::string bytes = whole;
    be::Put32(bytes.data() + c.offset, UInt32(c.value));
    Put("Big.rsj", bytes);
    Handle read = nullptr;
    EXPECT_EQ(Read("Big.rsj", &read), eofErr) << c.what;
    EXPECT_EQ(read, nullptr) << c.what;
  }
}

TEST_F(JobFilesTest, ReadingAllJobsSkipsABadFile) {
  WriteJob("Good.rsj", jobstest::NewJobBlock(1));
  WriteJob("Bad.rsj", jobstest::NewJobBlock(2));
  // 1000 bytes end inside the settings block, so the file still has its name but can no longer be
  // read.
  Put("Bad.rsj", Bytes("Bad.rsj").substr(0, 1000));
  // The read takes the folder's contents form, unlike SJFSetWDir in the fixture, which gets the
  // spec of the folder itself.
  const FSSpec folder = jobstest::ContentsOf(Working());
  EXPECT_EQ(SJFReadAllJobs(&folder, 0), 1);
  Str255 name{};
  // The count of 1 does not say which file was read, so the name is checked too.
  SJDBGetUISB(SJDBFirst(), name, nullptr);
  EXPECT_EQ(FromPStr(name), "Good.rsj");
}

// Files from other runs: the layouts before version 6 and old resolutions.
class OlderJobFilesTest : public JobFilesTest {
 protected:
  // Puts one profile on disk under the very name the file-name hook makes for model 30 and
  // material 1, then lays two level stubs over the job hooks already in place.
  void SetUp() override {
    JobFilesTest::SetUp();
    jobstest::MakeFolder(root_.Join("Profiles"));
    root_.WriteFile("Profiles/Scanner 30 R.icc", "profile");
    ServiceHooks hooks{};
    // Only a lambda without captures converts to a plain function pointer, so the root comes from
    // the SUITE_HOME environment variable and not from root_.
    hooks.CMSM_GetSystemProfilesFolder = [](FSSpec* folder) -> SInt16 {
      *folder = jobstest::ContentsOf(std::string(getenv("SUITE_HOME")) + "/Profiles");
      return 1;
    };
    // Builds a length-prefixed name: model 30 with material 1 gives "Scanner 30 R.icc", 16
    // characters, so the first byte is 16. Other materials get the F ending.
    hooks.CMSM_GetDefaultScannerFileName = [](SInt16 model, SInt16 material, SInt16, unsigned char* name) -> SInt16 {
      const std::string text = "Scanner " + std::to_string(model) + (material == 1 ? " R" : " F") + ".icc";
      name[0] = UInt8(text.size());
      std::memcpy(name + 1, text.data(), text.size());
      return 1;
    };
    SetServiceHooks(&hooks);
    // Changing a copy of the current table keeps the other hooks, among them the module host of
    // the base fixture.
    JobServiceHooks jobs = JobHooks();
    // The two stubs add different amounts, so a skipped or swapped call shows: a stored 20 becomes
    // 120 here and a stored 3 becomes 4 below.
    jobs.ADR_SetDMaxLevel = [](UISB* s, UIPB*, std::uintptr_t, SInt16, SInt16, SInt16 level) {
      s->setS16(uisb::kDMax, SInt16(level + 100));
    };
    jobs.ADR_SetDMinLevel = [](UISB* s, UIPB*, std::uintptr_t, SInt16, SInt16, SInt16 level) {
      s->setS16(uisb::kDMin, SInt16(level + 1));
    };
    SetJobServiceHooks(&jobs);
  }
  // A job file whose stored block is changed by `edit`.
  void WriteEdited(const std::string& name, void (*edit)(UISB*)) {
    // Number 9 marks the stored settings, with 9000 as the left edge of the frame. A read that
    // keeps them returns 9, one that falls back to the defaults does not.
    Handle block = jobstest::NewJobBlock(9);
    SetExternal(Block(block), 2, "ext");
    // The edit comes last, so that it can override anything set up before it, the version
    // included.
    edit(Block(block));
    const FSSpec file = WorkingSpec(name);
    ASSERT_EQ(SJFWrite1Job(&file, block, kJobType), noErr);
    DisposeUISBHandle(block, kAllBlocksMask);
  }
};

TEST_F(OlderJobFilesTest, VersionOneGetsTheDefaultProfileAndNewLevels) {
  WriteEdited("V1.rsj", [](UISB* s) {
    s->setS32(uisb::kVersion, 1);
    s->setS16(uisb::kDMax, 20);
    s->setS16(uisb::kDMin, 3);
  });
  const FSSpec file = WorkingSpec("V1.rsj");
  Handle back = nullptr;
  // Model 30 is passed in by the caller and has to match the profile file made in SetUp.
  ASSERT_EQ(SJFRead1JobVersion2(&file, &back, 30, nullptr), noErr);
  const UISB* r = Block(back);
  EXPECT_EQ(r->s32(uisb::kVersion), 6);
  EXPECT_EQ(FromPStr(r->fsspec(uisb::kScannerProfile).name), "Scanner 30 R.icc");
  EXPECT_EQ(r->s16(uisb::kDMax), 120);
  EXPECT_EQ(r->s16(uisb::kDMin), 4);
  EXPECT_EQ(r->s16(uisb::kJobNumber), 9) << "the stored settings stay";
  EXPECT_EQ(External(r, 2), "ext");
  DisposeUISBHandle(back, kAllBlocksMask);
}

TEST_F(OlderJobFilesTest, VersionOneLevelsComeFromTheDensityRangeFunctions) {
  // Only the level stubs give way to the built-in functions; the profile hooks of SetUp stay, so
  // the version 1 read still finds its profile.
  JobServiceHooks jobs = JobHooks();
  jobs.ADR_SetDMaxLevel = BuiltInJobServiceHooks().ADR_SetDMaxLevel;
  jobs.ADR_SetDMinLevel = BuiltInJobServiceHooks().ADR_SetDMinLevel;
  SetJobServiceHooks(&jobs);
  // 3.5 is above the signed range of the stored word.
  constexpr UInt16 kShadow = 35000, kHighlight = 500;
  WriteEdited("V1.rsj", [](UISB* s) {
    s->setS32(uisb::kVersion, 1);
    s->set16(uisb::kDMax, kShadow);
    s->set16(uisb::kDMin, kHighlight);
    // All eight extra words get the same odd value, so that one left as stored would stand out
    // after the read.
    for (int i = 0; i < 8; ++i) s->set16(uisb::kDensityExtra + 2 * std::size_t(i), 7);
  });
  const FSSpec file = WorkingSpec("V1.rsj");
  Handle back = nullptr;
  ASSERT_EQ(SJFRead1JobVersion2(&file, &back, 30, nullptr), noErr);
  const UISB* r = Block(back);

  // The expected words come from calling the same functions directly on an empty block. This
  // proves that the read goes through them with the stored levels, whatever the density tables
  // hold; the fixed checks after the loop guard the values themselves.
  UISB expected{};
  ADR_SetDMaxLevel(&expected, nullptr, DCTMGetCurrentDensityCorrectionRef(), 0, 0, kShadow);
  ADR_SetDMinLevel(&expected, nullptr, DCTMGetCurrentDensityCorrectionRef(), 0, 0, kHighlight);
  // Each density field spans four words and the extra field eight: the shadow levels first, then
  // the highlights from byte 8. For i = 3 the offsets are 6 and 14.
  for (int i = 0; i < 4; ++i) {
    const std::size_t at = 2 * std::size_t(i);
    EXPECT_EQ(r->u16(uisb::kDMax + at), expected.u16(uisb::kDMax + at)) << "density " << i;
    EXPECT_EQ(r->u16(uisb::kDMin + at), expected.u16(uisb::kDMin + at)) << "density " << i;
    EXPECT_EQ(r->u16(uisb::kDensityExtra + at), expected.u16(uisb::kDensityExtra + at)) << "shadow level " << i;
    EXPECT_EQ(r->u16(uisb::kDensityExtra + 8 + at), expected.u16(uisb::kDensityExtra + 8 + at)) << "highlight " << i;
  }
  EXPECT_EQ(r->u16(uisb::kDMax), kShadow);
  EXPECT_GT(r->u16(uisb::kDensityExtra + 8), 60000) << "0.05 is at the top of the scale";
  EXPECT_NE(r->u16(uisb::kDensityExtra), 7) << "the stored level is recomputed";
  DisposeUISBHandle(back, kAllBlocksMask);
}

// One version 5 file is read twice. First the profile of the defaults is confirmed and the stored
// settings are given up; then it is not, and they are kept.
TEST_F(OlderJobFilesTest, AnotherVersionFallsBackToTheDefaults) {
  WriteEdited("V5.rsj", [](UISB* s) { s->setS32(uisb::kVersion, 5); });
  Handle back = nullptr;
  ASSERT_EQ(Read("V5.rsj", &back), noErr);
  UISB defaults{};
  GetDefaultUISB(&defaults, -1, 0);
  EXPECT_EQ(Block(back)->s16(uisb::kJobNumber), defaults.s16(uisb::kJobNumber)) << "default settings, not the stored 9";
  EXPECT_EQ(Block(back)->s32(uisb::kVersion), 6);
  DisposeUISBHandle(back, kAllBlocksMask);

  // When the profile manager cannot confirm the defaults' profile, the
  // fields of the old layout are read over the defaults.
  JobServiceHooks jobs = JobHooks();
  // The answer 0 lets the read go on with the old layout, whereas -1 ends it with kJobProfileErr,
  // as AnUnconfirmedProfileStopsReadingAllJobs shows.
  jobs.PFLM_ScannerPFConfirm = [](FSSpec*, FSSpec*, SInt16, SInt16*) -> SInt16 { return 0; };
  SetJobServiceHooks(&jobs);
  std::string bytes = Bytes("V5.rsj");
  // Only the first word of the stored block changes, in the big-endian order of the file, so the
  // job number and frame behind it are still those of WriteEdited.
  be::Put16(bytes.data() + 336, 80);  // an old block of 80 bytes
  Put("V5.rsj", bytes);
  ASSERT_EQ(Read("V5.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->s16(uisb::kJobNumber), 9);
  EXPECT_EQ(Block(back)->s32(uisb::kScanFrame), 9000);
  DisposeUISBHandle(back, kAllBlocksMask);
}

// Both files store a zero kResolution, so the value read back can only come from an old field. R1
// uses the 32-bit field; R2 zeroes that one so that the 16-bit field is used. The field that
// supplied the value is cleared.
TEST_F(OlderJobFilesTest, OldResolutionsMoveToTheScanResolution) {
  WriteEdited("R1.rsj", [](UISB* s) {
    s->set32(uisb::kResolution, 0);
    s->set32(uisb::kOldResolution32, 600);
  });
  WriteEdited("R2.rsj", [](UISB* s) {
    s->set32(uisb::kResolution, 0);
    s->set32(uisb::kOldResolution32, 0);
    s->setS16(uisb::kOldResolution, 300);
  });
  Handle back = nullptr;
  ASSERT_EQ(Read("R1.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->u32(uisb::kResolution), 600u);
  EXPECT_EQ(Block(back)->u32(uisb::kOldResolution32), 0u);
  DisposeUISBHandle(back, kAllBlocksMask);
  ASSERT_EQ(Read("R2.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->u32(uisb::kResolution), 300u);
  EXPECT_EQ(Block(back)->s16(uisb::kOldResolution), 0);
  DisposeUISBHandle(back, kAllBlocksMask);
}

TEST_F(OlderJobFilesTest, CommandInterfaceReadsImageTypeSixAsThree) {
  WriteEdited("T.rsj", [](UISB* s) { s->setS16(uisb::kImageType, 6); });
  // The flag is set after the file is written, so the change from 6 to 3 happens on reading.
  // TearDown sets it back to 0.
  BaseSetOperationFlag(1);
  Handle back = nullptr;
  ASSERT_EQ(Read("T.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->s16(uisb::kImageType), 3);
  DisposeUISBHandle(back, kAllBlocksMask);
}

TEST_F(OlderJobFilesTest, AnUnconfirmedProfileStopsReadingAllJobs) {
  WriteEdited("P.rsj", [](UISB*) {});
  JobServiceHooks jobs = JobHooks();
  jobs.PFLM_ScannerPFConfirm = [](FSSpec*, FSSpec*, SInt16, SInt16*) -> SInt16 { return -1; };
  SetJobServiceHooks(&jobs);
  Handle back = nullptr;
  EXPECT_EQ(Read("P.rsj", &back), kJobProfileErr);
  ASSERT_NE(back, nullptr) << "the block is still handed out";
  DisposeUISBHandle(back, kAllBlocksMask);
  const FSSpec folder = jobstest::ContentsOf(Working());
  // The error takes the place of the count: this failure ends the whole folder read, whereas a
  // truncated file is merely skipped.
  EXPECT_EQ(SJFReadAllJobs(&folder, 0), kJobProfileErr);
}

TEST_F(JobFilesTest, AllJobsComeBackInTheirStoredOrder) {
  const FSSpec folder = jobstest::ContentsOf(Working());
  EXPECT_EQ(SJFReadAllJobs(&folder, 0), 0) << "an empty folder";
  // Written as C, A, B with numbers 3, 1, 2, so the order of creation cannot give the expected
  // result.
  WriteJob("C.rsj", jobstest::NewJobBlock(3));
  WriteJob("A.rsj", jobstest::NewJobBlock(1));
  WriteJob("B.rsj", jobstest::NewJobBlock(2));
  WriteJob("Other model.rsj", jobstest::NewJobBlock(4), FourCC("r030"));
  // 4000 bytes are more than the 3880 a job takes without external blocks, so this file is not
  // passed over for being short.
  root_.WriteFile("Context/Foreign.rsj", std::string(4000, '\0'));
  EXPECT_EQ(SJFReadAllJobs(&folder, 0), 3);
  std::vector<std::string> names;
  // The walk ends on a zero ID and also when SJDBNext hands back the job it was given, so it stops
  // either way at the last job.
  for (SJDBJobID job = SJDBFirst(), prev = kSJDBBeforeFirst; job && job != prev; prev = job, job = SJDBNext(job, 1)) {
    Str255 name{};
    SJDBGetUISB(job, name, nullptr);
    names.push_back(FromPStr(name));
  }
  EXPECT_EQ(names, (std::vector<std::string>{"A.rsj", "B.rsj", "C.rsj"}));
  EXPECT_EQ(SJDBGetCur(), SJDBLast());
}

TEST_F(JobFilesTest, PreviewsOfReadJobsAreKeptOrDiscarded) {
  WriteJob("A.rsj", jobstest::NewJobBlock(1));
  JobServiceHooks hooks = JobHooks();
  // The stub claims a preview for every job, so no image file is needed, and its four different
  // bounds show that they are passed on.
  hooks.SJFMIsJobFileHasPreview = [](UInt32, LONGRECT* bounds) -> SInt16 {
    *bounds = LONGRECT{1, 2, 3, 4};
    return 1;
  };
  SetJobServiceHooks(&hooks);
  const FSSpec folder = jobstest::ContentsOf(Working());
  // The flag decides the word stored with the job: 2 gives 0x22, kept, and 0 gives 0x42,
  // discarded. SJFMDeleteAllPrescan later goes by these words.
  uipb_.setS16(uipb::kPrescanFlags, 2);
  ASSERT_EQ(SJFReadAllJobs(&folder, 0), 1);
  UInt32 word = 0;
  LONGRECT bounds{};
  SJDBGetJobRefCon(SJDBFirst(), &word);
  SJDBGetPvBounds(SJDBFirst(), &bounds);
  EXPECT_EQ(word, 0x22u);
  EXPECT_EQ(bounds.bottom, 4);
  // Emptying the database makes the second read start afresh, so SJDBFirst is the newly read job.
  SJDBFlush();
  uipb_.setS16(uipb::kPrescanFlags, 0);
  ASSERT_EQ(SJFReadAllJobs(&folder, 0), 1);
  SJDBGetJobRefCon(SJDBFirst(), &word);
  EXPECT_EQ(word, 0x42u);
}

TEST_F(JobFilesTest, WritingAllJobsNumbersThemAndFollowsRenames) {
  // Both jobs carry number 7, so the 2 read back for B.rsj must come from its place in the list.
  const SJDBJobID a = AddJob("A.rsj", jobstest::NewJobBlock(7));
  const SJDBJobID b = AddJob("B.rsj", jobstest::NewJobBlock(7));
  EXPECT_EQ(SaveAutoFiles(0), 2);
  ASSERT_TRUE(Exists("A.rsj"));
  Handle back = nullptr;
  ASSERT_EQ(Read("B.rsj", &back), noErr);
  EXPECT_EQ(Block(back)->s16(uisb::kJobNumber), 2);
  DisposeUISBHandle(back, kAllBlocksMask);

  // Renamed: the file moves; all-jobs writing deletes the old image and its
  // tag-window file, a single save takes the image along.
  Put("_A.rsj.tif", "image a");
  Put("A.rsj.tag", "tag a");
  Put("_B.rsj.tif", "image b");
  // Renaming works on the database; the files on disk follow at the next save.
  SJDBRename(PStr("First.rsj"), a);
  SJDBRename(PStr("Second.rsj"), b);
  FSSpec saved{};
  // B is saved on its own first, which leaves only A's rename for the save of all jobs below to
  // clear up.
  ASSERT_EQ(SJFMSave1JobFile(b, &saved), 1);
  EXPECT_EQ(FromPStr(saved.name), "Second.rsj");
  EXPECT_FALSE(Exists("B.rsj"));
  EXPECT_EQ(Bytes("_Second.rsj.tif"), "image b");
  EXPECT_EQ(SaveAutoFiles(0, 0), 2);
  EXPECT_TRUE(Exists("First.rsj"));
  EXPECT_FALSE(Exists("A.rsj"));
  EXPECT_FALSE(Exists("_A.rsj.tif") || Exists("A.rsj.tag"));
}

// A save of all jobs says what it could not write, once: the first job's
// file that failed (a folder in its place). A later save that writes them
// all has nothing to say.
TEST_F(JobFilesTest, ASaveOfAllJobsSaysTheFileItCouldNotWrite) {
  AddJob("A.rsj", jobstest::NewJobBlock(7));
  AddJob("B.rsj", jobstest::NewJobBlock(7));
  // A folder of the same name makes the write fail whatever rights the test runs with.
  std::filesystem::create_directories(root_.Join("Context/B.rsj"));
  EXPECT_EQ(SaveAutoFiles(0), 1);
  std::string path;
  EXPECT_NE(SJFTakeJobsSaveFailure(&path), noErr);
  EXPECT_EQ(path, root_.Join("Context/B.rsj"));
  EXPECT_EQ(SJFTakeJobsSaveFailure(&path), noErr) << "said once";
  // This failure is not taken, so the complete save that follows has something to wipe out.
  EXPECT_EQ(SaveAutoFiles(0), 1);
  std::filesystem::remove(root_.Join("Context/B.rsj"));
  EXPECT_EQ(SaveAutoFiles(0), 2);
  EXPECT_EQ(SJFTakeJobsSaveFailure(&path), noErr);
  // Taking when there is nothing to report also empties the path left from the first failure.
  EXPECT_EQ(path, "");
}

// Jobs that share a name (letter case aside) each keep a file of their own:
// a later one is renamed, and reading the folder back gives every job.
TEST_F(JobFilesTest, WritingAllJobsKeepsJobsOfOneName) {
  const std::vector<std::string> given{"Job", "Job", "JOB", "Job 1"};
  // The frame's left edge, 1000 to 4000, identifies each job after it is renamed. The job number
  // could not, because saving renumbers the jobs.
  for (std::size_t i = 0; i < given.size(); ++i) AddJob(given[i], jobstest::NewJobBlock(SInt16(i + 1)));
  EXPECT_EQ(SaveAutoFiles(0), 4);
  const auto jobs = [] {
    std::vector<std::pair<std::string, SInt32>> out;
    for (SJDBJobID job = SJDBFirst(), prev = kSJDBBeforeFirst; job && job != prev; prev = job, job = SJDBNext(job, 1)) {
      Str255 name{};
      Handle settings = nullptr;
      // This handle belongs to the database, so it is read here and not disposed.
      SJDBGetUISB(job, name, &settings);
      out.emplace_back(FromPStr(name), Block(settings)->rect(uisb::kScanFrame).left);
    }
    return out;
  };
  // The second "Job" becomes "Job 1". "JOB" clashes with "Job", finds 1 taken and becomes "JOB 2".
  // The given "Job 1" is now taken as well, and its number is replaced rather than extended,
  // giving "Job 3".
  const std::vector<std::pair<std::string, SInt32>> want{{"Job", 1000}, {"Job 1", 2000}, {"JOB 2", 3000}, {"Job 3", 4000}};
  EXPECT_EQ(jobs(), want);
  for (const auto& [name, left] : want) EXPECT_TRUE(Exists(name)) << name;
  // Without the flush the jobs would still be in memory, and the second comparison would say
  // nothing about the files.
  SJDBFlush();
  EXPECT_EQ(LoadAutoFiles(0), 4);
  EXPECT_EQ(jobs(), want);
}

// A failed save never destroys the last good copy.
TEST_F(JobFilesTest, AFailedSaveKeepsTheLastGoodCopy) {
  WriteJob("Keep.rsj", jobstest::NewJobBlock(1));
  const std::string good = Bytes("Keep.rsj");
  Handle bigger = jobstest::NewJobBlock(2);
  // 8000 external bytes on top of 3880 exceed the 6000-byte limit set below, while the good copy
  // fits within it.
  SetExternal(Block(bigger), 4, std::string(8000, 't'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Writing past the file size limit raises SIGXFSZ, which by default ends the process; when it is
  // ignored, the write returns an error instead.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered, so the process may raise it again afterwards.
  small.rlim_cur = 6000;  // the bigger file cannot be written
  setrlimit(RLIMIT_FSIZE, &small);
  const FSSpec keep = WorkingSpec("Keep.rsj"), fresh = WorkingSpec("Fresh.rsj");
  // Both results are stored and checked later, because the limit covers the whole process and has
  // to be lifted before anything else writes.
  const OSErr err = SJFWrite1Job(&keep, bigger, kJobType);
  const OSErr freshErr = SJFWrite1Job(&fresh, bigger, kJobType);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  DisposeUISBHandle(bigger, kAllBlocksMask);
  EXPECT_NE(err, noErr);
  EXPECT_EQ(Bytes("Keep.rsj"), good);
  EXPECT_NE(freshErr, noErr);
  EXPECT_FALSE(Exists("Fresh.rsj")) << "a file this save made is not left empty";
  // Neither failed save may leave a temporary file behind in the folder.
  for (const auto& entry : std::filesystem::directory_iterator(Working()))
    EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

TEST_F(JobFilesTest, FileTypesAndStart) {
  EXPECT_EQ(SJFMGetFileTypeForMaterial(1, 1), FourCC("p000"));
  EXPECT_EQ(SJFMGetFileTypeForMaterial(2, 2), FourCC("N000"));
  EXPECT_EQ(SJFMGetFileTypeForMaterial(0, 3), FourCC("l000"));
  // A first argument of 3 or a second of 4 has no type and yields 0.
  EXPECT_EQ(SJFMGetFileTypeForMaterial(3, 1), 0u);
  EXPECT_EQ(SJFMGetFileTypeForMaterial(0, 4), 0u);
  // The number replaces the last three characters as upper-case hex digits: 0x1A becomes 01A.
  EXPECT_EQ(MDUSetFileType(FourCC("n000"), 0x1A), FourCC("n01A"));
  // The indexes count from 1: the fixture's module host exports JPEG then TIFF, so TIFF is 2 there
  // and 1 among the imports.
  EXPECT_EQ(gIEFMExportIndex, 2) << "the module named by string 79";
  EXPECT_EQ(gIEFMImportIndex, 1);
  FSSpec wd{};
  ASSERT_EQ(SJFGetWDir(&wd), noErr);
  EXPECT_EQ(FromPStr(wd.name), "Context");
}

// A plain TEST, because the fixture's SetUp would already have started the job files.
TEST(JobFilesStart, WithoutTheModuleFolderOrHostItCannotStart) {
  testsupport::TempRoot root;
  jobstest::FrameworkResources resources;
  EXPECT_EQ(SJFMInit(), kJobFilesStartErr);
  SJFMTerm();
  jobstest::MakeFolder(jobstest::MakerFolder(root) + "/Support Bundles/IEFM");
  // The folder exists by now, so the empty hook table is the one thing that can stop the start.
  const JobServiceHooks none{};
  SetJobServiceHooks(&none);
  EXPECT_EQ(SJFMInit(), kJobFilesStartErr) << "no module host";
  SJFMTerm();
  SetJobServiceHooks(nullptr);
}

}  // namespace
