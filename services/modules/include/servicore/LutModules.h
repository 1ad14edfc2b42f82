// SPDX-License-Identifier: GPL-3.0-or-later
// Lookup-table modules: modules that change pixel values through one
// composite table per channel, built from a list of elementary tables (the
// 'SqIP' sequence names their order, the init flags choose the active ones)
// and rebuilt only when the settings they came from change.
//   LutModuleBase    sizing, composition, change tracking, application
//   LutModuleNative  ('lut ') the tone tables of the native sequences
//   LutModuleACR     ('acrl') the same with automatic colour restoration
#pragma once

#include <servicore/ModuleBases.h>

#include <pixelmill/CurveTables.h>
#include <pixelmill/Lut.h>

enum : ModuleType { kLutModuleType = FourCC("lut "), kLutModuleACRType = FourCC("acrl") };

// The answer of a table request (kObjModuleLUT): a module's composite table
// and the change count that goes with it.
struct GetLutStruct {
  LUTHdl table;
  SInt16 count;
};

// The 'SqIP' record in host order: table-type masks in composition order.
struct LutSequence {
  SInt32 count;  // only the low 16 bits count
  UInt32 masks[1];
};

class LutModuleBase : public TransferModule {
 public:
  static constexpr ResType kLutSequenceType = FourCC("SqIP");
  // State flags of this family.
  static constexpr UInt32 kCutOut = 1u << 16;
  static constexpr UInt32 kNeighbourDisabled = 1u << 18;
  static constexpr UInt32 kTableLent = 1u << 19;
  // Init-flag bits the base reads.
  static constexpr UInt32 kMergeForward = 1u << 0;
  static constexpr UInt32 kAskMaxDepth = 1u << 15;
  static constexpr UInt32 kFetchForward = 1u << 17;

  LutModuleBase(const ModuleDesc* entry, KVsaNode** node, SInt16 sequenceId);
  ~LutModuleBase() override;

  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Adds the scratch memory table composition needs to both totals of the
  // request (two Size words).
  virtual SSEQPacket* doPreWorkBufferReq(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  virtual SSEQPacket* doPreAreLutsLinear(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  SSEQPacket* doPreBufferInfo(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreEnable(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreBypassBuffer(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreModuleLUT(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // While cut out of the data path these do nothing and answer 0.
  SInt16 doPostImageInfo(SSEQPacket* p) override;
  SInt16 doPostBufferInfo(SSEQPacket* p) override;
  SInt16 doPostStart(SSEQPacket* p) override;
  SInt16 doPostContinue(SSEQPacket* p) override;
  // Enables again the neighbour this module disabled when it took its table.
  virtual SInt16 doPostFinish(SSEQPacket* p);
  // Works when enabled and it changes the width, has a table that is not the
  // identity, or applies a neighbour's table merged into its own.
  bool isModuleEnable() override;
  SInt16 doProcessing(SSEQPacket* p) override;

  // ---- Family operations (1 success, 0 nothing to do, negative failure) ----
  // Sets entries, widths and channel flags from the input and output images.
  virtual SInt16 setLutInfo() = 0;
  // Builds the elementary table of `type` into `lut` (its shape, our channels).
  virtual SInt16 lutDataToIPLut(UInt32 type, LUT* lut) = 0;
  // Copies what the active tables are built from; sets data saved.
  virtual SInt16 saveLutData() = 0;
  virtual bool isOneLutLinear(UInt32 type) = 0;
  // True when the tables are not valid or the saved data of `types` changed.
  virtual bool lutDataChanged(UInt32 types) = 0;
  virtual SInt16 doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut);
  // dst[i] = second[first[i]] for the channels of `flags`.
  virtual SInt16 doLutMerging(LUT* dst, SInt16 flags, LUT* first, LUT* second);

  SInt16 allocateLut(SInt16 channels, SInt32 entries, SInt16 width);
  SInt16 calcNumberOfLuts(const LutSequence* seq);
  SInt16 calcNumberOfLutChannels() const;
  SInt16 calcLuts();
  void disposeLut();
  // True when the `size` x `count` bytes at a and b are equal (nothing to
  // compare for a size or count of 0 or less).
  static bool compareBlock(const void* a, const void* b, SInt16 size, long count);
  bool areAllLutsLinear();
  SInt16 recoverLutIfPurged(bool recalculate);
  // Composes the forward table into this module's table (applied after it).
  SInt16 mergeInForwardLut();
  // Asks the downstream module for its table format (`query`) or its table
  // (`answer`); a table that fits is taken and its module disabled.
  virtual SInt16 getForwardLut(LUT* query, GetLutStruct* answer);

  // ---- State (read by tests) ----
  LUTHdl table() const { return fTable; }
  SInt32 entries() const { return fEntries; }
  SInt16 inputWidth() const { return fInWidth; }
  SInt16 outputWidth() const { return fOutWidth; }
  SInt16 channelFlags() const { return fChannels; }
  bool tablesValid() const { return fTablesValid; }
  SInt16 changeCount() const { return fChangeCount; }
  LUTHdl forwardTable() const { return fForwardTable; }

 protected:
  // A table shaped like `shape` from application memory, else temporary.
  static LUTHdl newScratch(SInt16 channels, SInt32 entries, SInt16 width);
  SInt16 doCalcLuts(LUT* dst, LUT* work, SInt16 n, SInt16 count, const UInt32* masks);
  void markPurgeable();
  // The sequence resource converted to host order, or null.
  Handle loadSequence() const;
  // Enabled with a table of its own that does work (the forward table aside).
  bool worksOnItsOwn();
  // The upstream neighbour writes into `desc` from now on.
  SInt16 redirectUpstream(XactionDescHdl desc);
  // Sends `p` to the identity of the next module in `direction`; 0 when none.
  SInt16 sendToNeighbour(SSEQPacket* p, SInt32 direction);

  SInt16 fImageType = -1;
  SInt16 fSampleDepth = 0;
  SInt32 fEntries = 0;
  SInt16 fInWidth = 0;
  SInt16 fOutWidth = 0;
  SInt16 fChannels = 0;
  bool fTablesValid = false;
  LUTHdl fForwardTable = nullptr;  // the downstream module's, lent to us
  SInt16 fForwardCount = 0;
  LUTHdl fTable = nullptr;
  SInt16 fChangeCount = 0;
  bool fDataSaved = false;
  SInt16 fSeenForwardCount = 0;
  SInt16 fSequenceId;
  SInt16 fMaterial = -1;
};

class LutModuleNative : public LutModuleBase {
 public:
  // Table types (init-flag bits and 'SqIP' masks).
  enum : UInt32 {
    kDensityRangeTable = 1,
    kFilmGammaTable = 2,
    kColorCorrectionTable = 4,
    kContrastTable = 8,
    kBrightnessTable = 16,
    kChannelLevelsTable = 32,
    kMasterLevelsTable = 64,
    kChannelCurvesTable = 128,
    kMasterCurveTable = 256,
    kExposureTable = 512,
    kFilmGammaTable2 = 1024,
  };
  static constexpr SInt16 kUnsetMark = -999;

  LutModuleNative(const ModuleDesc* entry, KVsaNode** node);
  void prepareEntry(SSEQPacket* p, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // Sub-code 38: the low byte of the first short switches noise removal.
  virtual SSEQPacket* doPreNoiseRemovalParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result);
  // Rebuilds curves an automatic function changed before the band passes.
  SInt16 doProcessing(SSEQPacket* p) override;
  SInt16 setLutInfo() override;
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override;
  SInt16 saveLutData() override;
  bool isOneLutLinear(UInt32 type) override;
  bool lutDataChanged(UInt32 types) override;

  // Levels, gamma and curves: entries read from the settings (master, then
  // the channels), by the input's pixel format.
  SInt16 getNumDataChannels() const;
  SInt16 getLutClipType() const;
  static SInt16 channelNumToIPChannelFlag(SInt16 index) { return SInt16(1 << (index - 1)); }
  std::size_t uisbToLUTInputShadowPtr(SInt16 index) const;
  std::size_t uisbToLUTInputHighlightsPtr(SInt16 index) const;
  std::size_t uisbToLUTGammaValue(SInt16 index) const;
  std::size_t uisbToLUTCurveHandle(SInt16 index) const;
  UInt16 uisbToLUTOutputShadowValue(SInt16 index) const;
  UInt16 uisbToLUTOutputHighlightsValue(SInt16 index) const;
  // The exposure corrections belong to the film marks of the settings.
  bool isDCRParamsInited() const;
  SInt16 lutInitDCRParams(SInt16 outputWidth);
  virtual bool isAutoUpdateNeeded() const;

  // ---- Saved data (read by tests) ----
  const SInt16* exposure() const { return fExposure; }
  bool noiseRemoval() const { return fNoiseRemoval; }

  // Five entries (0 master, 1 to 4 the channels) of tone levels.
  struct Levels {
    UInt16 inShadow[5];
    UInt16 inHighlight[5];
    SInt16 midtone[5];
    UInt16 outShadow[5];
    UInt16 outHighlight[5];
    SInt16 clip;
    bool operator==(const Levels&) const = default;
  };

 protected:
  // The film marks of the settings: DCR switch, material, negative film.
  struct FilmMarks {
    SInt16 dcr = kUnsetMark, material = kUnsetMark, film = kUnsetMark;
    bool operator==(const FilmMarks&) const = default;
  };
  FilmMarks currentFilmMarks() const;
  bool isInputCMYK() const;
  bool isInputLab() const;
  SInt16 inputBits() const;
  // The levels of the settings with input levels at `shadows`/`highlights`
  // (null: the format's own places).
  Levels currentLevels(std::size_t shadows, std::size_t highlights) const;
  bool levelsAreIdentity(const Levels& l, SInt16 from, SInt16 to) const;
  SInt16 levelsToLut(const Levels& l, bool master, LUT* lut) const;
  SInt16 currentHue() const;
  void readCurves(SInt16 gamma[5], UPOINT curves[5][32]) const;

  UInt16 fStrength = 0;
  SInt16 fHue = 0;
  SInt16 fBrightness = 0;
  SInt16 fContrast = 0;
  SInt16 fExposure[3] = {};
  UInt16 fDensity[8] = {};  // shadows master, R, G, B; highlights master, R, G, B
  Levels fLevels{};
  FilmMarks fFilmMarks;
  SInt16 fCurveMode = 0;
  SInt16 fGamma[5] = {};
  UPOINT fCurves[5][32] = {};
  bool fNoiseRemoval = false;
};

// ('acrl') The colour-restoration variant: its per-channel levels come from
// the restoration fields, which the callback installed through kObjCallBacks
// recomputes from each band while automatic restoration is on.
class LutModuleACR : public LutModuleNative {
 public:
  LutModuleACR(const ModuleDesc* entry, KVsaNode** node) : LutModuleNative(entry, node) {}
  SInt16 doProcessing(SSEQPacket* p) override;
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override;
  SInt16 saveLutData() override;
  bool isOneLutLinear(UInt32 type) override;
  bool lutDataChanged(UInt32 types) override;
  bool isAutoUpdateNeeded() const override;
  static std::size_t uisbToLUTInputACRShadowPtr(SInt16 index);
  static std::size_t uisbToLUTInputACRHighlightsPtr(SInt16 index);

 protected:
  Levels fRestore{};
};
