// SPDX-License-Identifier: GPL-3.0-or-later
// ICC profiles through both faces of the colour-management layer: the
// profile calls (header, description) and the caller-based calls (header,
// name, text tags, transforms).

#include <toolbox/CMS.h>
#include <toolbox/ColorSync.h>
#include <toolbox/Files.h>

#include "FuzzSupport.h"

// Stores the input as one file and reads it by two independent routes, so a profile refused by the
// first still reaches the second. The first opens it through a file specification; the second
// finds it by name in the volume and folder taken from that same specification. Results are
// dropped, so an input fails only by crashing or by a sanitizer's report.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("input.icc", data, size);
  CMProfileLocation where{};
  where.locType = cmFileBasedProfile;
  if (PathToFSSpec(path.c_str(), &where.u.fileLoc.spec) != noErr) return 0;
  CMProfileRef prof = 0;
  if (CMOpenProfile(&prof, &where) == noErr) {
    CM2Header header;
    CMGetProfileHeader(prof, &header);
    Str255 name;
    ScriptCode code = 0;
    CMGetScriptProfileDescription(prof, name, &code);
    CMCloseProfile(prof);
  }
  // One caller is set up on the first input that gets here and shared by later ones.
  static SpCallerId_t caller = [] {
    SpCallerId_t id = 0;
    SpInitialize(&id);
    return id;
  }();
  SpFileProps_t props{};
  props.vRefNum = where.u.fileLoc.spec.vRefNum;
  props.dirID = where.u.fileLoc.spec.parID;
  SpProfile_t profile = 0;
  // Nothing is freed on this return; from here on the profile is held until the `SpProfileFree` at
  // the end.
  if (SpProfileLoadProfile(caller, "input.icc", &props, &profile) != SpStatSuccess) return 0;
  SpHeader_t header;
  SpProfileGetHeader(profile, &header);
  char fileName[64];
  SpProfileGetName(profile, sizeof fileName, fileName, nullptr);
  for (SpTagId_t tag : {FourCC("desc"), FourCC("cprt"), FourCC("dmnd"), FourCC("dmdd")}) {
    SpTagValue_t value{};
    // A tag may be absent from the input, so its value is freed only when the look-up succeeded.
    if (SpTagGetById(profile, tag, &value) == SpStatSuccess) SpTagFree(&value);
  }
  for (SInt32 side : {SpDirectionSource, SpDirectionDest}) {
    SpXform_t xform = 0;
    if (SpXformGet(profile, 1, side, &xform) == SpStatSuccess) SpXformFree(&xform);
  }
  SpProfileFree(&profile);
  return 0;
}
