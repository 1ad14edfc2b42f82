// SPDX-License-Identifier: GPL-3.0-or-later
// The dust-removal library's exchange files read back: the two passes the
// scan module writes (ICEImage1.raw, ICEImage2.raw) and the base image and
// defect map the library writes between detection and correction, in any
// length and content. Input: lines, pixels, depth and a byte choosing
// process, detect then correct, or correct alone; two bytes of the first
// file's length, the first file, then the second file (a file the input
// does not reach is missing). A run either fails with the library's file
// error, refuses an infrared pass of no use, or leaves an output of exactly
// the image's size.

#include <toolbox/Endian.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "DustRemovalEntries.h"
#include "FuzzSupport.h"


namespace {

std::string Place(const std::string& name, const std::uint8_t* data, std::size_t size, bool present) {
  const std::string path = fuzz::Scratch() + "/" + name;
  std::filesystem::remove(path);
  if (present) fuzz::WriteInput(name, data, size);
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 6) return 0;
  const std::uint32_t lines = 1 + data[0] % 24, pixels = 1 + data[1] % 24, bits = data[2] & 1 ? 16 : 8;
  const int mode = data[3] % 3;
  const std::size_t firstSize = std::min<std::size_t>(be::Get16(data + 4), size - 6);
  const std::uint8_t* first = data + 6;
  const std::uint8_t* second = first + firstSize;
  const std::size_t secondSize = size - 6 - firstSize;

  std::uint8_t block[dice::kBeginBlockBytes] = {};
  be::Put32(block + dice::kBlockSize, dice::kBeginBlockBytes);
  be::Put32(block + dice::kLines, lines);
  be::Put32(block + dice::kPixels, pixels);
  be::Put32(block + dice::kBitsPerChannel, bits);
  be::Put32(block + dice::kStrength, 3);
  be::Put32(block + dice::kChannels, 3);
  if (DICEBegin(block, dice::kBeginBlockBytes) != dice::kOK) fuzz::Broken("a sound begin block was refused");

  const std::string output = Place("ICEOutput.raw", nullptr, 0, false);
  const std::string one = mode == 2 ? "BaseImage.raw" : "ICEImage1.raw";
  const std::string two = mode == 2 ? "DefectMap.raw" : "ICEImage2.raw";
  const std::string firstPath = Place(one, first, firstSize, true);
  const std::string secondPath = Place(two, second, secondSize, secondSize > 0);
  std::int32_t result = dice::kOK;
  if (mode == 0) {
    std::uint8_t work[256] = {};
    result = DICEProcess(output.c_str(), firstPath.c_str(), secondPath.c_str(), work);
  } else {
    std::string base = firstPath, defects = secondPath;
    if (mode == 1) {
      base = fuzz::Scratch() + "/BaseImage.raw";
      defects = fuzz::Scratch() + "/DefectMap.raw";
      result = DICEDetect(base.c_str(), defects.c_str(), firstPath.c_str(), secondPath.c_str(), 9);
    }
    if (result == dice::kOK) result = DICECorrect(output.c_str(), base.c_str(), defects.c_str());
  }
  if (result != dice::kOK && result != dice::kFileError && result != dice::kInfraredUnusable)
    fuzz::Broken("an answer that is neither done, a file error nor a refusal");
  std::error_code err;
  const auto written = std::filesystem::file_size(output, err);
  if (result == dice::kOK && (err || written != std::uintmax_t(lines) * pixels * 3 * (bits / 8)))
    fuzz::Broken("the output does not hold the whole image");
  if (DICEEnd() != dice::kOK) fuzz::Broken("the run did not end cleanly");
  return 0;
}
