// SPDX-License-Identifier: GPL-3.0-or-later
// A job's filter parameter record, as stored in its settings, given to the
// unsharp-mask plug-in through the image-filter host, the plug-in run over
// a small image following the areas it answers, and areas as any plug-in
// could answer them checked by the filter module. Input: a byte choosing
// depth and layout, width, height, two bytes of record size and the record,
// then records of an area (four 32-bit words), bytes per pixel (one byte)
// and a budget (four bytes) to check against the image's bounds.
// The plug-in's areas must lie inside the image; the module's check must
// pass exactly the areas inside the bounds (empty ones no larger than them)
// whose bytes fit the budget.

#include <servicore/FilterModule.h>
#include <servicore/ImageFilters.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/Endian.h>
#include <toolbox/Folders.h>
#include <toolbox/Memory.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "FuzzSupport.h"

namespace {

struct Layout {
  SInt16 bits, format;
};
constexpr Layout kLayouts[] = {{8, kIBFormatRGB}, {24, kIBFormatcrgb}, {16, kIBFormatRGB},
                               {48, kIBFormatcrgb}, {32, kIBFormatCMYK}, {12, kIBFormatRGB}};

FM2FilterID Filter() {
  static const FM2FilterID id = [] {
    namespace fs = std::filesystem;
    const std::string bundles = "Application Support/Korvessa/Support Bundles/Filters/UnsharpMask.imagefilter";
    const fs::path target = fs::path(fuzz::Scratch()) / "home/Local/Library" / bundles;
    fs::create_directories(target.parent_path());
    fs::copy(TBInstalledPath(kTBInstallBundles, bundles), target, fs::copy_options::recursive);
    // The maker's folder is named in the framework's strings. The filter
    // list is kept through handles until the process ends.
    fuzz::OpenFrameworkStrings();
    bool added = false;
    fuzz::KeepForTheProcess([&] { added = FM2_Init(nullptr) == 1 && FM2_AddFilter(nullptr, nullptr, 0, nullptr) == 1; });
    if (!added) fuzz::Broken("no filters");
    std::atexit(FM2_Term);
    const FM2FilterID found = FM2_FindFilterID(nullptr, "Unsharp Mask", nullptr);
    if (!found) fuzz::Broken("no unsharp mask");
    return found;
  }();
  return id;
}

bool Inside(const LONGRECT& r, SInt32 width, SInt32 height) {
  return r.left >= 0 && r.top >= 0 && r.left <= r.right && r.top <= r.bottom && r.right <= width && r.bottom <= height;
}

// The plug-in over the whole image, one step per area pair it answers.
void RunFilter(const Layout& layout, SInt32 width, SInt32 height, Handle parameters) {
  FMImageInfo info{};
  info.bitsPerPixel = layout.bits;
  info.pixelFormat = layout.format;
  info.outBitsPerPixel = layout.bits;
  info.outPixelFormat = layout.format;
  IMAGEBUF image{};
  image.depth = layout.bits;
  image.format = layout.format;
  image.width = width;
  image.height = height;
  image.rowBytes = SInt32((width * layout.bits + 7) / 8);
  info.inRowBytes = info.outRowBytes = image.rowBytes;
  info.width = width;
  info.height = height;
  std::vector<UInt8> in(std::size_t(image.rowBytes) * std::size_t(height), 0x5A), out(in.size(), 0);
  SInt16 result = 0;
  const FM2Run run = FM2_Start(Filter(), 0, parameters, &info, &result);
  if (!run) return;
  LONGRECT inArea = info.inArea, outArea = info.outArea;
  for (SInt32 step = 0; step <= height && outArea.bottom > outArea.top; ++step) {
    if (!Inside(inArea, width, height) || !Inside(outArea, width, height))
      fuzz::Broken("the plug-in answered an area outside the image");
    UInt8* inData = in.data() + IPGetPixelOffset(&image, inArea.left, inArea.top);
    UInt8* outData = out.data() + IPGetPixelOffset(&image, outArea.left, outArea.top);
    if (FM2_Continue(run, inData, &inArea, outData, &outArea) != 1) break;
  }
  FM2_Finish(run);
}

// What the module's check must answer, in 64-bit arithmetic (on every
// processor) that cannot overflow unseen: the size of the area is exact, or
// past any budget.
SInt16 Expected(const LONGRECT& r, SInt16 bytesPerPixel, Size budget, const LONGRECT& bounds) {
  if (r.right < r.left || r.bottom < r.top) return 0;
  const std::int64_t w = std::int64_t(r.right) - r.left, h = std::int64_t(r.bottom) - r.top;
  if (w > std::int64_t(bounds.right) - bounds.left || h > std::int64_t(bounds.bottom) - bounds.top) return 0;
  const bool empty = w == 0 || h == 0;
  if (!empty && (r.left < bounds.left || r.top < bounds.top || r.right > bounds.right || r.bottom > bounds.bottom))
    return 0;
  std::int64_t bytes;
  return !__builtin_mul_overflow(w * bytesPerPixel, h, &bytes) && bytes <= budget ? 1 : 0;
}

void CheckAreas(const std::uint8_t* data, std::size_t size, SInt32 width, SInt32 height) {
  static ModuleDesc desc = [] {
    ModuleDesc d{};
    d.moduleType = kFilterModuleType;
    return d;
  }();
  static FilterModule* module = [] {
    std::atexit([] { delete module; });
    FilterModule* made = nullptr;
    // Its description is kept through a handle for as long as it lives.
    fuzz::KeepForTheProcess([&] { made = new FilterModule(&desc, nullptr); });
    return made;
  }();
  const LONGRECT bounds{0, 0, width, height};
  constexpr std::size_t kRecord = 16 + 1 + 4;
  for (; size >= kRecord; data += kRecord, size -= kRecord) {
    const LONGRECT r{SInt32(be::Get32(data)), SInt32(be::Get32(data + 4)), SInt32(be::Get32(data + 8)),
                     SInt32(be::Get32(data + 12))};
    const SInt16 bytesPerPixel = SInt16(1 + data[16] % 8);
    const Size budget = Size(be::Get32(data + 17));
    if (module->checkRequestedRects(&r, bytesPerPixel, budget, bounds) != Expected(r, bytesPerPixel, budget, bounds))
      fuzz::Broken("an area judged wrongly");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 5) return 0;
  const Layout& layout = kLayouts[data[0] % std::size(kLayouts)];
  const SInt32 width = 1 + data[1] % 48, height = 1 + data[2] % 48;
  const std::size_t recordSize = std::min<std::size_t>(be::Get16(data + 3), size - 5);
  data += 5;
  size -= 5;

  UISB settings{};
  FM2FilterInfo info{};
  if (FM2_GetFilterInfo(Filter(), &info) != 1) fuzz::Broken("the filter has no information");
  settings.setFSSpec(uisb::kFilterSpec, info.file);
  Handle record = NewHandle(Size(recordSize));
  if (!record) return 0;
  BlockMoveData(data, *record, Size(recordSize));
  settings.setBlock(kBlockFilterSettings, record, SInt32(recordSize));
  char globals = 0;
  FM2_SetParameters(reinterpret_cast<char*>(&settings), &globals);
  Handle parameters = settings.blockHandle(kBlockFilterSettings);
  if (parameters && GetHandleSize(parameters) != settings.blockSize(kBlockFilterSettings))
    fuzz::Broken("the record's size and its handle disagree");
  RunFilter(layout, width, height, parameters);
  if (parameters) DisposeHandle(parameters);
  CheckAreas(data + recordSize, size - recordSize, width, height);
  return 0;
}
