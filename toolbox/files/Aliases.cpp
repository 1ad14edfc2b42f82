// Alias resolution: an alias file is a symbolic link.
#include "FileSystem.h"

#include <toolbox/Aliases.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

using namespace tbfiles;

namespace {

constexpr int kMaxLinks = 32;

// The path a link points at, made absolute from the link's folder.
OSErr ReadLink(const Target& link, std::string* target) {
  std::vector<char> text(PATH_MAX + 1);
  ssize_t n = readlink(link.path.c_str(), text.data(), PATH_MAX);
  if (n < 0) return ErrnoToOSErr(errno, Access::kRead);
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
    if (links == kMaxLinks) return fnfErr;
    std::string to;
    FSSpec next;
    err = ReadLink(t, &to);
    if (err == noErr) err = PathToFSSpec(to.c_str(), &next);
    if (err == noErr) err = LocateExisting(&next, &t, &info);
    if (err == dirNFErr) err = fnfErr;
    if (err != noErr) return err;
    if (!resolveAliasChains) break;
  }
  *targetIsFolder = info.isDir;
  TargetToSpec(t, theSpec);
  return noErr;
}
