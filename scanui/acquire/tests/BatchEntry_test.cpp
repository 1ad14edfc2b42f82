// SPDX-License-Identifier: GPL-3.0-or-later
// Batch acquisition against the simulated scanner: the version query, a
// prepared settings-context folder opened with its output name list, its
// marked jobs scanned one after the other, and the error report.
#include "CommandAPIFixture.h"
#include "CommandAPIState.h"

#include <glimmerset/ScanManager.h>

#include <servicore/Contexts.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Files.h>

namespace capitest {
namespace {

// Runs the batch selectors on job folders that the tests write themselves. Prepare opens a
// command-API run, stores the given jobs in a new folder and closes the run again; SetFolder then
// hands that folder to a batch, which must find the jobs there. From that point a test either
// follows the name list and the scans to the end or provokes a failure and reads the error report.
// The tests that set a folder unset it before they finalize. Both phases work on the same global
// state, so the run has to be closed before the batch begins.
struct PreparedJob {
  std::string name;
  SInt16 marked;
};

class BatchTest : public CommandAPITest {
 protected:
  // A settings-context folder for the simulated scanner's model holding
  // `jobs`, made while a command-API run has the scanner open.
  FSSpec Prepare(const std::string& folderName, const std::vector<PreparedJob>& jobs) {
    const std::string path = root_.Join(folderName);
    std::filesystem::create_directories(path);
    FSSpec folder{};
    EXPECT_EQ(noErr, PathToFSSpec(path.c_str(), &folder));
    EXPECT_EQ(0, Open());
    const SInt16 model = GetCurrentModelCode();
    // The saving calls further down are given no folder, so the context has to point at the new
    // one before they run.
    EXPECT_EQ(noErr, CXMSetCurrentContext(&folder));
    SJDBFlush();
    for (const PreparedJob& j : jobs) {
      Handle h = NewUISBHandleClear();
      auto* s = reinterpret_cast<UISB*>(*h);
      GetDefaultUISB(s, model, 0);
      s->setS16(uisb::kMarked, j.marked);
      Str255 name{};
      // A Pascal string: the length goes into byte 0 and the text follows without a terminator.
      // The length must fit one byte.
      name[0] = UInt8(j.name.size());
      std::memcpy(name + 1, j.name.data(), j.name.size());
      EXPECT_NE(0u, SJDBAdd(h, name, nullptr));
      DisposeUISBHandle(h, kAllBlocksMask);
    }
    SaveAutoFiles(model);
    CXMSavePreference(3, model, &gAIM.uipb);
    EXPECT_EQ(0, Call(kCAPICloseRun));
    Call(kCAPIFinalize);
    return folder;
  }
  // Prepare must come before the folder is set. The record type is written ::Batch because the
  // fixture's own Batch method hides the global name.
  SInt16 SetFolder(const FSSpec& folder, ::Batch* batch) {
    TBStoreFSSpec(folder, batch->bytes + batchrecord::kFolder);
    EXPECT_EQ(0, Batch(kBatchPrepare));
    return Batch(kBatchSetFolder, batch);
  }
};

TEST_F(BatchTest, VersionQueryWithAndWithoutAWord) {
  EXPECT_EQ(0, Batch(kBatchVersion));
  UInt32 word = 0;
  EXPECT_EQ(0, Batch(kBatchVersion, &word));
  EXPECT_EQ(FourCC("KBat"), word);
  UInt8 chosen[kFSSpecStoredSize];
  // Filled with a non-zero pattern, so that the zeros checked below must have been written by the
  // dialog call.
  std::memset(chosen, 0xAB, sizeof chosen);
  EXPECT_EQ(0, Batch(kBatchDialog, chosen));
  EXPECT_TRUE(std::all_of(std::begin(chosen), std::end(chosen), [](UInt8 b) { return b == 0; }));
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

TEST_F(BatchTest, AFolderWithoutMarkedJobsIsReportedWithItsText) {
  const FSSpec folder = Prepare("Empty", {{"Unmarked", 0}});
  ::Batch batch{};
  // A stale value, to show that a refused folder clears the name list and leaves no id a client
  // could take for a handle.
  batch.set32(batchrecord::kNameList, 0xDEAD);
  EXPECT_EQ(kBatchNoMarkedJob, SetFolder(folder, &batch));
  EXPECT_EQ(0u, batch.u32(batchrecord::kNameList));
  BatchErrorInfo info{};
  EXPECT_EQ(0, Batch(kBatchErrorInfo, &info));
  EXPECT_EQ(kBatchNoMarkedJob, info.s16(0));
  // The report holds the code in its first two bytes, then the length of the text at byte 2 and
  // the text itself from byte 3.
  EXPECT_GT(info.bytes[2], 0);
  EXPECT_EQ(0, Batch(kBatchUnsetFolder));
  SMTermDoScan();
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

// A job whose scan finds no module table is reported as such, in words
// that are not those of the overview's memory shortage of the same number.
TEST_F(BatchTest, AScanWithoutItsStepsIsReportedInItsOwnWords) {
  const FSSpec folder = Prepare("Prepared", {{"First", 1}});
  // With no table the scan cannot be built, so setting the folder still succeeds and the failure
  // appears at the start call.
  GetAcquireHooks().finalScanTable = [](UISB*, UIPB*) -> ModuleTableHdl { return nullptr; };
  ::Batch batch{};
  ASSERT_EQ(0, SetFolder(folder, &batch));
  // The name list is the caller's to dispose of, even here where it isn't read.
  if (Handle list = IDToHandle(batch.u32(batchrecord::kNameList))) DisposeHandle(list);
  EXPECT_EQ(kSMNoModuleTable, Batch(kBatchStart));
  BatchErrorInfo info{};
  EXPECT_EQ(0, Batch(kBatchErrorInfo, &info));
  EXPECT_EQ(kSMNoModuleTable, info.s16(0));
  EXPECT_EQ("The steps of this scan could not be found.++Reinstall the scanner software.",
            std::string(reinterpret_cast<const char*>(info.bytes + 3), info.bytes[2]));
  EXPECT_EQ(0, Batch(kBatchUnsetFolder));
  SMTermDoScan();
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

TEST_F(BatchTest, TheMarkedJobsOfAFolderAreListedAndScanned) {
  // A name of 31 characters leaves no room for the extension.
  const std::string longName(31, 'L');
  const FSSpec folder = Prepare("Prepared", {{"First", 1}, {"Skipped", 0}, {longName, 1}});
  ::Batch batch{};
  ASSERT_EQ(0, SetFolder(folder, &batch));
  Handle list = IDToHandle(batch.u32(batchrecord::kNameList));
  ASSERT_NE(nullptr, list);
  const auto* p = reinterpret_cast<const UInt8*>(*list);
  // Two of the three jobs are marked; the skipped one takes no entry, and the handle is exactly
  // the header plus two entries long.
  ASSERT_EQ(2u, be::Get32(p + batchnames::kCount));
  ASSERT_EQ(Size(batchnames::kFirst + 2 * batchnames::kEntrySize), GetHandleSize(list));
  std::vector<std::string> names;
  for (int i = 0; i < 2; ++i) {
    const UInt8* e = p + batchnames::kFirst + batchnames::kEntrySize * std::size_t(i);
    // The length byte must stay below the entry size, or the text would run into the next entry.
    ASSERT_LT(e[0], batchnames::kEntrySize);
    names.emplace_back(reinterpret_cast<const char*>(e) + 1, e[0]);
  }
  DisposeHandle(list);
  // Counting the names leaves their order open.
  EXPECT_EQ(1u, std::count(names.begin(), names.end(), "First.tif"));
  // The name is cut to 27 characters so that with the four of ".tif" it is 31 long again.
  EXPECT_EQ(1u, std::count(names.begin(), names.end(), std::string(27, 'L') + ".tif"));

  int scanned = 0;
  for (int job = 0; job < 2; ++job) {
    ASSERT_EQ(0, Batch(kBatchStart)) << job;
    // Continue succeeds without band data once a job is done, which ends the loop. The limit of
    // ten keeps a scan that never ends from hanging the test.
    int bands = 0;
    while (Batch(kBatchContinue) == 0 && AcquireRecordBandData(&rec_) && bands < 10) ++bands;
    EXPECT_GT(bands, 0);
    ASSERT_EQ(0, Batch(kBatchFinish));
    ++scanned;
    // The record says whether another job waits. If the flag were cleared after the first job, the
    // loop would stop early and the count of 2 below would fail.
    if (!rec_.u8(acquirerecord::kAcquireAgain)) break;
  }
  EXPECT_EQ(2, scanned);
  EXPECT_EQ(0, Batch(kBatchUnsetFolder));
  EXPECT_EQ(0, Batch(kBatchFinalize));
}

}  // namespace
}  // namespace capitest
