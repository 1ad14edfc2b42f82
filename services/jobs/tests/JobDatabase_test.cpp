// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/JobDatabase.h>

#include "JobFilesFixture.h"

#include <toolbox/Endian.h>

#include <unistd.h>

#include <vector>

namespace {

using testsupport::FromPStr;
using testsupport::PStr;

// Exercises the job list: adding, ordering, selecting, naming, backing up and emptying it. The
// list is reached through free functions and shared state, so SJDBInit and SJDBTerm bracket the
// tests. Add creates a job and yields the ID that the other calls take, Order walks the list from
// first to last, and Name reads a job's name back; the tests change the list through the database
// calls and look at the outcome with these helpers.
class JobDatabaseTest : public jobstest::JobServicesTest {
 protected:
  // The base class has already built the test root and opened the resources by now, and TearDown
  // runs before either is released.
  void SetUp() override { ASSERT_EQ(SJDBInit(), 1); }
  void TearDown() override { SJDBTerm(); }
  SJDBJobID Add(const std::string& name, SInt16 number = 0) { return jobstest::AddJob(name, jobstest::NewJobBlock(number)); }
  std::vector<SJDBJobID> Order() {
    std::vector<SJDBJobID> jobs;
    // At the end of the list SJDBNext returns the job it was given rather than 0, so the walk
    // stops when a job repeats. An empty list stops it at once, as SJDBFirst returns 0.
    for (SJDBJobID job = SJDBFirst(), prev = kSJDBBeforeFirst; job && job != prev; prev = job, job = SJDBNext(job, 1))
      jobs.push_back(job);
    return jobs;
  }
  std::string Name(SJDBJobID job) {
    Str255 name{};
    SJDBGetUISB(job, name, nullptr);
    return FromPStr(name);
  }
};

TEST_F(JobDatabaseTest, EmptyList) {
  EXPECT_EQ(SJDBFirst(), 0u);
  EXPECT_EQ(SJDBGetCur(), 0u);
  EXPECT_EQ(SJDBGetTotal(), 0);
  EXPECT_EQ(SJDBSort(), 0);
  EXPECT_EQ(SJDB_SelectedJobNum(), 0);
  EXPECT_TRUE(Order().empty());
}

TEST_F(JobDatabaseTest, NewJobsGoAfterTheCurrentJob) {
  const SJDBJobID a = Add("A.rsj");
  EXPECT_EQ(SJDBFirst(), a);
  EXPECT_EQ(SJDBLast(), a);
  EXPECT_EQ(SJDBGetCur(), a);
  const SJDBJobID c = Add("C.rsj");
  // Making A current again puts B between A and C; without this line B would follow C. The added
  // job then becomes the current one.
  SJDBSetCur(a);
  const SJDBJobID b = Add("B.rsj");
  EXPECT_EQ(Order(), (std::vector<SJDBJobID>{a, b, c}));
  EXPECT_EQ(SJDBGetCur(), b);
  EXPECT_EQ(SJDBNext(c, 1), c);
  EXPECT_EQ(SJDBNext(a, -1), a);
  EXPECT_EQ(SJDBGetPos(a), 0);
  EXPECT_EQ(SJDBGetPos(c), 2);
  Handle settings = nullptr;
  ASSERT_EQ(SJDBGetUISB(b, nullptr, &settings), 1);
  EXPECT_EQ(jobstest::Block(settings)->u32(uisb::kJobID), b) << "the block knows its job";
  // A position past the end is taken as the end, and moving a job does not change which one is
  // current.
  ASSERT_EQ(SJDBMove(a, 5), 1);
  EXPECT_EQ(Order(), (std::vector<SJDBJobID>{b, c, a}));
  EXPECT_EQ(SJDBGetCur(), b);
}

TEST_F(JobDatabaseTest, DeletedJobsAreRefused) {
  const SJDBJobID a = Add("A.rsj");
  ASSERT_EQ(SJDBDelete(a), 1);
  EXPECT_EQ(SJDBDelete(a), 0);
  EXPECT_EQ(SJDBNext(a, 1), 0u);
  EXPECT_EQ(SJDBSetJobRefCon(a, 1), 0);
  EXPECT_EQ(SJDBGetUISB(0x12345, nullptr, nullptr), 0);
  // IDs are checked before use, so a live handle that the list does not own is refused just like a
  // deleted job or an arbitrary number.
  Handle other = NewHandle(64);  // a handle that is no job
  EXPECT_EQ(SJDBSetCur(HandleToID(other)), 0);
  DisposeHandle(other);
}

TEST_F(JobDatabaseTest, NamesAreCutToThirtyOneAndKeptInsideAFolder) {
  Str255 name;
  const std::string forty(40, 'n');
  // The first byte of a Str255 is its length and the text follows it. The buffer is filled by hand
  // because SJDBAdd shortens it in place.
  name[0] = 40;
  std::memcpy(name + 1, forty.data(), 40);
  Handle block = jobstest::NewJobBlock(1);
  const SJDBJobID job = SJDBAdd(block, name, nullptr);
  DisposeUISBHandle(block, kAllBlocksMask);
  EXPECT_EQ(name[0], 31) << "the caller's string is shortened";
  EXPECT_EQ(Name(job), std::string(31, 'n'));
  // Colons become hyphens, and a name made only of dots is replaced too, since either could lead
  // out of the job's folder when used as a file name.
  EXPECT_EQ(SJDBRename(PStr("::etc:passwd"), job), job);
  EXPECT_EQ(Name(job), "--etc-passwd");
  SJDBRename(PStr(".."), job);
  EXPECT_EQ(Name(job), "--");
  // Renaming refuses 32 characters, whereas adding a job cuts a long name to 31.
  SJDBRename(PStr(std::string(32, 'x')), job);
  EXPECT_EQ(Name(job), "--") << "an over-long name leaves the job unchanged";
}

// The two jobs numbered 2 must keep their order of insertion, so the sort has to be stable. It
// returns the number of jobs, 4.
TEST_F(JobDatabaseTest, SortByJobNumberKeepsEqualOnesInOrder) {
  const SJDBJobID three = Add("a.rsj", 3), one = Add("b.rsj", 1), twoA = Add("c.rsj", 2), twoB = Add("d.rsj", 2);
  EXPECT_EQ(SJDBSort(), 4);
  EXPECT_EQ(Order(), (std::vector<SJDBJobID>{one, twoA, twoB, three}));
}

TEST_F(JobDatabaseTest, Selection) {
  const SJDBJobID a = Add("A.rsj"), b = Add("B.rsj"), c = Add("C.rsj");
  for (SJDBJobID j : {a, b, c}) SJDB_SetJobSelection(j, 1);
  EXPECT_EQ(SJDB_SelectedJobNum(), 3);
  // With 1 the call selects this job alone and drops the others; with 0 it toggles one job, so the
  // two calls on C cancel out.
  SJDB_JobSelect(1, b);
  EXPECT_EQ(SJDB_SelectedJobNum(), 1);
  EXPECT_EQ(SJDB_IsJobSelected(b), 1);
  SJDB_JobSelect(0, c);
  SJDB_JobSelect(0, c);
  EXPECT_EQ(SJDB_IsJobSelected(c), 0);
  SJDB_JobSelect(0, a);
  EXPECT_EQ(SJDB_FindNextSelectedJob(kSJDBBeforeFirst), a);
  EXPECT_EQ(SJDB_FindNextSelectedJob(a), b);
  EXPECT_EQ(SJDB_FindNextSelectedJob(b), 0u);
  EXPECT_EQ(SJDB_FindSelectJobs(3), 2);
  EXPECT_EQ(SJDB_FindSelectJobs(1), 0);
  Handle array = nullptr;
  ASSERT_EQ(SJDB_GetSelectedJobsArray(&array), 1);
  ASSERT_EQ(GetHandleSize(array), 12);
  // The array starts with a 16-bit big-endian count, whatever the byte order of the machine.
  EXPECT_EQ(be::GetS16(*array), 2);
  EXPECT_EQ(SJDB_FindNextJobInArray(array, kSJDBBeforeFirst), a);
  EXPECT_EQ(SJDB_FindNextJobInArray(array, a), b);
  EXPECT_EQ(SJDB_FindNextJobInArray(array, b), 0u);
  // A job missing from the array gives 0, the same answer as for the last one in it.
  EXPECT_EQ(SJDB_FindNextJobInArray(array, c), 0u);
  DisposeHandle(array);
  SJDB_JobSelect(0, a);
  SJDB_JobSelect(0, b);
  EXPECT_EQ(SJDB_GetSelectedJobsArray(&array), 0);
  // The variable still held the disposed handle, so this shows that the failing call clears it.
  EXPECT_EQ(array, nullptr);
}

TEST_F(JobDatabaseTest, UniqueNamesAppendANumberAndGiveUp) {
  Str255 name;
  std::memcpy(name, "\004Scan", 5);
  SInt16 counter = 1;
  ASSERT_EQ(SJDBUniqName(name, &counter), 1);
  EXPECT_EQ(FromPStr(name), "Scan 1");
  Add("Scan 1.rsj");
  std::memcpy(name, "\004Scan", 5);
  // The counter is both the number to start from and the number found: 1 is taken by "Scan 1.rsj",
  // compared without its suffix, so 2 is used and stored.
  ASSERT_EQ(SJDBUniqName(name, &counter), 1);
  EXPECT_EQ(FromPStr(name), "Scan 2");
  EXPECT_EQ(counter, 2);
  // Numbers run from 0 to 999, so 1000 wraps round to 0.
  counter = 1000;
  std::memcpy(name, "\004Scan", 5);
  SJDBUniqName(name, &counter);
  EXPECT_EQ(FromPStr(name), "Scan 0");
  Str255 twenty;
  // The length byte is octal: \024 is 20. A name that long is refused instead of being cut to make
  // room for a number.
  std::memcpy(twenty, "\024aaaaaaaaaaaaaaaaaaaa", 21);
  EXPECT_EQ(SJDBUniqName(twenty, &counter), 0);

  // Every number taken: the search stops after 1000 tries, name unchanged.
  for (int n = 0; n < 1000; ++n) Add("J " + std::to_string(n) + ".rsj");
  std::memcpy(name, "\001J", 2);
  counter = 0;
  EXPECT_EQ(SJDBUniqName(name, &counter), 0);
  EXPECT_EQ(FromPStr(name), "J");
}

TEST_F(JobDatabaseTest, DisplayedNamesAndSuffixes) {
  Str255 out;
  SJDB_GetDisplayedJobNameFromJobFileName(PStr("Scan 1.rsj"), out);
  EXPECT_EQ(FromPStr(out), "Scan 1");
  SJDB_GetDisplayedJobNameFromJobFileName(PStr("a.rs"), out);
  EXPECT_EQ(FromPStr(out), "a.rs");
  const SJDBJobID job = Add("Old");
  std::memcpy(out, "\004Film", 5);
  EXPECT_EQ(SJDB_AppendSuffixToJobNameToJobID(job, 1, out), job);
  EXPECT_EQ(Name(job), "Film.psj");
  // The job is now "Film.psj", so the lookup ignores both the case and the suffix.
  EXPECT_EQ(SJDBNameExist(PStr("FILM")), 1);
  std::memcpy(out, "\001x", 2);
  SJDB_AppendSuffixToJobName(2, out);
  EXPECT_EQ(FromPStr(out), "x.nsj");
}

TEST_F(JobDatabaseTest, BackupRestoresCopiedGroups) {
  const SJDBJobID job = Add("A.rsj");
  Handle settings = nullptr;
  SJDBGetUISB(job, nullptr, &settings);
  jobstest::Block(settings)->setS16(uisb::kBrightness, 12);
  // The mask picks the groups of settings to copy, and 0x2 takes in the brightness. The same mask
  // has to be used in both directions for 12 to replace -40.
  ASSERT_EQ(SJDBCopyJob2Backup(job, 0x2), 1);
  jobstest::Block(settings)->setS16(uisb::kBrightness, -40);
  ASSERT_EQ(SJDBCopyBackup2Job(job, 0x2), 1);
  EXPECT_EQ(jobstest::Block(settings)->s16(uisb::kBrightness), 12);
  EXPECT_EQ(SJDBCopyJob2Backup(0, 0x2), 0);
}

TEST_F(JobDatabaseTest, AutomaticDensityRangeMarksAndCurrentJobOnly) {
  const SJDBJobID a = Add("A.rsj"), b = Add("B.rsj");
  Handle settings = nullptr;
  SJDBGetUISB(a, nullptr, &settings);
  jobstest::Block(settings)->setS16(uisb::kAutoFlags, 1);
  EXPECT_EQ(SJDBAdrCheck(), 1);
  // The check adds bit 2 to the bit already set, 1 | 2 = 3.
  EXPECT_EQ(jobstest::Block(settings)->s16(uisb::kAutoFlags), 3);
  // B was added last and is the current job, so the walk marks it and unmarks A.
  ASSERT_EQ(SJDBDoAll(CheckCurrentJobOnly, 0, nullptr), 1);
  EXPECT_EQ(jobstest::Block(settings)->s16(uisb::kMarked), 0);
  SJDBGetUISB(b, nullptr, &settings);
  EXPECT_EQ(jobstest::Block(settings)->s16(uisb::kMarked), 1);
  SJDBJobID stopped = 0;
  // A nonzero result from the callback ends the walk; SJDBDoAll then returns 0 and reports the job
  // it stopped at.
  EXPECT_EQ(SJDBDoAll([](SJDBJobID, long) -> SInt16 { return 1; }, 0, &stopped), 0);
  EXPECT_EQ(stopped, a);
}

TEST_F(JobDatabaseTest, PrescanStateFollowsTheImageFile) {
  const SJDBJobID job = Add("S.rsj");
  SJDBSetJobRefCon(job, 0x22);
  EXPECT_EQ(SJDB_IsJobPrescaned(job), 1) << "no file: the bits decide";
  root_.WriteFile("S.rsj", "x");
  const FSSpec file = jobstest::SpecOf(root_.Join("S.rsj"));
  SJDBSetJobFSSp(job, &file);
  EXPECT_EQ(SJDB_IsJobPrescaned(job), 1) << "a missing image file";
  root_.WriteFile("_S.rsj.tif", "");
  // The query also writes: on finding an empty image it clears bit 0x20 of the job's word, turning
  // 0x22 into 0x2.
  EXPECT_EQ(SJDB_IsJobPrescaned(job), 0) << "an empty image file";
  UInt32 word = 0;
  SJDBGetJobRefCon(job, &word);
  EXPECT_EQ(word, 0x2u) << "its state bits cleared";
}

// Emptying the list leaves no empty image file (the placeholder a job's
// settings file gets when first opened) beside a job that never had a
// preview; one whose state still shows a preview, and a stored preview,
// keep theirs.
TEST_F(JobDatabaseTest, FlushRemovesTheEmptyImageFilesOfJobsNeverPreviewed) {
  // Only the first row has both an empty image and no preview state, and only its image goes. The
  // other two each fail one of those conditions.
  const struct {
    const char* job;
    UInt32 refCon;
    const char* image;
    bool kept;
  } kCases[] = {{"Never.rsj", 0, "", false}, {"Shown.rsj", 0x22, "", true}, {"Stored.rsj", 0, "tiff", true}};
  for (const auto& c : kCases) {
    const SJDBJobID job = Add(c.job);
    root_.WriteFile(c.job, "x");
    root_.WriteFile(std::string("_") + c.job + ".tif", c.image);
    const FSSpec file = jobstest::SpecOf(root_.Join(c.job));
    SJDBSetJobFSSp(job, &file);
    SJDBSetJobRefCon(job, c.refCon);
  }
  SJDBFlush();
  EXPECT_EQ(SJDBGetTotal(), 0);
  for (const auto& c : kCases) {
    // The paths are built again from the names, because the job IDs no longer refer to anything
    // after the flush.
    const std::string image = root_.Join(std::string("_") + c.job + ".tif");
    EXPECT_EQ(access(image.c_str(), F_OK) == 0, c.kept) << image;
    EXPECT_EQ(root_.ReadFile(c.job), "x") << "the job's own file stays";
  }
}

}  // namespace
