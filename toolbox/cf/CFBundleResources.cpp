// SPDX-License-Identifier: GPL-3.0-or-later
// Bundle resource files, opened read-only through the Resource Manager.

#include <toolbox/Resources.h>

#include "CFBundleObject.h"

namespace {

// Opens the file when the caller asked for its reference number.
OSErr Open(const std::string& path, CFBundleRefNum* refNum) {
  if (!refNum) return noErr;
  *refNum = TBOpenResFilePath(path.c_str(), fsRdPerm);
  // ResError reports on the latest Resource Manager call, so it has to be read right after the
  // open.
  return *refNum == -1 ? ResError() : OSErr(noErr);
}

}  // namespace

SInt32 CFBundleOpenBundleResourceFiles(CFBundleRef bundle, CFBundleRefNum* refNum, CFBundleRefNum* localizedRefNum) {
  // Set before any check, so the caller finds -1 even when paramErr is returned.
  if (refNum) *refNum = -1;
  if (localizedRefNum) *localizedRefNum = -1;
  const __CFBundle* b = cf::As<__CFBundle>(bundle);
  if (!b || (!refNum && !localizedRefNum)) return paramErr;
  const OSErr first = Open(b->ResourcesPath() + "/" + b->executableName + ".rsrc", refNum);
  const OSErr localized = Open(b->ResourcesPath() + "/en.lproj/Localized.rsrc", localizedRefNum);
  // One open file is enough for success; a missing localized file then shows only as -1 in its own
  // number.
  if ((refNum && *refNum != -1) || (localizedRefNum && *localizedRefNum != -1)) return noErr;
  // When nothing opened, the main file's error is preferred if that file was asked for.
  return refNum ? first : localized;
}

CFBundleRefNum CFBundleOpenBundleResourceMap(CFBundleRef bundle) {
  CFBundleRefNum refNum = -1;
  // The error can be ignored because refNum is -1 on failure.
  CFBundleOpenBundleResourceFiles(bundle, &refNum, nullptr);
  return refNum;
}

void CFBundleCloseBundleResourceMap(CFBundleRef bundle, CFBundleRefNum refNum) {
  if (cf::As<__CFBundle>(bundle) && refNum != -1) CloseResFile(refNum);
}
