// SPDX-License-Identifier: GPL-3.0-or-later
// A stored settings block (UISB), optionally followed by a stored global
// parameter block (UIPB), as a job file hands them over: compared, copied by
// every field group and whole, cloned for a sequence and translated to an
// image-processing depth and format. Handle slots hold whatever IDs the
// bytes name; only live handles may be followed.

#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <cstring>

namespace {

constexpr UInt32 kAllBlocks = 0x1F;

void CopyInto(const UISB& stored, SInt32 flags) {
  UISB* copy = NewUISBPtrClear();
  if (!copy) return;
  CopyUISB2UISB(&stored, copy, flags, kAllBlocks);
  CompareUISB(&stored, copy, flags);
  DisposeUISBPtr(copy, kAllBlocks);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kUISBSize) return 0;
  UISB stored;
  std::memcpy(stored.bytes, data, kUISBSize);
  UIPB parameters;
  GetDefaultUIPB(&parameters);
  if (size >= kUISBSize + kUIPBSize) std::memcpy(parameters.bytes, data + kUISBSize, kUIPBSize);

  CopyInto(stored, kWholeRecord);
  for (int bit = 0; bit < 31; ++bit) CopyInto(stored, SInt32(1) << bit);

  UISB* uisbCopy = nullptr;
  UIPB* uipbCopy = nullptr;
  if (CloneSettingBlocks(&stored, &uisbCopy, &parameters, &uipbCopy) == noErr)
    DisposeSettingBlocks(uisbCopy, uipbCopy);

  SInt16 depth = 0, format = 0;
  SettingBlocks2IPDepthFormat(&stored, &parameters, &depth, &format);
  LoadCurrentPreviewFrame(&parameters);
  return 0;
}
