// SPDX-License-Identifier: GPL-3.0-or-later
// Reads the root window's pixels through the X server (XGetImage), and what
// the window manager announced about windows.

#include <xdesktop/XScreen.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <limits>

namespace {

// The server's connection; a window that has gone meanwhile is an answer
// (the call fails), not the end of the test program.
::Display* Open() {
  // The handler belongs to the whole process, not to this connection, and stays in place after the
  // display is closed. Xlib ignores its return value.
  XSetErrorHandler([](::Display*, XErrorEvent*) { return 0; });
  return XOpenDisplay(nullptr);
}

// Scales one colour field of a pixel to 0 to 255. Mask 0xF800 gives shift 11 and max 31, so a
// field value of 16 becomes 16 * 255 / 31 = 131, rounded down.
std::uint32_t Channel(unsigned long pixel, unsigned long mask) {
  // An empty mask has no lowest bit to count to, and max would be a zero divisor.
  if (!mask) return 0;
  const int shift = __builtin_ctzl(mask);
  const unsigned long max = mask >> shift;
  return std::uint32_t(((pixel & mask) >> shift) * 255 / max);
}

}  // namespace

// The rectangle is both input and output: on success it holds the part that lies on the screen,
// and pixels holds that part row by row as 0x00RRGGBB. On failure none of the arguments is
// changed.
bool GrabXArea(int* left, int* top, int* width, int* height, std::vector<std::uint32_t>* pixels) {
  ::Display* x = Open();
  if (!x) return false;
  const Window root = DefaultRootWindow(x);
  XWindowAttributes attrs;
  XGetWindowAttributes(x, root, &attrs);
  const int l = std::max(*left, 0), t = std::max(*top, 0);
  // The right edge comes from the unclipped left: left -10 and width 50 give l = 0, r = 40 and a
  // width of 40. The sum is made in long because a very large width, as GrabXScreen passes, could
  // overflow an int.
  const int r = int(std::min<long>(long(*left) + *width, attrs.width));
  const int b = int(std::min<long>(long(*top) + *height, attrs.height));
  // An area wholly off the screen makes no request: the server refuses an empty size, and a
  // negative one would turn huge in the unsigned casts.
  XImage* image = r > l && b > t ? XGetImage(x, root, l, t, unsigned(r - l), unsigned(b - t), AllPlanes, ZPixmap) : nullptr;
  if (!image) {
    XCloseDisplay(x);
    return false;
  }
  *left = l, *top = t, *width = r - l, *height = b - t;
  const std::size_t count = std::size_t(*width) * std::size_t(*height);
  // The usual true-colour screen (Xvfb's at depth 24) is copied row by row
  // and its pad bytes cleared; any other layout is read pixel by pixel. A
  // screenful is 5 MB at 1280 x 1024 and the tests read many parts: the
  // pixels are copied in, not first zero-filled.
  const bool plain = image->bits_per_pixel == 32 && image->byte_order == LSBFirst && image->red_mask == 0xFF0000 &&
                     image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
  if (plain) {
    pixels->clear();
    pixels->reserve(count);
    for (int y = 0; y < *height; ++y) {
      // Rows start bytes_per_line apart, which may be more than the width's own bytes, so each
      // start is worked out from the stride.
      const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + std::size_t(y) * std::size_t(image->bytes_per_line));
      pixels->insert(pixels->end(), row, row + *width);
    }
    for (std::uint32_t *p = pixels->data(), *end = p + count; p != end; ++p) *p &= 0xFFFFFF;
  } else {
    pixels->resize(count);
    for (int y = 0; y < *height; ++y) {
      for (int h = 0; h < *width; ++h) {
        const unsigned long p = XGetPixel(image, h, y);
        (*pixels)[std::size_t(y) * std::size_t(*width) + std::size_t(h)] =
            (Channel(p, image->red_mask) << 16) | (Channel(p, image->green_mask) << 8) | Channel(p, image->blue_mask);
      }
    }
  }
  // Frees the pixel data together with the structure, so it has to follow the copying.
  XDestroyImage(image);
  XCloseDisplay(x);
  return true;
}

// Asks for the largest possible size and lets the clipping in GrabXArea cut it down to the root
// window's.
bool GrabXScreen(int* width, int* height, std::vector<std::uint32_t>* pixels) {
  int left = 0, top = 0;
  *width = *height = std::numeric_limits<int>::max();
  return GrabXArea(&left, &top, width, height, pixels);
}

bool XScreenSize(int* width, int* height) {
  ::Display* x = Open();
  if (!x) return false;
  XWindowAttributes attrs;
  const bool known = XGetWindowAttributes(x, DefaultRootWindow(x), &attrs);
  if (known) {
    *width = attrs.width;
    *height = attrs.height;
  }
  XCloseDisplay(x);
  return known;
}

namespace {

// The value of a 32-bit list property, at most `count` items.
std::vector<long> CardinalProperty(::Display* x, Window w, const char* name, Atom type, long count) {
  std::vector<long> values;
  Atom actualType = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  // Offset and length count 32-bit units. A missing property comes back with format 0 and one of
  // another type with no items, so both give an empty list.
  if (XGetWindowProperty(x, w, XInternAtom(x, name, False), 0, count, False, type, &actualType, &format, &items,
                         &after, &data) == Success &&
      data && format == 32) {
    // Xlib delivers format 32 items as an array of long, even where long has 64 bits; reading them
    // as 32-bit integers would split each item.
    const auto* longs = reinterpret_cast<const long*>(data);
    values.assign(longs, longs + items);
  }
  if (data) XFree(data);
  return values;
}

}  // namespace

bool XWindowManagerRunning() {
  ::Display* x = Open();
  if (!x) return false;
  // The answer rests on the property being present on the root; the window it names is not
  // queried.
  const bool running = !CardinalProperty(x, DefaultRootWindow(x), "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 1).empty();
  XCloseDisplay(x);
  return running;
}

bool XFrameExtents(unsigned long window, long extents[4]) {
  ::Display* x = Open();
  if (!x) return false;
  const std::vector<long> v = CardinalProperty(x, window, "_NET_FRAME_EXTENTS", XA_CARDINAL, 4);
  XCloseDisplay(x);
  // A list of fewer than four values counts as no answer and leaves extents untouched.
  if (v.size() != 4) return false;
  for (int i = 0; i < 4; ++i) extents[i] = v[std::size_t(i)];
  return true;
}

int XStackingPosition(unsigned long window) {
  ::Display* x = Open();
  if (!x) return -1;
  // The window's ancestor that is a child of the root: the frame.
  Window w = window, root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  // Climbs until the parent is the root. For a client in a frame, the first pass moves w to the
  // frame and the second stops there. A parent of 0 means that w is the root itself, which then
  // matches no child and gives -1.
  for (;;) {
    if (!XQueryTree(x, w, &root, &parent, &children, &count)) break;
    if (children) XFree(children);
    if (parent == root || parent == 0) break;
    w = parent;
  }
  int position = -1;
  if (XQueryTree(x, DefaultRootWindow(x), &root, &parent, &children, &count)) {
    // A higher index is nearer the top; 0 is the lowest window.
    for (unsigned int i = 0; i < count; ++i) {
      if (children[i] == w) position = int(i);  // bottom to top
    }
    if (children) XFree(children);
  }
  XCloseDisplay(x);
  return position;
}

bool XClientRect(unsigned long window, int* x, int* y, int* width, int* height) {
  ::Display* d = Open();
  if (!d) return false;
  XWindowAttributes attrs;
  Window child = 0;
  // The position in attrs is relative to the parent, which may be a frame, so the window's own
  // origin (0, 0) is translated to root coordinates instead.
  const bool found = XGetWindowAttributes(d, window, &attrs) &&
                     XTranslateCoordinates(d, window, DefaultRootWindow(d), 0, 0, x, y, &child);
  if (found) {
    *width = attrs.width;
    *height = attrs.height;
  }
  XCloseDisplay(d);
  return found;
}

bool XMenuRect(int* x, int* y, int* width, int* height) {
  ::Display* d = Open();
  if (!d) return false;
  const Atom menu = XInternAtom(d, "_NET_WM_WINDOW_TYPE_POPUP_MENU", False);
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  bool found = false;
  if (XQueryTree(d, DefaultRootWindow(d), &root, &parent, &children, &count)) {
    // A pop-up is a child of the root of its own, framed by no window manager.
    for (unsigned int i = count; i-- > 0 && !found;) {
      // Counting down visits the topmost window first, so with several menus open the uppermost is
      // reported.
      XWindowAttributes attrs;
      // A window may vanish between the listing and this call; it is passed over like one that is
      // not shown.
      if (!XGetWindowAttributes(d, children[i], &attrs) || attrs.map_state != IsViewable) continue;
      // The property is a list, since a window may name several types; the menu type may stand
      // anywhere among the first eight.
      const std::vector<long> types =
          CardinalProperty(d, children[i], "_NET_WM_WINDOW_TYPE", XA_ATOM, 8);
      if (std::find(types.begin(), types.end(), long(menu)) == types.end()) continue;
      *x = attrs.x, *y = attrs.y, *width = attrs.width, *height = attrs.height;
      found = true;
    }
    if (children) XFree(children);
  }
  XCloseDisplay(d);
  return found;
}

unsigned long XFocusWindow() {
  ::Display* d = Open();
  if (!d) return 0;
  Window focus = None;
  int revert = 0;
  XGetInputFocus(d, &focus, &revert);
  XCloseDisplay(d);
  // None and PointerRoot are special values, not window ids, so both are reported as 0.
  return focus == None || focus == PointerRoot ? 0 : focus;
}

namespace {

// Prefers the UTF-8 title and falls back to the older WM_NAME. The length of 1024 counts 32-bit
// units, so up to 4096 bytes are read. A window with neither property has an empty title.
std::string TitleOf(::Display* x, Window w) {
  Atom type = None;
  int format = 0;
  unsigned long items = 0, after = 0;
  unsigned char* data = nullptr;
  std::string title;
  if (XGetWindowProperty(x, w, XInternAtom(x, "_NET_WM_NAME", False), 0, 1024, False,
                         XInternAtom(x, "UTF8_STRING", False), &type, &format, &items, &after, &data) == Success &&
      data && format == 8) {
    title.assign(reinterpret_cast<const char*>(data), items);
  } else {
    char* name = nullptr;
    if (XFetchName(x, w, &name) && name) title = name;
    if (name) XFree(name);
  }
  if (data) XFree(data);
  return title;
}

// Depth first below w: the window manager puts each client into a frame of its own.
Window Find(::Display* x, Window w, const std::string& title, int depth) {
  XWindowAttributes attrs;
  // A window is viewable only if all its ancestors are mapped, so nothing below an unviewable one
  // could match and the whole branch is skipped.
  if (!XGetWindowAttributes(x, w, &attrs) || attrs.map_state != IsViewable) return 0;
  // The root, at depth 0, is never a match. A window is tested before its children, so an outer
  // window with the same title wins over an inner one.
  if (depth > 0 && TitleOf(x, w) == title) return w;
  Window root = 0, parent = 0, *children = nullptr;
  unsigned int count = 0;
  Window found = 0;
  // Windows down to three levels below the root are examined.
  if (depth < 3 && XQueryTree(x, w, &root, &parent, &children, &count)) {
    // Topmost child first, ending at the first match.
    for (unsigned int i = count; i-- > 0 && !found;) found = Find(x, children[i], title, depth + 1);
  }
  if (children) XFree(children);
  return found;
}

}  // namespace

unsigned long XFindWindow(const std::string& title) {
  ::Display* x = Open();
  if (!x) return 0;
  const Window found = Find(x, DefaultRootWindow(x), title, 0);
  XCloseDisplay(x);
  return found;
}
