// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/ProfileFiles.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "../ExactPipeline.h"

namespace {

struct ProfileCloser {
  void operator()(void* p) const { cmsCloseProfile(p); }
};
using Profile = std::unique_ptr<void, ProfileCloser>;

Profile Installed(const std::string& name) {
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles())
    if (p.name == name) return Profile(cmsOpenProfileFromMem(p.bytes.data(), cmsUInt32Number(p.bytes.size())));
  return nullptr;
}

// An RGB device link holding the pipeline (which it takes), read back as a
// stored profile is.
Profile StoredLink(cmsPipeline* lut, cmsColorSpaceSignature output) {
  Profile link(cmsCreateProfilePlaceholder(nullptr));
  cmsSetProfileVersion(link.get(), 4.3);
  cmsSetDeviceClass(link.get(), cmsSigLinkClass);
  cmsSetColorSpace(link.get(), cmsSigRgbData);
  cmsSetPCS(link.get(), output);
  const bool written = cmsWriteTag(link.get(), cmsSigDToB0Tag, lut);
  cmsPipelineFree(lut);
  if (!written) return nullptr;
  cmsUInt32Number size = 0;
  if (!cmsSaveProfileToMem(link.get(), nullptr, &size)) return nullptr;
  std::vector<char> bytes(size);
  if (!cmsSaveProfileToMem(link.get(), bytes.data(), &size)) return nullptr;
  return Profile(cmsOpenProfileFromMem(bytes.data(), size));
}

// An RGB-to-CMYK device link whose pipeline LittleCMS keeps in floating
// point: a formula curve on each input, a matrix with an offset, a table of
// floats and formula curves on the inks (one of them bent back).
Profile FloatLink() {
  cmsToneCurve* in[3];
  for (int c = 0; c < 3; ++c) {
    const cmsCurveSegment seg{-1e22, 1e22, 6, {2.2 - 0.3 * c, 0.9, 0.05, 0.0}, 0, nullptr};
    in[c] = cmsBuildSegmentedToneCurve(nullptr, 1, &seg);
  }
  cmsToneCurve* out[4];
  for (int c = 0; c < 4; ++c) {
    const cmsCurveSegment seg{-1e22, 1e22, 6, {c == 3 ? 0.5 : 1.1, 1.0, 0.0, 0.0}, 0, nullptr};
    out[c] = cmsBuildSegmentedToneCurve(nullptr, 1, &seg);
  }
  const cmsFloat64Number matrix[9] = {0.7, 0.2, 0.1, 0.1, 0.8, 0.1, 0.05, 0.15, 0.7};
  const cmsFloat64Number offset[3] = {0.02, -0.01, 0.03};
  constexpr int kGrid = 7;
  std::vector<cmsFloat32Number> table;
  for (int r = 0; r < kGrid; ++r)
    for (int g = 0; g < kGrid; ++g)
      for (int b = 0; b < kGrid; ++b) {
        const float x[3] = {r / float(kGrid - 1), g / float(kGrid - 1), b / float(kGrid - 1)};
        const float k = std::min({1 - x[0], 1 - x[1], 1 - x[2]}) * 0.8f;
        for (int c = 0; c < 3; ++c) table.push_back(1 - x[c] - k + 0.1f * x[c] * x[(c + 1) % 3]);
        table.push_back(k);
      }
  cmsPipeline* lut = cmsPipelineAlloc(nullptr, 3, 4);
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, in));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocMatrix(nullptr, 3, 3, matrix, offset));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocCLutFloat(nullptr, kGrid, 3, 4, table.data()));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 4, out));
  cmsFreeToneCurveTriple(in);
  for (cmsToneCurve* c : out) cmsFreeToneCurve(c);
  return StoredLink(lut, cmsSigCmykData);
}

// An RGB device link whose formula output curves the end of the pipeline
// cannot read by their byte steps: one falls as its input rises, one jumps
// back down at 0.5, one rises.
Profile BentBackLink() {
  const cmsCurveSegment falling{-1e22, 1e22, 6, {1.8, -1.0, 1.0, 0.0}, 0, nullptr};
  const cmsCurveSegment jumping[2] = {{-1e22, 0.5, 6, {1.0, 1.0, 0.3, 0.0}, 0, nullptr},
                                      {0.5, 1e22, 6, {1.0, 1.0, -0.3, 0.0}, 0, nullptr}};
  const cmsCurveSegment rising{-1e22, 1e22, 6, {0.45, 1.0, 0.0, 0.0}, 0, nullptr};
  cmsToneCurve* out[3] = {cmsBuildSegmentedToneCurve(nullptr, 1, &falling),
                          cmsBuildSegmentedToneCurve(nullptr, 2, jumping),
                          cmsBuildSegmentedToneCurve(nullptr, 1, &rising)};
  const cmsFloat64Number matrix[9] = {0.9, 0.1, 0.0, 0.05, 0.9, 0.05, 0.0, 0.2, 0.8};
  cmsPipeline* lut = cmsPipelineAlloc(nullptr, 3, 3);
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocMatrix(nullptr, 3, 3, matrix, nullptr));
  cmsPipelineInsertStage(lut, cmsAT_END, cmsStageAllocToneCurves(nullptr, 3, out));
  cmsFreeToneCurveTriple(out);
  return StoredLink(lut, cmsSigRgbData);
}

struct Pair {
  const char* what;
  int inSpace, inChannels, outSpace, outChannels;  // spaces: LittleCMS's PT_ codes
  Profile (*from)();
  Profile (*to)();  // null for a device link
};

// Samples of `channels` interleaved channels: every combination of nine
// levels a channel, then noise.
std::vector<std::uint16_t> Samples(int channels) {
  std::vector<std::uint16_t> v;
  int combinations = 1;
  for (int c = 0; c < channels; ++c) combinations *= 9;
  for (int i = 0; i < combinations; ++i)
    for (int c = 0, rest = i; c < channels; ++c, rest /= 9) v.push_back(std::uint16_t(std::min(65535, rest % 9 * 8192)));
  std::mt19937 random(7);
  for (int i = 0; i < 20000 * channels; ++i) v.push_back(std::uint16_t(random()));
  return v;
}

cmsUInt32Number Format(int space, int channels, int bytes) {
  return COLORSPACE_SH(cmsUInt32Number(space)) | CHANNELS_SH(cmsUInt32Number(channels)) |
         BYTES_SH(cmsUInt32Number(bytes));
}

// The exact context's transforms against LittleCMS's own evaluation of the
// same pipeline (cmsFLAGS_NOOPTIMIZE), at 8 and 16 bits: each kind of stage
// the context evaluates itself (input curves tabled, curves stored as tables,
// formula curves, curves that change nothing, matrices with and without an
// offset, XYZ to Lab, Lab to XYZ, colour tables of words and of floats,
// formula curves at the end read by their byte steps and ones that cannot
// be). At 8 bits the results are LittleCMS's; at 16 bits they may differ
// where a colour table's input rounds to the next word (the cube root is not
// LittleCMS's), by a few levels at most.
TEST(ExactPipeline, EvaluatesAsLittleCMSDoes) {
  const Pair pairs[] = {
      {"scanner RGB to CMYK (XYZ to Lab, word table)", PT_RGB, 3, PT_CMYK, 4, [] { return Installed("VG35RK.PF"); },
       [] { return Installed("OutputCMYK.PF"); }},
      {"CMYK to sRGB (Lab to XYZ, two-part formula output curves)", PT_CMYK, 4, PT_RGB, 3,
       [] { return Installed("OutputCMYK.PF"); }, [] { return Profile(cmsCreate_sRGBProfile()); }},
      {"sRGB to the CMYK profile ghostscript ships (curves stored as tables)", PT_RGB, 3, PT_CMYK, 4,
       [] { return Profile(cmsCreate_sRGBProfile()); },
       [] {
         return Profile(cmsOpenProfileFromFile("/usr/share/color/icc/ghostscript/default_cmyk.icc", "r"));
       }},
      {"float device link (matrix offset, float table, formula curves)", PT_RGB, 3, PT_CMYK, 4, FloatLink, nullptr},
      {"Lab to the display (Lab to XYZ, gamma output curves)", PT_Lab, 3, PT_RGB, 3,
       [] { return Profile(cmsCreateLab4Profile(nullptr)); }, [] { return Installed("Display.PF"); }},
      {"device link with falling and jumping output curves", PT_RGB, 3, PT_RGB, 3, BentBackLink, nullptr},
  };
  ASSERT_NE(colorsync::ExactContext(), nullptr);
  for (const Pair& p : pairs) {
    Profile from = p.from(), to = p.to ? p.to() : nullptr;
    ASSERT_TRUE(from && (to || !p.to)) << p.what << ": scripts/setup installs ghostscript's profiles";
    const std::vector<std::uint16_t> samples = Samples(p.inChannels);
    const std::size_t pixels = samples.size() / std::size_t(p.inChannels);
    for (int bytes : {1, 2}) {
      std::vector<std::uint8_t> in(samples.size() * std::size_t(bytes));
      for (std::size_t i = 0; i < samples.size(); ++i) {
        if (bytes == 1) in[i] = std::uint8_t(samples[i] >> 8);
        else std::memcpy(&in[2 * i], &samples[i], 2);
      }
      auto convert = [&](cmsContext context, cmsUInt32Number flags) {
        const cmsUInt32Number inFormat = Format(p.inSpace, p.inChannels, bytes),
                              outFormat = Format(p.outSpace, p.outChannels, bytes);
        cmsHTRANSFORM t = to ? cmsCreateTransformTHR(context, from.get(), inFormat, to.get(), outFormat,
                                                     INTENT_RELATIVE_COLORIMETRIC, flags)
                             : cmsCreateTransformTHR(context, from.get(), inFormat, nullptr, outFormat,
                                                     INTENT_RELATIVE_COLORIMETRIC, flags);
        std::vector<std::uint16_t> out(pixels * std::size_t(p.outChannels));
        EXPECT_NE(t, nullptr) << p.what;
        if (!t) return out;
        std::vector<std::uint8_t> raw(out.size() * std::size_t(bytes));
        cmsDoTransform(t, in.data(), raw.data(), cmsUInt32Number(pixels));
        cmsDeleteTransform(t);
        for (std::size_t i = 0; i < out.size(); ++i) {
          if (bytes == 1) out[i] = raw[i];
          else std::memcpy(&out[i], &raw[2 * i], 2);
        }
        return out;
      };
      const std::vector<std::uint16_t> want = convert(nullptr, cmsFLAGS_NOOPTIMIZE | cmsFLAGS_NOCACHE);
      const std::vector<std::uint16_t> got = convert(colorsync::ExactContext(), cmsFLAGS_NOCACHE);
      ASSERT_EQ(got.size(), want.size());
      int worst = 0;
      for (std::size_t i = 0; i < got.size(); ++i) worst = std::max(worst, std::abs(int(got[i]) - int(want[i])));
      EXPECT_LE(worst, bytes == 1 ? 0 : 16) << p.what << " at " << 8 * bytes << " bits";
    }
  }
}

}  // namespace
