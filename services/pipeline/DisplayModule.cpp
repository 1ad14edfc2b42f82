// SPDX-License-Identifier: GPL-3.0-or-later
// Display output ('dom '): the result as 32-bit display pixels (depth 24,
// pad byte and RGB), converted in place in the module's buffer.
#include <servicore/IOModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include "PacketArgs.h"

#include <pixelmill/ExtractBits.h>
#include <pixelmill/ImageMode.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstdint>

namespace {

using pipeline::Arg;

// Turns the rows in the module's buffer into 32-bit display pixels without a second buffer. The
// scan-parameter step picks a display depth and format from the job's and the init flags, and
// writes them to the settings and the module's descriptor. Before a strip is made, the request is
// cut to the rows that still fit once widened; afterwards the rows are converted and described in
// the continue record. The descriptor keeps the unconverted layout, so it can serve as input for
// the next strip.
constexpr SInt16 kDisplayBytesPerPixel = 4;

}  // namespace

DispOutModule::DispOutModule(const ModuleDesc* entry, KVsaNode** node) : OutputModule(entry, node) {
  fBufferUse = kInPlace;
  fWeight = 1;
}

// The base class fills in the handlers first; done the other way round, it could overwrite the one
// set here.
void DispOutModule::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  OutputModule::prepareEntry(p, pre, forward, post);
  if (p->action == kActObject && p->objectType == kObjScanParams) *post = AsPost(&DispOutModule::doPostScanParams);
}

// With no init flags the display stays at 24-bit crgb. For a bilevel job flag 0x1 wins over 0x2,
// and for 8, 10, 12 or 14 bits 0x4 wins over 0x8: flags 0xC with a 12-bit job give 8-bit RGB, not
// the palette format. Flag 0x20 turns 24-bit crgb into 0rgb, which doPostContinue passes on
// unconverted.
SSEQPacket* DispOutModule::doPreScanParams(SSEQPacket* p, SSEQPacket*, SInt16& result) {
  fUISB = Arg<UISB>(p->data);
  fUIPB = Arg<UIPB>(p->data2);
  SettingBlocks2IPDepthFormat(fUISB, fUIPB, &fJobDepth, &fJobFormat);
  fDispDepth = 24;
  fDispFormat = kIBFormatcrgb;
  const UInt32 flags = fInitFlags;
  if (flags && fJobDepth <= 23) {
    if (fJobDepth == 1 && (flags & 0x3)) {
      fDispDepth = (flags & 0x1) ? 1 : 8;
      fDispFormat = kIBFormatRGB;
    } else if (fJobDepth == 8 || fJobDepth == 10 || fJobDepth == 12 || fJobDepth == 14) {
      if (flags & 0x4) {
        fDispDepth = 8;
        fDispFormat = kIBFormatRGB;
      } else if (flags & 0x8) {
        fDispDepth = 8;
        fDispFormat = kIBFormatcrgb;
      }
    }
  }
  if (fDispFormat == kIBFormatcrgb && fDispDepth == 24 && (flags & 0x20)) fDispFormat = kIBFormat0rgb;
  IPDepthFormat2SettingBlocks(fUISB, fUIPB, fDispDepth, fDispFormat);
  if (XactionDesc* d = own()) {
    d->image.depth = fDispDepth;
    d->image.format = fDispFormat;
  }
  result = 1;
  return p;
}

SInt16 DispOutModule::doPostScanParams(SSEQPacket*) { return 0; }

SSEQPacket* DispOutModule::doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  OutputModule::doPreContinue(p, spare, result);
  XactionDesc* d = own();
  auto* info = Arg<SSEQContinueInfo>(p->data);
  if (result < 0 || !d || !info || d->pixelSize || !d->lockedAddress) return p;
  // Rows widened in place to four bytes a pixel must still fit the buffer.
  const SInt64 width = info->requested.right - info->requested.left;
  if (width <= 0) return p;
  const SInt64 start = reinterpret_cast<std::uintptr_t>(d->image.planes[0]) -
                       reinterpret_cast<std::uintptr_t>(d->lockedAddress);
  // The rows start at an offset into the locked block, so that part is not available. With 64000
  // bytes, an offset of 4000 and a width of 1000, 60000 / 4000 leaves 15 rows. The lower bound of
  // 0 covers a start beyond the end.
  const SInt64 fit = std::max<SInt64>(0, (d->bufferSize - start) / (kDisplayBytesPerPixel * width));
  if (info->requested.bottom - info->requested.top > fit) info->requested.bottom = info->requested.top + SInt32(fit);
  return p;
}

SInt16 DispOutModule::doPostContinue(SSEQPacket* p) {
  auto* info = Arg<SSEQContinueInfo>(p->data);
  XactionDesc* d = own();
  if (!info || !d) return TestRetVal(kSSEQParamErr);
  info->image = d->image;
  if (fDispDepth == 24 && fDispFormat == kIBFormat0rgb) return 1;
  const LONGRECT& r = info->returned;
  const SInt32 width = r.right - r.left;
  const SInt32 height = r.bottom - r.top;
  // A reference into the continue record: the changes below reach the receiver but not the
  // module's descriptor.
  IMAGEBUF& shown = info->image;
  shown.depth = 24;
  shown.format = kIBFormat0rgb;
  if (!d->pixelSize) shown.rowBytes = kDisplayBytesPerPixel * width;
  IMAGEBUF input = d->image;

  Handle palette = nullptr;
  if (input.depth == 8 && input.format == kIBFormatcrgb) {
    palette = fUISB ? fUISB->blockHandle(kBlockPalette) : nullptr;
    if (!palette) return 0;
  }
  // The conversion gets the palette's raw address, so the block must not move meanwhile. The saved
  // state is put back afterwards, which keeps a handle locked if it was locked before.
  const SignedByte paletteState = palette ? HGetState(palette) : 0;
  if (palette) HLock(palette);
  const SInt16 channel = (fInitFlags & 0x4) ? 0 : 1;
  auto convert = [&](const LONGRECT* rect) -> SInt32 {
    if (fDispDepth > 31) return IPExtractBits(&input, &shown, rect, rect);
    if (palette) return IPImageModeBack(0, 0, reinterpret_cast<std::intptr_t>(*palette), &input, &shown, rect, rect);
    // Grey bytes widen as grey, also those a bilevel job is shown as (init
    // flag 0x2).
    if (input.depth == 8 && input.format == kIBFormatRGB)
      return IPImageModeBack(kIPModeGray, channel, 0, &input, &shown, rect, rect);
    if (fJobDepth == 1 || fJobDepth > 16 || fJobFormat != 0) return IPExtractBitsBack(&input, &shown, rect, rect);
    return IPImageModeBack(kIPModeGray, channel, 0, &input, &shown, rect, rect);
  };
  SInt32 status = 1;
  if (input.planes[0] == shown.planes[0] && shown.rowBytes > input.rowBytes) {
    // Wider rows in the same block: convert from the last row up, so that
    // no row is overwritten before it was read.
    for (SInt32 y = height - 1; y >= 0 && status == 1; --y) {
      const LONGRECT row{0, y, width, y + 1};
      status = convert(&row);
    }
  } else {
    const LONGRECT all{0, 0, width, height};
    status = convert(&all);
  }
  if (palette) HSetState(palette, paletteState);
  SInt16 result = SInt16(status);
  if (result == 1) result = BaseModule::doPostContinue(p);
  return TestRetVal(result);
}
