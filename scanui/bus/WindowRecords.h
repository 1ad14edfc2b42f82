// SPDX-License-Identifier: GPL-3.0-or-later
// The records of the four main windows and the window manager's globals.
// The window manager allocates the records zero-filled at set-up and frees
// them at tear-down; the units that draw each window fill in the rest. Every
// record begins with its window. Between acquisitions the four globals are
// null, and every command handler tolerates that.
#pragma once

#include <glimmerset/WindowManager.h>

#include <servicore/BufferManager.h>
#include <servicore/ModuleTable.h>
#include <servicore/UIPB.h>

#include <toolbox/Controls.h>
#include <toolbox/IconServices.h>
#include <toolbox/Icons.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

class ProgBase;

// A marker over the preview image: its icon (none: not drawn) and the
// buffer pixel it marks (only the low 16 bits are drawn with).
struct PWMarker {
  CIconHandle icon;
  SInt32 h;
  SInt32 v;
};

struct PreviewWindowRecord {
  WindowRef window;
  ControlRef overviewButton;      // flashed when the scanner's button is polled
  ControlRef marqueeButton;       // tool 139
  ControlRef zoomButton;          // tool 140
  ControlRef moveButton;          // tool 141
  ControlRef dropperButton;       // tool 142
  ControlRef autoFocusButton;     // tool 134; null for scanners without auto focus
  ControlRef buttonGroup;         // button group 2: present once the window's controls exist
  ControlRef rulerPopup;
  ControlRef indicator;           // invalidated when the scanner profiles change
  long bufferRef;                 // the preview scenario's buffer reference and handle
  long bufferHandle;
  SInt32 viewMode;                // 0 nothing shown, 1 overview, 2 job prescan
  SInt16 busy;                    // 0 idle, 1 overview running, 2 prescan running
  long tagWindowList;
  unsigned long windowMenuBar;   // a window menu bar's reference (a handle)
  // The rest belongs to the preview window's own code (glimmerset/PreviewWindow.h).
  ControlRef prescanButton;
  ControlRef scanButton;          // the OK button of the pair in command-API mode
  ControlRef cancelButton;        // command-API Cancel; null otherwise
  ControlRef verticalBar;
  ControlRef horizontalBar;
  ControlRef overviewCancelButton;
  ControlRef prescanCancelButton;
  ControlRef progressBar;
  ControlRef materialButton;
  ControlRef flashButton;
  ControlRef zoomOutButton;
  ControlRef zoomInButton;
  ControlRef separators[2];
  PixMap displayPixMap;           // the display buffer while it is drawn
  ProgBase* progress;             // of the running overview or prescan
  SInt16 statusMode;              // 1 idle, 2 overview, 3 prescan, 4 progress only
  SInt16 imageFill;               // non-zero: the image area is filled with imageFillColor
  RGBColor imageFillColor;
  CTabHandle palette;             // the smoked-glass colour table
  Rect laidOutFor;                // the port bounds the controls were placed for
  PWMarker brightest;             // icon 18001
  PWMarker darkest;               // icon 18002
  CIconHandle logo;               // icon 18021
};

// The settings window: every control made at set-up (null until then, and
// null for good when its resource is missing: every operation on a null
// control does nothing), and the state the window's units keep. Control
// resource numbers are those of InitSettingWindow.
struct SettingWindowRecord {
  WindowRef window;
  ControlRef rootControl;          // while null, drawing and the value update do nothing
  ControlRef jobMenu;
  ControlRef imageTypeMenu;
  ControlRef resolutionUnitMenu;
  ControlRef rulerUnitMenu;
  ControlRef frameSizeLockButton;
  ControlRef outputSizeLockButton;
  ControlRef proportionLockButton;
  ControlRef resolutionMenu;
  ControlRef rotateButton;
  ControlRef scanFrameMenu;
  ControlRef scalingMenu;
  ControlRef outputMenu;
  ControlRef resolutionEdit;
  ControlRef frameWidthEdit;
  ControlRef frameHeightEdit;
  ControlRef scalingEdit;
  ControlRef outputWidthEdit;
  ControlRef outputHeightEdit;
  ControlRef focusTextControl;     // the edit field that takes key strokes
  ControlRef jobSizeText;
  // Static twins shown in place of the size fields while a size is locked.
  ControlRef frameWidthText;
  ControlRef frameHeightText;
  ControlRef outputWidthText;
  ControlRef outputHeightText;
  ControlRef jobSizeCaption;
  ControlRef jobCaption;
  ControlRef imageTypeCaption;
  ControlRef resolutionCaption;
  ControlRef frameWidthCaption;
  ControlRef frameHeightCaption;
  ControlRef scalingCaption;
  ControlRef outputWidthCaption;
  ControlRef outputHeightCaption;
  // Whichever of each size's edit field and static twin is shown.
  ControlRef frameWidthField;
  ControlRef frameHeightField;
  ControlRef outputWidthField;
  ControlRef outputHeightField;
  ControlKeyFilterUPP textKeyFilter;
  UInt32 badValueFlags;            // SW flags of the fields holding a rejected value
  IconRef frameSizeLockIcon;
  IconRef outputSizeLockIcon;
  IconRef proportionLockIcon;
  Rect lockArea;                   // invalidated with the lock buttons
  ControlRef profileCaption;
  ControlRef profileMenu;
  ControlRef imageCategoryCaption;
  ControlRef imageCategoryMenu;
  ControlRef densityRangeButton;
  ControlRef whiteBlackPointsButton;
  ControlRef toneCurveButton;
  ControlRef brightnessContrastButton;
  ControlRef colorCorrectionButton;
  ControlRef filterButton;
  ControlRef descreenButton;
  ControlRef filmTypeButton;
  ControlRef resetButton;
  ControlRef thresholdButton;      // stands in for brightnessContrastButton for line art
  ControlRef densityRangeMenu;
  ControlRef whiteBlackPointsMenu;
  ControlRef toneCurveMenu;
  ControlRef brightnessContrastMenu;
  ControlRef colorCorrectionMenu;
  ControlRef filterMenu;
  ControlRef descreenMenu;
  ControlRef filmTypeMenu;
  ControlRef lchWhiteBlackPointsButton;
  ControlRef lchGradationButton;
  ControlRef lchColorCastButton;
  ControlRef lchSaturationButton;
  ControlRef selectiveColorButton;
  ControlRef lchToneCurveButton;
  ControlRef lchWhiteBlackPointsMenu;
  ControlRef lchGradationMenu;
  ControlRef lchColorCastMenu;
  ControlRef lchSaturationMenu;
  ControlRef selectiveColorMenu;
  ControlRef lchToneCurveMenu;
  ControlRef diceIcon;             // the three dust-removal controls, inactive unless offered
  ControlRef diceCaption;
  ControlRef diceMenu;
  ControlRef acrCheckBox;
  ControlRef expandButton;
  ControlRef autoCorrectionCheckBox;
  ControlRef oneShotCorrectionButton;
  ControlRef bottomSeparator;
  ControlRef samplingCaption;
  ControlRef samplingMenu;
  IconRef diceIconRef;
  Boolean diceOffered;             // the scanner has an infrared pass for dust removal
  char jobSizeString[10];          // at most 9 characters and the terminator
  SInt16 openToolMenuIndex;        // 1 to 13; bit 0x8000: its menu was switched to the custom item
  SInt16 textAreaActive;           // keys reach the edit fields only while nonzero
  SInt16 settingsMenusLoaded;
  UInt32 redrawFlags;              // 0x2: the output size captions were invalidated
  Handle profileListHandle;
  SInt16 hiliteState;              // last state handed to the control-state update
  UInt32 editedToolFlags;          // tool flags of the tool windows opened, OR-ed
};

// The six edit fields in Tab order: resolution, frame width and height,
// scaling, output width and height.
inline constexpr ControlRef SettingWindowRecord::*kSWEditFields[6] = {
    &SettingWindowRecord::resolutionEdit, &SettingWindowRecord::frameWidthEdit,
    &SettingWindowRecord::frameHeightEdit, &SettingWindowRecord::scalingEdit,
    &SettingWindowRecord::outputWidthEdit, &SettingWindowRecord::outputHeightEdit};

struct ScanJobWindowRecord {
  WindowRef window;
  ControlRef deleteButton;
  ControlRef addButton;
  ControlRef moveUpButton;        // made hidden; its command does nothing
  ControlRef moveDownButton;      // made hidden; its command does nothing
  ControlRef duplicateButton;
  ControlRef jobManagerButton;
  ControlRef checkButton;         // marks or unmarks the selected jobs
  ControlRef formatButton;        // batch mode only, else null
  ControlRef selectAllButton;
  PicHandle noThumbnailPicture;   // stock thumbnails (pictures 19001, 19002)
  PicHandle altThumbnailPicture;
  BufferListRef thumbnailBuffers;  // buffers of the thumbnail sequence
  ModuleTableHdl thumbnailSequence;
  Handle formatList;              // the host's formats, batch mode only
  SInt16 formatIndex;             // 1-based item of the chosen format
  SInt16 busyMode;                // 2 while a prescan runs
};

struct InfoWindowRecord {
  WindowRef window;
  RgnHandle region;                // the magnifier's mask: all but the picker frame's outline
  // The rest belongs to the information window's own code (glimmerset/InfoWindow.h).
  ControlRef meterButton;
  Rect positionHeading, colourHeading;
  Rect horizontalBox, verticalBox;
  Rect densityBoxes[3];
  Rect channelBoxes[4];
  Rect magnifierBox;
  SInt16 layout[4];                // the second to fourth: the separators' heights
  Rect pickerFrame;                // the red frame last drawn in the magnifier
  Rect averagingRect;              // in display-buffer pixels
  SInt16 densityCount;             // densities are shown only when 3
  SInt16 channelCount;             // 0 to 4
  UInt16 densities[3];             // ten-thousandths of a density unit
  UInt16 before[4], after[4];
  SInt16 valueDepth;               // bits per before/after value
};

// Window placement in the parameter block (kept in the preference file):
// the shown words of the information and scan-job windows, then in the
// placement area a flag word saying which positions are valid, the
// preview's content rectangle and the other windows' content corners.
namespace wmplace {
enum : std::size_t {
  kInfoShown = uipb::kWindowShown,
  kScanJobShown = uipb::kWindowShown + 2,
  kFlags = uipb::kWindowPlaces,
  kPreview = uipb::kWindowPlaces + 2,       // left, top, right, bottom
  kSettings = uipb::kWindowPlaces + 10,     // left, top
  kScanJob = uipb::kWindowPlaces + 14,      // left, top
  kInfo = uipb::kWindowPlaces + 18,         // left, top
  kScanJobFar = uipb::kWindowPlaces + 22,   // right, bottom
};
enum : UInt16 { kSettingsValid = 0x1, kScanJobValid = 0x10, kInfoValid = 0x100, kPreviewValid = 0x1000 };
}  // namespace wmplace

// The preview window's smallest content: a person's resize stops there
// and the first layout never goes below it.
constexpr SInt16 kMinPreviewWidth = 560, kMinPreviewHeight = 200;

extern PreviewWindowRecord* gPreviewWindow;
extern SettingWindowRecord* gSettingWindow;
extern ScanJobWindowRecord* gScanJobWindow;
extern InfoWindowRecord* gInfoWindow;
// The preview's tag-window list (0 without one).
inline long PreviewTagWindowList() { return gPreviewWindow ? gPreviewWindow->tagWindowList : 0; }
// The running prescan thread (null while none runs).
class MPrescanThread;
extern MPrescanThread* gPrescanMT;

// The preview's copy of the parameter block pointer (command 110) and the
// delay of every display update it starts (15 ticks unless set).
extern UIPB* gPWUIPB;
extern SInt32 updatePWMinTicks;

// Set after the preview window was grown by hand.
extern SInt16 gTogglePWZoomInOut;
// The settings window's content colour.
extern RGBColor swbackcolor;

// The preview's current tool (134 auto focus, 139 frame, 140 zoom, 141
// move, 142 dropper), its zoom level (1 to 16) and the code of the cursor
// shown over it (what a click there will do; 0 the arrow).
extern SInt16 gPWCurrentTool;
extern SInt16 gPWZoomLevel;
extern SInt16 gPWCurrentCursor;
