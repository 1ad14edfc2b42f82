// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic correction of the current job: the check box that keeps the
// automatic tools on their automatic presets, the one-shot correction, the
// restore check box that only colour jobs may use, and the automatic bits of
// each tool kept in step with what its popup shows.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/MultiEdit.h>
#include <glimmerset/ScanJobUtils.h>
#include <glimmerset/SettingFlags.h>
#include <glimmerset/SettingsMenus.h>
#include <glimmerset/SettingsWindow.h>

#include "FamilyLinks.h"
#include "HookTable.h"
#include "SettingsMenuCommon.h"
#include "SettingWindowRecord.h"

#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Time.h>

#include <cstring>

namespace {
namespace swauto {

using R = SettingWindowRecord;
// Dereferences the window record without a test, so callers go through Window() first.
R& SW() { return *gSettingWindow; }

// The low five bits of a tool's flag word. Switching a tool to automatic sets only bit 0, but
// leaving automatic clears all five.
constexpr UInt16 kAutoBits = 0x1F;
// The popup item that stands for the automatic preset: DoCorrectionSettings selects it and
// SetAutoFlagByMenus recognises it.
constexpr SInt16 kAutomaticItem = 2;
// Used in two ways: as the group mask when filter settings are copied or reset, and as the
// filter's bit in the toolFlags of SetAutoFlagBy_UISBresetFlag.
constexpr long kFilterGroup = 0x1000;
// The one-shot correction waits at most ten seconds for the preview.
constexpr UInt32 kPreviewWaitTicks = 600;

// An automatic tool: its chosen-name field, its popup and its bits.
struct AutoTool {
  std::size_t name;
  ControlRef R::*popup;
  std::size_t bits;
};
constexpr AutoTool kLCHTools[] = {{uisb::kNameLchWhiteBlack, &R::lchWhiteBlackPointsMenu, uisb::kLchWBAuto},
                                  {uisb::kNameLchGradation, &R::lchGradationMenu, uisb::kGradAuto},
                                  {uisb::kNameLchCast, &R::lchColorCastMenu, uisb::kCastAuto}};
constexpr AutoTool kClassicTools[] = {{uisb::kNameWhiteBlack, &R::whiteBlackPointsMenu, uisb::kWhiteBlackAuto},
                                      {uisb::kNameToneCurve, &R::toneCurveMenu, uisb::kCurveAuto}};

// A snapshot taken at the start of an operation. job points into the block that the settings
// handle refers to, so it is only as good as that block's current address.
struct Context {
  Handle settings = nullptr;
  UISB* job = nullptr;
  SInt16 material = 0;
  bool lch = false;
};

// Without a current job the job pointer is null and callers must test it. Without a UIPB the
// material stays 0 and the classic tools are chosen.
Context Current() {
  Context c;
  c.settings = CurrentJobSettings();
  c.job = c.settings && *c.settings ? reinterpret_cast<UISB*>(*c.settings) : nullptr;
  if (const UIPB* pb = BaseGetUIPB()) {
    c.material = pb->s16(uipb::kMaterial);
    c.lch = pb->s16(uipb::kAutoCorrectionMode) == 1;
  }
  return c;
}

// The returned pointer refers to a constant table of static lifetime, so callers may keep it while
// they loop.
std::pair<const AutoTool*, std::size_t> Tools(bool lch) {
  if (lch) return {kLCHTools, std::size(kLCHTools)};
  return {kClassicTools, std::size(kClassicTools)};
}

void Active(ControlRef c, bool on) { MySetControlState(c, on); }
bool Window() { return gSettingWindow && SW().window; }

// Leaves the bits above the low five alone: 0x0123 becomes 0x0120.
void ClearBits(UISB* job, std::size_t at) { job->set16(at, UInt16(job->u16(at) & ~kAutoBits)); }

// The restore flags off with their eight values.
void ClearRestore(UISB* job) {
  ClearBits(job, uisb::kRestoreAuto);
  // The values are 16-bit words in a row: those at offsets 0 to 6 become 0, those at 8 to 14
  // become -1.
  for (std::size_t i = 0; i < 8; ++i) job->setS16(uisb::kRestoreValues + 2 * i, i < 4 ? SInt16(0) : SInt16(-1));
}

// The filter part of the job back to the model's default; the filter popup
// follows when that worked.
void DefaultFilter(UISB* job, SInt16 material) {
  if (SetDefaultValuesToUISB(job, kFilterGroup, material) && Window() && SW().filterMenu)
    SetControlValue(SW().filterMenu, SWUISBToFilterItem(job));
}

// The automatic flags are reset before the settings-changed message goes out, so whoever handles
// it finds them already reset.
void Recompute(UISB* job) {
  AUTMResetAutoFlagsUisb(job, -1);
  CIMEvent(kSettingsChangedMessage, kSettingsWindowTarget, 0, 0);
}

// Changes the job as well as the popup, because the chosen item is copied into the settings. With
// a null popup neither happens.
void Show(ControlRef popup, SInt16 item, UISB* job) {
  if (!popup) return;
  SetControlValue(popup, item);
  SWCopySettingsMenuItemToUISB(popup, nullptr, item, job);
}

}  // namespace swauto
}  // namespace

SInt16 IsAutoCorrectionSetInUISB() {
  const swauto::Context c = swauto::Current();
  return c.job ? c.job->s16(uisb::kAutoCorrection) : SInt16(0);
}

void SetAutoCorrectionInUISB(SInt16 on) {
  const swauto::Context c = swauto::Current();
  if (c.job) c.job->setS16(uisb::kAutoCorrection, on);
}

// Puts the tools of the current mode on automatic, resets restore and filter, then asks for a
// recomputation. It returns -1 for material 2, even without a job, and 0 otherwise. The
// kAutoCorrection flag is not touched here; callers set or clear it themselves.
SInt16 DoCorrectionSettings(long) {
  using namespace swauto;
  const Context c = Current();
  if (c.material == 2) return -1;
  if (!c.job) return 0;
  if (Window() && swauto::SW().acrCheckBox) SetControlValue(swauto::SW().acrCheckBox, 0);
  ClearRestore(c.job);
  if (c.material == 0 || c.material == 1) {
    const auto [tools, n] = Tools(c.lch);
    for (std::size_t i = 0; i < n; ++i) {
      if (Window()) Show(swauto::SW().*tools[i].popup, kAutomaticItem, c.job);
      // Set after Show has copied the popup item into the job, so bit 0 stands whatever that copy
      // wrote. It is also set when there is no window to show it in.
      c.job->set16(tools[i].bits, UInt16(c.job->u16(tools[i].bits) | 0x1));
    }
    DefaultFilter(c.job, c.material);
    if (c.lch && Window()) Show(swauto::SW().imageCategoryMenu, 1, c.job);
  }
  Recompute(c.job);
  return 0;
}

// The counterpart of DoCorrectionSettings: each tool's popup goes to its custom item and its
// automatic bits are cleared. It needs the window, since the custom item number comes from the
// popup's menu info. The job's kAutoCorrection flag is left to the callers.
void ClrCorrectionSettings() {
  using namespace swauto;
  const Context c = Current();
  if (!c.job || (c.material != 0 && c.material != 1) || !Window()) return;
  const auto [tools, n] = Tools(c.lch);
  for (std::size_t i = 0; i < n; ++i) {
    ControlRef popup = swauto::SW().*tools[i].popup;
    SettingsMenuInfo** info = MenuInfoOf(popup);
    // A tool whose popup has no menu info is passed over and keeps its automatic bits.
    if (!info) continue;
    Show(popup, (*info)->customItem, c.job);
    ClearBits(c.job, tools[i].bits);
  }
}

// Activates the restore check box only for image types other than 0, 1 and 2, and returns 1 when
// it did. A missing job counts as type 0, so the box ends up inactive.
SInt16 ActiveACRChkBox() {
  using namespace swauto;
  if (!Window()) return 0;
  Active(swauto::SW().acrCheckBox, true);
  const Context c = Current();
  const SInt16 type = c.job ? c.job->s16(uisb::kImageType) : SInt16(0);
  if (type == 0 || type == 1 || type == 2) {
    Active(swauto::SW().acrCheckBox, false);
    return 0;
  }
  return 1;
}

// Brings the correction controls in line with the job and the material. The cases are tried in
// order of precedence: material 2, then image types 0 and 1, then automatic correction on, then
// off. It reads the flag from the job, so callers must store a new flag before calling.
void SetAutoCorrChkBoxUIByUIPB_UISB() {
  using namespace swauto;
  if (!Window()) return;
  R& w = swauto::SW();
  const Context c = Current();
  if (!c.job) return;
  const SInt16 type = c.job->s16(uisb::kImageType);
  const bool on = c.job->s16(uisb::kAutoCorrection) != 0;
  if (c.material == 2) {
    if (w.autoCorrectionCheckBox) SetControlValue(w.autoCorrectionCheckBox, 0);
    Active(w.autoCorrectionCheckBox, false);
    Active(w.oneShotCorrectionButton, false);
  } else if (type == 0 || type == 1) {
    // A job of these types can still carry the flag, so the box shows it as checked although it
    // cannot be clicked.
    if (on && w.autoCorrectionCheckBox) SetControlValue(w.autoCorrectionCheckBox, 1);
    for (ControlRef b : {w.autoCorrectionCheckBox, w.oneShotCorrectionButton, w.acrCheckBox}) Active(b, false);
  } else if (on) {
    if (w.autoCorrectionCheckBox) SetControlValue(w.autoCorrectionCheckBox, 1);
    if (w.acrCheckBox) SetControlValue(w.acrCheckBox, 0);
    Active(w.acrCheckBox, false);
    Active(w.oneShotCorrectionButton, false);
    if (c.lch && w.imageCategoryMenu) SetControlValue(w.imageCategoryMenu, 1);
  } else {
    Active(w.autoCorrectionCheckBox, true);
    Active(w.oneShotCorrectionButton, true);
    if (w.autoCorrectionCheckBox) SetControlValue(w.autoCorrectionCheckBox, 0);
    ActiveACRChkBox();
    if (c.lch) Active(w.imageCategoryMenu, true);
  }
  // Comes last because the case above for correction switched off may just have activated both
  // controls, which must stay inactive during multi-edit.
  if (gMECB.active == 1) {
    Active(w.autoCorrectionCheckBox, false);
    Active(w.oneShotCorrectionButton, false);
  }
}

// Toggles by the flag stored in the job, not by the value the check box shows. From 0, the flag
// becomes 1 and the tools go to item 2 with bit 0 set; from nonzero, the tools go to their custom
// items.
void HandleAutoCorrChkControlClick() {
  using namespace swauto;
  if (!Window()) return;
  if (IsAutoCorrectionSetInUISB()) {
    SetAutoCorrectionInUISB(0);
    ClrCorrectionSettings();
    Active(swauto::SW().oneShotCorrectionButton, true);
  } else {
    SetAutoCorrectionInUISB(1);
    DoCorrectionSettings(0);
    Active(swauto::SW().oneShotCorrectionButton, false);
  }
  // Has the last word on control states: during multi-edit, for instance, it deactivates the
  // one-shot button that was activated above.
  SetAutoCorrChkBoxUIByUIPB_UISB();
}

void HandleOneShutCorrControlClick() {
  using namespace swauto;
  if (!Window() || Current().material == 2) return;
  DoCorrectionSettings(0);
  // The automatic functions must have run before their values are kept.
  const UInt32 start = TickCount();
  // The unsigned subtraction survives a wrap of the tick counter: from 0xFFFFFFF0 to 0x10 gives 32
  // ticks. Each round yields to other threads and then sleeps one tick.
  while (CallHook(GetFamilyLinks().IsPreviewUpdateActive) && TickCount() - start < kPreviewWaitTicks) {
    MThreadYieldCPU();
    Delay(1, nullptr);
  }
  // Reached after a timeout too. Taking the tools off automatic only now leaves the job with
  // custom settings instead of automatic ones.
  ClrCorrectionSettings();
  if (ControlRef box = swauto::SW().autoCorrectionCheckBox) {
    SetControlValue(box, 0);
    Draw1Control(box);
  }
  ActiveACRChkBox();
  SetAutoCorrectionInUISB(0);
}

SInt16 IsNeedUncheckAutoCorChkBoxByController(ControlRef control) {
  using namespace swauto;
  const Context c = Current();
  // A null control must be refused here, because it would match any control field of the record
  // that is null.
  if (!Window() || !control || (c.material != 0 && c.material != 1)) return 0;
  const R& w = swauto::SW();
  if (c.lch) {
    for (ControlRef x : {w.lchWhiteBlackPointsMenu, w.lchWhiteBlackPointsButton, w.lchGradationMenu,
                         w.lchGradationButton, w.lchColorCastMenu, w.lchColorCastButton, w.filterMenu, w.filterButton,
                         w.imageCategoryMenu, w.oneShotCorrectionButton})
      if (x == control) return 1;
  } else {
    for (ControlRef x : {w.whiteBlackPointsMenu, w.whiteBlackPointsButton, w.toneCurveMenu, w.toneCurveButton,
                         w.filterMenu, w.filterButton, w.oneShotCorrectionButton})
      if (x == control) return 1;
  }
  return 0;
}

// For a control that ends automatic correction, clears the check box and the job's flag but leaves
// the tools' own automatic bits as they are.
void UncheckAutoCorrectionChkBoxUIByController(ControlRef control) {
  using namespace swauto;
  if (!IsNeedUncheckAutoCorChkBoxByController(control)) return;
  R& w = swauto::SW();
  if (w.autoCorrectionCheckBox) SetControlValue(w.autoCorrectionCheckBox, 0);
  ActiveACRChkBox();
  Active(w.oneShotCorrectionButton, true);
  SetAutoCorrectionInUISB(0);
  if (gMECB.active == 1) {
    Active(w.autoCorrectionCheckBox, false);
    Active(w.oneShotCorrectionButton, false);
  }
}

// toolFlags is a mask that may name several tools: 0x1000008 clears the bits at both kLchWBAuto
// and kWhiteBlackAuto. A nonzero post also asks for a recomputation, but only if a known tool was
// named.
void SetAutoFlagBy_UISBresetFlag(long toolFlags, long post) {
  using namespace swauto;
  const Context c = Current();
  if (!c.job || c.material == 2) return;
  const struct {
    long flag;
    std::size_t bits;
  } kTools[] = {{0x1000000, uisb::kLchWBAuto},
                {0x8, uisb::kWhiteBlackAuto},
                {0x2000000, uisb::kGradAuto},
                {0x8000000, uisb::kCastAuto}};
  bool changed = false;
  for (const auto& t : kTools)
    if (toolFlags & t.flag) {
      ClearBits(c.job, t.bits);
      changed = true;
    }
  // The tone curve counts as an automatic tool only in the classic set, so in LCH mode its flag
  // alone changes nothing.
  if ((toolFlags & 0x10) && !c.lch) {
    ClearBits(c.job, uisb::kCurveAuto);
    changed = true;
  }
  // The filter has no automatic bits to clear, yet touching it still ends automatic correction.
  if (toolFlags & kFilterGroup) changed = true;
  if (!changed) return;
  SetAutoCorrectionInUISB(0);
  SetAutoCorrChkBoxUIByUIPB_UISB();
  if (post) Recompute(c.job);
}

// Derives the automatic bits from the preset names stored in the job. Returns 1 when a tool or the
// filter is no longer automatic, which also switches the job's automatic correction off.
SInt16 SetAutoFlagByMenus(long post) {
  using namespace swauto;
  const Context c = Current();
  if (!c.job || !Window()) return 0;
  bool noLonger = false, changed = false;
  const auto [tools, n] = Tools(c.lch);
  for (std::size_t i = 0; i < n; ++i) {
    Str255 name{};
    // The buffer starts zeroed and is longer than the 32 bytes copied, so the name stays
    // terminated even when it fills its field.
    std::memcpy(name, c.job->at(tools[i].name), 32);
    const SInt16 item = SWUISBStringToSettingsMenuItem(name, swauto::SW().*tools[i].popup);
    const UInt16 bits = c.job->u16(tools[i].bits);
    if (item == kAutomaticItem) {
      // Only a tool that has just become automatic counts as a change; one whose bit was already
      // set needs no recomputation.
      if (!(bits & 0x1)) changed = true;
      c.job->set16(tools[i].bits, UInt16(bits | 0x1));
    } else {
      ClearBits(c.job, tools[i].bits);
      noLonger = true;
    }
  }
  // The filter is automatic while it is the model's default.
  if (Handle scratch = NewHandleClear(kUISBSize)) {
    auto* copy = reinterpret_cast<UISB*>(*scratch);
    CopyUISB2UISB(c.job, copy, kFilterGroup, 15);
    SetDefaultValuesToUISB(copy, kFilterGroup, c.material);
    const char* mine = reinterpret_cast<const char*>(c.job->at(uisb::kNameFilter));
    const char* standard = reinterpret_cast<const char*>(copy->at(uisb::kNameFilter));
    if (std::strncmp(mine, standard, 32) != 0) noLonger = true;
    DisposeUISBHandle(scratch, kAllBlocksMask);
  }
  // The loop above does not cover the tone curve in LCH mode, so bits left from the classic tools
  // are removed here.
  if (c.lch) ClearBits(c.job, uisb::kCurveAuto);
  if (noLonger) {
    SetAutoCorrectionInUISB(0);
    SetAutoCorrChkBoxUIByUIPB_UISB();
  }
  if (changed && post) Recompute(c.job);
  return noLonger ? 1 : 0;
}
