// SPDX-License-Identifier: GPL-3.0-or-later
// Resource menus: menu items mirrored by named resources of a writable file.
#include <widgetry/DialogResourceFiles.h>
#include <widgetry/ResourceMenus.h>

#include <pixelmill/PString.h>
#include <toolbox/Errors.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <utilkit/DList.h>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

constexpr SInt16 kCentreID = 16000;
constexpr SInt16 kLowestID = 100;
constexpr SInt16 kNeighbourGap = 100;
constexpr SInt16 kFreshStep = 50;
constexpr UInt8 kMaxName = 31;

// Load flags.
constexpr short kSortMask = 3;
constexpr short kLoadData = 0x10;

struct RMMInfo {
  FSSpec file;
  SInt16 refNum;  // 0 while closed
  MenuRef menu;
};

struct SortStruct {
  KVsaNode link;
  SInt16 id;
  Str31 name;
  Handle resource;
};
using SortNode = SortStruct**;

RMMInfo** InfoOf(long id) {
  Handle h = reinterpret_cast<Handle>(id);
  if (!h || GetHandleSize(h) != Size(sizeof(RMMInfo))) return nullptr;
  return reinterpret_cast<RMMInfo**>(h);
}

SortNode NodeOf(KVsaNode** node) { return reinterpret_cast<SortNode>(node); }

void CopyName(ConstStr255Param from, StringPtr to) {
  const UInt8 n = std::min<UInt8>(from[0], kMaxName);
  to[0] = n;
  std::memcpy(to + 1, from + 1, n);
}

SInt16 DisposeSortNodes(KVsaNode** node, long) {
  DLDeattachNode(node);
  DisposeHandle(reinterpret_cast<Handle>(node));
  return 0;
}

void DisposeList(DListID list) {
  if (list) DisposeDList(list, DisposeSortNodes, 0);
}

// Resource loading switched off (or on) for a scope.
class ResLoadScope {
 public:
  explicit ResLoadScope(bool load) { SetResLoad(load); }
  ~ResLoadScope() { SetResLoad(true); }
};

// The managed file open and current for one operation: opened here when it
// is not kept open (and closed, so written, at the end), updated when it is.
class OpenedFile {
 public:
  explicit OpenedFile(RMMInfo** info) : info_(info), saved_(CurResFile()) {
    if ((*info_)->refNum == 0) {
      opened_ = true;
      error_ = Open(info_);
    }
    if (error_ == noErr) UseResFile((*info_)->refNum);
  }
  ~OpenedFile() { UseResFile(saved_); }
  OSErr error() const { return error_; }
  // Writes the changes; the first error of the operation or of the write.
  OSErr Close(OSErr result) {
    if (error_ != noErr) return error_;
    if (opened_) {
      CloseResFile((*info_)->refNum);
      (*info_)->refNum = 0;
    } else {
      UpdateResFile((*info_)->refNum);
    }
    const OSErr written = ResError();
    error_ = fnOpnErr;  // closed once
    return result != noErr ? result : written;
  }

  // First as a flat file (the map in the data fork), then as a classic
  // resource fork; the reference stays 0 when both fail.
  static OSErr Open(RMMInfo** info) {
    FSSpec spec = (*info)->file;
    SInt16 ref = 0;
    OSErr err = T3_DLG_OpenFlatResourceFile(&spec, &ref, fsRdWrPerm);
    if (err != noErr || ref <= 0) {
      ref = FSpOpenResFile(&spec, fsRdWrPerm);
      err = ResError();
      if (ref <= 0 && err == noErr) err = resFNotFound;
    }
    (*info)->refNum = (err == noErr && ref > 0) ? ref : 0;
    return (*info)->refNum ? OSErr(noErr) : err;
  }

 private:
  RMMInfo** info_;
  SInt16 saved_;
  bool opened_ = false;
  OSErr error_ = noErr;
};

// Appends one node per resource of the type in the current file that the
// filter accepts. Data is loaded for the filter or with kLoadData; with a
// filter the resources are released again and the nodes keep no handle.
OSErr LoadItems(DListID list, ResType type, short flags, RMMFilterProc filter, long data) {
  const SInt16 total = Count1Resources(type);
  if (total <= 0) return ResError();
  ResLoadScope load(filter || (flags & kLoadData));
  for (SInt16 index = 1; index <= total; ++index) {
    Handle resource = Get1IndResource(type, index);
    if (!resource) return ResError();
    if (filter && !filter(resource, data)) {
      ReleaseResource(resource);
      continue;
    }
    SortNode node = reinterpret_cast<SortNode>(NewHandleClear(sizeof(SortStruct)));
    if (!node) return memFullErr;
    Str255 name;
    ResType ignored;
    SInt16 id = 0;
    GetResInfo(resource, &id, &ignored, name);
    (*node)->id = id;
    CopyName(name, (*node)->name);
    if (filter)
      ReleaseResource(resource);
    else
      (*node)->resource = resource;
    DLAddNode(list, reinterpret_cast<KVsaNode**>(node), DLGetLast(list), kDLInsertAfter);
  }
  return noErr;
}

// Case-insensitive order of names: at the first differing character, then
// the shorter first.
SInt16 CompareNames(ConstStringPtr a, ConstStringPtr b) {
  const UInt8 n = std::min(a[0], b[0]);
  for (UInt8 i = 1; i <= n; ++i) {
    const unsigned char ca = kvsatoupper(a[i]), cb = kvsatoupper(b[i]);
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  return a[0] == b[0] ? 0 : (a[0] < b[0] ? -1 : 1);
}

// DList order: negative puts b first.
SInt16 SortMyHandles(KVsaNode** a, KVsaNode** b, long mode) {
  const SortStruct& x = **NodeOf(a);
  const SortStruct& y = **NodeOf(b);
  if (mode == kRMMSortByName) return SInt16(-CompareNames(x.name, y.name));
  return x.id > y.id ? -1 : (x.id < y.id ? 1 : 0);
}

struct UserSortParam {
  RMMCompareProc compare;
  long data;
};

SInt16 SortByResourceInfo(KVsaNode** a, KVsaNode** b, long param) {
  const auto* user = reinterpret_cast<const UserSortParam*>(param);
  return user->compare((*NodeOf(a))->resource, (*NodeOf(b))->resource, user->data);
}

// The item's text, inserted without reading metacharacters.
void NoParseInsMenuItem(MenuRef menu, ConstStr255Param name, MenuItemIndex after) {
  InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\2XX"), after);
  SetMenuItemText(menu, MenuItemIndex(std::min<UInt16>(UInt16(after + 1), CountMenuItems(menu))), name);
}

// Gives the list's resources the IDs start, start + step, ... centred on
// 16000; -1 when no step keeps them at 100 or above.
OSErr AssignNewResourceIDs(DListID list) {
  const long n = DLGetCount(list) + 2;
  long step = kFreshStep;
  long start = kCentreID - step * (n / 2);
  while (start < kLowestID && step > 0) {
    step /= 2;
    start = kCentreID - step * (n / 2);
  }
  if (step == 0) return -1;
  long next = start;
  for (KVsaNode** node = DLGetFirst(list); node; node = DLIsLast(node) ? nullptr : DLGetNextNode(node, 1)) {
    SortNode sort = NodeOf(node);
    SetResInfo((*sort)->resource, SInt16(next), nullptr);  // the name stays
    if (OSErr err = ResError()) return err;
    (*sort)->id = SInt16(next);
    next += step;
  }
  return noErr;
}

// Numbers the type's resources in the current file afresh, in the order the
// compare gives.
OSErr NumberAfresh(ResType type, short flags, DLCompareProc compare, long refCon) {
  DListID list = NewDList();
  if (!list) return memFullErr;
  OSErr err = LoadItems(list, type, flags, nullptr, 0);
  if (err == noErr && DLGetCount(list) > 0) {
    DLSortAllNodes(list, compare, refCon);
    err = AssignNewResourceIDs(list);
  }
  DisposeList(list);
  return err;
}

// The ID of the resource named like the item, or `fallback` when the item
// does not exist or has none.
long ItemResourceID(MenuRef menu, ResType type, long item, long fallback) {
  if (!menu || item < 1 || item > CountMenuItems(menu)) return fallback;
  Str255 text;
  GetMenuItemText(menu, MenuItemIndex(item), text);
  Handle resource = Get1NamedResource(type, text);
  if (!resource) return fallback;
  SInt16 id = 0;
  ResType ignored;
  Str255 name;
  GetResInfo(resource, &id, &ignored, name);
  return id;
}

// An unused ID halfway towards the neighbour of the item (below for
// after == 0, above otherwise); -1 when none is left there.
SInt16 GetNewResourceIDBasedOnMenuItem(MenuRef menu, ResType type, short item, short after) {
  ResLoadScope load(false);
  const long reference = ItemResourceID(menu, type, item, kCentreID);
  const long neighbour = after ? ItemResourceID(menu, type, item + 1, reference + kNeighbourGap)
                               : ItemResourceID(menu, type, item - 1, reference - kNeighbourGap);
  long candidate = (neighbour + reference) / 2;
  while (candidate != neighbour && candidate <= SHRT_MAX && Get1Resource(type, SInt16(candidate)))
    candidate = (neighbour + candidate) / 2;
  if (candidate == neighbour || candidate == reference || candidate < kLowestID || candidate > SHRT_MAX) return -1;
  return SInt16(candidate);
}

// Loads the file's resources of the type and inserts them as items after
// first - 1, in the sort order, once items first to last are deleted.
OSErr DoItemToMenuTransfer(RMMInfo** info, ResType type, short first, short last, short* count, short flags,
                           RMMFilterProc filter, long data) {
  OpenedFile file(info);
  if (file.error() != noErr) return file.error();
  DListID list = NewDList();
  OSErr err = list ? LoadItems(list, type, flags, filter, data) : OSErr(memFullErr);
  if (err == noErr) {
    MenuRef menu = (*info)->menu;
    if (menu) {
      last = short(std::min<long>(last, CountMenuItems(menu)));
      for (long item = last; item >= first && item >= 1; --item) DeleteMenuItem(menu, MenuItemIndex(item));
    }
    if (count) *count = short(DLGetCount(list));
    DLSortAllNodes(list, SortMyHandles, flags & kSortMask);
    MenuItemIndex after = MenuItemIndex(std::max<short>(short(first - 1), 0));
    if (menu) {
      for (KVsaNode** node = DLGetFirst(list); node; node = DLIsLast(node) ? nullptr : DLGetNextNode(node, 1)) {
        NoParseInsMenuItem(menu, (*NodeOf(node))->name, after++);
      }
    }
  }
  DisposeList(list);
  return file.Close(err);
}

OSErr AddResourceAndItem(RMMInfo** info, const char* data, unsigned long length, ResType type,
                         ConstStr255Param name, short item, short after) {
  MenuRef menu = (*info)->menu;
  SInt16 newID = GetNewResourceIDBasedOnMenuItem(menu, type, item, after);
  if (newID < 0) {
    if (OSErr err = NumberAfresh(type, 0, SortMyHandles, kRMMSortByID)) return err;
    newID = GetNewResourceIDBasedOnMenuItem(menu, type, item, after);
    if (newID < 0) return -1;
  }
  Handle copy = NewHandle(Size(length));
  if (!copy) return memFullErr;
  std::memcpy(*copy, data, length);
  AddResource(copy, type, newID, name);
  if (OSErr err = ResError()) {
    DisposeHandle(copy);
    return err;
  }
  if (menu) NoParseInsMenuItem(menu, name, MenuItemIndex(std::max<short>(after ? item : short(item - 1), 0)));
  return noErr;
}

}  // namespace

long NewRMMID(FSSpec* file, OpaqueMenuRef* menu, short keepOpen) {
  auto info = reinterpret_cast<RMMInfo**>(NewHandleClear(sizeof(RMMInfo)));
  if (!info) return 0;
  if (file) (*info)->file = *file;
  (*info)->menu = menu;
  if (keepOpen) {
    const SInt16 saved = CurResFile();
    OpenedFile::Open(info);  // on failure each operation tries again
    UseResFile(saved);
  }
  return reinterpret_cast<long>(info);
}

void DisposeRMMID(long id) {
  RMMInfo** info = InfoOf(id);
  if (!info) return;
  if ((*info)->refNum) CloseResFile((*info)->refNum);
  DisposeHandle(reinterpret_cast<Handle>(info));
}

OSErr RMMInsertAllItemsFromFileToMenu(long id, unsigned long type, short afterItem, short* count, short sortMode,
                                      RMMFilterProc filter, long data) {
  RMMInfo** info = InfoOf(id);
  if (!info) return -1;
  return DoItemToMenuTransfer(info, ResType(type), short(afterItem + 1), afterItem, count, sortMode, filter,
                              data);
}

OSErr RMMUpdateMenuContentsToMatchFile(long id, unsigned long type, short firstItem, short lastItem, short* count,
                                       short sortMode, RMMFilterProc filter, long data) {
  RMMInfo** info = InfoOf(id);
  if (!info) return -1;
  return DoItemToMenuTransfer(info, ResType(type), firstItem, lastItem, count, sortMode, filter, data);
}

OSErr RMMInsertNewItemToMenuAndFile(long id, char* data, unsigned long length, unsigned long type,
                                    unsigned char* name, short item, short after) {
  RMMInfo** info = InfoOf(id);
  if (!info || !data || length == 0 || !name) return -1;
  OpenedFile file(info);
  if (file.error() != noErr) return file.error();
  return file.Close(AddResourceAndItem(info, data, length, ResType(type), name, item, after));
}

OSErr RMMRemoveItemFromFileAndMenu(long id, unsigned long type, short item) {
  RMMInfo** info = InfoOf(id);
  if (!info) return -1;
  OpenedFile file(info);
  if (file.error() != noErr) return file.error();
  MenuRef menu = (*info)->menu;
  OSErr err = resNotFound;
  if (menu && item >= 1 && item <= CountMenuItems(menu)) {
    ResLoadScope load(false);
    Str255 text;
    Str31 name;
    GetMenuItemText(menu, MenuItemIndex(item), text);
    CopyName(text, name);
    if (Handle resource = Get1NamedResource(ResType(type), name)) {
      RemoveResource(resource);
      err = ResError();
      if (err == noErr) {
        DisposeHandle(resource);
        DeleteMenuItem(menu, MenuItemIndex(item));
      }
    } else {
      err = ResError() != noErr ? ResError() : OSErr(resNotFound);
    }
  }
  return file.Close(err);
}

Handle RMMGetResourceItem(long id, unsigned long type, short item) {
  RMMInfo** info = InfoOf(id);
  if (!info) return nullptr;
  OpenedFile file(info);
  if (file.error() != noErr) return nullptr;
  MenuRef menu = (*info)->menu;
  Handle resource = nullptr;
  if (menu && item >= 1 && item < CountMenuItems(menu)) {
    Str255 text;
    Str31 name;
    GetMenuItemText(menu, MenuItemIndex(item), text);
    CopyName(text, name);
    resource = Get1NamedResource(ResType(type), name);
    if (resource) DetachResource(resource);
  }
  file.Close(noErr);
  return resource;
}

OSErr RMMSortResourceItems(long id, unsigned long type, RMMCompareProc compare, long data) {
  RMMInfo** info = InfoOf(id);
  if (!info || !compare) return -1;
  OpenedFile file(info);
  if (file.error() != noErr) return file.error();
  UserSortParam param{compare, data};
  return file.Close(NumberAfresh(ResType(type), kLoadData, SortByResourceInfo, reinterpret_cast<long>(&param)));
}

OSErr RMMRenumberResourceItems(long id, unsigned long type) {
  RMMInfo** info = InfoOf(id);
  if (!info) return -1;
  OpenedFile file(info);
  if (file.error() != noErr) return file.error();
  return file.Close(NumberAfresh(ResType(type), 0, SortMyHandles, kRMMSortByID));
}
