// SPDX-License-Identifier: GPL-3.0-or-later
// DelayModule ('dlay'): passes strips unchanged but paces the sequence.
// From the resolution the pacing record 'GSdt' 128 names upwards, no strip
// is handed on before a set time per line has passed since initialisation;
// the progress bar advances in steps of 10 ticks while it waits.
#pragma once

#include <servicore/ModuleBases.h>

class DelayModule : public TransferModule {
 public:
  DelayModule(const ModuleDesc* entry, KVsaNode** node);
  ~DelayModule() override;

  void prepareEntry(SSEQPacket* packet, PreHandler* pre, PostHandler* forward, PostHandler* post) override;
  SSEQPacket* doPreInit(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreContinue(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SSEQPacket* doPreTerm(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  SInt16 doProcessing(SSEQPacket* p) override;
  bool isModuleEnable() override;

  double ticksPerLine() const { return fTicksPerLine; }

 private:
  // The pacing record is loaded, switched on, divides by no zero, and the
  // job's resolution reaches the record's lowest paced one.
  bool pacing() const;
  void releaseRecord();

  SInt16 fFirstContinue = 1;
  SInt16 fResolution = 0;
  UInt32 fStartTick = 0;
  SInt32 fLines = 0;
  double fTicksPerLine = 0;
  Handle fRecord = nullptr;
  SInt16 fPacingWeight = 10;
};
