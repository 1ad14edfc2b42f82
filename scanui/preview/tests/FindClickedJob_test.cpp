// SPDX-License-Identifier: GPL-3.0-or-later
// The job under a point of the preview: the current job's frame first, then
// the jobs in their order.
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <glimmerset/PreviewWindow.h>
#include <glimmerset/WindowManager.h>

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

namespace wmtest {
namespace {

class FindClickedJobTest : public WindowTest {
 protected:
  FindClickedJobTest() {
    image_.resolution = 144;  // a pixel is 1000 units of the bed
    image_.bounds = Rect{0, 0, 400, 400};
    image_.flags = kPVKindOverview;
    PRVMInitBasePreviewImage(&image_);
    gPWZoomLevel = 1;  // a point of the window is a pixel of the preview
  }
  ~FindClickedJobTest() override { PRVMInitBasePreviewImage(nullptr); }
  // A job framing the pixels left, top to right, bottom.
  static SJDBJobID Framed(const char* name, SInt32 l, SInt32 t, SInt32 r, SInt32 b) {
    const SJDBJobID job = AddJob(name);
    Handle h = nullptr;
    EXPECT_EQ(1, SJDBGetUISB(job, nullptr, &h));
    reinterpret_cast<UISB*>(*h)->setRect(uisb::kScanFrame, LONGRECT{l * 1000, t * 1000, r * 1000, b * 1000});
    return job;
  }
  PREVIEWIMAGE image_{};
};

TEST_F(FindClickedJobTest, TheCurrentJobComesFirstThenTheJobsInOrder) {
  const SJDBJobID small = Framed("Small", 10, 10, 100, 100), large = Framed("Large", 50, 50, 200, 200);
  SJDBSetCur(large);
  EXPECT_EQ(large, WMFindClickedJob(Point{60, 60}));
  EXPECT_EQ(small, WMFindClickedJob(Point{20, 20}));
  SJDBSetCur(small);
  EXPECT_EQ(small, WMFindClickedJob(Point{60, 60}));
  EXPECT_EQ(large, WMFindClickedJob(Point{150, 150}));
  EXPECT_EQ(kSJDBNoJob, WMFindClickedJob(Point{300, 300}));
  EXPECT_EQ(kSJDBNoJob, WMFindClickedJob(Point{5, 5}));
}

}  // namespace
}  // namespace wmtest
