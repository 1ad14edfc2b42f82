// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner warm-up: selects the source of the material, switches the
// lamp on when it is off and counts the seconds down in a dialog until the
// lamp is ready; the automatic lamp-off waits meanwhile.
#include "DialogSupport.h"

#include <glimmerset/ScannerDialogs.h>

#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/UIPB.h>

#include <cstdio>
#include <cstring>

namespace {

constexpr SInt16 kWarmUpDialog = 3600;
enum : SInt16 { kIgnoreItem = 1, kCancelItem = 2, kCountDownItem = 4 };
enum : SInt16 { kLampReady = 5, kLampWarming = 3, kLampOn = 1 };
constexpr SInt16 kNearlyReadySeconds = 2;
constexpr UInt32 kQueryTicks = 60;
constexpr UInt16 kTransparencyBit = 0x4;
constexpr UInt32 kNoIgnoreFlag = 0x1;

// The count-down: item 4's handle and rectangle and the seconds left.
struct WarmUpData {
  Handle countDown = nullptr;
  Rect box{};
  SInt16 remaining = 0;
};
WarmUpData gWarmUpData;
UInt32 startTicks = 0;  // the timer's last lamp query

struct WarmUpLoop {
  DialogRef dialog;
  UInt8 result;
};

// The lamp's state and seconds; the engine's status.
SInt16 ReadLamp(std::uint16_t words[2]) {
  SInt16 status = 0;
  SEGet(kSECmdLampControl, 0, SEData(words), &status);
  return status;
}

// A lamp ready, or warming with a moment left, is not waited for.
bool NothingToWaitFor(const std::uint16_t lamp[2]) {
  return lamp[0] == kLampReady || (lamp[0] == kLampWarming && SInt16(lamp[1]) <= kNearlyReadySeconds);
}

void ShowRemaining() {
  const SInt16 seconds = gWarmUpData.remaining < 0 ? SInt16(0) : gWarmUpData.remaining;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
  Str255 p{};
  p[0] = UInt8(std::strlen(text));
  std::memcpy(p + 1, text, p[0]);
  if (gWarmUpData.countDown) SetDialogItemText(gWarmUpData.countDown, p);
}

void SelectSourceOfMaterial(SInt16 material) {
  UInt16 offered = 0;
  SInt16 status = 0;
  SECapAvail(kSECmdSource, 0, SEData(&offered), &status);
  if (status != kSEStatusOK) return;
  std::uintptr_t source = 1;
  if (material == 1 && (offered & kTransparencyBit)) source = 4;
  if (material == 2 && (offered & kTransparencyBit)) source = 260;
  SESet(kSECmdSource, source, 0, &status);
}

void SetAutoLampOff(std::uint16_t on, std::uint16_t seconds) {
  std::uint16_t words[2] = {on, seconds};
  SInt16 status = 0;
  SESet(kSECmdAutoLamp, SEData(words), 0, &status);
}

// About once a second the lamp is asked again; the dialog ends when no
// time is left.
void WarmUpDlgIdleEvent(EventLoopTimerRef, void* data) {
  auto* loop = static_cast<WarmUpLoop*>(data);
  const UInt32 now = TickCount();
  if (now > startTicks + kQueryTicks) {
    std::uint16_t lamp[2] = {};
    ReadLamp(lamp);
    gWarmUpData.remaining = SInt16(lamp[1]);
    ShowRemaining();
    InvalWindowRect(GetDialogWindow(loop->dialog), &gWarmUpData.box);
    startTicks = now;
  }
  if (gWarmUpData.remaining <= 0) {
    loop->result = 1;
    QuitAppModalLoopForWindow(GetDialogWindow(loop->dialog));
  }
}

OSStatus SWUDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* loop = static_cast<WarmUpLoop*>(data);
  const UInt32 command = CommandOf(event);
  if (command != UInt32(kIgnoreItem) && command != UInt32(kCancelItem)) return eventNotHandledErr;
  loop->result = command == UInt32(kIgnoreItem) ? 1 : 0;
  QuitAppModalLoopForWindow(GetDialogWindow(loop->dialog));
  return noErr;
}

// Only Cancel is offered: it moves to the middle of the window.
void CentreCancel(DialogRef dialog) {
  HideDialogItem(dialog, kIgnoreItem);
  ControlRef cancel = nullptr;
  if (GetDialogItemAsControl(dialog, kCancelItem, &cancel) != noErr) return;
  Rect button{}, window{};
  GetControlBounds(cancel, &button);
  GetPortBounds(GetDialogPort(dialog), &window);
  const SInt16 left = SInt16(window.left + (window.right - window.left - (button.right - button.left)) / 2);
  MoveControl(cancel, left, button.top);
  GetControlBounds(cancel, &button);
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, kCancelItem, &type, &handle, &box);
  SetDialogItem(dialog, kCancelItem, type, handle, &button);
}

UInt8 RunCountDown(UIPB* uipb) {
  DialogResourceScope file(CFSTR("T3_DLGScannerWarmupDlg"));
  WarmUpLoop loop{file.IsOpen() ? NewFrameworkDialog(kWarmUpDialog) : nullptr, 1};
  if (!loop.dialog) return 1;  // nothing to wait in: the scan goes on
  SetPortWindowPort(GetDialogWindow(loop.dialog));
  InitCursor();
  std::uint16_t lamp[2] = {};
  ReadLamp(lamp);
  gWarmUpData.remaining = SInt16(lamp[1]);
  DialogItemType type = 0;
  GetDialogItem(loop.dialog, kCountDownItem, &type, &gWarmUpData.countDown, &gWarmUpData.box);
  ShowRemaining();
  if (uipb->u32(uipb::kWarmUpWord) & kNoIgnoreFlag)
    CentreCancel(loop.dialog);
  else
    SetDialogDefaultItem(loop.dialog, kIgnoreItem);
  // Escape cancels, as in every other dialog with a Cancel button.
  SetDialogCancelItem(loop.dialog, kCancelItem);
  SetItemCommands(loop.dialog, {kIgnoreItem, kCancelItem});
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), kEventDurationSecond, 0.2 * kEventDurationSecond, WarmUpDlgIdleEvent,
                        &loop, &timer);
  RunDialogModally(loop.dialog, SWUDlg_EventHandler, &loop);
  if (timer) RemoveEventLoopTimer(timer);
  gWarmUpData = WarmUpData{};
  DisposeDialog(loop.dialog);
  return loop.result;
}

}  // namespace

SInt16 DoScannerWarmUpDialog(UIPB* uipb) {
  if (!uipb) return 1;
  SInt16 status = 0;
  std::uint16_t offered[6] = {};
  SECapAvail(kSECmdLampControl, 0, SEData(offered), &status);
  if (status != kSEStatusOK) return 1;
  SelectSourceOfMaterial(uipb->s16(uipb::kMaterial));
  std::uint16_t lamp[2] = {};
  if (ReadLamp(lamp) != kSEStatusOK) return 1;
  gWarmUpData.remaining = SInt16(lamp[1]);
  if (NothingToWaitFor(lamp)) return 1;
  if (lamp[0] != kLampWarming) {
    std::uint16_t on[3] = {kLampOn, std::uint16_t(uipb->s16(uipb::kCap131Word)), 0};
    if (on[1] == 0) {
      SEGetDefault(kSECmdLampControl, 0, SEData(on), &status);
      on[0] = kLampOn;
    }
    SESet(kSECmdLampControl, SEData(on), 0, &status);
    // A lamp that was lit already (for the other source, as at the first
    // scan of a run on film) is warm at once: no count-down to show.
    if (ReadLamp(lamp) == kSEStatusOK && NothingToWaitFor(lamp)) return 1;
  }
  SetAutoLampOff(0, 1);
  const UInt8 result = RunCountDown(uipb);
  SetAutoLampOff(std::uint16_t(uipb->s16(uipb::kLampSetting)), std::uint16_t(uipb->s16(uipb::kLampTime)));
  return result;
}
