// SPDX-License-Identifier: GPL-3.0-or-later
// The output file-format button of batch acquisition: the host's formats
// in its menu, the chosen one kept in the parameter block, and the formats
// that cannot store every job dimmed.
#include <glimmerset/FormatButton.h>
#include <glimmerset/FormatList.h>

#include "ScanJobWindowRecord.h"

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/UISB.h>

#include <utilkit/DisplayUtils.h>

#include <toolbox/Endian.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace {
namespace fmtbutton {

// Turns the records of the big-endian format list into menu items, so that record i is item i + 1
// and formatIndex in the window record holds the 1-based choice. Setup fills the menu, settles on
// a format and writes its code to the parameter block when the stored one can't be used. A later
// click compares the button's menu value with formatIndex and stores code and title if they
// differ. Items are enabled or dimmed by testing a format's mask against the settings in the job
// database. gScanJobWindow must exist before WMSJWSetupFormatButton runs, as that function reads
// it unchecked.
struct Format {
  OSType code;
  Str255 name;
  UInt32 mask;
};

// Trusts the stored count only as far as the handle reaches: a count of 10 in a handle with room
// for 4 whole records gives 4. A null or too short handle and a negative count give 0, so loops up
// to CountOf stay inside the data.
SInt32 CountOf(Handle list) {
  if (!list || GetHandleSize(list) < Size(formatlist::kFirst)) return 0;
  const SInt32 n = SInt32(be::Get32(*list + formatlist::kCount));
  const SInt32 fits = SInt32((GetHandleSize(list) - formatlist::kFirst) / formatentry::kSize);
  return n < 0 ? 0 : std::min(n, fits);
}

// Copies the record out by value, so no pointer into the relocatable handle outlives the call. The
// length byte is capped at kNameMax before the copy; f starts zeroed, which leaves the rest of the
// name clear.
Format At(Handle list, SInt32 index) {  // 0-based, within CountOf
  const char* e = *list + formatlist::kFirst + formatentry::kSize * std::size_t(index);
  Format f{};
  f.code = be::Get32(e + formatentry::kFormat);
  const UInt8 length = std::min<UInt8>(UInt8(e[formatentry::kName]), formatentry::kNameMax);
  f.name[0] = length;
  std::memcpy(f.name + 1, e + formatentry::kName + 1, length);
  f.mask = be::Get32(e + formatentry::kModes);
  return f;
}

Handle List() { return gScanJobWindow ? gScanJobWindow->formatList : nullptr; }

MenuRef MenuOf(ControlRef button) {
  MenuRef menu = nullptr;
  if (!button || GetControlData(button, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof menu, &menu,
                                nullptr) != noErr)
    return nullptr;
  return menu;
}

void SetOutputFormat(OSType code) { BaseGetUIPB()->set32(uipb::kOutputFormat, code); }

}  // namespace fmtbutton
}  // namespace

// Picks the mask bits that stand for the image type and tests whether one of them is set. Depth
// matters for types 2 and 3 only: type 2 at 8 bits tests 0x4000, at 16 bits 0x20. Types outside 0
// to 7 count as unsupported.
SInt16 WMSJWIsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, unsigned long mask) {
  switch (imageType) {
    case 0:
    case 1: return (mask & 0xFFFF8000ul) ? 1 : 0;
    case 2: return (mask & (bitDepth > 8 ? 0x20ul : 0x4000ul)) ? 1 : 0;
    case 3: return (mask & (bitDepth > 8 ? 0x10ul : 0x1000ul)) ? 1 : 0;
    case 4:
    case 7: return (mask & 0x2000ul) ? 1 : 0;
    case 5: return (mask & 0x800ul) ? 1 : 0;
    case 6: return (mask & 0x40ul) ? 1 : 0;
    default: return 0;
  }
}

// Answers 1 when there is no window or no valid choice yet, so an unset format rules nothing out.
SInt16 WMSJWIsImageTypeOfChosenFormat(SInt16 imageType, SInt16 bitDepth) {
  using namespace fmtbutton;
  if (!gScanJobWindow) return 1;
  const SInt16 item = gScanJobWindow->formatIndex;
  if (item < 1 || item > CountOf(List())) return 1;
  return WMSJWIsJobImageTypeSupported(imageType, bitDepth, At(List(), item - 1).mask);
}

SInt16 AreAllJobsSupported(unsigned long mask) {
  // Stops at job 0 and also when SJDBNext hands back the job it was given, which would otherwise
  // loop forever. Jobs whose settings can't be fetched are skipped, and an empty database supports
  // every format.
  for (SJDBJobID job = SJDBFirst(), previous = kSJDBBeforeFirst; job && job != previous;
       previous = job, job = SJDBNext(job, 1)) {
    Handle h = nullptr;
    const UISB* s = SJDBGetUISB(job, nullptr, &h) == 1 ? UISBFromHandle(h) : nullptr;
    if (s && !WMSJWIsJobImageTypeSupported(s->s16(uisb::kImageType), s->s16(uisb::kBitsPerChannel), mask)) return 0;
  }
  return 1;
}

// Returns 1 without a button, since there is nothing to update, but 0 when the button has no menu.
SInt16 updateFileFormatMenu(ControlRef button) {
  using namespace fmtbutton;
  if (!button) return 1;
  MenuRef menu = MenuOf(button);
  if (!menu) return 0;
  const SInt32 n = CountOf(List());
  for (SInt32 i = 0; i < n; ++i) {
    if (AreAllJobsSupported(At(List(), i).mask)) EnableMenuItem(menu, MenuItemIndex(i + 1));
    else DisableMenuItem(menu, MenuItemIndex(i + 1));
  }
  return 1;
}

SInt16 WMSJWUpdateFileFormatMenu() {
  if (!gScanJobWindow || !gScanJobWindow->window) return 1;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(gScanJobWindow->window);
  const SInt16 r = updateFileFormatMenu(gScanJobWindow->formatButton);
  SetPort(saved);
  return r;
}

ControlRef WMSJWSetupFormatButton(SInt16 placeID, SInt16 controlID) {
  using namespace fmtbutton;
  WindowRef window = gScanJobWindow->window;
  Handle place = GetResource(FourCC("RECT"), placeID);
  if (!place || GetHandleSize(place) < 4) return nullptr;
  const SInt16 top = SInt16(be::Get16(*place)), left = SInt16(be::Get16(*place + 2));
  ControlRef button = GetNewControl(controlID, window);
  if (!button) return nullptr;
  SInt16 size = 10;
  UTIL_SetMyFont(3, &size);
  ControlFontStyleRec style{};
  style.flags = kControlUseFontMask | kControlUseSizeMask | kControlUseFaceMask | kControlUseModeMask |
                kControlUseJustMask | kControlUseForeColorMask | kControlUseBackColorMask;
  style.font = GetPortTextFont(GetWindowPort(window));
  style.size = size;
  style.mode = -1;
  style.just = teCenter;
  style.backColor = RGBColor{0xDDDD, 0xDDDD, 0xDDDD};
  SetControlFontStyle(button, &style);
  Rect port{};
  GetPortBounds(GetWindowPort(window), &port);
  // The resource's first word is a distance up from the bottom of the port, not a top coordinate:
  // 30 in a port whose bottom is 400 puts the button at 370.
  MoveControl(button, SInt16(port.left + left), SInt16(port.bottom - top));
  ShowControl(button);
  MenuRef menu = MenuOf(button);
  if (!menu) return button;
  const SInt32 n = CountOf(List());
  for (SInt32 i = 0; i < n; ++i) {
    // AppendMenu would read characters such as ; or ( in a name as formatting, so a placeholder
    // goes in first and the real text replaces it.
    AppendMenu(menu, reinterpret_cast<ConstStr255Param>("\x01x"));
    SetMenuItemText(menu, MenuItemIndex(i + 1), At(List(), i).name);  // names taken literally
  }
  const OSType preferred = BaseGetUIPB()->u32(uipb::kOutputFormat);
  // The stored format wins if it can hold every job; otherwise the first TIFF record is taken, or
  // record 0 when there is none. With an empty list chosen stays -1 and the parameter block is
  // left alone.
  SInt32 chosen = -1, tiff = -1;
  for (SInt32 i = 0; i < n; ++i) {
    const Format f = At(List(), i);
    if (f.code == preferred && AreAllJobsSupported(f.mask)) chosen = i;
    if (f.code == FourCC("TIFF") && tiff < 0) tiff = i;
  }
  if (chosen < 0 && n > 0) {
    chosen = tiff >= 0 ? tiff : 0;
    SetOutputFormat(At(List(), chosen).code);
  }
  updateFileFormatMenu(button);
  if (chosen >= 0) {
    const SInt16 item = SInt16(chosen + 1);
    SetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item);
    SetControlTitle(button, At(List(), chosen).name);
    gScanJobWindow->formatIndex = item;
  }
  return button;
}

SInt16 WMSJWHandleFormatButtonClick() {
  using namespace fmtbutton;
  ControlRef button = gScanJobWindow ? gScanJobWindow->formatButton : nullptr;
  SInt16 item = 0;
  if (!button || GetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item,
                                nullptr) != noErr)
    return 1;
  // A button was found, so gScanJobWindow can't be null here. Picking the current item again ends
  // here, without rewriting the parameter block or the title.
  if (item < 1 || item > CountOf(List()) || item == gScanJobWindow->formatIndex) return 1;
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SetPortWindowPort(gScanJobWindow->window);
  gScanJobWindow->formatIndex = item;
  const Format f = At(List(), item - 1);
  SetOutputFormat(f.code);
  SetControlTitle(button, f.name);
  SetPort(saved);
  return 1;
}
