// SPDX-License-Identifier: GPL-3.0-or-later
#include <servicore/NegFilmProfiles.h>

#include "ColourRoot.h"

#include <filmdata/FilmData.h>
#include <toolbox/Memory.h>
#include <toolbox/UITestDriver.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace {

// Exercises the table of negative film profiles found in the colour data folder, and the way jobs
// get their film from it. Tests put film and process files in place first, then call NEGCFPM_Init,
// since the table is expected to reflect the folder as it was at that call. A job's film index and
// exposure then select a record, and the record's reference is stored in the job, so jobs with
// equal values share one. The table is held by the module and not passed around, which is why it
// is ended after a test.
constexpr SInt16 kModel = 0x1F;

// NEGCFPM_Init is left to the test bodies because the files must exist before it runs. TearDown
// ends the table even when a failed ASSERT leaves a body early, and it also runs after bodies that
// have called NEGCFPM_Term themselves.
class NegFilmProfilesTest : public colourtest::ColourTest {
 protected:
  void TearDown() override { NEGCFPM_Term(); }

  // Film tables under the given names (the shipped stocks in turn).
  void WriteFilms(const std::vector<std::string>& names) {
    // The two stocks alternate by position: with five names, 0, 2 and 4 get the first stock and 1
    // and 3 the second. That is why index 1 below reads as the 400 film and index 4 as the 100
    // film.
    for (std::size_t i = 0; i < names.size(); ++i)
      ASSERT_TRUE(filmdata::WriteBytes(colourtest::ColourDataFolder(root_) + "/" + names[i],
                                       filmdata::FilmTableImage(filmdata::kShippedStocks[i % 2])));
  }
  // The names are already in sorted order, so A to E become indexes 0 to 4.
  void WriteFive() { WriteFilms({"A100.00N7", "B400.00N7", "C100.00N7", "D400.00N7", "E100.00N7"}); }

  // Fields not set here stay zero, so the job starts without a profile reference and without the
  // flag that keeps one.
  UISB Job(SInt16 film, double exposure) {
    UISB job{};
    job.setS16(uisb::kNegFilmType, film);
    job.setF64(uisb::kNegExposure, exposure);
    return job;
  }
  // Material 2 is what makes the module treat a job as negative film; a zeroed block is passed
  // over.
  UIPB Negative() {
    UIPB prefs{};
    prefs.setS16(uipb::kMaterial, 2);
    return prefs;
  }
};

TEST_F(NegFilmProfilesTest, FilmProfilesOfTheModelAreListed) {
  WriteFive();
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  ASSERT_EQ(NEGCFPM_GetFilmProfileNumber(), 5);
  unsigned char brand[90], type[90], path[256];
  int iso = 0, temperature = 0;
  ASSERT_EQ(NEGCFPM_GetFilmProfileInfo(1, brand, type, path, &iso, &temperature), 1);
  EXPECT_STREQ(reinterpret_cast<char*>(brand), "Generic");
  EXPECT_STREQ(reinterpret_cast<char*>(type), "Color Negative 400");
  EXPECT_EQ(std::string(reinterpret_cast<char*>(path)), colourtest::ColourDataFolder(root_) + "/B400.00N7");
  EXPECT_EQ(iso, 400);
  EXPECT_EQ(temperature, 5000);
  // Valid indexes are 0 to 4, so 5 is the first one past the end. An index out of range gives -2,
  // while a table that has been ended gives -1.
  EXPECT_EQ(NEGCFPM_GetFilmProfileInfo(5, brand, nullptr, nullptr, nullptr, nullptr), -2);
  EXPECT_EQ(NEGCFPM_GetFilmProfileInfo(-1, nullptr, nullptr, nullptr, nullptr, nullptr), -2);

  SInt16 exposures[3] = {};
  ASSERT_EQ(NEGCFPM_GetExposure(99, exposures), 1);
  EXPECT_EQ(exposures[0], 0) << "an index out of range reads entry 0 (the shipped stocks ask for no exposure)";
  EXPECT_EQ(exposures[1], 0);
  FILM_PROFILE_INFO info{};
  EXPECT_EQ(NEGCFPM_CopyProfileInfo(4, &info), 1);
  EXPECT_STREQ(info.secondName, "Color Negative 100");
  EXPECT_EQ(NEGCFPM_CopyProfileInfo(5, &info), 0);

  // The count must still be 5 and not 10: a second start replaces the entries instead of adding to
  // them.
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1) << "restarted without a Term in between";
  EXPECT_EQ(NEGCFPM_GetFilmProfileNumber(), 5);
  NEGCFPM_Term();
  EXPECT_EQ(NEGCFPM_GetExposure(0, exposures), -1);
  EXPECT_EQ(NEGCFPM_CopyProfileInfo(0, &info), 0);
  EXPECT_EQ(NEGCFPM_GetFilmProfileInfo(0, nullptr, nullptr, nullptr, nullptr, nullptr), -1);
}

// A film given to a job brings its names along (the job keeps its film by
// them across runs); another film takes the job's preset off, the same film
// keeps it; an index outside the table leaves the job as it was.
TEST_F(NegFilmProfilesTest, AFilmGivenToAJobBringsItsNames) {
  WriteFive();
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  UISB job = Job(0, 0);
  // Captures the job by reference, so a call reads the names as they are at that moment.
  const auto text = [&job](std::size_t at) { return std::string(reinterpret_cast<const char*>(job.at(at))); };
  std::strcpy(reinterpret_cast<char*>(job.at(uisb::kNamePreset)), "Studio");
  ASSERT_EQ(NEGCFPM_GiveFilmToJob(&job, 0), 1);
  EXPECT_EQ(text(uisb::kNamePreset), "Studio") << "the same film keeps the preset";
  ASSERT_EQ(NEGCFPM_GiveFilmToJob(&job, 1), 1);
  EXPECT_EQ(job.s16(uisb::kNegFilmType), 1);
  EXPECT_EQ(text(uisb::kFilmBrand), "Generic");
  EXPECT_EQ(text(uisb::kFilmType), "Color Negative 400");
  EXPECT_EQ(job.u16(uisb::kFilmSpeed), 400);
  EXPECT_EQ(text(uisb::kNamePreset), "") << "another film takes the preset off";
  // A full copy of the block, so the comparison in the loop catches a change to any byte and not
  // just to the film fields.
  const UISB before = job;
  // These are the nearest indexes on either side of the valid range 0 to 4.
  for (SInt16 outside : {SInt16(-1), SInt16(5)}) {
    EXPECT_EQ(NEGCFPM_GiveFilmToJob(&job, outside), 0) << outside;
    EXPECT_EQ(std::memcmp(job.at(0), before.at(0), sizeof job), 0) << outside;
  }
  EXPECT_EQ(NEGCFPM_GiveFilmToJob(nullptr, 1), 0);
}

TEST_F(NegFilmProfilesTest, FileNamesMatchExactly) {
  // CN100.00N7 is contained in both other names, so a search by substring could return the wrong
  // film.
  WriteFilms({"CN100.00N7", "XCN100.00N7", "CN100.00N7.old.00N7"});
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  // Starts at neither -1 nor a valid index, so the check below shows that a failed search writes
  // -1. This function returns 0 on success, unlike the calls that return 1.
  SInt16 index = 7;
  EXPECT_EQ(NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>("CN100")), -2)
      << "a part of a name matches nothing";
  EXPECT_EQ(index, -1);
  ASSERT_EQ(NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>("XCN100.00N7")), 0);
  EXPECT_EQ(index, 2) << "sorted: CN100.00N7, CN100.00N7.old.00N7, XCN100.00N7";
  const std::string whole = colourtest::ColourDataFolder(root_) + "/CN100.00N7";
  ASSERT_EQ(NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>(whole.c_str())), 0);
  EXPECT_EQ(index, 0);
  EXPECT_EQ(NEGCFPM_GetProfileIndexByFileName(&index, nullptr), -1);
}

TEST_F(NegFilmProfilesTest, ColourProcessProfilesOfTheModel) {
  ASSERT_TRUE(filmdata::WriteShippedSet(colourtest::ColourDataFolder(root_)));
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  const unsigned char *scanner = nullptr, *reference = nullptr;
  NEGCFPM_GetCPProfilePath(&scanner, &reference);
  // The model appears in the file name as four hex digits: 0x1F gives VG001FT.CP and 0x1A3 gives
  // VG01A3T.CP.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(scanner)), colourtest::ColourDataFolder(root_) + "/VG001FT.CP");
  EXPECT_STREQ(reinterpret_cast<const char*>(reference), "") << "no reference profile shipped";
  EXPECT_EQ(NEGCFPM_GetFilmProfileNumber(), SInt16(filmdata::kShippedStocks.size()));
  NEGCFPM_Term();
  // The file is added between NEGCFPM_Term and the next start, so that the start finds it. One
  // byte of content is enough, as these checks concern the path alone.
  root_.WriteFile("Local/Library/Application Support/Korvessa/Color Data/VGREF.CP", "x");
  ASSERT_EQ(NEGCFPM_Init(2, 0x1A3), 1);
  NEGCFPM_GetCPProfilePath(&scanner, &reference);
  EXPECT_STREQ(reinterpret_cast<const char*>(scanner), "") << "VG01A3T.CP is not there";
  NEGCFPM_Term();
  root_.WriteFile("Local/Library/Application Support/Korvessa/Color Data/VG01A3T.CP", "x");
  ASSERT_EQ(NEGCFPM_Init(2, 0x1A3), 1);
  NEGCFPM_GetCPProfilePath(&scanner, &reference);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(scanner)), colourtest::ColourDataFolder(root_) + "/VG01A3T.CP");
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(reference)), colourtest::ColourDataFolder(root_) + "/VGREF.CP");
}

TEST_F(NegFilmProfilesTest, LongPathsAreHeldWhole) {
  // A home folder deep enough that the profile's path passes 255 bytes.
  const std::string deep =
      root_.Join(std::string(60, 'a') + "/" + std::string(60, 'b') + "/" + std::string(60, 'c'));
  // The three folder names with their separators take 182 characters and the fixed tail with the
  // file name another 65, making 247. The test root adds the rest, and the ASSERT_GT below
  // confirms that the total really passes 255.
  const std::string folder = deep + "/Local/Library/Application Support/Korvessa/Color Data";
  jobstest::MakeFolder(folder);
  ASSERT_TRUE(filmdata::WriteBytes(folder + "/" + filmdata::ColorProcessName(kModel), filmdata::ColorProcessImage()));
  setenv("SUITE_HOME", deep.c_str(), 1);
  // The result is kept and asserted only after SUITE_HOME is restored; an ASSERT here would return
  // early and leave the deep home folder set for later tests.
  const SInt16 started = NEGCFPM_Init(2, kModel);
  setenv("SUITE_HOME", root_.path().c_str(), 1);
  ASSERT_EQ(started, 1);
  const unsigned char* scanner = nullptr;
  NEGCFPM_GetCPProfilePath(&scanner, nullptr);
  const std::string expected = folder + "/VG001FT.CP";
  ASSERT_GT(expected.size(), 255u);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(scanner)), expected);
}

TEST_F(NegFilmProfilesTest, JobsShareAFilmOnlyWithTheSameExposure) {
  WriteFive();
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  UIPB prefs = Negative();
  // Five jobs give four records: a and b share film 1 at 0.5, c has film 2, d has film 1 at -0.25,
  // and far falls back to film 0 at 0.0.
  UISB a = Job(1, 0.5), b = Job(1, 0.5), c = Job(2, 0.5), d = Job(1, -0.25), far = Job(99, 0.0);
  for (UISB* job : {&a, &b, &c, &d, &far}) ASSERT_EQ(NEGCFPM_SetNegProfileRef2Job(job, &prefs), 1);
  const NegFPRef shared = a.u32(uisb::kNegProfileRef);
  ASSERT_NE(shared, 0u);
  EXPECT_EQ(b.u32(uisb::kNegProfileRef), shared);
  EXPECT_EQ(NEGCFPM_UseCount(shared), 2);
  EXPECT_NE(c.u32(uisb::kNegProfileRef), shared) << "another film";
  EXPECT_NE(d.u32(uisb::kNegProfileRef), shared) << "another exposure: a table of its own";
  EXPECT_EQ(NEGCFPM_RecordCount(), 4);

  // Each job's table carries its own correction.
  UPOINT plain[32], ownA[32], ownD[32], avg[32], g[32], bl[32];
  // Opens film 1's file separately to get its points without a job's correction. A result above 0
  // is the handle; it is finished once the points are copied out.
  const intptr_t fresh = NEG_Start((colourtest::ColourDataFolder(root_) + "/B400.00N7").c_str(), 8);
  ASSERT_GT(fresh, 0);
  const SInt32 n = NEG_LoadFilmTable(reinterpret_cast<Handle>(fresh), plain, g, bl, avg);
  NEG_Finish(reinterpret_cast<Handle>(fresh));
  ASSERT_EQ(NEG_LoadFilmTable(IDToHandle(shared), ownA, g, bl, avg), n);
  ASSERT_EQ(NEG_LoadFilmTable(IDToHandle(d.u32(uisb::kNegProfileRef)), ownD, g, bl, avg), n);
  bool aMoved = false, dMoved = false;
  // The flags gather differences over all n points, since a correction need not move each point.
  // With n at 0 both flags would stay false and the test would fail.
  for (SInt32 i = 0; i < n; ++i) {
    aMoved |= ownA[i].output != plain[i].output || ownA[i].input != plain[i].input;
    dMoved |= ownD[i].output != plain[i].output || ownD[i].input != plain[i].input;
  }
  EXPECT_TRUE(aMoved);
  EXPECT_TRUE(dMoved);
  // Differing from the plain table is not enough: 0.5 and -0.25 must also give different points.
  EXPECT_NE(std::memcmp(ownA, ownD, sizeof(UPOINT) * std::size_t(n)), 0);

  // The index 99 job uses profile 0.
  UISB zero = Job(0, 0.0);
  // The exposure has to match as well as the film, so this job uses 0.0 like far.
  ASSERT_EQ(NEGCFPM_SetNegProfileRef2Job(&zero, &prefs), 1);
  EXPECT_EQ(zero.u32(uisb::kNegProfileRef), far.u32(uisb::kNegProfileRef));
}

TEST_F(NegFilmProfilesTest, JobsOutsideNegativeFilmOrKeepingTheirReferenceAreLeftAlone) {
  WriteFive();
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  UISB job = Job(0, 0.0);
  UIPB reflective{};
  EXPECT_EQ(NEGCFPM_SetNegProfileRef2Job(&job, &reflective), 1);
  EXPECT_EQ(job.u32(uisb::kNegProfileRef), 0u);
  UIPB prefs = Negative();
  EXPECT_EQ(NEGCFPM_SetNegProfileRef2Job(nullptr, &prefs), 0);
  // 1234 is not a reference the module handed out. With the keep flag set it must survive, and the
  // call still reports success.
  job.set32(uisb::kNegProfileRef, 1234);
  job.setS16(uisb::kKeepNegProfile, 1);
  EXPECT_EQ(NEGCFPM_SetNegProfileRef2Job(&job, &prefs), 1);
  EXPECT_EQ(job.u32(uisb::kNegProfileRef), 1234u);
}

TEST_F(NegFilmProfilesTest, AFailedExposureCorrectionIsReportedNotTrapped) {
  WriteFive();
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  // In place before the failing call, so that its beep can be counted at the end.
  TBUITestSession session;
  UIPB prefs = Negative();
  // Equal film and exposure make the second job land on the first job's record, whose table is
  // finished in between.
  UISB first = Job(0, 0.3), second = Job(0, 0.3);
  ASSERT_EQ(NEGCFPM_SetNegProfileRef2Job(&first, &prefs), 1);
  // The shared table dies under the record (as after a library restart).
  NEG_Finish(IDToHandle(first.u32(uisb::kNegProfileRef)));
  EXPECT_EQ(NEGCFPM_SetNegProfileRef2Job(&second, &prefs), 0);
  EXPECT_EQ(second.u32(uisb::kNegProfileRef), first.u32(uisb::kNegProfileRef)) << "the job keeps its reference";
  EXPECT_EQ(TBUITestCountEffects(kTBEffectBeep), 1u);
}

TEST_F(NegFilmProfilesTest, WithoutFilmProfilesNothingIsRead) {
  ASSERT_EQ(NEGCFPM_Init(2, kModel), 1);
  EXPECT_EQ(NEGCFPM_GetFilmProfileNumber(), 0);
  // The sevens show that a failed call leaves the caller's array untouched.
  SInt16 exposures[3] = {7, 7, 7};
  EXPECT_EQ(NEGCFPM_GetExposure(0, exposures), -1);
  EXPECT_EQ(exposures[0], 7);
  UISB job = Job(0, 0.0);
  UIPB prefs = Negative();
  EXPECT_EQ(NEGCFPM_GetNegFPHandleByUisb(&job), 0u);
  // Having no film to give is not a failure: the call returns 1 and the reference stays 0.
  EXPECT_EQ(NEGCFPM_SetNegProfileRef2Job(&job, &prefs), 1);
  EXPECT_EQ(job.u32(uisb::kNegProfileRef), 0u);
  SInt16 index = 0;
  // An empty table gives -1 here, while a name missing from a filled table gives -2.
  EXPECT_EQ(NEGCFPM_GetProfileIndexByFileName(&index, reinterpret_cast<const unsigned char*>("x")), -1);
}

TEST(NegFilmProfiles, TheCorrectionStubReturnsItsValue) { EXPECT_EQ(NEGCFPM_ExposureCorrection(true, 42), 42); }

}  // namespace
