// SPDX-License-Identifier: GPL-3.0-or-later
// In-line pixel modules that apply one job or preference setting to every
// strip, each switched off (strips copied unchanged) while its setting is 0:
//   InvertModule ('invt')  inverts every sample (parameter block's invert setting)
//   MirrorModule ('mirr')  mirrors each line left to right (job's mirror flag)
//   SatModule    ('sat ')  changes colour saturation (job's saturation amount)
#pragma once

#include <servicore/ModuleBases.h>

class SettingModule : public TransferModule {
 public:
  // Where the setting lies: a 16-bit field of the job's settings block or of
  // the global parameter block.
  enum class Block { kJob, kGlobal };
  using InPlaceOp = SInt32 (*)(IMAGEBUF* buf, const LONGRECT* rect);

  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override;
  // Copies the strip into the downstream buffer (nothing when both are the
  // same rows), then runs the module's operation on the downstream strip,
  // unless the copy failed. -21614 without a downstream descriptor.
  SInt16 doProcessing(SSEQPacket* p) override;
  SInt16 setting() const { return fSetting; }

 protected:
  SettingModule(const ModuleDesc* entry, KVsaNode** node, UInt32 weight, Block block, std::size_t offset,
                InPlaceOp op);

  SInt16 fSetting = 0;

 private:
  Block fBlock;
  std::size_t fOffset;
  InPlaceOp fOp;
};

class InvertModule : public SettingModule {
 public:
  InvertModule(const ModuleDesc* entry, KVsaNode** node);
};

class MirrorModule : public SettingModule {
 public:
  MirrorModule(const ModuleDesc* entry, KVsaNode** node);
};

// Reads the input strip and writes the output strip: no copy.
class SatModule : public SettingModule {
 public:
  SatModule(const ModuleDesc* entry, KVsaNode** node);
  SInt16 doProcessing(SSEQPacket* p) override;
};
