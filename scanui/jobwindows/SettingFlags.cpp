// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's control flags: redraw requests, the translation to
// and from the frame engine's flags, and the popup conversions.
#include <glimmerset/SettingFlags.h>

#include "SettingWindowRecord.h"
#include "WindowMenus.h"

#include <servicore/FrameEngine.h>
#include <servicore/UIPB.h>

#include <servicore/BaseGlobals.h>

#include <toolbox/Menus.h>

namespace {

// The six edit fields are outset by this much to take in their focus ring.
constexpr SInt16 kFocusRingOutset = 6;

using Field = ControlRef SettingWindowRecord::*;

// One row of the redraw table. A row may name up to three controls, with null pointers filling the
// rest; ring widens their rectangles for the focus ring, and lockArea also marks the window's lock
// area.
struct SWControls {
  UInt32 flag;
  // These are pointers to members, not control references, so the table can be constant and each
  // request reads whatever control the window record holds at that moment.
  Field controls[3];
  bool ring;
  bool lockArea;
};

// In the order the redraw request takes the bits. The size fields name
// their current slot (edit field or static twin).
constexpr SWControls kSWControls[] = {
    {kSWJobMenu, {&SettingWindowRecord::jobMenu}, false, false},
    {kSWImageType, {&SettingWindowRecord::imageTypeMenu}, false, false},
    {kSWResolutionEdit, {&SettingWindowRecord::resolutionEdit}, true, false},
    {kSWResolutionMenu, {&SettingWindowRecord::resolutionMenu}, false, false},
    {kSWResolutionUnit, {&SettingWindowRecord::resolutionUnitMenu}, false, false},
    {kSWFrameWidth, {&SettingWindowRecord::frameWidthField}, true, false},
    {kSWFrameHeight, {&SettingWindowRecord::frameHeightField}, true, false},
    {kSWOutputWidth, {&SettingWindowRecord::outputWidthField}, true, false},
    {kSWOutputHeight, {&SettingWindowRecord::outputHeightField}, true, false},
    {kSWScalingEdit, {&SettingWindowRecord::scalingEdit}, true, false},
    {kSWScalingMenu, {&SettingWindowRecord::scalingMenu}, false, false},
    {kSWRulerUnit, {&SettingWindowRecord::rulerUnitMenu}, false, false},
    {kSWLockProportion, {&SettingWindowRecord::proportionLockButton}, false, true},
    {kSWFrameSizeLock, {&SettingWindowRecord::frameSizeLockButton}, false, true},
    {kSWOutputSizeLock, {&SettingWindowRecord::outputSizeLockButton}, false, true},
    {kSWJobSize, {&SettingWindowRecord::jobSizeText}, false, false},
    {kSWLockArea, {}, false, true},
    {kSWScanFrameMenu, {&SettingWindowRecord::scanFrameMenu}, false, false},
    {kSWOutputMenu, {&SettingWindowRecord::outputMenu}, false, false},
    {kSWRotation, {&SettingWindowRecord::rotateButton}, false, false},
    {kSWSampling, {&SettingWindowRecord::samplingMenu}, false, false},
    {kSWScannerProfile, {&SettingWindowRecord::profileMenu}, false, false},
    {kSWDigitalICE,
     {&SettingWindowRecord::diceIcon, &SettingWindowRecord::diceCaption, &SettingWindowRecord::diceMenu},
     false,
     false},
};

// A row for the second flag word. An empty lch list means the bit names the classic controls in
// both tool modes.
struct AICControls {
  UInt32 flag;
  Field classic[2];
  Field lch[2];  // in tool mode 1, when the bit names other controls
};

// Only the tone curve button and its menu carry an lch entry; the other lch controls have flag
// bits of their own.
constexpr AICControls kAICControls[] = {
    {kAICImageCategory, {&SettingWindowRecord::imageCategoryCaption, &SettingWindowRecord::imageCategoryMenu}, {}},
    {kAICDensityRange, {&SettingWindowRecord::densityRangeButton}, {}},
    {kAICWhiteBlackPoints, {&SettingWindowRecord::whiteBlackPointsButton}, {}},
    {kAICToneCurve, {&SettingWindowRecord::toneCurveButton}, {&SettingWindowRecord::lchToneCurveButton}},
    {kAICBrightnessContrast, {&SettingWindowRecord::brightnessContrastButton, &SettingWindowRecord::thresholdButton}, {}},
    {kAICColorCorrection, {&SettingWindowRecord::colorCorrectionButton}, {}},
    {kAICFilter, {&SettingWindowRecord::filterButton}, {}},
    {kAICDensityRangeMenu, {&SettingWindowRecord::densityRangeMenu}, {}},
    {kAICWhiteBlackPointsMenu, {&SettingWindowRecord::whiteBlackPointsMenu}, {}},
    {kAICToneCurveMenu, {&SettingWindowRecord::toneCurveMenu}, {&SettingWindowRecord::lchToneCurveMenu}},
    {kAICBrightnessContrastMenu, {&SettingWindowRecord::brightnessContrastMenu}, {}},
    {kAICColorCorrectionMenu, {&SettingWindowRecord::colorCorrectionMenu}, {}},
    {kAICFilterMenu, {&SettingWindowRecord::filterMenu}, {}},
    {kAICDescreen, {&SettingWindowRecord::descreenMenu, &SettingWindowRecord::descreenButton}, {}},
    {kAICFilmType, {&SettingWindowRecord::filmTypeMenu, &SettingWindowRecord::filmTypeButton}, {}},
    {kAICLCHWhiteBlackPoints, {&SettingWindowRecord::lchWhiteBlackPointsButton}, {}},
    {kAICLCHGradation, {&SettingWindowRecord::lchGradationButton}, {}},
    {kAICLCHColorCast, {&SettingWindowRecord::lchColorCastButton}, {}},
    {kAICLCHSaturation, {&SettingWindowRecord::lchSaturationButton}, {}},
    {kAICSelectiveColor, {&SettingWindowRecord::selectiveColorButton}, {}},
    {kAICLCHWhiteBlackPointsMenu, {&SettingWindowRecord::lchWhiteBlackPointsMenu}, {}},
    {kAICLCHGradationMenu, {&SettingWindowRecord::lchGradationMenu}, {}},
    {kAICLCHColorCastMenu, {&SettingWindowRecord::lchColorCastMenu}, {}},
    {kAICLCHSaturationMenu, {&SettingWindowRecord::lchSaturationMenu}, {}},
    {kAICSelectiveColorMenu, {&SettingWindowRecord::selectiveColorMenu}, {}},
    {kAICACR, {&SettingWindowRecord::acrCheckBox}, {}},
    {kAICAutoCorrection, {&SettingWindowRecord::autoCorrectionCheckBox}, {}},
};

// Marks a control's rectangle for the next update and draws nothing itself. It uses gSettingWindow
// unchecked, so the caller must have tested it; a null control is skipped.
void InvalidateControl(ControlRef control, SInt16 outset) {
  if (!control) return;
  Rect r{};
  GetControlBounds(control, &r);
  // A negative inset grows the rectangle: with an outset of 6, a field spanning 100 to 150 is
  // marked from 94 to 156.
  InsetRect(&r, SInt16(-outset), SInt16(-outset));
  InvalWindowRect(gSettingWindow->window, &r);
}

// Without a UIPB the answer is false, so the classic controls are used.
bool LCHToolMode() {
  const UIPB* pb = BaseGetUIPB();
  return pb && pb->s16(uipb::kAutoCorrectionMode) == 1;  // the tool mode
}

// Pairs of (SW bits, FE bit) and (FE bit, SW bits).
struct FlagPair {
  UInt32 from;
  UInt32 to;
};
// Edit field and menu of one value share an engine flag, and the three lock buttons share one too,
// so this table loses which control was named.
constexpr FlagPair kSWToFE[] = {
    {kSWResolutionEdit | kSWResolutionMenu, kFEResolution},
    {kSWResolutionUnit, kFEOutputResMode},
    {kSWLockProportion | kSWFrameSizeLock | kSWOutputSizeLock, kFELock},
    {kSWFrameWidth, kFEFrameWidth},
    {kSWFrameHeight, kFEFrameHeight},
    {kSWOutputWidth, kFEOutputWidth},
    {kSWOutputHeight, kFEOutputHeight},
    {kSWScalingEdit | kSWScalingMenu, kFEScaling},
    {kSWRulerUnit, kFEUnit},
    {kSWJobSize, kFEJobSize},
};
// Not the mirror of kSWToFE: a changed resolution or scaling names only its edit field, while a
// lock change fans out to the lock area and all three lock buttons.
constexpr FlagPair kFEToSW[] = {
    {kFEScaling, kSWScalingEdit},
    {kFEFrameWidth, kSWFrameWidth},
    {kFEFrameHeight, kSWFrameHeight},
    {kFEOutputWidth, kSWOutputWidth},
    {kFEOutputHeight, kSWOutputHeight},
    {kFEJobSize, kSWJobSize},
    {kFEImageType | kFEBits, kSWImageType},
    {kFEOutputResMode, kSWResolutionUnit},
    {kFEResolution, kSWResolutionEdit},
    {kFELock, kSWLockArea | kSWLockProportion | kSWFrameSizeLock | kSWOutputSizeLock},
    {kFEUnit, kSWRulerUnit},
};

// One matching bit of a pair's from is enough to set its whole to. Bits that no pair lists are
// dropped without notice.
UInt32 Translate(const FlagPair* pairs, std::size_t count, UInt32 flags) {
  UInt32 out = 0;
  for (std::size_t i = 0; i < count; ++i)
    if (flags & pairs[i].from) out |= pairs[i].to;
  return out;
}

// Image type, bit depth (0: the scanner's deepest) and whether the item
// clears the sub-mode, by resource item; type -1 writes nothing.
struct ImageTypeItem {
  SInt16 type;
  SInt16 depth;
  bool clearSubMode;
};
// The index is the resource item number, so the order is fixed and the -1 entries at 0, 7 and 11
// hold places. SWUISBToImageType spells out the reverse mapping by number; change the two
// together.
constexpr ImageTypeItem kImageTypeItems[] = {
    {-1, 0, false}, {3, 8, false}, {3, 0, false}, {2, 8, false}, {2, 0, false}, {5, 8, false}, {6, 8, false},
    {-1, 0, false}, {7, 8, false}, {4, 8, true},  {4, 8, false}, {-1, 0, false}, {0, 1, false}, {1, 1, false},
};

// The popup's item for pixels, which the preferences store as -1 instead of following the item - 1
// rule of the other units.
constexpr SInt16 kPixelItem = 6;

}  // namespace

// Walks both tables and marks the controls of each set bit, so one call can combine many requests.
// The two words are independent, zero skips a table, and the result is 0 in every case.
SInt16 InvalidateSWRects(UInt32 swFlags, UInt32 aicFlags) {
  if (!gSettingWindow || !gSettingWindow->window) return 0;
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(gSettingWindow->window);
  if (swFlags) {
    for (const SWControls& c : kSWControls) {
      if (!(swFlags & c.flag)) continue;
      for (Field f : c.controls)
        if (f) InvalidateControl(gSettingWindow->*f, c.ring ? kFocusRingOutset : 0);
      // kSWLockArea names no control, so this is all its row does; the lock buttons' rows mark the
      // area as well as themselves.
      if (c.lockArea) InvalidateLockArea();
    }
  }
  if (aicFlags) {
    const bool lch = LCHToolMode();
    for (const AICControls& c : kAICControls) {
      if (!(aicFlags & c.flag)) continue;
      // The first lch entry decides for the whole row: if it is null, the classic list serves in
      // tool mode 1 too.
      const Field* fields = lch && c.lch[0] ? c.lch : c.classic;
      for (int i = 0; i < 2; ++i)
        if (fields[i]) InvalidateControl(gSettingWindow->*fields[i], 0);
    }
  }
  SetPort(saved);
  return 0;
}

void InvalidateLockArea() {
  if (gSettingWindow && gSettingWindow->window) InvalWindowRect(gSettingWindow->window, &gSettingWindow->lockArea);
}

// Flags without an engine value vanish here: kSWImageType alone gives 0, and so does the commit
// bit, which no pair lists.
UInt32 SWFlag2FEFlag(UInt32 swFlags) { return Translate(kSWToFE, std::size(kSWToFE), swFlags); }

UInt32 FEFlag2SWFlag(UInt32 feFlags) { return Translate(kFEToSW, std::size(kFEToSW), feFlags); }

// Finds the position-th set bit of the mask, where bit n - 1 stands for resource item n. With mask
// binary 1101, position 2 passes item 1 (count 1) and the hidden item 2, and returns item 3.
SInt16 SWImageTypeMenuToRsrc(SInt16 position) {
  SInt16 count = 0;
  for (SInt16 bit = 1; bit <= 32; ++bit) {
    if (gWMImageTypeMenuBitMask & (1u << (bit - 1))) ++count;
    if (count == position) return bit;
  }
  // Fewer items are shown than the position asks for; 33 lies past every mask bit, and
  // SWImageTypeToUISB rejects it.
  return 33;
}

// Counts the shown items up to and including this one: with mask binary 1101, item 3 gives
// position 2. A hidden item gives the position of the shown item before it, or 0 if there is none.
SInt16 SWImageTypeRsrcToMenu(SInt16 item) {
  // The cap keeps the shift below 32, beyond which shifting a 32-bit value is undefined.
  const SInt16 n = item > 32 ? 32 : item;
  SInt16 count = 0;
  for (SInt16 bit = 0; bit < n; ++bit)
    if (gWMImageTypeMenuBitMask & (1u << bit)) ++count;
  return count;
}

// Writes nothing when the position leads to no image type, so callers should fill the outputs with
// the job's present values first, as ApplyImageType does. Each output pointer may be null.
void SWImageTypeToUISB(SInt16 position, SInt16 deepestDepth, SInt16* bitDepth, SInt16* imageType, SInt16* subMode) {
  const SInt16 item = SWImageTypeMenuToRsrc(position);
  // Must come before the table is indexed, since the lookup can return 33.
  if (item < 1 || item >= SInt16(std::size(kImageTypeItems))) return;
  const ImageTypeItem& t = kImageTypeItems[item];
  if (t.type < 0) return;
  if (bitDepth) *bitDepth = t.depth ? t.depth : deepestDepth;
  if (imageType) *imageType = t.type;
  if (t.clearSubMode && subMode) *subMode = 0;
}

// Any depth above 8 selects the deep variant of types 2 and 3, so 12 and 16 bits both give item 4
// for type 2. An unknown type keeps item 0 and yields position 0; the fourth parameter is ignored.
SInt16 SWUISBToImageType(SInt16* position, SInt16 bitDepth, SInt16 imageType, SInt16, SInt16 subMode) {
  SInt16 item = 0;
  switch (imageType) {
    case 0: item = 12; break;
    case 1: item = 13; break;
    case 2: item = bitDepth > 8 ? 4 : 3; break;
    case 3: item = bitDepth > 8 ? 2 : 1; break;
    // Type 4 has two items told apart by the sub-mode: item 9 stands for zero and is the one that
    // clears it when chosen.
    case 4: item = subMode ? 10 : 9; break;
    case 5: item = 5; break;
    case 6: item = 6; break;
    case 7: item = 8; break;
    default: break;
  }
  const SInt16 menuPosition = SWImageTypeRsrcToMenu(item);
  if (position) *position = menuPosition;
  return menuPosition;
}

// Item 1 becomes unit 0 and item 6 becomes -1; SWUIPBToRulerUnit undoes this.
void SWRulerUnitToUIPB(SInt16 item, SInt16* unit) {
  if (unit) *unit = item == kPixelItem ? SInt16(-1) : SInt16(item - 1);
}

void SWUIPBToRulerUnit(SInt16* item, SInt16 unit) {
  if (item) *item = unit == -1 ? kPixelItem : SInt16(unit + 1);
}

// Bit n - 1 stands for depth n, and the highest set bit wins. 0x2080 is shifted twice before its
// top bit is set, so the depth falls from 16 to 14. An empty bitmap gives 0.
SInt16 SWFindMaxDepthFromBitmap(UInt16 bitmap) {
  SInt16 depth = 16;
  while (depth > 0 && !(bitmap & 0x8000)) {
    --depth;
    bitmap = UInt16(bitmap << 1);
  }
  return depth;
}

// Calls the toolbox only when the state really changes.
void MySetControlState(ControlRef control, SInt16 active) {
  if (!control) return;
  if (active && !IsControlActive(control))
    ActivateControl(control);
  else if (!active && IsControlActive(control))
    DeactivateControl(control);
}

// The activation bits and the custom-item bits are handled separately; a pair with neither bit set
// leaves that part as it was.
void MySetMenuState(ControlRef control, SInt16 state) {
  if (!control) return;
  // If both bits are set, activation wins, because only kMenuActivate is passed on.
  if (state & (kMenuDeactivate | kMenuActivate)) MySetControlState(control, SInt16(state & kMenuActivate));
  if (!(state & (kMenuCustomOff | kMenuCustomOn))) return;
  MenuRef menu = nullptr;
  if (GetControlData(control, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr || !menu)
    return;
  const SInt16 count = SInt16(CountMenuItems(menu));
  const bool film = gSettingWindow && control == gSettingWindow->filmTypeMenu;
  // The custom item is the last one in the film type menu and the fourth from the end elsewhere:
  // in a menu of 10 items, item 10 or item 7.
  const SInt16 item = film ? count : SInt16(count - 3);
  // A menu of three items or fewer has no fourth from the end, and an empty film menu has no last
  // item.
  if (item < 1) return;
  // Disabling wins when both custom bits are set.
  if (state & kMenuCustomOff)
    DisableMenuItem(menu, MenuItemIndex(item));
  else
    EnableMenuItem(menu, MenuItemIndex(item));
}
