// SPDX-License-Identifier: GPL-3.0-or-later
// Finished image files held against what was scanned, as a person's image
// viewer sees them: a TIFF file read with libtiff (photometric
// interpretation, bits per sample, planar configuration, colour map) and
// converted to Lab (D50) with LittleCMS through its embedded ICC profile,
// none of our own code in between. A file without a profile is read as a
// Linux viewer reads it: RGB and grey as sRGB (grey as neutrals on the sRGB
// curve), CMYK by the naive complement (red = (1 - cyan)(1 - black) ...,
// then sRGB) as libtiff's own RGBA reader does. A profile whose colour
// space does not match the samples (an RGB profile in a Lab file) is refused.
//
// And the truth to compare with: the chart's patches and wedge in Lab, and
// differences summed up with the worst place and its two values, for the
// failure message.
//
// Sampling a patch of the chart in a file scanned over a frame whose top
// left corner lies at (left, top) inches on the glass:
//   TruthImage file;
//   ASSERT_TRUE(file.Read(path)) << file.Error();
//   const Placement at{left, top, file.XDpi(), file.YDpi()};
//   LabD50 got = file.MeanLab(at.Pixels(Centre(Chart::Patch(k))));
//   Pair pair{"patch " + std::to_string(k), ChartPatchLab(k), got};
#pragma once

#include <simscanner/originals/Original.h>

#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

struct LabD50 {
  double L = 0, a = 0, b = 0;
  double Chroma() const;
};

// Pixels [x0, x1) x [y0, y1) of an image.
struct PixelRect {
  long x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// Where a file lies on the glass: its pixel (0, 0)'s top left corner in
// inches from the scan area's top left, and its resolution.
struct Placement {
  double left = 0, top = 0, xdpi = 0, ydpi = 0;
  // The whole pixels inside an area given in the glass's inches.
  PixelRect Pixels(const simscanner::originals::Rect& area) const;
};

// The middle `share` of an area (by width and height): a patch's centre,
// clear of its edges' blur and of a pixel's misplacement.
simscanner::originals::Rect Centre(const simscanner::originals::Rect& area, double share = 0.5);

class TruthImage {
 public:
  TruthImage();
  ~TruthImage();
  TruthImage(TruthImage&&) noexcept;
  TruthImage& operator=(TruthImage&&) noexcept;

  // Reads the file's first image; false with Error() saying why (no file,
  // a layout the reader does not know, a profile that does not fit).
  bool Read(const std::string& path);
  const std::string& Error() const { return error_; }

  long Width() const { return width_; }
  long Height() const { return height_; }
  // The file's resolution tags in pixels an inch (0 when missing).
  double XDpi() const { return xdpi_; }
  double YDpi() const { return ydpi_; }
  std::uint16_t Photometric() const { return photometric_; }
  std::uint16_t BitsPerSample() const { return bits_; }
  bool HasProfile() const { return !profile_.empty(); }
  // The embedded profile's colour space signature (0 without a profile).
  std::uint32_t ProfileSpace() const;

  // One pixel, the pixels of a row range, and the mean Lab of a region
  // (clipped to the image; L 0 and a false `inside` when nothing is left).
  LabD50 At(long x, long y) const;
  std::vector<LabD50> Rows(long y0, long y1) const;
  LabD50 MeanLab(const PixelRect& region, bool* inside = nullptr) const;
  // The nearest colour the file can hold: a Lab value taken to the file's
  // samples and back through its profile (relative colorimetric). Far from
  // the value for a colour outside the file's gamut (a CMYK file's inks).
  LabD50 RoundTrip(const LabD50& lab) const;

 private:
  struct Conversion;
  std::vector<LabD50> Convert(std::size_t first, std::size_t count) const;

  std::string error_;
  long width_ = 0, height_ = 0;
  double xdpi_ = 0, ydpi_ = 0;
  std::uint16_t photometric_ = 0, bits_ = 0;
  std::vector<std::uint8_t> profile_;
  int channels_ = 0;                   // samples per pixel the conversion takes
  std::vector<std::uint16_t> samples_; // 16-bit, interleaved, in the conversion's input form
  Conversion* conversion_ = nullptr;
};

// CIEDE2000 (LittleCMS's, kL = kC = kH = 1).
double DeltaE00(const LabD50& x, const LabD50& y);
// |L*(x) - L*(y)|.
double LightnessDifference(const LabD50& x, const LabD50& y);

// The chart's truth: patch k's published Lab, and wedge step k's (its
// density over a perfect white, neutral). Their places are the chart's
// (Chart::Patch, Chart::WedgeStep, in the glass's inches).
LabD50 ChartPatchLab(int patch);
LabD50 ChartWedgeLab(int step);

// A place compared: its name, the value it should have and the value read.
struct Pair {
  std::string name;
  LabD50 want, got;
};

// Mean and largest difference over pairs by a measure (DeltaE00 or
// LightnessDifference), and the worst pair.
struct Summary {
  double mean = 0, max = 0;
  std::size_t worst = 0;
  std::size_t count = 0;
  // "ΔE00 mean 1.42, max 3.10; worst patch 7: Lab(..) read as Lab(..)".
  std::string text;
};
Summary Summarise(const std::vector<Pair>& pairs, double (*measure)(const LabD50&, const LabD50&),
                  const std::string& measureName);

std::string Describe(const LabD50& lab);

}  // namespace testsupport
