// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's bundle, found by its identifier.
#include <glimmerset/FrameworkBundle.h>

#include <servicore/FolderUtils.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>

// Turns the bundle's resource folder into a file spec by way of a URL and an FSRef, then steps
// inside that folder for callers that need its directory. The folder function answers 1 for
// success, not noErr.
OSErr GetApplicationResourceFSSpecFromBundle(FSSpec* out) {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(kGlimmersetBundleID));
  if (!bundle) return fnfErr;
  CFURLRef folder = CFBundleCopyResourcesDirectoryURL(bundle);
  if (!folder) return fnfErr;
  FSRef ref{};
  const bool converted = CFURLGetFSRef(folder, &ref);
  CFRelease(folder);
  if (!converted) return fnfErr;
  return FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, out, nullptr);
}

OSErr GetBundleResourceFolderFSSpec(FSSpec* out) {
  if (!out) return fnfErr;
  FSSpec spec{};
  const OSErr err = GetApplicationResourceFSSpecFromBundle(&spec);
  if (err != noErr) return err;
  if (SJFMMakeDirFSSp(&spec) != noErr) return fnfErr;
  // With the name empty, vRefNum and parID alone stand for the folder, and callers pair them with
  // a file name.
  spec.name[0] = 0;
  *out = spec;
  return 1;
}
