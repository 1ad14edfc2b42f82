// SPDX-License-Identifier: GPL-3.0-or-later
#include <toolbox/CMS.h>

#include <testsupport/ProfileFiles.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>
#include <lcms2.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "../MatrixShaper.h"

namespace {

using testsupport::kProfilesFolder;

// Gives each test its own root with the test profiles installed, an open caller and the profiles
// folder. Load, Side and Pair record each reference they obtain, and TearDown releases them, so a
// test may drop the returned IDs.
class CMSTest : public testsupport::TempRootTest {
 protected:
  // The folder is looked up with kDontCreateFolder, so it has to exist by then. An ASSERT that
  // fails here keeps the test body from running.
  void SetUp() override {
    testsupport::InstallProfiles(root_);
    ASSERT_EQ(SpInitialize(&caller_), SpStatSuccess);
    SInt16 v;
    SInt32 dir;
    ASSERT_EQ(FindFolder(kOnSystemDisk, kColorSyncProfilesFolderType, kDontCreateFolder, &v, &dir), noErr);
    // Leaves the type and creator as empty strings; only the volume and directory are filled in.
    std::memset(&folder_, 0, sizeof folder_);
    folder_.vRefNum = v;
    folder_.dirID = dir;
  }
  void TearDown() override {
    for (SpXform_t& x : xforms_) SpXformFree(&x);
    // The status is ignored on purpose of the loop: a test may have freed a profile itself, and
    // its stale ID is then simply refused.
    for (SpProfile_t& p : profiles_) SpProfileFree(&p);
    SpTerminate(&caller_);
  }

  // The host path of an installed profile, for LittleCMS, which opens files itself; the Sp calls
  // take a plain name and a folder instead.
  std::string PathOf(const std::string& name) const { return root_.Join(std::string(kProfilesFolder) + "/" + name); }

  // Uses EXPECT because ASSERT needs a function returning void. After a failure the ID recorded
  // and returned is whatever the call left, 0 if it wrote nothing.
  SpProfile_t Load(const char* name) {
    SpProfile_t p = 0;
    EXPECT_EQ(SpProfileLoadProfile(caller_, name, &folder_, &p), SpStatSuccess) << name;
    profiles_.push_back(p);
    return p;
  }
  // Asks for rendering 1, media-relative colorimetric, as the references made with LittleCMS must
  // too.
  SpXform_t Side(SpProfile_t p, SInt32 side) {
    SpXform_t x = 0;
    EXPECT_EQ(SpXformGet(p, 1, side, &x), SpStatSuccess);
    xforms_.push_back(x);
    return x;
  }
  // Source side of `from` combined with the destination side of `to`.
  SpXform_t Pair(const char* from, const char* to) {
    // The profiles stay loaded until TearDown, though the transforms no longer need them.
    const SpXform_t two[2] = {Side(Load(from), SpDirectionSource), Side(Load(to), SpDirectionDest)};
    SpXform_t x = 0;
    EXPECT_EQ(SpCombineXforms(2, two, &x, nullptr), SpStatSuccess);
    // The combined transform is recorded last, after its two sides; a test that frees it itself
    // may therefore drop it with pop_back.
    xforms_.push_back(x);
    return x;
  }

  SpCallerId_t caller_ = 0;
  SpFileProps_t folder_;
  std::vector<SpProfile_t> profiles_;
  std::vector<SpXform_t> xforms_;
};

// Builds the unpadded layout SpEvaluate demands. For three 16-bit channels the bases lie 0, 2 and
// 4 bytes in and colStep is 6. rowStep is in bytes and may exceed a row.
SpPixelLayout_t Interleaved(void* data, SInt32 sampleType, SInt32 channels, SInt32 columns, SInt32 rows,
                            SInt32 rowStep) {
  const SInt32 bytes = sampleType == SpSampleType8 ? 1 : 2;
  SpPixelLayout_t l{sampleType, columns, rows, channels * bytes, rowStep, channels, {}};
  for (SInt32 c = 0; c < channels; ++c) l.base[c] = static_cast<char*>(data) + c * bytes;
  return l;
}

// Values from 0 to top, the same on each run for one seed. The remainder is taken directly because
// the standard fixes the output of mt19937 but not that of its distributions. top + 1 must not
// wrap to 0.
template <class T>
std::vector<T> Noise(std::size_t n, unsigned seed, unsigned top) {
  std::mt19937 gen(seed);
  std::vector<T> v(n);
  for (T& s : v) s = T(gen() % (top + 1));
  return v;
}

TEST_F(CMSTest, ProfileNameHeaderAndTags) {
  const SpProfile_t p = Load("VG41RK.PF");
  char name[256];
  SpFileProps_t where;
  ASSERT_EQ(SpProfileGetName(p, sizeof name, name, &where), SpStatSuccess);
  EXPECT_STREQ(name, "VG41RK.PF");
  EXPECT_EQ(where.dirID, folder_.dirID);
  // Room for three characters and the NUL, so the name is cut to "VG4" and still terminated.
  char small[4];
  ASSERT_EQ(SpProfileGetName(p, sizeof small, small, &where), SpStatSuccess);
  EXPECT_STREQ(small, "VG4");
  SpHeader_t h;
  ASSERT_EQ(SpProfileGetHeader(p, &h), SpStatSuccess);
  EXPECT_EQ(h.deviceModel, 0x41u);
  EXPECT_EQ(h.deviceAttributes[1], UInt32(cmReflective));
  const struct {
    SpTagId_t tag;
    OSType type;
    const char* text;
  } tags[] = {
      {FourCC("desc"), FourCC("mluc"), "Scanner 41 reflective"},
      {FourCC("dmnd"), FourCC("mluc"), "Scanner Suite"},
      {FourCC("dmdd"), FourCC("mluc"), "Model 41"},
      {FourCC("K031"), FourCC("text"), "1.0"},
  };
  // The expected types differ on purpose: three texts go through the multi-localised decoder and
  // K031 through the plain one.
  for (const auto& t : tags) {
    SInt16 exists = 0;
    ASSERT_EQ(SpTagExists(p, t.tag, &exists), SpStatSuccess);
    EXPECT_EQ(exists, 1);
    SpTagValue_t v;
    ASSERT_EQ(SpTagGetById(p, t.tag, &v), SpStatSuccess);
    EXPECT_EQ(v.tagType, t.type);
    EXPECT_STREQ(v.text, t.text);
    EXPECT_EQ(v.textLength, std::strlen(t.text));
    EXPECT_EQ(SpTagFree(&v), SpStatSuccess);
    EXPECT_EQ(v.text, nullptr);
  }
  // Starts at 1 so that the 0 expected below must have been written by the call.
  SInt16 exists = 1;
  ASSERT_EQ(SpTagExists(p, FourCC("zzzz"), &exists), SpStatSuccess);
  EXPECT_EQ(exists, 0);
  SpTagValue_t v;
  EXPECT_EQ(SpTagGetById(p, FourCC("zzzz"), &v), SpStatTagNotFound);
  // The tag is there but holds a colorant, so the answer differs from that for a tag that is
  // absent.
  EXPECT_EQ(SpTagGetById(p, FourCC("rXYZ"), &v), SpStatBadTagType);
}

TEST_F(CMSTest, LoadingRefusesWhatItCannotUse) {
  SpProfile_t p = 0;
  // At 400 bytes the file is long enough for a header and a tag count, so it is refused for its
  // contents and not its length.
  root_.WriteFile(std::string(kProfilesFolder) + "/Junk.PF", std::string(400, 'x'));
  EXPECT_EQ(SpProfileLoadProfile(caller_, "Junk.PF", &folder_, &p), SpStatBadProfile);
  EXPECT_EQ(SpProfileLoadProfile(caller_, "Missing.PF", &folder_, &p), SpStatFileNotFound);
  // Only plain names of the folder: no path leads elsewhere.
  EXPECT_EQ(SpProfileLoadProfile(caller_, "::Profiles:SRGB.PF", &folder_, &p), SpStatFileNotFound);
  // 64 characters, one more than a name may have.
  EXPECT_EQ(SpProfileLoadProfile(caller_, std::string(64, 'a').c_str(), &folder_, &p), SpStatFileNotFound);
  SpCallerId_t closed = caller_ + 1000;
  EXPECT_EQ(SpProfileLoadProfile(closed, "SRGB.PF", &folder_, &p), SpStatBadCallerId);
  // None of the refused loads above may have written a reference.
  EXPECT_EQ(p, 0);
  SpProfile_t stale = Load("SRGB.PF");
  // SpProfileFree clears the variable it is given. Freeing through a copy leaves the dead ID in
  // `stale`, which the calls below must refuse.
  SpProfile_t copy = stale;
  ASSERT_EQ(SpProfileFree(&copy), SpStatSuccess);
  EXPECT_EQ(copy, 0);
  SpHeader_t h;
  EXPECT_EQ(SpProfileGetHeader(stale, &h), SpStatBadProfile);
  EXPECT_EQ(SpProfileFree(&stale), SpStatBadProfile);
}

// One search: pairs of criterion code and value, and the file names expected in catalog order.
struct SearchCase {
  const char* what;
  std::vector<std::pair<SInt32, UInt32>> criteria;
  std::vector<std::string> names;
};

// Criteria of one code are alternatives; different codes all apply.
TEST_F(CMSTest, SearchByClassSpaceModelAndAttributes) {
  // The codes are 1 class, 2 colour space, 8 device model and 10 attributes. In "any output RGB"
  // the three classes are alternatives, while the colour space must hold as well, which is why
  // OutputCMYK.PF is not among the results.
  const SearchCase cases[] = {
      {"scanner, model 0x35, reflective",
       {{1, cmInputClass}, {2, cmRGBData}, {10, 0}, {8, 0x35}},
       {"VG35RK.PF"}},
      {"scanner, model 0x35, transparency", {{1, cmInputClass}, {10, 1}, {8, 0x35}}, {"VG35TK.PF"}},
      {"generic transparency", {{1, cmInputClass}, {10, 1}, {8, 0}}, {"VGGenTK.PF", "VGNEGRK.PF"}},
      {"monitor RGB", {{1, cmDisplayClass}, {2, cmRGBData}}, {"Display.PF", "SRGB.PF"}},
      {"any output RGB",
       {{1, cmOutputClass}, {1, cmDisplayClass}, {1, cmColorSpaceClass}, {2, cmRGBData}},
       {"Display.PF", "OutputRGB.PF", "SRGB.PF"}},
      {"printer CMYK", {{1, cmOutputClass}, {2, cmCMYKData}}, {"OutputCMYK.PF"}},
      {"nothing", {{1, cmLinkClass}}, {}},
  };
  for (const SearchCase& c : cases) {
    std::vector<SpSearchCriterion_t> crit;
    for (auto [code, value] : c.criteria) {
      SpSearchCriterion_t s;
      // The value fills only the first 4 of the 16 bytes of the area; the rest is cleared.
      std::memset(&s, 0, sizeof s);
      s.criterion = code;
      s.u.value = value;
      crit.push_back(s);
    }
    const SpSearch_t search{SInt32(crit.size()), crit.data(), SInt32(sizeof(SpSearchCriterion_t))};
    // Eight places for at most three expected names, so the limit does not shape these results.
    SpProfile_t found[8] = {};
    SInt32 n = -1;
    ASSERT_EQ(SpProfileSearch(caller_, 1, &folder_, &search, found, 8, &n), SpStatSuccess) << c.what;
    std::vector<std::string> names;
    // Each name is fetched before its profile is released, as the ID is refused afterwards.
    // Comparing whole vectors checks the order too.
    for (SInt32 i = 0; i < n; ++i) {
      char name[64];
      SpFileProps_t where;
      SpProfileGetName(found[i], sizeof name, name, &where);
      names.push_back(name);
      SpProfileFree(&found[i]);
    }
    EXPECT_EQ(names, c.names) << c.what;
  }
}

// A model code above 0x7FFF is a 32-bit word like any other.
TEST_F(CMSTest, SearchMatchesHighModelCodesAndStopsAtTheLimit) {
  // 0x80A0 is 32928; squeezed into a signed 16-bit number it would turn into -32608 and no longer
  // match.
  for (int i = 0; i < 3; ++i)
    testsupport::WriteProfile(root_, std::string(kProfilesFolder) + "/High" + std::to_string(i) + ".PF",
                              profilegen::ScannerProfile(0x80A0, false));
  SpSearchCriterion_t model;
  std::memset(&model, 0, sizeof model);
  model.criterion = SpSearchDeviceModel;
  model.u.value = 0x80A0;
  const SpSearch_t search{1, &model, SInt32(sizeof model)};
  // Three files match but only two places are offered, so the search has to stop at two.
  SpProfile_t found[2] = {};
  SInt32 n = 0;
  ASSERT_EQ(SpProfileSearch(caller_, 1, &folder_, &search, found, 2, &n), SpStatSuccess);
  EXPECT_EQ(n, 2);
  for (SInt32 i = 0; i < n; ++i) SpProfileFree(&found[i]);

  // A criterion takes 20 bytes; 16 does not match its size.
  const SpSearch_t badSize{1, &model, 16};
  EXPECT_EQ(SpProfileSearch(caller_, 1, &folder_, &badSize, found, 2, &n), SpStatBadArgument);
  SpSearchCriterion_t unknown = model;
  // 3 is none of the criterion codes that exist.
  unknown.criterion = 3;
  const SpSearch_t badCode{1, &unknown, SInt32(sizeof unknown)};
  EXPECT_EQ(SpProfileSearch(caller_, 1, &folder_, &badCode, found, 2, &n), SpStatBadArgument);
  SpFileProps_t nowhere = folder_;
  // A directory ID that stands for no folder here.
  nowhere.dirID = 0x7FFFFF00;
  EXPECT_EQ(SpProfileSearch(caller_, 1, &nowhere, &search, found, 2, &n), SpStatFileNotFound);

  // A folder that fails after another matched: the profiles already loaded
  // are released, as the caller of a failed search releases nothing.
  const SpFileProps_t both[2] = {folder_, nowhere};
  // Zeroed, with a place for each of the three matches and one spare. Whether the failed search
  // leaves a slot at 0 or with a released ID, the header call must refuse it.
  SpProfile_t room[4] = {};
  // Starts at -1, so the 0 expected must come from the failed search.
  n = -1;
  EXPECT_EQ(SpProfileSearch(caller_, 2, both, &search, room, 4, &n), SpStatFileNotFound);
  EXPECT_EQ(n, 0);
  SpHeader_t h;
  for (SInt32 i = 0; i < 3; ++i) EXPECT_EQ(SpProfileGetHeader(room[i], &h), SpStatBadProfile) << i;
}

// A band in which every channel takes every level of its samples, in
// varied combinations.
std::vector<UInt16> EveryLevel(int bits) {
  const UInt32 levels = 1u << bits;
  std::vector<UInt16> v;
  // Always 65536 pixels. The first channel meets each level 256 times at 8 bits, 16 times at 12
  // and once at 16. At 16 bits i / levels is 0 and the second channel is i * 7 modulo 65536, which
  // meets each level once because 7 is odd.
  for (UInt32 i = 0; i < 65536; ++i) {
    v.push_back(UInt16(i % levels));
    v.push_back(UInt16((i / levels + i * 7) % levels));
    v.push_back(UInt16((levels - 1 - i % levels + (i >> 9)) % levels));
  }
  return v;
}

// Device to device between matrix/shaper profiles: within a level of
// LittleCMS's exact evaluation at 8 bits, within 0.1 % of the scale at 12 and
// 16 bits, on every level of every channel.
TEST_F(CMSTest, MatrixShaperPairsStayWithinALevelOfTheExactEvaluation) {
  // Each of the depths 8, 12 and 16 occurs both as input and as output, in equal and in mixed
  // pairs.
  const struct {
    const char *from, *to;
    int inBits, outBits;
  } cases[] = {
      {"VG35RK.PF", "Display.PF", 8, 8},     {"VG35RK.PF", "Display.PF", 16, 8},
      {"VG35RK.PF", "OutputRGB.PF", 16, 16}, {"SRGB.PF", "Display.PF", 16, 16},
      {"OutputRGB.PF", "SRGB.PF", 8, 16},    {"OutputRGB.PF", "SRGB.PF", 16, 8},
      {"VG1FTK.PF", "OutputRGB.PF", 12, 12}, {"VG1FTK.PF", "SRGB.PF", 16, 12},
  };
  for (const auto& c : cases) {
    const SpXform_t x = Pair(c.from, c.to);
    const std::vector<UInt16> levels = EveryLevel(c.inBits);
    const auto type = [](int bits) {
      return bits == 8 ? SpSampleType8 : bits == 12 ? SpSampleType12in16 : SpSampleType16;
    };
    // The 65536 pixels form 64 rows of 1024.
    const SInt32 w = 1024, h = SInt32(levels.size() / 3 / w);
    const SInt32 inBytes = c.inBits == 8 ? 1 : 2, outBytes = c.outBits == 8 ? 1 : 2;
    std::vector<UInt8> src(levels.size() * std::size_t(inBytes)), dst(levels.size() * std::size_t(outBytes));
    // 8-bit samples are packed into bytes; wider ones are copied as host-order words, which is
    // what the layout calls for.
    for (std::size_t i = 0; i < levels.size(); ++i) {
      if (inBytes == 1) src[i] = UInt8(levels[i]);
      else std::memcpy(&src[2 * i], &levels[i], 2);
    }
    SpPixelLayout_t in = Interleaved(src.data(), type(c.inBits), 3, w, h, w * 3 * inBytes);
    SpPixelLayout_t out = Interleaved(dst.data(), type(c.outBits), 3, w, h, w * 3 * outBytes);
    ASSERT_EQ(SpEvaluate(x, &in, &out), SpStatSuccess);
    std::vector<UInt16> got(levels.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      if (outBytes == 1) got[i] = dst[i];
      else std::memcpy(&got[i], &dst[2 * i], 2);
    }
    // One level at 8 bits, 4.095 at 12 bits and 65.535 at 16 bits.
    const double allowed = c.outBits == 8 ? 1 : 0.001 * double((1u << c.outBits) - 1);
    // The reference reads the same files straight from disk, at the same depths and from the same
    // samples.
    EXPECT_LE(testsupport::WorstLevelError(got, testsupport::LcmsExactRGB(PathOf(c.from), c.inBits, PathOf(c.to),
                                                                          c.outBits, levels)),
              allowed)
        << c.from << " to " << c.to << ", " << c.inBits << " to " << c.outBits << " bits";
  }
}

// The CMYK profiles Debian ships (ghostscript's), from a wide-gamut and a log
// RGB source (colord's and icc-profiles-free's; scripts/setup installs the
// three packages). The exact evaluation, which final scans use, stays within
// a level of LittleCMS's unoptimised double-precision transform at 8 bits
// and within 0.1 % of the scale at 16 bits; the precalculated table that
// previews keep misses by several levels on the same colours.
TEST_F(CMSTest, ExactCMYKFollowsTheProfilesWhereTheTableDoesNot) {
  const std::string icc = "/usr/share/color/icc/";
  const struct {
    const char* name;
    std::string path;
  } sources[] = {{"WideGamutRGB.icc", icc + "colord/WideGamutRGB.icc"}, {"CineonLog_M.icc", icc + "CineonLog_M.icc"}},
    destinations[] = {{"default_cmyk.icc", icc + "ghostscript/default_cmyk.icc"},
                      {"ps_cmyk.icc", icc + "ghostscript/ps_cmyk.icc"}};
  // Sources and destinations share one unnamed struct, so one list can hold all four. They are
  // copied into the test's folder because loading takes only plain names there.
  for (const auto& f : {sources[0], sources[1], destinations[0], destinations[1]}) {
    // A profile that is not installed fails the test instead of skipping it.
    ASSERT_TRUE(std::filesystem::exists(f.path)) << f.path << ": scripts/setup installs it";
    std::filesystem::copy_file(f.path, PathOf(f.name), std::filesystem::copy_options::overwrite_existing);
  }
  double tableWorst = 0;
  for (const auto& from : sources)
    for (const auto& to : destinations)
      for (int bits : {8, 16}) {
        const SpXform_t x = Pair(from.name, to.name);
        const std::vector<UInt16> levels = EveryLevel(bits);
        const std::size_t pixels = levels.size() / 3;
        const double top = double((1u << bits) - 1);
        // The reference: the pipeline as it stands, in double precision.
        std::vector<double> rgb(levels.size()), cmyk(4 * pixels);
        // LittleCMS takes floating-point RGB from 0 to 1 but gives CMYK as ink from 0 to 100,
        // hence the division by 100 further down.
        for (std::size_t i = 0; i < levels.size(); ++i) rgb[i] = levels[i] / top;
        cmsHPROFILE a = cmsOpenProfileFromFile(PathOf(from.name).c_str(), "r");
        cmsHPROFILE b = cmsOpenProfileFromFile(PathOf(to.name).c_str(), "r");
        // Without this flag LittleCMS could replace the pipeline by a resampled table, and the
        // reference would carry the very error being measured.
        cmsHTRANSFORM exact = cmsCreateTransform(a, TYPE_RGB_DBL, b, TYPE_CMYK_DBL, INTENT_RELATIVE_COLORIMETRIC,
                                                 cmsFLAGS_NOOPTIMIZE);
        ASSERT_NE(nullptr, exact);
        cmsDoTransform(exact, rgb.data(), cmyk.data(), cmsUInt32Number(pixels));
        cmsDeleteTransform(exact);
        cmsCloseProfile(a);
        cmsCloseProfile(b);
        const SInt32 bytes = bits == 8 ? 1 : 2, type = bits == 8 ? SpSampleType8 : SpSampleType16;
        const SInt32 w = 1024, h = SInt32(pixels / w);
        std::vector<UInt8> src(levels.size() * std::size_t(bytes));
        for (std::size_t i = 0; i < levels.size(); ++i) {
          if (bytes == 1) src[i] = UInt8(levels[i]);
          else std::memcpy(&src[2 * i], &levels[i], 2);
        }
        // Runs either evaluation over the same source into a fresh buffer and returns the largest
        // distance from the reference, in levels of the sample size. The evaluation is passed as
        // an argument so both are measured alike.
        auto worst = [&](auto evaluate) {
          std::vector<UInt8> dst(4 * pixels * std::size_t(bytes));
          SpPixelLayout_t in = Interleaved(src.data(), type, 3, w, h, w * 3 * bytes);
          SpPixelLayout_t out = Interleaved(dst.data(), type, 4, w, h, w * 4 * bytes);
          EXPECT_EQ(evaluate(x, &in, &out), SpStatSuccess);
          double far = 0;
          for (std::size_t i = 0; i < cmyk.size(); ++i) {
            UInt16 v = 0;
            if (bytes == 1) v = dst[i];
            else std::memcpy(&v, &dst[2 * i], 2);
            // The reference is clamped, since floating-point output may leave the range that
            // integer samples can hold. It is not rounded: 50 % ink is 127.5 at 8 bits, so even
            // the nearest sample is half a level away.
            far = std::max(far, std::abs(double(v) - std::clamp(cmyk[i] / 100.0, 0.0, 1.0) * top));
          }
          return far;
        };
        const double allowed = bits == 8 ? 1 : 0.001 * top;
        EXPECT_LE(worst(SpEvaluateExact), allowed) << from.name << " to " << to.name << " at " << bits << " bits";
        // Brought to a scale of 255 so both depths compare: a miss of 257 levels at 16 bits counts
        // as 1.
        tableWorst = std::max(tableWorst, worst(SpEvaluate) / top * 255);
      }
  // What the exact evaluation is for: the table misses by more than a level
  // (measured: 18 levels of 255).
  EXPECT_GT(tableWorst, 2.0);
  // Puts the measured figure into the test report, also when the test passes.
  RecordProperty("table_worst_of_255", std::to_string(tableWorst));
}

// Rows further apart than their pixels: the gap is left alone.
TEST_F(CMSTest, RowStepSkipsTheGap) {
  const SpXform_t x = Pair("SRGB.PF", "OutputCMYK.PF");
  // A source row has 12 bytes of pixels in a step of 16, a destination row 16 in a step of 20, so
  // each leaves a gap of 4.
  constexpr SInt32 w = 4, h = 3, srcStep = 16, dstStep = 20;
  auto src = Noise<UInt8>(std::size_t(srcStep) * h, 3, 255);
  // The filler shows whether a gap was written to.
  std::vector<UInt8> dst(std::size_t(dstStep) * h, 0xEE);
  SpPixelLayout_t in = Interleaved(src.data(), SpSampleType8, 3, w, h, srcStep);
  SpPixelLayout_t out = Interleaved(dst.data(), SpSampleType8, 4, w, h, dstStep);
  ASSERT_EQ(SpEvaluate(x, &in, &out), SpStatSuccess);
  for (SInt32 y = 0; y < h; ++y) {
    // Converted row by row from the row's own start, so a wrong source step would show as
    // different pixels.
    const auto ref = testsupport::LcmsConvert(PathOf("SRGB.PF"), TYPE_RGB_8, PathOf("OutputCMYK.PF"), TYPE_CMYK_8,
                                              src.data() + y * srcStep, w);
    EXPECT_EQ(std::vector<UInt8>(dst.begin() + y * dstStep, dst.begin() + y * dstStep + w * 4), ref) << y;
    // The first and the last byte of the gap, 16 and 19 bytes into the row.
    EXPECT_EQ(dst[std::size_t(y * dstStep + w * 4)], 0xEE);
    EXPECT_EQ(dst[std::size_t(y * dstStep + dstStep - 1)], 0xEE);
  }
}

// An exact transform from 8-bit samples keeps what it made of each colour:
// a row of colours met before and new ones reads as a fresh transform reads
// it, and rows further apart than their pixels keep their gaps.
TEST_F(CMSTest, ExactColoursMetAgainReadAsWhenFirstEvaluated) {
  // The steps are 188 and 247 bytes, with gaps of 5 and 3.
  constexpr SInt32 w = 61, h = 9, srcStep = w * 3 + 5, dstStep = w * 4 + 3;
  const auto first = Noise<UInt8>(std::size_t(srcStep) * h, 5, 255);
  auto mixed = Noise<UInt8>(first.size(), 6, 255);
  // Takes every other group of three bytes from `first`. Rows 0, 3 and 6 start at 0, 564 and 1128,
  // multiples of 6, so in them colours met before alternate with noise from the other seed.
  for (std::size_t p = 0; p + 3 <= mixed.size(); p += 6) std::memcpy(&mixed[p], &first[p], 3);
  auto evaluate = [&](SpXform_t x, const std::vector<UInt8>& src) {
    std::vector<UInt8> dst(std::size_t(dstStep) * h, 0xEE);
    // The layout has only a non-const pointer; the source is just read.
    SpPixelLayout_t in = Interleaved(const_cast<UInt8*>(src.data()), SpSampleType8, 3, w, h, srcStep);
    SpPixelLayout_t out = Interleaved(dst.data(), SpSampleType8, 4, w, h, dstStep);
    EXPECT_EQ(SpEvaluateExact(x, &in, &out), SpStatSuccess);
    return dst;
  };
  // One transform serves three runs: new colours, the same ones again, then the mixture. The last
  // result is held against that of a newly combined transform which has met none of them.
  const SpXform_t seen = Pair("SRGB.PF", "OutputCMYK.PF");
  const std::vector<UInt8> once = evaluate(seen, first);
  EXPECT_EQ(evaluate(seen, first), once);
  const std::vector<UInt8> got = evaluate(seen, mixed);
  EXPECT_EQ(got, evaluate(Pair("SRGB.PF", "OutputCMYK.PF"), mixed));
  // Checks each gap byte of each row, as the comparison of whole buffers would not notice both
  // transforms writing the same bytes there.
  for (SInt32 y = 0; y < h; ++y)
    for (SInt32 x = w * 4; x < dstStep; ++x) EXPECT_EQ(got[std::size_t(y * dstStep + x)], 0xEE) << y;
}

// 12-bit samples above 4095 are taken as 4095; the output stays within 12
// bits and within 0.1 % of the scale of the exact evaluation.
TEST_F(CMSTest, TwelveBitSamplesConvertThroughSixteen) {
  const SpXform_t x = Pair("VG1FTK.PF", "OutputRGB.PF");
  auto src = Noise<UInt16>(64 * 3, 4, 4095);
  // Both ends of the 12-bit range in the first pixel, beside the sample outside it.
  src[0] = 4095;
  src[1] = 0;
  src[2] = 0x9999;  // outside 12 bits: taken as 4095
  std::vector<UInt16> dst(src.size());
  SpPixelLayout_t in = Interleaved(src.data(), SpSampleType12in16, 3, 64, 1, 64 * 6);
  SpPixelLayout_t out = Interleaved(dst.data(), SpSampleType12in16, 3, 64, 1, 64 * 6);
  ASSERT_EQ(SpEvaluate(x, &in, &out), SpStatSuccess);
  // The reference is given the limited samples, so it only agrees if 0x9999 was read as 4095 by
  // the transform.
  std::vector<UInt16> limited(src.size());
  for (std::size_t i = 0; i < src.size(); ++i) limited[i] = std::min<UInt16>(src[i], 4095);
  EXPECT_LE(testsupport::WorstLevelError(
                dst, testsupport::LcmsExactRGB(PathOf("VG1FTK.PF"), 12, PathOf("OutputRGB.PF"), 12, limited)),
            0.001 * 4095);
  for (UInt16 v : dst) EXPECT_LE(v, 4095);
}

// The connection space in the system's Lab encoding: white and black of the
// web RGB space, at each sample size.
TEST_F(CMSTest, ConnectionSpaceUsesTheSystemLabEncoding) {
  // A source side on its own, not combined with a destination, so its output is the connection
  // space itself.
  const SpXform_t toLab = Side(Load("SRGB.PF"), SpDirectionSource);
  // Neutral a and b lie at half scale: 128, 2048 and 32768. The tolerance of 48 at 16 bits is
  // under 0.1 % of the scale.
  const struct {
    SInt32 type;
    UInt16 white, black;  // RGB in
    UInt16 fullL, mid;    // Lab out
    UInt16 tolerance;
  } cases[] = {
      {SpSampleType8, 255, 0, 255, 128, 1},
      {SpSampleType12in16, 4095, 0, 4095, 2048, 1},
      {SpSampleType16, 65535, 0, 65535, 32768, 48},
  };
  for (const auto& c : cases) {
    const bool bytes = c.type == SpSampleType8;
    // Two pixels, white and then black. The byte copy made below is used only in the 8-bit case.
    std::vector<UInt16> rgb = {c.white, c.white, c.white, c.black, c.black, c.black};
    std::vector<UInt16> lab(6);
    std::vector<UInt8> rgb8(rgb.begin(), rgb.end()), lab8(6);
    // A row step of 12 is exactly two pixels of 16-bit samples and more than the 6 bytes needed at
    // 8 bits, so one value does for all cases.
    SpPixelLayout_t in = Interleaved(bytes ? static_cast<void*>(rgb8.data()) : rgb.data(), c.type, 3, 2, 1, 12);
    SpPixelLayout_t out = Interleaved(bytes ? static_cast<void*>(lab8.data()) : lab.data(), c.type, 3, 2, 1, 12);
    ASSERT_EQ(SpEvaluate(toLab, &in, &out), SpStatSuccess);
    // Widened so that the checks below serve all sample sizes.
    if (bytes) lab.assign(lab8.begin(), lab8.end());
    EXPECT_NEAR(lab[0], c.fullL, c.tolerance) << c.type;
    EXPECT_NEAR(lab[1], c.mid, c.tolerance) << c.type;
    EXPECT_NEAR(lab[2], c.mid, c.tolerance) << c.type;
    EXPECT_NEAR(lab[3], 0, c.tolerance) << c.type;
    EXPECT_NEAR(lab[4], c.mid, c.tolerance) << c.type;
  }
}

// 16-bit Lab a/b: one unit is 256 steps from neutral 32768 here, 257 steps
// from 32896 in LittleCMS.
TEST_F(CMSTest, SixteenBitLabMatchesLittleCMSAfterReencoding) {
  const SpXform_t x = Pair("PSLABPCS.PF", "Display.PF");
  std::vector<UInt16> lab = {65535, 32768, 32768, 30000, 20000, 50000, 10000, 65535, 0};
  std::vector<UInt16> rgb(lab.size());
  SpPixelLayout_t in = Interleaved(lab.data(), SpSampleType16, 3, 3, 1, 18);
  SpPixelLayout_t out = Interleaved(rgb.data(), SpSampleType16, 3, 3, 1, 18);
  ASSERT_EQ(SpEvaluate(x, &in, &out), SpStatSuccess);
  std::vector<UInt16> v4(lab.size());
  // L is passed on unchanged; a and b are scaled by 257/256 with rounding. Neutral 32768 becomes
  // 32896, and 65535 would give 65791 and is held at 65535.
  for (std::size_t i = 0; i < lab.size(); ++i)
    v4[i] = i % 3 == 0 ? lab[i] : UInt16(std::min<UInt32>((UInt32(lab[i]) * 257 + 128) / 256, 65535));
  const auto ref = testsupport::LcmsConvert(PathOf("PSLABPCS.PF"), TYPE_Lab_16, PathOf("Display.PF"), TYPE_RGB_16,
                                            v4.data(), 3);
  // Compared byte for byte, with no tolerance.
  EXPECT_EQ(std::memcmp(rgb.data(), ref.data(), ref.size()), 0);
}

TEST_F(CMSTest, TransformsMeetOnlyInTheConnectionSpace) {
  const SpXform_t src = Side(Load("SRGB.PF"), SpDirectionSource);
  const SpXform_t dst = Side(Load("Display.PF"), SpDirectionDest);
  SpXform_t x = 0;
  SInt32 failing = -1;
  // The destination side ends in device values, which the source side after it cannot take as the
  // connection space. The index 1 names the second of the pair.
  const SpXform_t backwards[2] = {dst, src};
  EXPECT_EQ(SpCombineXforms(2, backwards, &x, &failing), SpStatIncompatible);
  EXPECT_EQ(failing, 1);
  // The first hands over Lab but the second expects RGB, so two source sides do not meet either.
  const SpXform_t twoSources[2] = {src, src};
  EXPECT_EQ(SpCombineXforms(2, twoSources, &x, &failing), SpStatIncompatible);
  // The second ID belongs to no transform; an unknown one gets its own status, apart from that for
  // a pair that does not meet.
  const SpXform_t stale[2] = {src, 0x7FFF0000};
  EXPECT_EQ(SpCombineXforms(2, stale, &x, &failing), SpStatBadXform);
  EXPECT_EQ(failing, 1);
  // None of the refused combinations may have written a result.
  EXPECT_EQ(x, 0);
  // 3 is neither direction, and the 4 below is past the last rendering, 3.
  EXPECT_EQ(SpXformGet(profiles_[0], 1, 3, &x), SpStatBadArgument);
  EXPECT_EQ(SpXformGet(profiles_[0], 4, 1, &x), SpStatBadArgument);
}

TEST_F(CMSTest, LayoutsThatDoNotFitAreRefused) {
  const SpXform_t x = Pair("SRGB.PF", "Display.PF");
  // Different fillers for source and destination, so any write to the destination can be seen.
  std::vector<UInt8> a(64 * 4, 1), b(64 * 4, 2);
  const SpPixelLayout_t good = Interleaved(a.data(), SpSampleType8, 3, 8, 2, 24);
  SpPixelLayout_t out = Interleaved(b.data(), SpSampleType8, 3, 8, 2, 24);
  // Each case spoils one property of a fitting layout. A row of 8 RGB pixels takes 24 bytes, so a
  // row step of 23 makes rows overlap.
  struct {
    const char* what;
    void (*spoil)(SpPixelLayout_t&);
  } cases[] = {
      {"four channels for RGB", [](SpPixelLayout_t& l) { l.channels = 4; }},
      {"pixels with a pad", [](SpPixelLayout_t& l) { l.colStep = 4; }},
      {"planes apart", [](SpPixelLayout_t& l) { l.base[1] = static_cast<char*>(l.base[0]) + 100; }},
      {"rows overlapping", [](SpPixelLayout_t& l) { l.rowStep = 23; }},
      {"unknown sample type", [](SpPixelLayout_t& l) { l.sampleType = 2; }},
      {"no pixels", [](SpPixelLayout_t& l) { l.base[0] = nullptr; }},
      {"other size", [](SpPixelLayout_t& l) { l.columns = 7; }},
  };
  for (const auto& c : cases) {
    // A fresh copy each time, so that one case's damage does not carry over to the next.
    SpPixelLayout_t in = good;
    c.spoil(in);
    EXPECT_EQ(SpEvaluate(x, &in, &out), SpStatBadLayout) << c.what;
  }
  // All of the destination still holds its filler: a refused call writes nothing, not even part of
  // a band.
  EXPECT_EQ(std::vector<UInt8>(b.begin(), b.end()), std::vector<UInt8>(b.size(), 2));
  SpXform_t gone = x;
  SpXform_t copy = x;
  // Frees through a copy, because the call clears its argument and `gone` must keep the old ID.
  ASSERT_EQ(SpXformFree(&copy), SpStatSuccess);
  EXPECT_EQ(SpEvaluate(gone, &good, &out), SpStatBadXform);
  // Drops the combined transform, which Pair recorded last and which has just been freed.
  xforms_.pop_back();
}

// Tone tables of the same contents, wherever they lie, get the folded copy
// kept from before; tables that differ in one entry get their own, and the
// first copy stays kept beside it.
TEST(MatrixShaperToned, KeptByTheTablesContents) {
  cmsHPROFILE from = cmsCreate_sRGBProfile(), to = cmsCreate_sRGBProfile();
  // 16-bit input asks for tone tables of 65536 entries per channel.
  const std::unique_ptr<colorsync::MatrixShaper> m = colorsync::MatrixShaper::Make(from, to, 16, 8);
  cmsCloseProfile(from);
  cmsCloseProfile(to);
  ASSERT_TRUE(m);
  std::vector<std::uint16_t> tables(3 * 65536);
  // Stored modulo 65536, so the three tables come out alike, each starting again at 0.
  for (std::size_t i = 0; i < tables.size(); ++i) tables[i] = std::uint16_t(i * 7);
  // The same contents at another address, so a match by pointer alone would fail the test.
  std::vector<std::uint16_t> copy = tables;
  const std::uint16_t* const one[3] = {&tables[0], &tables[65536], &tables[131072]};
  const std::uint16_t* const two[3] = {&copy[0], &copy[65536], &copy[131072]};
  const auto first = m->Toned(one);
  ASSERT_TRUE(first);
  // Compares the pointers: the very same object must come back, not an equal one.
  EXPECT_EQ(m->Toned(two), first);
  // Changes only the very last entry of the third table, from 65529 to 65528, so a comparison that
  // stopped short would miss it.
  copy.back() ^= 1;
  const auto changed = m->Toned(two);
  EXPECT_NE(changed, first);
  // Asked for again after the second copy was made: both must still be kept, not just the latest.
  EXPECT_EQ(m->Toned(one), first);
  EXPECT_EQ(m->Toned(two), changed);
}

}  // namespace
