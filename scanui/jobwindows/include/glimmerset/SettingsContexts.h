// SPDX-License-Identifier: GPL-3.0-or-later
// Moving the running state into a settings context and back: loading a
// context's preferences and jobs into the shared UIPB and the job database,
// storing the running state into the current context, and the check of the
// output colour profiles that ends every load.
//
// A switch always runs: store the old state while the old folder is
// current (CXMUpdateContext), empty the job database, make the new folder
// current, load it (a CXMLoadContext form), then select the current job,
// put back the scanner's own UIPB words and tell the windows.
#pragma once

#include <glimmerset/MessageBus.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <toolbox/Files.h>

// The user cancelled the colour-profile dialog of a load.
enum : SInt16 { kCXMProfilesCancelled = -16605 };

// Loads the current context: its level-3 preferences into the UIPB (output
// profiles the file leaves empty keep those in use, and the word at byte
// 1228 is never taken from the file), then the jobs of the material (one
// default job when there are none) with the remembered job current, the
// profile check, the preview buffers and the frame engine. 0, the negative
// result of reading the job files (nothing made current, buffers and frame
// engine as they were), or kCXMProfilesCancelled. A null record loads for
// the current model and applies nothing.
SInt16 CXMLoadContext(CXSwitchData* record);
// The folder must already be current; it is not read here.
SInt16 CXMLoadContext(FSSpec* folder, short modelCode);
// Keeps the material (or the media) the UIPB holds before the load.
SInt16 CXMLoadContextWithSameMaterial(FSSpec* folder, short modelCode);
SInt16 CXMLoadContextWithSameMedia(FSSpec* folder, short modelCode);

// Stores the running state into the current context: the current preview
// and tag windows, the material's jobs, the current job's place, the three
// preference levels and the scanner's capability file. Overview and
// prescan files go unless the UIPB's byte 174 keeps them. 0.
SInt16 CXMUpdateContext(short modelCode, UIPB* uipb, short material);
SInt16 CXMUpdateContext(short modelCode, UIPB* uipb);

// 1 when both output profiles can be used (the RGB one is not checked with
// flag 0x80 of byte 818) or the user confirmed new ones in the profile
// dialog; kCXMProfilesCancelled when the user cancelled it.
SInt16 cxm_validateUIPBProfiles(UIPB* uipb, UISB** job);

// Installs the loader and the store as the window manager's context bodies.
void InstallContextBodies();
