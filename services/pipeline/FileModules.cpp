// SPDX-License-Identifier: GPL-3.0-or-later
// File input ('fim ') and file output ('fom '): the job's stored preview
// image, read and written through the job-file manager's calls.
#include <servicore/BufferManager.h>
#include <servicore/IOModules.h>
#include <servicore/PreviewFileCalls.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"

#include <utilkit/Units.h>

#include <pixelmill/Fill.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

using pipeline::Arg;
using pipeline::LayoutOf;

// Reads a job's stored preview into the sequence and writes a new one, through the calls reached
// by Previews(). Both modules load and prepare their import or export side at init, open the file
// at the scan parameters, exchange image information, then start, move strips of rows and finish.
// The input side treats a missing or unreadable preview as blank rows: bit 0 of fState says
// whether the file is in use, and fReadStatus keeps the reason for a failed read. The output side
// reports its errors instead. Rows reach the manager as 16-bit rectangles, so larger edges are
// refused.
bool Fits16(SInt32 v) { return v >= std::numeric_limits<SInt16>::min() && v <= std::numeric_limits<SInt16>::max(); }

// The platform rectangle of rows; false when an edge does not fit 16 bits.
bool ToRect(const LONGRECT& r, Rect* out) {
  // On failure the output rectangle keeps its old value.
  if (!Fits16(r.left) || !Fits16(r.top) || !Fits16(r.right) || !Fits16(r.bottom)) return false;
  *out = Rect{SInt16(r.top), SInt16(r.left), SInt16(r.bottom), SInt16(r.right)};
  return true;
}

// Samples of one pixel that carry a channel (the pad of 0rgb is none).
int Channels(const IMAGEBUF& image) {
  // Depth separates colour from grey here: RGB of depth 24 has three channels, RGB of another
  // depth counts as one.
  switch (image.format) {
    case kIBFormatRGB: return image.depth == 24 ? 3 : 1;
    case kIBFormatcrgb:
    case kIBFormat0rgb:
    case kIBFormatLAB:
    case kIBFormatLCH: return 3;
    case kIBFormatCMYK: return 4;
    default: return 1;
  }
}

// Every channel at its maximum: the largest value of its bits.
SInt32 FillWithMaximum(IMAGEBUF* image) {
  // Depth 24 with three channels gives 8 bits and the value 255; a single 12-bit channel gives
  // 4095. The clamp keeps the shift at 1 or more and the result within 16 bits.
  const int bits = std::clamp(image->depth / Channels(*image), 1, 16);
  const UInt16 v = UInt16((1u << bits) - 1);
  if (IP2_IPFillBuffer(v, v, v, v, image, nullptr) == 1) return 1;
  // Layouts the fill does not know (CMYK, Lab, LCH): every sample is written.
  if (!image->planes[0] || image->rowBytes <= 0) return 0;
  const Size rowBytes = IP2_Pixels2Bytes(image->depth, image->format, 1, image->width);
  for (SInt32 y = 0; y < image->height; ++y) {
    UInt8* row = reinterpret_cast<UInt8*>(image->planes[0]) + Size(y) * image->rowBytes;
    if (bits <= 8) {
      std::memset(row, v, std::size_t(rowBytes));
    } else {
      // The bound leaves out an odd last byte, and memcpy avoids relying on the row's alignment.
      for (Size i = 0; i + 1 < rowBytes; i += 2) std::memcpy(row + i, &v, 2);
    }
  }
  return 1;
}

}  // namespace

// Translates between two conventions: file calls return 0 for success, sequence steps return 1.
// Negative errors keep their value, so fnfErr arrives unchanged, and positive ones become
// kSSEQFileErr. Callers can therefore test for 1.
SInt16 FSErrToSSEQErr(SInt16 error) {
  if (error == 0) return TestRetVal(1);
  return TestRetVal(error > 0 ? SInt16(kSSEQFileErr) : error);
}

// ---- FileInModule ---------------------------------------------------------------

FileInModule::FileInModule(const ModuleDesc* entry, KVsaNode** node) : InputModule(entry, node) { fWeight = 7; }

// The base class chooses first and this replaces its choice for the few packets handled here; both
// resolution objects share one handler.
void FileInModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  InputModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActContinue) *pre = AsPre(&FileInModule::doPreContinue);
  if (p->action != kActObject) return;
  if (p->objectType == kObjResolution || p->objectType == kObjDeviceRes) *pre = AsPre(&FileInModule::doPreResolution);
  if (p->objectType == kObjFileInResult) *pre = AsPre(&FileInModule::doPreFileInResult);
}

SSEQPacket* FileInModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  InputModule::doPreInit(p, spare, result);
  fSpec = FSSpec{};
  fImage = IMAGEBUF{};
  fPreview = PREVIEWIMAGE{};
  fState = 0;
  fReadStatus = 1;
  fResolution = 0;
  // Preparing needs a loaded module, so it is skipped when loading fails, and the load error is
  // what gets returned.
  result = FSErrToSSEQErr(Previews().SJFMLoadIEFMImportModule());
  if (result == 1) result = FSErrToSSEQErr(Previews().SJFMPrepareIEFMImportModule());
  return p;
}

// Decides whether rows will come from the file. The frame stored for the material is scaled to
// pixels at the job's resolution and later gives a blank image its size. A file not found, or a
// nonzero job without a preview, is no error: bit 0 is cleared, the weight drops to 1 and the
// result is still 1. Other open errors become kSSEQNotSupportedErr.
SSEQPacket* FileInModule::doPreScanParams(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  fUISB = Arg<UISB>(p->data);
  fUIPB = Arg<UIPB>(p->data2);
  if (!fUISB || !fUIPB) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  const LONGRECT frame = fUIPB->rect(UIPB::previewFrameAt(material));
  fResolution = fUISB->s16(uisb::kResolution + 2);
  IURect2LongRect(UInt16(fResolution), &frame, &fFrame);
  fPreview.resolution = UInt16(fResolution);
  fPreview.depth = fUISB->s16(uisb::kBitsPerChannel);
  fPreview.material = material;
  fPreview.model = p->param1;  // the preview kind travels in this word here
  ToRect(fFrame, &fPreview.bounds);
  const UInt32 job = fUISB->u32(uisb::kJobID);
  const SInt16 r = Previews().SJFMOpenPreviewFSSp(job, &fSpec, 0, p->param1, material);
  if (r == fnfErr || (job != 0 && !Previews().SJFMIsJobFileHasPreview(job, nullptr))) {
    fState &= ~1u;
    fWeight = 1;
    result = 1;
  } else {
    fState |= 1u;
    fWeight = 8;
    result = r == 0 ? 1 : TestRetVal(kSSEQNotSupportedErr);
  }
  return p;
}

SSEQPacket* FileInModule::doPreImageInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* x = Arg<ImageInfoExchange>(p->data);
  XactionDesc* o = out();
  if (!x || !o) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  if (fState & 1u) {
    // Reading the header may overwrite these values, so a copy is kept for the case where the
    // image turns out too large and blank rows take its place.
    const PREVIEWIMAGE before = fPreview;
    result = FSErrToSSEQErr(Previews().SJFMReadPreviewHeader(&fSpec, &fImage, &fPreview));
    if (result == 1) result = FSErrToSSEQErr(Previews().SJFMReadImageInfo(&fSpec, &fImage, &fPreview));
    if (result != 1) return p;
    // Both factors are raised to at least 0, as two negative ones would multiply to a plausible
    // size: -100 times -50 is 5000.
    const Size bytes = Size(std::max(fImage.rowBytes, 0)) * Size(std::max(fImage.height, 0));
    if (fImage.rowBytes <= 0 || bytes > out()->bufferSize) {
      fReadStatus = kTooLargeErr;
      fState &= ~1u;
      fPreview = before;
    }
  }
  // Also reached from the size check above, which clears the bit: the image then takes the
  // buffer's depth and format and the size of the job's frame.
  if (!(fState & 1u)) {
    o = out();
    fImage = IMAGEBUF{};
    fImage.depth = o->image.depth;
    fImage.format = o->image.format;
    fImage.rowBytes = kRowBytesRequest4;
    SetImageBufRowBytes(&fImage, fFrame.right - fFrame.left, fFrame.bottom - fFrame.top);
  }
  fInput = ImageInfo{fImage.width, fImage.height, fImage.rowBytes};
  x->result = fInput;
  result = 1;
  return p;
}

SInt16 FileInModule::doPostImageInfo(SSEQPacket* p) {
  // When a header was read, this is the resolution from the file and may differ from the one the
  // job asked for.
  if (BufferLayoutRec* layout = LayoutOf(out())) layout->resolution = SInt16(fPreview.resolution);
  return InputModule::doPostImageInfo(p);
}

SSEQPacket* FileInModule::doPreBufferInfo(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  result = TestRetVal(kSSEQNotSupportedErr);
  return p;
}

SSEQPacket* FileInModule::doPreStart(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (fState & 1u) {
    // A failed start is kept in fReadStatus, not returned; the step still gives 1 and the strips
    // that follow are blank.
    const SInt16 r = FSErrToSSEQErr(Previews().SJFMReadImageStart(&fSpec, &fImage, &fPreview));
    if (r != 1) {
      fReadStatus = r;
      fState &= ~1u;
    }
  }
  fLinesDone = LONGRECT{};
  result = 1;
  return p;
}

// Blank means 0 for a negative and the channel maximum for other materials. For a negative in RGB
// format the buffer is left as it is, except after a failed read, which may have left part of a
// strip behind.
SInt16 FileInModule::fillBlank(bool afterFailedRead) {
  IMAGEBUF& image = out()->image;
  if (fPreview.material == kMaterialNegative) {
    if (afterFailedRead || image.format != kIBFormatRGB) return SInt16(IPFillBits(0, 0, 0, &image, nullptr));
    return 1;
  }
  return SInt16(FillWithMaximum(&image));
}

SSEQPacket* FileInModule::doPreContinue(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!out()) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  if (!info) return p;
  // Strips must move forward. After two strips of 16 rows the mark is 32: a request from row 32 is
  // accepted, one from row 16 is refused. The mark grows by the rows delivered and is reset in
  // doPreStart.
  if (info->requested.top < fLinesDone.bottom) {
    result = TestRetVal(kSSEQRowOrderErr);
    return p;
  }
  info->returned = info->requested;
  const LONGRECT& r = info->returned;
  // The lock is taken before the plane address is read and held through both reading and filling.
  lockXactionDescs();
  IMAGEBUF& image = out()->image;
  image.width = r.right - r.left;
  image.height = r.bottom - r.top;
  bool failed = false;
  if ((fState & 1u) && fReadStatus == 1) {
    Rect rows;
    // Edges beyond 16 bits count as a failed read, just like a file error. Either clears bit 0, so
    // this strip and the later ones are blank while the step still returns 1.
    const SInt16 status = ToRect(r, &rows) ? FSErrToSSEQErr(Previews().SJFMReadImageContinue(image.planes[0], &rows, &image))
                                           : TestRetVal(kSSEQParamErr);
    if (status != 1) {
      fReadStatus = status;
      fState &= ~1u;
      failed = true;
    }
  }
  if (!(fState & 1u) || fReadStatus != 1) fillBlank(failed);
  unlockXactionDescs();
  fLinesDone.bottom += out()->image.height;
  result = 1;
  return p;
}

SSEQPacket* FileInModule::doPreFinish(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  // After a failed start or strip the bit is already clear, and this call is skipped.
  if (fState & 1u) Previews().SJFMReadImageFinish();
  result = 1;
  return p;
}

SSEQPacket* FileInModule::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SInt16 r = FSErrToSSEQErr(Previews().SJFMUnloadIEFMImportModule());
  if (r == 1) r = FSErrToSSEQErr(Previews().SJFMUnprepareIEFMImportModule());
  // The base class is taken down even if unloading failed; a file error then replaces its result.
  InputModule::doPreTerm(p, spare, result);
  if (r < 0) result = r;
  return p;
}

SSEQPacket* FileInModule::doPreResolution(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (p->data2) {
    *Arg<SInt16>(p->data2) = SInt16(fPreview.resolution);
    result = 1;
  }
  return p;
}

// Tells the asker what the steps themselves do not: the read status, whether the file was still in
// use, and the preview values. Without a record the result stays as it was.
SSEQPacket* FileInModule::doPreFileInResult(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  if (auto* record = Arg<FileInResult>(p->data)) {
    *record = FileInResult{fReadStatus, SInt16(fState & 1u), fPreview};
    result = 1;
  }
  return p;
}

// ---- FileOutModule ---------------------------------------------------------------

FileOutModule::FileOutModule(const ModuleDesc* entry, KVsaNode** node) : OutputModule(entry, node) { fWeight = 9; }

void FileOutModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  OutputModule::prepareEntry(p, pre, forward, post);
  // Clearing the forward handler takes these three actions out of the forwarding that the base
  // class set up.
  switch (p->action) {
    case kActReset:
    case kActJobRect:
    case kActBufferInfo: *forward = nullptr; break;
    case kActFinish: *post = AsPost(&FileOutModule::doPostFinish); break;
    default: break;
  }
}

SSEQPacket* FileOutModule::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  OutputModule::doPreInit(p, spare, result);
  if (result < 0) return p;
  fSpec = FSSpec{};
  fImage = IMAGEBUF{};
  fPreview = PREVIEWIMAGE{};
  fPreviewKind = 0;
  fExportRef = nullptr;
  result = FSErrToSSEQErr(Previews().SJFMLoadIEFMExportModule(&fExportRef));
  // A load that succeeds without giving a reference leaves nothing to prepare, and the result
  // stays 1.
  if (result == 1 && fExportRef) result = FSErrToSSEQErr(Previews().SJFMPrepareIEFMExportModule(fExportRef));
  return p;
}

SSEQPacket* FileOutModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  fUISB = Arg<UISB>(p->data);
  fUIPB = Arg<UIPB>(p->data2);
  if (!fUISB || !fUIPB) {
    result = TestRetVal(kSSEQParamErr);
    return p;
  }
  fPreviewKind = p->param1;
  fPreview.resolution = UInt16(fUISB->s16(uisb::kResolution + 2));
  fPreview.depth = fUISB->s16(uisb::kBitsPerChannel);
  fPreview.model = fPreviewKind;  // the preview kind travels in this word here
  fPreview.material = fUIPB->s16(uipb::kMaterial);
  fPreview.job = fUISB->u32(uisb::kJobID);
  const SInt16 r = Previews().SJFMOpenPreviewFSSp(fPreview.job, &fSpec, 1, fPreviewKind, fPreview.material);
  // The preview is opened for writing, where a file that does not exist yet is the normal case, so
  // fnfErr passes.
  if (r != 0 && r != fnfErr) {
    result = FSErrToSSEQErr(r);
    return p;
  }
  return OutputModule::doPreScanParams(p, spare, result);
}

SInt16 FileOutModule::doPostImageInfo(SSEQPacket* p) {
  const auto* x = Arg<ImageInfoExchange>(p->data);
  if (!own() || !x) return TestRetVal(kSSEQParamErr);
  OutputModule::doPostImageInfo(p);
  const LONGRECT frame = fUISB ? fUISB->rect(uisb::kScanFrame) : LONGRECT{};
  const SInt32 left = InterUnits2Pixels(fPreview.resolution, frame.left);
  const SInt32 top = InterUnits2Pixels(fPreview.resolution, frame.top);
  // Only the origin is converted from the frame; the far edges add the agreed image size, so the
  // bounds match the rows to be written. An origin of 100 with a width of 640 ends at 740.
  const LONGRECT bounds{left, top, left + x->result.width, top + x->result.height};
  if (!ToRect(bounds, &fPreview.bounds)) return TestRetVal(kSSEQParamErr);
  // Copied with the full image size, since the descriptor's height later stands for a single
  // strip. The start and the preview header use this copy, so this step has to come before them.
  fImage = own()->image;
  fImage.width = x->result.width;
  fImage.height = x->result.height;
  return FSErrToSSEQErr(Previews().SJFMWriteImageInfo(&fSpec, &fImage, &fPreview, fExportRef));
}

SInt16 FileOutModule::doPostStart(SSEQPacket*) {
  return FSErrToSSEQErr(Previews().SJFMWriteImageStart(&fSpec, &fImage, &fPreview, fExportRef));
}

SInt16 FileOutModule::doPostContinue(SSEQPacket* p) {
  XactionDesc* d = own();
  if (!d) return TestRetVal(kSSEQParamErr);
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (!info) return 1;
  info->returned = info->requested;
  // The strip may hold fewer rows than requested: from row 32 with a height of 10 it ends at 42. A
  // strip without rows or columns returns 1 and writes nothing.
  info->returned.bottom = info->returned.top + d->image.height;
  Rect rows;
  if (!ToRect(info->returned, &rows)) return TestRetVal(kSSEQParamErr);
  if (rows.bottom <= rows.top || rows.right <= rows.left) return 1;
  lockXactionDescs();
  const SInt16 written = Previews().SJFMWriteImageContinue(own()->image.planes[0], &rows, &own()->image, fExportRef);
  unlockXactionDescs();
  return FSErrToSSEQErr(written);
}

SInt16 FileOutModule::doPostFinish(SSEQPacket*) {
  // A file that could not be finished is reported, not taken as written.
  SInt16 result = FSErrToSSEQErr(Previews().SJFMWriteImageFinish(fExportRef));
  // The header is written after the image is finished, and also when finishing failed; the earlier
  // error is then the one returned.
  const SInt16 header = FSErrToSSEQErr(Previews().SJFMWritePreviewHeader(&fSpec, &fImage, &fPreview));
  return result < 0 ? result : header;
}

SSEQPacket* FileOutModule::doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  SInt16 r = FSErrToSSEQErr(Previews().SJFMUnloadIEFMExportModule(fExportRef));
  if (r == 1) r = FSErrToSSEQErr(Previews().SJFMUnprepareIEFMExportModule(fExportRef));
  // Cleared after both calls have used it, so the reference does not outlive the export module.
  fExportRef = nullptr;
  OutputModule::doPreTerm(p, spare, result);
  if (r < 0) result = r;
  return p;
}
