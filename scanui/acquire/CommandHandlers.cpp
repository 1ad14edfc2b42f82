// SPDX-License-Identifier: GPL-3.0-or-later
// The command handlers of the four windows: each carries out a command of
// the message bus on its own window and the data the window shows, and
// never commands another window. What a window draws is its body's.
#include <glimmerset/AutoFunctions.h>
#include <glimmerset/MessageBus.h>
#include <glimmerset/WindowHandlers.h>
#include <glimmerset/PreviewDisplay.h>

#include "BodyCalls.h"
#include "PreviewWindowRecord.h"
#include "ScanJobWindowRecord.h"
#include "SettingTextFields.h"
#include "SettingWindowRecord.h"

#include <servicore/BaseGlobals.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Time.h>

#include <vector>

// Each of the four WM_ functions switches on a bus message and turns it into BodyCall calls for
// its window, so one message can refresh several windows, each doing its own part. The meaning of
// p1 and p2 depends on the message: a job ID, change flags, a number or a pointer passed as a
// long. The preview handler sends its image updates through DisplayUpdate with this delay in
// ticks; the settings handler fetches the current job's block from the job database and refreshes
// controls. CIM_SetUIPB sets the preferences pointer that the preview and settings handlers read
// through UIPBWord. An answer of 1 is the normal end, for unknown messages too.
SInt32 updatePWMinTicks = 15;

namespace {

// Without a preview window nothing counts as busy.
bool PreviewBusy() { return gPreviewWindow && gPreviewWindow->busy != 0; }
long TagList() { return PreviewTagWindowList(); }
// Answers 0 while no preferences block is set, so the tests for 1, 2 or -1 in this code all fail
// then.
SInt16 UIPBWord(std::size_t at) { return gPWUIPB ? gPWUIPB->s16(at) : 0; }

// The last argument is the tick count at which the delay will have passed: 1000 now and a delay of
// 15 give 1015.
void DisplayUpdate(const LONGRECT* rects, SInt16 count) {
  BodyCall(&WindowBodies::PrepareDisplayBufferWithThread, rects, count, updatePWMinTicks,
           UInt32(TickCount() + UInt32(updatePWMinTicks)));
}
void TagValues() { BodyCall(&WindowBodies::T3_TAGW_UpdateValuesAllTagWindows, TagList()); }
// Null and 0 name no particular frames. The tag values follow the image, so they are refreshed
// after it.
void FullDisplayUpdate() {
  DisplayUpdate(nullptr, 0);
  TagValues();
}

// A job ID of 0, an unknown job or an empty handle gives an empty rectangle, so callers need no
// test. The result is a copy and stays valid when the job's handle moves.
LONGRECT FrameOf(SJDBJobID job) {
  Handle h = nullptr;
  if (!job || SJDBGetUISB(job, nullptr, &h) != 1 || !h || !*h) return LONGRECT{};
  return reinterpret_cast<UISB*>(*h)->rect(uisb::kScanFrame);
}

// Declared early because UpdateJobFrames uses it before its definition.
bool MultiEdit();

// The frames of the selected jobs (multi-edit) or of the current job.
void UpdateJobFrames(bool onlyWhenIdle) {
  // `onlyWhenIdle` matters only in multi-edit. For a single job a busy preview is always left
  // alone; for a selection, passing false updates it even while busy.
  if (MultiEdit()) {
    Handle array = nullptr;
    if (SJDB_GetSelectedJobsArray(&array) != 1 || !array) return;
    std::vector<LONGRECT> frames;
    // The walk starts with job 0 and ends when 0 comes back.
    for (SJDBJobID job = SJDB_FindNextJobInArray(array, 0); job; job = SJDB_FindNextJobInArray(array, job))
      frames.push_back(FrameOf(job));
    // The frames are copies by now, so the array can go before the display is updated.
    DisposeHandle(array);
    if (!onlyWhenIdle || !PreviewBusy()) DisplayUpdate(frames.data(), SInt16(frames.size()));
  } else if (!PreviewBusy()) {
    const LONGRECT frame = FrameOf(SJDBGetCur());
    DisplayUpdate(&frame, 1);
  }
}

bool MultiEdit() { return BodyCall(&WindowBodies::WMSWMEMultiEditState, SInt16(0)) == 1; }

// The job takes its stored prescan block back from its job file. The block
// goes straight into the job: the job database's backup job is the tool
// dialog's undo copy and is not touched.
void RestorePrescanThumbnail(SJDBJobID job) {
  FSSpec file{};
  Handle h = nullptr;
  // Both the job's file and its live settings block are needed; without either, only the cell
  // below is redrawn.
  if (SJDBGetJobFSSp(job, &file) == 1 && SJDBGetUISB(job, nullptr, &h) == 1 && h && *h) {
    Handle stored = nullptr;
    // An unconfirmed scanner profile (kJobProfileErr) still hands the block
    // over.
    const OSErr read = SJFRead1Job(&file, &stored);
    if (stored && (read == noErr || read == kJobProfileErr)) {
      auto* from = reinterpret_cast<UISB*>(*stored);
      Handle block = from->blockHandle(kBlockThumbnail);
      const SInt32 size = from->blockSize(kBlockThumbnail);
      // The thumbnail changes owner here. It must leave the stored block before
      // SJFDeleteExternalBlocks runs below, or the live job would keep a freed handle; handle and
      // size are read first because this call drops them.
      from->clearBlock(kBlockThumbnail);
      // The job's former thumbnail is freed, unless it is the very handle about to be set.
      if (Handle old = reinterpret_cast<UISB*>(*h)->blockHandle(kBlockThumbnail); old && old != block) DisposeHandle(old);
      // A file without a thumbnail leaves the job without one, with size 0.
      reinterpret_cast<UISB*>(*h)->setBlock(kBlockThumbnail, block, block ? size : 0);
    }
    // Also runs after a failed read that still returned a block. The external blocks go first,
    // because they are reached through the handle disposed after them.
    if (stored) {
      SJFDeleteExternalBlocks(reinterpret_cast<UISB*>(*stored));
      DisposeHandle(stored);
    }
  }
  BodyCall(&WindowBodies::WMSJWUpdateCell, long(job), SInt16(3));
}

// The first matching group of flags decides and the rest are not looked at: 0x80040 takes only the
// 0x40 path.
void SettingsChanged(long flags, long formerRect) {
  if (flags & 0x40) {
    BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
    BodyCall(&WindowBodies::FindAutoFocusFrame);
    BodyCall(&WindowBodies::ValidatePrescanImageByScanFrame, long(SJDBGetCur()));
    // `formerRect` is a pointer to a rectangle passed as a long. With it, only the places the
    // frame left and now covers are named for the update; with 0, no frames are named.
    if (formerRect) {
      const LONGRECT two[2] = {FrameOf(SJDBGetCur()), *reinterpret_cast<const LONGRECT*>(formerRect)};
      DisplayUpdate(two, 2);
    } else {
      DisplayUpdate(nullptr, 0);
    }
    return;
  }
  if (flags & 0x80000) {
    if (UIPBWord(uipb::kRulerUnit) == -1) BodyCall(&WindowBodies::DrawRuler);
    // True here drops the update of a multi-edit selection while the preview is busy, unlike the
    // call at the end of the function.
    if (UIPBWord(uipb::kFilterPreview) == 1) UpdateJobFrames(true);
    TagValues();
    return;
  }
  UpdateJobFrames(false);
  // The automatic functions of the display update write into the job; wait
  // for them while the update runs (a stuck update only up to the time limit).
  WaitPreviewUpdateThread();
  // Has to follow the wait above, so that the tags show what the automatic functions wrote.
  TagValues();
}

void PreviewImageChanged(long image) {
  // An image of 0 means the current preview image. There may be none, and then the kind is 0.
  auto* preview = reinterpret_cast<const PREVIEWIMAGE*>(image ? image : long(PRVMGetPreviewImage()));
  const UInt32 kind = preview ? (preview->flags & kPVKindMask) : 0;
  if (gPreviewWindow) {
    const SInt32 mode = kind == kPVKindPrescan ? 2 : kind == kPVKindOverview ? 1 : 0;
    // Later messages depend on this mode: 2 for a prescan, 1 for an overview, 0 for neither. It
    // decides whether deleted jobs cause a redraw, whether CIM_ViewJob is accepted and how the
    // buttons follow the selection.
    gPreviewWindow->viewMode = mode;
    BodyCall(&WindowBodies::WMPWSetViewMode, mode);
    // A busy preview keeps its buttons as they are; the message that ends the busy state switches
    // them.
    if (mode != 0 && !PreviewBusy()) BodyCall(&WindowBodies::WMPWHiliteControlButtons, SInt16(2), SInt16(1));
    BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
  }
}

}  // namespace

// CIM_ViewJob and CIM_PreviewPointAt answer 0 when they can't be carried out, and so does
// CIM_SaveWindowPositions when it isn't asked for a point or finds none.
SInt16 WM_PWCommand(SInt16 message, SInt16, long p1, long p2) {
  switch (message) {
    case CIM_JobAdded:
    case CIM_JobDuplicated:
    case CIM_RefreshValues: FullDisplayUpdate(); break;
    case CIM_JobsDeleted:
      // A prescan view (mode 2) is not redrawn when jobs are deleted. Otherwise p1 points to p2
      // rectangles to update.
      if (!gPreviewWindow || gPreviewWindow->viewMode != 2)
        DisplayUpdate(reinterpret_cast<const LONGRECT*>(p1), SInt16(p2));
      TagValues();
      BodyCall(&WindowBodies::ReBuildViewMenu);
      break;
    case CIM_SettingsChanged: SettingsChanged(p1, p2); break;
    case CIM_JobSwitch:
      BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
      // p1 is the new job and p2 the former one, where 0 or -1 means there was none and gives an
      // empty rectangle. If the frame tool word is not 1, or there is no new job, the update names
      // no frames.
      if (UIPBWord(uipb::kFrameToolWord) == 1 && p1) {
        const LONGRECT two[2] = {FrameOf(SJDBJobID(p1)), (p2 == 0 || p2 == -1) ? LONGRECT{} : FrameOf(SJDBJobID(p2))};
        DisplayUpdate(two, 2);
      } else {
        DisplayUpdate(nullptr, 0);
      }
      TagValues();
      BodyCall(&WindowBodies::UpdateCorrectionsMenu);
      break;
    case CIM_RebuildAll:
      BodyCall(&WindowBodies::ReBuildViewMenu);
      FullDisplayUpdate();
      break;
    // Only the pointer is kept, so the block must outlive its use here. Until this message comes,
    // UIPBWord answers 0 for every preference.
    case CIM_SetUIPB: gPWUIPB = reinterpret_cast<UIPB*>(p1); break;
    case CIM_PreviewImageChanged: PreviewImageChanged(p1); break;
    case CIM_UpdateSelection:
      if (gPreviewWindow && gPreviewWindow->buttonGroup) {
        // Without selected jobs the buttons go off in every mode. With a selection they follow the
        // busy state, except in mode 2, where they are left as they are.
        if (SJDB_SelectedJobNum() < 1)
          BodyCall(&WindowBodies::WMPWHiliteControlButtons, SInt16(2), SInt16(0));
        else if (gPreviewWindow->viewMode != 2)
          BodyCall(&WindowBodies::WMPWHiliteControlButtons, SInt16(2), SInt16(PreviewBusy() ? 0 : 1));
      }
      break;
    case CIM_SaveWindowPositions:
      RememberWindowPosition();
      // With p2 set the message also asks for the preview point, and the answer is that of
      // CIM_PreviewPointAt. The call goes one level deep, since that case does not call back.
      return p2 ? WM_PWCommand(CIM_PreviewPointAt, 0, p1, p2) : 0;
    case CIM_PreferencesApplied:
      BodyCall(&WindowBodies::FlushPreviewScenarioCache);
      BodyCall(&WindowBodies::UpdateCorrectionsMenu);
      break;
    case CIM_SetPreviewBuffer:
      if (gPreviewWindow) {
        gPreviewWindow->bufferRef = p1;
        gPreviewWindow->bufferHandle = p2;
      }
      break;
    case CIM_RedrawPreviewMode4:
    case CIM_RedrawPreviewMode2:
      // Only the mode 2 redraw is skipped without a window; mode 4 still goes to the bodies.
      if (message == CIM_RedrawPreviewMode2 && !gPreviewWindow) break;
      BodyCall(&WindowBodies::NewDrawImage, SInt16(message == CIM_RedrawPreviewMode4 ? 4 : 2));
      BodyCall(&WindowBodies::DrawPreviewWindowNonImageItems, UIPBWord(uipb::kPreviewTool));
      break;
    case CIM_ViewJob: {
      const SInt32 mode = gPreviewWindow ? gPreviewWindow->viewMode : 0;
      // There is nothing to view in mode 0, and an overview (mode 1) accepts only a p2 of -1.
      if (mode == 0 || (mode == 1 && p2 != -1)) return 0;
      BodyCall(&WindowBodies::WMPWDoViewChanged, p1, p2);
      BodyCall(&WindowBodies::DrawRuler);
      TagValues();
      return 1;
    }
    case CIM_RebuildViewMenu: BodyCall(&WindowBodies::ReBuildViewMenu); break;
    case CIM_SetProgressBar: BodyCall(&WindowBodies::WMPWSetProgBar, p1); break;
    // Applies from the next DisplayUpdate on. CIM_ResetUpdateDelay takes its value from
    // DisplayUpdateDelay(), not from the starting 15.
    case CIM_SetUpdateDelay: updatePWMinTicks = SInt32(p1); break;
    case CIM_ResetUpdateDelay: updatePWMinTicks = DisplayUpdateDelay(); break;
    case CIM_OverviewDone:
      BodyCall(&WindowBodies::HandlePostOverviewClick);
      BodyCall(&WindowBodies::FindAutoFocusFrame);
      TagValues();
      break;
    case CIM_PrescanDone:
    case CIM_PrescanRotated:
      // A rotated prescan has its darkest and brightest points found again first, then takes the
      // same path as a new prescan.
      if (message == CIM_PrescanRotated && gPreviewWindow) BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
      BodyCall(&WindowBodies::HandlePostPrescanClick, p1);
      TagValues();
      break;
    case CIM_OverviewBusy:
    case CIM_PrescanBusy:
    case CIM_PrescanBusy2:
      // This is the word PreviewBusy tests. The buttons get the opposite: 1 when the low 16 bits
      // of p1 are 0, else 0.
      if (gPreviewWindow) gPreviewWindow->busy = SInt16(p1);
      BodyCall(&WindowBodies::WMPWHiliteControlButtons, SInt16(31), SInt16(SInt16(p1) ? 0 : 1));
      BodyCall(&WindowBodies::WMPWHiliteMenuBarItems, p1);
      break;
    case CIM_QueryPreviewUpdate:
      // p2 points to the caller's SInt16; the function's own result stays 1 whatever the state is.
      if (p2) *reinterpret_cast<SInt16*>(p2) = IsPreviewUpdateActive();
      break;
    case CIM_SaveTagWindows:
      if (TagList()) BodyCall(&WindowBodies::T3_TAGW_WriteTagWindows, TagList(), p1, SInt16(p2));
      break;
    case CIM_DisposeTagWindows: BodyCall(&WindowBodies::T3_TAGW_DisposeAllTagWindows, TagList()); break;
    case CIM_LoadTagWindows:
      // A p1 of -1 means there is nothing to read.
      if (TagList() && p1 != -1) BodyCall(&WindowBodies::T3_TAGW_ReadTagWindows, TagList(), p1, SInt16(p2));
      break;
    case CIM_ShowTagWindows:
    case CIM_HideTagWindows:
      BodyCall(&WindowBodies::T3_TAGW_ShowAll, TagList(), Boolean(message == CIM_ShowTagWindows));
      break;
    case CIM_PreviewPointAt: {
      // p2 must point to two longs for the answer. They are written only when the result is 1.
      if (!p2 || !gPreviewWindow || !gPreviewWindow->window) return 0;
      GrafPtr saved = nullptr;
      GetPort(&saved);
      // GlobalToLocal and GetMouse work in the current port, so the preview window's must be set
      // first. The caller's port is put back before the result is tested, so both ways out restore
      // it.
      SetPortWindowPort(gPreviewWindow->window);
      Point point{};
      // p1 is a point in global coordinates. Without it the mouse position is used, which GetMouse
      // already gives in local ones.
      if (p1) {
        point = *reinterpret_cast<const Point*>(p1);
        GlobalToLocal(&point);
      } else {
        GetMouse(&point);
      }
      SInt32 h = 0, v = 0;
      const SInt16 inside = BodyCall(&WindowBodies::PreviewPointToBuffer, SInt16(0), point, &h, &v);
      SetPort(saved);
      if (!inside) return 0;
      auto* answer = reinterpret_cast<long*>(p2);
      // Horizontal first, the reverse of the order in a QuickDraw Point.
      answer[0] = h;
      answer[1] = v;
      return 1;
    }
    case CIM_ValidatePrescan:
      BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
      BodyCall(&WindowBodies::ValidatePrescanImageByScanFrame, p1);
      break;
    case CIM_ImageTypeChanged: {
      const LONGRECT frame = FrameOf(SJDBJobID(p1));
      DisplayUpdate(&frame, 1);
      TagValues();
      BodyCall(&WindowBodies::UpdateCorrectionsMenu);
      break;
    }
    case CIM_DisplayOptionsChanged:
      // Bit 0x1 is handled on its own. The tests after it form a chain in which the first match
      // wins, so 0x200000 together with 0x4000 refreshes the tags once.
      if (p1 & 0x1) {
        BodyCall(&WindowBodies::DrawRuler);
        BodyCall(&WindowBodies::T3_TAGW_ShowAll, TagList(), Boolean(true));
      }
      if (p1 & 0x200000) {
        TagValues();
      } else if (p1 & 0x4000) {
        if (UIPBWord(uipb::kAutoCorrectionMode) == 1) TagValues();
      } else if (p1 & 0x1C00000) {
        // This branch takes three bits, 0x400000, 0x800000 and 0x1000000; only the first also
        // looks for the darkest and brightest points before the redraw.
        if (p1 & 0x400000) BodyCall(&WindowBodies::WMPWGetDarkestBrightest);
        FullDisplayUpdate();
      }
      break;
    default: break;
  }
  return 1;
}

// Several cases fall through on purpose. Most answer 1, but CIM_ImageTypeChanged passes on the
// body's own answer.
SInt16 WM_SWCommand(SInt16 message, SInt16, long p1, long p2) {
  // Also false while no preferences are set.
  const bool negative = UIPBWord(uipb::kMaterial) == 2;
  switch (message) {
    // Three steps fall into each other: a full rebuild does all of them, an added or duplicated
    // job skips the resolution menu, and a deleted or renamed job only rebuilds the two menus.
    case CIM_RebuildAll: BodyCall(&WindowBodies::SWIMAddOpticalResToResolutionMenu); [[fallthrough]];
    case CIM_JobAdded:
    case CIM_JobDuplicated: BodyCall(&WindowBodies::UpdateSettingValue, -1L, -1L, 0L, 0L); [[fallthrough]];
    case CIM_JobsDeleted:
    case CIM_JobRenamed:
      // The film type's row for a negative, the profile's for the other
      // materials: a material changed from negative takes the row back.
      BodyCall(&WindowBodies::SWSMRebuildFilmTypeMenu);
      BodyCall(&WindowBodies::FillInSWJobMenu);
      break;
    // Positions count from 0 and menu items from 1: positions 0 and 2 are items 1 and 3.
    case CIM_SwapJobMenuItems: BodyCall(&WindowBodies::SwitchSWJobMenuItems, SInt16(p1 + 1), SInt16(p2 + 1)); break;
    case CIM_SettingsChanged:
      // An exact comparison: if another bit is set as well, the normal path below runs.
      if (p1 == 0x100000) {
        BodyCall(&WindowBodies::InvalidateScannerProfileControl);
      } else {
        Handle h = nullptr;
        if (SJDBGetUISB(SJDBGetCur(), nullptr, &h) == 1 && h && *h) {
          // The body gets a bare pointer into the handle, so the block must not move during the
          // call. Putting back the saved state, instead of unlocking, keeps a block locked that
          // was locked before.
          const SInt8 state = HGetState(h);
          HLock(h);
          BodyCall(&WindowBodies::SWSMResetMenusForFlags, reinterpret_cast<UISB*>(*h), p1, Boolean(false));
          HSetState(h, state);
        }
        // Runs even when the current job has no settings block.
        BodyCall(&WindowBodies::UpdateSettingValue, p1, 0L, 0L, 0L);
      }
      break;
    case CIM_JobSwitch:
      BodyCall(&WindowBodies::SetSWJobPopup, SInt16(SJDBGetPos(SJDBJobID(p1)) + 1));
      BodyCall(&WindowBodies::UpdateSettingValue, -1L, -1L, 0L, 0L);
      BodyCall(&WindowBodies::UpdateSettingValue, 0L, 0L, long(0x80000004), 0L);
      BodyCall(&WindowBodies::SWSMRebuildFilmTypeMenu);
      break;
    case CIM_RefreshValues: BodyCall(&WindowBodies::UpdateSettingValue, -1L, -1L, 0L, 0L); break;
    case CIM_UpdateSelection: {
      // The jobs edited together may have changed: their marks follow.
      unsigned long swChanged = 0, aicChanged = 0;
      // Both masks start at 0 and are collected before the values are refreshed, then used to
      // invalidate the areas afterwards.
      BodyCall(&WindowBodies::WMSWMEFindUpdateCtrlFlags, SInt16(0), &swChanged, &aicChanged);
      BodyCall(&WindowBodies::UpdateSettingValue, -1L, -1L, 0L, 0L);
      BodyCall(&WindowBodies::InvalidateSWRects, long(swChanged), long(aicChanged));
      break;
    }
    case CIM_TextAreaOn:
    case CIM_TextAreaOff:
      if (gSettingWindow) {
        gSettingWindow->textAreaActive = message == CIM_TextAreaOn;
        (message == CIM_TextAreaOn ? TurnOnTextArea : TurnOffTextArea)(gSettingWindow->window,
                                                                        gSettingWindow->focusTextControl);
      }
      break;
    case CIM_ToolSettingsApplied:
      // Settings edited by hand in the tool end the LCH white/black-point
      // and gradation automatics of the job.
      AUTMClearAutoFlagsJobID(SJDBGetCur(), long(kAutoLchWhiteBlack | kAutoLchGradation));
      if (gSettingWindow) {
        // Bit 0x8000 of the index marks the menu as already set to custom. It is masked off to get
        // the item, so 0x8003 still means 3 when settings are applied a second time.
        BodyCall(&WindowBodies::SWToolMenuToCustom, SInt16(gSettingWindow->openToolMenuIndex & 0x7FFF));
        gSettingWindow->openToolMenuIndex = SInt16(gSettingWindow->openToolMenuIndex | 0x8000);
        // Changes add up over several applies; earlier flags are kept.
        gSettingWindow->editedToolFlags |= UInt32(p1);
      }
      break;
    case CIM_ToolScreenChanged:
      // Going to the same screen does nothing, so its saved values and the index mark survive.
      if (gSettingWindow && p1 != p2) {
        BodyCall(&WindowBodies::SWSMSavePreAIEValues, p2, p2);
        gSettingWindow->openToolMenuIndex = SInt16(p2);
        gSettingWindow->editedToolFlags |= UInt32(BodyCall(&WindowBodies::SWSMSMIndexToUISBFlags, 0L, p2));
      }
      break;
    case CIM_PreferencesApplied:
      if (gPWUIPB) gPWUIPB->setS16(uipb::kSettingsExpanded, 0);
      BodyCall(&WindowBodies::SWPreferencesApplied, p1);
      // Repeats the state kept from the last busy message, or 0 when there is no window.
      BodyCall(&WindowBodies::WMSWHiliteControls, long(gSettingWindow ? gSettingWindow->hiliteState : 0), SInt16(2));
      break;
    case CIM_ScannerProfilesChanged:
      if (gSettingWindow) BodyCall(&WindowBodies::SWBuildScannerProfileMenu);
      break;
    case CIM_ViewJob:
    case CIM_PrescanRotated: BodyCall(&WindowBodies::WMSWInvalidateOutputWidthHeightLabels); break;
    case CIM_OverviewBusy:
    case CIM_PrescanBusy:
    case CIM_PrescanBusy2:
      // Kept so that CIM_PreferencesApplied can apply it again.
      if (gSettingWindow) gSettingWindow->hiliteState = SInt16(p1);
      BodyCall(&WindowBodies::WMSWHiliteControls, p1, SInt16(1));
      break;
    case CIM_ImageTypeChanged: return BodyCall(&WindowBodies::SWApplyImageType, SInt16(1), p1, p2);
    case CIM_DisplayOptionsChanged:
      if (p1 == 1) BodyCall(&WindowBodies::SWSetRulerUnit, p2);
      break;
    case CIM_SetMenuCustom:
    case CIM_SwitchSettingsMenu:
      BodyCall(&WindowBodies::SWSelectSettingsMenuItem, p1, p2, Boolean(message == CIM_SetMenuCustom));
      // Choosing a menu item ends the custom mark: 0x8003 becomes 3.
      if (gSettingWindow) gSettingWindow->openToolMenuIndex = SInt16(gSettingWindow->openToolMenuIndex & 0x7FFF);
      break;
    case CIM_GetSettingsMenuControl:
      if (p2) BodyCall(&WindowBodies::SWGetSettingsMenuControl, p1, p2);
      break;
    case CIM_ResetSettingsMenus: {
      Handle h = nullptr;
      if (SJDBGetUISB(SJDBGetCur(), nullptr, &h) == 1 && h && *h) {
        const SInt8 state = HGetState(h);
        HLock(h);
        // Only a negative shows this area, and the invalidation comes before the menus are reset.
        if (negative && (p1 & 0x20000)) BodyCall(&WindowBodies::InvalidateSWRects, 0L, 0x2000L);
        // Unlike CIM_SettingsChanged, which passes false, the last argument here follows the
        // automatic correction preference.
        BodyCall(&WindowBodies::SWSMResetMenusForFlags, reinterpret_cast<UISB*>(*h), p1,
                 Boolean(UIPBWord(uipb::kAutoCorrectionMode) == 1));
        HSetState(h, state);
      }
      BodyCall(&WindowBodies::UpdateSettingValue, p1, 0L, 0L, 0L);
      break;
    }
    case CIM_FilmTypeSelect: {
      Handle h = nullptr;
      // The settings are looked up only for a negative, and the selection is handled only while
      // the job's film type is still -1.
      if (negative && SJDBGetUISB(SJDBGetCur(), nullptr, &h) == 1 && h && *h &&
          reinterpret_cast<UISB*>(*h)->s16(uisb::kNegFilmType) == -1)
        BodyCall(&WindowBodies::HandleNegFilmTypeSelection);
      break;
    }
    default: break;
  }
  return 1;
}

SInt16 WM_SJWCommand(SInt16 message, SInt16, long p1, long p2) {
  switch (message) {
    case CIM_JobAdded: {
      BodyCall(&WindowBodies::WMSJWAddRow);
      // The new job is taken to be the last one in the database.
      SJDB_JobSelect(1, SJDBLast());
      break;
    }
    // Every job's thumbnail shows its part of the new overview.
    case CIM_OverviewDone:
      for (SInt32 i = 0; i < SJDBGetTotal(); ++i)
        BodyCall(&WindowBodies::WMSJWCreateJobOverviewThumbnail, long(SJDBNext(SJDBFirst(), SInt16(i))));
      break;
    case CIM_SettingsChanged:
      // A frame moved or resized: its thumbnail shows the overview under it.
      // A film, colour temperature or exposure changed: it shows the job's
      // picture as the preview now does.
      if (p1 & (kCIMFrameChanged | kCIMFilmChanged | kCIMNegativeSettingsEdited))
        BodyCall(&WindowBodies::WMSJWRemakeJobThumbnail, p2 == 0 ? long(SJDBGetCur()) : p2);
      [[fallthrough]];
    case CIM_JobRowChanged:
      // The job is in p2 for CIM_SettingsChanged, where p1 holds flags and a p2 of 0 means the
      // current job; CIM_JobRowChanged has it in p1. So p2 = 7 in the first and p1 = 7 in the
      // second refresh the same cell.
      BodyCall(&WindowBodies::WMSJWUpdateCell, message == CIM_SettingsChanged && p2 == 0 ? long(SJDBGetCur())
                                                : message == CIM_SettingsChanged ? p2 : p1, SInt16(5));
      break;
    case CIM_JobSwitch: BodyCall(&WindowBodies::WMSJWSelectRow, p1); break;
    case CIM_RebuildAll:
      // Rows are rebuilt only while the window is open.
      if (gScanJobWindow && gScanJobWindow->window) BodyCall(&WindowBodies::WMSJWRebuildRows);
      break;
    case CIM_TextAreaOff: BodyCall(&WindowBodies::WMSJWAcceptJobEdit); break;
    case CIM_OverviewBusy:
      if (gScanJobWindow) gScanJobWindow->busyMode = SInt16(p1);
      BodyCall(&WindowBodies::WMSJWUpdateCell, 0L, SInt16(3));
      break;
    case CIM_PrescanBusy:
    case CIM_PrescanBusy2:
      if (gScanJobWindow) gScanJobWindow->busyMode = SInt16(p1);
      // Only a value of 2 makes the buttons inactive; 0 and 1 leave them active.
      BodyCall(&WindowBodies::WMSJWSetButtonsActive, Boolean(p1 != 2));
      break;
    case CIM_MakePrescanThumbnail:
      // The thumbnail has to be made before the cell is updated, or the cell would show the old
      // one.
      BodyCall(&WindowBodies::WMSJWCreateJobPrescanThumbnail, p1);
      BodyCall(&WindowBodies::WMSJWUpdateCell, p1, SInt16(3));
      break;
    case CIM_SetPrescanThumbnail:
      BodyCall(&WindowBodies::WMSJWSetPrescanThumbnail, p1, p2);
      BodyCall(&WindowBodies::WMSJWUpdateCell, p1, SInt16(3));
      break;
    case CIM_ImageTypeChanged:
      // The thumbnail shows the job's new kind at once.
      BodyCall(&WindowBodies::WMSJWRemakeJobThumbnail, p1);
      BodyCall(&WindowBodies::WMSJWUpdateCell, p1, SInt16(2));
      BodyCall(&WindowBodies::WMSJWUpdateCell, p1, SInt16(3));
      break;
    case CIM_RestorePrescanThumbnail: RestorePrescanThumbnail(SJDBJobID(p1)); break;
    default: break;
  }
  return 1;
}

// Every message this window knows ends in the same full redraw, so p1 and p2 are not looked at.
SInt16 WM_IWCommand(SInt16 message, SInt16, long, long) {
  switch (message) {
    // The flush comes before the redraw, so the window is not drawn from scenarios made under the
    // former preferences.
    case CIM_PreferencesApplied: BodyCall(&WindowBodies::T3DU_FlushDropperScenarios); [[fallthrough]];
    case CIM_JobAdded:
    case CIM_SettingsChanged:
    case CIM_JobSwitch:
    case CIM_RebuildAll:
    case CIM_RefreshValues:
    case CIM_SetUIPB:
    case CIM_PreviewImageChanged:
    case CIM_ImageTypeChanged:
    case CIM_DisplayOptionsChanged: BodyCall(&WindowBodies::DrawInfoWindow); break;
    default: break;
  }
  return 1;
}
