// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner list over two test engines: searches, sorting, the
// scanner-list file, selection and the queries on the current scanner.
#include "AccessTest.h"

#include <servicore/ScannerAccess.h>
#include <servicore/ServiceHooks.h>

#include <toolbox/Endian.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

namespace accesstest {
namespace {

// Bit 7, the flag for 8 bits per sample. In the answers below it stands in the low byte of a
// little-endian word.
constexpr std::uint16_t kEightBits = 0x80;

// Describes two engines that both have a scanner of model 0x31, one on USB and one on FireWire, so
// that sorting, ordinals and the choice of engine can be told apart. Each test installs the engine
// files it needs itself.
class ScannerListTest : public AccessTest {
 protected:
  // Tests call this a second time after ResetEngines, to describe the same devices to a new start
  // with an empty call record.
  void SetUp() override {
    for (int slot = 0; slot < 2; ++slot) {
      Engine(slot).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {kEightBits, 0}};
      Engine(slot).answers[{kSECmdScannerInfo, kSEOpAvailable}] = {kSEStatusOK, {0x12, 0}};
    }
    Engine(0).name = "Engine A";
    // The first number is the model, the second the engine's reference, the fourth the device
    // identifier, and the last says whether the device opens.
    Engine(0).devices = {EngineDevice{0x31, 0xA1, 1, 11, 3, true}, EngineDevice{0x20, 0xA2, 2, 12, 3, true}};
    Engine(1).name = "Engine B";
    Engine(1).bus = kSEBusFireWire;
    Engine(1).devices = {EngineDevice{0x31, 0xB1, 5, 21, 3, true}};
  }
  std::string ListFile() const { return root_.Join("Library/Preferences/Korvessa Preferences/Scanner List"); }
  // A file that can't be opened yields no bytes, so tests check the size before reading at an
  // offset.
  std::vector<std::uint8_t> FileBytes() const {
    std::ifstream in(ListFile(), std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(ScannerListTest, ScannersAreFoundListedRememberedAndSelected) {
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  // A second start without a stop in between is accepted.
  EXPECT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(3, count);
  const SEM2_SCANNER* list = SEM2_GetScannerList();
  // USB before FireWire, by model within a bus.
  EXPECT_EQ(0x20, list[0].modelCode);
  // Ordinals count scanners of one model through the whole list, across engines and buses: the two
  // 0x31 entries get 0 and 1 although they belong to different engines.
  EXPECT_EQ(0x31, list[1].modelCode);
  EXPECT_EQ(kSEBusUSB, list[1].busKind);
  EXPECT_EQ(kSEBusFireWire, list[2].busKind);
  EXPECT_EQ(0, list[1].ordinal);
  EXPECT_EQ(1, list[2].ordinal);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(kScannerUsable, list[i].status) << i;
    EXPECT_EQ(kEightBits, list[i].depthFlags) << i;
    EXPECT_EQ(0x12, list[i].infoWord) << i;
  }
  EXPECT_STREQ("TestEngineB", list[2].setID);
  EXPECT_EQ(21, list[2].deviceID);
  EXPECT_EQ(-1, SEM2_GetCurrentModelCode());  // nothing open after a search

  // Remembered: one 120-byte entry per scanner, status = its list index.
  const std::vector<std::uint8_t> bytes = FileBytes();
  // A two-byte count, then the entries: 2 + 3 * 120 = 362 bytes. The numbers are big-endian
  // whatever the host.
  ASSERT_EQ(2u + 3 * 120, bytes.size());
  EXPECT_EQ(3, be::GetS16(bytes.data()));
  const std::uint8_t* third = bytes.data() + 2 + 2 * 120;
  EXPECT_EQ(2, be::GetS16(third + ssp::kStatus));
  EXPECT_EQ(0x31, be::GetS16(third + ssp::kModelCode));
  EXPECT_EQ(kSEBusFireWire, be::GetS16(third + ssp::kBusKind));
  EXPECT_EQ(21, be::GetS32(third + ssp::kDeviceID));
  EXPECT_STREQ("Engine B", reinterpret_cast<const char*>(third + ssp::kName));
  // In a stored FSSpec the name follows a 2-byte volume and a 4-byte folder number. Byte 6 is
  // therefore its length, 10 for this name.
  EXPECT_EQ(10, third[ssp::kEngineFile + 6]);  // "EngineB.se"

  // Selected: the FireWire scanner is the second of its model in the list
  // but the first device of its engine.
  ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(2));
  // openDevice is an index into the engine's own devices, not into the scanner list, so list entry
  // 2 opens device 0.
  EXPECT_EQ(0, Engine(1).openDevice);
  EXPECT_EQ(1, IsScanner());
  EXPECT_EQ(2, SEM2_GetCurrentScannerIndex());
  EXPECT_EQ(0x31, GetCurrentModelCode());
  EXPECT_EQ(8, SEM2_GetCurrentScannerDepth());
  // The name comes back as a Pascal string, its length in the first byte and no closing zero to
  // rely on. Results the caller does not want may be null.
  unsigned char name[64] = {};
  SInt16 model = 0, depth = 0;
  EXPECT_EQ(1, SEM2_GetCurrentScannerInfo(name, &model, nullptr, nullptr, nullptr, nullptr, nullptr, &depth));
  EXPECT_EQ(std::string("Engine B"), std::string(reinterpret_cast<char*>(name + 1), name[0]));
  EXPECT_EQ(8, depth);

  // The job services now reach this scanner.
  UInt16 offered = 0;
  EXPECT_TRUE(ScannerOffers(kCapDepth, &offered));
  EXPECT_EQ(kEightBits, offered);
  EXPECT_EQ(0x31, Scanner().GetCurrentModelCode());

  // With three scanners listed, 3 is the first index out of range.
  EXPECT_EQ(kScannerIndexErr, SEM2_SetCurrentScannerByIndex(3));
  EXPECT_EQ(kSEStatusOK, SEM2_UnSetScanner());
  EXPECT_EQ(-1, SEM2_GetCurrentScannerIndex());
}

TEST_F(ScannerListTest, ANewStartAsksOnlyTheRememberedEngines) {
  Install({"EngineA.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(2, count);
  SEM2_Term();

  // Adds the second engine beside the first, after the list was saved. The saved list therefore
  // knows nothing of it.
  Install({"EngineB.se"});
  accessfixtures::ResetEngines();
  SetUp();
  ASSERT_EQ(1, SEM2_Init(nullptr));
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  EXPECT_EQ(2, count);
  // The count alone would not prove this: the new engine must not even be asked while the saved
  // list serves.
  EXPECT_TRUE(Engine(1).calls.empty());
  EXPECT_FALSE(Engine(0).calls.empty());

  // Reopened over the engine folder (as the driver manager does), a search
  // of every engine finds the new one too.
  TermExpertMgr();
  ASSERT_EQ(0, InitExpertMgr());
  SEM2_SCANNER all[kMaxScanners];
  // This form fills the caller's own array and names the search method, so the saved list does not
  // limit it: 2 scanners of the first engine and 1 of the second.
  EXPECT_EQ(1, SEM2_FindAllScanners(kSearchAll, all, &count, 0));
  EXPECT_EQ(3, count);
}

// A list written by another install names that install's engine files: it
// is rebuilt from every engine of the running install, as when none was
// stored, and then names only this install's engines.
TEST_F(ScannerListTest, AListNamingAnotherInstallsEngineIsRebuilt) {
  Install({"EngineA.se", "EngineB.se"});
  const std::string other = root_.Join("Other Install/Scanner_Drivers");
  // A second copy of the same engine file in another folder. Just the path tells the two apart,
  // not the name.
  Install({"EngineB.se"}, other);
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(3, count);
  SEM2_Term();
  FSSpec elsewhere;
  ASSERT_EQ(noErr, PathToFSSpec((other + "/EngineB.se").c_str(), &elsewhere));
  SInt16 err = 0;
  // With 0 the existing list file is opened; ValidationCountsEachEntryOnce passes 1 to create a
  // missing one.
  SSPFileRef ref = NewSSPFileRef(0, &err);
  ASSERT_NE(nullptr, ref);
  SSPData* held = nullptr;
  // The entries are edited in place while held. The order matters: get, change, report the change,
  // release, write the file, then dispose of the reference.
  for (SInt16 i = 0, n = GetSSPData(ref, &held); i < n; ++i)
    if (held[i].s16(ssp::kBusKind) == kSEBusFireWire) TBStoreFSSpec(elsewhere, held[i].at(ssp::kEngineFile));
  ChangedSSPData(ref, held);
  ReleaseSSPData(ref, held);
  ASSERT_EQ(1, UpdateSSPFile(ref));
  DisposeSSPFileRef(ref);

  // Clears the calls of the first start, so that any call to the second engine below comes from
  // the rebuild.
  accessfixtures::ResetEngines();
  SetUp();
  ASSERT_EQ(1, SEM2_Init(nullptr));
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  EXPECT_EQ(3, count);
  EXPECT_FALSE(Engine(1).calls.empty());
  const std::vector<std::uint8_t> bytes = FileBytes();
  ASSERT_EQ(2u + 3 * 120, bytes.size());
  for (int i = 0; i < 3; ++i) {
    FSSpec engine;
    ASSERT_EQ(noErr, TBLoadFSSpec(bytes.data() + 2 + i * 120 + ssp::kEngineFile, &engine));
    std::string path;
    ASSERT_EQ(noErr, FSSpecToPath(&engine, &path));
    // The folder is compared in canonical form, with symbolic links resolved, so that a linked
    // temporary folder does not make equal paths look different.
    EXPECT_EQ(std::filesystem::canonical(EngineFolder()).string(), path.substr(0, path.rfind('/'))) << i;
  }
}

// An engine the list remembers is no longer installed: the list is rebuilt
// without it, and a line says which engine went.
TEST_F(ScannerListTest, AListNamingAnEngineNoLongerInstalledIsRebuiltWithoutIt) {
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(3, count);
  SEM2_Term();
  // Removed between stop and start, so the saved list still names an engine that has gone.
  std::filesystem::remove_all(EngineFolder() + "/EngineB.se");

  accessfixtures::ResetEngines();
  SetUp();
  ASSERT_EQ(1, SEM2_Init(nullptr));
  // Capturing covers just this search, and the text is compared whole, so any other line the
  // search wrote to the error stream would fail the test too.
  testing::internal::CaptureStderr();
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  EXPECT_EQ("Scanner list: the engine EngineB.se is no longer installed; the scanners were searched for again\n",
            testing::internal::GetCapturedStderr());
  EXPECT_EQ(2, count);
  const std::vector<std::uint8_t> bytes = FileBytes();
  // The file is rewritten as well as the list: 2 + 2 * 120 = 242 bytes.
  ASSERT_EQ(2u + 2 * 120, bytes.size());
  EXPECT_EQ(2, be::GetS16(bytes.data()));
}

// Fault mended: a scanner that failed to open was marked usable by the
// depth review.
TEST_F(ScannerListTest, AFailedOpenKeepsItsStatus) {
  // Device 0 is the model 0x31, which sorts after the 0x20, so the failure shows up at list index
  // 1.
  Engine(0).devices[0].opens = false;
  Install({"EngineA.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  SEM2_FindAllScanners(&count, 0);
  ASSERT_EQ(2, count);
  SEM2_SCANNER* list = SEM2_GetScannerList();
  EXPECT_EQ(kScannerOpenFailed, list[1].status);
  EXPECT_EQ(0, list[1].depthFlags);
  // Even at a limit of 16 bits, which refuses no depth here, the review must leave the failed
  // entry's status as it is.
  semReviewScannerListStatus(16, count, list);
  EXPECT_EQ(kScannerOpenFailed, list[1].status);
  EXPECT_EQ(kScannerUsable, list[0].status);
  const std::vector<std::uint8_t> bytes = FileBytes();
  ASSERT_GE(bytes.size(), 2u + 2 * 120);
  // For a usable scanner the stored status is its list index; for this one the failure code is
  // stored in its place.
  EXPECT_EQ(kScannerOpenFailed, be::GetS16(bytes.data() + 2 + 120 + ssp::kStatus));
}

TEST_F(ScannerListTest, NoMoreThanSixteenScannersAreListed) {
  Engine(0).devices.clear();
  Engine(1).devices.clear();
  // Ten scanners for each engine make 20, four more than the list holds.
  for (int i = 0; i < 10; ++i) {
    Engine(0).devices.push_back(EngineDevice{0x31, std::uintptr_t(0xA00 + i), 0, 100 + i, 1, true});
    Engine(1).devices.push_back(EngineDevice{0x40, std::uintptr_t(0xB00 + i), 0, 200 + i, 1, true});
  }
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  // The array has exactly kMaxScanners entries, so a search that went on storing after the
  // sixteenth would write past its end.
  SEM2_SCANNER list[kMaxScanners];
  SInt16 count = 0;
  EXPECT_EQ(1, SEM2_FindAllScanners(kSearchAll, list, &count, 0));
  EXPECT_EQ(kMaxScanners, count);
}

// Fault mended: an entry missing its engine and on the virtual bus was
// counted out twice.
TEST_F(ScannerListTest, ValidationCountsEachEntryOnce) {
  Install({"EngineA.se"});
  SInt16 err = 0;
  SSPFileRef ref = NewSSPFileRef(1, &err);
  ASSERT_NE(nullptr, ref);
  // Creating the file is reported through err although the reference is valid, so callers must
  // look at the reference to see whether the call failed.
  EXPECT_EQ(kSSPCreatedErr, err);
  FSSpec present, missing;
  ASSERT_EQ(noErr, PathToFSSpec((EngineFolder() + "/EngineA.se").c_str(), &present));
  // The result is not asserted because no such file exists; what is needed is the spec that names
  // it.
  PathToFSSpec((EngineFolder() + "/Gone.se").c_str(), &missing);
  SSPData entries[3] = {};
  const FSSpec* files[3] = {&missing, &present, &missing};
  // Entry 0 has two reasons to be left out, a missing engine and the virtual bus, while entry 2
  // has one. The valid count must be 3 - 2 = 1; counting entry 0 twice would give 0.
  const SInt16 buses[3] = {kSEBusVirtual, kSEBusUSB, kSEBusUSB};
  for (int i = 0; i < 3; ++i) {
    TBStoreFSSpec(*files[i], entries[i].at(ssp::kEngineFile));
    entries[i].setS16(ssp::kBusKind, buses[i]);
  }
  EXPECT_EQ(3, AppendSSPData(ref, nullptr, entries, 3, nullptr));
  EXPECT_EQ(1, ValidateSSPEntries(ref));
  SSPData* held = nullptr;
  // Validation marks entries and leaves them in place, so all three are still there to be read.
  ASSERT_EQ(3, GetSSPData(ref, &held));
  EXPECT_EQ(kSSPEngineMissing, held[0].s16(ssp::kStatus));
  EXPECT_EQ(kSSPEngineMissing, held[2].s16(ssp::kStatus));
  EXPECT_EQ(0, held[1].s16(ssp::kStatus));
  // The position has to be the pointer that GetSSPData handed out. One entry further on is
  // refused, even though it lies within the held data.
  EXPECT_EQ(kSSPNotHeldErr, AppendSSPData(ref, held + 1, entries, 1, nullptr));
  // Takes one entry out at index 0 and returns how many remain. The other entry with a missing
  // engine stays and is written to the file.
  EXPECT_EQ(2, RemoveItemsFromSPP(ref, held, 0, 1));
  ReleaseSSPData(ref, held);
  EXPECT_EQ(1, UpdateSSPFile(ref));
  DisposeSSPFileRef(ref);
  const std::vector<std::uint8_t> bytes = FileBytes();
  ASSERT_EQ(2u + 2 * 120, bytes.size());
  EXPECT_EQ(2, be::GetS16(bytes.data()));
}

TEST_F(ScannerListTest, AFileClaimingMoreEntriesThanItHoldsIsReadAsFarAsItGoes) {
  // The count reads 0x7FFF, or 32767, but 130 bytes follow: one whole entry of 120 and 10 bytes
  // over, which are dropped.
  root_.WriteFile("Library/Preferences/Korvessa Preferences/Scanner List", std::string("\x7F\xFF", 2) + std::string(130, '\0'));
  SInt16 err = 0;
  SSPFileRef ref = NewSSPFileRef(0, &err);
  ASSERT_NE(nullptr, ref);
  SSPData* held = nullptr;
  EXPECT_EQ(1, GetSSPData(ref, &held));
  ReleaseSSPData(ref, held);
  DisposeSSPFileRef(ref);
}

TEST_F(ScannerListTest, RebuildReselectsTheScannerInUseAndRefusesDeepOnesOnAnEightBitSystem) {
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(2));
  // Takes the greatest depth of the scanners listed now, 8 bits, as the limit. It has to run
  // before the engine's answer changes, or the deeper scanner would raise the limit itself.
  SEM2_DoMaxDepthFromScannerChain();
  ASSERT_EQ(8, SEM2_GetMaxScannerDepth());
  // Static so that the hook, a plain function pointer, can reach it. The hook counts just the
  // depth refusals, not other messages.
  static int alerts = 0;
  ServiceHooks hooks{};
  hooks.ErrorMessage = [](SInt32, SInt16, SInt16, SInt16 error, SInt16) -> Boolean {
    alerts += error == kScannerDepthRefusedErr;
    return true;
  };
  SetServiceHooks(&hooks);
  // The FireWire scanner now offers 16 bits as well as 8 (0x8080), which is above the limit.
  Engine(1).answers[{kSECmdDepth, kSEOpAvailable}] = {kSEStatusOK, {0x80, 0x80}};
  EXPECT_EQ(noErr, SEM2_RebuildScannerList(kSearchAll, &count));
  // The hooks live in this test's frame, so they are taken out as soon as the rebuild is over.
  SetServiceHooks(nullptr);
  EXPECT_EQ(3, count);
  EXPECT_EQ(1, alerts);
  // A refused scanner stays in the list with its status changed, and the one that was in use is
  // selected again all the same.
  EXPECT_EQ(kScannerDepthRefused, SEM2_GetScannerList()[2].status);
  EXPECT_EQ(kScannerUsable, SEM2_GetScannerList()[0].status);
  EXPECT_EQ(2, SEM2_GetCurrentScannerIndex());
  EXPECT_EQ(0x31, GetCurrentModelCode());
}

// Engines that make new device references at every search: the entry of
// the second engine's scanner is second of its model (ordinal 1) but its
// engine's only device; it opens, and a new start finds it again, by its
// identifier.
TEST_F(ScannerListTest, FreshReferencesStillOpenAndFindTheListedDevice) {
  Engine(0).devices = {EngineDevice{0x31, 0xA1, 0, 11, 3, true}};
  // With both scanners on USB and of one model, bus and model no longer separate them.
  Engine(1).bus = kSEBusUSB;
  Engine(1).devices = {EngineDevice{0x31, 0xB1, 0, 21, 3, true}};
  for (int slot = 0; slot < 2; ++slot)
    Engine(slot).onCommand = [slot](const ECDB& b) {
      // Each such query moves the reference on, 0xB1 to 0x1B1 and so forth, so a reference kept
      // from an earlier search matches nothing. The slot is captured by value because the hook
      // outlives the loop.
      if (b.code == kSECmdInfo2) Engine(slot).devices[0].ref += 0x100;
    };
  Install({"EngineA.se", "EngineB.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(2, count);
  ASSERT_EQ(21, SEM2_GetScannerList()[1].deviceID);
  EXPECT_EQ(1, SEM2_GetScannerList()[1].ordinal);
  ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(1));
  // Using the ordinal 1 as a device index would go past the engine's single device.
  EXPECT_EQ(0, Engine(1).openDevice);
  EXPECT_EQ(kSEStatusOK, SEM2_UnSetScanner());

  SEM2_Term();
  ASSERT_EQ(1, SEM2_Init(nullptr));
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(2, count) << "both saved scanners are found";
  EXPECT_EQ(21, SEM2_GetScannerList()[1].deviceID);
  ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(1));
  EXPECT_EQ(0, Engine(1).openDevice);
}

// An engine that makes new device references at every search may give one
// scanner the number another one had in the search before (the engine's
// references are addresses it frees and the allocator hands out again):
// each entry still opens its own device, the one with its identifier.
TEST_F(ScannerListTest, AReferenceAnotherScannerHadBeforeDoesNotOpenThatScanner) {
  Engine(0).devices = {EngineDevice{0x31, 0xA1, 0, 11, 3, true}, EngineDevice{0x31, 0xA2, 0, 12, 3, true}};
  Engine(0).onCommand = [](const ECDB& b) {
    // The two references change places at each query: 0xA1 means device 11 at one time and device
    // 12 at the next. Opening by a remembered reference would succeed, but on the wrong scanner.
    if (b.code == kSECmdInfo2) std::swap(Engine(0).devices[0].ref, Engine(0).devices[1].ref);
  };
  Install({"EngineA.se"});
  ASSERT_EQ(1, SEM2_Init(nullptr));
  SInt16 count = 0;
  ASSERT_EQ(1, SEM2_FindAllScanners(&count, 0));
  ASSERT_EQ(2, count);
  // Going back to 0 shows that opening the other entry in between does not upset the first.
  for (SInt16 index : {0, 1, 0}) {
    SCOPED_TRACE(index);
    ASSERT_EQ(1, SEM2_SetCurrentScannerByIndex(index));
    // The expected device follows from the identifier, since the order of the list need not be
    // that of the engine's devices.
    EXPECT_EQ(SEM2_GetScannerList()[index].deviceID == 11 ? 0 : 1, Engine(0).openDevice);
    EXPECT_EQ(kSEStatusOK, SEM2_UnSetScanner());
  }
}

TEST(ScannerSort, ScannersOfOneModelGetRunningOrdinals) {
  SEM2_SCANNER list[4] = {};
  const SInt16 models[4] = {0x31, 0x20, 0x31, 0x31};
  for (int i = 0; i < 4; ++i) {
    std::strcpy(list[i].setID, "E");
    list[i].busKind = kSEBusUSB;
    list[i].modelCode = models[i];
    // Identifiers fall as the index rises, 10, 9, 8, 7, so the input order is wrong for the sort.
    // The three 0x31 scanners end up as 7, 8, 10 with ordinals 0, 1, 2.
    list[i].deviceID = 10 - i;
  }
  sortScannerList(list, 4);
  EXPECT_EQ(0x20, list[0].modelCode);
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(0x31, list[i].modelCode);
    EXPECT_EQ(i - 1, list[i].ordinal);
  }
  EXPECT_EQ(7, list[1].deviceID);
  EXPECT_EQ(10, list[3].deviceID);
}

TEST(ScannerSort, MaximumDepthOfAChain) {
  SEM2_SCANNER list[2] = {};
  list[0].depthFlags = 0x80;
  // Adds bit 11 to the 8-bit flag. The chain's depth then comes out as 16, not 12.
  list[1].depthFlags = 0x0880;
  SInt16 depth = 0;
  // The count limits what is looked at: with 1, the deeper second entry plays no part.
  SEM2_DoMaxDepthFromScannerChain(1, list, &depth);
  EXPECT_EQ(8, depth);
  SEM2_DoMaxDepthFromScannerChain(2, list, &depth);
  EXPECT_EQ(16, depth);
  // At a limit of 8 the second scanner is refused for its extra depth, although it offers 8 bits
  // too.
  semReviewScannerListStatus(8, 2, list);
  EXPECT_EQ(kScannerUsable, list[0].status);
  EXPECT_EQ(kScannerDepthRefused, list[1].status);
}

TEST(ScannerSort, TheGlobalListTakesACopyAndKeepsItsSixteenEntries) {
  SEM2_SCANNER list[20] = {};
  // Each model code gives away its index, so 0x10A below can only have come from entry 10.
  for (int i = 0; i < 20; ++i) list[i].modelCode = SInt16(0x100 + i);
  semSetGlobalgScannerList(list, 5);
  semSetGlobalgScannerList(list + 10, 2);
  EXPECT_EQ(2, gScannerNumber);
  const SEM2_SCANNER* global = SEM2_GetScannerList();
  EXPECT_EQ(0x10A, global[0].modelCode);
  EXPECT_EQ(0x10B, global[1].modelCode);
  EXPECT_EQ(0, global[2].modelCode);  // what the longer list left is cleared
  list[10].modelCode = 0;
  EXPECT_EQ(0x10A, global[0].modelCode);  // a copy, not the caller's entries
  // Counts outside the range are brought into it: -1 becomes 0 and 20 becomes 16.
  const struct {
    SInt16 given, kept;
  } counts[] = {{-1, 0}, {16, 16}, {20, 16}};
  for (const auto& c : counts) {
    semSetGlobalgScannerList(list, c.given);
    EXPECT_EQ(c.kept, gScannerNumber) << c.given;
  }
  // Entry 15 is the last that fits; the caller's entries 16 to 19 are not taken over.
  EXPECT_EQ(0x10F, global[15].modelCode);
  // The list is global, so it is emptied here to keep these entries from reaching later tests.
  semSetGlobalgScannerList(list, 0);
}

}  // namespace
}  // namespace accesstest
