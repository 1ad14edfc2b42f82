// SPDX-License-Identifier: GPL-3.0-or-later
// The curves screen's record and its exchange with the settings blocks.
// A curve block is 32 points (output first) in the 16-bit handle scale: it
// holds a curve when the first input is 0, and runs while the inputs rise;
// a curve of fewer than 32 points is followed by (0, 0).
#pragma once

#include <pixelmill/CurveTables.h>
#include <toolbox/MacTypes.h>

#include <cstddef>

struct UISB;
struct UIPB;

constexpr int kCurveChannels = 5;

struct CurveData {
  SInt16 channel;  // 0 master or composite; 1-3 red to blue, or 1-4 cyan to black
  SInt16 depth;    // level depth of the preview, bits per channel
  SInt16 gamma[kCurveChannels];  // gamma x 100, 1 to 1000
  UPOINT curves[kCurveChannels][kMaxCurvePoints];
  SInt16 method;  // 1 smooth, 2 straight, 3 gamma
  SInt16 tool;    // screen item of the chosen tool button: 14 handle, 15 zoom, 16 pane
};

// The points a curve block holds: 0 when its first input is not 0, else the
// run of rising inputs, at most 32.
int CurvePointCount(const UPOINT* curve);

// Copies the curve `from` holds over `to`: the first point always, then the
// run of rising inputs; when that run is shorter than 32 points a (0, 0)
// end point follows it, so nothing `to` held before joins the copy. 1, or
// 0 for a null block.
int CopyCurveValues(const UPOINT* from, UPOINT* to);

// The largest zoom factor (per cent) for a level depth: 100 x 2^(depth - 6) / 3.
SInt32 GetMaxZoomLevel(SInt16 depth);

// The channels of an image type (0-7): 1 grey and Lab, 4 RGB, 5 CMYK; 0 for
// a type without curves.
int CurveChannelCount(SInt16 imageType);

// Record to and from the settings blocks: the channel (the preferences'),
// the method and the tool for every image type, then the gammas and curves
// of the job's image type. 1, or 0 for a null argument or an image type
// without curves. Reading clamps the channel to the image type's channels.
SInt16 CurveScreenData2SettingBlocks(const CurveData* record, UISB* job, UIPB* params);
SInt16 SettingBlocks2CurveScreenData(const UISB* job, const UIPB* params, CurveData* record);
