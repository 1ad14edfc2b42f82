// SPDX-License-Identifier: GPL-3.0-or-later
#include <glimmerset/ScanJobUtils.h>

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

class ScanJobUtilsTest : public ::testing::Test {
 protected:
  ScanJobUtilsTest() {
    // The residual-job question is an alert of the framework's resources.
    resFile_ = testsupport::OpenFrameworkResources();
    BaseModule_Init(nullptr, nullptr, resFile_, 0, nullptr);
    SJDBInit();
  }
  ~ScanJobUtilsTest() override {
    SJDBTerm();
    if (resFile_ > 0) CloseResFile(resFile_);
  }

  // The states used are 0 for not marked, 1 for marked and 3 for queued. Each handle is disposed
  // of right after the job is added, so the tests count on the database no longer needing it.
  void Add(std::initializer_list<SInt16> states) {
    for (SInt16 state : states) {
      Handle h = NewUISBHandleClear();
      reinterpret_cast<UISB*>(*h)->setS16(uisb::kMarked, state);
      ids_.push_back(SJDBAdd(h, const_cast<StringPtr>(reinterpret_cast<ConstStringPtr>("\x01J")), nullptr));
      DisposeHandle(h);
    }
  }
  SInt16 State(std::size_t i) const {
    Handle h = nullptr;
    SJDBGetUISB(ids_[i], nullptr, &h);
    return reinterpret_cast<UISB*>(*h)->s16(uisb::kMarked);
  }
  // The handle is not disposed of here, and later calls see the state written through it, so it is
  // the database's own block that changes.
  void SetState(std::size_t i, SInt16 state) {
    Handle h = nullptr;
    SJDBGetUISB(ids_[i], nullptr, &h);
    reinterpret_cast<UISB*>(*h)->setS16(uisb::kMarked, state);
  }

  // Members are built before the constructor's body and destroyed after the destructor's, so the
  // database lives wholly within the temporary root and the session.
  testsupport::TempRoot root_;
  TBUITestSession session_;
  std::vector<SJDBJobID> ids_;
  SInt16 resFile_ = -1;
};

TEST_F(ScanJobUtilsTest, QueuesTheMarkedJobsAndFindsTheOnesStillToCome) {
  Add({1, 0, 1});
  SInt16 count = 0;
  EXPECT_EQ(1, SJUtil_FindCheckedJobs(&count));
  EXPECT_EQ(2, count);
  EXPECT_EQ(3, State(0));
  EXPECT_EQ(0, State(1));
  EXPECT_EQ(3, State(2));
  EXPECT_EQ(1, SJUtil_FindMoreJobs(0, ids_[0]));
  SetState(2, 1);  // the third job was scanned
  // The first job is still at 3, yet the answer is 0: the search looks only past the job it is
  // given.
  EXPECT_EQ(0, SJUtil_FindMoreJobs(0, ids_[2]));
  // Queued jobs count as not marked for the Scan button.
  SetState(0, 3);
  SetState(2, 3);
  EXPECT_EQ(0, SJUtil_AreAllJobsChecked(nullptr));
}

TEST_F(ScanJobUtilsTest, WalksEndAtTheLastJob) {
  Add({0, 0});
  Handle out = reinterpret_cast<Handle>(0x1);
  // With no job marked the walk still returns the last one's id, so the id alone does not tell
  // that a job was found.
  EXPECT_EQ(ids_[1], SJUtil_GetFirstCheckedScanJob(&out));
  EXPECT_EQ(reinterpret_cast<Handle>(0x1), out);  // untouched
  EXPECT_EQ(0u, SJUtil_GetNextCheckedScanJob(ids_[1], &out));
}

TEST_F(ScanJobUtilsTest, AreAllJobsCheckedCountsMarkedOnly) {
  Add({3, 3, 1});
  SInt16 count = 0;
  EXPECT_EQ(1, SJUtil_AreAllJobsChecked(&count));
  EXPECT_EQ(1, count);
  // This takes the two jobs at 3 back to 1 and unmarks none, so the next count is 3.
  SJUtil_ClearCheckedJobs();
  EXPECT_EQ(1, SJUtil_AreAllJobsChecked(&count));
  EXPECT_EQ(3, count);
}

// The question says what a person can do with the jobs left: they stay
// ticked unless scanned now, and unticking them leaves them out.
TEST_F(ScanJobUtilsTest, ResidualJobsAreOfferedAndDeclinedOnesGoBackToMarked) {
  Add({3, 0});
  // Set up before the call, because the alert keeps SJUtil_FindResidualJobs from returning until
  // it is answered.
  TBUITestWhenIdle([] {
    TBUITestSaveWindowPNG(FrontWindow(), TBUITestPicturePath("residual_jobs_question").c_str());
    TBUITestPressKey(kVK_Return, '\r');
  });
  EXPECT_EQ(1, SJUtil_FindResidualJobs());
  EXPECT_EQ(3, State(0));
  ASSERT_EQ(1u, TBUITestCountEffects(kTBEffectAlert));
  EXPECT_NE(std::string::npos, TBUITestEffects().back().text.find("untick them there to leave them out"))
      << TBUITestEffects().back().text;
  // This answer, too, has to be in place before the call that asks. Declining returns 0 and takes
  // the job from 3 to 1.
  TBUITestAnswerAlert(2);
  EXPECT_EQ(0, SJUtil_FindResidualJobs());
  EXPECT_EQ(1, State(0));
}

TEST_F(ScanJobUtilsTest, TheFeederScansTheFirstMarkedJobForEveryPage) {
  Add({0, 1, 3});
  auto* uipb = reinterpret_cast<UIPB*>(NewPtrClear(kUIPBSize));
  uipb->setS16(168, 0x2);
  Handle out = nullptr;
  SJDBJobID job = 0;
  Str255 name{};
  // With 0x2 in the field the job at 1 is chosen, and with 0 the job at 3, so both states must be
  // present to tell the two ways apart.
  EXPECT_EQ(1, SJUtil_GetScanJob(&out, uipb, &job, name));
  EXPECT_EQ(ids_[1], job);
  uipb->setS16(168, 0);
  EXPECT_EQ(1, SJUtil_GetScanJob(&out, uipb, &job, name));
  EXPECT_EQ(ids_[2], job);
  DisposePtr(reinterpret_cast<Ptr>(uipb));
}

}  // namespace
