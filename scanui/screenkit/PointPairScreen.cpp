// SPDX-License-Identifier: GPL-3.0-or-later
// The pieces the density-range and white/black-point screens share.
#include <glimmerset/PointPairScreen.h>

#include <toolbox/Icons.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>

// Moves the indicator line across a histogram, reads the counts at a column, and looks after the
// icons, pickers and typed keys of a screen that edits a pair of points. The line's position lives
// in the histogram object, with -1 for no line, and the screen owns its two icons. Keys go to the
// base class first, which deals with Tab and Enter, and then to the focused number field.
void MoveHistogramLine(HistogramControlIndicator256& histogram, ControlRef control, short position) {
  const short shown = histogram.GetIndicatorLinePosition();
  if (position == shown) return;
  if (shown != -1) histogram.DrawOneHistogramColumn(shown, 1);
  histogram.SetIndicatorLinePosition(position);
  if (position == -1 || !control) return;
  // The whole control is drawn before the line so that the line ends up on top.
  Draw1Control(control);
  GrafPtr saved;
  GetPort(&saved);
  // QuickDraw draws into the current port, so the control's window is made current for the line
  // and the caller's port is put back.
  SetPortWindowPort(GetControlOwner(control));
  histogram.DrawIndicatorLine();
  SetPort(saved);
}

// Channel 0 means all channels together, 1 and up a single one. When the result is false, count
// and percent are left untouched.
bool ReadHistogramColumn(HistogramControl256& histogram, short channel, short column, UInt64* count,
                         SInt32* percent) {
  const short channels = short(histogram.GetNumChannels());
  if (channel < 0 || channel > channels || column < 0 || column > 255) return false;
  char** storage = histogram.GetHistogramStorage();
  // The storage holds the control's channels, the combined cumulative
  // counts and each channel's cumulative counts.
  if (!storage || GetHandleSize(storage) < HistogramControl256::GetHistogramStorageSize(channels) ||
      !histogram.LockHistogramStorage())
    return false;
  // The pointer is taken only once the storage is locked, since an unlocked handle's block may
  // move.
  const auto* base = reinterpret_cast<const UInt32*>(*storage);
  UInt64 sum = 0;
  for (short k = 1; k <= channels; ++k)
    if (channel == 0 || channel == k) sum += base[256 * (k - 1) + column];
  // With three channels the combined counts start at entry 768 and channel 2's at 1280. The
  // percentage comes out in hundredths: 250 of 1000 gives 2500, and an empty histogram gives -1.
  const UInt32* cumulative = channel == 0 ? base + 256 * channels : base + 256 * (channels + channel);
  *percent = cumulative[255] != 0 ? SInt32(UInt32(double(cumulative[column]) * 10000.0 / double(cumulative[255]) + 0.5))
                                  : -1;
  *count = sum;
  histogram.UnlockHistogramStorage();
  return true;
}

void QPointPairScreen::DisposeIcons() {
  if (lowIcon_) DisposeCIcon(lowIcon_);
  if (highIcon_) DisposeCIcon(highIcon_);
  lowIcon_ = highIcon_ = nullptr;
}

// Both icons change or neither does: if one fails to load, the other is released and the old pair
// stays.
bool QPointPairScreen::ReplaceIcons(SInt16 lowId, SInt16 highId, QHTwoIndicator* pair) {
  CIcon** low = GetCIcon(lowId);
  CIcon** high = low ? GetCIcon(highId) : nullptr;
  if (!high) {
    if (low) DisposeCIcon(low);
    return false;
  }
  // The pair draws the new icons from here on: the old ones go after.
  CIcon** oldLow = lowIcon_;
  CIcon** oldHigh = highIcon_;
  lowIcon_ = low;
  highIcon_ = high;
  if (pair) pair->SetIcons(low, high);
  if (oldLow) DisposeCIcon(oldLow);
  if (oldHigh) DisposeCIcon(oldHigh);
  return true;
}

// The first picker is set further in from the right edge by the second one's width, which leaves
// room for the second beside it.
void QPointPairScreen::PlacePickers(short first) {
  ControlRef second = ItemControl(short(mItemBase + first + 1));
  if (!second) return;
  Rect bounds{};
  GetControlBounds(second, &bounds);
  PlaceInAreaCorner(first, SInt16(bounds.right - bounds.left));
  PlaceInAreaCorner(short(first + 1));
}

// Character and key code must both match, so a '-' typed with a different key is turned down.
bool QPointPairScreen::IsMinusKey(const EventRecord* event) {
  const SInt16 key = SInt16((event->message & keyCodeMask) >> 8);
  return (event->message & charCodeMask) == '-' && (key == 0x1B || key == 0x4E);
}

int QPointPairScreen::KeyPress(EventRecord* event) {
  if (QScreenBase::KeyPress(event)) return 1;
  WindowRef window = GetDialogWindow(mDialog);
  ControlRef focus = nullptr;
  if (!window || GetKeyboardFocus(window, &focus) != noErr || !focus) return 0;
  auto* field = dynamic_cast<QMsgIntEditTextCtrl*>(QMsgBase::FromControl(focus));
  if (!field) return 0;
  mFocusControl = focus;
  // A key the control does not take still counts as handled, but the field's object is not
  // updated.
  if (HandleControlKey(focus, SInt16((event->message & keyCodeMask) >> 8), SInt16(event->message & charCodeMask),
                       event->modifiers) == kControlNoPart)
    return 1;
  UpdateEditTextObject(field);
  return 1;
}
