// SPDX-License-Identifier: GPL-3.0-or-later
#include <pixelmill/WinPort.h>

#include <testsupport/BuildTree.h>
#include <testsupport/ResourceFiles.h>
#include <testsupport/TempRoot.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace winport_test {

// Exercises the Windows-style library and resource calls, mostly on a real shared library. Such a
// test copies the fixture library into its temporary root, turns the path into an FSSpec, loads
// it, looks up functions or resources through the returned HINSTANCE and frees it last, since a
// function pointer is usable only while the library is loaded. Resources come from a file beside
// the library, named after it with .rsrc added.
class WinPortTest : public testsupport::TempRootTest {
 protected:
  // A copy of the fixture library in the temporary root, so its resource
  // file can lie beside it.
  std::string CopyLibrary() {
    std::string path = root_.Join("winport.so");
    // Throws if the target already exists, so a test can call this once.
    std::filesystem::copy_file(testsupport::BuildPath(WINPORT_LIBRARY), path);
    return path;
  }
  FSSpec SpecOf(const std::string& path) {
    FSSpec spec{};
    EXPECT_EQ(PathToFSSpec(path.c_str(), &spec), noErr);
    return spec;
  }
  // The size comes from the handle, as the data carries no terminator. h must not be null, because
  // it is dereferenced unchecked.
  std::string Text(Handle h) { return std::string(*h, std::size_t(GetHandleSize(h))); }
};

TEST_F(WinPortTest, LooksUpFunctionsButNotData) {
  HINSTANCE lib = KVSALoadLibrary(SpecOf(CopyLibrary()));
  ASSERT_NE(lib, nullptr);
  auto add = reinterpret_cast<int (*)(int, int)>(GetProcAddress(lib, "winport_add"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);
  EXPECT_EQ(GetProcAddress(lib, "winport_data"), nullptr);
  EXPECT_EQ(GetProcAddress(lib, "no_such_function"), nullptr);
  EXPECT_EQ(GetProcAddress(lib, nullptr), nullptr);
  EXPECT_EQ(GetProcAddress(nullptr, "winport_add"), nullptr);
  FreeLibrary(lib);
}

TEST_F(WinPortTest, EntryPointIsTheMainAddressEvenWhenExportedByName) {
  HINSTANCE lib = KVSALoadLibrary(SpecOf(CopyLibrary()));
  ASSERT_NE(lib, nullptr);
  auto entry = reinterpret_cast<int (*)()>(GetProcAddress(lib, "ENTRYPOINT"));
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry(), 42);
  FreeLibrary(lib);
}

TEST_F(WinPortTest, MissingLibraryGivesNull) {
  FSSpec spec{};
  // Called directly because SpecOf expects noErr, which a missing file need not give.
  PathToFSSpec(root_.Join("absent.so").c_str(), &spec);
  EXPECT_EQ(KVSALoadLibrary(spec), nullptr);
  FreeLibrary(nullptr);
}

TEST_F(WinPortTest, ConvertsResourceNames) {
  // A # name gives its number with the sign flipped, so #-300 means the same ID as
  // MakeIntResource(300). Anything but a whole number after the # gives 0.
  struct Case {
    const char* name;
    SInt16 id;
  } cases[] = {{"#12", -12}, {"#-12", 12}, {"#", 0}, {"#1x", 0}, {"PICT", 0}, {"", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ConvertPCID(c.name), c.id);
  }
  EXPECT_EQ(ConvertPCID(MakeIntResource(300)), 300);
  EXPECT_EQ(ConvertPCID(MakeIntResource(-5)), -5);
}

TEST_F(WinPortTest, FindsResourcesInTheLibraryFileByTypeWindows) {
  std::string path = CopyLibrary();
  ASSERT_EQ(testsupport::WriteResourceFile(path + ".rsrc", {{FourCC("PICT"), 300, "", "pict"},
                                                            {FourCC("XPIC"), 300, "", "xpic"},
                                                            {FourCC("TEXT"), 7, "", "first"}}),
            noErr);
  HINSTANCE lib = KVSALoadLibrary(SpecOf(path));
  ASSERT_NE(lib, nullptr);
  SInt16 before = CurResFile();

  // XXPICT is tried as XXPI, XPIC, PICT: the second window finds one first.
  Handle h = FindResource(lib, MakeIntResource(300), "XXPICT");
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(KVSALoadResource(lib, h), h);
  EXPECT_EQ(Text(h), "xpic");
  EXPECT_EQ(Text(FindResource(lib, MakeIntResource(300), "PICT")), "pict");
  // ID 0 is not a resource: the first of the type stands in for it.
  EXPECT_EQ(Text(FindResource(lib, MakeIntResource(0), "TEXT")), "first");
  // The name means ID 301, which the file lacks. A nonzero ID does not fall back to the first of
  // its type.
  EXPECT_EQ(FindResource(lib, "#-301", "PICT"), nullptr);
  // The lookups must leave the caller's current resource file as it was and the library's own
  // handle unlocked.
  EXPECT_EQ(CurResFile(), before);
  EXPECT_EQ(HGetState(reinterpret_cast<Handle>(lib)) & kHandleLockedMask, 0);
  FreeLibrary(lib);
}

TEST_F(WinPortTest, LibraryWithoutResourceFileFindsNothing) {
  HINSTANCE lib = KVSALoadLibrary(SpecOf(CopyLibrary()));
  ASSERT_NE(lib, nullptr);
  EXPECT_EQ(FindResource(lib, MakeIntResource(1), "PICT"), nullptr);
  FreeLibrary(lib);
}

TEST_F(WinPortTest, WindowsDirectoryIsReportedAbsent) {
  char buffer[8];
  std::memset(buffer, 'x', sizeof buffer);
  EXPECT_EQ(GetWindowsDirectory(buffer, sizeof buffer), 0);
  // The buffer is still terminated, so it reads as an empty path. With a null buffer of size 0
  // there is nothing to write.
  EXPECT_EQ(buffer[0], '\0');
  EXPECT_EQ(GetWindowsDirectory(nullptr, 0), 0);
}

TEST_F(WinPortTest, FileNameAndLock) {
  FSSpec spec{};
  PathToFSSpec(root_.Join("Scan 1.tif").c_str(), &spec);
  EXPECT_STREQ(GetKVSAFileName(spec), "Scan 1.tif");
  Handle h = NewHandle(4);
  // Locking returns the block's address and sets the lock bit, which keeps the block from moving
  // while the pointer is in use.
  EXPECT_EQ(GlobalLock(h), *h);
  EXPECT_EQ(HGetState(h) & kHandleLockedMask, kHandleLockedMask);
  DisposeHandle(h);
}

}  // namespace winport_test
