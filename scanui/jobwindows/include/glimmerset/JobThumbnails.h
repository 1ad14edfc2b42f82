// SPDX-License-Identifier: GPL-3.0-or-later
// Job thumbnails: the small picture of each job's area of the scan bed that
// the scan-job list shows and the job file keeps (the job owns it, stored
// picture format, UISB block kBlockThumbnail); made from the overview, band
// by band while a prescan runs and from the prescan, or copied from the
// window's stock pictures.
#pragma once

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <servicore/BufferManager.h>
#include <servicore/JobDatabase.h>

#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

// The thumbnail sequence for the preview's depth and its buffers, kept in
// the window record: the buffer list, or null (no table: silently; no
// memory: after the alert). Freed again by the second (0).
BufferListRef WMSJWNewThumbnailBuffer();
SInt16 WMSJWDisposeThumbnailBuffer();
// Runs the thumbnail sequence over the preview image for the job; `out`
// then describes the thumbnail in the window's buffers. 1, or 0 or an error.
SInt16 WMSJWDoThumbnailSSEQ(SJDBJobID job, IMAGEBUF* out);
// The job's thumbnail from the preview image: the run's answer; the job
// keeps its old picture unless it is 1.
SInt16 WMSJWCreateJobPrescanThumbnail(SJDBJobID job);
// The job's thumbnail from its frame's part of the overview the preview
// shows, as the prescan answers; 0 (the picture kept) for a job with a
// prescan of its own, a frame outside the overview, or no overview shown.
SInt16 WMSJWCreateJobOverviewThumbnail(SJDBJobID job);
// The job's thumbnail made again after a change of its frame, film, colour
// temperature, exposure or image type: from its prescan while the preview
// holds it, else from its frame's part of the overview shown, a job with a
// prescan of its own too (the picture its prescan gave shows the settings
// of then). The run's answer; 0 (the picture kept) when the preview shows
// neither.
SInt16 WMSJWRemakeJobThumbnail(SJDBJobID job);
// Every job's thumbnail from the overview stored by an earlier run, when the
// preview shows one (the window's set-up: the overview came back before it).
void WMSJWCreateStoredOverviewThumbnails();
// The largest size within 42 x 28 with the proportions of w x h.
void SJWThumbnailSize(SInt32 w, SInt32 h, SInt32* width, SInt32* height);
// The image becomes the job's picture (framed, 72 dpi) and its cell is
// redrawn. 1.
SInt16 WMSJWDoThumbnailPICT(SJDBJobID job, IMAGEBUF* image);
// Kind 0 a copy of the no-thumbnail picture, 1 of the other stock one; 1.
SInt16 WMSJWSetPrescanThumbnail(SJDBJobID job, SInt16 kind);
// The band-by-band build: a 6000-byte work handle (1; 0 and null when
// memory is short), one scanned band added (1), and the handle freed (1).
// `received` counts the scanned lines of the prescan so far.
SInt16 WMSJWCreateThumbnailProgress_Start(Handle* handle);
SInt16 WMSJWCreateThumbnailProgress_Continue(LONGRECT band, IMAGEBUF* bandImage, Rect* progress, IMAGEBUF* thumbnail,
                                             Handle work, long* received);
SInt16 WMSJWCreateThumbnailProgress_Finish(Handle* handle);
