// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/DeviceWaits.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

namespace {

// The waits pass at once on the manual clock; each test leaves the system
// clock and no request behind.
class DeviceWaitsOnTheManualClock : public ::testing::Test {
 protected:
  void SetUp() override { TBClockSetManual(true); }
  void TearDown() override {
    TBResumeDeviceWaits();
    TBClockSetManual(false);
  }
};

// Once the work's results are safe, a device's busy wait of two minutes
// lasts only to the bound, its ticks left said to the bound, and is known to
// have been cut short; the next work waits in full again.
TEST_F(DeviceWaitsOnTheManualClock, ABoundEndsTheBusyWaitsOfTheWindDown) {
  const UInt32 start = TickCount();
  TBBoundDeviceWaits(180);
  EXPECT_EQ(TBDeviceBusyTicksLeft(start, 7200), 180u);
  int tries = 1;
  while (TBDeviceBusyRetry(start, 7200, 60)) ++tries;
  EXPECT_EQ(tries, 3);
  EXPECT_EQ(TickCount() - start, 180u);
  EXPECT_TRUE(TBDeviceWaitsCutShort());
  EXPECT_EQ(TBDeviceBusyTicksLeft(start, 7200), 0u);

  TBResumeDeviceWaits();
  EXPECT_FALSE(TBDeviceWaitsCutShort());
  const UInt32 again = TickCount();
  tries = 1;
  while (TBDeviceBusyRetry(again, 7200, 60)) ++tries;
  EXPECT_EQ(tries, 121);
  EXPECT_EQ(TickCount() - again, 7260u);
  EXPECT_FALSE(TBDeviceWaitsCutShort());
}

}  // namespace
