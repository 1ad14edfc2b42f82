// SPDX-License-Identifier: GPL-3.0-or-later
// Catalog-search support for searches that walk directories: checking a
// request, testing one item against its criteria, and the volume signature
// that tells a resumed search whether the volume is still the same.
//
// Criteria are read from the request's records through the view the fields
// share (hFileInfo), except the folder-only item count (dirInfo). Finder
// information is compared as the 16 bytes the records hold, under the mask
// record's bytes, so a file's and a folder's forms test alike.
#include "FileSystem.h"

#include <toolbox/MoreFiles.h>

#include <cstring>

using namespace tbfiles;

namespace {

// Checks a catalog-search request once, then tests items against it one at a time.
// TBCatSearchPrepare must succeed before TBCatSearchMatches is called with the same request,
// because the matching code uses the request's records without checking them for null and takes
// the wanted name, already in upper case, from the scope. The scope also says whether files,
// folders or both can match, which is settled before the criteria are tried.
static_assert(sizeof(FInfo) == 16 && sizeof(DInfo) == 16 && sizeof(FXInfo) == 16 && sizeof(DXInfo) == 16,
              "Finder information is compared as 16 bytes");

constexpr SInt32 kNameBits = fsSBPartialName | fsSBFullName;
constexpr SInt32 kAllBits = 0x7FFF;
// Asking for one of these limits the search to files, as the folder bits below limit it to
// folders.
constexpr SInt32 kFileOnlyBits = fsSBFlLgLen | fsSBFlPyLen | fsSBFlRLgLen | fsSBFlRPyLen;
constexpr SInt32 kFolderOnlyBits = fsSBDrNmFls;

std::string Upper(std::string_view s) {
  std::string u(s);
  // The cast keeps bytes from 0x80 up from turning negative where char is signed.
  for (char& c : u) c = char(UpperMacRoman(static_cast<unsigned char>(c)));
  return u;
}

// Only bits set in the mask count. 0x41 and 0x61 differ in bit 0x20, so they are equal under mask
// 0xDF and unequal under 0xFF.
bool MaskedEqual(const void* item, const void* value, const void* mask, std::size_t n) {
  const auto* a = static_cast<const unsigned char*>(item);
  const auto* v = static_cast<const unsigned char*>(value);
  const auto* m = static_cast<const unsigned char*>(mask);
  for (std::size_t i = 0; i < n; ++i)
    if ((a[i] ^ v[i]) & m[i]) return false;
  return true;
}

template <typename T>
bool InRange(T v, T low, T high) {
  // Both ends belong to the range, so equal ends ask for one exact value, and a low end above the
  // high one matches nothing.
  return low <= v && v <= high;
}

bool NameMatches(const CInfoPBRec* item, const CSParam* pb, const TBCatSearchScope* scope) {
  if (!item->hFileInfo.ioNamePtr) return false;
  std::string name = Upper(PStringView(item->hFileInfo.ioNamePtr));
  std::string_view wanted = PStringView(scope->upperName);
  if (pb->ioSearchBits & fsSBFullName) return name == wanted;
  // An empty wanted name is found in every name.
  return name.find(wanted) != std::string::npos;
}

bool CriteriaMatch(const CInfoPBRec* item, const CSParam* pb, const TBCatSearchScope* scope, bool isDir) {
  SInt32 bits = pb->ioSearchBits;
  const HFileInfo& it = item->hFileInfo;
  const HFileInfo& v = pb->ioSearchInfo1->hFileInfo;
  if ((bits & kNameBits) && !NameMatches(item, pb, scope)) return false;
  // A search by name alone ends here, before ioSearchInfo2 is read: TBCatSearchPrepare lets that
  // pointer be null for such a request.
  if (bits == (bits & (kNameBits | fsSBNegate))) return true;
  const HFileInfo& m = pb->ioSearchInfo2->hFileInfo;
  // For attributes and Finder information the second record is a mask; for the lengths, counts,
  // dates and parent IDs below it is the upper end of a range.
  if ((bits & fsSBFlAttrib) && ((it.ioFlAttrib ^ v.ioFlAttrib) & m.ioFlAttrib)) return false;
  if ((bits & fsSBFlFndrInfo) && !MaskedEqual(&it.ioFlFndrInfo, &v.ioFlFndrInfo, &m.ioFlFndrInfo, 16)) return false;
  if ((bits & fsSBFlXFndrInfo) && !MaskedEqual(&it.ioFlXFndrInfo, &v.ioFlXFndrInfo, &m.ioFlXFndrInfo, 16))
    return false;
  // Files and folders share the record's storage, so the file lengths are read for files only and
  // the item count for folders only.
  if (!isDir) {
    if ((bits & fsSBFlLgLen) && !InRange(it.ioFlLgLen, v.ioFlLgLen, m.ioFlLgLen)) return false;
    if ((bits & fsSBFlPyLen) && !InRange(it.ioFlPyLen, v.ioFlPyLen, m.ioFlPyLen)) return false;
    if ((bits & fsSBFlRLgLen) && !InRange(it.ioFlRLgLen, v.ioFlRLgLen, m.ioFlRLgLen)) return false;
    if ((bits & fsSBFlRPyLen) && !InRange(it.ioFlRPyLen, v.ioFlRPyLen, m.ioFlRPyLen)) return false;
  } else if ((bits & fsSBDrNmFls) && !InRange(item->dirInfo.ioDrNmFls, pb->ioSearchInfo1->dirInfo.ioDrNmFls,
                                               pb->ioSearchInfo2->dirInfo.ioDrNmFls)) {
    return false;
  }
  if ((bits & fsSBFlCrDat) && !InRange(it.ioFlCrDat, v.ioFlCrDat, m.ioFlCrDat)) return false;
  if ((bits & fsSBFlMdDat) && !InRange(it.ioFlMdDat, v.ioFlMdDat, m.ioFlMdDat)) return false;
  if ((bits & fsSBFlBkDat) && !InRange(it.ioFlBkDat, v.ioFlBkDat, m.ioFlBkDat)) return false;
  if ((bits & fsSBFlParID) && !InRange(it.ioFlParID, v.ioFlParID, m.ioFlParID)) return false;
  return true;
}

}  // namespace

OSErr TBCatSearchPrepare(const CSParam* pb, TBCatSearchScope* scope) {
  if (!pb || !scope || !pb->ioMatchPtr || pb->ioReqMatchCount < 1 || !pb->ioSearchInfo1) return paramErr;
  SInt32 bits = pb->ioSearchBits;
  // Refuses a request with no criteria, with a bit outside kAllBits, or with partial and full name
  // matching both asked for.
  if (bits == 0 || (bits & ~kAllBits) || (bits & kNameBits) == kNameBits) return paramErr;
  if ((bits & ~(kNameBits | fsSBNegate)) && !pb->ioSearchInfo2) return paramErr;
  *scope = TBCatSearchScope{};
  scope->files = true;
  scope->folders = true;
  // When the mask includes the directory bit, the wanted value of that bit chooses one kind: set
  // for folders, clear for files.
  if ((bits & fsSBFlAttrib) && (pb->ioSearchInfo2->hFileInfo.ioFlAttrib & kioFlAttribDirMask)) {
    bool folders = pb->ioSearchInfo1->hFileInfo.ioFlAttrib & kioFlAttribDirMask;
    scope->folders = folders;
    scope->files = !folders;
  }
  if (bits & kFileOnlyBits) scope->folders = false;
  if (bits & kFolderOnlyBits) scope->files = false;
  // Criteria that exclude each other, such as fsSBFlLgLen with fsSBDrNmFls, leave nothing to
  // search for.
  if (!scope->files && !scope->folders) return paramErr;
  if (bits & kNameBits) {
    ConstStringPtr name = pb->ioSearchInfo1->hFileInfo.ioNamePtr;
    if (!name || name[0] > 63) return paramErr;
    scope->names = true;
    SetPString(scope->upperName, Upper(PStringView(name)), 63);
  }
  return noErr;
}

Boolean TBCatSearchMatches(const CInfoPBRec* item, const CSParam* pb, const TBCatSearchScope* scope) {
  if (!item || !pb || !scope) return false;
  bool isDir = item->hFileInfo.ioFlAttrib & kioFlAttribDirMask;
  // Tested ahead of the negation, so a negated search on file length does not return folders.
  if (isDir ? !scope->folders : !scope->files) return false;
  bool match = CriteriaMatch(item, pb, scope, isDir);
  return (pb->ioSearchBits & fsSBNegate) ? !match : match;
}

OSErr TBGetVolumeSignature(SInt16 vRefNum, UInt32* signature) {
  if (!signature) return paramErr;
  // Zero is accepted as well as the volume's own number.
  if (vRefNum != 0 && vRefNum != kTBVolumeRefNum) return nsvErr;
  struct stat root {};
  if (stat("/", &root) != 0) return ioErr;
  // The root's device and inode change only when another volume is mounted
  // there.
  UInt32 sig = UInt32(kTBVolumeRefNum) + UInt32(root.st_dev) * 2654435761u + UInt32(root.st_ino);
  *signature = sig != 0 ? sig : 1;
  return noErr;
}
