// SPDX-License-Identifier: GPL-3.0-or-later
// Lab converter: a borrowed profiles set and the transforms the colour-
// profile manager keeps for it.
#include <widgetry/LabConverter.h>

#include <pixelmill/PString.h>

#include <cstring>

// Runs image buffers through colour transforms and looks up profile descriptions, using the
// manager and set references that either Init stores and Term zeroes, so an Init must succeed
// first.
int QLabConverter::Init(PSGroupRef manager, PSRef profilesSet) {
  if (manager == 0 || profilesSet == 0) return 0;
  manager_ = manager;
  profilesSet_ = profilesSet;
  return 1;
}

int QLabConverter::Init(PSGroupRef manager, FSSpec* input, FSSpec* display, FSSpec* rgbOutput, FSSpec* cmykOutput,
                        FSSpec*) {
  if (manager == 0) return 0;
  manager_ = manager;
  const PSRef set = CMSM_NewProfilesSet(manager, input, rgbOutput, cmykOutput, display);
  if (set <= 0) {
    Term();
    return 0;
  }
  profilesSet_ = set;
  return 1;
}

void QLabConverter::Term() {
  profilesSet_ = 0;
  manager_ = 0;
}

int QLabConverter::MatchingData(IMAGEBUF* source, IMAGEBUF* destination, unsigned short selector) {
  // Selectors run from 0 to 18; the type is unsigned, so no lower check is needed.
  if (source == nullptr || destination == nullptr || selector > 18) return 0;
  const CMXformRef transform = CMSM_GetXformRef(manager_, profilesSet_, static_cast<SInt16>(selector));
  if (transform == 0 || CMSM_Start(transform) != 1) return 0;
  const SInt32 result = CMSM_Continue(transform, source, destination);
  // Runs after every successful start, whatever CMSM_Continue returned.
  CMSM_Finish(transform);
  return result == 0 ? 1 : 0;
}

int QLabConverter::GetProfileInfoString(short kind, unsigned char* text) {
  if (text == nullptr || kind < 1 || kind > 4 || profilesSet_ == 0) return 0;
  FSSpec spec{};
  FSSpec* out[5] = {nullptr, nullptr, nullptr, nullptr, nullptr};
  // Only the wanted slot gets an address and slot 0 stays unused: kind 4 asks for the input
  // profile, kind 1 for the RGB output.
  out[kind] = &spec;
  // Argument order of the manager: input, RGB output, CMYK output, display.
  if (CMSM_GetProfilesSet(manager_, profilesSet_, out[4], out[1], out[2], out[3]) != 1) return 0;
  PROFILE_INFO info{};
  if (CMSM_GetProfileInfo(&spec, &info) != 1) return 0;
  char description[65] = {};
  // The 65th byte stays zero, so a description filling all 64 still ends.
  std::memcpy(description, info.description, 64);
  C2Pcopy(description, text);
  return 1;
}
