// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the fixed-size record files of the negative-film units.
#include "NegFilmSupport.h"

#include <toolbox/Files.h>

namespace pixelmill::negfilm {

// The path is turned into an FSRef and then an FSSpec, because FSpOpenDF takes the latter. `out`
// must have room for `size` bytes, and may be partly filled after a failure.
OSErr ReadRecordFile(const char* path, unsigned char* out, long size) {
  FSRef ref;
  Boolean isDirectory = false;
  FSSpec spec;
  if (!path || FSPathMakeRef(reinterpret_cast<const UInt8*>(path), &ref, &isDirectory) != noErr ||
      isDirectory ||
      FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr) != noErr)
    return negFileNotOpenedErr;
  SInt16 refNum = 0;
  if (FSpOpenDF(&spec, fsRdPerm, &refNum) != noErr) return negFileNotOpenedErr;
  long count = size;
  const OSErr err = FSRead(refNum, &count, out);
  // Closing comes before the result is judged, so that no error path leaves the file open.
  FSClose(refNum);
  if (err == eofErr) return negFileDamagedErr;
  return err == noErr && count == size ? OSErr(noErr) : OSErr(negFileNotOpenedErr);
}

}  // namespace pixelmill::negfilm
