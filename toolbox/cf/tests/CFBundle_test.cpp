// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CFBundle.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using AddProc = int (*)(int, int);
using FlagProc = int (*)();

// The caller owns the URL and must release it. The path goes in with its length, so no terminator
// is counted.
CFURLRef URL(const std::string& path, bool isDirectory = true) {
  return CFURLCreateFromFileSystemRepresentation(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(path.data()),
                                                 CFIndex(path.size()), isDirectory);
}

std::string PathOf(CFURLRef url) {
  UInt8 buffer[1024];
  const bool ok = CFURLGetFileSystemRepresentation(url, true, buffer, sizeof buffer);
  CFRelease(url);
  return ok ? reinterpret_cast<char*>(buffer) : "<none>";
}

// Unlike PathOf, this releases nothing: it is given strings lent by Get calls. Taking CFTypeRef
// lets a value from the information dictionary be passed without a cast at the call.
std::string Text(CFTypeRef s) {
  char buffer[256];
  return CFStringGetCString(static_cast<CFStringRef>(s), buffer, sizeof buffer, kCFStringEncodingUTF8) ? buffer
                                                                                                        : "<none>";
}

// The executable is named explicitly, so a copy installed under another folder name, such as
// Kept.bundle, still finds Contents/MacOS/TestPlugin.
std::string InfoWithIdentifier(const char* identifier) {
  return std::string("<plist version=\"1.0\"><dict><key>CFBundleIdentifier</key><string>") + identifier +
         "</string><key>CFBundleExecutable</key><string>TestPlugin</string></dict></plist>";
}

// Gives each test its own temporary root and fresh copies of the built plug-in, so a test may
// rewrite or delete files in a bundle without touching the build tree.
class CFBundleTest : public testsupport::TempRootTest {
 protected:
  // A copy of the test bundle at relative (below the temporary root).
  std::string Install(const std::string& relative) {
    const std::string to = root_.Join(relative);
    // The copy creates the bundle folder itself but not the folders above it, so these must exist
    // first.
    fs::create_directories(fs::path(to).parent_path());
    fs::copy(testsupport::BuildPath(TEST_BUNDLE), to, fs::copy_options::recursive);
    return to;
  }
  CFBundleRef Create(const std::string& path) {
    CFURLRef url = URL(path);
    CFBundleRef b = CFBundleCreate(kCFAllocatorDefault, url);
    // The bundle no longer needs the caller's URL once created. The returned reference is the
    // caller's to release, and is null when the folder is missing.
    CFRelease(url);
    return b;
  }
};

TEST_F(CFBundleTest, InformationAndLocations) {
  const std::string path = Install("Plugins/TestPlugin.bundle");
  CFBundleRef b = Create(path);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(Text(CFBundleGetIdentifier(b)), "org.scannersuite.test.plugin");
  EXPECT_EQ(Text(CFBundleGetValueForInfoDictionaryKey(b, CFSTR("CFBundleName"))), "Test Plug-in");
  SInt16 modes = 0;
  // The result is true only when the value fits SInt16 without loss, so this checks the conversion
  // as well as the number.
  EXPECT_TRUE(CFNumberGetValue(
      static_cast<CFNumberRef>(CFDictionaryGetValue(CFBundleGetInfoDictionary(b), CFSTR("IEFM_ImageModes"))),
      kCFNumberSInt16Type, &modes));
  EXPECT_EQ(modes, 6);
  EXPECT_EQ(PathOf(CFBundleCopyBundleURL(b)), path);
  EXPECT_EQ(PathOf(CFBundleCopyExecutableURL(b)), path + "/Contents/MacOS/TestPlugin");
  EXPECT_EQ(PathOf(CFBundleCopyResourcesDirectoryURL(b)), path + "/Contents/Resources");
  CFRelease(b);
}

TEST_F(CFBundleTest, OneObjectPerFolder) {
  const std::string path = Install("Plugins/TestPlugin.bundle");
  CFBundleRef a = Create(path);
  // The trailing slash spells the same folder differently; the lookup of existing bundles must not
  // be misled by it.
  CFBundleRef b = Create(path + "/");
  EXPECT_EQ(a, b);
  // Both Create calls returned a reference to the one object, hence two, and both must be released
  // below.
  EXPECT_EQ(CFGetRetainCount(a), 2);
  CFRelease(a);
  CFRelease(b);
  EXPECT_EQ(Create(root_.Join("missing.bundle")), nullptr);
}

TEST_F(CFBundleTest, EntriesAreFoundByNameAndKind) {
  CFBundleRef b = Create(Install("Plugins/TestPlugin.bundle"));
  ASSERT_TRUE(CFBundleLoadExecutable(b));
  EXPECT_TRUE(CFBundleIsExecutableLoaded(b));

  auto add = reinterpret_cast<AddProc>(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_add")));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);
  auto* counter = static_cast<int*>(CFBundleGetDataPointerForName(b, CFSTR("plugin_counter")));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(*counter, 5);
  // Lookups are separated by kind: a data symbol asked for as a function gives null, and so does
  // the reverse on the next line.
  EXPECT_EQ(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_counter")), nullptr);
  EXPECT_EQ(CFBundleGetDataPointerForName(b, CFSTR("plugin_add")), nullptr);
  EXPECT_EQ(CFBundleGetFunctionPointerForName(b, CFSTR("ENTRYPOINT1")), nullptr);
  // malloc belongs to the C library, not to the plug-in. Null here shows that the search stops at
  // the executable's own exports and does not go on to its dependencies.
  EXPECT_EQ(CFBundleGetFunctionPointerForName(b, CFSTR("malloc")), nullptr);

  auto findsItself = reinterpret_cast<FlagProc>(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_finds_itself")));
  ASSERT_NE(findsItself, nullptr);
  EXPECT_EQ(findsItself(), 1);

  // From here on add, counter and findsItself point into unloaded code or data and must not be
  // used.
  CFBundleUnloadExecutable(b);
  EXPECT_FALSE(CFBundleIsExecutableLoaded(b));
  CFRelease(b);
}

// The executable's initialisers and finalisers look its bundle up: loading
// and unloading must not hold what those calls need.
TEST_F(CFBundleTest, CodeRunWhileLoadingOrUnloadingMayUseBundles) {
  CFBundleRef b = Create(Install("Plugins/TestPlugin.bundle"));
  ASSERT_TRUE(CFBundleLoadExecutable(b));
  // The flag lives in the executable's own data, so it has to be read before the unload below.
  auto* foundAtLoad = static_cast<int*>(CFBundleGetDataPointerForName(b, CFSTR("plugin_found_at_load")));
  ASSERT_NE(foundAtLoad, nullptr);
  EXPECT_EQ(*foundAtLoad, 1);
  CFBundleUnloadExecutable(b);
  EXPECT_FALSE(CFBundleIsExecutableLoaded(b));
  CFRelease(b);
}

TEST_F(CFBundleTest, LookUpLoadsTheExecutable) {
  CFBundleRef b = Create(Install("Plugins/TestPlugin.bundle"));
  // There is no explicit load beforehand: the lookup itself must load the executable, and that
  // load still needs the unload below.
  EXPECT_NE(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_add")), nullptr);
  EXPECT_TRUE(CFBundleIsExecutableLoaded(b));
  CFBundleUnloadExecutable(b);
  CFRelease(b);
}

TEST_F(CFBundleTest, LoadedBundleLivesUntilUnloaded) {
  const std::string path = Install("Plugins/Kept.bundle");
  // An identifier of its own keeps the lookup below from matching another test's bundle. The list
  // is replaced before Create so that the bundle is made with the new text.
  root_.WriteFile("Plugins/Kept.bundle/Contents/Info.plist", InfoWithIdentifier("org.scannersuite.test.kept"));
  CFBundleRef b = Create(path);
  ASSERT_TRUE(CFBundleLoadExecutable(b));
  auto add = reinterpret_cast<AddProc>(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_add")));
  // This drops the test's only reference. From here the loaded executable alone keeps the bundle
  // alive, and b serves only for comparison.
  CFRelease(b);

  CFBundleRef found = CFBundleGetBundleWithIdentifier(CFSTR("org.scannersuite.test.kept"));
  ASSERT_EQ(found, b);  // still there: its code may be running
  EXPECT_EQ(add(1, 1), 2);
  // The unload ends what kept the bundle alive, and found came from a Get call, so there is
  // nothing to release. The folder is still on disk, but it lies in no registered search folder,
  // so the next lookup gives null.
  CFBundleUnloadExecutable(found);
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(CFSTR("org.scannersuite.test.kept")), nullptr);
}

TEST_F(CFBundleTest, BundlesOfAFolderByExtensionInNameOrder) {
  // B is installed before A so that the order checked below comes from sorting, not from creation.
  Install("Engines/B.se");
  Install("Engines/A.se");
  Install("Engines/C.other");
  root_.WriteFile("Engines/D.se", "a file, not a bundle");
  CFURLRef folder = URL(root_.Join("Engines"));

  // Of the four entries only A.se and B.se qualify: C.other has another extension, and D.se has
  // the right one but is a plain file.
  CFArrayRef engines = CFBundleCreateBundlesFromDirectory(kCFAllocatorDefault, folder, CFSTR("se"));
  ASSERT_EQ(CFArrayGetCount(engines), 2);
  // Arrays hand out const pointers while CFBundleRef is not const, hence the two casts. The bundle
  // is only borrowed from the array.
  auto bundleAt = [](CFArrayRef a, CFIndex i) {
    return static_cast<CFBundleRef>(const_cast<void*>(CFArrayGetValueAtIndex(a, i)));
  };
  EXPECT_EQ(PathOf(CFBundleCopyBundleURL(bundleAt(engines, 0))), root_.Join("Engines/A.se"));
  EXPECT_EQ(PathOf(CFBundleCopyBundleURL(bundleAt(engines, 1))), root_.Join("Engines/B.se"));

  // A null type accepts any extension, which adds C.other; D.se stays out because it is no folder.
  CFArrayRef all = CFBundleCreateBundlesFromDirectory(kCFAllocatorDefault, folder, nullptr);
  EXPECT_EQ(CFArrayGetCount(all), 3);
  EXPECT_EQ(bundleAt(all, 0), bundleAt(engines, 0));  // one object per folder

  CFURLRef missing = URL(root_.Join("NoSuchFolder"));
  CFArrayRef none = CFBundleCreateBundlesFromDirectory(kCFAllocatorDefault, missing, CFSTR("se"));
  // An unreadable folder gives an empty array, not null, so it has to be released with the others.
  EXPECT_EQ(CFArrayGetCount(none), 0);
  for (CFTypeRef r : {CFTypeRef(folder), CFTypeRef(engines), CFTypeRef(all), CFTypeRef(missing), CFTypeRef(none)})
    CFRelease(r);
}

TEST_F(CFBundleTest, FoundByIdentifierInARegisteredFolder) {
  // A bundle found on disk is kept for the life of the process: each run of
  // this test needs an identifier of its own.
  static int run = 0;
  // The static counter gives repeated runs in one process different identifiers; with a fixed one,
  // the first null check would find the bundle kept from the earlier run.
  const std::string identifier = "org.scannersuite.test.found" + std::to_string(++run);
  CFStringRef wanted = CFStringCreateWithCString(kCFAllocatorDefault, identifier.c_str(), kCFStringEncodingUTF8);
  Install("Frameworks/Servicore.framework");
  root_.WriteFile("Frameworks/Servicore.framework/Contents/Info.plist", InfoWithIdentifier(identifier.c_str()));
  // The bundle is already on disk but its folder is not registered. This miss must not be
  // remembered, since the same lookup has to succeed once the folder is added.
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(wanted), nullptr);
  TBAddBundleSearchFolder(root_.Join("Frameworks").c_str());
  CFBundleRef found = CFBundleGetBundleWithIdentifier(wanted);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(PathOf(CFBundleCopyBundleURL(found)), root_.Join("Frameworks/Servicore.framework"));
  // The second lookup must give the same object. Neither result is released, because a Get call
  // only lends it.
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(wanted), found);
  EXPECT_EQ(CFBundleGetBundleWithIdentifier(CFSTR("org.scannersuite.test.nobody")), nullptr);
  CFRelease(wanted);
}

TEST_F(CFBundleTest, BundleWithoutUsableInformation) {
  // The folder has to be called TestPlugin.bundle: with the list removed, the executable's name
  // comes from the folder's name.
  const std::string bare = Install("Plugins/TestPlugin.bundle");
  fs::remove(bare + "/Contents/Info.plist");
  CFBundleRef b = Create(bare);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(CFBundleGetInfoDictionary(b), nullptr);
  EXPECT_EQ(CFBundleGetIdentifier(b), nullptr);
  EXPECT_EQ(CFBundleGetValueForInfoDictionaryKey(b, CFSTR("CFBundleName")), nullptr);
  EXPECT_EQ(PathOf(CFBundleCopyExecutableURL(b)), bare + "/Contents/MacOS/TestPlugin");  // from the folder's name
  EXPECT_TRUE(CFBundleLoadExecutable(b));
  CFBundleUnloadExecutable(b);
  CFRelease(b);

  const std::string broken = Install("Plugins/Broken.bundle");
  // The document breaks off inside a key, so parsing fails and the bundle is treated as having no
  // information dictionary.
  root_.WriteFile("Plugins/Broken.bundle/Contents/Info.plist", "<plist><dict><key>unfinished");
  b = Create(broken);
  EXPECT_EQ(CFBundleGetInfoDictionary(b), nullptr);
  // The copied executable is still called TestPlugin, but without a usable list the name looked
  // for is Broken.
  EXPECT_EQ(CFBundleCopyExecutableURL(b), nullptr);  // Contents/MacOS/Broken does not exist
  EXPECT_FALSE(CFBundleLoadExecutable(b));
  EXPECT_EQ(CFBundleGetFunctionPointerForName(b, CFSTR("plugin_add")), nullptr);
  CFRelease(b);
}

TEST_F(CFBundleTest, ResourceURLs) {
  const std::string path = Install("Plugins/TestPlugin.bundle");
  root_.WriteFile("Plugins/TestPlugin.bundle/Contents/Resources/T3_DLGCheckPaper.rsrc", "x");
  root_.WriteFile("Plugins/TestPlugin.bundle/Contents/Resources/Help/index.html", "x");
  CFBundleRef b = Create(path);
  const std::string resources = path + "/Contents/Resources/";
  EXPECT_EQ(PathOf(CFBundleCopyResourceURL(b, CFSTR("T3_DLGCheckPaper"), CFSTR("rsrc"), nullptr)),
            resources + "T3_DLGCheckPaper.rsrc");
  // A type given with its dot must find the same file as one without, not a name with two dots.
  EXPECT_EQ(PathOf(CFBundleCopyResourceURL(b, CFSTR("T3_DLGCheckPaper"), CFSTR(".rsrc"), nullptr)),
            resources + "T3_DLGCheckPaper.rsrc");
  EXPECT_EQ(PathOf(CFBundleCopyResourceURL(b, CFSTR("index"), CFSTR("html"), CFSTR("Help"))),
            resources + "Help/index.html");
  EXPECT_EQ(CFBundleCopyResourceURL(b, CFSTR("T3_DLGMissing"), CFSTR("rsrc"), nullptr), nullptr);
  // Contents/Info.plist does exist one level up, so null here comes from refusing "..", not from a
  // missing file.
  EXPECT_EQ(CFBundleCopyResourceURL(b, CFSTR("Info"), CFSTR("plist"), CFSTR("..")), nullptr);
  CFRelease(b);
}

TEST_F(CFBundleTest, ResourceMapOpensTheExecutablesResourceFile) {
  const std::string path = Install("Plugins/TestPlugin.bundle");
  CFBundleRef b = Create(path);
  EXPECT_EQ(CFBundleOpenBundleResourceMap(b), -1);  // no resource file yet
  // Both start at 0 so that the -1 checked below proves the call wrote them even though it failed.
  CFBundleRefNum refNum = 0, localized = 0;
  EXPECT_NE(CFBundleOpenBundleResourceFiles(b, &refNum, &localized), noErr);
  EXPECT_EQ(refNum, -1);
  EXPECT_EQ(localized, -1);

  // The file is named after the executable, TestPlugin, and holds one resource with two bytes of
  // data, 0x12 and 0x34.
  ASSERT_EQ(testsupport::WriteResourceFile(path + "/Contents/Resources/TestPlugin.rsrc",
                                           {{FourCC("Zpqx"), 128, "", "\x12\x34"}}),
            noErr);

  // Opening makes the new file current and closing must bring this one back, so the number is
  // noted before the map is opened.
  const SInt16 before = CurResFile();
  const CFBundleRefNum map = CFBundleOpenBundleResourceMap(b);
  ASSERT_NE(map, -1);
  EXPECT_EQ(CurResFile(), map);
  // Get1Resource searches only the current file, so a hit proves the resource came from the
  // bundle's map.
  Handle found = Get1Resource(FourCC("Zpqx"), 128);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(GetHandleSize(found), 2);
  EXPECT_EQ(static_cast<unsigned char>((*found)[1]), 0x34);
  // Closing the file disposes of its resources, so found must not be used after this.
  CFBundleCloseBundleResourceMap(b, map);
  EXPECT_EQ(CurResFile(), before);

  // One file is enough for noErr: the localized one is still missing and reports -1, so only
  // refNum needs closing.
  EXPECT_EQ(CFBundleOpenBundleResourceFiles(b, &refNum, &localized), noErr);
  EXPECT_NE(refNum, -1);
  EXPECT_EQ(localized, -1);
  CFBundleCloseBundleResourceMap(b, refNum);
  CFRelease(b);
}

}  // namespace
