#include "PipelineFixtures.h"
#include "PreviewFixture.h"

#include <servicore/PreviewFileCalls.h>

#include <utilkit/Units.h>

#include <glimmerset/PreviewRuns.h>

#include <gtest/gtest.h>

namespace previewtest {
namespace {

class PreviewRuns : public PreviewTest {};

TEST_F(PreviewRuns, AnOverviewOfTheStripePageFillsThePreview) {
  Open("stripes");
  ASSERT_EQ(1, PRVMAllocatePreviewBuffers(200 * 200));
  const Rect display{0, 0, 100, 100};
  PREVIEWIMAGE* image = PRVMGetPreviewImage();
  ASSERT_EQ(1, PRVMDoPreviewSSEQNew(reinterpret_cast<long>(PRVMGetPreviewBuffers()), &display, nullptr, image,
                                    nullptr, 0));
  EXPECT_EQ(kPVKindOverview | kPVStateScanned, image->flags);
  const SInt32 w = image->bounds.right - image->bounds.left, h = image->bounds.bottom - image->bounds.top;
  EXPECT_GT(w, 0);
  EXPECT_LE(w, 100);
  EXPECT_EQ(w, h);
  EXPECT_EQ(simscanner::TestPage(UInt32(w), UInt32(h), 3, 8), PreviewPixels());
}

}  // namespace
}  // namespace previewtest

namespace previewtest {
namespace {

// A background prescan with buffers of its own: the resolution comes back,
// and the job's reference word (its low byte replaced) and preview bounds
// say where its stored prescan lies.
TEST_F(PreviewRuns, ABackgroundPrescanStampsTheJob) {
  Open("stripes");
  const SJDBJobID job = AddJob({0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4});
  SJDBSetJobRefCon(job, 0x12345600);
  LONGRECT frame{0, 0, kUnitsPerInch / 4, kUnitsPerInch / 4};
  const Rect display{0, 0, 60, 60};
  PREVIEWIMAGE image{};
  UInt16 res = 0;
  PreviewFiles files = pipelinetest::NoPreviews();
  files.SJFMWriteImageInfo = [](const FSSpec*, IMAGEBUF*, PREVIEWIMAGE*, Handle) -> SInt16 { return 0; };
  files.SJFMWriteImageStart = files.SJFMWriteImageInfo;
  files.SJFMWriteImageContinue = [](Ptr, const Rect*, IMAGEBUF*, Handle) -> SInt16 { return 0; };
  files.SJFMWriteImageFinish = [](Handle) -> SInt16 { return 0; };
  files.SJFMWritePreviewHeader = [](const FSSpec*, const IMAGEBUF*, const PREVIEWIMAGE*) -> SInt16 { return 0; };
  SetPreviewFiles(&files);
  EXPECT_EQ(1, PRVMDoBKPreview(0, job, &display, &frame, &res, &image, nullptr));
  SetPreviewFiles(nullptr);
  EXPECT_GT(res, 0);
  EXPECT_EQ(res, image.resolution);
  EXPECT_NEAR(InterUnits2Pixels(res, kUnitsPerInch / 4), image.bounds.right - image.bounds.left, 1);
  UInt32 reference = 0;
  ASSERT_TRUE(SJDBGetJobRefCon(job, &reference));
  EXPECT_EQ(0x12345600u | kPVKindPrescan | kPVStateStored, reference);
  LONGRECT bounds{};
  ASSERT_TRUE(SJDBGetPvBounds(job, &bounds));
  EXPECT_EQ(0, bounds.left);
  EXPECT_NEAR(kUnitsPerInch / 4, bounds.right, 144000 / res);
}

}  // namespace
}  // namespace previewtest
