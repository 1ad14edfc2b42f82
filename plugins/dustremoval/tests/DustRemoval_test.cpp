// The staged dust-removal libraries run as the dust-removal scan module
// runs them: begin, detect and correct (or process) over raw pass files,
// then end. Synthetic dust, dark in the infrared pass, is filled from the
// pixels around it; clean pixels pass unchanged.
#include <servicore/DustRemovalInterface.h>

#include <toolbox/Endian.h>
#include <toolbox/Folders.h>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::int32_t kWidth = 24, kLines = 16;

class DustRemovalTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    // The bundle's executable, as the scan module's loader reaches it.
    const std::string library = std::string(TBInstallPrefix()) +
                                "/share/scanner-suite/Application Support/Korvessa/Support Bundles/Others/" +
                                GetParam() + ".shl/Contents/MacOS/" + GetParam();
    handle_ = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(handle_, nullptr) << dlerror();
    begin_ = reinterpret_cast<DICEBeginProc>(dlsym(handle_, "DICEBegin"));
    detect_ = reinterpret_cast<DICEDetectProc>(dlsym(handle_, "DICEDetect"));
    correct_ = reinterpret_cast<DICECorrectProc>(dlsym(handle_, "DICECorrect"));
    process_ = reinterpret_cast<DICEProcessProc>(dlsym(handle_, "DICEProcess"));
    end_ = reinterpret_cast<DICEEndProc>(dlsym(handle_, "DICEEnd"));
    ASSERT_TRUE(begin_ && detect_ && correct_ && process_ && end_);
    dir_ = std::filesystem::temp_directory_path() / ("dice-" + std::to_string(::getpid()) + GetParam());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    std::filesystem::remove_all(dir_);
    if (handle_) dlclose(handle_);
  }

  std::string File(const char* name) const { return (dir_ / name).string(); }
  static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
  static std::vector<std::uint8_t> Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::int32_t Begin(std::int32_t bits) {
    std::uint8_t block[dice::kBeginBlockBytes] = {};
    const std::uint32_t words[] = {36, kLines, kWidth, 600, std::uint32_t(bits), 5, 1, 9, 3};
    for (std::size_t i = 0; i < 9; ++i) be::Put32(block + 4 * i, words[i]);
    return begin_(block, 0);
  }

  void* handle_ = nullptr;
  DICEBeginProc begin_ = nullptr;
  DICEDetectProc detect_ = nullptr;
  DICECorrectProc correct_ = nullptr;
  DICEProcessProc process_ = nullptr;
  DICEEndProc end_ = nullptr;
  std::filesystem::path dir_;
};

// A smooth colour ramp in the visible pass with two specks of dust, which
// show dark in the infrared pass.
struct Passes {
  std::vector<std::uint8_t> visible, infrared, clean;
};
Passes Dusty() {
  Passes p;
  for (std::int32_t y = 0; y < kLines; ++y)
    for (std::int32_t x = 0; x < kWidth; ++x) {
      const std::uint8_t rgb[3] = {std::uint8_t(100 + x), std::uint8_t(80 + y), 120};
      p.clean.insert(p.clean.end(), rgb, rgb + 3);
      const bool dust = (y == 5 && x >= 6 && x <= 7) || (y >= 10 && y <= 11 && x == 17);
      for (std::uint8_t c : rgb) p.visible.push_back(dust ? std::uint8_t(c / 5) : c);
      for (int c = 0; c < 3; ++c) p.infrared.push_back(dust ? 30 : 200);
    }
  return p;
}

void ExpectDustRemoved(const std::vector<std::uint8_t>& out, const Passes& p) {
  ASSERT_EQ(p.clean.size(), out.size());
  for (std::size_t i = 0; i < out.size(); ++i) EXPECT_NEAR(int(p.clean[i]), int(out[i]), 3) << "byte " << i;
}

TEST_P(DustRemovalTest, DetectAndCorrectFillTheDust) {
  const Passes p = Dusty();
  Write(File("ICEImage1.raw"), p.visible);
  Write(File("ICEImage2.raw"), p.infrared);
  ASSERT_EQ(dice::kOK, Begin(8));
  ASSERT_EQ(dice::kOK, detect_(File("BaseImage.raw").c_str(), File("DefectMap.raw").c_str(),
                               File("ICEImage1.raw").c_str(), File("ICEImage2.raw").c_str(), 9));
  ASSERT_EQ(dice::kOK, correct_(File("ICEOutput.raw").c_str(), File("BaseImage.raw").c_str(),
                                File("DefectMap.raw").c_str()));
  EXPECT_EQ(dice::kOK, end_());
  ExpectDustRemoved(Read(File("ICEOutput.raw")), p);
}

TEST_P(DustRemovalTest, ProcessDoesBothStepsAt16Bits) {
  const Passes p = Dusty();
  auto wide = [](const std::vector<std::uint8_t>& v) {
    std::vector<std::uint8_t> w;
    for (std::uint8_t b : v) w.insert(w.end(), {b, b});  // v * 257, big-endian
    return w;
  };
  Write(File("ICEImage1.raw"), wide(p.visible));
  Write(File("ICEImage2.raw"), wide(p.infrared));
  ASSERT_EQ(dice::kOK, Begin(16));
  std::uint8_t work[256] = {};
  ASSERT_EQ(dice::kOK, process_(File("ICEOutput.raw").c_str(), File("ICEImage1.raw").c_str(),
                                File("ICEImage2.raw").c_str(), work));
  EXPECT_EQ(dice::kOK, end_());
  const std::vector<std::uint8_t> out = Read(File("ICEOutput.raw"));
  std::vector<std::uint8_t> high;
  for (std::size_t i = 0; i < out.size(); i += 2) high.push_back(out[i]);
  ExpectDustRemoved(high, p);
}

TEST_P(DustRemovalTest, BadCallsAreRefused) {
  std::uint8_t block[dice::kBeginBlockBytes] = {};
  EXPECT_EQ(dice::kBadArgs, begin_(block, 0));  // size word 0
  EXPECT_EQ(dice::kBadArgs, correct_(File("out").c_str(), File("a").c_str(), File("b").c_str()));
  EXPECT_EQ(dice::kWarning, end_());  // no run begun
  ASSERT_EQ(dice::kOK, Begin(8));
  EXPECT_EQ(dice::kFileError, detect_(File("base").c_str(), File("map").c_str(), File("missing1").c_str(),
                                      File("missing2").c_str(), 3));
  EXPECT_EQ(dice::kOK, end_());
}

INSTANTIATE_TEST_SUITE_P(Libraries, DustRemovalTest, ::testing::Values("DICEw67_C", "DICEw73_C", "DICEYv20_C"),
                         [](const ::testing::TestParamInfo<const char*>& i) { return std::string(i.param); });

}  // namespace
