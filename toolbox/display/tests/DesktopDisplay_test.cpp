// The desktop display on SDL's dummy video driver (no desktop needed): the
// screen reaches the desktop window, and the events SDL delivers reach the
// toolbox as mouse, key, text, wheel and quit events.

#include <toolbox/CarbonEvents.h>
#include <toolbox/Display.h>
#include <toolbox/InputSource.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Windows.h>

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

constexpr Rect kScreen{0, 0, 300, 400};

class DesktopDisplayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    ASSERT_EQ(TBSetScreens(&kScreen, 1), noErr);
  }
  void SetUp() override {
    ASSERT_EQ(TBSetDisplay(kTBDisplayDesktop), noErr);
    for (Uint32 id = 1; id < 100 && !sdl_; ++id) sdl_ = SDL_GetWindowFromID(id);
    ASSERT_NE(sdl_, nullptr);
    FlushEventQueue(GetMainEventQueue());
  }
  void TearDown() override {
    while (WindowRef w = GetWindowList()) DisposeWindow(w);
    EXPECT_EQ(TBSetDisplay(kTBDisplayHeadless), noErr);
  }
  void Push(SDL_Event e) {
    e.common.timestamp = SDL_GetTicks();
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }
  void PushButton(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(sdl_);
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = x;
    e.button.y = y;
    Push(e);
  }
  void PushKey(SDL_Keycode key, Uint16 mod) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.windowID = SDL_GetWindowID(sdl_);
    e.key.state = SDL_PRESSED;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    Push(e);
  }
  // The next event WaitNextEvent hands back within a second.
  EventRecord Next(EventMask mask) {
    EventRecord r{};
    for (int i = 0; i < 60 && !WaitNextEvent(mask, &r, 1, nullptr); ++i) {
    }
    return r;
  }
  SDL_Window* sdl_ = nullptr;
};

TEST(DesktopDisplayChoice, HeadlessUnlessAsked) {
  EXPECT_EQ(TBGetDisplay(), kTBDisplayHeadless);
  EXPECT_EQ(TBGetInputSource(), nullptr);
  EXPECT_EQ(TBSetDisplay(TBDisplayKind(7)), paramErr);
}

TEST_F(DesktopDisplayTest, TheComposedScreenReachesTheDesktopWindow) {
  EXPECT_EQ(TBGetDisplay(), kTBDisplayDesktop);
  EXPECT_NE(TBGetInputSource(), nullptr);
  const Rect bounds{100, 120, 160, 220};
  WindowRef w = NewCWindow(nullptr, &bounds, nullptr, true, plainDBox, reinterpret_cast<WindowRef>(-1), false, 0);
  ASSERT_NE(w, nullptr);
  SetPortWindowPort(w);
  const RGBColor red{0xFFFF, 0, 0};
  RGBForeColor(&red);
  Rect all{0, 0, 60, 100};
  PaintRect(&all);
  Next(0);  // a wait shows the screen before it sleeps
  SDL_Renderer* renderer = SDL_GetRenderer(sdl_);
  ASSERT_NE(renderer, nullptr);
  Uint32 pixel = 0;
  const SDL_Rect at{170, 130, 1, 1};  // inside the window's content (global h 170, v 130)
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &at, SDL_PIXELFORMAT_RGB888, &pixel, 4), 0);
  EXPECT_EQ(pixel & 0xFFFFFF, 0xFF0000u);
  const SDL_Rect desk{10, 280, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(renderer, &desk, SDL_PIXELFORMAT_RGB888, &pixel, 4), 0);
  EXPECT_NE(pixel & 0xFFFFFF, 0xFF0000u);
}

TEST_F(DesktopDisplayTest, ClicksArriveAtGlobalPoints) {
  PushButton(SDL_MOUSEBUTTONDOWN, 150, 90);
  PushButton(SDL_MOUSEBUTTONUP, 150, 90);
  EventRecord down = Next(mDownMask | mUpMask);
  EXPECT_EQ(down.what, mouseDown);
  EXPECT_EQ(down.where.h, 150);
  EXPECT_EQ(down.where.v, 90);
  EXPECT_EQ(Next(mDownMask | mUpMask).what, mouseUp);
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
      e.text.windowID = SDL_GetWindowID(sdl_);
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

TEST_F(DesktopDisplayTest, WheelAndWindowCloseReachTheCarbonQueue) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.windowID = SDL_GetWindowID(sdl_);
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

  // Closing the desktop window asks the application to quit.
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.windowID = SDL_GetWindowID(sdl_);
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  Push(close);
  RunApplicationEventLoop();  // returns on the quit command
}

}  // namespace
