// SPDX-License-Identifier: GPL-3.0-or-later
// The engine call layer: every request any part of the system makes of a
// scanner is one engine command (code, operation, value, data) packed into an
// ECDB and sent through the glue to the loaded engine's SE_main. Also the
// function-call translator that hides the two engine generations, and thin
// wrappers over the other glue selectors.
//
// Values and data are pointer-wide: many commands pass a record's address.
#pragma once

#include <servicore/EngineInterface.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

enum : SInt16 { kGlueUnusableErr = -32763 };

// Engine function calls of SEFncCall.
enum : SInt16 {
  kSEFncInfo = 0,
  kSEFncInfoAgain = 1,
  kSEFncOpenDevice = 2,
  kSEFncCloseDevice = 3,
  kSEFncDeviceInfo = 9,
  kSEFncFileSpec = 31,
};

// The engine information as the scanner list keeps it, whatever the
// engine's generation. Names are always terminated and the device count is
// never outside 0..kSEMaxDevices.
struct SEM2_SEJumboInfo {
  char name[32];
  UInt32 version;                     // hundredths
  SInt16 newInterface;                // 1 for a second-generation engine
  SInt16 infoWord;                    // first generation
  UInt16 scsiBitmap;                  // first generation: where the scanners are
  UInt16 occupiedScsi;                // input, first generation
  SInt16 busKind;                     // 255 for the first generation
  std::uintptr_t deviceInfo;          // input: EngineDeviceInfo* of the wanted device, or 0
  SInt16 deviceCount;
  SInt16 modelCode[kSEMaxDevices];
  std::uintptr_t deviceRef[kSEMaxDevices];
};

// Data of SEFncCall function 2.
struct SEOpenDeviceRecord {
  UInt16 scsiBitmap;          // first generation
  std::uintptr_t deviceRef;   // second generation
};

using SEIndicatorProc = SInt16 (*)(ECDB block, long refCon);

SInt16 SECall(SInt16 code, SInt16 op, std::uintptr_t value, std::uintptr_t data, SInt16* status);
// Whether a call's answer and status say the engine turned it away, another
// call being inside it: the command reached no scanner and its status was
// left as it was.
inline bool SETurnedAway(SInt16 result, SInt16 status) { return result == kSEErrBusy && status != kSEErrBusy; }
SInt16 SECapAvail(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);
SInt16 SEGet(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);
SInt16 SEGetDefault(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);
SInt16 SESet(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);
SInt16 SEIndex2Value(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);
SInt16 SEValue2Index(SInt16 code, std::uintptr_t value, std::uintptr_t data, SInt16* status);

// Function 0 and 1 fill a SEM2_SEJumboInfo at data; function 2 takes a
// SEOpenDeviceRecord. Function 0 must come before 1 and 2.
SInt16 SEFncCall(SInt16 function, std::uintptr_t value, std::uintptr_t data, SInt16* status);

SInt16 InitSEGlue();
void TermSEGlue();
SInt16 InitExpertMgr();
SInt16 TermExpertMgr();
// setIDBuffer: at least 32 bytes.
SInt16 IterateExpert(char* setIDBuffer);
SInt16 LoadExpert(const char* setID);
SInt16 UnloadExpert();
void ResetExpert();
// 1 after a device was opened, 0 after it was closed.
SInt16 IsScanner();
SInt16 SEM2_IsNewInterface();
void SEM2_SetIndicatorProc(SEIndicatorProc busy, SEIndicatorProc idle);

// Typed forms for callers that pass a record.
template <class T>
std::uintptr_t SEData(T* record) {
  return reinterpret_cast<std::uintptr_t>(record);
}
