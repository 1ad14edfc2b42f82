// SPDX-License-Identifier: GPL-3.0-or-later
// Alert sounds: the files of the system's sounds folder (one level, folders
// left out, in the catalog's order) listed with their display names, and
// played through the toolbox's sound layer.

#include <widgetry/AlertSound.h>

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Sound.h>

#include <algorithm>

namespace {

// Builds the alert list in two passes over the sounds folder, one to count files and one to fill a
// block of that size. The constructor returns early when a step fails and sets count_ last.
// Playback later indexes the same block, so an entry's number must equal its position.
bool IsFolder(const CInfoPBRec* pb) { return (pb->hFileInfo.ioFlAttrib & kioFlAttribDirMask) != 0; }

void myCountAIFFProc(const CInfoPBRec* pb, Boolean*, void* data) {
  if (!IsFolder(pb)) ++*static_cast<SInt16*>(data);
}

// Passed through the iterator's untyped data pointer; filled is both the next free slot and the
// number of finished entries.
struct Filling {
  QAlertEntry* entries;
  SInt16 capacity;
  SInt16 filled;
};

void myIterateAIFFProc(const CInfoPBRec* pb, Boolean* quit, void* data) {
  auto* f = static_cast<Filling*>(data);
  if (IsFolder(pb)) return;
  // The folder may have gained files since the count, so stop before writing past the block.
  if (f->filled >= f->capacity) {
    *quit = true;
    return;
  }
  QAlertEntry& e = f->entries[f->filled];
  QAlertDisplayName(pb->hFileInfo.ioNamePtr, e.name);
  if (FSMakeFSSpec(pb->hFileInfo.ioVRefNum, pb->hFileInfo.ioFlParID, pb->hFileInfo.ioNamePtr, &e.file) != noErr)
    return;
  // Advances only after the file spec succeeds; a failed file's slot is reused by the next one,
  // which keeps the numbers without gaps.
  e.number = f->filled++;
}

}  // namespace

// Cuts at the last dot, so "alarm-clock.oga" becomes "Alarm Clock". A leading or trailing dot cuts
// nothing, and a null name gives an empty string.
void QAlertDisplayName(ConstStr255Param fileName, Str255 displayName) {
  const UInt8 length = fileName ? fileName[0] : 0;
  UInt8 kept = length;
  for (UInt8 i = length; i > 1; --i) {
    if (fileName[i] == '.') {
      if (i < length) kept = UInt8(i - 1);
      break;
    }
  }
  // Sound themes name their files as identifiers ("alarm-clock-elapsed"):
  // separators become spaces and every word starts with a capital.
  displayName[0] = kept;
  bool wordStart = true;
  for (UInt8 i = 1; i <= kept; ++i) {
    UInt8 c = fileName[i];
    if (c == '-' || c == '_') c = ' ';
    else if (wordStart && c >= 'a' && c <= 'z') c = UInt8(c - 'a' + 'A');
    wordStart = c == ' ';
    displayName[i] = c;
  }
}

QAlertSound::QAlertSound() {
  SInt16 vRefNum = 0;
  SInt32 dirID = 0;
  if (FindFolder(kSystemDomain, kSystemSoundsFolderType, false, &vRefNum, &dirID) != noErr) return;
  FSSpec folder{};
  if (FSMakeFSSpec(vRefNum, dirID, nullptr, &folder) != noErr) return;
  SInt16 counted = 0;
  if (FSpIterateDirectory(&folder, 1, myCountAIFFProc, &counted) != noErr || counted == 0) return;
  list_ = NewHandleClear(Size(counted) * Size(sizeof(QAlertEntry)));
  if (!list_) return;
  // Filling holds a raw pointer into the block, which must not move during the iteration.
  HLock(list_);
  Filling f{reinterpret_cast<QAlertEntry*>(*list_), counted, 0};
  FSpIterateDirectory(&folder, 1, myIterateAIFFProc, &f);
  HUnlock(list_);
  // May be lower than counted if files vanished or were skipped.
  count_ = f.filled;
}

QAlertSound::~QAlertSound() = default;

// Hands out the object's own handle, which playQAlert still reads, so callers must not dispose it.
void QAlertSound::getQAlertList(short* count, char*** list) {
  if (count) *count = count_;
  if (list) *list = list_;
}

OSErr QAlertSound::playQAlert(short number) {
  if (!list_ || count_ <= 0) return fnfErr;
  // With five entries, -3 plays entry 0 and 9 plays entry 4. The check above keeps the upper bound
  // from going below 0.
  const SInt16 n = std::clamp<SInt16>(number, 0, SInt16(count_ - 1));
  // Copied out because the block is unlocked and could move during playback.
  const FSSpec file = reinterpret_cast<const QAlertEntry*>(*list_)[n].file;
  return TBPlaySoundFile(&file);
}
