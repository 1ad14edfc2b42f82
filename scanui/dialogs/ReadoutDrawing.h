// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers of the readout windows: texts in a box on the readout
// background, separator lines, and the references every readout reads (the
// current job's settings block and the windows' parameter block).
#pragma once

#include "InputUtils.h"

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

struct UISB;
struct UIPB;

// The windows' parameter block: the preview's copy, else the framework's.
UIPB* ReadoutPrefs();
// Image types 4 and 7 read their values through the job's fourth external
// block; without it they have none.
bool LacksValueBlock(const UISB* job);
// The image type of a settings handle; 3 without one.
SInt16 ReadoutImageType(Handle settings);
// Erases the box and draws the length-prefixed text in it, left-aligned on
// one line in the label font.
void DrawReadoutText(const Rect& box, const unsigned char* text);
// User-interface string n drawn in the box.
void DrawReadoutString(const Rect& box, SInt16 n);
// 'RECT' resource id (top, left, bottom, right); empty when missing.
Rect LoadLayoutRect(SInt16 id);
// A one-pixel etched separator at y from left to right.
void DrawReadoutSeparator(SInt16 y, SInt16 left, SInt16 right);

// Draws into a window's port and gives the caller's port back.
struct ReadoutPortScope {
  explicit ReadoutPortScope(WindowRef window) {
    GetPort(&saved);
    if (window) SetPortWindowPort(window);
  }
  ~ReadoutPortScope() { SetPort(saved); }
  ReadoutPortScope(const ReadoutPortScope&) = delete;
  ReadoutPortScope& operator=(const ReadoutPortScope&) = delete;
  GrafPtr saved = nullptr;
};
