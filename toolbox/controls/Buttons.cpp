// Push buttons, check boxes and radio buttons.
#include "ControlDrawing.h"
#include "ControlKinds.h"

using namespace controlsdraw;

namespace {

constexpr SInt16 kMarkSize = 12;     // check box and radio button squares
constexpr SInt16 kMarkGap = 6;       // between the mark and the title
constexpr SInt16 kCornerOval = 10;   // push button corners
constexpr SInt16 kRingOutset = 4;    // the default ring, outside the bounds

class PushButton : public ControlDefinition {
 public:
  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? kControlButtonPart : kControlNoPart;
  }

  Rect DrawnArea(ControlRef c) const override {
    Rect area = c->bounds;
    if (default_) InsetRect(&area, -kRingOutset, -kRingOutset);
    return area;
  }

  void Draw(ControlRef c) override {
    Rect area = DrawnArea(c);
    EraseRect(&area);
    RGBColor frame = FrameColor(c);
    RGBForeColor(&frame);
    if (default_) {
      PenSize(3, 3);
      FrameRoundRect(&area, kCornerOval + 2 * kRingOutset, kCornerOval + 2 * kRingOutset);
      PenNormal();
    }
    bool pressed = c->hilite == kControlButtonPart;
    RGBForeColor(pressed ? &frame : &kWhite);
    PaintRoundRect(&c->bounds, kCornerOval, kCornerOval);
    RGBForeColor(&frame);
    FrameRoundRect(&c->bounds, kCornerOval, kCornerOval);
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    if (pressed) RGBForeColor(&kWhite);
    DrawTextLine(c->title, c->bounds, teCenter);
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
class MarkButton : public ControlDefinition {
 public:
  explicit MarkButton(bool radio) : radio_(radio) {}

  ControlPartCode HitTest(ControlRef c, Point where) override {
    if (!PtInRect(where, &c->bounds)) return kControlNoPart;
    return radio_ ? kControlRadioButtonPart : kControlCheckBoxPart;
  }

  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    int top = c->bounds.top + (c->bounds.bottom - c->bounds.top - kMarkSize) / 2;
    Rect mark{SInt16(top), c->bounds.left, SInt16(top + kMarkSize), SInt16(c->bounds.left + kMarkSize)};
    RGBColor frame = FrameColor(c);
    RGBForeColor(&kWhite);
    radio_ ? PaintOval(&mark) : PaintRect(&mark);
    RGBForeColor(&frame);
    if (c->hilite != kControlNoPart) PenSize(2, 2);
    radio_ ? FrameOval(&mark) : FrameRect(&mark);
    PenNormal();
    DrawMark(c, mark);
    Rect title = c->bounds;
    title.left = SInt16(mark.right + kMarkGap);
    UseTextStyle(ResolveTextStyle(c));
    DrawTextLine(c->title, title, teFlushLeft);
  }

 private:
  void DrawMark(ControlRef c, const Rect& mark) const {
    Rect inner = mark;
    InsetRect(&inner, 3, 3);
    if (c->value == kControlCheckBoxMixedValue) {
      SInt16 v = SInt16((mark.top + mark.bottom) / 2);
      PenSize(1, 2);
      MoveTo(inner.left, v - 1);
      LineTo(inner.right - 1, v - 1);
    } else if (c->value != kControlCheckBoxUncheckedValue && radio_) {
      PaintOval(&inner);
    } else if (c->value != kControlCheckBoxUncheckedValue) {
      MoveTo(inner.left, inner.top);
      LineTo(inner.right - 1, inner.bottom - 1);
      MoveTo(inner.left, inner.bottom - 1);
      LineTo(inner.right - 1, inner.top);
    }
    PenNormal();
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
