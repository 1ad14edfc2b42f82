// SPDX-License-Identifier: GPL-3.0-or-later
// Key, mouse and menu utilities, the tool-button setter and the job size.
#include "InputUtils.h"

#include "HookTable.h"
#include "WindowLinks.h"
#include "WindowRecords.h"

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/PString.h>

#include <toolbox/Events.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// Item range of a search: first 0 means 1, last 0 or past the items the last.
void ItemRange(MenuRef menu, SInt16* first, SInt16* last) {
  // An empty menu gives the range 1 to 0, so the callers' loops do not run and their searches
  // answer 0.
  const SInt16 count = SInt16(CountMenuItems(menu));
  if (*first == 0) *first = 1;
  if (*last == 0 || *last > count) *last = count;
}

// Appends user-interface string `index` (its C form) to what fits.
void AppendUnit(SInt16 index, char* out, std::size_t outSize) {
  SInt16 length = 0, found = 0;
  const unsigned char* unit = GetUIString(index, 1, &length, &found);
  const std::size_t used = std::strlen(out);
  // There has to be room for at least one character besides the terminator; a longer unit is cut
  // by snprintf, which still ends the text.
  if (unit && used + 1 < outSize) std::snprintf(out + used, outSize - used, "%s", reinterpret_cast<const char*>(unit));
}

}  // namespace

SInt16 IsPressed(UInt16 keyCode) {
  KeyMap keys{};
  GetKeys(keys);
  const auto* bytes = reinterpret_cast<const UInt8*>(keys);
  // The map is 16 bytes, one bit for each of 128 keys, lowest bit first in each byte: key 49 is
  // bit 1 of byte 6.
  if (keyCode >= 128) return 0;
  return (bytes[keyCode / 8] >> (keyCode & 7)) & 1;
}

SInt16 ButtonIsClicked(ControlRef control) {
  Rect bounds{};
  if (!GetControlBounds(control, &bounds)) return 0;
  Point mouse;
  GetMouse(&mouse);
  return PtInRect(mouse, &bounds) ? 1 : 0;
}

SInt16 IsValidMenuSelect(MenuRef menu) {
  const long choice = MenuChoice();
  // The choice packs the menu's identifier in the high word and the item in the low one:
  // 0x00800003 is item 3 of menu 128.
  return menu && (choice & 0xFFFF) != 0 && MenuID(choice >> 16) == GetMenuID(menu);
}

void MyPtoC(const unsigned char* source, char* out) { P2Ccopy(source, out); }

SInt16 GetFirstDigitsFromPString(unsigned char* text) {
  if (!text) return 0;
  unsigned char n = 0;
  while (n < text[0] && text[n + 1] >= '0' && text[n + 1] <= '9') ++n;
  // Only the length byte changes: "400%" goes from length 4 to 3 and the percent sign stays behind
  // it.
  text[0] = n;
  return 1;
}

long MenuItemToInteger(MenuRef menu, SInt16 item) {
  Str255 text{};
  GetMenuItemText(menu, MenuItemIndex(item), text);
  // Works on a copy of the item's text, so the menu keeps its full wording. "400 dpi" is cut to
  // "400" and adds up as 4, 40, 400.
  GetFirstDigitsFromPString(text);
  long value = 0;
  for (int i = 1; i <= text[0]; ++i) value = value * 10 + (text[i] - '0');
  return value;
}

SInt16 IntegerToMenuItem(MenuRef menu, long value, SInt16 first, SInt16 last) {
  if (!menu) return 0;
  ItemRange(menu, &first, &last);
  for (SInt16 item = first; item <= last; ++item) {
    // An item without leading digits counts as 0, so a search for 0 stops at the first such item.
    if (MenuItemToInteger(menu, item) == value) return item;
  }
  return 0;
}

SInt16 TextToMenuItem(MenuRef menu, const unsigned char* text, SInt16 first, SInt16 last) {
  if (!menu || !text) return 0;
  ItemRange(menu, &first, &last);
  for (SInt16 item = first; item <= last; ++item) {
    Str255 itemText{};
    GetMenuItemText(menu, MenuItemIndex(item), itemText);
    if (Pstrcmp(itemText, text) == 0) return item;
  }
  return 0;
}

SInt16 ResetMenuCheckItem(MenuRef menu, SInt16 item) {
  const SInt16 count = SInt16(CountMenuItems(menu));
  for (SInt16 i = count; i >= 1; --i) CheckMenuItem(menu, MenuItemIndex(i), false);
  // Comes after the sweep, which would clear this mark again.
  if (item) CheckMenuItem(menu, MenuItemIndex(item), true);
  return count;
}

void MySetCtlValue(SInt16 controlId, unsigned char on) {
  // An empty hook answers null and nothing is set. Only exactly 1 turns the button on; other
  // values turn it off.
  if (ControlRef button = CallHook(GetWindowLinks().PreviewToolButton, controlId))
    SetControlValue(button, on == 1 ? 1 : 0);
}

OSErr WMControlTitleToStaticText(ControlRef control) {
  if (!control) return 0;
  Str255 title{};
  GetControlTitle(control, title);
  // The control takes bare characters and a size, so the length byte is passed as the size and
  // skipped in the data.
  const OSErr err = SetControlData(control, 0, kControlStaticTextTextTag, title[0], title + 1);
  return err == noErr ? 1 : err;
}

// Halves go up, not away from zero: 0.125 gives 0.13 and -0.125 gives -0.12.
double RoundScaling(double scaling) { return std::floor(scaling * 100 + 0.5) / 100; }

SInt16 WMUIJobSizeToJobString(SInt32 kilobytes, char* out, std::size_t outSize) {
  if (!out || outSize == 0) return 1;
  if (kilobytes == 0x7FFFFFFF || kilobytes == -1) {
    std::snprintf(out, outSize, "---");
    return 1;
  }
  if (kilobytes > 1048576) {
    // Adding one less than the divisor rounds up: 1600000 kilobytes are 15.26 tenths, taken as 16
    // and shown as 1.6.
    const UInt32 tenths = (UInt32(kilobytes) + 104856u) / 104857u;
    std::snprintf(out, outSize, "%lu.%lu", static_cast<unsigned long>(tenths / 10), static_cast<unsigned long>(tenths % 10));
    AppendUnit(181, out, outSize);
  } else if (kilobytes > 1024) {
    // The same rounding with 1024: 1536 gives 15 and shows 1.5, while 1537 gives 16 and shows 1.6.
    // The product fits, since kilobytes is at most 1048576 here.
    const UInt32 tenths = (UInt32(kilobytes) * 10u + 1023u) >> 10;
    std::snprintf(out, outSize, "%lu.%lu", static_cast<unsigned long>(tenths / 10), static_cast<unsigned long>(tenths % 10));
    AppendUnit(154, out, outSize);
  } else {
    std::snprintf(out, outSize, "%d", int(kilobytes));
    AppendUnit(155, out, outSize);
  }
  return 1;
}

SInt16 SWUICalcJobSize(long* kilobytes, UISB** job) {
  if (!kilobytes || !job || !*job) return 0;
  const SInt16 unit = BaseGetUIPB() ? BaseGetUIPB()->s16(uipb::kRulerUnit) : 0;
  Handle current = nullptr;
  SJDBGetUISB(SJDBGetCur(), nullptr, &current);
  UISB** currentJob = reinterpret_cast<UISB**>(current);
  // Handles are compared, not settings. For the current job's own handle both engine loads are
  // skipped, and the engine answers from what it already holds.
  const bool other = currentJob != job;
  if (other) FEFrameFromUI(*job, unit);
  SInt32 size = 0;
  const SInt16 answer = FEGetParam(kFEJobSize, 0, &size);
  *kilobytes = size;
  // Has to follow the size query, or the answer would describe the current job. Without a current
  // job the engine keeps the frame of the job asked about.
  if (other && currentJob && *currentJob) FEFrameFromUI(*currentJob, unit);
  return answer;
}

void CopyUIString(SInt16 n, Str255 out) {
  SInt16 length = 0, found = 0;
  const unsigned char* text = GetUIString(n, 0, &length, &found);
  // Copies the length byte and its characters, 256 bytes at most, which is just what a Str255
  // holds.
  std::memcpy(out, text, std::size_t(text[0]) + 1);
}

Handle CurrentJobSettings() {
  const SJDBJobID job = SJDBGetCur();
  Handle settings = nullptr;
  // SJDBGetUISB signals failure with 0 here, unlike the calls that answer noErr for success.
  if (!job || SJDBGetUISB(job, nullptr, &settings) == 0 || !settings) return nullptr;
  return settings;
}
