// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/PreviewImage.h>
#include <servicore/ScanPolicy.h>

#include <testsupport/FakeScanner.h>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// Checks the preview's flag words and registration, then the search for the highest preview
// resolution. That search has four limits: a byte budget, the view, what the scan engine accepts
// and the policy's maximum. A FakeScanner in scope plays the engine, and its adjust function maps
// a requested resolution to the one the engine would use. The registered preview and the scan
// policy are global, so tests that set them put them back.
TEST(PreviewImage, FlagWords) {
  UInt32 w = 0x12;
  PRVMSetPVFlag(&w, kPVStateMask, kPVStateStored);
  EXPECT_EQ(w, 0x22u);
  // The old state has to be cleared before the new one is set. A plain OR would turn 0x42 into
  // 0x62, not 0x22.
  w = 0x42;
  PRVMSetPVFlag(&w, kPVStateMask, kPVStateStored);
  EXPECT_EQ(w, 0x22u);
  w = 0;
  PRVMSetPVFlag(&w, kPVKindMask, 0x6);
  EXPECT_EQ(w, 0x6u) << "the value is not masked";
  EXPECT_EQ(PRVMCheckFlag(0x22, kPVKindMask, kPVKindPrescan), 1);
  EXPECT_EQ(PRVMCheckFlag(0x22, kPVStateMask, kPVStateStored), 1);
  EXPECT_EQ(PRVMCheckFlag(0x23, kPVKindMask, kPVKindPrescan), 0);
}

TEST(PreviewImage, RegistrationAndUnrotatedBounds) {
  // Bounds 300 high and 200 wide with rotation 1, a quarter turn, come back as 200 high and 300
  // wide. Rotation 2 leaves the sides as they are.
  PREVIEWIMAGE p{300, 8, 1, 0x30, Rect{0, 0, 300, 200}, (1u << kPVRotationShift) | kPVKindPrescan, 77};
  PRVMInitBasePreviewImage(&p);
  EXPECT_EQ(PRVMGetPreviewImage(), &p);
  UInt16 res = 0;
  SInt16 material = -1;
  UInt32 flags = 0;
  // Outputs passed as null are skipped, so a caller can ask for just the fields it needs.
  PRVMGetPreviewInfo(&res, nullptr, &material, nullptr, &flags);
  EXPECT_EQ(res, 300);
  EXPECT_EQ(material, 1);
  EXPECT_EQ(flags, p.flags);
  Rect r;
  ASSERT_EQ(PRVMGetUnrotatedBounds(&p, &r), 1);
  EXPECT_EQ(r.top, 0);
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.bottom, 200);
  EXPECT_EQ(r.right, 300);
  p.flags = (2u << kPVRotationShift);
  PRVMGetUnrotatedBounds(&p, &r);
  EXPECT_EQ(r.bottom, 300);
  EXPECT_EQ(r.right, 200);
  EXPECT_EQ(PRVMGetUnrotatedBounds(nullptr, &r), 0);
  // The registered preview is a local, so it has to be withdrawn before it goes out of scope.
  PRVMInitBasePreviewImage(nullptr);
}

// One inch on each side, so at r dots per inch the image is r by r pixels and the expected values
// can be worked out by hand.
const LONGRECT kSquareInch{0, 0, 144000, 144000};

TEST(PreviewImage, MaxPreviewResFitsTheBudget) {
  testsupport::FakeScanner scanner;
  UInt16 res = 0;
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, nullptr, &kSquareInch), 1);
  EXPECT_EQ(res, 300) << "300 rows of 300 bytes fit exactly";
  // The view is 100 high and 250 wide. Its shorter side limits a square frame.
  const Rect view{0, 0, 100, 250};
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, &view, &kSquareInch), 1);
  EXPECT_EQ(res, 100) << "the view is the tighter limit";
  // Aligned rows: 299 columns take 300 bytes, so 299 does not fit 89401.
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 89401, nullptr, &kSquareInch), 1);
  EXPECT_EQ(res, 298);
}

// A view too small for the frame at the engine's smallest resolution gets
// that resolution (the image scrolls), not one the engine cannot scan at.
TEST(PreviewImage, AViewBelowTheEnginesSmallestResolutionGetsTheSmallest) {
  testsupport::FakeScanner scanner;
  scanner.adjust = [](UInt32 v) { return std::max<UInt32>(v, 50); };
  UInt16 res = 0;
  const Rect small{0, 0, 42, 42};
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, &small, &kSquareInch), 1);
  EXPECT_EQ(res, 50);
  const Rect large{0, 0, 120, 120};
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, &large, &kSquareInch), 1);
  EXPECT_EQ(res, 120) << "a view the engine can fill still bounds the resolution";
  // 1600 bytes hold 40 rows of 40, less than the engine's 50. The result is still written, and the
  // return of 0 tells the caller that the engine cannot scan at it.
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 1600, &small, &kSquareInch), 0) << "below the engine's smallest";
  EXPECT_EQ(res, 40) << "the budget still bounds it";
}

TEST(PreviewImage, EngineThatAnswersHigherIsNotAskedAgain) {
  testsupport::FakeScanner scanner;
  // The engine answers above every request, so 298 becomes 348 and breaks the budget. Asking for
  // less would go on in vain, hence the single call.
  scanner.adjust = [](UInt32 v) { return v + 50; };
  UInt16 res = 0;
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 89401, nullptr, &kSquareInch), 0);
  EXPECT_EQ(res, 298);
  EXPECT_EQ(scanner.adjustCalls, 1);
}

UInt32 SmallMaximum() { return 150; }

TEST(PreviewImage, ResultIsCappedByThePolicy) {
  // Starts from a copy of the current policy so that only the maximum differs.
  ScanPolicy policy = Policy();
  policy.Policy_MaxPreviewRes = SmallMaximum;
  SetScanPolicy(&policy);
  UInt16 res = 0;
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, nullptr, &kSquareInch), 1);
  EXPECT_EQ(res, 150);
  SetScanPolicy(nullptr);
}

TEST(PreviewImage, EmptyOrInvertedFramesAreRefused) {
  UInt16 res = 77;
  // The frames are empty in one direction, inverted, and empty in the other direction. The result
  // must keep its 77, as no resolution was worked out.
  for (const LONGRECT& frame : {LONGRECT{0, 0, 0, 144000}, LONGRECT{144000, 0, 0, 144000}, LONGRECT{0, 5, 144000, 5}}) {
    EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 90000, nullptr, &frame), kPreviewResEmptyFrame);
    EXPECT_EQ(res, 77);
  }
}

TEST(PreviewImage, HugeBudgetsOnTinyFramesStayWithinTheEnginesRange) {
  testsupport::FakeScanner scanner;
  // A tiny frame with a large budget wants a resolution far beyond 16 bits.
  const LONGRECT tiny{0, 0, 144, 144};
  UInt16 res = 0;
  EXPECT_EQ(PRVMGetMaxPreviewRes(&res, 1L << 30, nullptr, &tiny), 1);
  EXPECT_EQ(res, 9600) << "capped by the policy";
  EXPECT_LT(scanner.adjustCalls, 1000);
}

}  // namespace
