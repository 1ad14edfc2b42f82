// SPDX-License-Identifier: GPL-3.0-or-later
// Profile descriptions through the ColorSync profile folders, the
// folder-tree search callback, and the small text conversions.
#include <pixelmill/ProfileEnum.h>

#include <toolbox/Aliases.h>
#include <toolbox/Memory.h>

#include <cstdio>
#include <cstring>
#include <new>

#include "ProfileInfoFields.h"

namespace {

// Walk context of EnumCMSProfiles.
struct EnumContext {
  ProfileInfoList* list;
  SInt16 value3;
  SInt16 value4;
};

// Writes the length byte and then the text without a terminator: `out` needs length + 1 bytes, and
// the length must fit in one byte.
void SetPascal(StringPtr out, const char* text, std::size_t length) {
  out[0] = static_cast<unsigned char>(length);
  std::memcpy(out + 1, text, length);
}

// A nonzero result stops the ColorSync iteration, so it is kept for running out of memory; a
// profile that cannot be parsed is skipped with 0. Once added, the record belongs to the list and,
// coming from NewPtrClear, must be released with DisposePtr.
OSErr AddProfile(CMProfileIterateData* data, void* context) {
  auto* ctx = static_cast<EnumContext*>(context);
  auto* info = reinterpret_cast<PROFILE_INFO*>(NewPtrClear(sizeof(PROFILE_INFO)));
  if (!info) return 1;
  if (ParseCM2ProfileToProfileInfo(&data->location.u.fileLoc.spec, info) != noErr) {
    DisposePtr(reinterpret_cast<Ptr>(info));
    return 0;
  }
  // The exception must not travel out through the ColorSync call that invoked this callback, and
  // the record is not yet owned by the list.
  try {
    ctx->list->push_back(info);
  } catch (const std::bad_alloc&) {
    DisposePtr(reinterpret_cast<Ptr>(info));
    return 1;
  }
  return 0;
}

// Display and colour-space profiles are accepted along with output ones. The location test matters
// because AddProfile reads the file member of the location union.
bool IsOutputProfile(const CMProfileIterateData* data, OSType space) {
  const OSType c = data->header.profileClass;
  return (c == cmOutputClass || c == cmDisplayClass || c == cmColorSpaceClass) &&
         data->header.dataColorSpace == space && data->location.locType == cmFileBasedProfile;
}

// Adds only positive results to the running total, so an error code from one folder does not
// reduce the count found so far.
void SearchFolder(ProfileWalkContext* ctx, FSSpec* folder) {
  const SInt32 found = EnumProfile2(ctx->total, ctx->list, &ctx->search, ctx->kind, folder);
  if (found > 0) ctx->total = SInt16(ctx->total + found);
}

}  // namespace

// The result is the iteration's error code, not a number of profiles; a null list, an unknown kind
// or a failed allocation gives 0, the same as success.
SInt32 EnumCMSProfiles(ProfileInfoList* list, SInt16 kind, SInt16 value3, SInt16 value4) {
  if (!list) return 0;
  CMProfileIterateProcPtr proc;
  switch (kind) {
    case kCMListScanner: proc = CustomIterateScannerProfileProc; break;
    case kCMListDisplay: proc = CustomIterateDisplayProfileProc; break;
    case kCMListCMYKOutput: proc = CustomIterateOutputCMYKProfileProc; break;
    case kCMListRGBOutput: proc = CustomIterateOutputRGBProfileProc; break;
    default: return 0;
  }
  auto* ctx = reinterpret_cast<EnumContext*>(NewPtrClear(sizeof(EnumContext)));
  if (!ctx) return 0;
  *ctx = {list, value3, value4};
  CMProfileIterateUPP upp = NewCMProfileIterateUPP(proc);
  const CMError result = CMIterateColorSyncFolder(upp, nullptr, nullptr, ctx);
  DisposeCMProfileIterateUPP(upp);
  DisposePtr(reinterpret_cast<Ptr>(ctx));
  return result;
}

// Scanner and display listings take every profile they are handed; only the two output callbacks
// filter by class and colour space.
OSErr CustomIterateScannerProfileProc(CMProfileIterateData* data, void* context) {
  return AddProfile(data, context);
}

OSErr CustomIterateDisplayProfileProc(CMProfileIterateData* data, void* context) {
  return AddProfile(data, context);
}

OSErr CustomIterateOutputCMYKProfileProc(CMProfileIterateData* data, void* context) {
  return IsOutputProfile(data, cmCMYKData) ? AddProfile(data, context) : 0;
}

OSErr CustomIterateOutputRGBProfileProc(CMProfileIterateData* data, void* context) {
  return IsOutputProfile(data, cmRGBData) ? AddProfile(data, context) : 0;
}

// Failing to open the profile or read its header is an error, but a missing description is not:
// that field is then left as the caller had it. Once the profile is open, every exit closes it.
SInt32 ParseCM2ProfileToProfileInfo(FSSpec* profile, PROFILE_INFO* info) {
  if (!profile || !info) return kCMErrColorSyncProfile;
  CMProfileLocation location;
  std::memset(&location, 0, sizeof location);
  location.locType = cmFileBasedProfile;
  location.u.fileLoc.spec = *profile;
  CMProfileRef ref = 0;
  if (CMOpenProfile(&ref, &location) != noErr) return kCMErrColorSyncProfile;
  CM2Header header;
  if (CMGetProfileHeader(ref, &header) != noErr) {
    CMCloseProfile(ref);
    return kCMErrColorSyncProfile;
  }
  const FSSpec& spec = location.u.fileLoc.spec;
  // The file specification is rebuilt from its volume, folder and name; if that fails, the
  // caller's own is stored.
  if (FSMakeFSSpec(spec.vRefNum, spec.parID, spec.name, &info->file) != noErr) info->file = spec;
  pixelmill::FillFromHeader(header, info);
  Str255 text;
  ScriptCode script;
  // Pascal text starts with its length, so the characters begin at text + 1 and text[0] is their
  // count.
  if (CMGetScriptProfileDescription(ref, text, &script) == noErr)
    pixelmill::CopyText(info->description, reinterpret_cast<char*>(text + 1), text[0]);
  // These four characters have no terminator, which is why the count is passed explicitly.
  char manufacturer[4];
  pixelmill::OSTypeChars(header.deviceManufacturer, manufacturer);
  pixelmill::CopyText(info->manufacturer, manufacturer, 4);
  VersionToString(header.profileVersion, text);
  pixelmill::CopyText(info->version, reinterpret_cast<char*>(text + 1), text[0]);
  LongHexToString(header.deviceModel, text);
  pixelmill::CopyText(info->model, reinterpret_cast<char*>(text + 1), text[0]);
  CMCloseProfile(ref);
  return noErr;
}

// Returns 1 when copied and 0 for a null argument, unlike ParseCM2ProfileToProfileInfo, where
// success is noErr.
SInt32 CopyProfileInfo(const PROFILE_INFO* from, PROFILE_INFO* to) {
  if (!from || !to) return 0;
  to->file = from->file;
  pixelmill::CopyText(to->date, from->date, sizeof from->date);
  pixelmill::CopyText(to->colorSpace, from->colorSpace, sizeof from->colorSpace);
  to->deviceModel = from->deviceModel;
  to->attributesHigh = from->attributesHigh;
  to->attributesLow = from->attributesLow;
  to->deviceClass = from->deviceClass;
  pixelmill::CopyText(to->description, from->description, sizeof from->description);
  pixelmill::CopyText(to->version, from->version, sizeof from->version);
  pixelmill::CopyText(to->manufacturer, from->manufacturer, sizeof from->manufacturer);
  pixelmill::CopyText(to->model, from->model, sizeof from->model);
  return 1;
}

// A code such as RGB with its trailing space becomes six characters, quotes included; `out` needs
// seven bytes.
void OSTypeToString(OSType code, StringPtr out) {
  char text[6] = {'\''};
  pixelmill::OSTypeChars(code, text + 1);
  text[5] = '\'';
  SetPascal(out, text, 6);
}

// Always ten characters, since the digits are padded to eight: 0x1A becomes 0x0000001A. The
// eleventh byte holds the terminator snprintf writes.
void LongHexToString(UInt32 value, StringPtr out) {
  char text[11];
  std::snprintf(text, sizeof text, "0x%08X", unsigned(value));
  SetPascal(out, text, 10);
}

// Reads the version as hexadecimal digits, nibble 0 being the highest. 0x02400000 gives 2.4, and
// 0x02104001 gives 2.1a1: a zero first or third part is dropped, and the second-lowest byte
// selects the stage letter. At most nine characters are written.
void VersionToString(UInt32 version, StringPtr out) {
  auto nibble = [version](int k) { return int(version >> (28 - 4 * k)) & 0xF; };
  char text[16];
  std::size_t n = 0;
  if (nibble(0)) text[n++] = char('0' + nibble(0));
  text[n++] = char('0' + nibble(1));
  text[n++] = '.';
  text[n++] = char('0' + nibble(2));
  if (nibble(3)) {
    text[n++] = '.';
    text[n++] = char('0' + nibble(3));
  }
  switch ((version >> 8) & 0xFF) {
    case 0x20: text[n++] = 'd'; break;
    case 0x40: text[n++] = 'a'; break;
    case 0x60: text[n++] = 'b'; break;
    default: break;
  }
  if (nibble(6)) text[n++] = char('0' + nibble(6));
  if (nibble(7)) text[n++] = char('0' + nibble(7));
  SetPascal(out, text, n);
}

// Called for each item of a folder walk. Folders are searched in turn with the same context, so
// list and total carry on across levels; an item whose specification cannot be made is passed
// over.
void myIterateProfileProc(const CInfoPBRec* item, Boolean*, void* context) {
  auto* ctx = static_cast<ProfileWalkContext*>(context);
  FSSpec spec;
  if (FSMakeFSSpec(item->hFileInfo.ioVRefNum, item->hFileInfo.ioFlParID, item->hFileInfo.ioNamePtr, &spec) != noErr)
    return;
  if (item->hFileInfo.ioFlAttrib & kioFlAttribDirMask) {
    SearchFolder(ctx, &spec);
    return;
  }
  Boolean isFolder = false, wasAliased = false;
  // ResolveAliasFile replaces `spec` with the alias's target, so the search goes into the folder
  // pointed to. Plain files and aliases to files are ignored here.
  if (ResolveAliasFile(&spec, true, &isFolder, &wasAliased) == noErr && wasAliased && isFolder)
    SearchFolder(ctx, &spec);
}
