// Infrared-guided dust removal, the stand-in for the model families'
// libraries. Dust and scratches block infrared light that passes the film
// or bounces off the page, so the infrared pass shows them dark: pixels
// whose infrared brightness falls well below their neighbourhood form the
// defect map (widened by one pixel), and each defect pixel of the visible
// image is filled from the nearest clean pixels around it.
#include <servicore/DustRemovalInterface.h>

#include <toolbox/Endian.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

struct Run {
  bool begun = false;
  std::int32_t lines = 0, pixels = 0, bits = 8, strength = 3, material = 0;
};
Run gRun;

std::size_t RowBytes() { return std::size_t(gRun.pixels) * 3 * (gRun.bits > 8 ? 2 : 1); }
std::size_t ImageBytes() { return RowBytes() * std::size_t(gRun.lines); }

bool ReadFile(const char* path, std::size_t bytes, std::vector<std::uint8_t>* out) {
  if (!path) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "rb"), &std::fclose);
  if (!f) return false;
  out->assign(bytes, 0);
  // A pass shorter than the image keeps its missing rows black.
  const std::size_t got = std::fread(out->data(), 1, bytes, f.get());
  return got > 0;
}

bool WriteFile(const char* path, const std::vector<std::uint8_t>& bytes) {
  if (!path) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path, "wb"), &std::fclose);
  return f && std::fwrite(bytes.data(), 1, bytes.size(), f.get()) == bytes.size();
}

// Sample c of pixel i, scaled to 16 bits.
std::uint32_t SampleAt(const std::vector<std::uint8_t>& image, std::size_t i, int c) {
  if (gRun.bits > 8) return be::Get16(image.data() + (i * 3 + std::size_t(c)) * 2);
  return std::uint32_t(image[i * 3 + std::size_t(c)]) * 257;
}

void PutSample(std::vector<std::uint8_t>& image, std::size_t i, int c, std::uint32_t v) {
  if (gRun.bits > 8)
    be::Put16(image.data() + (i * 3 + std::size_t(c)) * 2, std::uint16_t(v));
  else
    image[i * 3 + std::size_t(c)] = std::uint8_t(v / 257);
}

// The infrared brightness of each pixel: the mean of its three samples.
std::vector<std::uint32_t> Infrared(const std::vector<std::uint8_t>& pass) {
  const std::size_t n = std::size_t(gRun.lines) * std::size_t(gRun.pixels);
  std::vector<std::uint32_t> ir(n);
  for (std::size_t i = 0; i < n; ++i) ir[i] = (SampleAt(pass, i, 0) + SampleAt(pass, i, 1) + SampleAt(pass, i, 2)) / 3;
  return ir;
}

// 1 where the infrared pixel is darker than `percent` of the mean of its
// 9 x 9 neighbourhood, widened by one pixel.
std::vector<std::uint8_t> DefectMap(const std::vector<std::uint32_t>& ir) {
  const std::int32_t w = gRun.pixels, h = gRun.lines, r = 4;
  const std::uint32_t percent = gRun.strength >= 9 ? 80 : 65;
  std::vector<std::uint8_t> seed(ir.size(), 0), map(ir.size(), 0);
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      std::uint64_t sum = 0, count = 0;
      for (std::int32_t yy = std::max(0, y - r); yy <= std::min(h - 1, y + r); ++yy)
        for (std::int32_t xx = std::max(0, x - r); xx <= std::min(w - 1, x + r); ++xx) {
          sum += ir[std::size_t(yy) * std::size_t(w) + std::size_t(xx)];
          ++count;
        }
      const std::uint64_t v = ir[std::size_t(y) * std::size_t(w) + std::size_t(x)];
      if (v * 100 < sum * percent / count) seed[std::size_t(y) * std::size_t(w) + std::size_t(x)] = 1;
    }
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      bool near = false;
      for (std::int32_t yy = std::max(0, y - 1); yy <= std::min(h - 1, y + 1) && !near; ++yy)
        for (std::int32_t xx = std::max(0, x - 1); xx <= std::min(w - 1, x + 1) && !near; ++xx)
          near = seed[std::size_t(yy) * std::size_t(w) + std::size_t(xx)] != 0;
      map[std::size_t(y) * std::size_t(w) + std::size_t(x)] = near ? 1 : 0;
    }
  return map;
}

// Each defect pixel takes the mean of the clean pixels in the smallest
// square around it that holds any (up to 16 pixels out).
std::vector<std::uint8_t> Fill(const std::vector<std::uint8_t>& visible, const std::vector<std::uint8_t>& map) {
  std::vector<std::uint8_t> out = visible;
  const std::int32_t w = gRun.pixels, h = gRun.lines;
  for (std::int32_t y = 0; y < h; ++y)
    for (std::int32_t x = 0; x < w; ++x) {
      const std::size_t i = std::size_t(y) * std::size_t(w) + std::size_t(x);
      if (!map[i]) continue;
      for (std::int32_t r = 1; r <= 16; ++r) {
        std::uint64_t sum[3] = {}, count = 0;
        for (std::int32_t yy = std::max(0, y - r); yy <= std::min(h - 1, y + r); ++yy)
          for (std::int32_t xx = std::max(0, x - r); xx <= std::min(w - 1, x + r); ++xx) {
            const std::size_t j = std::size_t(yy) * std::size_t(w) + std::size_t(xx);
            if (map[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += SampleAt(visible, j, c);
            ++count;
          }
        if (!count) continue;
        for (int c = 0; c < 3; ++c) PutSample(out, i, c, std::uint32_t(sum[c] / count));
        break;
      }
    }
  return out;
}

std::int32_t Detect(const char* base, const char* defects, const char* first, const char* second) {
  if (!gRun.begun) return dice::kBadArgs;
  std::vector<std::uint8_t> visible, infrared;
  if (!ReadFile(first, ImageBytes(), &visible) || !ReadFile(second, ImageBytes(), &infrared)) return dice::kFileError;
  if (!WriteFile(base, visible) || !WriteFile(defects, DefectMap(Infrared(infrared)))) return dice::kFileError;
  return dice::kOK;
}

std::int32_t Correct(const char* output, const char* base, const char* defects) {
  if (!gRun.begun) return dice::kBadArgs;
  std::vector<std::uint8_t> visible, map;
  const std::size_t pixels = std::size_t(gRun.lines) * std::size_t(gRun.pixels);
  if (!ReadFile(base, ImageBytes(), &visible) || !ReadFile(defects, pixels, &map)) return dice::kFileError;
  return WriteFile(output, Fill(visible, map)) ? dice::kOK : dice::kFileError;
}

}  // namespace

extern "C" {

__attribute__((visibility("default"))) std::int32_t DICEBegin(const std::uint8_t* block, std::int32_t) {
  if (!block || be::Get32(block + dice::kBlockSize) != dice::kBeginBlockBytes) return dice::kBadArgs;
  Run run;
  run.lines = std::int32_t(be::Get32(block + dice::kLines));
  run.pixels = std::int32_t(be::Get32(block + dice::kPixels));
  run.bits = std::int32_t(be::Get32(block + dice::kBitsPerChannel));
  run.strength = std::int32_t(be::Get32(block + dice::kStrength));
  run.material = std::int32_t(be::Get32(block + dice::kMaterial));
  if (run.lines <= 0 || run.pixels <= 0 || run.lines > 65536 || run.pixels > 65536 ||
      be::Get32(block + dice::kChannels) != 3)
    return dice::kBadArgs;
  run.begun = true;
  gRun = run;
  return dice::kOK;
}

__attribute__((visibility("default"))) std::int32_t DICEDetect(const char* base, const char* defects,
                                                               const char* first, const char* second,
                                                               std::int32_t strength) {
  gRun.strength = strength;
  return Detect(base, defects, first, second);
}

__attribute__((visibility("default"))) std::int32_t DICECorrect(const char* output, const char* base,
                                                                const char* defects) {
  return Correct(output, base, defects);
}

// Detect and correct in one call, the work files beside the output.
__attribute__((visibility("default"))) std::int32_t DICEProcess(const char* output, const char* first,
                                                                const char* second, void*) {
  if (!output) return dice::kBadArgs;
  const std::string base = std::string(output) + ".base", defects = std::string(output) + ".defects";
  std::int32_t r = Detect(base.c_str(), defects.c_str(), first, second);
  if (r == dice::kOK) r = Correct(output, base.c_str(), defects.c_str());
  std::remove(base.c_str());
  std::remove(defects.c_str());
  return r;
}

__attribute__((visibility("default"))) std::int32_t DICEEnd() {
  const bool begun = gRun.begun;
  gRun = Run{};
  return begun ? dice::kOK : dice::kWarning;
}

}  // extern "C"
