// SPDX-License-Identifier: GPL-3.0-or-later
// The overview set-up: the overview frame of the current material on the
// scan bed drawn to scale, standard paper sizes, the ruler unit and four
// overview options. A frame the user changed is handed to the preview as
// the material's pending new frame.
#include "DialogSupport.h"
#include "FamilyLinks.h"
#include "HookTable.h"

#include <glimmerset/HelpManager.h>
#include "OverviewFrameEditor.h"
#include "PrefDialogItems.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreferenceDialogs.h>
#include <glimmerset/OverviewSetupThread.h>

#include <servicore/BufferManager.h>
#include <servicore/EngineCalls.h>
#include <servicore/ErrorAlerts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ModalDialogs.h>
#include <servicore/ProgBar.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceSelection.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <pixelmill/Fill.h>
#include <pixelmill/ScaleBits.h>

#include <utilkit/Units.h>

#include <toolbox/Menus.h>

#include <algorithm>
#include <cstring>
#include <new>

QKvsaHelpMgr gOVSHelpMgr(nullptr, kHelpButtons);

namespace {
namespace overview {

using namespace prefitems;

constexpr SInt16 kOverviewDialog = 1000;
enum : SInt16 {
  kOverviewButton = 3,
  kUnitLabel = 11,
  kQualityBox = 17,
  kHidden18 = 18,
  kHidden19 = 19,
  kRulerButton = 23,
  kStopButton = 24,
  kProgressBar = 25,
  kHiddenInOverview26 = 26,
  kHiddenInOverview27 = 27,
  kAutoBox = 28,
  kAskBox = 29,
  kKeepBox = 30,
  kHelpItem = 31,
};
// The help button's entry in the button help.
constexpr SInt16 kHelpIndex = 6;
constexpr SInt16 kSizeMenu = 1000, kRulerMenu = 1001;
constexpr SInt16 kFirstSizeString = 76;
constexpr SInt16 kUnitStrings[5] = {125, 126, 127, 128, 176};
constexpr SInt16 kBadFrameErr = -1004;
constexpr SInt16 kNoOverviewMemoryErr = -9312;
// The overview of the dialog: its sequence, the buffer the sequence reads
// the bed into, and the engine's resolution capability.
constexpr SQSC_Action kOverviewSetupAction = 130;
constexpr BufferType kOverviewBuffer = FourCC("ovsb");
constexpr EventTimerInterval kFirstTick = 1.0, kTickEvery = 0.2;

// Standard sizes in thousandths of an inch, in the order of strings 76-78.
constexpr struct {
  SInt32 width, height;
} kStandardSizes[3] = {{8500, 11000}, {8264, 11690}, {8500, 14000}};

// Pending new overview frames by material, handed to the preview once.
SInt16 gNewFrame[3] = {0, 0, 0};
LONGRECT gNewOVFrame[3] = {};

struct PSDlgInfo {
  SInt32 bedWidth;
  SInt32 bedHeight;
  SInt16 highQuality;
  SInt16 keep;
  SInt16 automatic;
  SInt16 ask;
  UIPB* uipb;
  ESCANFRAMECAP cap;
  DialogRef dialog;
};

SInt16 MaterialIndex(SInt16 material) { return material < 0 ? 0 : material > 2 ? 2 : material; }

ESCANFRAMECAP ScanFrameCapability() {
  ESCANFRAMECAP cap{};
  SInt16 status = 0;
  if (IsScanner() && SECapAvail(kSECmdScanFrame, 0, std::uintptr_t(&cap), &status) == 1 && status == kSEStatusOK &&
      cap.baseResolution > 0 && cap.right > cap.left && cap.bottom > cap.top)
    return cap;
  return ESCANFRAMECAP{300, 0, 0, 2550, 3507};
}

bool CapabilityOffered(SInt16 code) {
  SInt16 status = 0;
  return IsScanner() && SECapAvail(code, 0, 0, &status) == 1 && status == kSEStatusOK;
}

// Pixels at the capability's resolution in internal units.
SInt32 P(const ESCANFRAMECAP& cap, SInt32 pixels) { return Pixels2InterUnits(UInt32(cap.baseResolution), pixels); }

void UIString(SInt16 index, Str255 out) {
  SInt16 length = 0, found = 0;
  const unsigned char* s = GetUIString(index, 0, &length, &found);
  std::memcpy(out, s, std::size_t(s[0]) + 1);
}

// The standard sizes that fit the bed go in front of the menu's own items.
void BuildPSPopMenu(MenuRef menu, const PSDlgInfo& info) {
  const double w = double(info.bedWidth) / info.cap.baseResolution, h = double(info.bedHeight) / info.cap.baseResolution;
  MenuItemIndex after = 0;
  for (SInt16 i = 0; i < 3; ++i) {
    if (w < 8.5 || h < kStandardSizes[i].height / 1000.0) continue;
    Str255 name{};
    UIString(SInt16(kFirstSizeString + i), name);
    InsertMenuItem(menu, reinterpret_cast<ConstStr255Param>("\x01x"), after);
    SetMenuItemText(menu, MenuItemIndex(after + 1), name);
    EnableMenuItem(menu, MenuItemIndex(after + 1));
    ++after;
  }
}

void SetUnitLabel(DialogRef dialog, SInt16 unit) {
  Str255 name{};
  UIString(kUnitStrings[unit], name);
  SetText(dialog, kUnitLabel, std::string(reinterpret_cast<const char*>(name + 1), name[0]));
}

void ApplyFrame(DialogRef dialog, LONGRECT frame) {
  psw::FrameEditor& e = psw::Editor();
  psw::updatePSWText2Frame(dialog, &e.frame, &frame);
  psw::updatePSWFrame2Text(dialog, &e.frame, &e.units);
}

void FrameSizeChosen(PSDlgInfo* info) {
  DialogRef dialog = info->dialog;
  MenuRef menu = PopupMenu(dialog, psw::kSizePopup);
  if (!menu) return;
  const SInt16 n = SInt16(CountMenuItems(menu)), v = Value(dialog, psw::kSizePopup);
  LONGRECT frame{};
  if (v <= n - 3) {
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(v), text);
    for (SInt16 i = 0; i < 3; ++i) {
      Str255 name{};
      UIString(SInt16(kFirstSizeString + i), name);
      if (std::memcmp(text, name, std::size_t(name[0]) + 1) == 0)
        frame = LONGRECT{0, 0, CalcInterUnits(kStandardSizes[i].width / 1000.0, kUnitInch),
                         CalcInterUnits(kStandardSizes[i].height / 1000.0, kUnitInch)};
    }
  } else if (v == n - 1) {
    const ESCANFRAMECAP& c = info->cap;
    frame = LONGRECT{P(c, c.left), P(c, c.top), P(c, c.right + 1), P(c, c.bottom + 1)};
  } else {
    return;
  }
  psw::Editor().touched = psw::kTouched;
  ApplyFrame(dialog, frame);
}

void handleRulerButtonClick(PSDlgInfo* info) {
  DialogRef dialog = info->dialog;
  SInt16 item = 0;
  if (ControlRef c = Control(dialog, kRulerButton))
    GetControlData(c, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item, nullptr);
  if (item < 1 || item > 6) return;
  const SInt16 unit = item == 6 ? SInt16(-1) : SInt16(item - 1);
  if (unit != info->uipb->s16(uipb::kRulerUnit)) {
    info->uipb->setS16(uipb::kRulerUnit, unit);
    CIMEvent(179, 1, 1, unit);
    for (SInt16 ruler : {SInt16(psw::kVRuler), SInt16(psw::kHRuler)})
      if (ControlRef c = Control(dialog, ruler)) Draw1Control(c);
    SetUnitLabel(dialog, psw::DisplayUnit(info->uipb));
  }
  psw::updatePSWEditBoxes(dialog, &psw::Editor().units);
}

// The frame must lie on the bed and have a size; the first box at fault,
// or 0.
SInt16 FrameFault(const PSDlgInfo& info, const LONGRECT& f) {
  const ESCANFRAMECAP& c = info.cap;
  auto inH = [&](SInt32 x) { return x >= P(c, c.left) && x <= P(c, c.right + 1); };
  auto inV = [&](SInt32 y) { return y >= P(c, c.top) && y <= P(c, c.bottom + 1); };
  const SInt32 w = f.right - f.left, h = f.bottom - f.top;
  const bool widthOK = w > 0 && w <= P(c, info.bedWidth), heightOK = h > 0 && h <= P(c, info.bedHeight);
  if (!inH(f.left)) return psw::kLeftBox;
  if (!inV(f.top)) return psw::kTopBox;
  if (!inH(f.right) || !widthOK) return psw::kWidthBox;
  if (!inV(f.bottom) || !heightOK) return psw::kHeightBox;
  return 0;
}

void StoreChecks(const PSDlgInfo& info) {
  UIPB* pb = info.uipb;
  auto bit16 = [&](std::size_t at, UInt16 mask, SInt16 on) {
    pb->set16(at, on ? UInt16(pb->u16(at) | mask) : UInt16(pb->u16(at) & ~mask));
  };
  bit16(uipb::kPrescanFlags, 0x1, info.keep);
  bit16(uipb::kPreviewMode, 0x1, info.highQuality);
  UInt32 flags = pb->u32(uipb::kPrefFlags) & ~0x30u;
  if (info.automatic) flags |= 0x10;
  if (info.ask) flags |= 0x20;
  pb->set32(uipb::kPrefFlags, flags);
}

bool TryOK(PSDlgInfo* info) {
  DialogRef dialog = info->dialog;
  StoreChecks(*info);
  // The boxes as typed are the frame, whether or not a tick took them yet.
  psw::EditorTick(dialog);
  const LONGRECT frame = psw::Editor().units;
  if (const SInt16 box = FrameFault(*info, frame)) {
    psw::drawPSWFrameRect(GetDialogWindow(dialog), psw::Editor().frame, 0);
    ErrorMessage(FourCC("PSD2"), 1, 1, kBadFrameErr, 0);
    SelectAll(dialog, box);
    return false;
  }
  const SInt16 m = MaterialIndex(info->uipb->s16(uipb::kMaterial));
  if (psw::Editor().touched != psw::kUntouched) {
    gNewOVFrame[m] = frame;
    gNewFrame[m] = 1;
  }
  info->uipb->setS16(96, Value(dialog, psw::kSizePopup));
  LONGRECT pending{};
  if (PSDlgGetNewOVFrame(&pending, m)) info->uipb->setRect(UIPB::previewFrameAt(m), pending);
  return true;
}

// ---- The dialog's own overview ---------------------------------------------

// The sequence and its buffers, kept from one overview to the next until
// the dialog closes.
ModuleTableHdl gHMT = nullptr;
BufferListRef gBufRef = nullptr;
// The running overview thread; the thread clears it when it is done.
long gOverviewThread = 0;
SInt16 gOverviewResult = 0;

// The overview's progress shown in the dialog itself: the bar and the stop
// button take the place of items 26 and 27 while it runs.
class T3_OSDlgProgBar : public ProgBarFaceless {
 public:
  explicit T3_OSDlgProgBar(DialogRef dialog) : dialog_(dialog) {}
  UInt32 update(UInt32 weight, LONGRECT* rect, IMAGEBUF* image) override {
    fProcessedWeight = std::min(fProcessedWeight + weight, fTotalWeight);
    drawProgressBar(fProcessedWeight, fTotalWeight, rect, image);
    MThreadYieldCPU();
    return fProcessedWeight;
  }
  OSErr openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param, ConstStr255Param) override {
    HideDialogItem(dialog_, kHiddenInOverview26);
    HideDialogItem(dialog_, kHiddenInOverview27);
    SetIndeterminate(true);
    SetValue(dialog_, kProgressBar, 0);
    ShowDialogItem(dialog_, kProgressBar);
    Enable(dialog_, kStopButton, false);
    ShowDialogItem(dialog_, kStopButton);
    return 0;
  }
  OSErr closeDialog() override {
    HideDialogItem(dialog_, kStopButton);
    HideDialogItem(dialog_, kProgressBar);
    ShowDialogItem(dialog_, kOverviewButton);
    ShowDialogItem(dialog_, kHiddenInOverview26);
    ShowDialogItem(dialog_, kHiddenInOverview27);
    return 0;
  }
  void setFloaterStuff(SInt16) override {}
  void unsetFloaterStuff() override {}
  OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT*, IMAGEBUF*) override {
    const SInt32 percent = total ? SInt32(std::min<UInt64>(UInt64(done) * 100 / total, 100)) : 0;
    if (indeterminate_) {
      SetIndeterminate(false);
      SetValue(dialog_, kProgressBar, 0);
      HideDialogItem(dialog_, kOverviewButton);
      Enable(dialog_, kStopButton, true);
    }
    SetValue(dialog_, kProgressBar, SInt16(percent));
    return 0;
  }

 private:
  void SetIndeterminate(bool on) {
    indeterminate_ = on;
    const Boolean value = on;
    if (ControlRef bar = Control(dialog_, kProgressBar))
      SetControlData(bar, kControlEntireControl, kControlProgressBarIndeterminateTag, sizeof value, &value);
  }
  DialogRef dialog_;
  bool indeterminate_ = true;
};

void termOverviewImage() {
  if (gHMT) {
    SQUTILUnsetUpBuffers(gHMT);
    SSEQ::disposeSequence(gHMT);
  }
  if (gBufRef) BUFMFreeBuffers(gBufRef);
  gHMT = nullptr;
  gBufRef = nullptr;
  psw::Editor().overview = 0;
}

// The pane too: events are handled while the overview runs, and a drag on
// the frame would change it under the scan.
constexpr SInt16 kOffDuringOverview[] = {
    kStdOkItemIndex, kStdCancelItemIndex, kOverviewButton, psw::kSizePopup, psw::kLeftBox, psw::kTopBox,
    psw::kWidthBox,  psw::kHeightBox,     kQualityBox,     kRulerButton,    kAutoBox,      kAskBox,
    kKeepBox,        psw::kPane};

void OverviewFailed(bool tell) {
  SysBeep(10);
  InitCursor();
  if (tell) ErrorMessage(FourCC("PSW0"), 0, 1, kNoOverviewMemoryErr, 0);
}

// The scanned bed, as the sequence laid it out in its buffer, scaled into
// the pane's display image at the frame's place.
void TakeOverviewImage(const LONGRECT& frame) {
  psw::FrameEditor& e = psw::Editor();
  BufferRef node = BUFMGetBufferHandle(gBufRef, kOverviewBuffer);
  long refCon = 0;
  const auto* layout =
      node && BUFMGetBufferRefCon(node, &refCon) == 0 ? reinterpret_cast<const BufferLayoutRec*>(refCon) : nullptr;
  if (!layout || layout->width <= 0 || layout->height <= 0 || !e.buf.planes[0]) return;
  Ptr base = BUFMLock(node);
  if (!base) return;
  IMAGEBUF scanned{24, kIBFormatcrgb, layout->rowBytes, layout->width, layout->height, {base}, {}};
  const LONGRECT all{0, 0, e.buf.width, e.buf.height};
  IP2_IPFillBuffer(255, 255, 255, 0, &e.buf, &all);
  LONGRECT place{InterUnits2Pixels(e.resolution, frame.left), InterUnits2Pixels(e.resolution, frame.top),
                 InterUnits2Pixels(e.resolution, frame.right), InterUnits2Pixels(e.resolution, frame.bottom)};
  place.right = std::min(place.right, e.buf.width);
  place.bottom = std::min(place.bottom, e.buf.height);
  if (place.right > place.left && place.bottom > place.top && IPScaleBits(&scanned, &e.buf, nullptr, &place))
    e.overview = 1;
  BUFMUnlock(node);
}

// Runs the overview on a cooperative thread and waits for it, the controls
// idling meanwhile.
void GetPSWPrescanImage(PSDlgInfo* info) {
  UIPB* pb = info->uipb;
  psw::FrameEditor& e = psw::Editor();
  const SInt16 material = MaterialIndex(pb->s16(uipb::kMaterial)), model = GetCurrentModelCode();
  LONGRECT frame{};
  GetDefaultPreviewFrame(&frame, material);
  UInt16 res = e.resolution;
  const Rect pane{0, 0, SInt16(e.area.bottom - e.area.top), SInt16(e.area.right - e.area.left)};
  CallHook(GetFamilyLinks().PRVMAdjustPreviewFrame, &res, &frame, &pane);
  if (IsScanner()) res = UInt16(SEMAdjustValue(kSECmdResolution, res));
  const SInt32 w = InterUnits2Pixels(res, frame.right - frame.left), h = InterUnits2Pixels(res, frame.bottom - frame.top);
  if (res == 0 || w <= 0 || h <= 0) return;
  const long bufferSize = long((w + 3) / 4) * h * 16;
  if (!gHMT) gHMT = SSEQ::getSequence(SInt16(SQID_GetSpecialID(kOverviewSetupAction)));
  if (!gHMT) return;
  if (!gBufRef) gBufRef = BUFMAllocateBuffers(gHMT, bufferSize / 4, 0, 0, 1);
  if (!gBufRef) {
    OverviewFailed(false);
    return;
  }
  if (SQUTILSetUpBuffers(gHMT, 8) != 0) {
    termOverviewImage();
    OverviewFailed(true);
    return;
  }
  Handle settings = NewUISBHandleClear();
  if (!settings) {
    termOverviewImage();
    OverviewFailed(true);
    return;
  }
  UISB* s = reinterpret_cast<UISB*>(*settings);
  GetDefaultUISB(s, model, material);
  s->setS16(uisb::kDCRSwitch, 1);
  s->setRect(uisb::kScanFrame, frame);
  s->set32(uisb::kResolution, res);
  s->setS32(uisb::kOutputWidth, frame.right - frame.left);
  s->setS32(uisb::kOutputHeight, frame.bottom - frame.top);
  s->setS16(uisb::kImageType, CallHook(GetFamilyLinks().PRVMGetPrescanType, static_cast<const UISB*>(s), static_cast<const UIPB*>(pb)));
  SInt16 source = 0;
  if (Policy_ScanFrom(s, pb, &source) == 1) pb->setS16(uipb::kMediaCode, source);
  auto* progress = new (std::nothrow) T3_OSDlgProgBar(info->dialog);
  auto* thread = new (std::nothrow) MOverviewSetupThread();
  bool started = false;
  if (progress && thread) {
    thread->fBufferRef = long(gBufRef);
    thread->fSequenceID = SInt16(SQID_GetSpecialID(kOverviewSetupAction));
    thread->fSettings = reinterpret_cast<UISB**>(settings);
    thread->fPrefs = pb;
    thread->fModel = model;
    gOverviewThread = long(thread);
    gOverviewResult = 0;
    // The bar is up before the thread starts: the thread may run to its
    // end, and delete the progress object, before the start returns.
    progress->openDialog(0, nullptr, nullptr, nullptr, nullptr);
    started = thread->makeThread(GetFamilyLinks().OverviewSetupThreadEntry, long(progress), &gOverviewThread, &gOverviewResult) == 0;
    if (!started) progress->closeDialog();
  }
  if (started) {
    WindowRef window = GetDialogWindow(info->dialog);
    while (gOverviewThread) {
      MThreadYieldCPU();
      IdleControls(window);
      // Events go on being handled, so a click on the stop button reaches
      // the dialog's handler while the thread runs.
      EventRef event = nullptr;
      if (ReceiveNextEvent(0, nullptr, kEventDurationNoWait, true, &event) == noErr) {
        SendEventToEventTarget(event, GetEventDispatcherTarget());
        ReleaseEvent(event);
      }
    }
    if (gOverviewResult == 1) TakeOverviewImage(frame);
  } else {
    gOverviewThread = 0;
    delete thread;
    delete progress;
    OverviewFailed(false);
  }
  DisposeUISBHandle(settings, kAllBlocksMask);
  // A stopped overview is no failure: the pane keeps what it showed and
  // the sequence and its buffers stay for the next overview.
  if (gOverviewResult != 1 && gOverviewResult != kSSEQUserStopErr) termOverviewImage();
}

// The user's stop: the running thread's progress object is asked to abort;
// the sequence sees it at its next progress report and ends the scan.
void StopOverview(DialogRef dialog) {
  // The word holds the thread object made for the overview.
  auto* thread = reinterpret_cast<MOverviewSetupThread*>(gOverviewThread);
  if (!thread || !thread->fProgress) return;
  thread->fProgress->setAbort();
  Enable(dialog, kStopButton, false);
}

void DoOverView(PSDlgInfo* info) {
  DialogRef dialog = info->dialog;
  WindowRef window = GetDialogWindow(dialog);
  psw::FrameEditor& e = psw::Editor();
  psw::drawPSWFrameRect(window, e.frame, 0);
  for (SInt16 item : kOffDuringOverview) Enable(dialog, item, false);
  GetPSWPrescanImage(info);
  for (SInt16 item : kOffDuringOverview) Enable(dialog, item, true);
  Enable(dialog, kQualityBox, CapabilityOffered(kSECmdScanQuality));
  if (ControlRef pane = Control(dialog, psw::kPane)) Draw1Control(pane);
  psw::drawPSWFrameRect(window, e.frame, 1);
}

OSStatus OVSDlg_EventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* info = static_cast<PSDlgInfo*>(data);
  DialogRef dialog = info->dialog;
  switch (CommandOf(event)) {
    case kQualityBox: info->highQuality = MDUToggleCheckBox(dialog, kQualityBox); break;
    case kAutoBox: info->automatic = MDUToggleCheckBox(dialog, kAutoBox); break;
    case kAskBox: info->ask = MDUToggleCheckBox(dialog, kAskBox); break;
    case kKeepBox: info->keep = MDUToggleCheckBox(dialog, kKeepBox); break;
    case psw::kSizePopup: FrameSizeChosen(info); break;
    case kRulerButton: handleRulerButtonClick(info); break;
    case kStdCancelItemIndex: QuitAppModalLoopForWindow(GetDialogWindow(dialog)); break;
    case kStdOkItemIndex:
      if (TryOK(info)) QuitAppModalLoopForWindow(GetDialogWindow(dialog));
      break;
    case kHelpItem: gOVSHelpMgr.doBtnHelp(kHelpIndex, 0); break;
    case kOverviewButton: DoOverView(info); break;
    case kStopButton: StopOverview(dialog); break;
    default: break;
  }
  return eventNotHandledErr;
}

void OVSDlgIdleEventUPP(EventLoopTimerRef, void* data) {
  MThreadYieldCPU();
  // While an overview runs the frame and its boxes are not to be edited.
  if (!gOverviewThread) psw::EditorTick(static_cast<PSDlgInfo*>(data)->dialog);
}

void InitPSDlg(PSDlgInfo* info) {
  DialogRef dialog = info->dialog;
  UIPB* pb = info->uipb;
  SetUnitLabel(dialog, psw::DisplayUnit(pb));
  FollowMenuCount(dialog, psw::kSizePopup);
  MenuRef menu = PopupMenu(dialog, psw::kSizePopup);
  const SInt16 n = menu ? SInt16(CountMenuItems(menu)) : 0;
  SInt16 stored = pb->s16(96);
  if (stored == n - 2) stored = n;
  if (stored <= 0 || stored > n) stored = SInt16(n - 1);
  SetValue(dialog, psw::kSizePopup, stored);
  SetValue(dialog, kKeepBox, info->keep);
  SetValue(dialog, kQualityBox, info->highQuality);
  SetValue(dialog, kAutoBox, info->automatic);
  SetValue(dialog, kAskBox, info->ask);
  psw::updatePSWEditBoxes(dialog, &psw::Editor().units);
}

void RunOverviewSetup(UIPB* pb) {
  if (!pb) {
    ErrorMessage(FourCC("PSD0"), 0, 1, kMissingPartErr, 0);
    return;
  }
  PSDlgInfo info{};
  info.uipb = pb;
  info.cap = ScanFrameCapability();
  info.bedWidth = info.cap.right - info.cap.left + 1;
  info.bedHeight = info.cap.bottom - info.cap.top + 1;
  DialogResourceScope file(CFSTR("T3_DLGPSdlg"));
  info.dialog = file.IsOpen() ? NewFrameworkDialog(kOverviewDialog) : nullptr;
  if (!info.dialog) {
    ErrorMessage(FourCC("PSD1"), 0, 1, kMissingPartErr, 0);
    return;
  }
  DialogRef dialog = info.dialog;
  WindowRef window = GetDialogWindow(dialog);
  SetPortWindowPort(window);
  const SInt16 m = MaterialIndex(pb->s16(uipb::kMaterial));
  LONGRECT frame = pb->rect(UIPB::previewFrameAt(m));
  if (gNewFrame[m]) frame = gNewOVFrame[m];
  else if (frame.left < 0) GetDefaultPreviewFrame(&frame, m);
  // The frame counts as the user's only once changed in this opening.
  psw::termPSW();
  psw::FrameEditor& e = psw::Editor();
  e.dialog = dialog;
  e.uipb = pb;
  e.resolution = psw::calcPSWResolution(dialog, &info.cap);
  psw::setupPSWDisplayArea(dialog, &info.cap, &e.area);
  psw::setupPSWFrame(&frame);
  psw::setupPSWCoord();
  psw::InstallEditorPanes(dialog);
  SetUpHelpButton(dialog, kHelpItem, gOVSHelpMgr, kHelpIndex);
  // The menu is loaded anew at every opening, so the sizes go in each time.
  if (MenuRef menu = PopupMenu(dialog, psw::kSizePopup)) BuildPSPopMenu(menu, info);
  Enable(dialog, kQualityBox, CapabilityOffered(kSECmdScanQuality));
  HideDialogItem(dialog, kHidden18);
  HideDialogItem(dialog, kHidden19);
  HideDialogItem(dialog, kStopButton);
  HideDialogItem(dialog, kProgressBar);
  info.keep = (pb->u16(uipb::kPrescanFlags) & 0x1) ? 1 : 0;
  info.highQuality = (pb->u16(uipb::kPreviewMode) & 0x1) ? 1 : 0;
  info.automatic = (pb->u32(uipb::kPrefFlags) & 0x10) ? 1 : 0;
  info.ask = (pb->u32(uipb::kPrefFlags) & 0x20) ? 1 : 0;
  const SInt16 unitAtOpening = pb->s16(uipb::kRulerUnit);
  if (unitAtOpening == -1) pb->setS16(uipb::kRulerUnit, 0);
  CIMEvent(179, 1, 1, pb->s16(uipb::kRulerUnit));
  if (ControlRef ruler = Control(dialog, kRulerButton)) {
    const SInt16 menuValue = SInt16(pb->s16(uipb::kRulerUnit) + 1);
    SetControlData(ruler, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof menuValue, &menuValue);
  }
  SetDialogDefaultItem(dialog, kStdOkItemIndex);
  SetDialogCancelItem(dialog, kStdCancelItemIndex);
  InitPSDlg(&info);
  SetItemCommands(dialog, {kStdOkItemIndex, kStdCancelItemIndex, kOverviewButton, kQualityBox, kAutoBox, kAskBox,
                           kKeepBox, psw::kSizePopup, kRulerButton, kStopButton});
  EventLoopTimerRef timer = nullptr;
  InstallEventLoopTimer(GetMainEventLoop(), kFirstTick, kTickEvery, OVSDlgIdleEventUPP, &info, &timer);
  RunDialogModally(dialog, OVSDlg_EventHandler, &info);
  if (timer) RemoveEventLoopTimer(timer);
  psw::drawPSWFrameRect(window, e.frame, 0);
  termOverviewImage();
  psw::termPSW();
  DisposeDialog(dialog);
  DisposeMenus({kSizeMenu, kRulerMenu});
  if (unitAtOpening == -1 && pb->s16(uipb::kRulerUnit) == 0) {
    pb->setS16(uipb::kRulerUnit, -1);
    CIMEvent(179, 1, 1, -1);
  }
}

}  // namespace overview
}  // namespace

SInt16 PSDlgGetNewOVFrame(LONGRECT* out, SInt16 material) {
  const SInt16 m = overview::MaterialIndex(material);
  if (!out || !overview::gNewFrame[m]) return 0;
  *out = overview::gNewOVFrame[m];
  overview::gNewFrame[m] = 0;
  return 1;
}

void PSDialog(UIPB* uipb) { overview::RunOverviewSetup(uipb); }
