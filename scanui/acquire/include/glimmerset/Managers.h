// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up and shut-down of the service managers the sequences and tool
// screens need (image filters, negative-film profiles, descreening, colour
// management, density tables, threads). Which start depends on the job's
// settings and a caller mask; gInitFlags remembers them so that shut-down
// stops exactly what was started.
#pragma once

#include <glimmerset/WindowManager.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

// Failures of the managers' start.
enum : SInt16 {
  kMgrFiltersFailed = -16601,      // the filter manager did not start
  kMgrDescreeningFailed = -16603,  // descreening did not start
  // Colour management, the profile lists, the LCH converter or the
  // colour-management reference did not start; or a job's profile set
  // could not be made.
  kMgrColourFailed = -16604,
};

enum : SInt32 {
  kMgrFilters = 0x4,
  kMgrColour = 0x40,
  kMgrDescreen = 0x100,
  kMgrDensity = 0x400,
};

// The managers of the last T3InitMgrs.
SInt32 T3GetInitFlags();
// Mask bit 2b overrides flag bit b with the mask's bit b (0xFF forces
// filters and colour management on). Null blocks stand for the defaults.
SInt16 T3InitMgrs(SInt16 model, UIPB* uipb, UISB* uisb, const SInt32* mask, void (*refresh)());
void T3TermMgrs(UIPB* uipb, UISB* uisb);
SInt16 T3_CMSInitStuff(SInt16 model, UIPB* uipb, UISB* uisb, void (*refresh)());
void T3_CMSTermStuff(UIPB* uipb);

// The FSSpec of the folder `dirID` of volume `vRefNum` (its parent
// and name); the file system's result.
OSErr GetFolderFSSpecfromFolderID(SInt16 vRefNum, SInt32 dirID, FSSpec* out);
