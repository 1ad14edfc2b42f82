// SPDX-License-Identifier: GPL-3.0-or-later
// The LCH screens as the tool dialog's screen classes: their objects, their
// records and the records' conversions with the job.
#include "FamilyLinks.h"
#include "HookTable.h"

#include <glimmerset/LchGradScreen.h>
#include <glimmerset/LchScreens.h>
#include <glimmerset/LchWBPointsScreen.h>
#include <glimmerset/SelClrScreen.h>
#include <glimmerset/ToolScreenClass.h>

namespace {

// Enters the LCH screens in the tool dialog's table of screen classes. Each entry joins a screen
// id and a set of image types to a function that makes the screen, the size of its record and two
// functions that carry the record from and to the job. The dialog handles records as untyped
// memory, and the small functions here cast them back to their types. LCHRegisterScreens hands the
// entries over through a hook.
constexpr UInt8 kColourTypes = 0xF8;  // image types 3 to 7

// The host goes unused but keeps the signature equal to that of MakeSelClr, so both fit the same
// slot of an entry.
template <class Screen>
QScreenBase* Make(DialogRef dialog, short placement, AICMainDlg*) {
  return new Screen(dialog, placement);
}

// The dialog's one Lab converter goes into the record before the job's
// values; the conversions leave it alone.
SInt16 ColorCastFrom(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  auto* data = static_cast<LCHColorCastData*>(record);
  // Set on every load, and to null without a host, so no converter from an earlier load stays in
  // the record.
  data->converter = host ? CallHook(GetFamilyLinks().ToolLabConverter, host) : nullptr;
  return SInt16(SettingBlocks2LCHColorCastScreenData(job, params, data));
}
SInt16 ColorCastTo(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(LCHColorCastScreenData2SettingBlocks(static_cast<const LCHColorCastData*>(record), job, params));
}

SInt16 SatCurveFrom(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(SettingBlocks2LCHSatCurveScreenData(job, params, static_cast<SatCurveData*>(record)));
}
SInt16 SatCurveTo(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(LCHSatCurveScreenData2SettingBlocks(static_cast<const SatCurveData*>(record), job, params));
}

SInt16 GradFrom(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(SettingBlocks2LCHGradScreenData(job, params, static_cast<GradationsData*>(record)));
}
SInt16 GradTo(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(LCHGradScreenData2SettingBlocks(static_cast<const GradationsData*>(record), job, params));
}

// The lightness histogram is the dialog's.
SInt16 WBPointsFrom(void* record, UISB* job, UIPB* params, AICMainDlg* host) {
  auto* data = static_cast<LCHWBPointsData*>(record);
  // Record and host are both required here; without either the result is 0 and no conversion takes
  // place.
  if (!data || !host) return 0;
  // Fetched just when the record has none, so the pointer must be null or valid on entry; an
  // uninitialised one would be taken as it is.
  if (!data->histogram) data->histogram = CallHook(GetFamilyLinks().ToolHistogramStorage, host);
  return SettingBlocks2LCHWBScreenData(job, params, data);
}
SInt16 WBPointsTo(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return LCHWBScreenData2SettingBlocks(static_cast<const LCHWBPointsData*>(record), job, params);
}

// At most eight replacements, colours through the dialog's converter.
QScreenBase* MakeSelClr(DialogRef dialog, short placement, AICMainDlg* host) {
  // This screen gets its converter at construction, not through its record, and has to cope with
  // null when there is no host.
  return new QSelClrScreen(dialog, placement, host ? CallHook(GetFamilyLinks().ToolLabConverter, host) : nullptr,
                           kSCSMaxSettings);
}
SInt16 SelClrFrom(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(UISB_To_LCHSelClrScreenData(job, params, static_cast<SCS_ScreenSetting*>(record)));
}
SInt16 SelClrTo(void* record, UISB* job, UIPB* params, AICMainDlg*) {
  return SInt16(LCHSelClrScreenData_To_UISB(static_cast<const SCS_ScreenSetting*>(record), job, params));
}

}  // namespace

void LCHDisposeMenus(std::initializer_list<MenuID> ids) {
  for (MenuID id : ids) {
    // The handle is looked up before DeleteMenu takes the menu off the menu list, and the memory
    // is freed last, so the list never holds a freed menu. An id that isn't found is skipped, so
    // repeated calls do no harm.
    if (MenuRef menu = GetMenuHandle(id)) {
      DeleteMenu(id);
      DisposeMenu(menu);
    }
  }
}

void LCHRegisterScreens() {
  const auto add = GetFamilyLinks().AICRegisterScreenClass;
  // Without the hook nothing is registered.
  if (!add) return;
  // The size must belong to the type that both conversions cast to, so the three change together.
  add(AICScreenClass{kAICLCHWBPointsScreen, kColourTypes, Make<QLCHWBPointsScreen>,
                     sizeof(LCHWBPointsData), WBPointsFrom, WBPointsTo, 0});
  // The same id serves the remaining types with a gray screen. The complement is computed as an
  // int, and the cast cuts it back to 0x07, types 0 to 2.
  add(AICScreenClass{kAICLCHWBPointsScreen, UInt8(~kColourTypes), Make<QLCHWBPointsScreenGray>,
                     sizeof(LCHWBPointsData), WBPointsFrom, WBPointsTo, 0});
  add(AICScreenClass{kAICLCHGradScreen, kColourTypes, Make<QLCHGradScreen>,
                     sizeof(GradationsData), GradFrom, GradTo, 0});
  add(AICScreenClass{kAICLCHGradScreen, UInt8(~kColourTypes), Make<QLCHGradScreenGray>,
                     sizeof(GradationsData), GradFrom, GradTo, 0});
  // From here on the screens have a single entry each, for the colour types, and no gray form.
  add(AICScreenClass{kAICLCHColorCastScreen, kColourTypes, Make<QLCHColorCastScreen>,
                     sizeof(LCHColorCastData), ColorCastFrom, ColorCastTo, 0});
  add(AICScreenClass{kAICLCHSatCurveScreen, kColourTypes, Make<QLCHSatCurveScreen>,
                     sizeof(SatCurveData), SatCurveFrom, SatCurveTo, 0});
  add(AICScreenClass{kAICSelColorScreen, kColourTypes, MakeSelClr, sizeof(SCS_ScreenSetting),
                     SelClrFrom, SelClrTo, 0});
}
