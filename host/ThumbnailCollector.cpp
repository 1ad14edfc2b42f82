// SPDX-License-Identifier: GPL-3.0-or-later
// The thumbnail collector: band sampling, the sampled depths, colour
// conversion of CMYK and Lab thumbnails, the frame, and the RGB result.
#include <quasset/ThumbnailCollector.h>

#include <servicore/ColorProfiles.h>

#include <pixelmill/ColorManagement.h>
#include <pixelmill/ExtractBits.h>

#include <utilkit/LongRect.h>

#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>

#include <algorithm>
#include <cstring>

namespace {

namespace ar = acquirerecord;

SInt32 AlignedRowBytes(SInt16 depth, SInt16 format, SInt32 width) {
  return SInt32(IP2_Pixels2Bytes(depth, format, 4, width));
}

void FreePixels(IMAGEBUF* image) {
  if (image->planes[0]) DisposePtr(image->planes[0]);
  image->planes[0] = nullptr;
}

}  // namespace

ThumbnailCollector::ThumbnailCollector(SInt16 width, SInt16 height, SInt16 border) : border_(border) {
  thumb_.width = width;
  thumb_.height = height;
}

ThumbnailCollector::~ThumbnailCollector() { FreePixels(&thumb_); }

// Sets the wanted size alone; the buffer and its rowBytes follow at the next StartCollect.
// FinishCollect trims this same size, so it must be set again before another image is collected.
void ThumbnailCollector::SetWidthHeight(SInt16 width, SInt16 height) {
  thumb_.width = width;
  thumb_.height = height;
}

SInt16 ThumbnailCollector::SetSrcImageInfo(const IMAGEBUF* source) {
  if (!source) return 0;
  source_ = *source;
  return 1;
}

SInt16 ThumbnailCollector::SetSrcImageInfo(const AcquireRecord* record) {
  return AcquireRecord2IMAGEBUF(record, &source_, true);
}

// The output is emptied first, so a null record or an unlisted mode returns 0 with no pixel
// pointer in it. The pixels stay the record's; nothing is copied.
SInt16 ThumbnailCollector::AcquireRecord2IMAGEBUF(const AcquireRecord* record, IMAGEBUF* out, bool wholeImage) {
  *out = IMAGEBUF{};
  if (!record) return 0;
  switch (record->s16(ar::kImageMode)) {
    case 0: case 1: case 10: out->format = kIBFormatRGB; break;
    case 2: case 3: case 11: out->format = kIBFormatcrgb; break;
    case 4: out->format = kIBFormatCMYK; break;
    case 9: out->format = kIBFormatLAB; break;
    default: return 0;
  }
  // Depth counts all the bits of a pixel: 16 bits in 3 planes give 48, the form that
  // ConvertTo8BitIMAGEBUF and Get8BitPixelFromLine switch on.
  out->depth = SInt16(record->s16(ar::kDepth) * record->s16(ar::kPlanes));
  out->rowBytes = record->s32(ar::kRowBytes);
  out->width = record->s32(ar::kWidth32);
  out->planes[0] = static_cast<Ptr>(AcquireRecordBandData(record));
  out->height = wholeImage ? record->s32(ar::kHeight32) : record->s32(ar::kRect32 + 8) - record->s32(ar::kRect32);
  return 1;
}

void ThumbnailCollector::ConvertTo8BitIMAGEBUF(IMAGEBUF* image) {
  switch (image->depth) {
    case 1: image->format = kIBFormatRGB; image->depth = 8; break;
    case 8: case 10: case 12: case 14: case 16: image->depth = 8; break;
    case 24: case 30: case 36: case 42: case 48: image->depth = 24; break;
    case 32: case 64: image->depth = 32; break;
    default: break;
  }
}

// Needs the source description and the wanted size, and must succeed before Collect accepts a
// band. The earlier thumbnail is dropped first, so a failure leaves no buffer.
SInt16 ThumbnailCollector::StartCollect() {
  FreePixels(&thumb_);
  columns_ = rows_ = 0;
  thumb_.format = source_.format;
  thumb_.depth = source_.depth;
  ConvertTo8BitIMAGEBUF(&thumb_);
  if (thumb_.width <= 0 || thumb_.height <= 0) return 0;
  thumb_.rowBytes = AlignedRowBytes(thumb_.depth, thumb_.format, thumb_.width);
  const Size bytes = Size(thumb_.rowBytes) * thumb_.height;
  thumb_.planes[0] = bytes > 0 ? NewPtrClear(bytes) : nullptr;
  if (!thumb_.planes[0]) return 0;
  // Unfilled parts of CMYK and Lab thumbnails are white.
  if (thumb_.format == kIBFormatCMYK) std::memset(thumb_.planes[0], 255, std::size_t(bytes));
  if (thumb_.format == kIBFormatLAB) std::memset(thumb_.planes[0], 128, std::size_t(bytes));
  const SInt32 step = std::max(source_.width / thumb_.width, source_.height / thumb_.height);
  // A source smaller than the thumbnail divides to 0, by which Collect would then divide.
  step_ = SInt16(std::clamp<SInt32>(step, 1, 0x7FFF));
  return 1;
}

// Writes one byte for depths up to 16, three for 24 to 48 and four for 32. An unlisted depth
// leaves the output as it was.
SInt16 ThumbnailCollector::Get8BitPixelFromLine(const UInt8* line, SInt32 x, UInt8* out) {
  const auto* words = reinterpret_cast<const UInt16*>(line);
  switch (source_.depth) {
    // The leftmost pixel is the high bit and a set bit is black: x = 10 reads byte 1 with mask
    // 0x20.
    case 1: out[0] = (line[x >> 3] & (0x80 >> (x & 7))) ? 0 : 255; return 1;
    case 8: out[0] = line[x]; return 1;
    case 10: case 12: case 14: case 16: {
      UInt16 w;
      std::memcpy(&w, words + x, 2);
      // Samples lie in the low bits of a 16-bit word, so the shift keeps the top eight: a 12-bit
      // 4095 shifted by 4 gives 255.
      out[0] = UInt8(w >> (source_.depth - 8));
      return 1;
    }
    case 24: std::memcpy(out, line + 3 * x, 3); return 1;
    case 30: case 36: case 42: case 48:
      for (int c = 0; c < 3; ++c) {
        UInt16 w;
        std::memcpy(&w, words + 3 * x + c, 2);
        out[c] = UInt8(w >> (source_.depth / 3 - 8));
      }
      return 1;
    case 32:
      // Samples are inverted, so 0 turns into 255, the value StartCollect fills an empty CMYK
      // thumbnail with.
      for (int c = 0; c < 4; ++c) out[c] = UInt8(255 - line[4 * x + c]);
      return 1;
    default: return 0;
  }
}

SInt16 ThumbnailCollector::Collect(const IMAGEBUF* band, const Rect* area) {
  if (!area) return 0;
  LONGRECT r{};
  Rect2LongRect(const_cast<Rect*>(area), &r);
  return Collect(band, &r);
}

// The sampled lines are the multiples of step_ in the whole image, so how it is cut into bands
// does not change the result. The band's first row is taken as line area->top; a band without a
// sampled line still returns 1.
SInt16 ThumbnailCollector::Collect(const IMAGEBUF* band, LONGRECT* area) {
  if (!band || !area || !band->planes[0] || !thumb_.planes[0] || area->bottom <= area->top) return 0;
  const SInt32 pixelBytes = SInt32(IP2_Pixels2Bytes(thumb_.depth, thumb_.format, 1, 1));
  SInt32 k = std::min<SInt32>((area->top + step_ - 1) / step_, thumb_.height);
  for (; k < thumb_.height; ++k) {
    const SInt32 y = k * step_;
    if (y < area->top || y >= area->bottom) break;
    const auto* line = reinterpret_cast<const UInt8*>(band->planes[0]) + std::size_t(y - area->top) * band->rowBytes;
    auto* out = reinterpret_cast<UInt8*>(thumb_.planes[0]) + std::size_t(k) * thumb_.rowBytes;
    SInt32 j = 0;
    for (; j < thumb_.width && j * step_ < band->width; ++j) Get8BitPixelFromLine(line, j * step_, out + j * pixelBytes);
    columns_ = SInt16(std::max<SInt32>(columns_, j));
  }
  // This is the end of the lowest row reached, not a count of rows filled, so a band left out in
  // the middle stays at the fill value.
  rows_ = SInt16(std::max<SInt32>(rows_, k));
  return 1;
}

SInt16 ThumbnailCollector::Collect(const AcquireRecord* record) {
  IMAGEBUF band{};
  if (!AcquireRecord2IMAGEBUF(record, &band, false)) return 0;
  LONGRECT area{record->s32(ar::kRect32 + 4), record->s32(ar::kRect32), record->s32(ar::kRect32 + 12),
                record->s32(ar::kRect32 + 8)};
  return Collect(&band, &area);
}

// Trims the size to what was filled and leaves rowBytes, so the rows stay where they are. With
// nothing collected the size becomes zero and GetThumbImageBuf refuses it.
SInt16 ThumbnailCollector::FinishCollect() {
  if (rows_ < thumb_.height) thumb_.height = rows_;
  if (columns_ < thumb_.width) thumb_.width = columns_;
  return 1;
}

// Converts into a scratch buffer and copies back, so the later steps work on thumb_ alone. Other
// formats return 1 untouched.
SInt16 ThumbnailCollector::CMYKLab2RGB(FSSpec* cmykProfile, FSSpec* displayProfile) {
  if (thumb_.format != kIBFormatCMYK && thumb_.format != kIBFormatLAB) return 1;
  IMAGEBUF rgb{};
  rgb.depth = 24;
  rgb.format = kIBFormatcrgb;
  rgb.width = thumb_.width;
  rgb.height = thumb_.height;
  rgb.rowBytes = AlignedRowBytes(24, kIBFormatcrgb, thumb_.width);
  rgb.planes[0] = NewPtrClear(std::max<Size>(1, Size(rgb.rowBytes) * rgb.height));
  if (!rgb.planes[0]) return 0;
  // The framework's colour system stays open between a windowed run's
  // scans, its transforms in use: a thumbnail converts through it, and only
  // a system opened here is closed here.
  const bool opened = !isKODAK_CMM_SHLB_Loaded();
  FSSpec folder{};
  SInt16 result = 0;
  if (!opened || (CMSM_GetSystemProfilesFolder(&folder) == 1 && CM_Initialize(&folder) == 1)) {
    const bool cmyk = thumb_.format == kIBFormatCMYK;
    CMXformRef xform = CM_GetXform(nullptr, displayProfile, nullptr, cmyk ? cmykProfile : nullptr, nullptr, cmyk ? 5 : 7);
    if (CM_Start(xform) == 1) {
      // CM_Continue reports success as 0, where CM_Start and CM_Initialize report 1. CM_Finish
      // pairs with the successful start even if the conversion fails.
      result = CM_Continue(xform, &thumb_, &rgb) == 0 ? 1 : 0;
      CM_Finish(xform);
    }
    if (xform) CM_DisposeXform(&xform);
    if (opened) CM_Terminate();
  }
  if (result == 1) {
    // The thumbnail's own block is at least as large as the RGB rows.
    std::memcpy(thumb_.planes[0], rgb.planes[0], std::size_t(rgb.rowBytes) * std::size_t(rgb.height));
    thumb_.depth = 24;
    thumb_.format = kIBFormatcrgb;
    thumb_.rowBytes = rgb.rowBytes;
  }
  DisposePtr(rgb.planes[0]);
  return result;
}

// Zero bytes are black in grey and RGB, so CMYK and Lab must be converted first. A border of 2 on
// 87 rows blackens rows 0, 1, 85 and 86.
void ThumbnailCollector::DrawFrameInThumb() {
  const SInt32 pixelBytes = SInt32(IP2_Pixels2Bytes(thumb_.depth, thumb_.format, 1, 1));
  for (SInt32 y = 0; y < thumb_.height; ++y) {
    auto* row = reinterpret_cast<UInt8*>(thumb_.planes[0]) + std::size_t(y) * thumb_.rowBytes;
    const bool edgeRow = y < border_ || y >= thumb_.height - border_;
    for (SInt32 x = 0; x < thumb_.width; ++x)
      if (edgeRow || x < border_ || x >= thumb_.width - border_) std::memset(row + x * pixelBytes, 0, std::size_t(pixelBytes));
  }
}

// Call after FinishCollect. The order is colour conversion, frame, then widening to four-byte
// pixels. On success the caller owns the new block; when a later step fails, it is freed and the
// pointer cleared.
SInt16 ThumbnailCollector::GetThumbImageBuf(IMAGEBUF* out, FSSpec* cmykProfile, FSSpec*, FSSpec* displayProfile) {
  if (!out || !thumb_.planes[0] || thumb_.width <= 0 || thumb_.height <= 0) return 0;
  *out = IMAGEBUF{};
  out->depth = 24;
  out->format = kIBFormat0rgb;
  out->width = thumb_.width;
  out->height = thumb_.height;
  out->rowBytes = AlignedRowBytes(24, kIBFormat0rgb, thumb_.width);
  out->planes[0] = NewPtrClear(Size(out->rowBytes) * out->height);
  if (!out->planes[0]) return 0;
  SInt16 result = 1;
  const bool named = displayProfile && displayProfile->name[0] &&
                     (thumb_.format == kIBFormatLAB || (cmykProfile && cmykProfile->name[0]));
  if (thumb_.format == kIBFormatCMYK || thumb_.format == kIBFormatLAB)
    result = named ? CMYKLab2RGB(cmykProfile, displayProfile) : 0;
  if (result == 1 && border_ > 0) DrawFrameInThumb();
  if (result == 1 && thumb_.depth == 8) {
    // Grey widens to three equal samples.
    for (SInt32 y = 0; y < thumb_.height; ++y) {
      const auto* in = reinterpret_cast<const UInt8*>(thumb_.planes[0]) + std::size_t(y) * thumb_.rowBytes;
      auto* o = reinterpret_cast<UInt8*>(out->planes[0]) + std::size_t(y) * out->rowBytes;
      for (SInt32 x = 0; x < thumb_.width; ++x) o[4 * x + 1] = o[4 * x + 2] = o[4 * x + 3] = in[x];
    }
  } else if (result == 1) {
    result = IPExtractBits(&thumb_, out, nullptr, nullptr) == 1 ? 1 : 0;
  }
  if (result != 1) FreePixels(out);
  return result;
}

// Expects the widened grey of GetThumbImageBuf, where all three samples hold the index. The
// indexes are overwritten, so a second call would look up colours as if they were indexes.
SInt16 ApplyIndexedColours(IMAGEBUF* image, const AcquireRecord* record) {
  if (!image || !record || !image->planes[0] || image->format != kIBFormat0rgb) return 0;
  for (SInt32 y = 0; y < image->height; ++y) {
    auto* p = reinterpret_cast<UInt8*>(image->planes[0]) + std::size_t(y) * image->rowBytes;
    for (SInt32 x = 0; x < image->width; ++x, p += 4) {
      const UInt8 v = p[1];
      p[1] = record->u8(ar::kRedTable + v);
      p[2] = record->u8(ar::kGreenTable + v);
      p[3] = record->u8(ar::kBlueTable + v);
    }
  }
  return 1;
}

namespace {

// The colour table of a thumbnail's picture (see the header); null for a
// depth that has none.
CTabHandle PictureTable(SInt16 depth, bool indexed) {
  const int entries = depth == 1 ? 2 : depth != 8 ? 0 : indexed ? 216 : 256;
  if (entries == 0) return nullptr;
  auto table = reinterpret_cast<CTabHandle>(NewHandleClear(ColorTableSize(entries)));
  if (!table) return nullptr;
  (**table).ctSize = SInt16(entries - 1);
  for (int i = 0; i < entries; ++i) {
    ColorSpec& e = (**table).ctTable[i];
    e.value = SInt16(i);
    if (depth == 1) {
      e.rgb = i == 0 ? RGBColor{0xFFFF, 0xFFFF, 0xFFFF} : RGBColor{0, 0, 0};
    } else if (indexed) {
      // A 6 by 6 by 6 cube with red running fastest: entry 100 is red 4, green 4, blue 2, or
      // 0xCC00, 0xCC00, 0x6600.
      e.rgb = RGBColor{UInt16(i % 6 * 0x3300), UInt16(i / 6 % 6 * 0x3300), UInt16(i / 36 * 0x3300)};
    } else {
      e.rgb = RGBColor{UInt16(i * 257), UInt16(i * 257), UInt16(i * 257)};
    }
  }
  return table;
}

}  // namespace

SInt16 GeneratePICTFromImageBuffer(const IMAGEBUF* image, PicHandle* picture, UInt8 indexed) {
  if (!picture) return 0;
  *picture = nullptr;
  const bool direct = image && image->depth >= 24 && image->format == kIBFormat0rgb;
  // The size must fit a Rect's 16-bit sides, and rowBytes must stay clear of the top two bits,
  // which QuickDraw uses as flags.
  if (!image || !image->planes[0] || image->width <= 0 || image->height <= 0 || image->width > 0x7FFF ||
      image->height > 0x7FFF || image->rowBytes > 0x3FFE || (!direct && image->depth != 1 && image->depth != 8))
    return 0;
  const Rect bounds{0, 0, SInt16(image->height), SInt16(image->width)};
  PixMap map{};
  map.baseAddr = image->planes[0];
  // The high bit tells CopyBits that this is a PixMap and not a BitMap.
  map.rowBytes = SInt16(0x8000 | image->rowBytes);
  map.bounds = bounds;
  map.hRes = map.vRes = 72 << 16;
  map.pixelType = direct ? RGBDirect : 0;
  map.pixelSize = direct ? 32 : image->depth;
  map.cmpCount = direct ? 3 : 1;
  map.cmpSize = direct ? 8 : image->depth;
  map.pixelFormat = direct ? k32ARGBPixelFormat : OSType(image->depth);
  map.pmTable = direct ? nullptr : PictureTable(image->depth, indexed != 0);
  if (!direct && !map.pmTable) return 0;

  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  GWorldPtr world = nullptr;
  if (NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0) == noErr) {
    SetGWorld(world, nullptr);
    ClipRect(&bounds);
    EraseRect(&bounds);
    const OpenCPicParams header{bounds, 72 << 16, 72 << 16, -2, 0, 0};
    *picture = OpenCPicture(&header);
    if (*picture) {
      RGBColor back{};
      GetBackColor(&back);
      const RGBColor white{0xFFFF, 0xFFFF, 0xFFFF};
      // CopyBits tints with the port's colours, so the background must be white for the pixels to
      // be recorded unchanged.
      RGBBackColor(&white);
      CopyBits(reinterpret_cast<const BitMap*>(&map), GetPortBitMapForCopyBits(world), &bounds, &bounds, srcCopy,
               nullptr);
      RGBBackColor(&back);
      ClosePicture();
      // Running out of memory while recording shows up in QDError and not in the handle, so an
      // incomplete picture is discarded.
      if (QDError() != noErr) {
        KillPicture(*picture);
        *picture = nullptr;
      }
    }
    SetGWorld(savedPort, savedDevice);
    DisposeGWorld(world);
  }
  if (map.pmTable) DisposeHandle(reinterpret_cast<Handle>(map.pmTable));
  return *picture ? 1 : 0;
}
