// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/SCSI.h>

#include <testsupport/FakeSCSI.h>

#include <gtest/gtest.h>

namespace {

// Runs the SCSI Manager calls against a fake backend, set up anew for each test and dropped in
// TearDown so that later tests do not inherit it. Tests add devices to the fake, then reach them
// through listed references.
class SCSIDevices : public testing::Test {
 protected:
  void TearDown() override { TBSCSISetBackend(nullptr); }
  std::shared_ptr<fakescsi::Backend> fake_ = fakescsi::Install();
};

TEST_F(SCSIDevices, ListsOpensExclusivelyAndReleases) {
  SCSIDeviceInfo info;
  info.peripheralType = 6;
  info.target = 3;
  auto dev = fake_->Add(info);
  std::vector<SCSIDeviceRef> a, b;
  ASSERT_EQ(SCSICopyDevices(&a), noErr);
  ASSERT_EQ(SCSICopyDevices(&b), noErr);
  ASSERT_EQ(a.size(), 1u);
  // The listings made separate references, so the match comes from the backend device they share.
  EXPECT_TRUE(SCSIDeviceSame(a[0], b[0]));
  SCSIDeviceInfo got;
  ASSERT_EQ(SCSIDeviceGetInfo(a[0], &got), noErr);
  EXPECT_EQ(got.target, 3);
  EXPECT_EQ(SCSIDeviceOpen(a[0]), noErr);
  // The open made through the other reference counts here, since both lead to one device.
  EXPECT_EQ(SCSIDeviceOpen(b[0]), kSCSIExclusiveAccessErr);
  EXPECT_EQ(SCSIDeviceClose(a[0]), noErr);
  SCSIDeviceRelease(a[0]);
  SCSIDeviceRelease(b[0]);
}

TEST_F(SCSIDevices, ATransferNeverCountsMoreThanTheBuffer) {
  auto dev = fake_->Add({});
  // Queues 100 bytes against a command length of 37.
  dev->Queue(fakescsi::Data(std::vector<UInt8>(100, 0xAB)));
  std::vector<SCSIDeviceRef> refs;
  SCSICopyDevices(&refs);
  ASSERT_EQ(SCSIDeviceOpen(refs[0]), noErr);
  UInt8 cdb[6] = {0x12, 0, 0, 0, 37, 0};
  UInt8 buffer[40] = {};
  SCSICommand c;
  c.cdb = cdb;
  c.cdbLength = 6;
  c.direction = kSCSIDataIn;
  c.buffer = buffer;
  c.length = 37;
  ASSERT_EQ(SCSIDeviceExecute(refs[0], &c), noErr);
  EXPECT_EQ(c.transferred, 37u);
  EXPECT_EQ(buffer[36], 0xAB);
  // The buffer is three bytes longer than the command's length, so a write past 37 would show
  // here.
  EXPECT_EQ(buffer[37], 0);
  SCSIDeviceClose(refs[0]);
  SCSIDeviceRelease(refs[0]);
}

TEST_F(SCSIDevices, BadArgumentsAreRefused) {
  auto dev = fake_->Add({});
  std::vector<SCSIDeviceRef> refs;
  SCSICopyDevices(&refs);
  SCSIDeviceOpen(refs[0]);
  UInt8 cdb[6] = {};
  SCSICommand c;
  EXPECT_EQ(SCSIDeviceExecute(refs[0], &c), kSCSIBadArgumentErr);  // no command block
  c.cdb = cdb;
  c.cdbLength = 6;
  c.direction = kSCSIDataIn;
  c.length = 4;  // no buffer
  EXPECT_EQ(SCSIDeviceExecute(refs[0], &c), kSCSIBadArgumentErr);
  // Arguments are checked before the backend is called, so neither refused command reaches the
  // fake's log.
  EXPECT_TRUE(dev->Log().empty());
  SCSIDeviceClose(refs[0]);
  SCSIDeviceRelease(refs[0]);
}

}  // namespace
