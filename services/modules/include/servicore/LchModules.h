// SPDX-License-Identifier: GPL-3.0-or-later
// Modules of the LCH sequences, which work on lightness, chroma and hue
// (pixel format 9):
//   LABLCHConvertModule        ('lchc') Lab to LCH or back (init flags 1, 2)
//   LCHColorCorrModule         ('lccc') removes or applies a colour cast
//   NegativeLCHColorCorrModule ('nlcc') removes a negative's colour cast,
//                              measured per strip by a callback when one is set
//   LCHSelColorModule          ('lslc') selective colour, up to eight sets
// and the lookup-table modules of those sequences ('SqIP' 129):
//   LutModuleLCHGRD    ('lgrd') gradation on lightness (table type 2)
//   LutModuleNEGLCHGRD ('nlgd') the negative gradation curve (table type 2)
//   LutModuleLCHSAT    ('lsat') saturation curve on chroma (table type 4)
//   LutModuleLCHWBP    ('lwbp') white and black points (table type 1)
// The Lab/LCH conversion tables are borrowed from the process-wide cache
// (LchBuffers.h) for a run and never freed by a module.
#pragma once

#include <servicore/LutModules.h>
#include <servicore/UISB.h>

#include <pixelmill/CurveTables.h>
#include <pixelmill/LchTypes.h>
#include <pixelmill/SelectiveColor.h>

enum : ModuleType {
  kLabLchConvertModuleType = FourCC("lchc"),
  kLchColorCorrModuleType = FourCC("lccc"),
  kNegLchColorCorrModuleType = FourCC("nlcc"),
  kLchSelColorModuleType = FourCC("lslc"),
  kLchGradationModuleType = FourCC("lgrd"),
  kNegLchGradationModuleType = FourCC("nlgd"),
  kLchSaturationModuleType = FourCC("lsat"),
  kLchWhiteBlackModuleType = FourCC("lwbp"),
};

// The two conversion tables of one sample depth, borrowed from the cache.
class LchConversionTables {
 public:
  // Store the size the depth needs; 1.
  SInt16 allocate_LCH2LAB_Buffer(UInt16 bits);
  SInt16 allocate_LAB2LCH_Buffer(UInt16 bits);
  // Fetch the table when the cache's size is the stored one: 1, or memFullErr
  // when the cache cannot build it; 0 when the sizes differ.
  SInt16 prepare_LCH2LAB_Buffer(UInt16 bits);
  SInt16 prepare_LAB2LCH_Buffer(UInt16 bits);
  // The tables stay the cache's; the module forgets the one of that
  // direction, so nothing of a finished job is used again.
  void dispose_LAB2LCH_Buffer();
  void dispose_LCH2LAB_Buffer();
  const void* lch2lab() const { return fLch2Lab ? *fLch2Lab : nullptr; }
  const void* lab2lch() const { return fLab2Lch ? *fLab2Lch : nullptr; }
  char** lch2labHandle() const { return fLch2Lab; }
  char** lab2lchHandle() const { return fLab2Lch; }

 private:
  UInt32 fLch2LabSize = 0;
  char** fLch2Lab = nullptr;
  UInt32 fLab2LchSize = 0;
  char** fLab2Lch = nullptr;
};

// Locks the borrowed tables for a strip and gives them back in the state
// they had.
class LockedLchTables {
 public:
  explicit LockedLchTables(const LchConversionTables& tables);
  ~LockedLchTables();
  LockedLchTables(const LockedLchTables&) = delete;
  LockedLchTables& operator=(const LockedLchTables&) = delete;

 private:
  char** fHandles[2];
  SignedByte fStates[2] = {};
};

// ---- Transfer modules --------------------------------------------------------------

class TransferModuleLCH : public TransferModule {
 public:
  TransferModuleLCH(const ModuleDesc* entry, KVsaNode** node, UInt32 weight);
  // Borrows the tables the module needs when it is enabled.
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  virtual bool LCH2LABConversionBufferNeeded() { return false; }
  virtual bool LAB2LCHConversionBufferNeeded() { return false; }

  UInt16 bitsPerSample() const { return fBits; }
  const LchConversionTables& tables() const { return fTables; }

 protected:
  LchConversionTables fTables;
  UInt16 fBits = 0;
};

class LABLCHConvertModule : public TransferModuleLCH {
 public:
  enum : UInt32 { kLabToLch = 1, kLchToLab = 2 };
  LABLCHConvertModule(const ModuleDesc* entry, KVsaNode** node);
  // Checks the job's image type against the direction and asks the modules
  // upstream for the other colour space; -21609 on a mismatch.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return (fStateFlags & kEnabled) != 0; }
  SInt16 doProcessing(SSEQPacket* p) override;
  bool LCH2LABConversionBufferNeeded() override { return (fInitFlags & 0xFF) == kLchToLab; }
  bool LAB2LCHConversionBufferNeeded() override { return (fInitFlags & 0xFF) == kLabToLch; }
};

class LCHColorCorrModule : public TransferModuleLCH {
 public:
  LCHColorCorrModule(const ModuleDesc* entry, KVsaNode** node);
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool LCH2LABConversionBufferNeeded() override { return isModuleEnable(); }
  bool LAB2LCHConversionBufferNeeded() override { return isModuleEnable(); }
  // Reads the cast from the settings.
  virtual void resetParameters();
  virtual bool isTheAutoFlagOn() const;
  virtual void doColorCastCallback(SSEQPacket* p) { (void)p; }

  SInt16 mode() const { return fMode; }
  LCHColor cast() const { return fCast; }

 protected:
  SInt16 fMode = 0;  // 0 removes the cast, 1 applies it
  LCHColor fCast{};
  LCHFromTo fShift{};
};

class NegativeLCHColorCorrModule : public LCHColorCorrModule {
 public:
  NegativeLCHColorCorrModule(const ModuleDesc* entry, KVsaNode** node);
  bool isModuleEnable() override;
  void resetParameters() override;
  bool isTheAutoFlagOn() const override;
  // Lets the callback measure the strip's cast into the settings, then
  // takes it, so the strip loses its own cast.
  void doColorCastCallback(SSEQPacket* p) override;
};

class LCHSelColorModule : public TransferModuleLCH {
 public:
  static constexpr int kMaxSets = 8;
  LCHSelColorModule(const ModuleDesc* entry, KVsaNode** node);
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return (fStateFlags & kEnabled) && fCount > 0; }
  SInt16 doProcessing(SSEQPacket* p) override;

  UInt16 setCount() const { return fCount; }
  const LCHRange& range(int k) const { return fRanges[k]; }
  const LCHFromTo& shift(int k) const { return fShifts[k]; }

 private:
  UInt16 fCount = 0;
  LCHFromTo fShifts[kMaxSets]{};
  LCHRange fRanges[kMaxSets]{};
  SC_MapColor fOptions{};
};

// ---- Lookup-table modules ----------------------------------------------------------

class LutModuleLCHBase : public LutModuleBase {
 public:
  LutModuleLCHBase(const ModuleDesc* entry, KVsaNode** node);
  // Sizes the tables for grey, RGB and LCH layouts; -21608 for others.
  SInt16 setLutInfo() override;
  SInt16 doLutMerging(LUT* dst, SInt16 flags, LUT* first, LUT* second) override;
  UInt16 bitsPerSample() const { return fBits; }
  // Only a module that applies its table as it stands takes part in merging.
  SSEQPacket* doPreModuleLUT(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 getForwardLut(LUT* query, GetLutStruct* answer) override;

 protected:
  // True when the table is applied to every channel as it stands, so that a
  // merged table does what the two modules would do one after the other.
  virtual bool appliesWholeTable() const { return false; }

  LchConversionTables fTables;
  UInt16 fBits = 0;
};

// Rebuilds its tables before each strip while the job's automatic update
// for the module is on and the settings changed.
class LutModuleAutoLCHBase : public LutModuleLCHBase {
 public:
  using LutModuleLCHBase::LutModuleLCHBase;
  SInt16 doPostContinue(SSEQPacket* p) override;
  virtual bool isAutoUpdateNeeded() const = 0;
};

class LutModuleLCHGRD : public LutModuleAutoLCHBase {
 public:
  enum : UInt32 { kGradationTable = 2 };
  LutModuleLCHGRD(const ModuleDesc* entry, KVsaNode** node);
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override;
  SInt16 saveLutData() override;
  bool isOneLutLinear(UInt32 type) override;
  bool lutDataChanged(UInt32 types) override;
  SInt16 doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut) override;
  bool isAutoUpdateNeeded() const override;

 protected:
  bool appliesWholeTable() const override;
  // The members as the settings hold them now.
  struct Gradation {
    SInt16 mode = 0;
    UInt16 flags = 0;
    SInt16 gamma = 100;
    UPOINT curve[kMaxCurvePoints]{};
    UInt16 satLow = 0;
    UInt16 satHigh = 0;
    bool operator==(const Gradation&) const;
  };
  virtual Gradation currentGradation() const;

  Gradation fSaved;
};

class LutModuleNEGLCHGRD : public LutModuleLCHGRD {
 public:
  LutModuleNEGLCHGRD(const ModuleDesc* entry, KVsaNode** node);
  // Active only for negative film with the negative curve switched on.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return fActive && LutModuleLCHGRD::isModuleEnable(); }
  bool isOneLutLinear(UInt32) override { return false; }
  bool lutDataChanged(UInt32) override { return !fTablesValid || !fDataSaved; }
  bool isAutoUpdateNeeded() const override { return false; }

 protected:
  Gradation currentGradation() const override;

 private:
  bool fActive = false;
};

class LutModuleLCHSAT : public LutModuleLCHBase {
 public:
  enum : UInt32 { kSaturationTable = 4 };
  LutModuleLCHSAT(const ModuleDesc* entry, KVsaNode** node);
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override;
  SInt16 saveLutData() override;
  bool isOneLutLinear(UInt32 type) override;
  bool lutDataChanged(UInt32 types) override;
  SInt16 doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut) override;

 private:
  SInt16 fMode = 1;
  UPOINT fCurve[kMaxCurvePoints]{};
  UInt16 fOperation = 0;
};

class LutModuleLCHWBP : public LutModuleAutoLCHBase {
 public:
  enum : UInt32 { kWhiteBlackTable = 1 };
  LutModuleLCHWBP(const ModuleDesc* entry, KVsaNode** node);
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreFinish(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 lutDataToIPLut(UInt32 type, LUT* lut) override;
  SInt16 saveLutData() override;
  bool isOneLutLinear(UInt32 type) override;
  bool lutDataChanged(UInt32 types) override;
  SInt16 doLutApply(IMAGEBUF* src, IMAGEBUF* dst, LONGRECT* srcRect, LONGRECT* dstRect, LUT* lut) override;
  bool isAutoUpdateNeeded() const override;
  bool conversionBufferNeeded() const;
  const LchConversionTables& tables() const { return fTables; }

 protected:
  bool appliesWholeTable() const override { return !lchInput(); }

 private:
  struct Points {
    LCHColor shadow{0, 0, 0};
    LCHColor highlight{65535, 0, 0};
    UInt16 flags = 0;
    UInt16 outShadow = 0;
    UInt16 outHighlight = 65535;
    bool operator==(const Points&) const;
  };
  Points currentPoints() const;
  bool lchInput() const;

  Points fPoints;
};
