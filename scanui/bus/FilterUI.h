// SPDX-License-Identifier: GPL-3.0-or-later
// The image filter of a scan job as the user picks it: the installed
// filters listed for the settings window's filter menu and the tool dialog,
// a job's filter found in that list, a filter chosen for a job with its own
// dialog shown (by running a small special sequence whose filter module
// starts the filter), and the three callbacks a filter uses to talk to the
// host while it runs. Main thread only.
#pragma once

#include <pixelmill/LongRectType.h>

#include <toolbox/MacTypes.h>

struct UISB;
struct UIPB;

// The filter's way back to the host: its parameters (data points to the
// 32-bit ID of a parameter handle), the events that arrive while its
// dialog is up, and a look at pixels it wants displayed (answers 0).
using FilterHostProc = void (*)(SInt16 selector, SInt32* data);
using FilterProcessEventProc = void (*)(void* event);
using FilterDisplayPixelsProc = SInt16 (*)(const void* pixelMap, const VRect* area, SInt32, SInt32, void* reference);

struct FilterCallbackBlock {
  FilterHostProc hostProc;
  FilterProcessEventProc processEvent;
  FilterDisplayPixelsProc displayPixels;
};

enum : SInt16 { kFilterDialogCancelled = -29999 };

// Index 0 (or one past the installed filters) removes the job's filter;
// index n chooses the n-th installed filter and shows its dialog: 1, -29999
// when the user cancelled the dialog (the job is then as before), or another
// negative code of the dialog run. Choosing the filter in use keeps its
// parameters; another one starts from its defaults.
SInt16 T3_WMFUI_DoFilterSelection(UISB** job, UIPB* uipb, SInt16 index, FilterCallbackBlock* callbacks);
// Runs the job's filter with its dialog (callbacks null: the default set):
// the sequence start's answer, -1 when the sequence table is missing, 0
// when its buffers cannot be had.
SInt16 T3_WMFUI_DoFilterUI(UISB* job, UIPB* uipb, FilterCallbackBlock* callbacks);
// A handle of one slot of slotSize bytes per installed filter, each the
// filter's display name (its file name when it has none) as a
// length-prefixed string cut to the slot; null when memory runs out.
Handle T3_WMFUI_BuildFilterNamesList(SInt16 slotSize);
// The 1-based position of the job's filter among the installed ones; 0
// when the job has none or it is not installed.
SInt16 T3_WMFUI_FilterIndexFromSettingBlocks(char* uisb, char*);
SInt16 T3_WMFUI_NumFilters();

// The callbacks used when a caller gives none: set (null resets to the
// built-in three), read (0 for a null argument), reset; 1 otherwise.
SInt16 T3_WMFUI_SetDefaultFilterCallbackSet(FilterCallbackBlock* callbacks);
SInt16 T3_WMFUI_GetDefaultFilterCallbackSet(FilterCallbackBlock* callbacks);
SInt16 T3_WMFUI_ResetDefaultFilterCallbackSet();

// The built-in callbacks: the filter's parameters copied into the current
// job's parameter handle when both have the same size; the event handed to
// the framework's windows; message 178 to the settings window.
void FilterHostProcCallback(SInt16 selector, SInt32* data);
void FilterProcessEventCallback(void* event);
SInt16 FilterDisplayPixelsProcCallback(const void* pixelMap, const VRect* area, SInt32, SInt32, void* reference);
