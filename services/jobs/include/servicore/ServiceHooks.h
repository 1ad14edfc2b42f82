// SPDX-License-Identifier: GPL-3.0-or-later
// Entries of other managers of this library that the settings defaults,
// the settings comparison, the frame engine and the profile managers call:
// the colour-profile manager, the automatic-sharpening settings, the error
// alert and the job database. The built-in table holds the entries of the
// managers built into the library (the colour-profile manager, the
// automatic sharpening, the job database and the negative-film profiles);
// an entry left null is skipped by its callers as described at each one.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <utilkit/DList.h>

struct UISB;

struct ServiceHooks {
  // Colour-profile manager. Without the first, GetDefaultUISB leaves the
  // scanner profile alone and reports 0; without the last, GetDefaultUIPB
  // leaves the destination profiles empty.
  SInt16 (*CMSM_GetSystemProfilesFolder)(FSSpec* folder);
  SInt16 (*CMSM_GetDefaultScannerFileName)(SInt16 model, SInt16 material, SInt16 variant, unsigned char* name);
  SInt16 (*CMSM_GetDefaultProfiles)(FSSpec* rgb, FSSpec* cmyk, FSSpec* display);

  // Automatic sharpening. Without them new jobs carry no sharpening and
  // comparisons treat jobs as carrying no sharpening level.
  SInt16 (*UF_GetASEDefaultAutoLevel)(SInt16 model, SInt16 material);
  SInt16 (*UF_SetASESettings2Job)(UISB* settings, SInt16 model, SInt16 material, SInt16 level);
  SInt16 (*UF_GetASEAutoLevelFlag)(const UISB* settings);

  // The error alert; without it the error is not shown.
  Boolean (*ErrorMessage)(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 error, SInt16 deactivateFloaters);

  // The job database: a walk over every job (0 when a call stopped it, 1
  // when all were visited, -1 without jobs) and a job's settings handle (1
  // when it has one). Without them there are no jobs to walk.
  SInt32 (*SJDBDoAll)(DLVisitProc visit, long refCon, KVsaNode*** stopped);
  SInt16 (*SJDBGetUISB)(KVsaNode** job, unsigned char* name, Handle* settings);
  // Negative-film profiles: red, green and blue exposure words of profile
  // `profile`; -1 when none are loaded, else 1. Without it the engine's
  // default exposures stand.
  SInt16 (*NEGCFPM_GetExposure)(SInt16 profile, SInt16 exposures[3]);
};

// The entries in use; never null.
const ServiceHooks& Hooks();
// Installs a table (copied); null restores the built-in one. A test that
// wants none installs an empty table.
void SetServiceHooks(const ServiceHooks* table);
// The built-in table.
const ServiceHooks& BuiltInServiceHooks();
