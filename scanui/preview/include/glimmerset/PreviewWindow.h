// SPDX-License-Identifier: GPL-3.0-or-later
// The preview window: the scan bed (overview or prescan) shown zoomed and
// scrolled in its image area, the frames of the scan jobs over it, the tool
// buttons, the overview, prescan and scan buttons, the material button, the
// zoom buttons and readout, rulers with their unit button, the window's
// menu bar, the resolution readout and a status area that turns into a
// progress area while an overview or prescan runs.
//
// Every place in the window is a layout part ('RECT' 18001 to 18016 of the
// framework's resources) placed against the window's edges. The window
// record is the window manager's (gPreviewWindow); this code fills it in at
// InitPreviewWindow and installs its drawing and click handling as the
// preview's window bodies (PreviewWindowBodies).
//
// Coordinates: window points are local to the window's port; buffer points
// are pixels of the display buffer (0, 0 at its top left). The window shows
// buffer pixels from the scroll bars' values on, gPWZoomLevel window pixels
// to a buffer pixel, from the image area's top-left corner.
#pragma once

#include <glimmerset/PreviewGeometry.h>
#include <glimmerset/PreviewStatus.h>
#include <servicore/JobDatabase.h>
#include <pixelmill/ImageBuf.h>
#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <string>

struct MenuOwners;
struct UISB;
struct WindowBodies;
class ProgBase;

// Layout parts.
enum : SInt16 {
  kPWPartMenuStrip = 18001,
  kPWPartLogo = 18002,
  kPWPartStatus = 18003,
  kPWPartResolution = 18004,
  kPWPartHorizontalBar = 18005,
  kPWPartVerticalBar = 18006,
  kPWPartHorizontalRuler = 18007,
  kPWPartVerticalRuler = 18008,
  kPWPartRulerUnitCell = 18009,
  kPWPartImage = 18010,
  kPWPartToolRow = 18011,
  kPWPartFlash = 18012,
  kPWPartZoomOut = 18013,
  kPWPartZoomIn = 18014,
  kPWPartAbsolute = 18015,
  kPWPartZoomLevel = 18016,
};

// Tools (and their buttons' control resources).
enum : SInt16 {
  kPWToolAutoFocus = 134,
  kPWToolFrame = 139,
  kPWToolZoom = 140,
  kPWToolMove = 141,
  kPWToolDropper = 142,
};
// The material pop-up's control resource, the last of the tool row.
constexpr SInt16 kPWMaterialButton = 18005;

// Cursor codes the tools act on (set by the cursor tracking over the
// preview).
enum : SInt16 {
  kPWCursorArrow = 0,
  kPWCursorAutoFocus = 127,  // auto-focus tool inside the current frame
  kPWCursorNewFrame = 129,
  kPWCursorMoveFrame = 131,
  kPWCursorBlackPoint = 146,
  kPWCursorWhitePoint = 147,
  kPWCursorSampler = 148,
  kPWCursorOverviewRuns = 177,
};

// Errors of the scan button (alert 'PW01'). Scan with no job marked: the
// question whether to mark the current job, or the alert when there is no
// current job; a marked job whose output is larger than kPWMaxScanPixels on
// a side (a number of its own: -9205 is the scan manager's full disk).
enum : SInt16 { kPWMarkCurrentJobQuestion = -9201, kPWNoJobMarkedErr = -9204, kPWJobTooLargeErr = -9208 };
// The alert ('PW02') that the scanner is not ready for an overview, a
// prescan or a change of material or scanner.
enum : SInt16 { kPWEngineNotReadyErr = -9402 };
constexpr SInt32 kPWMaxScanPixels = 30000;

// The zoom level before the last change.
extern SInt16 gPWPreZoomLevel;
// 1 after a click of the frame or auto-focus tool (read by the frame drawing).
extern UInt8 gPWEraseAlready;

// ---- Set-up and layout ---------------------------------------------------------
// Builds the window's controls, menu bar and tags once the record and the
// preview buffers exist; current tool 139. 0.
SInt16 InitPreviewWindow();
// Disposes of what InitPreviewWindow made that the window does not own.
void TermPreviewWindow();
// The rectangle of a layout part against frame (the window's port bounds
// when null). 1, or 0 (out emptied) for an unknown part or a missing resource.
SInt16 WMPWGetRect(Rect* out, SInt16 part, const Rect* frame = nullptr);
// The window's port (null without a window).
CGrafPtr WMPWGetPWPort();
// Installs the preview window's entries in the window bodies.
void PreviewWindowBodies(WindowBodies& bodies);

// ---- Window size -----------------------------------------------------------------
// The window's smallest content width: its whole tool row, from the frame
// tool to the material pop-up, with the frame tool's margin on both sides.
// Read from their control resources, so it holds before the window has its
// controls; 0 without them.
SInt16 WMPWSmallestWidth();
// The zoom box: with the fit toggle set, the window takes the size that
// shows the whole preview image (at least its smallest width; with keepLarger, no
// side shrinks, and a window already that large stays); the size it had is
// kept and the toggle cleared. With the toggle clear, the window goes back
// to the kept size and the toggle is set.
void DoResizeToFit(SInt16 keepLarger);
// After a prescan, size modes 1 to 3: the window fits its image without
// shrinking and is moved back onto its screen when it went past an edge.
// Every mode redraws the window without the image. 1.
SInt16 DoAutoMaxWindow(WindowRef window, SInt16 mode);
// The window's size after a prescan: its screen less 40 pixels across and
// less the menu bar and 40 pixels down (mode 1), 85 % of that (2), 70 % (3),
// or its port's size now (4); any other mode leaves the outputs alone.
void WMPWGetPWPostPrescanSize(WindowRef window, SInt16 mode, long* width, long* height);

// ---- Drawing ---------------------------------------------------------------------
// The whole window with the parameter block's display flags; the image
// and the items over it only when drawImage is non-zero.
void DrawPreviewWindow(SInt16 drawImage);
void DrawPreviewWindow(SInt16 drawImage, SInt16 flags);
// What lies over the image: the jobs' frames, and with bit 0x2 of flags
// the darkest and brightest markers.
void DrawPreviewWindowNonImageItems(SInt16 flags);
// After a display update: with result 1 the image (even while an update is
// registered) and the items over it drawn again; nothing otherwise.
void RefreshPreviewImageFromThread(long result, long);
void DrawRuler();
// The maker's logo centred in its part of the window.
void DrawPWKorvessaLogo();
void DrawPreviewResolution(unsigned char clearOnly, UInt16 resolution);
// The current tool's name in the status area (nothing in status mode 2),
// or the notice said there.
void DrawPreviewStatusBar(unsigned char clearOnly);
// Says status text `text` (of the preview runs' list) in the idle status,
// in the tool's place until another tool is picked or a preview runs; the
// notice said now ("" without one).
void WMPWSayStatusNotice(SInt16 text);
std::string PreviewStatusNotice();
// The progress text right of the progress bar (nothing in status mode 1);
// a null or empty text draws the last one again.
void DrawPreviewProgressBarStatus(ConstStr255Param text);
// The progress text last drawn.
std::string PreviewProgressBarStatus();
// A length-prefixed text wrapped in box (justification 0 left, 1 centre).
void pwDrawSystemThemeText(Rect box, ConstStr255Param text, SInt16 justification);

// ---- Status and progress -----------------------------------------------------------
void WMPWSetPreviewStatusMode(SInt16 mode);
void WMPWSetProgBarValue(SInt16 percent);
void WMPWActivatePBCancelButton(SInt16 activate);
ProgBase* WMPWSetProgBar(ProgBase* progress);
// A progress object shown in the status area: mode 2 (overview), 3
// (prescan) or 4 (bar alone) while it lives.
ProgBase* NewPWProgBar(SInt16 mode);

// ---- Buttons ------------------------------------------------------------------------
// The tool buttons' icons (files of the bundle's resource folder) registered
// for the window's life, the focus tool's only for the models that focus;
// 1 (a missing icon leaves its button without one).
SInt16 WMPWInitIcons();
SInt16 WMPWTermIcons();
// The tool's button (made from its control resource when button is null)
// showing it released or pressed, with the matching icon. Null when it
// cannot be made.
ControlRef WMPWSetupToolsButton(ControlRef button, SInt16 tool, SInt16 pressed);
// The material button (made when create is 1, else *slot) set to material.
ControlRef WMPWSetupMaterialMenuButton(ControlRef* slot, SInt16 material, SInt16 create);
// Enables (on 1) or disables a group of buttons: bit 0x1 the tools, 0x2
// the prescan and scan buttons, 0x4 the overview button, 0x8 the material
// button, 0x10 the zoom buttons.
void WMPWHiliteControlButtons(SInt16 group, SInt16 on);

// ---- The image ------------------------------------------------------------------------
// The image area (560 x 400 at the origin without a window).
void GetDisplayArea(Rect* area);
// The display buffer's bounds at the origin (empty without an image).
void GetBufferBounds(Rect* bounds);
// The buffer rectangle shown and the window rectangle it fills; with a
// centre (a window point at the previous zoom level, written back as the
// buffer point) the source is centred there and pushed inside the buffer.
void GetSrcDestRect(Rect* src, Rect* dst, Point* center, Boolean reserved);
// Draws the visible image (mode 2 ordinary; 1 and 3 change the smoked
// split) unless a display update runs and force is 0. The source drawn.
Rect NewDrawImage(SInt16 mode, SInt16 force);
// Scroll bar maxima: the image size less the area shown, not below 0.
void SetScrollValue();
void ScrollProc(ControlRef bar, ControlPartCode part);
// The mouse wheel over the preview window (installed on it): the image
// scrolls as the scroll bars' arrows scroll it, three steps a notch; the
// wheel's X axis (Shift with the wheel) moves it sideways.
OSStatus PreviewWheelHandler(EventHandlerCallRef call, EventRef event, void* refCon);
void HandleScrollByPage(ControlRef bar, Boolean forward, SInt16 value);
void HandleScrollByArrow(ControlRef bar, Boolean forward, SInt16 value);
void WMPWScrollThePWImage(SInt16 dh, SInt16 dv, RgnHandle updated);
// The width x height sampling rectangle (buffer pixels) around the window
// point; 0 when the buffer is smaller.
SInt16 GetPreviewImageDropperRect(Point* where, Point* offset, SInt16 width, SInt16 height, Rect* rect);
// The job whose frame holds a preview-window point, the current job first;
// kSJDBNoJob when none.
SJDBJobID WMFindClickedJob(Point point);
RGBColor GetPixelValue(const IMAGEBUF* image, Point pixel);
// The smoked-glass colour table: the standard 8-bit palette darkened to
// 64..191 (null without memory).
CTabHandle GetSmokeGlassPalette();
void ReleaseSmokeGlassPalette(CTabHandle table);

// ---- Zoom ----------------------------------------------------------------------------
SInt16 DecideZoomLevel(SInt16 zoomIn);
void HandleZoomButtonClick(SInt16 zoomIn);
void HandleZoomToolClick(Point where, EventRecord* event);
void HandlePWZoomLevelClick();
void drawPWZoomLevel();
void WMPWDoZoomPWImage(Point center);

// ---- Clicks ----------------------------------------------------------------------------
void HandlePreviewWindowClick(EventRecord* event, Point where);
void HandlePWToolClick(SInt16 tool);
void HandleScanButtonClick();
void HandlePBCancelClick();
void HandleFrameToolClick(Point where, EventRecord* event);
void HandleDropperToolClick(EventRecord* event, Point where);
void DoPaneTool(Point where);

// ---- Menus ------------------------------------------------------------------------------
// The preferences menu's items from item 11 on (the preview effect at 11),
// shifted by one in the menu while the parameter block says so.
void HandlePrefEffectChoice(MenuRef menu, SInt16 item);
// Guides: item 1 mode 3, 2 mode 1, 3 mode 2, 4 none; only its item marked.
void HandleCheckAuxLines(MenuRef menu, SInt16 item);
// The scanners found, one item each before the menu's seven commands:
// "<bus>: <name>" (and a SCSI scanner's bus and identifier), disabled when
// unusable, the current one checked. The number of scanners.
SInt16 BuildScannerMenu(MenuRef menu);
// Deletes the scanner items; the menu's item count before.
SInt16 ClearScannerMenu(MenuRef menu);
// The material menu's items enabled for what the scanner offers; a
// material it does not offer becomes the first it does (reflective,
// positive, negative). Unless menuOnly the material button follows.
void AdjustMaterialMenu(unsigned char menuOnly);
// Item n of the material menu (material n - 1): with the scanner ready,
// the scanner's side of the interface is taken down, the engine and the
// parameter block switched and the interface built again for it, or put
// back to the old material when a window refuses the change. Not ready:
// alert 'PW02' -9402 and nothing changes.
void HandleMaterialMenuChanged(SInt16 item);
// Item n (scanner n - 1) of the scanner menu of itemCount items.
void HandleScannerChanged(MenuRef menu, SInt16 item, SInt16 itemCount);
// Pops menuID up at the area's bottom-left corner (window coordinates)
// and carries out the choice; the menu's result.
long HandleMenuAreaClick(Rect area, SInt16 menuID);
// The material and ruler-unit buttons: their menus run and the choice
// carried out (a unit, or the rulers' pen or background colour).
void HandleMaterialButtonClick(EventRecord* event, Point where, ControlRef button);
void HandleRulerButtonSelect(EventRecord* event, Point where, ControlRef button);
// Preferences > Units and Rulers: the ruler button's menu pops up below the
// button and the choice is carried out as there.
void HandleUnitsAndRulers();
// The window's activate procedure: the scroll bars dimmed while inactive.
void PreviewWinActivateHandler(WindowRef window, Boolean active);
// Installs the preview window's entries in the menu owners.
void PreviewMenuOwners(MenuOwners& owners);
void PreviewScannerMenuOwners(MenuOwners& owners);

// ---- Values picked into the job -------------------------------------------------------
void SetShadowHighlightValuesToJob(UISB* uisb, SInt16 white, SInt16 format, SInt16 depth, SInt16 count,
                                   const UInt16* values);
SInt16 SetColorCastToJob(UISB* uisb, SInt16 sign, SInt16 format, SInt16 depth, SInt16 count, UInt16* values);
SInt16 setNeutralPointRGB(UInt16 r, UInt16 g, UInt16 b, SInt16 sign, SInt16 depth, UInt16* radius, SInt16* angle);
void RGB2HSV(int r, int g, int b, double* hue, double* saturation, double* lightness);
