// The callbacks every scanner engine receives with its information request,
// and the capability helpers: readiness polls, range fitting, scan source for
// a material, default exposures, buttons, power-down, focus, lookup-table
// size.
#pragma once

#include <servicore/EngineCalls.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/LongRectType.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

class ProgBase;

// ---- Engine callbacks ------------------------------------------------------
SInt16 InitSECallBacks();
SInt16 TermSECallBacks();
SInt16 GetSECallBacks(ECALLBACKS* out);
void SetSECallBacksPBarRef(ProgBase* bar);
ProgBase* GetSECallBacksPBarRef();

// ---- Capability helpers ---------------------------------------------------
using SETestProc = SInt16 (*)(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);

SInt16 Bitmap2Index(SInt16 bits);
SInt16 Index2Bitmap(SInt16 index);
UInt32 SEMAdjustValue(SInt16 code, UInt32 value);
UInt16 SEMGetScannerType();
SInt16 SEMTestFuncReady(long ticks, SETestProc test, SInt16 code, std::uintptr_t value, std::uintptr_t data);
SInt16 SEMTestSEReady(long ticks);
SInt16 SEMTestSEReadyOnScanner(long ticks, const SEM2_SCANNER* list, SInt16 index);
SInt16 SEMSetpMaterialDefExposure(SInt16 out[4]);
SInt16 SEMGetSEDefaultExp(SInt16 out[4]);
SInt16 SEMIsWhiteBackground(SInt16 record[4]);
SInt16 SEMSetAPD(SInt16 wait, SInt16 a, SInt16 b);
SInt16 SEMGetAPD(SInt16 wait, SInt16* a, SInt16* b);
SInt16 SEMSetGoButton(SInt16 wait, SInt16 state);
SInt16 SEMGetGoButton(SInt16 wait, SInt16* state);
SInt16 SEMSetFunctionButton(SInt16 wait, SInt16 value);
SInt16 SEMGetFunctionButton(SInt16 wait, SInt16* value);
SInt16 SEMCheckDCR(const UISB* uisb, const UIPB* uipb);
long SEMAdjustExpValue(long a, long b);
SInt16 SEMSetUpPreviewDCRExposure(const UISB* uisb, UIPB* uipb);
SInt16 SEMSetUpScanDCRExposure(const UISB* uisb, UIPB* uipb);
SInt16 SEMSetMaterial(SInt16 type, SInt16 material);
SInt16 SEMIsADFReady();
SInt16 SEMIsFlatbed();
SInt16 SEMIsTransmissive();
SInt16 SEMIsColorADF();
SInt16 SEMGetLutSize(const UISB* uisb, SInt16* entries, SInt16* bytes);
SInt16 SEMGetScannerAttached();
SInt16 SEMSetZp88Calibration(UInt32 value);
SInt16 SEMSetAutoFocus(SInt16 on, SInt16 a, SInt16 b, LONGRECT first, LONGRECT second);
SInt16 SEMGetMTFInfo(EMTFINFO* info);
SInt16 VSE_WriteCapabilityFile(FSSpec* spec);

// Installs the engine-backed table of ScannerAccess.h (done by SEM2_Init;
// SEM2_Term restores the built-in one).
void InstallScannerAccess();
