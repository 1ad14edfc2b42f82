// SPDX-License-Identifier: GPL-3.0-or-later
// HistogramControl256: the 256-bin histograms of up to four channels, one
// pixel column per bin, each channel in its colour, with their cumulative
// counts, a display scale per channel and automatic clip points; the bin
// under the mouse goes to the derived control's HandleNewValue.
// HistogramControlIndicator256 adds a one-pixel line at a chosen bin that
// lasts until the next idle call or press.
//
// The storage (GetHistogramStorageSize bytes) belongs to the owner: count
// histograms, then the combined cumulative histogram, then count
// cumulative histograms, 256 unsigned 32-bit entries each.
#pragma once

#include <widgetry/CustomControl.h>

#include <toolbox/QuickDraw.h>

class HistogramControl256 : public KVSACustomControl {
 public:
  explicit HistogramControl256(char** storage);
  HistogramControl256(char** storage, ControlRef control, short item);

  void SetControlHandle(ControlRef control) override;
  void Draw(short part) override;
  ControlPartCode Tracking(Point where) override;
  void Idle() override;

  static long GetHistogramStorageSize(short count) { return long(count) * 2048 + 1024; }
  // One channel: its cumulative counts (added into combined entries 1..255
  // when given) and the scale at which mean + spread x sd fills the height.
  static void DoHistoAnalyze(UInt32* histogram, UInt32* cumulative, UInt32* combined,
                             unsigned short bins, double* scale, short height, short spread, double factor);

  // 1 when a column was drawn (some selected channel has counts there).
  virtual int DrawOneHistogramColumn(short column, short erase);
  virtual int AnalyzeHistogramData();
  virtual void HistogramItemRectToDataRect(Rect* item, Rect* data);
  virtual char** GetHistogramStorage() { return storage_; }
  virtual int SetHistogramStorage(char** storage);
  virtual int LockHistogramStorage();
  virtual int UnlockHistogramStorage();
  // Channels are numbered 1..count here; others answer 0.
  virtual int GetHistogramColor(short channel, RGBColor* color);
  virtual int SetHistogramColor(short channel, RGBColor* color);
  virtual int GetHistogramColors(RGBColor* c0, RGBColor* c1, RGBColor* c2, RGBColor* c3);
  virtual int SetHistogramColors(RGBColor* c0, RGBColor* c1, RGBColor* c2, RGBColor* c3);
  virtual unsigned short GetNumChannels() { return channels_; }
  virtual short GetDrawChannels() { return drawMask_; }
  virtual int SetDrawChannels(short mask);
  // Clip points in hundredths of a percent of row 0 (combined) or of
  // channel row - 1. The searches never leave the 256 entries.
  virtual int GetAutoClipValues(short row, short low, short high, unsigned short* lowOut, unsigned short* highOut);
  // The bin under the mouse changed (0..255, or -1 outside the data).
  virtual void HandleNewValue(short value) = 0;

 protected:
  void SetNumChannels(unsigned short count) { channels_ = count; }
  void SetValueShift(unsigned short shift) { valueShift_ = shift; }
  double Scale(int slot) const { return scales_[slot]; }
  void DataRect(Rect* data);
  // The bin under `where`, or -1 outside the data rectangle.
  short BinAt(Point where);

 private:
  // Locks for the span of one operation when the caller has not.
  class Locked {
   public:
    explicit Locked(HistogramControl256& c) : c_(c), took_(!(c.flags_ & 1) && c.LockHistogramStorage()) {}
    ~Locked() {
      if (took_) c_.UnlockHistogramStorage();
    }

   private:
    HistogramControl256& c_;
    bool took_;
  };
  bool AnyHistogram() const;

  unsigned short bins_ = 256;
  short dataHeight_ = 142;
  unsigned short valueShift_ = 0;
  unsigned short channels_ = 0;
  short drawMask_ = 0;
  unsigned short flags_ = 0;
  RGBColor colors_[4] = {};
  char** storage_ = nullptr;
  UInt32* histograms_[4] = {};
  UInt32* combined_ = nullptr;
  UInt32* cumulative_[4] = {};
  double scales_[5] = {1.0, 1.0, 1.0, 1.0, 1.0};
  double heightFactor_ = 1.0;
  short spread_ = 3;
  short current_ = -1;
};

class HistogramControlIndicator256 : public HistogramControl256 {
 public:
  using HistogramControl256::HistogramControl256;

  ControlPartCode Tracking(Point where) override;
  void Idle() override;

  virtual void DrawIndicatorLine();
  virtual int GetIndicatorLineColor(RGBColor* color);
  virtual int SetIndicatorLineColor(RGBColor* color);
  virtual void SetIndicatorLinePosition(short position) { linePosition_ = position; }
  virtual short GetIndicatorLinePosition() { return linePosition_; }

 private:
  void RemoveLine();

  short linePosition_ = -1;
  RGBColor lineColor_{0, 0, 0};
};
