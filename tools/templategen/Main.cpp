// SPDX-License-Identifier: GPL-3.0-or-later
// templategen MODELFOLDER MODELCODE   writes the film-holder templates of one
//                                     scanner model into its folder of the
//                                     maker's "Templates" folder (made when
//                                     missing)
//
// The holder takes two strips of five 35 mm frames. Template 1 of each kind
// folder ("Negative", "Positive") holds one job a frame of the first strip;
// the second line variant ("Negative 2", "Positive 2") one a frame of both
// strips. Each job is a settings file as the job-file manager stores it
// (the settings block big-endian at its fixed place, no preview, the
// external blocks after them) with the defaults of the material, its frame, output
// size and number, and the model's default scanner profile named for the
// profiles folder of the installation that reads it.
#include <servicore/ColorProfiles.h>
#include <servicore/FrameEngine.h>
#include <servicore/SettingsDefaults.h>
#include <servicore/SettingsFiles.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <simscanner/originals/Film.h>

#include <toolbox/Endian.h>
#include <utilkit/Units.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

using simscanner::originals::Film;

struct Kind {
  const char* folder;
  const char* extension;
  SInt16 material;
};
constexpr Kind kKinds[] = {{"Positive", ".psj", kMaterialPositive}, {"Negative", ".nsj", kMaterialNegative}};

SInt32 Units(double inches) { return CalcInterUnits(inches, kUnitInch); }

// The settings file of the job on frame `index` (0-based) of the holder.
std::vector<unsigned char> JobFile(SInt16 model, SInt16 material, int index) {
  UISB block;
  GetDefaultUISB(&block, model, material);
  const auto f = Film::Frame(index);
  const LONGRECT frame{Units(f.left), Units(f.top), Units(f.right()), Units(f.bottom())};
  block.setRect(uisb::kScanFrame, frame);
  SInt32 width = 0, height = 0;
  FECalOutputWidthHeight(frame, 100.0, &width, &height);
  block.setS32(uisb::kOutputWidth, width);
  block.setS32(uisb::kOutputHeight, height);
  block.setS16(uisb::kJobNumber, SInt16(index + 1));
  FSSpec profile{};
  CMSM_GetDefaultScannerFileName(model, SInt16(material + 1), 1, profile.name);
  block.setFSSpec(uisb::kScannerProfile, profile);

  // The external blocks (the sharpening's) follow one another after the
  // fixed blocks; the handle words belong to this run and are stored as 0.
  std::vector<unsigned char> file(kSJExternalOffset, 0);
  for (int i = 0; i < kExternalBlockCount; ++i) {
    Handle h = block.blockHandle(i);
    const SInt32 size = block.blockSize(i);
    if (h && size > 0) file.insert(file.end(), *h, *h + size);
    block.setBlockHandle(i, nullptr);
    if (h) DisposeHandle(h);
  }
  be::Put32(file.data() + kSJTableOffset + 4 * kSJEntrySettings, UInt32(kUISBSize));
  be::Put32(file.data() + kSJTableOffset + 4 * kSJEntryExternal, UInt32(file.size() - kSJExternalOffset));
  std::copy(block.bytes, block.bytes + kUISBSize, file.begin() + kSJSettingsOffset);
  return file;
}

bool Write(const std::filesystem::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  return bool(out);
}

bool WriteTemplate(const std::filesystem::path& folder, SInt16 model, const Kind& kind, int strips) {
  std::error_code ec;
  std::filesystem::remove_all(folder, ec);
  std::filesystem::create_directories(folder, ec);
  if (ec) return false;
  for (int i = 0; i < strips * Film::kFramesPerStrip; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "Frame %d%s", i + 1, kind.extension);
    if (!Write(folder / name, JobFile(model, kind.material, i))) return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  char* end = nullptr;
  const long model = argc == 3 ? std::strtol(argv[2], &end, 16) : -1;
  if (argc != 3 || !end || *end || model <= 0 || model > 0xFFF) {
    std::cerr << "usage: templategen MODELFOLDER MODELCODE\n";
    return 2;
  }
  const std::filesystem::path root = argv[1];
  bool ok = true;
  for (const Kind& kind : kKinds)
    for (int strips = 1; strips <= Film::kStrips; ++strips) {
      const std::string folder = kind.folder + (strips > 1 ? " " + std::to_string(strips) : std::string());
      ok = ok && WriteTemplate(root / folder / "1", SInt16(model), kind, strips);
    }
  if (!ok) {
    std::cerr << "templategen: cannot write into " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
