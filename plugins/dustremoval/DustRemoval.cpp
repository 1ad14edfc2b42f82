// SPDX-License-Identifier: GPL-3.0-or-later
// Infrared-guided dust removal, the library of the model families. Dust and
// scratches block infrared light that passes the film or bounces off the
// page, so the infrared pass shows them dark while the dyes of colour film
// let it through. Per scan the library estimates how much of the picture
// leaks into the infrared pass and takes it out (InfraredModel.h), finds the
// defects against a robust local level of the infrared plane (DefectMap.h)
// and fills them from the picture around them (Inpaint.h); every pixel
// outside the defect map is written exactly as scanned. Film whose infrared
// pass is of no use (black-and-white silver film) is refused with
// kInfraredUnusable and nothing is written. Both passes are streamed a strip
// at a time, so memory grows with the width of the scan, not its height.
#include <toolbox/Endian.h>
#include <toolbox/Files.h>

#include "DefectMap.h"
#include "DustRemovalEntries.h"
#include "Inpaint.h"
#include "InfraredModel.h"
#include "Passes.h"

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

using dust::Outcome;

struct Run {
  bool begun = false;
  dust::Geometry g;
  DICEProgressProc progress = nullptr;
  void* refcon = nullptr;
};
Run gRun;
std::uint32_t gFaults = 0;

std::int32_t ResultOf(Outcome outcome) {
  switch (outcome) {
    case Outcome::kDone: return dice::kOK;
    case Outcome::kStopped: return dice::kStopped;
    case Outcome::kReadError:
    case Outcome::kWriteError: break;
  }
  return dice::kFileError;
}

// The defect map of the two passes into `mapPath`.
std::int32_t FindMap(const char* first, const char* second, const char* mapPath, dust::Progress& progress) {
  const dust::Geometry& g = gRun.g;
  dust::RowFile visible, infrared, map;
  if (!visible.openRead(first, g.rowBytes()) || !infrared.openRead(second, g.rowBytes())) return dice::kFileError;
  dust::InfraredModel model;
  if (!dust::EstimateInfrared(visible, infrared, g, &model)) return dice::kFileError;
  if (!model.usable()) return dice::kInfraredUnusable;
  if (!map.openWrite(mapPath, g.mapRowBytes())) return dice::kFileError;
  Outcome outcome = dust::FindDefects(visible, infrared, map, g, model, progress);
  if (!map.close() && outcome == Outcome::kDone) outcome = Outcome::kWriteError;
  if (outcome != Outcome::kDone) TBRemoveItem(mapPath);
  return ResultOf(outcome);
}

// The visible image with the map's pixels filled into `outputPath`.
std::int32_t FillMap(const char* visiblePath, const char* mapPath, const char* outputPath, dust::Progress& progress) {
  const dust::Geometry& g = gRun.g;
  dust::RowFile visible, map, output;
  if (!visible.openRead(visiblePath, g.rowBytes()) || !map.openRead(mapPath, g.mapRowBytes()) ||
      !output.openWrite(outputPath, g.rowBytes()))
    return dice::kFileError;
  Outcome outcome = dust::FillDefects(visible, map, output, g, progress);
  if (!output.close() && outcome == Outcome::kDone) outcome = Outcome::kWriteError;
  if (outcome != Outcome::kDone) {
    TBRemoveItem(outputPath);
    return ResultOf(outcome);
  }
  if (gFaults & dice::kFaultShortOutput) {
    int fd = -1;
    const bool cut = TBOpenRegularFile(outputPath, O_WRONLY, 0, &fd) == noErr &&
                     ftruncate(fd, off_t(g.rowBytes() * std::size_t(g.lines - 1))) == 0;
    if (fd >= 0) close(fd);
    return cut ? dice::kOK : dice::kFileError;
  }
  return dice::kOK;
}

// The visible pass as the base image of the two-step processing.
std::int32_t CopyRows(const char* from, const char* to) {
  const dust::Geometry& g = gRun.g;
  dust::RowFile in, out;
  if (!in.openRead(from, g.rowBytes()) || !out.openWrite(to, g.rowBytes())) return dice::kFileError;
  std::vector<std::uint8_t> rows(g.rowBytes() * dust::kStrip);
  for (std::int32_t top = 0; top < g.lines; top += dust::kStrip) {
    const std::int32_t count = std::min(dust::kStrip, g.lines - top);
    if (!in.read(top, count, rows.data()) || !out.write(rows.data(), count)) return dice::kFileError;
  }
  return out.close() ? dice::kOK : dice::kFileError;
}

}  // namespace

extern "C" {

std::int32_t DICEBegin(const std::uint8_t* block, std::int32_t) {
  if (!block || be::Get32(block + dice::kBlockSize) != dice::kBeginBlockBytes) return dice::kBadArgs;
  Run run;
  run.g.lines = std::int32_t(be::Get32(block + dice::kLines));
  run.g.pixels = std::int32_t(be::Get32(block + dice::kPixels));
  run.g.resolution = std::int32_t(be::Get32(block + dice::kResolution));
  run.g.bits = std::int32_t(be::Get32(block + dice::kBitsPerChannel));
  run.g.strength = std::int32_t(be::Get32(block + dice::kStrength));
  if (run.g.lines <= 0 || run.g.pixels <= 0 || run.g.lines > 65536 || run.g.pixels > 65536 ||
      be::Get32(block + dice::kChannels) != 3)
    return dice::kBadArgs;
  run.begun = true;
  gRun = run;
  return dice::kOK;
}

void DICESetProgress(DICEProgressProc progress, void* refcon) {
  gRun.progress = progress;
  gRun.refcon = refcon;
}

std::int32_t DICEDetect(const char* base, const char* defects, const char* first, const char* second,
                        std::int32_t strength) {
  if (!gRun.begun || !base || !defects) return dice::kBadArgs;
  gRun.g.strength = strength;
  dust::Progress progress(gRun.progress, gRun.refcon, gRun.g.lines);
  std::int32_t result = FindMap(first, second, defects, progress);
  if (result == dice::kOK) result = CopyRows(first, base);
  return result;
}

std::int32_t DICECorrect(const char* output, const char* base, const char* defects) {
  if (!gRun.begun || !output) return dice::kBadArgs;
  dust::Progress progress(gRun.progress, gRun.refcon, gRun.g.lines);
  return FillMap(base, defects, output, progress);
}

// Detect and correct in one call, the defect map beside the output.
std::int32_t DICEProcess(const char* output, const char* first, const char* second, void*) {
  if (!gRun.begun || !output) return dice::kBadArgs;
  const std::string defects = std::string(output) + ".defects";
  dust::Progress progress(gRun.progress, gRun.refcon, 2 * gRun.g.lines);
  std::int32_t result = FindMap(first, second, defects.c_str(), progress);
  if (result == dice::kOK) result = FillMap(first, defects.c_str(), output, progress);
  TBRemoveItem(defects.c_str());
  return result;
}

std::int32_t DICEEnd() {
  const bool begun = gRun.begun;
  gRun = Run{};
  return begun && !(gFaults & dice::kFaultWarnAtEnd) ? dice::kOK : dice::kWarning;
}

void DICEStandInFaults(std::uint32_t faults) { gFaults = faults; }

}  // extern "C"
