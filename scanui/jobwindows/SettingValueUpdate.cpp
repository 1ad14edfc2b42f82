// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's value update: every edit of the upper part of the
// window (sizes, resolution, scaling, image type, units, locks) and every
// outside change of the current job's frame or type goes through the frame
// engine here. A typed value is applied tentatively on each keystroke and
// written into the job only at its commit.
#include <glimmerset/MultiEdit.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsWindow.h>

#include "BodyCalls.h"
#include "InputUtils.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"

#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>

#include <servicore/BaseGlobals.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FrameEngine.h>
#include <servicore/JobDatabase.h>
#include <servicore/ModalDialogs.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>
#include <servicore/WindowLayers.h>

#include <toolbox/Time.h>

#include <utilkit/HandleStateLock.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

SInt16 gTEAreaUpdate = -1;
RGBColor gBadValueColor{65535, 0, 0};
RGBColor gGoodValueColor{0, 0, 0};

namespace {

using namespace uisb;

constexpr SInt16 kFieldChars = 15;
constexpr double kMaxScaling = 65535.0;
// Largest size taken in any unit: far beyond any scan bed, and small enough
// that the engine's conversion to internal units cannot overflow.
constexpr double kMaxTypedSize = 1000000.0;
constexpr double kMaxTypedResolution = 4294967295.0;
constexpr UInt32 kTypedFields = kSWResolutionEdit | kSWResolutionMenu | kSWFrameWidth | kSWFrameHeight |
                                kSWOutputWidth | kSWOutputHeight | kSWScalingEdit | kSWScalingMenu;
constexpr UInt32 kLockButtons = kSWLockProportion | kSWFrameSizeLock | kSWOutputSizeLock;
// The sizes and the scaling, which follow one another.
constexpr UInt32 kScalingControls = kSWScalingEdit | kSWScalingMenu;
constexpr UInt32 kSizeControls = kSWFrameWidth | kSWFrameHeight | kSWOutputWidth | kSWOutputHeight | kScalingControls;
// The values the window shows of the engine's.
constexpr UInt32 kShownValues =
    kFEResolution | kFEFrameWidth | kFEFrameHeight | kFEOutputWidth | kFEOutputHeight | kFEScaling | kFEJobSize;
// A typed value out of its field's range, and out of the range dust
// removal leaves; the names of the fields and the units of their ranges.
constexpr SInt16 kOutOfRangeErr = -19, kOutOfRangeDustErr = -20;
// The current job has no settings block.
constexpr SInt16 kNoSettingsBlockErr = -1012;
constexpr SInt16 kFieldNames = 16128, kFieldUnits = 16129;
enum : SInt16 { kDpiUnit = 1, kPercentUnit, kFirstSizeUnit, kPixelUnit = 8, kLpiUnit };
constexpr UInt32 kJobImageType = 0x1, kJobFrame = 0x40, kJobResolutionUnit = 0x2000, kJobLocks = 0x4000,
                 kJobRotation = 0x200000;
// Every change at once: the window shows the job afresh.
constexpr UInt32 kWholeRefresh = 0xFFFFFFFF;
// The unit change: the measurement unit of the sizes changed.
constexpr UInt32 kMeasurementUnitChanged = 0x1;
// The job's frame locks.
constexpr SInt16 kLockProportion = 0x1, kLockFrameSize = 0x2, kLockOutputSize = 0x4;
constexpr long kFilmTypeChanged = 0x2000;
constexpr SInt16 kDepthCapability = 65;
// First words of message 178: the frame, the resolution or scaling changed.
constexpr long kFrameChangedWord = 0x40, kResolutionChangedWord = 0x80000;
constexpr UInt32 kCustomResolutionItem = 5;
constexpr SInt16 kRulerUnitMenu = 16130, kGeneralSizeMenu = 16133, kResolutionUnitMenu = 16134;

SettingWindowRecord& W() { return *gSettingWindow; }

SInt16 Unit() {
  const UIPB* pb = BaseGetUIPB();
  return pb ? pb->s16(uipb::kRulerUnit) : 0;
}

// The field an SW flag names, and the FE flag of its value.
struct TextField {
  UInt32 sw;
  UInt32 fe;
  ControlRef SettingWindowRecord::*edit;
  ControlRef SettingWindowRecord::*slot;
};
constexpr TextField kTextFields[] = {
    {kSWResolutionEdit, kFEResolution, &SettingWindowRecord::resolutionEdit, &SettingWindowRecord::resolutionEdit},
    {kSWFrameWidth, kFEFrameWidth, &SettingWindowRecord::frameWidthEdit, &SettingWindowRecord::frameWidthField},
    {kSWFrameHeight, kFEFrameHeight, &SettingWindowRecord::frameHeightEdit, &SettingWindowRecord::frameHeightField},
    {kSWOutputWidth, kFEOutputWidth, &SettingWindowRecord::outputWidthEdit, &SettingWindowRecord::outputWidthField},
    {kSWOutputHeight, kFEOutputHeight, &SettingWindowRecord::outputHeightEdit, &SettingWindowRecord::outputHeightField},
    {kSWScalingEdit, kFEScaling, &SettingWindowRecord::scalingEdit, &SettingWindowRecord::scalingEdit},
};
const TextField* FieldOf(UInt32 sw) {
  for (const TextField& f : kTextFields)
    if (f.sw == sw) return &f;
  return nullptr;
}

// A field's text as a number: digits and at most one point, in the C
// locale. False for text that is no number (empty, a lone point).
bool ReadNumber(ControlRef field, double* value) {
  char text[kFieldChars + 1];
  const SInt16 n = std::min(WMSWGetControlEditText(field, text, kFieldChars), kFieldChars);
  if (n <= 0) return false;
  const auto [end, ec] = std::from_chars(text, text + n, *value, std::chars_format::fixed);
  return ec == std::errc() && end == text + n && std::isfinite(*value) && *value >= 0;
}
bool ReadFocusedNumber(double* value) { return ReadNumber(W().focusTextControl, value); }

// Whether the engine may be given v for the field at all.
bool InRange(UInt32 sw, double v) {
  if (sw & (kSWResolutionEdit | kSWResolutionMenu)) return v <= kMaxTypedResolution;
  if (sw & (kSWScalingEdit | kSWScalingMenu)) return true;  // capped below
  return v <= kMaxTypedSize;
}

void SetFieldText(ControlRef field, const char* text) {
  const SInt16 n = SInt16(std::strlen(text));
  if (field && IsControlVisible(field) && (field == W().frameWidthText || field == W().frameHeightText ||
                                           field == W().outputWidthText || field == W().outputHeightText))
    WMSWSetControlStatText(field, text, n);
  else
    WMSWSetControlEditText(field, text, n);
}

// "%05.3f" and "%ld" in the C locale.
void FormatFixed(double v, char* out, std::size_t size) {
  auto r = std::to_chars(out, out + size - 1, v, std::chars_format::fixed, 3);
  *(r.ec == std::errc() ? r.ptr : out) = 0;
}
void FormatWhole(long v, char* out, std::size_t size) {
  auto r = std::to_chars(out, out + size - 1, v);
  *(r.ec == std::errc() ? r.ptr : out) = 0;
}

MenuRef MenuOf(ControlRef control) {
  MenuRef menu = nullptr;
  if (!control || GetControlData(control, 0, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr) != noErr)
    return nullptr;
  return menu;
}

// The pop-up's face is drawn again by the next update whenever it changes:
// the value is set while the window's clip may hold only the field being
// edited. A resolution no item names shows on the face as its number.
void SelectResolutionItem(UInt32 resolution) {
  MenuRef menu = MenuOf(W().resolutionMenu);
  if (!menu) return;
  const SInt16 item = IntegerToMenuItem(menu, long(resolution), 0, 0);
  if (item != GetControlValue(W().resolutionMenu) || item == 0) InvalidateSWRects(kSWResolutionMenu, 0);
  char number[16] = {};
  FormatWhole(long(resolution), number, sizeof number);
  SetControlData(W().resolutionMenu, kControlEntireControl, kControlPopupButtonFaceTextTag,
                 item ? 0 : Size(std::strlen(number)), number);
  SetControlValue(W().resolutionMenu, item);
  ResetMenuCheckItem(menu, item);
}

// Hands a field's value to the engine: v already checked.
void TypedToEngine(UInt32 sw, double v, UInt32* changed) {
  if (sw & (kSWResolutionEdit | kSWResolutionMenu)) {
    UInt32 resolution = UInt32(v);
    FEChangeParam(kFEResolution, kFEKindResolution, &resolution, changed);
    return;
  }
  if (sw & (kSWScalingEdit | kSWScalingMenu)) v = RoundScaling(std::min(v, kMaxScaling));
  FEChangeParam(SWFlag2FEFlag(sw), kFEKindDouble, &v, changed);
}

// The typed value of a field into the engine, the resolution menu following.
void ApplyTyped(UInt32 sw, double v, UInt32* changed) {
  TypedToEngine(sw, v, changed);
  if (sw & (kSWResolutionEdit | kSWResolutionMenu)) SelectResolutionItem(UInt32(v));
}

// The checked field is shown in its colour; its own value is not rewritten.
// The engine flag of the field when its value is out of range, else 0.
UInt32 CheckTyped(UInt32 sw, UInt32* changed, bool refused) {
  const TextField* f = FieldOf(sw & (kSWResolutionMenu | kSWScalingMenu) ? (sw == kSWResolutionMenu ? kSWResolutionEdit : kSWScalingEdit) : sw);
  if (!f) return 0;
  if (refused) {
    W().badValueFlags |= f->sw;
    InvalidateSWRects(f->sw, 0);
  } else {
    CheckForBadTextValue(*changed, f->fe, f->sw);
  }
  const bool bad = W().badValueFlags & f->sw;
  WMSWSetControlColor(W().*(f->edit), bad ? &gBadValueColor : &gGoodValueColor, nullptr);
  *changed &= ~f->fe;
  return bad ? f->fe : 0;
}

// The engine's value of a field as the field shows it.
void FieldValueText(UInt32 fe, char* text, std::size_t size) {
  if (fe == kFEResolution) {
    UInt32 resolution = 0;
    FEGetParam(kFEResolution, kFEKindResolution, &resolution);
    FormatWhole(long(resolution), text, size);
    return;
  }
  double v = 0;
  FEGetParam(fe, kFEKindDouble, &v);
  if (fe == kFEScaling) {
    FormatFixed(double(float(RoundScaling(v))), text, size);
    MDUSetEndZero(text);
  } else if (Unit() == -1) {
    FormatWhole(long(std::floor(v + 0.5)), text, size);
  } else {
    FormatFixed(double(float(v)), text, size);
  }
}

std::string IndexedText(SInt16 list, SInt16 index) {
  Str255 text{};
  GetIndString(text, list, index);
  return std::string(reinterpret_cast<const char*>(text + 1), text[0]);
}

// The unit of a field's range: the resolution's unit, percent, or the
// measurement unit of the sizes.
SInt16 UnitOf(const TextField& f, const UISB& job) {
  if (f.sw == kSWResolutionEdit) return (job.s16(kOutputResMode) & 0x7) == 0 ? kDpiUnit : kLpiUnit;
  if (f.sw == kSWScalingEdit) return kPercentUnit;
  return Unit() == -1 ? SInt16(kPixelUnit) : SInt16(kFirstSizeUnit + std::clamp<SInt16>(Unit(), 0, 4));
}

// The range the engine lets the field take from the job as it is: what it
// makes of the smallest and of the largest number that can be typed. The
// engine holds the job again afterwards.
void FieldRange(const TextField& f, const UISB& job, std::string* low, std::string* high) {
  const double largest = f.sw == kSWResolutionEdit ? kMaxTypedResolution : f.sw == kSWScalingEdit ? kMaxScaling
                                                                                                   : kMaxTypedSize;
  const std::string unit = IndexedText(kFieldUnits, UnitOf(f, job));
  const std::string space = f.sw == kSWScalingEdit ? "" : " ";
  for (auto [typed, out] : {std::pair{0.0, low}, std::pair{largest, high}}) {
    FEFrameFromUI(&job, Unit());
    UInt32 changed = 0;
    TypedToEngine(f.sw, typed, &changed);
    char text[32];
    FieldValueText(f.fe, text, sizeof text);
    *out = text + space + unit;
  }
  FEFrameFromUI(&job, Unit());
}

// Tells the person that the field cannot take what was typed, naming the
// field and its range.
void ReportOutOfRange(const TextField& f, const UISB& job, bool dust) {
  std::string low, high;
  FieldRange(f, job, &low, &high);
  char typed[kFieldChars + 1];
  const SInt16 n = std::min(WMSWGetControlEditText(W().*(f.edit), typed, kFieldChars), kFieldChars);
  const std::string name = IndexedText(kFieldNames, SInt16(&f - kTextFields + 1)), text(typed, std::size_t(std::max<SInt16>(n, 0)));
  if (dust)
    RangeErrorMessage(FourCC("WMSW"), 2, 1, kOutOfRangeDustErr, name, low, high, text);
  else
    RangeErrorMessage(FourCC("WMSW"), 2, 1, kOutOfRangeErr, name, low, high, text);
}

void WriteFields(UInt32 changed, SJDBJobID job) {
  char text[32];
  if (changed & kFEResolution) {
    UInt32 resolution = 0;
    FEGetParam(kFEResolution, kFEKindResolution, &resolution);
    FieldValueText(kFEResolution, text, sizeof text);
    WMSWSetControlEditText(W().resolutionEdit, text, SInt16(std::strlen(text)));
    SelectResolutionItem(resolution);
  }
  for (const TextField& f : kTextFields) {
    if (f.sw == kSWResolutionEdit || f.sw == kSWScalingEdit || !(changed & f.fe)) continue;
    FieldValueText(f.fe, text, sizeof text);
    SetFieldText(W().*(f.slot), text);
  }
  if (changed & kFEScaling) {
    FieldValueText(kFEScaling, text, sizeof text);
    WMSWSetControlEditText(W().scalingEdit, text, SInt16(std::strlen(text)));
  }
  if (changed & kFEJobSize) {
    SInt32 size = 0;
    FEGetParam(kFEJobSize, kFEKindInteger, &size);
    WMUIJobSizeToJobString(size, W().jobSizeString, sizeof W().jobSizeString);
    WMSWSetControlStatText(W().jobSizeText, W().jobSizeString, SInt16(std::strlen(W().jobSizeString)));
    CIMEvent(CIM_JobValueChanged, kCIMSettings, long(job), long(reinterpret_cast<std::intptr_t>(W().jobSizeString)));
  }
}

bool SettingsWindowInFront() { return KVSAFrontNonFloatingWindow() == W().window; }

// A committed value the field cannot take: the person is told the field's
// range; the field keeps the text, in red and all of it selected for
// correcting; every other field shows the job again, which stays as it
// was. The window's clip is the caller's.
void RefuseTyped(const TextField& f, const UISB& job, bool dust) {
  ReportOutOfRange(f, job, dust);
  W().badValueFlags |= f.sw;
  WriteFields(kShownValues & ~f.fe, SJDBGetCur());
  SelectResolutionItem(job.u32(kResolution));
  InvalidateSWRects(FEFlag2SWFlag(kShownValues & ~f.fe) | f.sw, 0);
  WMSWSetControlColor(W().*(f.edit), &gBadValueColor, nullptr);
  WMSWSetControlEditSelection(W().*(f.edit), 0, 32767);
}

// A whole refresh shows the job as it is: no value stays pending or red.
void ForgetTypedValues() {
  for (const TextField& f : kTextFields)
    if (W().badValueFlags & f.sw) WMSWSetControlColor(W().*(f.edit), &gGoodValueColor, nullptr);
  W().badValueFlags = 0;
  gMECB.pendingEdit = 0;
  gSWIdleStart = -1;
}

// The image-type popup's choice into the job; job-change bits it adds.
UInt32 ApplyImageType(UISB& job, UInt32* aicRedraw, UInt32* swRedraw) {
  UInt16 depths = 0;
  SInt16 status = 0;
  SECapAvail(kDepthCapability, 0, std::uintptr_t(&depths), &status);
  SInt16 depth = job.s16(kBitsPerChannel), type = job.s16(kImageType), subMode = job.s16(kPaletteMethod);
  SWImageTypeToUISB(GetControlValue(W().imageTypeMenu), SWFindMaxDepthFromBitmap(depths), &depth, &type, &subMode);
  job.setS16(kBitsPerChannel, depth);
  job.setS16(kPaletteMethod, subMode);
  const SInt16 old = job.s16(kImageType);
  if (type != old && (type <= 1 || old <= 1)) {
    *aicRedraw |= kAICBrightnessContrast;
    *swRedraw |= kSWScannerProfile;
  }
  *swRedraw |= kSWDigitalICE;
  Policy_ChangeUISBType(&job, BaseGetUIPB(), type, nullptr);
  return kJobImageType;
}

// Enables or disables the last `count` items of a menu.
void EnableLastItems(MenuRef menu, int count, bool enable) {
  if (!menu) return;
  const int n = CountMenuItems(menu);
  for (int i = std::max(1, n - count + 1); i <= n; ++i)
    enable ? EnableMenuItem(menu, MenuItemIndex(i)) : DisableMenuItem(menu, MenuItemIndex(i));
}

}  // namespace

SInt16 CheckForBadTextValue(UInt32 changed, UInt32 feFlag, UInt32 swFlag) {
  if (!gSettingWindow) return 0;
  if (changed & feFlag) {
    W().badValueFlags |= swFlag;
    if (changed & kFEChangedDustMinimum) W().badValueFlags |= kSWBadAtSpecialLimit;
    InvalidateSWRects(swFlag, 0);
    return 1;
  }
  if (W().badValueFlags & swFlag) {
    InvalidateSWRects(swFlag, 0);
    W().badValueFlags &= ~swFlag;
  }
  return 0;
}

namespace {

// The caller's port, set again when the update ends.
class SavedPort {
 public:
  SavedPort() { GetPort(&port_); }
  ~SavedPort() { SetPort(port_); }
  SavedPort(const SavedPort&) = delete;
  SavedPort& operator=(const SavedPort&) = delete;

 private:
  GrafPtr port_ = nullptr;
};

// The drawing of one update, in the settings window's port: clipped away,
// because the update that follows draws the window, but where a step opens
// the clip. The clip and back colour it found are put back when it ends.
class ClippedDrawing {
 public:
  ClippedDrawing() : saved_(NewRgn()), empty_(saved_ ? NewRgn() : nullptr) {}
  ~ClippedDrawing() {
    if (began_) {
      RGBBackColor(&savedBack_);
      SetClip(saved_);
    }
    if (saved_) DisposeRgn(saved_);
    if (empty_) DisposeRgn(empty_);
  }
  ClippedDrawing(const ClippedDrawing&) = delete;
  ClippedDrawing& operator=(const ClippedDrawing&) = delete;

  // False, with nothing changed, when the regions could not be made.
  bool Begin() {
    if (!empty_) return false;
    SetPortWindowPort(W().window);
    GetClip(saved_);
    SetClip(empty_);
    GetBackColor(&savedBack_);
    began_ = true;
    return true;
  }
  void Open() const { SetClip(saved_); }
  void Close() const { SetClip(empty_); }

 private:
  RgnHandle saved_;
  RgnHandle empty_;
  RGBColor savedBack_{};
  bool began_ = false;
};

// What one update is asked to do, and what it finds on the way.
struct ValueUpdate {
  const UInt32 asked;  // the edited control as the caller named it
  UInt32 jobFlags;     // kJob... changes of the job, or kWholeRefresh
  UInt32 units;        // kMeasurementUnitChanged
  UInt32 edited;       // the edited control still to take over
  long changeKind;
  UIPB* pb;
  UInt32 changed = 0;  // the engine's values that changed (kFE...)
  UInt32 swRedraw = 0, aicRedraw = 0;
  bool drawSizesNow = false;      // a committed value: the size fields are drawn at once
  bool unitLeftPixels = false;    // the resolution unit left dots per inch and the sizes pixels
  bool frameEdited = false;       // a committed value moved the frame
  bool resolutionEdited = false;  // a committed value changed the resolution or scaling
};

// A typed value at its commit into the job. False when the field cannot
// take it: the person has been told, and nothing else is done.
bool CommitTyped(UISB& job, ValueUpdate& u, const ClippedDrawing& drawing) {
  const UInt32 l = u.edited & ~kSWCommit;
  // The shared engine may have served another job since the keystroke:
  // it takes the job and the field's value again before it is written.
  FEFrameFromUI(&job, Unit());
  const TextField* field = FieldOf(l);
  double v = 0;
  UInt32 typedChanged = 0;
  const bool number = field && ReadNumber(W().*(field->edit), &v) && InRange(l, v);
  if (number) ApplyTyped(l, v, &typedChanged);
  if (field && (!number || (typedChanged & field->fe))) {
    drawing.Open();
    RefuseTyped(*field, job, typedChanged & kFEChangedDustMinimum);
    return false;
  }
  gMECB.pendingEdit = 0;
  FEUIFromFrame(&job);
  UInt32 secondChanged = 0;
  u.changed |= SWFlag2FEFlag(l);
  if (l & (kSWFrameWidth | kSWFrameHeight | kSWOutputWidth | kSWOutputHeight | kSWScalingEdit)) {
    double value = 0;
    const UInt32 fe = SWFlag2FEFlag(l);
    FEGetParam(fe, kFEKindDouble, &value);
    FEChangeParam(fe, kFEKindDouble, &value, &secondChanged);
  }
  if (W().badValueFlags & l) {
    W().badValueFlags &= ~(l | kSWBadAtSpecialLimit);
    if (const TextField* f = FieldOf(l)) WMSWSetControlColor(W().*(f->edit), &gGoodValueColor, nullptr);
  }
  if (SettingsWindowInFront()) {
    u.frameEdited = secondChanged & kFEFrame;
    u.resolutionEdited = (u.changed | secondChanged) & (kFEResolution | kFEScaling);
  }
  u.drawSizesNow = true;
  gSWIdleStart = -1;
  gTEAreaUpdate = -1;
  u.changed |= secondChanged;
  u.jobFlags = u.units = u.edited = 0;
  u.changeKind = 0;
  return true;
}

// A resolution or scaling preset's value into its field, selected.
void PresetToField(UInt32 edited, const ClippedDrawing& drawing) {
  char text[kFieldChars + 1] = {};
  ControlRef target = (edited & kSWResolutionMenu) ? W().resolutionEdit : W().scalingEdit;
  if (edited & kSWResolutionMenu) {
    Str255 item{};
    GetMenuItemText(MenuOf(W().resolutionMenu), MenuItemIndex(GetControlValue(W().resolutionMenu)), item);
    GetFirstDigitsFromPString(item);
    const std::size_t n = std::min<std::size_t>(item[0], kFieldChars);
    std::memcpy(text, item + 1, n);
  } else {
    const long percent = MenuItemToInteger(MenuOf(W().scalingMenu), SInt16(GetControlValue(W().scalingMenu)));
    FormatFixed(double(percent), text, sizeof text);
    MDUSetEndZero(text);
  }
  drawing.Open();
  SwitchToNewArea(W().window, target);
  WMSWSetControlEditText(target, text, SInt16(std::strlen(text)));
  WMSWSetControlEditSelection(target, 0, 32767);
  drawing.Close();
}

// A field typed into, or a preset picked: its value, the commit left to
// the idle time. False when the value cannot be taken.
bool ReadEdited(UInt32 edited, double* typed, const ClippedDrawing& drawing) {
  gMECB.pendingEdit = 1;
  if (edited & (kSWResolutionMenu | kSWScalingMenu)) PresetToField(edited, drawing);
  const bool taken = ReadFocusedNumber(typed) && InRange(edited, *typed);
  gSWIdleStart = SInt32(TickCount());
  gTEAreaUpdate = 1;
  return taken;
}

// A tentative value into the engine; out of range, the other fields and
// the resolution presets show the job.
void TypedIntoEngine(UISB& job, ValueUpdate& u, double typed, bool refused) {
  if (!refused) ApplyTyped(u.edited, typed, &u.changed);
  if (const UInt32 bad = CheckTyped(u.edited, &u.changed, refused)) {
    FEFrameFromUI(&job, Unit());
    u.changed = kShownValues & ~bad;
    SelectResolutionItem(job.u32(kResolution));
  }
}

// The locks after a lock button's click: the frame size and output size
// locks exclude each other.
SInt16 LocksAfter(UInt32 button, SInt16 locks) {
  if (button == kSWLockProportion)
    return SInt16(GetControlValue(W().proportionLockButton) == 1 ? (locks | kLockProportion) : (locks & ~kLockProportion));
  if (button == kSWFrameSizeLock)
    return SInt16(GetControlValue(W().frameSizeLockButton) == 1 ? ((locks | kLockFrameSize) & ~kLockOutputSize)
                                                                : (locks & ~kLockFrameSize));
  return SInt16(GetControlValue(W().outputSizeLockButton) == 1 ? ((locks | kLockOutputSize) & ~kLockFrameSize)
                                                               : (locks & ~kLockOutputSize));
}

// The edited control's value into the engine, the job or the preferences.
void ApplyEdited(UISB& job, Handle settings, ValueUpdate& u, double typed, bool refused,
                 const ClippedDrawing& drawing) {
  if (u.edited & kTypedFields) {
    TypedIntoEngine(job, u, typed, refused);
  } else if (u.edited == kSWImageType) {
    u.jobFlags |= ApplyImageType(job, &u.aicRedraw, &u.swRedraw);
  } else if (u.edited == kSWResolutionUnit) {
    const SInt16 item = GetControlValue(W().resolutionUnitMenu);
    if (item == kCustomResolutionItem) {
      drawing.Open();
      BodyCall(&WindowBodies::DoLpiCustomDlg, reinterpret_cast<UISB**>(settings));
      drawing.Close();
    } else {
      job.setS16(kOutputResMode, SInt16((job.s16(kOutputResMode) & ~0x7) | ((item - 1) & 0x7)));
    }
    u.jobFlags |= kJobResolutionUnit;
  } else if (u.edited == kSWRulerUnit) {
    SInt16 unit = 0;
    SWRulerUnitToUIPB(GetControlValue(W().rulerUnitMenu), &unit);
    if (u.pb) u.pb->setS16(uipb::kRulerUnit, unit);
    u.units |= kMeasurementUnitChanged;
  } else if (u.edited & kLockButtons) {
    job.setS16(kFrameLock, LocksAfter(u.edited, job.s16(kFrameLock)));
    u.jobFlags |= kJobLocks;
  }
  if (u.changeKind == kFilmTypeChanged) {
    if (job.s16(kAutoFlags) & kAutoDensityRange) job.setS16(kAutoFlags, SInt16(job.s16(kAutoFlags) | kAutoRecompute));
    AUTMResetAutoFlagsUisb(&job, -1);
  }
}

// The job's resolution unit into the engine and the unit menus: sizes in
// pixels only with dots per inch.
void ResolutionUnitIntoEngine(UISB& job, ValueUpdate& u) {
  SInt32 mode = job.s16(kOutputResMode);
  FEChangeParam(kFEOutputResMode, kFEKindInteger, &mode, &u.changed);
  MenuRef rulerMenu = GetMenuHandle(kRulerUnitMenu), unitMenu = GetMenuHandle(kResolutionUnitMenu);
  if (rulerMenu && unitMenu) {
    const bool dpi = (mode & 0x7) == 0;
    EnableLastItems(rulerMenu, 1, dpi);
    if (CountMenuItems(unitMenu) > 3) {
      const MenuItemIndex item = MenuItemIndex(CountMenuItems(unitMenu) - 3);
      dpi ? EnableMenuItem(unitMenu, item) : DisableMenuItem(unitMenu, item);
    }
    if (!dpi && u.pb && u.pb->s16(uipb::kRulerUnit) == -1) {
      u.pb->setS16(uipb::kRulerUnit, 0);
      EnableLastItems(GetMenuHandle(kGeneralSizeMenu), 4, true);
      u.swRedraw |= kSWRulerUnit;
      u.unitLeftPixels = u.asked == kSWResolutionUnit;
      u.units |= kMeasurementUnitChanged;
    }
  }
  u.swRedraw |= kSWResolutionUnit;
}

// The measurement unit into the engine and the ruler-unit menu.
void UnitIntoEngine(ValueUpdate& u) {
  SInt32 unit = Unit();
  FEChangeParam(kFEUnit, kFEKindInteger, &unit, &u.changed);
  EnableLastItems(GetMenuHandle(kGeneralSizeMenu), 4, unit != -1);
  SInt16 item = 1;
  SWUIPBToRulerUnit(&item, Unit());
  SetControlValue(W().rulerUnitMenu, item);
  u.swRedraw |= kSWRulerUnit;
}

// The job's changes into the engine, and what they ask to be redrawn.
void JobChangesIntoEngine(UISB& job, ValueUpdate& u) {
  const bool lch = u.pb && u.pb->s16(uipb::kAutoCorrectionMode) == 1;  // the tool mode
  if (u.jobFlags == kWholeRefresh) {
    u.changed = 0xFFFFFFFF;
    ForgetTypedValues();
  }
  if (u.jobFlags & kJobLocks) {
    SInt32 locks = job.s16(kFrameLock);
    FEChangeParam(kFELock, kFEKindInteger, &locks, &u.changed);
    u.swRedraw |= kLockButtons | (kSizeControls & ~kSWScalingMenu);
  }
  if (u.jobFlags & kJobImageType) {
    SInt32 depth = job.s16(kBitsPerChannel), type = job.s16(kImageType);
    FEChangeParam(kFEBits, kFEKindInteger, &depth, &u.changed);
    FEChangeParam(kFEImageType, kFEKindInteger, &type, &u.changed);
    u.aicRedraw |= lch ? kAICImageTypeLCH : kAICImageTypeClassic;
    u.swRedraw |= kSWDigitalICE | kSWImageType;
    if (BodyCall(&WindowBodies::SWSMReloadAllSettingsMenus, SInt16(1), W().settingsMenusLoaded) == 0)
      W().settingsMenusLoaded = 1;
    BodyCall(&WindowBodies::WMSWHiliteControls, long(W().hiliteState), SInt16(2));
  }
  if (u.jobFlags & kJobRotation) {
    u.swRedraw |= kSWRotation;
    WMSWInvalidateOutputWidthHeightLabels();
  }
  if (u.jobFlags & kJobFrame) {
    LONGRECT frame = job.rect(kScanFrame);
    FEChangeParam(kFEFrame, kFEKindRect, &frame, &u.changed);
    if (SettingsWindowInFront() && (job.s16(kAutoFlags) & kAutoDensityRange))
      job.setS16(kAutoFlags, SInt16(job.s16(kAutoFlags) | kAutoRecompute));
    AUTMResetAutoFlagsUisb(&job, -1);
    u.drawSizesNow = true;
  }
  if (u.jobFlags & kJobResolutionUnit) ResolutionUnitIntoEngine(job, u);
  if (u.units & kMeasurementUnitChanged) UnitIntoEngine(u);
}

// The update's work on the job, which the caller holds locked. False when
// a committed value was refused.
bool UpdateJob(UISB& job, Handle settings, ValueUpdate& u, const ClippedDrawing& drawing) {
  if ((u.edited & kSWCommit) && (u.edited & ~kSWCommit) && !CommitTyped(job, u, drawing)) return false;
  double typed = 0;
  bool refused = false;
  if (u.edited & kTypedFields) refused = !ReadEdited(u.edited, &typed, drawing);
  FEFrameFromUI(&job, Unit());
  ApplyEdited(job, settings, u, typed, refused, drawing);
  JobChangesIntoEngine(job, u);
  return true;
}

// The fields show the engine's values; the rest is redrawn by the next
// update, and the other windows hear of the change.
void ShowUpdate(ValueUpdate& u, const ClippedDrawing& drawing, SJDBJobID jobID) {
  WriteFields(u.changed, jobID);

  u.swRedraw |= FEFlag2SWFlag(u.changed);
  if (!(u.edited & kLockButtons)) u.swRedraw &= ~u.edited;
  if (u.drawSizesNow) {
    drawing.Open();
    for (ControlRef c : {W().jobSizeText, W().frameWidthField, W().frameHeightField, W().outputWidthField,
                         W().outputHeightField, W().scalingEdit})
      if (c) Draw1Control(c);
    drawing.Close();
  }
  if (u.jobFlags == kWholeRefresh) {
    Rect all{};
    GetWindowPortBounds(W().window, &all);
    InvalWindowRect(W().window, &all);
  } else {
    InvalidateSWRects(u.swRedraw, u.aicRedraw);
  }
  if (u.unitLeftPixels) CIMEvent(CIM_DisplayOptionsChanged, kCIMSettings, 1, 0);
  if (u.frameEdited) CIMEvent(CIM_SettingsEdited, kCIMSettings, kFrameChangedWord, 0);
  if (u.resolutionEdited) CIMEvent(CIM_SettingsEdited, kCIMSettings, kResolutionChangedWord, 0);
}

// One update in the settings window, its job held locked while it is
// changed. False when nothing is to follow: the window could not be
// clipped, or a committed value was refused.
bool UpdateInWindow(Handle settings, SJDBJobID jobID, ValueUpdate& u) {
  ClippedDrawing drawing;
  if (!drawing.Begin()) return false;
  {
    const HandleStateLock lock(settings);
    UISB& job = *reinterpret_cast<UISB*>(*settings);
    WMSWMEBackupUISB(settings);
    u.pb = BaseGetUIPB();
    if (!UpdateJob(job, settings, u, drawing)) return false;
  }
  ShowUpdate(u, drawing, jobID);
  return true;
}

// With several jobs edited at once, the settings the current job's update
// changed go to the others.
void FollowMultiEdit(UInt32 asked, SJDBJobID jobID) {
  if (gMECB.active == 1 && gMECB.backupSettings && (!(asked & kTypedFields) || (asked & kSWCommit))) {
    unsigned long sw = 0, aic = 0;
    const UInt32 list[1] = {jobID};
    WMSWMEFindDiffCtrlFlagsInGivenJobs(gMECB.backupSettings, 1, list, &sw, &aic);
    const UInt32 own = asked & ~kSWCommit;
    sw |= own;
    // Of the sizes only the one typed goes to the other jobs: those that
    // followed it follow it there too.
    if (own == kSWFrameWidth || own == kSWFrameHeight || own == kSWOutputWidth || own == kSWOutputHeight)
      sw &= ~static_cast<unsigned long>(kSizeControls & ~own);
    if (own & kScalingControls) sw &= ~static_cast<unsigned long>(kSizeControls & ~kScalingControls);
    WMSWMECopyChanges(UInt32(sw), UInt32(aic));
    unsigned long swMarks = 0, aicMarks = 0;
    WMSWMEFindUpdateCtrlFlags(&swMarks, &aicMarks);
    InvalidateSWRects(UInt32(swMarks), UInt32(aicMarks));
  }
}

}  // namespace

void UpdateSettingValue(long jobChanges, long unitChange, long editedControl, long changeKind) {
  if (!gSettingWindow || !W().window || !W().rootControl) return;
  const SJDBJobID jobID = SJDBGetCur();
  Handle settings = nullptr;
  if (SJDBGetUISB(jobID, nullptr, &settings) != 1 || !settings || !*settings) {
    ErrorMessage(FourCC("UPST"), 2, 1, kNoSettingsBlockErr, 1);
    return;
  }
  const SavedPort port;
  ValueUpdate u{UInt32(editedControl), UInt32(jobChanges), UInt32(unitChange), UInt32(editedControl), changeKind,
                nullptr};
  if (UpdateInWindow(settings, jobID, u)) FollowMultiEdit(u.asked, jobID);
}
