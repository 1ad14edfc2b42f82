// SPDX-License-Identifier: GPL-3.0-or-later
// File URLs: absolute POSIX paths, and reading and writing the files they name.

#include <toolbox/Files.h>

#include "CFObject.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

// Represents a file URL as an absolute POSIX path with a flag for directories, and moves file
// contents between such a path and CFData. The functions that produce a URL end in Make, which
// normalises the path, so the others can rely on a leading slash and single separators. Deriving a
// URL creates a new object and leaves the old one as it was. Reading and writing turn system
// errors into the kCFURL error codes.
struct __CFURL : cf::Object {
  static constexpr CFTypeID kType = cf::kURLType;
  __CFURL(std::string path, bool isDirectory) : Object(kType), path(std::move(path)), isDirectory(isDirectory) {}
  bool Equals(const Object& other) const override {
    const auto& o = static_cast<const __CFURL&>(other);
    return path == o.path && isDirectory == o.isDirectory;
  }
  // Leaves out the directory flag, which Equals does compare. Equal URLs still hash alike; a file
  // and a directory of the same path merely share a hash.
  CFHashCode Hash() const override { return std::hash<std::string>()(path); }
  const std::string path;  // absolute; no empty, doubled or trailing separators
  const bool isDirectory;
};

namespace {

using URL = __CFURL;

// Makes a path absolute (from the current folder) and drops doubled and
// trailing separators; empty for an empty path.
std::string Normalise(const std::string& raw) {
  if (raw.empty()) return {};
  std::string joined = raw;
  if (raw[0] != '/') {
    // With a null buffer getcwd allocates the result, which has to be freed. The folder is read
    // now, so a later change of folder does not move the URL.
    std::unique_ptr<char, decltype(&std::free)> cwd(getcwd(nullptr, 0), &std::free);
    if (!cwd) return {};
    joined = std::string(cwd.get()) + "/" + raw;
  }
  // From the folder /home, "a//b/" becomes "/home/a/b". Components such as "." and ".." are kept,
  // and links are not resolved.
  std::string out;
  for (char c : joined)
    if (c != '/' || out.empty() || out.back() != '/') out.push_back(c);
  // The root keeps its only slash. Doubled separators are already gone, so removing one is enough.
  if (out.size() > 1 && out.back() == '/') out.pop_back();
  return out;
}

// Returns a new reference for the caller to own, or null when no path could be formed.
URL* Make(const std::string& raw, bool isDirectory) {
  std::string path = Normalise(raw);
  return path.empty() ? nullptr : new URL(std::move(path), isDirectory);
}

std::string LastComponent(const std::string& path) {
  // The path is absolute, so rfind finds a slash: in "/usr/lib" it is at 4, which leaves "lib".
  // The root is its own last component.
  return path == "/" ? path : path.substr(path.rfind('/') + 1);
}

SInt32 URLError(int error) {
  switch (error) {
    case ENOENT:
    // ENOTDIR means that something along the path is not a folder, so the file cannot exist
    // either.
    case ENOTDIR: return kCFURLResourceNotFoundError;
    case EACCES:
    case EPERM:
    case EROFS: return kCFURLResourceAccessViolationError;
    default: return kCFURLUnknownError;
  }
}

// Stores the code if the caller wants it and returns false, so a failure takes one statement.
bool Fail(SInt32* errorCode, SInt32 code) {
  if (errorCode) *errorCode = code;
  return false;
}

}  // namespace

CFTypeID CFURLGetTypeID() { return cf::kURLType; }

CFURLRef CFURLCreateWithFileSystemPath(CFAllocatorRef, CFStringRef filePath, CFURLPathStyle pathStyle,
                                       Boolean isDirectory) {
  std::string path;
  if (pathStyle != kCFURLPOSIXPathStyle || !cf::ToUTF8(filePath, &path)) return nullptr;
  return Make(path, isDirectory);
}

CFURLRef CFURLCreateFromFileSystemRepresentation(CFAllocatorRef, const UInt8* buffer, CFIndex bufLen,
                                                 Boolean isDirectory) {
  if (!buffer || bufLen <= 0) return nullptr;
  const auto* text = reinterpret_cast<const char*>(buffer);
  // The length is only an upper limit: the path ends at the first zero byte, if there is one
  // before it.
  return Make(std::string(text, strnlen(text, std::size_t(bufLen))), isDirectory);
}

Boolean CFURLGetFileSystemRepresentation(CFURLRef url, Boolean, UInt8* buffer, CFIndex maxBufLen) {
  const URL* u = cf::As<URL>(url);
  // The path must fit with its terminator; otherwise the buffer is left untouched.
  if (!u || !buffer || maxBufLen <= 0 || u->path.size() >= std::size_t(maxBufLen)) return false;
  std::memcpy(buffer, u->path.c_str(), u->path.size() + 1);
  return true;
}

CFStringRef CFURLCopyFileSystemPath(CFURLRef anURL, CFURLPathStyle pathStyle) {
  const URL* u = cf::As<URL>(anURL);
  // Null also when the path is not UTF-8, which can happen because paths from a file system
  // representation are taken as raw bytes.
  return u && pathStyle == kCFURLPOSIXPathStyle ? cf::MakeString(u->path) : nullptr;
}

Boolean CFURLHasDirectoryPath(CFURLRef anURL) {
  const URL* u = cf::As<URL>(anURL);
  return u && u->isDirectory;
}

CFStringRef CFURLCopyLastPathComponent(CFURLRef url) {
  const URL* u = cf::As<URL>(url);
  return u ? cf::MakeString(LastComponent(u->path)) : nullptr;
}

CFStringRef CFURLCopyPathExtension(CFURLRef url) {
  const URL* u = cf::As<URL>(url);
  if (!u) return nullptr;
  const std::string name = LastComponent(u->path);
  const std::size_t dot = name.rfind('.');
  // A dot at the start marks a hidden file, not an extension, and a dot at the end has nothing
  // after it. So ".profile" and "name." give null, while "a.tar.gz" gives "gz".
  if (dot == std::string::npos || dot == 0 || dot + 1 == name.size()) return nullptr;
  return cf::MakeString(name.substr(dot + 1));
}

CFURLRef CFURLCreateCopyAppendingPathComponent(CFAllocatorRef, CFURLRef url, CFStringRef pathComponent,
                                               Boolean isDirectory) {
  const URL* u = cf::As<URL>(url);
  std::string component;
  if (!u || !cf::ToUTF8(pathComponent, &component)) return nullptr;
  // Make removes any doubled slash, so appending to the root works, and an empty component gives
  // the same path again.
  return Make(u->path + "/" + component, isDirectory);
}

CFURLRef CFURLCreateCopyDeletingLastPathComponent(CFAllocatorRef, CFURLRef url) {
  const URL* u = cf::As<URL>(url);
  if (!u) return nullptr;
  const std::size_t slash = u->path.rfind('/');
  // For "/a" the slash is at 0 and the text before it would be empty, so the root is named
  // directly. The root's parent is the root.
  return Make(slash == 0 ? "/" : u->path.substr(0, slash), true);
}

CFURLRef CFURLCreateFromFSRef(CFAllocatorRef, const FSRef* fsRef) {
  UInt8 path[4096];
  struct stat info {};
  if (!fsRef || FSRefMakePath(fsRef, path, sizeof path) != noErr ||
      TBStatItem(reinterpret_cast<char*>(path), true, &info) != noErr)
    return nullptr;
  // The directory flag comes from the file system here, not from the caller.
  return Make(reinterpret_cast<char*>(path), S_ISDIR(info.st_mode));
}

Boolean CFURLGetFSRef(CFURLRef url, FSRef* fsRef) {
  const URL* u = cf::As<URL>(url);
  return u && fsRef && FSPathMakeRef(reinterpret_cast<const UInt8*>(u->path.c_str()), fsRef, nullptr) == noErr;
}

Boolean CFURLCreateDataAndPropertiesFromResource(CFAllocatorRef, CFURLRef url, CFDataRef* resourceData,
                                                 CFDictionaryRef* properties, CFArrayRef, SInt32* errorCode) {
  // Cleared before anything can fail, so a caller does not find an old pointer after an error.
  if (resourceData) *resourceData = nullptr;
  if (properties) *properties = nullptr;
  const URL* u = cf::As<URL>(url);
  if (!u) return Fail(errorCode, kCFURLImproperArgumentsError);
  std::vector<UInt8> bytes;
  // The reason is taken from errno, so no other call may come between the read and URLError.
  if (TBReadRegularFile(u->path.c_str(), SIZE_MAX, &bytes) != noErr) return Fail(errorCode, URLError(errno));
  // Without a place for the data the file is still read, and the result tells whether that worked.
  if (resourceData) *resourceData = CFDataCreate(kCFAllocatorDefault, bytes.data(), CFIndex(bytes.size()));
  if (errorCode) *errorCode = 0;
  return true;
}

Boolean CFURLWriteDataAndPropertiesToResource(CFURLRef url, CFDataRef dataToWrite, CFDictionaryRef,
                                              SInt32* errorCode) {
  const URL* u = cf::As<URL>(url);
  // A URL marked as a directory is refused before the file system is touched.
  if (!u || u->isDirectory || CFGetTypeID(dataToWrite) != CFDataGetTypeID())
    return Fail(errorCode, kCFURLImproperArgumentsError);

  OSErr err = TBReplaceFile(u->path.c_str(), CFDataGetBytePtr(dataToWrite),
                            std::size_t(CFDataGetLength(dataToWrite)));
  // Unlike reading, writing takes its reason from the returned OSErr, not from errno. Codes not
  // listed in these two tests become the unknown error.
  if (err == fnfErr || err == dirNFErr) return Fail(errorCode, kCFURLResourceNotFoundError);
  if (err == permErr || err == wPrErr || err == accessRefusedErr)
    return Fail(errorCode, kCFURLResourceAccessViolationError);
  if (err != noErr) return Fail(errorCode, kCFURLUnknownError);
  if (errorCode) *errorCode = 0;
  return true;
}
