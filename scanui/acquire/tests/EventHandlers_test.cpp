// SPDX-License-Identifier: GPL-3.0-or-later
// The event handlers' own work: a settings context that fails to load, job
// files made from job names, and the stored prescan block a cancelled
// prescan takes back.
#include "WindowFixture.h"
#include "WindowRecords.h"

#include <glimmerset/PreviewThreads.h>

#include <servicore/Contexts.h>
#include <servicore/UISB.h>

#include <testsupport/PascalStrings.h>

namespace wmtest {
namespace {

using Lines = std::vector<std::string>;

// Each test sends messages through CIMEvent or CIMCallSelf and then checks what they left behind:
// the job list, job files on disk, the current context, or the lines in Log(). The job database,
// the window bodies and gPrescanMT are shared by the process, so a test replaces only the hooks it
// needs and clears the log or a list before relying on its contents.
class EventHandlersTest : public WindowTest {
 protected:
  EventHandlersTest() { RecordCommands(); }

  // The directory is made before the path is converted, so the spec names a folder that exists.
  FSSpec Folder(const char* name) {
    const std::string path = root_.Join(name);
    std::filesystem::create_directories(path);
    FSSpec spec{};
    PathToFSSpec(path.c_str(), &spec);
    return spec;
  }
  // The name is a Pascal string: byte 0 holds the length and the text starts at byte 1 with no
  // terminator, so the length is passed explicitly.
  static std::string NameOf(const FSSpec& spec) { return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]); }
};

// The loader lambda captures nothing and reaches the list through this function. The list outlives
// a test, so it is cleared before use.
std::vector<std::string>& Loads() {
  static std::vector<std::string> loads;
  return loads;
}

TEST_F(EventHandlersTest, AContextThatFailsToLoadBringsThePreviousBackAndTheWindowsHearOfIt) {
  FSSpec previous = Folder("Previous"), broken = Folder("Broken");
  ASSERT_EQ(noErr, CXMSetCurrentContext(&previous));
  Loads().clear();
  // This loader fails only for "Broken". Any other context gets one job, so a total of 1 at the
  // end shows that the second load ran.
  GetWindowBodies().CXMLoadContext = [](FSSpec* context, SInt16) -> SInt16 {
    const std::string name(reinterpret_cast<const char*>(context->name + 1), context->name[0]);
    Loads().push_back(name);
    if (name == "Broken") return -39;  // the file ends early
    AddJob("Restored");
    return 0;
  };
  CXSwitchData data{};
  data.contextFolder = &broken;
  // The answer stays -39 although the second load returned 0: the sender learns that the context
  // it asked for failed.
  EXPECT_EQ(-39, CIMEvent(CIM_LoadContext, kCIMPreview, long(&data), 0));
  EXPECT_EQ(Loads(), (Lines{"Broken", "Previous"}));
  FSSpec current{};
  CXMGetCurrentContext(&current);
  EXPECT_EQ(NameOf(current), "Previous");
  // The parameter block names the context separately from the context manager, and both must be
  // back on the previous one.
  EXPECT_EQ(NameOf(gAIM.uipb.fsspec(uipb::kContext)), "Previous");
  EXPECT_EQ(SJDBGetTotal(), 1);
  // Tag windows disposed before the load; after it the windows are told
  // the preview's tag windows, the preview image, and rebuild.
  ASSERT_EQ(Log().size(), 16u);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(Log()[std::size_t(k)].substr(Log()[std::size_t(k)].find(' ') + 1, 3), "158");
    EXPECT_EQ(Log()[std::size_t(4 + k)].substr(Log()[std::size_t(4 + k)].find(' ') + 1, 3), "159");
    EXPECT_EQ(Log()[std::size_t(8 + k)].substr(Log()[std::size_t(8 + k)].find(' ') + 1, 3), "111");
    EXPECT_EQ(Log()[std::size_t(12 + k)].substr(Log()[std::size_t(12 + k)].find(' ') + 1, 3), "108");
  }
}

TEST_F(EventHandlersTest, WhenThePreviousContextFailsTooADefaultJobIsMade) {
  FSSpec previous = Folder("Previous"), broken = Folder("Broken");
  ASSERT_EQ(noErr, CXMSetCurrentContext(&previous));
  // Every load fails and adds nothing, so the single job counted below comes from the handler
  // itself.
  GetWindowBodies().CXMLoadContext = [](FSSpec*, SInt16) -> SInt16 { return -39; };
  CXSwitchData data{};
  data.contextFolder = &broken;
  EXPECT_EQ(-39, CIMEvent(CIM_LoadContext, kCIMPreview, long(&data), 0));
  EXPECT_EQ(SJDBGetTotal(), 1) << "the windows never face an empty job list";
}

// Reads the name from the job's file spec, which can differ from the name the job was given.
std::string JobFileName(SJDBJobID job) {
  FSSpec file{};
  SJDBGetJobFSSp(job, &file);
  return std::string(reinterpret_cast<const char*>(file.name + 1), file.name[0]);
}

// While a prescan holds the jobs it was given, none is deleted or
// duplicated; once it ended both work again.
TEST_F(EventHandlersTest, APrescanHoldsItsJobsAgainstDeletingAndDuplicating) {
  Handle block = NewJobBlock();
  Str255 name{};
  name[0] = 4;
  std::memcpy(name + 1, "Film", 4);
  CIMEvent(CIM_NewJob, kCIMScanJob, long(block), long(name));
  const SJDBJobID job = SJDBLast();
  const SInt32 before = SJDBGetTotal();
  // The handlers take a prescan as running while gPrescanMT is set. It points at a local object,
  // so it must be null again before the test returns; the checks in between are EXPECTs, which do
  // not leave early.
  MPrescanThread running;
  gPrescanMT = &running;
  EXPECT_EQ(0, CIMEvent(CIM_DuplicateJob, kCIMScanJob, long(block), long(name)));
  EXPECT_EQ(before, SJDBGetTotal());
  EXPECT_EQ(0, CIMEvent(CIM_DeleteJobs, kCIMScanJob, long(&job), 1));
  EXPECT_EQ(before, SJDBGetTotal());
  // An unchanged total could also hide one job removed and another added, so the last job's
  // identity is checked too.
  EXPECT_EQ(job, SJDBLast());
  gPrescanMT = nullptr;
  EXPECT_EQ(1, CIMEvent(CIM_DuplicateJob, kCIMScanJob, long(block), long(name)));
  EXPECT_EQ(before + 1, SJDBGetTotal());
  EXPECT_EQ(1, CIMEvent(CIM_DeleteJobs, kCIMScanJob, long(&job), 1));
  EXPECT_EQ(before, SJDBGetTotal());
  DisposeUISBHandle(block, kAllBlocksMask);
}

TEST_F(EventHandlersTest, JobFilesStayInTheJobFolderAndNeverReplaceAnother) {
  const std::string other = Working() + "/Film";
  root_.WriteFile("Context/Film", "another job's file");
  // The order of the rows matters, because each one leaves a file behind. "Film" is taken from the
  // start, so the first job of that name gets "Film 2" and the next "Film 3". Slashes become
  // dashes, and an empty name falls back to "Job".
  struct {
    SInt16 target, message;
    const char* name;
    const char* file;
  } const kCases[] = {
      {kCIMScanJob, CIM_NewJob, "../../evil", "..-..-evil"},
      {kCIMScanJob, CIM_NewJob, "Film", "Film 2"},
      {kCIMScanJob, CIM_DuplicateJob, "Film", "Film 3"},
      {kCIMPreview, CIM_NewJob, "", "Job"},
  };
  for (const auto& c : kCases) {
    Handle block = NewJobBlock();
    Str255 name{};
    // The length must fit in one byte, so a name in the table can have at most 255 characters.
    name[0] = UInt8(std::strlen(c.name));
    std::memcpy(name + 1, c.name, name[0]);
    CIMEvent(c.message, c.target, long(block), long(name));
    DisposeUISBHandle(block, kAllBlocksMask);
    EXPECT_EQ(JobFileName(SJDBLast()), c.file) << c.name;
    EXPECT_TRUE(std::filesystem::exists(Working() + "/" + c.file)) << c.name;
  }
  EXPECT_EQ(root_.ReadFile("Context/Film"), "another job's file");
  EXPECT_FALSE(std::filesystem::exists(root_.Join("evil")));
}

TEST_F(EventHandlersTest, RestoringAPrescanThumbnailLeavesTheToolDialogsUndoCopyAlone) {
  // The job's file holds the stored prescan block.
  Handle block = NewJobBlock();
  {
    Handle stored = NewHandle(6);
    std::memcpy(*stored, "stored", 6);
    reinterpret_cast<UISB*>(*block)->setBlock(kBlockThumbnail, stored, 6);
  }
  Str255 name = "\003Job";
  ASSERT_EQ(0, CIMEvent(CIM_NewJob, kCIMPreview, long(block), long(name)));
  DisposeUISBHandle(block, kAllBlocksMask);
  const SJDBJobID job = SJDBLast();
  Handle settings = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &settings));
  {
    // Only the job in memory changes here. Its file still says "stored", so the two sources can be
    // told apart after the restore.
    Handle live = NewHandle(4);
    std::memcpy(*live, "live", 4);
    auto* s = reinterpret_cast<UISB*>(*settings);
    // The old block is released first, since setting the new handle would otherwise lose the only
    // reference to it.
    if (Handle old = s->blockHandle(kBlockThumbnail)) DisposeHandle(old);
    s->setBlock(kBlockThumbnail, live, 4);
  }
  // The tool dialog's undo copy of the job.
  ASSERT_EQ(1, SJDBCopyJob2Backup(job, -1));
  Handle backup = SJDBGetBackupJob();
  ASSERT_NE(backup, nullptr);
  // The changed brightness makes the undo copy differ from the job, so overwriting it with the
  // job's settings would show in the comparison.
  reinterpret_cast<UISB*>(*backup)->setS16(uisb::kBrightness, 77);
  const std::string before(*backup, std::size_t(GetHandleSize(backup)));

  Log().clear();
  ResetWindowCommands();
  GetWindowBodies().WMSJWUpdateCell = [](long, SInt16 property) { Note("cell " + std::to_string(property)); };
  EXPECT_EQ(1, CIMCallSelf(CIM_RestorePrescanThumbnail, kCIMScanJob, long(job), 0));
  EXPECT_EQ(Log(), Lines{"cell 3"});
  // The settings are fetched again because the restore may have replaced the block that the
  // earlier pointers led to.
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &settings));
  Handle restored = reinterpret_cast<UISB*>(*settings)->blockHandle(kBlockThumbnail);
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(std::string(*restored, std::size_t(GetHandleSize(restored))), "stored");
  EXPECT_EQ(std::string(*SJDBGetBackupJob(), std::size_t(GetHandleSize(SJDBGetBackupJob()))), before);
}

// A finished prescan re-arms the job's automatic functions that are on and
// marks its automatic density range for recomputing; a cancelled one
// leaves them as they were.
TEST_F(EventHandlersTest, AFinishedPrescanReArmsTheJobsAutomaticFunctions) {
  const SJDBJobID job = AddJob("Prescanned");
  // Looks the settings up at each use, so no pointer into the handle is kept across the event,
  // which may move or change it.
  auto settings = [job] {
    Handle h = nullptr;
    EXPECT_EQ(1, SJDBGetUISB(job, nullptr, &h));
    return reinterpret_cast<UISB*>(*h);
  };
  for (SInt16 status : {SInt16(-21613), SInt16(1)}) {
    // The value is 0x7. A finished prescan leaves 0x1, still on but with the stage bits cleared,
    // and turns the flags below from 0x1 into 0x3. With -21613 both stay as set. Each pass sets
    // them afresh, so the first cannot affect the second.
    settings()->set16(uisb::kCurveAuto, 0x1 | 0x6);  // on, with a stage reached
    settings()->setS16(uisb::kAutoFlags, 0x1);       // density range automatic
    CIMEvent(CIM_PrescanFinished, kCIMPreview, status, long(job));
    const bool done = status == 1;
    EXPECT_EQ(settings()->u16(uisb::kCurveAuto), done ? 0x1 : 0x7) << status;
    EXPECT_EQ(settings()->s16(uisb::kAutoFlags), done ? 0x3 : 0x1) << status;
  }
}

}  // namespace
}  // namespace wmtest
