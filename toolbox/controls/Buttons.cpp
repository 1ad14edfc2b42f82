// SPDX-License-Identifier: GPL-3.0-or-later
// Push buttons, check boxes and radio buttons.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <algorithm>

using namespace controlsdraw;

namespace {

constexpr SInt16 kMarkSize = 12;     // check box and radio button squares
constexpr SInt16 kMarkGap = 6;       // between the mark and the title
constexpr SInt16 kTitleSlack = 2;    // after the title, so that its last letter is never cut
constexpr SInt16 kRingOutset = 4;    // the default ring, outside the bounds

class PushButton : public WholeControlFocus {
 public:
  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? kControlButtonPart : kControlNoPart;
  }

  Rect DrawnArea(ControlRef c) const override {
    Rect area = c->bounds;
    if (default_) InsetRect(&area, -kRingOutset, -kRingOutset);
    return area;
  }

  // A rounded face; the default button in the accent colour with a soft
  // ring in the area outside its bounds.
  void Draw(ControlRef c) override {
    Rect area = DrawnArea(c);
    EraseRect(&area);
    const bool pressed = c->hilite == kControlButtonPart, accent = default_ && IsControlActive(c);
    if (accent) TBFrameSmoothRoundRect(&area, kCornerRadius + kRingOutset, kRingOutset - 1, &kFill, 0.25);
    if (accent) {
      TBFillSmoothRoundRectGradient(&c->bounds, kCornerRadius, pressed ? &kFill : &kFillLight, &kFill);
      if (pressed) TBFillSmoothRoundRect(&c->bounds, kCornerRadius, &kBlack, 0.2);
    } else {
      DrawBevel(c->bounds, pressed, FrameColor(c));
    }
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    if (accent) RGBForeColor(&kWhite);
    DrawTextLine(c->title, c->bounds, teCenter);
    Rect ring = c->bounds;
    InsetRect(&ring, kFocusInset, kFocusInset);
    DrawFocusRing(c, ring, kCornerRadius - 2, accent ? kWhite : kFill);
  }

  ControlPartCode Key(ControlRef c, SInt16, SInt16 charCode, EventModifiers) override {
    return PressByKey(c, charCode, kControlButtonPart);
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    if (tag != kControlPushButtonDefaultTag) return errDataNotSupported;
    Boolean isDefault;
    if (OSErr err = ReadInData(size, data, &isDefault)) return err;
    if (bool(isDefault) == default_) return noErr;
    // Going from default to plain leaves the ring's pixels behind unless they go first.
    if (IsControlVisible(c) && default_) EraseControlArea(c);
    default_ = isDefault;
    Draw1Control(c);
    return noErr;
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    if (tag != kControlPushButtonDefaultTag) return errDataNotSupported;
    return WriteOutData(Boolean(default_), bufferSize, buffer, actualSize);
  }

 private:
  bool default_ = false;
};

// Check boxes and radio buttons: a mark at the left, the title after it.
class MarkButton : public WholeControlFocus {
 public:
  explicit MarkButton(bool radio) : radio_(radio) {}

  ControlPartCode HitTest(ControlRef c, Point where) override {
    if (!PtInRect(where, &c->bounds)) return kControlNoPart;
    return radio_ ? kControlRadioButtonPart : kControlCheckBoxPart;
  }

  Rect BestRect(ControlRef c) const override {
    UseTextStyle(ResolveTextStyle(c));
    const std::string& t = c->title;
    const SInt16 title = TextWidth(t.data(), 0, SInt16(t.size()));
    Rect best = c->bounds;
    best.right = SInt16(best.left + kMarkSize + kMarkGap + title + kTitleSlack);
    return best;
  }

  // A rounded box or a circle, filled with the accent colour and marked in
  // white when on; a darker outline while pressed.
  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    int top = c->bounds.top + (c->bounds.bottom - c->bounds.top - kMarkSize) / 2;
    Rect mark{SInt16(top), c->bounds.left, SInt16(top + kMarkSize), SInt16(c->bounds.left + kMarkSize)};
    const double radius = radio_ ? kMarkSize / 2.0 : 3.0;
    const bool on = c->value != kControlCheckBoxUncheckedValue;
    const RGBColor& fill = IsControlActive(c) ? kFill : kInactive;
    if (on) {
      TBFillSmoothRoundRect(&mark, radius, &fill);
    } else {
      TBFillSmoothRoundRect(&mark, radius, &kWhite);
      const RGBColor frame = FrameColor(c);
      TBFrameSmoothRoundRect(&mark, radius, 1, &frame);
    }
    if (c->hilite != kControlNoPart) TBFillSmoothRoundRect(&mark, radius, &kBlack, 0.2);
    DrawMark(c, mark);
    Rect title = c->bounds;
    title.left = SInt16(mark.right + kMarkGap);
    UseTextStyle(ResolveTextStyle(c));
    DrawTextLine(c->title, title, teFlushLeft);
    // Around the title, as the mark is too small to hold a ring.
    const std::string& t = c->title;
    title.right = std::min(title.right, SInt16(title.left + TextWidth(t.data(), 0, SInt16(t.size())) + kMarkGap / 2));
    title.left = SInt16(title.left - kMarkGap / 2);
    DrawFocusRing(c, title, 3, kFill);
  }

  ControlPartCode Key(ControlRef c, SInt16, SInt16 charCode, EventModifiers) override {
    return PressByKey(c, charCode, radio_ ? kControlRadioButtonPart : kControlCheckBoxPart);
  }

 private:
  void DrawMark(ControlRef c, const Rect& mark) const {
    const double left = mark.left, top = mark.top, size = kMarkSize;
    if (c->value == kControlCheckBoxMixedValue) {
      TBDrawSmoothLine(left + 3.5, top + size / 2, left + size - 3.5, top + size / 2, 1.8, &kWhite);
    } else if (c->value != kControlCheckBoxUncheckedValue && radio_) {
      Rect dot = mark;
      InsetRect(&dot, 4, 4);
      TBFillSmoothRoundRect(&dot, (dot.right - dot.left) / 2.0, &kWhite);
    } else if (c->value != kControlCheckBoxUncheckedValue) {
      TBDrawSmoothLine(left + 3, top + size * 0.52, left + size * 0.42, top + size - 3.5, 1.6, &kWhite);
      TBDrawSmoothLine(left + size * 0.42, top + size - 3.5, left + size - 3, top + 3.5, 1.6, &kWhite);
    }
  }

  bool radio_;
};

}  // namespace

std::unique_ptr<ControlDefinition> MakeButton(ControlRef c, SInt16 variation) {
  switch (variation & ~useWFont) {
    case pushButProc: return std::make_unique<PushButton>();
    case checkBoxProc: return std::make_unique<MarkButton>(false);
    case radioButProc: return std::make_unique<MarkButton>(true);
    default: return nullptr;
  }
}
