// SPDX-License-Identifier: GPL-3.0-or-later
// UISB: the settings block of one scan job (3508 bytes, big-endian, layout
// version 6). The job database keeps one per job in a handle, scan
// sequences carry pointer clones, and job files store it as it lies, so
// every offset below is fixed.
//
// Channel orders: master, R, G, B for the RGB tools; the CMYK shadows and
// highlights run master, C, Y, M, K while the CMYK gammas and curves run
// master, C, M, Y, K.
#pragma once

#include <servicore/StoredRecord.h>

#include <toolbox/Memory.h>

constexpr Size kUISBSize = 3508;
constexpr SInt32 kUISBVersion = 6;

// Byte offsets of the fields. Lengths on the scan bed are internal units of
// 1/144000 inch; "4 x" fields hold master, R, G, B.
namespace uisb {
enum : std::size_t {
  kSize = 0,                 // s16, 3508
  kVersion = 4,              // s32, 6
  kImageType = 40,           // s16 'Imgt', 0-7 (see UISB2IPDepthFormat)
  kBitsPerChannel = 42,      // s16 'Dept'
  kOldResolution = 44,       // s16, resolution of an older layout
  kOutputResMode = 46,       // s16, low three bits: 2 x1.5, 3 x2, 4 percent in bits 3-15
  kScanFrame = 48,           // LONGRECT 'Scfm'
  kOutputWidth = 64,         // s32 'OWid'
  kOutputHeight = 68,        // s32 'OHei'
  kFrameLock = 72,           // s16: any bit keeps the aspect, 0x2 size changes scaling, 0x4 keeps size
  kMarked = 74,              // s16, marked for scanning
  kJobNumber = 76,           // s16
  kJobID = 80,               // u32, identifier of the owning job (run time)
  kExposureChannel = 84,     // s16, 1 R, 2 G, 3 B; 0 counts as 2
  kAutoFlags = 86,           // s16 'Adrf': bit 0 auto density range, bit 1 recompute, bit 2 negative
  kDMax = 88,                // 4 x u16 'gdmx' 'Rdmx' 'Gdmx' 'Bdmx'
  kDMin = 96,                // 4 x u16 'gdmn' 'Rdmn' 'Gdmn' 'Bdmn'
  kShadow = 104,             // 4 x u16 'Igsh' 'IRsh' 'IGsh' 'IBsh'
  kHighlight = 112,          // 4 x u16 'Ighi' 'IRhi' 'IGhi' 'IBhi'
  kBrightness = 120,         // s16 'Brgt'
  kContrast = 122,           // s16 'Cont'
  kCurveMethod = 124,        // s16 'Lmet'
  kCurveMethodValue = 126,   // s16
  kGamma = 128,              // 4 x u16 'ggma' 'Rgma' 'Ggma' 'Bgma'
  kCurveMaster = 136,        // curve 'glhd'
  kCurveRed = 264,           // curve 'Rlhd'
  kCurveGreen = 392,         // curve 'Glhd'
  kCurveBlue = 520,          // curve 'Blhd'
  kRadius = 648,             // u16 'Radi'
  kSaturation = 650,         // s16 'Satr'
  kAngle = 652,              // s16 'Angl'
  kDescreen = 654,           // s16 'Desc'
  kFilterExtra = 656,        // 4 bytes carried by 'Extf'
  kFilterSpec = 660,         // FSSpec 'Extf'
  kFilterVolume = 660,
  kFilterFolder = 662,
  kFilterName = 666,         // empty: no filter
  kDCRSwitch = 730,          // s16
  kNegFilmType = 732,        // s16, -1 none
  kRotation = 734,           // s16
  kMirror = 736,             // s16
  kHalftone = 738,           // s16
  kPaletteMethod = 740,      // s16
  kDithering = 742,          // s16, 100 + choice
  kThreshold = 744,          // s16 'Thrh'
  kCMYKShadow = 746,         // 5 x u16 'IAsh' 'ICsh' 'IYsh' 'IMsh' 'IKsh' (master, C, Y, M, K)
  kCMYKHighlight = 756,      // 5 x u16 'iAhi' 'IChi' 'IYhi' 'IMhi' 'IKhi' (master, C, Y, M, K)
  kCMYKGamma = 766,          // 5 x u16 'Agma' 'Cgma' 'Mgma' 'Ygma' 'Kgma' (master, C, M, Y, K)
  kCurveCMYKMaster = 776,    // curve 'Alhd'
  kCurveCyan = 904,          // curve 'Clhd'
  kCurveMagenta = 1032,      // curve 'Mlhd'
  kCurveYellow = 1160,       // curve 'Ylhd'
  kCurveBlack = 1288,        // curve 'Klhd'
  kLabShadow = 1416,         // u16 'ILsh'
  kLabHighlight = 1418,      // u16 'ILhi'
  kLabGamma = 1420,          // u16 'Lgma'
  kCurveLightness = 1422,    // curve 'Llhd'
  kNameDensityRange = 1550,  // Str31 names of the chosen stored settings
  kNameWhiteBlack = 1582,
  kNameToneCurve = 1614,
  kNameBrightness = 1646,
  kNameColorCorrection = 1678,
  kNameFilter = 1710,
  kNameDescreen = 1742,
  kExternalBlocks = 1904,    // 5 x (s32 size, u32 handle ID)
  kStandardSize = 2034,      // s16, 0/1 free, 2-10 standard page
  kProfileSetRef = 2036,     // u32, run time
  kScannerProfile = 2040,    // FSSpec
  kDensityExtra = 2110,      // 4 x s16
  kExposure = 2118,          // 4 x u16
  kResolution = 2128,        // u32 'Ores'
  kColorCorrectionMode = 2166,  // s16 'NccM'
  kLchWBAuto = 2168,         // u16 'AfWb'
  kLchShadowL = 2170,        // u16 'Ipsl'
  kLchHighlightL = 2172,     // u16 'Iphl'
  kLchShadowC = 2174,        // u16 'Asnc'
  kLchShadowH = 2176,        // u16 'Asnh'
  kLchHighlightC = 2178,     // u16 'Ahnc'
  kLchHighlightH = 2180,     // u16 'Ahnh'
  kLchPointFlags = 2182,     // u16 'Anfl'
  kLchShadowAutoValue = 2184,    // u16 'AsNp'
  kLchHighlightAutoValue = 2186, // u16 'AhNp'
  kLchWhiteAutoValue = 2188,     // u16 'AwCp'
  kLchBlackAutoValue = 2190,     // u16 'AbCp'
  kGradAuto = 2192,          // u16 'AfGd'
  kGradMode = 2194,          // u16 'Grme'
  kGradGamma = 2196,         // u16 'Ggmv'
  kCurveGradation = 2198,    // curve 'Grhd'
  kGradFlags = 2326,         // u16 'Grfl'
  kSatRangeLow = 2328,       // u16 'Gsrl'
  kSatRangeHigh = 2330,      // u16 'Gsrh'
  kCastAuto = 2332,          // u16 'AfCc'
  kCastMode = 2334,          // s16 'Clml'
  kCastLightness = 2336,     // u16 'Clcl'
  kCastChroma = 2338,        // u16 'Clcc'
  kCastHue = 2340,           // u16 'Clch'
  kSatAuto = 2342,           // u16 'AfSt'
  kSatMode = 2344,           // u16 'Same'
  kCurveSaturation = 2346,   // curve 'Sahd'
  kSatRange = 2474,          // u16 'Sarg'
  kSelCount = 2476,          // u16 'Scnc', sets in use
  kSelIndex = 2478,          // s16 'ScIx'
  kSelFlags = 2480,          // s16 'ScSf'
  kSelColor = 2482,          // 8 x s16 'Scc0'-'Scc7'
  kSelTriple1 = 2498,        // 8 x 3 x u16 'Sfl0' 'Sfc0' 'Sfh0' ...
  kSelTriple2 = 2546,        // 'Stl0' ...
  kSelTriple3 = 2594,        // 'Ssl0' ...
  kSelTriple4 = 2642,        // 'Sdl0' ...
  kNameLchWhiteBlack = 2690,
  kNameLchGradation = 2722,
  kNameLchCast = 2754,
  kNameLchSaturation = 2786,
  kNameSelective = 2818,
  kNameCategory = 2850,
  kOldResolution32 = 2884,   // s32
  kNegProfileRef = 2888,     // u32, run time
  kColorTemperature = 2894,  // s16, kelvin
  kDustRemoval = 2900,       // s16, above 0 turns on the frame engine's dust flag
  kRestoreAuto = 2902,       // u16
  kRestoreValues = 2904,     // 8 x s16
  kKeepNegProfile = 2920,    // s16
  kAutoCorrection = 2922,    // s16
  kNegAutoExposure = 2924,   // s16
  kNegExposure = 2928,       // 64-bit float
  kNamePreset = 2936,        // Str31
  kFilmBrand = 2968,         // 32 bytes, zero-terminated
  kFilmType = 3000,          // 32 bytes, zero-terminated
  kFilmSpeed = 3032,         // s16
  kSharpening = 3032,        // s16, the value the filter module hands sharpening filters
  kSampling = 3036,          // s32
  kNegCastAuto = 3040,       // u16
  kNegCast = 3042,           // 3 x s16
  kNegCurveOn = 3048,        // s16
  kCurveNegative = 3050,     // curve, five points by default
  kWhiteBlackAuto = 3178,    // u16
  kCurveAuto = 3180,         // u16
  kDefaultOnlyWords = 3182,  // 2 x s16
  kNegCastPoint = 3188,      // 2 x s32
  kSecondFrame = 3196,       // LONGRECT
};
// Bits of kAutoFlags.
enum : UInt16 {
  kAutoDensityRange = 0x1,  // the density range is set automatically
  kAutoRecompute = 0x2,     // and must be worked out again
  kAutoNegative = 0x4,      // by the negative film's rules
};
}  // namespace uisb

// A curve block: 32 points of two unsigned 16-bit values, output then input.
constexpr std::size_t kCurvePoints = 32;
constexpr std::size_t kCurveBlockSize = 4 * kCurvePoints;
constexpr std::size_t kStr31Size = 32;

// External blocks 0-4 hang off the record as (size, handle ID) pairs; block
// mask bit i (1 << i) selects block i.
enum : int {
  kBlockFilterSettings = 0,
  kBlockPalette = 3,
  kBlockThumbnail = 4,
  kExternalBlockCount = 5,
};
enum : UInt32 { kAllBlocksMask = 31, kBlocksButThumbnailMask = 15 };

struct UISB : StoredRecord<kUISBSize> {
  static constexpr std::size_t sizeAt(int block) { return uisb::kExternalBlocks + 8 * block; }
  static constexpr std::size_t handleAt(int block) { return uisb::kExternalBlocks + 8 * block + 4; }

  SInt32 blockSize(int block) const { return s32(sizeAt(block)); }
  UInt32 blockID(int block) const { return u32(handleAt(block)); }
  // The block's live handle; null for an empty slot or an ID whose handle
  // has been disposed.
  Handle blockHandle(int block) const {
    const UInt32 id = blockID(block);
    return id ? IDToHandle(id) : nullptr;
  }
  void setBlock(int block, Handle h, SInt32 size) {
    set32(handleAt(block), HandleToID(h));
    setS32(sizeAt(block), size);
  }
  void setBlockHandle(int block, Handle h) { set32(handleAt(block), HandleToID(h)); }
  void clearBlock(int block) { setBlock(block, nullptr, 0); }

  // After a change an automatic density range follows, the range is to be
  // worked out again; false, and nothing asked, when the range is set.
  bool askAutoRangeAgain() {
    const UInt16 flags = u16(uisb::kAutoFlags);
    if (!(flags & uisb::kAutoDensityRange)) return false;
    set16(uisb::kAutoFlags, UInt16(flags | uisb::kAutoRecompute));
    return true;
  }
};
static_assert(sizeof(UISB) == kUISBSize);

// The settings block a handle holds; null for a null or empty handle.
inline UISB* UISBFromHandle(Handle h) { return h && *h ? reinterpret_cast<UISB*>(*h) : nullptr; }
