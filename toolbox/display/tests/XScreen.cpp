// Reads the root window's pixels through the X server (XGetImage).

#include "XScreen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// Moves the mask's field down to bit 0 and scales it to 0-255, rounding down: with mask 0xF800 the
// shift is 11 and max is 31, so a field of 16 gives 4080 / 31 = 131.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // With a zero mask __builtin_ctzl is undefined and max could be a zero divisor.
  if (!mask) return 0;
  const int shift = __builtin_ctzl(mask);
  const unsigned long max = mask >> shift;
  return std::uint32_t(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

bool GrabXScreen(int* width, int* height, std::vector<std::uint32_t>* pixels) {
  ::Display* x = XOpenDisplay(nullptr);
  if (!x) return false;
  const Window root = DefaultRootWindow(x);
  XWindowAttributes attrs;
  XGetWindowAttributes(x, root, &attrs);
  XImage* image = XGetImage(x, root, 0, 0, unsigned(attrs.width), unsigned(attrs.height), AllPlanes, ZPixmap);
  if (!image) {
    XCloseDisplay(x);
    return false;
  }
  *width = attrs.width;
  *height = attrs.height;
  pixels->resize(std::size_t(attrs.width) * std::size_t(attrs.height));
  for (int y = 0; y < attrs.height; ++y) {
    for (int h = 0; h < attrs.width; ++h) {
      // XGetPixel allows for the image's own depth and byte order, so the masks apply directly to
      // its result.
      const unsigned long p = XGetPixel(image, h, y);
      (*pixels)[std::size_t(y) * std::size_t(attrs.width) + std::size_t(h)] =
          (Channel(p, image->red_mask) << 16) | (Channel(p, image->green_mask) << 8) | Channel(p, image->blue_mask);
    }
  }
  XDestroyImage(image);
  XCloseDisplay(x);
  return true;
}
