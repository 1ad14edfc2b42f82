// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window's set-up, layout, drawing and status area.
#include <glimmerset/PreviewWindow.h>

#include "PreviewWindowParts.h"
#include "PreviewWindowRecord.h"
#include "WindowLinks.h"

#include <glimmerset/MessageBus.h>
#include <glimmerset/PreviewAutoFocus.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/PreviewCommands.h>
#include <glimmerset/FrameworkIcons.h>
#include <glimmerset/PreviewDisplay.h>
#include <glimmerset/PreviewFrameEdit.h>
#include <glimmerset/PreviewFrames.h>
#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewHooks.h>
#include <glimmerset/PreviewManager.h>
#include <glimmerset/PreviewRuns.h>
#include <glimmerset/PreviewMarkers.h>
#include <glimmerset/PreviewPrescan.h>
#include <glimmerset/PreviewThreads.h>
#include <glimmerset/PreviewMenus.h>
#include <glimmerset/UIRegistry.h>
#include <glimmerset/PreviewViewMenu.h>
#include <glimmerset/WindowBodies.h>

#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/UIPB.h>
#include <servicore/UIStrings.h>

#include <widgetry/Rulers.h>
#include <widgetry/WindowMenuBar.h>

#include <toolbox/Appearance.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Menus.h>
#include <toolbox/Resources.h>
#include <toolbox/Resources.h>

#include <cstdio>
#include <iterator>
#include <cstring>
#include <new>

// Builds the preview window's controls, lays them out, draws what surrounds the image and shows
// the progress of runs. WMPWGetRect is the base: placing, erasing and drawing take a part's
// rectangle from it, worked out from the port's present size. PreviewWindowBodies hands out the
// entry points, and its InitPreviewWindow entry fills the shared record before it installs the
// hooks through which the preview engine calls back. A notice, the tool's name and the progress
// text share one status area, and statusMode decides which of them may draw there.
PreviewWindowRecord* gPreviewWindow = nullptr;

// InitPreviewWindow sets this and gPWZoomLevel to the same value.
SInt16 gPWPreZoomLevel = 1;
UInt8 gPWEraseAlready = 0;

namespace pw_window {

constexpr ResType kRectType = FourCC("RECT");
constexpr SInt16 kMenuBarID = 16130;
constexpr SInt16 kToolNames = 18010;
constexpr SInt16 kRulerMenu = 18004;
constexpr SInt16 kUIStringDpi = 153;
constexpr UInt32 kMenuBarFlags = 0x603;
constexpr RGBColor kBlack{0, 0, 0};
constexpr RGBColor kReadoutGrey{0xAFC8, 0xAFC8, 0xAFC8};

// Material 0 reads its setting from kPreviewDisplay1, other materials read theirs from
// kPreviewDisplay2.
bool AutoFocusEnabled() {
  return PWPrefWord(PWPrefWord(uipb::kMaterial) == 0 ? uipb::kPreviewDisplay1 : uipb::kPreviewDisplay2) != 0;
}

constexpr SInt16 kLogoIcon = 18021;

// The tool buttons' icon files and types; the last three are the focus
// tool's.
struct ToolIcon {
  const char* file;
  OSType type;
};
constexpr ToolIcon kToolIcons[] = {
    {"PW_Tools_Marquee.icns", FourCC("mqe1")},   {"PW_Tools_MarqueeDown.icns", FourCC("mqe2")},
    {"PW_Tools_Zoom.icns", FourCC("zom1")},      {"PW_Tools_ZoomDown.icns", FourCC("zom2")},
    {"PW_Tools_Move.icns", FourCC("mov1")},      {"PW_Tools_MoveDown.icns", FourCC("mov2")},
    {"PW_Tools_Dropper.icns", FourCC("drp1")},   {"PW_Tools_DropperDown.icns", FourCC("drp2")},
    {"PW_Tools_AFFrame.icns", FourCC("afc1")},   {"PW_Tools_AFFrameDown.icns", FourCC("afc2")},
    {"PW_Tools_AFFrameDisabled.icns", FourCC("afc3")},
};
// Entries 0 to 7 are four tools with two icons each. WMPWInitIcons stops here on models without
// focusing.
constexpr std::size_t kFirstFocusIcon = 8;
// Runs parallel to kToolIcons. A null entry was not registered, and WMPWTermIcons skips it.
IconRef gToolIcons[std::size(kToolIcons)] = {};

// The icon a tool's button shows: the focus tool's disabled one while
// focusing is off for the material.
OSType ToolIconType(SInt16 tool, bool pressed) {
  switch (tool) {
    case kPWToolFrame: return FourCC(pressed ? "mqe2" : "mqe1");
    case kPWToolZoom: return FourCC(pressed ? "zom2" : "zom1");
    case kPWToolMove: return FourCC(pressed ? "mov2" : "mov1");
    case kPWToolDropper: return FourCC(pressed ? "drp2" : "drp1");
    // Disabled wins over pressed: with focusing off a pressed focus tool still gets afc3.
    case kPWToolAutoFocus: return FourCC(!AutoFocusEnabled() ? "afc3" : pressed ? "afc2" : "afc1");
    default: return 0;
  }
}

// The window owns the new control, so the code here does not dispose of it. Without a window the
// result is null.
ControlRef NewFromResource(SInt16 id) { return PWRec() ? GetNewControl(id, gPreviewWindow->window) : nullptr; }

// The title is turned into a Pascal string, whose length byte allows at most 255 characters.
ControlRef NewSmallBevel(SInt16 part, const char* title, bool active) {
  Rect r{};
  WMPWGetRect(&r, part);
  Str255 t{};
  t[0] = UInt8(std::strlen(title));
  std::memcpy(t + 1, title, t[0]);
  ControlRef c = NewControl(gPreviewWindow->window, &r, t, true, 0, 0, 0, kControlBevelButtonSmallBevelProc, 0);
  if (c && !active) {
    DeactivateControl(c);
    // Asks for an update of the button's place, so that its dimmed look is drawn.
    InvalWindowRect(gPreviewWindow->window, &r);
  }
  return c;
}

// The progress bar inside the status area, short enough to leave room for
// its text.
void PlaceProgressBar() {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw->progressBar) return;
  Rect r{};
  WMPWGetRect(&r, kPWPartStatus);
  r.left = SInt16(r.left + 5);
  // Keeps 355 pixels free for the text on models with focusing, 255 on others.
  r.right = SInt16(r.right - (PWAutoFocusModel() ? 355 : 255));
  // Centres the bar, with its top 2 pixels lower: in an area 30 high d is 7, so the bar starts 9
  // below the top, ends 7 above the bottom and is 14 high.
  const SInt16 d = SInt16((r.bottom - r.top - 16) / 2);
  r.top = SInt16(r.top + d + 2);
  r.bottom = SInt16(r.bottom - d);
  MoveControl(pw->progressBar, r.left, r.top);
  SizeControl(pw->progressBar, SInt16(r.right - r.left), SInt16(r.bottom - r.top));
}

void PlaceRulerButton() {
  ControlRef b = gPreviewWindow->rulerPopup;
  if (!b) return;
  Rect cell{}, own{};
  WMPWGetRect(&cell, kPWPartRulerUnitCell);
  // The button keeps its own size and is just moved: one 16 wide in a cell 20 wide starts 2 pixels
  // in.
  GetControlBounds(b, &own);
  MoveControl(b, SInt16(cell.left + (cell.right - cell.left - (own.right - own.left)) / 2),
              SInt16(cell.top + (cell.bottom - cell.top - (own.bottom - own.top)) / 2));
}

// A control that was not made is passed over, so callers need not test for it.
void PlaceAt(ControlRef c, SInt16 part) {
  if (!c) return;
  Rect r{};
  WMPWGetRect(&r, part);
  SetControlBounds(c, &r);
}

// Places the controls that follow the window's right and bottom edges for
// the port's size (at set-up and after the window was resized).
void LayOutControls() {
  PreviewWindowRecord* pw = gPreviewWindow;
  const Rect bounds = PWPortBounds();
  // Each redraw calls this, so an unchanged size returns at once. Comparing bytes works because a
  // Rect is four 16-bit numbers with no padding between them.
  if (std::memcmp(&bounds, &pw->laidOutFor, sizeof bounds) == 0) return;
  pw->laidOutFor = bounds;
  PlaceAt(pw->verticalBar, kPWPartVerticalBar);
  PlaceAt(pw->horizontalBar, kPWPartHorizontalBar);
  PlaceAt(pw->flashButton, kPWPartFlash);
  PlaceAt(pw->zoomOutButton, kPWPartZoomOut);
  PlaceAt(pw->zoomInButton, kPWPartZoomIn);
  PlaceProgressBar();
  PlaceRulerButton();
  SetScrollValue();
}

void SetRulerMenuValue(SInt16 index) {
  if (!gPreviewWindow->rulerPopup) return;
  // Unit codes count from 0 and menu items from 1, so unit 0 is item 1. Pixels, coded as -1, are
  // item 6.
  const SInt16 item = SInt16(index == -1 ? 6 : index + 1);
  SetControlData(gPreviewWindow->rulerPopup, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item);
}

void DrawSeparators() {
  for (ControlRef s : gPreviewWindow->separators) {
    if (!s) continue;
    Rect r{};
    GetControlBounds(s, &r);
    const RGBColor dark{0x8888, 0x8888, 0x8888}, light{0xFFFF, 0xFFFF, 0xFFFF};
    // Two lines side by side look engraved: a separator from 10 to 14 gets its dark line at 12 and
    // its light one at 13.
    const SInt16 h = SInt16((r.left + r.right) / 2);
    RGBForeColor(&dark);
    MoveTo(h, r.top);
    LineTo(h, SInt16(r.bottom - 1));
    RGBForeColor(&light);
    MoveTo(SInt16(h + 1), r.top);
    LineTo(SInt16(h + 1), SInt16(r.bottom - 1));
  }
  // Puts the port's foreground colour back to black, so that later drawing does not come out in
  // the light colour.
  RGBForeColor(&kBlack);
}

// Erases the window's margins: the port outside its parts and the controls
// it shows. Nothing else draws there, so without this a window grown from a
// smaller size kept what that size had drawn in them (the edge of a zoom
// button that stood where the margin beside the vertical ruler now runs).
void EraseMargins() {
  RgnHandle margins = NewRgn(), taken = NewRgn();
  // If either region could not be made nothing is erased, and the one that was made is still
  // disposed of below.
  if (margins && taken) {
    const Rect port = PWPortBounds();
    RectRgn(margins, &port);
    const auto take = [&](const Rect& r) {
      // The one scratch region is refilled for each rectangle and then cut out of the margins.
      RectRgn(taken, &r);
      DiffRgn(margins, taken, margins);
    };
    for (SInt16 part = kPWPartMenuStrip; part <= kPWPartZoomLevel; ++part) {
      Rect r{};
      // kPWPartAbsolute is left out because its rectangle does not follow the port's edges. A part
      // without a usable resource gives 0 and takes nothing away.
      if (part != kPWPartAbsolute && WMPWGetRect(&r, part)) take(r);
    }
    ControlRef root = nullptr;
    UInt16 count = 0;
    if (GetRootControl(gPreviewWindow->window, &root) == noErr && CountSubControls(root, &count) == noErr) {
      // Subcontrols are counted from 1. Hidden ones are not cut out, so their place is erased
      // unless a part covers it.
      for (UInt16 i = 1; i <= count; ++i) {
        ControlRef c = nullptr;
        Rect r{};
        if (GetIndexedSubControl(root, i, &c) == noErr && c && IsControlVisible(c) && GetControlBounds(c, &r)) take(r);
      }
    }
    EraseRgn(margins);
  }
  if (taken) DisposeRgn(taken);
  if (margins) DisposeRgn(margins);
}

void SetThemeFont() {
  // Font 0 is the system font.
  TextFont(0);
  TextSize(11);
  TextFace(0);
}

// ---- The window's progress object ----------------------------------------------------

// Shows an overview's or prescan's progress in the status area: the bar
// and the status texts; the cancel buttons ask it to stop.
class PWProgBar : public ProgBase {
 public:
  explicit PWProgBar(SInt16 mode) : mode_(mode) {}
  ~PWProgBar() override {
    // Closes for a run that ended without calling closeDialog; open_ keeps the closing from being
    // done twice.
    if (open_) closeDialog();
    // The window holds a plain pointer, which must not outlive the object. If another progress
    // object has taken its place, that one stays.
    if (gPreviewWindow && gPreviewWindow->progress == this) gPreviewWindow->progress = nullptr;
  }
  OSErr openDialog(SInt16, ConstStr255Param, ConstStr255Param, ConstStr255Param status,
                   ConstStr255Param) override {
    // Set before the window is tested, so that the destructor closes the dialog in either case.
    open_ = true;
    if (!PWRec()) return 0;
    WMPWSetProgBar(this);
    // The mode has to come before the text, because DrawPreviewProgressBarStatus draws nothing
    // while the window is idle.
    WMPWSetPreviewStatusMode(mode_);
    if (status) DrawPreviewProgressBarStatus(status);
    return 0;
  }
  OSErr closeDialog() override {
    open_ = false;
    if (!PWRec()) return 0;
    if (gPreviewWindow->progress == this) WMPWSetProgBar(nullptr);
    // Going idle must come before drawing, because DrawPreviewStatusBar does nothing in the
    // overview's mode.
    WMPWSetPreviewStatusMode(kPWStatusIdle);
    DrawPreviewStatusBar(0);
    return 0;
  }
  void drawStrings(ConstStr255Param, ConstStr255Param, ConstStr255Param status, ConstStr255Param,
                   ConstStr255Param) override {
    if (status && PWRec()) DrawPreviewProgressBarStatus(status);
  }
  OSErr drawProgressBar(UInt32 done, UInt32 total, LONGRECT*, IMAGEBUF*) override {
    // Worked out in 64 bits, as done * 100 no longer fits 32 bits once done passes about 42.9
    // million. 50 of 200 gives 25, and a total of 0 gives 0 instead of a division by zero.
    if (PWRec()) WMPWSetProgBarValue(total ? SInt16(std::uint64_t(done) * 100 / total) : SInt16(0));
    return 0;
  }
  UInt32 update(UInt32 amount, LONGRECT* area, IMAGEBUF* image) override {
    // Stops at the total, so 90 plus 20 of 100 counts as 100. With a total of 0 there is no such
    // limit, and the bar stays at 0.
    fProcessedWeight = std::min<UInt32>(fProcessedWeight + amount, fTotalWeight ? fTotalWeight : UInt32(-1));
    drawProgressBar(fProcessedWeight, fTotalWeight, area, image);
    // Lets other threads run during a long run, when checkForYield says it is time.
    if (checkForYield()) MThreadYieldCPU();
    return fProcessedWeight;
  }

 private:
  // The status mode openDialog puts the window into, which also settles which cancel button
  // appears.
  SInt16 mode_;
  bool open_ = false;
};

}  // namespace pw_window

using namespace pw_window;

// ---- Layout -------------------------------------------------------------------------

SInt16 WMPWGetRect(Rect* out, SInt16 part, const Rect* frame) {
  // The result is 1 for a part that could be worked out. On failure out holds an empty rectangle,
  // so a caller that ignores the result still has defined values.
  if (!out) return 0;
  *out = Rect{};
  // The caller's frame comes first, then the window's port. With neither, the part is laid against
  // an empty frame at 0, 0.
  Rect f{};
  if (frame)
    f = *frame;
  else if (PWRec())
    f = PWPortBounds();
  Handle h = GetResource(kRectType, part);
  // Four 16-bit numbers need 8 bytes; a shorter resource counts as missing. The handle stays with
  // the Resource Manager and is not disposed of here.
  if (!h || !*h || GetHandleSize(h) < 8) return 0;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  // The numbers are stored big-endian and in the order top, left, bottom, right. Which edge each
  // one is measured from depends on the part.
  const SInt16 e = SInt16(be::Get16(p)), g1 = SInt16(be::Get16(p + 2)), g = SInt16(be::Get16(p + 4)),
               hh = SInt16(be::Get16(p + 6));
  const SInt16 T = f.top, L = f.left, B = f.bottom, R = f.right;
  auto set = [out](int top, int left, int bottom, int right) {
    *out = Rect{SInt16(top), SInt16(left), SInt16(bottom), SInt16(right)};
  };
  switch (part) {
    case kPWPartMenuStrip:
    case kPWPartToolRow: set(T + e, L + g1, T + g, R - hh); break;
    case kPWPartLogo: set(B - e, L + g1, B - g, L + hh); break;
    case kPWPartStatus: set(B - e, L + g1, B - g, R - hh); break;
    case kPWPartResolution: set(B - e, L + g1 - 1, B - g + 1, L + hh + 1); break;
    case kPWPartHorizontalBar: set(B - e, L + g1, B - g + 1, R - hh + 1); break;
    case kPWPartVerticalBar: set(T + e, R - g1, B - g + 1, R - hh + 1); break;
    case kPWPartHorizontalRuler: set(T + e, L + g1, T + g - 1, R - hh); break;
    case kPWPartVerticalRuler: set(T + e, L + g1, B - g, L + hh - 1); break;
    case kPWPartRulerUnitCell: set(T + e + 1, L + g1, T + g, L + hh); break;
    // Tied to all four edges, so it grows with the window: the numbers 40, 30, 50, 20 in a port
    // 400 high and 600 wide give top 40, left 30, bottom 350, right 580.
    case kPWPartImage: set(T + e, L + g1, B - g, R - hh); break;
    case kPWPartFlash:
    case kPWPartZoomOut:
    case kPWPartZoomIn:
    // Both sides are measured from the left and both heights from the bottom, so these parts keep
    // their size and follow the bottom edge.
    case kPWPartZoomLevel: set(B - e, L + g1, B - g + 1, L + hh + 1); break;
    // The one part whose numbers are taken as they stand, without the frame.
    case kPWPartAbsolute: set(e, g1, g, hh); break;
    default: return 0;
  }
  return 1;
}

CGrafPtr WMPWGetPWPort() { return PWRec() ? GetWindowPort(gPreviewWindow->window) : nullptr; }

// ---- Set-up -------------------------------------------------------------------------

ControlRef WMPWSetupToolsButton(ControlRef button, SInt16 tool, SInt16 pressed) {
  // Remembers whether the caller passed a button: an existing one is updated and redrawn, a new
  // one is returned without being drawn here.
  const bool existed = button != nullptr;
  // The tool's number is also the resource number of its control.
  if (!button) button = NewFromResource(tool);
  if (!button) return nullptr;
  // Tools show pressed as a stuck bevel button; the focus tool is dimmed
  // while focusing is off for the material.
  if (tool == kPWToolAutoFocus && !AutoFocusEnabled()) {
    DeactivateControl(button);
  } else {
    ActivateControl(button);
    SetControlValue(button, pressed ? 1 : 0);
  }
  SetBevelButtonIcon(button, ToolIconType(tool, pressed != 0));
  ControlFontStyleRec style{};
  style.flags = kControlUseSizeMask;
  style.size = 11;
  SetControlFontStyle(button, &style);
  if (existed) Draw1Control(button);
  return button;
}

SInt16 WMPWInitIcons() {
  // Eight icons without focusing, eleven with it.
  const std::size_t count = PWAutoFocusModel() ? std::size(kToolIcons) : kFirstFocusIcon;
  for (std::size_t i = 0; i < count; ++i) RegisterFrameworkIcon(kToolIcons[i].file, kToolIcons[i].type, &gToolIcons[i]);
  return 1;
}

SInt16 WMPWTermIcons() {
  // Goes through the whole table and lets the filled slots decide, so it does not depend on the
  // model test used when registering.
  for (std::size_t i = 0; i < std::size(kToolIcons); ++i)
    if (gToolIcons[i]) UnregisterFrameworkIcon(kToolIcons[i].type, &gToolIcons[i]);
  return 1;
}

void DrawPWKorvessaLogo() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw || !pw->logo || !*pw->logo) return;
  PWPortScope port;
  Rect cell{};
  WMPWGetRect(&cell, kPWPartLogo);
  const Rect icon = (**pw->logo).iconPMap.bounds;
  const SInt16 width = SInt16(icon.right - icon.left), height = SInt16(icon.bottom - icon.top);
  Rect at{};
  // Centred, then moved 2 pixels right, and below likewise 2 down: an icon 32 wide in a cell 40
  // wide starts 6 pixels in.
  at.left = SInt16(cell.left + (cell.right - cell.left - width) / 2 + 2);
  at.top = SInt16(cell.top + (cell.bottom - cell.top - height) / 2 + 2);
  at.right = SInt16(at.left + width);
  at.bottom = SInt16(at.top + height);
  PlotCIcon(&at, pw->logo);
}

// With create at 1 the button is made and stored in the slot; otherwise the slot's button is
// brought up to date. The result is null when there is no button.
ControlRef WMPWSetupMaterialMenuButton(ControlRef* slot, SInt16 material, SInt16 create) {
  ControlRef button = create == 1 ? NewFromResource(kPWMaterialButton) : (slot ? *slot : nullptr);
  if (!button) return nullptr;
  if (create == 1) {
    ControlFontStyleRec style{};
    style.flags = kControlUseSizeMask;
    style.size = 11;
    SetControlFontStyle(button, &style);
    if (slot) *slot = button;
  }
  // The button shows the material's name; its menu the material's check.
  MenuRef menu = nullptr;
  GetControlData(button, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  // Materials count from 0 and menu items from 1, so material 2 is item 3.
  const SInt16 item = SInt16(material + 1);
  SetControlData(button, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof item, &item);
  if (menu) {
    Str255 name{};
    GetMenuItemText(menu, item, name);
    // An item without a name leaves the button's title as it was.
    if (name[0]) SetControlTitle(button, name);
    // Going through all items also clears the mark of the material shown before.
    for (SInt16 i = 1; i <= CountMenuItems(menu); ++i) CheckMenuItem(menu, i, i == item);
  }
  Draw1Control(button);
  return button;
}

namespace pw_window {

// The cursor tracking over the window reads the image's place, the frames'
// places and the prescan's job through these; without them it sees no
// image and shows the arrow everywhere.
void InstallCursorLinks() {
  WindowLinks& links = GetWindowLinks();
  links.GetSrcDestRect = [](Rect* destination) { *destination = PWImageRect(); };
  links.PRVM_IURect2PWRect = [](LONGRECT* units, LONGRECT* outLong, Rect* outRect, SInt16 clip) -> SInt16 {
    return PRVM_IURect2PWRect(units, outLong, outRect, clip);
  };
  links.Buffer2UIRect = Buffer2UIRect;
  links.SetNewCurrentFrame = [](Point where, Boolean apply) -> SInt16 {
    return SetNewCurrentFrame(where, apply ? 1 : 0);
  };
  // The thread object is looked up at each call, so the answer follows prescans that start and end
  // later.
  links.PrescanThreadJob = []() -> SJDBJobID { return gPrescanMT ? SJDBJobID(gPrescanMT->fJob) : kSJDBNoJob; };
}

}  // namespace pw_window

// Needs the window and its record to exist already. The order matters in places: the zoom level is
// settled before the zoom buttons are made, and the icons are registered before the buttons that
// use them.
SInt16 InitPreviewWindow() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return 0;
  PWPortScope port;
  SetThemeFont();
  // Raises anything below 1 to 1, the lower end of the range the zoom buttons work in.
  const SInt16 zoom = gPWZoomLevel < 1 ? 1 : gPWZoomLevel;
  gPWZoomLevel = gPWPreZoomLevel = zoom;

  Rect r{};
  WMPWGetRect(&r, kPWPartVerticalBar);
  pw->verticalBar = NewControl(pw->window, &r, PWStr(""), true, 0, 0, 0, scrollBarProc, 0);
  WMPWGetRect(&r, kPWPartHorizontalBar);
  pw->horizontalBar = NewControl(pw->window, &r, PWStr(""), true, 0, 0, 0, scrollBarProc, 0);
  const EventTypeSpec wheel{kEventClassMouse, kEventMouseWheelMoved};
  // No handler reference is kept, because the handler is removed together with its window.
  InstallWindowEventHandler(pw->window, PreviewWheelHandler, 1, &wheel, nullptr, nullptr);

  // Active when bit 0x2 of the setting is on, the same bit that makes
  // DrawPreviewWindowNonImageItems draw the darkest and brightest points.
  pw->flashButton = NewSmallBevel(kPWPartFlash, "\xA5", (PWPrefWord(uipb::kPreviewTool) & 0x2) != 0);
  // A zoom button starts dimmed at its end of the range, this one at 1 and the next at 16.
  pw->zoomOutButton = NewSmallBevel(kPWPartZoomOut, "-", zoom != 1);
  pw->zoomInButton = NewSmallBevel(kPWPartZoomIn, "+", zoom != 16);
  pw->separators[1] = NewFromResource(18006);
  pw->separators[0] = NewFromResource(18007);

  WMPWInitIcons();
  pw->marqueeButton = WMPWSetupToolsButton(nullptr, kPWToolFrame, 0);
  pw->zoomButton = WMPWSetupToolsButton(nullptr, kPWToolZoom, 0);
  pw->moveButton = WMPWSetupToolsButton(nullptr, kPWToolMove, 0);
  pw->dropperButton = WMPWSetupToolsButton(nullptr, kPWToolDropper, 0);
  // On other models the pointer is not set here, so code that uses this button tests it first.
  if (PWAutoFocusModel()) pw->autoFocusButton = WMPWSetupToolsButton(nullptr, kPWToolAutoFocus, 0);

  pw->overviewButton = NewFromResource(143);
  pw->prescanButton = NewFromResource(144);
  pw->buttonGroup = pw->prescanButton;
  WMPWSetupMaterialMenuButton(&pw->materialButton, PWPrefWord(uipb::kMaterial), 1);

  const SInt16 mode = UIGetUIRunningMode();
  pw->scanButton = NewFromResource(mode == kRunBatch ? 160 : 148);
  if (mode == kRunCommandAPI && !(UIGetUICAPIUIFlag() & 0x10000)) {
    // The command-API client's own pair: OK scans, Cancel ends.
    SetControlTitle(pw->scanButton, PWStr("OK"));
    Rect ok{};
    GetControlBounds(pw->scanButton, &ok);
    Rect cancel = ok;
    // Cancel gets the size of OK and stands 4 pixels to its left: an OK from 300 to 370 gives a
    // shift of -74 and a Cancel from 226 to 296.
    OffsetRect(&cancel, SInt16(-(ok.right - ok.left) - 4), 0);
    pw->cancelButton = NewControl(pw->window, &cancel, PWStr("Cancel"), true, 0, 0, 1, pushButProc, 0);
  }

  pw->overviewCancelButton = NewFromResource(18003);
  pw->prescanCancelButton = NewFromResource(18001);
  pw->progressBar = NewFromResource(18002);
  // Has to be placed here, since LayOutControls does nothing until the window's size changes.
  PlaceProgressBar();

  pw->windowMenuBar = (WMBMNewWindowMenuBar(pw->window, kMenuBarID, 0, 0, nullptr, kMenuBarFlags));
  pw->logo = GetCIcon(kLogoIcon);
  pw->rulerPopup = NewFromResource(kRulerMenu);
  PlaceRulerButton();
  SetRulerMenuValue(PWPrefWord(uipb::kRulerUnit));

  pw->statusMode = kPWStatusIdle;
  pw->palette = GetSmokeGlassPalette();

  gPWCurrentTool = kPWToolFrame;
  // All tool buttons were made unpressed, so the starting tool's button is now shown pressed.
  WMPWSetupToolsButton(pw->marqueeButton, kPWToolFrame, 1);

  const SJDBJobID current = SJDBGetCur();
  // The current job is selected before the event goes out, so receivers find the selection made.
  if (current != kSJDBNoJob) SJDB_SetJobSelection(current, 1);
  CIMEvent(CIM_SelectionChanged, kCIMTargetPreview, 0, 0);
  // The window takes the preview buffers, made before it was, and shows
  // the preview image they hold: a blank page laid out for its display area.
  Rect area{};
  GetDisplayArea(&area);
  PRVMFitBlankPageToWindow(area);
  CIMEvent(CIM_PreviewWindowReady, kCIMTargetPreview, 0, 0);

  pw->imageFill = 0;
  pw->imageFillColor = RGBColor{0xFFFF, 0xFFFF, 0xFFFF};
  // Records this size as laid out: the controls have just been made for it, and LayOutControls
  // leaves them alone until the port changes.
  pw->laidOutFor = PWPortBounds();
  SetScrollValue();
  WMPWLoadMarkerIcons();
  WMPWGetDarkestBrightest();
  PrepareDisplayBuffer(nullptr, 0);
  InitPreviewWindowYellowTags();
  InstallCursorLinks();
  return 0;
}

// Releases what InitPreviewWindow took besides the controls. Pointers are cleared once released,
// and the record itself is not freed here.
void TermPreviewWindow() {
  PreviewWindowRecord* pw = gPreviewWindow;
  if (!pw) return;
  if (pw->windowMenuBar) WMBMDisposeWindowMenuBar(pw->windowMenuBar);
  pw->windowMenuBar = 0;
  ReleaseSmokeGlassPalette(pw->palette);
  pw->palette = nullptr;
  WMPWDisposeMarkerIcons();
  if (pw->logo) DisposeCIcon(pw->logo);
  pw->logo = nullptr;
  WMPWTermIcons();
  // A run may still be going, so its progress object is told to abort and then let go; it is not
  // deleted here.
  if (pw->progress) pw->progress->setAbort();
  pw->progress = nullptr;
  // The ruler button's menu is the window's own.
  if (MenuRef units = GetMenuHandle(kRulerMenu)) {
    // Taken out of the menu list before it is disposed of, so that GetMenuHandle cannot return a
    // dead menu.
    DeleteMenu(kRulerMenu);
    DisposeMenu(units);
  }
}

// ---- Drawing ------------------------------------------------------------------------

void pwDrawSystemThemeText(Rect box, ConstStr255Param text, SInt16 justification) {
  if (!text) return;
  // The theme call takes a CFString, so the Pascal text is converted, read as MacRoman. This
  // function created the string and so must release it.
  CFStringRef s = CFStringCreateWithPascalString(nullptr, text, kCFStringEncodingMacRoman);
  if (!s) return;
  SetThemeFont();
  DrawThemeTextBox(s, 1, kThemeStateActive, true, &box, justification, nullptr);
  CFRelease(s);
}

void DrawPreviewResolution(unsigned char clearOnly, UInt16 resolution) {
  if (!PWRec()) return;
  PWPortScope port;
  Rect r{};
  WMPWGetRect(&r, kPWPartResolution);
  PWEraseIn(r, swbackcolor);
  PWFrameReadout(r, kReadoutGrey);
  // The cell has been erased and framed by now, so an old number is gone even when there is no new
  // one to show.
  if (clearOnly || resolution == 0) return;
  SInt16 length = 0, found = 0;
  const unsigned char* unit = GetUIString(kUIStringDpi, 0, &length, &found);
  // The unit is a Pascal string without an ending zero, so its length byte limits how much is
  // printed. The buffer also keeps the result short enough for the length byte set below.
  char text[64];
  std::snprintf(text, sizeof text, "%d%.*s", int(resolution), found ? int(unit[0]) : 0,
                found ? reinterpret_cast<const char*>(unit + 1) : "");
  Str255 p{};
  p[0] = UInt8(std::strlen(text));
  std::memcpy(p + 1, text, p[0]);
  OffsetRect(&r, 0, 1);
  pwDrawSystemThemeText(r, p, 1);
}

void DrawPreviewStatusBar(unsigned char clearOnly) {
  PreviewWindowRecord* pw = PWRec();
  // During an overview the area belongs to the progress bar and its text, and is left alone.
  if (!pw || pw->statusMode == kPWStatusOverview) return;
  PWPortScope port;
  Rect r{};
  WMPWGetRect(&r, kPWPartStatus);
  // Stays one pixel inside the area, so the erase does not touch its edge.
  InsetRect(&r, 1, 1);
  PWEraseIn(r, swbackcolor);
  InsetRect(&r, 1, 1);
  if (clearOnly) return;
  r.left = SInt16(r.left + 4);
  r.right = SInt16(r.right - 4);
  r.top = SInt16(r.top + 1);
  // A notice takes the place of the tool's name until a run starts, when WMPWSetPreviewStatusMode
  // clears it.
  if (pw->statusNotice[0]) {
    pwDrawSystemThemeText(r, pw->statusNotice, 0);
    return;
  }
  SInt16 item = 0;
  switch (gPWCurrentTool) {
    case kPWToolFrame: item = 1; break;
    case kPWToolZoom: item = 2; break;
    case kPWToolMove: item = 3; break;
    case kPWToolDropper: item = 4; break;
    case kPWToolAutoFocus: item = 5; break;
    default: return;
  }
  Str255 name{};
  GetIndString(name, kToolNames, item);
  pwDrawSystemThemeText(r, name, 0);
}

void WMPWSayStatusNotice(SInt16 text) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  SInt16 length = 0, found = 0;
  const unsigned char* s = UISM_GetUIString(text, 0, &length, &found, BaseGetPIResFileRef());
  // An unknown string leaves the present notice standing.
  if (!s || !found) return;
  // One byte more than the length, because the length byte itself is copied too.
  std::memcpy(pw->statusNotice, s, std::size_t(s[0]) + 1);
  DrawPreviewStatusBar(0);
}

std::string PreviewStatusNotice() {
  const PreviewWindowRecord* pw = PWRec();
  return pw ? std::string(reinterpret_cast<const char*>(pw->statusNotice + 1), pw->statusNotice[0]) : std::string();
}

namespace {
// The last progress text given, kept so that a redraw can show it again.
Str255 gProgressStatusShown{};
}  // namespace

std::string PreviewProgressBarStatus() {
  return std::string(reinterpret_cast<const char*>(gProgressStatusShown + 1), gProgressStatusShown[0]);
}

void DrawPreviewProgressBarStatus(ConstStr255Param text) {
  PreviewWindowRecord* pw = PWRec();
  // While idle the area belongs to DrawPreviewStatusBar.
  if (!pw || pw->statusMode == kPWStatusIdle) return;
  unsigned char* shown = gProgressStatusShown;
  PWPortScope port;
  Rect r{};
  WMPWGetRect(&r, kPWPartStatus);
  PWEraseIn(r, swbackcolor);
  // The erase above covered the bar as well, so it has to be drawn again before the text.
  if (pw->progressBar && IsControlVisible(pw->progressBar)) Draw1Control(pw->progressBar);
  Rect bar{};
  if (pw->progressBar) GetControlBounds(pw->progressBar, &bar);
  // The text starts 3 pixels to the right of the bar, in the space PlaceProgressBar kept free.
  r.left = SInt16(bar.right + 3);
  r.right = SInt16(r.right - 4);
  r.top = SInt16(bar.top - (PWAutoFocusModel() ? 7 : 0));
  // A null or empty text keeps the last one; DrawPreviewWindow relies on this when it passes null.
  if (text && text[0]) std::memcpy(shown, text, size_t(text[0]) + 1);
  if (shown[0]) pwDrawSystemThemeText(r, shown, 0);
}

void DrawRuler() {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  UInt16 resolution = 0;
  Rect bounds{};  // the image's place on the glass, in its pixels
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, &bounds, nullptr);
  // A setting of -1 means pixels. The resolution itself, for example 300, is then passed as the
  // unit, or 72 if it is 5 or less.
  const SInt16 index = PWPrefWord(uipb::kRulerUnit);
  // Pixels are counted at the preview's own resolution.
  const SInt16 units = index == -1 ? SInt16(resolution > 5 ? resolution : 72) : index;
  // Turns the zoom factor into a step by counting halvings: 1 gives 1, 4 gives 3 and 16 gives 5.
  SInt16 zoomStep = 1;
  for (SInt16 z = gPWZoomLevel; z > 1; z = SInt16(z / 2)) ++zoomStep;
  Rect h{}, v{}, cell{};
  WMPWGetRect(&h, kPWPartHorizontalRuler);
  WMPWGetRect(&v, kPWPartVerticalRuler);
  WMPWGetRect(&cell, kPWPartRulerUnitCell);
  // The rulers count from the glass's corner, as the readouts do: a
  // prescan's image starts where its frame lies.
  const SInt16 hOrigin = SInt16(bounds.left + (pw->horizontalBar ? GetControlValue(pw->horizontalBar) : 0));
  // An image that lies 120 down and is scrolled by 30 gives an origin of 150. A missing scroll bar
  // counts as 0.
  const SInt16 vOrigin = SInt16(bounds.top + (pw->verticalBar ? GetControlValue(pw->verticalBar) : 0));
  // Without a resolution there is no scale to draw, so old marks are erased instead.
  if (resolution == 0) {
    PWEraseIn(h, swbackcolor);
    PWEraseIn(v, swbackcolor);
    return;
  }
  DrawHRulerClip(SInt16(resolution), units, zoomStep, hOrigin, &h);
  DrawVRulerClip(SInt16(resolution), units, zoomStep, vOrigin, &v);
}

// Takes the flags from the preview tool setting; the form below lets a caller choose them.
void DrawPreviewWindow(SInt16 drawImage) { DrawPreviewWindow(drawImage, PWPrefWord(uipb::kPreviewTool)); }

void DrawPreviewWindow(SInt16 drawImage, SInt16 flags) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  PWPortScope port;
  PenNormal();
  // Comes first because the steps after it read the controls' bounds.
  LayOutControls();
  EraseMargins();
  DrawPWKorvessaLogo();
  drawPWZoomLevel();
  WMBMDrawWindowMenuBar(pw->windowMenuBar);
  UInt16 resolution = 0;
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  DrawPreviewResolution(0, resolution);
  DrawPreviewStatusBar(0);
  // Null repeats the last text during a run. While idle the call returns at once, so the status
  // bar drawn just before stays.
  DrawPreviewProgressBarStatus(nullptr);
  // The items on top of the image are drawn together with it or not at all.
  if (drawImage) {
    NewDrawImage(2, 0);
    DrawPreviewWindowNonImageItems(flags);
  }
  const UInt8* colours = PWPrefs() ? PWPrefs()->bytes + uipb::kRulerButtons : nullptr;
  // Three words for the pen, then three for the background. Six zeros count as no setting and
  // leave the ruler's colours as they are.
  if (colours && (be::Get16(colours) | be::Get16(colours + 2) | be::Get16(colours + 4) | be::Get16(colours + 6) |
                  be::Get16(colours + 8) | be::Get16(colours + 10))) {
    Ruler_SetPenColor(RGBColor{be::Get16(colours), be::Get16(colours + 2), be::Get16(colours + 4)});
    Ruler_SetBackColor(RGBColor{be::Get16(colours + 6), be::Get16(colours + 8), be::Get16(colours + 10)});
  }
  DrawRuler();
  DrawSeparators();
}

void DrawPreviewWindowNonImageItems(SInt16 flags) {
  if (!PWRec()) return;
  // Lies on top of the image, so it has to be drawn again after each NewDrawImage.
  DrawFrame(nullptr);
  const WindowBodies& bodies = GetWindowBodies();
  if ((flags & 0x1) && PWRec()->tagWindowList && bodies.T3_TAGW_DrawAllTagWindowIndicators)
    bodies.T3_TAGW_DrawAllTagWindowIndicators(PWRec()->tagWindowList);
  if (flags & 0x2) WMPWDrawDarkestBrightest();
}

void RefreshPreviewImageFromThread(long result, long) {
  PreviewWindowRecord* pw = PWRec();
  // Any result but 1 leaves the display as it is.
  if (result != 1 || !pw) return;
  NewDrawImage(2, 1);
  DrawPreviewWindowNonImageItems(PWPrefWord(uipb::kPreviewTool));
  // For image types 4 and 7 the tag windows' values are read from the
  // display, so they follow it.
  const EditedJob job;
  // Without a job the type is -1, which fails the test below.
  const SInt16 type = job ? job->s16(uisb::kImageType) : SInt16(-1);
  const WindowBodies& bodies = GetWindowBodies();
  if ((type == 4 || type == 7) && pw->tagWindowList && bodies.T3_TAGW_UpdateValuesAllTagWindows)
    bodies.T3_TAGW_UpdateValuesAllTagWindows(pw->tagWindowList);
}

// ---- Status and progress ------------------------------------------------------------

void WMPWSetPreviewStatusMode(SInt16 mode) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  pw->statusMode = mode;
  // A run says its own state: what the idle status said is over.
  if (mode != kPWStatusIdle) pw->statusNotice[0] = 0;
  PWPortScope port;
  // Set before any control changes, because hiding a control fills its place with the port's
  // background.
  RGBBackColor(&swbackcolor);
  auto show = [](ControlRef c) {
    if (c && !IsControlVisible(c)) ShowControl(c);
  };
  auto hide = [](ControlRef c) {
    if (c && IsControlVisible(c)) HideControl(c);
  };
  auto indeterminate = [pw]() {
    if (!pw->progressBar) return;
    // Shows a run without a known share done. WMPWSetProgBarValue turns this off at the first
    // percentage.
    const Boolean on = true;
    SetControlData(pw->progressBar, kControlEntireControl, kControlProgressBarIndeterminateTag, sizeof on, &on);
    ShowControl(pw->progressBar);
  };
  auto takeOver = [](ControlRef button, ControlRef cancel) {
    // Without a cancel button to put there, the run's own button stays visible.
    if (!button || !cancel) return;
    Rect r{};
    GetControlBounds(button, &r);
    HideControl(button);
    SetControlBounds(cancel, &r);
    // A run can be stopped from its start: the scanner's preparation (lamp,
    // focus) may take long before the first strip shows progress, and a
    // stop pressed then ends the run at that strip.
    ActivateControl(cancel);
    ShowControl(cancel);
  };
  switch (mode) {
    case kPWStatusIdle:
      hide(pw->overviewCancelButton);
      hide(pw->progressBar);
      // Comes back in the place its cancel button has just left.
      if (pw->overviewButton && !IsControlVisible(pw->overviewButton)) show(pw->overviewButton);
      if (pw->prescanButton && !IsControlVisible(pw->prescanButton)) {
        show(pw->prescanButton);
        hide(pw->prescanCancelButton);
      }
      break;
    case kPWStatusOverview:
      takeOver(pw->overviewButton, pw->overviewCancelButton);
      indeterminate();
      break;
    case kPWStatusPrescan:
      takeOver(pw->prescanButton, pw->prescanCancelButton);
      // On these models the tool's name is cleared and the bar shown before the first percentage
      // arrives.
      if (PWAutoFocusModel()) {
        DrawPreviewStatusBar(1);
        indeterminate();
      }
      break;
    // Shows the bar without trading a button for a cancel button.
    case kPWStatusProgress: indeterminate(); break;
    default: break;
  }
}

void WMPWSetProgBarValue(SInt16 percent) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw || !pw->progressBar) return;
  Boolean indeterminate = false;
  GetControlData(pw->progressBar, kControlEntireControl, kControlProgressBarIndeterminateTag,
                 sizeof indeterminate, &indeterminate, nullptr);
  // The first real percentage ends the indeterminate state, starts the bar at 0 and makes sure the
  // cancel buttons work. A negative value leaves that state on.
  if (percent >= 0 && indeterminate) {
    const Boolean off = false;
    SetControlData(pw->progressBar, kControlEntireControl, kControlProgressBarIndeterminateTag, sizeof off, &off);
    SetControlValue(pw->progressBar, 0);
    WMPWActivatePBCancelButton(1);
  }
  // Kept within 0 to 100: -5 becomes 0 and 130 becomes 100.
  SetControlValue(pw->progressBar, SInt16(percent < 0 ? 0 : percent > 100 ? 100 : percent));
}

void WMPWActivatePBCancelButton(SInt16 activate) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  for (ControlRef c : {pw->overviewCancelButton, pw->prescanCancelButton}) {
    if (!c) continue;
    // A button already in the wanted state is not touched.
    if (activate == 1 && !IsControlActive(c)) ActivateControl(c);
    if (activate != 1 && IsControlActive(c)) DeactivateControl(c);
  }
}

// The window does not own the object; PWProgBar takes itself out again when it is closed or
// destroyed.
ProgBase* WMPWSetProgBar(ProgBase* progress) {
  if (gPreviewWindow) gPreviewWindow->progress = progress;
  return progress;
}

// The caller gets ownership, and null when there is no memory.
ProgBase* NewPWProgBar(SInt16 mode) { return new (std::nothrow) PWProgBar(mode); }

// The group is a set of bits that can be combined: 0x12, for example, covers the prescan and scan
// buttons and the two zoom buttons.
void WMPWHiliteControlButtons(SInt16 group, SInt16 on) {
  PreviewWindowRecord* pw = PWRec();
  if (!pw) return;
  auto set = [on](ControlRef c) {
    if (!c) return;
    if (on)
      ActivateControl(c);
    else
      DeactivateControl(c);
  };
  if (group & 0x1) {
    for (ControlRef c : {pw->marqueeButton, pw->zoomButton, pw->moveButton, pw->dropperButton}) set(c);
    // Switching off applies in any case, but switching on leaves the tool dimmed while focusing is
    // off for the material.
    if (pw->autoFocusButton && (!on || AutoFocusEnabled())) set(pw->autoFocusButton);
  }
  if (group & 0x2) {
    set(pw->prescanButton);
    set(pw->scanButton);
  }
  if (group & 0x4) set(pw->overviewButton);
  if (group & 0x8) set(pw->materialButton);
  if (group & 0x10) {
    // At zoom 1 the zoom-out button is not switched on, and at 16 the zoom-in button is not,
    // matching how InitPreviewWindow makes them.
    if (!on || gPWZoomLevel > 1) set(pw->zoomOutButton);
    if (!on || gPWZoomLevel < 16) set(pw->zoomInButton);
  }
}

// ---- The window's part in the bodies and the preview engine's hooks --------------------

namespace pw_window {

void AfterOverview() {
  if (!PWRec()) return;
  SetScrollValue();
  UInt16 resolution = 0;
  // Read again because the overview may have brought an image of another resolution.
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, nullptr, nullptr);
  PrepareDisplayBuffer(nullptr, 0);
  DrawPreviewResolution(0, resolution);
  DrawRuler();
}

void InstallHooks() {
  // Starts from a copy of the present hooks, so entries not set here keep their value when the
  // table is handed back.
  PreviewHooks hooks = GetPreviewHooks();
  hooks.WM_GetPWDisplayRect = [](Rect* r) -> Boolean {
    if (!PWRec()) return false;
    GetDisplayArea(r);
    return true;
  };
  hooks.GetDisplayArea = GetDisplayArea;
  hooks.RefreshPreviewImageFromThread = RefreshPreviewImageFromThread;
  hooks.HandleDisplayAfterOverview = AfterOverview;
  hooks.DrawPreviewResolution = [](SInt16 blank, UInt16 res) { DrawPreviewResolution(blank ? 1 : 0, res); };
  hooks.InvalPreviewWindow = []() {
    if (!PWRec()) return;
    Rect r{};
    GetDisplayArea(&r);
    InvalWindowRect(gPreviewWindow->window, &r);
  };
  hooks.WMPWSetupMaterialMenuButton = [](SInt16 material) {
    // Passing 0 for create updates the existing button instead of making another.
    if (PWRec()) WMPWSetupMaterialMenuButton(&gPreviewWindow->materialButton, material, 0);
  };
  hooks.ReBuildViewMenu = ReBuildViewMenu;
  hooks.WMPWViewSwitch = [](UInt32 job, SInt16 previous) { WMPWViewSwitch(job, long(previous)); };
  // The mode passed in is not used: progress made through this hook puts the window into the
  // overview's status.
  hooks.NewPWProgBar = [](SInt16) { return NewPWProgBar(kPWStatusOverview); };
  hooks.NewPWProgBarNonBK = []() -> ProgBase* {
    // Looked up at each call, so the link may be filled in after the hooks are installed. Without
    // it the caller gets null.
    auto bar = GetWindowLinks().NewPWProgBarNonBK;
    return bar ? bar() : nullptr;
  };
  hooks.NewSJWProgBar = [](SInt16 mode) -> ProgBase* {
    auto bar = GetWindowLinks().NewSJWProgBar;
    return bar ? bar(mode) : nullptr;
  };
  SetPreviewHooks(&hooks);
}

}  // namespace pw_window

using namespace pw_window;

// Entries whose signature differs from the function's are wrapped in small lambdas that convert or
// fill in arguments.
void PreviewWindowBodies(WindowBodies& b) {
  b.PrepareDisplayBufferWithThread = [](const LONGRECT* rects, SInt16 count, SInt32 delay, UInt32 start) {
    PrepareDisplayBufferWithThread(rects, count, delay, long(start));
  };
  b.FlushPreviewScenarioCache = []() { FlushPreviewScenarioCache(); };
  b.ValidatePrescanImageByScanFrame = [](long job) { ValidatePrescanImageByScanFrame(UInt32(job)); };
  b.DrawRuler = DrawRuler;
  b.NewDrawImage = [](SInt16 mode) { NewDrawImage(mode, 0); };
  b.DrawPreviewWindowNonImageItems = DrawPreviewWindowNonImageItems;
  b.WMPWSetProgBar = [](long bar) { WMPWSetProgBar(reinterpret_cast<ProgBase*>(bar)); };
  b.HandlePostOverviewClick = []() { HandlePostOverviewClick(); };
  b.HandlePrescanClick = HandlePrescanClick;
  b.HandlePostPrescanClick = HandlePostPrescanClick;
  b.FindAutoFocusFrame = FindAutoFocusFrame;
  b.MoveResizeFrameByKeys = MoveResizeFrameByKeys;
  b.AnimateCurrentFrame = AnimateCurrentFrame;
  b.DrawAuxLine = DrawAuxLine;
  b.HandleFlashBWMarkerIdle = HandleFlashBWMarkerIdle;
  b.WMPWGetDarkestBrightest = []() { WMPWGetDarkestBrightest(); };
  b.WMPWHiliteControlButtons = WMPWHiliteControlButtons;
  b.WMPWHiliteMenuBarItems = [](long busy) { WMPWHiliteMenuBarItems(SInt16(busy)); };
  b.UpdateCorrectionsMenu = UpdateCorrectionsMenu;
  b.ReBuildViewMenu = ReBuildViewMenu;
  b.WMPWDoViewChanged = [](long job, long previous) { WMPWDoViewChanged(job, previous); };
  b.PreviewPointToBuffer = [](Point local, SInt32* h, SInt32* v) -> SInt16 {
    Rect area{}, dst{}, image{};
    GetDisplayArea(&area);
    GetSrcDestRect(nullptr, &dst, nullptr, false);
    // A point counts as inside only where the image and the display area overlap.
    SectRect(&area, &dst, &image);
    // Tested before the conversion, which overwrites the point. The converted position is handed
    // out even for a point outside.
    const bool inside = PtInRect(local, &image);
    UI2BufferPoint(&local, 0, gPWZoomLevel, 1);
    if (h) *h = local.h;
    if (v) *v = local.v;
    return inside ? 1 : 0;
  };
  b.InitPreviewWindow = []() {
    // The window is set up first, so the engine's hooks do not lead here until its record is
    // filled.
    InitPreviewWindow();
    InstallHooks();
  };
  b.DrawPreviewWindow = [](SInt16 mode) { DrawPreviewWindow(mode); };
  b.HandlePreviewWindowClick = HandlePreviewWindowClick;
  b.PreviewWinActivateHandler = PreviewWinActivateHandler;
  b.HandlePWToolClick = HandlePWToolClick;
  b.HandleOverviewClick = [](SInt16 how) { HandleOverviewClick(how); };
  b.HandleScanButtonClick = HandleScanButtonClick;
}
