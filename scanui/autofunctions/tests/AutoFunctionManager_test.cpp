// SPDX-License-Identifier: GPL-3.0-or-later
#include "AutoFixtures.h"

#include <servicore/JobDatabase.h>

#include <utility>

namespace automanager_test {

using namespace autotest;

// Every automatic word with its function flag.
const std::pair<UInt32, std::size_t> kWords[] = {
    {kAutoLchWhiteBlack, uisb::kLchWBAuto}, {kAutoLchGradation, uisb::kGradAuto},
    {kAutoColorRestoration, uisb::kRestoreAuto}, {kAutoNegColorCast, uisb::kNegCastAuto},
    {kAutoLchColorCast, uisb::kCastAuto}, {kAutoCurves, uisb::kCurveAuto},
    {kAutoWhiteBlack, uisb::kWhiteBlackAuto},
};

// Each word packs its state: bit 0 is the switch, bits 1 and 2 hold the stage last computed, and
// tool bits sit above. An armed word starts as 0xA5A0 + 6 + 1 = 0xA5A7, and a reset zeroes the
// stage alone, giving 0xA5A1. An off word, 0xA5A6, keeps even its old stage.
TEST(AutoSwitches, ResetReArmsWhatIsOnKeepsToolBitsAndLeavesTheRestAlone) {
  Job job;
  UISB* s = job.uisb();
  // Every second function on, each done at stage 3, each with tool bits.
  for (std::size_t i = 0; i < std::size(kWords); ++i)
    s->set16(kWords[i].second, UInt16(0xA5A0 | (3 << 1) | (i % 2 == 0 ? 1 : 0)));
  EXPECT_NE(AUTMResetAutoFlagsUisb(s, long(kAutoAllFunctions)), 0);
  for (std::size_t i = 0; i < std::size(kWords); ++i)
    EXPECT_EQ(s->u16(kWords[i].second), i % 2 == 0 ? 0xA5A1 : 0xA5A6) << "word at " << kWords[i].second;

  for (const auto& w : kWords) s->set16(w.second, 0xA5A6);  // all off
  EXPECT_EQ(AUTMResetAutoFlagsUisb(s, long(kAutoAllFunctions)), 0);
  for (const auto& w : kWords) EXPECT_EQ(s->u16(w.second), 0xA5A6);
}

TEST(AutoSwitches, ResetAndClearTouchOnlyTheSelectedFunctions) {
  Job job;
  UISB* s = job.uisb();
  // 0x0107 is tool bit 0x0100, stage 3 (3 << 1 = 6) and the switch. Reset drops the 6 and leaves
  // 0x0101; clear drops the switch as well and leaves 0x0100, so the tool bit survives both.
  for (const auto& w : kWords) s->set16(w.second, 0x0107);  // on, stage 3, a tool bit
  EXPECT_EQ(AUTMResetAutoFlagsUisb(s, long(kAutoColorRestoration)), 1);
  // Clear returns 0 here although two words change, so its result cannot be read as a count of
  // changes.
  EXPECT_EQ(AUTMClearAutoFlagsUisb(s, long(kAutoCurves | kAutoLchColorCast)), 0);
  for (const auto& [flag, word] : kWords) {
    const UInt16 want = flag == kAutoColorRestoration ? 0x0101
                        : (flag == kAutoCurves || flag == kAutoLchColorCast) ? 0x0100
                                                                               : 0x0107;
    EXPECT_EQ(s->u16(word), want) << "word at " << word;
  }
}

// Due means switched on and asked for at a stage higher than the stored one. With 3 stored,
// neither the overview nor the prescan exceeds it. The reset stores 0 and leaves the switch on, so
// the overview is enough to make the restoration due again.
TEST(AutoSwitches, RestorationIsDueOnlyAboveTheStageItWasComputedAt) {
  Job job;
  UISB* s = job.uisb();
  s->set16(uisb::kRestoreAuto, 1 | (3 << 1));
  EXPECT_EQ(AUTMCheckAutoFlagsUisb(s, long(kAutoColorRestoration), kAutoStageOverview), 0);
  EXPECT_EQ(AUTMCheckAutoFlagsUisb(s, long(kAutoColorRestoration), kAutoStagePrescan), 0);
  EXPECT_EQ(AUTMIsAutoUpdateNeeded(s, 0), 0);
  AUTMResetAutoFlagsUisb(s, long(kAutoAllFunctions));
  EXPECT_EQ(AUTMCheckAutoFlagsUisb(s, long(kAutoColorRestoration), kAutoStageOverview), 1);
  EXPECT_EQ(AUTMIsAutoUpdateNeeded(s, 1), 1);
}

TEST(AutoSwitches, CastsAreDueWheneverOnAndShadowHighlightFollowsTheToolMode) {
  struct Case {
    const char* name;
    SInt16 toolMode;
    std::size_t word;
    long mask;
    SInt16 due;
  };
  // The LCH gradation case in LCH mode selects with kAutoCurves, not kAutoLchGradation: in that
  // mode the curves flag leads to the gradation word.
  const Case cases[] = {
      {"colour cast on", 0, uisb::kCastAuto, long(kAutoLchColorCast), 1},
      {"negative cast on", 0, uisb::kNegCastAuto, long(kAutoNegColorCast), 1},
      {"classic curves word in classic mode", 0, uisb::kCurveAuto, long(kAutoCurves), 1},
      {"LCH gradation word in classic mode", 0, uisb::kGradAuto, long(kAutoLchGradation), 0},
      {"LCH gradation word in LCH mode", 1, uisb::kGradAuto, long(kAutoCurves), 1},
      {"classic white/black word in LCH mode", 1, uisb::kWhiteBlackAuto, long(kAutoWhiteBlack), 0},
  };
  for (const Case& c : cases) {
    Job job(c.toolMode);
    job.uisb()->set16(c.word, 1 | (3 << 1));  // even computed at the highest stage
    const bool isCast = c.word == uisb::kCastAuto || c.word == uisb::kNegCastAuto;
    // The stored stage is 3. A cast is asked for at the prescan, which is not above 3, so a 1
    // shows that casts ignore the stage. The other words are asked for at 4, above 3, so a 0 is
    // the tool mode's doing and not the stage's.
    EXPECT_EQ(AUTMCheckAutoFlagsUisb(job.uisb(), c.mask, isCast ? kAutoStagePrescan : 4), c.due) << c.name;
  }
}

// Job starts with both coordinates at -1, meaning no point. Just the second is set, to 0, so one
// coordinate other than -1 is enough, and 0 counts as a real position.
TEST(AutoSwitches, ThePickerIsOnWhileAPointIsPicked) {
  Job job;
  EXPECT_EQ(AUTMCheckPickerNegColorCastOn(job.uisb(), job.uipb(), 0), 0);
  job.uisb()->setS32(uisb::kNegCastPoint + 4, 0);
  EXPECT_EQ(AUTMCheckPickerNegColorCastOn(job.uisb(), job.uipb(), 0), 1);
}

// Runs the job-level calls against a job database opened and closed around each test. gtest builds
// job_ before SetUp and destroys it after TearDown, so the parameter block is installed for as
// long as the database is open.
class AutoJobsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SJDBInit(), 1); }
  void TearDown() override { SJDBTerm(); }
  // Adds a job whose restoration word is preset. The name is a Pascal string: length byte 1, then
  // 'j'. The block made here is disposed once the job is added, so later reads must go through
  // SJDBGetUISB, as Word does.
  SJDBJobID Add(UInt16 restoreWord) {
    Handle block = NewUISBHandleClear();
    reinterpret_cast<UISB*>(*block)->set16(uisb::kRestoreAuto, restoreWord);
    Str255 name = {1, 'j'};
    const SJDBJobID job = SJDBAdd(block, name, nullptr);
    DisposeUISBHandle(block, kAllBlocksMask);
    return job;
  }
  static UInt16 Word(SJDBJobID job) {
    Handle h = nullptr;
    SJDBGetUISB(job, nullptr, &h);
    return reinterpret_cast<UISB*>(*h)->u16(uisb::kRestoreAuto);
  }
  Job job_;
};

TEST_F(AutoJobsTest, JobsAreChosenByListAllOrCurrentAndUnknownJobsGiveZero) {
  const SJDBJobID a = Add(0x7), b = Add(0x7), c = Add(0x7);  // c is current
  unsigned long listed[] = {a};
  // A positive count takes the job ids from the list. The calls below pass no list: -2 means the
  // current job and -1 means all jobs.
  EXPECT_EQ(AUTMResetAutoFlagsForJobs(1, listed, long(kAutoColorRestoration)), 1);
  EXPECT_EQ(Word(a), 0x1);
  EXPECT_EQ(Word(b), 0x7);
  Handle settings = nullptr;
  SJDBGetUISB(a, nullptr, &settings);
  EXPECT_EQ(HGetState(settings) & kHandleLockedMask, 0) << "unlocked again after the call";
  EXPECT_EQ(AUTMResetAutoFlagsForJobs(-2, nullptr, long(kAutoColorRestoration)), 1);
  EXPECT_EQ(Word(c), 0x1);
  EXPECT_EQ(Word(b), 0x7);
  EXPECT_EQ(AUTMClearAutoFlagsForJobs(-1, nullptr, long(kAutoAllFunctions)), 1);
  for (SJDBJobID j : {a, b, c}) EXPECT_EQ(Word(j), 0);
  EXPECT_EQ(AUTMCheckAutoFlagsJobID(0x4321, long(kAutoAllFunctions), 3), 0);
  EXPECT_EQ(AUTMResetAutoFlagsJobID(0x4321, long(kAutoAllFunctions)), 0);
}

// ---- Callbacks on a sequence ----------------------------------------------------

TEST(AutoCallbacks, ACallbackNeedsExactlyOneTapOfItsType) {
  Job job;
  job.uisb()->set16(uisb::kCastAuto, 1);
  struct Case {
    const char* name;
    std::initializer_list<pipelinetest::Entry> chain;
    SInt16 want;
  };
  // Each chain's braces initialise the initializer_list member directly, so the backing arrays
  // live as long as cases. A Case copied out to outlive this array would refer to dead entries.
  const Case cases[] = {
      {"one tap", {{"fkin"}, {"alcc", "a", 1}, {"mom ", "a", 1}}, 1},
      {"two taps", {{"fkin"}, {"alcc", "a", 1}, {"alcc", "a", 1}, {"mom ", "a", 1}}, 0},
      {"no tap", {{"fkin"}, {"ashm", "a", 1}, {"mom ", "a", 1}}, 0},
  };
  for (const Case& c : cases) {
    PreviewSequence seq(c.chain, job.uisb(), job.uipb());
    ASSERT_EQ(seq.initResult(), 1) << c.name;
    EXPECT_EQ(AUTMCheckAutoColorCastCallback(seq.get(), job.uisb(), job.uipb(), 3), c.want) << c.name;
  }
}

TEST(AutoCallbacks, RecordsOfAnotherFamilyOrSizeAreRefusedAndLeftAlone) {
  Job job;
  job.uisb()->set16(uisb::kCastAuto, 1);
  job.uisb()->set16(uisb::kNegCastAuto, 1);
  PreviewSequence seq({{"fkin"}, {"alcc", "a", 1}, {"ancc", "a", 1}, {"mom ", "a", 1}}, job.uisb(), job.uipb());
  // The two cast families have records of equal size, so a size test alone would let this one
  // through. The 13-byte handle and the null cover the other refusals.
  Handle negative = AUTMNewAutoNegColorCastCallbackRef();  // same size as a colour-cast record
  Handle odd = NewHandleClear(13);
  EXPECT_EQ(AUTMSetAutoColorCastCallback(seq.get(), job.uisb(), job.uipb(), 3, nullptr, negative), 0);
  EXPECT_EQ(AUTMSetAutoColorCastCallback(seq.get(), job.uisb(), job.uipb(), 3, nullptr, odd), 0);
  EXPECT_EQ(AUTMSetAutoColorCastCallback(seq.get(), job.uisb(), job.uipb(), 3, nullptr, nullptr), 0);
  AUTMDisposeAutoColorCastCallbackRef(negative);
  AUTMDisposeAutoColorCastCallbackRef(odd);
  EXPECT_TRUE(IsHandleValid(negative));
  EXPECT_TRUE(IsHandleValid(odd));
  EXPECT_EQ(AUTMSetAutoNegColorCastCallback(seq.get(), job.uisb(), job.uipb(), 3, nullptr, negative), 1);
  // The sequence was given this record, so the callback is cleared before the record is disposed;
  // the sequence itself ends later, in seq's destructor.
  AUTMClearAutoNegColorCastCallback(seq.get());
  AUTMDisposeAutoNegColorCastCallbackRef(negative);
  EXPECT_FALSE(IsHandleValid(negative));
  DisposeHandle(odd);
}

TEST(AutoCallbacks, NewCastRecordsTakeTheDefaultTuningWithoutInformationListKeys) {
  Handle h = AUTMNewAutoColorCastCallbackRef();
  ASSERT_NE(h, nullptr);
  const AutoCCData* r = Rec<AutoCCData>(h);
  EXPECT_EQ(r->minLightness, 127);
  EXPECT_EQ(r->maxChroma, 16);
  EXPECT_EQ(r->maskSize, 3);
  EXPECT_EQ(r->areaNumber, 3);
  AUTMDisposeAutoColorCastCallbackRef(h);
}

TEST(AutoCallbacks, SettingRestorationOrShadowHighlightRearmsTheirWordsAtStageZero) {
  Job job;
  UISB* s = job.uisb();
  s->set16(uisb::kRestoreAuto, 0x0103);    // on, stage 1
  s->set16(uisb::kWhiteBlackAuto, 0x0103);
  s->set16(uisb::kCurveAuto, 0x0002);      // off: stays as it is
  PreviewSequence seq({{"fkin"}, {"acrl", "a", 1}, {"ashm", "a", 1}, {"mom ", "a", 1}}, s, job.uipb());
  Handle restore = AUTMNewAutoColorRestorationCallbackRef(), sh = AUTMNewAutoSHMidtoneCallbackRef();
  EXPECT_EQ(AUTMSetAutoColorRestorationCallback(seq.get(), s, job.uipb(), 2, restore), 1);
  EXPECT_EQ(AUTMSetAutoSHMidtoneCallback(seq.get(), s, job.uipb(), 2, sh), 1);
  // Setting takes the stage out of 0x0103, giving 0x0101, before a single strip has run. The stage
  // 2 asked for goes into the record instead.
  EXPECT_EQ(s->u16(uisb::kRestoreAuto), 0x0101);
  EXPECT_EQ(s->u16(uisb::kWhiteBlackAuto), 0x0101);
  EXPECT_EQ(s->u16(uisb::kCurveAuto), 0x0002);
  EXPECT_EQ(Rec<AutoColorRestoreData>(restore)->stage, 2);
  // No clip in the job: the parameter block's defaults; no percentage: 100.
  job.uipb()->set16(uipb::kWhiteBlackPrefs + 2 * 7, 30);
  job.uipb()->set16(uipb::kWhiteBlackPrefs + 2 * 15, 40);
  s->set16(uisb::kLchBlackAutoValue, 0);
  s->set16(uisb::kLchWhiteAutoValue, 0);
  s->set16(uisb::kLchHighlightAutoValue, 55);
  s->set16(uisb::kWhiteBlackAuto, 0x0103);
  // Each value falls back on its own. The job's clips are 0, so black takes preference 15 (40) and
  // white takes preference 7 (30). The highlight's 55 is kept, while the shadow, with no
  // percentage set, gets 100.
  EXPECT_EQ(AUTMSetAutoSHMidtoneCallback(seq.get(), s, job.uipb(), 2, sh), 1);
  const AutoSHMidtoneData* r = Rec<AutoSHMidtoneData>(sh);
  EXPECT_EQ(r->blackClip, 40);
  EXPECT_EQ(r->whiteClip, 30);
  EXPECT_EQ(r->shadowNeutral, 100);
  EXPECT_EQ(r->highlightNeutral, 55);
  AUTMClearAllAutoCallbacks(seq.get());
  AUTMDisposeColorRestorationCallbackRef(restore);
  AUTMDisposeSHMidtoneCallbackRef(sh);
}

TEST(AutoCallbacks, TheDisplayUpdateOrderComputesShadowHighlightMidtoneInTheRun) {
  Job job;  // classic tools
  UISB* s = job.uisb();
  s->set16(uisb::kWhiteBlackAuto, 1);
  s->set16(uisb::kCurveAuto, 1);
  PreviewSequence seq({{"fkin"}, {"ashm", "a", 1}, {"alcc", "a", 1}, {"mom ", "a", 1}}, s, job.uipb(), 40, 30);
  ASSERT_EQ(seq.initResult(), 1);
  ASSERT_EQ(AUTMCheckAllAutoCallbacks(seq.get(), s, nullptr, kAutoStageOverview), 1);
  Handle all = AUTMNewAutoCallbackRef();
  ASSERT_EQ(AUTMSetAllAutoCallbacks(seq.get(), s, job.uipb(), kAutoStageOverview, all), 1);
  EXPECT_NE(Rec<AutoCallbackRef>(all)->shMidtone, nullptr);
  EXPECT_EQ(Rec<AutoCallbackRef>(all)->colorCast, nullptr) << "colour cast is off";
  ASSERT_EQ(seq.run(3), 1);
  // The fake input's samples x + 3y + c over 40 x 30 pixels: 0 to 128.
  EXPECT_GT(s->u16(uisb::kHighlight), s->u16(uisb::kShadow));
  EXPECT_EQ(s->u16(uisb::kHighlight + 2), 65535);
  EXPECT_EQ(s->u16(uisb::kShadow + 2), 0);
  EXPECT_EQ(s->s16(uisb::kCurveMethod), 3);
  EXPECT_EQ(s->u16(uisb::kGamma + 2), 100);
  // Done at the overview's stage: not due again there, due for a prescan.
  EXPECT_EQ(s->u16(uisb::kWhiteBlackAuto), 1 | (kAutoStageOverview << 1));
  EXPECT_EQ(AUTMCheckAutoFlagsUisb(s, long(kAutoAllFunctions), kAutoStageOverview), 0);
  EXPECT_EQ(AUTMCheckAutoFlagsUisb(s, long(kAutoAllFunctions), kAutoStagePrescan), 1);
  AUTMDisposeAutoCallbackRef(all);
  // Disposing empties the container but leaves its handle allocated, so the entry can still be
  // read and the handle needs its own DisposeHandle.
  EXPECT_EQ(Rec<AutoCallbackRef>(all)->shMidtone, nullptr);
  DisposeHandle(all);
}

TEST(AutoCallbacks, TheCombinedSetRefusesAContainerOfAnotherFamily) {
  Job job;
  job.uisb()->set16(uisb::kCastAuto, 1);
  PreviewSequence seq({{"fkin"}, {"alcc", "a", 1}, {"mom ", "a", 1}}, job.uisb(), job.uipb());
  Handle wrong = AUTMNewAutoSHMidtoneCallbackRef();
  // Colour cast is on and its one tap is present, so the container's family is the reason left for
  // the 0.
  EXPECT_EQ(AUTMSetAllAutoCallbacks(seq.get(), job.uisb(), job.uipb(), 3, wrong), 0);
  AUTMDisposeAutoCallbackRef(wrong);
  EXPECT_TRUE(IsHandleValid(wrong));
  AUTMDisposeSHMidtoneCallbackRef(wrong);
}

TEST(AutoCallbacks, ThePreviewStageFollowsThePreviewImage) {
  PREVIEWIMAGE preview{};
  PRVMInitBasePreviewImage(&preview);
  preview.flags = kPVKindOverview | kPVStateScanned;
  EXPECT_EQ(AUTMPreviewStage(), kAutoStageOverview);
  preview.flags = kPVKindPrescan;
  EXPECT_EQ(AUTMPreviewStage(), kAutoStagePrescan);
  // preview is a local of this test, so it must stop being the base image before it goes out of
  // scope; a pointer kept to it would dangle in later tests.
  PRVMInitBasePreviewImage(nullptr);
}

}  // namespace automanager_test
