// SPDX-License-Identifier: GPL-3.0-or-later
// The setting commands: depth, resolution, page length, scan frame, offset,
// contrast, exposure, dither, image type, backtrack, internal table, optical
// resolution, scan quality and the two exposure modes.
#include "../BAS.h"
#include "Requests.h"

#include "../../Windows/KsdEntry.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

// The dither descriptors: a word, a 32-byte name and 10 more bytes each.
constexpr int kDitherPatterns = 12;
constexpr int kDitherBytes = 44;
constexpr UInt8 kDitherDescriptors[kDitherPatterns][kDitherBytes] = {};

// Requests 4 and 5 of the tables: the conversion goes into data and the
// command answers 1 whatever it gave.
SInt16 Convert(const ECDB* b, const ValueTable& table) {
  SInt32 out = 0;
  SInt16 r = b->operation == kSEOpIndex2Value ? Index2Value(SInt32(b->value), &out, table)
                                               : Value2Index(SInt32(b->value), &out, table);
  // The host's data is written when the conversion worked and otherwise keeps what it held.
  if (r == 1) PutData<SInt32>(b, out);
  return 1;
}

// Compares with the first segment's minimum and the last one's maximum, so the segments must be in
// ascending order, and a value in a gap between them passes. The count test comes first because an
// empty table has no front or back.
bool InRange(SInt32 v, const ValueTable& t) {
  return t.Total() > 0 && v >= t.segments.front().minimum && v <= t.segments.back().maximum;
}

}  // namespace

SInt16 EBase::DoDepth(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: PutData<UInt16>(b, depthCap_); return 1;
    case kSEOpGet: PutData<UInt16>(b, depth_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defDepth_); return 1;
    case kSEOpSet: {
      // A 16-bit depth code; 32768 may arrive sign-extended.
      const UInt16 v = UInt16(b->value);
      // Exactly one bit must be set, so 129 is refused even if the scanner offers both 128 and 1,
      // and 0 is refused as well.
      if (std::popcount(v) != 1 || !(v & depthCap_)) return kSEErrBadValue;
      depth_ = UInt16(v);
      return 1;
    }
    default: return 0;
  }
}

SInt16 EBase::DoResolution(ECDB* b) {
  const SInt32 v = SInt32(b->value);
  switch (b->operation) {
    case kSEOpAvailable: if (b->data) GetCapab(DataAs<SInt32>(b), resolutionTable_); return 1;
    case kSEOpGet: PutData<UInt32>(b, resolution_); return 1;
    case kSEOpGetDefault: PutData<UInt32>(b, defResolution_); return 1;
    case kSEOpSet: {
      SInt32 snapped = 0;
      // The range is tested on the host's own value before it is fitted to the table, and the
      // stored resolution changes after both tests have passed.
      if (!InRange(v, resolutionTable_) || DoConverSetting(v, &snapped, resolutionTable_) != 1) return kEOutOfRange;
      resolution_ = UInt32(snapped);
      callerSetsImageInfo_ = 0;  // the host's sizes were for the image before
      return 1;
    }
    case kSEOpIndex2Value: return Convert(b, resolutionTable_);
    case kSEOpValue2Index: {
      if (v <= 0) return kEOutOfRange;
      SInt32 out = 0;
      const SInt16 r = Value2Index(v, &out, resolutionTable_);
      if (r == 1) PutData<SInt32>(b, out);
      // Unlike Convert, this hands back the conversion's own result, so the host sees a value that
      // has no index.
      return r;
    }
    default: return 0;
  }
}

SInt16 EBase::DoPageLength(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable:
      for (int i = 0; i < 3; ++i) PutData<UInt32>(b, pageLengthCap_[i], i);
      return 1;
    case kSEOpGet: PutData<UInt32>(b, pageLength_); return 1;
    case kSEOpGetDefault: PutData<UInt32>(b, defPageLength_); return 1;
    case kSEOpSet: pageLength_ = UInt32(b->value); return 1;
    default: return 0;
  }
}

SInt16 EBase::DoScanFrame(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: PutData<ESCANFRAMECAP>(b, frameCap_); return 1;
    case kSEOpGet:
    case kSEOpGetDefault: {
      const auto& f = b->operation == kSEOpGet ? frame_ : defFrame_;
      for (int i = 0; i < 4; ++i) PutData<SInt16>(b, f[i], i);
      return 1;
    }
    case kSEOpSet:
      // Without data the frame stays as it is and the answer is still 1.
      if (b->data) {
        for (int i = 0; i < 4; ++i) frame_[i] = GetData<SInt16>(b, i);
        // Makes the next DoGetScanImageInfo work out its sizes from the new frame.
        callerSetsImageInfo_ = 0;
      }
      return 1;
    default: return 0;
  }
}

SInt16 EBase::DoOffset(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: if (b->data) GetCapab(DataAs<SInt32>(b), offsetTable_); return 1;
    case kSEOpGet: {
      const SInt16 plane = PlaneToIndex(UInt32(b->value));
      // A negative index is itself the error code and goes straight back to the host.
      if (plane < 0) return plane;
      PutData<SInt32>(b, offset_[plane]);
      return 1;
    }
    case kSEOpGetDefault: PutData<SInt32>(b, defOffset_); return 1;
    case kSEOpSet: {
      // The value names the plane here, and the offset itself comes through the data pointer.
      const SInt16 plane = PlaneToIndex(UInt32(b->value));
      if (plane < 0) return plane;
      const SInt32 v = GetData<SInt32>(b);
      if (!InRange(v, offsetTable_)) return kEOutOfRange;
      // The master offset is fitted to the table's steps, while a single plane keeps the host's
      // value as given once it is within range.
      if (plane == kMaster) {
        DoConverSetting(v, &offset_[kMaster], offsetTable_);
      } else {
        offset_[plane] = v;
      }
      return 1;
    }
    case kSEOpIndex2Value:
    case kSEOpValue2Index: return Convert(b, offsetTable_);
    default: return 0;
  }
}

SInt16 EBase::DoContrast(ECDB* b) {
  switch (b->operation) {
    case kSEOpGet: {
      const SInt16 plane = PlaneToIndex(UInt32(b->value));
      if (plane < 0) return plane;
      PutData<SInt32>(b, contrast_[plane]);
      return 1;
    }
    case kSEOpSet: {
      const SInt16 plane = PlaneToIndex(UInt32(b->value));
      if (plane < 0) return plane;
      SInt32 snapped = 0;
      if (DoConverSetting(GetData<SInt32>(b), &snapped, contrastTable_) != 1) return kEOutOfRange;
      // The fitted value goes back through the same data, so the host learns what was really set.
      PutData<SInt32>(b, snapped);
      // The master follows each Set, so after planes are set one by one it holds the last value
      // given.
      contrast_[kMaster] = snapped;
      if (plane != kMaster) contrast_[plane] = snapped;
      return 1;
    }
    case kSEOpIndex2Value:
    case kSEOpValue2Index: return Convert(b, contrastTable_);
    default: return 0;
  }
}

SInt16 EBase::DoExposure(ECDB* b) {
  // Current values by plane index; the default set is master, red, green, blue.
  auto plane = [](UInt32 selector) { return selector == 0x20 ? kRed : selector == 0x10 ? kGreen : selector == 0x08 ? kBlue : kMaster; };
  // The default set has the master in front, so plane p is found at p + 1.
  auto defaultOf = [&](int p) { return defaultExposure_[p == kMaster ? 0 : p + 1]; };
  const UInt32 sel = UInt32(b->value);
  switch (b->operation) {
    case kSEOpAvailable: if (b->data) GetCapab(DataAs<SInt32>(b), exposureTable_); return 1;
    case kSEOpGet:
    case kSEOpGetDefault: {
      auto value = [&](int p) { return b->operation == kSEOpGet ? exposure_[p] : defaultOf(p); };
      // For the RGB selector the data holds three values in plane order; otherwise it holds one.
      if (sel == kSEChannelRGB) {
        for (int p = 0; p < 3; ++p) PutData<SInt32>(b, value(p), p);
      } else {
        PutData<SInt32>(b, value(plane(sel)));
      }
      return 1;
    }
    case kSEOpSet: {
      if (!b->data) return kEOutOfRange;
      // The conversion writes straight into the field, so the stored exposure is the table's value
      // and not the host's raw number.
      auto store = [&](int p, SInt32 v) { DoConverSetting(v, &exposure_[p], exposureTable_); };
      if (sel == kSEChannelRGB) {
        for (int p = 0; p < 3; ++p) store(p, GetData<SInt32>(b, p));
      } else {
        store(plane(sel), GetData<SInt32>(b));
      }
      return 1;
    }
    case kSEOpIndex2Value:
    case kSEOpValue2Index: return Convert(b, exposureTable_);
    default: return 0;
  }
}

SInt16 EBase::DoDither(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: PutData<UInt16>(b, kDitherPatterns); return 1;
    case kSEOpGet: PutData<UInt16>(b, dither_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defDither_); return 1;
    case kSEOpSet:
      // Pattern 0 can be described through Index2Value but not chosen; 11 is the last index.
      if (b->value < 1 || b->value > 11) return kEOutOfRange;
      dither_ = UInt16(b->value);
      return 1;
    case kSEOpIndex2Value:
      if (b->value >= kDitherPatterns) return kEDitherIndex;
      // Copies a whole descriptor, so the host's buffer must hold 44 bytes.
      if (b->data) std::memcpy(DataAs<UInt8>(b), kDitherDescriptors[b->value], kDitherBytes);
      return 1;
    case kSEOpValue2Index: {
      // The value is a pointer to a descriptor in the host's memory. The name starts after its
      // 2-byte word, and the first match wins.
      const auto* wanted = reinterpret_cast<const char*>(b->value);
      if (!wanted) return kEDitherName;
      for (int i = 0; i < kDitherPatterns; ++i)
        if (std::strncmp(wanted + 2, reinterpret_cast<const char*>(kDitherDescriptors[i] + 2), 32) == 0) {
          PutData<UInt16>(b, UInt16(i));
          return 1;
        }
      return kEDitherName;
    }
    default: return 0;
  }
}

SInt16 EBase::DoImage(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable:
    case kSEOpGet:
    case kSEOpGetDefault: {
      for (int i = 0; i < 3; ++i) {
        const SInt16 w = b->operation == kSEOpAvailable ? SInt16(imageCap_[i])
                         : b->operation == kSEOpGet    ? image_[i]
                                                        : defImage_[i];
        PutData<SInt16>(b, w, i);
      }
      return 1;
    }
    case kSEOpSet: {
      if (!b->data) return kEImageType;
      colourFilter_ = 0;
      SInt16 want[3];
      for (int i = 0; i < 3; ++i) want[i] = GetData<SInt16>(b, i);
      const SInt16 type = want[0];
      const bool known = type == 1 || type == 2 || type == 4 || type == 8 || type == 16 || type == 32 || type == 56 ||
                         type == 64;
      // Below a depth of 128 just types 1, 2 and 4 are possible. The second and third words may be
      // nonzero only where the matching capability word is nonzero.
      const bool allowed = (depth_ >= 128 || type == 1 || type == 2 || type == 4) && known &&
                           (type & imageCap_[0]) && (want[1] == 0 || imageCap_[1]) && (want[2] == 0 || imageCap_[2]);
      if (!allowed) return kEImageType;
      // A single-colour type becomes type 4 with the colour kept as a filter: a request for 16
      // leaves 16 in colourFilter_ and 4 in the host's first word.
      if (type == 8 || type == 16 || type == 32) {
        colourFilter_ = UInt16(type);
        PutData<SInt16>(b, 4);
      }
      // The words are read from the data again, not from the copy taken earlier, so that image_[0]
      // picks up the 4 written above.
      for (int i = 0; i < 3; ++i) image_[i] = GetData<SInt16>(b, i);
      return 1;
    }
    default: return 0;
  }
}

SInt16 EBase::DoBacktrack(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: return 1;
    case kSEOpGet: PutData<UInt16>(b, backtrack_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defBacktrack_); return 1;
    case kSEOpSet:
      backtrack_ = UInt16(b->value);
      // The bit is set on each Set, even when the value is the same as before.
      changed_ |= 0x20;
      return 1;
    default: return 0;
  }
}

SInt16 EBase::DoInternalLUT(ECDB* b) {
  // Without the capability no operation is answered, not even the default.
  if (internalLutCap_ == 0) return 0;
  switch (b->operation) {
    case kSEOpAvailable: return 1;
    case kSEOpGet: PutData<UInt16>(b, internalLut_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defInternalLut_); return 1;
    case kSEOpSet: internalLut_ = UInt16(b->value); return 1;
    default: return 0;
  }
}

SInt16 EBase::DoOpticalRes(ECDB* b) {
  if (b->operation != kSEOpAvailable) return 0;
  PutData<UInt32>(b, opticalRes_);
  return 1;
}

SInt16 EBase::ScanQualitySetting(ECDB* b) {
  if (scanQualityCap_ == 0) return 0;
  switch (b->operation) {
    case kSEOpAvailable: {
      if (!b->data) return 1;
      IMAGE_SAMPLE_LINES lines{};
      // Request 20 serves as a probe for sample lines. The answer sums the qualities that Set
      // accepts: 25 is 16 + 8 + 1, and 9 leaves out the 16.
      PutData<UInt16>(b, Send(&lines, 20) == 1 ? 25 : 9);
      return 1;
    }
    case kSEOpGet: PutData<UInt16>(b, scanQuality_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defScanQuality_); return 1;
    case kSEOpSet: {
      const auto v = b->value;
      if (v != 1 && v != 8 && v != 16) return kEOutOfRange;
      scanQuality_ = UInt16(v);
      // Bit 0x80 follows the quality: 1 sets it, while 8 and 16 clear it.
      changed_ = v == 1 ? UInt16(changed_ | 0x80) : UInt16(changed_ & ~0x80);
      // Quality 16 also needs a line count, which is taken from the data and sent on; the result
      // is then that of the request.
      if (v == 16) {
        IMAGE_SAMPLE_LINES lines{};
        lines.count = GetData<SInt16>(b);
        return Send(&lines, 21);
      }
      return 1;
    }
    default: return 0;
  }
}

SInt16 EBase::DoExpMode(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: return 1;
    case kSEOpGet: PutData<UInt16>(b, expMode_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defExpMode_); return 1;
    case kSEOpSet:
      if (b->value > 1) return kEOutOfRange;
      expMode_ = UInt16(b->value);
      // Bit 0x100 mirrors the mode, so going back to 0 also takes the mark away.
      changed_ = expMode_ ? UInt16(changed_ | 0x100) : UInt16(changed_ & ~0x100);
      return 1;
    default: return 0;
  }
}

SInt16 EBase::DoExpMode_2(ECDB* b) {
  switch (b->operation) {
    case kSEOpAvailable: PutData<UInt16>(b, expMode2Cap_); return 0;
    case kSEOpGet: PutData<UInt16>(b, expMode2_); return 1;
    case kSEOpGetDefault: PutData<UInt16>(b, defExpMode2_); return 1;
    case kSEOpSet:
      // Zero is accepted whatever the capability says; another value needs at least one bit in
      // common with it.
      if (b->value != 0 && !(b->value & expMode2Cap_)) return kEOutOfRange;
      expMode2_ = UInt16(b->value);
      return 1;
    default: return 0;
  }
}

// Loads the defaults that DoExposure reports, in the order master, red, green, blue. The current
// exposures are not touched, and a source with none of the four bits leaves the old defaults in
// place.
SInt16 EBase::SetDefaultExpo(UInt16 source) {
  int set;
  // The bits are tested from the highest down, so source 260, which is 256 + 4, takes set 3 and
  // not set 2.
  if (source & 0x100) set = 3;
  else if (source & 0x04) set = 2;
  else if (source & 0x02) set = 1;
  else if (source & 0x01) set = 0;
  else return kEOutOfRange;
  // The set's values are read as signed 16-bit numbers, so 0xFFFF would become -1 and not 65535.
  for (int i = 0; i < 4; ++i) defaultExposure_[i] = SInt32(SInt16(gEngine.exposureSets[set][i]));
  return 1;
}
