// SPDX-License-Identifier: GPL-3.0-or-later
// Histogram controls: storage layout, channel analysis, clip points, the
// stacked column drawing and the bin under the mouse.
#include <widgetry/Histogram.h>

#include <toolbox/Events.h>
#include <toolbox/Memory.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <cmath>

// The storage is a handle supplied by the caller. It is only noted here; the pointers into it are
// worked out by LockHistogramStorage().
HistogramControl256::HistogramControl256(char** storage) : KVSACustomControl(0x28), storage_(storage) {}

HistogramControl256::HistogramControl256(char** storage, ControlRef control, short item)
    : HistogramControl256(storage) {
  SetControlItemNum(item);
  HistogramControl256::SetControlHandle(control);
}

// Also measures the height of the data area, which AnalyzeHistogramData() scales the bars to. A
// null control changes nothing.
void HistogramControl256::SetControlHandle(ControlRef control) {
  if (control == nullptr) return;
  Rect bounds, data;
  GetControlBounds(control, &bounds);
  HistogramItemRectToDataRect(&bounds, &data);
  dataHeight_ = short(data.bottom - data.top);
  KVSACustomControl::SetControlHandle(control);
}

// The data area lies inside a one-pixel frame and is 256 columns wide, one for each bin, whatever
// the item's width. An item from 10 to 268 gives columns 11 up to but not including 267, which
// fills it exactly.
void HistogramControl256::HistogramItemRectToDataRect(Rect* item, Rect* data) {
  if (!item || !data) return;
  *data = *item;
  InsetRect(data, 1, 1);
  data->right = short(data->left + 256);
}

void HistogramControl256::DataRect(Rect* data) {
  Rect bounds;
  // Without bounds a zero rectangle stands in, so the result is never computed from unset memory.
  if (!Bounds(&bounds)) bounds = Rect{0, 0, 0, 0};
  HistogramItemRectToDataRect(&bounds, data);
}

int HistogramControl256::SetHistogramStorage(char** storage) {
  if (storage == nullptr) return 0;
  storage_ = storage;
  // While locked, the channel pointers point into the old block, so they are worked out again for
  // the new one.
  if (flags_ & 1) LockHistogramStorage();
  return 1;
}

// The block holds one 256-entry UInt32 table per channel, then the combined table, then one
// cumulative table per channel. With 3 channels the histograms start at entries 0, 256 and 512,
// combined at 768 and the cumulative ones at 1024, 1280 and 1536: 1792 entries in all.
int HistogramControl256::LockHistogramStorage() {
  if (storage_ == nullptr || channels_ == 0) return 0;
  // The handle must be locked before it is dereferenced, since the Memory Manager may move an
  // unlocked block and leave the pointers below dangling.
  HLock(storage_);
  flags_ |= 1;
  auto* base = reinterpret_cast<UInt32*>(*storage_);
  for (int c = 0; c < 4; ++c) {
    // Slots past the channel count become null, which lets the loops over 4 slots skip them.
    const bool present = c < channels_;
    histograms_[c] = present ? base + 256 * c : nullptr;
    cumulative_[c] = present ? base + 256 * (channels_ + 1 + c) : nullptr;
  }
  combined_ = base + 256 * channels_;
  return 1;
}

int HistogramControl256::UnlockHistogramStorage() {
  if (storage_ == nullptr) return 0;
  HUnlock(storage_);
  flags_ &= ~1u;
  // Once unlocked the block may move, so no pointer into it is kept.
  std::fill(std::begin(histograms_), std::end(histograms_), nullptr);
  std::fill(std::begin(cumulative_), std::end(cumulative_), nullptr);
  combined_ = nullptr;
  return 1;
}

// The pointers are set only while the storage is locked, so callers take the lock before asking.
bool HistogramControl256::AnyHistogram() const {
  return std::any_of(std::begin(histograms_), std::end(histograms_), [](const UInt32* h) { return h != nullptr; });
}

int HistogramControl256::GetHistogramColor(short channel, RGBColor* color) {
  // Channels count from 1 here, while colors_ counts from 0.
  if (channel < 1 || channel > channels_ || !color) return 0;
  *color = colors_[channel - 1];
  return 1;
}

int HistogramControl256::SetHistogramColor(short channel, RGBColor* color) {
  if (channel < 1 || channel > channels_ || !color) return 0;
  colors_[channel - 1] = *color;
  return 1;
}

// A null pointer skips its channel; the result is 1 if at least one colour was copied.
int HistogramControl256::GetHistogramColors(RGBColor* c0, RGBColor* c1, RGBColor* c2, RGBColor* c3) {
  RGBColor* out[4] = {c0, c1, c2, c3};
  int any = 0;
  for (int c = 0; c < channels_ && c < 4; ++c)
    if (out[c]) *out[c] = colors_[c], any = 1;
  return any;
}

int HistogramControl256::SetHistogramColors(RGBColor* c0, RGBColor* c1, RGBColor* c2, RGBColor* c3) {
  RGBColor* in[4] = {c0, c1, c2, c3};
  int any = 0;
  for (int c = 0; c < channels_ && c < 4; ++c)
    if (in[c]) colors_[c] = *in[c], any = 1;
  return any;
}

int HistogramControl256::SetDrawChannels(short mask) {
  // Bits for channels that don't exist are dropped: with 3 channels the limit is 7, so a mask of
  // 15 becomes 7.
  drawMask_ = short(mask & ((1 << channels_) - 1));
  return 1;
}

// Derives a bar scale from the mean and the spread of the filled bins, so a single huge bin
// doesn't flatten the others. Bins of 100 and 300 have mean 200 and deviation 100; with height
// 100, factor 1 and spread 2 the scale is 100 / 400 = 0.25, and the 300 bin becomes 75 pixels
// high.
void HistogramControl256::DoHistoAnalyze(UInt32* histogram, UInt32* cumulative, UInt32* combined, unsigned short bins,
                                         double* scale, short height, short spread, double factor) {
  UInt32 running = 0;
  int nonZero = 0;
  double squares = 0;
  for (int i = 0; i < bins; ++i) {
    running += histogram[i];
    if (cumulative) cumulative[i] = running;
    // Adds this channel's running total on top of what earlier channels left, so the caller has to
    // clear the table first. Entry 0 is left out, but the count of bin 0 is contained in the later
    // totals.
    if (combined && i >= 1) combined[i] += running;
    if (histogram[i]) ++nonZero;
    squares += double(histogram[i]) * double(histogram[i]);
  }
  // An empty histogram would divide by a nonZero of 0 below.
  if (running == 0) {
    *scale = 1.0;
    return;
  }
  const double mean = double(running) / nonZero;
  // Rounding can push the difference slightly below zero when the bins are equal, and the square
  // root would then be NaN.
  const double variance = std::max(0.0, squares / nonZero - mean * mean);
  *scale = height * factor / (spread * std::sqrt(variance) + mean);
}

// Slot 0 holds the common scale: the smallest channel scale, so that every
// channel drawn with it fits the data height and bars stay comparable.
int HistogramControl256::AnalyzeHistogramData() {
  if (storage_ == nullptr) return 0;
  Locked lock(*this);
  if (!AnyHistogram()) return 0;
  // DoHistoAnalyze adds to this table, so sums from an earlier analysis must go first.
  std::fill(combined_ + 1, combined_ + 256, 0u);
  // A start far above real scales, so that the first channel's scale replaces it.
  scales_[0] = 1e28;
  int analysed = 0;
  for (int c = 0; c < 4; ++c) {
    if (!histograms_[c]) continue;
    DoHistoAnalyze(histograms_[c], cumulative_[c], combined_, bins_, &scales_[c + 1], dataHeight_, spread_,
                   heightFactor_);
    scales_[0] = std::min(scales_[0], scales_[c + 1]);
    analysed = 1;
  }
  return analysed;
}

// Finds clip points from the running totals, so AnalyzeHistogramData() has to have filled them.
// Row 0 is the combined table and the others are channels from 1; `low` and `high` are shares in
// ten-thousandths of the total.
int HistogramControl256::GetAutoClipValues(short row, short low, short high, unsigned short* lowOut,
                                           unsigned short* highOut) {
  if (row < 0 || row > channels_) return 0;
  Locked lock(*this);
  const UInt32* a = row == 0 ? combined_ : cumulative_[row - 1];
  if (a == nullptr || (!lowOut && !highOut)) return 0;
  const UInt32 total = a[255];
  if (lowOut) {
    // Of 200000 counts, a `low` of 50 gives 1000, and the first bin whose running total reaches
    // 1000 is taken. The product is formed in double because it can exceed 32 bits.
    const UInt32 threshold = low >= 1 ? UInt32(double(total) * low / 10000.0) : 0;
    int i = 0;
    while (i < 255 && (a[i] == 0 || a[i] < threshold)) ++i;
    *lowOut = static_cast<unsigned short>(i);
  }
  if (highOut) {
    // The same share is taken off the top: 200000 with a `high` of 50 gives 199000. The first loop
    // below walks back over empty bins at the end, the second over bins that still lie above this
    // threshold.
    const UInt32 threshold = high >= 1 ? total - UInt32(double(total) * high / 10000.0) : total;
    int i = 255;
    while (i > 0 && a[i - 1] == total) --i;
    while (i > 0 && a[i - 1] > threshold) --i;
    *highOut = static_cast<unsigned short>(i);
  }
  return 1;
}

// Draws one column of overlapping bars in the current port. The channels are sorted from the
// shortest bar to the tallest, and each paints only the part that rises above the one before.
int HistogramControl256::DrawOneHistogramColumn(short column, short erase) {
  Rect data;
  DataRect(&data);
  const short x = short(data.left + column);
  RGBColor savedFore;
  GetForeColor(&savedFore);
  if (erase) {
    RGBColor savedBack;
    GetBackColor(&savedBack);
    const RGBColor white{65535, 65535, 65535};
    RGBBackColor(&white);
    Rect line{data.top, x, data.bottom, short(x + 1)};
    EraseRect(&line);
    RGBBackColor(&savedBack);
  }
  Locked lock(*this);
  struct Entry {
    int top, channel;
  };
  Entry entries[4];
  int n = 0;
  bool any = false;
  for (int c = 0; c < 4; ++c) {
    if (!(drawMask_ & (1 << c))) continue;
    const UInt32 count = histograms_[c] ? histograms_[c][column & 255] : 0;
    int top = data.bottom;
    if (count) {
      any = true;
      // A bin with any count gets at least one pixel. The count is widened to 64 bits before the
      // shift so that high bits aren't lost.
      const int bar = std::max(1, int(double(UInt64(count) << valueShift_) * scales_[0] + 0.5));
      top = data.bottom - bar;
    }
    entries[n++] = Entry{top, c};
  }
  if (!any) return 0;
  // A larger `top` means a shorter bar. The sort is stable, so of two equal bars the lower channel
  // comes first and is the one painted.
  std::stable_sort(entries, entries + n, [](const Entry& a, const Entry& b) { return a.top > b.top; });
  // `cur` is the highest row painted so far. With the bottom at 100 and bars of 30 and 50, the
  // first covers rows 99 to 70 and the second 69 to 50.
  int cur = data.bottom;
  MoveTo(x, short(data.bottom - 1));
  for (int k = 0; k < n && cur > data.top; ++k) {
    // Skips channels without counts, whose top is the bottom edge, and bars hidden behind an equal
    // one.
    if (entries[k].top >= cur) continue;
    cur = std::max<int>(entries[k].top, data.top);
    RGBForeColor(&colors_[entries[k].channel]);
    LineTo(x, short(cur));
    MoveTo(x, short(cur - 1));
  }
  RGBForeColor(&savedFore);
  return 1;
}

void HistogramControl256::Draw(short) {
  if (storage_ == nullptr || Control() == nullptr || drawMask_ == 0) return;
  Locked lock(*this);
  if (!AnyHistogram()) return;
  GrafPtr savedPort;
  GetPort(&savedPort);
  SetPortWindowPort(GetControlOwner(Control()));
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  const RGBColor white{65535, 65535, 65535}, grey{45000, 45000, 45000};
  RGBBackColor(&white);
  Rect bounds;
  Bounds(&bounds);
  EraseRect(&bounds);
  RGBForeColor(&grey);
  // The QuickDraw pen hangs below and to the right of its position, so the right and bottom edges
  // are drawn one pixel inward to stay within the bounds.
  MoveTo(bounds.left, short(bounds.bottom - 1));
  LineTo(bounds.left, bounds.top);
  LineTo(short(bounds.right - 1), bounds.top);
  LineTo(short(bounds.right - 1), short(bounds.bottom - 1));
  LineTo(bounds.left, short(bounds.bottom - 1));
  Rect data;
  DataRect(&data);
  // The whole item was erased above, so the columns needn't erase themselves.
  for (short column = 0; column < data.right - data.left; ++column) DrawOneHistogramColumn(column, 0);
  RGBForeColor(&fore);
  RGBBackColor(&back);
  SetPort(savedPort);
}

// Gives 0 to 255 inside the data area and -1 outside; `where` must be in the coordinates of the
// control's bounds.
short HistogramControl256::BinAt(Point where) {
  Rect data;
  DataRect(&data);
  return PtInRect(where, &data) ? short(where.h - data.left) : short(-1);
}

void HistogramControl256::Idle() {
  Point mouse;
  GetMouse(&mouse);
  const short bin = BinAt(mouse);
  // Only a change of bin is reported, so a resting mouse causes no calls.
  if (bin != current_) {
    current_ = bin;
    HandleNewValue(bin);
  }
}

ControlPartCode HistogramControl256::Tracking(Point where) {
  // A point the mouse won't have, so the first pass always reports, even when the button is
  // already up again.
  Point last{-32768, -32768};
  short value = current_;
  Point point = where;
  for (;;) {
    if (point.h != last.h || point.v != last.v) {
      value = BinAt(point);
      if (value >= 0) last = point;
      HandleNewValue(value);
    }
    if (!StillDown()) break;
    GetMouse(&point);
  }
  if (value != current_) {
    // Storing the final bin keeps the next Idle() from reporting it as new.
    current_ = value;
    HandleNewValue(value);
  }
  return 0;
}

// ---- HistogramControlIndicator256 -------------------------------------------

void HistogramControlIndicator256::RemoveLine() {
  if (linePosition_ == -1) return;
  // Erasing and redrawing the column brings back the bars under the line. The position is cleared
  // only afterwards, because it names the column.
  DrawOneHistogramColumn(linePosition_, 1);
  linePosition_ = -1;
}

ControlPartCode HistogramControlIndicator256::Tracking(Point where) {
  // The line goes before the base class starts to report bins, while linePosition_ still names its
  // column.
  RemoveLine();
  return HistogramControl256::Tracking(where);
}

void HistogramControlIndicator256::Idle() {
  RemoveLine();
  HistogramControl256::Idle();
}

void HistogramControlIndicator256::DrawIndicatorLine() {
  if (linePosition_ == -1) return;
  Rect data;
  DataRect(&data);
  // A solid line in its colour whatever pen the port was left with; the
  // port's colours and pen come back afterwards.
  RGBColor fore, back;
  GetForeColor(&fore);
  GetBackColor(&back);
  PenState pen;
  GetPenState(&pen);
  PenNormal();
  const RGBColor white{65535, 65535, 65535};
  RGBBackColor(&white);
  RGBForeColor(&lineColor_);
  Rect line{data.top, short(data.left + linePosition_), data.bottom, short(data.left + linePosition_ + 1)};
  PaintRect(&line);
  SetPenState(&pen);
  RGBForeColor(&fore);
  RGBBackColor(&back);
}

int HistogramControlIndicator256::GetIndicatorLineColor(RGBColor* color) {
  if (!color) return 0;
  *color = lineColor_;
  return 1;
}

int HistogramControlIndicator256::SetIndicatorLineColor(RGBColor* color) {
  if (!color) return 0;
  lineColor_ = *color;
  return 1;
}
