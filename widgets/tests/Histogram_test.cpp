// SPDX-License-Identifier: GPL-3.0-or-later
// Histogram controls: storage and accessors, the channel analysis, clip
// points (searches kept inside the 256 entries), stacked columns probed on
// the window and the indicator line removed at idle.
#include "WidgetWindow.h"

#include <widgetry/Histogram.h>

#include <toolbox/Memory.h>

#include <vector>

namespace histogram_test {

class Hist : public HistogramControlIndicator256 {
 public:
  Hist(char** storage, unsigned short channels) : HistogramControlIndicator256(storage) {
    SetNumChannels(channels);
  }
  void HandleNewValue(short value) override { values.push_back(value); }
  UInt32* Counts(int channel) { return reinterpret_cast<UInt32*>(*GetHistogramStorage()) + 256 * channel; }
  double CommonScale() const { return Scale(0); }
  std::vector<short> values;
};

class HistogramTest : public widgettest::WidgetWindowTest {
 protected:
  char** Storage(short channels) {
    storage_.push_back(NewHandleClear(HistogramControl256::GetHistogramStorageSize(channels)));
    return storage_.back();
  }
  void TearDown() override {
    WidgetWindowTest::TearDown();
    for (char** h : storage_) DisposeHandle(h);
  }
  std::vector<char**> storage_;
};

TEST_F(HistogramTest, StorageAndAccessors) {
  EXPECT_EQ(HistogramControl256::GetHistogramStorageSize(1), 3072);
  EXPECT_EQ(HistogramControl256::GetHistogramStorageSize(3), 7168);
  Hist h(Storage(1), 1);
  h.SetDrawChannels(7);
  EXPECT_EQ(h.GetDrawChannels(), 1);
  RGBColor red{65535, 0, 0}, out{};
  EXPECT_EQ(h.SetHistogramColor(0, &red), 0);
  EXPECT_EQ(h.SetHistogramColor(2, &red), 0);
  EXPECT_EQ(h.SetHistogramColor(1, &red), 1);
  EXPECT_EQ(h.GetHistogramColor(0, &out), 0);
  EXPECT_EQ(h.GetHistogramColors(nullptr, &out, nullptr, nullptr), 0);  // no second channel
  EXPECT_EQ(h.GetHistogramColors(&out, nullptr, nullptr, nullptr), 1);
  EXPECT_EQ(out.red, 65535);
  Hist none(Storage(1), 0);
  EXPECT_EQ(none.LockHistogramStorage(), 0);
}

TEST_F(HistogramTest, EvenCountsFillTheDataHeight) {
  Hist h(Storage(1), 1);
  UInt32* counts = h.Counts(0);
  for (int i = 40; i < 60; ++i) counts[i] = 100;
  ASSERT_EQ(h.AnalyzeHistogramData(), 1);
  EXPECT_DOUBLE_EQ(h.CommonScale(), 1.42);  // sd 0: 142 / 100
}

TEST_F(HistogramTest, ClipPointsStayInsideTheEntries) {
  Hist h(Storage(1), 1);
  UInt32* counts = h.Counts(0);
  for (int i = 10; i < 110; ++i) counts[i] = 100;  // 10000 pixels
  ASSERT_EQ(h.AnalyzeHistogramData(), 1);
  struct Case {
    short low, high;
    unsigned short wantLow, wantHigh;
  };
  for (Case c : {Case{0, 0, 10, 109}, Case{50, 50, 10, 109}, Case{150, 150, 11, 108}, Case{5000, 5000, 59, 60}}) {
    unsigned short lo = 999, hi = 999;
    ASSERT_EQ(h.GetAutoClipValues(1, c.low, c.high, &lo, &hi), 1);
    EXPECT_EQ(lo, c.wantLow) << c.low;
    EXPECT_EQ(hi, c.wantHigh) << c.high;
  }
  EXPECT_EQ(h.GetAutoClipValues(2, 0, 0, nullptr, nullptr), 0);
  // No counts, or all in bin 0: the searches end at the array's ends.
  for (int i = 0; i < 256; ++i) counts[i] = 0;
  h.AnalyzeHistogramData();
  unsigned short lo = 999, hi = 999;
  ASSERT_EQ(h.GetAutoClipValues(1, 0, 0, &lo, &hi), 1);
  EXPECT_EQ(lo, 255);
  counts[0] = 7;
  h.AnalyzeHistogramData();
  ASSERT_EQ(h.GetAutoClipValues(1, 0, 0, nullptr, &hi), 1);
  EXPECT_EQ(hi, 0);
}

TEST_F(HistogramTest, ColumnsStackTheBarsShortestFirst) {
  Hist h(Storage(3), 3);
  ControlRef c = MakePane(Rect{20, 20, 72, 278}, 0x28);
  h.LinkControl(c);  // data rectangle 21..71 down, from x 21
  RGBColor red{65535, 0, 0}, green{0, 65535, 0}, blue{0, 0, 65535};
  h.SetHistogramColors(&red, &green, &blue, nullptr);
  h.SetDrawChannels(7);
  h.Counts(0)[5] = 10;
  h.Counts(1)[5] = 40;
  h.Counts(2)[5] = 25;
  h.Counts(1)[9] = 1000;  // cut at the data top
  h.Draw(0);             // scale 1.0: not analysed
  EXPECT_EQ(Pixel(26, 65), 0xFF0000u);
  EXPECT_EQ(Pixel(26, 50), 0x0000FFu);
  EXPECT_EQ(Pixel(26, 35), 0x00FF00u);
  EXPECT_EQ(Pixel(26, 25), 0xFFFFFFu);
  EXPECT_EQ(Pixel(30, 21), 0x00FF00u);
  EXPECT_EQ(Pixel(30, 20), Pixel(20, 20));  // the frame stays
  EXPECT_EQ(h.DrawOneHistogramColumn(6, 0), 0);

  // A line at bin 5 lasts until the next idle call, which redraws the column.
  h.SetIndicatorLinePosition(5);
  SetPortWindowPort(window_);
  h.DrawIndicatorLine();
  EXPECT_EQ(Pixel(26, 25), 0x000000u);
  h.Idle();
  EXPECT_EQ(Pixel(26, 25), 0xFFFFFFu);
  EXPECT_EQ(Pixel(26, 65), 0xFF0000u);
  EXPECT_EQ(h.GetIndicatorLinePosition(), -1);

  // The line is solid in its colour even in a port left drawing in XOR with
  // a grey pen, and the port keeps its pen; a press removes it like idle.
  RGBColor olive{0x8080, 0x8080, 0};
  h.SetIndicatorLineColor(&olive);
  h.SetIndicatorLinePosition(5);
  PenMode(patXor);
  Pattern grey;
  GetQDGlobalsGray(&grey);
  PenPat(&grey);
  h.DrawIndicatorLine();
  for (short y : {short(24), short(25), short(30)}) EXPECT_EQ(Pixel(26, y), 0x808000u) << y;
  PenState pen;
  GetPenState(&pen);
  EXPECT_EQ(pen.pnMode, patXor);
  PenNormal();

  // A drag reports the bin at every position, and the last bin once more
  // at the release; its press removes the line first.
  h.values.clear();
  TBUITestDrag(window_, Point{40, 30}, Point{40, 50}, 0, 2);
  EXPECT_EQ(TrackNextPress(), 0);
  EXPECT_EQ(h.values, (std::vector<short>{9, 19, 29, 29}));
  EXPECT_EQ(h.GetIndicatorLinePosition(), -1);
  EXPECT_EQ(Pixel(26, 25), 0xFFFFFFu);
  Close();
}

}  // namespace histogram_test
