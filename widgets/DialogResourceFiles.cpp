// SPDX-License-Identifier: GPL-3.0-or-later
// Finding and opening the dialogs' flat resource files in a bundle, the
// version resource, and FSSpecs of folders.
#include <widgetry/DialogResourceFiles.h>

#include <servicore/FolderUtils.h>
#include <toolbox/CFBundle.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

// Locates bundle resources as FSSpecs, opens resource files whose map lives in the data fork, and
// reads the version resource.
FSSpec* T3_DLG_GetResourceFSSpec(FSSpec* spec, CFBundleRef bundle, CFStringRef name, CFStringRef type) {
  if (!spec) return spec;
  // Filling the spec first gives the later early returns a defined result. fnfErr is accepted
  // because FSMakeFSSpec still fills the spec when only the final item is missing.
  const OSErr made = FSMakeFSSpec(0, 0, reinterpret_cast<ConstStr255Param>("\0"), spec);
  if ((made != noErr && made != fnfErr) || !bundle) return spec;
  CFURLRef url = CFBundleCopyResourceURL(bundle, name, type, nullptr);
  if (!url) return spec;
  FSRef ref{};
  if (CFURLGetFSRef(url, &ref)) FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, spec, nullptr);
  CFRelease(url);
  return spec;
}

OSErr T3_DLG_OpenFlatResourceFile(const FSSpec* spec, SInt16* refNum, SInt8 permission) {
  if (!refNum) return paramErr;
  FSRef ref{};
  // A null spec becomes paramErr and so shares the failure path that zeroes refNum.
  const OSErr err = spec ? FSpMakeFSRef(spec, &ref) : OSErr(paramErr);
  if (err != noErr) {
    *refNum = 0;
    return err;
  }
  HFSUniStr255 fork{};
  FSGetDataForkName(&fork);
  return FSOpenResourceFile(&ref, fork.length, fork.unicode, permission, refNum);
}

UInt32 T3_GetVersionNumber() {
  Handle vers = GetResource(FourCC("vers"), 1);
  if (!vers) return 0;
  UInt32 version = 0;
  // A handle under four bytes yields 0 instead of an overread. Bytes 01 23 80 00 give 0x01238000
  // on either byte order.
  if (GetHandleSize(vers) >= Size(sizeof version)) version = be::Get32(*vers);
  ReleaseResource(vers);
  return version;
}

OSErr MakeCanonFSSpec(FSSpec* spec) { return SJFMMakeDirFSSp(spec); }
