// SPDX-License-Identifier: GPL-3.0-or-later
// The scriptable module of FakeFileModule.h.
#include "FakeFileModule.h"

#include <servicore/IEFMBlocks.h>

#include <toolbox/Memory.h>

#include <cstring>

extern "C" {

// Plays a file module for the host's tests: both exported entries pass through one function that
// notes the call in this global record, then answers from the script held in the same record. A
// test writes the script before a host call and reads the notes after it. Nothing here resets the
// record, so the call count runs on from one call to the next.
__attribute__((visibility("default"))) FakeFileModuleState gFakeFileModule = {};

static void Entry(SInt16 selector, UInt8* block, Handle* data, SInt16* result, bool isExport) {
  FakeFileModuleState& s = gFakeFileModule;
  // Calls past the 32nd are still counted, but their selectors are not kept.
  if (s.calls < 32) s.selectors[s.calls] = selector;
  ++s.calls;
  s.incomingResult = *result;
  s.hadData = *data != nullptr;
  // Copied before any answer is written, so a test reads what the host handed over and not the
  // module's own changes.
  std::memcpy(s.block, block, isExport ? iefm_export::kBytes : iefm_import::kBytes);
  if (selector == kIEFMExportPrepare || selector == kIEFMImportPrepare) {
    if (!*data) *data = NewHandleClear(148);
    be::Put16(block + 2, UInt16(s.version));
  }
  if (selector == kIEFMExportImageInfo) be::Put16(block + iefm_export::kOptions, s.options);
  // The size has to be taken during the call, while the handle exists; without a profile the
  // earlier value stays.
  if (selector == kIEFMExportStart)
    if (Handle h = IDToHandle(be::Get32(block + iefm_export::kProfileData))) s.profileBytes = UInt32(GetHandleSize(h));
  if (selector == kIEFMImportImageInfo) {
    const std::size_t at[8] = {iefm_import::kWidth, iefm_import::kHeight, iefm_import::kMode,
                               iefm_import::kBitsPerPixel, iefm_import::kHRes, iefm_import::kVRes,
                               iefm_import::kRowBytes, iefm_import::kPaletteCount};
    for (int i = 0; i < 8; ++i) {
      // Mode, bits and palette count are 16-bit fields; a long written there would spill into the
      // two bytes after them.
      const bool word = i == 2 || i == 3 || i == 7;
      if (word) be::Put16(block + at[i], UInt16(s.imageInfo[i]));
      else be::Put32(block + at[i], UInt32(s.imageInfo[i]));
    }
  }
  if ((selector == kIEFMExportContinue || selector == kIEFMImportContinue) && s.bandAnswer[2] != 0) {
    const std::size_t at = isExport ? iefm_export::kBand : iefm_import::kBand;
    for (int i = 0; i < 4; ++i) be::Put32(block + at + 4 * i, UInt32(s.bandAnswer[i]));
  }
  if (!s.keepResult) *result = s.result;
}

__attribute__((visibility("default"))) void ExpEntryPoint(SInt16 selector, UInt8* block, Handle* data,
                                                          SInt16* result) {
  Entry(selector, block, data, result, true);
}

__attribute__((visibility("default"))) void ImpEntryPoint(SInt16 selector, UInt8* block, Handle* data,
                                                          SInt16* result) {
  Entry(selector, block, data, result, false);
}

}  // extern "C"
