// SPDX-License-Identifier: GPL-3.0-or-later
// Image information of the coming scan and the interface buffer size the
// host must provide for it.
#include "../BAS.h"
#include "Requests.h"

#include "../main.h"
#include "../Util.h"
#include "../../Windows/KsdEntry.h"

#include <algorithm>

// Works out the size of the coming image and an upper estimate of the host's buffer. Image sizes
// come from the JPEG information when compressing, from the host's own earlier Set, or from the
// frame and resolution, and are kept in imageInfo_. The buffer size is estimated separately from
// frame, resolution, depth and image type, so those settings must be made first.
void EBase::DoFlipFrame(SInt16* frame) const {
  const SInt32 w = SInt32(areaWidth_) - 1;
  const SInt32 x0 = frame[0], x1 = frame[2];
  // The edges swap as they are mirrored, which keeps left before right: in a width of 1000, 100 to
  // 300 becomes 699 to 899. Edges beyond the width become 0.
  frame[0] = SInt16(w < x1 ? 0 : w - x1);
  frame[2] = SInt16(w < x0 ? 0 : w - x0);
}

SInt16 EBase::DoGetScanImageInfo(ECDB* b) {
  EffFncCodeBuf[0] = -1;
  auto* host = DataAs<EImageInfo>(b);
  switch (b->operation) {
    case kSEOpAvailable: return 1;
    case kSEOpSet:
      if (!host) return kEOutOfRange;
      callerSetsImageInfo_ = 1;
      imageInfo_[0] = host->pixelsPerLine;
      imageInfo_[1] = host->lines;
      imageInfo_[2] = host->bytesPerLine;
      // Negative sizes become 0 before the unsigned conversion, which would make them huge.
      device_->SetComputedScanSize(UInt32(std::max(host->pixelsPerLine, 0)), UInt32(std::max(host->lines, 0)));
      return 1;
    case kSEOpGet: break;
    default: return 0;
  }
  if (!host) return kEOutOfRange;
  SInt16 f[4] = {frame_[0], frame_[1], frame_[2], frame_[3]};
  if (source_ == 2 && mirror_) DoFlipFrame(f);
  if (Compressing()) {
    if (const SInt16 r = GetJPEGImageInfo(); r != 1) return r;
    host->pixelsPerLine = imageInfo_[0] = imageInfo_[3];
    host->lines = imageInfo_[1] = imageInfo_[4];
    host->bytesPerLine = imageInfo_[2] = imageInfo_[5];
    return 1;
  }
  // The host's sizes hold until a new resolution or frame clears the flag.
  if (callerSetsImageInfo_) {
    host->pixelsPerLine = imageInfo_[0];
    host->lines = imageInfo_[1];
  } else if (baseRes_ > 0) {
    // The frame's end is inclusive, hence the + 1: 0 to 299 at base 300 and resolution 600 gives
    // 600 pixels.
    host->pixelsPerLine = imageInfo_[0] = SInt32(float(f[2] - f[0] + 1) * float(resolution_) / float(baseRes_));
    host->lines = imageInfo_[1] = SInt32(float(f[3] - f[1] + 1) * float(resolution_) / float(baseRes_));
    device_->SetComputedScanSize(UInt32(std::max(host->pixelsPerLine, 0)), UInt32(std::max(host->lines, 0)));
  }
  const SInt32 pixels = host->pixelsPerLine;
  if (image_[0] == 64 && depth_ > 128) {
    host->bytesPerLine = pixels * 6;
  } else if (image_[0] == 64 && depth_ == 128) {
    // An odd pixel count is padded to even: 101 pixels take 306 bytes.
    host->bytesPerLine = (pixels & 1) ? (pixels + 1) * 3 : pixels * 3;
  } else if (image_[0] == 4 && depth_ > 128) {
    host->bytesPerLine = pixels * 2;
  } else if (image_[0] == 4 && depth_ == 128) {
    host->bytesPerLine = pixels + (pixels & 1);
  } else if (depth_ == 1) {
    // Single-bit lines: eight pixels a byte.
    host->bytesPerLine = (pixels + 7) / 8;
  }
  imageInfo_[2] = host->bytesPerLine;
  return 1;
}

SInt16 EBase::DoIntBufferSize(ECDB* b) {
  if (b->operation != kSEOpAvailable) return 0;
  if (maxXRes_ == 0 || maxYRes_ == 0) return kEOutOfRange;
  const UInt64 width = UInt64(std::max(frame_[2] - frame_[0] + 1, 0));
  const UInt64 r = resolution_;
  UInt64 l = r * width / maxXRes_ + 100;
  if (image_[0] == 64) l *= 3;
  const UInt64 m = depth_ <= 128 ? 1 : 2;
  UInt64 o = l * m * 2 + l * m * (r / maxYRes_ + 1);
  if (image_[0] == 1 || image_[0] == 2) o += 300000;
  UInt32 largest = 0;
  GetDepthMaxVal(depth_, &largest);
  UInt64 size = o + m * largest * 4 + 0x4000;
  UInt8 a[50] = {};
  UInt16 maxX = 0;
  if (getScannerAttribute(source_, a) == 1) getUINT16(a + 3, &maxX);
  const auto& shading = gEngine.shading;
  size += UInt64(std::max(shading[0] + shading[3] + shading[4], 0)) * maxX * 6;
  // A size beyond 32 bits is held at the largest value instead of wrapping to a small one.
  PutData<UInt32>(b, UInt32(std::min<UInt64>(size, 0xFFFFFFFFu)));
  return 1;
}
