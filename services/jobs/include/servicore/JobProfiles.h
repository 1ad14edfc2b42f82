// SPDX-License-Identifier: GPL-3.0-or-later
// Colour profiles bound to scan jobs: each job's profile set (its scanner
// profile with the preferences' destinations and the system display
// profile), the check that a job's scanner profile still exists with the
// model's default substituted (and the user told once), and the scanner,
// RGB-destination and CMYK-destination profile lists, built lazily per
// folder and kept purgeable.
#pragma once

#include <servicore/ColorProfiles.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <utilkit/DList.h>

// One profile list: the folders searched and the cached list.
struct PFLM_PFListDesc {
  SInt16 folderCount;        // 0: no folder set
  Handle folders;            // folderCount FSSpecs, or null
  CMSProfilesDesc** list;    // purgeable, or null when not built
  SInt16 model;              // scanner list only
  SInt16 material;           // 1-3, scanner list only
  SInt16 variant;            // scanner list only
};

// Errors shown when a job's scanner profile, or a destination profile of the
// preferences, is replaced by the default.
enum : SInt16 { kPFLMProfileSubstitutedErr = -17001, kPFLMOutputProfileSubstitutedErr = -17002 };
// The dialog shown while profile lists are built.
enum : SInt16 { kPFLMWaitDialogID = 2203 };

SInt16 PFLM_Init(long* unused);  // 1
void PFLM_Term();
void init_PFLMBase(PFLM_PFListDesc* scanner, PFLM_PFListDesc* rgb, PFLM_PFListDesc* cmyk);
// The descriptor of kind 1 scanner, 2 RGB destination, 3 CMYK destination.
PFLM_PFListDesc* PFLM_Descriptor(SInt16 kind);

// Folder setters: with no folders (every caller) the system profiles folder.
// 1.
SInt16 PFLM_SetScannerFSSpec(SInt16 model, SInt16 material, SInt16 variant, SInt16 count, FSSpec* folders);
SInt16 PFLM_SetRGBDestFSSpec(SInt16 count, FSSpec* folders);
SInt16 PFLM_SetCMYKDestFSSpec(SInt16 count, FSSpec* folders);
SInt16 SetupFolderDesc(PFLM_PFListDesc* desc, SInt16 count, FSSpec* folders);

// The cached lists, always owned by their descriptors (callers never
// dispose of them). With no folder set a getter returns an empty list; with
// an empty enumeration the scanner getter returns an empty list and the RGB
// and CMYK getters null.
CMSProfilesDesc** PFLM_GetScannerProfileList();
CMSProfilesDesc** PFLM_GetRGBDestProfileList();
CMSProfilesDesc** PFLM_GetCMYKDestProfileList();
// 1 when the kind's list is cached and not purged.
SInt16 PFLM_CheckProfileList(SInt16 kind);
// Fills the given outputs; with `wait` the wait dialog is shown while a
// list that is not cached is built. 1.
SInt16 PFLM_GetProfileLists(CMSProfilesDesc*** scanner, CMSProfilesDesc*** rgb, CMSProfilesDesc*** cmyk,
                            SInt16 wait, long unused);

// The job's profile set: 1 when it holds one (made here when missing), 0
// when none could be made or for null blocks.
SInt16 PFLM_SetProfileSet2Job(UISB* settings, UIPB* parameters);
void PFLM_DisposeUISBProfileSet(UISB* settings, UIPB* parameters);
// 1 when the set is valid and matches the preferences and the job given.
SInt16 PFLM_ConfirmProfileRef(PSGroupRef manager, PSRef set, UISB* settings, UIPB* parameters);
SInt16 PFLM_ProfileComp(const FSSpec* a, const FSSpec* b);
// Clears every job's set reference (the sets are not released). 1.
SInt16 PFLM_ResetPFRef2AllJobs();
// Job-walk callback: stores refCon as the job's set reference. 0.
SInt16 SetUISBProfileRef(KVsaNode** job, long refCon);

// The job's scanner profile, else the same name in the profiles folder,
// else the model's default (the user told unless *alert says otherwise;
// *alert 1 is set to 0 so one alert serves many jobs). 1 with the profile
// in `out`; 0 for a null profile, no profiles folder or no default name;
// -1 when no default exists either (out untouched).
SInt16 PFLM_ScannerPFConfirm(FSSpec* profile, FSSpec* out, SInt16 model, SInt16* alert);

// Tells the user (alert errorNumber) that substitute takes the place of the
// missing profile, once a run for each such pair.
void PFLM_TellSubstitution(SInt16 errorNumber, const FSSpec& missing, const FSSpec& substitute);

SInt16 PFLM_UIPBMat2CMSMat(SInt16 material);
// 1 when the UIPB's colour-management flags changed under the mask.
SInt16 UpdateCMSFlags(UIPB* parameters, SInt16 mask, long dialogFlags, long dialogBit);
