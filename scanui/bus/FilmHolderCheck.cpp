// SPDX-License-Identifier: GPL-3.0-or-later
// Film-holder detection on the overview of the model-31 film scanner.
#include <glimmerset/FilmHolderCheck.h>

#include <servicore/BaseGlobals.h>
#include <servicore/PreviewImage.h>
#include <servicore/UISB.h>

#include <toolbox/Memory.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

SInt16 gAIC_VGw67_TICE_Enable = 0;

namespace {

SInt16 (*gICEMessage)() = nullptr;

FilmHolderHooks FilmHolderDefaults() {
  FilmHolderHooks h{};
  h.activateICEControl = [](Boolean) {};
  h.setICEControlValue = [](SInt16) {};
  // The message has no check box to answer with.
  h.showDisableICEDlg = []() -> SInt16 {
    if (gICEMessage) gICEMessage();
    return 0;
  };
  return h;
}
FilmHolderHooks gFilmHolderHooks = FilmHolderDefaults();

// Averages above this are light, below kDark dark (the high byte of a
// sample).
constexpr SInt32 kLight = 160, kDark = 100;
constexpr int kExpectedMarks = 4;

// The strip of the preview where the holder's marks lie, in preview pixels.
struct Strip {
  SInt64 left, top, width, height;
};
Strip HolderStrip(SInt32 resolution, SInt32 model) {
  if (model == kFilmHolderModel) {
    // 0.206 to 0.402 inch down, 3.196 to 4.770 inches across, in single
    // precision as the holder's geometry was measured.
    const float r = float(resolution);
    auto at = [r](float thousandths) { return SInt64(std::trunc(thousandths * r / 1000.0f + 0.5f)); };
    const SInt64 top = at(206), left = at(3196);
    return {left, top, at(4770) - left, at(402) - top};
  }
  const double r = resolution;
  return {SInt64(std::trunc(1.75 * r)), SInt64(std::trunc(5.33 * r)), SInt64(std::trunc(1.9 * r / 2.54)),
          SInt64(std::trunc(0.5 * r / 2.54))};
}

// The type of the quarters the marks were found in (bit k for quarter k + 1).
SInt32 TypeOfQuarters(unsigned quarters) {
  switch (quarters) {
    case 0xF: return 0;
    case 0xE: return 1;
    case 0xD: return 2;
    case 0xC: return 3;
    case 0x7: return 4;
    case 0x5: return 5;
    case 0x3: return 6;
    case 0x6: return 7;
    case 0x9: return 8;
    case 0x8: return 9;
    case 0xB: return 10;
    default: return kNoFilmHolder;
  }
}

// The check failed to find the holder: dust removal is switched off for
// the job and the user told.
void DisableICE(UISB* job) {
  gAIC_VGw67_TICE_Enable = 0;
  if (job) job->setS16(uisb::kDustRemoval, 0);
  gFilmHolderHooks.setICEControlValue(1);  // "off"
  gFilmHolderHooks.activateICEControl(false);
  ShowDisableICEDlg();
}

}  // namespace

FilmHolderHooks& GetFilmHolderHooks() { return gFilmHolderHooks; }
void ResetFilmHolderHooks() { gFilmHolderHooks = FilmHolderDefaults(); }
void SetFilmHolderMessage(SInt16 (*message)()) { gICEMessage = message; }

SInt16 ShowDisableICEDlg() {
  SysBeep(3);
  return gFilmHolderHooks.showDisableICEDlg() == 1 ? 1 : 0;
}

SInt32 CheckDorsiqFilmHolderType(const IMAGEBUF* strip, SInt32 resolution, SInt32 modelCode) {
  if (!strip || strip->format != kIBFormatcrgb || strip->depth != 48 || !strip->planes[0]) return kNoFilmHolder;
  if (modelCode != kFilmHolderModel || resolution <= 0) return kNoFilmHolder;
  const SInt64 width = strip->width, height = strip->height, pixelBytes = strip->depth / 8;
  const SInt64 line = height / 2 + 1;
  if (width <= 0 || line >= height || strip->rowBytes < width * pixelBytes) return kNoFilmHolder;
  const SInt64 step = std::max<SInt64>(1, SInt64(std::trunc(resolution * 0.3 / 2.54 / double(pixelBytes))));
  const UInt8* row = reinterpret_cast<const UInt8*>(strip->planes[0]) + line * strip->rowBytes;
  // The light level of a pixel: the high byte of its first sample.
  auto level = [row, pixelBytes](SInt64 x) {
    UInt16 v;
    std::memcpy(&v, row + x * pixelBytes, sizeof v);
    return SInt32(v >> 8);
  };
  // On negative film the holder's marks read dark.
  const bool negative = GetCurrentMaterial() == kMaterialNegative;
  std::vector<SInt64> marks;
  bool looking = true;
  for (SInt64 x = 0; x < width && SInt64(marks.size()) < kExpectedMarks; x += step) {
    const SInt64 count = std::min(step, width - x);
    SInt64 sum = 0;
    for (SInt64 i = 0; i < count; ++i) sum += level(x + i);
    const SInt64 average = sum / count;
    const bool light = average > kLight, dark = average < kDark;
    if (looking && (negative ? dark : light)) {
      marks.push_back(x + step);
      looking = false;
    } else if (!looking && (negative ? light : dark)) {
      looking = true;
    }
  }
  unsigned quarters = 0;
  for (SInt64 at : marks)
    for (int k = 0; k < 4; ++k) {
      if (quarters & (1u << k) || at >= width * (k + 1) / 4) continue;
      quarters |= 1u << k;
      break;
    }
  return TypeOfQuarters(quarters);
}

SInt16 DoAutoFunctionForVGw67TICE(UISB* job, const IMAGEBUF* preview) {
  const PREVIEWIMAGE* record = PRVMGetPreviewImage();
  if (!preview || !preview->planes[0] || !record) return 0;
  if (GetCurrentMaterial() == kMaterialReflective) {
    gFilmHolderHooks.activateICEControl(true);
    return 1;
  }
  // The strip must lie inside the preview; one that does not (a preview of
  // another part of the bed, a low resolution) is no holder found.
  const Strip s = HolderStrip(record->resolution, record->model);
  const SInt64 pixelBytes = preview->depth / 8;
  // The marks are read at 16 bits a sample: an 8-bit colour preview's
  // samples are widened (v x 257), any other is taken as it is.
  const bool widen = preview->depth == 24 && preview->format == kIBFormatcrgb;
  const SInt64 stripPixelBytes = widen ? 6 : pixelBytes;
  SInt32 type = kNoFilmHolder;
  if (s.width > 0 && s.height > 0 && s.left >= 0 && s.top >= 0 && s.left + s.width <= preview->width &&
      s.top + s.height <= preview->height && preview->depth % 8 == 0 &&
      SInt64(preview->rowBytes) >= SInt64(preview->width) * pixelBytes) {
    const SInt64 rowBytes = stripPixelBytes * s.width;
    Ptr pixels = NewPtrClear(Size(rowBytes * s.height));
    if (!pixels) return 0;
    const UInt8* from = reinterpret_cast<const UInt8*>(preview->planes[0]);
    for (SInt64 y = 0; y < s.height; ++y) {
      const UInt8* row = from + (s.top + y) * SInt64(preview->rowBytes) + s.left * pixelBytes;
      Ptr to = pixels + y * rowBytes;
      if (!widen) {
        std::memcpy(to, row, std::size_t(rowBytes));
        continue;
      }
      for (SInt64 i = 0; i < 3 * s.width; ++i) {
        const UInt16 v = UInt16(row[i] * 257);
        std::memcpy(to + 2 * i, &v, sizeof v);
      }
    }
    IMAGEBUF strip{};
    SetImageBuf(&strip, SInt16(widen ? 48 : preview->depth), preview->format, SInt32(rowBytes), SInt32(s.width),
                SInt32(s.height), pixels, nullptr, nullptr);
    type = CheckDorsiqFilmHolderType(&strip, record->resolution, record->model);
    DisposePtr(pixels);
  }
  if (type == kNoFilmHolder) {
    DisableICE(job);
  } else {
    gAIC_VGw67_TICE_Enable = 1;
    gFilmHolderHooks.activateICEControl(true);
  }
  return 1;
}
