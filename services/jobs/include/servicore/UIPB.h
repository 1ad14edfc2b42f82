// SPDX-License-Identifier: GPL-3.0-or-later
// UIPB: the global parameter block (1808 bytes, big-endian, layout version
// 7): the user's preferences and the state that outlives one scan job. A
// preference file is this record written raw, so every offset is fixed.
#pragma once

#include <servicore/StoredRecord.h>

constexpr Size kUIPBSize = 1808;
constexpr SInt32 kUIPBVersion = 7;

// Materials as the UIPB and job files number them; the colour-management
// calls take these plus one.
enum : SInt16 { kMaterialReflective = 0, kMaterialPositive = 1, kMaterialNegative = 2 };

namespace uipb {
enum : std::size_t {
  kSize = 0,                // s16, 1808
  kVersion = 4,             // s32, 7
  kModelCode = 8,           // s16, -1 none
  kWindowShown = 10,        // 3 x s16
  kWindowPlaces = 16,       // 15 x s16
  kPreviewMode = 46,        // s16
  kPreviewFrames = 48,      // 3 x LONGRECT by material; left -1 means not set
  kPrefFlags = 100,         // u32
  kPrefWord104 = 104,
  kPrefWord106 = 106,
  kAuxLines = 108,
  kPrefWord112 = 112,
  kPrefWord114 = 114,
  kPreviewTool = 116,
  kColorMeter = 118,
  kDropperSize = 120,
  kToneChannel = 122,
  kPrefWord124 = 124,
  kPrefWord126 = 126,
  kInterpolationPref = 126, // s16, 1: scan at a resolution that suits the scanner and resample
  kPreviewEffect = 128,
  kInvertSetting = 128,     // s16, read by the invert and threshold modules
  kMaterial = 130,          // s16, current material
  kExposureInUse = 132,
  kEngineExposure = 134,    // 3 x s16
  kPaletteMethod = 140,     // s16, as UISB 740
  kDithering = 142,         // s16, as UISB 742
  kScanQuality = 152,
  kScanSetup = 156,
  kMediaCode = 168,
  kRulerUnit = 172,
  kPrescanFlags = 174,      // s16, bit 1 keeps prescans with their jobs
  kScanButtonWord = 176,
  kFrameToolWord = 178,
  kScratchFolder = 180,     // FSSpec
  kCurrentJob = 250,
  kResetWord = 252,         // s32
  kContext = 256,           // FSSpec, settings context in use
  kRGBProfile = 608,        // FSSpec
  kCMYKProfile = 678,       // FSSpec
  kCMSFlags = 818,          // u16
  kOutputFormat = 820,
  kGroupManager = 824,      // u32, run time; stored as 0
  kCurrentMedia = 832,      // s16
  kLampSetting = 834,       // s16, capability 130 word 1
  kLampTime = 836,          // s16, capability 130 word 2
  kCap131Word = 838,        // s16, capability 131 word 3
  kScanSetupWords = 848,
  kWarmUpWord = 856,
  kAutoCorrectionMode = 1082,  // s16, 'clSp' 16600 word 1
  kFilterPreview = 1084,
  kFilterFlag2 = 1086,
  kPrescanWords = 1088,     // 2 x s16
  kResetButtonWord = 1092,  // u32
  kSelectiveColorWord = 1096,  // u16, bit 15 kept clear while a readout runs
  kSelectiveValues = 1104,  // 3 x s16
  kWhiteBlackPrefs = 1110,  // 43 x u16, words 555 to 597
  kMarkerSearchArea = 1190,  // s16, where the white/black-point markers are looked for (1 or 2)
  kWBPanel = 1192,          // s16, white/black-point dialog panel 1-3
  kRulerButtons = 1196,     // 6 x s16
  kScannerControl = 1216,
  kCalibrationMode = 1218,
  kMultiSampling = 1232,    // u32
  kNoiseLevel = 1242,       // s16
  kCalReminder = 1276,      // s32
  kCalInterval = 1280,      // u8
  kSkippedCalibration = 1284,  // 2 x u32
  kSpecialFeatures = 1294,
  kSettingsExpanded = 1296,
  kFilmEditor = 1298,       // 3 x s16
  kNegWindow = 1304,        // 3 x s16
  kPreviewDisplay1 = 1310,
  kPreviewDisplay2 = 1312,
};
}  // namespace uipb

struct UIPB : StoredRecord<kUIPBSize> {
  // A material word outside 0-2 (a damaged file) reads the reflective frame.
  static constexpr std::size_t previewFrameAt(SInt16 material) {
    return uipb::kPreviewFrames + 16 * std::size_t(material >= 0 && material <= 2 ? material : 0);
  }
  // White/black-point preference word n (555 to 597).
  static constexpr std::size_t whiteBlackWordAt(int n) { return uipb::kWhiteBlackPrefs + 2 * (n - 555); }
};
static_assert(sizeof(UIPB) == kUIPBSize);
