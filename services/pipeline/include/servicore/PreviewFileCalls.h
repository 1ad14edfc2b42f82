// SPDX-License-Identifier: GPL-3.0-or-later
// The job-file manager's preview-image calls that the file input and output
// modules make, as one table of entries. The built-in table holds the
// preview image files of this library (PreviewFiles.h); tests install
// scripted tables.
//
// Results follow the file layer: 0 success, a negative file error, or a
// positive code of the import/export manager.
#pragma once

#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

struct PreviewFiles {
  SInt16 (*SJFMOpenPreviewFSSp)(UInt32 job, FSSpec* spec, SInt16 forWriting, SInt16 previewKind, SInt16 material);
  SInt16 (*SJFMIsJobFileHasPreview)(UInt32 job, LONGRECT* bounds);
  SInt16 (*SJFMReadPreviewHeader)(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);
  SInt16 (*SJFMReadImageInfo)(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);
  SInt16 (*SJFMReadImageStart)(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);
  SInt16 (*SJFMReadImageContinue)(Ptr plane, const Rect* rect, IMAGEBUF* image);
  SInt16 (*SJFMReadImageFinish)();
  SInt16 (*SJFMWritePreviewHeader)(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview);
  SInt16 (*SJFMWriteImageInfo)(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview, Handle ref);
  SInt16 (*SJFMWriteImageStart)(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview, Handle ref);
  SInt16 (*SJFMWriteImageContinue)(Ptr plane, const Rect* rect, IMAGEBUF* image, Handle ref);
  SInt16 (*SJFMWriteImageFinish)(Handle ref);
  SInt16 (*SJFMLoadIEFMImportModule)();
  SInt16 (*SJFMPrepareIEFMImportModule)();
  SInt16 (*SJFMUnloadIEFMImportModule)();
  SInt16 (*SJFMUnprepareIEFMImportModule)();
  SInt16 (*SJFMLoadIEFMExportModule)(Handle* ref);
  SInt16 (*SJFMPrepareIEFMExportModule)(Handle ref);
  SInt16 (*SJFMUnloadIEFMExportModule)(Handle ref);
  SInt16 (*SJFMUnprepareIEFMExportModule)(Handle ref);
};

// The table in use; never null.
const PreviewFiles& Previews();
// Installs a table (copied); null restores the built-in one.
void SetPreviewFiles(const PreviewFiles* table);
