// SPDX-License-Identifier: GPL-3.0-or-later
// The message bus: routing by target, the host's update procedure, and the
// fan-out of each event to the command handlers in its fixed order.
#include "WindowFixture.h"

#include <glimmerset/UIRegistry.h>

#include <servicore/UIPB.h>

namespace wmtest {
namespace {

using Lines = std::vector<std::string>;

// Recording is switched on in the constructor, so it is in place before each test body. A log line
// holds the window's prefix, the command number and its two parameters in decimal, so "PW 108 5 6"
// is command 108 with 5 and 6.
class MessageBusTest : public WindowTest {
 protected:
  MessageBusTest() { RecordCommands(); }
};

// The value 3 has two bits set and 0x20 has one. A bus that masked bits could match either against
// some target, while one that compares whole values matches neither, answers 0 and sends nothing.
TEST_F(MessageBusTest, TargetsAreComparedNotTestedAsBits) {
  EXPECT_EQ(0, CIMEvent(CIM_SelectionChanged, 3, 1, 0));
  EXPECT_EQ(0, CIMEvent(CIM_SelectionChanged, 0x20, 1, 0));
  EXPECT_TRUE(Log().empty());
}

TEST_F(MessageBusTest, CallSelfReachesOneCommandHandlerOnly) {
  // A null line marks a target that has no command handler to reach: the call must answer 0 and
  // leave the log empty.
  static constexpr struct {
    SInt16 target;
    const char* line;
  } kCases[] = {{kCIMPreview, "PW 108 5 6"}, {kCIMSettings, "SW 108 5 6"}, {kCIMScanJob, "SJW 108 5 6"},
                {kCIMInfo, "IW 108 5 6"}, {kCIMToolDialog, nullptr}, {kCIMHost, nullptr}};
  for (const auto& c : kCases) {
    // One fixture serves all the cases, so lines left from the previous target would spoil the
    // comparison.
    Log().clear();
    const SInt16 answer = CIMCallSelf(CIM_RebuildAll, c.target, 5, 6);
    EXPECT_EQ(answer, c.line ? 1 : 0) << c.target;
    EXPECT_EQ(Log(), c.line ? Lines{c.line} : Lines{}) << c.target;
  }
}

TEST_F(MessageBusTest, BroadcastCallsAllFourInWindowOrderWhateverTheyAnswer) {
  // The first index of Answer picks the window, 0 being PW. PW is called first, so its 0 would cut
  // off the other three if the broadcast stopped at a refusal.
  Answer(0, CIM_LoadTagWindows) = 0;
  CIMBroadcastToAll(CIM_LoadTagWindows, 0, 7, 0);
  EXPECT_EQ(Log(), (Lines{"PW 159 7 0", "SW 159 7 0", "SJW 159 7 0", "IW 159 7 0"}));
}

// The pointer is only printed and must not be dereferenced, because the test passes the plain
// number 1234 as the event. The answer 42 cannot be mistaken for the usual 0 or 1.
SInt16 RecordHostEvent(EventRecord* event) {
  Note("host " + std::to_string(reinterpret_cast<long>(event)));
  return 42;
}

TEST_F(MessageBusTest, HostTargetHandsTheEventRecordAloneToTheUpdateProcedure) {
  UISetUICallBackProc(nullptr, RecordHostEvent, nullptr);
  // The second parameter, 99, must not turn up: the procedure receives the first one alone, and
  // its own answer comes back through the bus.
  EXPECT_EQ(42, CIMEvent(CIM_HostUpdateEvent, kCIMHost, 1234, 99));
  EXPECT_EQ(Log(), Lines{"host 1234"});
  // Null does not leave a slot empty. Afterwards the host target answers 1 instead of 42, and both
  // getters return a procedure.
  UISetUICallBackProc(nullptr, nullptr, nullptr);
  EXPECT_EQ(1, CIMEvent(CIM_HostEvent, kCIMHost, 0, 0)) << "the acquire interface's own procedure";
  EXPECT_NE(UIGetUpdateCallback(), nullptr);
  EXPECT_NE(UIGetStartScanCallback(), nullptr);
  UISetUICallBackProc(nullptr, nullptr, nullptr);
}

// One event, the commands it fans out to, in order.
struct FanOut {
  const char* name;
  // The target stands before the message here, but CIMEvent takes the message first. Both are
  // SInt16, so the compiler would accept a swap.
  SInt16 target, message;
  long p1, p2;
  Lines commands;
  // A 0 does not mean that nothing was sent: the preview's events in the table answer 0 even when
  // commands go out.
  SInt16 result;
};

// Flags are written in hex but logged in decimal: 0x100000 appears as 1048576. Adding bit 0x1
// gives 1048577, and the SW command disappears. Parameters may also move: the frame event with
// 0x40 and 9 sends "PW 163 9 0", its second value now first.
const FanOut kFanOuts[] = {
    {"SelectionWithRedraw", kCIMPreview, CIM_SelectionChanged, 1, 0,
     {"PW 142 0 0", "PW 112 0 0", "SJW 112 0 0", "SW 112 0 0"}, 0},
    {"SelectionFromScanJobs", kCIMScanJob, CIM_SelectionChanged, 0, 0, {"PW 112 0 0", "SW 112 0 0"}, 1},
    {"PreferencesChanged", kCIMPreview, CIM_PreferencesChanged, 3, 4,
     {"SW 118 3 4", "SW 108 0 4", "PW 118 3 4", "IW 118 3 4", "PW 108 0 4"}, 0},
    {"ProfileMenuAloneRedrawsItsControlFirst", kCIMSettings, CIM_SettingsEdited, 0x100000, 0,
     {"SW 106 1048576 0", "PW 106 1048576 0", "SJW 106 1048576 0"}, 1},
    {"ProfileMenuWithOtherBits", kCIMSettings, CIM_SettingsEdited, 0x100001, 0,
     {"PW 106 1048577 0", "SJW 106 1048577 0"}, 1},
    {"FramesOfAllJobsTellNoOtherWindow", kCIMPreview, CIM_SettingsEdited, 0x10000, 0, {}, 0},
    {"FrameMovedValidatesThePrescanAndRedrawsTheThumbnail", kCIMPreview, CIM_SettingsEdited, 0x40, 9,
     {"SW 106 64 9", "IW 106 64 9", "PW 163 9 0", "SJW 106 64 9"}, 0},
    {"ToolDialogEdit", kCIMToolDialog, CIM_SettingsEdited, 0x10, 30,
     {"PW 146 30 0", "PW 106 16 0", "PW 147 0 0", "SW 115 16 0"}, 1},
    {"ToolPreviewRefresh", kCIMToolDialog, CIM_ToolPreviewRefresh, 8, 20,
     {"PW 146 20 0", "PW 106 8 0", "PW 147 0 0"}, 1},
    {"ToolMenuSwitch", kCIMToolDialog, CIM_ToolMenuSwitch, 1, 2, {"SW 184 1 2"}, 1},
    {"JobListReset", kCIMScanJob, CIM_JobListReset, 0, 0, {"PW 144 0 0", "SW 100 0 0", "SJW 108 0 0"}, 1},
    {"ImageTypeFromSettings", kCIMSettings, CIM_ImageTypeEdited, 5, 6,
     {"SJW 167 5 6", "IW 167 5 6", "PW 167 5 6"}, 1},
    {"ImageTypeFromScanJobs", kCIMScanJob, CIM_ImageTypeEdited, 5, 6,
     {"SW 167 5 6", "PW 167 5 6", "IW 167 5 6"}, 1},
    {"RulerUnit", kCIMPreview, CIM_DisplayOptionsChanged, 0x1, 2, {"SW 179 1 2", "PW 179 1 2"}, 0},
    {"ColourManagementOptions", kCIMPreview, CIM_DisplayOptionsChanged, 0x800000, 0, {"PW 179 8388608 0"}, 0},
    {"ColourPicker", kCIMPreview, CIM_DisplayOptionsChanged, 0x4000, 0, {"IW 179 16384 0"}, 0},
    {"TextEditBeginInSettings", kCIMSettings, CIM_TextEditBegin, 1, 2, {"SJW 114 0 0"}, 1},
    {"TextEditEnd", kCIMScanJob, CIM_TextEditEnd, 0, 0, {"SW 113 0 0"}, 1},
    {"PreviewReadyAnnouncesBufferThenImage", kCIMPreview, CIM_PreviewWindowReady, 0, 0,
     {"PW 126 0 0", "PW 111 0 0"}, 0},
    {"WhiteBlackPointFromTool", kCIMToolDialog, CIM_DisplayOptionsChanged, 0x400000, 0, {"PW 163 0 0"}, 1},
    {"UnknownSettingsMessage", kCIMSettings, 250, 0, 0, {}, 0},
};

// WithParamInterface adds only the parameter, since the fixture already brings the test base
// class.
class FanOutTest : public MessageBusTest, public ::testing::WithParamInterface<FanOut> {};

TEST_P(FanOutTest, CommandsFollowInTheirOrder) {
  const FanOut& f = GetParam();
  EXPECT_EQ(f.result, CIMEvent(f.message, f.target, f.p1, f.p2));
  // The whole log is compared, so an extra, missing or swapped command fails as well.
  EXPECT_EQ(Log(), f.commands);
}

// The row's name becomes part of the test's name, so it must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Events, FanOutTest, ::testing::ValuesIn(kFanOuts),
                         [](const ::testing::TestParamInfo<FanOut>& info) { return std::string(info.param.name); });

TEST_F(MessageBusTest, ImageTypeCancelledInSettingsGoesNoFurther) {
  // The refusal is set on the command the bus sends, not on the event it receives. With SW
  // answering 1, the table's ImageTypeFromScanJobs row goes on to PW and IW.
  Answer(1, CIM_ImageTypeChanged) = 0;
  EXPECT_EQ(0, CIMEvent(CIM_ImageTypeEdited, kCIMScanJob, 5, 6));
  EXPECT_EQ(Log(), Lines{"SW 167 5 6"});
}

TEST_F(MessageBusTest, QueriesAnswerWhatThePreviewSays) {
  // Both answers are tried, so a bus returning a constant would fail.
  Answer(0, CIM_PreviewPointAt) = 0;
  EXPECT_EQ(0, CIMEvent(CIM_GetPreviewPoint, kCIMInfo, 0, 0));
  Answer(0, CIM_PreviewPointAt) = 1;
  EXPECT_EQ(1, CIMEvent(CIM_GetPreviewPoint, kCIMToolDialog, 0, 0));
}

TEST_F(MessageBusTest, JobSwitchFromScanJobsShowsThatJobsPreview) {
  const SJDBJobID first = AddJob("One"), second = AddJob("Two");
  // The old job is made current first, so finding the second one current afterwards shows that the
  // event switched it.
  SJDBSetCur(first);
  // Even with this 0 from the preview, the switch goes through and the settings and info windows
  // are told. SJW, which sent the event, gets no command.
  Answer(0, CIM_ViewJob) = 0;
  EXPECT_EQ(0, CIMEvent(CIM_JobSwitch, kCIMScanJob, long(second), long(first)));
  EXPECT_EQ(SJDBGetCur(), second);
  const std::string a = std::to_string(second), b = std::to_string(first);
  EXPECT_EQ(Log(), (Lines{"PW 143 " + a + " " + b, "PW 107 " + a + " " + b, "SW 107 " + a + " " + b,
                          "IW 107 " + a + " " + b}));
}

TEST_F(MessageBusTest, JobSwitchFromSettingsShowsTagWindowsWhenThePreviewFollows) {
  const SJDBJobID job = AddJob("One");
  gAIM.uipb.setS16(uipb::kPreviewTool, 1);  // tag windows shown
  // The old job is 0 here, and the preview keeps its default answer. Unlike the switch from the
  // scan jobs, this one also sends PW 160 and command 112 to SW and SJW.
  EXPECT_EQ(1, CIMEvent(CIM_JobSwitch, kCIMSettings, long(job), 0));
  EXPECT_TRUE(SJDB_IsJobSelected(job));
  const std::string j = std::to_string(job);
  // The preview image shows no job: the preview is told job 0.
  EXPECT_EQ(Log(), (Lines{"PW 143 " + j + " 0", "PW 160 0 0", "PW 107 0 0", "SJW 107 " + j + " 0",
                          "SW 112 " + j + " 0", "SJW 112 " + j + " 0", "IW 107 " + j + " 0"}));
}

}  // namespace
}  // namespace wmtest
