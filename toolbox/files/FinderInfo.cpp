// SPDX-License-Identifier: GPL-3.0-or-later
// Finder information: file type, creator and Finder flags, kept in extended
// attributes, and the type a file takes from its extension when it has none.
//
// user.suite.typecreator: 8 bytes, big-endian type then creator (files).
// user.suite.finderflags: 2 bytes, big-endian Finder flags.
#include "FileSystem.h"

#include <toolbox/Endian.h>

#include <sys/xattr.h>

#include <array>
#include <cerrno>

namespace tbfiles {
namespace {

constexpr char kTypeCreatorAttribute[] = "user.suite.typecreator";
constexpr char kFlagsAttribute[] = "user.suite.finderflags";

struct ExtensionType {
  const char* extension;  // lower case, without the dot
  OSType type;
};
constexpr std::array<ExtensionType, 18> kExtensionTypes = {{
    {"tif", FourCC("TIFF")},  {"tiff", FourCC("TIFF")}, {"jpg", FourCC("JPEG")}, {"jpeg", FourCC("JPEG")},
    {"png", FourCC("PNGf")},  {"gif", FourCC("GIFf")},  {"bmp", FourCC("BMPf")}, {"pict", FourCC("PICT")},
    {"pct", FourCC("PICT")},  {"txt", FourCC("TEXT")},  {"pdf", FourCC("PDF ")}, {"icc", FourCC("prof")},
    {"icm", FourCC("prof")},  {"pf", FourCC("prof")},   {"rsrc", FourCC("rsrc")}, {"xml", FourCC("TEXT")},
    {"plist", FourCC("TEXT")}, {"desktop", FourCC("APPL")},  // desktop entries are applications
}};

bool EqualsLowerCase(std::string_view text, const char* lower) {
  std::size_t i = 0;
  for (; i < text.size() && lower[i]; ++i) {
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
    if (c != lower[i]) return false;
  }
  return i == text.size() && !lower[i];
}

// Extended attributes are not kept by this file system (or not for this
// kind of item): the derived values stand.
bool Unsupported(int err) { return err == ENOTSUP || err == EOPNOTSUPP; }

}  // namespace

FinderData DerivedFinderData(std::string_view diskName) {
  FinderData d;
  std::size_t dot = diskName.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return d;
  std::string_view ext = diskName.substr(dot + 1);
  for (const auto& e : kExtensionTypes)
    if (EqualsLowerCase(ext, e.extension)) d.type = e.type;
  return d;
}

FinderData ReadFinderData(const std::string& path, const ItemInfo& info) {
  std::string_view leaf = LeafName(path);
  FinderData d;
  if (!info.isDir) {
    unsigned char tc[8];
    if (getxattr(path.c_str(), kTypeCreatorAttribute, tc, sizeof tc) == ssize_t(sizeof tc)) {
      d.type = be::Get32(tc);
      d.creator = be::Get32(tc + 4);
    } else {
      d = DerivedFinderData(leaf);
    }
  }
  unsigned char flags[2];
  if (getxattr(path.c_str(), kFlagsAttribute, flags, sizeof flags) == ssize_t(sizeof flags))
    d.flags = be::Get16(flags);
  if (!leaf.empty() && leaf[0] == '.') d.flags |= kIsInvisible;
  if (info.isLink) d.flags |= kIsAlias;
  return d;
}

OSErr WriteFinderData(const std::string& path, bool isDir, const FinderData& data) {
  if (const OSErr err = TBRefuseInstallWrite(path); err != noErr) return err;
  if (!isDir) {
    unsigned char tc[8];
    be::Put32(tc, data.type);
    be::Put32(tc + 4, data.creator);
    if (setxattr(path.c_str(), kTypeCreatorAttribute, tc, sizeof tc, 0) != 0 && !Unsupported(errno))
      return ErrnoToOSErr(errno, Access::kWrite);
  }
  unsigned char flags[2];
  be::Put16(flags, UInt16(data.flags & ~kIsAlias));
  if (setxattr(path.c_str(), kFlagsAttribute, flags, sizeof flags, 0) != 0 && !Unsupported(errno))
    return ErrnoToOSErr(errno, Access::kWrite);
  return noErr;
}

}  // namespace tbfiles

using namespace tbfiles;

namespace {

// The Finder data of an existing file (fnfErr for a folder).
OSErr LocateFile(const FSSpec* spec, Target* t, ItemInfo* info) {
  OSErr err = LocateExisting(spec, t, info);
  if (err == noErr && info->isDir) err = fnfErr;
  return err;
}

}  // namespace

OSErr FSpGetFInfo(const FSSpec* spec, FInfo* fndrInfo) {
  if (!fndrInfo) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateFile(spec, &t, &info);
  if (err != noErr) return err;
  FinderData d = ReadFinderData(t.path, info);
  *fndrInfo = FInfo{d.type, d.creator, d.flags, Point{0, 0}, 0};
  return noErr;
}

OSErr FSpSetFInfo(const FSSpec* spec, const FInfo* fndrInfo) {
  if (!fndrInfo) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateFile(spec, &t, &info);
  if (err == noErr) err = MayChange(t, info);
  if (err != noErr) return err;
  return WriteFinderData(t.path, false, FinderData{fndrInfo->fdType, fndrInfo->fdCreator, fndrInfo->fdFlags});
}
