// SPDX-License-Identifier: GPL-3.0-or-later
// The negative-film modules: film-table conversion and colour processing of
// negative scans.
#include <servicore/NegFilmModules.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleCodes.h"

#include <pixelmill/ApplyLut.h>
#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/ColorTemperature.h>
#include <pixelmill/FilmTables.h>
#include <pixelmill/ImageBuf.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <new>

namespace {

constexpr SInt16 kNoColorProcessErr = -21643;
using modules::kImageTypeRGB;

bool NegativeFilm(const UIPB* parameters) {
  return parameters && parameters->s16(uipb::kMaterial) == kMaterialNegative;
}

// Status of a film or colour-process call in pipeline terms.
SInt16 Status(SInt32 err) { return err == noErr ? SInt16(1) : SInt16(err); }

// A table with `entries` entries per channel to one-byte levels, filled
// with the identity, which narrows deep samples to bytes.
struct NarrowingLut {
  NarrowingLut(SInt16 channels, SInt32 entries) : lut(NewLut(channels, entries, 1)) {
    if (lut && IP2_IPBrightness2Lut(0, 0, 0, 0, channels, lut) != 1) {
      DisposLut(lut);
      lut = nullptr;
    }
  }
  ~NarrowingLut() {
    if (lut) DisposLut(lut);
  }
  NarrowingLut(const NarrowingLut&) = delete;
  NarrowingLut& operator=(const NarrowingLut&) = delete;
  LUT* lut;
};

SInt16 ApplyNarrowing(SInt16 channels, SInt16 sampleBits, IMAGEBUF src, IMAGEBUF& dst) {
  NarrowingLut table(channels, SInt32(1) << sampleBits);
  if (!table.lut) return kSSEQOutOfMemory;
  const LONGRECT rect{0, 0, dst.width, dst.height};
  return IPApplyLut(&src, &dst, &rect, &rect, table.lut) == 1 ? SInt16(1) : SInt16(kSSEQParamErr);
}

// Starts the colour processing of the model's colour-process profile at the
// job's colour temperature into *process; false when it cannot start.
bool StartColorProcess(const UISB* settings, Handle* process) {
  const unsigned char* scanner = nullptr;
  const unsigned char* reference = nullptr;
  NEGCFPM_GetCPProfilePath(&scanner, &reference);
  const UInt16 temperature = settings ? settings->u16(uisb::kColorTemperature) : kNeutralColorTemperature;
  const intptr_t started =
      CP_Start(reinterpret_cast<const char*>(scanner), reinterpret_cast<const char*>(reference), temperature);
  if (started < 0) return false;
  *process = reinterpret_cast<Handle>(started);
  return true;
}

// Init-flag bit 0 of the film module: its input is the preview of a
// scanner deeper than a byte, a negative in bytes of equal density steps.
constexpr UInt32 kReadsDensityBytes = 1;

// Copies the rows' meaningful bytes when the work rows are not the output's.
void CopyRows(const IMAGEBUF& from, IMAGEBUF& to, Size rowLength) {
  if (from.planes[0] == to.planes[0]) return;
  for (SInt32 y = 0; y < to.height; ++y)
    std::memmove(to.planes[0] + Size(y) * to.rowBytes, from.planes[0] + Size(y) * from.rowBytes, rowLength);
}

}  // namespace

// ---- NegColorProcessModule ---------------------------------------------------------

NegColorProcessModule::NegColorProcessModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 3;
}

NegColorProcessModule::~NegColorProcessModule() { finishProcess(); }

void NegColorProcessModule::finishProcess() {
  if (fProcess) CP_Finish(fProcess);
  fProcess = nullptr;
  fEnabled = false;
}

SSEQPacket* NegColorProcessModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  finishProcess();
  fEnabled = NegativeFilm(reinterpret_cast<const UIPB*>(p->data2));
  if (fEnabled && !StartColorProcess(reinterpret_cast<const UISB*>(p->data), &fProcess)) {
    result = TestRetVal(kNoColorProcessErr);
    return p;
  }
  return TransferModule::doPreScanParams(p, spare, result);
}

SInt16 NegColorProcessModule::doProcessing(SSEQPacket*) {
  if (!out() || !fEnabled || !fProcess) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  out()->image.rowBytes = own()->image.rowBytes;
  const SInt16 status = Status(CP_Continue(fProcess, &own()->image, &out()->image));
  unlockXactionDescs();
  return TestRetVal(status);
}

// ---- NegFilmProcessModule ----------------------------------------------------------

NegFilmProcessModule::NegFilmProcessModule(const ModuleDesc* entry, KVsaNode** node) : TransferModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 3;
}

NegFilmProcessModule::~NegFilmProcessModule() { finishProcess(); }

void NegFilmProcessModule::finishProcess() {
  if (fProcess) CP_Finish(fProcess);
  fProcess = nullptr;
}

SSEQPacket* NegFilmProcessModule::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  auto* settings = reinterpret_cast<UISB*>(p->data);
  fEnabled = NegativeFilm(reinterpret_cast<const UIPB*>(p->data2));
  if (fEnabled && settings) {
    SInt16 depth = 0;
    *spare = SSEQPacket{1, 0, nullptr, kActObject, kObjGet, kObjMaxOutputDepth, 0, 0, 0,
                        reinterpret_cast<std::intptr_t>(&depth)};
    if (callModule(spare) == 1)
      settings->setS16(uisb::kBitsPerChannel, depth);
    else
      TestRetVal(kSSEQNotSupportedErr);
    if (settings->s16(uisb::kImageType) != kImageTypeRGB) settings->setS16(uisb::kImageType, kImageTypeRGB);
    const UInt32 ref = settings->u32(uisb::kNegProfileRef);
    fProfile = ref ? IDToHandle(ref) : nullptr;
  }
  // A model without a colour-process profile scans at the neutral
  // temperature only.
  finishProcess();
  if (fEnabled && !StartColorProcess(settings, &fProcess) && settings &&
      settings->u16(uisb::kColorTemperature) != kNeutralColorTemperature) {
    result = TestRetVal(kNoColorProcessErr);
    return p;
  }
  return TransferModule::doPreScanParams(p, spare, result);
}

SInt16 NegFilmProcessModule::doProcessing(SSEQPacket*) {
  if (!out() || !fEnabled || !fProfile || !*fProfile) return TestRetVal(kSSEQNoOutputErr);
  lockXactionDescs();
  const XactionDesc& outDesc = *out();
  std::unique_ptr<UInt16[]> wide;
  const IMAGEBUF input = (fInitFlags & kReadsDensityBytes)
                             ? NEG_PreviewBytesWidened(
                                   own()->image,
                                   SInt16(std::countr_zero(UInt32(reinterpret_cast<FilmTableRecord*>(*fProfile)->count))), wide)
                             : own()->image;
  if (input.depth != own()->image.depth && !wide) {
    unlockXactionDescs();
    return TestRetVal(kSSEQOutOfMemory);
  }
  IMAGEBUF converted = outDesc.image;
  if (input.depth != converted.depth) converted.rowBytes = input.rowBytes;
  converted.depth = input.depth;
  converted.format = input.format;
  // The conversion writes at the input's row bytes; when the output buffer
  // cannot hold the strip at that width it writes into a scratch block.
  const Size needed = Size(converted.height) * Size(converted.rowBytes);
  const Size used = outDesc.lockedAddress ? Size(converted.planes[0] - outDesc.lockedAddress) : 0;
  // Widened rows (and their deeper positive) never go into the output
  // buffer, whose rows at their own stride would overtake them.
  const bool fits = !wide && outDesc.lockedAddress && used >= 0 && used + needed <= outDesc.bufferSize;
  std::unique_ptr<char[]> scratch;
  if (!fits) {
    scratch.reset(new (std::nothrow) char[std::size_t(std::max<Size>(needed, 1))]);
    converted.planes[0] = scratch.get();
  }
  SInt16 status = converted.planes[0] ? Status(NEG_Continue(fProfile, &input, &converted)) : SInt16(kSSEQOutOfMemory);
  // The positive at the job's colour temperature, in place, while it still
  // has the scanner's depth.
  if (status == 1 && fProcess && converted.format == kIBFormatcrgb)
    status = Status(CP_Continue(fProcess, &converted, &converted));
  if (status == 1) status = reduce(converted, out()->image);
  unlockXactionDescs();
  return TestRetVal(status);
}

// Brings the converted rows to the output's depth and format: RGB through a
// narrowing table; grey as the green sample of each pixel, narrowed to
// bytes when the output is 8-bit.
SInt16 NegFilmProcessModule::reduce(const IMAGEBUF& converted, IMAGEBUF& output) {
  const SInt16 sampleBits = SInt16(converted.depth / 3);
  if (output.format == kIBFormatcrgb) {
    if (output.depth < converted.depth) return ApplyNarrowing(7, sampleBits, converted, output);
    CopyRows(converted, output, Pixels2Bytes(output.depth, 1, output.width));
    return 1;
  }
  if (output.format != kIBFormatRGB) return 1;
  // A scanner that delivered grey gave the positive grey already.
  const bool colour = converted.format == kIBFormatcrgb;
  const int sampleBytes = (colour ? sampleBits : converted.depth) > 8 ? 2 : 1;
  IMAGEBUF grey = converted;
  if (colour) {
    grey.depth = SInt16(8 * sampleBytes);
    grey.format = 0;
    grey.rowBytes = output.depth > 8 ? output.rowBytes : SInt32(IP2_Pixels2Bytes(grey.depth, 0, 4, output.width));
    // In place, front to back: each grey sample lies no later than its source.
    for (SInt32 y = 0; y < output.height; ++y) {
      const char* from = converted.planes[0] + Size(y) * converted.rowBytes;
      char* to = grey.planes[0] + Size(y) * grey.rowBytes;
      for (SInt32 x = 0; x < output.width; ++x)
        std::memmove(to + x * sampleBytes, from + (3 * x + 1) * sampleBytes, std::size_t(sampleBytes));
    }
  }
  if (output.depth > 8) {
    CopyRows(grey, output, Size(output.width) * sampleBytes);
    return 1;
  }
  const SInt16 bits = converted.format == kIBFormatcrgb ? sampleBits : converted.format == 0 ? converted.depth : 16;
  grey.depth = bits;
  return ApplyNarrowing(1, bits, grey, output);
}
