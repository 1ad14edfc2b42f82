// SPDX-License-Identifier: GPL-3.0-or-later
// What the colour-profile dialogs report while they are up reaches the
// parameter block or the job, and the windows hear of it.
#include "WindowFixture.h"

#include <glimmerset/ProfileCallback.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <testsupport/PascalStrings.h>

namespace wmtest {
namespace {

using Lines = std::vector<std::string>;

class ProfileCallbackTest : public WindowTest {
 protected:
  ProfileCallbackTest() { RecordCommands(); }
  UIPB* pb() { return &gAIM.uipb; }
  static FSSpec Named(const char* name) {
    FSSpec spec{};
    const testsupport::PStr text(name);
    std::memcpy(spec.name, text, std::size_t(text[0]) + 1);
    return spec;
  }
};

// Two options changed in one dialog both reach the block; the preview is
// told once. A new output profile replaces the block's and every job's set.
TEST_F(ProfileCallbackTest, TheGlobalSettingsTakeEveryChangedOptionAndProfile) {
  pb()->set16(uipb::kCMSFlags, 0x1);
  PFLMCallbackParam global{-1, pb(), kCIMSettings};
  // Dialog 0x20 stands for block 0x8, dialog 0x80 for 0x40; 0x10 (block
  // 0x1) is gone.
  EXPECT_EQ(1, PFLM_UpdateCallback(0x20 | 0x80, nullptr, nullptr, nullptr, nullptr, &global));
  EXPECT_EQ(pb()->u16(uipb::kCMSFlags), 0x8 | 0x40);
  EXPECT_EQ(Log(), Lines{"PW 179 8388608 0"});

  Log().clear();
  EXPECT_EQ(0, PFLM_UpdateCallback(0x20 | 0x80, nullptr, nullptr, nullptr, nullptr, &global));
  EXPECT_TRUE(Log().empty());

  const SJDBJobID job = AddJob("Job");
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  reinterpret_cast<UISB*>(*h)->set32(uisb::kProfileSetRef, 0);
  FSSpec rgb = Named("Wide RGB"), cmyk = Named("Press CMYK");
  EXPECT_EQ(1, PFLM_UpdateCallback(0x20 | 0x80, nullptr, nullptr, &rgb, &cmyk, &global));
  EXPECT_EQ(testsupport::FromPStr(pb()->fsspec(uipb::kRGBProfile).name), "Wide RGB");
  EXPECT_EQ(testsupport::FromPStr(pb()->fsspec(uipb::kCMYKProfile).name), "Press CMYK");
  EXPECT_EQ(Log(), Lines{"PW 179 16777216 0"});
  EXPECT_EQ(0, PFLM_UpdateCallback(0, nullptr, nullptr, nullptr, nullptr, nullptr));
}

// For a job only the preview option and the scanner profile count; a profile
// that is the job's own changes nothing.
TEST_F(ProfileCallbackTest, AJobTakesAnotherScannerProfileAndDropsItsSet) {
  const SJDBJobID job = AddJob("Job");
  SJDBSetCur(job);
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  pb()->set16(uipb::kCMSFlags, 0);
  PFLMCallbackParam current{0, pb(), kCIMSettings};
  FSSpec other = Named("Other scanner");
  EXPECT_EQ(1, PFLM_UpdateCallback(0x10, &other, nullptr, nullptr, nullptr, &current));
  EXPECT_EQ(testsupport::FromPStr(reinterpret_cast<UISB*>(*h)->fsspec(uisb::kScannerProfile).name), "Other scanner");
  EXPECT_EQ(reinterpret_cast<UISB*>(*h)->u32(uisb::kProfileSetRef), 0u);
  EXPECT_EQ(pb()->u16(uipb::kCMSFlags) & 0x1, 0);  // not the job's option
  Log().clear();
  EXPECT_EQ(1, PFLM_UpdateCallback(0x40, &other, nullptr, nullptr, nullptr, &current));
  EXPECT_EQ(pb()->u16(uipb::kCMSFlags) & 0x20, 0x20);
}

}  // namespace
}  // namespace wmtest
