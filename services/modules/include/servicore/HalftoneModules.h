// SPDX-License-Identifier: GPL-3.0-or-later
// Pixel modules that turn grey or colour lines into line art:
//   DiffusionModule ('dffs')  error diffusion with the Jarvis, Judice and
//                             Ninke kernel; the error rows carry from strip
//                             to strip
//   ThresholdModule ('tshl')  a fixed threshold at the job's level
// Each asks the modules before it for 8-bit grey when any of the low 24
// bits of its init flags is set, otherwise for 24-bit colour. The
// threshold inverts a negative's line art so that it comes out positive,
// unless its init flags carry kPositiveInput (a film module before it
// turned the negative positive already, as on the preview).
#pragma once

#include <servicore/ModuleBases.h>

#include <pixelmill/Diffusion.h>

// The framework's two diffusion kernels (Floyd and Steinberg; Jarvis, Judice
// and Ninke with a divisor of 45).
extern const DiffPattern diffPatColor;
extern const DiffPattern diffPatBW;

class DiffusionModule : public TransferModule {
 public:
  DiffusionModule(const ModuleDesc* entry, KVsaNode** node);
  ~DiffusionModule() override;

  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override { return true; }
  // Disposes the diffusion state after the last strip.
  SInt16 doPostFinish(SSEQPacket* p);

 private:
  SInt16 disposeState();

  DIFFHdl fState = nullptr;
  SInt16 fMode = 0;
  const DiffPattern* fKernel = nullptr;
};

class ThresholdModule : public TransferModule {
 public:
  static constexpr UInt32 kPositiveInput = 0x01000000;

  ThresholdModule(const ModuleDesc* entry, KVsaNode** node);

  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  // The job's threshold level and the preference's invert setting (turned
  // over for negative film).
  SSEQPacket* doPreStart(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override { return true; }

  SInt16 level() const { return fLevel; }
  SInt16 invert() const { return fInvert; }

 private:
  SInt16 fLevel = 128;
  SInt16 fInvert = 0;
  SInt16 fColourInput = 0;
};
