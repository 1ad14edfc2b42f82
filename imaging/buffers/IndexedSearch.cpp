// SPDX-License-Identifier: GPL-3.0-or-later
// Resumable catalog search by directory walk, and the product-folder
// look-up. The walk keeps the folders it is inside of on a stack in the
// caller's handle, each with the modification date it had when the walk
// entered it: catalog indices shift when a folder changes, so a folder whose
// date moved cannot be resumed by index and the search reports it.
#include <pixelmill/IndexedSearch.h>

#include <toolbox/Errors.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

constexpr Size kLevelSize = sizeof(KVSASearchLevel);
static_assert(kLevelSize == 12, "a level is 12 bytes, so 20 levels take 240");

// Index -1 reads the folder itself rather than one of its items.
constexpr SInt16 kFolderItself = -1;

class Walk {
 public:
  Walk(CSParam* pb, const TBCatSearchScope& scope, Handle stack)
      : pb_(pb), scope_(scope), stack_(stack), start_(UpTime()) {}

  // Starts at the search folder itself, with an empty stack.
  void Begin(SInt32 dirID) {
    depth_ = 0;
    here_ = KVSASearchLevel{0, dirID, kFolderItself};
  }

  // Takes up the position the previous call left on top of the stack.
  OSErr Resume(SInt16 depth) {
    if (depth < 1 || depth > Levels()) return paramErr;
    depth_ = depth;
    return Pop();
  }

  // Examines one item, or leaves a folder whose items are done.
  OSErr Step() {
    CInfoPBRec item{};
    Str255 name;
    item.hFileInfo.ioNamePtr = name;
    item.hFileInfo.ioVRefNum = pb_->ioVRefNum;
    item.hFileInfo.ioDirID = here_.dirID;
    item.hFileInfo.ioFDirIndex = here_.nextIndex;
    OSErr err = PBGetCatInfoSync(&item);
    if (err == fnfErr && here_.nextIndex > 0) return depth_ > 0 ? Pop() : OSErr(eofErr);
    if (err != noErr) return err;

    if (TBCatSearchMatches(&item, pb_, &scope_)) Append(item);
    bool isFolder = item.hFileInfo.ioFlAttrib & kioFlAttribDirMask;
    KVSASearchLevel folder{item.dirInfo.ioDrMdDat, item.dirInfo.ioDrDirID, 1};
    if (here_.nextIndex == kFolderItself) {
      // The start folder's parent lies outside the search: nothing to push.
      here_ = folder;
      return noErr;
    }
    if (here_.nextIndex == std::numeric_limits<SInt16>::max()) return dirFulErr;
    ++here_.nextIndex;
    if (!isFolder) return noErr;
    err = Push();
    if (err == noErr) here_ = folder;
    return err;
  }

  bool Full() const { return pb_->ioActMatchCount >= pb_->ioReqMatchCount; }

  bool OutOfTime() const {
    return pb_->ioSearchTime != 0 && UpTime() - start_ >= DurationToAbsolute(pb_->ioSearchTime);
  }

  // Saves the current position so that the next call goes on from there.
  OSErr Suspend() {
    OSErr err = Push();
    if (err == noErr) pb_->ioCatPosition.priv[0] = depth_;
    return err;
  }

 private:
  SInt16 Levels() const { return SInt16(std::min<Size>(GetHandleSize(stack_) / kLevelSize, 0x7FFF)); }

  OSErr Push() {
    if (depth_ == std::numeric_limits<SInt16>::max()) return memFullErr;
    if (depth_ >= Levels()) {
      SetHandleSize(stack_, (Size(depth_) + kKVSASearchStackLevels) * kLevelSize);
      if (OSErr err = MemError(); err != noErr) return err;
    }
    std::memcpy(*stack_ + Size(depth_) * kLevelSize, &here_, kLevelSize);
    ++depth_;
    return noErr;
  }

  // Goes back up to the level on top of the stack, unless its folder changed.
  OSErr Pop() {
    --depth_;
    std::memcpy(&here_, *stack_ + Size(depth_) * kLevelSize, kLevelSize);
    CInfoPBRec folder{};
    folder.dirInfo.ioVRefNum = pb_->ioVRefNum;
    folder.dirInfo.ioDrDirID = here_.dirID;
    folder.dirInfo.ioFDirIndex = kFolderItself;
    OSErr err = PBGetCatInfoSync(&folder);
    if (err == fnfErr || err == dirNFErr) return catChangedErr;
    if (err != noErr) return err;
    return folder.dirInfo.ioDrMdDat == here_.modDate ? noErr : catChangedErr;
  }

  void Append(const CInfoPBRec& item) {
    FSSpec& match = pb_->ioMatchPtr[pb_->ioActMatchCount++];
    match.vRefNum = item.hFileInfo.ioVRefNum;
    match.parID = item.hFileInfo.ioFlParID;
    const unsigned char* name = item.hFileInfo.ioNamePtr;
    std::size_t length = std::min<std::size_t>(name[0], 63);
    match.name[0] = static_cast<unsigned char>(length);
    std::memcpy(match.name + 1, name + 1, length);
  }

  CSParam* pb_;
  const TBCatSearchScope& scope_;
  Handle stack_;
  AbsoluteTime start_;
  SInt16 depth_ = 0;
  KVSASearchLevel here_{};
};

}  // namespace

OSErr KVSAIndexedSearch(CSParamPtr request, SInt32 dirID, Handle* stackHandle) {
  TBCatSearchScope scope;
  if (!stackHandle || TBCatSearchPrepare(request, &scope) != noErr) return paramErr;
  if (*stackHandle && !IsHandleValid(*stackHandle)) return paramErr;
  request->ioActMatchCount = 0;

  CatPositionRec& position = request->ioCatPosition;
  bool resuming = position.initialize != 0;
  if (resuming && !*stackHandle) return paramErr;
  if (!*stackHandle) {
    *stackHandle = NewHandle(kKVSASearchStackLevels * kLevelSize);
    if (!*stackHandle) return memFullErr;
  }

  UInt32 signature = 0;
  OSErr err = TBGetVolumeSignature(request->ioVRefNum, &signature);
  if (err != noErr) return err;
  if (resuming && UInt32(position.initialize) != signature) return catChangedErr;
  position.initialize = SInt32(signature);

  Walk walk(request, scope, *stackHandle);
  if (resuming) {
    err = walk.Resume(position.priv[0]);
  } else {
    walk.Begin(dirID);
  }
  // The time limit is looked at only after an item, so that every call moves
  // the walk on however short the limit.
  while (err == noErr) {
    err = walk.Step();
    if (err == noErr && (walk.Full() || walk.OutOfTime())) {
      err = walk.Suspend();
      if (err == noErr) return noErr;
    }
  }
  // Nothing is left to resume from, so a further call must start afresh.
  position.priv[0] = 0;
  return err;
}

OSErr GetProductFolderFromApplicationSupportFolder(FSSpec* productFolder, ConstStr255Param folderName) {
  if (!productFolder) return fnfErr;
  if (!folderName || folderName[0] == 0) return paramErr;
  if (std::memchr(folderName + 1, ':', folderName[0])) return bdNamErr;
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  OSErr err = FindFolder(kLocalDomain, kApplicationSupportFolderType, kDontCreateFolder, &vRefNum, &dirID);
  if (err != noErr) return err;
  FSSpec spec;
  err = FSMakeFSSpec(vRefNum, dirID, folderName, &spec);
  if (err == noErr) *productFolder = spec;
  return err;
}
