// SPDX-License-Identifier: GPL-3.0-or-later
// The preview manager (PRVM): the one preview image (the overview of the
// scan bed or the prescan of a job), the full-page preview information, the
// flag that allows display updates, the preview resolution and frame, and
// the conversions of the preview's three spaces: internal units on the scan
// bed, the unrotated buffer (pixels as scanned, (0, 0) at the top left of
// the unrotated bounds) and the rotated buffer (pixels as stored and shown,
// after the image's quarter turns and mirror).
#pragma once

#include <glimmerset/PreviewMaps.h>

#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

// The manager's own image record, registered as the services framework's
// preview image (PRVMGetPreviewImage) by PRVMInitPreviewManager.
void PRVMInitPreviewManager();
void PRVMTermPreviewManager();

// ---- Resolution and frame ---------------------------------------------------
// Caps *res at the engine's highest preview resolution (capability 99) and
// then widens the frame about its centre to fill the display width at that
// resolution, pushed back inside the scan area (capability 69). A frame of
// no width is left as it is.
void PRVMAdjustPreviewFrame(UInt16* res, LONGRECT* frame, const Rect* displayRect);
// The prescan frame of a job: its scan frame widened by the margin the
// preferences choose, in pixels at res clipped to bounds (outRect) and back
// in internal units (outFrame). Nothing for an unknown job.
void PRVMGetPrescanFrame(UInt32 jobID, UInt16 res, Rect bounds, Rect* outRect, LONGRECT* outFrame);
// The image type of every preview run: colour.
SInt16 PRVMGetPrescanType(const UISB* settings, const UIPB* prefs);
void PRVMSetImageBufSpecs(IMAGEBUF* a, IMAGEBUF* b, SInt16 width, SInt16 height, SInt16 imageType, long rowBytes);
void PRVMSaveFullPagePreviewInfo(SInt16 res, const Rect* rect);
void PRVMGetFullPagePreviewInfo(SInt16* res, Rect* rect);
void PRVMSetPreviewInfo(const UInt16* res, const SInt16* model, const SInt16* material, const Rect* bounds,
                        const UInt32* flags);
// Mirrors rect (pixels at res) left to right inside the full-page preview.
void PRVMMirrorZoomFrame(SInt16 res, Rect* rect);

// ---- Jobs against the preview frame ------------------------------------------
// 1 when some job's frame is not inside the current material's preview
// frame.
SInt16 PRVMTestAllSFInsidePreviewFrame();
// Deletes those jobs (file, profile set, the job; message 171 each); when
// none is left a new default job is made (message 170). The creation's
// result, or 1 when jobs remain.
SInt16 PRVMDeleteAllSFOutsidePreviewFrame();
// 1 when some job is deeper than 8 bits.
SInt16 PRVMTestForBillionsJobs();
// Sets every such job to 8 bits; 1 when the current job was one of them.
SInt16 PRVMConvertBillionsJobsToMillions();

// ---- Display updates ------------------------------------------------------------
SInt16 PRVM_DisablePreviewUpdate();
SInt16 PRVM_EnablePreviewUpdate();
SInt16 PRVM_IsPreviewUpdateEnable();

