// SPDX-License-Identifier: GPL-3.0-or-later
// The connection-manager client over the fake connection-manager bundle.
#include "AccessTest.h"

#include <cstring>

namespace accesstest {
namespace {

using accessfixtures::Connection;

// Tests the connection-manager client against a fake manager bundle whose buses and devices are
// scripted through Connection(). A test that needs the manager scripts it, installs the bundle and
// then calls SCM_Init; the queries after that work from what the manager reported, by table index
// or by interface kind.
class ConnectionManagerTest : public AccessTest {
 protected:
  void InstallManager() { Install({"Linkhub.bundle"}, MakerFolder() + "/Support Bundles/Others"); }
};

TEST_F(ConnectionManagerTest, AMissingManagerAnswersNothing) {
  EXPECT_EQ(fnfErr, SCM_Init());
  std::filesystem::create_directories(MakerFolder());
  // The maker folder now exists but holds no bundle, and the error stays the same. The queries
  // after the failed start answer 0.
  EXPECT_EQ(fnfErr, SCM_Init());
  EXPECT_EQ(0, SCM_IsAvailable(kSCMInterfaceUSB));
  EXPECT_EQ(0, SCM_GetBusCount(kSCMInterfaceUSB));
  EXPECT_EQ(0, SCM_GetInterfaceNumber());
}

TEST_F(ConnectionManagerTest, OnlyUSBMakesATableOfOne) {
  Connection().buses = {{kSCMInterfaceUSB, 2}};
  InstallManager();
  ASSERT_EQ(1, SCM_Init());
  ASSERT_EQ(1, SCM_GetInterfaceNumber());
  SInt16 kind = 0, buses = 0;
  Str31 name = {};
  ASSERT_EQ(1, SCM_GetInterfaceInfo(0, &kind, &buses, name));
  EXPECT_EQ(kSCMInterfaceUSB, kind);
  EXPECT_EQ(2, buses);
  // Names are Pascal strings: byte 0 holds the length and the text starts at byte 1.
  EXPECT_EQ(std::string("USB (several buses)"), std::string(reinterpret_cast<char*>(name + 1), name[0]));
  // Kind 0 asks for the buses of all kinds together, while a kind that the manager lacks has 0.
  EXPECT_EQ(2, SCM_GetBusNumber(0));
  EXPECT_EQ(0, SCM_GetBusNumber(kSCMInterfaceSCSI));
  EXPECT_EQ(0, SCM_GetInterfaceInfo(1, &kind, &buses, name));
  EXPECT_EQ(nullptr, SCM_GetInterfaceInfo(SInt16(-1)));
}

TEST_F(ConnectionManagerTest, TheTableFollowsTheKindOrder) {
  Connection().buses = {{kSCMInterfaceFireWire, 1}, {kSCMInterfaceSCSI, 3}};
  InstallManager();
  ASSERT_EQ(1, SCM_Init());
  ASSERT_EQ(2, SCM_GetInterfaceNumber());
  // FireWire is scripted first, yet SCSI takes index 0. The total below is 3 + 1 = 4.
  EXPECT_EQ(kSCMInterfaceSCSI, SCM_GetInterfaceInfo(0)->kind);
  EXPECT_EQ(kSCMInterfaceFireWire, SCM_GetInterfaceInfo(1)->kind);
  EXPECT_EQ(nullptr, SCM_GetInterfaceInfo(3));
  EXPECT_EQ(4, SCM_GetBusNumber(0));
}

// Fault mended: a manager reporting more devices than asked for.
TEST_F(ConnectionManagerTest, DevicesAreCutToTheMaximum) {
  Connection().buses = {{kSCMInterfaceUSB, 1}};
  Connection().devices = {{kSCMInterfaceUSB, 20}};
  Connection().reportAllDevices = true;
  InstallManager();
  ASSERT_EQ(1, SCM_Init());
  std::vector<SCMBusDeviceInfo> out(20);
  SInt16 count = 0;
  ASSERT_EQ(1, SCM_GetDeviceInfo(kSCMInterfaceUSB, 0, 20, &count, out.data()));
  // Twenty devices are reported and twenty asked for, but 16 is the ceiling. Entry 16 keeps the
  // zeros the vector started with, so nothing was written past the limit.
  EXPECT_EQ(16, count);
  EXPECT_EQ(1, out[15].valid);
  EXPECT_EQ(0, out[16].valid);
  EXPECT_EQ(std::uintptr_t(0x100F), out[15].deviceRef);
  EXPECT_EQ(std::string("Test Scanner 16c"), std::string(reinterpret_cast<char*>(out[0].product + 1), out[0].product[0]));
  EXPECT_EQ(std::string("1.0a"), std::string(reinterpret_cast<char*>(out[0].revision + 1), out[0].revision[0]));
  // The revision has its length in byte 0 and four characters in bytes 1 to 4, so byte 5 must be a
  // closing zero.
  EXPECT_EQ(0, out[0].revision[5]);
  ASSERT_EQ(1, SCM_GetDeviceInfo(kSCMInterfaceUSB, 0, 3, &count, out.data()));
  EXPECT_EQ(3, count);
}

}  // namespace
}  // namespace accesstest
