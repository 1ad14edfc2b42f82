// SPDX-License-Identifier: GPL-3.0-or-later
// What a picker button shows, read from the window's pixels: its icon
// alone ("up"), on the light blue plate of a picker that is on ("down"),
// faded as an inactive button's ("faded"), or none of them ("no icon").
#pragma once

#include <testsupport/WindowPixels.h>

#include <toolbox/Controls.h>

#include <string>

namespace tooltest {

inline std::string PickerFace(WindowRef window, ControlRef button) {
  constexpr UInt32 kOutline = 0x303034;       // the pictures' outline
  constexpr UInt32 kPlate = 0xB4CDEF;         // behind the picture while on
  constexpr UInt32 kFadedOutline = 0xAAAAAC;  // the outline faded towards light grey
  Rect r{};
  GetControlBounds(button, &r);
  if (testsupport::WindowContains(window, r, kPlate)) return "down";
  if (testsupport::WindowContains(window, r, kOutline)) return "up";
  if (testsupport::WindowContains(window, r, kFadedOutline)) return "faded";
  return "no icon";
}

}  // namespace tooltest
