// SPDX-License-Identifier: GPL-3.0-or-later
// The image-filter host: registration from the maker's filters folder,
// identifiers and searches, the cache of loaded bundles, runs and the
// parameters call, driven with copies of the staged unsharp-mask bundle.
#include <servicore/ImageFilters.h>
#include <servicore/UISB.h>

#include "FrameworkFiles.h"

#include <testsupport/FileModules.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Runs the image-filter host against real bundles copied below a test root: a test installs
// bundles, initialises the host, registers what the folder holds, and then searches, runs or sets
// up filters by identifier. Initialising alone registers nothing, so the tests add filters before
// they look for any. Registrations and loaded bundles belong to the host as a whole and last until
// FM2_Term, which is why it runs after each test.
const std::string kFilters = std::string(testsupport::kSupportBundlesFolder) + "/Filters";

class ImageFiltersTest : public jobstest::JobServicesTest {
 protected:
  // Runs even when a test stops at a failed assertion, so that no registration or loaded bundle
  // reaches the next test.
  void TearDown() override { FM2_Term(); }

  // The staged bundle, copied as <name>.imagefilter; without a display name
  // its information list leaves "CFBundleName" out.
  void AddBundle(const std::string& name, bool named = true) {
    // The staged bundle is installed whatever name is asked for, as the copies are made from it. A
    // test that adds only "A" therefore has two bundles in the folder.
    testsupport::InstallFilter(root_, "Filters", "UnsharpMask");
    if (name == "UnsharpMask") return;
    const std::string from = root_.Join(kFilters + "/UnsharpMask.imagefilter");
    const std::string to = root_.Join(kFilters + "/" + name + ".imagefilter");
    fs::copy(from, to, fs::copy_options::recursive);
    // Only the folder is renamed, so the list must go on naming UnsharpMask as the executable
    // inside the copy.
    std::string plist = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
                        "<key>CFBundleExecutable</key><string>UnsharpMask</string>\n";
    if (named) plist += "<key>CFBundleName</key><string>" + name + " filter</string>\n";
    root_.WriteFile(kFilters + "/" + name + ".imagefilter/Contents/Info.plist", plist + "</dict>\n</plist>\n");
  }

  FSSpec FileOf(const std::string& name) {
    FSSpec spec{};
    EXPECT_EQ(PathToFSSpec(root_.Join(kFilters + "/" + name + ".imagefilter").c_str(), &spec), noErr);
    return spec;
  }

  // Asks the bundle system by path and not the filter host, so the answer is independent of the
  // host's own records. Both references made here are released again, and a bundle that cannot be
  // created counts as not loaded.
  bool Loaded(const std::string& name) {
    const std::string path = root_.Join(kFilters + "/" + name + ".imagefilter");
    CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.c_str()),
                                                           CFIndex(path.size()), true);
    CFBundleRef b = CFBundleCreate(nullptr, url);
    CFRelease(url);
    const bool loaded = b && CFBundleIsExecutableLoaded(b);
    if (b) CFRelease(b);
    return loaded;
  }

  // A 6 by 4 picture with one byte per pixel and no padding, so 24 bytes hold it whole. The areas
  // stay zero for the start call to fill in.
  static FMImageInfo Grey(SInt16 bits = 8, SInt16 format = 0) {
    FMImageInfo info{};
    info.bitsPerPixel = bits;
    info.pixelFormat = format;
    info.width = 6;
    info.height = 4;
    info.inRowBytes = info.outRowBytes = 6;
    return info;
  }
};

TEST_F(ImageFiltersTest, AMissingOrEmptyFolderRegistersNothing) {
  // Before initialisation the count is -1, which sets it apart from the 0 of an initialised host
  // without filters.
  EXPECT_EQ(FM2_GetNumFilters(), -1);
  ASSERT_EQ(FM2_Init(nullptr), 1);
  EXPECT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 0);
  // The folder was absent for the first attempt and is empty for the second; neither counts as a
  // failure of the host.
  fs::create_directories(root_.Join(kFilters));
  EXPECT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 0);
  EXPECT_EQ(FM2_GetNumFilters(), 0);
  EXPECT_EQ(FM2_GetFirstFilter(), 0u);
  EXPECT_EQ(FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr), 0u);
}

TEST_F(ImageFiltersTest, EachBundleIsRegisteredOnceAndNamedByItsInformation) {
  AddBundle("UnsharpMask");
  AddBundle("Plain", false);
  ASSERT_EQ(FM2_Init(nullptr), 1);
  SInt16 change = 0;
  EXPECT_EQ(FM2_AddFiltersInDirectory(nullptr, 0, nullptr, 0, &change), 1);
  EXPECT_EQ(change, -2);
  // Registering the same folder again succeeds, but the count below stays at 2, so a bundle
  // already known is not entered twice.
  EXPECT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
  ASSERT_EQ(FM2_GetNumFilters(), 2);

  const FM2FilterID sharp = FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr);
  const FM2FilterID plain = FM2_FindFilterID(nullptr, "Plain", nullptr);
  ASSERT_NE(sharp, 0u);
  ASSERT_NE(plain, 0u);
  EXPECT_EQ(FM2_FindFilterID(nullptr, "UnsharpMask", nullptr), 0u);  // the display name, not the file's
  FM2FilterInfo info{};
  ASSERT_EQ(FM2_GetFilterInfo(sharp, &info), 1);
  EXPECT_STREQ(info.name, "Unsharp Mask");
  const FSSpec file = FileOf("UnsharpMask");
  EXPECT_EQ(info.file.parID, file.parID);
  // An identifier is not a running index: the number after a valid one is refused although two
  // filters are registered.
  EXPECT_EQ(FM2_GetFilterInfo(sharp + 1, &info), -1);
  EXPECT_EQ(FM2_GetFilterInfo(sharp, nullptr), -1);

  const FM2FilterID first = FM2_GetFirstFilter(), last = FM2_GetNextFilter(first, 1);
  EXPECT_NE(first, last);
  // Steps past either end stop at the end: one forward from the last stays there, and three back
  // from the first does too. Only an unknown starting identifier gives 0.
  EXPECT_EQ(FM2_GetNextFilter(last, 1), last);
  EXPECT_EQ(FM2_GetNextFilter(first, -3), first);
  EXPECT_EQ(FM2_GetNextFilter(last, -1), first);
  EXPECT_EQ(FM2_GetNextFilter(12345, 1), 0u);
}

TEST_F(ImageFiltersTest, AMovedFilterIsFoundByNameAndItsLocationCorrected) {
  AddBundle("UnsharpMask");
  ASSERT_EQ(FM2_Init(nullptr), 1);
  ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
  FSSpec stale = FileOf("UnsharpMask");
  FSSpec folder{};
  ASSERT_EQ(PathToFSSpec(root_.path().c_str(), &folder), noErr);
  // Only the parent folder is made wrong; the file name still matches, and that is what the search
  // falls back on.
  stale.parID = folder.parID;  // where the job last saw it
  FSSpec corrected{};
  const FM2FilterID id = FM2_FindFilterID(&stale, nullptr, &corrected);
  ASSERT_NE(id, 0u);
  EXPECT_EQ(corrected.parID, FileOf("UnsharpMask").parID);
  // The corrected location is optional, and leaving it out does not change which filter is found.
  EXPECT_EQ(FM2_FindFilterID(&stale, nullptr, nullptr), id);
}

TEST_F(ImageFiltersTest, RunsStartContinueAndFinish) {
  AddBundle("UnsharpMask");
  ASSERT_EQ(FM2_Init(nullptr), 1);
  ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
  const FM2FilterID id = FM2_GetFirstFilter();
  std::vector<UInt8> in(24, 7), out(24);

  FMImageInfo info = Grey(9);
  SInt16 result = 99;
  // A depth of 9 bits is refused with run 0. The result word keeps its 99, so callers must judge
  // by the run and not by the result.
  EXPECT_EQ(FM2_Start(id, 0, nullptr, &info, &result), 0u);
  EXPECT_EQ(result, 99);

  info = Grey();
  FM2Run run = FM2_Start(id, 0, nullptr, &info, &result);
  ASSERT_NE(run, 0u);
  EXPECT_EQ(result, 1);
  // The start call filled these areas from the picture's size: 6 wide and 4 high from the origin,
  // all in one piece.
  const LONGRECT whole{0, 0, 6, 4};
  EXPECT_EQ(std::memcmp(&info.filterArea, &whole, sizeof whole), 0);
  EXPECT_EQ(std::memcmp(&info.outArea, &whole, sizeof whole), 0);
  // Copies are passed on because the continue call writes the next wanted area into them.
  LONGRECT inArea = info.inArea, outArea = info.outArea;
  EXPECT_EQ(FM2_Continue(run, in.data(), &inArea, out.data(), &outArea), 1);
  EXPECT_EQ(out, in);  // a flat picture stays flat
  EXPECT_EQ(outArea.bottom, 0);  // nothing more wanted
  EXPECT_EQ(FM2_Finish(run), 1);

  // Run 0 is treated differently by the two calls: continuing answers -1, finishing answers 0.
  EXPECT_EQ(FM2_Continue(0, in.data(), &inArea, out.data(), &outArea), -1);
  EXPECT_EQ(FM2_Finish(0), 0);
  EXPECT_EQ(FM2_Finish(run), 0);  // gone with its finish
}

TEST_F(ImageFiltersTest, FourLoadedBundlesAreKeptForReuse) {
  const char* names[] = {"A", "B", "C", "D", "E"};
  for (const char* n : names) AddBundle(n);
  ASSERT_EQ(FM2_Init(nullptr), 1);
  ASSERT_EQ(FM2_AddFilter(nullptr, nullptr, 0, nullptr), 1);
  for (const char* n : names) {
    FMImageInfo info = Grey();
    // The copies are looked up by display name, such as "A filter". The plain UnsharpMask bundle
    // is registered too but never started, so it takes no place among the loaded ones.
    const FM2Run run = FM2_Start(FM2_FindFilterID(nullptr, (std::string(n) + " filter").c_str(), nullptr), 0,
                                 nullptr, &info, nullptr);
    ASSERT_NE(run, 0u) << n;
    // Each run ends before the next begins, so a bundle found loaded afterwards is being kept for
    // reuse and not held by a run.
    EXPECT_EQ(FM2_Finish(run), 1);
  }
  // The fifth pushed the fourth newest (B) out; the oldest stays.
  EXPECT_TRUE(Loaded("A"));
  // A, B, C and D fill the four places, and E takes the place of B.
  EXPECT_FALSE(Loaded("B"));
  EXPECT_TRUE(Loaded("C") && Loaded("D") && Loaded("E"));
  FM2_Term();
  // Ending the host unloads the kept bundles as well, the oldest and the newest alike.
  EXPECT_FALSE(Loaded("A") || Loaded("E"));
}

TEST_F(ImageFiltersTest, TheParametersCallStoresANewHandleOnly) {
  AddBundle("UnsharpMask");
  ASSERT_EQ(FM2_Init(nullptr), 1);
  UISB block{};
  char globals = 0;
  // An all-zero block names no filter file, and the call answers 0.
  EXPECT_EQ(FM2_SetParameters(reinterpret_cast<char*>(&block), &globals), 0);  // no filter named
  block.setFSSpec(uisb::kFilterSpec, FileOf("UnsharpMask"));
  ASSERT_EQ(FM2_SetParameters(reinterpret_cast<char*>(&block), &globals), 1);
  Handle made = block.blockHandle(kBlockFilterSettings);
  ASSERT_NE(made, nullptr);
  // The block records the size beside the handle, and the two have to agree.
  EXPECT_EQ(block.blockSize(kBlockFilterSettings), GetHandleSize(made));
  ASSERT_EQ(FM2_SetParameters(reinterpret_cast<char*>(&block), &globals), 1);
  // The settings already in the block are used again, so the handle must be the same one; a new
  // one on each call would leave the first without an owner.
  EXPECT_EQ(block.blockHandle(kBlockFilterSettings), made);
  EXPECT_EQ(FM2_SetParameters(reinterpret_cast<char*>(&block), nullptr), 0);
  // The block only carries the handle; disposing it is left to the caller.
  DisposeHandle(made);
}

}  // namespace
