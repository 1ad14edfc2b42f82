// SPDX-License-Identifier: GPL-3.0-or-later
// Window layering: the suite's windows live in three window groups of
// their own, right in front of the platform's floating-window group, front
// to back: yellow tags, floating windows (which also take the suite's
// modal dialogs), documents. This unit keeps a list of the suite's windows
// ("module windows"), creates windows with a small reference record
// (activate hook, was-visible flag, the owner's reference), shows, hides,
// selects and drags them with consistent highlighting and activation,
// deactivates the floaters and the first document window while an alert
// or progress dialog is up, and hides the floaters while the application
// is in the background. Main thread only.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Windows.h>

// Attribute word of NewWindowReference.
using KVsaWindowAttributes = UInt32;
enum : KVsaWindowAttributes {
  kKVsaCloseBox = 0x00001,
  kKVsaZoomBox = 0x00002,
  kKVsaGrowBox = 0x00004,
  kKVsaMovableModal = 0x00010,  // with a layer; a dialog frame without one
  kKVsaAltDialogFrame = 0x00020,
  kKVsaSideTitleBar = 0x00040,  // floating layer
  kKVsaLayerMask = 0xFF000,
  kKVsaModalLayer = 0x00000,
  kKVsaDocumentLayer = 0x01000,
  kKVsaFloatingLayer = 0x02000,
};

// The kind of the module's floating windows.
enum : SInt16 { kKVsaFloatingWindowKind = 7 };

enum : OSErr {
  kKVsaRefusedAttributesErr = -1,
  kKVsaNoWindowErr = -2,
  kKVsaRefusedPlacementErr = -3,
};

// Called when the window is activated (true) or deactivated (false); its
// answer is HighlightAndActivateWindow's.
using KVsaActivateProcPtr = long (*)(WindowRef window, Boolean active);

// 1, or memFullErr when the window list cannot be made.
SInt16 InitKVSAWindows();
// Forgets every window and releases the groups.
void TermKVSAWindows();
// Put a window into a group; a beep when the group does not exist.
void SetKvsaYellowTagGroup(WindowRef window);
void SetKvsaModalDialogGroup(WindowRef window);
void SetKvsaDocumentWindowGroup(WindowRef window);
void ReleaseKvsaDocumentWindowGroup();

// behind: kFirstWindowOfClass (-1) for in front of all windows, null for
// the back, or a window. 0, or kKVsaRefusedAttributesErr, kKVsaRefusedPlacementErr,
// memFullErr, kKVsaNoWindowErr.
OSErr NewWindowReference(WindowRef* window, const Rect* bounds, ConstStr255Param title, Boolean visible,
                         KVsaWindowAttributes attributes, WindowRef behind, long reference,
                         KVsaActivateProcPtr activateHook);
// From the 'WIND' resource windowID (140: a floating window in the 'RECT'
// 16306). 0, or resNotFound (no 'WIND'), kKVsaRefusedPlacementErr, memFullErr,
// kKVsaNoWindowErr.
OSErr GetNewWindowReference(WindowRef* window, SInt16 windowID, WindowRef behind, KVsaActivateProcPtr activateHook);
void DisposeWindowReference(WindowRef window);
// Windows made elsewhere: their reference constant must be 0 or a record
// of this unit. 1 when added (kind 7 when floating is non-zero), else 0.
SInt16 KVSARegisterNonWindowReferenceWindow(WindowRef window, SInt16 floating);
SInt16 KVSAUnregisterNonWindowReferenceWindow(WindowRef window);

void ShowReferencedWindow(WindowRef window);
void HideReferencedWindow(WindowRef window);
void SelectReferencedWindow(WindowRef window);
void SelectReferencedWindow2(WindowRef window, SInt16 force);
void DragReferencedWindow(WindowRef window, Point start, const Rect* bounds);
// Brings the floaters back in front when a document got in front of them.
void ValidateWindowList();
void BringFloatersToFront(WindowRef window);

long ActivateWindow(WindowRef window);
long DeactivateWindow(WindowRef window);
long HighlightAndActivateWindow(WindowRef window, Boolean active);
void DeactivateFloatersAndFirstDocumentWindow();
void ActivateFloatersAndFirstDocumentWindow();
void SuspendFloatingWindows();
void ResumeFloatingWindows();

Boolean IsKVSAWindow(WindowRef window);
Boolean IsKVSAFloatingWindow(WindowRef window);
WindowRef KVSAFrontNonFloatingWindow();
WindowRef LastFloatingWindow();
Boolean WindowIsModal(WindowRef window);
WindowRef GetNextVisibleWindow(WindowRef window);

// Record accessors: 0 and nothing done for a window without a record.
KVsaActivateProcPtr GetActivateHandlerProc(WindowRef window);
void SetActivateHandlerProc(WindowRef window, KVsaActivateProcPtr proc);
long GetExtWRefCon(WindowRef window);
void SetExtWRefCon(WindowRef window, long reference);
Boolean GetWasVisible(WindowRef window);
void SetWasVisible(WindowRef window, Boolean wasVisible);

// The three groups (null before InitKVSAWindows), front to back.
WindowGroupRef KVsaYellowTagGroup();
WindowGroupRef KVsaFloatingWinGroup();
WindowGroupRef KVsaDocWinGroup();
