// SPDX-License-Identifier: GPL-3.0-or-later
// Profile descriptions gathered through the ColorSync profile folders
// instead of the colour-management system's search, a directory-walk
// callback that runs that search on every sub-folder of a tree, small text
// conversions for profile fields, and the PROFILE_INFO copy.
#pragma once

#include <pixelmill/ColorManagement.h>
#include <toolbox/ColorSync.h>
#include <toolbox/Files.h>

#include <list>

// A list of descriptions, each a cleared pointer block (NewPtrClear) of one
// PROFILE_INFO; the list's owner disposes of the records.
using ProfileInfoList = std::list<PROFILE_INFO*>;

// Appends a description of each accepted profile of the ColorSync folders.
// Kinds: 100 scanner and 101 display accept every profile; 102 CMYK and 103
// RGB output accept file profiles of class 'prtr', 'mntr' or 'spac' in that
// colour space. The last two values are carried and not used. The walk's
// result: 0 when done, 1 when a record could not be allocated; 0 for
// another kind, a null list or when the walk cannot start.
SInt32 EnumCMSProfiles(ProfileInfoList* list, SInt16 kind, SInt16 value3, SInt16 value4);

// Walk callbacks of EnumCMSProfiles (the context is its walk context): 0 to
// go on, 1 to stop. A profile that cannot be described adds nothing and the
// walk goes on.
OSErr CustomIterateScannerProfileProc(CMProfileIterateData* data, void* context);
OSErr CustomIterateDisplayProfileProc(CMProfileIterateData* data, void* context);
OSErr CustomIterateOutputCMYKProfileProc(CMProfileIterateData* data, void* context);
OSErr CustomIterateOutputRGBProfileProc(CMProfileIterateData* data, void* context);

// Fills info from the profile's ColorSync header: 0, or -18500 when the
// profile cannot be opened or its header read. The manufacturer text is the
// header's manufacturer code, the version text VersionToString of the
// header's version (cut to 7 characters) and the model text LongHexToString
// of the device model.
SInt32 ParseCM2ProfileToProfileInfo(FSSpec* profile, PROFILE_INFO* info);

// Copies every field; texts up to their NUL, cut to their field. 1, or 0
// when either is null.
SInt32 CopyProfileInfo(const PROFILE_INFO* from, PROFILE_INFO* to);

// Length-prefixed texts (out holds a Str255): 'RGB ' with both quotes;
// "0x" and eight upper-case hexadecimal digits; a profile version such as
// 2.1.1a3 (major, minor, fix when not 0, stage d, a or b, then the two
// lowest nibbles when not 0).
void OSTypeToString(OSType code, StringPtr out);
void LongHexToString(UInt32 value, StringPtr out);
void VersionToString(UInt32 version, StringPtr out);

// Context of myIterateProfileProc, filled by its caller.
struct ProfileWalkContext {
  CMSProfilesDesc*** list;
  SpSearch_t search;
  SInt16 kind;
  SInt16 total;  // entries in *list so far
};

// Directory-walk callback (MoreFiles IterateDirectory): appends the search
// results of each folder, and of each alias or link that leads to a folder,
// to the context's list (EnumProfile2) and counts them in its total.
void myIterateProfileProc(const CInfoPBRec* item, Boolean* quitFlag, void* context);
