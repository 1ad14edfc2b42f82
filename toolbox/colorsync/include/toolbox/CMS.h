// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management system: profiles loaded from files, their headers
// and text tags, profile searches in a folder, transforms to and from the
// connection space, their combination, and evaluation over image bands.
// Backed by LittleCMS 2.
//
// The connection space is CIE Lab under D50. A profile's transform on the
// source side (SpDirectionSource) takes device values to the connection
// space; on the destination side (SpDirectionDest) it takes connection-space
// values to the device. Combining a source-side and a destination-side
// transform gives a device-to-device transform.
//
// Rendering values are the ICC rendering intents: 0 perceptual, 1
// media-relative colorimetric, 2 saturation, 3 ICC-absolute colorimetric. The
// system asks for rendering 1 everywhere, so its conversions keep the media
// white as white and are otherwise colorimetric.
//
// Transforms that take Lab in are evaluated through their whole pipeline;
// the others use LittleCMS's default precalculation, so they give the pixels
// LittleCMS gives for the same profiles, rendering and samples.
//
// Samples at the edge. Pixels are interleaved with no pad: 8-bit samples in
// bytes, or 12- or 16-bit samples right-aligned in host-order 16-bit words.
// CMYK samples give ink (0 none). Lab samples use the system's encoding: L
// from 0 to the top value for 0 to 100; a and b neutral at half scale, one
// unit of a or b being 1/256 of the scale's span above 8 bits (so -128 at 0,
// 0 at 2048 or 32768) and one step at 8 bits (0 at 128). 12-bit samples and
// 16-bit Lab are converted at the edge, rounding to nearest; 12-bit inputs
// above 4095 count as 4095.
//
// Profiles, transforms and callers are nonzero IDs; an unknown or released
// one is refused. All calls are thread-safe; a transform may be evaluated
// from several threads at once.
#pragma once

#include <toolbox/ColorSync.h>
#include <toolbox/MacTypes.h>

using SpStatus_t = SInt32;
using SpCallerId_t = SInt32;
using SpProfile_t = SInt32;  // 0: none
using SpXform_t = SInt32;    // 0: none
using SpTagId_t = OSType;
using SpHeader_t = CM2Header;

enum : SpStatus_t {
  SpStatSuccess = 0,
  SpStatBadCallerId = 501,
  SpStatBadProfile = 502,      // unknown reference, or a file that is not a usable profile
  SpStatBadXform = 503,
  SpStatBadArgument = 504,
  SpStatFileNotFound = 505,
  SpStatTagNotFound = 506,
  SpStatBadTagType = 507,      // the tag is not text
  SpStatIncompatible = 508,    // transforms that do not meet in the connection space
  SpStatBadLayout = 509,
  SpStatOutOfMemory = 510,
  SpStatEvaluateFailed = 511,  // the transform cannot serve these samples
};

enum : SInt32 { SpDirectionSource = 1, SpDirectionDest = 2 };

// ---- Callers ----------------------------------------------------------
SpStatus_t SpInitialize(SpCallerId_t* callerId);
// Closes the caller; loaded profiles and transforms stay until released.
SpStatus_t SpTerminate(SpCallerId_t* callerId);

// ---- Profiles ---------------------------------------------------------
// Where a profile file lies: its folder's volume and directory ID. Type and
// creator are carried, always empty here.
struct SpFileProps_t {
  char fileType[5];
  char creator[5];
  SInt16 vRefNum;
  SInt32 dirID;
};

// Loads the file `fileName` (the system's 8-bit text, at most 63 characters,
// a plain name) of the folder props names. SpStatFileNotFound when it cannot
// be read, SpStatBadProfile when it is not a profile this system can use.
SpStatus_t SpProfileLoadProfile(SpCallerId_t callerId, const char* fileName, const SpFileProps_t* props,
                                SpProfile_t* profile);
// Releases the profile and clears the reference.
SpStatus_t SpProfileFree(SpProfile_t* profile);
SpStatus_t SpProfileGetHeader(SpProfile_t profile, SpHeader_t* header);
// The file's name, NUL-terminated and cut to bufferSize - 1 characters, and
// its folder.
SpStatus_t SpProfileGetName(SpProfile_t profile, UInt32 bufferSize, char* name, SpFileProps_t* props);

// ---- Tags -------------------------------------------------------------
// A tag's text in the system's 8-bit text: `text` holds textLength
// characters and a NUL, and belongs to the value until SpTagFree.
struct SpTagValue_t {
  OSType tagType;  // 'text', 'desc' or 'mluc'
  char* text;
  UInt32 textLength;
};

SpStatus_t SpTagExists(SpProfile_t profile, SpTagId_t tag, SInt16* exists);
SpStatus_t SpTagGetById(SpProfile_t profile, SpTagId_t tag, SpTagValue_t* value);
SpStatus_t SpTagFree(SpTagValue_t* value);

// ---- Searching a folder -----------------------------------------------
enum : SInt32 {
  SpSearchProfileClass = 1,      // value: the device class
  SpSearchDataColorSpace = 2,    // value: the data colour space
  SpSearchDeviceModel = 8,       // value: the header's device model word
  SpSearchDeviceAttributes = 10, // value: the ICC-defined attribute word
};

// 20 bytes: the criterion, then its value in the first 32 bits of the area.
struct SpSearchCriterion_t {
  SInt32 criterion;
  union {
    UInt32 value;
    UInt8 area[16];
  } u;
};

// A profile matches when, for every criterion code present, it meets at
// least one criterion of that code (so several classes mean any of them).
// No criteria match every profile. criterionSize must be
// sizeof(SpSearchCriterion_t).
struct SpSearch_t {
  SInt32 count;
  const SpSearchCriterion_t* criteria;
  SInt32 criterionSize;
};

// Loads the matching profiles of each folder's own files (not its
// sub-folders), folders in the order given and files in catalog order, until
// maxProfiles are found. The caller releases each. SpStatFileNotFound when a
// folder cannot be read; nothing stays loaded then and *found is 0.
SpStatus_t SpProfileSearch(SpCallerId_t callerId, SInt32 locationCount, const SpFileProps_t* locations,
                           const SpSearch_t* search, SpProfile_t* profiles, SInt32 maxProfiles,
                           SInt32* found);

// ---- Transforms -------------------------------------------------------
// One profile's transform on one side. The transform keeps what it needs of
// the profile, which may be released at once. SpStatBadProfile when the
// profile's data space is not RGB, CMYK or Lab or it cannot serve that side.
SpStatus_t SpXformGet(SpProfile_t profile, SInt32 rendering, SInt32 side, SpXform_t* xform);
// A new transform that runs `count` transforms one after the other; each
// must hand the next the connection space, else SpStatIncompatible and
// *failingIndex names the second of the pair. The inputs stay the caller's.
SpStatus_t SpCombineXforms(SInt32 count, const SpXform_t* xforms, SpXform_t* result, SInt32* failingIndex);
// Releases the transform and clears the reference.
SpStatus_t SpXformFree(SpXform_t* xform);

enum : SInt32 { SpSampleType8 = 1, SpSampleType12in16 = 4, SpSampleType16 = 5 };

// Columns x rows pixels; each channel's first sample at base[c], pixels
// colStep bytes apart, rows rowStep bytes apart. Channels: 3 for RGB and Lab,
// 4 for CMYK, as the transform's own end needs.
struct SpPixelLayout_t {
  SInt32 sampleType;
  SInt32 columns;
  SInt32 rows;
  SInt32 colStep;
  SInt32 rowStep;
  SInt32 channels;
  void* base[4];
};

// Converts every pixel of src into dst. Both layouts need the same columns
// and rows and must be interleaved with no pad (base[c] = base[0] + c x the
// sample size, colStep = channels x the sample size, rowStep at least a
// row); SpStatBadLayout otherwise. Source and destination may be the same
// memory when both have the same sample type and steps.
SpStatus_t SpEvaluate(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst);
// SpEvaluate through the transform's pipeline as it stands, without the
// table LittleCMS would precalculate for it (which misses CMYK by several
// levels), its rows shared out over the processor's cores.
SpStatus_t SpEvaluateExact(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst);
// SpEvaluate with tone tables applied to the source first: a sample v of
// channel c reads as tone[c][min(v, entries - 1)], exactly as if the tables
// had been applied to a copy of the source. For three-channel sources of 12
// or 16 bits (SpStatBadLayout otherwise); the tables are not changed.
SpStatus_t SpEvaluateToned(SpXform_t xform, const SpPixelLayout_t* src, const SpPixelLayout_t* dst,
                           const UInt16* const tone[3], SInt32 entries);
