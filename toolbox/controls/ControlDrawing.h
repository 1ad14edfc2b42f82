// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing helpers of the Control Manager: the port scope every control draws
// in, the resolved text style, the colours of the look, text layout and the
// small shapes (bevels, arrows) several kinds share.
#pragma once

#include "ControlRecord.h"

#include <string>
#include <vector>

namespace controlsdraw {

// The look's colours.
inline constexpr RGBColor kBlack{0, 0, 0};
inline constexpr RGBColor kWhite{0xFFFF, 0xFFFF, 0xFFFF};
inline constexpr RGBColor kInactive{0x9999, 0x9999, 0x9999};   // text and marks of inactive controls
inline constexpr RGBColor kFace{0xFAFA, 0xFAFA, 0xFAFA};       // button faces (top of the gradient)
inline constexpr RGBColor kFaceLow{0xE8E8, 0xE8E8, 0xE8E8};    // button faces (bottom)
inline constexpr RGBColor kPressed{0xD0D0, 0xD0D0, 0xD0D0};    // pressed faces
inline constexpr RGBColor kBorder{0xA0A0, 0xA0A0, 0xA0A0};     // outlines of faces and fields
inline constexpr RGBColor kTrack{0xD4D4, 0xD4D4, 0xD4D4};      // slider and progress tracks
inline constexpr RGBColor kFill{0x2E2E, 0x7070, 0xE0E0};       // the accent: defaults, checks, fills
inline constexpr RGBColor kFillLight{0x5252, 0x9494, 0xF4F4};  // the accent's lighter top
inline constexpr RGBColor kThumb{0xB4B4, 0xB4B4, 0xB4B4};      // scroll thumbs
inline constexpr SInt16 kCornerRadius = 5;                      // of buttons and fields
inline constexpr SInt16 kTextInset = 6;                         // text from a box's left edge or icon

// Makes the control's window port current, saves everything drawing may
// change in it (pen, colours, text settings, clip) and clips to the area
// the control draws in, inside its embedders; all restored on destruction.
class ControlPortScope {
 public:
  explicit ControlPortScope(ControlRef c);
  ~ControlPortScope();
  ControlPortScope(const ControlPortScope&) = delete;
  ControlPortScope& operator=(const ControlPortScope&) = delete;

 private:
  CGrafPtr savedPort_ = nullptr;
  PenState pen_{};
  RGBColor fore_{};
  RGBColor back_{};
  SInt16 font_ = 0;
  Style face_ = 0;
  SInt16 size_ = 0;
  SInt16 mode_ = 0;
  RgnHandle clip_ = nullptr;
};

// The control's text style after its font-style record: system font (the
// port's font with useWFont), 12 points, plain, black (grey when inactive)
// on the port's background, left-justified.
struct TextStyle {
  SInt16 font;
  SInt16 size;
  Style face;
  SInt16 just;
  RGBColor fore;
  RGBColor back;
};
TextStyle ResolveTextStyle(ControlRef c);
// Sets the port's text font, size, face and the colours of the style.
void UseTextStyle(const TextStyle& style);
// Black, or grey for an inactive control.
RGBColor FrameColor(ControlRef c);

SInt16 LineHeight();  // of the port's current font
// One line in box, vertically centred, justified (teFlushLeft, teCenter...).
void DrawTextLine(const std::string& text, const Rect& box, SInt16 just);
// The text shortened with an ellipsis in its middle to fit width pixels in
// the current font: names that differ at their end (a film's speed, a
// number) still differ when shortened.
std::string FitTextLine(const std::string& text, SInt16 width);
// Splits text into lines no wider than width: at returns, else at the last
// space that fits, else at a character.
std::vector<std::string> WrapText(const std::string& text, int width);
// Wrapped lines from the top of box.
void DrawWrappedText(const std::string& text, const Rect& box, SInt16 just);

// A rounded face with a light gradient (darker while pressed) and an
// anti-aliased outline of the frame colour.
void DrawBevel(const Rect& r, bool pressed, const RGBColor& frame);
enum class Direction { kUp, kDown, kLeft, kRight };
// A solid triangle centred in box pointing one way, in the foreground colour.
void PaintTriangle(const Rect& box, Direction direction);

}  // namespace controlsdraw
