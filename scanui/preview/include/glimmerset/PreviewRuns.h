// SPDX-License-Identifier: GPL-3.0-or-later
// The scan sequences that fill the preview image buffer: an overview of the
// bed or a prescan of a job from the scanner (in the foreground into the
// preview buffers; in the background with buffers of its own into the job's
// stored preview), the stored overview read back at start, and the stored
// image turned and mirrored. Each run prepares a temporary settings block,
// steps its sequence strip by strip with status texts, and stamps the
// preview image record and the job with the result.
#pragma once

#include <servicore/IOModules.h>
#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

using FILEREADRESULT = FileInResult;

// Sequences of the preview (special identifiers).
enum : SInt16 {
  kPreviewReadStoredSeq = 131,     // the stored preview into the preview buffer
  kPreviewReadStoredDeepSeq = 132,
  kPreviewBackgroundSeq = 142,     // a prescan into the job's stored preview
  kPreviewBackgroundDeepSeq = 143,
};

// The budget of a background run's own buffers: tried from the first,
// 32768 bytes less each time, while 16 rows still fit.
constexpr long kBackgroundBudget = 262144;
constexpr long kBackgroundBudgetStep = 32768;
constexpr long kBackgroundMinRows = 16;

// Status texts of the preview runs (the framework's interface strings).
enum : SInt16 {
  kPreviewStatusPreparing = 21101,
  kPreviewStatusScanning = 21102,
  kPreviewStatusFinishing = 21103,
  kPreviewStatusLampWarming = 21109,
  kPreviewStatusScannerBusy = 21110,
  kPreviewStatusScannerBusyWait = 21111,
  kPreviewStatusScanKeptScannerBusy = 21112,
};

// 1, a negative code, or memFullErr without memory.
SInt16 PRVMSetupOriginalBuffer(SInt16 model, UInt32 jobID);
SInt16 PRVMSetupOriginalBuffer(SInt16 model);
// Reads the stored overview (job 0) or the job's stored prescan back into
// the preview image; the stored overview is kept. 1 when read, a negative
// code otherwise (the preview unchanged).
SInt16 PRVMReadStoredPreview(SInt16 model, UInt32 jobID);
// The blank page a read with nothing to read laid out before the preview
// window was made (its scale then fitted no window: the buffer's largest)
// laid out again for the window's display area. 1 when laid out again, 0
// when there was no such page.
SInt16 PRVMFitBlankPageToWindow(const Rect& display);
// The blank page's size in pixels (v rows, h columns) at its smallest: laid
// out for a display too small to hold it. A preview whose image area is as
// large shows the whole page. 0 x 0 without a scan bed.
Point PRVMSmallestBlankPage();
// Lays the display buffer out like the preview image. 1, or 0 without an
// image in the preview buffers.
SInt16 PRVMSetupDisplayBuffer(SInt16 model);
// An overview (jobRect null) or a prescan of jobRect, pixels at the
// full-page resolution.
SInt16 PRVMDoPreviewSSEQ(long bufRef, const Rect* displayRect, const Rect* jobRect, ProgBase* progress);
SInt16 PRVMDoPreviewSSEQNew(long bufRef, const Rect* displayRect, const LONGRECT* jobFrame, PREVIEWIMAGE* image,
                            ProgBase* progress, UInt32 jobID);
// Whether the last overview or prescan left the preview image as it was:
// one stopped before the scanner sent its first rows (while it waited for
// its lamp) keeps the image the preview showed.
bool PRVMLastRunKeptImage();
SInt16 PRVMDoBKPreview(long bufRef, UInt32 jobID, const Rect* displayRect, LONGRECT* jobFrame, UInt16* outRes,
                       PREVIEWIMAGE* image, ProgBase* progress);
// Runs a preview sequence over the buffers of bufRef. option bit 0 leaves
// out the exposure set-up. The two shorts are not used.
SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 sequenceID, UISB** settings, UIPB* prefs, SInt16 model,
                        PREVIEWIMAGE* image, ProgBase* progress, FILEREADRESULT* result);
SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 sequenceID, UISB** settings, UIPB* prefs, SInt16 model,
                        PREVIEWIMAGE* image, ProgBase* progress, FILEREADRESULT* result, SInt16, SInt16);
SInt16 PRVMGetImageSSEQ(long bufRef, SInt16 sequenceID, UISB** settings, UIPB* prefs, SInt16 model,
                        PREVIEWIMAGE* image, ProgBase* progress, FILEREADRESULT* result, SInt16, SInt16,
                        long option);
// The background twin: no scratch buffer, no resolution query, always the
// exposure set-up.
SInt16 PRVMDoBKPreviewSSEQ(long bufRef, SInt16 sequenceID, UISB** settings, UIPB* prefs, SInt16 model,
                           PREVIEWIMAGE* image, ProgBase* progress, FILEREADRESULT* result);
// Turns and mirrors the stored image to the state asked for (angle in
// degrees, a multiple of 90). 1, or memFullErr without memory.
SInt16 PRVMRotatePrescan(long bufRef, ProgBase* progress, PREVIEWIMAGE* image, SInt16 angle, SInt16 mirror);
void prvmSetProgressBarStatus(ProgBase* progress, ConstStr255Param text);
// Says in the status of `progress` the wait the engine noticed (its lamp
// warming, the scanner answering busy) with the time it may still last
// (minutes and seconds); any other notice says nothing.
void PRVMShowEngineWait(ProgBase* progress, std::int16_t notice, long seconds);
