// SPDX-License-Identifier: GPL-3.0-or-later
// Alias resolution: an alias file is a symbolic link. Alias records hold
// the item's path (layout in Aliases.h).
#include "FileSystem.h"

#include <toolbox/Aliases.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

using namespace tbfiles;

namespace {

// Follows symbolic links to the items they name, and packs an item's path into a handle and reads
// it back. ResolveAliasFile locates a spec, then lets ReadLink supply the next path until the item
// reached is no link. NewAlias writes the big-endian fields that ResolveAlias checks before it
// trusts the path in them.
constexpr int kMaxLinks = 32;

// Alias record fields (byte offsets) and the format written.
constexpr std::size_t kAliasSizeAt = 4;
constexpr std::size_t kAliasVersionAt = 6;
constexpr std::size_t kAliasPathLengthAt = 8;
constexpr std::size_t kAliasHeaderSize = 10;
constexpr UInt16 kAliasVersion = 1;

// The path a link points at, made absolute from the link's folder.
OSErr ReadLink(const Target& link, std::string* target) {
  std::vector<char> text(PATH_MAX + 1);
  ssize_t n = readlink(link.path.c_str(), text.data(), PATH_MAX);
  if (n < 0) return ErrnoToOSErr(errno, Access::kRead);
  // readlink writes no ending NUL, so the count it returns sets the length. Relative text is
  // joined to the link's own folder, not to the working directory.
  std::string to(text.data(), std::size_t(n));
  *target = to.empty() || to[0] == '/' ? to : JoinPath(link.dirPath, to);
  return noErr;
}

}  // namespace

OSErr ResolveAliasFile(FSSpec* theSpec, Boolean resolveAliasChains, Boolean* targetIsFolder, Boolean* wasAliased) {
  if (!theSpec || !targetIsFolder || !wasAliased) return paramErr;
  Target t;
  ItemInfo info;
  OSErr err = LocateExisting(theSpec, &t, &info);
  if (err != noErr) return err;
  *wasAliased = info.isLink;
  for (int links = 0; info.isLink; ++links) {
    // Tested before each hop: 32 links may be followed, and a 33rd, as in a ring of links, ends in
    // fnfErr.
    if (links == kMaxLinks) return fnfErr;
    std::string to;
    FSSpec next;
    err = MayFollowLink(t.path, info.st);
    if (err == noErr) err = ReadLink(t, &to);
    if (err == noErr) err = PathToFSSpec(to.c_str(), &next);
    // This replaces t and info, so the loop condition next tests the item just reached.
    if (err == noErr) err = LocateExisting(&next, &t, &info);
    if (err == dirNFErr) err = fnfErr;
    if (err != noErr) return err;
    // After a single hop the item may itself be a link; it then counts as no folder, since
    // StatItem does not follow links.
    if (!resolveAliasChains) break;
  }
  *targetIsFolder = info.isDir;
  TargetToSpec(t, theSpec);
  return noErr;
}

OSErr NewAlias(const FSSpec*, const FSSpec* target, AliasHandle* alias) {
  if (!target || !alias) return paramErr;
  *alias = nullptr;
  std::string path;
  if (OSErr err = FSSpecToPath(target, &path); err != noErr) return err;
  const std::size_t size = kAliasHeaderSize + path.size();
  // The size field has 16 bits and counts the header, so the longest path is 65535 - 10 = 65525
  // bytes.
  if (size > 0xFFFF) return pathTooLongErr;
  Handle h = NewHandleClear(Size(size));
  if (!h) return memFullErr;
  auto* p = reinterpret_cast<unsigned char*>(*h);
  be::Put16(p + kAliasSizeAt, UInt16(size));
  be::Put16(p + kAliasVersionAt, kAliasVersion);
  be::Put16(p + kAliasPathLengthAt, UInt16(path.size()));
  std::memcpy(p + kAliasHeaderSize, path.data(), path.size());
  *alias = reinterpret_cast<AliasHandle>(h);
  return noErr;
}

OSErr ResolveAlias(const FSSpec*, AliasHandle alias, FSSpec* target, Boolean* wasChanged) {
  if (wasChanged) *wasChanged = false;
  auto h = reinterpret_cast<Handle>(alias);
  if (!target || !h || !IsHandleValid(h) || !*h) return paramErr;
  const Size blockSize = GetHandleSize(h);
  if (blockSize < Size(kAliasHeaderSize)) return paramErr;
  const auto* p = reinterpret_cast<const unsigned char*>(*h);
  const std::size_t recordSize = be::Get16(p + kAliasSizeAt);
  const std::size_t pathLength = be::Get16(p + kAliasPathLengthAt);
  // A block larger than its record is accepted, but the path must end inside the record: a 5-byte
  // path needs a recordSize of at least 15.
  if (be::Get16(p + kAliasVersionAt) != kAliasVersion || recordSize > std::size_t(blockSize) ||
      pathLength == 0 || kAliasHeaderSize + pathLength > recordSize) {
    return paramErr;
  }
  const std::string path(reinterpret_cast<const char*>(p + kAliasHeaderSize), pathLength);
  // A NUL inside the path would cut c_str() short and name a different item.
  if (path[0] != '/' || path.find('\0') != std::string::npos) return paramErr;
  return PathToFSSpec(path.c_str(), target);
}
