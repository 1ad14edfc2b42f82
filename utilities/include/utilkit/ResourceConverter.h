// SPDX-License-Identifier: GPL-3.0-or-later
// Byte order of the scan-sequence configuration records that are stored
// big-endian in resources (module tables, GS data, LUT sequences). The
// services framework loads such a resource, detaches it, and converts the
// detached copy in place to the host's order once before use; on a
// big-endian host the conversion changes nothing.
//
// Stored layouts (offsets in bytes):
//   ModuleTable  32-bit count, then count entries of 32 bytes: 32-bit fields
//                at 0, 4, 12 and 24 and 16-bit fields at 16, 18, 20 and 22
//                are converted; bytes 8..11 and 28..31 are left as stored.
//   GSData       five 16-bit values at 0, 2, 4, 6 and 8.
//   LutSequence  32-bit count, then count 32-bit values.
//
// Results: noErr when converted, and for a null handle (nothing to do);
// resAttrErr for a handle that is still a resource, so the resource map's
// copy is never converted behind its back (detach it first); paramErr for a
// stale or purged handle or a block shorter than the record it claims to
// hold. A refused record is left untouched.
#pragma once

#include <toolbox/MacTypes.h>

class CResourceConverter {
 public:
  CResourceConverter() = delete;

  static OSErr Cnvt_hMT(Handle moduleTable);
  static OSErr Cnvt_HGSData(Handle gsData);
  static OSErr Cnvt_HLutSequence(Handle lutSequence);
};
