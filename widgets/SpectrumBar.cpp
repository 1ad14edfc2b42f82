// SPDX-License-Identifier: GPL-3.0-or-later
// The spectrum bar: value positions, the 8-bit ramp world and the
// three-slice coloured copy.
#include <widgetry/SpectrumBar.h>

#include "OffscreenScope.h"

#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/Windows.h>
#include <utilkit/DisplayUtils.h>

#include <algorithm>

// Shows an 8-bit ramp, drawn by Init from a PICT resource into an offscreen world, as a coloured
// bar in the window. Setting the control handle runs Init, which sizes the ramp to the control,
// works out the four positions and builds the world that Draw later copies. The value setters
// store a number and its position without redrawing. Input positions are in window coordinates and
// output positions in the ramp's own, so the two kinds must not be mixed. Term frees the world and
// its colour table.
SpectrumControl::SpectrumControl(short pictureNumber) : KVSACustomControl(0), picture_(pictureNumber) {}

SpectrumControl::~SpectrumControl() { Term(); }

void SpectrumControl::SetControlHandle(ControlRef control) {
  if (control == nullptr) return;
  if (Control() != nullptr) Term();
  KVSACustomControl::SetControlHandle(control);
  Init();
}

int SpectrumControl::Init() {
  Rect bounds;
  if (!Bounds(&bounds) || picture_ == 0) return 0;
  Term();  // a second Init replaces the ramp rather than leaking it
  rampRect_ = bounds;
  OffsetRect(&rampRect_, SInt16(-bounds.left), SInt16(-bounds.top));
  // Needs rampRect_, set just above, because output positions are measured in it.
  CalibrateAllDrawValues();
  colorTable_ = NewCTabHandle(2);
  if (colorTable_ == nullptr) return 0;
  if (NewGWorld(&world_, 8, &rampRect_, colorTable_, nullptr, 0) != noErr) {
    // Null makes Draw and Term pass over the world.
    world_ = nullptr;
    return 0;
  }
  Handle picture = GetResource(FourCC("PICT"), picture_);
  if (picture == nullptr) return 0;
  {
    OffscreenScope in(world_);
    DrawPicture(reinterpret_cast<PicHandle>(picture), &rampRect_);
  }
  ReleaseResource(picture);
  return 1;
}

void SpectrumControl::Term() {
  if (world_) DisposeGWorld(world_);
  world_ = nullptr;
  if (colorTable_) DisposCTabHandle(colorTable_);
  colorTable_ = nullptr;
}

void SpectrumControl::CalibrateDrawValue(short value, short* position, const Rect* rect) {
  if (position == nullptr || rect == nullptr) return;
  const int span = rect->right - rect->left - 1;
  // Scales 0 to 255 onto the rectangle's columns with rounding: 101 columns make span 100, and 128
  // gives 12927 / 255 = 50.
  int p = range_ != span ? (value * span + 127) / 255 : value;
  // max keeps the upper bound at 0 or more for an empty rectangle, since std::clamp needs its
  // bounds in order.
  p = std::clamp(p, 0, std::max(span, 0));
  *position = short(p + rect->left);
}

void SpectrumControl::CalibrateInputDrawValue(short value, short* position) {
  Rect bounds;
  // Without bounds the old position stays.
  if (Bounds(&bounds)) CalibrateDrawValue(value, position, &bounds);
}

void SpectrumControl::CalibrateOutputDrawValue(short value, short* position) {
  CalibrateDrawValue(value, position, &rampRect_);
}

void SpectrumControl::CalibrateAllDrawValues() {
  CalibrateInputDrawValue(lowInput_, &lowInputPos_);
  CalibrateOutputDrawValue(lowOutput_, &lowOutputPos_);
  CalibrateInputDrawValue(highInput_, &highInputPos_);
  CalibrateOutputDrawValue(highOutput_, &highOutputPos_);
}

int SpectrumControl::SetLowOutputValue(short value) {
  lowOutput_ = value;
  CalibrateOutputDrawValue(value, &lowOutputPos_);
  return 1;
}

int SpectrumControl::SetLowInputValue(short value) {
  lowInput_ = value;
  CalibrateInputDrawValue(value, &lowInputPos_);
  return 1;
}

int SpectrumControl::SetHighOutputValue(short value) {
  highOutput_ = value;
  CalibrateOutputDrawValue(value, &highOutputPos_);
  return 1;
}

int SpectrumControl::SetHighInputValue(short value) {
  highInput_ = value;
  CalibrateInputDrawValue(value, &highInputPos_);
  return 1;
}

int SpectrumControl::GetGradientColors(RGBColor* first, RGBColor* second) {
  if (first) *first = first_;
  if (second) *second = second_;
  return first || second ? 1 : 0;
}

int SpectrumControl::SetGradientColors(const RGBColor* first, const RGBColor* second) {
  if (first) first_ = *first;
  if (second) second_ = *second;
  return first || second ? 1 : 0;
}

void SpectrumControl::Draw(short) {
  Rect bounds;
  if (!Bounds(&bounds) || world_ == nullptr) return;
  WindowPortScope in(Control());
  CGrafPtr window = in.window();
  // The copy colours the grey ramp from the first colour to the second.
  RGBForeColor(&first_);
  RGBBackColor(&second_);
  PixMapHandle pixels = GetGWorldPixMap(world_);
  if (LockPixels(pixels)) {
    Rect source = rampRect_, dest = bounds;
    source.left = lowOutputPos_;
    // The first and last slices stretch a single ramp column over the ends; the middle one maps
    // the ramp between the output positions onto the span between the input positions. Output
    // positions 0 and 255 give columns 0, 1 to 253, and 254.
    const struct {
      short sourceRight, destRight;
    } slices[] = {{short(lowOutputPos_ + 1), lowInputPos_},
                  {short(highOutputPos_ - 1), highInputPos_},
                  {highOutputPos_, bounds.right}};
    for (const auto& s : slices) {
      source.right = s.sourceRight;
      dest.right = s.destRight;
      if (dest.right - dest.left > 0)
        CopyBits(GetPortBitMapForCopyBits(world_), GetPortBitMapForCopyBits(window), &source, &dest, srcCopy,
                 nullptr);
      // Moves on even when the slice was empty and not copied, so the next one starts in the right
      // place.
      source.left = source.right;
      dest.left = dest.right;
    }
    UnlockPixels(pixels);
  }
  const RGBColor outline{45000, 45000, 45000};
  RGBForeColor(&outline);
  MoveTo(bounds.left, bounds.top);
  LineTo(bounds.left, bounds.bottom);
  LineTo(bounds.right, bounds.bottom);
  LineTo(bounds.right, bounds.top);
  LineTo(bounds.left, bounds.top);
}
