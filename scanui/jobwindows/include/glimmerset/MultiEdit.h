// SPDX-License-Identifier: GPL-3.0-or-later
// Editing several jobs at once. While more than one job is selected the
// settings window shows the current (edited) job; every change to one of
// its controls is copied, control by control, into the other selected
// jobs, and the window knows for each control whether the selected jobs
// agree (where they do not it shows "***") and whether they are too
// different to be edited together. Controls are named by the SW and AIC
// words (SettingFlags.h).
//
// A handler that changes a control: back up the edited job first
// (WMSWMEBackupUISB) when the block is active, change the edited job, then
// WMSWMECopyChanges with the control's bits, WMSWMEFindUpdateCtrlFlags and
// InvalidateSWRects with its results.
#pragma once

#include <toolbox/MacTypes.h>
#include <toolbox/Memory.h>

struct MultiEditControlBlock {
  SInt16 active;            // 1 while several jobs are selected and the edited job was found
  SInt16 pendingEdit;       // 1 while a typed value is not yet committed
  UInt32 swDiffers;         // value controls whose value differs among the jobs
  UInt32 swNotApplicable;   // kSWDigitalICE when the jobs fall into different ICE classes
  UInt32 aicDiffers;        // tool controls whose settings differ
  UInt32 aicNotApplicable;  // kAICEveryControl when the jobs fall into different job classes
  UInt32 editedJob;
  Handle editedSettings;    // borrowed from the job database
  Handle backupSettings;    // one settings block, owned here (set-up makes it)
};
extern MultiEditControlBlock gMECB;

// Bits of the one-control SW comparison's result.
enum : SInt16 { kMEDiffers = 0x1, kMEJobClassesDiffer = 0x1000, kMEICEClassesDiffer = 0x2000 };

// Job and ICE classes of a settings block by its image type.
SInt16 swmeUISB2MEJobType(Handle settings);
SInt16 swmeUISB2MEJobTypeForICE(Handle settings);

// Recomputes the block from the current selection; the bits whose
// differing state changed go to the non-null arguments. 1.
SInt16 WMSWMEFindUpdateCtrlFlags(unsigned long* swChanged, unsigned long* aicChanged);
// The bits in which the reference block differs from any listed job. 1.
SInt16 WMSWMEFindDiffCtrlFlagsInGivenJobs(Handle reference, SInt16 count, const UInt32* jobs, unsigned long* swDiff,
                                          unsigned long* aicDiff);
// One control compared across the listed jobs but skipJob (0 skips none).
SInt16 WMSWMECompare1SWControl(UInt32 skipJob, Handle reference, SInt16 count, const UInt32* jobs, UInt32 flag);
SInt16 WMSWMECompare1AICControl(UInt32 skipJob, Handle reference, SInt16 count, const UInt32* jobs, UInt32 flag);

// Copies the block into backupSettings (nothing without one). 1. Without
// an argument: the current job's block.
SInt16 WMSWMEBackupUISB(Handle settings);
SInt16 WMSWMEBackupUISB();
// With several jobs selected, copies each named control's settings from
// the edited job to every other selected job. 1.
SInt16 WMSWMECopyChanges(UInt32 swFlags, UInt32 aicFlags);
// One control's settings from source to every listed job but skipJob. 0.
SInt16 WMSWMECopy1SWCtrlSettings(UInt32 skipJob, Handle source, SInt16 count, const UInt32* jobs, UInt32 flag);
SInt16 WMSWMECopy1AICCtrlSettings(UInt32 skipJob, Handle source, SInt16 count, const UInt32* jobs, UInt32 flag);
// 1 while several jobs are edited at once.
SInt16 WMSWMEMultiEditState();
