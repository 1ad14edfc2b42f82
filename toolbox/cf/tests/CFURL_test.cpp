// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>

#include <testsupport/TempRoot.h>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <string>

namespace cfurl {

std::string Text(CFStringRef s) {
  char buffer[1024];
  const bool ok = CFStringGetCString(s, buffer, sizeof buffer, kCFStringEncodingUTF8);
  CFRelease(s);
  return ok ? buffer : "<none>";
}

// Returns a reference the caller must release. The path goes over by length, not by terminator,
// and isDirectory is the caller's statement about it.
CFURLRef URL(const std::string& path, bool isDirectory = false) {
  return CFURLCreateFromFileSystemRepresentation(kCFAllocatorDefault, reinterpret_cast<const UInt8*>(path.data()),
                                                 CFIndex(path.size()), isDirectory);
}

// The true asks for an absolute path, resolved against a base if there is one. The text is copied
// into the returned string before the buffer goes away, and url is not released.
std::string PathOf(CFURLRef url) {
  UInt8 buffer[1024];
  return CFURLGetFileSystemRepresentation(url, true, buffer, sizeof buffer) ? reinterpret_cast<char*>(buffer)
                                                                             : "<none>";
}

struct Extension {
  const char* path;
  const char* extension;  // "<none>" when there is none
};

TEST(CFURL, PathExtensions) {
  // Only the last dot of the last component counts. A dot in a folder name, a leading dot and a
  // trailing dot give no extension, tar.gz gives gz, and a closing slash is passed over.
  const Extension kCases[] = {
      {"/Profiles/VGREF.CP", "CP"},        {"/Library/Engines/Scanner.se/", "se"},
      {"/a.b/film.00N7", "00N7"},          {"/a.b/README", "<none>"},
      {"/home/.profile", "<none>"},        {"/tmp/trailing.", "<none>"},
      {"/archive.tar.gz", "gz"},
  };
  for (const Extension& c : kCases) {
    CFURLRef url = URL(c.path);
    CFStringRef ext = CFURLCopyPathExtension(url);
    // Text runs, and releases ext, only when there is an extension; a null ext has nothing to
    // release.
    EXPECT_EQ(ext ? Text(ext) : "<none>", c.extension) << c.path;
    CFRelease(url);
  }
}

TEST(CFURL, PathsAreNormalisedAndRelativeOnesAnchored) {
  CFURLRef url = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, CFSTR("/Users//scan/Bundles/"),
                                               kCFURLPOSIXPathStyle, true);
  // The doubled slash is folded and the closing one dropped from the path, yet the URL still
  // reports a folder.
  EXPECT_EQ(PathOf(url), "/Users/scan/Bundles");
  EXPECT_TRUE(CFURLHasDirectoryPath(url));
  EXPECT_EQ(Text(CFURLCopyFileSystemPath(url, kCFURLPOSIXPathStyle)), "/Users/scan/Bundles");
  EXPECT_EQ(Text(CFURLCopyLastPathComponent(url)), "Bundles");

  // The component brings its own leading slash and two levels. The slash must not be doubled, and
  // deleting the last component below takes off only IEFM, so the parent is not url again.
  CFURLRef appended = CFURLCreateCopyAppendingPathComponent(kCFAllocatorDefault, url,
                                                            CFSTR("/Support Bundles/IEFM"), true);
  EXPECT_EQ(PathOf(appended), "/Users/scan/Bundles/Support Bundles/IEFM");
  CFURLRef parent = CFURLCreateCopyDeletingLastPathComponent(kCFAllocatorDefault, appended);
  EXPECT_EQ(PathOf(parent), "/Users/scan/Bundles/Support Bundles");
  CFURLRef same = URL("/Users/scan/Bundles", true);
  // Built by another route from a path already in normal form, so equality must compare the
  // normalised contents, not the pointers or the original spelling.
  EXPECT_TRUE(CFEqual(url, same));

  char cwd[1024];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  CFURLRef relative = CFURLCreateWithFileSystemPath(kCFAllocatorDefault, CFSTR("sub/file.txt"), kCFURLPOSIXPathStyle,
                                                    false);
  EXPECT_EQ(PathOf(relative), std::string(cwd) + "/sub/file.txt");

  // The path has 19 characters and needs 20 bytes with its terminator.
  UInt8 tiny[8];
  EXPECT_FALSE(CFURLGetFileSystemRepresentation(url, true, tiny, sizeof tiny));
  // An empty path and a style other than the POSIX one both give null, so these two calls add
  // nothing to the release list below.
  EXPECT_EQ(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, CFSTR(""), kCFURLPOSIXPathStyle, false), nullptr);
  EXPECT_EQ(CFURLCreateWithFileSystemPath(kCFAllocatorDefault, CFSTR("/x"), 1, false), nullptr);
  for (CFURLRef u : {url, appended, parent, same, relative}) CFRelease(u);
}

class CFURLFiles : public testsupport::TempRootTest {};

TEST_F(CFURLFiles, WriteReplacesTheFileAndReadGivesItBack) {
  // Longer than the five bytes written later, so a write that did not shorten the file would leave
  // a tail behind.
  root_.WriteFile("prefs/Favourites.plist", "old contents that are longer than the new");
  const std::string path = root_.Join("prefs/Favourites.plist");
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  // Not every file system takes user attributes, so the later check runs only if this call worked.
  const bool hasAttributes = setxattr(path.c_str(), "user.suite.test", "TEXTsuit", 8, 0) == 0;

  CFURLRef url = URL(path);
  // The zero and the FF show that the data is handled as bytes, not text. The expected string
  // below is given its length of 5 for the same reason.
  const UInt8 bytes[] = {'n', 'e', 'w', 0, 0xFF};
  CFDataRef data = CFDataCreate(kCFAllocatorDefault, bytes, sizeof bytes);
  // Starts as nonzero so that the 0 checked below must come from the call.
  SInt32 error = 1;
  ASSERT_TRUE(CFURLWriteDataAndPropertiesToResource(url, data, nullptr, &error));
  EXPECT_EQ(error, 0);
  EXPECT_EQ(root_.ReadFile("prefs/Favourites.plist"), std::string("new\0\xFF", 5));

  struct stat info {};
  ASSERT_EQ(stat(path.c_str(), &info), 0);
  // The mask leaves the permission bits and drops the file type. A write that puts a new file in
  // the old one's place has to carry the mode over.
  EXPECT_EQ(info.st_mode & 0777, 0640u);
  if (hasAttributes) {
    char value[16] = {};
    EXPECT_EQ(getxattr(path.c_str(), "user.suite.test", value, sizeof value), 8);
    EXPECT_EQ(std::string(value, 8), "TEXTsuit");
  }

  CFDataRef read = nullptr;
  ASSERT_TRUE(CFURLCreateDataAndPropertiesFromResource(kCFAllocatorDefault, url, &read, nullptr, nullptr, &error));
  EXPECT_TRUE(CFEqual(read, data));
  for (CFTypeRef r : {CFTypeRef(url), CFTypeRef(data), CFTypeRef(read)}) CFRelease(r);
}

TEST_F(CFURLFiles, MissingFilesAndFoldersAreReported) {
  CFURLRef missing = URL(root_.Join("nowhere/file"));
  // A non-null start value proves that the failing call itself sets the result to null.
  CFDataRef read = reinterpret_cast<CFDataRef>(1);
  SInt32 error = 0;
  EXPECT_FALSE(CFURLCreateDataAndPropertiesFromResource(kCFAllocatorDefault, missing, &read, nullptr, nullptr, &error));
  EXPECT_EQ(read, nullptr);
  EXPECT_EQ(error, kCFURLResourceNotFoundError);

  CFDataRef data = CFDataCreate(kCFAllocatorDefault, reinterpret_cast<const UInt8*>("x"), 1);
  // Writing does not create the missing folder: the file could be new, but its parent has to
  // exist.
  EXPECT_FALSE(CFURLWriteDataAndPropertiesToResource(missing, data, nullptr, &error));
  EXPECT_EQ(error, kCFURLResourceNotFoundError);

  // An existing folder is a different failure from a missing path: it cannot be replaced by data,
  // so the argument is at fault.
  CFURLRef folder = URL(root_.path(), true);
  EXPECT_FALSE(CFURLWriteDataAndPropertiesToResource(folder, data, nullptr, &error));
  EXPECT_EQ(error, kCFURLImproperArgumentsError);
  for (CFTypeRef r : {CFTypeRef(missing), CFTypeRef(data), CFTypeRef(folder)}) CFRelease(r);
}

TEST_F(CFURLFiles, FileReferencesBothWays) {
  root_.WriteFile("Favourites/NegFilm.plist", "x");
  struct Item {
    const char* name;
    bool isFolder;
  };
  for (const Item item : {Item{"Favourites/NegFilm.plist", false}, Item{"Favourites", true}}) {
    SCOPED_TRACE(item.name);
    const std::string path = root_.Join(item.name);
    CFURLRef url = URL(path, item.isFolder);
    FSRef ref;
    ASSERT_TRUE(CFURLGetFSRef(url, &ref));
    UInt8 refPath[1024];
    ASSERT_EQ(FSRefMakePath(&ref, refPath, sizeof refPath), noErr);
    EXPECT_EQ(reinterpret_cast<char*>(refPath), path);

    CFURLRef back = CFURLCreateFromFSRef(kCFAllocatorDefault, &ref);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(PathOf(back), path);
    // back was made from the FSRef alone, so its folder flag has to come from what the reference
    // names on disk, not from the flag given to url.
    EXPECT_EQ(CFURLHasDirectoryPath(back), item.isFolder);
    CFRelease(back);
    CFRelease(url);
  }

  // The folder exists but the file does not. An FSRef stands for an existing object, so there is
  // nothing to refer to.
  CFURLRef missing = URL(root_.Join("Favourites/missing.plist"));
  FSRef ref;
  EXPECT_FALSE(CFURLGetFSRef(missing, &ref));
  EXPECT_FALSE(CFURLGetFSRef(missing, nullptr));
  EXPECT_EQ(CFURLCreateFromFSRef(kCFAllocatorDefault, nullptr), nullptr);
  CFRelease(missing);
}

}  // namespace cfurl
