// SPDX-License-Identifier: GPL-3.0-or-later
// The services' front to colour management: opening and closing the
// colour-management layer on the system profiles folder, the names of the
// scanner's own profile files, profile validation with a fallback to the
// profiles folder, profile lists by class (the pleasant scanner profiles,
// "..._Present.PF", are used automatically and never listed), raw profile
// data, and profile sets with their cached transforms through the one
// profile-set group manager of a user-interface run (ProfileSets.h).
//
// Materials here are 1 reflective, 2 positive film, 3 negative film (the
// UIPB's material plus one). Profile kinds of CMSM_ValidateProfile: 1
// scanner, 2 display, 3 RGB output, 4 CMYK output; classes of
// CMSM_IsRightProfile: 1 display, 2 RGB output, 3 CMYK output, 4 scanner.
// Every FSSpec is resolved (FSMakeFSSpec) before use and what is
// stored or copied out is the resolved one.
#pragma once

#include <servicore/ProfileSets.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ColorManagement.h>
#include <toolbox/Files.h>

// User-interface strings naming the default output profiles' files.
enum : SInt16 { kUIStrDefaultRGBProfile = 20101, kUIStrDefaultCMYKProfile = 20102 };

// ---- Start and end ------------------------------------------------------
// 1 when the system profiles folder exists and the colour layer opened on it.
SInt16 CMSM_Init(long* unused);
void CMSM_Term();
// A new, initialised group manager, or 0. CMSM_Unsetup terms and frees it.
PSGroupRef CMSM_Setup(long unused);
void CMSM_Unsetup(PSGroupRef manager);

// ---- Folders and default profiles ---------------------------------------
// The system profiles folder (never created) as volume and directory with an
// empty name: 1, or 0 (output cleared) when there is none or for null.
SInt16 CMSM_GetSystemProfilesFolder(FSSpec* folder);
// The default RGB output, CMYK output and display profiles into the outputs
// given (each may be null). Stops at the first one not found: 0, with the
// outputs filled so far kept. 1 when all were found.
SInt16 CMSM_GetDefaultProfiles(FSSpec* rgb, FSSpec* cmyk, FSSpec* display);
// Resolves the profile, else the same name in the profiles folder, and
// loads it as the colour layer's current profile of the kind: 1 with the
// resolved FSSpec in `out` (when given); 0 leaving `out` alone.
SInt16 CMSM_ValidateProfile(SInt16 kind, FSSpec* profile, FSSpec* out);

// ---- File names (length-prefixed) ----------------------------------------
// "VG<model>" + R/T (or "VGNEGR" for material 3) + K/F/A + ".PF"; the generic
// "VGGen..." name for model 0. 1, or 0 (output untouched) for a material
// outside 1-3 or a variant outside 1-3.
SInt16 CMSM_GetDefaultScannerFileName(SInt16 model, SInt16 material, SInt16 variant, unsigned char* name);
// "VG<model or Gen>" + "RK"/"TK" (materials 1/2, nothing otherwise) +
// "_Present.PF". 1.
SInt16 CMSM_GetPleasantScannerProfileName(SInt16 model, SInt16 material, unsigned char* name);

// ---- Lists (the list handle belongs to the caller) -----------------------
SInt16 CMSM_GetDisplayProfileList(FSSpec* folder, CMSProfilesDesc*** list);
SInt16 CMSM_GetRGBProfileList(FSSpec* folder, CMSProfilesDesc*** list);
SInt16 CMSM_GetCMYKProfileList(FSSpec* folder, CMSProfilesDesc*** list);
// Scanner profiles of the model and material without the pleasant one. 0
// for a material outside 1-3, else 1.
SInt16 CMSM_GetScannerProfileList(FSSpec* folder, CMSProfilesDesc*** list, SInt16 model, SInt16 material,
                                  SInt16 variant);
// Removes the first entry named (without regard to case) as the model's
// pleasant profile.
void CMSM_RemovePleasantProfileFromList(CMSProfilesDesc*** list, SInt16 model, SInt16 material);

// ---- Single profiles -------------------------------------------------------
SInt16 CMSM_GetProfileInfo(FSSpec* profile, PROFILE_INFO* info);
SInt16 CMSM_IsRightProfile(FSSpec* profile, SInt16 profileClass, SInt16 model, SInt16 material);
// The data fork's length, 0 when the file cannot be found.
SInt32 CMSM_GetProfileDataSize(FSSpec* profile);
// Reads the profile's data fork into *data (never more than the handle holds
// nor `largest`): the bytes read; with a null handle the length. 0 when the
// file is missing, empty, larger than `largest` or larger than the handle,
// or the read fails.
SInt32 CMSM_LoadProfileData(FSSpec* profile, char*** data, SInt32 largest);

// ---- Profile sets (argument order scanner, RGB, CMYK, display) -----------
// A positive set reference, -1 for a zero manager or a missing profile, 0
// when no set could be made.
PSRef CMSM_NewProfilesSet(PSGroupRef manager, FSSpec* scanner, FSSpec* rgb, FSSpec* cmyk, FSSpec* display);
// 1 with the set's four profiles copied out, 0 for a set the manager does
// not hold, -1 for a zero reference.
SInt16 CMSM_GetProfilesSet(PSGroupRef manager, PSRef set, FSSpec* scanner, FSSpec* rgb, FSSpec* cmyk,
                           FSSpec* display);
void CMSM_DisposeProfilesSet(PSGroupRef manager, PSRef set);
// The set's transform of the index (built once, owned by the set), or 0.
CMXformRef CMSM_GetXformRef(PSGroupRef manager, PSRef set, SInt16 index);
// Frees every set with its transforms: 1, -1 for a zero manager. Every
// job's set reference is stale afterwards (PFLM_ResetPFRef2AllJobs).
SInt16 CMSM_FlushAllProfilesSet(PSGroupRef manager);

// ---- Transform runs ---------------------------------------------------------
SInt32 CMSM_Start(CMXformRef xform);
SInt32 CMSM_Continue(CMXformRef xform, IMAGEBUF* in, IMAGEBUF* out);
// Through the exact evaluation (CM_ContinueExact): for final scans.
SInt32 CMSM_ContinueExact(CMXformRef xform, IMAGEBUF* in, IMAGEBUF* out);
void CMSM_Finish(CMXformRef xform);

// ---- Pleasant profiles -----------------------------------------------------
// The File Manager's result of looking for the model's pleasant profile,
// then the generic one, in the folder's volume and directory; material in
// UIPB numbering.
OSErr CMSM_PleasantProfileExist(FSSpec* folder, SInt16 model, SInt16 material);
// A set of the pleasant profile (found beside the job's scanner profile),
// the job's destinations and the display profile; 0 when there is none.
PSRef CMSM_GetPleasantScannerProfileSetupRef(UISB* settings, UIPB* parameters);
