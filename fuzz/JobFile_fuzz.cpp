// SPDX-License-Identifier: GPL-3.0-or-later
// A job's settings file and a preference file as they come from disk: the
// settings block read back with its external blocks (every size the file
// declares checked against what it holds), the preview description, and
// the same bytes read as a preference file into a parameter block whose
// run-time words must survive.

#include <servicore/Contexts.h>
#include <servicore/JobFiles.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/SettingsFiles.h>

#include "FuzzSupport.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput("job.rsj", data, size);
  FSSpec file{};
  if (PathToFSSpec(path.c_str(), &file) != noErr) fuzz::Broken("no FSSpec for the input");

  gWFMRef = WFMNew();
  if (WFMOpenFSSPWorkingFile(gWFMRef, &file, 1, 0, 0) == noErr) {
    UISB* block = NewUISBPtrClear();
    if (block && NSJReadSJUSBSetting(&file, block) == noErr) {
      SInt32 total = 0;
      if (readExternalBlocks(&total, block) == noErr) {
        if (total != getExtlBlockSize(block)) fuzz::Broken("external blocks and their sizes differ");
        DisposeUISBPtr(block, kAllBlocksMask);
        block = nullptr;
      }
    }
    if (block) DisposeUISBPtr(block, 0);  // its slots never name our handles
    PREVIEWHEADER header{};
    NSJGetPreviewHeader(&file, &header);
  }
  WFMDispose(gWFMRef);
  gWFMRef = nullptr;

  FInfo info{};
  FSpGetFInfo(&file, &info);
  info.fdType = kPrefFileType;
  info.fdCreator = kSuiteCreator;
  FSpSetFInfo(&file, &info);
  UIPB parameters;
  GetDefaultUIPB(&parameters);
  parameters.set32(uipb::kGroupManager, 0x5EED);
  readPreferenceFile(&file, &parameters);
  if (parameters.u32(uipb::kGroupManager) != 0x5EED) fuzz::Broken("a run-time word was lost");
  return 0;
}
