// SPDX-License-Identifier: GPL-3.0-or-later
// Colour management: the one road to colour-managed transforms. Keeps the
// colour-management system open, holds up to seven profiles in module slots,
// builds a transform for one of nineteen source-to-destination combinations,
// applies transforms to image bands, lists the profiles of a folder that fit
// a purpose and describes a profile in a PROFILE_INFO.
//
// Module state (the caller identifier, the last status and the seven slots)
// is process-wide and not re-entrant: one thread at a time.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/Lut.h>
#include <toolbox/CMS.h>
#include <toolbox/Files.h>

#include <cstddef>

// Result codes.
enum : SInt32 {
  kCMErrColorSyncProfile = -18500,  // a ColorSync profile cannot be opened or its header read
  kCMErrSelector = -18501,          // transform selector out of range
  kCMErrSearch = -18504,            // the profile search failed
  kCMErrProfileXform = -18505,      // a profile's transform cannot be had
  kCMErrCombine = -18506,           // two transforms cannot be combined
  kCMErrLoadProfile = -18507,       // a profile cannot be loaded, read, or has the wrong colour space
  kCMErrDepth = -18508,             // channel depth other than 8, 12 or 16
  kCMErrFormat = -18509,            // buffer format other than 1, 7 or 8
  kCMErrEvaluate = -18510,          // null transform or buffer, or evaluation failed
  kCMErrMemory = -18511,            // out of memory for the search block or the list
  kCMErrNullArgument = -18512,
  kCMErrProfileFile = -18513,       // the profile file cannot be loaded
};

// The description of one profile. In-memory record; the element of profile
// lists that cross libraries, so its field order is fixed: the four 32-bit
// fields start on a 4-byte boundary right after the date text and the file
// follows the device class.
struct PROFILE_INFO {
  char manufacturer[64];  // tag 'dmnd'
  char model[256];        // tag 'dmdd'
  char description[64];   // tag 'desc'
  char colorSpace[8];     // data colour space: four characters and a NUL
  char version[8];        // private tag 'K031'
  char date[144];         // "month/day/year" of the creation date
  SInt32 deviceModel;
  SInt32 attributesHigh;  // the vendor's attribute word
  SInt32 attributesLow;   // the ICC attribute word; bit 0: 1 for transparency media
  OSType deviceClass;
  FSSpec file;
};
static_assert(offsetof(PROFILE_INFO, deviceModel) == 544 && offsetof(PROFILE_INFO, file) == 560);

// A profile list: a handle holding a 16-bit count, then from the next 4-byte
// boundary `count` records. Made unlocked; belongs to the caller.
struct CMSProfilesDesc {
  SInt16 count;
  PROFILE_INFO profiles[1];  // `count` of them
};
inline constexpr Size kCMSProfilesHead = offsetof(CMSProfilesDesc, profiles);
static_assert(kCMSProfilesHead == 4);
// Bytes of a list of n records.
inline constexpr Size CMSProfilesDescSize(Size n) { return kCMSProfilesHead + n * Size(sizeof(PROFILE_INFO)); }
// Record i of a list (no bounds check: i < count).
inline PROFILE_INFO* CMSProfileAt(CMSProfilesDesc* list, Size i) {
  return reinterpret_cast<PROFILE_INFO*>(reinterpret_cast<char*>(list) + kCMSProfilesHead) + i;
}

// A transform: positive, owned by the caller until CM_DisposeXform; 0 none;
// negative an error code above.
using CMXformRef = long;

// The status of the last call into the colour-management system made by
// this thread: scan threads converting bands side by side each keep their own.
extern thread_local SInt32 spStatus;

// Transform selectors of CM_GetXform.
enum : SInt16 {
  kCMScannerToDisplay = 0,
  kCMScannerToRGBOutput = 1,
  kCMRGBOutputToDisplay = 2,
  kCMScannerToCMYKOutput = 3,
  kCMScannerAlone = 4,
  kCMCMYKOutputToDisplay = 5,
  kCMCMYKOutputAlone = 6,
  kCMLabToDisplay = 7,
  kCMCMYKOutputAsDestination = 8,
  kCMNoTransform = 9,
  kCMCMYKOutputToProof = 10,
  kCMScannerToWebRGB = 11,
  kCMWebRGBToDisplay = 12,
  kCMLabToRGBOutput = 13,
  kCMLabToWebRGB = 14,
  kCMRGBOutputToLab = 15,
  kCMWebRGBAlone = 16,
  kCMWebRGBToCMYKOutput = 17,
  kCMWebRGBToRGBOutput = 18,
};

// Profile list kinds.
enum : SInt32 { kCMListScanner = 100, kCMListDisplay = 101, kCMListCMYKOutput = 102, kCMListRGBOutput = 103 };

// ---- Opening and closing -------------------------------------------------
// Opens the colour-management system and loads the built-in Lab and web RGB
// profiles from `folder` (the system profiles folder). 1 when both loaded,
// else 0; with a null folder 0 although the system was opened. Opening
// again while open releases the profiles of the earlier opening first.
SInt32 CM_Initialize(FSSpec* folder);
SInt32 CM_Terminate();

// ---- Profile slots ------------------------------------------------------
// Loads the file into the slot in place of what it held: 0, or -18507 when
// the file cannot be loaded or is not of the slot's colour space (RGB for
// scanner, RGB output and display; CMYK for CMYK output and proof). A
// refused profile never stays in the slot.
SInt32 CM_SetScannerProfile(FSSpec* profile);
SInt32 CM_SetRGBOutputProfile(FSSpec* profile);
SInt32 CM_SetCMYKOutputProfile(FSSpec* profile);
SInt32 CM_SetDisplayProfile(FSSpec* profile);
SInt32 CM_SetProofProfile(FSSpec* profile);

// ---- Recognising and describing profiles ---------------------------------
// 1 when the file is a 'scnr' RGB profile of that device model and ICC
// attribute word (0 reflective, 1 transparency), else 0. Both 16-bit values
// compare zero-extended.
SInt32 CM_IsScannerProfile(FSSpec* profile, SInt16 model, SInt16 attributes);
SInt32 CM_IsRGBOutputProfile(FSSpec* profile);   // 'prtr', 'mntr' or 'spac', RGB
SInt32 CM_IsCMYKOutputProfile(FSSpec* profile);  // 'prtr', CMYK
SInt32 CM_IsDisplayProfile(FSSpec* profile);     // 'mntr', RGB
// 0, -18512 for a null argument, -18513 when the file cannot be loaded.
SInt32 CM_GetProfileInfo(FSSpec* profile, PROFILE_INFO* info);

// ---- Profile lists ------------------------------------------------------
// The profiles of `folder` that fit the purpose (at most 128) into a new list
// stored in *list: the number found; 0 with *list null when none fits;
// -18504 or -18511 with *list left as it was. The scanner list asks for
// class 'scnr', RGB, the attribute word and the device model (both
// zero-extended). The trailing arguments are carried and not used.
SInt32 CM_EnumScannerProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16 unused, SInt16 model,
                             SInt16 attributes, SInt16 variant = 0);
SInt32 CM_EnumDisplayProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16 = 0, SInt16 = 0);
SInt32 CM_EnumRGBOutputProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16 = 0, SInt16 = 0);
SInt32 CM_EnumCMYKOutputProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16 = 0, SInt16 = 0);

// The search behind the lists. EnumProfile makes a new list: the number
// found, 0 (list null) when none, 0 with the list untouched for a null or
// unresolvable folder, -18504 or -18511 with the list untouched.
SInt32 EnumProfile(CMSProfilesDesc*** list, const SpSearch_t* search, SInt32 kind, FSSpec* folder);
// Appends to a list of `count` records, releasing the old handle once the
// new list is made; with 0 or less the list starts empty and the handle
// passed is neither read nor released. The number newly found; 0 and the
// list as it was when none; -18504 or -18511 with the list as it was.
SInt32 EnumProfile2(SInt32 count, CMSProfilesDesc*** list, const SpSearch_t* search, SInt32 kind,
                    FSSpec* folder);

// ---- Transforms ---------------------------------------------------------
// Loads the slot of each FSSpec that is not null (scanner, RGB output, CMYK
// output, display, proof, in that order), then builds the transform of the
// selector: a new transform, 0 for selector 9, -18501 for a selector outside
// 0 to 18, -18505 when a profile's transform cannot be had (an empty slot),
// -18506 when two cannot be combined or the web RGB profile's own transform
// (selector 16) cannot be had.
CMXformRef CM_GetXform(FSSpec* scanner, FSSpec* display, FSSpec* rgbOutput, FSSpec* cmykOutput,
                       FSSpec* proof, SInt16 selector);
// 1 for a transform, else 0.
SInt32 CM_Start(CMXformRef xform);
// Converts every pixel of src (formats 1, 7 and 8 at 8, 12 or 16 bits a
// sample) into dst, which may have another format and depth, and must be at
// least src's width and height; a row-bytes request of dst is resolved with
// src's size first. 0; -18508 for a channel depth other than 8, 12 or 16;
// -18509 for another format; -18510 for a null or unknown transform, a null
// or too small buffer, or a failed evaluation.
SInt32 CM_Continue(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst);
// CM_Continue through the transform's exact evaluation (SpEvaluateExact):
// slower, spread over the cores, within a level of the profiles' own
// mathematics where the precalculated table of CMYK destinations is not.
SInt32 CM_ContinueExact(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst);
// CM_Continue of src as it would be after IPApplyLut(src, src, tone): deep
// crgb (12 or 16 bits a sample) through the 16-bit tables 1-3 of `tone`,
// which leaves src unchanged. Where the transform's own tables serve it the
// tone tables are folded into its input curves. -18509 for another source
// format or 8-bit samples; -18510 for a null tone or tables other than
// 16-bit ones of at least 1024 entries, as for CM_Continue otherwise.
SInt32 CM_ContinueToned(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst, const LUT* tone);
// CM_Continue with the band cut into slices of whole rows converted side by
// side on threads of their own (up to four, at most one for every two cores,
// each slice at least 128 KB of the source); small bands and planar images
// are converted whole on the caller's thread. The first failing slice's
// result, else 0.
SInt32 CM_ContinueInSlices(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst);
void CM_Finish(CMXformRef xform);
// Releases the transform and clears the caller's variable: the system's status.
SInt32 CM_DisposeXform(CMXformRef* xform);

// ---- Helpers of the operations above ----------------------------------------
// Loads "PSLABPCS.PF" (else "PSLABPCS.ICM") and "SRGB.PF" (else "SRGB.ICM")
// from the folder into the built-in slots: 0, or -18507 when either cannot be
// loaded or is not Lab and RGB respectively.
SInt32 LoadSpecialProfile(SpFileProps_t* folder);
// Fills info (cleared first) from a loaded profile: 0, or -18512 for a null
// argument. Texts are cut to their fields and always terminated.
SInt32 ParseProfileInfo(SpProfile_t profile, PROFILE_INFO* info);
// Rewrites spec's parent directory: a folder's own directory ID, or for a
// file the folder holding it. The catalog's error code.
OSErr MAC_GetCurrentDir(FSSpec* spec);

SInt32 initKODAK_CMM_SHLB();
SInt32 termKODAK_CMM_SHLB();
SInt32 isKODAK_CMM_SHLB_Loaded();
