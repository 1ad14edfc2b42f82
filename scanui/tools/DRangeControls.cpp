// SPDX-License-Identifier: GPL-3.0-or-later
// The density-range screen's controls: the density scale's converter, the
// spectrum, the histogram with its line, the DMax/DMin indicator pair and
// the three density texts. They talk by the screen's messages only.
#include <glimmerset/DRangeScreen.h>
#include <glimmerset/ToolMessages.h>

#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>

#include <algorithm>

namespace drange {

// Messages carry a density as an SInt32, and this keeps its low 16 bits, so 70000 would come back
// as 4464. It reads through the pointer without a null check, so callers test param first.
UInt16 DensityOf(const void* param) { return UInt16(*static_cast<const SInt32*>(param) & 0xFFFF); }

}  // namespace drange

using namespace drange;

// ---- Converter ---------------------------------------------------------------------------------

UInt16 DRangeDensToDispConverter256::DisplayValueToDensity(short value) const {
  // The scale runs backwards: display value 0 is the highest density and 255 the lowest. Both ends
  // return the exact limit before any arithmetic, so rounding can't shift them and out-of-range
  // values are pinned to an end.
  if (value >= 255) return low_;
  if (value <= 0) return high_;
  const SInt32 span = SInt32(high_) - SInt32(low_);
  // The 127 rounds to nearest. With limits 500 and 30000 the span is 29500, so 128 gives (3776000
  // + 127) / 255 = 14808, and a density of 15192.
  return UInt16(SInt32(high_) - (SInt32(value) * span + 127) / 255);
}

// Inverse of DisplayValueToDensity, but 256 steps can't hold each density, so a round trip from
// density may come back changed. Past the two guards low_ < density < high_ holds, which keeps
// span above zero for the division. With limits 500 and 30000, density 15192 gives (14808 * 255 +
// 14750) / 29500 = 128.
short DRangeDensToDispConverter256::DensityToDisplayValue(UInt16 density) const {
  if (density >= high_) return 0;
  if (density <= low_) return 255;
  const SInt32 span = SInt32(high_) - SInt32(low_);
  return short(((SInt32(high_) - SInt32(density)) * 255 + (span >> 1)) / span);
}

// ---- Spectrum ----------------------------------------------------------------------------------

DRangeSpectrumControl::DRangeSpectrumControl(const DRangeDensToDispConverter256* converter)
    : SpectrumControl(16500), converter_(converter) {
  SetLowOutputValue(0);
  SetHighOutputValue(255);
}

// Does nothing while no control is linked, so the setters can run before then.
void DRangeSpectrumControl::Redraw() {
  if (Control()) Draw1Control(Control());
}

bool DRangeSpectrumControl::SetSpectrumData(const stDRangeSpectrumData* data) {
  if (!data) return false;
  // DMax feeds the low input and DMin the high one, because a higher density has a smaller display
  // value. A DMax and DMin sitting at the scale's own limits give 0 and 255.
  SetLowInputValue(converter_->DensityToDisplayValue(data->dmax));
  SetHighInputValue(converter_->DensityToDisplayValue(data->dmin));
  SetGradientColors(data->low, data->high);
  SetLowOutputValue(0);
  SetHighOutputValue(255);
  Redraw();
  return true;
}

// A moved point changes one input value and leaves the gradient colours as they are; a change of
// channel needs SetSpectrumData, which replaces the colours too.
void DRangeSpectrumControl::ListenToMessage(long message, void* param) {
  if (!param) return;
  if (message == qmsg_DMaxSetValue) {
    SetLowInputValue(converter_->DensityToDisplayValue(DensityOf(param)));
    Redraw();
  } else if (message == qmsg_DMinSetValue) {
    SetHighInputValue(converter_->DensityToDisplayValue(DensityOf(param)));
    Redraw();
  }
}

void DRangeSpectrumControl::ListenToCommand(long command, void* param) {
  // No null test is needed here, since SetSpectrumData turns a null pointer away itself.
  if (command == qcmd_SetValue) SetSpectrumData(static_cast<const stDRangeSpectrumData*>(param));
}

// ---- Histogram ---------------------------------------------------------------------------------

DRangeHistogramControl256::DRangeHistogramControl256(char** storage, const DRangeDensToDispConverter256* converter,
                                                     short channels)
    : HistogramControlIndicator256(storage), converter_(converter) {
  SetNumChannels(UInt16(channels));
  RGBColor red{65535, 0, 0}, green{0, 65535, 0}, blue{0, 0, 65535}, black{0, 0, 0};
  // A single channel is drawn in black. Otherwise indices 1 to 3 get red, green and blue, the same
  // numbering that SetCurrentChannel uses.
  if (channels == 1) {
    SetHistogramColor(1, &black);
  } else {
    SetHistogramColor(1, &red);
    SetHistogramColor(2, &green);
    SetHistogramColor(3, &blue);
  }
}

DRangeHistogramControl256Gray::DRangeHistogramControl256Gray(char** storage,
                                                             const DRangeDensToDispConverter256* converter)
    : DRangeHistogramControl256(storage, converter, 1) {}

void DRangeHistogramControl256::SetChannelAndMask(short channel, short mask) {
  SetDrawChannels(mask);
  channel_ = channel;
  if (Control()) Draw1Control(Control());
}

void DRangeHistogramControl256::SetCurrentChannel(short channel) {
  // One bit per colour: channel 0 draws all three (1 + 2 + 4 = 7), and channels 1, 2 and 3 draw
  // their own bit. An index outside 0 to 3 is ignored, leaving the earlier channel and mask in
  // place.
  static constexpr short kMasks[4] = {7, 1, 2, 4};
  if (channel < 0 || channel > 3) return;
  SetChannelAndMask(channel, kMasks[channel]);
}

void DRangeHistogramControl256::HandleNewValue(short column) {
  hover_ = column;
  // A negative column stands for no position and is reported as density 0. The point is a local,
  // so a listener has to take what it needs during the broadcast.
  DRangeHistPoint point{channel_, column < 0 ? UInt16(0) : converter_->DisplayValueToDensity(column)};
  BroadcastMessage(qmsg_DRangeHistPtNull, &point);
}

// Moves the line to the nearest column but broadcasts the density it was given, not one converted
// back from the column. The value text therefore shows the exact figure; with limits 500 and
// 30000, neighbouring columns lie about 116 units apart.
void DRangeHistogramControl256::FollowIndicator(UInt16 density) {
  const short position = converter_->DensityToDisplayValue(density);
  hover_ = position;
  MoveHistogramLine(*this, Control(), position);
  DRangeHistPoint point{channel_, density};
  BroadcastMessage(qmsg_DRangeHistPtNull, &point);
}

void DRangeHistogramControl256::ListenToMessage(long message, void* param) {
  if (!param) return;
  if (message == qmsg_Channel) SetCurrentChannel(short(*static_cast<SInt32*>(param)));
  else if (message == qmsg_DMaxSetValue || message == qmsg_DMinSetValue) FollowIndicator(DensityOf(param));
}

void DRangeHistogramControl256::ListenToCommand(long command, void* param) {
  if (command == qcmd_Channel && param) SetCurrentChannel(short(*static_cast<SInt32*>(param)));
}

// ---- Indicators --------------------------------------------------------------------------------

DRangeDMinDMaxIndicators::DRangeDMinDMaxIndicators(const DRangeDensToDispConverter256* converter)
    : converter_(converter) {}

void DRangeDMinDMaxIndicators::SetDMaxValue(UInt16 density) {
  // DMax is the low indicator although it is the larger density, because the display scale is
  // reversed.
  SetLoIndicatorValue(converter_->DensityToDisplayValue(density));
}

void DRangeDMinDMaxIndicators::SetDMinValue(UInt16 density) {
  short position = converter_->DensityToDisplayValue(density);
  // The larger position wins, which means the smaller density. With the range at position 130, a
  // DMin that converts to 100 is placed at 130.
  if (HasRange()) position = std::max(position, rangePosition_);
  SetHiIndicatorValue(position);
}

UInt16 DRangeDMinDMaxIndicators::GetDMaxValue() { return converter_->DisplayValueToDensity(GetLoIndicatorValue()); }
UInt16 DRangeDMinDMaxIndicators::GetDMinValue() { return converter_->DisplayValueToDensity(GetHiIndicatorValue()); }

void DRangeDMinDMaxIndicators::HandleLoIndicatorMoving() {
  // Held in an SInt32 because listeners read the parameter through DensityOf, which expects that
  // width.
  SInt32 density = GetDMaxValue();
  BroadcastMessage(qmsg_DMaxSetValue, &density);
}

void DRangeDMinDMaxIndicators::HandleHiIndicatorMoving() {
  // The DMin indicator stays at or right of the maximum DMin range.
  if (HasRange() && GetHiIndicatorValue() < rangePosition_) SetHiIndicatorValue(rangePosition_);
  // Read back after the clamp above, so listeners get the density of the place where the indicator
  // ended up and not of where it was dragged.
  SInt32 density = GetDMinValue();
  BroadcastMessage(qmsg_DMinSetValue, &density);
}

void DRangeDMinDMaxIndicators::SetMaxDMinRange(UInt16 density) {
  // Density 0 means no range and is stored as -1, since 0 is itself a valid position. Other
  // densities are kept as a rounded position, so GetMaxDMinRange may differ from what was set:
  // with limits 500 and 30000, 15000 becomes position 130 and reads back as 14961.
  rangePosition_ = density == 0 ? short(-1) : converter_->DensityToDisplayValue(density);
}

UInt16 DRangeDMinDMaxIndicators::GetMaxDMinRange() const {
  return rangePosition_ < 0 ? UInt16(0) : converter_->DisplayValueToDensity(rangePosition_);
}

void DRangeDMinDMaxIndicators::SetDMinRangeColor(RGBColor color) {
  // An unchanged colour returns early, which saves a redraw when the same colour is sent again.
  if (color.red == rangeColor_.red && color.green == rangeColor_.green && color.blue == rangeColor_.blue) return;
  rangeColor_ = color;
  if (Control()) Draw1Control(Control());
}

bool DRangeDMinDMaxIndicators::GetDMinRangeColor(RGBColor* out) const {
  if (!out) return false;
  *out = rangeColor_;
  return true;
}

// Fetches the low indicator's pixel travel and the display values at its ends, the two scales that
// the interval conversions relate. Without a low indicator it returns false and leaves the outputs
// unset, so callers must test the result before reading them.
bool DRangeDMinDMaxIndicators::TravelEnds(short* left, short* right, short* userLow, short* userHigh) const {
  QIndicatorBase* low = LowIndicator();
  if (!low) return false;
  low->GetIndicatorUIInfo(nullptr, left, right);
  low->GetBounds(userLow, userHigh);
  return true;
}

int DRangeDMinDMaxIndicators::SetUserUnitInterval(short density) {
  short m, M, b0, b1;
  if (!TravelEnds(&m, &M, &b0, &b1)) return 0;
  const SInt32 d0 = converter_->DisplayValueToDensity(b0), d1 = converter_->DisplayValueToDensity(b1);
  if (m >= M || d0 == d1) return 0;
  // Turns a density distance into pixels, rounded to nearest. With 255 pixels of travel over 29500
  // density units, 232 becomes 255 * 232 / 29500 = 2.005, so 2 pixels.
  SetInterval(short(float(M - m) * float(density) / float(std::abs(d0 - d1)) + 0.5f));
  return 1;
}

short DRangeDMinDMaxIndicators::GetUserUnitInterval() {
  short m, M, b0, b1;
  if (!TravelEnds(&m, &M, &b0, &b1) || m >= M) return 0;
  const SInt32 d0 = converter_->DisplayValueToDensity(b0), d1 = converter_->DisplayValueToDensity(b1);
  if (d0 == d1) return 0;
  // The reverse of SetUserUnitInterval: 2 pixels over the same 255-pixel travel give 29500 * 2 /
  // 255 = 231.4, so 231 density units. The text fields use this figure to keep DMax and DMin
  // apart.
  return short(float(std::abs(d0 - d1)) * float(GetInterval()) / float(M - m) + 0.5f);
}

void DRangeDMinDMaxIndicators::DrawBackgroundToOff(GWorldPtr world) {
  // The inherited background goes first, so that the band is painted over it.
  QHTwoIndicator::DrawBackgroundToOff(world);
  Rect bounds;
  QIndicatorBase* high = HighIndicator();
  if (!world || !high || !HasRange() || !Bounds(&bounds)) return;
  short m = 0, M = 0;
  high->GetIndicatorUIInfo(nullptr, &m, &M);
  // Subtracting bounds.left turns control coordinates into offscreen ones that start at 0. The
  // range position is added to m as pixels, one per display value: m = 20, position 130 and
  // bounds.left = 10 put the band's left edge at 140. It runs from there to the right end of the
  // travel.
  const Rect band{0, short(rangePosition_ + m - bounds.left), short(bounds.bottom - bounds.top),
                  short(M - bounds.left)};
  if (band.left >= band.right) return;
  CGrafPtr oldPort;
  GDHandle oldDevice;
  // The current port and device are saved here and put back at the end, even if the pixels can't
  // be locked.
  GetGWorld(&oldPort, &oldDevice);
  SetGWorld(world, nullptr);
  PixMapHandle pixels = GetGWorldPixMap(world);
  // The pixels of an offscreen world may have been purged, in which case LockPixels returns false
  // and the band is left out of this drawing.
  if (LockPixels(pixels)) {
    RGBColor fore;
    GetForeColor(&fore);
    RGBForeColor(&rangeColor_);
    PaintRect(&band);
    RGBForeColor(&fore);
    UnlockPixels(pixels);
  }
  SetGWorld(oldPort, oldDevice);
}

void DRangeDMinDMaxIndicators::ListenToMessage(long message, void* param) {
  // A density message with a null param fails both tests and goes to the base class, like a
  // message this class doesn't handle.
  if (message == qmsg_DMaxSetValue && param) SetDMaxValue(DensityOf(param));
  else if (message == qmsg_DMinSetValue && param) SetDMinValue(DensityOf(param));
  else QHTwoIndicator::ListenToMessage(message, param);
}

void DRangeDMinDMaxIndicators::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue && param) {
    const auto* data = static_cast<const DRangeIndicatorData*>(param);
    SetIcons(data->lowIcon, data->highIcon);
    // Reloaded in the order that keeps the pair valid: a DMax moving right
    // of the old DMin waits for the DMin to move first.
    if (converter_->DensityToDisplayValue(data->dmax) + GetInterval() > GetHiIndicatorValue()) {
      // With the old DMin at position 100, the interval 2 and a new DMax at 150, 152 > 100 brings
      // control here, and DMin makes room first.
      SetDMinValue(data->dmin);
      SetDMaxValue(data->dmax);
    } else {
      SetDMaxValue(data->dmax);
      SetDMinValue(data->dmin);
    }
  } else if (command == qcmd_SetDMinRange && param) {
    const auto* data = static_cast<const DRangeDMinRangeData*>(param);
    // A null colour means none was found for the channel, and the earlier one stays.
    if (data->color) SetDMinRangeColor(*data->color);
    SetMaxDMinRange(data->maxDMinRange);
  } else {
    QMsgBase::ListenToCommand(command, param);
  }
}

// ---- Texts -------------------------------------------------------------------------------------

namespace drange {

// The pair's minimum interval in density units, asked by message.
SInt32 AskInterval(LBroadcaster& text) {
  // Stays 0 unless a listener writes an answer through the pointer, so before the controls are
  // wired together the limits are worked out without a gap.
  SInt32 interval = 0;
  text.BroadcastMessage(qmsg_GetUserUnitInterval, &interval);
  return interval;
}

}  // namespace drange

void DRangeDMaxTextControl::ListenToMessage(long message, void* param) {
  if (message == qmsg_DMaxSetValue && param) {
    SetControlValue(param);
    SelectAllIfFocus();
  } else if (message == qmsg_DMinSetValue && param) {
    // Moving DMin raises or lowers the smallest DMax that may be typed: DMin 500 with an interval
    // of 231 gives 731. The null first argument means that no new maximum is supplied.
    SInt32 minimum = DensityOf(param) + AskInterval(*this);
    SetMinMaxValues(nullptr, &minimum);
  } else {
    QMsgFloatAsIntEditTextCtrl::ListenToMessage(message, param);
  }
}

void DRangeDMinTextControl::SetMinMaxValues(const void* maxParam, const void* minParam) {
  SInt32 maximum = 0;
  if (maxParam) {
    // Whatever maximum a caller passes is capped by range_, so a DMax change can't lift the field
    // above the DMin range. The capped value goes into a local because the caller's number is
    // const.
    maximum = std::min<SInt32>(*static_cast<const SInt32*>(maxParam), range_);
    maxParam = &maximum;
  }
  QMsgFloatAsIntEditTextCtrl::SetMinMaxValues(maxParam, minParam);
}

void DRangeDMinTextControl::SetDMinRange(UInt16 range, UInt16 dmax) {
  const SInt32 interval = AskInterval(*this);
  // Must be stored before SetMinMaxValues runs, since that override caps the maximum with range_
  // and would otherwise use the old one.
  range_ = range;
  // DMin must stay within the range and an interval below DMax. For range 15000 and interval 231,
  // DMax 20000 gives 15000, while DMax 10000 gives 9769.
  SInt32 maximum = std::min<SInt32>(range, SInt32(dmax) - interval);
  SetMinMaxValues(&maximum, nullptr);
  SInt32 value = GetCurrentValue();
  // The current value is set again so that it passes through the control under its new limits.
  SetControlValue(&value);
}

void DRangeDMinTextControl::ListenToMessage(long message, void* param) {
  if (message == qmsg_DMinSetValue && param) {
    SetControlValue(param);
    SelectAllIfFocus();
  } else if (message == qmsg_DMaxSetValue && param) {
    SInt32 maximum = SInt32(DensityOf(param)) - AskInterval(*this);
    SetMinMaxValues(&maximum, nullptr);
  } else if (message == qcmd_SetDMinRange && param) {
    // This command code is accepted as a message too, and carries both the range and the DMax that
    // SetDMinRange needs.
    const auto* data = static_cast<const DRangeDMinRangeData*>(param);
    SetDMinRange(data->maxDMinRange, data->dmax);
  } else {
    QMsgFloatAsIntEditTextCtrl::ListenToMessage(message, param);
  }
}

void DRangeValueTextControl::ListenToMessage(long message, void* param) {
  if (message != qmsg_DRangeHistPtNull || !param) return;
  // Widened from the point's 16-bit density, because SetControlValue is handed a pointer to an
  // SInt32.
  SInt32 density = static_cast<const DRangeHistPoint*>(param)->density;
  SetControlValue(&density);
}
