// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop display over SDL2: every visible toolbox window is a window of
// the desktop showing the window's content (the desktop's window manager
// draws its frame and title bar), and SDL's input, the window manager's
// moves, sizes, closes and focus changes become toolbox events through the
// event layer's input-source hook. Global coordinates are desktop
// coordinates (the main monitor's top-left is (0, 0)) and the screens are
// the monitors. The menu bar is a strip at the top of the host's main
// window, or a window of its own while the host shows none; its menus open
// as pop-up windows. Everything SDL is touched on the thread that opened the
// display; other threads only wake its wait.

#include "DisplayInternals.h"
#include "EventInternals.h"
#include "MenuInternals.h"
#include "Raster.h"
#include "WindowInternals.h"
#include "XConnection.h"

#include <toolbox/Display.h>
#include <toolbox/Files.h>
#include <toolbox/InputSource.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/TerminalText.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

constexpr int kBar = wm::kMenuBarHeight;
// How long a turn of the event loop may go without asking the desktop for events.
constexpr std::chrono::milliseconds kPumpEvery{8};

struct DesktopWindow {
  WindowRef window = nullptr;  // null: the menu-bar window of a host that shows no main window
  std::uint64_t serial = 0;    // the window's (OpaqueWindowPtr::serial)
  WindowClass windowClass = 0;
  SDL_Window* sdl = nullptr;
  int width = 0, height = 0;  // what it shows, in the toolbox's pixels (the menu bar included)
  double scale = 1;           // desktop units per toolbox pixel
  int bar = 0;                // rows of menu bar above the content
  Rect placed{};              // the global content rectangle the desktop shows (bar window: the bar)
  std::string title;
  std::vector<UInt8> shown;   // the pixels the desktop window shows
  bool exposed = true;        // must be presented again even if unchanged
  bool compare = true;        // `shown` is new: every row is compared
  bool mapping = true;        // not yet placed by the window manager
  bool maximized = false;     // the window manager maximized it
  bool unmaximizing = false;  // restored from maximized: the size that comes is the window manager's too
};

struct DisplayState {
  TBDisplayKind kind = kTBDisplayHeadless;
  bool fromEnvironment = false;  // open at the first wait
  std::thread::id owner;
  std::vector<std::unique_ptr<DesktopWindow>> windows;
  SDL_Point origin{};          // the desktop position of global (0, 0)
  WindowRef carrier = nullptr;  // the window whose desktop window carries the menu bar
  Rect barRect{};              // the menu-bar window's place, while it exists
  WindowRef front = nullptr;   // the front window last raised on the desktop
  bool focused = false;        // a window of ours has the keyboard
  Uint32 keyboardWindow = 0;   // the desktop window the window manager last gave the keyboard
  // When a window of ours that had the keyboard closed: until the window
  // manager hands it on (to another of ours, as a rule) no window has it.
  std::chrono::steady_clock::time_point focusClosed{};
  Uint32 wakeEvent = 0;
  std::chrono::steady_clock::time_point lastPresent{};
  std::chrono::steady_clock::time_point lastPump{};  // when the desktop was last asked for events
  GWorldPtr barWorld = nullptr;                     // the menu bar, as last drawn
  UInt32 barChanges = 0;                            // the menu layer's change count it was drawn at
  bool buttonDown = false;
  Uint32 pressWindow = 0;  // the desktop window the primary button went down in
  EventModifiers modifiers = 0;
  std::optional<TBDesktopFrame> frames[2];  // as the window manager framed a fixed and a resizable window
  UInt16 lastKeyCode = 0xFF;  // the key whose text input is awaited
  bool lost = false;          // the desktop went away under the windows
};

DisplayState& S() {
  static DisplayState s;
  return s;
}

std::atomic<bool> gSdlOpen{false};
// Asked from any thread, taken at the next bringing in line.
std::atomic<bool> gForwardAsked{false};

int Width(const Rect& r) { return std::max(1, r.right - r.left); }
int Height(const Rect& r) { return std::max(1, r.bottom - r.top); }
bool SameRect(const Rect& a, const Rect& b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool IsPopUp(WindowClass c) { return c == kOverlayWindowClass || c == kHelpWindowClass; }

// The desktop window of a live toolbox window (null: the menu bar's own).
DesktopWindow* Find(WindowRef w) {
  for (auto& d : S().windows) {
    if (d->window == w && (!w || d->serial == w->serial)) return d.get();
  }
  return nullptr;
}

DesktopWindow* WindowOf(Uint32 id) {
  for (auto& d : S().windows) {
    if (SDL_GetWindowID(d->sdl) == id) return d.get();
  }
  return nullptr;
}

// ---- Monitors ------------------------------------------------------------------------

// Desktop units per pixel on a monitor: its density in steps of a half from
// one and a half up; 1 where the desktop reports none or scales by itself.
double ScaleOf(int display) {
  float dpi = 0;
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0) return 1;
  const double steps = std::round(dpi / 96.0 * 2) / 2;
  return steps >= 1.5 ? std::min(steps, 4.0) : 1;
}

// The monitor a desktop rectangle is on: the one holding its centre, else
// the one it overlaps most, else the main one.
int MonitorOf(const SDL_Rect& r) {
  const SDL_Point centre{r.x + r.w / 2, r.y + r.h / 2};
  int best = 0, most = 0;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b, common;
    if (SDL_GetDisplayBounds(i, &b) != 0) continue;
    if (SDL_PointInRect(&centre, &b)) return i;
    if (SDL_IntersectRect(&r, &b, &common) && common.w * common.h > most) best = i, most = common.w * common.h;
  }
  return best;
}

// The screens become the monitors, the main one at (0, 0).
void LayOutScreens() {
  DisplayState& s = S();
  std::vector<Rect> screens;
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect b;
    if (SDL_GetDisplayBounds(i, &b) != 0) break;
    if (i == 0) s.origin = SDL_Point{b.x, b.y};
    screens.push_back(Rect{SInt16(b.y - s.origin.y), SInt16(b.x - s.origin.x), SInt16(b.y - s.origin.y + b.h),
                           SInt16(b.x - s.origin.x + b.w)});
  }
  // Refused while something draws into a screen: the old screens stay.
  if (!screens.empty()) TBSetScreens(screens.data(), SInt16(screens.size()));
}

// ---- Places ----------------------------------------------------------------------------

// The desktop rectangle of a desktop window showing `content` under `bar` rows.
SDL_Rect DesktopRect(const DesktopWindow& d, const Rect& content, int bar) {
  const DisplayState& s = S();
  return SDL_Rect{s.origin.x + content.left, s.origin.y + content.top - bar, int(std::ceil(Width(content) * d.scale)),
                  int(std::ceil((Height(content) + bar) * d.scale))};
}

// `content` moved as little as needed to keep the desktop window, its frame
// included, inside the work area of the monitor it is on; a window the
// person may resize is first made no larger than the work area (as far as
// its minimum size allows), as it would be by hand.
Rect InsideWorkArea(const DesktopWindow& d, const Rect& content, int bar) {
  SDL_Rect r = DesktopRect(d, content, bar);
  SDL_Rect area;
  if (SDL_GetDisplayUsableBounds(MonitorOf(r), &area) != 0) return content;
  int top = 0, left = 0, bottom = 0, right = 0;  // the frame; unknown before the window shows
  if (d.sdl) SDL_GetWindowBordersSize(d.sdl, &top, &left, &bottom, &right);
  Rect moved = content;
  if (d.window && (d.window->attributes & kWindowResizableAttribute)) {
    const int width = int((area.w - left - right) / d.scale), height = int((area.h - top - bottom) / d.scale) - bar;
    if (Width(moved) > width) moved.right = SInt16(moved.left + std::max<int>(width, d.window->minWidth));
    if (Height(moved) > height) moved.bottom = SInt16(moved.top + std::max<int>(height, d.window->minHeight));
    r = DesktopRect(d, moved, bar);
  }
  auto fit = [](int at, int size, int from, int room, int before, int after) {
    if (before + size + after >= room) return from + before;
    return std::clamp(at, from + before, from + room - size - after);
  };
  const int x = fit(r.x, r.w, area.x, area.w, left, right), y = fit(r.y, r.h, area.y, area.h, top, bottom);
  OffsetRect(&moved, SInt16(x - r.x), SInt16(y - r.y));
  return moved;
}

// `content` centred on the desktop window `parent`, or without one on the
// main monitor's work area.
Rect CentredOn(const DesktopWindow* parent, const Rect& content) {
  Rect p{};
  if (parent) {
    p = Rect{SInt16(parent->placed.top - parent->bar), parent->placed.left, parent->placed.bottom, parent->placed.right};
  } else {
    SDL_Rect area{};
    if (SDL_GetDisplayUsableBounds(0, &area) != 0) return content;
    const SDL_Point o = S().origin;
    p = Rect{SInt16(area.y - o.y), SInt16(area.x - o.x), SInt16(area.y - o.y + area.h), SInt16(area.x - o.x + area.w)};
  }
  Rect centred = content;
  OffsetRect(&centred, SInt16((p.left + p.right - content.left - content.right) / 2),
             SInt16((p.top + p.bottom - content.top - content.bottom) / 2));
  return centred;
}

// The toolbox window follows its desktop window (attributes: what the
// person did, as the toolbox's own tracking reports it).
void MoveToolboxWindow(DesktopWindow& d, const Rect& content, UInt32 attributes) {
  d.placed = content;
  if (!d.window) {
    S().barRect = content;
    return;
  }
  const Rect previous = d.window->content;
  if (SameRect(previous, content) || wm::SetContentRect(d.window, content) != noErr) return;
  // A window the desktop gave another size lays itself out anew: all of it
  // is drawn again, so nothing that the old size drew stays (bars along an
  // edge that moved, a status line).
  if (Width(content) != Width(previous) || Height(content) != Height(previous)) {
    const Rect all{0, 0, SInt16(Height(content)), SInt16(Width(content))};
    InvalWindowRect(d.window, &all);
  }
  wm::SendBoundsChanged(d.window, attributes, previous);
}

// Shows `content` under `bar` rows on the desktop; `fit` keeps it in the work area.
void Place(DesktopWindow& d, Rect content, int bar, bool fit) {
  if (fit) {
    const Rect inside = InsideWorkArea(d, content, bar);
    if (!SameRect(inside, content)) MoveToolboxWindow(d, inside, 0);
    content = inside;
  }
  d.placed = content;
  d.bar = bar;
  const SDL_Rect r = DesktopRect(d, content, bar);
  int w = 0, h = 0, x = 0, y = 0;
  SDL_GetWindowSize(d.sdl, &w, &h);
  if (w != r.w || h != r.h) SDL_SetWindowSize(d.sdl, r.w, r.h);
  SDL_GetWindowPosition(d.sdl, &x, &y);
  if (x != r.x || y != r.y) SDL_SetWindowPosition(d.sdl, r.x, r.y);
  const int width = Width(content), height = Height(content) + bar;
  if (!d.shown.empty() && width == d.width && height == d.height) return;
  d.width = width;
  d.height = height;
  // Differs from every pixel in its pad byte, so the first showing uploads all.
  d.shown.assign(std::size_t(width) * std::size_t(height) * 4, 0x5A);
  d.exposed = true;
  d.compare = true;
}

// ---- Desktop windows -------------------------------------------------------------------

std::string TitleOf(WindowRef w) {
  std::string title = w ? TBMacRomanToUTF8(w->title + 1, w->title[0]) : std::string();
  return title.empty() ? std::string(program_invocation_short_name) : title;
}

Uint32 FlagsOf(WindowRef w, WindowClass c) {
  Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI;
  if (c == kOverlayWindowClass) flags |= SDL_WINDOW_POPUP_MENU | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (c == kHelpWindowClass) flags |= SDL_WINDOW_TOOLTIP | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR;
  if (c == kFloatingWindowClass || c == kUtilityWindowClass) flags |= SDL_WINDOW_UTILITY;
  // Plain boxes (a splash, a panel of its own) have no frame on the desktop either.
  if (c == kPlainWindowClass || c == kAltPlainWindowClass) flags |= SDL_WINDOW_BORDERLESS;
  if (w && (w->attributes & kWindowResizableAttribute)) flags |= SDL_WINDOW_RESIZABLE;
  return flags;
}

// The desktop window a new window belongs to: its modal parent, else the
// window that was in front before it (the next one behind it), else the
// one carrying the menu bar.
DesktopWindow* OwnerOf(WindowRef w) {
  if (w->modalParent && wm::IsWindow(w->modalParent)) {
    if (DesktopWindow* d = Find(w->modalParent)) return d;
  }
  // The window the person is working in, a floating one too: a dialog that
  // a button of the scan-job list opens belongs to the list.
  DesktopWindow* keyed = S().keyboardWindow ? WindowOf(S().keyboardWindow) : nullptr;
  if (keyed && keyed->window && keyed->window != w && keyed->window->visible && !IsPopUp(keyed->windowClass))
    return keyed;
  const std::vector<WindowRef> all = wm::AllWindows();
  for (auto it = std::find(all.begin(), all.end(), w); it != all.end(); ++it) {
    if (*it == w || !(*it)->visible || IsPopUp((*it)->windowClass) || wm::IsFloatingClass((*it)->windowClass)) continue;
    if (DesktopWindow* d = Find(*it)) return d;
  }
  return Find(nullptr);
}

void Destroy(DesktopWindow& d) {
  if (d.sdl) SDL_DestroyWindow(d.sdl);
}

bool Gone();

// SDL reads and handles what the desktop sent; false when the desktop went
// away (SDL may not be called on it again).
bool Pump() {
  return display::ReadFromDesktop([](void*) { SDL_PumpEvents(); }, nullptr);
}

// A desktop window for toolbox window w (null: the menu-bar window) showing
// `content` under `bar` rows; false when the desktop refused one.
bool Open(WindowRef w, Rect content, int bar) {
  DisplayState& s = S();
  auto d = std::make_unique<DesktopWindow>();
  d->window = w;
  d->serial = w ? w->serial : 0;
  d->windowClass = w ? w->windowClass : kDocumentWindowClass;
  d->title = TitleOf(w);
  const SDL_Rect at = DesktopRect(*d, content, bar);
  d->scale = ScaleOf(MonitorOf(at));
  d->sdl = SDL_CreateWindow(d->title.c_str(), at.x, at.y, at.w, at.h, FlagsOf(w, d->windowClass));
  if (!d->sdl) {
    std::fprintf(stderr, "The desktop display cannot open a window: %s\n", Printable(SDL_GetError()).c_str());
    return false;
  }
  display::WatchConnection(d->sdl);
  if (!SDL_GetWindowSurface(d->sdl)) {
    std::fprintf(stderr, "The desktop display cannot draw in a window: %s\n", Printable(SDL_GetError()).c_str());
    Destroy(*d);
    return false;
  }
  // A desktop that scales by itself gives the window more pixels than it has units.
  int units = 0, pixels = 0, h = 0;
  SDL_GetWindowSize(d->sdl, &units, &h);
  SDL_GetWindowSizeInPixels(d->sdl, &pixels, &h);
  if (pixels > units) d->scale = 1;
  // The size limits are for a person's resizing: a window of a fixed size
  // smaller than them (a menu of one item) keeps its own size, its pixels
  // shown one for one, not stretched to the limits.
  if (w && (w->attributes & kWindowResizableAttribute)) {
    SDL_SetWindowMinimumSize(d->sdl, std::max(1, int(w->minWidth * d->scale)),
                             std::max(1, int((w->minHeight + bar) * d->scale)));
    SDL_SetWindowMaximumSize(d->sdl, int(w->maxWidth * d->scale), int((w->maxHeight + bar) * d->scale));
  }
  DesktopWindow* owner = w && !IsPopUp(d->windowClass) ? OwnerOf(w) : nullptr;
  const bool modal = w && wm::IsModalWindow(w);
  // Dialogs and alerts open centred on the window they belong to (on the
  // screen when that is the menu bar's own window).
  if (modal) MoveToolboxWindow(*d, content = CentredOn(owner && owner->window ? owner : nullptr, content), 0);
  Place(*d, content, bar, !IsPopUp(d->windowClass));
  // Dialogs stay above the window they belong to, floating windows above the
  // documents (transient for it; the window manager keeps them in front).
  if (owner && (modal || wm::IsFloatingClass(d->windowClass))) SDL_SetWindowModalFor(d->sdl, owner->sdl);
  SDL_ShowWindow(d->sdl);
  s.windows.push_back(std::move(d));
  return true;
}

void Close(DesktopWindow* d) {
  auto& v = S().windows;
  for (auto it = v.begin(); it != v.end(); ++it) {
    if (it->get() != d) continue;
    // What the desktop sent the window is read while it is still known: the
    // desktop's events for a window that went are dropped unread, and keys
    // typed into it just before (Control-Q at once after Escape on a
    // question) would be lost. Its own window events find no window then.
    if (!Pump() && Gone()) return;
    if ((*it)->sdl && SDL_GetKeyboardFocus() == (*it)->sdl) S().focusClosed = std::chrono::steady_clock::now();
    Destroy(**it);
    v.erase(it);
    return;
  }
}

// The menu-bar window's width: its titles and a margin.
int BarWidth() {
  const Rect wide{0, 0, kBar, 4000};
  wm::SetDesktopWindows(&wide);
  Rect last{};
  TBGetMenuTitleRect(GetMenuID(TBMenuBarMenus().back()), &last);
  return std::max(240, last.right + 12);
}

// Brings the desktop in line with the toolbox's windows: one desktop window
// for each visible window, where the toolbox put it, the menu bar on the
// host's main window (its backmost document window) or on a window of its own,
// and the toolbox's front window in front.
void Sync() {
  DisplayState& s = S();
  std::vector<WindowRef> visible;
  for (WindowRef w : wm::AllWindows()) {
    if (w->visible) visible.push_back(w);
  }
  auto shown = [&](WindowRef w) { return std::find(visible.begin(), visible.end(), w) != visible.end(); };
  const bool hasBar = !TBMenuBarMenus().empty();
  if (!hasBar || !shown(s.carrier) || s.carrier->windowClass != kDocumentWindowClass) {
    s.carrier = nullptr;
    for (WindowRef w : visible) {
      if (hasBar && w->windowClass == kDocumentWindowClass) s.carrier = w;
    }
  }
  Rect bar{};
  if (s.carrier) {
    const Rect& c = s.carrier->content;
    bar = Rect{SInt16(c.top - kBar), c.left, c.top, c.right};
  } else if (hasBar) {
    DesktopWindow* own = Find(nullptr);
    const int width = BarWidth();
    if (!own) {
      SDL_Rect area{};
      SDL_GetDisplayUsableBounds(0, &area);
      s.barRect = Rect{SInt16(area.y - s.origin.y), SInt16(area.x - s.origin.x), 0, 0};
    }
    s.barRect.bottom = SInt16(s.barRect.top + kBar);
    s.barRect.right = SInt16(s.barRect.left + width);
    bar = s.barRect;
  }
  wm::SetDesktopWindows(&bar);

  // Windows hidden, disposed or become another window go.
  for (std::size_t i = 0; i < s.windows.size();) {
    DesktopWindow& d = *s.windows[i];
    const bool keep = d.window ? shown(d.window) && d.window->serial == d.serial && d.window->windowClass == d.windowClass
                               : hasBar && !s.carrier;
    if (keep) {
      ++i;
    } else {
      Close(&d);
    }
  }
  if (hasBar && !s.carrier && !Find(nullptr)) Open(nullptr, s.barRect, 0);
  // Back to front, so the desktop stacks new windows as the toolbox does.
  for (auto it = visible.rbegin(); it != visible.rend(); ++it) {
    WindowRef w = *it;
    const int rows = w == s.carrier ? kBar : 0;
    DesktopWindow* d = Find(w);
    if (!d) {
      Open(w, w->content, rows);
      continue;
    }
    if (!SameRect(d->placed, w->content) || d->bar != rows) Place(*d, w->content, rows, !IsPopUp(d->windowClass));
    if (std::string title = TitleOf(w); title != d->title) {
      d->title = title;
      SDL_SetWindowTitle(d->sdl, title.c_str());
    }
  }
  if (DesktopWindow* d = Find(nullptr); d && !SameRect(d->placed, s.barRect)) Place(*d, s.barRect, 0, true);

  // The window raised is the active one (the one a click or the program
  // chose), not the first of the list: a window of a floating layer is first
  // there, and raising it would hand it the desktop's focus.
  WindowRef front = wm::ActiveWindow();
  if (!front || !shown(front) || IsPopUp(front->windowClass)) {
    front = nullptr;
    for (WindowRef w : visible) {
      if (!IsPopUp(w->windowClass)) {
        front = w;
        break;
      }
    }
  }
  const bool forward = gForwardAsked.exchange(false);
  if (forward) {
    for (auto& d : s.windows)
      if (d->sdl && (SDL_GetWindowFlags(d->sdl) & SDL_WINDOW_MINIMIZED)) SDL_RestoreWindow(d->sdl);
  }
  if (front != s.front || forward) {
    s.front = front;
    if (DesktopWindow* d = front ? Find(front) : nullptr) SDL_RaiseWindow(d->sdl);
  }
}

// ---- Showing ---------------------------------------------------------------------------------

void DisposeBarWorld() {
  DisplayState& s = S();
  if (s.barWorld) DisposeGWorld(s.barWorld);
  s.barWorld = nullptr;
}

// The menu bar drawn in its own world, kept from turn to turn, when the menu
// layer changed what it shows, its place changed or `again` (a window shows
// it anew); null when it is not drawn or there is no room for it.
const PixMap* DrawBar(bool again) {
  DisplayState& s = S();
  const Rect bar = wm::MenuBarRect();
  if (s.barWorld && !SameRect((**GetGWorldPixMap(s.barWorld)).bounds, bar)) DisposeBarWorld();
  if (s.barWorld && !again && s.barChanges == TBMenuBarChanges()) return nullptr;
  if (!s.barWorld && NewGWorld(&s.barWorld, 32, &bar, nullptr, nullptr, 0) != noErr) {
    s.barWorld = nullptr;
    return nullptr;
  }
  // The world goes at exit too (the desktop is never closed then), by a hook
  // set once a world exists, so that it runs while the ports it is known
  // among still do.
  static const bool disposedAtExit = (std::atexit(DisposeBarWorld), true);
  (void)disposedAtExit;
  s.barChanges = TBMenuBarChanges();
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(s.barWorld, nullptr);
  wm::DrawMenuBar(bar);
  SetGWorld(savedPort, savedDevice);
  return *GetGWorldPixMap(s.barWorld);
}

// Takes into what the window shows the pixels of `rows` that differ from it
// within rows [top, bottom) and columns [left, right), and adds the box
// around them to `changed`.
void TakeChanges(DesktopWindow& d, const std::vector<const UInt8*>& rows, int top, int bottom, int left, int right,
                 std::vector<SDL_Rect>& changed) {
  const std::size_t bytes = std::size_t(std::max(right - left, 0)) * 4;
  int first = bottom, last = top, x0 = right, x1 = left;
  for (int y = top; y < bottom; ++y) {
    const UInt8* now = rows[std::size_t(y)] + std::size_t(left) * 4;
    UInt8* before = d.shown.data() + (std::size_t(y) * std::size_t(d.width) + std::size_t(left)) * 4;
    if (std::memcmp(now, before, bytes) == 0) continue;
    int a = 0, b = right - left;
    while (std::memcmp(now + a * 4, before + a * 4, 4) == 0) ++a;
    while (std::memcmp(now + (b - 1) * 4, before + (b - 1) * 4, 4) == 0) --b;
    std::memcpy(before + a * 4, now + a * 4, std::size_t(b - a) * 4);
    first = std::min(first, y), last = y + 1, x0 = std::min(x0, left + a), x1 = std::max(x1, left + b);
  }
  if (first < last) changed.push_back(SDL_Rect{x0, first, x1 - x0, last - first});
}

// The rows a desktop window shows: the menu bar (`bar`, drawn for this turn,
// or null when it is not due), then the content. Only what may have changed
// is compared with what the window shows: the bar's rows when it was drawn,
// the content's rectangles that drawing reached (all of it when unknown),
// and only the changed boxes are sent.
void Show(DesktopWindow& d, const qd::DrawnPixels& drawn, const PixMap* bar) {
  if (d.shown.empty()) return;
  std::vector<const UInt8*> rows;
  const int width = d.width;
  const int barRows = d.window ? d.bar : d.height;  // the menu bar's own window is all bar
  std::vector<SDL_Rect> changed;
  if (bar) {
    for (int y = 0; y < barRows; ++y)
      rows.push_back(reinterpret_cast<const UInt8*>(bar->baseAddr) + long(y) * (bar->rowBytes & 0x3FFF));
    TakeChanges(d, rows, 0, barRows, 0, width, changed);
  }
  if (d.window && (d.compare || drawn.Has(d.window->pixels))) {
    rows.resize(std::size_t(barRows));
    for (int y = 0; y < d.height - d.bar; ++y) rows.push_back(reinterpret_cast<const UInt8*>(d.window->pixels) + long(y) * d.window->rowBytes);
    const std::vector<Rect>* areas = d.compare ? nullptr : drawn.Areas(d.window->pixels);
    if (!areas) {
      TakeChanges(d, rows, barRows, d.height, 0, width, changed);
    } else {
      for (const Rect& r : *areas)
        TakeChanges(d, rows, std::clamp(barRows + r.top, barRows, d.height), std::clamp(barRows + r.bottom, barRows, d.height),
                    std::clamp(int(r.left), 0, width), std::clamp(int(r.right), 0, width), changed);
    }
  }
  d.compare = false;
  if (changed.empty() && !d.exposed) return;
  if (d.exposed) changed.assign(1, SDL_Rect{0, 0, width, d.height});
  SDL_Surface* screen = SDL_GetWindowSurface(d.sdl);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(d.shown.data(), width, d.height, 32, width * 4,
                                                           SDL_PIXELFORMAT_ARGB32);
  if (!screen || !source) {
    SDL_FreeSurface(source);
    return;
  }
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  if (screen->w == width && screen->h == d.height) {
    for (const SDL_Rect& from : changed) {
      SDL_Rect to = from;
      SDL_BlitSurface(source, &from, screen, &to);
    }
  } else {
    // Scaled smoothly as a whole, so the changed parts meet the rest without
    // a seam; the desktop is sent the changed parts' pixels and one around.
    if (SDL_Surface* same = SDL_ConvertSurface(source, screen->format, 0)) {
      SDL_SoftStretchLinear(same, nullptr, screen, nullptr);
      SDL_FreeSurface(same);
    }
    const double sx = double(screen->w) / width, sy = double(screen->h) / d.height;
    for (SDL_Rect& c : changed) {
      const int x0 = std::max(0, int(std::floor(c.x * sx)) - 1), y0 = std::max(0, int(std::floor(c.y * sy)) - 1);
      const int x1 = std::min(screen->w, int(std::ceil((c.x + c.w) * sx)) + 1);
      const int y1 = std::min(screen->h, int(std::ceil((c.y + c.h) * sy)) + 1);
      c = SDL_Rect{x0, y0, x1 - x0, y1 - y0};
    }
  }
  SDL_FreeSurface(source);
  d.exposed = false;
  SDL_UpdateWindowSurfaceRects(d.sdl, changed.data(), int(changed.size()));
}

void ShowAll(bool force) {
  DisplayState& s = S();
  const auto now = std::chrono::steady_clock::now();
  // Once a refresh is enough.
  if (!force && now - s.lastPresent < std::chrono::milliseconds(12)) return;
  s.lastPresent = now;
  Sync();
  const qd::DrawnPixels drawn = qd::TakeDrawnPixels();
  bool anew = false;
  for (auto& d : s.windows) anew = anew || d->compare;
  const PixMap* bar = DrawBar(anew);
  for (auto& d : s.windows) Show(*d, drawn, bar);
}

// ---- Input --------------------------------------------------------------------------

EventModifiers ModifiersOf(Uint16 mod) {
  EventModifiers m = 0;
  if (mod & KMOD_SHIFT) m |= shiftKey;
  if (mod & KMOD_CTRL) m |= cmdKey;
  if (mod & KMOD_ALT) m |= optionKey;
  if (mod & KMOD_GUI) m |= controlKey;
  if (mod & KMOD_CAPS) m |= alphaLock;
  return m;
}

// A point of a desktop window (in its units; outside it while the mouse is
// held) in global coordinates.
Point GlobalPoint(const DesktopWindow& d, int x, int y) {
  return Point{SInt16(d.placed.top - d.bar + int(std::floor(y / d.scale))),
               SInt16(d.placed.left + int(std::floor(x / d.scale)))};
}

void Post(EventRef e) {
  PostEventToQueue(GetMainEventQueue(), e, kEventPriorityStandard);
  ReleaseEvent(e);
}

void PostMouse(UInt32 kind, Point where, EventMouseButton button, UInt32 clicks) {
  EventRef e = evt::NewEvent(kEventClassMouse, kind);
  evt::SetParam(e, kEventParamMouseLocation, typeQDPoint, where);
  UInt32 mods = S().modifiers;
  evt::SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
  evt::SetParam(e, kEventParamMouseButton, typeMouseButton, button);
  if (clicks) evt::SetParam(e, kEventParamClickCount, typeUInt32, clicks);
  Post(e);
}

void PostKey(UInt32 kind, UInt16 keyCode, UInt8 charCode) {
  EventRef e = evt::NewEvent(kEventClassKeyboard, kind);
  UInt32 code = keyCode, mods = S().modifiers;
  char ch = char(charCode);
  evt::SetParam(e, kEventParamKeyCode, typeUInt32, code);
  evt::SetParam(e, kEventParamKeyMacCharCodes, typeChar, ch);
  evt::SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
  Post(e);
}

void PostSimple(UInt32 eventClass, UInt32 kind) { Post(evt::NewEvent(eventClass, kind)); }

// Keys without text: their key code and character.
struct SpecialKey {
  SDL_Keycode key;
  UInt16 code;
  UInt8 ch;
};
constexpr SpecialKey kSpecialKeys[] = {
    {SDLK_RETURN, kVK_Return, 0x0D},     {SDLK_KP_ENTER, kVK_ANSI_KeypadEnter, 0x03},
    {SDLK_TAB, kVK_Tab, 0x09},           {SDLK_BACKSPACE, kVK_Delete, 0x08},
    {SDLK_ESCAPE, kVK_Escape, 0x1B},     {SDLK_LEFT, kVK_LeftArrow, 0x1C},
    {SDLK_RIGHT, kVK_RightArrow, 0x1D},  {SDLK_UP, kVK_UpArrow, 0x1E},
    {SDLK_DOWN, kVK_DownArrow, 0x1F},    {SDLK_DELETE, 0x75, 0x7F},
    {SDLK_HOME, 0x73, 0x01},             {SDLK_END, 0x77, 0x04},
    {SDLK_PAGEUP, 0x74, 0x0B},           {SDLK_PAGEDOWN, 0x79, 0x0C},
};

const SpecialKey* Special(SDL_Keycode key) {
  for (const SpecialKey& k : kSpecialKeys) {
    if (k.key == key) return &k;
  }
  return nullptr;
}

// The key code of a key that types text, by its place on a US keyboard.
UInt16 TextKeyCode(SDL_Keycode key) {
  return key > 0 && key < 0x80 ? TBUITestKeyCodeOf(char(key)) : UInt16(0xFF);
}

void OnKey(const SDL_KeyboardEvent& k) {
  DisplayState& s = S();
  s.modifiers = ModifiersOf(k.keysym.mod);
  const SDL_Keycode key = k.keysym.sym;
  switch (key) {
    case SDLK_LSHIFT: case SDLK_RSHIFT: case SDLK_LCTRL: case SDLK_RCTRL: case SDLK_LALT: case SDLK_RALT:
    case SDLK_LGUI: case SDLK_RGUI: case SDLK_CAPSLOCK: {
      EventRef e = evt::NewEvent(kEventClassKeyboard, kEventRawKeyModifiersChanged);
      UInt32 mods = s.modifiers;
      evt::SetParam(e, kEventParamKeyModifiers, typeUInt32, mods);
      Post(e);
      return;
    }
    default:
      break;
  }
  const SpecialKey* special = Special(key);
  const bool command = s.modifiers & (cmdKey | controlKey);
  if (k.type == SDL_KEYUP) {
    PostKey(kEventRawKeyUp, special ? special->code : TextKeyCode(key), special ? special->ch : UInt8(key & 0x7F));
    return;
  }
  const UInt32 kind = k.repeat ? kEventRawKeyRepeat : kEventRawKeyDown;
  if (special) {
    PostKey(kind, special->code, special->ch);
  } else if (command && key > 0 && key < 0x80) {
    // Command keys type no text: the key's own character goes with them.
    PostKey(kind, TextKeyCode(key), UInt8(key));
  } else {
    s.lastKeyCode = TextKeyCode(key);  // the text input that follows carries the character
  }
}

void OnText(const char* utf8) {
  std::string roman;
  TBUTF8ToMacRoman(utf8, &roman);
  for (char c : roman) {
    const UInt16 code = S().lastKeyCode != 0xFF ? S().lastKeyCode : TBUITestKeyCodeOf(c);
    PostKey(kEventRawKeyDown, code, UInt8(c));
  }
}

// The window manager closed a desktop window: the menu-bar window is the
// host's main window (quit); any other is closed as its close box would.
void OnClose(const DesktopWindow& d) {
  if (d.window) evt::PostWindowClose(d.window, S().modifiers);
  else evt::PostQuit(kEventPriorityStandard);
}

// Whether the pointer is on the menu-bar rows of a desktop window.
bool PointerOnBar(const DesktopWindow& d) {
  if (!d.bar || !d.sdl) return false;
  int x = 0, y = 0, left = 0, top = 0, width = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(d.sdl, &left, &top);
  SDL_GetWindowSize(d.sdl, &width, nullptr);
  return x >= left && x < left + width && y >= top && y < top + int(std::ceil(d.bar * d.scale));
}

// The window manager focused a desktop window: the toolbox activates its
// window, unless a modal window in front refuses it (the menu bar's own
// window too), which then comes back in front on the desktop. The menu
// bar is the application's, not its carrier's: a press on it leaves the
// window in front where it is, with the keyboard.
void OnFocus(const DesktopWindow& d) {
  DisplayState& s = S();
  if (!s.focused) PostSimple(kEventClassApplication, kEventAppActivated);
  s.focused = true;
  // Keys let go while another program had the keyboard sent us no event:
  // the keys held start again from the desktop's state as the focus comes.
  s.modifiers = ModifiersOf(Uint16(SDL_GetModState()));
  s.keyboardWindow = SDL_GetWindowID(d.sdl);
  WindowRef w = d.window;
  if (w) wm::SetKeyboardWindow(w);
  if (w && (wm::IsFloatingClass(w->windowClass) || w == wm::ActiveWindow())) return;
  WindowRef front = FrontNonFloatingWindow();
  const bool refused = front && front != w &&
                       (wm::IsModalWindow(front) || (w && evt::IsRefusedByModalState(w)) ||
                        (w == s.carrier && PointerOnBar(d)));
  if (refused) {
    if (DesktopWindow* f = Find(front)) SDL_RaiseWindow(f->sdl);
  } else if (w) {
    SelectWindow(w);
    s.front = w;
  }
}

void OnWindowEvent(const SDL_WindowEvent& e) {
  DesktopWindow* d = WindowOf(e.windowID);
  if (!d) return;
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: OnClose(*d); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: OnFocus(*d); break;
    case SDL_WINDOWEVENT_MOVED: {
      // A move the toolbox has not shown yet wins over the desktop's.
      if (d->window && !SameRect(d->window->content, d->placed)) break;
      // A window manager that put the frame where the content was asked for
      // has the window placed once more, now that the frame is known, so
      // that the content lands where it was asked, within the work area, and
      // stored positions do not creep by a frame each time.
      int top = 0, left = 0;
      const SDL_Rect asked = DesktopRect(*d, d->placed, d->bar);
      if (std::exchange(d->mapping, false) && SDL_GetWindowBordersSize(d->sdl, &top, &left, nullptr, nullptr) == 0 &&
          (top || left) && e.data1 == asked.x + left && e.data2 == asked.y + top) {
        const Rect inside = InsideWorkArea(*d, d->placed, d->bar);
        const SDL_Rect at = DesktopRect(*d, inside, d->bar);
        if (at.x != e.data1 || at.y != e.data2 || !SameRect(inside, d->placed)) {
          MoveToolboxWindow(*d, inside, 0);
          Place(*d, inside, d->bar, false);
          break;
        }
      }
      Rect moved = d->placed;
      OffsetRect(&moved, SInt16(e.data1 - S().origin.x - moved.left), SInt16(e.data2 - S().origin.y + d->bar - moved.top));
      if (!SameRect(moved, d->placed)) MoveToolboxWindow(*d, moved, kWindowBoundsChangeUserDrag);
      break;
    }
    case SDL_WINDOWEVENT_SIZE_CHANGED: {
      d->exposed = true;
      if (!d->window || !(d->window->attributes & kWindowResizableAttribute) ||
          !SameRect(d->window->content, d->placed))
        break;
      Rect sized = d->placed;
      sized.right = SInt16(sized.left + std::lround(e.data1 / d->scale));
      sized.bottom = SInt16(sized.top + std::lround(e.data2 / d->scale) - d->bar);
      if (SameRect(sized, d->placed)) break;
      // A maximized window, and one restored from it, take the size the
      // window manager gives: the window is told so, and does not size
      // itself otherwise (the desktop would keep its own size and show what
      // lay there before beside the window).
      const bool zoom = d->maximized || (SDL_GetWindowFlags(d->sdl) & SDL_WINDOW_MAXIMIZED) ||
                        std::exchange(d->unmaximizing, false);
      MoveToolboxWindow(*d, sized, kWindowBoundsChangeUserResize | (zoom ? UInt32(kWindowBoundsChangeZoom) : 0u));
      Place(*d, sized, d->bar, false);
      break;
    }
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: {
      const double scale = ScaleOf(e.data1);
      if (scale == d->scale) break;
      d->scale = scale;
      Place(*d, d->placed, d->bar, false);
      break;
    }
    case SDL_WINDOWEVENT_MAXIMIZED:
      d->maximized = true;
      d->exposed = true;
      break;
    case SDL_WINDOWEVENT_RESTORED:
      d->unmaximizing = std::exchange(d->maximized, false);
      d->exposed = true;
      break;
    case SDL_WINDOWEVENT_EXPOSED: d->exposed = true; break;
    default: break;
  }
}

// Where the pointer is on the desktop, as a point of the window the button
// went down in: for a drag or release the desktop sent to no window of ours
// (the pointer left our windows while the mouse was not captured).
Point PointerFromPressWindow() {
  const DesktopWindow* d = WindowOf(S().pressWindow);
  if (!d || !d->sdl) return evt::Input().mouse;
  int x = 0, y = 0, left = 0, top = 0;
  SDL_GetGlobalMouseState(&x, &y);
  SDL_GetWindowPosition(d->sdl, &left, &top);
  return GlobalPoint(*d, x - left, y - top);
}

void Translate(const SDL_Event& e) {
  DisplayState& s = S();
  switch (e.type) {
    case SDL_MOUSEMOTION: {
      const DesktopWindow* d = WindowOf(e.motion.windowID);
      if (!d && !s.buttonDown) break;
      const Point p = d ? GlobalPoint(*d, e.motion.x, e.motion.y) : PointerFromPressWindow();
      if (s.buttonDown && !(e.motion.state & SDL_BUTTON_LMASK)) {
        // The button is up though no release came: it went up where the
        // desktop told no window of ours. A tracking loop ends here.
        s.buttonDown = false;
        PostMouse(kEventMouseUp, p, kEventMouseButtonPrimary, 1);
      } else if (s.buttonDown) {
        PostMouse(kEventMouseDragged, p, kEventMouseButtonPrimary, 0);
      } else {
        // Free movement is not an event of its own: it only moves the
        // mouse for GetMouse, as on the original system.
        evt::Input().mouse = p;
      }
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const EventMouseButton button = e.button.button == SDL_BUTTON_RIGHT    ? kEventMouseButtonSecondary
                                      : e.button.button == SDL_BUTTON_MIDDLE ? kEventMouseButtonTertiary
                                                                             : kEventMouseButtonPrimary;
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      const DesktopWindow* d = WindowOf(e.button.windowID);
      // A press belongs to a window of ours; the release of a press taken
      // comes wherever the desktop sends it, else a tracking loop would wait
      // for it for ever.
      if (!d && (down || button != kEventMouseButtonPrimary || !s.buttonDown)) break;
      if (button == kEventMouseButtonPrimary) {
        s.buttonDown = down;
        if (down) s.pressWindow = e.button.windowID;
      }
      // The press keeps the keys held as the key events before it left
      // them (s.modifiers), not the desktop's state as it is taken: a busy
      // program takes a Control press, a click and the Control release at
      // once, and by then the state says Control is up.
      PostMouse(down ? kEventMouseDown : kEventMouseUp, d ? GlobalPoint(*d, e.button.x, e.button.y)
                                                          : PointerFromPressWindow(),
                button, e.button.clicks);
      break;
    }
    case SDL_MOUSEWHEEL: {
      // The wheel acts where the pointer is as it turns (the window under
      // it gets the event); Shift turns it sideways, as on the desktop.
      EventRef ev = evt::NewEvent(kEventClassMouse, kEventMouseWheelMoved);
      const DesktopWindow* d = WindowOf(e.wheel.windowID);
      const Point where = d ? GlobalPoint(*d, e.wheel.mouseX, e.wheel.mouseY) : evt::Input().mouse;
      evt::SetParam(ev, kEventParamMouseLocation, typeQDPoint, where);
      UInt32 mods = s.modifiers;
      evt::SetParam(ev, kEventParamKeyModifiers, typeUInt32, mods);
      const bool vertical = e.wheel.y != 0;
      // Positive: up, or to the left.
      SInt32 delta = vertical ? e.wheel.y : -e.wheel.x;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      const EventMouseWheelAxis axis =
          vertical && !(s.modifiers & shiftKey) ? kEventMouseWheelAxisY : kEventMouseWheelAxisX;
      evt::SetParam(ev, kEventParamMouseWheelAxis, typeMouseWheelAxis, axis);
      evt::SetParam(ev, kEventParamMouseWheelDelta, typeSInt32, delta);
      Post(ev);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(e.key); break;
    case SDL_TEXTINPUT: OnText(e.text.text); break;
    case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
    case SDL_QUIT: evt::PostQuit(kEventPriorityStandard); break;
    default: break;
  }
}

// ---- Opening and closing ------------------------------------------------------------

void CloseDesktop() {
  DisplayState& s = S();
  TBSetInputSource(nullptr);
  for (auto& d : s.windows) Destroy(*d);
  s.windows.clear();
  s.carrier = s.front = nullptr;
  // A display opened later starts with no key or button held.
  s.focused = s.buttonDown = false;
  s.keyboardWindow = 0;
  s.modifiers = 0;
  s.lastKeyCode = 0xFF;
  DisposeBarWorld();
  s.frames[0].reset();  // another desktop may frame its windows otherwise
  s.frames[1].reset();
  wm::SetDesktopWindows(nullptr);
  display::ForgetConnection();
  if (gSdlOpen.exchange(false)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  s.kind = kTBDisplayHeadless;
}

void PollSource(void*);
void WaitSource(void*, double seconds);
void WakeSource(void*);
constexpr TBInputSource kSource{PollSource, WaitSource, WakeSource, nullptr};

OSStatus OpenDesktop() {
  DisplayState& s = S();
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // Closing the last window is the window's business (its close event), not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "The desktop display cannot open: %s\n", Printable(SDL_GetError()).c_str());
    return cDevErr;
  }
  gSdlOpen = true;
  // On X11 the windows' pixels go to the server through shared memory: a
  // window texture would have a GPU, or a software GL's threads, copy what
  // the toolbox drew on the processor every time anything changed.
  if (const char* driver = SDL_GetCurrentVideoDriver(); driver && std::strcmp(driver, "x11") == 0) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    display::GoOnAfterRefusals();
  }
  s.owner = std::this_thread::get_id();
  s.wakeEvent = SDL_RegisterEvents(1);
  LayOutScreens();
  SDL_StartTextInput();
  // At exit the desktop goes with the process: SDL is not called then, as
  // a desktop connection that broke ends the process from inside SDL.
  static const bool forgottenAtExit = (std::atexit([] { TBSetInputSource(nullptr); }), true);
  (void)forgottenAtExit;
  s.kind = kTBDisplayDesktop;
  TBSetInputSource(&kSource);
  ShowAll(true);
  return noErr;
}

// The desktop went away under the windows: nothing may reach its dead
// connection any more (SDL's own ending included), so SDL's objects are
// left as they are, the windows live on in memory as without a display,
// and the program is asked to quit, a dialog or alert open then closed
// first (nobody can answer it).
void Abandon() {
  DisplayState& s = S();
  TBSetInputSource(nullptr);
  s.windows.clear();
  s.carrier = s.front = nullptr;
  s.focused = s.buttonDown = false;
  s.keyboardWindow = 0;
  wm::SetDesktopWindows(nullptr);
  gSdlOpen = false;
  s.kind = kTBDisplayHeadless;
  s.lost = true;
  TBQuitWithoutAsking();
}

// Whether the desktop is gone; abandoned once found so, on its own thread.
bool Gone() {
  DisplayState& s = S();
  if (s.lost) return true;
  if (s.kind != kTBDisplayDesktop || !display::ConnectionLost()) return false;
  if (std::this_thread::get_id() == s.owner) Abandon();
  return true;
}

// Opens the display the environment asked for on first use; headless when
// it cannot.
bool Ready() {
  DisplayState& s = S();
  if (s.fromEnvironment) {
    s.fromEnvironment = false;
    if (OpenDesktop() != noErr) return false;
  }
  return s.kind == kTBDisplayDesktop && std::this_thread::get_id() == s.owner && !Gone();
}

// Desktop windows whose toolbox window was disposed since they were last
// brought in line go, before events queued for them could reach it.
void ForgetDisposed() {
  auto& v = S().windows;
  for (std::size_t i = 0; i < v.size();) {
    if (v[i]->window && !wm::IsWindow(v[i]->window)) {
      Close(v[i].get());
    } else {
      ++i;
    }
  }
}

// Queues what arrived, asking the desktop for more when `pump` (a wait's
// events are already in); the application goes inactive when no window of
// ours has the keyboard any more.
void Drain(bool pump) {
  ForgetDisposed();
  DisplayState& s = S();
  if (pump) {
    if (!Pump()) {
      Gone();
      return;
    }
    s.lastPump = std::chrono::steady_clock::now();
  }
  SDL_Event e;
  while (SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) Translate(e);
  // The keyboard with no window of ours just after one of ours that had it
  // closed is on its way to the next: the application stays active (its
  // windows keep their state, a field its selection) until it has had time
  // to arrive.
  constexpr auto kFocusHandOver = std::chrono::milliseconds(500);
  if (s.focused && !SDL_GetKeyboardFocus() && std::chrono::steady_clock::now() - s.focusClosed > kFocusHandOver) {
    s.focused = false;
    PostSimple(kEventClassApplication, kEventAppDeactivated);
  }
}

// The turns of a busy loop come close together: the desktop is asked for
// its events at most every few milliseconds.
void PollSource(void*) {
  if (!Ready()) return;
  Drain(std::chrono::steady_clock::now() - S().lastPump >= kPumpEvery);
  if (!Gone()) ShowAll(false);
}

void WaitSource(void*, double seconds) {
  if (!Ready()) return;
  ShowAll(true);
  SDL_Event e;
  const int ms = seconds < 0 ? -1 : int(std::min(seconds * 1000.0 + 0.999, 2.0e9));
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(std::max(ms, 0));
  bool got = false, waited = false;
  while (!got && !Gone()) {
    int left = -1;
    if (ms >= 0) {
      left = int(std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now()).count());
      if (left <= 0) break;
    }
    waited = true;
    // On X the wait is the display's own (see XConnection.h); SDL's where
    // the desktop is something else.
    if (!display::Watching()) {
      got = SDL_WaitEventTimeout(&e, left);
      break;
    }
    if (!Pump()) break;
    got = SDL_PeepEvents(&e, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
    if (!got && !display::WaitForConnection(left)) break;
  }
  if (Gone()) return;
  DisplayState& s = S();
  // Nothing was drawn while it slept: the turn that follows it shows nothing
  // anew. The wait asked the desktop for its events (the rest are queued);
  // a wait with no time left (other threads ready) asks as a busy turn does,
  // or a loop that only ever waits so would never hear of a click.
  const auto now = std::chrono::steady_clock::now();
  s.lastPresent = now;
  if (waited) s.lastPump = now;
  if (got) Translate(e);
  Drain(now - s.lastPump >= kPumpEvery);
}

void WakeSource(void*) {
  if (!gSdlOpen || display::ConnectionLost()) return;
  display::WakeWait();
  // A wake of SDL's own wait (not on X) goes through the desktop's server.
  SDL_Event e{};
  e.type = S().wakeEvent;
  SDL_PushEvent(&e);
}

// SUITE_DISPLAY=sdl: the source is installed now and the desktop opened at
// the first wait, on the thread that waits.
const bool kChosenByEnvironment = [] {
  const char* v = std::getenv("SUITE_DISPLAY");
  if (!v || std::strcmp(v, "sdl") != 0) return false;
  S().fromEnvironment = true;
  S().owner = std::this_thread::get_id();
  TBSetInputSource(&kSource);
  return true;
}();

}  // namespace

OSStatus TBSetDisplay(TBDisplayKind kind) {
  if (kind != kTBDisplayHeadless && kind != kTBDisplayDesktop) return paramErr;
  DisplayState& s = S();
  s.fromEnvironment = false;
  if (s.kind == kTBDisplayDesktop) CloseDesktop();
  TBSetInputSource(nullptr);
  if (kind == kTBDisplayDesktop && s.lost) return cDevErr;
  return kind == kTBDisplayDesktop ? OpenDesktop() : noErr;
}

TBDisplayKind TBGetDisplay() {
  const DisplayState& s = S();
  return s.fromEnvironment ? kTBDisplayDesktop : s.kind;
}

bool TBDisplayLost() { return S().lost; }

void TBBringWindowsForward() {
  gForwardAsked = true;
  // The wait is ended for it: the program may sleep until its next input.
  WakeSource(nullptr);
}

TBDesktopFrame TBGetDesktopFrame(WindowRef window) {
  // Where no window of the kind has shown its frame yet: a title bar and
  // borders as large as the common desktops draw them.
  constexpr TBDesktopFrame kTypical{32, 4, 6, 4};
  if (TBGetDisplay() != kTBDisplayDesktop) return TBDesktopFrame{};
  DisplayState& s = S();
  const bool resizable = window && (window->attributes & kWindowResizableAttribute);
  std::optional<TBDesktopFrame>& known = s.frames[resizable ? 1 : 0];
  if (!Ready()) return known.value_or(kTypical);
  const auto frameOf = [](const DesktopWindow& d) -> std::optional<TBDesktopFrame> {
    int top = 0, left = 0, bottom = 0, right = 0;
    if (SDL_GetWindowBordersSize(d.sdl, &top, &left, &bottom, &right) != 0 || top <= 0) return std::nullopt;
    auto pixels = [&](int units) { return SInt16(std::ceil(units / d.scale)); };
    return TBDesktopFrame{pixels(top), pixels(left), pixels(bottom), pixels(right)};
  };
  if (const DesktopWindow* own = window ? Find(window) : nullptr) {
    if (auto frame = frameOf(*own)) return *frame;
  }
  for (const auto& d : s.windows) {
    if (known) break;
    const bool framed = !(SDL_GetWindowFlags(d->sdl) & (SDL_WINDOW_BORDERLESS | SDL_WINDOW_HIDDEN));
    if (framed && bool(SDL_GetWindowFlags(d->sdl) & SDL_WINDOW_RESIZABLE) == resizable) known = frameOf(*d);
  }
  return known.value_or(kTypical);
}

namespace display {

bool GetClipboardText(std::string* roman) {
  if (!Ready()) return false;
  roman->clear();
  // The desktop's owner of the text is asked, and its answer read with the
  // desktop's other events.
  char* utf8 = nullptr;
  const auto ask = [](void* text) {
    if (SDL_HasClipboardText()) *static_cast<char**>(text) = SDL_GetClipboardText();
  };
  if (!display::ReadFromDesktop(ask, &utf8)) return false;
  if (!utf8) return true;
  TBUTF8ToMacRoman(utf8, roman);
  SDL_free(utf8);
  return true;
}

bool SetClipboardText(const std::string& roman) {
  if (!Ready()) return false;
  const std::string utf8 = TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(roman.data()), roman.size());
  SDL_SetClipboardText(utf8.c_str());
  return true;
}

}  // namespace display
