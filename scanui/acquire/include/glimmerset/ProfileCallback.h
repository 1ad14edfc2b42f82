// SPDX-License-Identifier: GPL-3.0-or-later
// What the colour-profile dialogs report back while they are up: changed
// options and profiles go into the parameter block or a job, and the
// windows are told.
#pragma once

#include <toolbox/Files.h>

struct UIPB;

struct PFLMCallbackParam {
  long job;       // -1 the global settings, 0 the current job, else a job of the database
  UIPB* uipb;
  SInt16 targets;  // message-bus targets told of a change
};

// 1 when something changed, else 0.
SInt16 PFLM_UpdateCallback(long dialogFlags, FSSpec* scannerProfile, FSSpec* display, FSSpec* rgbDest,
                           FSSpec* cmykDest, PFLMCallbackParam* param);

// The same as the dialogs call it, with the parameter record's address as
// their user data.
SInt16 PFLMUpdateProc(long dialogFlags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long param);

// The preferences menu's colour-management choice: the output profiles and
// options of the global settings, with the current job's scanner profile.
void ColourProfilesDialog(UIPB* uipb);
