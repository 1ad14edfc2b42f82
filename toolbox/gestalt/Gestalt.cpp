// SPDX-License-Identifier: GPL-3.0-or-later
// Gestalt: a table of selectors filled with this port's answers on first use.

#include <toolbox/Gestalt.h>

#include <map>
#include <mutex>

namespace {

// The lock guards the map: all three calls below hold it for their whole lookup or change. The
// attribute answers are masks built from bit numbers, so gestaltFSAttr is 2 | 16 | 32 = 0x32.
struct Table {
  std::mutex lock;
  std::map<OSType, SInt32> values{
      {gestaltSystemVersion, 0x1049},
      {gestaltThreadMgrAttr, 1 << gestaltThreadMgrPresent},
      {gestaltQuickdrawVersion, gestalt32BitQD13},
      {gestaltVMAttr, 1 << gestaltVMPresent},
      {gestaltFSAttr,
       (1 << gestaltHasFSSpecCalls) | (1 << gestaltFSSupports4GBVols) | (1 << gestaltFSSupports2TBVols)},
      {gestaltFindFolderAttr, (1 << gestaltFindFolderPresent) | (1 << gestaltFolderMgrSupportsDomains)},
  };
};

// Built on the first call, which C++ makes safe when threads race; later changes last for the
// whole process.
Table& TheTable() {
  static Table table;
  return table;
}

}  // namespace

OSErr Gestalt(OSType selector, SInt32* response) {
  // Checked before the lookup, so a null response gives paramErr even for an undefined selector.
  if (!response) return paramErr;
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  auto it = t.values.find(selector);
  if (it == t.values.end()) return gestaltUndefSelectorErr;
  *response = it->second;
  return noErr;
}

OSErr SetGestaltValue(OSType selector, SInt32 newValue) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  // operator[] inserts a missing selector, so this never fails for an unknown one.
  t.values[selector] = newValue;
  return noErr;
}

OSErr DeleteGestaltValue(OSType selector) {
  Table& t = TheTable();
  std::lock_guard<std::mutex> hold(t.lock);
  // erase returns the number removed, 0 or 1; a built-in answer stays gone until set again.
  return t.values.erase(selector) ? noErr : gestaltUndefSelectorErr;
}
