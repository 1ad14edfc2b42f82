// SPDX-License-Identifier: GPL-3.0-or-later
// The white/black-point screen's controls: the value scale's converter,
// the spectrum, the histogram with its line and read-out, the
// shadow/highlight indicator pair and the point and read-out texts.
#include <glimmerset/ToolMessages.h>
#include <glimmerset/WBPointsControls.h>

#include <toolbox/QuickDraw.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace wbpoints {

// Keeps the low 16 bits of a 32-bit message value and reads them as signed, so 65535 comes back as
// -1. It dereferences param unchecked, so callers test for null first.
SInt16 PointOf(const void* param) { return SInt16(*static_cast<const SInt32*>(param) & 0xFFFF); }

// A null converter means the value scale already is the display scale, so the number passes
// through unchanged.
short ToDisplayOf(const ShadowHiliteToDispConverter256* c, short value) {
  return c ? c->ShadowHiliteToDisplayValue(value) : value;
}

short ToValueOf(const ShadowHiliteToDispConverter256* c, short display) {
  return c ? c->DisplayValueToShadowHilite(display) : display;
}

}  // namespace wbpoints

using namespace wbpoints;

// Order is shadow, highlight, read-out. Each control keeps its own copy of a set, and controls
// have to hold equal sets to hear one another.
const WBMessages kWBClassicMessages{qmsg_ShadowSetValue, qmsg_HiliteSetValue, qmsg_WBHistPtNull};

// ---- Converter ---------------------------------------------------------------------------------

short ShadowHiliteToDispConverter256::DisplayValueToShadowHilite(short d) const {
  // Both ends are returned exactly, and positions outside 0 to 255 are clamped to them.
  if (d >= 255) return b_;
  if (d <= 0) return a_;
  // Adding 127 before dividing by 255 rounds to the nearest value. With ends 0 and 1000, position
  // 128 gives 128127 / 255 = 502.
  if (a_ < b_) return short(a_ + (SInt32(d) * (b_ - a_) + 127) / 255);
  // A falling scale subtracts a positive distance, so truncation rounds as on a rising one. With
  // ends 1000 and 0, position 128 gives 1000 - 502 = 498.
  return short(a_ - (SInt32(d) * (a_ - b_) + 127) / 255);
}

short ShadowHiliteToDispConverter256::ShadowHiliteToDisplayValue(short v) const {
  if (a_ < b_) {
    if (v <= a_) return 0;
    if (v >= b_) return 255;
    // Half the divisor is added to round to nearest. With ends 0 and 1000, value 502 gives (128010
    // + 500) / 1000 = 128, undoing the example above.
    return short(((SInt32(v) - a_) * 255 + (b_ - a_) / 2) / (b_ - a_));
  }
  // Equal ends also come here. One of these two tests then catches every value, so the division
  // below cannot meet a zero divisor.
  if (v >= a_) return 0;
  if (v <= b_) return 255;
  return short(((SInt32(a_) - v) * 255 + (a_ - b_) / 2) / (a_ - b_));
}

// ---- Spectrum ----------------------------------------------------------------------------------

WBSpectrumControl::WBSpectrumControl(short picture, const ShadowHiliteToDispConverter256* converter,
                                     const WBMessages& messages)
    : SpectrumControl(picture), converter_(converter), messages_(messages) {}

// The two inputs are points on the value scale and go through the converter; the outputs are
// passed on as they are. Drawing waits until a control is bound.
int WBSpectrumControl::SetSpectrumData(const stSpectrumData* data) {
  if (!data) return 0;
  SetLowInputValue(ToDisplayOf(converter_, data->shadow));
  SetHighInputValue(ToDisplayOf(converter_, data->highlight));
  SetLowOutputValue(data->lowOutput);
  SetHighOutputValue(data->highOutput);
  SetGradientColors(data->lowColor, data->highColor);
  if (Control()) Draw1Control(Control());
  return 1;
}

void WBSpectrumControl::ListenToMessage(long message, void* param) {
  // The null test has to come before PointOf reads through param.
  if (!param || (message != messages_.shadow && message != messages_.highlight)) return;
  const short display = ToDisplayOf(converter_, PointOf(param));
  if (message == messages_.shadow) SetLowInputValue(display);
  else SetHighInputValue(display);
  if (Control()) Draw1Control(Control());
}

void WBSpectrumControl::ListenToCommand(long command, void* param) {
  if (command == qcmd_SetValue) SetSpectrumData(static_cast<const stSpectrumData*>(param));
}

// ---- Histogram ---------------------------------------------------------------------------------

WBHistogramControl256::WBHistogramControl256(char** storage, const ShadowHiliteToDispConverter256* converter,
                                             const WBMessages& messages)
    : HistogramControlIndicator256(storage), converter_(converter), messages_(messages) {}

namespace wbpoints {

// Histogram colours are numbered from 1, in the same order as the channels.
void SetColours(WBHistogramControl256& h, std::initializer_list<RGBColor> colours) {
  short k = 1;
  for (RGBColor c : colours) h.SetHistogramColor(k++, &c);
}

}  // namespace wbpoints

WBHistogramControl256RGB::WBHistogramControl256RGB(char** storage) : WBHistogramControl256(storage, nullptr) {
  SetNumChannels(3);
  SetColours(*this, {{65535, 0, 0}, {0, 65535, 0}, {0, 0, 65535}});
}

WBHistogramControl256CMYK::WBHistogramControl256CMYK(char** storage,
                                                     const ShadowHiliteToDispConverter256* converter)
    : WBHistogramControl256(storage, converter) {
  SetNumChannels(4);
  SetColours(*this, {{0, 65535, 65535}, {65535, 0, 65535}, {65535, 65535, 0}, {0, 0, 0}});
}

WBHistogramControl256LAB::WBHistogramControl256LAB(char** storage, const ShadowHiliteToDispConverter256* converter,
                                                   const WBMessages& messages)
    : WBHistogramControl256(storage, converter, messages) {
  SetNumChannels(1);
  SetColours(*this, {{0, 0, 0}});
}

WBHistogramControl256Gray::WBHistogramControl256Gray(char** storage) : WBHistogramControl256(storage, nullptr) {
  SetNumChannels(1);
  SetColours(*this, {{0, 0, 0}});
}

// Records the channel as well as the mask, because HandleNewValue reads its column from channel_.
// The read-out is not broadcast again here; it follows with the next point message.
void WBHistogramControl256::ShowChannel(short channel, short mask) {
  SetDrawChannels(mask);
  channel_ = channel;
  if (Control()) Draw1Control(Control());
}

// This base version just records the channel; the subclasses replace it to change the drawn mask
// and redraw too.
void WBHistogramControl256::SetCurrentChannel(short channel) {
  if (channel >= 0 && channel <= short(GetNumChannels())) channel_ = channel;
}

void WBHistogramControl256RGB::SetCurrentChannel(short channel) {
  // Indexed by channel: entry 0 has the bits of all three channels (1 + 2 + 4 = 7), and channel c
  // has bit c - 1, so channel 3 gives 4.
  static constexpr short kMasks[4] = {7, 1, 2, 4};
  if (channel >= 0 && channel <= 3) ShowChannel(channel, kMasks[channel]);
}

void WBHistogramControl256CMYK::SetCurrentChannel(short channel) {
  static constexpr short kMasks[5] = {15, 1, 2, 4, 8};
  if (channel >= 0 && channel <= 4) ShowChannel(channel, kMasks[channel]);
}

void WBHistogramControl256::HandleNewValue(short display) {
  // Starts with every field at its "none" mark. A position off the scale broadcasts it like this,
  // which tells the read-outs there is no column to show.
  WBHistPoint point{-1, 0xFFFFFFFFu, -1};
  if (display < 0 || display > 255) {
    BroadcastMessage(messages_.readout, &point);
    return;
  }
  UInt64 count = 0;
  SInt32 percent = -1;
  // When the storage can't be read nothing is broadcast, so the read-outs keep what they showed
  // before.
  if (!ReadHistogramColumn(*this, channel_, display, &count, &percent)) return;
  // An empty histogram reports -1, which leaves the all-ones mark in place.
  if (percent >= 0) point.percent = UInt32(percent);
  // The 64-bit count is capped at the largest signed 32-bit number, so a huge column cannot turn
  // negative and pass for "none".
  point.count = SInt32(std::min<UInt64>(count, 0x7FFFFFFF));
  // The value is worked back from the column, so it can differ from the point that was sent. With
  // ends 0 and 1000, point 500 falls in column 128, which reads out as 502.
  point.value = ToValueOf(converter_, display);
  BroadcastMessage(messages_.readout, &point);
}

void WBHistogramControl256::ListenToMessage(long message, void* param) {
  if (!param) return;
  if (message == qmsg_Channel) {
    SetCurrentChannel(PointOf(param));
  } else if (message == messages_.shadow || message == messages_.highlight) {
    // Shadow and highlight share one line, so it stands at whichever point moved last, and the
    // read-out describes that column.
    const short position = ToDisplayOf(converter_, PointOf(param));
    MoveHistogramLine(*this, Control(), position);
    HandleNewValue(position);
  }
}

// ---- Indicators --------------------------------------------------------------------------------

short WBShadowHiliteIndicators::ToDisplay(short value) const { return ToDisplayOf(converter_, value); }
short WBShadowHiliteIndicators::ToValue(short display) const { return ToValueOf(converter_, display); }

void WBShadowHiliteIndicators::SetShadowValue(short value) { SetLoIndicatorValue(ToDisplay(value)); }
void WBShadowHiliteIndicators::SetHiliteValue(short value) { SetHiIndicatorValue(ToDisplay(value)); }

void WBShadowHiliteIndicators::HandleLoIndicatorMoving() {
  // Widened to 32 bits because PointOf reads a 32-bit number. It is a local, so listeners must
  // take the value during the broadcast and not keep the pointer.
  SInt32 value = ToValue(GetLoIndicatorValue());
  BroadcastMessage(messages_.shadow, &value);
}

void WBShadowHiliteIndicators::HandleHiIndicatorMoving() {
  SInt32 value = ToValue(GetHiIndicatorValue());
  BroadcastMessage(messages_.highlight, &value);
}

// Measures the low indicator's range in pixels and in value units, taking the absolute difference
// because a scale may fall. It succeeds just when both are positive, which the two interval
// functions rely on for their divisions.
bool WBShadowHiliteIndicators::ValueSpan(short* pixels, SInt32* units) const {
  QIndicatorBase* low = LowIndicator();
  if (!low) return false;
  short left = 0, right = 0, b0 = 0, b1 = 0;
  low->GetIndicatorUIInfo(nullptr, &left, &right);
  low->GetBounds(&b0, &b1);
  *pixels = short(right - left);
  *units = std::abs(SInt32(ToValue(b0)) - SInt32(ToValue(b1)));
  return *pixels > 0 && *units > 0;
}

int WBShadowHiliteIndicators::SetUserUnitInterval(short units) {
  short pixels;
  SInt32 span;
  if (!ValueSpan(&pixels, &span)) return 0;
  // Converts value units to pixels, rounded to nearest. With 256 pixels over 1000 units, 10 units
  // are 2.56, so 3 pixels.
  SetInterval(short(double(pixels) * units / span + 0.5));
  return 1;
}

short WBShadowHiliteIndicators::GetUserUnitInterval() {
  short pixels;
  SInt32 span;
  if (!ValueSpan(&pixels, &span)) return 0;
  // The reverse conversion, which need not return the number that was set: those 3 pixels come
  // back as 11.7, so 12 units.
  return short(double(span) * GetInterval() / pixels + 0.5);
}

// A shadow or highlight message with a null param falls through to the base class like any other
// message.
void WBShadowHiliteIndicators::ListenToMessage(long message, void* param) {
  if (message == messages_.shadow && param) SetShadowValue(PointOf(param));
  else if (message == messages_.highlight && param) SetHiliteValue(PointOf(param));
  else QHTwoIndicator::ListenToMessage(message, param);
}

void WBShadowHiliteIndicators::ListenToCommand(long command, void* param) {
  if (command != qcmd_SetValue || !param) {
    QMsgBase::ListenToCommand(command, param);
    return;
  }
  const auto* data = static_cast<const WBIndicatorData*>(param);
  SetIcons(data->lowIcon, data->highIcon);
  // Set in the order that keeps the pair valid: a shadow moving past the
  // old highlight waits for the highlight to move first.
  if (ToDisplay(data->shadow) + GetInterval() > GetHiIndicatorValue()) {
    SetHiliteValue(data->highlight);
    SetShadowValue(data->shadow);
  } else {
    // Here the shadow can go first, and must when both points move down: from 100 and 200 to 20
    // and 50, a highlight set first would land below the old shadow.
    SetShadowValue(data->shadow);
    SetHiliteValue(data->highlight);
  }
}

// ---- Texts -------------------------------------------------------------------------------------

template <class Base>
void WBPointTextControl<Base>::ListenToMessage(long message, void* param) {
  const long own = shadow_ ? messages_.shadow : messages_.highlight;
  const long other = shadow_ ? messages_.highlight : messages_.shadow;
  if (message == own && param) {
    SInt32 value = PointOf(param);
    this->SetControlValue(&value);
    this->SelectAllIfFocus();
  } else if (message == other && param) {
    // Listeners answer by writing through the pointer. If none does, the gap stays 0 and the limit
    // equals the other point.
    SInt32 gap = 0;
    this->BroadcastMessage(qmsg_GetUserUnitInterval, &gap);
    // With the other point at 40 and a gap of 5, a field above it gets the minimum 45, and one
    // below it the maximum 35.
    SInt32 limit = aboveOther_ ? PointOf(param) + gap : PointOf(param) - gap;
    // The maximum is the first argument and the minimum the second.
    if (aboveOther_) this->SetMinMaxValues(nullptr, &limit);
    else this->SetMinMaxValues(&limit, nullptr);
  } else {
    Base::ListenToMessage(message, param);
  }
}

// The member bodies are in this source file, so each base class in use has to be instantiated
// here; a new one needs its own line.
template class WBPointTextControl<QMsgIntEditTextCtrl>;
template class WBPointTextControl<QMsgFloatAsIntEditTextCtrl>;

template <class Base>
void WBReadoutControl<Base>::ListenToMessage(long message, void* param) {
  if (message != messages_.readout || !param) return;
  // The value is cut to 16 unsigned bits, so its "none" mark of -1 reaches the control as 65535,
  // while count and percent pass theirs on as -1.
  const auto* point = static_cast<const WBHistPoint*>(param);
  // Out-of-range values (the "no point" ones among them) blank the field.
  SInt32 value = field_ == kValue ? SInt32(UInt16(point->value & 0xFFFF))
                 : field_ == kCount ? point->count
                                    : (point->percent > 0x7FFFFFFFu ? SInt32(-1) : SInt32(point->percent));
  this->SetControlValue(&value);
}

template class WBReadoutControl<QMsgIntBlankingStaticTextCtrl>;
template class WBReadoutControl<QMsgFloatAsIntBlankingStaticTextCtrl>;

int WBPercentTextControl::ValueToText(long value, unsigned char* text) {
  if (!text) return 0;
  // Hundredths of a per cent, shown with two decimals and no leading zero.
  const long hundredths = std::max(value, 0L);
  char shown[32];
  const int length = hundredths >= 100
                         ? std::snprintf(shown, sizeof shown, "%ld.%02ld%%", hundredths / 100, hundredths % 100)
                         : std::snprintf(shown, sizeof shown, ".%02ld%%", hundredths);
  // The result is a Pascal string: a length byte, then the characters without a terminator. The
  // clamp covers a negative snprintf result and keeps the copy within the 31 characters shown can
  // hold.
  text[0] = UInt8(std::clamp(length, 0, 31));
  std::memcpy(text + 1, shown, text[0]);
  return 1;
}

SInt32 WBPercentTextControl::TextToValue(unsigned char* text) { return widgetry::DecimalTextToValue(text); }
