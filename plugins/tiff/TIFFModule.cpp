// SPDX-License-Identifier: GPL-3.0-or-later
// The TIFF import/export module: "ExpEntryPoint" writes an image handed to
// it in bands of full-width rows, "ImpEntryPoint" reads one back the same
// way. Files hold one image in strips of about a megabyte, LZW-packed unless
// the caller asks for plain samples, with the resolution and, when given,
// the embedded colour profile; an image that may pass 4 GB is a BigTIFF.
// Bands go to the file as they arrive, through a temporary beside it that
// replaces the old file only once the image is complete.
//
// The session of an image (libtiff handle, file, next row) is kept here
// under the ID of the module's data handle; sessions left when the module is
// unloaded go with it.
#include "StripWriter.h"
#include "TIFFStream.h"

#include <servicore/IEFMBlocks.h>

#include <toolbox/Endian.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using tiffmodule::StripWriter;
namespace ex = iefm_export;
namespace im = iefm_import;

// Every layout the module stores: image mode and bits per pixel as the host
// names them, and the TIFF fields that carry them.
struct Layout {
  SInt16 mode;
  SInt16 bitsPerPixel;
  uint16_t photometric;
  uint16_t samples;
  uint16_t bitsPerSample;
};

constexpr Layout kLayouts[] = {
    {kIEFMModeBitmap, 1, PHOTOMETRIC_MINISWHITE, 1, 1},  // set bits are black
    {kIEFMModeGrey, 4, PHOTOMETRIC_MINISBLACK, 1, 4},
    {kIEFMModeGrey, 8, PHOTOMETRIC_MINISBLACK, 1, 8},
    {kIEFMModeGrey, 16, PHOTOMETRIC_MINISBLACK, 1, 16},
    {kIEFMModeColor, 24, PHOTOMETRIC_RGB, 3, 8},
    {kIEFMModeColor, 48, PHOTOMETRIC_RGB, 3, 16},
    {kIEFMModeCMYK, 32, PHOTOMETRIC_SEPARATED, 4, 8},
    {kIEFMModeCMYK, 64, PHOTOMETRIC_SEPARATED, 4, 16},
    {kIEFMModeLab, 24, PHOTOMETRIC_ICCLAB, 3, 8},  // L 0-255, a and b offset by 128 in the file
    {kIEFMModeLab, 48, PHOTOMETRIC_ICCLAB, 3, 16},  // a and b offset by 32768
    {kIEFMModeIndexed, 8, PHOTOMETRIC_PALETTE, 1, 8},  // the colours in the image's colour map
};

constexpr int kPaletteEntries = 256;

const Layout* LayoutForMode(SInt16 mode, SInt16 bitsPerPixel) {
  for (const Layout& l : kLayouts)
    if (l.mode == mode && l.bitsPerPixel == bitsPerPixel) return &l;
  return nullptr;
}

const Layout* LayoutForFile(uint16_t photometric, uint16_t samples, uint16_t bitsPerSample) {
  for (const Layout& l : kLayouts)
    if (l.photometric == photometric && l.samples == samples && l.bitsPerSample == bitsPerSample) return &l;
  return nullptr;
}

constexpr Size kDataHandleBytes = 148;  // both pointer words stay 0: the module keeps no pointer there
// Rows per strip are chosen to make strips of about this many bytes.
constexpr std::size_t kStripBytes = std::size_t(1) << 20;
// Offsets in a classic TIFF are 32 bits.
constexpr std::uint64_t kClassicLimit = 0xFFFFFFFFull;

struct Session {
  std::string path;
  TBFileReplacement file;  // export: the temporary being written
  int fd = -1;             // import: the file being read
  TIFF* tif = nullptr;
  const Layout* layout = nullptr;
  SInt32 width = 0, height = 0, rowBytes = 0;
  SInt32 nextRow = 0;
  bool uncompressed = false;
  SInt32 rowsPerStrip = 0, stripRows = 0;  // export: rows a strip holds, rows in the current one
  std::unique_ptr<StripWriter> strips;
  std::vector<std::uint8_t> row;  // import: libtiff reads a row into it
  std::vector<uint16_t> colourMap;  // red, green, blue runs of 256 entries each
  Handle extension = nullptr;  // export: where the host writes the caller's option words

  ~Session() {
    Close();
    if (extension) DisposeHandle(extension);
  }
  // Ends the image; a file being written and not yet replaced is removed.
  void Close() {
    strips.reset();
    if (tif) TIFFCleanup(tif);
    tif = nullptr;
    TBAbandonReplacement(&file);
    if (fd >= 0) close(fd);
    fd = -1;
  }
  Size scanlineBytes() const { return (Size(width) * layout->bitsPerPixel + 7) / 8; }
};

std::map<UInt32, std::unique_ptr<Session>>& Sessions() {
  static std::map<UInt32, std::unique_ptr<Session>> sessions;
  return sessions;
}

// A fresh session for a new image, with the data handle made when missing.
// Sessions whose handles the host has disposed are dropped here.
Session* NewSession(Handle* data) {
  auto& sessions = Sessions();
  for (auto it = sessions.begin(); it != sessions.end();)
    it = IDToHandle(it->first) ? std::next(it) : sessions.erase(it);
  if (!*data || !IsHandleValid(*data)) *data = NewHandleClear(kDataHandleBytes);
  if (!*data) return nullptr;
  auto& slot = sessions[HandleToID(*data)];
  slot = std::make_unique<Session>();
  return slot.get();
}

Session* SessionOf(Handle* data) {
  if (!data || !*data) return nullptr;
  auto it = Sessions().find(HandleToID(*data));
  return it == Sessions().end() ? nullptr : it->second.get();
}

void EndSession(Handle* data) { Sessions().erase(HandleToID(*data)); }

// The file a block names at byte `at`.
OSErr PathOf(const UInt8* block, std::size_t at, std::string* path) {
  FSSpec spec{};
  if (TBLoadFSSpec(block + at, &spec) != noErr || spec.name[0] == 0) return paramErr;
  return FSSpecToPath(&spec, path);
}

// ---- Export -------------------------------------------------------------------

OSErr ExportImageInfo(Session* s, const StoredRecord<ex::kBytes>& b) {
  s->layout = LayoutForMode(b.s16(ex::kMode), b.s16(ex::kBitsPerPixel));
  s->width = b.s32(ex::kWidth);
  s->height = b.s32(ex::kHeight);
  s->rowBytes = b.s32(ex::kRowBytes);
  s->uncompressed =
      s->extension && (be::Get16(*s->extension + iefm_extension::kOption2) & kTIFFExportUncompressed) != 0;
  if (!s->layout || s->width <= 0 || s->height <= 0 || s->rowBytes < s->scanlineBytes()) return paramErr;
  return PathOf(b.bytes, ex::kFile, &s->path);
}

// Whether the file may pass 4 GB: the samples, at worst half as large again
// when LZW finds nothing to pack (a 12-bit code for a byte), the strips'
// offsets and counts, the profile and the directory.
bool MayPassClassicLimit(const Session& s, SInt32 profileBytes) {
  const std::uint64_t samples = std::uint64_t(s.scanlineBytes()) * std::uint64_t(s.height);
  const std::uint64_t strips = std::uint64_t(s.height / s.rowsPerStrip + 1);
  const std::uint64_t packed = s.uncompressed ? samples : samples + samples / 2;
  return packed + 16 * strips + std::uint64_t(std::max<SInt32>(profileBytes, 0)) + 65536 > kClassicLimit;
}

OSErr ExportStart(Session* s, StoredRecord<ex::kBytes>& b) {
  if (!s->layout) return paramErr;
  s->Close();
  const Layout& l = *s->layout;
  const SInt32 profileBytes = b.s32(ex::kProfileSize);
  Handle profile = profileBytes > 0 ? IDToHandle(b.u32(ex::kProfileData)) : nullptr;
  if (profileBytes > 0 && (!profile || GetHandleSize(profile) < profileBytes)) return paramErr;
  s->rowsPerStrip = SInt32(std::clamp<Size>(Size(kStripBytes) / s->scanlineBytes(), 1, s->height));
  if (OSErr err = TBBeginReplacement(s->path.c_str(), &s->file); err != noErr) return err;
  s->tif = tiffmodule::OpenFileTIFF(s->file.fd, MayPassClassicLimit(*s, profileBytes) ? "w8" : "w");
  if (!s->tif) return ioErr;
  TIFF* t = s->tif;
  const float resolution = float(b.u32(ex::kHRes)) / 65536.0f;
  bool ok = TIFFSetField(t, TIFFTAG_IMAGEWIDTH, uint32_t(s->width)) &&
            TIFFSetField(t, TIFFTAG_IMAGELENGTH, uint32_t(s->height)) &&
            TIFFSetField(t, TIFFTAG_BITSPERSAMPLE, l.bitsPerSample) &&
            TIFFSetField(t, TIFFTAG_SAMPLESPERPIXEL, l.samples) &&
            TIFFSetField(t, TIFFTAG_PHOTOMETRIC, l.photometric) &&
            TIFFSetField(t, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG) &&
            TIFFSetField(t, TIFFTAG_COMPRESSION, s->uncompressed ? COMPRESSION_NONE : COMPRESSION_LZW) &&
            TIFFSetField(t, TIFFTAG_ROWSPERSTRIP, uint32_t(s->rowsPerStrip)) &&
            TIFFSetField(t, TIFFTAG_RESOLUTIONUNIT, RESUNIT_INCH) &&
            TIFFSetField(t, TIFFTAG_XRESOLUTION, resolution) && TIFFSetField(t, TIFFTAG_YRESOLUTION, resolution);
  if (ok && l.photometric == PHOTOMETRIC_SEPARATED) ok = TIFFSetField(t, TIFFTAG_INKSET, INKSET_CMYK);
  if (ok && profile) ok = TIFFSetField(t, TIFFTAG_ICCPROFILE, uint32_t(profileBytes), *profile);
  if (!ok) return ioErr;
  s->strips = std::make_unique<StripWriter>(t, std::size_t(s->rowsPerStrip) * std::size_t(s->scanlineBytes()));
  s->nextRow = 0;
  s->stripRows = 0;
  s->colourMap.clear();
  b.setS16(ex::kStartAnswer, 1);
  return noErr;
}

// The colours of an indexed image: ColorSpec entries whose value is the
// index they describe. They go into the file's directory at the finish.
OSErr ExportPalette(Session* s, const StoredRecord<ex::kBytes>& b) {
  const auto* entries = static_cast<const ColorSpec*>(TBPointerFromToken(b.u32(ex::kPalette)));
  const SInt16 count = b.s16(ex::kPaletteCount);
  if (!s->tif || !s->layout || s->layout->mode != kIEFMModeIndexed || !entries || count <= 0 ||
      count > kPaletteEntries)
    return paramErr;
  std::vector<uint16_t> map(3 * kPaletteEntries, 0);
  for (SInt16 i = 0; i < count; ++i) {
    const SInt16 index = entries[i].value;
    if (index < 0 || index >= kPaletteEntries) return paramErr;
    map[std::size_t(index)] = entries[i].rgb.red;
    map[std::size_t(kPaletteEntries + index)] = entries[i].rgb.green;
    map[std::size_t(2 * kPaletteEntries + index)] = entries[i].rgb.blue;
  }
  s->colourMap = std::move(map);
  return noErr;
}

// Bands come in order, each a run of whole rows; every full strip goes to
// the strip writer.
OSErr ExportBand(Session* s, const StoredRecord<ex::kBytes>& b) {
  const LONGRECT band = b.rect(ex::kBand);
  const auto* data = static_cast<const std::uint8_t*>(TBPointerFromToken(b.u32(ex::kData)));
  if (!s->tif || !s->strips || !data || band.top != s->nextRow || band.bottom <= band.top ||
      band.bottom > s->height)
    return paramErr;
  const std::size_t scanline = std::size_t(s->scanlineBytes());
  for (SInt32 y = band.top; y < band.bottom; ++y) {
    std::uint8_t* strip = s->strips->Current();
    if (!strip) return memFullErr;
    std::uint8_t* row = strip + std::size_t(s->stripRows) * scanline;
    std::memcpy(row, data + std::size_t(y - band.top) * std::size_t(s->rowBytes), scanline);
    // Lab comes with signed a and b; the file keeps them offset (ICC form).
    if (s->layout->mode == kIEFMModeLab) IEFMFlipLabSigns(row, 0, s->width, 1, s->layout->bitsPerSample);
    if (++s->stripRows == s->rowsPerStrip || y + 1 == s->height) {
      if (!s->strips->Submit(std::size_t(s->stripRows) * scanline)) return ioErr;
      s->stripRows = 0;
    }
  }
  s->nextRow = band.bottom;
  return noErr;
}

OSErr ExportFinish(Session* s) {
  // An unfinished image, or an indexed one without its colours, never replaces a file.
  if (!s->tif || !s->strips || s->nextRow != s->height) return paramErr;
  if (s->layout->mode == kIEFMModeIndexed && s->colourMap.empty()) return paramErr;
  const bool written = s->strips->Drain();
  s->strips.reset();
  if (!written) return ioErr;
  TIFF* t = s->tif;
  if (!s->colourMap.empty()) {
    uint16_t* map = s->colourMap.data();
    if (!TIFFSetField(t, TIFFTAG_COLORMAP, map, map + kPaletteEntries, map + 2 * kPaletteEntries)) return ioErr;
  }
  if (!TIFFFlush(t)) return ioErr;
  s->tif = nullptr;
  TIFFCleanup(t);
  return TBCommitReplacement(&s->file);
}

// ---- Import -------------------------------------------------------------------

SInt32 FixedResolution(TIFF* t) {
  float x = 0, y = 0;
  uint16_t unit = RESUNIT_INCH;
  TIFFGetFieldDefaulted(t, TIFFTAG_RESOLUTIONUNIT, &unit);
  if (!TIFFGetField(t, TIFFTAG_XRESOLUTION, &x) || !(x > 0)) x = 72;
  if (!TIFFGetField(t, TIFFTAG_YRESOLUTION, &y) || !(y > 0)) y = x;
  (void)y;
  const double perInch = unit == RESUNIT_CENTIMETER ? double(x) * 2.54 : double(x);
  return SInt32(std::lround(std::min(perInch, 32767.0) * 65536.0));
}

OSErr ImportImageInfo(Session* s, StoredRecord<im::kBytes>& b) {
  s->Close();
  if (OSErr err = PathOf(b.bytes, im::kFile, &s->path); err != noErr) return err;
  // An image to import comes from anywhere: a FIFO or device in its place
  // is refused, never waited on.
  if (OSErr err = TBOpenRegularFile(s->path.c_str(), O_RDONLY, 0, &s->fd); err != noErr) return err;
  s->tif = tiffmodule::OpenFileTIFF(s->fd, "r");
  if (!s->tif) return ioErr;
  TIFF* t = s->tif;
  uint32_t width = 0, height = 0;
  uint16_t bits = 1, samples = 1, photometric = 0, planar = PLANARCONFIG_CONTIG, format = SAMPLEFORMAT_UINT;
  TIFFGetField(t, TIFFTAG_IMAGEWIDTH, &width);
  TIFFGetField(t, TIFFTAG_IMAGELENGTH, &height);
  TIFFGetFieldDefaulted(t, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(t, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(t, TIFFTAG_SAMPLEFORMAT, &format);
  const bool hasPhotometric = TIFFGetField(t, TIFFTAG_PHOTOMETRIC, &photometric);
  s->layout = hasPhotometric ? LayoutForFile(photometric, samples, bits) : nullptr;
  if (!s->layout || TIFFIsTiled(t) || planar != PLANARCONFIG_CONTIG || format != SAMPLEFORMAT_UINT || width == 0 ||
      height == 0 || width > 0x7FFFFFFF || height > 0x7FFFFFFF)
    return paramErr;
  s->width = SInt32(width);
  s->height = SInt32(height);
  const std::uint64_t rowBytes = std::uint64_t(TIFFScanlineSize64(t));
  if (rowBytes != std::uint64_t(s->scanlineBytes()) || rowBytes > 0x7FFFFFFF) return paramErr;
  s->rowBytes = SInt32(rowBytes);
  s->row.assign(std::size_t(rowBytes), 0);
  const SInt32 resolution = FixedResolution(t);
  b.setS32(im::kWidth, s->width);
  b.setS32(im::kHeight, s->height);
  b.setS16(im::kMode, s->layout->mode);
  b.setS16(im::kBitsPerPixel, s->layout->bitsPerPixel);
  b.setS32(im::kHRes, resolution);
  b.setS32(im::kVRes, resolution);
  s->colourMap.clear();
  if (s->layout->mode == kIEFMModeIndexed) {
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (!TIFFGetField(t, TIFFTAG_COLORMAP, &red, &green, &blue)) return paramErr;
    s->colourMap.assign(red, red + kPaletteEntries);
    s->colourMap.insert(s->colourMap.end(), green, green + kPaletteEntries);
    s->colourMap.insert(s->colourMap.end(), blue, blue + kPaletteEntries);
  }
  b.setS16(im::kPaletteCount, SInt16(s->colourMap.empty() ? 0 : kPaletteEntries));
  b.setS32(im::kRowBytes, s->rowBytes);
  return noErr;
}

OSErr ImportPalette(Session* s, const StoredRecord<im::kBytes>& b) {
  auto* entries = static_cast<ColorSpec*>(TBPointerFromToken(b.u32(im::kPalette)));
  if (!entries || s->colourMap.size() != 3 * kPaletteEntries) return paramErr;
  for (int i = 0; i < kPaletteEntries; ++i) {
    entries[i].value = SInt16(i);
    entries[i].rgb.red = s->colourMap[std::size_t(i)];
    entries[i].rgb.green = s->colourMap[std::size_t(kPaletteEntries + i)];
    entries[i].rgb.blue = s->colourMap[std::size_t(2 * kPaletteEntries + i)];
  }
  return noErr;
}

OSErr ImportBand(Session* s, const StoredRecord<im::kBytes>& b) {
  const LONGRECT band = b.rect(im::kBand);
  auto* data = static_cast<std::uint8_t*>(TBPointerFromToken(b.u32(im::kData)));
  const SInt32 rowBytes = b.s32(im::kRowBytes);
  if (!s->tif || !data || band.top < 0 || band.bottom <= band.top || band.bottom > s->height ||
      rowBytes < s->rowBytes)
    return paramErr;
  for (SInt32 y = band.top; y < band.bottom; ++y) {
    if (TIFFReadScanline(s->tif, s->row.data(), uint32_t(y), 0) != 1) return ioErr;
    std::memcpy(data + std::size_t(y - band.top) * std::size_t(rowBytes), s->row.data(), s->row.size());
  }
  return noErr;
}

}  // namespace

extern "C" void ExpEntryPoint(SInt16 selector, UInt8* block, Handle* data, SInt16* result) {
  if (!block || !data || !result) return;
  auto& b = *reinterpret_cast<StoredRecord<ex::kBytes>*>(block);
  if (selector == kIEFMExportPrepare) {
    // The extension handle takes the caller's option words at the image
    // information; it lives as long as the session.
    Session* s = NewSession(data);
    if (s) s->extension = NewHandleClear(Size(iefm_extension::kMinBytes));
    *result = s && s->extension ? noErr : memFullErr;
    b.setS16(ex::kVersion, kIEFMExtendedVersion);
    b.set32(ex::kExtension, s ? HandleToID(s->extension) : 0);
    return;
  }
  // The host hands the thumbnail over once the file is finished; a TIFF
  // file keeps none, so it is taken in any state.
  if (selector == kIEFMExportThumbnail) {
    *result = noErr;
    return;
  }
  Session* s = SessionOf(data);
  if (!s) {
    *result = paramErr;
    return;
  }
  switch (selector) {
    case kIEFMExportImageInfo:
      b.set16(ex::kOptions, 0);
      *result = ExportImageInfo(s, b);
      break;
    case kIEFMExportStart:
      tiffmodule::TakeFileWriteError();
      *result = ExportStart(s, b);
      break;
    case kIEFMExportContinue:
      *result = ExportBand(s, b);
      break;
    case kIEFMExportFinish:
      *result = ExportFinish(s);
      b.set32(ex::kExtension, 0);
      EndSession(data);
      break;
    case kIEFMExportPalette:
      *result = ExportPalette(s, b);
      break;
    case kIEFMExportOptions:
      *result = noErr;
      break;
    default:
      *result = paramErr;
  }
  // A write the file system refused says why (a full disk, above all).
  if (*result == ioErr)
    if (const int err = tiffmodule::TakeFileWriteError()) *result = TBErrnoToOSErr(err, true);
}

extern "C" void ImpEntryPoint(SInt16 selector, UInt8* block, Handle* data, SInt16* result) {
  if (!block || !data || !result) return;
  auto& b = *reinterpret_cast<StoredRecord<im::kBytes>*>(block);
  if (selector == kIEFMImportPrepare) {
    *result = NewSession(data) ? noErr : memFullErr;
    return;
  }
  Session* s = SessionOf(data);
  if (!s) {
    *result = paramErr;
    return;
  }
  switch (selector) {
    case kIEFMImportImageInfo:
      *result = ImportImageInfo(s, b);
      break;
    case kIEFMImportStart:
      b.setS16(im::kStartAnswer, s->tif ? 1 : 0);
      *result = s->tif ? noErr : paramErr;
      break;
    case kIEFMImportContinue:
      *result = ImportBand(s, b);
      break;
    case kIEFMImportPalette:
      *result = ImportPalette(s, b);
      break;
    case kIEFMImportFinish:
      s->Close();
      *result = noErr;
      break;
    default:
      *result = paramErr;
  }
}
