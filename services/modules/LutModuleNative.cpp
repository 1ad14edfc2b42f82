// The native tone module ('lut '): sizes its tables from the input and
// output layouts and builds the brightness and contrast tables of a job.
#include <servicore/LutModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/ImageBuf.h>

namespace {

constexpr SInt16 kRefusedLayoutErr = -21608;
constexpr SInt16 kLutBuildErr = -21634;
constexpr SInt16 kNativeSequenceId = 128;

// One accepted input layout: its table shape and the narrow output it takes
// (1-byte entries); deep inputs also keep their own depth (2-byte entries).
struct LayoutRow {
  SInt16 inBits;
  UInt16 formats;  // bit f for pixel format f; 0 for any
  SInt32 entries;
  SInt16 inWidth;
  SInt16 channels;
  SInt16 narrowBits;
};

constexpr UInt32 kFilmGammaTypes = LutModuleNative::kFilmGammaTable | LutModuleNative::kFilmGammaTable2;

// The film gamma of a material (hundredths); 0 for negatives, which get none.
SInt16 FilmGamma(SInt16 material) {
  switch (material) {
    case kMaterialReflective: return 180;
    case kMaterialPositive: return 200;
    default: return 0;
  }
}

constexpr UInt16 F(int f) { return UInt16(1u << f); }

constexpr LayoutRow kLayouts[] = {
    {8, 0, 256, 1, 1, 8},
    {10, 0, 1024, 2, 1, 8},
    {12, 0, 4096, 2, 1, 8},
    {14, 0, 16384, 2, 1, 8},
    {16, 0, 65536, 2, 1, 8},
    {24, F(1) | F(2) | F(8), 256, 1, 7, 24},
    {30, F(1) | F(8), 1024, 2, 7, 24},
    {36, F(1) | F(8), 4096, 2, 7, 24},
    {42, F(1) | F(8), 16384, 2, 7, 24},
    {32, 0, 256, 1, 15, 32},
    {40, 0, 1024, 2, 15, 32},
    {56, 0, 16384, 2, 15, 32},
    {64, 0, 65536, 2, 15, 32},
    {48, F(7), 4096, 2, 15, 32},
    {48, F(1) | F(8), 65536, 2, 7, 24},
};

}  // namespace

LutModuleNative::LutModuleNative(const ModuleDesc* entry, KVsaNode** node)
    : LutModuleBase(entry, node, kNativeSequenceId) {}

SInt16 LutModuleNative::setLutInfo() {
  const XactionDesc* in = own();
  const XactionDesc* o = out();
  if (!in || !o) return kSSEQParamErr;
  const SInt16 inBits = IP2_GetTrueBufferDepth(&in->image);
  const SInt16 outBits = IP2_GetTrueBufferDepth(&o->image);
  const SInt16 inFormat = in->image.format;
  const SInt16 outFormat = o->image.format;
  if (inBits > 16 && inFormat != outFormat && !(inFormat == 2 && outFormat == 1) &&
      !(inFormat == 1 && outFormat == 2))
    return kRefusedLayoutErr;
  for (const LayoutRow& row : kLayouts) {
    if (row.inBits != inBits || (row.formats && !(row.formats & F(inFormat)))) continue;
    SInt16 width = 0;
    if (outBits == row.narrowBits) width = 1;
    else if (row.inWidth == 2 && outBits == inBits) width = 2;
    if (!width) return kRefusedLayoutErr;
    fEntries = row.entries;
    fInWidth = row.inWidth;
    fOutWidth = width;
    fChannels = row.channels;
    return 1;
  }
  return kRefusedLayoutErr;
}

SInt16 LutModuleNative::saveLutData() {
  if (!fUISB) return kSSEQParamErr;
  if (fInitFlags & kBrightnessTable) fBrightness = fUISB->s16(uisb::kBrightness);
  if (fInitFlags & kContrastTable) fContrast = fUISB->s16(uisb::kContrast);
  if (fInitFlags & kFilmGammaTypes) fFilmMarks = currentFilmMarks();
  fDataSaved = true;
  return 1;
}

bool LutModuleNative::lutDataChanged(UInt32 types) {
  if (!fTablesValid || !fDataSaved || !fUISB) return true;
  return ((types & kBrightnessTable) && fBrightness != fUISB->s16(uisb::kBrightness)) ||
         ((types & kContrastTable) && fContrast != fUISB->s16(uisb::kContrast)) ||
         ((types & kFilmGammaTypes) && !(fFilmMarks == currentFilmMarks()));
}

LutModuleNative::FilmMarks LutModuleNative::currentFilmMarks() const {
  if (!fUISB || !fUIPB) return {};
  return {fUISB->s16(uisb::kDCRSwitch), fUIPB->s16(uipb::kMaterial), fUISB->s16(uisb::kNegFilmType)};
}

bool LutModuleNative::isOneLutLinear(UInt32 type) {
  if (!fDataSaved) saveLutData();
  switch (type) {
    case 0:
    case kFilmGammaTable:
    case kFilmGammaTable2: return false;
    case kContrastTable: return fContrast == 0;
    case kBrightnessTable: return fBrightness == 0;
    default: return true;
  }
}

SInt16 LutModuleNative::lutDataToIPLut(UInt32 type, LUT* lut) {
  if (!lut) return TestRetVal(kSSEQParamErr);
  SInt32 built = 1;
  switch (type) {
    case kContrastTable: built = IPContrast2Lut(fContrast, fContrast, fContrast, fChannels, lut); break;
    case kBrightnessTable:
      built = IP2_IPBrightness2Lut(fBrightness, fBrightness, fBrightness, fBrightness, fChannels, lut);
      break;
    case kFilmGammaTable:
    case kFilmGammaTable2:
      if (const SInt16 gamma = FilmGamma(fFilmMarks.material)) {
        built = IP2_IPGamma2Lut(gamma, gamma, gamma, gamma, fChannels, lut);
        break;
      }
      [[fallthrough]];
    default: built = IP2_IPBrightness2Lut(0, 0, 0, 0, fChannels, lut); break;
  }
  return TestRetVal(built == 1 ? SInt16(1) : kLutBuildErr);
}
