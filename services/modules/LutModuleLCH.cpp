// SPDX-License-Identifier: GPL-3.0-or-later
// The lookup-table modules of the LCH sequences: gradation (also for
// negatives), saturation and white/black points, sized for grey, RGB and
// LCH images and composed with the LCH merge.
#include <servicore/LchModules.h>
#include <servicore/SequenceUtils.h>
#include <servicore/UIPB.h>

#include "ModuleCodes.h"

#include <pixelmill/ApplyLut.h>
#include <pixelmill/GammaTables.h>
#include <pixelmill/LchColorCast.h>
#include <pixelmill/LchTables.h>
#include <pixelmill/ShadowHighlight.h>

#include <algorithm>

namespace {

using modules::kRefusedLayoutErr;
using modules::kLutBuildErr;
// Passed to LutModuleBase for the LCH modules; the native modules pass 128 in the same place.
constexpr SInt16 kLchSequenceId = 129;
constexpr SInt16 kImageTypeGrey = 2;
using modules::kImageTypeRGB;
using modules::kImageTypeLab;
using modules::kImageTypeLch;

namespace lch {
// Byte offsets into the settings block, except the last two, which lie in the parameter block. A
// curve fills 128 bytes, 32 points of two 16-bit words: the one at 2198 ends where kGradFlags
// begins at 2326, and the one at 2346 ends at kSatOperation, 2474.
enum : std::size_t {
  kWBAuto = 2168,
  kShadowL = 2170,
  kHighlightL = 2172,
  kShadowCH = 2174,     // chroma, hue
  kHighlightCH = 2178,  // chroma, hue
  kPointFlags = 2182,
  kGradAuto = 2192,
  kGradMode = 2194,
  kGradGamma = 2196,
  kGradCurve = 2198,
  kGradFlags = 2326,
  kSatLow = 2328,
  kSatHigh = 2330,
  kSatMode = 2344,
  kSatCurve = 2346,
  kSatOperation = 2474,
  kNegCurveOn = 3048,
  kNegCurve = 3050,
  kOutShadow = 1156,     // parameter block
  kOutHighlight = 1172,  // parameter block
};
}  // namespace lch

// Point i lies 4 * i bytes after the start, so point 3 of the gradation curve comes from 2210 and
// 2212. The block is used unchecked, so callers test it for null first.
void ReadCurve(const UISB* s, std::size_t at, UPOINT* curve) {
  for (int i = 0; i < kMaxCurvePoints; ++i)
    curve[i] = UPOINT{s->u16(at + 4 * std::size_t(i)), s->u16(at + 4 * std::size_t(i) + 2)};
}

// The size check rules out padding bytes, whose undefined content could make equal curves differ.
// Every slot is compared, so a change behind the last point in use also counts as a change.
bool SameCurve(const UPOINT* a, const UPOINT* b) {
  static_assert(sizeof(UPOINT) == 4, "curve points compare as their bytes");
  return LutModuleBase::compareBlock(a, b, sizeof(UPOINT), kMaxCurvePoints);
}

// Bit 0 of the automatic word set and bits 1 to 4 clear.
bool AutoOn(const UISB* s, std::size_t at) { return s && (s->u16(at) & 0x1F) == 1; }

// Modes 1 and 2 work from curve points. With other modes the gradation module builds from gamma,
// while the saturation module builds nothing.
bool UsesCurve(SInt16 mode) { return mode == 1 || mode == 2; }

// Only 1 counts as success: a result of 0 becomes an error too, so a call that did nothing is not
// taken for an applied table.
SInt16 Applied(SInt32 r) { return r == 1 ? SInt16(1) : SInt16(kSSEQParamErr); }

bool SameColor(const LCHColor& a, const LCHColor& b) { return a.L == b.L && a.C == b.C && a.H == b.H; }

}  // namespace

// ---- LutModuleLCHBase --------------------------------------------------------------

LutModuleLCHBase::LutModuleLCHBase(const ModuleDesc* entry, KVsaNode** node)
    : LutModuleBase(entry, node, kLchSequenceId) {}

// Derives the table shape from the two layouts. A 36-bit LCH input has 12-bit samples and takes
// 4096 entries; a 24-bit output then gets 1-byte entries and a 36-bit output 2-byte entries. The
// members are written only after all checks, so a refused layout leaves the earlier sizes in
// place.
SInt16 LutModuleLCHBase::setLutInfo() {
  const XactionDesc* in = own();
  const XactionDesc* o = out();
  if (!in || !o) return kSSEQParamErr;
  const SInt16 inBits = in->image.depth;
  const SInt16 outBits = o->image.depth;
  const SInt16 inFormat = in->image.format;
  const SInt16 outFormat = o->image.format;
  const bool colour = inBits > 16;
  if (!colour && (inFormat != 0 || outFormat != 0)) return kRefusedLayoutErr;
  if (colour && (inFormat != outFormat || (inFormat != kIBFormatLCH && inFormat != kIBFormatcrgb)))
    return kRefusedLayoutErr;
  const SInt16 sampleBits = colour ? SInt16(inBits / 3) : inBits;
  // Catches depths that do not split into three equal samples: 32 / 3 gives 10, but 10 * 3 is 30,
  // so 32 bits are refused instead of passing as 10-bit samples.
  if (colour && sampleBits * 3 != inBits) return kRefusedLayoutErr;
  const bool deep = sampleBits == 10 || sampleBits == 12 || sampleBits == 14 || sampleBits == 16;
  if (sampleBits != 8 && !deep) return kRefusedLayoutErr;
  const SInt16 narrowBits = colour ? 24 : 8;
  SInt16 width = 0;
  if (outBits == narrowBits) width = 1;
  else if (deep && outBits == inBits) width = 2;
  if (!width) return kRefusedLayoutErr;
  fBits = UInt16(sampleBits);
  fEntries = SInt32(1) << sampleBits;
  fInWidth = deep ? 2 : 1;
  fOutWidth = width;
  // A channel mask, not a count: bit 0 alone for grey, bits 0 to 2 for three channels. The
  // builders below pick single channels out of it with & 1 and & 2.
  fChannels = colour ? 7 : 1;
  return 1;
}

// Keeps two failures apart: a negative merge result is reported as lack of memory, 0 or another
// positive value as a table that could not be built.
SInt16 LutModuleLCHBase::doLutMerging(LUT* dst, SInt16 flags, LUT* first, LUT* second) {
  const SInt32 merged = LCH_MergeLuts(dst, flags, first, second, static_cast<LUT*>(nullptr));
  return merged == 1 ? 1 : merged < 0 ? SInt16(kSSEQOutOfMemory) : SInt16(kLutBuildErr);
}

// A table applied to lightness alone, to chroma alone, within a chroma
// range or with the points' colours moved is not the whole of the module's
// work: composed with a neighbour's table, one of the two effects would be
// lost or unfilled channel tables composed. Such a module answers a table
// request as a module of another kind, and takes no table from downstream.
SSEQPacket* LutModuleLCHBase::doPreModuleLUT(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  if (appliesWholeTable()) return LutModuleBase::doPreModuleLUT(p, spare, result);
  // The answer's table is cleared so that the asker cannot pick up a pointer left from earlier;
  // the result of 0 is no error.
  if (auto* answer = reinterpret_cast<GetLutStruct*>(p->data2)) answer->table = nullptr;
  result = 0;
  return p;
}

// Declines in the same way as doPreModuleLUT, so that a partly applied table is not handed on in
// this direction either.
SInt16 LutModuleLCHBase::getForwardLut(LUT* query, GetLutStruct* answer) {
  if (appliesWholeTable()) return LutModuleBase::getForwardLut(query, answer);
  if (answer) answer->table = nullptr;
  return 0;
}

// In automatic mode the settings may change while the job runs. The tables are therefore
// recalculated before the base class handles the packet, and a failed calculation ends the step
// before any of that work. Without automatic mode the tables stay as they are.
SInt16 LutModuleAutoLCHBase::doPostContinue(SSEQPacket* p) {
  if (isAutoUpdateNeeded() && lutDataChanged(0xFFFFFFFFu)) {
    const SInt16 calculated = calcLuts();
    if (calculated < 0) return calculated;
  }
  return LutModuleLCHBase::doPostContinue(p);
}

// ---- LutModuleLCHGRD ---------------------------------------------------------------

bool LutModuleLCHGRD::Gradation::operator==(const Gradation& o) const {
  // The chroma limits and flags do not enter the table, but doLutApply takes them from the saved
  // copy, so a change in them has to be noticed as well.
  return mode == o.mode && flags == o.flags && gamma == o.gamma && satLow == o.satLow && satHigh == o.satHigh &&
         SameCurve(curve, o.curve);
}

LutModuleLCHGRD::LutModuleLCHGRD(const ModuleDesc* entry, KVsaNode** node) : LutModuleAutoLCHBase(entry, node) {}

// Takes a snapshot of the settings, used both for saving and for detecting changes. The chroma
// limits are read whatever the flags say; bit 0 of the flags is tested only when the table is
// applied. Without a settings block the defaults of Gradation are returned.
LutModuleLCHGRD::Gradation LutModuleLCHGRD::currentGradation() const {
  Gradation g;
  if (!fUISB) return g;
  g.mode = fUISB->s16(lch::kGradMode);
  g.flags = fUISB->u16(lch::kGradFlags);
  g.gamma = fUISB->s16(lch::kGradGamma);
  ReadCurve(fUISB, lch::kGradCurve, g.curve);
  g.satLow = fUISB->u16(lch::kSatLow);
  g.satHigh = fUISB->u16(lch::kSatHigh);
  return g;
}

bool LutModuleLCHGRD::isAutoUpdateNeeded() const { return AutoOn(fUISB, lch::kGradAuto); }

// The identity test, the table builder and doLutApply work from fSaved and not from the live
// settings, so table and chroma limits come from the same moment. It must run before them.
SInt16 LutModuleLCHGRD::saveLutData() {
  fSaved = currentGradation();
  fDataSaved = true;
  return 1;
}

bool LutModuleLCHGRD::lutDataChanged(UInt32) {
  return !fTablesValid || !fDataSaved || !(fSaved == currentGradation());
}

// Types this module does not build count as linear, so they ask for no work. In automatic mode the
// table is never linear, because the values that make it an identity now may change during the
// job. Otherwise the curve decides, or a gamma of 100, which means 1.00.
bool LutModuleLCHGRD::isOneLutLinear(UInt32 type) {
  if (type == 0) return false;
  if (type != kGradationTable) return true;
  if (isAutoUpdateNeeded()) return false;
  return UsesCurve(fSaved.mode) ? linear_array(fSaved.curve) != 0 : fSaved.gamma == 100;
}

// Builds from fSaved and leaves other table types alone with a result of 0. Grey fills one channel
// and RGB gets the same curve or gamma three times. For LCH and Lab the mask 7 & 1 = 1 limits the
// build to lightness, and the remaining gamma arguments are a neutral 100.
SInt16 LutModuleLCHGRD::lutDataToIPLut(UInt32 type, LUT* lut) {
  if (type != kGradationTable || !lut) return 0;
  const Gradation& g = fSaved;
  SInt32 built;
  if (UsesCurve(g.mode)) {
    if (fImageType == kImageTypeGrey)
      built = IP2_IPPts2Lut(g.mode, 1, g.curve, nullptr, nullptr, nullptr, lut);
    else if (fImageType == kImageTypeRGB)
      built = IP2_IPPts2Lut(g.mode, 7, g.curve, g.curve, g.curve, nullptr, lut);
    else
      built = LCH_Pts2Lut(g.mode, SInt16(fChannels & 1), g.curve, nullptr, nullptr, lut);
  } else {
    if (fImageType == kImageTypeGrey)
      built = IP2_IPGamma2Lut(g.gamma, 100, 100, 100, 1, lut);
    else if (fImageType == kImageTypeRGB)
      built = IP2_IPGamma2Lut(g.gamma, g.gamma, g.gamma, 100, 7, lut);
    else
      built = LCH_Gamma2Lut(g.gamma, 100, 100, SInt16(fChannels & 1), lut);
  }
  return TestRetVal(SInt16(built));
}

// For LCH and Lab the table acts on lightness within a chroma range, which a composed table could
// not express.
bool LutModuleLCHGRD::appliesWholeTable() const {
  return fImageType != kImageTypeLch && fImageType != kImageTypeLab;
}

SInt16 LutModuleLCHGRD::doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT*, LONGRECT*, LUT* lut) {
  if (appliesWholeTable())
    return Applied(IPApplyLut(src, dst, nullptr, nullptr, lut));
  UInt16 low = 0;
  // Without limits the range spans all sample values: 4096 entries give 0 to 4095, and 65536
  // entries give 65535, which still fits 16 bits.
  UInt16 high = UInt16(fEntries - 1);
  if (fSaved.flags & 1) {
    // The limits are stored on a 16-bit scale and must be brought to the sample depth. With 12-bit
    // samples the shift is 4, so a stored 40000 becomes 2500.
    const int shift = 16 - fBits;
    low = UInt16(fSaved.satLow >> shift);
    high = UInt16(fSaved.satHigh >> shift);
  }
  return Applied(LCH_ApplyGradationLut(src, dst, low, high, lut));
}

// ---- LutModuleNEGLCHGRD ------------------------------------------------------------

LutModuleNEGLCHGRD::LutModuleNEGLCHGRD(const ModuleDesc* entry, KVsaNode** node) : LutModuleLCHGRD(entry, node) {}

// Decides from the blocks in the packet, before the inherited handler runs, so that fActive is
// already up to date there. A missing block, another material or a switched-off negative curve
// makes the module inactive.
SSEQPacket* LutModuleNEGLCHGRD::doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  const auto* settings = reinterpret_cast<const UISB*>(p->data);
  const auto* parameters = reinterpret_cast<const UIPB*>(p->data2);
  fActive = settings && parameters && parameters->s16(uipb::kMaterial) == kMaterialNegative &&
            settings->s16(lch::kNegCurveOn) != 0;
  return LutModuleLCHGRD::doPreScanParams(p, spare, result);
}

// Mode 1 forces the curve path of the inherited builder and identity test, so the gamma of 0 is
// never used. The mode, gamma and curve of the ordinary gradation settings play no part here.
LutModuleLCHGRD::Gradation LutModuleNEGLCHGRD::currentGradation() const {
  Gradation g;
  g.mode = 1;
  g.gamma = 0;
  if (fUISB) ReadCurve(fUISB, lch::kNegCurve, g.curve);
  return g;
}

// ---- LutModuleLCHSAT ---------------------------------------------------------------

LutModuleLCHSAT::LutModuleLCHSAT(const ModuleDesc* entry, KVsaNode** node) : LutModuleLCHBase(entry, node) {
  // A first point at the top input stands for the identity, so the module starts with a neutral
  // curve.
  fCurve[0].input = 65535;
}

// Without a settings block the earlier values stay and are still marked as saved; lutDataChanged
// reports a change in that case.
SInt16 LutModuleLCHSAT::saveLutData() {
  if (fUISB) {
    fMode = fUISB->s16(lch::kSatMode);
    fOperation = fUISB->u16(lch::kSatOperation);
    ReadCurve(fUISB, lch::kSatCurve, fCurve);
  }
  fDataSaved = true;
  return 1;
}

// The operation is not part of the table, but doLutApply chooses the table slot by it, so it is
// compared along with mode and curve.
bool LutModuleLCHSAT::lutDataChanged(UInt32) {
  if (!fTablesValid || !fDataSaved || !fUISB) return true;
  UPOINT curve[kMaxCurvePoints];
  ReadCurve(fUISB, lch::kSatCurve, curve);
  return fMode != fUISB->s16(lch::kSatMode) || fOperation != fUISB->u16(lch::kSatOperation) ||
         !SameCurve(curve, fCurve);
}

bool LutModuleLCHSAT::isOneLutLinear(UInt32 type) {
  if (type == 0) return false;
  return type != kSaturationTable || linear_array(fCurve) != 0;
}

// The mask 7 & 2 = 2 selects chroma alone, and the curve goes into the second of the three curve
// places to match.
SInt16 LutModuleLCHSAT::lutDataToIPLut(UInt32 type, LUT* lut) {
  if (type != kSaturationTable || !UsesCurve(fMode) || !lut) return 0;
  return TestRetVal(SInt16(LCH_Pts2Lut(fMode, SInt16(fChannels & 2), nullptr, fCurve, nullptr, lut)));
}

SInt16 LutModuleLCHSAT::doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT*, LONGRECT*, LUT* lut) {
  // The operation picks one of four table places, and the bit mask names the same one: operation 2
  // sets tables[2] and passes 4. Values above 3 fall back to place 0, which also keeps the index
  // inside the array.
  const int slot = fOperation <= 3 ? fOperation : 0;
  const LUT* tables[4] = {};
  tables[slot] = lut;
  return Applied(
      LCH_ApplySaturationLut(src, dst, UInt16(1u << slot), tables[0], tables[1], tables[2], tables[3]));
}

// ---- LutModuleLCHWBP ---------------------------------------------------------------

bool LutModuleLCHWBP::Points::operator==(const Points& o) const {
  return SameColor(shadow, o.shadow) && SameColor(highlight, o.highlight) && flags == o.flags &&
         outShadow == o.outShadow && outHighlight == o.outHighlight;
}

LutModuleLCHWBP::LutModuleLCHWBP(const ModuleDesc* entry, KVsaNode** node) : LutModuleAutoLCHBase(entry, node) {}

bool LutModuleLCHWBP::lchInput() const { return own() && own()->image.format == kIBFormatLCH; }

// A point's chroma and hue count only while its flag bit is set.
LutModuleLCHWBP::Points LutModuleLCHWBP::currentPoints() const {
  Points pt;
  if (!fUISB) return pt;
  // Clearing the flags for other formats keeps the colour of the points out of grey and RGB jobs.
  // Edits to chroma, hue or flags then do not show up as changes there.
  pt.flags = lchInput() ? fUISB->u16(lch::kPointFlags) : 0;
  pt.shadow.L = fUISB->u16(lch::kShadowL);
  pt.highlight.L = fUISB->u16(lch::kHighlightL);
  if (pt.flags & 1) {
    pt.shadow.C = fUISB->u16(lch::kShadowCH);
    pt.shadow.H = fUISB->u16(lch::kShadowCH + 2);
  }
  if (pt.flags & 2) {
    pt.highlight.C = fUISB->u16(lch::kHighlightCH);
    pt.highlight.H = fUISB->u16(lch::kHighlightCH + 2);
  }
  if (fUIPB) {
    pt.outShadow = fUIPB->u16(lch::kOutShadow);
    pt.outHighlight = fUIPB->u16(lch::kOutHighlight);
  }
  return pt;
}

bool LutModuleLCHWBP::isAutoUpdateNeeded() const { return AutoOn(fUISB, lch::kWBAuto); }

// The points are read only when the module was set up with the white/black table, but the data
// counts as saved either way.
SInt16 LutModuleLCHWBP::saveLutData() {
  if (fInitFlags & kWhiteBlackTable) fPoints = currentPoints();
  fDataSaved = true;
  return 1;
}

bool LutModuleLCHWBP::lutDataChanged(UInt32 types) {
  if (!fTablesValid || !fDataSaved) return true;
  return (types & kWhiteBlackTable) && !(fPoints == currentPoints());
}

// A default-constructed Points stands for the identity. The comparison covers flags and output
// levels as well as the two points. Automatic mode is excluded because the points may still move.
bool LutModuleLCHWBP::isOneLutLinear(UInt32 type) {
  if (type == 0) return false;
  if (type != kWhiteBlackTable) return true;
  if (isAutoUpdateNeeded()) return false;
  return fPoints == Points{};
}

// In automatic mode the points may gain a colour after doPreStart, too late to build the
// conversion tables, so they are prepared in advance. Otherwise only a point with chroma or hue
// needs them.
bool LutModuleLCHWBP::conversionBufferNeeded() const {
  if (isAutoUpdateNeeded()) return true;
  const Points& pt = fPoints;
  return pt.shadow.C || pt.shadow.H || pt.highlight.C || pt.highlight.H;
}

SInt16 LutModuleLCHWBP::lutDataToIPLut(UInt32 type, LUT* lut) {
  if (type != kWhiteBlackTable || !lut) return TestRetVal(kSSEQParamErr);
  const Points& pt = fPoints;
  // For LCH input the mask fChannels & ~6 turns 7 into 1, so only the lightness table is built;
  // doLutApply hands the colour of the points to the library separately.
  if (lchInput())
    return SInt16(IP2_IPSH2Lut(pt.shadow.L, 100, pt.highlight.L, pt.outShadow, pt.outHighlight,  //
                               pt.shadow.C, 100, pt.highlight.C, 0, 65535,                      //
                               pt.shadow.H, 100, pt.highlight.H, 0, 65535,                      //
                               0, 100, 65535, 0, 65535, SInt16(fChannels & ~6), 1, lut));
  // For the other formats each channel gets the same lightness levels, and fChannels decides which
  // of the four groups are built.
  return TestRetVal(SInt16(IP2_IPSH2Lut(pt.shadow.L, 100, pt.highlight.L, pt.outShadow, pt.outHighlight,  //
                                        pt.shadow.L, 100, pt.highlight.L, pt.outShadow, pt.outHighlight,  //
                                        pt.shadow.L, 100, pt.highlight.L, pt.outShadow, pt.outHighlight,  //
                                        pt.shadow.L, 100, pt.highlight.L, pt.outShadow, pt.outHighlight,
                                        fChannels, 1, lut)));
}

// The inherited start runs first; after an error there, or in a disabled module, no conversion
// tables are built.
SSEQPacket* LutModuleLCHWBP::doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = LutModuleAutoLCHBase::doPreStart(p, spare, result);
  if (result < 0 || !isModuleEnable() || !conversionBufferNeeded()) return p;
  using Step = SInt16 (LchConversionTables::*)(UInt16);
  // Both buffers are allocated before either is filled. The loop ends at the first result that is
  // not positive and leaves it as the packet's result; doPreFinish then disposes of both buffers,
  // however far the loop came.
  static constexpr Step kSteps[] = {&LchConversionTables::allocate_LCH2LAB_Buffer,
                                    &LchConversionTables::allocate_LAB2LCH_Buffer,
                                    &LchConversionTables::prepare_LCH2LAB_Buffer,
                                    &LchConversionTables::prepare_LAB2LCH_Buffer};
  for (Step step : kSteps) {
    result = TestRetVal((fTables.*step)(fBits));
    if (result <= 0) break;
  }
  return p;
}

SSEQPacket* LutModuleLCHWBP::doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) {
  p = LutModuleAutoLCHBase::doPreFinish(p, spare, result);
  fTables.dispose_LAB2LCH_Buffer();
  fTables.dispose_LCH2LAB_Buffer();
  return p;
}

SInt16 LutModuleLCHWBP::doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut) {
  if (src->format != kIBFormatLCH) return LutModuleAutoLCHBase::doLutApply(src, dst, srcRect, dstRect, lut);
  // The lock lives until the call in the return statement has finished, and the two table pointers
  // are fetched while it is held. The points come from fPoints, the same saved copy the table was
  // built from.
  LockedLchTables lock(fTables);
  return Applied(LCH_ApplyWBLut(src, dst, &fPoints.shadow, &fPoints.highlight, lut, fTables.lab2lch(),
                                fTables.lch2lab()));
}
