// SPDX-License-Identifier: GPL-3.0-or-later
// Preview image files: the prescan of a job (beside its settings file) and
// the overview of each material (in the working folder) stored as image
// files through the import/export module named by interface string 79, with
// their description kept in the settings file of the same name. Saving the
// preview window's image, naming the files, the description, and the
// strip-by-strip reads and writes the pipeline's file modules make.
//
// Images deeper than 24 bits go to the module as 48 bits (16-bit samples
// shifted to the top of their words) and come back at three times the
// preview depth. One reader at a time shares the import module; each writer
// keeps its own export context.
#pragma once

#include <servicore/JobDatabase.h>
#include <servicore/PreviewImage.h>

#include <pixelmill/ImageBuf.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

enum : OSErr {
  kPreviewWriteErr = -5001,
  kPreviewReadErr = -5002,
  kPreviewImportLoadErr = -5003,     // the import module cannot be loaded, or is loaded already
  kPreviewNothingToSaveErr = -5007,  // no prescan or overview, or it is stored already
  kPreviewNoDescriptionErr = -192,
};

// ---- Saving the preview window's image ------------------------------------
OSErr SJFMSaveCurrentPreview(FSSpec* spec);
OSErr SJFMSavePreviewImage(SJDBJobID job, FSSpec* spec);
// The image file of the job's prescan (job nonzero) or of the material's
// overview: 0 when it exists, fnfErr when not yet; otherwise the file system's
// error (a refused look-up on the way), -120 without a working folder, or
// -50 for a material without an overview.
OSErr SJFMOpenPreviewFSSp(SJDBJobID job, FSSpec* spec, SInt16 makeNew, SInt16 model, SInt16 material);
// 1 with the unrotated preview bounds in internal units when the job's
// settings file describes a preview; 0 with zero bounds otherwise.
SInt16 SJFMIsJobFileHasPreview(SJDBJobID job, LONGRECT* bounds);

// ---- Description ------------------------------------------------------------------
OSErr SJFMWritePreviewHeader(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview);
OSErr writePreviewHeader(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview);
OSErr SJFMReadPreviewHeader(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);

// ---- Reading pixels (the one shared import module) -------------------------------
OSErr SJFMLoadIEFMImportModule();
OSErr SJFMUnloadIEFMImportModule();
OSErr SJFMPrepareIEFMImportModule();
OSErr SJFMUnprepareIEFMImportModule();
OSErr SJFMReadImageInfo(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);
OSErr SJFMReadImageStart(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);
// Reads the strip rect into data (at the image's row bytes).
OSErr SJFMReadImageContinue(Ptr data, LONGRECT* rect, IMAGEBUF* image);
OSErr SJFMReadImageFinish();
// Information, start, one strip of the whole image into the image's plane,
// finish.
OSErr readPreviewImage(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview);

// ---- Writing pixels (an export context per writer) -------------------------------
OSErr SJFMLoadIEFMExportModule(Handle* context);
OSErr SJFMUnloadIEFMExportModule(Handle context);
OSErr SJFMPrepareIEFMExportModule(Handle context);
OSErr prepareExpModule(Handle context);
OSErr SJFMUnprepareIEFMExportModule(Handle context);
OSErr SJFMWriteImageInfo(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview, Handle context);
OSErr SJFMWriteImageStart(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview, Handle context);
// Writes the strip rect from data; deep samples are shifted up in place first.
OSErr SJFMWriteImageContinue(Ptr data, LONGRECT* rect, IMAGEBUF* image, Handle context);
OSErr SJFMWriteImageFinish(Handle context);
// Writes a whole preview buffer; a deep image goes in strips through the
// spare buffer, which must hold at least one row.
OSErr writePreviewImage(const FSSpec* spec, IMAGEBUF* image, Size imageBytes, IMAGEBUF* spare, Size spareBytes,
                        const PREVIEWIMAGE* preview, Handle context);
