// SPDX-License-Identifier: GPL-3.0-or-later
// The command-API entry against the simulated scanner: the selector table,
// the opening and closing of a run with its private working folder, the
// pixel flavour of delivered bands, the client's progress procedure and the
// whole road of one scan.
#include "CommandAPIFixture.h"
#include "CommandAPIState.h"

#include <servicore/ColorProfiles.h>
#include <servicore/Contexts.h>
#include <servicore/JobDatabase.h>

#include <toolbox/Files.h>

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

namespace capitest {
namespace {

TEST_F(CommandAPITest, SelectorsOutsideTheTablesAreRefused) {
  UInt32 word = 0;
  EXPECT_EQ(0, Call(kCAPIVersion, &word));
  EXPECT_EQ(FourCC("kCaP"), word);
  EXPECT_EQ(kCAPINoBlock, Call(kCAPIVersion));
  for (SInt16 selector : {SInt16(16112), SInt16(16114), SInt16(16002), SInt16(15999)})
    EXPECT_EQ(kAcqBadSelector, Call(selector)) << selector;
  EXPECT_EQ(kCAPINoBlock, Call(kCAPICommand));
  EXPECT_EQ(kCAPIBadCommand, Command(0x409, kActionCurrent));
  EXPECT_EQ(0x7777, Status());  // an unknown command leaves the status alone
}

TEST_F(CommandAPITest, ARunHoldsOneQueuedJobInAPrivateFolderItRemovesOnClose) {
  ASSERT_EQ(0, Open());
  FSSpec folder{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&folder, 0));
  const std::string path = PathOf(folder);
  EXPECT_EQ(0, path.rfind(root_.Join("Library/Caches/"), 0)) << path;
  EXPECT_TRUE(std::filesystem::exists(path + "/.command-api-run"));
  EXPECT_EQ(std::filesystem::perms::owner_all,
            std::filesystem::status(path).permissions() & std::filesystem::perms::all);
  FSSpec current{};
  ASSERT_EQ(noErr, CXMGetCurrentContext(&current));
  EXPECT_EQ(1, CAPIIsRunFolder(&current));
  EXPECT_EQ(1, SJDBGetTotal());
  EXPECT_EQ(0, Call(kCAPICloseRun));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_EQ(fnfErr, CAPIGetCAPIFolder(&folder, 0));
  EXPECT_EQ(0, Call(kCAPICloseRun));  // closing twice is harmless
}

TEST_F(CommandAPITest, OnlyTheFolderTheRunMadeIsEverRemoved) {
  // A user's folder of the plain name and the user's settings context stay.
  const std::string users = root_.Join("Library/Caches/Command API Run");
  root_.WriteFile("Library/Caches/Command API Run/keep.txt", "mine");
  ASSERT_EQ(0, Open());
  FSSpec first{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&first, 0));
  EXPECT_NE(users, PathOf(first));
  // A second folder replaces the first; a marker-less folder is never removed.
  FSSpec second{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&second, 1));
  EXPECT_FALSE(std::filesystem::exists(PathOf(first)));
  std::filesystem::remove(PathOf(second) + "/.command-api-run");
  EXPECT_EQ(0, CAPIIsRunFolder(&second));
  EXPECT_EQ(fnfErr, CAPIRemoveRunFolder());
  EXPECT_TRUE(std::filesystem::exists(PathOf(second)));
  EXPECT_EQ(0, Call(kCAPICloseRun));
  EXPECT_EQ("mine", root_.ReadFile("Library/Caches/Command API Run/keep.txt"));
  std::filesystem::remove_all(PathOf(second));
}

// A cache that cannot hold the folder (here a file in its place) gives way
// to the temporary folder; with neither the run does not open.
TEST_F(CommandAPITest, TheWorkingFolderFallsBackToTheTemporaryFolder) {
  root_.WriteFile("Library/Caches", "not a folder");
  ASSERT_EQ(0, Open());
  FSSpec folder{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&folder, 0));
  EXPECT_EQ(0, PathOf(folder).rfind(root_.Join("tmp/Command API Run-"), 0)) << PathOf(folder);
  EXPECT_EQ(0, Call(kCAPICloseRun));
  EXPECT_FALSE(std::filesystem::exists(PathOf(folder)));

  std::filesystem::remove_all(root_.Join("tmp"));
  root_.WriteFile("tmp", "not a folder either");
  const SInt16 opened = Open();
  EXPECT_NE(0, opened);
  EXPECT_NE(kCAPINoJob, opened);
  EXPECT_EQ(fnfErr, CAPIGetCAPIFolder(&folder, 0));
  EXPECT_EQ(0, Call(kCAPICloseRun));
}

// A run killed before it closed leaves its folder, its marker locked by no
// one: the next run removes it. A live run's folder (its marker locked) and
// a folder without a marker stay.
TEST_F(CommandAPITest, ARunRemovesOnlyTheFoldersKilledRunsLeft) {
  const std::string caches = "Library/Caches/Command API Run-";
  for (const char* left : {"left01", "held01"}) root_.WriteFile(caches + left + "/.command-api-run", "run");
  root_.WriteFile(caches + "mine01/keep.txt", "mine");
  const int held = open(root_.Join(caches + "held01/.command-api-run").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(0, flock(held, LOCK_EX));
  ASSERT_EQ(0, Open());
  EXPECT_FALSE(std::filesystem::exists(root_.Join(caches + "left01")));
  EXPECT_TRUE(std::filesystem::exists(root_.Join(caches + "held01/.command-api-run")));
  EXPECT_EQ("mine", root_.ReadFile(caches + "mine01/keep.txt"));
  // The open run's own marker is held while the run lasts.
  FSSpec folder{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&folder, 0));
  const int own = open((PathOf(folder) + "/.command-api-run").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(own, 0);
  EXPECT_NE(0, flock(own, LOCK_EX | LOCK_NB));
  close(own);
  EXPECT_EQ(0, Call(kCAPICloseRun));
  close(held);
}

// Run folders may lie in a folder other accounts write too (writable by
// all, with the sticky bit): what another account put there is removed
// neither as a folder a killed run left, when it lies inside one, nor as
// the run's own folder, when it came at its name after the run's folder
// went, marker and all. Planting another account's items needs root.
TEST_F(CommandAPITest, AnotherAccountsItemsWhereRunFoldersLieAreNeverRemoved) {
  if (geteuid() != 0) GTEST_SKIP() << "planting another account's items needs root";
  const passwd* nobody = getpwnam("nobody");
  const uid_t other = nobody ? nobody->pw_uid : 65534;
  const std::string left = "Library/Caches/Command API Run-left02/";
  root_.WriteFile(left + ".command-api-run", "run");
  root_.WriteFile(left + "shared/theirs", "theirs");
  ASSERT_EQ(0, chmod(root_.Join(left + "shared").c_str(), 01777));
  ASSERT_EQ(0, chown(root_.Join(left + "shared/theirs").c_str(), other, other));
  ASSERT_EQ(0, chmod(root_.Join("Library/Caches").c_str(), 01777));
  ASSERT_EQ(0, Open());
  EXPECT_EQ("theirs", root_.ReadFile(left + "shared/theirs"));
  EXPECT_FALSE(std::filesystem::exists(root_.Join(left + ".command-api-run")));

  FSSpec folder{};
  ASSERT_EQ(1, CAPIGetCAPIFolder(&folder, 0));
  const std::string path = PathOf(folder), relative = path.substr(root_.path().size() + 1);
  std::filesystem::remove_all(path);
  root_.WriteFile(relative + "/.command-api-run", "theirs");
  for (const std::string& item : {path, path + "/.command-api-run"}) ASSERT_EQ(0, chown(item.c_str(), other, other));
  EXPECT_EQ(fnfErr, CAPIRemoveRunFolder());
  EXPECT_EQ("theirs", root_.ReadFile(relative + "/.command-api-run"));
  EXPECT_EQ(0, Call(kCAPICloseRun));
}

TEST_F(CommandAPITest, StartWithoutAQueuedJobScansNothing) {
  ASSERT_EQ(0, Open());
  SJDBJobID job = SJDBFirst();
  Handle settings = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &settings));
  reinterpret_cast<UISB*>(*settings)->setS16(uisb::kMarked, 0);
  gAIM.scanJobs = 0;
  EXPECT_EQ(0, Call(kCAPIStart));
  EXPECT_EQ(nullptr, AcquireRecordBandData(&rec_));
}

// Progress reported to the client, as the procedure saw it.
std::vector<std::pair<SInt16, UInt32>>& Reports() {
  static std::vector<std::pair<SInt16, UInt32>> reports;
  return reports;
}

TEST_F(CommandAPITest, AClientScansAGreyJobWithItsOwnProgressAndFlavour) {
  ASSERT_EQ(0, Open());
  ASSERT_EQ(0, Command(kScnImageTypeDepth, kActionSet, 1 << 2, 8));
  ASSERT_EQ(0, Command(kIpsPixelFlavor, kActionSet, 2));
  Reports().clear();
  const CAPIProgressProc proc = [](SInt16 message, UInt32 a, UInt32, SInt32 user) -> SInt16 {
    EXPECT_EQ(77, user);
    Reports().push_back({message, a});
    return 1;
  };
  const UInt32 token = TBNewPointerToken(reinterpret_cast<void*>(proc));
  ASSERT_EQ(0, Command(kPrfProgressProc, kActionSet, 0, 0, token, 77));
  ASSERT_EQ(0, Call(kCAPIStart));
  EXPECT_EQ(1, rec_.s16(acquirerecord::kImageMode));
  std::vector<UInt8> image;
  for (int bands = 0; bands < 10; ++bands) {
    ASSERT_EQ(0, Call(kCAPIContinue));
    const auto* band = static_cast<const UInt8*>(AcquireRecordBandData(&rec_));
    if (!band) break;
    const SInt32 rows = rec_.s32(acquirerecord::kRect32 + 8) - rec_.s32(acquirerecord::kRect32);
    for (SInt32 y = 0; y < rows; ++y)
      image.insert(image.end(), band + y * rec_.s32(acquirerecord::kRowBytes),
                   band + y * rec_.s32(acquirerecord::kRowBytes) + 6);
  }
  ASSERT_EQ(30u, image.size());
  // Grey flavour 2: every delivered sample is inverted.
  for (SInt32 y = 0; y < 5; ++y)
    for (SInt32 x = 0; x < 6; ++x) EXPECT_EQ(UInt8(~pipelinetest::FakeInput::Pixel(x, y, 0)), image[y * 6 + x]);
  EXPECT_EQ(0, Call(kCAPIFinish));
  EXPECT_EQ(0, Call(kCAPICloseRun));
  TBReleasePointerToken(token);
  ASSERT_FALSE(Reports().empty());
  EXPECT_EQ(1, Reports().front().first);
  EXPECT_EQ(3, Reports().back().first);
}

// The leak checker sees a profile-set manager whose word is cleared without
// releasing it.
TEST_F(CommandAPITest, FinishReleasesTheProfileSetsBeforeClearingTheirWords) {
  ASSERT_EQ(0, Open());
  ASSERT_EQ(1, CMSM_Init(nullptr));
  const PSGroupRef manager = CMSM_Setup(0);
  ASSERT_NE(0u, manager);
  gAIM.uipb.set32(uipb::kGroupManager, manager);
  EXPECT_EQ(0, Call(kCAPIFinish));
  EXPECT_EQ(0u, gAIM.uipb.u32(uipb::kGroupManager));
  CMSM_Term();
}

TEST_F(CommandAPITest, AProgressAnswerOfCancelStopsTheScan) {
  gCAPIProgBarProc = [](SInt16, UInt32, UInt32, SInt32) -> SInt16 { return kSSEQUserStopErr; };
  T3_CAPI_ProgBar bar;
  bar.setTotalWeight(10);
  EXPECT_EQ(10u, bar.update(25, nullptr, nullptr));  // reports beyond the total report the total
  EXPECT_EQ(1, bar.testAbort(0));
  gCAPIProgBarProc = [](SInt16, UInt32, UInt32, SInt32) -> SInt16 { return 0; };
  T3_CAPI_ProgBar other;
  other.setTotalWeight(10);
  other.update(3, nullptr, nullptr);
  EXPECT_EQ(0, other.testAbort(0));  // only the cancel code stops
  gCAPIProgBarProc = nullptr;
  EXPECT_EQ(5u, other.update(2, nullptr, nullptr));  // without a procedure only the weights move
}

TEST_F(CommandAPITest, EmptyMessageTextsAreNotReported) {
  Reports().clear();
  gCAPIProgBarProc = [](SInt16 message, UInt32 a, UInt32, SInt32) -> SInt16 {
    const auto* text = static_cast<const UInt8*>(TBPointerFromToken(a));
    Reports().push_back({message, text ? text[0] : 0u});
    return 1;
  };
  T3_CAPI_ProgBar bar;
  bar.drawStrings(nullptr, nullptr, reinterpret_cast<ConstStr255Param>("\x00"), nullptr, nullptr);
  bar.drawStrings(nullptr, nullptr, reinterpret_cast<ConstStr255Param>("\x04Scan"), nullptr, nullptr);
  gCAPIProgBarProc = nullptr;
  ASSERT_EQ(1u, Reports().size());
  EXPECT_EQ(4, Reports()[0].first);
  EXPECT_EQ(4u, Reports()[0].second);
}

struct FlavourCase {
  const char* name;
  SInt16 mode, depth, planes, bw, flavour;
  bool inverted;
};

class PixelFlavour : public ::testing::TestWithParam<FlavourCase> {};

// A band wider than 32767 pixels: its 16-bit rectangle is cleared, the
// 32-bit one holds the truth.
TEST_P(PixelFlavour, InvertsWhereTheFlavourAsks) {
  const FlavourCase& c = GetParam();
  constexpr SInt32 kWidth = 40000, kRows = 2;
  const SInt32 rowBytes = c.depth == 1 ? kWidth / 8 : kWidth * (c.depth / 8) * c.planes;
  std::vector<UInt8> band(std::size_t(rowBytes) * kRows, 0x0F);
  AcquireRecord r{};
  r.setS16(acquirerecord::kImageMode, c.mode);
  r.setS16(acquirerecord::kDepth, c.depth);
  r.setS16(acquirerecord::kPlanes, c.planes);
  r.setS32(acquirerecord::kRowBytes, rowBytes);
  const SInt32 rect[4] = {10, 0, 10 + kRows, kWidth};
  for (int i = 0; i < 4; ++i) r.setS32(acquirerecord::kRect32 + 4 * i, rect[i]);
  const UInt32 token = TBNewPointerToken(band.data());
  r.set32(acquirerecord::kData, token);
  gCAPIPixelFlavorBW = c.bw;
  gCAPIPixelFlavor = c.flavour;
  capiHandlePixelFlavor(&r);
  gCAPIPixelFlavorBW = 2;
  gCAPIPixelFlavor = 1;
  TBReleasePointerToken(token);
  const UInt8 want = c.inverted ? 0xF0 : 0x0F;
  EXPECT_EQ(want, band.front());
  EXPECT_EQ(want, band.back());
}

INSTANTIATE_TEST_SUITE_P(
    Bands, PixelFlavour,
    ::testing::Values(FlavourCase{"GreyDefault", 1, 8, 1, 2, 1, false}, FlavourCase{"GreyFlavour2", 1, 8, 1, 2, 2, true},
                      FlavourCase{"Grey16Flavour2", 10, 16, 1, 2, 2, true},
                      FlavourCase{"RGBFlavour2", 3, 8, 3, 2, 2, true},
                      FlavourCase{"BilevelDefault", 0, 1, 1, 2, 1, false},
                      FlavourCase{"BilevelFlavour1", 0, 1, 1, 1, 1, true},
                      FlavourCase{"IndexedNever", 2, 8, 1, 1, 2, false}, FlavourCase{"LabNever", 9, 8, 3, 1, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace capitest
