// SPDX-License-Identifier: GPL-3.0-or-later
// Steps of an acquisition that belong to other parts of the framework (the
// windows, the dialogs, the final-scan module tables and their modules,
// the sibling applications). The acquire entry calls them through this one
// table; each part installs its own function when it exists, and tests
// answer them. With a display the framework's windows run the interface
// and the warm-up and paper-check dialogs come before a scan. Otherwise
// the defaults are what a headless framework does: no windows (the
// interface ends at once without a scan), no dialogs (warm-up and paper
// check go ahead, no splash to write on, the colour-management choice
// stands); the driver manager is the framework's; no sibling applications
// to notify;
// the final-scan table, the scan source and the uniform palette are the
// scan manager's, the scan policy's and the indexed-colour module's own.
#pragma once

#include <servicore/ModuleTable.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct CMSProfilesDesc;
struct EventRecord;
struct UISB;
struct UIPB;
struct IMAGEBUF;
class SSEQ;

struct AcquireRecord;

struct AcquireHooks {
  // The command-API and batch entries, offered every selector the acquire
  // entry does not know; 1 when they took it (its answer is in *result).
  SInt16 (*commandEntry)(SInt16 selector, AcquireRecord* record, long* data, SInt16* result);
  SInt16 (*batchEntry)(SInt16 selector, AcquireRecord* record, long* data, SInt16* result);
  // The windows of an interface run (by default the framework's own with a
  // display, none without): set up and show them (0 when shown,
  // else the failure the run answers), hand them one event (the loop flag
  // word: 0x1 leave, 0x10 scan), take them down.
  SInt16 (*showUI)(SInt16 runningMode, UIPB* uipb);
  SInt16 (*processEvent)(EventRecord* event);
  void (*hideUI)();
  // The about dialog as selector 0 and as the start-up splash.
  void (*doAbout)();
  void (*openAbout)();
  void (*updateAbout)();
  void (*closeAbout)();
  // A line on the open splash: user-interface string `index`, or `text`
  // (a C string when isCString); 0 when the box is not open.
  SInt16 (*aboutString)(SInt16 index, unsigned char* text, SInt16 isCString);
  // The scanner driver manager, offered when no scanner answers: how many
  // scanners it found (0: the search runs again), or an error.
  SInt16 (*driverManager)();
  // The colour-management set-up dialog: `options` its option bits in and
  // out, the chosen destination profiles written into `rgb` and `cmyk`; 1
  // when the user accepted (without it the choice stands as it is).
  SInt16 (*profilesDialog)(long* options, FSSpec* jobProfile, FSSpec* displayProfile, FSSpec* rgb, FSSpec* cmyk,
                           CMSProfilesDesc** rgbList, CMSProfilesDesc** cmykList);
  // Hides the negative scan-settings window (when it exists) and releases
  // the document window group before a job's scan.
  void (*hideNegativeSettings)();
  // 0 when the user cancelled the scanner warm-up, or refused the paper check.
  SInt16 (*warmUp)(UIPB* uipb);
  SInt16 (*paperCheck)(SInt16 flag);
  // The final-scan module table of a job (null when there is none) and the
  // sequence built from it (flags 1: with dust removal).
  ModuleTableHdl (*finalScanTable)(UISB* job, UIPB* uipb);
  SSEQ* (*newSequence)(ModuleTableHdl table, long flags);
  // The scan source of a job for the engine (0 when the engine offers no
  // source choice; bit 0x2 the document feeder); answers the engine status.
  SInt16 (*scanFrom)(UISB* job, UIPB* uipb, SInt16* source);
  // A uniform palette of `kind` into a cleared 768-byte handle; 1 on success.
  SInt16 (*createPalette)(UInt16 kind, IMAGEBUF* image, Handle palette);
  // A start (1) or end (2) notice of `code` to the applications of list
  // `listID`; 0 when every listed application was told.
  SInt16 (*sendNotice)(SInt16 notice, UInt32 code, SInt16 listID);
  // The job list is about to be stored and put away, at the end of a start
  // that leaves no scan running (left, refused, failed or cancelled;
  // afterScan 0) or of a scan's finish (afterScan 1): the host may still
  // change the jobs. None by default.
  void (*jobsPutAway)(SInt16 afterScan);
};

// The table in force; change its entries, or put back the defaults.
AcquireHooks& GetAcquireHooks();
void ResetAcquireHooks();
