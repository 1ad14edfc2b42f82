// SPDX-License-Identifier: GPL-3.0-or-later
#include <simscanner/SimScanner.h>
#include <simscanner/originals/Chart.h>
#include <simscanner/originals/Film.h>

#include <testsupport/TempRoot.h>
#include <toolbox/Endian.h>
#include <toolbox/Time.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

using simscanner::Config;
using simscanner::Fault;
using simscanner::FaultKind;
using simscanner::PatternSample;

// Talks to one simulated scanner through the USB Manager, as a transport
// would.
class SimScannerTest : public ::testing::Test {
 protected:
  // With a manual clock, time moves when a test calls TBClockAdvanceTicks, so waits can be checked
  // to the tick.
  void SetUp() override { TBClockSetManual(true); }
  void TearDown() override {
    // The device goes first, while the backend it came from is still installed.
    USBDeviceRelease(device_);
    TBUSBSetBackend(nullptr);
    TBClockSetManual(false);
  }

  // A failed ASSERT here leaves Start but not the test that called it, which then goes on with a
  // device that is not ready.
  void Start(const Config& config = Config()) {
    sim_ = simscanner::Install();
    scanner_ = sim_->Attach(config);
    std::vector<USBDeviceRef> found;
    ASSERT_EQ(USBCopyMatchingDevices(nullptr, &found), noErr);
    ASSERT_EQ(found.size(), 1u);
    device_ = found[0];
    ASSERT_EQ(USBDeviceOpen(device_), noErr);
    // The configuration has to be set before the interface is opened, and the interface opened
    // before Bulk can use its pipe.
    ASSERT_EQ(USBDeviceSetConfiguration(device_, 1), noErr);
    ASSERT_EQ(USBInterfaceOpen(device_, 0), noErr);
  }

  OSStatus Request(UInt8 type, UInt8 request, UInt16 value, UInt16 index, std::vector<UInt8>* data) {
    USBDevRequest r{type, request, value, index, UInt16(data->size()), data->data(), UInt32(data->size())};
    OSStatus err = USBDeviceRequestTO(device_, &r, 100);
    // Shrinks the buffer to what was moved. After a failed request it can be shorter than before,
    // so callers resize it before using it again.
    data->resize(r.count);
    return err;
  }
  // A command whose status comes from the command-status request.
  UInt8 Command(UInt8 type, UInt8 request, UInt16 value, std::vector<UInt8>* data) {
    // The data phase succeeds even when the scanner refuses the command; the refusal is in the
    // byte fetched next. The tests see 0 for done, 2 for a check condition that Sense explains,
    // and 8 for busy.
    EXPECT_EQ(Request(type, request, value, 0, data), noErr);
    std::vector<UInt8> status(1);
    EXPECT_EQ(Request(0xC0, 0x40, 0, 0, &status), noErr);
    return status.at(0);
  }
  // A command whose first data byte is its status.
  UInt8 Announce(UInt8 request, UInt16 value, UInt16 index) {
    // No separate status request follows, unlike in Command. When the answer is 0, the data itself
    // goes through a bulk pipe.
    std::vector<UInt8> status(1);
    EXPECT_EQ(Request(0xC0, request, value, index, &status), noErr);
    return status.at(0);
  }
  std::vector<UInt8> Sense() {
    std::vector<UInt8> sense(118);
    EXPECT_EQ(Request(0xC0, 0x03, 0, 0, &sense), noErr);
    // Bytes 12 and 13 are the additional sense code and its qualifier, so an injected asc of 0x44
    // comes back as 0x44, 0x00.
    return {sense[12], sense[13]};
  }
  std::vector<UInt8> Bulk(UInt32 length) {
    std::vector<UInt8> data(length);
    // Goes in as the room in the buffer and comes back as the bytes moved, so a short read gives a
    // shorter vector.
    UInt32 count = length;
    EXPECT_EQ(USBReadPipeTO(device_, 0, 1, data.data(), &count, 100), noErr);
    data.resize(count);
    return data;
  }
  // Sets a window and answers its image information.
  std::vector<UInt8> Window(UInt16 resolution, UInt32 left, UInt32 width, UInt32 length, UInt8 composition,
                            UInt8 bits, UInt8 flags = 0, UInt32 top = 0) {
    std::vector<UInt8> w(69, 0);
    // 0x3D is 61, the number of bytes that follow the first eight of the 69.
    w[7] = 0x3D;
    be::Put16(&w[10], resolution);
    be::Put16(&w[12], resolution);
    // Left, top, width and length are in units of 1/1600 inch whatever the resolution: a width of
    // 200 at 800 dpi is 100 pixels.
    be::Put32(&w[14], left);
    be::Put32(&w[18], top);
    be::Put32(&w[22], width);
    be::Put32(&w[26], length);
    // The tests use 0 for line art, 2 for grey and 5 for colour.
    w[33] = composition;
    w[34] = bits;
    w[39] = flags;
    EXPECT_EQ(Command(0x40, 0x24, 0, &w), 0);
    // The tests read pixels a line at byte 0, bytes a line at 4 and raw lines at 8, 32 bits each.
    // The 16-bit line delays of red, green and blue follow at 16, 18 and 20, and the even/odd
    // delay at 22.
    std::vector<UInt8> info(26);
    EXPECT_EQ(Command(0xC0, 0x28, 0x80, &info), 0);
    return info;
  }
  std::vector<UInt8> ReadLines(UInt32 bytes) {
    // The byte count is split over two 16-bit fields, its high half below the 0x8000 bit of the
    // value. 70000 bytes, 0x11170, go out as value 0x8001 and index 0x1170.
    EXPECT_EQ(Announce(0x26, UInt16(0x8000 | (bytes >> 16)), UInt16(bytes)), 0);
    return Bulk(bytes);
  }

  std::shared_ptr<simscanner::Simulator> sim_;
  // Kept beside the USB reference so that tests can inject faults and look at state that no
  // request shows.
  std::shared_ptr<simscanner::Scanner> scanner_;
  USBDeviceRef device_ = nullptr;
};

TEST_F(SimScannerTest, InquiryAndAttributes) {
  Start();
  std::vector<UInt8> inquiry(96);
  ASSERT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0);
  EXPECT_EQ(std::string(inquiry.begin() + 8, inquiry.begin() + 16), "SIMULATE");
  EXPECT_EQ(std::string(inquiry.begin() + 32, inquiry.begin() + 36), "1.41");
  EXPECT_EQ(inquiry[36], 0xB4);
  std::vector<UInt8> attributes(50);
  ASSERT_EQ(Command(0xC0, 0x28, 0x0082, &attributes), 0);
  EXPECT_EQ(be::Get16(&attributes[11]), 1600);
  // 13600 units at 1600 to the inch make a glass 8.5 inches wide.
  EXPECT_EQ(be::Get16(&attributes[7]), 13600);
  EXPECT_EQ(attributes[16], 0x18);
  EXPECT_LE(be::GetS32(&attributes[19]), 0);
  std::vector<UInt8> status(9);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[1] & 0x10, 0x10);  // lamp on
}

// Status byte 4 is the automatic switch-off setting, written and read with
// byte 1 bit 0x10 clear; with the bit set it reads how long the lamp has
// been on, and a write leaves the setting.
TEST_F(SimScannerTest, StatusByteFourTellsTheLampTimeOrTheSwitchOff) {
  Start();  // the lamp is warm: on for a quarter of an hour
  std::vector<UInt8> status(9);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], simscanner::kWarmLampMinutes);
  // Clearing the bit makes the write below take byte 4 as the setting: 0x80 switches it on and the
  // low bits are the minutes.
  status[1] &= ~0x10;
  status[4] = 0x85;  // on after 5 minutes
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], 0x85);
  // Byte 4 still holds 0x85 here, but with the bit set the write does not take it as the setting.
  status[1] |= 0x10;
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  // A second has 60 ticks, so this is two minutes, and the lamp time must read two higher.
  TBClockAdvanceTicks(2 * 3600);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], 0x80 | (simscanner::kWarmLampMinutes + 2));
  // The low two bits of byte 0 choose the lamp, and 0 switches both off. The lamp time then reads
  // as 0, with bit 0x80 still set.
  status[0] &= ~0x03;  // the lamp goes off
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], 0x80);
  // Clearing the bit with the time given back as read shows the setting
  // again, unchanged; a write with the bit clear changes it.
  status[1] &= ~0x10;
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], 0x85);
  // The bit is still clear from the write above, so this value does become the setting. Without
  // 0x80 it is off, and the 2 is still kept.
  status[4] = 0x02;
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  EXPECT_EQ(status[4], 0x02);
}

TEST_F(SimScannerTest, ColourLinesCarryTheirDelays) {
  Start();
  std::vector<UInt8> info = Window(800, 0, 200, 40, 5, 8);  // 100 pixels, 20 lines at 800 dpi
  const UInt32 pixels = be::Get32(&info[0]), L = be::Get32(&info[4]), raw = be::Get32(&info[8]);
  EXPECT_EQ(pixels, 100u);
  // 100 pixels of three bytes each.
  EXPECT_EQ(L, 300u);
  EXPECT_EQ(be::Get16(&info[16]), 8);  // red: twice the spacing of 8 lines at 1600, halved
  EXPECT_EQ(be::Get16(&info[18]), 4);
  EXPECT_EQ(be::Get16(&info[20]), 0);
  // Red comes last, 8 lines late, so the 20 output lines need 28 raw ones before the final line
  // has all its colours.
  EXPECT_EQ(raw, 20u + 8);
  std::vector<UInt8> data = ReadLines(raw * L);
  ASSERT_EQ(data.size(), raw * L);
  // Output line 3 is red in raw line 11, green in 7, blue in 3.
  for (UInt32 x : {0u, 57u}) {
    EXPECT_EQ(data[11 * L + 3 * x], PatternSample(x, 3, 0));
    EXPECT_EQ(data[7 * L + 3 * x + 1], PatternSample(x, 3, 1));
    EXPECT_EQ(data[3 * L + 3 * x + 2], PatternSample(x, 3, 2));
  }
  // Past the end: a check condition with "end of data".
  EXPECT_EQ(Announce(0x26, 0x8000, 1), 2);
  // The sense code is 0 and the qualifier 5, so both bytes are needed to tell this end from no
  // error at all.
  EXPECT_EQ(Sense(), (std::vector<UInt8>{0x00, 0x05}));
}

TEST_F(SimScannerTest, EvenOddSensorsDelayTheOtherColumn) {
  Config config;
  config.evenOdd = true;
  Start(config);
  // An even and an odd left edge, since the delay follows the column's place on the sensor and not
  // its place in the window.
  for (UInt32 left : {0u, 1u}) {
    std::vector<UInt8> info = Window(1600, left, 10, 10, 2, 16);
    const UInt32 L = be::Get32(&info[4]);
    EXPECT_EQ(L, 20u);
    EXPECT_EQ(be::Get16(&info[22]), 4);
    std::vector<UInt8> data = ReadLines(be::Get32(&info[8]) * L);
    // Raw line 6: the column that shares the window's parity is line 6, the
    // other line 2; 16-bit samples scaled to the depth, big-endian.
    for (UInt32 x : {2u, 3u}) {
      UInt32 line = (x & 1) == left ? 6 : 2;
      // 65535 / 255 is exactly 257, so a pattern value of 128 becomes 32896 with no rounding.
      EXPECT_EQ(be::Get16(&data[6 * L + 2 * x]), PatternSample(x, line, 0) * 65535 / 255) << left << x;
    }
  }
}

TEST_F(SimScannerTest, LineSequentialAndLineArt) {
  Config config;
  config.colourFormat = 3;
  Start(config);
  std::vector<UInt8> info = Window(1600, 0, 4, 2, 5, 8);
  const UInt32 L = be::Get32(&info[4]);
  // Each raw line holds the three colours one after another, and each colour has two bytes in
  // front of its four samples, the first of them its letter. That makes 18 bytes.
  EXPECT_EQ(L, 3u * (2 + 4));
  std::vector<UInt8> data = ReadLines(2 * L);
  EXPECT_EQ(data[0], 'R');
  EXPECT_EQ(data[6], 'G');
  EXPECT_EQ(data[12], 'B');
  // Skips the first raw line of 18 bytes, red's 6 and green's two lead bytes, and lands on pixel 3
  // of green at byte 29.
  EXPECT_EQ(data[L + 6 + 2 + 3], PatternSample(3, 1, 1));
  // Twelve pixels of one bit need a byte and a half, which is rounded up to two.
  info = Window(1600, 0, 12, 1, 0, 1);
  EXPECT_EQ(be::Get32(&info[4]), 2u);
  data = ReadLines(2);
  // The leftmost pixel is the highest bit, and a bright sample sets its bit.
  UInt8 expected = 0;
  for (UInt32 x = 0; x < 8; ++x)
    if (PatternSample(x, 0, 0) >= 128) expected |= UInt8(0x80 >> x);
  EXPECT_EQ(data[0], expected);
}

TEST_F(SimScannerTest, StatusMachine) {
  Config config;
  // The first two requests to start answer busy and the third succeeds, counted in requests and
  // not in time.
  config.warmUpPolls = 2;
  Start(config);
  // No window: image requests are refused with a sequence error.
  EXPECT_EQ(Announce(0x26, 0x8000, 100), 2);
  // 0x2C is the sense code for commands out of order: no window has been set yet.
  EXPECT_EQ(Sense(), (std::vector<UInt8>{0x2C, 0x00}));
  Window(1600, 0, 10, 10, 2, 8);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 8);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 8);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 0);
  // Shading data written comes back.
  std::vector<UInt8> shading{1, 2, 3, 4};
  // The high byte of the value, 0x81, is the key under which the data is kept, and the index is
  // its length in bytes.
  EXPECT_EQ(Announce(0x29, 0x8101, 4), 0);
  // Data goes out through pipe 2 and comes back through pipe 1, the one Bulk reads.
  ASSERT_EQ(USBWritePipeTO(device_, 0, 2, shading.data(), 4, 100), noErr);
  EXPECT_EQ(scanner_->ShadingData(0x81), shading);
  EXPECT_EQ(Announce(0x2B, 0x8101, 4), 0);
  EXPECT_EQ(Bulk(4), shading);
}

TEST_F(SimScannerTest, InjectedFaults) {
  Start();
  std::vector<UInt8> inquiry(37);
  // One busy fault that holds for 120 ticks, two seconds. It outlasts several commands and ends on
  // the 120th tick, not after it.
  scanner_->InjectFault({FaultKind::Busy, 1, 120});
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 8);
  TBClockAdvanceTicks(119);
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 8);
  TBClockAdvanceTicks(1);
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0);
  // The status byte is returned as given, even though it is none of the values the scanner
  // normally answers.
  scanner_->InjectFault({FaultKind::BadStatus, 1, 0, 0x42});
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0x42);
  // A fault for one kind of request lets the others pass until it comes.
  Fault onWindow{FaultKind::CheckCondition};
  onWindow.asc = 0x44;
  // Tied to the set-window request, so the inquiry in between passes and does not use the fault
  // up.
  onWindow.request = 0x24;
  scanner_->InjectFault(onWindow);
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0);
  std::vector<UInt8> window(69, 0);
  EXPECT_EQ(Command(0x40, 0x24, 0, &window), 2);
  EXPECT_EQ(Sense(), (std::vector<UInt8>{0x44, 0x00}));
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0);
  // The count of 2 covers two transfers. They are sent with Request because Command expects each
  // of its transfers to succeed.
  scanner_->InjectFault({FaultKind::Stall, 2});
  EXPECT_EQ(Request(0xC0, 0x12, 0, 0, &inquiry), kUSBPipeStalledErr);
  inquiry.resize(37);
  EXPECT_EQ(Request(0xC0, 0x40, 0, 0, &inquiry), kUSBPipeStalledErr);
  // The lines are 100 bytes long, so the short read must deliver half of one.
  Window(1600, 0, 100, 10, 2, 8);
  scanner_->InjectFault({FaultKind::ShortRead});
  EXPECT_EQ(ReadLines(100).size(), 50u);
  // From here the device is gone for good: its requests fail, and a search of the bus no longer
  // finds it.
  scanner_->InjectFault({FaultKind::Disconnect});
  inquiry.resize(37);
  EXPECT_EQ(Request(0xC0, 0x12, 0, 0, &inquiry), kUSBNoDeviceErr);
  std::vector<USBDeviceRef> found;
  USBCopyMatchingDevices(nullptr, &found);
  EXPECT_TRUE(found.empty());
}

TEST_F(SimScannerTest, RecordingListsEveryTransfer) {
  Start();
  // Drops what Start itself sent, so the log begins with the inquiry.
  scanner_->ClearRecording();
  std::vector<UInt8> inquiry(37);
  Command(0xC0, 0x12, 0, &inquiry);
  std::vector<simscanner::Transfer> log = scanner_->Recording();
  // One command is two transfers, the inquiry and the request for its status.
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].bRequest, 0x12);
  EXPECT_EQ(log[0].moved, 37u);
  EXPECT_EQ(log[1].bRequest, 0x40);
  // Stops new entries but keeps the old ones, so the log still has two after another command.
  scanner_->SetRecording(false);
  Command(0xC0, 0x12, 0, &inquiry);
  EXPECT_EQ(scanner_->Recording().size(), 2u);
}

// The bridge chip of the 0x30xx family: register strings, latched register
// reads, and the GPIO lines behind register 8B.
TEST(SimScannerBridge, RegistersAndGPIO) {
  // Works on the scanner object itself and not through the USB Manager, so the test has to open
  // it, close it and remove the backend on its own.
  auto sim = simscanner::Install();
  simscanner::Config c;
  c.product = 0x30D9;
  c.gpio = 0xA55A;
  auto scanner = sim->Attach(c);
  ASSERT_EQ(scanner->Open(), noErr);
  // data is taken by value, so each call has its own buffer and can return it with what the
  // scanner put there.
  auto request = [&](UInt8 type, UInt16 value, UInt16 index, std::vector<UInt8> data) {
    USBDevRequest q{type, 0x04, value, index, UInt16(data.size()), data.data(), UInt32(data.size())};
    EXPECT_EQ(scanner->DeviceRequest(&q, 0), noErr);
    return data;
  };
  // Reading takes two requests: the first latches the register's number, the second fetches the
  // value. The 0xEE would show if the scanner left the byte alone.
  auto read = [&](UInt8 reg) {
    request(0x40, 0x04, reg, {0});
    return request(0xC0, 0x07, 0, {0xEE})[0];
  };
  // The bytes are pairs of register and value, so this sets 0x95 to 0x12 and 0x96 to 0x34 in one
  // request.
  request(0x40, 0xB0, 0, {0x95, 0x12, 0x96, 0x34});
  EXPECT_EQ(scanner->Register(0x95), 0x12);
  EXPECT_EQ(read(0x96), 0x34);
  // Register 8B does not read back what was written. Writing 2 makes it show the low byte of the
  // GPIO lines, 0x5A, and writing 3 the high byte, 0xA5.
  request(0x40, 0xB0, 0, {0x8B, 0x02});
  EXPECT_EQ(read(0x8B), 0x5A);
  request(0x40, 0xB0, 0, {0x8B, 0x03});
  EXPECT_EQ(read(0x8B), 0xA5);
  // After this write 8B shows the low byte again, 0x02 of 0x0102, although 3 was the last value
  // written to 8B itself.
  request(0x40, 0xB0, 0, {0x97, 0x0A});
  scanner->SetGPIO(0x0102);
  EXPECT_EQ(read(0x8B), 0x02);
  USBDevRequest port{0x40, 0x0C, 0x90, 0, 1, nullptr, 1};
  UInt8 v = 0x64;
  port.data = &v;
  EXPECT_EQ(scanner->DeviceRequest(&port, 0), noErr);
  scanner->Close();
  TBUSBSetBackend(nullptr);
}

// ---- Originals, mirrored lines, the feeder and the lamp --------------------

using simscanner::originals::Chart;
using simscanner::originals::Film;
using simscanner::originals::FilmKind;
using simscanner::originals::Sampling;
using simscanner::originals::Strip;

// Grey rows of an original as the scanner reads them (the green channel).
std::vector<UInt16> GreyRows(const simscanner::Original& original, const Sampling& s) {
  std::vector<UInt16> rgb(3 * std::size_t(s.pixels) * s.lines), grey;
  original.Render(s, Strip{0, s.lines, rgb.data()});
  // Green is the second of each three samples, hence the start at 1 and the step of 3.
  for (std::size_t i = 1; i < rgb.size(); i += 3) grey.push_back(rgb[i]);
  return grey;
}

std::vector<UInt16> Words(const std::vector<UInt8>& bytes) {
  std::vector<UInt16> words;
  // An odd last byte has no partner and is dropped.
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) words.push_back(be::Get16(&bytes[i]));
  return words;
}

// The chart's top left corner at 200 dpi, 16-bit grey, through a window
// 0.1 inch in and down.
constexpr UInt32 kInch = 1600;
// At 200 dpi a pixel is 8 window units, so these 120 x 90 pixels are a window of 960 x 720 units
// at 160, 160.
const Sampling kCorner{0.1, 0.1, 200, 200, 120, 90};

TEST_F(SimScannerTest, ScansTheOriginalOnItWhereTheWindowLies) {
  Config config;
  config.original = std::make_shared<Chart>();
  Start(config);
  std::vector<UInt8> info = Window(200, kInch / 10, 120 * 8, 90 * 8, 2, 16, 0, kInch / 10);
  ASSERT_EQ(be::Get32(&info[0]), 120u);
  // A grey window has no colour delays, so the raw lines are the original's lines and can be
  // compared whole.
  EXPECT_EQ(Words(ReadLines(be::Get32(&info[4]) * be::Get32(&info[8]))), GreyRows(*config.original, kCorner));

  // Colour lines carry their delays: output line y's red is in raw line y + 2d.
  info = Window(200, kInch / 10, 120 * 8, 90 * 8, 5, 8, 0, kInch / 10);
  const UInt32 L = be::Get32(&info[4]), delay = be::Get16(&info[16]);
  // With no delay the check below would pass without testing any shift.
  ASSERT_GT(delay, 0u);
  const std::vector<UInt8> raw = ReadLines(L * be::Get32(&info[8]));
  std::vector<UInt16> rgb(3 * 120 * 90);
  config.original->Render(kCorner, Strip{0, 90, rgb.data()});
  for (UInt32 y : {0u, 40u, 89u})
    for (UInt32 x : {0u, 5u, 119u}) EXPECT_EQ(raw[(y + delay) * L + 3 * x], rgb[3 * (y * 120 + x)] >> 8) << x << "," << y;
}

TEST_F(SimScannerTest, FilmShowsOnlyWithTheTransparencyLamp) {
  Config config;
  config.original = std::make_shared<Film>(FilmKind::Slide);
  Start(config);
  const simscanner::originals::Rect frame = Film::Frame(0);
  const UInt32 left = UInt32(frame.left * kInch), top = UInt32(frame.top * kInch);
  // Built from the rounded window position and not from the frame itself. Otherwise the expected
  // pixels would lie a fraction of a unit away from the scanned ones.
  const Sampling s{double(left) / kInch, double(top) / kInch, 100, 100, 40, 30};
  std::vector<UInt8> info = Window(100, left, 40 * 16, 30 * 16, 2, 16, 0, top);
  const UInt32 bytes = be::Get32(&info[4]) * be::Get32(&info[8]);
  EXPECT_EQ(Words(ReadLines(bytes)), std::vector<UInt16>(40 * 30, 0)) << "reflective lamp: the holder is dark";
  std::array<UInt8, 9> status = scanner_->SystemStatus();
  // Value 2 in byte 0 selects the transparency lamp, where 1 is the reflective one.
  status[0] = 2;
  scanner_->SetSystemStatus(status);
  // The first scan was read to its end, so the window is set again to start another.
  info = Window(100, left, 40 * 16, 30 * 16, 2, 16, 0, top);
  EXPECT_EQ(Words(ReadLines(bytes)), GreyRows(*config.original, s));
}

TEST_F(SimScannerTest, AMirroredModelSendsLinesRightToLeft) {
  // Without an original the scanner sends its built-in test page, which has to be mirrored in the
  // same way.
  for (const bool withChart : {true, false}) {
    SCOPED_TRACE(withChart);
    Config config;
    config.mirrored = true;
    if (withChart) config.original = std::make_shared<Chart>();
    Start(config);
    std::vector<UInt8> attributes(50);
    ASSERT_EQ(Command(0xC0, 0x28, 0x0082, &attributes), 0);
    EXPECT_EQ(attributes[1] & 1, 1);
    // The engine's window for the frame of kCorner: its left edge counted
    // from the right of the glass.
    const UInt32 right = kInch / 10 + 120 * 8 - 1;
    std::vector<UInt8> info = Window(200, config.maxWidth - right - 1, 120 * 8, 90 * 8, 2, 16, 0, kInch / 10);
    std::vector<UInt16> got = Words(ReadLines(be::Get32(&info[4]) * be::Get32(&info[8])));
    // Turns each line round by itself and leaves the order of the lines alone.
    for (UInt32 y = 0; y < 90; ++y) std::reverse(got.begin() + y * 120, got.begin() + (y + 1) * 120);
    if (withChart) {
      EXPECT_EQ(got, GreyRows(*config.original, kCorner));
    } else {
      std::vector<UInt16> page;
      for (UInt8 v : simscanner::TestPage(120, 90, 1, 8)) page.push_back(UInt16(v * 257));
      EXPECT_EQ(got, page);
    }
    USBDeviceRelease(device_);
    // Cleared so that TearDown does not release the same reference a second time.
    device_ = nullptr;
  }
}

TEST_F(SimScannerTest, TheFeederScansItsPagesInTurnAndThenRunsOut) {
  Config config;
  config.feeder = true;
  config.original = std::make_shared<Film>(FilmKind::Slide);  // not what the feeder scans
  config.feederPages = {std::make_shared<Chart>(), std::make_shared<Chart>()};
  config.warmUpPolls = 0;
  Start(config);
  // Bit 0x02 of status byte 5 tells whether the feeder has paper.
  auto paper = [&] {
    std::vector<UInt8> status(9);
    EXPECT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
    return (status[5] & 0x02) != 0;
  };
  // The number of pages before each scan. Reading an image to its last line ejects the page, so
  // the next round finds one fewer.
  for (std::size_t left : {2u, 1u}) {
    EXPECT_TRUE(paper());
    EXPECT_EQ(scanner_->FeederPages(), left);
    std::vector<UInt8> info = Window(200, kInch / 10, 120 * 8, 90 * 8, 2, 16, 0, kInch / 10);
    EXPECT_EQ(Announce(0x28, 0x8083, 0), 0);
    EXPECT_EQ(Words(ReadLines(be::Get32(&info[4]) * be::Get32(&info[8]))), GreyRows(Chart(), kCorner));
  }
  EXPECT_EQ(scanner_->FeederPages(), 0u);
  EXPECT_FALSE(paper());
  Window(200, 0, 80, 80, 2, 8);
  // Setting the window succeeds with no paper; it is the start that is refused.
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 2) << "the feeder is empty";
  EXPECT_EQ(Sense(), (std::vector<UInt8>{0x3A, 0x00}));
  // A scan ended early ejects its page too.
  scanner_->LoadFeeder({std::make_shared<Chart>()});
  EXPECT_TRUE(paper());
  Window(200, 0, 80, 80, 2, 8);
  // Ten bytes are one line of the ten in this window. The read of 0 bytes that follows ends the
  // scan early.
  ReadLines(10);
  EXPECT_EQ(Announce(0x26, 0x8000, 0), 0);
  EXPECT_EQ(scanner_->FeederPages(), 0u);
}

TEST_F(SimScannerTest, TheLampWarmsUpAfterItIsSwitchedOn) {
  Config config;
  config.warmUpSeconds = simscanner::kLampWarmUpSeconds;
  // The part of the warm-up still to go when the scanner is attached, here 2 seconds or 120 ticks.
  config.warmUpLeft = 2;
  config.warmUpPolls = 0;
  Start(config);
  Window(1600, 0, 10, 10, 2, 8);
  EXPECT_DOUBLE_EQ(scanner_->WarmUpLeft(), 2);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 8);
  TBClockAdvanceTicks(2 * 60);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 0);
  // Off, then on again: the whole warm-up.
  std::vector<UInt8> status(9);
  ASSERT_EQ(Command(0xC0, 0x28, 0x81, &status), 0);
  status[0] &= ~0x03;
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  // A lamp that is off has no warm-up running.
  EXPECT_EQ(scanner_->WarmUpLeft(), 0);
  // Ten seconds in the dark must not count towards the next warm-up.
  TBClockAdvanceTicks(600);
  status[0] |= 0x01;
  ASSERT_EQ(Command(0x40, 0x2A, 0x81, &status), 0);
  EXPECT_DOUBLE_EQ(scanner_->WarmUpLeft(), simscanner::kLampWarmUpSeconds);
  // One tick short of the full time the scanner is still busy, and the next tick makes it ready.
  TBClockAdvanceTicks(UInt32(simscanner::kLampWarmUpSeconds * 60) - 1);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 8);
  TBClockAdvanceTicks(1);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 0);
}

// A file named to end the warm-up ends it once it is there, and not before.
TEST_F(SimScannerTest, AFileEndsTheLampsWarmUp) {
  const testsupport::TempRoot root;
  Config config;
  // An hour of warm-up on a clock that nothing here moves, so just the file can end it.
  config.warmUpSeconds = config.warmUpLeft = 3600;
  config.warmUpPolls = 0;
  config.warmedBy = root.Join("warmed");
  Start(config);
  Window(1600, 0, 10, 10, 2, 8);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 8);
  // The file is empty: that it exists is enough.
  root.WriteFile("warmed", "");
  EXPECT_EQ(scanner_->WarmUpLeft(), 0);
  EXPECT_EQ(Announce(0x28, 0x8083, 0), 0);
}

// A busy fault holds the scanner until the file that frees it comes,
// however long its hold still has to go.
TEST_F(SimScannerTest, AFileEndsABusyHold) {
  const testsupport::TempRoot root;
  Config config;
  config.freedBy = root.Join("freed");
  Start(config);
  std::vector<UInt8> inquiry(37);
  // 216000 ticks are an hour. The fault's count is 1, yet both commands below find the scanner
  // busy, because the hold goes by time until the file appears.
  scanner_->InjectFault({FaultKind::Busy, 1, 216000});
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 8);
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 8);
  root.WriteFile("freed", "");
  EXPECT_EQ(Command(0xC0, 0x12, 0, &inquiry), 0);
}

TEST(SimScannerSetting, ProgramsChooseTheOriginalAndWarmUpByEnvironment) {
  struct Case {
    // A null leaves the variable unset. An unknown original falls back to the chart, and a warm-up
    // that is negative or no number falls back to the demo's time.
    const char* original;
    const char* warmUp;
    const char* lamp;
    bool film, chart;
    // The time left equals the whole warm-up for a cold lamp. An unset or unknown lamp setting
    // counts as warm and gives 0.
    double seconds, left;
    const char* warmed = nullptr;
  } cases[] = {
      {nullptr, nullptr, nullptr, false, true, simscanner::kDemoWarmUpSeconds, 0},
      {"stripes", "180", "warm", false, false, 180, 0},
      {"negative", "0", nullptr, true, false, 0, 0},
      {"bw-negative", "2.5", "cold", true, false, 2.5, 2.5},
      {"no such thing", "soon", "cold", false, true, simscanner::kDemoWarmUpSeconds, simscanner::kDemoWarmUpSeconds},
      {"chart", "-1", "lukewarm", false, true, simscanner::kDemoWarmUpSeconds, 0},
      {"chart", "3600", "cold", false, true, 3600, 3600, "/tmp/lamp warmed"},
  };
  for (const Case& c : cases) {
    if (c.original) setenv("SUITE_SIM_ORIGINAL", c.original, 1);
    if (c.warmUp) setenv("SUITE_SIM_WARMUP", c.warmUp, 1);
    if (c.lamp) setenv("SUITE_SIM_LAMP", c.lamp, 1);
    if (c.warmed) setenv("SUITE_SIM_WARMED", c.warmed, 1);
    const Config config = simscanner::ConfigFromEnvironment();
    // Unset before the checks, since a later case with a null relies on finding nothing there.
    unsetenv("SUITE_SIM_ORIGINAL");
    unsetenv("SUITE_SIM_WARMUP");
    unsetenv("SUITE_SIM_LAMP");
    unsetenv("SUITE_SIM_WARMED");
    // The cast gives null for another kind of original and for none at all, as with stripes, where
    // both answers are false.
    EXPECT_EQ(c.film, dynamic_cast<const Film*>(config.original.get()) != nullptr) << c.original;
    EXPECT_EQ(c.chart, dynamic_cast<const Chart*>(config.original.get()) != nullptr) << c.original;
    EXPECT_EQ(c.seconds, config.warmUpSeconds) << c.warmUp;
    EXPECT_EQ(c.left, config.warmUpLeft) << c.lamp;
    EXPECT_EQ(c.warmed ? c.warmed : "", config.warmedBy);
  }
  std::shared_ptr<const simscanner::Original> slide;
  ASSERT_TRUE(simscanner::OriginalNamed("slide", &slide));
  // A cast to a reference throws if the original is no Film, which fails the test.
  EXPECT_EQ(FilmKind::Slide, dynamic_cast<const Film&>(*slide).Kind());
}

// SUITE_SIM_FAULT is KIND@LINE, or KIND@end for once the whole image is
// read; anything else sets no fault. SUITE_SIM_BUSY gives a busy fault's
// seconds. A setting not taken is said, and why.
TEST(SimScannerSetting, AFaultIsGivenByItsKindAndLineOrTheImagesEnd) {
  // These are parts of the messages, looked up inside whatever was printed, so the words around
  // them can change.
  constexpr const char* kNotAFault = "is not KIND@LINE or KIND@end";
  constexpr const char* kNotABusyTime = "is not a number of seconds above 0 and at most 3600";
  constexpr const char* kNoBusyFault = "is not used: SUITE_SIM_FAULT sets no busy fault";
  const struct {
    const char* text;  // null: SUITE_SIM_FAULT unset
    bool fault;
    // 4294967295 fits this type as its largest value, but it is refused as a line number.
    UInt32 line;
    const char* busy = nullptr;
    // At 60 ticks a second, 30 seconds are 1800 ticks and 0.5 are 30. A busy time that is not
    // accepted leaves the fault in place with its default length.
    UInt32 ticks = 0;
    const char* said = "";  // what standard error holds ("": nothing)
  } cases[] = {{"busy@50", true, 50, nullptr, Config::kBusyFaultTicks},
               {"disconnect@0", true, 0},
               {"busy@end", true, Config::kFaultAtImageEnd, "30", 1800},
               {"busy@5", true, 5, "0.5", 30},
               {"busy@5", true, 5, "3600", 216000},
               {"busy@5", true, 5, "0", Config::kBusyFaultTicks, kNotABusyTime},
               {"busy@5", true, 5, "3601", Config::kBusyFaultTicks, kNotABusyTime},
               {"busy@5", true, 5, "soon", Config::kBusyFaultTicks, kNotABusyTime},
               {"stall@5", true, 5, "30", 0, kNoBusyFault},
               {nullptr, false, 0, "20", 0, kNoBusyFault},
               {"busy@", false, 0, nullptr, 0, kNotAFault},
               {"busy@ends", false, 0, nullptr, 0, kNotAFault},
               {"busy@4294967295", false, 0, nullptr, 0, kNotAFault},
               {"sleepy@5", false, 0, nullptr, 0, kNotAFault},
               {"busy", false, 0, nullptr, 0, kNotAFault}};
  for (const auto& c : cases) {
    const std::string name = std::string(c.text ? c.text : "no fault") + " " + (c.busy ? c.busy : "");
    if (c.text) setenv("SUITE_SIM_FAULT", c.text, 1);
    if (c.busy) setenv("SUITE_SIM_BUSY", c.busy, 1);
    // Capturing spans just the one call, so nothing else the test prints is taken for a message.
    testing::internal::CaptureStderr();
    const Config config = simscanner::ConfigFromEnvironment();
    const std::string said = testing::internal::GetCapturedStderr();
    unsetenv("SUITE_SIM_FAULT");
    unsetenv("SUITE_SIM_BUSY");
    if (*c.said)
      EXPECT_NE(said.find(c.said), std::string::npos) << name << ": " << said;
    else
      EXPECT_EQ(said, "") << name;
    EXPECT_EQ(config.lineFault.has_value(), c.fault) << name;
    // Without a fault there is no lineFault to look into below.
    if (!c.fault) continue;
    EXPECT_EQ(config.faultLine, c.line) << name;
    EXPECT_EQ(config.lineFault->ticks, c.ticks) << name;
  }
}

TEST(SimScannerSetting, SimulatedSettingLoadsTheLibrary) {
  setenv("SUITE_USB", "simulated", 1);
  // With the variable set and no backend installed, the first USB call has to bring in the
  // simulator by itself.
  TBUSBSetBackend(nullptr);
  std::vector<USBDeviceRef> found;
  USBMatching m;
  m.vendor = simscanner::kDefaultVendor;
  EXPECT_EQ(USBCopyMatchingDevices(&m, &found), noErr);
  ASSERT_EQ(found.size(), 1u);
  USBDeviceInfo info;
  USBDeviceGetInfo(found[0], &info);
  EXPECT_EQ(info.product, 0x20B4);
  USBDeviceRelease(found[0]);
  // Both are undone, so that tests run after this one do not find a simulated bus.
  unsetenv("SUITE_USB");
  TBUSBSetBackend(nullptr);
}

}  // namespace
