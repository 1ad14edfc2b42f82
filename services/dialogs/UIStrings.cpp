// SPDX-License-Identifier: GPL-3.0-or-later
// Interface and error texts of the framework's string lists by number.
#include <servicore/FrameworkResFile.h>
#include <servicore/UIStrings.h>

#include "StringResult.h"

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace {

constexpr SInt16 kUIStringList = 10000;
Str255 gInterfaceString;
Str255 gUIString;

// Item `item` (from 1) of the 'STR#' list held in `list`; false when the
// list holds no such item or is shorter than it claims.
bool ReadListItem(Handle list, SInt16 item, unsigned char* out) {
  if (item < 1 || !*list) return false;
  const Size size = GetHandleSize(list);
  const auto* bytes = reinterpret_cast<const unsigned char*>(*list);
  if (size < 2 || item > be::GetS16(bytes)) return false;
  Size at = 2;
  for (SInt16 i = 1; i < item; ++i) {
    if (at >= size) return false;
    at += 1 + bytes[at];
  }
  if (at >= size || at + 1 + bytes[at] > size) return false;
  std::memcpy(out, bytes + at, size_t(1 + bytes[at]));
  return true;
}

}  // namespace

unsigned char* GetUIString(SInt16 index, SInt16 asCString, SInt16* length, SInt16* found) {
  gInterfaceString[0] = 0;
  if (index > 0) GetIndString(gInterfaceString, kUIStringList, index);
  FinishStringResult(gInterfaceString, asCString, length);
  if (found) *found = index > 0 ? 1 : 0;
  return gInterfaceString;
}

SInt16 UISM_GetResID(SInt16 n, SInt16* list, SInt16* item) {
  if (list) *list = SInt16((n / 100) * 100);
  if (item) *item = SInt16(n % 100);
  return 1;
}

unsigned char* GetUIStringFromRes(SInt16 list, SInt16 item, SInt16 asCString, SInt16* length, SInt16* found,
                                  SInt16 resFile) {
  const SInt16 previous = CurResFile();
  gUIString[0] = 0;
  bool hit = false;
  UseResFile(resFile != 0 ? resFile : BaseGetPIResFileRef());
  // A file that is not open must not leave the previous file to be searched.
  if (ResError() == noErr) {
    if (Handle h = Get1Resource(FourCC("STR#"), list)) {
      hit = ReadListItem(h, item, gUIString);
      ReleaseResource(h);
    }
  }
  UseResFile(previous);
  if (!hit) gUIString[0] = 0;
  FinishStringResult(gUIString, asCString, length);
  if (found) *found = hit ? 1 : 0;
  return gUIString;
}

unsigned char* UISM_GetUIString(SInt16 n, SInt16 asCString, SInt16* length, SInt16* found, SInt16 resFile) {
  if (n <= 0) return nullptr;
  SInt16 list = 0, item = 0;
  UISM_GetResID(n, &list, &item);
  return GetUIStringFromRes(list, item, asCString, length, found, resFile);
}

unsigned char* UISM_GetErrorString(SInt16 e, SInt16 asCString, SInt16* length, SInt16* found) {
  const SInt32 k = -SInt32(e);
  return GetUIStringFromRes(SInt16((k / 100) * 100 + 1), SInt16(k % 100), asCString, length, found, 0);
}
