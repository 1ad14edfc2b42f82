// SPDX-License-Identifier: GPL-3.0-or-later
// Control Manager: the controls of a window (buttons, check boxes, radio
// buttons, static and edit text, pop-up buttons, sliders, scroll bars, little
// arrows, progress bars, group boxes, bevel buttons and user panes), their
// values, titles, visibility, activity and highlighting, embedding, tagged
// data, drawing, hit-testing, tracking with the mouse, keyboard focus and
// keys, and the Carbon events a control hit sends.
//
// A control is an object of this manager (ControlRef); every call checks it
// and refuses an unknown or disposed control (errUnknownControl, or 0 and
// null results) without touching it.
//
// Every window with controls has a root control that embeds the others; the
// first control made in a window makes one when CreateRootControl was not
// called (GetRootControl then still answers errNoRootControl, as for a
// window without the embedding hierarchy, until CreateRootControl is called).
// Sub-controls are drawn after their embedder, in the order they were
// embedded, and clipped to their embedder; hit-testing finds the last drawn.
//
// Coordinates are the local coordinates of the window's port. Controls draw
// at once into the window's port (the current port is saved and restored
// around every drawing), in a plain, deterministic look: black frames and
// text on the port's background, grey (0x808080) for inactive controls, the system font at 12 points unless a font style says otherwise.
//
// Tracking loops follow the mouse through the queued mouse events
// (Events.h); headless, a press with nothing queued is released where it
// happened. In a part other than a thumb, the action procedure is called
// when the press starts and at each tracked mouse event while the mouse
// stays in the part (so scroll arrows and pages repeat as the mouse is
// held); a thumb with live feedback calls it with kControlIndicatorPart as
// the value follows the mouse.
//
// All calls belong to the main thread.
#pragma once

#include <toolbox/CarbonEvents.h>
#include <toolbox/Menus.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

using ControlPartCode = SInt16;
using ControlFocusPart = SInt16;
using ControlKeyFilterResult = SInt16;
using ControlContentType = SInt16;
using ResIDType = SInt16;

// ---- Definition IDs (NewControl, 'CNTL') -----------------------------------
//
// Resource ID * 16 + variation. The variation bit 8 (useWFont) of the
// classic buttons takes the window port's font instead of the system font.
enum : SInt16 {
  pushButProc = 0,
  checkBoxProc = 1,
  radioButProc = 2,
  useWFont = 8,
  scrollBarProc = 16,
  popupMenuProc = 1008,
  kControlBevelButtonSmallBevelProc = 32,
  kControlBevelButtonNormalBevelProc = 33,
  kControlBevelButtonLargeBevelProc = 34,
  kControlSliderProc = 48,
  kControlSliderLiveFeedback = 1,  // variation: the value follows the thumb as it moves
  kControlProgressBarProc = 80,
  kControlLittleArrowsProc = 96,
  kControlGroupBoxTextTitleProc = 160,
  kControlGroupBoxSecondaryTextTitleProc = 164,
  kControlUserPaneProc = 256,
  kControlEditTextProc = 272,
  kControlEditTextPasswordProc = 274,
  kControlStaticTextProc = 288,
  kControlPushButtonProc = 368,
  kControlCheckBoxProc = 369,
  kControlRadioButtonProc = 370,
  kControlScrollBarProc = 384,
  kControlScrollBarLiveProc = 386,
  kControlPopupButtonProc = 400,
};

// ---- Part codes -------------------------------------------------------------

enum : ControlPartCode {
  kControlNoPart = 0,
  kControlEntireControl = 0,
  kControlLabelPart = 1,
  kControlMenuPart = 2,
  kControlEditTextPart = 5,
  kControlButtonPart = 10,
  kControlCheckBoxPart = 11,
  kControlRadioButtonPart = 12,
  kControlUpButtonPart = 20,
  kControlDownButtonPart = 21,
  kControlPageUpPart = 22,
  kControlPageDownPart = 23,
  kControlIndicatorPart = 129,
  kControlDisabledPart = 254,
  kControlInactivePart = 255,
  // Classic names.
  inButton = kControlButtonPart,
  inCheckBox = kControlCheckBoxPart,
  inUpButton = kControlUpButtonPart,
  inDownButton = kControlDownButtonPart,
  inPageUp = kControlPageUpPart,
  inPageDown = kControlPageDownPart,
  inThumb = kControlIndicatorPart,
};

enum : ControlFocusPart { kControlFocusNoPart = 0, kControlFocusNextPart = -1, kControlFocusPrevPart = -2 };

// Check box and radio button values.
enum : SInt32 { kControlCheckBoxUncheckedValue = 0, kControlCheckBoxCheckedValue = 1, kControlCheckBoxMixedValue = 2 };
enum : SInt32 {
  kControlRadioButtonUncheckedValue = 0,
  kControlRadioButtonCheckedValue = 1,
  kControlRadioButtonMixedValue = 2,
};

// ---- Features (GetControlFeatures; the initial value of a user pane) ---------

enum : UInt32 {
  kControlSupportsGhosting = 1u << 0,
  kControlSupportsEmbedding = 1u << 1,
  kControlSupportsFocus = 1u << 2,
  kControlWantsIdle = 1u << 3,
  kControlWantsActivate = 1u << 4,
  kControlHandlesTracking = 1u << 5,
  kControlSupportsDataAccess = 1u << 6,
  kControlHasSpecialBackground = 1u << 7,
  kControlGetsFocusOnClick = 1u << 8,
  kControlSupportsCalcBestRect = 1u << 9,
  kControlSupportsLiveFeedback = 1u << 10,
  kControlHasRadioBehavior = 1u << 11,
  kControlAutoToggles = 1u << 14,
};

// ---- Procedures ---------------------------------------------------------------
//
// Procedure references are the procedures themselves on this platform; the
// New...UPP and Dispose...UPP calls are kept for the callers' sake.

using ControlActionProcPtr = void (*)(ControlRef theControl, ControlPartCode partCode);
using ControlActionUPP = ControlActionProcPtr;
// TrackControl's and HandleControlClick's "use the control's own action".
inline ControlActionUPP const kControlUseOwnAction = reinterpret_cast<ControlActionUPP>(-1);

// A key filter sees each key before an edit-text control takes it and may
// change the key; it answers kControlKeyFilterPassKey or ...BlockKey.
using ControlKeyFilterProcPtr = ControlKeyFilterResult (*)(ControlRef theControl, SInt16* keyCode,
                                                          SInt16* charCode, EventModifiers* modifiers);
using ControlKeyFilterUPP = ControlKeyFilterProcPtr;
enum : ControlKeyFilterResult { kControlKeyFilterBlockKey = 0, kControlKeyFilterPassKey = 1 };

using ControlUserPaneDrawProcPtr = void (*)(ControlRef control, SInt16 part);
using ControlUserPaneHitTestProcPtr = ControlPartCode (*)(ControlRef control, Point where);
using ControlUserPaneTrackingProcPtr = ControlPartCode (*)(ControlRef control, Point startPt,
                                                          ControlActionUPP actionProc);
using ControlUserPaneIdleProcPtr = void (*)(ControlRef control);
using ControlUserPaneKeyDownProcPtr = ControlPartCode (*)(ControlRef control, SInt16 keyCode, SInt16 charCode,
                                                         SInt16 modifiers);
using ControlUserPaneActivateProcPtr = void (*)(ControlRef control, Boolean activating);
using ControlUserPaneFocusProcPtr = ControlPartCode (*)(ControlRef control, ControlFocusPart action);
using ControlUserPaneDrawUPP = ControlUserPaneDrawProcPtr;
using ControlUserPaneHitTestUPP = ControlUserPaneHitTestProcPtr;
using ControlUserPaneTrackingUPP = ControlUserPaneTrackingProcPtr;
using ControlUserPaneIdleUPP = ControlUserPaneIdleProcPtr;
using ControlUserPaneKeyDownUPP = ControlUserPaneKeyDownProcPtr;
using ControlUserPaneActivateUPP = ControlUserPaneActivateProcPtr;
using ControlUserPaneFocusUPP = ControlUserPaneFocusProcPtr;

inline ControlActionUPP NewControlActionUPP(ControlActionProcPtr p) { return p; }
inline void DisposeControlActionUPP(ControlActionUPP) {}
inline ControlKeyFilterUPP NewControlKeyFilterUPP(ControlKeyFilterProcPtr p) { return p; }
inline void DisposeControlKeyFilterUPP(ControlKeyFilterUPP) {}
inline ControlUserPaneDrawUPP NewControlUserPaneDrawUPP(ControlUserPaneDrawProcPtr p) { return p; }
inline void DisposeControlUserPaneDrawUPP(ControlUserPaneDrawUPP) {}
inline ControlUserPaneHitTestUPP NewControlUserPaneHitTestUPP(ControlUserPaneHitTestProcPtr p) { return p; }
inline void DisposeControlUserPaneHitTestUPP(ControlUserPaneHitTestUPP) {}
inline ControlUserPaneTrackingUPP NewControlUserPaneTrackingUPP(ControlUserPaneTrackingProcPtr p) { return p; }
inline void DisposeControlUserPaneTrackingUPP(ControlUserPaneTrackingUPP) {}
inline ControlUserPaneIdleUPP NewControlUserPaneIdleUPP(ControlUserPaneIdleProcPtr p) { return p; }
inline void DisposeControlUserPaneIdleUPP(ControlUserPaneIdleUPP) {}
inline ControlUserPaneKeyDownUPP NewControlUserPaneKeyDownUPP(ControlUserPaneKeyDownProcPtr p) { return p; }
inline void DisposeControlUserPaneKeyDownUPP(ControlUserPaneKeyDownUPP) {}
inline ControlUserPaneActivateUPP NewControlUserPaneActivateUPP(ControlUserPaneActivateProcPtr p) { return p; }
inline void DisposeControlUserPaneActivateUPP(ControlUserPaneActivateUPP) {}
inline ControlUserPaneFocusUPP NewControlUserPaneFocusUPP(ControlUserPaneFocusProcPtr p) { return p; }
inline void DisposeControlUserPaneFocusUPP(ControlUserPaneFocusUPP) {}

// ---- Records of tagged data ---------------------------------------------------

// Text style of a control: the fields whose flag is set replace the
// control's defaults (system font, 12 points, plain, black on the port's
// background, left-justified).
struct ControlFontStyleRec {
  SInt16 flags;
  SInt16 font;
  SInt16 size;
  SInt16 style;
  SInt16 mode;
  SInt16 just;
  RGBColor foreColor;
  RGBColor backColor;
};
enum : SInt16 {
  kControlUseFontMask = 0x0001,
  kControlUseFaceMask = 0x0002,
  kControlUseSizeMask = 0x0004,
  kControlUseForeColorMask = 0x0008,
  kControlUseBackColorMask = 0x0010,
  kControlUseModeMask = 0x0020,
  kControlUseJustMask = 0x0040,
  kControlUseAllMask = 0x00FF,
  kControlAddFontSizeMask = 0x0100,  // size is added to the default size
};
// Justification (ControlFontStyleRec.just).
enum : SInt16 { teFlushDefault = 0, teCenter = 1, teFlushRight = -1, teFlushLeft = -2 };

struct ControlEditTextSelectionRec {
  SInt16 selStart;
  SInt16 selEnd;
};

// Content of a bevel button (kControlBevelButtonContentTag). Resource-based
// kinds name a resource by ID; the handle kinds hold the object. The content
// is kept for the program; this port draws an icon reference (held by the
// button while it shows it; invalidIconRefErr for one that is not live) or
// a colour icon handle (the program's, kept while the button shows it) in
// place of the title, and the title for every other kind.
struct ControlButtonContentInfo {
  ControlContentType contentType;
  union {
    SInt16 resID;
    Handle iconSuite;
    Handle ICONHandle;
    Handle cIconHandle;
    Handle picture;
    void* iconRef;
  } u;
};
enum : ControlContentType {
  kControlContentTextOnly = 0,
  kControlNoContent = 0,
  kControlContentIconSuiteRes = 1,
  kControlContentCIconRes = 2,
  kControlContentPictRes = 3,
  kControlContentICONRes = 4,
  kControlContentIconSuiteHandle = 129,
  kControlContentCIconHandle = 130,
  kControlContentPictHandle = 131,
  kControlContentIconRef = 132,
  kControlContentICON = 133,
};

// Bevel buttons made by NewControl: the minimum holds the behaviour (high
// byte) and content type (low byte), the maximum the content's resource ID,
// the initial value the ID of a menu to attach (0: none).
enum : SInt16 {
  kControlBehaviorPushbutton = 0,
  kControlBehaviorToggles = 0x0100,
  kControlBehaviorSticky = 0x0200,
  kControlBehaviorSingleValueMenu = 0,
  kControlBehaviorMultiValueMenu = 0x4000,
  kControlBehaviorOffsetContents = SInt16(0x8000),
};
using ControlBevelButtonBehavior = UInt16;
using ControlBevelButtonMenuBehavior = UInt16;

struct ControlID {
  OSType signature;
  SInt32 id;
};

// ---- Data tags ----------------------------------------------------------------

enum : ResType {
  kControlFontStyleTag = FourCC("font"),   // ControlFontStyleRec, any control and part
  kControlKeyFilterTag = FourCC("fltr"),   // ControlKeyFilterUPP
  kControlEditTextTextTag = FourCC("text"),             // the characters, no length byte (up to 32767)
  kControlEditTextKeyFilterTag = kControlKeyFilterTag,
  kControlEditTextSelectionTag = FourCC("sele"),        // ControlEditTextSelectionRec
  kControlEditTextPasswordTag = FourCC("pass"),         // the clear text of a password field
  kControlStaticTextTextTag = FourCC("text"),
  kControlStaticTextTextHeightTag = FourCC("thei"),     // SInt16: the laid-out text's height
  kControlProgressBarIndeterminateTag = FourCC("inde"), // Boolean
  kControlPushButtonDefaultTag = FourCC("dflt"),        // Boolean
  kControlPopupButtonMenuHandleTag = FourCC("mhan"),    // MenuRef
  kControlPopupButtonMenuRefTag = FourCC("mhan"),
  kControlPopupButtonFaceSuffixTag = FourCC("fsuf"),  // the characters an item's text ends in that its face leaves
                                                      // off (a unit named beside it); no length byte, up to 255
  kControlPopupButtonFaceTextTag = FourCC("ftxt"),    // what the face shows while no item is chosen (value 0): a
                                                      // value typed beside it; no length byte, up to 255
  kControlBevelButtonContentTag = FourCC("cont"),       // ControlButtonContentInfo
  kControlBevelButtonMenuValueTag = FourCC("mval"),     // SInt16: the item last chosen
  kControlBevelButtonMenuHandleTag = FourCC("mhan"),    // MenuRef
  kControlBevelButtonMenuRefTag = FourCC("mhan"),
  kControlUserPaneDrawProcTag = FourCC("draw"),
  kControlUserPaneHitTestProcTag = FourCC("hitt"),
  kControlUserPaneTrackingProcTag = FourCC("trak"),
  kControlUserPaneIdleProcTag = FourCC("idle"),
  kControlUserPaneKeyDownProcTag = FourCC("keyd"),
  kControlUserPaneActivateProcTag = FourCC("acti"),
  kControlUserPaneFocusProcTag = FourCC("foci"),
};

// ---- Creating and disposing ---------------------------------------------------

// Classic creation: procID selects the kind (see above). The value, minimum
// and maximum mean what the kind makes of them: a user pane's value is its
// features; a pop-up button's value is the title style, its minimum the menu
// ID and its maximum the title width (afterwards they are the chosen item,
// 1 and the item count); a bevel button's as above. A menu named by ID is
// the installed menu of that ID (Menus.h), else the one its 'MENU' resource
// makes, which is installed among the pop-up menus and stays there. Visible
// controls are drawn at once. Null for an unknown procID, a window that is
// not valid, or no memory.
ControlRef NewControl(WindowRef owningWindow, const Rect* boundsRect, ConstStr255Param controlTitle,
                      Boolean initiallyVisible, SInt16 initialValue, SInt16 minimumValue, SInt16 maximumValue,
                      SInt16 procID, long controlReference);
// From the 'CNTL' resource of that ID: bounds (top, left, bottom, right),
// value, visible byte, filler byte, maximum, minimum, procID, 32-bit
// reference and the title (length-prefixed). Null when the resource is
// missing or ends inside a field.
ControlRef GetNewControl(SInt16 resourceID, WindowRef owningWindow);

// The window's root control: errRootAlreadyExists when CreateRootControl
// was called for it before.
OSStatus CreateRootControl(WindowRef inWindow, ControlRef* outControl);
OSStatus GetRootControl(WindowRef inWindow, ControlRef* outControl);

// Disposes of the control and its sub-controls (erasing them and
// invalidating their place).
void DisposeControl(ControlRef theControl);
// Disposes of every control of the window, the root included.
void KillControls(WindowRef theWindow);
bool IsValidControlHandle(ControlRef theControl);
WindowRef GetControlOwner(ControlRef control);
OSStatus GetControlFeatures(ControlRef inControl, UInt32* outFeatures);

// ---- Embedding ----------------------------------------------------------------

// errControlIsNotEmbedder when inContainer cannot embed; errCantEmbedIntoSelf
// when it lies inside inControl; errCantEmbedRoot for a root control.
OSStatus EmbedControl(ControlRef inControl, ControlRef inContainer);
// Embeds the control in the deepest visible embedder of its window that
// encloses its bounds (the root when none does).
OSStatus AutoEmbedControl(ControlRef inControl, WindowRef inWindow);
OSStatus GetSuperControl(ControlRef inControl, ControlRef* outParent);
OSStatus CountSubControls(ControlRef inControl, UInt16* outNumChildren);
// Index from 1.
OSStatus GetIndexedSubControl(ControlRef inControl, UInt16 inIndex, ControlRef* outSubControl);

// ---- Drawing ------------------------------------------------------------------

void DrawControls(WindowRef theWindow);
// Draws the control and its sub-controls when they are visible.
void Draw1Control(ControlRef theControl);
// Lets every control of the window that wants idle time have it
// (indeterminate progress bars move their bands; user panes with the
// kControlWantsIdle feature call their idle procedure).
void IdleControls(WindowRef inWindow);

// ---- Visibility, activity, highlight -------------------------------------------

void ShowControl(ControlRef theControl);
// Erases the control's place and invalidates it.
void HideControl(ControlRef theControl);
// Visible itself and all its embedders.
bool IsControlVisible(ControlRef inControl);
// Active: the control and all its embedders are active. A window that is
// deactivated deactivates its root, so its controls read inactive until it
// is activated again.
OSErr ActivateControl(ControlRef inControl);
OSErr DeactivateControl(ControlRef inControl);
bool IsControlActive(ControlRef inControl);
// 0 removes the highlight and 1 to 253 highlight that part, both making the
// control active; kControlDisabledPart and kControlInactivePart deactivate it.
void HiliteControl(ControlRef theControl, ControlPartCode hiliteState);
// The highlighted part, or kControlInactivePart when the control is inactive.
ControlPartCode GetControlHilite(ControlRef control);

// ---- Values and titles -----------------------------------------------------------

// Values are kept in 32 bits and pinned to the range; the 16-bit calls pin
// to the 16-bit range. A maximum below the minimum moves the minimum down,
// a minimum above the maximum moves the maximum up.
void SetControlValue(ControlRef theControl, SInt16 newValue);
SInt16 GetControlValue(ControlRef theControl);
void SetControlMinimum(ControlRef theControl, SInt16 newMinimum);
SInt16 GetControlMinimum(ControlRef theControl);
void SetControlMaximum(ControlRef theControl, SInt16 newMaximum);
SInt16 GetControlMaximum(ControlRef theControl);
void SetControl32BitValue(ControlRef theControl, SInt32 newValue);
SInt32 GetControl32BitValue(ControlRef theControl);
void SetControl32BitMinimum(ControlRef theControl, SInt32 newMinimum);
SInt32 GetControl32BitMinimum(ControlRef theControl);
void SetControl32BitMaximum(ControlRef theControl, SInt32 newMaximum);
SInt32 GetControl32BitMaximum(ControlRef theControl);

void SetControlTitle(ControlRef theControl, ConstStr255Param title);
void GetControlTitle(ControlRef theControl, Str255 title);

void SetControlReference(ControlRef theControl, long data);
long GetControlReference(ControlRef theControl);
void SetControlAction(ControlRef theControl, ControlActionUPP actionProc);
ControlActionUPP GetControlAction(ControlRef theControl);

OSStatus SetControlID(ControlRef inControl, const ControlID* inID);
OSStatus GetControlID(ControlRef inControl, ControlID* outID);
// The first control of the window, in drawing order, with that ID;
// errUnknownControl when none has it.
OSStatus GetControlByID(WindowRef inWindow, const ControlID* inID, ControlRef* outControl);
// A control with a command ID sends kEventCommandProcess when its hit event
// (below) is not handled.
OSStatus SetControlCommandID(ControlRef inControl, UInt32 inCommandID);
OSStatus GetControlCommandID(ControlRef inControl, UInt32* outCommandID);

// ---- Place ---------------------------------------------------------------------

// Moving and sizing erase the old place, invalidate it and draw the control
// again when it is visible; sub-controls move with their embedder.
void MoveControl(ControlRef theControl, SInt16 h, SInt16 v);
void SizeControl(ControlRef theControl, SInt16 w, SInt16 h);
Rect* GetControlBounds(ControlRef control, Rect* bounds);
// Sets the bounds (sub-controls move along) without drawing.
void SetControlBounds(ControlRef control, const Rect* bounds);
// The bounds the control needs to show itself whole: a check box or radio
// button as wide as its mark and title; other kinds their bounds. The
// baseline offset is 0.
OSErr GetBestControlRect(ControlRef inControl, Rect* outRect, SInt16* outBaseLineOffset);

// ---- Tagged data ------------------------------------------------------------------

// errDataNotSupported for a tag the control does not know; errDataSizeMismatch
// when inSize is not the tag's size (texts take any size; a longer text is
// cut). Texts and selections change without drawing (callers draw with
// Draw1Control); the other tags that change the look redraw the control.
OSErr SetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inSize,
                     const void* inData);
// Copies at most inBufferSize bytes; *outActualSize (may be null) gets the
// data's full size. inData null asks only for the size.
OSErr GetControlData(ControlRef inControl, ControlPartCode inPart, ResType inTagName, Size inBufferSize,
                     void* inBuffer, Size* outActualSize);
// Sets the font style (null or flags 0: the defaults) and redraws.
OSErr SetControlFontStyle(ControlRef inControl, const ControlFontStyleRec* inStyle);

// ---- Hit-testing, tracking, keys ---------------------------------------------------

// The part of the control under a local point, 0 when none or when the
// control is invisible or inactive.
ControlPartCode TestControl(ControlRef theControl, Point testPoint);
// The visible, active control of the window under a local point (the last
// drawn) and its part; 0 and a null control when there is none.
ControlPartCode FindControl(Point testPoint, WindowRef theWindow, ControlRef* theControl);
// The same, also finding inactive controls (their part is then 0).
ControlRef FindControlUnderMouse(Point inWhere, WindowRef inWindow, ControlPartCode* outPart);
// Follows the mouse from startPoint (local) until the button goes up and
// answers the part it went up in (0 outside). Buttons highlight while the
// mouse is in them; thumbs move and change the value; pop-up buttons and
// bevel buttons with a menu run the menu; edit text places the caret.
ControlPartCode TrackControl(ControlRef theControl, Point startPoint, ControlActionUPP actionProc);
// TrackControl, and a control that gets the focus on click (edit text)
// takes the keyboard focus first.
ControlPartCode HandleControlClick(ControlRef inControl, Point inWhere, EventModifiers inModifiers,
                                   ControlActionUPP inAction);
// Gives the key to the control: the part that took it, 0 when it did not.
ControlPartCode HandleControlKey(ControlRef inControl, SInt16 inKeyCode, SInt16 inCharCode,
                                 EventModifiers inModifiers);

// ---- Keyboard focus -----------------------------------------------------------------

// part kControlFocusNoPart clears the focus; errControlDoesntSupportFocus
// for a control that cannot take it, errControlHiddenOrDisabled for one that
// is invisible or inactive.
OSErr SetKeyboardFocus(WindowRef inWindow, ControlRef inControl, ControlFocusPart inPart);
OSErr GetKeyboardFocus(WindowRef inWindow, ControlRef* outControl);  // null when none
OSErr ClearKeyboardFocus(WindowRef inWindow);
// Moves the focus to the next control (drawing order, round) that takes it:
// text fields, buttons, check boxes, radio buttons and pop-ups.
OSErr AdvanceKeyboardFocus(WindowRef inWindow);
// The same backwards (Shift+Tab).
OSErr ReverseKeyboardFocus(WindowRef inWindow);

// ---- Events ----------------------------------------------------------------------------

// The control's event target, whose handlers see the events sent to the
// control; unhandled events go on to the window's target.
//
// A click that reaches the window's standard handler (windows with
// kWindowStandardHandlerAttribute) goes to the control under it
// (HandleControlClick with the control's own action). When the click ends
// in a part, kEventControlHit (kEventParamDirectObject the control,
// kEventParamControlPart, kEventParamKeyModifiers) is sent to the control's
// target; when no handler takes it and the control has a command ID,
// kEventCommandProcess (kEventParamDirectObject a HICommand from the
// control) follows. Keys that reach the standard handler go to the focused
// control; Tab advances the focus, Return and Enter press the window's
// default button and Escape and Command-period its cancel button (as a hit
// on kControlButtonPart, after highlighting the button for 8 ticks).
EventTargetRef GetControlEventTarget(ControlRef inControl);

// The window's default and cancel buttons (the default button is drawn with
// its ring).
OSStatus SetWindowDefaultButton(WindowRef inWindow, ControlRef inControl);
OSStatus SetWindowCancelButton(WindowRef inWindow, ControlRef inControl);
OSStatus GetWindowDefaultButton(WindowRef inWindow, ControlRef* outControl);
OSStatus GetWindowCancelButton(WindowRef inWindow, ControlRef* outControl);
