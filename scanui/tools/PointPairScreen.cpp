// The pieces the density-range and white/black-point screens share.
#include <glimmerset/PointPairScreen.h>

#include <toolbox/Icons.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>

// A stored colour icon ('cicn': pixel map, mask and bit map records, the
// mask and bit map rows, the colour table, then indexed pixels of 1 to 8
// bits).
CIconHandle LoadToolColourIcon(SInt16 id) {
  // Returns a new icon that the caller disposes of, or null when the resource is missing, is too
  // short or has a form not handled here. The sizes are checked step by step, so that no field is
  // read before the data is known to reach that far.
  Handle h = GetResource(FourCC("cicn"), id);
  if (!h) return nullptr;
  const auto* p = reinterpret_cast<const UInt8*>(*h);
  const Size size = GetHandleSize(h);
  auto u16 = [p](Size at) { return UInt16(p[at] << 8 | p[at + 1]); };
  if (size < 82) return nullptr;
  // The offsets are those of the pixel map: row bytes at 4 with two flag bits masked off, bounds
  // as top, left, bottom, right from 6, depth at 32. The mask's row bytes are at 54.
  const SInt16 rowBytes = SInt16(u16(4) & 0x3FFF), height = SInt16(u16(10) - u16(6)),
               width = SInt16(u16(12) - u16(8)), depth = SInt16(u16(32)), maskRow = SInt16(u16(54));
  if (width <= 0 || height <= 0 || (depth != 1 && depth != 2 && depth != 4 && depth != 8) ||
      rowBytes * 8 < width * depth || maskRow * 8 < width)
    return nullptr;
  // The mask and the bit map take the same number of rows and row bytes. For 32 by 32 pixels and 4
  // bytes a row the colour table starts at 82 + 2 * 4 * 32 = 338.
  const Size mask = 82, table = mask + 2 * Size(maskRow) * height;
  if (size < table + 8) return nullptr;
  // The table stores its entry count less one.
  const Size entries = Size(u16(table + 6)) + 1, pixels = table + 8 + 8 * entries;
  if (size < pixels + Size(rowBytes) * height) return nullptr;
  CIconHandle icon = TBNewCIcon(width, height);
  if (!icon) return nullptr;
  CIcon& c = **icon;
  const SInt16 outRow = SInt16(c.iconPMap.rowBytes & 0x3FFF);
  for (SInt16 y = 0; y < height; ++y) {
    for (SInt16 x = 0; x < width; ++x) {
      const UInt8 byte = p[pixels + Size(y) * rowBytes + x * depth / 8];
      // Pixels are packed from the high bits down. At depth 4, x = 3 lies in byte 1 with a shift
      // of 8 - 4 - 4 = 0, the low half.
      const int index = (byte >> (8 - depth - (x * depth) % 8)) & ((1 << depth) - 1);
      UInt8* out = reinterpret_cast<UInt8*>(c.iconPMap.baseAddr) + y * outRow + x * 4;
      out[0] = 0xFF;
      // Entries are found by their value field, not by their place in the table. The high byte of
      // each 16-bit component is kept.
      for (Size e = 0; e < entries; ++e) {
        if (u16(table + 8 + 8 * e) != index) continue;
        for (int k = 0; k < 3; ++k) out[1 + k] = UInt8(u16(table + 10 + 8 * e + 2 * k) >> 8);
      }
      if (p[mask + Size(y) * maskRow + x / 8] & (0x80 >> (x % 8)))
        reinterpret_cast<UInt8*>(c.iconMask.baseAddr)[y * c.iconMask.rowBytes + x / 8] |= UInt8(0x80 >> (x % 8));
    }
  }
  return icon;
}

// A position of -1 means no line. The column under the old line is redrawn to remove it before the
// new position is stored. The line is then drawn in the port of the control's window, and the
// caller's port is put back.
void MoveHistogramLine(HistogramControlIndicator256& histogram, ControlRef control, short position) {
  const short shown = histogram.GetIndicatorLinePosition();
  if (position == shown) return;
  if (shown != -1) histogram.DrawOneHistogramColumn(shown, 1);
  histogram.SetIndicatorLinePosition(position);
  if (position == -1 || !control) return;
  Draw1Control(control);
  GrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(GetControlOwner(control));
  histogram.DrawIndicatorLine();
  SetPort(saved);
}

void QPointPairScreen::DisposeIcons() {
  if (lowIcon_) DisposeCIcon(lowIcon_);
  if (highIcon_) DisposeCIcon(highIcon_);
  lowIcon_ = highIcon_ = nullptr;
}

// Both icons are loaded before anything changes: if either fails, the screen keeps its present
// pair and false is returned.
bool QPointPairScreen::ReplaceIcons(SInt16 lowId, SInt16 highId, QHTwoIndicator* pair) {
  CIcon** low = LoadToolColourIcon(lowId);
  CIcon** high = low ? LoadToolColourIcon(highId) : nullptr;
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

// Item 7 belongs to the dialog, so it is taken without mItemBase. With an area ending at right
// 300, bottom 200 and pickers of 20 by 20, the lefts are 260 and 280 and the top is 172. The first
// picker's size serves for both.
void QPointPairScreen::PlacePickers(short first) {
  ControlRef area = ItemControl(7);
  ControlRef firstPicker = ItemControl(short(mItemBase + first));
  if (!area || !firstPicker) return;
  Rect bounds, size;
  GetControlBounds(area, &bounds);
  GetControlBounds(firstPicker, &size);
  const short width = short(size.right - size.left), height = short(size.bottom - size.top);
  const short top = short(bounds.bottom - height - 8);
  const short lefts[2] = {short(bounds.right - 2 * width), short(bounds.right - width)};
  for (short k = 0; k < 2; ++k) {
    const short item = short(mItemBase + first + k);
    if (!ItemControl(item)) continue;
    Rect now;
    GetControlBounds(ItemControl(item), &now);
    // The call takes distances, so the present position is subtracted; a second call with nothing
    // changed moves nothing.
    OffsetScreenItems(item, item, short(lefts[k] - now.left), short(top - now.top));
  }
}

// Keys the base class doesn't take go to the focused field, provided it is an integer edit field.
// When the control reports no part, the key counts as handled but the field's value is not passed
// on.
int QPointPairScreen::KeyPress(EventRecord* event) {
  if (QScreenBase::KeyPress(event)) return 1;
  WindowRef window = GetDialogWindow(mDialog);
  ControlRef focus = nullptr;
  if (!window || GetKeyboardFocus(window, &focus) != noErr || !focus) return 0;
  auto* field = dynamic_cast<QMsgIntEditTextCtrl*>(QMsgBase::FromControl(focus));
  if (!field) return 0;
  mFocusControl = focus;
  if (HandleControlKey(focus, SInt16((event->message & keyCodeMask) >> 8), SInt16(event->message & charCodeMask),
                       event->modifiers) == kControlNoPart)
    return 1;
  UpdateEditTextObject(field);
  return 1;
}
