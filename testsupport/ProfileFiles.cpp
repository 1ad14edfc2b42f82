#include <testsupport/ProfileFiles.h>

#include <lcms2.h>

namespace testsupport {

void WriteProfile(const TempRoot& root, const std::string& relative, const profilegen::Bytes& bytes) {
  ASSERT_FALSE(bytes.empty()) << relative;
  root.WriteFile(relative, std::string(bytes.begin(), bytes.end()));
}

void InstallProfiles(const TempRoot& root) {
  for (const profilegen::NamedProfile& p : profilegen::InstalledProfiles())
    WriteProfile(root, std::string(kProfilesFolder) + "/" + p.name, p.bytes);
}

std::vector<std::uint8_t> LcmsConvert(const std::string& from, std::uint32_t inFormat, const std::string& to,
                                      std::uint32_t outFormat, const void* input, std::size_t pixels) {
  auto open = [](const std::string& path) {
    return path.empty() ? cmsCreateLab4Profile(nullptr) : cmsOpenProfileFromFile(path.c_str(), "r");
  };
  cmsHPROFILE a = open(from), b = open(to);
  const cmsUInt32Number flags = T_COLORSPACE(inFormat) == PT_Lab ? cmsFLAGS_NOOPTIMIZE : 0;
  cmsHTRANSFORM t = a && b ? cmsCreateTransform(a, inFormat, b, outFormat, INTENT_RELATIVE_COLORIMETRIC, flags) : nullptr;
  std::vector<std::uint8_t> out;
  if (t) {
    out.resize(pixels * T_CHANNELS(outFormat) * T_BYTES(outFormat));
    cmsDoTransform(t, input, out.data(), cmsUInt32Number(pixels));
    cmsDeleteTransform(t);
  }
  if (a) cmsCloseProfile(a);
  if (b) cmsCloseProfile(b);
  EXPECT_FALSE(out.empty()) << "no reference transform from " << from << " to " << to;
  return out;
}

}  // namespace testsupport
