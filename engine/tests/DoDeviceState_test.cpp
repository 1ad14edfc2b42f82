// SPDX-License-Identifier: GPL-3.0-or-later
// The device state commands through SE_main against the simulator's status
// machine: sources, lamp and warm-up, automatic switch-off, buttons,
// readiness, identity and calibration mode.
#include "EngineSession.h"

namespace enginetest {
namespace {

using DoDeviceStateTest = EngineSessionTest;

std::uintptr_t Words(std::uint16_t (&w)[2]) { return reinterpret_cast<std::uintptr_t>(w); }

TEST_F(DoDeviceStateTest, SourcesFollowTheFeederAndTheAdapter) {
  simscanner::Config config;
  config.feeder = true;
  OpenDevice(config);
  std::uint16_t words[2] = {};
  EXPECT_EQ(Command(kSECmdSource, kSEOpAvailable, 0, words), 1);
  EXPECT_EQ(words[0], 263);
  EXPECT_EQ(Command(kSECmdSource, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 263);
  EXPECT_EQ(words[1], 5);
  EXPECT_TRUE(Effective().empty());
  // The same source again: no side effects for the host to re-read.
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, kSESourceFlatbed), 1);
  EXPECT_TRUE(Effective().empty());
  ESCANFRAMECAP flatbed{};
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpAvailable, 0, &flatbed), 1);
  // The adapter: the frame and the exposure change.
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, kSESourceTransparency), 1);
  EXPECT_EQ(Effective(), (std::vector<std::int16_t>{69, 80}));
  ESCANFRAMECAP adapter{};
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpAvailable, 0, &adapter), 1);
  EXPECT_LT(adapter.bottom, flatbed.bottom);
  SInt16 frame[4] = {};
  ASSERT_EQ(Command(kSECmdScanFrame, kSEOpGet, 0, frame), 1);
  EXPECT_EQ(frame[3], adapter.bottom);  // the whole area of the source
  std::int32_t exposure = 0;
  EXPECT_EQ(Command(kSECmdExposure, kSEOpGetDefault, 0x20, &exposure), 1);
  EXPECT_EQ(exposure, 0);  // set 2 of the bundle: the transparency unit's lamp is balanced
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, kSESourceFeeder), 1);
  std::uint16_t source = 0;
  EXPECT_EQ(Command(kSECmdSource, kSEOpGetDefault, 0, &source), 1);
  EXPECT_EQ(source, kSESourceFlatbed);
}

TEST_F(DoDeviceStateTest, AFeederThatIsNotThereCannotBeChosen) {
  OpenDevice();
  std::uint16_t words[2] = {};
  EXPECT_EQ(Command(kSECmdSource, kSEOpAvailable, 0, words), 1);
  EXPECT_EQ(words[0], 261);
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, kSESourceFeeder), -108);
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, 16), -108);
}

TEST_F(DoDeviceStateTest, LampSwitchesAndWarmsUp) {
  OpenDevice();
  std::uint16_t words[2] = {};
  std::int32_t range[3] = {};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpAvailable, 0, range), 1);
  EXPECT_EQ(range[1], 3600);
  EXPECT_EQ(range[2], 61);
  std::uint16_t off[2] = {0, 0};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpSet, Words(off)), 1);
  EXPECT_EQ(scanner_->SystemStatus()[0] & 3, 0);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 0);
  std::uint16_t on[2] = {1, 30};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpSet, Words(on)), 1);
  EXPECT_EQ(scanner_->SystemStatus()[0] & 3, 3);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 3);
  EXPECT_EQ(words[1], 30);
  TBClockAdvanceTicks(12 * 60);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 3);
  EXPECT_EQ(words[1], 18);
  TBClockAdvanceTicks(20 * 60);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 5);
  EXPECT_EQ(words[1], 0);
  std::uint16_t other[2] = {2, 0};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpSet, Words(other)), 0);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGetDefault, 0, words), 1);
  EXPECT_EQ(words[1], 180);
}

// A lamp that has been on for long is ready, also once the automatic
// switch-off was set (which the status byte the lamp's time is read from
// holds meanwhile) and the scanner information read again for a source.
TEST_F(DoDeviceStateTest, ALampLongOnStaysReadyAfterTheSwitchOffIsSet) {
  OpenDevice();
  std::uint16_t off[2] = {0, 0};
  EXPECT_EQ(Command(kSECmdAutoLamp, kSEOpSet, Words(off)), 1);
  std::uint16_t words[2] = {};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[1], 0);
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, kSESourceFlatbed), 1);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 5);
  EXPECT_EQ(words[1], 0);
}

// The count-down a host reads after giving its warm-up time starts from the
// lamp's time on as the scanner reports it, not from the host's first
// question, also when the source's lamp is switched on while the lamp is lit
// for the other source.
struct LampOnCase {
  const char* name;
  std::uintptr_t source;
  double onSeconds;  // the lamp's time on when the engine opens
  int later;         // seconds between the source chosen and the warm-up
  std::uint16_t state, left;
};
class CountDownTest : public EngineSessionTest, public ::testing::WithParamInterface<LampOnCase> {};

TEST_P(CountDownTest, LeavesOutTheTimeTheLampHasBeenOn) {
  const LampOnCase& c = GetParam();
  simscanner::Config config;
  config.warmUpSeconds = 180;
  config.warmUpLeft = 180 - c.onSeconds;
  OpenDevice(config);
  // The host's warm-up: the material's source, the lamp read, the warm-up
  // time given to it (which switches the source's lamp on when it is out)
  // and the count-down read.
  EXPECT_EQ(Command(kSECmdSource, kSEOpSet, c.source), 1);
  TBClockAdvanceTicks(UInt32(c.later) * 60);
  std::uint16_t words[2] = {};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  std::uint16_t on[2] = {1, 180};
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpSet, Words(on)), 1);
  EXPECT_EQ(Command(kSECmdLampControl, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], c.state);
  EXPECT_EQ(words[1], c.left);
}

INSTANTIATE_TEST_SUITE_P(
    Lamps, CountDownTest,
    ::testing::Values(LampOnCase{"LongerThanTheWarmUp", kSESourceFlatbed, 15 * 60, 0, 5, 0},
                      LampOnCase{"LongerThanTheWarmUpFilm", kSESourceTransparency, 15 * 60, 0, 5, 0},
                      LampOnCase{"AMinute", kSESourceFlatbed, 60, 0, 3, 120},
                      LampOnCase{"AMinuteAskedHalfAMinuteLater", kSESourceFlatbed, 60, 30, 3, 90},
                      LampOnCase{"AMinuteFilm", kSESourceTransparency, 60, 0, 3, 120},
                      LampOnCase{"JustSwitchedOn", kSESourceFlatbed, 0, 0, 3, 180}),
    [](const ::testing::TestParamInfo<LampOnCase>& i) { return std::string(i.param.name); });

TEST_F(DoDeviceStateTest, AutomaticSwitchOffIsKeptInWholeMinutes) {
  OpenDevice();
  std::uint16_t set[2] = {1, 125};
  EXPECT_EQ(Command(kSECmdAutoLamp, kSEOpSet, Words(set)), 1);
  const auto status = scanner_->SystemStatus();
  EXPECT_EQ(status[4], 0x82);
  EXPECT_EQ(status[1] & 0x10, 0);
  std::uint16_t words[2] = {};
  EXPECT_EQ(Command(kSECmdAutoLamp, kSEOpGet, 0, words), 1);
  EXPECT_EQ(words[0], 0x80);
  EXPECT_EQ(words[1], 120);
  EXPECT_EQ(Command(kSECmdAutoLamp, kSEOpGetDefault, 0, words), 1);
  EXPECT_EQ(words[0], 1);
  EXPECT_EQ(words[1], 900);
  std::uint16_t big[2] = {0, 9000};
  EXPECT_EQ(Command(kSECmdAutoLamp, kSEOpSet, Words(big)), 1);
  EXPECT_EQ(scanner_->SystemStatus()[4], 60);
}

TEST_F(DoDeviceStateTest, ButtonsAreReadAndCleared) {
  OpenDevice();
  struct Case {
    UInt8 byte1, byte6, byte7;
    std::uint16_t buttons;
  } cases[] = {{0, 0x10, 0, 4},    {0, 0x70, 0, 0x1C}, {0x40, 0x10, 0, 64},
               {0x80, 0x10, 0, 0x24}, {0, 0, 3, 4},      {0, 0x80, 0, 0}};
  for (const Case& c : cases) {
    auto status = scanner_->SystemStatus();
    status[1] = c.byte1;
    status[6] = c.byte6;
    status[7] = c.byte7;
    scanner_->SetSystemStatus(status);
    std::uint16_t buttons = 0xEEEE;
    EXPECT_EQ(Command(kSECmdButtonStatus, kSEOpGet, 0, &buttons), 1);
    EXPECT_EQ(buttons, c.buttons);
  }
  auto status = scanner_->SystemStatus();
  status[1] = 0xD0;
  status[6] = 0xF1;
  status[7] = 2;
  scanner_->SetSystemStatus(status);
  EXPECT_EQ(Command(kSECmdButtonStatus, kSEOpSet, 0), 1);
  EXPECT_EQ(scanner_->SystemStatus()[7], 2);
  EXPECT_EQ(Command(kSECmdButtonStatus, kSEOpSet, 1), 1);
  status = scanner_->SystemStatus();
  EXPECT_EQ(status[1], 0x10);
  EXPECT_EQ(status[6], 0x81);
  EXPECT_EQ(status[7], 0);
  std::uint16_t offered = 0xEEEE;
  EXPECT_EQ(Command(kSECmdButtonStatus, kSEOpAvailable, 0, &offered), 0);  // no buttons in the attributes
  EXPECT_EQ(offered, 0);
}

TEST_F(DoDeviceStateTest, IdentityAndReadiness) {
  OpenDevice();
  std::uint16_t words[3] = {};
  EXPECT_EQ(Command(kSECmdScannerInfo, kSEOpAvailable, 0, words), 1);
  EXPECT_EQ(words[0], 0x141);
  EXPECT_EQ(words[2], 6);
  EXPECT_EQ(Command(kSECmdScannerInfo, kSEOpGet, 0, words), 0);
  EXPECT_EQ(Command(kSECmdTestReady, kSEOpAvailable), 1);
  EXPECT_EQ(Command(kSECmdTestReady, kSEOpGet), 0);
}

std::int16_t gCalibrationCalls = 0;
std::int32_t Stop(std::int16_t, std::int32_t) {
  ++gCalibrationCalls;
  return 0;
}
std::int32_t GoOn(std::int16_t, std::int32_t) {
  ++gCalibrationCalls;
  return 1;
}

TEST_F(DoDeviceStateTest, CalibrationMode) {
  OpenDevice();
  std::uint16_t mode = 0xEEEE;
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpAvailable), 1);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpGetDefault, 0, &mode), 1);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 4096), 1);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpGet, 0, &mode), 1);
  EXPECT_EQ(mode, 4096);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 0), 1);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpGet, 0, &mode), 1);
  EXPECT_EQ(mode, 0);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 2), -108);
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 1), -108);
  // A full calibration reads the shading strip; a host that stops it first
  // ends it without an error and without a calibration.
  gCalibrationCalls = 0;
  scanner_->ClearRecording();
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 0x8000, reinterpret_cast<std::uintptr_t>(&Stop)), 1);
  EXPECT_EQ(gCalibrationCalls, 1);
  const std::size_t stopped = scanner_->Recording().size();
  EXPECT_EQ(Command(kSECmdCalibrationMode, kSEOpSet, 0x8000, reinterpret_cast<std::uintptr_t>(&GoOn)), 1);
  EXPECT_EQ(gCalibrationCalls, 2);
  EXPECT_GT(scanner_->Recording().size(), stopped);
}

}  // namespace
}  // namespace enginetest
