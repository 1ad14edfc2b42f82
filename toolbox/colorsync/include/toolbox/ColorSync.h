// SPDX-License-Identifier: GPL-3.0-or-later
// ColorSync Manager: colour profiles as files, their headers and
// descriptions, and the walk over the profile folders.
//
// The profile folders are, in this order: the system's own profiles folder
// (FindFolder kColorSyncProfilesFolderType, Folders.h), then the usual ICC
// folders of the machine: $XDG_DATA_HOME/color/icc (else
// ~/.local/share/color/icc), /usr/local/share/color/icc and
// /usr/share/color/icc. With SUITE_HOME set only the first is used, so a
// test sees nothing but its own root. Each folder is walked with its
// sub-folders, items in catalog order; files that are not ICC profiles are
// passed over.
//
// Profile references are nonzero IDs; a closed or unknown one is refused with
// paramErr. Profile files are outside input: a short file, a bad signature, a
// tag directory reaching past the file or a file above 64 MiB gives
// cmProfileError. All calls are thread-safe.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

using CMError = OSStatus;

// ---- The profile header (ICC, 128 bytes, decoded field by field) -----------
struct CMDateTime {
  UInt16 year;
  UInt16 month;
  UInt16 dayOfTheMonth;
  UInt16 hours;
  UInt16 minutes;
  UInt16 seconds;
};

struct CMFixedXYZColor {
  Fixed X;
  Fixed Y;
  Fixed Z;
};

struct CM2Header {
  UInt32 size;
  OSType CMMType;
  UInt32 profileVersion;  // major in the top byte, minor and fix nibbles next
  OSType profileClass;
  OSType dataColorSpace;
  OSType profileConnectionSpace;
  CMDateTime dateTime;
  OSType CS2profileSignature;  // 'acsp'
  OSType platform;
  UInt32 flags;
  OSType deviceManufacturer;
  UInt32 deviceModel;
  // [0] the vendor's word, [1] the ICC-defined word (bit 0: transparency).
  UInt32 deviceAttributes[2];
  UInt32 renderingIntent;
  CMFixedXYZColor white;
  OSType creator;
};

enum : OSType {
  cmInputClass = FourCC("scnr"),
  cmDisplayClass = FourCC("mntr"),
  cmOutputClass = FourCC("prtr"),
  cmLinkClass = FourCC("link"),
  cmAbstractClass = FourCC("abst"),
  cmColorSpaceClass = FourCC("spac"),
  cmNamedColorClass = FourCC("nmcl"),
};

enum : OSType {
  cmXYZData = FourCC("XYZ "),
  cmLabData = FourCC("Lab "),
  cmRGBData = FourCC("RGB "),
  cmCMYKData = FourCC("CMYK"),
  cmGrayData = FourCC("GRAY"),
};

// Bit 0 of deviceAttributes[1].
enum : UInt32 { cmReflective = 0, cmTransparent = 1 };

// ---- Profiles ---------------------------------------------------------
using CMProfileRef = SInt32;  // 0: none

enum : SInt16 { cmNoProfileBase = 0, cmFileBasedProfile = 1 };

struct CMFileLocation {
  FSSpec spec;
};
struct CMProfileLocation {
  SInt16 locType;  // only file-based profiles exist here
  union {
    CMFileLocation fileLoc;
  } u;
};

// Opens the profile file the location names: noErr; cmInvalidProfileLocation
// for a location that is not a file; the File Manager's code when the file
// cannot be read; cmProfileError when it is not a profile.
CMError CMOpenProfile(CMProfileRef* prof, const CMProfileLocation* theProfile);
CMError CMCloseProfile(CMProfileRef prof);
CMError CMGetProfileHeader(CMProfileRef prof, CM2Header* header);
CMError CMGetProfileLocation(CMProfileRef prof, CMProfileLocation* location);
// The text of the profile's 'desc' tag in the system's 8-bit text, cut to
// 255 characters; cmElementTagNotFound when it has none or it is not text.
CMError CMGetScriptProfileDescription(CMProfileRef prof, Str255 name, ScriptCode* code);

// ---- The profile folders ------------------------------------------------
// The system's profiles folder, as FindFolder finds it.
CMError CMGetColorSyncFolderSpec(SInt16 vRefNum, Boolean createFolder, SInt16* foundVRefNum,
                                 SInt32* foundDirID);

struct CMProfileIterateData {
  CM2Header header;
  ScriptCode code;
  Str255 name;  // the profile's description
  CMProfileLocation location;
};

// A nonzero result stops the walk and becomes the walk's result.
using CMProfileIterateProcPtr = OSErr (*)(CMProfileIterateData* iterateData, void* refCon);
using CMProfileIterateUPP = CMProfileIterateProcPtr;
inline CMProfileIterateUPP NewCMProfileIterateUPP(CMProfileIterateProcPtr proc) { return proc; }
inline void DisposeCMProfileIterateUPP(CMProfileIterateUPP) {}

// Calls proc once per profile of the profile folders. seed is not used (the
// folders are read on every call); count, when given, receives the number of
// profiles visited.
CMError CMIterateColorSyncFolder(CMProfileIterateUPP proc, UInt32* seed, UInt32* count, void* refCon);

// The profile the system uses for a purpose. Only the display exists: the
// file "Display.PF" of the system's profiles folder, else the first RGB
// monitor profile of the walk; cmProfileNotFound when there is none, paramErr
// for another use.
enum : OSType { cmDisplayUse = FourCC("dply") };
CMError CMGetDefaultProfileByUse(OSType use, CMProfileRef* prof);
