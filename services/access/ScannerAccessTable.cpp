// SPDX-License-Identifier: GPL-3.0-or-later
// The engine-backed table through which the job services reach the scanner
// (ScannerAccess.h): each entry answers from the engine call layer and the
// scanner list, copying only the bytes the table documents for a capability.
#include <servicore/ScannerAccess.h>
#include <servicore/ScannerCapabilities.h>

#include <cstring>

namespace {

// Bytes the table's callers expect for an answer, by capability and
// operation; 0 for anything it does not document.
std::size_t AnswerSize(SInt16 capability, SInt16 operation) {
  if (operation == kSEOpAvailable) {
    switch (capability) {
      case kCapDepth: case kCapMaterial: case kCapColorMode: return sizeof(UInt16);
      case kCapFrame: return sizeof(ESCANFRAMECAP);
      case kCapOpticalResolution: return sizeof(UInt32);
      default: return 0;
    }
  }
  switch (capability) {
    case kCapResolution: return sizeof(UInt32);
    case kCapLamp: return 2 * sizeof(UInt16);
    case kCapLampExtra: return 3 * sizeof(UInt16);
    default: return 0;
  }
}

// The engine writes into a record of our own, large enough for any answer.
SInt16 Ask(SInt16 capability, SInt16 operation, UInt32 value, void* out, SInt16* status) {
  alignas(std::uintptr_t) std::uint8_t answer[256] = {};
  SInt16 local = 0;
  SInt16* flag = status ? status : &local;
  const SInt16 result = SECall(capability, operation, value, SEData(answer), flag);
  if (out && *flag == kSEStatusOK) std::memcpy(out, answer, AnswerSize(capability, operation));
  return result;
}

SInt16 CapAvail(SInt16 capability, UInt32 value, void* out, SInt16* offered) {
  return Ask(capability, kSEOpAvailable, value, out, offered);
}
SInt16 GetDefault(SInt16 capability, UInt32 value, void* out, SInt16* ok) {
  return Ask(capability, kSEOpGetDefault, value, out, ok);
}
void Info(unsigned char* name, SInt16* model, SInt16* version, SInt16* id) {
  if (name) name[0] = 0;
  if (model) *model = -1;
  SEM2_GetCurrentScannerInfo(name, model, version, id);
}

constexpr ScannerAccess kEngineTable{IsScanner, GetCurrentModelCode, Info,          CapAvail,
                                     GetDefault, SEMAdjustValue,     SEMSetMaterial};

}  // namespace

void InstallScannerAccess() { SetScannerAccess(&kEngineTable); }
