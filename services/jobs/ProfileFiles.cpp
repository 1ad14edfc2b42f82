// SPDX-License-Identifier: GPL-3.0-or-later
// Shared helpers of the colour-profile managers.
#include "ProfileFiles.h"

#include <servicore/ColorProfiles.h>

#include <pixelmill/PString.h>
#include <toolbox/ColorSync.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>

namespace profilefiles {

// Turns file specs into resolved ones that name an existing file, and builds the other profile
// lookups and comparisons on that test. An output spec is written only on success, so callers keep
// their old value after a failure.
bool Resolve(const FSSpec* spec, FSSpec* out) {
  if (!spec || spec->name[0] == 0) return false;
  FSSpec resolved;
  if (FSMakeFSSpec(spec->vRefNum, spec->parID, spec->name, &resolved) != noErr) return false;
  FInfo info;
  if (FSpGetFInfo(&resolved, &info) != noErr) return false;  // a folder is no profile
  *out = resolved;
  return true;
}

bool SameFile(const FSSpec* a, const FSSpec* b) {
  FSSpec ra, rb;
  if (!Resolve(a, &ra) || !Resolve(b, &rb)) return false;
  return ra.vRefNum == rb.vRefNum && ra.parID == rb.parID && PstrcmpCase(ra.name, rb.name, 0) == 0;
}

bool FindInProfilesFolder(ConstStr255Param name, FSSpec* out) {
  FSSpec folder;
  if (!name || CMSM_GetSystemProfilesFolder(&folder) != 1) return false;
  // Only the name is replaced; the volume and parent directory returned for the folder say where
  // to look.
  std::memcpy(folder.name, name, name[0] + 1u);
  return Resolve(&folder, out);
}

bool DefaultDisplayProfile(FSSpec* out) {
  CMProfileRef profile = 0;
  if (CMGetDefaultProfileByUse(cmDisplayUse, &profile) != noErr) return false;
  CMProfileLocation location{};
  const bool found = CMGetProfileLocation(profile, &location) == noErr;
  // Closed whether or not the location was found, so neither path leaks the reference.
  CMCloseProfile(profile);
  if (found) *out = location.u.fileLoc.spec;
  return found;
}

SInt32 HandleRef(Handle h) { return SInt32(HandleToID(h) & 0x7FFFFFFF); }

Handle RefHandle(SInt32 ref) {
  if (ref <= 0) return nullptr;
  // The dropped top bit is unknown here, so both IDs are tried: reference 5 looks up 5, then
  // 0x80000005.
  if (Handle h = IDToHandle(UInt32(ref))) return h;
  return IDToHandle(UInt32(ref) | 0x80000000u);
}

void SetPString(unsigned char* out, const std::string& text) {
  const std::size_t n = std::min<std::size_t>(text.size(), 255);
  out[0] = static_cast<unsigned char>(n);
  std::memcpy(out + 1, text.data(), n);
}

}  // namespace profilefiles
