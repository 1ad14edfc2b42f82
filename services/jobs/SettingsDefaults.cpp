// SPDX-License-Identifier: GPL-3.0-or-later
// Default settings blocks and parameter blocks, and the default filter.
#include <devicecodes/ModelCodes.h>

#include <servicore/FolderUtils.h>
#include <servicore/FrameEngine.h>
#include <servicore/ScannerAccess.h>
#include <servicore/ServiceHooks.h>
#include <servicore/SettingsDefaults.h>

#include "ChildSpec.h"

#include <toolbox/Folders.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <utilkit/Units.h>

#include <algorithm>
#include <cstring>

namespace {

using namespace uisb;

// Fills settings blocks and parameter blocks with defaults, whether or not a scanner answers, and
// puts the default filter into a settings block. A block is zeroed first, then given fixed values,
// and some of these are replaced by what a connected scanner reports, so the order of assignments
// matters. The defaults for one material build on the general settings block and add flags, a
// range name and a profile. Profile and correction services are reached through optional hooks,
// each tested before its call; where one is absent, the fields it would supply keep their earlier
// values.
constexpr UInt16 kNegativeCurve[][2] = {{0, 0}, {12050, 16563}, {33143, 33127}, {55356, 49691}, {65535, 65535}};

// The offset counts bytes while count counts 16-bit words, hence the step of 2.
void SetWords(StoredRecord<kUISBSize>& r, std::size_t offset, int count, UInt16 value) {
  for (int i = 0; i < count; ++i) r.set16(offset + 2 * i, value);
}

void SetIdentityCurve(UISB& s, std::size_t curve) {
  s.set16(curve, 0);
  s.set16(curve + 2, 65535);
}

// The field needs room for the length byte and the whole text; the callers pass literals of 9 and
// 10 characters.
void SetName(UInt8* field, const char* text) {
  const std::size_t n = std::strlen(text);
  field[0] = UInt8(n);
  std::memcpy(field + 1, text, n);
}

// The frame capability's middle half in internal units.
LONGRECT MiddleOfScanBed(const ESCANFRAMECAP& cap) {
  // The capability's right and bottom are the last pixels, so one is added to get the far edges
  // before converting.
  const LONGRECT pixels{cap.left, cap.top, cap.right + 1, cap.bottom + 1};
  LONGRECT r{};
  LongRect2IURect(UInt32(cap.baseResolution), &pixels, &r);
  const SInt32 w = r.right - r.left + 1, h = r.bottom - r.top + 1;
  // A quarter goes from each side: a span from 0 to 999 has w = 1000 and becomes 250 to 749, which
  // is 500 units.
  r.left += w / 4;
  r.right -= w / 4;
  r.top += h / 4;
  r.bottom -= h / 4;
  return r;
}

}  // namespace

// Returns 1 once the block is filled, which GetDefaultUISB checks before adding anything to it.
SInt16 SetDefaultUISB(UISB* s) {
  if (!s) return kNullUISBErr;
  // Fields not assigned below rely on this zero, and so do the ends of the curves. Nothing is
  // disposed here, so external blocks the record owns have to be released beforehand.
  std::memset(s->bytes, 0, kUISBSize);
  s->setS16(kSize, SInt16(kUISBSize));
  s->setS32(kVersion, kUISBVersion);
  s->setS16(kImageType, 3);
  s->setS16(kBitsPerChannel, 8);
  s->set32(kResolution, Scanner().SEMAdjustValue(kCapResolution, 300));
  s->setS16(kOutputResMode, 0);

  // The fallback frame, 3 by 5 inches in internal units, stands unless the scanner offers a frame
  // capability below.
  LONGRECT frame{0, 0, CalcInterUnits(3, kUnitInch), CalcInterUnits(5, kUnitInch)};
  const SInt16 model = Scanner().GetCurrentModelCode();
  s->setS16(kMarked, 1);
  s->setS16(kJobNumber, 1);
  s->setS16(kAutoFlags, 1);

  SetWords(*s, kDMax, 4, 40000);
  SetWords(*s, kDMin, 4, 500);
  SetWords(*s, kExposure, 4, 65535);
  SetWords(*s, kHighlight, 4, 65535);
  SetWords(*s, kGamma, 4, 100);
  SetWords(*s, kCMYKHighlight, 5, 65535);
  SetWords(*s, kCMYKGamma, 5, 100);
  s->set16(kLabHighlight, 65535);
  s->set16(kLabGamma, 100);
  for (std::size_t curve : {kCurveMaster, kCurveRed, kCurveGreen, kCurveBlue, kCurveCMYKMaster, kCurveCyan,
                            kCurveMagenta, kCurveYellow, kCurveBlack, kCurveLightness, kCurveGradation,
                            kCurveSaturation})
    SetIdentityCurve(*s, curve);

  s->setS16(kCurveMethod, 1);
  s->setS16(kCurveMethodValue, 35);
  s->setS16(kDCRSwitch, 1);
  s->setS16(kNegFilmType, -1);
  s->setS16(kPaletteMethod, 2);
  s->setS16(kDithering, 103);
  s->setS16(kThreshold, 128);

  s->set16(kLchHighlightL, 65535);
  s->set16(kLchPointFlags, 3);
  s->set16(kGradMode, 1);
  s->set16(kGradGamma, 100);
  s->set16(kSatRangeHigh, 65535);
  s->set16(kCastLightness, 32767);
  s->set16(kSatMode, 1);
  s->set16(kLchShadowAutoValue, 100);
  s->set16(kLchHighlightAutoValue, 100);
  s->setS16(kColorTemperature, 5000);
  SetWords(*s, kRestoreValues + 8, 4, 0xFFFF);

  if (Scanner().IsScanner() == 1) {
    UInt32 defaultResolution = 0;
    SInt16 ok = 0;
    Scanner().SEGetDefault(kCapResolution, 0, &defaultResolution, &ok);
    ESCANFRAMECAP cap{};
    if (ScannerOffers(kCapFrame, &cap)) frame = MiddleOfScanBed(cap);
    // Both words start at zero, so a capability that leaves its word alone gives image type 0 and
    // 1 bit per channel. Bit 0x80 of the depth word selects 8 bits.
    UInt16 colorMode = 0, depth = 0;
    ScannerOffers(kCapColorMode, &colorMode);
    ScannerOffers(kCapDepth, &depth);
    s->setS16(kImageType, colorMode != 0 ? 3 : 0);
    s->setS16(kBitsPerChannel, (depth & 0x80) ? 8 : 1);
  }
  // The frame is final only here. The stored frames and the output size computed from it must come
  // after the scanner has had its chance to replace it.
  s->setRect(kScanFrame, frame);
  if (IsDualFrameModel(model)) s->setRect(kSecondFrame, frame);
  SInt32 width = 0, height = 0;
  FECalOutputWidthHeight(frame, 100.0, &width, &height);
  s->setS32(kOutputWidth, width);
  s->setS32(kOutputHeight, height);

  s->setS16(kNegCurveOn, 1);
  // Each point is two words, 4 bytes apart. Both columns rise, and the zeroed sixth point ends the
  // list, because CopyT3CurveHandleFields stops copying where the input no longer rises.
  for (std::size_t i = 0; i < std::size(kNegativeCurve); ++i) {
    s->set16(kCurveNegative + 4 * i, kNegativeCurve[i][0]);
    s->set16(kCurveNegative + 4 * i + 2, kNegativeCurve[i][1]);
  }
  s->setS16(kFilmSpeed, 100);
  s->setS32(kNegCastPoint, -1);
  s->setS32(kNegCastPoint + 4, -1);
  return 1;
}

// The result has several sources: 0 for a null block, SetDefaultUISB's own result when the
// material is outside 0 to 2, and otherwise what the file-name hook returned. It stays 0 when that
// hook was not called, although the block has been filled.
SInt16 GetDefaultUISB(UISB* s, SInt16 model, SInt16 material) {
  if (!s) return 0;
  const SInt16 made = SetDefaultUISB(s);
  if (made != 1 || material < 0 || material > 2) return made;
  if (material == kMaterialNegative) {
    s->setS16(kAutoFlags, SInt16(s->s16(kAutoFlags) | kAutoDensityRange | kAutoNegative));
    SetName(s->at(kNameDensityRange), "Automatic");
  } else {
    // Only these three bits are cleared; the other flag SetDefaultUISB stored survives.
    s->setS16(kAutoFlags, SInt16(s->s16(kAutoFlags) & ~(kAutoDensityRange | kAutoRecompute | kAutoNegative)));
    SetName(s->at(kNameDensityRange), "Full Range");
  }
  SInt16 result = 0;
  const ServiceHooks& hooks = Hooks();
  FSSpec folder{};
  if (hooks.CMSM_GetSystemProfilesFolder && hooks.CMSM_GetSystemProfilesFolder(&folder) == 1 &&
      hooks.CMSM_GetDefaultScannerFileName) {
    // The hook numbers materials from 1, so 0 to 2 go in as 1 to 3. It writes the file name into
    // the folder's own spec, which then serves as the profile's spec.
    result = hooks.CMSM_GetDefaultScannerFileName(model, SInt16(material + 1), 1, folder.name);
    if (folder.name[0] != 0) s->setFSSpec(kScannerProfile, folder);
  }
  // Both hooks are needed, since one supplies the other's last argument. They run last, on a block
  // that already holds its defaults.
  if (hooks.UF_SetASESettings2Job && hooks.UF_GetASEDefaultAutoLevel)
    hooks.UF_SetASESettings2Job(s, model, material, hooks.UF_GetASEDefaultAutoLevel(model, material));
  return result;
}

SInt16 GetDefaultUIPB(UIPB* p) {
  using namespace uipb;
  if (!p) return kNullUIPBErr;
  // The one value read from the old contents, so the caller must pass a block whose material word
  // is meaningful. It has to be saved before the clear and is used to put the scanner's material
  // back.
  const SInt16 remembered = p->s16(kMaterial);
  std::memset(p->bytes, 0, kUIPBSize);
  // The uisb and uipb names are both visible here, so a constant that exists in both must be
  // qualified or the lookup is ambiguous.
  p->setS16(uipb::kSize, SInt16(kUIPBSize));
  p->setS32(uipb::kVersion, kUIPBVersion);
  p->setS16(kModelCode, -1);
  for (int i = 0; i < 3; ++i) p->setS16(kWindowShown + 2 * i, 1);
  p->setS16(kPreviewMode, 1);
  // A starting value of 8.5 by 11 inches; below, a connected scanner can replace the frame of the
  // one material chosen there.
  p->setRect(UIPB::previewFrameAt(kMaterialReflective),
             LONGRECT{0, 0, CalcInterUnits(8.5, kUnitInch), CalcInterUnits(11, kUnitInch)});
  for (SInt16 m : {kMaterialPositive, kMaterialNegative}) p->setRect(UIPB::previewFrameAt(m), LONGRECT{-1, -1, -1, -1});
  p->set32(kPrefFlags, 0x20);
  struct Word {
    std::size_t offset;
    SInt16 value;
  };
  static constexpr Word kWords[] = {
      {kPrefWord104, 2},       {kPrefWord106, 3},       {kPrefWord112, 100},     {kPrefWord114, 1},
      {kPreviewTool, -1},      {kColorMeter, 16},       {kDropperSize, 3},       {kPrefWord124, 2},
      {kPrefWord126, 1},       {uipb::kPaletteMethod, 2}, {uipb::kDithering, 103}, {kScanQuality, 2},
      {kPrescanFlags, 3},      {kLampSetting, 1},       {kFilterPreview, 1},     {kFilterFlag2, 1},
      {kPrescanWords, 1},      {kSettingsExpanded, 1},  {kPreviewDisplay2, 1},   {kRulerButtons + 6, -1},
      {kRulerButtons + 8, -1}, {kRulerButtons + 10, -1},
  };
  for (const Word& w : kWords) p->setS16(w.offset, w.value);
  p->setS32(kResetWord, 236574);
  p->set16(kCMSFlags, 601);
  p->set32(kResetButtonWord, 0x1F039016);
  for (int i = 0; i < 3; ++i) p->set16(kSelectiveValues + 2 * i, 0x8000);
  p->setS32(kCalReminder, -1);
  p->set8(kCalInterval, 14);

  // White/black-point preferences, words 555 to 597.
  static constexpr UInt16 kWhiteBlack[] = {
      1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,     1,
      1,     0,     0,     0,     3277,  1966,  1966,  0,     0,     65535, 65535, 65535, 62258, 62258, 62258,
      65535, 65535, 0,     0,     0,     65535, 65535, 65535, 0,     1,     2,     1,     1};
  static_assert(std::size(kWhiteBlack) == 43);
  // The table index is offset by 555: entry 0 goes to word 555 and entry 42 to word 597.
  for (int i = 0; i < 43; ++i) p->set16(UIPB::whiteBlackWordAt(555 + i), kWhiteBlack[i]);

  p->setS16(kLampTime, IsDualFrameModel(Scanner().GetCurrentModelCode()) ? 1800 : 900);
  if (Handle h = GetResource(FourCC("clSp"), 16600)) {
    // The size is checked first because two big-endian bytes are read. Without the resource the
    // mode stays zero.
    if (GetHandleSize(h) >= 2) p->setS16(kAutoCorrectionMode, be::GetS16(*h));
    ReleaseResource(h);
  }

  if (Scanner().IsScanner() == 1) {
    UInt16 materials = 0;
    ScannerOffers(kCapMaterial, &materials);
    // Bit 0 of the capability means reflective; without it, or with no materials reported,
    // positive is chosen.
    const SInt16 material = (materials & 1) ? kMaterialReflective : kMaterialPositive;
    p->setS16(kMaterial, material);
    // The scanner is switched to the chosen material around the preview-frame query, then set back
    // to the material the block held on entry.
    Scanner().SEMSetMaterial(3, material);
    LONGRECT bed;
    if (GetDefaultPreviewFrame(&bed)) p->setRect(UIPB::previewFrameAt(material), bed);
    Scanner().SEMSetMaterial(3, remembered);

    FSSpec context{};
    if (CXMGetDefaultContext(nullptr, nullptr, &context, 0) == noErr) p->setFSSpec(kContext, context);

    SInt16 vRefNum = 0;
    SInt32 dirID = 0;
    FSSpec scratch{};
    // With no name given, FSMakeFSSpec describes the directory dirID itself.
    if (SJFMGetUserWorkFolder(&vRefNum, &dirID, kCreateFolder) == noErr &&
        FSMakeFSSpec(vRefNum, dirID, nullptr, &scratch) == noErr)
      p->setFSSpec(kScratchFolder, scratch);

    UInt16 lamp[3] = {};
    SInt16 ok = 0;
    if (ScannerOffers(kCapLamp, lamp)) {
      Scanner().SEGetDefault(kCapLamp, 0, lamp, &ok);
      p->set16(kLampSetting, lamp[0]);
      p->set16(kLampTime, lamp[1]);
    } else {
      // Overrides the 1 from the word table; the lamp time keeps its model default of 1800 or 900.
      p->setS16(kLampSetting, 0);
    }
    if (ScannerOffers(kCapLampExtra, lamp)) {
      Scanner().SEGetDefault(kCapLampExtra, 0, lamp, &ok);
      p->set16(kCap131Word, lamp[2]);
    }
  }

  if (auto profiles = Hooks().CMSM_GetDefaultProfiles) {
    FSSpec rgb{}, cmyk{};
    profiles(&rgb, &cmyk, nullptr);
    p->setFSSpec(kRGBProfile, rgb);
    p->setFSSpec(kCMYKProfile, cmyk);
  }
  return 1;
}

// Returns 1 only when the resource, the folder and the plug-in spec are all obtained. The filter
// name is stored before those checks, so it changes even when the resource is absent.
SInt16 setUpDefaultFilter(UISB* s) {
  if (!s) return 0;
  Str255 filter, setting;
  GetIndString(filter, 16350, 1);
  // Cut to 63 characters, so at most 64 bytes are copied with the length byte.
  filter[0] = std::min<UInt8>(filter[0], 63);
  std::memcpy(s->at(kFilterName), filter, size_t(filter[0]) + 1);
  Handle data = GetResource(FourCC("dFlt"), 16350);
  if (!data) return 0;
  // Once detached, the handle no longer belongs to the resource file: it must be disposed on
  // failure or handed to the settings block.
  DetachResource(data);
  FSSpec folder{}, plugin{};
  // The calls run left to right, and each works from the folder spec the one before it left; the
  // first failure ends the chain.
  const bool present = SJFMGetKorvessaFolder(&folder, 0) == 1 &&
                       MakeUIStringChildSpec(folder.vRefNum, folder.parID, kUIStrFilterFolder, &folder) == noErr &&
                       SJFMMakeDirFSSp(&folder) == noErr &&
                       MakeChildSpec(folder.vRefNum, folder.parID, filter, &plugin) == noErr;
  if (!present) {
    DisposeHandle(data);
    return 0;
  }
  GetIndString(setting, 16350, 2);
  if (setting[0] != 0) {
    setting[0] = std::min<UInt8>(setting[0], kStr31Size - 1);
    std::memcpy(s->at(kNameFilter), setting, size_t(setting[0]) + 1);
  }
  // The old filter settings belong to the block and would be lost.
  if (Handle old = s->blockHandle(kBlockFilterSettings)) DisposeHandle(old);
  // From here the settings block owns the handle, so it must not be disposed here.
  s->setBlock(kBlockFilterSettings, data, SInt32(GetHandleSize(data)));
  return 1;
}
