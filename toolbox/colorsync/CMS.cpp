// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management system: callers, profiles, tags and searches.
#include <toolbox/CMS.h>

#include <toolbox/MoreFiles.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "CMSObjects.h"

namespace colorsync {

// Hands out numbered callers and profile references, and answers questions about the profiles
// behind them. SpInitialize opens a caller and SpTerminate closes it; loading and searching demand
// an open one, the other profile and tag calls do not. A file is read by ReadProfileFile and then
// goes to Adopt, which has LittleCMS open its bytes and enters the object in the shared SpProfiles
// registry. It stays there until SpProfileFree: closing a caller releases no profiles.
cmsContext LcmsContext() {
  static const cmsContext context = [] {
    cmsContext c = cmsCreateContext(nullptr, nullptr);
    cmsSetLogErrorHandlerTHR(c, [](cmsContext, cmsUInt32Number, const char*) {});
    return c;
  }();
  return context;
}

// Created on first use, which C++ guarantees to happen once even with several threads, and without
// depending on the start-up order of other files.
Registry<SpProfileObject>& SpProfiles() {
  static Registry<SpProfileObject> registry;
  return registry;
}

}  // namespace colorsync

namespace {

using colorsync::ProfileFile;
using colorsync::SpProfileObject;

struct Callers {
  // Guards both open and next: choosing a number and entering it have to be one step, or two
  // threads could get the same id.
  std::mutex lock;
  std::set<SpCallerId_t> open;
  // The number given out last. It starts at 0, and 0 is never given out.
  SpCallerId_t next = 0;
};

Callers& TheCallers() {
  static Callers callers;
  return callers;
}

// Takes the lock itself, so it must not be called with the lock held: std::mutex is not recursive.
// The answer holds for the moment of the call.
bool IsOpenCaller(SpCallerId_t id) {
  Callers& c = TheCallers();
  std::lock_guard<std::mutex> hold(c.lock);
  return c.open.count(id) != 0;
}

// A profile usable for transforms: read, checked, and accepted by LittleCMS.
SpStatus_t Adopt(std::shared_ptr<const ProfileFile> file, SpProfile_t* profile) {
  auto object = std::make_shared<SpProfileObject>();
  object->lcms.reset(cmsOpenProfileFromMemTHR(colorsync::LcmsContext(), file->bytes.data(),
                                              cmsUInt32Number(file->bytes.size())));
  // Nothing has been registered yet and profile is untouched, so a refusal needs no cleaning up.
  if (!object->lcms) return SpStatBadProfile;
  object->file = std::move(file);
  *profile = colorsync::SpProfiles().Add(std::move(object));
  return SpStatSuccess;
}

SpStatus_t LoadProfile(const FSSpec& spec, SpProfile_t* profile) {
  std::shared_ptr<const ProfileFile> file;
  // Only cmProfileError says that the contents are bad; other read errors are reported as a file
  // not found.
  if (OSErr err = colorsync::ReadProfileFile(spec, &file))
    return err == cmProfileError ? SpStatBadProfile : SpStatFileNotFound;
  return Adopt(std::move(file), profile);
}

// Criteria with the same code are alternatives, and different codes must all be met. Two profile
// classes and one colour space accept a profile of either class in that space. No criteria at all
// accept every profile.
bool Matches(const CM2Header& h, const SpSearch_t& search) {
  // For each criterion code: whether the profile met one criterion of it,
  // and whether the code was asked at all.
  bool asked[4] = {}, met[4] = {};
  for (SInt32 i = 0; i < search.count; ++i) {
    const SpSearchCriterion_t& c = search.criteria[i];
    int slot;
    UInt32 value;
    switch (c.criterion) {
      case SpSearchProfileClass: slot = 0; value = h.profileClass; break;
      case SpSearchDataColorSpace: slot = 1; value = h.dataColorSpace; break;
      case SpSearchDeviceModel: slot = 2; value = h.deviceModel; break;
      case SpSearchDeviceAttributes: slot = 3; value = h.deviceAttributes[1]; break;
      // SpProfileSearch turns unknown codes away before it gets here. Answering at once also keeps
      // slot and value from being used unset.
      default: return false;
    }
    asked[slot] = true;
    met[slot] = met[slot] || value == c.u.value;
  }
  for (int s = 0; s < 4; ++s)
    if (asked[s] && !met[s]) return false;
  return true;
}

// Has to list the same codes as the switch in Matches. A code added only here would match no
// profile; one added only there would be refused as a bad argument.
bool KnownCriterion(SInt32 code) {
  return code == SpSearchProfileClass || code == SpSearchDataColorSpace || code == SpSearchDeviceModel ||
         code == SpSearchDeviceAttributes;
}

// The files of one folder, in catalog order.
void CollectFile(const CInfoPBRec* item, Boolean*, void* data) {
  // Folders are skipped here and the walk in ListFiles goes one level deep, so a search never
  // reaches files in subfolders.
  if (item->hFileInfo.ioFlAttrib & kioFlAttribDirMask) return;
  FSSpec spec;
  if (FSMakeFSSpec(item->hFileInfo.ioVRefNum, item->hFileInfo.ioFlParID, item->hFileInfo.ioNamePtr, &spec) == noErr)
    static_cast<std::vector<FSSpec>*>(data)->push_back(spec);
}

bool ListFiles(const SpFileProps_t& folder, std::vector<FSSpec>* files) {
  const unsigned char here[1] = {0};
  return IterateDirectory(folder.vRefNum, folder.dirID, here, 1, CollectFile, files) == noErr;
}

}  // namespace

SpStatus_t SpInitialize(SpCallerId_t* callerId) {
  if (!callerId) return SpStatBadArgument;
  // Creates the context before any caller exists, so a failure shows up here and no id is used up.
  if (!colorsync::LcmsContext()) return SpStatOutOfMemory;
  Callers& c = TheCallers();
  std::lock_guard<std::mutex> hold(c.lock);
  do {
    // Compares before adding, so the signed number never overflows: after INT32_MAX it starts
    // again at 1. Ids still open are stepped over, so with 5 open, 4 is followed by 6.
    c.next = c.next == INT32_MAX ? 1 : c.next + 1;
  } while (c.open.count(c.next));
  c.open.insert(c.next);
  *callerId = c.next;
  return SpStatSuccess;
}

SpStatus_t SpTerminate(SpCallerId_t* callerId) {
  if (!callerId) return SpStatBadArgument;
  Callers& c = TheCallers();
  std::lock_guard<std::mutex> hold(c.lock);
  // Checks and removes in one step under the lock. Since the id is zeroed on success, closing the
  // same variable twice gives SpStatBadCallerId.
  if (!c.open.erase(*callerId)) return SpStatBadCallerId;
  *callerId = 0;
  return SpStatSuccess;
}

SpStatus_t SpProfileLoadProfile(SpCallerId_t callerId, const char* fileName, const SpFileProps_t* props,
                                SpProfile_t* profile) {
  if (!fileName || !props || !profile) return SpStatBadArgument;
  if (!IsOpenCaller(callerId)) return SpStatBadCallerId;
  // A plain name of the folder: a ':' would make it a path elsewhere.
  const std::size_t length = std::strlen(fileName);
  // A Str63 has room for 63 characters after its length byte, so this check has to come before the
  // copy below.
  if (length == 0 || length > 63 || std::strchr(fileName, ':')) return SpStatFileNotFound;
  Str63 name;
  name[0] = static_cast<unsigned char>(length);
  std::memcpy(name + 1, fileName, length);
  FSSpec spec;
  if (FSMakeFSSpec(props->vRefNum, props->dirID, name, &spec) != noErr) return SpStatFileNotFound;
  return LoadProfile(spec, profile);
}

// Needs no caller id, so profiles can still be freed after their caller is closed. The reference
// is zeroed only on success.
SpStatus_t SpProfileFree(SpProfile_t* profile) {
  if (!profile) return SpStatBadArgument;
  if (!colorsync::SpProfiles().Take(*profile)) return SpStatBadProfile;
  *profile = 0;
  return SpStatSuccess;
}

SpStatus_t SpProfileGetHeader(SpProfile_t profile, SpHeader_t* header) {
  auto p = colorsync::SpProfiles().Get(profile);
  if (!p) return SpStatBadProfile;
  if (!header) return SpStatBadArgument;
  *header = p->file->header;
  return SpStatSuccess;
}

SpStatus_t SpProfileGetName(SpProfile_t profile, UInt32 bufferSize, char* name, SpFileProps_t* props) {
  auto p = colorsync::SpProfiles().Get(profile);
  if (!p) return SpStatBadProfile;
  if (!name || bufferSize == 0 || !props) return SpStatBadArgument;
  const FSSpec& spec = p->file->spec;
  // One byte is kept for the terminator: a buffer of 5 gets the first 4 characters of a longer
  // name, and the call still succeeds. A size of 0 was refused above, or the subtraction would
  // wrap round.
  const std::size_t n = std::min<std::size_t>(spec.name[0], bufferSize - 1);
  std::memcpy(name, spec.name + 1, n);
  name[n] = 0;
  // Clears whatever else the structure holds, so the caller sees no leftovers beside the two
  // fields set below.
  std::memset(props, 0, sizeof *props);
  props->vRefNum = spec.vRefNum;
  props->dirID = spec.parID;
  return SpStatSuccess;
}

SpStatus_t SpTagExists(SpProfile_t profile, SpTagId_t tag, SInt16* exists) {
  auto p = colorsync::SpProfiles().Get(profile);
  if (!p) return SpStatBadProfile;
  if (!exists) return SpStatBadArgument;
  *exists = p->file->FindTag(tag) ? 1 : 0;
  return SpStatSuccess;
}

SpStatus_t SpTagGetById(SpProfile_t profile, SpTagId_t tag, SpTagValue_t* value) {
  auto p = colorsync::SpProfiles().Get(profile);
  if (!p) return SpStatBadProfile;
  if (!value) return SpStatBadArgument;
  std::string text;
  OSType type = 0;
  switch (colorsync::ReadTagText(*p->file, tag, &text, &type)) {
    case colorsync::TagText::kMissing: return SpStatTagNotFound;
    case colorsync::TagText::kNotText: return SpStatBadTagType;
    case colorsync::TagText::kFound: break;
  }
  // Comes from malloc because SpTagFree gives it back with free. The extra byte is the terminator,
  // which the length stored below does not count.
  char* copy = static_cast<char*>(std::malloc(text.size() + 1));
  if (!copy) return SpStatOutOfMemory;
  std::memcpy(copy, text.c_str(), text.size() + 1);
  *value = {type, copy, UInt32(text.size())};
  return SpStatSuccess;
}

// Emptying the value means that a second call passes null to free, which does nothing.
SpStatus_t SpTagFree(SpTagValue_t* value) {
  if (!value) return SpStatBadArgument;
  std::free(value->text);
  *value = {0, nullptr, 0};
  return SpStatSuccess;
}

SpStatus_t SpProfileSearch(SpCallerId_t callerId, SInt32 locationCount, const SpFileProps_t* locations,
                           const SpSearch_t* search, SpProfile_t* profiles, SInt32 maxProfiles,
                           SInt32* found) {
  // Every argument is checked before found or profiles is written, so a refused call leaves both
  // as they were.
  if (!found || !search || !profiles || maxProfiles < 0 || locationCount < 0 || (locationCount && !locations))
    return SpStatBadArgument;
  // The caller states the size of its criterion structure. A different layout would make the loop
  // below read criteria at the wrong places.
  if (search->count < 0 || (search->count && !search->criteria) ||
      search->criterionSize != SInt32(sizeof(SpSearchCriterion_t)))
    return SpStatBadArgument;
  for (SInt32 i = 0; i < search->count; ++i)
    if (!KnownCriterion(search->criteria[i].criterion)) return SpStatBadArgument;
  if (!IsOpenCaller(callerId)) return SpStatBadCallerId;
  *found = 0;
  // Stops once the array is full, so later folders are not even listed; with maxProfiles 0 no
  // folder is read.
  for (SInt32 l = 0; l < locationCount && *found < maxProfiles; ++l) {
    std::vector<FSSpec> files;
    if (!ListFiles(locations[l], &files)) {
      // The caller releases nothing after a failure: take back what was loaded.
      for (SInt32 i = 0; i < *found; ++i) SpProfileFree(&profiles[i]);
      *found = 0;
      return SpStatFileNotFound;
    }
    for (const FSSpec& spec : files) {
      if (*found == maxProfiles) break;
      std::shared_ptr<const ProfileFile> file;
      // A file that cannot be read as a profile is passed over, not reported, and the early exit
      // keeps Matches from touching a null file. Matching on the header first spares LittleCMS
      // from opening profiles nobody asked for.
      if (colorsync::ReadProfileFile(spec, &file) || !Matches(file->header, *search)) continue;
      SpProfile_t profile;
      // found grows only for profiles that were adopted, so the first found entries are valid
      // references, each for the caller to free.
      if (Adopt(std::move(file), &profile) == SpStatSuccess) profiles[(*found)++] = profile;
    }
  }
  // Also the result when nothing matched or the array filled up; the caller has only the count to
  // go by.
  return SpStatSuccess;
}
