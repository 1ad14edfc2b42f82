// SPDX-License-Identifier: GPL-3.0-or-later
// Colour management: the module slots, profile descriptions and lists,
// transforms for the nineteen selectors, and band evaluation.
#include <pixelmill/ColorManagement.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <climits>
#include <cstring>
#include <system_error>
#include <thread>
#include <vector>

#include "PixelAccess.h"
#include "ProfileInfoFields.h"

thread_local SInt32 spStatus = 0;

namespace {

// The system asks every profile for rendering 1: media-relative
// colorimetric (CMS.h).
constexpr SInt32 kRendering = 1;
constexpr SInt32 kSearchCapacity = 128;

enum Slot { kScanner, kCMYKOutput, kRGBOutput, kDisplay, kProof, kLab, kWebRGB, kSlotCount };

SInt32 KODAK_CMM_SHLB_Loaded = 0;
SpCallerId_t theCallerId = 0;
SpProfile_t slots[kSlotCount] = {};

void Release(Slot s) {
  if (slots[s]) spStatus = SpProfileFree(&slots[s]);
  slots[s] = 0;
}

// A name longer than an FSSpec holds is refused before anything reads it.
bool Rebuild(const FSSpec* spec, FSSpec* rebuilt) {
  return spec->name[0] <= 63 && FSMakeFSSpec(spec->vRefNum, spec->parID, spec->name, rebuilt) == noErr;
}

SpFileProps_t FolderProps(SInt16 vRefNum, SInt32 dirID) {
  SpFileProps_t props;
  std::memset(&props, 0, sizeof props);
  props.vRefNum = vRefNum;
  props.dirID = dirID;
  return props;
}

// spec comes from the File Manager, so its name holds at most 63 characters.
bool LoadFile(const FSSpec& spec, SpProfile_t* profile) {
  char name[64];
  std::memcpy(name, spec.name + 1, spec.name[0]);
  name[spec.name[0]] = 0;
  const SpFileProps_t props = FolderProps(spec.vRefNum, spec.parID);
  spStatus = SpProfileLoadProfile(theCallerId, name, &props, profile);
  return spStatus == SpStatSuccess;
}

bool HasSpace(SpProfile_t profile, OSType space) {
  SpHeader_t header;
  spStatus = SpProfileGetHeader(profile, &header);
  return spStatus == SpStatSuccess && header.dataColorSpace == space;
}

// A profile that loaded but is not of the slot's colour space is released at
// once, so no transform is ever built from it.
SInt32 SetSlot(Slot s, FSSpec* spec, OSType space) {
  if (!spec) return kCMErrLoadProfile;
  FSSpec rebuilt;
  const bool found = Rebuild(spec, &rebuilt);
  Release(s);
  if (!found || !LoadFile(rebuilt, &slots[s])) return kCMErrLoadProfile;
  if (!HasSpace(slots[s], space)) {
    Release(s);
    return kCMErrLoadProfile;
  }
  return noErr;
}

bool LoadBuiltIn(Slot s, const SpFileProps_t* folder, const char* name, const char* otherName, OSType space) {
  Release(s);
  spStatus = SpProfileLoadProfile(theCallerId, name, folder, &slots[s]);
  if (spStatus != SpStatSuccess) spStatus = SpProfileLoadProfile(theCallerId, otherName, folder, &slots[s]);
  if (spStatus != SpStatSuccess) return false;
  if (HasSpace(slots[s], space)) return true;
  Release(s);
  return false;
}

void ReleaseAll() {
  for (Slot s : {kScanner, kCMYKOutput, kRGBOutput, kDisplay, kProof, kLab, kWebRGB}) Release(s);
}

// ---- Descriptions ---------------------------------------------------------

bool LoadDescribed(FSSpec* spec, SpProfile_t* profile) {
  FSSpec rebuilt;
  return Rebuild(spec, &rebuilt) && LoadFile(rebuilt, profile);
}

struct TagField {
  SpTagId_t tag;
  std::size_t offset;
  std::size_t size;
};
constexpr TagField kTagFields[] = {
    {FourCC("desc"), offsetof(PROFILE_INFO, description), sizeof(PROFILE_INFO::description)},
    {FourCC("K031"), offsetof(PROFILE_INFO, version), sizeof(PROFILE_INFO::version)},
    {FourCC("dmnd"), offsetof(PROFILE_INFO, manufacturer), sizeof(PROFILE_INFO::manufacturer)},
    {FourCC("dmdd"), offsetof(PROFILE_INFO, model), sizeof(PROFILE_INFO::model)},
};

// ---- Lists -----------------------------------------------------------------

struct Criteria {
  SpSearchCriterion_t items[4];
  SInt32 count = 0;
  void Add(SInt32 criterion, UInt32 value) {
    SpSearchCriterion_t& c = items[count++];
    std::memset(&c, 0, sizeof c);
    c.criterion = criterion;
    c.u.value = value;
  }
  SpSearch_t Search() const { return {count, items, SInt32(sizeof(SpSearchCriterion_t))}; }
};

// Resolves the folder and runs the search into a new block of references.
// 1 with *block and *found set; 0 for a folder that is not there; a negative
// code when the block or the search failed.
SInt32 SearchFolder(FSSpec* folder, const SpSearch_t* search, SpProfile_t** block, SInt32* found) {
  FSSpec f;
  if (!Rebuild(folder, &f) || MAC_GetCurrentDir(&f) != noErr) return 0;
  auto* refs = reinterpret_cast<SpProfile_t*>(NewPtrClear(kSearchCapacity * Size(sizeof(SpProfile_t))));
  if (!refs) return kCMErrMemory;
  const SpFileProps_t location = FolderProps(f.vRefNum, f.parID);
  spStatus = SpProfileSearch(theCallerId, 1, &location, search, refs, kSearchCapacity, found);
  if (spStatus != SpStatSuccess) {
    DisposePtr(reinterpret_cast<Ptr>(refs));
    return kCMErrSearch;
  }
  *block = refs;
  return 1;
}

void ReleaseFound(SpProfile_t* block, SInt32 found) {
  for (SInt32 i = 0; i < found; ++i) spStatus = SpProfileFree(&block[i]);
  DisposePtr(reinterpret_cast<Ptr>(block));
}

// Searches the folder and describes what it found in a new unlocked list
// after the first `have` records of `old`, releasing each profile found. The
// number found, with *made the new list or null when none was found; 0 with
// *made untouched for a folder that is not there; -18504 or -18511 with
// *made untouched.
SInt32 SearchIntoList(FSSpec* folder, const SpSearch_t* search, Handle old, SInt32 have, Handle* made) {
  SpProfile_t* block = nullptr;
  SInt32 found = 0;
  if (SInt32 r = SearchFolder(folder, search, &block, &found); r <= 0) return r;
  if (found == 0) {
    DisposePtr(reinterpret_cast<Ptr>(block));
    *made = nullptr;
    return 0;
  }
  Handle h = have + found <= SHRT_MAX ? NewHandleClear(CMSProfilesDescSize(have + found)) : nullptr;
  if (!h) {
    ReleaseFound(block, found);
    return kCMErrMemory;
  }
  HLock(h);
  auto* desc = reinterpret_cast<CMSProfilesDesc*>(*h);
  if (have > 0) std::memcpy(CMSProfileAt(desc, 0), *old + kCMSProfilesHead, std::size_t(have) * sizeof(PROFILE_INFO));
  desc->count = SInt16(have + found);
  for (SInt32 i = 0; i < found; ++i) ParseProfileInfo(block[i], CMSProfileAt(desc, have + i));
  ReleaseFound(block, found);
  HUnlock(h);
  *made = h;
  return found;
}

SInt32 Enumerate(CMSProfilesDesc*** list, FSSpec* folder, const Criteria& criteria, SInt32 kind) {
  const SpSearch_t search = criteria.Search();
  return EnumProfile(list, &search, kind, folder);
}

// ---- Transforms --------------------------------------------------------------

struct Route {
  Slot source;
  SInt32 side;  // of the source
  int destination;  // a Slot, or -1 for a transform of one profile
};
constexpr int kAlone = -1;
constexpr SInt32 kSrc = SpDirectionSource;
constexpr Route kRoutes[19] = {
    {kScanner, kSrc, kDisplay},        {kScanner, kSrc, kRGBOutput},   {kRGBOutput, kSrc, kDisplay},
    {kScanner, kSrc, kCMYKOutput},     {kScanner, kSrc, kAlone},       {kCMYKOutput, kSrc, kDisplay},
    {kCMYKOutput, kSrc, kAlone},       {kLab, kSrc, kDisplay},         {kCMYKOutput, SpDirectionDest, kAlone},
    {kScanner, kSrc, kAlone},  // 9: never built
    {kCMYKOutput, kSrc, kProof},       {kScanner, kSrc, kWebRGB},      {kWebRGB, kSrc, kDisplay},
    {kLab, kSrc, kRGBOutput},          {kLab, kSrc, kWebRGB},          {kRGBOutput, kSrc, kLab},
    {kWebRGB, kSrc, kAlone},           {kWebRGB, kSrc, kCMYKOutput},   {kWebRGB, kSrc, kRGBOutput},
};

bool KnownFormat(const IMAGEBUF* buf) {
  return buf->format == kIBFormatcrgb || buf->format == kIBFormatCMYK || buf->format == kIBFormatLAB;
}

SInt32 Channels(const IMAGEBUF* buf) { return buf->format == kIBFormatCMYK ? 4 : 3; }

// Bits of one sample, or 0 when the depth is not 8, 12 or 16 bits for each
// channel.
SInt32 ChannelDepth(const IMAGEBUF* buf) {
  const SInt32 channels = Channels(buf), depth = buf->depth;
  const SInt32 bits = depth / channels;
  return depth % channels == 0 && (bits == 8 || bits == 12 || bits == 16) ? bits : 0;
}

// The pixel layout of columns x rows pixels of a buffer whose format and
// depth were accepted; false when the buffer cannot hold them.
bool Layout(IMAGEBUF* buf, SInt32 columns, SInt32 rows, SpPixelLayout_t* l) {
  const SInt32 channels = Channels(buf), bits = ChannelDepth(buf);
  const SInt32 sampleBytes = bits == 8 ? 1 : 2;
  if (!buf->planes[0] || buf->rowBytes < 0 || buf->width < columns || buf->height < rows) return false;
  if (rows > 0 && SInt64(buf->rowBytes) < SInt64(columns) * channels * sampleBytes) return false;
  l->sampleType = bits == 8 ? SpSampleType8 : bits == 12 ? SpSampleType12in16 : SpSampleType16;
  l->columns = columns;
  l->rows = rows;
  l->colStep = channels * sampleBytes;
  l->rowStep = buf->rowBytes;
  l->channels = channels;
  for (SInt32 c = 0; c < 4; ++c) l->base[c] = c < channels ? buf->planes[0] + c * sampleBytes : nullptr;
  return true;
}

bool IsXform(CMXformRef xform) { return xform > 0 && xform <= INT32_MAX; }

}  // namespace

// ---- Opening and closing -----------------------------------------------------

SInt32 initKODAK_CMM_SHLB() {
  KODAK_CMM_SHLB_Loaded = 1;
  return 0;
}

SInt32 termKODAK_CMM_SHLB() {
  KODAK_CMM_SHLB_Loaded = 0;
  return 0;
}

SInt32 isKODAK_CMM_SHLB_Loaded() { return KODAK_CMM_SHLB_Loaded; }

SInt32 CM_Initialize(FSSpec* folder) {
  // Opening over an open system would lose its profiles: close it first.
  if (theCallerId) CM_Terminate();
  initKODAK_CMM_SHLB();
  std::fill(std::begin(slots), std::end(slots), 0);
  spStatus = SpInitialize(&theCallerId);
  if (spStatus != SpStatSuccess || !folder) return 0;
  FSSpec f;
  if (!Rebuild(folder, &f) || MAC_GetCurrentDir(&f) != noErr) return 0;
  SpFileProps_t props = FolderProps(f.vRefNum, f.parID);
  return LoadSpecialProfile(&props) == noErr ? 1 : 0;
}

SInt32 CM_Terminate() {
  ReleaseAll();
  spStatus = SpTerminate(&theCallerId);
  theCallerId = 0;
  termKODAK_CMM_SHLB();
  return 0;
}

SInt32 LoadSpecialProfile(SpFileProps_t* folder) {
  if (!folder) return kCMErrLoadProfile;
  if (!LoadBuiltIn(kLab, folder, "PSLABPCS.PF", "PSLABPCS.ICM", cmLabData) ||
      !LoadBuiltIn(kWebRGB, folder, "SRGB.PF", "SRGB.ICM", cmRGBData))
    return kCMErrLoadProfile;
  return noErr;
}

OSErr MAC_GetCurrentDir(FSSpec* spec) {
  if (!spec) return paramErr;
  if (spec->name[0] > 63) return bdNamErr;
  Str255 name;
  std::memcpy(name, spec->name, std::size_t(spec->name[0]) + 1);
  CInfoPBRec pb;
  std::memset(&pb, 0, sizeof pb);
  pb.hFileInfo.ioNamePtr = name;
  pb.hFileInfo.ioVRefNum = spec->vRefNum;
  pb.hFileInfo.ioDirID = spec->parID;
  pb.hFileInfo.ioFDirIndex = name[0] ? 0 : -1;
  const OSErr err = PBGetCatInfoSync(&pb);
  if (err != noErr) return err;
  spec->parID = (pb.hFileInfo.ioFlAttrib & kioFlAttribDirMask) ? pb.dirInfo.ioDrDirID : pb.hFileInfo.ioFlParID;
  return noErr;
}

// ---- Profile slots -----------------------------------------------------------

SInt32 CM_SetScannerProfile(FSSpec* profile) { return SetSlot(kScanner, profile, cmRGBData); }
SInt32 CM_SetRGBOutputProfile(FSSpec* profile) { return SetSlot(kRGBOutput, profile, cmRGBData); }
SInt32 CM_SetCMYKOutputProfile(FSSpec* profile) { return SetSlot(kCMYKOutput, profile, cmCMYKData); }
SInt32 CM_SetDisplayProfile(FSSpec* profile) { return SetSlot(kDisplay, profile, cmRGBData); }
SInt32 CM_SetProofProfile(FSSpec* profile) { return SetSlot(kProof, profile, cmCMYKData); }

// ---- Recognising and describing profiles ---------------------------------------

SInt32 ParseProfileInfo(SpProfile_t profile, PROFILE_INFO* info) {
  if (!profile || !info) return kCMErrNullArgument;
  std::memset(info, 0, sizeof *info);
  char name[256];
  SpFileProps_t props;
  spStatus = SpProfileGetName(profile, sizeof name, name, &props);
  if (spStatus == SpStatSuccess) {
    const std::size_t n = std::min<std::size_t>(std::strlen(name), 63);
    info->file.vRefNum = props.vRefNum;
    info->file.parID = props.dirID;
    info->file.name[0] = static_cast<unsigned char>(n);
    std::memcpy(info->file.name + 1, name, n);
  }
  SpHeader_t header;
  spStatus = SpProfileGetHeader(profile, &header);
  if (spStatus == SpStatSuccess) pixelmill::FillFromHeader(header, info);
  for (const TagField& f : kTagFields) {
    SInt16 exists = 0;
    spStatus = SpTagExists(profile, f.tag, &exists);
    if (spStatus != SpStatSuccess || !exists) continue;
    SpTagValue_t value;
    spStatus = SpTagGetById(profile, f.tag, &value);
    if (spStatus != SpStatSuccess) continue;
    pixelmill::CopyText(reinterpret_cast<char*>(info) + f.offset, f.size, value.text, value.textLength);
    spStatus = SpTagFree(&value);
  }
  return noErr;
}

SInt32 CM_GetProfileInfo(FSSpec* profile, PROFILE_INFO* info) {
  if (!profile || !info) return kCMErrNullArgument;
  SpProfile_t loaded = 0;
  if (!LoadDescribed(profile, &loaded)) return kCMErrProfileFile;
  const SInt32 result = ParseProfileInfo(loaded, info);
  spStatus = SpProfileFree(&loaded);
  return result;
}

SInt32 CM_IsRGBOutputProfile(FSSpec* profile) {
  PROFILE_INFO info;
  if (CM_GetProfileInfo(profile, &info) != noErr) return 0;
  const OSType c = info.deviceClass;
  return (c == cmOutputClass || c == cmDisplayClass || c == cmColorSpaceClass) &&
         std::strcmp(info.colorSpace, "RGB ") == 0;
}

SInt32 CM_IsCMYKOutputProfile(FSSpec* profile) {
  PROFILE_INFO info;
  if (CM_GetProfileInfo(profile, &info) != noErr) return 0;
  return info.deviceClass == cmOutputClass && std::strcmp(info.colorSpace, "CMYK") == 0;
}

SInt32 CM_IsDisplayProfile(FSSpec* profile) {
  PROFILE_INFO info;
  if (CM_GetProfileInfo(profile, &info) != noErr) return 0;
  return info.deviceClass == cmDisplayClass && std::strcmp(info.colorSpace, "RGB ") == 0;
}

SInt32 CM_IsScannerProfile(FSSpec* profile, SInt16 model, SInt16 attributes) {
  PROFILE_INFO info;
  if (CM_GetProfileInfo(profile, &info) != noErr) return 0;
  return info.deviceClass == cmInputClass && std::strcmp(info.colorSpace, "RGB ") == 0 &&
         UInt32(info.attributesLow) == UInt16(attributes) && UInt32(info.deviceModel) == UInt16(model);
}

// ---- Profile lists -------------------------------------------------------------

SInt32 CM_EnumScannerProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16, SInt16 model, SInt16 attributes,
                             SInt16) {
  Criteria c;
  c.Add(SpSearchProfileClass, cmInputClass);
  c.Add(SpSearchDataColorSpace, cmRGBData);
  c.Add(SpSearchDeviceAttributes, UInt16(attributes));
  c.Add(SpSearchDeviceModel, UInt16(model));
  return Enumerate(list, folder, c, kCMListScanner);
}

SInt32 CM_EnumDisplayProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16, SInt16) {
  Criteria c;
  c.Add(SpSearchProfileClass, cmDisplayClass);
  c.Add(SpSearchDataColorSpace, cmRGBData);
  return Enumerate(list, folder, c, kCMListDisplay);
}

SInt32 CM_EnumCMYKOutputProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16, SInt16) {
  Criteria c;
  c.Add(SpSearchProfileClass, cmOutputClass);
  c.Add(SpSearchDataColorSpace, cmCMYKData);
  return Enumerate(list, folder, c, kCMListCMYKOutput);
}

SInt32 CM_EnumRGBOutputProfile(CMSProfilesDesc*** list, FSSpec* folder, SInt16, SInt16) {
  Criteria c;
  c.Add(SpSearchProfileClass, cmOutputClass);
  c.Add(SpSearchProfileClass, cmDisplayClass);
  c.Add(SpSearchProfileClass, cmColorSpaceClass);
  c.Add(SpSearchDataColorSpace, cmRGBData);
  return Enumerate(list, folder, c, kCMListRGBOutput);
}

SInt32 EnumProfile(CMSProfilesDesc*** list, const SpSearch_t* search, SInt32, FSSpec* folder) {
  if (!list || !folder) return 0;
  // Left as it is when the folder is not there; null when nothing fits.
  Handle made = reinterpret_cast<Handle>(*list);
  const SInt32 found = SearchIntoList(folder, search, nullptr, 0, &made);
  if (found >= 0) *list = reinterpret_cast<CMSProfilesDesc**>(made);
  return found;
}

SInt32 EnumProfile2(SInt32 count, CMSProfilesDesc*** list, const SpSearch_t* search, SInt32, FSSpec* folder) {
  if (!list || !folder) return 0;
  // With no entries the list starts empty: the handle passed is neither read
  // nor released. Never copy more records than the old handle really holds.
  const auto old = count > 0 ? reinterpret_cast<Handle>(*list) : nullptr;
  const Size held = old ? (GetHandleSize(old) - kCMSProfilesHead) / Size(sizeof(PROFILE_INFO)) : 0;
  const SInt32 have = SInt32(std::clamp<Size>(count, 0, std::max<Size>(held, 0)));
  Handle made = nullptr;
  const SInt32 found = SearchIntoList(folder, search, old, have, &made);
  if (found <= 0) return found;
  if (old) DisposeHandle(old);
  *list = reinterpret_cast<CMSProfilesDesc**>(made);
  return found;
}

// ---- Transforms ------------------------------------------------------------------

CMXformRef CM_GetXform(FSSpec* scanner, FSSpec* display, FSSpec* rgbOutput, FSSpec* cmykOutput, FSSpec* proof,
                       SInt16 selector) {
  // Results not tested: an empty slot makes the transform request fail.
  if (scanner) CM_SetScannerProfile(scanner);
  if (rgbOutput) CM_SetRGBOutputProfile(rgbOutput);
  if (cmykOutput) CM_SetCMYKOutputProfile(cmykOutput);
  if (display) CM_SetDisplayProfile(display);
  if (proof) CM_SetProofProfile(proof);
  if (selector < 0 || selector > 18) return kCMErrSelector;
  if (selector == kCMNoTransform) return 0;
  const Route& r = kRoutes[selector];
  SpXform_t first = 0;
  spStatus = SpXformGet(slots[r.source], kRendering, r.side, &first);
  if (spStatus != SpStatSuccess) return selector == kCMWebRGBAlone ? kCMErrCombine : kCMErrProfileXform;
  if (r.destination == kAlone) return first;
  SpXform_t second = 0;
  spStatus = SpXformGet(slots[r.destination], kRendering, SpDirectionDest, &second);
  if (spStatus != SpStatSuccess) {
    spStatus = SpXformFree(&first);
    return kCMErrProfileXform;
  }
  const SpXform_t pair[2] = {first, second};
  SpXform_t combined = 0;
  SInt32 failing = 0;
  spStatus = SpCombineXforms(2, pair, &combined, &failing);
  const bool combinedOk = spStatus == SpStatSuccess;
  spStatus = SpXformFree(&first);
  spStatus = SpXformFree(&second);
  return combinedOk ? CMXformRef(combined) : CMXformRef(kCMErrCombine);
}

SInt32 CM_Start(CMXformRef xform) { return IsXform(xform) ? 1 : 0; }

namespace {

// CM_Continue, with the source's samples read through tone tables when there
// are any.
SInt32 Continue(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst, const LUT* tone, bool exact) {
  if (!IsXform(xform) || !src || !dst) return kCMErrEvaluate;
  if (!KnownFormat(src) || !KnownFormat(dst)) return kCMErrFormat;
  if (!ChannelDepth(src) || !ChannelDepth(dst)) return kCMErrDepth;
  const UInt16* tables[3] = {};
  if (tone) {
    // Deep RGB through 16-bit tables, as table application takes them.
    if (src->format != kIBFormatcrgb || ChannelDepth(src) == 8) return kCMErrFormat;
    if (tone->outBytes != 2 || tone->entries < 1024 || pixelmill::LutTableBytes(tone->entries, 2) == 0) return kCMErrEvaluate;
    for (int c = 0; c < 3; ++c)
      if (!(tables[c] = reinterpret_cast<const UInt16*>(tone->tables[c]))) return kCMErrEvaluate;
  }
  // The destination's row step is used below, so its request is resolved
  // first with the size of the work.
  if (!SetImageBufRowBytes(dst, src->width, src->height)) return kCMErrEvaluate;
  SpPixelLayout_t in, out;
  if (!Layout(src, src->width, src->height, &in) || !Layout(dst, src->width, src->height, &out))
    return kCMErrEvaluate;
  spStatus = tone    ? SpEvaluateToned(SpXform_t(xform), &in, &out, tables, tone->entries)
             : exact ? SpEvaluateExact(SpXform_t(xform), &in, &out)
                     : SpEvaluate(SpXform_t(xform), &in, &out);
  return spStatus == SpStatSuccess ? 0 : kCMErrEvaluate;
}

}  // namespace

SInt32 CM_Continue(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst) {
  return Continue(xform, src, dst, nullptr, false);
}

SInt32 CM_ContinueExact(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst) {
  return Continue(xform, src, dst, nullptr, true);
}

SInt32 CM_ContinueToned(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst, const LUT* tone) {
  if (!tone) return kCMErrEvaluate;
  return Continue(xform, src, dst, tone, false);
}

// Every row goes through the transform on its own, so a band can be cut
// into slices of whole rows: the transform is most of a colour scan's work
// on the sequence's thread. A thread costs far less than converting a slice's
// bytes.
SInt32 CM_ContinueInSlices(CMXformRef xform, IMAGEBUF* src, IMAGEBUF* dst) {
  constexpr SInt64 kSliceBytes = 128 * 1024;
  constexpr unsigned kMostSlices = 4;
  if (!src || !dst) return CM_Continue(xform, src, dst);
  const unsigned cores = std::max(1u, std::thread::hardware_concurrency() / 2);
  const SInt64 bytes = SInt64(std::max<SInt32>(src->rowBytes, 0)) * src->height;
  const unsigned slices = unsigned(std::clamp<SInt64>(std::min<SInt64>(bytes / kSliceBytes, src->height), 1,
                                                      SInt64(std::min(cores, kMostSlices))));
  // The destination's row step is resolved as the transform resolves it.
  if (slices < 2 || src->planes[1] || dst->planes[1] || src->rowBytes <= 0 ||
      !SetImageBufRowBytes(dst, src->width, src->height) || dst->rowBytes <= 0)
    return CM_Continue(xform, src, dst);
  std::vector<SInt32> results(slices, 0);
  auto convert = [&](unsigned i) {
    const SInt32 top = SInt32(SInt64(src->height) * i / slices), bottom = SInt32(SInt64(src->height) * (i + 1) / slices);
    IMAGEBUF from = *src, to = *dst;
    from.planes[0] += std::ptrdiff_t(top) * src->rowBytes;
    to.planes[0] += std::ptrdiff_t(top) * dst->rowBytes;
    from.height = to.height = bottom - top;
    results[i] = CM_Continue(xform, &from, &to);
  };
  std::vector<std::thread> helpers;
  unsigned next = 1;
  try {
    for (; next < slices; ++next) helpers.emplace_back(convert, next);
  } catch (const std::system_error&) {
    // The slices no thread took are converted here.
  }
  convert(0);
  for (unsigned i = next; i < slices; ++i) convert(i);
  for (std::thread& t : helpers) t.join();
  for (const SInt32 r : results)
    if (r != 0) return r;
  return 0;
}

void CM_Finish(CMXformRef) {}

SInt32 CM_DisposeXform(CMXformRef* xform) {
  if (!xform) return spStatus = SpStatBadArgument;
  SpXform_t id = IsXform(*xform) ? SpXform_t(*xform) : 0;
  spStatus = SpXformFree(&id);
  if (spStatus == SpStatSuccess) *xform = 0;
  return spStatus;
}
