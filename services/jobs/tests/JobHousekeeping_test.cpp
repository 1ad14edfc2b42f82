// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/JobFiles.h>

#include "JobFilesFixture.h"

namespace {

using testsupport::PStr;

// Paths here are relative to the test root, not the working folder, so a job can also live
// elsewhere.
class JobHousekeepingTest : public jobstest::JobFilesTest {
 protected:
  void Put(const std::string& path, const std::string& bytes) { root_.WriteFile(path, bytes); }
  std::string Get(const std::string& path) { return root_.ReadFile(path); }
  bool Has(const std::string& path) { return std::filesystem::exists(root_.Join(path)); }
};

// The copies are made beside the job's own files, wherever the job lives,
// and restored or discarded there.
TEST_F(JobHousekeepingTest, TemporaryCopiesAreMadeAndRestoredInTheJobsFolder) {
  Put("Elsewhere/J.rsj", "settings 1");
  Put("Elsewhere/_J.rsj.tif", "image 1");
  const FSSpec job = jobstest::SpecOf(root_.Join("Elsewhere/J.rsj"));
  // Settings and image are copied under fixed names, Temporary and Temporary.tif, whatever the job
  // is called.
  ASSERT_EQ(SJFMCopyJobFile(&job), noErr);
  EXPECT_EQ(Get("Elsewhere/Temporary"), "settings 1");
  EXPECT_EQ(Get("Elsewhere/Temporary.tif"), "image 1");
  EXPECT_FALSE(Exists("Temporary")) << "nothing in the working folder";

  Put("Elsewhere/J.rsj", "settings 2");  // the prescan overwrites the job
  Put("Elsewhere/_J.rsj.tif", "image 2");
  // The second argument chooses between putting the copies back (0) and dropping them (1); both
  // ways end with the copies gone.
  ASSERT_EQ(SJFMRestoreJobFile(&job, 0), noErr);
  EXPECT_EQ(Get("Elsewhere/J.rsj"), "settings 1");
  EXPECT_EQ(Get("Elsewhere/_J.rsj.tif"), "image 1");
  EXPECT_FALSE(Has("Elsewhere/Temporary") || Has("Elsewhere/Temporary.tif"));

  ASSERT_EQ(SJFMCopyJobFile(&job), noErr);
  Put("Elsewhere/J.rsj", "settings 3");
  SJFMRestoreJobFile(&job, 1);
  EXPECT_EQ(Get("Elsewhere/J.rsj"), "settings 3") << "discarded: the job keeps its new files";
  EXPECT_FALSE(Has("Elsewhere/Temporary") || Has("Elsewhere/Temporary.tif"));
}

TEST_F(JobHousekeepingTest, DeletingJobFilesAndPrescans) {
  const SJDBJobID kept = AddJob("Kept.rsj", jobstest::NewJobBlock(1));
  const SJDBJobID gone = AddJob("Gone.rsj", jobstest::NewJobBlock(2));
  EXPECT_EQ(SaveAutoFiles(0), 2);
  Put("Context/_Kept.rsj.tif", "k");
  Put("Context/_Gone.rsj.tif", "g");
  Handle settings = nullptr;
  // The handle leads to the database's own settings, so the thumbnail goes straight into the job,
  // and its removal can be seen through the same handle.
  SJDBGetUISB(gone, nullptr, &settings);
  jobstest::SetExternal(jobstest::Block(settings), kBlockThumbnail, "thumb");
  // These are the words a folder read leaves for a kept and a discarded preview. Only the job
  // marked 0x42 loses its image and thumbnail, hence the count of 1.
  SJDBSetJobRefCon(kept, 0x22);
  SJDBSetJobRefCon(gone, 0x42);
  EXPECT_EQ(SJFMDeleteAllPrescan(0, 0), 1);
  EXPECT_TRUE(Exists("_Kept.rsj.tif"));
  EXPECT_FALSE(Exists("_Gone.rsj.tif"));
  EXPECT_EQ(jobstest::Block(settings)->blockSize(kBlockThumbnail), 0);
  EXPECT_EQ(jobstest::Block(settings)->blockID(kBlockThumbnail), 0u);

  Put("Context/Kept.rsj.tag", "t");
  // Deleting a job's file takes the image and tag file along.
  ASSERT_EQ(SJFMDeleteJobFile(kept), noErr);
  EXPECT_FALSE(Exists("Kept.rsj") || Exists("_Kept.rsj.tif") || Exists("Kept.rsj.tag"));
  const FSSpec file = WorkingSpec("Gone.rsj");
  // The result counts deleted images, so an absent one gives 0 and not an error.
  EXPECT_EQ(SJFMDelete1Prescan(&file, 0), 0) << "its image is gone already";
}

TEST_F(JobHousekeepingTest, OverviewsAreDeletedOnlyWhenAsked) {
  Put("Context/_Positive Overview.ovw.tif", "overview");
  Put("Context/Positive Overviewtag", "tag");
  // The calls differ only in the last argument: 0 leaves both files alone and returns 0, 1 deletes
  // them.
  EXPECT_EQ(SJFMDeleteOverview(0, 1, 0), 0);
  EXPECT_TRUE(Exists("_Positive Overview.ovw.tif"));
  EXPECT_EQ(SJFMDeleteOverview(0, 1, 1), 1);
  EXPECT_FALSE(Exists("_Positive Overview.ovw.tif") || Exists("Positive Overviewtag"));
}

TEST_F(JobHousekeepingTest, IconsByFileType) {
  // The digits after the letter may vary, as in r030 and g0A5; a type that is no job file gives 0.
  EXPECT_EQ(GetJobFileIconID(FourCC("r030")), 175);
  EXPECT_EQ(GetJobFileIconID(FourCC("P000")), 171);
  EXPECT_EQ(GetJobFileIconID(FourCC("g0A5")), 131);
  EXPECT_EQ(GetJobFileIconID(FourCC("TEXT")), 0);
  // No icon family ships with the framework: the icon file is not left behind.
  const FSSpec folder = jobstest::SpecOf(Working());
  EXPECT_NE(SJFMWriteFolderIcon(&folder, 0), noErr);
  EXPECT_FALSE(Exists("Icon"));
}

}  // namespace
