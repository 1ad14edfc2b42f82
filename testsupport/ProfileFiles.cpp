// SPDX-License-Identifier: GPL-3.0-or-later
#include <testsupport/ProfileFiles.h>

#include <lcms2.h>

#include <algorithm>
#include <cmath>

namespace testsupport {

// Writes generated colour profiles into a test's root and computes reference conversions with
// LittleCMS to compare other results against. An empty profile fails the test and is not written.
// Both conversion functions use the relative colorimetric intent, close what they open and report
// a test failure when their result is empty. LcmsConvert works in caller-chosen pixel formats,
// while LcmsExactRGB works in doubles, and WorstLevelError compares integer levels with such
// unrounded values.
void WriteProfile(const TempRoot& root, const std::string& relative, const profilegen::Bytes& bytes) {
  ASSERT_FALSE(bytes.empty()) << relative;
  root.WriteFile(relative, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void InstallProfiles(const TempRoot& root) {
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles())
    WriteProfile(root, std::string(kProfilesFolder) + "/" + p.name, p.bytes);
}

std::vector<std::uint8_t> LcmsConvert(const std::string& from, std::uint32_t inFormat, const std::string& to,
                                      std::uint32_t outFormat, const void* input, std::size_t pixels,
                                      bool unoptimised) {
  auto open = [](const std::string& path) {
    // An empty path stands for Lab, so either end of the conversion can be Lab without a profile
    // file.
    return path.empty() ? cmsCreateLab4Profile(nullptr) : cmsOpenProfileFromFile(path.c_str(), "r");
  };
  cmsHPROFILE a = open(from), b = open(to);
  // Lab input turns optimisation off even when the caller did not ask for it.
  const cmsUInt32Number flags = unoptimised || T_COLORSPACE(inFormat) == PT_Lab ? cmsFLAGS_NOOPTIMIZE : 0;
  cmsHTRANSFORM t = a && b ? cmsCreateTransform(a, inFormat, b, outFormat, INTENT_RELATIVE_COLORIMETRIC, flags) : nullptr;
  std::vector<std::uint8_t> out;
  if (t) {
    // Ten pixels of three 16-bit channels take 10 * 3 * 2 = 60 bytes.
    out.resize(pixels * T_CHANNELS(outFormat) * T_BYTES(outFormat));
    cmsDoTransform(t, input, out.data(), cmsUInt32Number(pixels));
    cmsDeleteTransform(t);
  }
  if (a) cmsCloseProfile(a);
  if (b) cmsCloseProfile(b);
  EXPECT_FALSE(out.empty()) << "no reference transform from " << from << " to " << to;
  return out;
}

// Levels are interleaved RGB triples in 0 to 2^inBits - 1; the results are on the output scale and
// left unrounded.
std::vector<double> LcmsExactRGB(const std::string& from, int inBits, const std::string& to, int outBits,
                                 const std::vector<std::uint16_t>& levels) {
  cmsHPROFILE a = cmsOpenProfileFromFile(from.c_str(), "r"), b = cmsOpenProfileFromFile(to.c_str(), "r");
  cmsHTRANSFORM t = a && b ? cmsCreateTransform(a, TYPE_RGB_DBL, b, TYPE_RGB_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                                cmsFLAGS_NOOPTIMIZE)
                           : nullptr;
  std::vector<double> out;
  if (t) {
    const double inTop = double((1u << inBits) - 1), outTop = double((1u << outBits) - 1);
    std::vector<double> in(levels.size());
    // LittleCMS takes RGB doubles as 0..1, so an 8-bit 255 becomes 1.0.
    for (std::size_t i = 0; i < levels.size(); ++i) in[i] = levels[i] / inTop;
    out.resize(levels.size());
    cmsDoTransform(t, in.data(), out.data(), cmsUInt32Number(levels.size() / 3));
    // Unoptimised doubles can leave 0..1; the clamp keeps them to what integer output can hold.
    for (double& v : out) v = std::clamp(v, 0.0, 1.0) * outTop;
    cmsDeleteTransform(t);
  }
  if (a) cmsCloseProfile(a);
  if (b) cmsCloseProfile(b);
  EXPECT_FALSE(out.empty()) << "no exact transform from " << from << " to " << to;
  return out;
}

// Rounds the exact value first: against 127.6, a level of 128 counts as 0 off and 127 as 1.
double WorstLevelError(const std::vector<std::uint16_t>& got, const std::vector<double>& exact) {
  EXPECT_EQ(got.size(), exact.size());
  double worst = 0;
  // Stops at the shorter list, as a size mismatch above is reported without ending the function.
  for (std::size_t i = 0; i < std::min(got.size(), exact.size()); ++i)
    worst = std::max(worst, std::fabs(double(got[i]) - std::round(exact[i])));
  return worst;
}

}  // namespace testsupport
