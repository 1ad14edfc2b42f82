// The dropper on an overview of the chart from the simulated scanner: the
// grey wedge's steps read back as the densities of what the scanner
// delivers for them. The suite's density table is the identity, so a step
// reads as the density of its level through the scanner's curve (gamma
// 1.8), not as the chart's density.
#include "PreviewFixture.h"

#include <glimmerset/DropperUtils.h>

#include <servicore/DensityTables.h>
#include <servicore/FolderUtils.h>
#include <servicore/PreviewImage.h>
#include <servicore/UIPB.h>

#include <simscanner/originals/Chart.h>

#include <colourdata/ColourData.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

namespace previewtest {
namespace {

using simscanner::originals::Chart;

class DropperChartTest : public PreviewTest {
 protected:
  ~DropperChartTest() override { DCTMTerm(); }
  // The model's reflective density table as the suite installs it.
  void InstallDensityTable(SInt16 model) {
    FSSpec maker{};
    ASSERT_EQ(1, SJFMGetKorvessaFolder(&maker, 0));
    std::string makerPath;
    ASSERT_EQ(noErr, FSSpecToPath(&maker, &makerPath));
    const std::filesystem::path folder = std::filesystem::path(makerPath) / "Color Data";
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(colourdata::WriteFile((folder / colourdata::DensityTableName(UInt16(model), false)).string(),
                                      colourdata::DensityTableImage(16)));
    ASSERT_EQ(1, DCTMInit(nullptr));
  }
};

TEST_F(DropperChartTest, TheWedgeStepsReadBackAsTheirDensities) {
  // The wedge's band of the chart, an inch and a half high.
  Open("chart", {0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  Overview(800 * 200, Rect{0, 0, 150, 800});
  const PREVIEWIMAGE* image = PRVMGetPreviewImage();
  ASSERT_NE(nullptr, image);
  const double dpi = image->resolution;
  ASSERT_GT(dpi, 0);
  const SJDBJobID job = AddJob({0, 0, 8 * kUnitsPerInch, 3 * kUnitsPerInch / 2});
  Handle h = nullptr;
  ASSERT_EQ(1, SJDBGetUISB(job, nullptr, &h));
  InstallDensityTable(prefs_.s16(uipb::kModelCode));
  double previous = -1;
  for (int step = 0; step < Chart::kWedgeSteps; step += 4) {
    const auto r = Chart::WedgeStep(step);
    const Point p{SInt16((r.top + r.height / 2) * dpi - image->bounds.top),
                  SInt16((r.left + r.width / 2) * dpi - image->bounds.left)};
    Rect patch{}, avg{};
    ASSERT_EQ(1, T3DU_GetImageAndAveragingRectForBufferPoint(nullptr, &patch, &avg, &p, 5));
    SInt16 count = 0, depth = 0;
    UInt16 densities[4] = {};
    DropperRequest request;
    request.input = DropperGroup{&count, densities, &depth, nullptr};
    ASSERT_EQ(1, T3DU_GetValuesFromDropper(reinterpret_cast<UISB*>(*h), &prefs_, prefs_.s16(uipb::kModelCode), -1,
                                           &patch, &avg, &request));
    ASSERT_EQ(3, count);
    // Densities are kept at 0.05 D and above.
    const double delivered =
        std::max(0.05, -std::log10(Chart::Encode(std::pow(10.0, -Chart::WedgeDensity(step))) / 65535.0));
    for (int c = 0; c < 3; ++c)
      EXPECT_NEAR(delivered, densities[c] / 10000.0, 0.02) << "step " << step << " channel " << c;
    EXPECT_GT(densities[1], previous) << "denser step by step";
    previous = densities[1];
  }
}

}  // namespace
}  // namespace previewtest
