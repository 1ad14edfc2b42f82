// SPDX-License-Identifier: GPL-3.0-or-later
// Preview image files: pixels through the preview file module, the
// description in the settings file of the same name (PreviewFiles.h).
#include <servicore/PreviewFiles.h>

#include "JobFileNames.h"

#include <servicore/FolderUtils.h>
#include <servicore/IEFM.h>
#include <servicore/JobFiles.h>
#include <servicore/PreviewBuffers.h>
#include <servicore/SettingsFiles.h>
#include <servicore/UIPB.h>
#include <servicore/UIStrings.h>
#include <servicore/WorkingFiles.h>

#include <pixelmill/WordShift.h>
#include <utilkit/LongRect.h>
#include <utilkit/Units.h>

#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>

namespace {

// Saves and reloads preview images in two parts: pixels pass through the import and export
// modules, and the description goes into a settings file found by the image's name. A save loads
// and prepares the export module, settles the file name, writes the pixels and then the
// description. A reader takes the description first, because it gives the size of the plane that
// readPreviewImage fills. Images deeper than 24 bits travel through the modules as 48 bits and are
// shifted on the way in and out. The import side keeps its loaded state in a global, while the
// export side passes a context handle from call to call.
constexpr UInt32 kPreviewFlagByte = 0xFF;

// The module sees images deeper than 24 bits as 48 bits.
SInt16 ModuleDepth(SInt16 depth) { return depth > 24 ? 48 : depth; }

SInt16 PreviewDepthPolicy() {
  auto depth = PreviewBuffers().Policy_PreviewDepth;
  // The answer is bits per channel, and 8 stands in when the hook table has no policy entry.
  return depth ? depth(nullptr, nullptr) : 8;
}

// Whether a preview of this material and depth holds bytes of density
// steps on the scanner in use.
bool DensityStepBytes(SInt16 material, SInt16 depth) {
  // A 24-bit negative preview counts when the policy depth is, say, 12, but not when it is 8.
  return material == kMaterialNegative && depth == 24 && PreviewDepthPolicy() > 8;
}

// A copy of the description over other memory.
IMAGEBUF Over(const IMAGEBUF& image, Ptr plane) {
  IMAGEBUF copy = image;
  // Only the first plane is replaced. The other planes and the handles are cleared so that nothing
  // working on the copy can reach the original's memory through them.
  copy.planes[0] = plane;
  copy.planes[1] = copy.planes[2] = nullptr;
  copy.planeHandles[0] = copy.planeHandles[1] = copy.planeHandles[2] = nullptr;
  return copy;
}

OSErr ContinueExport(Ptr data, const LONGRECT& rows, Handle context) {
  Rect strip{};
  // Rect holds 16-bit coordinates, so the rows passed here must lie within that range.
  LongRect2Rect(&rows, &strip);
  return IEFMContinueExport2(data, &strip, context);
}

// The name of the job's settings file, or empty when it has none.
FSSpec JobSettingsFile(SJDBJobID job) {
  FSSpec spec{};
  // Callers test name[0] for "no file", so a failed lookup must not leave a half-filled spec
  // behind.
  if (!SJDBGetJobFSSp(job, &spec)) spec = FSSpec{};
  return spec;
}

}  // namespace

// ---- Names -----------------------------------------------------------------------

OSErr SJFMOpenPreviewFSSp(SJDBJobID job, FSSpec* spec, SInt16 makeNew, SInt16 model, SInt16 material) {
  // With makeNew set, fnfErr can come back with a usable spec: the name is settled but the file
  // does not exist yet. A caller about to create the file has to accept it. When makeNew is zero
  // and the job has no settings file, fnfErr comes back with the spec untouched.
  if (!spec) return paramErr;
  FSSpec working{};
  // The working folder's own alert has said why it cannot be given.
  if (SJFGetWIDDir(&working) != noErr) return dirNFErr;
  OSErr err;
  if (job != kSJDBNoJob) {
    FSSpec settings = JobSettingsFile(job);
    if (settings.name[0] != 0) {
      err = JobImageSpec(settings, spec);
      if (err == fnfErr && makeNew) {
        // The job moves to the working folder, with its image beside it.
        Str255 normalised;
        // JobImageSpec has left the image's name in spec although the file is missing, and the
        // settings name is derived back from it.
        NSJGetScanJobSettingsNameFromImageFile(spec->name, normalised);
        FSSpec moved{};
        err = NSJMakeFileSpec(&working, normalised, &moved);
        if (err == noErr || err == fnfErr) {
          SJDBSetJobFSSp(job, &moved);
          // The image is expected to be absent after the move, so only another error replaces the
          // result of the settings lookup.
          const OSErr image = JobImageSpec(moved, spec);
          if (image != noErr && image != fnfErr) err = image;
        }
      }
    } else {
      if (!makeNew) return fnfErr;
      Str255 name;
      Handle ignored = nullptr;
      SJDBGetUISB(job, name, &ignored);
      Str255 imageName;
      NSJGetImageFileFromScanJobSettingsName(name, imageName);
      FSSpec image{};
      err = NSJMakeFileSpec(&working, imageName, &image);
      if (err == noErr || err == fnfErr) {
        *spec = image;
        // From here err speaks of the settings file, not the image. The image's spec has already
        // been handed out.
        err = NSJMakeFileSpec(&working, name, &settings);
        if (err == noErr || err == fnfErr) SJDBSetJobFSSp(job, &settings);
      }
    }
  } else {
    // The material is an offset into three consecutive strings, so a value outside 0 to 2 would
    // pick an unrelated text as the file name.
    if (material < 0 || material > 2) return paramErr;
    err = NSJMakeFileSpec(&working, GetUIString(SInt16(kUIStrOverviewImage + material), 0, nullptr, nullptr), spec);
  }
  return err;
}

// ---- Description ---------------------------------------------------------------------

OSErr SJFMWritePreviewHeader(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview) {
  if (!spec || !image || !preview) return kNullFolderSpecErr;
  FInfo info{};
  // The image file must already exist, because a failed lookup ends the call before any
  // description is written. This is why a save writes the pixels first.
  OSErr err = FSpGetFInfo(spec, &info);
  if (err != noErr) return err;
  info.fdType = FourCC("TIFF");
  info.fdCreator = 0;
  if ((err = FSpSetFInfo(spec, &info)) != noErr) return err;

  const bool prescan = preview->job != 0;
  const OSType type = MDUSetFileType(
      SJFMGetFileTypeForMaterial(preview->material, prescan ? kFileKindJob : kFileKindPreview), preview->model);
  err = WFMOpenWorkingFile(gWFMRef, spec->name, 0, kSuiteCreator, type);
  FSSpec settings{};
  if (err == noErr) err = WFMGetCurrentFile(gWFMRef, &settings);
  if (err == noErr) {
    // The rest of a job's information block is kept.
    SJ_Info block{};
    // The block is read before it is changed, as the write below replaces the whole of it.
    NSJReadSJInfoSetting(&settings, &block);
    block.set32(sjinfo::kSignature, kSJInfoSignature);
    block.setS16(sjinfo::kMaterial, preview->material);
    block.setS16(sjinfo::kModel, preview->model);
    if (prescan) {
      // The field is cleared first so that a shorter name leaves no tail of an older one. The name
      // is a Pascal string: its length is in byte 0 and its text starts at byte 1.
      std::memset(block.at(sjinfo::kJobFileName), 0, 64);
      std::memcpy(block.at(sjinfo::kJobFileName), settings.name + 1, settings.name[0]);
    }
    err = NSJWriteSJInfoSetting(&settings, &block);
  }
  if (err == noErr) {
    SJ_PREVIEWIMAGE block{};
    block.setS16(sjpreview::kDescriptionSize, kPreviewHeaderSize);
    block.setS16(sjpreview::kResolution, SInt16(preview->resolution));
    block.setS16(sjpreview::kDepth, image->depth);
    block.setS32(sjpreview::kRowBytes, image->rowBytes);
    block.setS16(sjpreview::kFormat, image->format);
    const Rect& b = preview->bounds;
    const SInt16 bounds[4] = {b.top, b.left, b.bottom, b.right};
    for (int i = 0; i < 4; ++i) block.setS16(sjpreview::kBounds + 2 * i, bounds[i]);
    // The file records the stored state straight away, while the preview in memory is marked by
    // SJFMSavePreviewImage only after this call has succeeded.
    block.set32(sjpreview::kFlags, (preview->flags & kPVFileFlagsMask) | kPVStateStored);
    // SJFMReadPreviewHeader refuses such an image without this mark, so leaving it out would make
    // a fresh preview unreadable.
    if (DensityStepBytes(preview->material, image->depth)) block.set32(sjpreview::kPixelCoding, sjpreview::kDensityStepCoding);
    block.set32(sjpreview::kJob, preview->job);
    err = NSJWriteSJPrvImgSetting(&settings, &block);
    if (err == noErr) err = NSJUpdateSJDataBlockSizes(&settings, kSJEntryPreview, kSJPreviewSize);
  }
  // The close is reached whether the steps above succeeded or not, including after a failed open.
  WFMCloseWorkingFile(gWFMRef);
  return err;
}

OSErr writePreviewHeader(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview) {
  return SJFMWritePreviewHeader(spec, image, preview);
}

// The caller's records are changed only after the description has passed its checks. The plane
// pointers are left alone, so the caller can allocate from the size given here.
OSErr SJFMReadPreviewHeader(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview) {
  if (!spec || !image || !preview) return kPreviewReadErr;
  FSSpec settings{};
  if (WFMOpenWorkingFile(gWFMRef, spec->name, 1, 0, 0) != noErr || WFMGetCurrentFile(gWFMRef, &settings) != noErr) {
    WFMCloseWorkingFile(gWFMRef);
    return kPreviewReadErr;
  }
  PREVIEWHEADER header{};
  NSJGetPreviewHeader(&settings, &header);
  WFMCloseWorkingFile(gWFMRef);
  if (header.resolution <= 0) return kPreviewNoDescriptionErr;
  // A negative stored in bytes of equal level (before its preview kept
  // density steps) would be taken for density steps: it is not shown, and
  // a new preview is made.
  if (DensityStepBytes(header.material, header.depth) && header.pixelCoding != sjpreview::kDensityStepCoding)
    return kPreviewNoDescriptionErr;
  preview->material = header.material;
  preview->resolution = UInt16(header.resolution);
  preview->bounds = header.bounds;
  preview->model = header.model;
  // Only the bits under kPVFileFlagsMask come from the file; the rest keep the caller's values.
  preview->flags = (preview->flags & ~kPVFileFlagsMask) | (header.flags & kPVFileFlagsMask);
  image->depth = header.depth;
  image->format = header.format;
  image->rowBytes = header.rowBytes;
  // The size is derived from the bounds: left 10 and right 110 give a width of 100.
  image->width = header.bounds.right - header.bounds.left;
  image->height = header.bounds.bottom - header.bounds.top;
  return noErr;
}

// Judges by the description alone and does not open the pixels. The bounds are optional, and they
// are zeroed on failure so that no old values remain.
SInt16 SJFMIsJobFileHasPreview(SJDBJobID job, LONGRECT* bounds) {
  IMAGEBUF image{};
  PREVIEWIMAGE preview{};
  const FSSpec settings = JobSettingsFile(job);
  Rect unrotated{};
  if (settings.name[0] == 0 || SJFMReadPreviewHeader(&settings, &image, &preview) != noErr ||
      !PRVMGetUnrotatedBounds(&preview, &unrotated)) {
    if (bounds) *bounds = LONGRECT{};
    return 0;
  }
  if (bounds) Rect2IURect(preview.resolution, &unrotated, bounds);
  return 1;
}

// ---- Reading pixels ------------------------------------------------------------------

OSErr SJFMLoadIEFMImportModule() {
  // A second load without an unload between is refused with the same error as a failed load, so
  // loads and unloads must be paired.
  if (gIsImpModuleLoaded || IEFMLoadImport(gIEFMImportIndex) != noErr) return kPreviewImportLoadErr;
  gIsImpModuleLoaded = 1;
  return noErr;
}

OSErr SJFMUnloadIEFMImportModule() {
  if (gIsImpModuleLoaded) IEFMUnloadImport();  // bundles have no connection to close: 411 is expected
  gIsImpModuleLoaded = 0;
  return noErr;
}

OSErr SJFMPrepareIEFMImportModule() {
  // Offers the module the largest free block, and at least 1 byte when none is free.
  UInt32 memory = UInt32(std::max<Size>(MaxBlock(), 1));
  return IEFMPrepareImport(kSuiteCreator, &memory);
}

OSErr SJFMUnprepareIEFMImportModule() { return noErr; }

OSErr SJFMReadImageInfo(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview) {
  if (!spec || !image || !preview) return kPreviewReadErr;
  SInt16 resolution = 0, depth = 0, format = 0, palette = 0, value26 = 0;
  SInt32 width = 0, height = 0, rowBytes = 0, extension = 0;
  if (IEFMGetImageInfoImport(spec, &resolution, &depth, &format, &width, &height, &rowBytes, &palette, &value26,
                             &extension, 0, 0, 0, nullptr) != noErr)
    return kPreviewReadErr;
  // The module reports deep images as 48 bits, but the image is to hold the policy depth: a policy
  // of 12 gives 36. Depths up to 24 are taken as they are.
  image->depth = depth > 24 ? SInt16(3 * PreviewDepthPolicy()) : depth;
  image->format = format;
  image->width = width;
  image->height = height;
  image->rowBytes = rowBytes;
  preview->resolution = UInt16(resolution);
  return noErr;
}

OSErr SJFMReadImageStart(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview) {
  SInt16 strips = 0;
  if (IEFMStartImport(&strips, 0) != noErr || strips <= 0) return kPreviewReadErr;
  return noErr;
}

OSErr SJFMReadImageContinue(Ptr data, LONGRECT* rect, IMAGEBUF* image) {
  if (!data || !rect || !image) return kPreviewReadErr;
  const OSErr err = IEFMContinueImport(data, rect);
  // The shift is the difference per channel: a 36-bit image gives (48 - 36) / 3 = 4, and a 48-bit
  // one gives 0 and is left alone.
  const SInt16 shift = SInt16((48 - image->depth) / 3);
  if (err == noErr && image->depth > 24 && shift > 0) {
    // When a shift is needed, the caller's record takes on the size of this strip. A caller that
    // reads several strips must keep the full size elsewhere.
    image->width = rect->right - rect->left;
    image->height = rect->bottom - rect->top;
    IMAGEBUF strip = Over(*image, data);
    IPWordShift(shift, &strip, nullptr);
  }
  return err;
}

OSErr SJFMReadImageFinish() { return IEFMFinishImport(); }

OSErr readPreviewImage(const FSSpec* spec, IMAGEBUF* image, PREVIEWIMAGE* preview) {
  if (!spec || !image || !preview || !image->planes[0]) return kPreviewReadErr;
  // The plane was sized from the description; the file must not need more.
  const long long capacity = (long long)image->rowBytes * image->height;
  OSErr err = SJFMReadImageInfo(spec, image, preview);
  if (err == noErr && (long long)image->rowBytes * image->height > capacity) err = kPreviewReadErr;
  if (err == noErr) err = SJFMReadImageStart(spec, image, preview);
  if (err == noErr) {
    LONGRECT all{0, 0, image->width, image->height};
    err = SJFMReadImageContinue(image->planes[0], &all, image);
    // Finish runs even when the read failed, so a started import is ended, and the first error is
    // the one returned.
    const OSErr finish = SJFMReadImageFinish();
    if (err == noErr) err = finish;
  }
  return err;
}

// ---- Writing pixels ------------------------------------------------------------------

OSErr SJFMLoadIEFMExportModule(Handle* context) { return IEFMLoadExport2(gIEFMExportIndex, context); }
OSErr SJFMUnloadIEFMExportModule(Handle context) { return IEFMUnloadExport2(context); }

OSErr prepareExpModule(Handle context) {
  UInt32 memory = UInt32(std::max<Size>(MaxBlock(), 1));
  return IEFMPrepareExport2(kSuiteCreator, &memory, context);
}
OSErr SJFMPrepareIEFMExportModule(Handle context) { return prepareExpModule(context); }
OSErr SJFMUnprepareIEFMExportModule(Handle context) { return noErr; }

OSErr SJFMWriteImageInfo(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview, Handle context) {
  if (!spec || !image || !preview) return kNullFolderSpecErr;
  return IEFMSetImageInfoExport2(spec, SInt16(preview->resolution), ModuleDepth(image->depth), image->format,
                                 image->width, image->height, image->rowBytes, 0, 0, 0, context, nullptr, nullptr);
}

OSErr SJFMWriteImageStart(const FSSpec* spec, const IMAGEBUF* image, const PREVIEWIMAGE* preview, Handle context) {
  SInt16 strips = 0;
  const OSErr err = IEFMStartExport2(&strips, context);
  if (err != noErr) return err;
  return strips > 0 ? OSErr(noErr) : OSErr(kPreviewWriteErr);
}

OSErr SJFMWriteImageContinue(Ptr data, LONGRECT* rect, IMAGEBUF* image, Handle context) {
  if (!image || !data || !rect) return kPreviewWriteErr;
  // This is the reading shift with its sign reversed: 36 bits give (36 - 48) / 3 = -4. The shift
  // works directly on data, so the caller's pixels are changed by the call.
  const SInt16 shift = SInt16((image->depth - 48) / 3);
  if (image->depth > 24 && shift < 0) {
    IMAGEBUF strip = Over(*image, data);
    strip.width = rect->right - rect->left;
    strip.height = rect->bottom - rect->top;
    IPWordShift(shift, &strip, nullptr);
  }
  return ContinueExport(data, *rect, context);
}

OSErr SJFMWriteImageFinish(Handle context) { return IEFMFinishExport2(context); }

// Writes a whole image in one go. Unlike SJFMWriteImageContinue, it shifts deep rows into the
// spare buffer, so the source pixels stay as they are.
OSErr writePreviewImage(const FSSpec* spec, IMAGEBUF* image, Size imageBytes, IMAGEBUF* spare, Size spareBytes,
                        const PREVIEWIMAGE* preview, Handle context) {
  if (!spec || !image || !preview || !image->planes[0] || image->rowBytes <= 0 || image->height <= 0 ||
      imageBytes < Size(image->rowBytes) * image->height)
    return kPreviewWriteErr;
  const bool deep = image->depth > 24;
  const SInt16 shift = deep ? SInt16((image->depth - 48) / 3) : 0;
  IMAGEBUF source = *image;
  IMAGEBUF strips{};
  SInt32 rowsPerStrip = image->height;
  if (deep) {
    if (!spare || !spare->planes[0]) return kPreviewWriteErr;
    // The depth is set before the copy below is made, so that the source, the strips and the
    // announced image all say 48.
    source.depth = 48;
    strips = Over(source, spare->planes[0]);
    // A spare that holds no whole row would never move the image on.
    rowsPerStrip = SInt32(spareBytes / image->rowBytes);
    // At 48 bits the shift is 0 and the image goes out directly, so the spare's size matters only
    // when rows must be shifted.
    if (shift < 0 && rowsPerStrip < 1) return kPreviewWriteErr;
  }
  if (IEFMSetImageInfoExport2(spec, SInt16(preview->resolution), source.depth, source.format, source.width,
                              source.height, source.rowBytes, 0, 0, 0, context, nullptr, nullptr) != noErr)
    return kPreviewWriteErr;
  SInt16 announced = 0;
  if (IEFMStartExport2(&announced, context) != noErr || announced <= 0) return kPreviewWriteErr;

  OSErr err = noErr;
  if (shift == 0) {
    err = ContinueExport(image->planes[0], LONGRECT{0, 0, image->width, image->height}, context);
  } else {
    // With 1000 rows and a spare that holds 300, the strips start at 0, 300, 600 and 900, and the
    // last has 100 rows. An error stops the loop.
    for (SInt32 top = 0; err == noErr && top < image->height; top += rowsPerStrip) {
      const SInt32 rows = std::min(rowsPerStrip, image->height - top);
      const LONGRECT from{0, top, image->width, top + rows};
      // Each strip is put at the top of the spare, while the module is given the from rectangle,
      // so the rows keep their place in the file.
      const LONGRECT to{0, 0, image->width, rows};
      strips.height = rows;
      IP2_IPWordShift(shift, &source, &strips, &from, &to);
      err = ContinueExport(strips.planes[0], from, context);
    }
  }
  // The module may write the file only now: its failure is the write's.
  const OSErr finish = IEFMFinishExport2(context);
  return err != noErr ? err : finish;
}

// ---- Saving the preview window's image ------------------------------------------------

OSErr SJFMSavePreviewImage(SJDBJobID job, FSSpec* spec) {
  PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  if (!preview) return kPreviewNothingToSaveErr;
  // Only an image scanned and not yet stored: the blank page shown while
  // nothing was scanned (no state) is laid out for this run's display and
  // would come back at the next start as an overview that never was.
  const UInt32 kind = preview->flags & kPVKindMask, state = preview->flags & kPVStateMask;
  if ((kind != kPVKindPrescan && kind != kPVKindOverview) || state == kPVStateStored || state == 0)
    return kPreviewNothingToSaveErr;

  Handle context = nullptr;
  if (SJFMLoadIEFMExportModule(&context) != noErr) {
    // The context may have been allocated although the load failed. This path returns before the
    // unload at the end, so it is released here.
    DeallocReEntryGlobal2(context);
    return kPreviewWriteErr;
  }
  const PreviewBufferHooks& buffers = PreviewBuffers();
  BufferType type = 0;
  Handle ignored = nullptr;
  const std::uintptr_t owner = BaseGetPreviewBufRef(&type, &ignored);
  Handle data = nullptr, imageBuf = nullptr, spareData = nullptr;
  Size size = 0, spareSize = 0;
  // The result starts as a failure, so a missing hook, buffer or spare needs no assignment of its
  // own.
  OSErr err = kPreviewWriteErr;
  // A hook table may leave entries null, so they are tested before use. The handle's size is
  // tested because the copy below reads a full IMAGEBUF from it.
  if (buffers.BUFMGetBufferInfo && buffers.BUFMLock && buffers.BUFMUnlock && owner &&
      buffers.BUFMGetBufferInfo(owner, type, nullptr, &size, &data, &imageBuf) == noErr && data && imageBuf &&
      GetHandleSize(imageBuf) >= Size(sizeof(IMAGEBUF))) {
    // The copy points into the locked buffer, so it may be used only until the unlock below.
    IMAGEBUF image = Over(*reinterpret_cast<IMAGEBUF*>(*imageBuf), buffers.BUFMLock(data));
    IMAGEBUF spare{};
    bool ready = true;
    if (image.depth > 24) {
      ready = buffers.BUFMGetBufferInfo(owner, kPreviewSpareBuffer, nullptr, &spareSize, &spareData, nullptr) ==
                  noErr &&
              spareData;
      if (ready) spare = Over(image, buffers.BUFMLock(spareData));
    }
    if (ready) {
      err = prepareExpModule(context);
      FSSpec file{};
      if (err == noErr) {
        err = SJFMOpenPreviewFSSp(job, &file, 1, preview->model, preview->material);
        // A new preview has no file yet, and the write that follows creates it.
        if (err == fnfErr) err = noErr;
        if (err == noErr && spec) *spec = file;
      }
      if (err == noErr) err = writePreviewImage(&file, &image, size, &spare, spareSize, preview, context);
      // The description comes last because it needs the image file to exist, and a failed pixel
      // write then leaves no new description.
      if (err == noErr) err = SJFMWritePreviewHeader(&file, &image, preview);
      if (err == noErr) {
        // The state changes only after both parts are written. A stored preview is refused above,
        // so marking it earlier would block another try after a failure.
        PRVMSetPVFlag(&preview->flags, kPVStateMask, kPVStateStored);
        UInt32 reference = 0;
        // Only the low byte of the flags is added and the other bits of the reference are kept:
        // 0x1200 with a flag byte of 0x35 becomes 0x1235. Bits already set are not cleared.
        if (job && SJDBGetJobRefCon(job, &reference))
          SJDBSetJobRefCon(job, reference | (preview->flags & kPreviewFlagByte));
      }
      if (spareData) buffers.BUFMUnlock(spareData);
    }
    buffers.BUFMUnlock(data);
  }
  // Once the load has succeeded, each path ends here, so the module is unloaded even when the save
  // failed.
  SJFMUnloadIEFMExportModule(context);
  return err;
}

OSErr SJFMSaveCurrentPreview(FSSpec* spec) {
  const PREVIEWIMAGE* preview = PRVMGetPreviewImage();
  const bool prescan = preview && (preview->flags & kPVKindMask) == kPVKindPrescan;
  // Without a job the file is named by its material, so an overview does not end up under a job's
  // name. A missing preview also takes this way and is turned down by the call.
  return SJFMSavePreviewImage(prescan ? preview->job : kSJDBNoJob, spec);
}
