// SPDX-License-Identifier: GPL-3.0-or-later
// The negative-film modules, which act only while the material is negative
// film (strips pass unchanged otherwise):
//   NegFilmProcessModule  ('ngFP') converts each strip through the job's film
//                         table and the colour processing at the job's colour
//                         temperature, has the modules upstream deliver RGB
//                         at the scanner's greatest depth, and brings the
//                         result to the job's depth and format
//   NegColorProcessModule ('ngCP') colour processing between the scanner's and
//                         the reference colour-process profiles at the job's
//                         colour temperature
#pragma once

#include <servicore/ModuleBases.h>

enum : ModuleType { kNegFilmProcessModuleType = FourCC("ngFP"), kNegColorProcessModuleType = FourCC("ngCP") };

class NegColorProcessModule : public TransferModule {
 public:
  NegColorProcessModule(const ModuleDesc* entry, KVsaNode** node);
  ~NegColorProcessModule() override;
  // Starts the colour processing for negative film, finishing the one held
  // from an earlier packet first; -21643 when it cannot start.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return fEnabled; }
  SInt16 doProcessing(SSEQPacket* p) override;
  Handle process() const { return fProcess; }

 private:
  void finishProcess();

  Handle fProcess = nullptr;  // CP_Start's record, owned
  bool fEnabled = false;
};

class NegFilmProcessModule : public TransferModule {
 public:
  NegFilmProcessModule(const ModuleDesc* entry, KVsaNode** node);
  ~NegFilmProcessModule() override;
  // Takes the job's film table and starts the colour processing at its
  // colour temperature; -21643 when that cannot start for a temperature other
  // than the neutral one.
  SSEQPacket* doPreScanParams(SSEQPacket* p, SSEQPacket* spare, SInt16& result) override;
  bool isModuleEnable() override { return fEnabled; }
  // Converts at the input's depth into the output buffer when the rows fit
  // there at the input's row bytes, else through a scratch block, processes
  // the colour there, and then reduces to the output's depth and format.
  SInt16 doProcessing(SSEQPacket* p) override;

 private:
  SInt16 reduce(const IMAGEBUF& converted, IMAGEBUF& output);
  void finishProcess();

  Handle fProfile = nullptr;  // the job's film table, not owned
  Handle fProcess = nullptr;  // CP_Start's record, owned
  bool fEnabled = false;
};
