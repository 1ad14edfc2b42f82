// SPDX-License-Identifier: GPL-3.0-or-later
// The preview-file entries the file modules call: the job-file manager's
// preview image files, adapted to the modules' forms (16-bit strip
// rectangles, writable image records).
#include <servicore/PreviewFileCalls.h>
#include <servicore/PreviewFiles.h>

#include <utilkit/LongRect.h>

namespace {

// Binds the preview-file functions into one replaceable table that the file modules call through.
// Small adapters stand in where the table's form differs from the function's, by widening strip
// rectangles or accepting writable records. Callers reach the current table through Previews(),
// and SetPreviewFiles swaps it as a whole.
SInt16 ReadContinue(Ptr plane, const Rect* rect, IMAGEBUF* image) {
  // The callee gets a local rectangle, so a change it makes there does not reach the caller's
  // rect.
  LONGRECT strip{};
  Rect2LongRect(rect, &strip);
  return SJFMReadImageContinue(plane, &strip, image);
}
// C++ does not convert between function pointers whose parameters differ in const, so a function
// taking const records needs this wrapper to fit the slot.
SInt16 WriteInfo(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview, Handle ref) {
  return SJFMWriteImageInfo(spec, image, preview, ref);
}
SInt16 WriteStart(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview, Handle ref) {
  return SJFMWriteImageStart(spec, image, preview, ref);
}
SInt16 WriteContinue(Ptr plane, const Rect* rect, IMAGEBUF* image, Handle ref) {
  LONGRECT strip{};
  Rect2LongRect(rect, &strip);
  return SJFMWriteImageContinue(plane, &strip, image, ref);
}

// The entries are matched by position. Several share a signature, such as loading and preparing
// the import module, so a swapped pair would still compile.
constexpr PreviewFiles kBuiltIn = {SJFMOpenPreviewFSSp,
                                   SJFMIsJobFileHasPreview,
                                   SJFMReadPreviewHeader,
                                   SJFMReadImageInfo,
                                   SJFMReadImageStart,
                                   ReadContinue,
                                   SJFMReadImageFinish,
                                   SJFMWritePreviewHeader,
                                   WriteInfo,
                                   WriteStart,
                                   WriteContinue,
                                   SJFMWriteImageFinish,
                                   SJFMLoadIEFMImportModule,
                                   SJFMPrepareIEFMImportModule,
                                   SJFMUnloadIEFMImportModule,
                                   SJFMUnprepareIEFMImportModule,
                                   SJFMLoadIEFMExportModule,
                                   SJFMPrepareIEFMExportModule,
                                   SJFMUnloadIEFMExportModule,
                                   SJFMUnprepareIEFMExportModule};

PreviewFiles gTable = kBuiltIn;

}  // namespace

// The reference is to the live table, so a later SetPreviewFiles also changes what its holder
// sees.
const PreviewFiles& Previews() { return gTable; }

// The table is copied, so the caller's own need not outlive the call. Null brings back the
// built-in entries.
void SetPreviewFiles(const PreviewFiles* table) { gTable = table ? *table : kBuiltIn; }
