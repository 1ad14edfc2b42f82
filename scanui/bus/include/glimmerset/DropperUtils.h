// SPDX-License-Identifier: GPL-3.0-or-later
// The colour values under a spot of the preview image, for every readout:
// the information window, the tag windows, the preview's dropper and the
// tool dialog's dropper. A request takes a 5 x 5 patch of the preview,
// averages a square of 1 to 5 pixels inside it and hands back the input
// densities, the values before the job's corrections, after them (in the
// job's colour format, through the job kind's dropper scenario) and as
// displayed, each at the depth and in the colour format the caller asks
// for.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <servicore/SequencePacket.h>

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

struct UISB;
struct UIPB;
class SSEQ;

// Error of a request without a settings block.
inline constexpr SInt16 kT3DUNoSettings = kSSEQParamErr;
// The tool-screen number of no screen.
inline constexpr SInt16 kT3DUNoScreen = -99;

// 1, or 0 when screen is neither -99 nor in -1..5 (nothing changes).
SInt16 T3DU_SetAICScreen(SInt16 screen);
SInt16 T3DU_GetAICScreen();

// Square of `size` pixels around (h, v): half = (size - 1) / 2 toward zero,
// left = h - half, top = v - half. Returns out.
Rect* T3DU_GetAveragingRect(Rect* out, SInt16 h, SInt16 v, SInt16 size);
// The size x size square centred on p (size reduced to the bounds), shifted
// (not shrunk) into the bounds; null bounds: the preview buffer's. 1, or 0
// when p or out is null.
SInt16 T3DU_GetImageRectForBufferPoint(const Rect* bounds, const Point* p, SInt16 size, Rect* out);
// The 5 x 5 patch around a buffer pixel and the averaging square of `size`
// (outside 1..5: 5) inside it, in patch coordinates. 1, or 0 for a null
// argument.
SInt16 T3DU_GetImageAndAveragingRectForBufferPoint(const Rect* bounds, Rect* image, Rect* avg, const Point* p,
                                                   SInt16 size);
// The same for a point of the preview window (the preview places the patch).
SInt16 T3DU_GetImageAndAveragingRect(Rect* image, Rect* avg, Point* windowPoint, SInt16 size);

// One group of out-values; a group is filled only when count and values
// are given. depth and format are in/out where the request converts: in
// the wanted value (-1: as delivered), out what was delivered.
struct DropperGroup {
  SInt16* count = nullptr;
  UInt16* values = nullptr;  // four entries
  SInt16* depth = nullptr;
  SInt16* format = nullptr;
};
struct DropperRequest {
  DropperGroup input, before, after, display;
};

// Values at the averaging square `avg` of the patch `image` (preview-buffer
// pixels). 1, kT3DUNoSettings without a settings block or preview, memFullErr
// without memory.
SInt16 T3DU_GetValuesFromDropper(UISB* settings, UIPB* params, SInt16 modelCode, SInt16 screen, const Rect* image,
                                 const Rect* avg, DropperRequest* request);

// The dropper scenarios: the cache of small sequences built from the
// scenario file, set up once when the windows are built. Init: 1 ready, 0
// without memory or work buffers, or the file error (then shown once).
SInt16 T3DU_InitDropperSequenceList();
// Disposes the cache and the work buffers and closes the scenario file. 1.
SInt16 T3DU_TermDropperSequenceList();
// Empties the cache, for settings that shape the scenarios.
void T3DU_FlushDropperScenarios();
// The readout scenario of a job kind (screen below 0: the information
// window's), with the preview's and the shared work buffers assigned; null
// without the scenario file or a table for the kind.
SSEQ* T3DU_GetDropperScenario(SInt16 colourSpace, SInt16 imageType, SInt16 depth, SInt16 screen,
                              SInt16 lchReadout = 0);
// The values through a given scenario; kT3DUNoSettings without one.
SInt16 T3DU_GetValuesFromDropperSequence(SSEQ* seq, UISB* settings, UIPB* params, SInt16 modelCode,
                                         const Rect* image, const Rect* avg, DropperRequest* request);

// ---- The arithmetic, one place for every readout -----------------------------------

// Average of one channel over rect (null: the whole buffer), columns and
// rows cut by the buffer's edge repeating the nearest pixel inside; 0 for
// an empty rectangle or one wholly outside the buffer.
UInt16 AveragePixelsInRect(const IMAGEBUF* buffer, const Rect* rect, SInt16 channel);
// A sample of `from` bits at `to` bits: widened by repeating its bit
// pattern (255 at 8 bits is 65535 at 16, 1 at 1 bit is 255 at 8),
// narrowed by a right shift. Depths outside 1..16 leave v.
UInt16 ChangeSampleDepth(UInt16 v, SInt16 from, SInt16 to);
// Converts count values to the wanted depth (8, 10, 12, 14 or 16); any
// other wanted depth leaves them. The depth now held.
SInt16 SetRequestedDepth(SInt16 wanted, SInt16 delivered, SInt16 format, SInt16 count, UInt16* values);
// Converts count values between pixel formats (see the unit); the format
// now held; *count becomes the result count.
SInt16 SetRequestedFormat(SInt16 wanted, SInt16 depth, SInt16 delivered, SInt16* count, UInt16* values,
                          const UISB* settings, const UIPB* params);
// Channels first..last, the sample depth and the pixel format a buffer of
// this image type delivers; false when it delivers nothing.
bool T3DU_GetBeforeAfterChannelsDepth(SInt16 imageType, const IMAGEBUF* buffer, SInt16* first, SInt16* last,
                                      SInt16* depth, SInt16* format);
