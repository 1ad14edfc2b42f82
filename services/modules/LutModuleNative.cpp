// SPDX-License-Identifier: GPL-3.0-or-later
// The native tone modules ('lut ', 'acrl'): size their tables from the input
// and output layouts and build the tone tables of a job from its settings.
#include <servicore/AutoDensityRange.h>
#include <servicore/LutModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include "ModuleCodes.h"

#include <pixelmill/BrightnessContrast.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/ImageBuf.h>
#include <pixelmill/ShadowHighlight.h>
#include <toolbox/Endian.h>

#include <algorithm>
#include <cstring>

namespace {

using modules::kRefusedLayoutErr;
using modules::kLutBuildErr;
constexpr SInt16 kNativeSequenceId = 128;

// One accepted input layout: its table shape and the narrow output it takes
// (1-byte entries); deep inputs also keep their own depth (2-byte entries).
struct LayoutRow {
  // Depth of a whole pixel; the row's entries and inWidth describe one sample. A 36-bit pixel with
  // three samples has 2^12 = 4096 entries and 2-byte samples.
  SInt16 inBits;
  UInt16 formats;  // bit f for pixel format f; 0 for any
  SInt32 entries;
  SInt16 inWidth;
  // A channel mask: 1 for a single channel, 7 for three and 15 for four.
  SInt16 channels;
  SInt16 narrowBits;
};

using LN = LutModuleNative;
constexpr UInt32 kFilmGammaTypes = LN::kFilmGammaTable | LN::kFilmGammaTable2;
// Channel and master levels share one Levels record, and the curves likewise share their arrays,
// so either type of a pair causes both to be saved and compared.
constexpr UInt32 kLevelsTypes = LN::kChannelLevelsTable | LN::kMasterLevelsTable;
constexpr UInt32 kCurveTypes = LN::kChannelCurvesTable | LN::kMasterCurveTable;
constexpr UInt32 kPerChannelOutputs = 1u << 5;  // init flag: deep RGB takes per-channel output levels

// Settings fields read only here.
constexpr std::size_t kStrength = 648;           // u16, colour-correction strength
// Seven channel words precede each master value: three for RGB at 1142 to 1146 and four for CMYK
// at 1148 to 1154, with the master at 1156. The highlights repeat this pattern from 1158 to 1172.
constexpr std::size_t kOutShadowRGB = 1142;      // parameter block: R, G, B
constexpr std::size_t kOutShadowMaster = 1156;
constexpr std::size_t kOutHighlightRGB = 1158;
constexpr std::size_t kOutHighlightMaster = 1172;

constexpr UInt16 kNoiseFloor = 3072;  // lowest output level of a density range with noise removal

// Where the input levels, gamma and curves lie, by input pixel format.
struct LevelPlaces {
  // Offsets of entry 0. Later entries follow 2 bytes apart, or kCurveBlockSize apart for the
  // curves.
  std::size_t shadows, highlights, gamma, curves;
};
// Five words each for shadows, highlights and gamma, the master first and then four channels,
// which is why the starts lie 10 bytes apart.
constexpr LevelPlaces kCMYKPlaces{746, 756, 766, 776};
// There is room for one word each, so only index 0, the master, may be read from these places.
constexpr LevelPlaces kLabPlaces{1416, 1418, 1420, 1422};
constexpr LevelPlaces kOtherPlaces{uisb::kShadow, uisb::kHighlight, uisb::kGamma, uisb::kCurveMaster};

// A curve whose first point starts at the top input: the builders take it
// as the identity.
void MakeIdentityCurve(UPOINT* curve) {
  // The rest of the curve must be zeroed too: lutDataChanged compares whole blocks, and leftover
  // values behind the first point would look like a change.
  std::memset(curve, 0, sizeof(UPOINT) * kCurvePoints);
  curve[0].input = 65535;
}

// Index 0 is the master and 1 to 4 are the channels. The midtone of 100 means a gamma of 1.00.
// currentLevels starts from this record, so entries it does not read stay neutral and compare
// equal.
LN::Levels IdentityLevels() {
  LN::Levels l{};
  for (int i = 0; i < 5; ++i) {
    l.inHighlight[i] = l.outHighlight[i] = 65535;
    l.midtone[i] = 100;
  }
  l.clip = 1;
  return l;
}

// The hue of the colour correction turned by half a turn in mode 0.
SInt16 TurnHue(SInt16 hue, SInt16 mode) {
  // Mode 0 turns 30 into 210 and 200 into 20; a hue from 0 to 359 stays in that range.
  if (mode != 0) return hue;
  return hue < 180 ? SInt16(hue + 180) : SInt16(hue - 180);
}

// Every builder result other than 1, including 0, is passed on as kLutBuildErr.
SInt16 Built(SInt32 result) { return TestRetVal(result == 1 ? SInt16(1) : kLutBuildErr); }

// The film gamma of a material (hundredths); 0 for negatives, which get none.
SInt16 FilmGamma(SInt16 material) {
  switch (material) {
    case kMaterialReflective: return 180;
    case kMaterialPositive: return 200;
    default: return 0;
  }
}

// The shift must stay below 16, or the bit is lost in the conversion to 16 bits.
constexpr UInt16 F(int f) { return UInt16(1u << f); }

// The first row that fits depth and format is taken. A depth of 48 bits appears twice and only the
// format tells the rows apart: format 7 means four 12-bit samples, formats 1 and 8 mean three
// 16-bit samples.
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
    : LutModuleBase(entry, node, kNativeSequenceId) {
  // Levels and curves start as identities, so types that saveLutData does not fill stay neutral.
  for (auto& curve : fCurves) MakeIdentityCurve(curve);
  fLevels = IdentityLevels();
}

void LutModuleNative::prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) {
  LutModuleBase::prepareEntry(p, pre, forward, post);
  // The base class assigns the handlers first; this choice has to follow so that it is the one
  // that stands.
  if (p->action == kActObject && p->objectType == kObjNoiseRemovalParams)
    *pre = AsPre(&LutModuleNative::doPreNoiseRemovalParams);
}

SSEQPacket* LutModuleNative::doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = LutModuleBase::doPreInit(p, spare, result);
  fFilmMarks = FilmMarks{};  // the first save computes the exposure corrections
  return p;
}

SSEQPacket* LutModuleNative::doPreNoiseRemovalParams(SSEQPacket* p, SSEQPacket*, SInt16&) {
  // Only the low byte counts, so 0x100 switches noise removal off. The flag takes effect when the
  // density range table is next built.
  fNoiseRemoval = (p->param1 & 0xFF) != 0;
  return p;
}

SInt16 LutModuleNative::doProcessing(SSEQPacket* p) {
  // Asking for the channel curves is enough: lutDataChanged compares gamma and curves of all
  // channels, the master included, for either curve type.
  if ((fInitFlags & kCurveTypes) && (isAutoUpdateNeeded() || lutDataChanged(kChannelCurvesTable))) {
    // The table may not exist yet at this point, so it is allocated in the shape setLutInfo found
    // before calcLuts fills it. An error in either step ends the call before any image data is
    // processed.
    SInt16 status = fTable ? SInt16(0) : allocateLut(fChannels, fEntries, fOutWidth);
    if (status >= 0) status = calcLuts();
    if (status < 0) return status;
  }
  return LutModuleBase::doProcessing(p);
}

SInt16 LutModuleNative::setLutInfo() {
  const XactionDesc* in = own();
  const XactionDesc* o = out();
  if (!in || !o) return kSSEQParamErr;
  // Nominal depths: a 24-bit 0rgb image takes the 24-bit colour tables, so
  // it can go to a crgb image and back.
  const SInt16 inBits = in->image.depth;
  const SInt16 outBits = o->image.depth;
  const SInt16 inFormat = in->image.format;
  const SInt16 outFormat = o->image.format;
  // Above 16 bits input and output must share a pixel format, except that formats 1 and 2 may be
  // exchanged in either direction.
  if (inBits > 16 && inFormat != outFormat && !(inFormat == 2 && outFormat == 1) &&
      !(inFormat == 1 && outFormat == 2))
    return kRefusedLayoutErr;
  for (const LayoutRow& row : kLayouts) {
    if (row.inBits != inBits || (row.formats && !(row.formats & F(inFormat)))) continue;
    SInt16 width = 0;
    // The narrow output is tested first, so an 8-bit input with an 8-bit output gets 1-byte
    // entries. A 36-bit input takes 24 bits with 1-byte entries or 36 bits with 2-byte entries;
    // another output depth is refused at once, as no later row has the same depth and format.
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

// ---- Where the settings lie ----------------------------------------------------------

SInt16 LutModuleNative::inputBits() const { return own() ? IP2_GetTrueBufferDepth(&own()->image) : 0; }
bool LutModuleNative::isInputCMYK() const { return own() && own()->image.format == kIBFormatCMYK; }
bool LutModuleNative::isInputLab() const { return own() && own()->image.format == kIBFormatLAB; }

// The count includes the master at index 0: 5 for CMYK, 4 for three-channel images, and 1 where
// only the master exists, as for grey and Lab. Without an input image the depth is 0 and the
// result is 1.
SInt16 LutModuleNative::getNumDataChannels() const {
  if (inputBits() <= 23) return 1;
  if (isInputCMYK()) return 5;
  return isInputLab() ? 1 : 4;
}

SInt16 LutModuleNative::getLutClipType() const { return isInputCMYK() && inputBits() > 23 ? 0 : 1; }

static const LevelPlaces& PlacesOf(bool cmyk, bool lab) { return cmyk ? kCMYKPlaces : lab ? kLabPlaces : kOtherPlaces; }

// Despite the name this returns a byte offset into the settings block, as do the next three
// methods. Channel 2 of a CMYK image gives 746 + 4 = 750.
std::size_t LutModuleNative::uisbToLUTInputShadowPtr(SInt16 i) const {
  return PlacesOf(isInputCMYK(), isInputLab()).shadows + 2 * std::size_t(i);
}
std::size_t LutModuleNative::uisbToLUTInputHighlightsPtr(SInt16 i) const {
  return PlacesOf(isInputCMYK(), isInputLab()).highlights + 2 * std::size_t(i);
}
std::size_t LutModuleNative::uisbToLUTGammaValue(SInt16 i) const {
  return PlacesOf(isInputCMYK(), isInputLab()).gamma + 2 * std::size_t(i);
}
std::size_t LutModuleNative::uisbToLUTCurveHandle(SInt16 i) const {
  return PlacesOf(isInputCMYK(), isInputLab()).curves + kCurveBlockSize * std::size_t(i);
}

UInt16 LutModuleNative::uisbToLUTOutputShadowValue(SInt16 i) const {
  if (!fUIPB) return 0;
  // The CMYK master has no output level and stays neutral. Channel 1 reads 1142 + 4 + 2 = 1148,
  // just behind the RGB words.
  if (isInputCMYK()) return i == 0 ? 0 : fUIPB->u16(kOutShadowRGB + 4 + 2 * std::size_t(i));
  if (isInputLab()) return i == 1 ? 0 : fUIPB->u16(kOutShadowMaster);
  // With per-channel outputs index 1 reads 1142 and index 3 reads 1146, while the master stays
  // neutral because the channels carry the output range. Without them each index gets the master's
  // output level.
  if (inputBits() > 23 && (fInitFlags & kPerChannelOutputs))
    return i == 0 ? 0 : fUIPB->u16(kOutShadowRGB - 2 + 2 * std::size_t(i));
  return fUIPB->u16(kOutShadowMaster);
}

// Mirrors the shadow lookup with 65535 as the neutral value; CMYK channel 1 reads 1158 + 4 + 2 =
// 1164.
UInt16 LutModuleNative::uisbToLUTOutputHighlightsValue(SInt16 i) const {
  if (!fUIPB) return 65535;
  if (isInputCMYK()) return i == 0 ? 65535 : fUIPB->u16(kOutHighlightRGB + 4 + 2 * std::size_t(i));
  if (isInputLab()) return i == 1 ? 65535 : fUIPB->u16(kOutHighlightMaster);
  if (inputBits() > 23 && (fInitFlags & kPerChannelOutputs))
    return i == 0 ? 65535 : fUIPB->u16(kOutHighlightRGB - 2 + 2 * std::size_t(i));
  return fUIPB->u16(kOutHighlightMaster);
}

// A place of 0 means the usual levels for the input format; LutModuleACR passes its own places
// instead. Midtones are not read and stay at 100, since gamma is handled with the curves.
LutModuleNative::Levels LutModuleNative::currentLevels(std::size_t shadows, std::size_t highlights) const {
  Levels l = IdentityLevels();
  if (!fUISB) return l;
  l.clip = getLutClipType();
  const SInt16 n = getNumDataChannels();
  for (SInt16 i = 0; i < n; ++i) {
    l.inShadow[i] = fUISB->u16((shadows ? shadows : uisbToLUTInputShadowPtr(0)) + 2 * std::size_t(i));
    l.inHighlight[i] = fUISB->u16((highlights ? highlights : uisbToLUTInputHighlightsPtr(0)) + 2 * std::size_t(i));
    l.outShadow[i] = uisbToLUTOutputShadowValue(i);
    l.outHighlight[i] = uisbToLUTOutputHighlightsValue(i);
  }
  if (isInputLab()) {  // only the master levels of Lab images count
    const SInt16 clip = l.clip;
    const Levels identity = IdentityLevels();
    for (int i = 1; i <= 3; ++i) {
      l.inShadow[i] = identity.inShadow[i];
      l.inHighlight[i] = identity.inHighlight[i];
      l.outShadow[i] = identity.outShadow[i];
      l.outHighlight[i] = identity.outHighlight[i];
    }
    l.clip = clip;
  }
  return l;
}

void LutModuleNative::readCurves(SInt16 gamma[5], UPOINT curves[5][32]) const {
  const SInt16 n = getNumDataChannels();
  for (SInt16 i = 0; i < 5; ++i) {
    // Channels the image does not have get neutral values, so that comparing all five entries
    // later finds no difference there. Callers must have checked the settings block.
    gamma[i] = i < n ? fUISB->s16(uisbToLUTGammaValue(i)) : SInt16(100);
    if (i >= n) {
      MakeIdentityCurve(curves[i]);
      continue;
    }
    // The points are stored as big-endian words, four bytes to a point, and are converted one by
    // one; a plain copy would swap the bytes on a little-endian machine.
    const UInt8* block = fUISB->at(uisbToLUTCurveHandle(i));
    for (std::size_t k = 0; k < kCurvePoints; ++k)
      curves[i][k] = UPOINT{be::Get16(block + 4 * k), be::Get16(block + 4 * k + 2)};
  }
  if (isInputLab()) {
    for (int i = 1; i <= 3; ++i) {
      gamma[i] = 100;
      MakeIdentityCurve(curves[i]);
    }
  }
}

// The hue is saved and compared after turning. A switch of the mode to or from 0 therefore shows
// up as a changed hue, and the mode needs no saved copy.
SInt16 LutModuleNative::currentHue() const {
  return TurnHue(fUISB->s16(uisb::kAngle), fUISB->s16(uisb::kColorCorrectionMode));
}

// ---- Saving and change detection ------------------------------------------------------

bool LutModuleNative::isDCRParamsInited() const { return fFilmMarks == currentFilmMarks(); }

// Records the marks for which the film values hold; as long as they match, isDCRParamsInited
// spares the calculation. Exposure corrections are computed for negatives only, and the argument
// is not used.
SInt16 LutModuleNative::lutInitDCRParams(SInt16) {
  fFilmMarks = currentFilmMarks();
  if (fFilmMarks.material == kMaterialNegative) GetExposureCorrection(fUISB, fUIPB, nullptr, fExposure);
  return 1;
}

bool LutModuleNative::isAutoUpdateNeeded() const {
  if (!fUISB) return false;
  const UInt16 flags = fUISB->u16(uisb::kCurveAuto);
  // Values 1 and 0x21 switch automatic mode on, while 3 does not: bit 0 must be set and bits 1 to
  // 4 clear, and higher bits are ignored.
  return (flags & 1) && !(flags & 0x1E);
}

// Saves only the settings of the tables named in fInitFlags. The builders and identity tests work
// from these copies, so a change in the settings reaches a table only after another save.
SInt16 LutModuleNative::saveLutData() {
  if (!fUISB || !fUIPB) return kSSEQParamErr;
  const SInt16 material = fUIPB->s16(uipb::kMaterial);
  if (fInitFlags & kColorCorrectionTable) {
    fStrength = fUISB->u16(kStrength);
    fHue = currentHue();
  }
  if (fInitFlags & kExposureTable) {
    if (material == kMaterialNegative) {
      // The corrections are kept while switch, material and film type stay the same.
      if (!isDCRParamsInited()) lutInitDCRParams(fOutWidth);
    } else {
      std::fill(std::begin(fExposure), std::end(fExposure), SInt16(0));
    }
  }
  if (fInitFlags & kDensityRangeTable)
    for (int i = 0; i < 8; ++i) fDensity[i] = fUISB->u16(uisb::kDensityExtra + 2 * std::size_t(i));
  // If the exposure branch has just renewed the marks, this test finds them current and the work
  // is not done twice.
  if ((fInitFlags & kFilmGammaTypes) && !isDCRParamsInited()) lutInitDCRParams(fOutWidth);
  if (fInitFlags & kBrightnessTable) fBrightness = fUISB->s16(uisb::kBrightness);
  if (fInitFlags & kContrastTable) fContrast = fUISB->s16(uisb::kContrast);
  if (fInitFlags & kLevelsTypes) fLevels = currentLevels(0, 0);
  if (fInitFlags & kCurveTypes) {
    fCurveMode = fUISB->s16(uisb::kCurveMethod);
    readCurves(fGamma, fCurves);
  }
  fDataSaved = true;
  return 1;
}

// Compares the settings with the saved copies for the requested types only. A missing block, or
// tables or data not yet valid, counts as a change.
bool LutModuleNative::lutDataChanged(UInt32 types) {
  if (!fTablesValid || !fDataSaved || !fUISB || !fUIPB) return true;
  const bool negative = fUIPB->s16(uipb::kMaterial) == kMaterialNegative;
  if ((types & kBrightnessTable) && fBrightness != fUISB->s16(uisb::kBrightness)) return true;
  if ((types & kContrastTable) && fContrast != fUISB->s16(uisb::kContrast)) return true;
  if ((types & kColorCorrectionTable) && (fHue != currentHue() || fStrength != fUISB->u16(kStrength))) return true;
  if ((types & kExposureTable) && negative && !isDCRParamsInited()) return true;
  if ((types & kFilmGammaTypes) && !isDCRParamsInited()) return true;
  if (types & kDensityRangeTable)
    for (int i = 0; i < 8; ++i)
      if (fDensity[i] != fUISB->u16(uisb::kDensityExtra + 2 * std::size_t(i))) return true;
  if ((types & kLevelsTypes) && !(fLevels == currentLevels(0, 0))) return true;
  if (types & kCurveTypes) {
    if (fCurveMode != fUISB->s16(uisb::kCurveMethod)) return true;
    SInt16 gamma[5];
    UPOINT curves[5][32];
    readCurves(gamma, curves);
    // compareBlock returns true for equal blocks. The five curves lie one after another, so a
    // single call covers all 160 points.
    if (!compareBlock(gamma, fGamma, sizeof *gamma, 5) || !compareBlock(curves, fCurves, sizeof(UPOINT), 5 * 32))
      return true;
  }
  return false;
}

// Exposure corrections and film gamma are taken as current until one of these three settings
// moves. Without both blocks the default marks are returned.
LutModuleNative::FilmMarks LutModuleNative::currentFilmMarks() const {
  if (!fUISB || !fUIPB) return {};
  return {fUISB->s16(uisb::kDCRSwitch), fUIPB->s16(uipb::kMaterial), fUISB->s16(uisb::kNegFilmType)};
}

// ---- Identity tests --------------------------------------------------------------------

bool LutModuleNative::levelsAreIdentity(const Levels& l, SInt16 from, SInt16 to) const {
  // An empty range counts as identity. Lab images depend on this: they have only the master, so
  // the channel range runs from 1 to 0 and the channel tables are linear.
  for (SInt16 i = from; i <= to; ++i)
    if (l.inShadow[i] != 0 || l.midtone[i] != 100 || l.inHighlight[i] != 65535 || l.outShadow[i] != 0 ||
        l.outHighlight[i] != 65535)
      return false;
  return true;
}

// In modes 1 and 2 the curves decide and gamma is ignored; in other modes it is the reverse,
// matching what lutDataToIPLut builds from.
static bool CurvesLinear(SInt16 mode, const SInt16* gamma, const UPOINT (*curves)[32], SInt16 from, SInt16 to) {
  for (SInt16 i = from; i <= to; ++i)
    if ((mode == 1 || mode == 2) ? !linear_array(curves[i]) : gamma[i] != 100) return false;
  return true;
}

bool LutModuleNative::isOneLutLinear(UInt32 type) {
  // The tests below read the saved copies, so these are filled here if nothing has saved them yet.
  if (!fDataSaved) saveLutData();
  // The channels the tables name: 1 to 3 for RGB, 1 to 4 for CMYK.
  const SInt16 last = SInt16(std::min<SInt16>(getNumDataChannels() - 1, calcNumberOfLutChannels()));
  switch (type) {
    case 0:
    case kFilmGammaTable:
    // Film gamma is never reported as linear, even for a material without one; lutDataToIPLut then
    // supplies an identity table.
    case kFilmGammaTable2: return false;
    // Of the eight saved words, 1 to 3 are the shadows and 5 to 7 the highlights of the three
    // channels. Words 0 and 4 are not used for the table and are not tested.
    case kDensityRangeTable:
      return fDensity[1] == 0 && fDensity[2] == 0 && fDensity[3] == 0 && fDensity[5] == 65535 &&
             fDensity[6] == 65535 && fDensity[7] == 65535;
    case kColorCorrectionTable: return fChannels == 1 || fStrength == 0;
    case kContrastTable: return fContrast == 0;
    case kBrightnessTable: return fBrightness == 0;
    case kChannelLevelsTable: return fChannels == 1 || levelsAreIdentity(fLevels, 1, last);
    case kMasterLevelsTable: return levelsAreIdentity(fLevels, 0, 0);
    case kChannelCurvesTable: return fChannels == 1 || CurvesLinear(fCurveMode, fGamma, fCurves, 1, last);
    case kMasterCurveTable: return CurvesLinear(fCurveMode, fGamma, fCurves, 0, 0);
    case kExposureTable: return fExposure[0] == 0 && fExposure[1] == 0 && fExposure[2] == 0;
    default: return true;
  }
}

// ---- Elementary tables -----------------------------------------------------------------

SInt16 LutModuleNative::levelsToLut(const Levels& l, bool master, LUT* lut) const {
  // For the master table index 0 is used for all four groups; otherwise group n takes the levels
  // of channel n. fChannels decides which groups are built.
  auto at = [&](int group) { return master ? 0 : group; };
  return Built(IP2_IPSH2Lut(l.inShadow[at(1)], UInt16(l.midtone[at(1)]), l.inHighlight[at(1)], l.outShadow[at(1)],
                            l.outHighlight[at(1)], l.inShadow[at(2)], UInt16(l.midtone[at(2)]), l.inHighlight[at(2)],
                            l.outShadow[at(2)], l.outHighlight[at(2)], l.inShadow[at(3)], UInt16(l.midtone[at(3)]),
                            l.inHighlight[at(3)], l.outShadow[at(3)], l.outHighlight[at(3)], l.inShadow[at(4)],
                            UInt16(l.midtone[at(4)]), l.inHighlight[at(4)], l.outShadow[at(4)],
                            l.outHighlight[at(4)], fChannels, l.clip, lut));
}

// Cases that have nothing to build leave the switch and reach the last line, where a brightness of
// zero yields an identity table. The caller thus gets a filled table for such a type as well.
SInt16 LutModuleNative::lutDataToIPLut(UInt32 type, LUT* lut) {
  if (!lut) return TestRetVal(kSSEQParamErr);
  const bool grey = fChannels == 1;
  switch (type) {
    case kDensityRangeTable: {
      UInt16 scaled[3];
      for (int c = 0; c < 3; ++c) {
        const UInt32 s = fDensity[1 + c], h = fDensity[5 + c];
        // The shadow is scaled by the highlight and rounded: 10000 with a highlight of 32768
        // becomes 5000. The product plus 32768 still fits 32 bits at the largest values.
        scaled[c] = h == 65535 ? UInt16(s) : UInt16((s * h + 32768) / 65535);
      }
      const UInt16* h = &fDensity[5];
      if (!fNoiseRemoval) {
        const bool negative = fFilmMarks.material == kMaterialNegative;
        // Negatives use the shadows as stored; other materials use the scaled ones.
        const UInt16* s = negative ? &fDensity[1] : scaled;
        return Built(IP2_IPSH2Lut(s[0], 100, h[0], 0, 65535, s[1], 100, h[1], 0, 65535, s[2], 100, h[2], 0, 65535,
                                  0, 0, 0, 0, 0, fChannels, 0, lut));
      }
      // All three channels share one output range, from the noise floor to the largest highlight:
      // 50000, 60000 and 55000 give 3072 to 60000.
      const UInt16 top = std::max({h[0], h[1], h[2]});
      return Built(IP2_IPSH2Lut(scaled[0], 100, h[0], kNoiseFloor, top, scaled[1], 100, h[1], kNoiseFloor, top,
                                scaled[2], 100, h[2], kNoiseFloor, top, 0, 100, 65535, 0, 65535, fChannels, 1, lut));
    }
    case kFilmGammaTable:
    case kFilmGammaTable2:
      // A gamma of 0 means the material has none, and the identity table is built instead.
      if (const SInt16 gamma = FilmGamma(fFilmMarks.material))
        return Built(IP2_IPGamma2Lut(gamma, gamma, gamma, gamma, fChannels, lut));
      break;
    case kColorCorrectionTable:
      if (!grey) return Built(IP2_IPTint2Lut(fHue, fStrength, 7, lut));
      break;
    case kContrastTable: return Built(IPContrast2Lut(fContrast, fContrast, fContrast, fChannels, lut));
    case kBrightnessTable:
      return Built(IP2_IPBrightness2Lut(fBrightness, fBrightness, fBrightness, fBrightness, fChannels, lut));
    case kChannelLevelsTable:
      if (!grey) return levelsToLut(fLevels, false, lut);
      break;
    case kMasterLevelsTable: return levelsToLut(fLevels, true, lut);
    case kChannelCurvesTable:
    case kMasterCurveTable: {
      // A single-channel image has only the master curve, so its channel table becomes an
      // identity.
      if (grey && type == kChannelCurvesTable) break;
      const int base = type == kMasterCurveTable ? 0 : 1;
      auto at = [&](int i) { return type == kMasterCurveTable ? 0 : base + i; };
      if (fCurveMode == 1 || fCurveMode == 2)
        return Built(IP2_IPPts2Lut(fCurveMode, fChannels, fCurves[at(0)], fCurves[at(1)], fCurves[at(2)],
                                   fCurves[at(3)], lut));
      // The fast builder is used only for tables of 256 entries; deeper tables go to the general
      // one.
      auto gamma = lut->entries == 256 ? IP2_IPGamma2LutFast : IP2_IPGamma2Lut;
      return Built(gamma(fGamma[at(0)], fGamma[at(1)], fGamma[at(2)], fGamma[at(3)], fChannels, lut));
    }
    case kExposureTable:
      if (fExposure[0] || fExposure[1] || fExposure[2])
        return Built(IPExposure2Lut(fExposure[0], fExposure[1], fExposure[2], fChannels, lut));
      break;
    default: break;
  }
  return Built(IP2_IPBrightness2Lut(0, 0, 0, 0, fChannels, lut));
}

// ---- LutModuleACR ---------------------------------------------------------------------

std::size_t LutModuleACR::uisbToLUTInputACRShadowPtr(SInt16 i) { return uisb::kRestoreValues + 2 * std::size_t(i); }
// Four shadow words come first, so the highlights start 8 bytes later; index 2 lies at
// kRestoreValues + 12.
std::size_t LutModuleACR::uisbToLUTInputACRHighlightsPtr(SInt16 i) {
  return uisb::kRestoreValues + 8 + 2 * std::size_t(i);
}

// Follows the restore switch instead of the curve switch the native module looks at, with the same
// bit rule.
bool LutModuleACR::isAutoUpdateNeeded() const {
  if (!fUISB) return false;
  const UInt16 flags = fUISB->u16(uisb::kRestoreAuto);
  return (flags & 1) && !(flags & 0x1E);
}

SInt16 LutModuleACR::saveLutData() {
  // With the channel levels table set up, only the restore levels are saved and the native copies
  // stay untouched; other setups are left to the native module.
  if (!(fInitFlags & kChannelLevelsTable)) return LutModuleNative::saveLutData();
  if (!fUISB || !fUIPB) return kSSEQParamErr;
  fRestore = currentLevels(uisbToLUTInputACRShadowPtr(0), uisbToLUTInputACRHighlightsPtr(0));
  fDataSaved = true;
  return 1;
}

bool LutModuleACR::lutDataChanged(UInt32 types) {
  if (!fTablesValid || !fDataSaved || !fUISB || !fUIPB) return true;
  // Requests without the channel levels go to the native comparison, since the restore values feed
  // no other table.
  if (!(types & kChannelLevelsTable)) return LutModuleNative::lutDataChanged(types);
  return !(fRestore == currentLevels(uisbToLUTInputACRShadowPtr(0), uisbToLUTInputACRHighlightsPtr(0)));
}

bool LutModuleACR::isOneLutLinear(UInt32 type) {
  if (type != kChannelLevelsTable) return LutModuleNative::isOneLutLinear(type);
  if (!fDataSaved) saveLutData();
  // Automatic restoring may change the levels later, so the table is kept even while they are an
  // identity.
  if (isAutoUpdateNeeded()) return false;
  const SInt16 last = SInt16(std::min<SInt16>(getNumDataChannels() - 1, calcNumberOfLutChannels()));
  return fChannels == 1 || levelsAreIdentity(fRestore, 1, last);
}

SInt16 LutModuleACR::lutDataToIPLut(UInt32 type, LUT* lut) {
  // A null table also goes to the native method, which answers it with a parameter error.
  if (type != kChannelLevelsTable || !lut) return LutModuleNative::lutDataToIPLut(type, lut);
  return levelsToLut(fRestore, false, lut);
}

SInt16 LutModuleACR::doProcessing(SSEQPacket* p) {
  const auto* info = reinterpret_cast<const SSEQContinueInfo*>(p->data);
  SInt16 status = 0;
  if (isAutoUpdateNeeded()) {
    // The callback runs before calcLuts, so whatever it changes in the settings can still enter
    // the tables. If the packet data or the input image is missing, it is skipped but the tables
    // are calculated all the same.
    if (fCallback && info && own()) fCallback(fCallbackValue, own()->startRect, info->returned, own()->image);
    status = calcLuts();
  }
  // Catches edited restore levels outside automatic mode, and differences that remain after the
  // calculation above.
  if (status >= 0 && lutDataChanged(kChannelLevelsTable)) status = calcLuts();
  if (status < 0) return status;
  // Calls the base class directly and so passes over the curve check in
  // LutModuleNative::doProcessing.
  return LutModuleBase::doProcessing(p);
}
