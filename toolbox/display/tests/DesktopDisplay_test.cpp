// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop display on SDL's dummy video driver (no desktop needed): each
// toolbox window becomes a desktop window showing its content, the window
// manager's moves, sizes, closes and focus changes reach the toolbox, the
// toolbox's moves reach the desktop, windows stay in the work area, dialogs
// open centred on their parent, the menu bar rides on the main window (or a
// window of its own), menus open as pop-up windows, and SDL's input reaches
// the toolbox as mouse, key, text, wheel and quit events.

#include <toolbox/CarbonEvents.h>
#include <toolbox/Controls.h>
#include <toolbox/Display.h>
#include <toolbox/Endian.h>
#include <toolbox/InputSource.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Scrap.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr Rect kScreen{0, 0, 300, 400};
constexpr Uint32 kRed = 0xFF0000;

const unsigned char* PStr(const char* text) {
  static unsigned char buffers[4][256];
  static int next = 0;
  unsigned char* p = buffers[next++ % 4];
  p[0] = static_cast<unsigned char>(std::strlen(text));
  std::memcpy(p + 1, text, p[0]);
  return p;
}

// The desktop window with that title; null when there is none.
SDL_Window* ByTitle(const std::string& title) {
  for (Uint32 id = 1; id < 1000; ++id) {
    SDL_Window* w = SDL_GetWindowFromID(id);
    if (w && title == SDL_GetWindowTitle(w)) return w;
  }
  return nullptr;
}

SDL_Rect DesktopRectOf(SDL_Window* w) {
  SDL_Rect r{};
  SDL_GetWindowPosition(w, &r.x, &r.y);
  SDL_GetWindowSize(w, &r.w, &r.h);
  return r;
}

// The pixels a desktop window shows, converted to `format` into `pixels`.
void ReadShown(SDL_Window* w, const SDL_Rect& r, Uint32 format, void* pixels, int pitch) {
  SDL_Surface* shown = SDL_GetWindowSurface(w);
  ASSERT_NE(shown, nullptr);
  const auto* from = static_cast<const UInt8*>(shown->pixels) + r.y * shown->pitch + r.x * 4;
  EXPECT_EQ(SDL_ConvertPixels(r.w, r.h, shown->format->format, from, shown->pitch, format, pixels, pitch), 0);
}

Uint32 PixelAt(SDL_Window* w, int x, int y) {
  Uint32 pixel = 0;
  ReadShown(w, SDL_Rect{x, y, 1, 1}, SDL_PIXELFORMAT_RGB888, &pixel, 4);
  return pixel & 0xFFFFFF;
}

// What the desktop window shows, saved as a test picture.
void SavePicture(SDL_Window* w, const char* name) {
  const SDL_Rect r = DesktopRectOf(w);
  const Rect bounds{0, 0, SInt16(r.h), SInt16(r.w)};
  GWorldPtr world = nullptr;
  ASSERT_EQ(NewGWorld(&world, 32, &bounds, nullptr, nullptr, 0), noErr);
  PixMapHandle pm = GetGWorldPixMap(world);
  ReadShown(w, SDL_Rect{0, 0, r.w, r.h}, SDL_PIXELFORMAT_ARGB32, (**pm).baseAddr, (**pm).rowBytes & 0x3FFF);
  EXPECT_EQ(TBSavePortPNG(world, TBUITestPicturePath(name).c_str()), noErr);
  DisposeGWorld(world);
}

WindowRef NewWindowOf(WindowClass c, WindowAttributes a, const Rect& content, const char* title) {
  WindowRef w = nullptr;
  EXPECT_EQ(CreateNewWindow(c, a, &content, &w), noErr);
  if (!w) return nullptr;
  SetWTitle(w, PStr(title));
  ShowWindow(w);
  SetPortWindowPort(w);
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  Rect all{0, 0, SInt16(content.bottom - content.top), SInt16(content.right - content.left)};
  PaintRect(&all);
  return w;
}

Rect ContentOf(WindowRef w) {
  Rect r{};
  GetWindowBounds(w, kWindowContentRgn, &r);
  return r;
}

// Window events a window got, with the bounds-change attributes.
struct WindowEvents {
  std::vector<UInt32> kinds;
  UInt32 boundsAttributes = 0;
  static OSStatus Handler(EventHandlerCallRef, EventRef e, void* refCon) {
    auto* self = static_cast<WindowEvents*>(refCon);
    self->kinds.push_back(GetEventKind(e));
    if (GetEventKind(e) == kEventWindowBoundsChanged)
      GetEventParameter(e, kEventParamAttributes, typeUInt32, nullptr, sizeof(UInt32), nullptr,
                        &self->boundsAttributes);
    return eventNotHandledErr;
  }
  void Watch(WindowRef w) {
    const EventTypeSpec specs[] = {{kEventClassWindow, kEventWindowBoundsChanged}, {kEventClassWindow, kEventWindowClose}};
    ASSERT_EQ(InstallWindowEventHandler(w, Handler, 2, specs, this, nullptr), noErr);
  }
};

// Once a pop-up menu window shows, the button goes up at the event given.
int LetGoOverPopUp(void* up, SDL_Event* e) {
  if (e->type == SDL_WINDOWEVENT && e->window.event == SDL_WINDOWEVENT_SHOWN) {
    SDL_Window* w = SDL_GetWindowFromID(e->window.windowID);
    if (w && (SDL_GetWindowFlags(w) & SDL_WINDOW_POPUP_MENU)) SDL_PushEvent(static_cast<SDL_Event*>(up));
  }
  return 0;
}

class DesktopDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(TBSetScreens(&kScreen, 1), noErr);
  }
  void SetUp() override {
    ASSERT_EQ(TBSetDisplay(kTBDisplayDesktop), noErr);
    FlushEventQueue(GetMainEventQueue());
  }
  void TearDown() override {
    while (WindowRef w = GetWindowList()) DisposeWindow(w);
    while (MenuRef m = GetMenuHandle(kMenuID)) {
      DeleteMenu(kMenuID);
      DisposeMenu(m);
    }
    EXPECT_EQ(TBSetDisplay(kTBDisplayHeadless), noErr);
  }
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void PushButton(SDL_Window* w, Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = w ? SDL_GetWindowID(w) : 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  // Motion of the pointer, by default with the primary button held.
  void PushMotion(SDL_Window* w, int x, int y, Uint32 buttons = SDL_BUTTON_LMASK) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.windowID = w ? SDL_GetWindowID(w) : 0;
    e.motion.state = buttons;
    e.motion.x = x;
    e.motion.y = y;
    Push(e);
  }
  void PushWindowEvent(SDL_Window* w, SDL_WindowEventID kind, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = SDL_GetWindowID(w);
    e.window.event = Uint8(kind);
    e.window.data1 = data1;
    e.window.data2 = data2;
    Push(e);
  }
  void PushKey(SDL_Keycode key, Uint16 mod, Uint32 type = SDL_KEYDOWN) {
    SDL_Event e{};
    e.type = type;
    e.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }
  // The next event WaitNextEvent hands back within a second (a wait shows
  // the windows before it sleeps and takes what SDL delivered).
  EventRecord Next(EventMask mask) {
    EventRecord r{};
    for (int i = 0; i < 60 && !WaitNextEvent(mask, &r, 1, nullptr); ++i) {
    }
    return r;
  }
  void Settle() {
    EventRecord r{};
    WaitNextEvent(0, &r, 1, nullptr);
  }
  // Installs a menu bar of one menu ("Scan": Preview, Final).
  void InstallMenuBar() {
    MenuRef menu = NewMenu(kMenuID, PStr("Scan"));
    AppendMenu(menu, PStr("Preview;Final"));
    Handle list = NewHandle(2 + sizeof(MenuRef));
    be::Put16(*list, 1);
    std::memcpy(*list + 2, &menu, sizeof menu);
    SetMenuBar(list);
    DisposeHandle(list);
  }
  static constexpr MenuID kMenuID = 300;
};

TEST(DesktopDisplayChoice, HeadlessUnlessAsked) {
  EXPECT_EQ(TBGetDisplay(), kTBDisplayHeadless);
  EXPECT_EQ(TBGetInputSource(), nullptr);
  EXPECT_EQ(TBSetDisplay(TBDisplayKind(7)), paramErr);
}

// What the desktop library says of a failure is outside text: a driver
// named with escape sequences and a direction override is said escaped.
TEST(DesktopDisplayChoice, TheDesktopsOwnWordsForAFailureAreSaidEscaped) {
  const char* before = std::getenv("SDL_VIDEODRIVER");
  const std::string saved = before ? before : "";
  setenv("SDL_VIDEODRIVER", "\x1B]2;owned\x07\xE2\x80\xAE" "fig", 1);
  testing::internal::CaptureStderr();
  const OSStatus opened = TBSetDisplay(kTBDisplayDesktop);
  const std::string said = testing::internal::GetCapturedStderr();
  if (before)
    setenv("SDL_VIDEODRIVER", saved.c_str(), 1);
  else
    unsetenv("SDL_VIDEODRIVER");
  EXPECT_EQ(opened, cDevErr);
  EXPECT_EQ(TBGetDisplay(), kTBDisplayHeadless);
  EXPECT_NE(said.find("\\x1B]2;owned\\x07\\xE2\\x80\\xAE" "fig"), std::string::npos) << said;
  EXPECT_EQ(said.find('\x1B'), std::string::npos);
}

TEST_F(DesktopDisplayTest, EachWindowIsADesktopWindowShowingItsContent) {
  EXPECT_EQ(TBGetDisplay(), kTBDisplayDesktop);
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Preview");
  WindowRef tool = NewWindowOf(kFloatingWindowClass, kWindowStandardFloatingAttributes, Rect{80, 400, 200, 480}, "Tools");
  Settle();
  SDL_Window* docWindow = ByTitle("Preview");
  SDL_Window* toolWindow = ByTitle("Tools");
  ASSERT_NE(docWindow, nullptr);
  ASSERT_NE(toolWindow, nullptr);
  // Sized to the content at its global place; the window manager draws the
  // frame, so the content starts at the desktop window's top-left.
  const SDL_Rect r = DesktopRectOf(docWindow);
  EXPECT_EQ(r.x, 120);
  EXPECT_EQ(r.y, 100);
  EXPECT_EQ(r.w, 100);
  EXPECT_EQ(r.h, 60);
  EXPECT_EQ(PixelAt(docWindow, 0, 0), kRed);
  EXPECT_EQ(PixelAt(docWindow, 99, 59), kRed);
  EXPECT_TRUE(SDL_GetWindowFlags(toolWindow) & SDL_WINDOW_UTILITY);
  EXPECT_TRUE(SDL_GetWindowFlags(docWindow) & SDL_WINDOW_RESIZABLE);
  // The toolbox's frame is the desktop's now: structure and content agree.
  Rect structure{};
  GetWindowBounds(doc, kWindowStructureRgn, &structure);
  const Rect content = ContentOf(doc);
  EXPECT_EQ(std::memcmp(&structure, &content, sizeof structure), 0);

  SetWTitle(doc, PStr("Preview 2"));
  HideWindow(tool);
  Settle();
  EXPECT_NE(ByTitle("Preview 2"), nullptr);
  EXPECT_EQ(ByTitle("Tools"), nullptr);
  DisposeWindow(doc);
  Settle();
  EXPECT_EQ(ByTitle("Preview 2"), nullptr);
}

// A window of a fixed size smaller than the toolbox's least window size (an
// open menu of one item) keeps its size on the desktop, its pixels shown one
// for one, not stretched.
TEST_F(DesktopDisplayTest, ASmallFixedWindowKeepsItsSize) {
  NewWindowOf(kOverlayWindowClass, 0, Rect{100, 120, 120, 220}, "Menu");
  Settle();
  SDL_Window* menu = ByTitle("Menu");
  ASSERT_NE(menu, nullptr);
  int width = 0, height = 0;
  SDL_GetWindowSize(menu, &width, &height);
  EXPECT_EQ(width, 100);
  EXPECT_EQ(height, 20);
  EXPECT_EQ(PixelAt(menu, 50, 19), kRed);
}

// What is drawn once a window shows reaches the desktop at the next wait,
// into the window's pixels or through another world, also when many other
// worlds were drawn in between; the rest stays as it was.
TEST_F(DesktopDisplayTest, WhatIsDrawnLaterShowsAtTheNextWait) {
  constexpr Uint32 kBlue = 0x0000FF, kGreen = 0x00FF00;
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Doc");
  Settle();
  SDL_Window* shown = ByTitle("Doc");
  ASSERT_NE(shown, nullptr);
  ASSERT_EQ(PixelAt(shown, 10, 10), kRed);
  SetPortWindowPort(doc);
  const RGBColor blue{0, 0, 0xFFFF};
  RGBForeColor(&blue);
  const Rect spot{5, 5, 15, 15};
  PaintRect(&spot);
  Settle();
  EXPECT_EQ(PixelAt(shown, 10, 10), kBlue);
  EXPECT_EQ(PixelAt(shown, 50, 30), kRed);

  // Drawn into the window first, then into more worlds than are noted one
  // by one: a green spot copied in from a world of its own.
  const Rect tile{0, 0, 10, 10};
  GWorldPtr green = nullptr;
  ASSERT_EQ(NewGWorld(&green, 32, &tile, nullptr, nullptr, 0), noErr);
  CGrafPtr savedPort = nullptr;
  GDHandle savedDevice = nullptr;
  GetGWorld(&savedPort, &savedDevice);
  SetGWorld(green, nullptr);
  const RGBColor greenColour{0, 0xFFFF, 0};
  RGBForeColor(&greenColour);
  PaintRect(&tile);
  SetGWorld(savedPort, savedDevice);
  const Rect to{20, 40, 30, 50};
  ForeColor(blackColor);  // CopyBits colours what it copies with the port's colours
  CopyBits(GetPortBitMapForCopyBits(green), GetPortBitMapForCopyBits(GetWindowPort(doc)), &tile, &to, srcCopy, nullptr);
  std::vector<GWorldPtr> others(40);
  for (GWorldPtr& other : others) {
    ASSERT_EQ(NewGWorld(&other, 32, &tile, nullptr, nullptr, 0), noErr);
    SetGWorld(other, nullptr);
    EraseRect(&tile);
  }
  SetGWorld(savedPort, savedDevice);
  for (GWorldPtr other : others) DisposeGWorld(other);
  DisposeGWorld(green);
  Settle();
  EXPECT_EQ(PixelAt(shown, 45, 25), kGreen);
  EXPECT_EQ(PixelAt(shown, 10, 10), kBlue);
}

// Only what drawing reached is compared with what the desktop shows: the
// edges of a frame, a scrolled part, a pixel set, a text; pixels changed
// behind the drawing's back elsewhere (inside the frame) are not looked at.
TEST_F(DesktopDisplayTest, OnlyTheDrawnRectanglesAreComparedAndShown) {
  constexpr Uint32 kBlue = 0x0000FF;
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 180, 280}, "Doc");
  Settle();
  SDL_Window* shown = ByTitle("Doc");
  ASSERT_NE(shown, nullptr);
  // Changed in the window's pixels without drawing: inside the frame to come.
  PixMapHandle pm = GetPortPixMap(GetWindowPort(doc));
  auto* inside = reinterpret_cast<UInt8*>((**pm).baseAddr) + 30 * ((**pm).rowBytes & 0x3FFF) + 40 * 4;
  inside[1] = inside[2] = 0, inside[3] = 0xFF;
  SetPortWindowPort(doc);
  const RGBColor blue{0, 0, 0xFFFF};
  RGBForeColor(&blue);
  const Rect frame{10, 10, 60, 90};
  FrameRect(&frame);
  SetCPixel(120, 20, &blue);
  const Rect band{60, 100, 80, 160};
  PaintRect(&band);
  ScrollRect(&band, 0, -10, nullptr);  // its top rows move up; the rows left are erased
  MoveTo(100, 40);
  DrawString(PStr("x"));
  Settle();
  EXPECT_EQ(PixelAt(shown, 10, 10), kBlue);
  EXPECT_EQ(PixelAt(shown, 89, 59), kBlue);
  EXPECT_EQ(PixelAt(shown, 50, 59), kBlue);
  EXPECT_EQ(PixelAt(shown, 120, 20), kBlue);
  EXPECT_EQ(PixelAt(shown, 40, 30), kRed) << "not drawn: not looked at";
  EXPECT_EQ(PixelAt(shown, 20, 30), kRed);
  // The desktop shows the window's pixels everywhere else.
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 160; ++x) {
      if (x == 40 && y == 30) continue;
      const UInt8* p = reinterpret_cast<const UInt8*>((**pm).baseAddr) + y * ((**pm).rowBytes & 0x3FFF) + x * 4;
      ASSERT_EQ(PixelAt(shown, x, y), (Uint32(p[1]) << 16) | (Uint32(p[2]) << 8) | p[3]) << x << "," << y;
    }
  SavePicture(shown, "desktop_drawn_rectangles");
  // Drawn over, the pixel inside is looked at again.
  const Rect spot{25, 35, 35, 45};
  PaintRect(&spot);
  Settle();
  EXPECT_EQ(PixelAt(shown, 40, 30), kBlue);
}

TEST_F(DesktopDisplayTest, ClicksAndDragsArriveAtGlobalPoints) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Preview");
  Settle();
  SDL_Window* w = ByTitle("Preview");
  ASSERT_NE(w, nullptr);
  PushButton(w, SDL_MOUSEBUTTONDOWN, 30, 10);
  // Held, the mouse reports from outside the window too.
  PushMotion(w, -40, 90);
  PushButton(w, SDL_MOUSEBUTTONUP, -40, 90);
  const EventRecord down = Next(mDownMask);
  EXPECT_EQ(down.what, mouseDown);
  EXPECT_EQ(down.where.h, 150);
  EXPECT_EQ(down.where.v, 110);
  const EventRecord up = Next(mUpMask);
  EXPECT_EQ(up.what, mouseUp);
  EXPECT_EQ(up.where.h, 80);
  EXPECT_EQ(up.where.v, 190);
}

// A click with Control held carries Control even when the program takes
// the Control press, the click and the Control release all at once (a busy
// machine): the keys held are those of the events before the click, not
// the keyboard's state when the click is taken.
TEST_F(DesktopDisplayTest, AClickKeepsTheKeysHeldAsItCame) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Jobs");
  Settle();
  SDL_Window* w = ByTitle("Jobs");
  ASSERT_NE(w, nullptr);
  PushKey(SDLK_LCTRL, KMOD_LCTRL);
  PushButton(w, SDL_MOUSEBUTTONDOWN, 30, 10);
  PushButton(w, SDL_MOUSEBUTTONUP, 30, 10);
  PushKey(SDLK_LCTRL, KMOD_NONE, SDL_KEYUP);
  PushButton(w, SDL_MOUSEBUTTONDOWN, 30, 10);
  const EventRecord held = Next(mDownMask);
  EXPECT_EQ(held.what, mouseDown);
  EXPECT_EQ(held.modifiers & cmdKey, cmdKey) << "the click held with Control lost it";
  const EventRecord after = Next(mDownMask);
  EXPECT_EQ(after.what, mouseDown);
  EXPECT_EQ(after.modifiers & cmdKey, 0) << "the click after the release still holds Control";
}

// Control held as the keyboard went to another program and let go there
// sends us no release: a click after the focus comes back holds no Control.
TEST_F(DesktopDisplayTest, KeysLetGoElsewhereAreNotHeldWhenTheFocusComesBack) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Jobs");
  Settle();
  SDL_Window* w = ByTitle("Jobs");
  ASSERT_NE(w, nullptr);
  PushKey(SDLK_LCTRL, KMOD_LCTRL);
  PushWindowEvent(w, SDL_WINDOWEVENT_FOCUS_GAINED);
  SDL_SetModState(KMOD_NONE);
  PushButton(w, SDL_MOUSEBUTTONDOWN, 30, 10);
  const EventRecord click = Next(mDownMask);
  EXPECT_EQ(click.what, mouseDown);
  EXPECT_EQ(click.modifiers & cmdKey, 0) << "the click holds the Control let go elsewhere";
}

// A press held out of the window and let go where the desktop tells no
// window of ours (the mouse not captured): the release still comes, sent
// to no window, or known only from the next movement with the button up.
// Without it a slider's tracking waited on with its thumb where it was
// dragged, its value not taken.
TEST_F(DesktopDisplayTest, AReleaseOutsideOurWindowsStillEndsThePress) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Preview");
  Settle();
  SDL_Window* w = ByTitle("Preview");
  ASSERT_NE(w, nullptr);
  for (const bool announced : {true, false}) {
    SCOPED_TRACE(announced ? "a release sent to no window" : "a movement with the button up");
    FlushEventQueue(GetMainEventQueue());
    PushButton(w, SDL_MOUSEBUTTONDOWN, 30, 10);
    PushMotion(nullptr, 0, 0);
    if (announced)
      PushButton(nullptr, SDL_MOUSEBUTTONUP, 0, 0);
    else
      PushMotion(nullptr, 0, 0, 0);
    EXPECT_EQ(Next(mDownMask).what, mouseDown);
    EXPECT_EQ(Next(mUpMask).what, mouseUp);
    EXPECT_FALSE(Button());
  }
  // A press outside our windows is no press of ours.
  PushButton(nullptr, SDL_MOUSEBUTTONDOWN, 0, 0);
  PushButton(nullptr, SDL_MOUSEBUTTONUP, 0, 0);
  EXPECT_EQ(Next(mDownMask | mUpMask).what, nullEvent);
}

TEST_F(DesktopDisplayTest, WindowManagerMovesAndSizesReachTheToolbox) {
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Preview");
  WindowEvents events;
  events.Watch(doc);
  Settle();
  SDL_Window* w = ByTitle("Preview");
  ASSERT_NE(w, nullptr);

  PushWindowEvent(w, SDL_WINDOWEVENT_MOVED, 300, 200);
  Settle();
  EXPECT_EQ(ContentOf(doc).left, 300);
  EXPECT_EQ(ContentOf(doc).top, 200);
  EXPECT_EQ(events.boundsAttributes & kWindowBoundsChangeUserDrag, UInt32(kWindowBoundsChangeUserDrag));

  PushWindowEvent(w, SDL_WINDOWEVENT_SIZE_CHANGED, 150, 90);
  Settle();
  EXPECT_EQ(ContentOf(doc).right - ContentOf(doc).left, 150);
  EXPECT_EQ(ContentOf(doc).bottom - ContentOf(doc).top, 90);
  EXPECT_EQ(events.boundsAttributes & kWindowBoundsChangeUserResize, UInt32(kWindowBoundsChangeUserResize));
  EXPECT_TRUE(IsWindowUpdatePending(doc));  // the new area is to be drawn

  // The toolbox's own moves and sizes reach the desktop window.
  MoveWindow(doc, 40, 60, false);
  SizeWindow(doc, 200, 100, true);
  Settle();
  const SDL_Rect r = DesktopRectOf(w);
  EXPECT_EQ(r.x, 40);
  EXPECT_EQ(r.y, 60);
  EXPECT_EQ(r.w, 200);
  EXPECT_EQ(r.h, 100);
}

// A size the window manager gives redraws the whole window, a smaller one
// too (what the old size drew along its edges would stay otherwise), and
// a window maximized, or restored from it, hears that the size is the
// window manager's.
TEST_F(DesktopDisplayTest, AWindowManagersSizeRedrawsAllAndAMaximizedOneSaysSo) {
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220}, "Preview");
  WindowEvents events;
  events.Watch(doc);
  Settle();
  SDL_Window* w = ByTitle("Preview");
  ASSERT_NE(w, nullptr);
  const struct {
    const char* what;
    SDL_WindowEventID before;  // SDL_WINDOWEVENT_NONE: none
    int width, height;
    bool zoom;
  } steps[] = {{"smaller", SDL_WINDOWEVENT_NONE, 80, 40, false},
               {"maximized", SDL_WINDOWEVENT_MAXIMIZED, 300, 200, true},
               {"restored", SDL_WINDOWEVENT_RESTORED, 90, 50, true},
               {"larger by hand", SDL_WINDOWEVENT_NONE, 120, 70, false}};
  for (const auto& step : steps) {
    BeginUpdate(doc);
    EndUpdate(doc);
    ASSERT_FALSE(IsWindowUpdatePending(doc)) << step.what;
    if (step.before != SDL_WINDOWEVENT_NONE) PushWindowEvent(w, step.before);
    PushWindowEvent(w, SDL_WINDOWEVENT_SIZE_CHANGED, step.width, step.height);
    Settle();
    EXPECT_EQ(ContentOf(doc).right - ContentOf(doc).left, step.width) << step.what;
    EXPECT_TRUE(IsWindowUpdatePending(doc)) << step.what << ": the window is drawn again";
    EXPECT_EQ((events.boundsAttributes & kWindowBoundsChangeZoom) != 0, step.zoom) << step.what;
  }
}

// On the desktop a window in front hides nothing of the windows behind it
// in their own pixels: the window manager may stack them otherwise (a
// document raised over a floating window, a help tag gone), and a window
// drawn while another lay over it shows all of it; a window grown by the
// program shows what is drawn in its new area.
TEST_F(DesktopDisplayTest, WindowsInFrontHideNothingOfTheOnesBehind) {
  const Uint32 kGreen = 0x00FF00;
  WindowRef doc = NewWindowOf(kDocumentWindowClass, 0, Rect{60, 40, 120, 140}, "Settings");
  NewWindowOf(kFloatingWindowClass, kWindowStandardFloatingAttributes, Rect{80, 60, 110, 120}, "Jobs");
  WindowRef tag = NewWindowOf(kHelpWindowClass, 0, Rect{90, 50, 170, 100}, "Tag");
  Settle();
  SDL_Window* desk = ByTitle("Settings");
  ASSERT_NE(desk, nullptr);
  SetPortWindowPort(doc);
  SizeWindow(doc, 100, 140, true);
  const RGBColor green{0, 0xFFFF, 0};
  RGBForeColor(&green);
  const Rect all{0, 0, 140, 100};
  PaintRect(&all);
  Settle();
  EXPECT_EQ(PixelAt(desk, 5, 5), kGreen);
  EXPECT_EQ(PixelAt(desk, 30, 30), kGreen) << "under the floating window";
  EXPECT_EQ(PixelAt(desk, 20, 40), kGreen) << "under the help tag";
  EXPECT_EQ(PixelAt(desk, 99, 139), kGreen) << "in the grown area";
  SavePicture(desk, "desktop_window_behind_others");
  DisposeWindow(tag);
  Settle();
}

TEST_F(DesktopDisplayTest, WindowsStayInsideTheWorkAreaOfTheirMonitor) {
  SDL_Rect area{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
  const struct {
    Rect content;
    int x, y;  // where the desktop window lands
  } cases[] = {
      {Rect{100, 120, 160, 220}, 120, 100},                                           // inside: stays
      {Rect{-50, -300, 10, -200}, area.x, area.y},                                    // above and left
      {Rect{SInt16(area.h + 500), SInt16(area.w - 50), SInt16(area.h + 560), SInt16(area.w + 50)},
       area.x + area.w - 100, area.y + area.h - 60},                                  // below and right
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.content.left);
    WindowRef w = NewWindowOf(kDocumentWindowClass, 0, c.content, "Placed");
    Settle();
    SDL_Window* desk = ByTitle("Placed");
    ASSERT_NE(desk, nullptr);
    const SDL_Rect r = DesktopRectOf(desk);
    EXPECT_EQ(r.x, c.x);
    EXPECT_EQ(r.y, c.y);
    // The toolbox's position is the desktop's.
    EXPECT_EQ(ContentOf(w).left, c.x);
    EXPECT_EQ(ContentOf(w).top, c.y);
    DisposeWindow(w);
    Settle();
  }
}

// A window larger than the work area is made to fit it when the person may
// resize it (the toolbox hears of the new size), and keeps its size
// otherwise.
TEST_F(DesktopDisplayTest, AResizableWindowLargerThanTheWorkAreaIsMadeToFit) {
  SDL_Rect area{};
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &area), 0);
  const Rect large{10, 20, SInt16(area.h + 100), SInt16(area.w + 50)};
  struct Case {
    const char* title;
    WindowAttributes attributes;
    int width, height;  // of the desktop window
  } const cases[] = {
      {"Resizable", kWindowStandardDocumentAttributes, area.w, area.h},
      {"Fixed", 0, area.w + 30, area.h + 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    WindowRef w = NewWindowOf(kDocumentWindowClass, c.attributes, large, c.title);
    WindowEvents events;
    events.Watch(w);
    Settle();
    SDL_Window* desk = ByTitle(c.title);
    ASSERT_NE(desk, nullptr);
    const SDL_Rect r = DesktopRectOf(desk);
    EXPECT_EQ(r.x, area.x);
    EXPECT_EQ(r.y, area.y);
    EXPECT_EQ(r.w, c.width);
    EXPECT_EQ(r.h, c.height);
    const Rect content = ContentOf(w);
    EXPECT_EQ(content.right - content.left, c.width);
    EXPECT_EQ(content.bottom - content.top, c.height);
    EXPECT_EQ(bool(events.boundsAttributes & kWindowBoundsChangeSizeChanged), c.attributes != 0);
    DisposeWindow(w);
    Settle();
  }
}

// What the desktop still had queued for a window the program has disposed
// of meanwhile reaches nothing, and its desktop window goes.
TEST_F(DesktopDisplayTest, EventsQueuedForADisposedWindowReachNothing) {
  WindowRef w = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{50, 50, 150, 250}, "Gone");
  Settle();
  SDL_Window* desk = ByTitle("Gone");
  ASSERT_NE(desk, nullptr);
  PushWindowEvent(desk, SDL_WINDOWEVENT_SIZE_CHANGED, 300, 200);
  PushWindowEvent(desk, SDL_WINDOWEVENT_MOVED, 10, 10);
  PushWindowEvent(desk, SDL_WINDOWEVENT_FOCUS_GAINED);
  PushWindowEvent(desk, SDL_WINDOWEVENT_CLOSE);
  PushButton(desk, SDL_MOUSEBUTTONDOWN, 20, 20);
  DisposeWindow(w);
  Settle();
  EXPECT_EQ(ByTitle("Gone"), nullptr);
}

TEST_F(DesktopDisplayTest, DialogsOpenCentredOnTheirParentAndKeepItsFocus) {
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 100, 400, 500}, "Preview");
  Settle();
  WindowRef dialog = NewWindowOf(kMovableModalWindowClass, 0, Rect{0, 0, 100, 200}, "Save Scan");
  Settle();
  const Rect c = ContentOf(dialog);
  EXPECT_EQ(c.left, 200);  // 100 + (400 - 200) / 2
  EXPECT_EQ(c.top, 200);   // 100 + (300 - 100) / 2
  EXPECT_EQ(FrontNonFloatingWindow(), dialog);

  // The window manager focusing the parent does not activate it past the dialog.
  PushWindowEvent(ByTitle("Preview"), SDL_WINDOWEVENT_FOCUS_GAINED);
  Settle();
  EXPECT_TRUE(IsWindowActive(dialog));
  EXPECT_FALSE(IsWindowActive(doc));

  // Without a dialog in front, focus activates the window.
  DisposeWindow(dialog);
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{50, 50, 100, 100}, "Other");
  Settle();
  EXPECT_FALSE(IsWindowActive(doc));
  PushWindowEvent(ByTitle("Preview"), SDL_WINDOWEVENT_FOCUS_GAINED);
  Settle();
  EXPECT_TRUE(IsWindowActive(doc));
}

// A dialog belongs to the window the person works in, a floating one too:
// one a button of a floating list opens is centred on the list.
TEST_F(DesktopDisplayTest, DialogsOpenCentredOnTheWindowWithTheKeyboard) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 100, 400, 500}, "Preview");
  NewWindowOf(kFloatingWindowClass, 0, Rect{400, 500, 600, 900}, "Scan Jobs");
  Settle();
  PushWindowEvent(ByTitle("Scan Jobs"), SDL_WINDOWEVENT_FOCUS_GAINED);
  Settle();
  WindowRef dialog = NewWindowOf(kMovableModalWindowClass, 0, Rect{0, 0, 100, 200}, "New Scan Job");
  Settle();
  const Rect c = ContentOf(dialog);
  EXPECT_EQ(c.left, 600);  // 500 + (400 - 200) / 2
  EXPECT_EQ(c.top, 450);   // 400 + (200 - 100) / 2
  DisposeWindow(dialog);
}

// A dialog made as soon as another went, before the desktop was brought in
// line (the toolbox may make it at the address the other had), opens
// centred on its parent as the first did, not where its layout put it.
TEST_F(DesktopDisplayTest, ADialogMadeWhereAnotherWentOpensCentred) {
  NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 100, 400, 500}, "Preview");
  Settle();
  const Rect layout{0, 0, 100, 200};
  WindowRef first = NewWindowOf(kMovableModalWindowClass, 0, layout, "Calibration");
  Settle();
  ASSERT_EQ(ContentOf(first).left, 200);  // 100 + (400 - 200) / 2
  DisposeWindow(first);
  WindowRef next = NewWindowOf(kMovableModalWindowClass, 0, layout, "Calibration");
  Settle();
  const Rect c = ContentOf(next);
  EXPECT_EQ(c.left, 200);
  EXPECT_EQ(c.top, 200);  // 100 + (300 - 100) / 2
  DisposeWindow(next);
}

TEST_F(DesktopDisplayTest, ClosingADesktopWindow) {
  // A window with a close box gets its close event.
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowCloseBoxAttribute, Rect{100, 100, 200, 200}, "Preview");
  WindowEvents events;
  events.Watch(doc);
  Settle();
  PushWindowEvent(ByTitle("Preview"), SDL_WINDOWEVENT_CLOSE);
  Settle();
  Settle();
  EXPECT_NE(std::find(events.kinds.begin(), events.kinds.end(), UInt32(kEventWindowClose)), events.kinds.end());

  // The front dialog is cancelled as Escape would.
  NewWindowOf(kMovableModalWindowClass, 0, Rect{100, 100, 200, 200}, "Save Scan");
  Settle();
  FlushEventQueue(GetMainEventQueue());
  PushWindowEvent(ByTitle("Save Scan"), SDL_WINDOWEVENT_CLOSE);
  const EventRecord key = Next(keyDownMask);
  EXPECT_EQ(key.what, keyDown);
  EXPECT_EQ(key.message & charCodeMask, 0x1B);
}

TEST_F(DesktopDisplayTest, TheMenuBarRidesOnTheMainWindowOrAWindowOfItsOwn) {
  InstallMenuBar();
  Settle();
  // No main window yet: the bar is a window of its own, named after the program.
  SDL_Window* own = ByTitle(program_invocation_short_name);
  ASSERT_NE(own, nullptr);
  Rect bar{};
  TBGetMenuBarRect(&bar);
  const SDL_Rect r = DesktopRectOf(own);
  EXPECT_EQ(r.x, bar.left);
  EXPECT_EQ(r.y, bar.top);
  EXPECT_EQ(r.h, bar.bottom - bar.top);
  EXPECT_EQ(PixelAt(own, 2, 2), 0xF6F6F6u);  // the bar's background
  SavePicture(own, "desktop-menu-bar-window");
  Rect title{};
  TBGetMenuTitleRect(kMenuID, &title);
  EXPECT_EQ(FindWindow(Point{SInt16(title.top + 5), SInt16(title.left + 5)}, nullptr), inMenuBar);

  // The main window carries it above its content.
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 320}, "Preview");
  Settle();
  EXPECT_EQ(ByTitle(program_invocation_short_name), nullptr);
  SDL_Window* main = ByTitle("Preview");
  ASSERT_NE(main, nullptr);
  TBGetMenuBarRect(&bar);
  EXPECT_EQ(bar.top, 80);
  EXPECT_EQ(bar.bottom, 100);
  EXPECT_EQ(bar.left, 120);
  const SDL_Rect m = DesktopRectOf(main);
  EXPECT_EQ(m.y, 80);
  EXPECT_EQ(m.h, 80);
  EXPECT_NE(PixelAt(main, 5, 5), kRed);  // the bar
  EXPECT_EQ(PixelAt(main, 5, 25), kRed);  // the content below it
  SavePicture(main, "desktop-menu-bar");
  TBGetMenuTitleRect(kMenuID, &title);
  EXPECT_EQ(FindWindow(Point{SInt16(title.top + 5), SInt16(title.left + 5)}, nullptr), inMenuBar);
  EXPECT_EQ(FindWindow(Point{110, 130}, nullptr), inContent);

  // A click on the title opens the menu as a pop-up window of the desktop;
  // letting go over an item chooses it.
  PushButton(main, SDL_MOUSEBUTTONDOWN, title.left - 120 + 5, 5);
  const EventRecord down = Next(mDownMask);
  ASSERT_EQ(FindWindow(down.where, nullptr), inMenuBar);
  Rect item{};
  TBGetPopUpMenuItemRect(GetMenuHandle(kMenuID), SInt16(title.bottom + 1), title.left, 1, 2, &item);
  SDL_Event up{};
  up.type = SDL_MOUSEBUTTONUP;
  up.button.windowID = SDL_GetWindowID(main);
  up.button.button = SDL_BUTTON_LEFT;
  up.button.x = item.left - 120 + 5;
  up.button.y = item.top - 80 + 5;
  SDL_AddEventWatch(LetGoOverPopUp, &up);
  EXPECT_EQ(MenuSelect(down.where), (long(kMenuID) << 16) | 2);
  SDL_DelEventWatch(LetGoOverPopUp, &up);
  HiliteMenu(0);
  DisposeWindow(doc);
}

// The bar is drawn again only when the menus change, and then at the next
// wait, with no input to bring it: a menu disabled, a title highlighted.
TEST_F(DesktopDisplayTest, TheMenuBarShowsItsMenusChangesAtTheNextWait) {
  InstallMenuBar();
  WindowRef doc = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 320}, "Preview");
  Settle();
  SDL_Window* main = ByTitle("Preview");
  ASSERT_NE(main, nullptr);
  Rect title{};
  TBGetMenuTitleRect(kMenuID, &title);
  const SDL_Rect titleArea{title.left - 120, title.top - 80, title.right - title.left, title.bottom - title.top};
  const auto shownTitle = [&] {
    std::vector<Uint32> pixels(std::size_t(titleArea.w) * std::size_t(titleArea.h));
    ReadShown(main, titleArea, SDL_PIXELFORMAT_RGB888, pixels.data(), titleArea.w * 4);
    return pixels;
  };
  const std::vector<Uint32> enabled = shownTitle();
  DisableMenuItem(GetMenuHandle(kMenuID), 0);
  Settle();
  const std::vector<Uint32> disabled = shownTitle();
  EXPECT_NE(disabled, enabled) << "the disabled menu's title shows as it was";
  HiliteMenu(kMenuID);
  Settle();
  EXPECT_NE(shownTitle(), disabled) << "the highlighted title shows as it was";
  SavePicture(main, "desktop-menu-bar-highlighted");
  HiliteMenu(0);
  EnableMenuItem(GetMenuHandle(kMenuID), 0);
  Settle();
  EXPECT_EQ(shownTitle(), enabled);
  DisposeWindow(doc);
}

TEST_F(DesktopDisplayTest, KeysAndTextBecomeKeyDowns) {
  const struct {
    bool text;
    SDL_Keycode key;
    Uint16 mod;
    const char* utf8;
    UInt8 ch;
    EventModifiers modifiers;
  } cases[] = {
      {true, 0, 0, "a", 'a', 0},
      {true, 0, 0, "\xC3\xA9", 0x8E, 0},  // e acute in Mac Roman
      {false, SDLK_RETURN, 0, nullptr, 0x0D, 0},
      {false, SDLK_LEFT, 0, nullptr, 0x1C, 0},
      {false, SDLK_s, KMOD_LCTRL, nullptr, 's', cmdKey},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(int(c.ch));
    if (c.text) {
      SDL_Event e{};
      e.type = SDL_TEXTINPUT;
      std::snprintf(e.text.text, sizeof e.text.text, "%s", c.utf8);
      Push(e);
    } else {
      PushKey(c.key, c.mod);
    }
    EventRecord r = Next(keyDownMask);
    EXPECT_EQ(r.what, keyDown);
    EXPECT_EQ(r.message & charCodeMask, c.ch);
    EXPECT_EQ(r.modifiers & cmdKey, c.modifiers);
  }
}

// The scrap's text is the desktop's clipboard: what another program copied
// is pasted with Ctrl-V, and what is copied here reaches the others as
// UTF-8.
TEST_F(DesktopDisplayTest, TheScrapTextIsTheDesktopClipboard) {
  WindowRef w = NewWindowOf(kDocumentWindowClass, kWindowStandardHandlerAttribute, Rect{60, 40, 160, 340}, "Fields");
  const Rect bounds{20, 20, 40, 220};
  ControlRef field = NewControl(w, &bounds, PStr(""), true, 0, 0, 0, kControlEditTextProc, 0);
  ASSERT_EQ(SetKeyboardFocus(w, field, kControlEditTextPart), noErr);
  ASSERT_EQ(SDL_SetClipboardText("1200 dpi \xC3\xA9"), 0);  // e acute
  std::string text;
  ASSERT_TRUE(TBGetScrapText(&text));
  EXPECT_EQ(text, "1200 dpi \x8E");
  PushKey(SDLK_v, KMOD_LCTRL);
  EventRecord r{};
  for (int i = 0; i < 20; ++i) WaitNextEvent(everyEvent, &r, 1, nullptr);
  char shown[32];
  Size size = 0;
  GetControlData(field, 0, kControlEditTextTextTag, sizeof shown, shown, &size);
  EXPECT_EQ(std::string(shown, size_t(size)), "1200 dpi \x8E");

  ASSERT_EQ(TBPutScrapText("600 \x8E"), noErr);
  char* utf8 = SDL_GetClipboardText();
  EXPECT_STREQ(utf8, "600 \xC3\xA9");
  SDL_free(utf8);
  ClearCurrentScrap();
  EXPECT_FALSE(TBGetScrapText(&text));
}

// The wheel turns where the pointer is when it turns (the last movement the
// display saw may be elsewhere), in the window under it; Shift turns it
// sideways, up becoming left.
TEST_F(DesktopDisplayTest, TheWheelActsWhereThePointerIsAndShiftTurnsItSideways) {
  WindowRef preview = NewWindowOf(kDocumentWindowClass, kWindowStandardDocumentAttributes, Rect{100, 120, 160, 220},
                                  "Preview");
  Settle();
  SDL_Window* w = ByTitle("Preview");
  ASSERT_NE(w, nullptr);
  PushMotion(w, 2, 2);
  const struct {
    Uint16 mod;
    int x, y;
    EventMouseWheelAxis axis;
    SInt32 delta;
  } cases[] = {{KMOD_NONE, 0, 1, kEventMouseWheelAxisY, 1},
               {KMOD_NONE, 0, -3, kEventMouseWheelAxisY, -3},
               {KMOD_LSHIFT, 0, 1, kEventMouseWheelAxisX, 1},
               {KMOD_NONE, 2, 0, kEventMouseWheelAxisX, -2}};
  for (const auto& c : cases) {
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_LSHIFT;
    key.key.keysym.mod = c.mod;
    Push(key);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.windowID = SDL_GetWindowID(w);
    wheel.wheel.x = c.x;
    wheel.wheel.y = c.y;
    wheel.wheel.mouseX = 30;
    wheel.wheel.mouseY = 10;
    Push(wheel);
    EventTypeSpec spec{kEventClassMouse, kEventMouseWheelMoved};
    EventRef e = nullptr;
    ASSERT_EQ(ReceiveNextEvent(1, &spec, 1.0, true, &e), noErr);
    SInt32 delta = 0;
    EventMouseWheelAxis axis = 0;
    Point where{};
    GetEventParameter(e, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta);
    GetEventParameter(e, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis);
    GetEventParameter(e, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof where, nullptr, &where);
    EXPECT_EQ(delta, c.delta) << c.x << " " << c.y;
    EXPECT_EQ(axis, c.axis) << c.x << " " << c.y;
    EXPECT_EQ(where.h, 150);
    EXPECT_EQ(where.v, 110);
    WindowRef under = nullptr;
    FindWindow(where, &under);
    EXPECT_EQ(under, preview);
    ReleaseEvent(e);
  }
}

TEST_F(DesktopDisplayTest, WheelAndTheMainWindowsCloseReachTheCarbonQueue) {
  InstallMenuBar();
  Settle();
  SDL_Window* own = ByTitle(program_invocation_short_name);
  ASSERT_NE(own, nullptr);
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(own);
  wheel.wheel.y = -2;
  Push(wheel);
  EventTypeSpec spec{kEventClassMouse, kEventMouseWheelMoved};
  EventRef e = nullptr;
  ASSERT_EQ(ReceiveNextEvent(1, &spec, 1.0, true, &e), noErr);
  SInt32 delta = 0;
  EventMouseWheelAxis axis = 0;
  GetEventParameter(e, kEventParamMouseWheelDelta, typeSInt32, nullptr, sizeof delta, nullptr, &delta);
  GetEventParameter(e, kEventParamMouseWheelAxis, typeMouseWheelAxis, nullptr, sizeof axis, nullptr, &axis);
  EXPECT_EQ(delta, -2);
  EXPECT_EQ(axis, kEventMouseWheelAxisY);
  ReleaseEvent(e);

  // Closing the host's main window (here the menu bar's own) asks the application to quit.
  PushWindowEvent(own, SDL_WINDOWEVENT_CLOSE);
  RunApplicationEventLoop();  // returns on the quit command
}

}  // namespace
