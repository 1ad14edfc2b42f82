#include "PreviewFixture.h"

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
