// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence identifiers, the job's sequence image type, the policy answers
// and the sequence cache over the framework's module tables.
#include "AccessTest.h"
#include "PipelineFixtures.h"

#include <servicore/SequenceSelection.h>

#include <testsupport/ResourceFiles.h>
#include <toolbox/Endian.h>

namespace pipelinetest {
namespace {

using accesstest::AccessTest;
using accessfixtures::Engine;

// Checks the way from a job's settings to a usable sequence: keys are packed into an identifier, a
// module table is found for it, and the cache builds a sequence once and hands it out again for
// equal keys. The first tests need little more than a Settings object. Some later ones load an
// engine whose answers map holds raw bytes for a command and operation, so an answer must be
// entered before the policy function that asks for it is called.
TEST(SequenceIDTest, IdentifiersPackTheirKeys) {
  struct Case {
    const char* name;
    UInt16 got, expected;
  };
  // A key of -1 adds no bits. The preview parts make 0x21A3; the info window gives 0x40A3, without
  // the 0x100 of the second depth. Special sources keep just the low byte of the last key, so
  // 0x1234 becomes 0x34.
  const Case cases[] = {
      {"nothing", SQID_GetGeneralID(0, -1, -1, -1, -1, 0), 0},
      {"final scan", SQID_GetFinalScanID(0, -1, -1, -1, 0), 0x1000},
      {"image type 13", SQID_GetGeneralID(0, 13, -1, -1, -1, 0), 13},
      {"screen 17", SQID_GetAICScreenID(0, -1, 17, -1, 0), 0x6100},
      {"preview second depth", SQID_GetPreviewWindID(0, 3, 1, 1, 2), 0x2000 | 0x100 | 0x80 | 0x20 | 3},
      {"info window drops it", GetSequenceID(kSQSCInfoWindow, 0, 3, 0, 1, 1, 2), 0x4000 | 0x80 | 0x20 | 3},
      {"special source 5", GetSequenceID(5, 0, 3, 0, 1, 1, 0x1234), 0x34},
      {"special source 0", GetSequenceID(0, 0, 3, 0, 1, 1, 128), 128},
  };
  for (const Case& c : cases) EXPECT_EQ(c.expected, c.got) << c.name;
  EXPECT_EQ(kLCHSequenceType, GetSequenceResType(1));
  for (SQSC_ColorSpace s : {0, 2, -1}) EXPECT_EQ(kNativeSequenceType, GetSequenceResType(s));
}

TEST(SequenceIDTest, ImageTypesFollowTheColourPath) {
  Settings job(8, 3);
  job.uipb->setS16(uipb::kMaterial, kMaterialNegative);
  EXPECT_EQ(3, GetSequenceImageType(job.uisb, job.uipb));
  // Only the material changes, yet the answer goes from 3 to 9: it depends on both blocks, not on
  // the image type alone.
  job.uipb->setS16(uipb::kMaterial, 0);
  EXPECT_EQ(9, GetSequenceImageType(job.uisb, job.uipb));
  job.uisb->setS16(uisb::kImageType, 2);
  EXPECT_EQ(10, GetSequenceImageType(job.uisb, job.uipb));
  EXPECT_EQ(8, GetSequenceImageType(nullptr, job.uipb));
}

TEST(SequencePolicyTest, ChangingTheImageTypeToOrFromLineArtDropsTheFilter) {
  Settings job(8, 0);
  job.uisb->set8(uisb::kFilterName, 3);
  Handle filter = NewHandle(16);
  job.uisb->setBlock(kBlockFilterSettings, filter, 16);
  // Marks a value not yet written: it is still -1 after asking for the type already set, and 4096
  // after a real change.
  long changed = -1;
  EXPECT_EQ(0, Policy_ChangeUISBType(job.uisb, job.uipb, 0, &changed));
  EXPECT_EQ(-1, changed);
  EXPECT_EQ(1, Policy_ChangeUISBType(job.uisb, job.uipb, 3, &changed));
  EXPECT_EQ(4096, changed);
  EXPECT_EQ(0, job.uisb->u8(uisb::kFilterName));
  EXPECT_EQ(nullptr, job.uisb->blockHandle(kBlockFilterSettings));
  EXPECT_EQ(3, job.uisb->s16(uisb::kImageType));
}

class SequenceCacheTest : public AccessTest {};

TEST_F(SequenceCacheTest, WindowsNameSequencesByIdentifierAndReuseCachedOnes) {
  DListID cache = NewSCList();
  ASSERT_NE(nullptr, cache);
  SInt16 status = 0;
  // Source 0 names the special tables: action 128 is memory to memory.
  SSEQ* a = SCListGetSC(cache, 0, 0, -1, -1, 0, 128, -1, &status);
  ASSERT_NE(nullptr, a);
  EXPECT_EQ(1, status);
  EXPECT_EQ(a, SCListGetSC(cache, 0, 0, -1, -1, 0, 128, -1, &status));
  // Another action, and the same keys with another second depth, build
  // sequences of their own.
  SSEQ* b = SCListGetSC(cache, 0, 0, -1, -1, 0, 129, -1, &status);
  SSEQ* c = SCListGetSC(cache, 0, 0, -1, -1, 1, 128, -1, &status);
  EXPECT_NE(a, b);
  EXPECT_NE(a, c);
  EXPECT_EQ(c, SCListGetSC(cache, 0, 0, -1, -1, 1, 128, -1, &status));
  EXPECT_EQ(3, DLGetCount(cache));
  // No table has this number, which is told apart from a table that cannot be built: kSSEQParamErr
  // here, kSSEQNoModuleClassErr in the last test.
  EXPECT_EQ(nullptr, SCListGetSC(cache, 0, 0, -1, -1, 0, 77, -1, &status));
  EXPECT_EQ(kSSEQParamErr, status);
  EXPECT_EQ(1, DisposeSCSSEQ(cache, b));
  EXPECT_EQ(0, DisposeSCSSEQ(cache, b));
  // Flushing disposes the sequences but leaves the list usable, and on an empty list it still
  // answers 1; DisposeSCList ends the list itself.
  EXPECT_EQ(1, FlushSCList(cache));
  EXPECT_EQ(0, DLGetCount(cache));
  EXPECT_EQ(1, FlushSCList(cache));
  DisposeSCList(cache);
}

TEST_F(SequenceCacheTest, ResolutionLimitsComeFromTheEngineThenTheResource) {
  EXPECT_EQ(9600u, Policy_MaxScanRes());
  EXPECT_EQ(10u, Policy_MinScanRes());
  EXPECT_EQ(1600u, Policy_MaxScaling());
  LoadEngineA();
  const UInt32 optical = 1200;
  Engine(0).answers[{kSECmdOpticalRes, kSEOpAvailable}] = {
      kSEStatusOK, std::vector<std::uint8_t>(reinterpret_cast<const UInt8*>(&optical),
                                             reinterpret_cast<const UInt8*>(&optical) + 4)};
  // The engine's 1200 limits the preview, while the greatest scan resolution stays at 9600.
  EXPECT_EQ(1200u, Policy_MaxPreviewRes());
  EXPECT_EQ(9600u, Policy_MaxScanRes());
}

TEST_F(SequenceCacheTest, AFeederThatCannotTakeTheImageTypeIsNoSuccess) {
  LoadEngineA();
  Engine(0).answers[{kSECmdTestReady, kSEOpAvailable}] = {kSEStatusOK, {}};
  const UInt16 feeder = 2;
  const UInt32 current = 2;
  Engine(0).answers[{kSECmdSource, kSEOpAvailable}] = {
      kSEStatusOK, std::vector<std::uint8_t>(reinterpret_cast<const UInt8*>(&feeder),
                                             reinterpret_cast<const UInt8*>(&feeder) + 2)};
  Engine(0).answers[{kSECmdSource, kSEOpGet}] = {
      kSEStatusOK, std::vector<std::uint8_t>(reinterpret_cast<const UInt8*>(&current),
                                             reinterpret_cast<const UInt8*>(&current) + 4)};
  Settings job(8, 2);
  SInt16 source = -1;
  EXPECT_EQ(1, Policy_ScanFrom(job.uisb, job.uipb, &source));
  EXPECT_EQ(2, source);
  job.uisb->setS16(uisb::kImageType, 3);
  // A refusal also writes the source: it goes from 2 to 0, so the feeder from the earlier call
  // does not linger.
  EXPECT_EQ(kSSEQParamErr, Policy_ScanFrom(job.uisb, job.uipb, &source));
  EXPECT_EQ(0, source);
  job.uipb->setS16(uipb::kMaterial, kMaterialNegative);
  EXPECT_EQ(1, Policy_ScanFrom(job.uisb, job.uipb, &source));
  EXPECT_EQ(260, source);
}

TEST_F(SequenceCacheTest, PreviewDepthRemembersTheLastAnswer) {
  LoadEngineA();
  // Bits 7 and 13 are set. A depth of n sits at bit n - 1, so the mask offers 8 and 14, and the
  // deeper one is the answer.
  const UInt16 mask = 0x2080;
  Engine(0).answers[{kSECmdDepth, kSEOpAvailable}] = {
      kSEStatusOK,
      std::vector<std::uint8_t>(reinterpret_cast<const UInt8*>(&mask), reinterpret_cast<const UInt8*>(&mask) + 2)};
  EXPECT_EQ(14, Policy_PreviewDepth(nullptr, nullptr));
  // With the engine's answer removed, the second call can only repeat the 14 kept from the first,
  // so the order of the calls matters.
  Engine(0).answers.erase({kSECmdDepth, kSEOpAvailable});
  EXPECT_EQ(14, Policy_PreviewDepth(nullptr, nullptr));
}


// A sequence that cannot be built is disposed, not cached and not leaked.
TEST_F(SequenceCacheTest, ASequenceThatCannotBeBuiltIsNotKept) {
  // One entry follows the 4-byte count, so its type is at 4 and its buffer name at 4 + 12 = 16.
  // Count and size agree, so the table loads and the failure comes from building the module.
  std::string table(4 + kModuleDescSize, '\0');
  auto* bytes = reinterpret_cast<UInt8*>(table.data());
  be::Put32(bytes, 1);
  be::Put32(bytes + 4, FourCC("zzzz"));  // a type without a class
  be::Put32(bytes + 16, FourCC("none"));
  const std::string path = root_.Join("tables.rsrc");
  ASSERT_EQ(noErr, testsupport::WriteResourceFile(path, {{kNativeSequenceType, 77, "", table}}));
  const SInt16 file = TBOpenResFilePath(path.c_str(), fsRdPerm);
  ASSERT_GT(file, 0);
  DListID cache = NewSCList();
  SInt16 status = 0;
  EXPECT_EQ(nullptr, SCListGetSC(cache, 0, 0, -1, -1, 0, 77, -1, &status));
  EXPECT_EQ(kSSEQNoModuleClassErr, status);
  EXPECT_EQ(0, DLGetCount(cache));
  DisposeSCList(cache);
  CloseResFile(file);
}

}  // namespace
}  // namespace pipelinetest
