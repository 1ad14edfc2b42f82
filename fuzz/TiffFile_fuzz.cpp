// SPDX-License-Identifier: GPL-3.0-or-later
// TIFF files read by the TIFF import module: prepare, image information,
// start, then the rows in bands into a buffer sized from what the module
// answered, then finish.

#include <FuzzSupport.h>

#include <servicore/IEFMBlocks.h>
#include <toolbox/Files.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <vector>

extern "C" void ImpEntryPoint(SInt16 selector, UInt8* block, Handle* data, SInt16* result);

namespace im = iefm_import;

namespace {

SInt16 Call(SInt16 selector, IEFImportBlock& block, Handle* data) {
  SInt16 result = 0;
  ImpEntryPoint(selector, block.bytes, data, &result);
  return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  const std::string path = fuzz::WriteInput("in.tif", input, size);
  FSSpec spec{};
  if (PathToFSSpec(path.c_str(), &spec) != noErr) fuzz::Broken("the input file has no FSSpec");
  IEFImportBlock block{};
  TBStoreFSSpec(spec, block.bytes + im::kFile);
  Handle session = nullptr;
  if (Call(kIEFMImportPrepare, block, &session) != noErr) return 0;
  if (Call(kIEFMImportImageInfo, block, &session) == noErr && Call(kIEFMImportStart, block, &session) == noErr) {
    const SInt32 rowBytes = block.s32(im::kRowBytes);
    const SInt32 height = block.s32(im::kHeight);
    if (rowBytes <= 0 || height <= 0) fuzz::Broken("image information answered an empty image");
    // A band of a few rows at most: a file may claim far more than it holds.
    if (rowBytes <= (1 << 20)) {
      const SInt32 rows = std::min<SInt32>(height, 8);
      std::vector<std::uint8_t> band(std::size_t(rowBytes) * std::size_t(rows));
      const UInt32 token = TBNewPointerToken(band.data());
      block.set32(im::kData, token);
      for (SInt32 top = 0; top < std::min<SInt32>(height, 64); top += rows) {
        block.setRect(im::kBand, LONGRECT{0, top, block.s32(im::kWidth), std::min(top + rows, height)});
        if (Call(kIEFMImportContinue, block, &session) != noErr) break;
      }
      TBReleasePointerToken(token);
    }
  }
  Call(kIEFMImportFinish, block, &session);
  DisposeHandle(session);  // as the host does when it unloads the module
  return 0;
}
