// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/ColorSync.h>

#include <testsupport/ProfileFiles.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

using testsupport::kProfilesFolder;

// The tests drive the ColorSync calls against profile files written under the fixture's root_.
// Location turns a root-relative path into a file-based location, and Open hands that to
// CMOpenProfile, so a test writes its file first and then opens it. A reference that opens is
// closed by the test itself. The walk tests open nothing: they pass a Seen through refCon, and
// Collect fills it and decides when to stop.
class ColorSyncTest : public testsupport::TempRootTest {
 protected:
  std::string InFolder(const std::string& name) const { return std::string(kProfilesFolder) + "/" + name; }

  // The result of PathToFSSpec is dropped here, so a path that names no file is reported by
  // CMOpenProfile instead. The memset leaves no stray bytes in the parts of the union that are not
  // set.
  CMProfileLocation Location(const std::string& relative) const {
    CMProfileLocation loc;
    std::memset(&loc, 0, sizeof loc);
    loc.locType = cmFileBasedProfile;
    PathToFSSpec(root_.Join(relative).c_str(), &loc.u.fileLoc.spec);
    return loc;
  }

  CMError Open(const std::string& relative, CMProfileRef* ref) const {
    const CMProfileLocation loc = Location(relative);
    return CMOpenProfile(ref, &loc);
  }
};

// A Pascal string keeps its length in the first byte and has no terminator, so the length has to
// be passed to std::string.
std::string Text(const unsigned char* pascal) { return std::string(reinterpret_cast<const char*>(pascal + 1), pascal[0]); }

TEST_F(ColorSyncTest, HeaderAndDescriptionOfAScannerProfile) {
  testsupport::WriteProfile(root_, InFolder("VG35TK.PF"), profilegen::ScannerProfile(0x35, true));
  CMProfileRef ref = 0;
  ASSERT_EQ(Open(InFolder("VG35TK.PF"), &ref), noErr);
  CM2Header h;
  ASSERT_EQ(CMGetProfileHeader(ref, &h), noErr);
  EXPECT_EQ(h.profileClass, cmInputClass);
  EXPECT_EQ(h.dataColorSpace, cmRGBData);
  EXPECT_EQ(h.CS2profileSignature, FourCC("acsp"));
  // The ICC version is packed by digits: 04 is the major number and the next nibble, 3, the minor,
  // giving 4.3.
  EXPECT_EQ(h.profileVersion, 0x04300000u);
  EXPECT_EQ(h.deviceModel, 0x35u);
  EXPECT_EQ(h.deviceAttributes[0], 0u);
  // The 64-bit attributes arrive as two words, high word first, so the transparency bit shows up
  // in the second.
  EXPECT_EQ(h.deviceAttributes[1], UInt32(cmTransparent));
  EXPECT_EQ(h.dateTime.year, profilegen::kYear);
  EXPECT_EQ(h.dateTime.month, profilegen::kMonth);
  EXPECT_EQ(h.dateTime.dayOfTheMonth, profilegen::kDay);
  Str255 name;
  // smRoman is 0, so starting from -1 proves that the call stored the code.
  ScriptCode code = -1;
  ASSERT_EQ(CMGetScriptProfileDescription(ref, name, &code), noErr);
  EXPECT_EQ(Text(name), "Scanner 35 transparency");
  EXPECT_EQ(code, smRoman);
  CMProfileLocation where;
  ASSERT_EQ(CMGetProfileLocation(ref, &where), noErr);
  EXPECT_EQ(where.locType, cmFileBasedProfile);
  EXPECT_EQ(Text(where.u.fileLoc.spec.name), "VG35TK.PF");
  EXPECT_EQ(CMCloseProfile(ref), noErr);
  EXPECT_EQ(CMGetProfileHeader(ref, &h), paramErr);  // closed references are refused
  EXPECT_EQ(CMCloseProfile(ref), paramErr);
}

// A description in Unicode comes out in the system's 8-bit text.
TEST_F(ColorSyncTest, UnicodeDescriptionBecomesSystemText) {
  cmsHPROFILE h = cmsCreate_sRGBProfile();
  cmsMLU* mlu = cmsMLUalloc(nullptr, 1);
  cmsMLUsetWide(mlu, "en", "US", L"Caf\u00e9 \u2603");
  cmsWriteTag(h, cmsSigProfileDescriptionTag, mlu);
  cmsMLUfree(mlu);
  cmsUInt32Number size = 0;
  // With a null buffer LittleCMS only reports the size needed; the second call writes the bytes.
  cmsSaveProfileToMem(h, nullptr, &size);
  profilegen::Bytes bytes(size);
  cmsSaveProfileToMem(h, bytes.data(), &size);
  cmsCloseProfile(h);
  testsupport::WriteProfile(root_, "u.icc", bytes);
  CMProfileRef ref = 0;
  ASSERT_EQ(Open("u.icc", &ref), noErr);
  Str255 name;
  ASSERT_EQ(CMGetScriptProfileDescription(ref, name, nullptr), noErr);
  // The e acute is 0x8E in Mac Roman, while the snowman has no place there and becomes a question
  // mark.
  EXPECT_EQ(Text(name), "Caf\x8E ?");
  CMCloseProfile(ref);
}

// Damaged files: each is refused with a code, never read past its end.
TEST_F(ColorSyncTest, DamagedFilesAreRefused) {
  const profilegen::Bytes good = profilegen::SRGBProfile();
  // Works on a fresh copy of the good profile, so each case carries one damaged field. Values are
  // stored big-endian, as ICC files hold them.
  auto patched = [&](std::size_t offset, UInt32 value) {
    profilegen::Bytes b = good;
    be::Put32(b.data() + offset, value);
    return b;
  };
  // An ICC file has a 128-byte header, a tag count at 128, then 12-byte entries from 132:
  // signature, offset, size. The first tag's offset is therefore at 132 + 4 and its size at 132 +
  // 8.
  const UInt32 firstTagOffset = be::Get32(good.data() + 132 + 4);
  // The patched tag count of 0x10000000 would need 3,221,225,472 bytes of entries, far more than
  // the file has.
  const struct {
    const char* what;
    profilegen::Bytes bytes;
    CMError expected;
  } cases[] = {
      {"shorter than a header", profilegen::Bytes(good.begin(), good.begin() + 100), cmProfileError},
      {"cut inside its tags", profilegen::Bytes(good.begin(), good.begin() + 300), cmProfileError},
      {"no profile signature", patched(36, FourCC("xxxx")), cmProfileError},
      {"declared size too small", patched(0, 100), cmProfileError},
      {"tag count past the end", patched(128, 0x10000000), cmProfileError},
      {"tag past the end", patched(132 + 8, UInt32(good.size())), cmProfileError},
      {"tag offset inside the header", patched(132 + 4, 16), cmProfileError},
      {"empty file", profilegen::Bytes(), cmProfileError},
  };
  // The "tag past the end" case sets the first tag's size to the whole file's length, which
  // overruns only because its offset is above zero.
  ASSERT_GT(firstTagOffset, 132u);
  for (const auto& c : cases) {
    root_.WriteFile("bad.icc", std::string(c.bytes.begin(), c.bytes.end()));
    CMProfileRef ref = 0;
    EXPECT_EQ(Open("bad.icc", &ref), c.expected) << c.what;
    EXPECT_EQ(ref, 0) << c.what;
  }
  CMProfileRef ref = 0;
  EXPECT_EQ(Open("missing.icc", &ref), fnfErr);
  CMProfileLocation none;
  std::memset(&none, 0, sizeof none);
  EXPECT_EQ(CMOpenProfile(&ref, &none), cmInvalidProfileLocation);
}

TEST_F(ColorSyncTest, ADescriptionThatIsNotTextIsNotFound) {
  profilegen::Bytes bytes = profilegen::SRGBProfile();
  const UInt32 count = be::Get32(bytes.data() + 128);
  for (UInt32 i = 0; i < count; ++i) {
    unsigned char* entry = bytes.data() + 132 + 12 * i;
    // The first four bytes of a tag's data name its type. Changing only those leaves the tag table
    // valid, so the profile still opens and just the description lookup fails.
    if (be::Get32(entry) == FourCC("desc")) be::Put32(bytes.data() + be::Get32(entry + 4), FourCC("XYZ "));
  }
  testsupport::WriteProfile(root_, "x.icc", bytes);
  CMProfileRef ref = 0;
  ASSERT_EQ(Open("x.icc", &ref), noErr);
  Str255 name;
  EXPECT_EQ(CMGetScriptProfileDescription(ref, name, nullptr), cmElementTagNotFound);
  CMCloseProfile(ref);
}

struct Seen {
  std::vector<std::string> names;
  std::vector<OSType> classes;
  OSErr stopAfter = 0;  // stop with 7 after this many; 0 never
};

OSErr Collect(CMProfileIterateData* data, void* refCon) {
  auto* seen = static_cast<Seen*>(refCon);
  seen->names.push_back(Text(data->location.u.fileLoc.spec.name));
  seen->classes.push_back(data->header.profileClass);
  EXPECT_EQ(data->location.locType, cmFileBasedProfile);
  // With stopAfter at 3 the first two calls return 0 and the third returns 7; at 0 the test
  // short-circuits and the walk runs to its end.
  return seen->stopAfter && OSErr(seen->names.size()) == seen->stopAfter ? 7 : 0;
}

// The walk covers the profiles folder and its sub-folders, in catalog
// order, and passes over what is not a profile.
TEST_F(ColorSyncTest, WalkVisitsEveryProfileOfTheFolders) {
  testsupport::InstallProfiles(root_);
  testsupport::WriteProfile(root_, InFolder("More/Inner.icc"), profilegen::DisplayProfile());
  root_.WriteFile(InFolder("ReadMe.txt"), "not a profile");
  Seen seen;
  UInt32 count = 0;
  ASSERT_EQ(CMIterateColorSyncFolder(NewCMProfileIterateUPP(Collect), nullptr, &count, &seen), noErr);
  const std::size_t installed = profilegen::InstalledProfiles().size();
  // The extra one is Inner.icc in the sub-folder; ReadMe.txt must not be counted.
  EXPECT_EQ(count, installed + 1);
  ASSERT_EQ(seen.names.size(), installed + 1);
  EXPECT_EQ(seen.names.front(), "Display.PF");
  EXPECT_NE(std::find(seen.names.begin(), seen.names.end(), "Inner.icc"), seen.names.end());
  EXPECT_EQ(std::find(seen.names.begin(), seen.names.end(), "ReadMe.txt"), seen.names.end());
}

TEST_F(ColorSyncTest, ACallbackResultStopsTheWalk) {
  testsupport::InstallProfiles(root_);
  Seen seen;
  seen.stopAfter = 3;
  UInt32 count = 0;
  EXPECT_EQ(CMIterateColorSyncFolder(Collect, nullptr, &count, &seen), 7);
  EXPECT_EQ(seen.names.size(), 3u);
  // The profile at which the callback stopped is included in the count.
  EXPECT_EQ(count, 3u);
  EXPECT_EQ(CMIterateColorSyncFolder(nullptr, nullptr, nullptr, nullptr), paramErr);
}

TEST_F(ColorSyncTest, FolderSpecIsTheSystemProfilesFolder) {
  SInt16 v = 0;
  SInt32 dir = 0;
  // This has to run before the creating call below, while the folder does not exist yet.
  EXPECT_EQ(CMGetColorSyncFolderSpec(kOnSystemDisk, kDontCreateFolder, &v, &dir), fnfErr);
  ASSERT_EQ(CMGetColorSyncFolderSpec(kOnSystemDisk, kCreateFolder, &v, &dir), noErr);
  FSSpec spec;
  ASSERT_EQ(PathToFSSpec(root_.Join(kProfilesFolder).c_str(), &spec), noErr);
  SInt16 v2;
  SInt32 dir2;
  ASSERT_EQ(FindFolder(kOnSystemDisk, kColorSyncProfilesFolderType, kDontCreateFolder, &v2, &dir2), noErr);
  EXPECT_EQ(dir, dir2);
  EXPECT_EQ(Text(spec.name), "Profiles");
}

TEST_F(ColorSyncTest, DefaultDisplayProfile) {
  CMProfileRef ref = 0;
  EXPECT_EQ(CMGetDefaultProfileByUse(cmDisplayUse, &ref), cmProfileNotFound);
  EXPECT_EQ(CMGetDefaultProfileByUse(FourCC("outp"), &ref), paramErr);
  // Without Display.PF: the first monitor RGB profile of the walk.
  testsupport::WriteProfile(root_, InFolder("A-Scanner.PF"), profilegen::ScannerProfile(1, false));
  // A-Scanner.PF comes earlier in the walk but is an input profile, so it must be passed over.
  testsupport::WriteProfile(root_, InFolder("B-Web.PF"), profilegen::SRGBProfile());
  ASSERT_EQ(CMGetDefaultProfileByUse(cmDisplayUse, &ref), noErr);
  CMProfileLocation where;
  CMGetProfileLocation(ref, &where);
  EXPECT_EQ(Text(where.u.fileLoc.spec.name), "B-Web.PF");
  CMCloseProfile(ref);
  // Display.PF sorts after B-Web.PF, so getting it next shows that the name outranks walk order
  // and that the choice is made anew on each call.
  testsupport::WriteProfile(root_, InFolder("Display.PF"), profilegen::DisplayProfile());
  ASSERT_EQ(CMGetDefaultProfileByUse(cmDisplayUse, &ref), noErr);
  CMGetProfileLocation(ref, &where);
  EXPECT_EQ(Text(where.u.fileLoc.spec.name), "Display.PF");
  CMCloseProfile(ref);
}

}  // namespace
