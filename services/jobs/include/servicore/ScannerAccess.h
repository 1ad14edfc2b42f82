// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner-engine calls the job services make, as one table of entries.
// The scanner-access layer installs its table when it starts; until then
// (and after ScannerAccessReset) the built-in table answers as a system
// with no scanner: IsScanner 0, model -1, nothing offered, SEMAdjustValue
// returns its value unchanged. Tests install scripted tables.
//
// Capability descriptions written to `out` (native values):
//   65 UInt16 depth word (0x80: 8 bits per channel offered)
//   66 UInt16 material word (bit 0 reflective)
//   69 ESCANFRAMECAP
//   85 UInt16 colour-mode word
//   99 UInt32 optical resolution
//   130, 131 offered or not
// Defaults (SEGetDefault): 67 UInt32 resolution; 130 two UInt16; 131 three
// UInt16.
#pragma once

#include <servicore/EngineInterface.h>  // ESCANFRAMECAP
#include <toolbox/MacTypes.h>

enum : SInt16 {
  kCapDepth = 65,
  kCapMaterial = 66,
  kCapResolution = 67,
  kCapFrame = 69,
  kCapColorMode = 85,
  kCapOpticalResolution = 99,
  kCapLamp = 130,
  kCapLampExtra = 131,
};

// Engine status values.
enum : SInt16 { kEngineOK = 1 };

struct ScannerAccess {
  SInt16 (*IsScanner)();
  SInt16 (*GetCurrentModelCode)();
  // name: length-prefixed, at least 64 bytes; the outputs may be null.
  void (*SEM2_GetCurrentScannerInfo)(unsigned char* name, SInt16* model, SInt16* a, SInt16* b);
  SInt16 (*SECapAvail)(SInt16 capability, UInt32 reserved, void* out, SInt16* offered);
  SInt16 (*SEGetDefault)(SInt16 capability, UInt32 reserved, void* out, SInt16* ok);
  UInt32 (*SEMAdjustValue)(SInt16 capability, UInt32 value);
  SInt16 (*SEMSetMaterial)(SInt16 kind, SInt16 material);
};

// The table in use; never null.
const ScannerAccess& Scanner();
// Installs a table (copied); null restores the built-in one.
void SetScannerAccess(const ScannerAccess* table);

// True when an engine is open and offers the capability; its description is
// then in `out`.
bool ScannerOffers(SInt16 capability, void* out);
