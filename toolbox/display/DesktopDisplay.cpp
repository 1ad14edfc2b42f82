// The desktop display over SDL2: one desktop window per screen showing the
// composed screen (only the rows and columns that changed are uploaded,
// presented in step with the monitor's refresh, scaled for high-density
// monitors and resized windows), and SDL's input turned into toolbox events
// through the event layer's input-source hook. Everything SDL is touched on
// the thread that opened the display; other threads only wake its wait.

#include "EventInternals.h"

#include <toolbox/Display.h>
#include <toolbox/Files.h>
#include <toolbox/InputSource.h>
#include <toolbox/Memory.h>
#include <toolbox/QDOffscreen.h>
#include <toolbox/UITestDriver.h>
#include <toolbox/Windows.h>

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

struct DesktopWindow {
  GDHandle device = nullptr;
  Rect bounds{};  // the screen's global rectangle
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  std::vector<UInt8> shown;  // the pixels the texture holds
  bool exposed = true;       // must be presented again even if unchanged
};

struct DisplayState {
  TBDisplayKind kind = kTBDisplayHeadless;
  bool fromEnvironment = false;  // open at the first wait
  std::thread::id owner;
  std::vector<DesktopWindow> windows;
  Uint32 wakeEvent = 0;
  std::chrono::steady_clock::time_point lastPresent{};
  bool buttonDown = false;
  EventModifiers modifiers = 0;
  UInt16 lastKeyCode = 0xFF;  // the key whose text input is awaited
};

DisplayState& S() {
  static DisplayState s;
  return s;
}

std::atomic<bool> gSdlOpen{false};

// ---- Showing the screens ---------------------------------------------------------

// Uploads the changed rectangle of one screen and presents it.
void Show(DesktopWindow& w, bool force) {
  const PixMap& pm = **(**w.device).gdPMap;
  const int width = w.bounds.right - w.bounds.left, height = w.bounds.bottom - w.bounds.top;
  const long rowBytes = pm.rowBytes & 0x3FFF;
  const auto* pixels = reinterpret_cast<const UInt8*>(pm.baseAddr);
  int top = height, bottom = 0, left = width, right = 0;
  for (int y = 0; y < height; ++y) {
    const UInt8* now = pixels + long(y) * rowBytes;
    UInt8* before = w.shown.data() + std::size_t(y) * std::size_t(width) * 4;
    if (std::memcmp(now, before, std::size_t(width) * 4) == 0) continue;
    int x0 = 0, x1 = width;
    while (std::memcmp(now + x0 * 4, before + x0 * 4, 4) == 0) ++x0;
    while (std::memcmp(now + (x1 - 1) * 4, before + (x1 - 1) * 4, 4) == 0) --x1;
    top = std::min(top, y), bottom = y + 1, left = std::min(left, x0), right = std::max(right, x1);
    std::memcpy(before, now, std::size_t(width) * 4);
  }
  if (top < bottom) {
    const SDL_Rect r{left, top, right - left, bottom - top};
    SDL_UpdateTexture(w.texture, &r, w.shown.data() + (std::size_t(top) * std::size_t(width) + std::size_t(left)) * 4,
                      width * 4);
  } else if (!force && !w.exposed) {
    return;
  }
  w.exposed = false;
  SDL_SetRenderDrawColor(w.renderer, 0, 0, 0, 255);
  SDL_RenderClear(w.renderer);
  SDL_RenderCopy(w.renderer, w.texture, nullptr, nullptr);
  SDL_RenderPresent(w.renderer);
}

void ShowAll(bool force) {
  DisplayState& s = S();
  const auto now = std::chrono::steady_clock::now();
  // Composing costs a pass over every window; once a refresh is enough.
  if (!force && now - s.lastPresent < std::chrono::milliseconds(12)) return;
  s.lastPresent = now;
  TBComposeScreen();
  for (DesktopWindow& w : s.windows) {
    // Screens laid out anew (TBSetScreens) take their old pixels with them.
    if (IsHandleValid(reinterpret_cast<Handle>(w.device))) Show(w, false);
  }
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

DesktopWindow* WindowOf(Uint32 id) {
  for (DesktopWindow& w : S().windows) {
    if (SDL_GetWindowID(w.window) == id) return &w;
  }
  return nullptr;
}

Point GlobalPoint(const DesktopWindow& w, int x, int y) {
  const int h = std::clamp(x, 0, w.bounds.right - w.bounds.left - 1), v = std::clamp(y, 0, w.bounds.bottom - w.bounds.top - 1);
  return Point{SInt16(w.bounds.top + v), SInt16(w.bounds.left + h)};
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

void PostQuit() {
  EventRef e = evt::NewEvent(kEventClassCommand, kEventCommandProcess);
  HICommand command{};
  command.commandID = kHICommandQuit;
  evt::SetParam(e, kEventParamDirectObject, typeHICommand, command);
  Post(e);
}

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

void OnWindowEvent(const SDL_WindowEvent& e) {
  DesktopWindow* w = WindowOf(e.windowID);
  switch (e.event) {
    case SDL_WINDOWEVENT_CLOSE: PostQuit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: PostSimple(kEventClassApplication, kEventAppActivated); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: PostSimple(kEventClassApplication, kEventAppDeactivated); break;
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      if (w) w->exposed = true;
      break;
    default: break;
  }
}

void Translate(const SDL_Event& e) {
  DisplayState& s = S();
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (DesktopWindow* w = WindowOf(e.motion.windowID)) {
        const Point p = GlobalPoint(*w, e.motion.x, e.motion.y);
        if (s.buttonDown) {
          PostMouse(kEventMouseDragged, p, kEventMouseButtonPrimary, 0);
        } else {
          // Free movement is not an event of its own: it only moves the
          // mouse for GetMouse, as on the original system.
          evt::Input().mouse = p;
        }
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (DesktopWindow* w = WindowOf(e.button.windowID)) {
        const EventMouseButton button = e.button.button == SDL_BUTTON_RIGHT    ? kEventMouseButtonSecondary
                                        : e.button.button == SDL_BUTTON_MIDDLE ? kEventMouseButtonTertiary
                                                                               : kEventMouseButtonPrimary;
        const bool down = e.type == SDL_MOUSEBUTTONDOWN;
        if (button == kEventMouseButtonPrimary) s.buttonDown = down;
        s.modifiers = ModifiersOf(Uint16(SDL_GetModState()));
        PostMouse(down ? kEventMouseDown : kEventMouseUp, GlobalPoint(*w, e.button.x, e.button.y), button,
                  e.button.clicks);
      }
      break;
    case SDL_MOUSEWHEEL: {
      EventRef ev = evt::NewEvent(kEventClassMouse, kEventMouseWheelMoved);
      evt::SetParam(ev, kEventParamMouseLocation, typeQDPoint, evt::Input().mouse);
      UInt32 mods = s.modifiers;
      evt::SetParam(ev, kEventParamKeyModifiers, typeUInt32, mods);
      const bool vertical = e.wheel.y != 0;
      EventMouseWheelAxis axis = vertical ? kEventMouseWheelAxisY : kEventMouseWheelAxisX;
      SInt32 delta = vertical ? e.wheel.y : e.wheel.x;
      if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) delta = -delta;
      evt::SetParam(ev, kEventParamMouseWheelAxis, typeMouseWheelAxis, axis);
      evt::SetParam(ev, kEventParamMouseWheelDelta, typeSInt32, delta);
      Post(ev);
      break;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: OnKey(e.key); break;
    case SDL_TEXTINPUT: OnText(e.text.text); break;
    case SDL_WINDOWEVENT: OnWindowEvent(e.window); break;
    case SDL_QUIT: PostQuit(); break;
    default: break;
  }
}

// ---- Opening and closing ------------------------------------------------------------

void CloseDesktop() {
  DisplayState& s = S();
  TBSetInputSource(nullptr);
  for (DesktopWindow& w : s.windows) {
    if (w.texture) SDL_DestroyTexture(w.texture);
    if (w.renderer) SDL_DestroyRenderer(w.renderer);
    if (w.window) SDL_DestroyWindow(w.window);
  }
  s.windows.clear();
  if (gSdlOpen.exchange(false)) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
  s.kind = kTBDisplayHeadless;
}

// One desktop window for a screen, no larger than the desktop allows.
bool OpenWindow(GDHandle gd, int index, DesktopWindow* out) {
  DesktopWindow w;
  w.device = gd;
  w.bounds = (**gd).gdRect;
  const int width = w.bounds.right - w.bounds.left, height = w.bounds.bottom - w.bounds.top;
  SDL_Rect usable{0, 0, width, height};
  SDL_GetDisplayUsableBounds(std::min(index, SDL_GetNumVideoDisplays() - 1), &usable);
  const double fit = std::min({1.0, double(usable.w) / width, double(usable.h) / height});
  std::string title = program_invocation_short_name;
  if (index > 0) title += " (screen " + std::to_string(index + 1) + ")";
  w.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED_DISPLAY(index), SDL_WINDOWPOS_CENTERED_DISPLAY(index),
                              int(width * fit), int(height * fit),
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!w.window) return false;
  w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!w.renderer) w.renderer = SDL_CreateRenderer(w.window, -1, SDL_RENDERER_SOFTWARE);
  if (w.renderer) {
    // The screen keeps its size; the renderer scales it to the window (and to
    // its pixel density) and maps mouse positions back.
    SDL_RenderSetLogicalSize(w.renderer, width, height);
    w.texture = SDL_CreateTexture(w.renderer, SDL_PIXELFORMAT_ARGB32, SDL_TEXTUREACCESS_STREAMING, width, height);
  }
  if (w.texture) {
    SDL_SetTextureBlendMode(w.texture, SDL_BLENDMODE_NONE);
    // Differs from every pixel in its pad byte, so the first showing uploads all.
    w.shown.assign(std::size_t(width) * std::size_t(height) * 4, 0x5A);
  }
  *out = w;
  return w.texture != nullptr;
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
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    std::fprintf(stderr, "The desktop display cannot open: %s\n", SDL_GetError());
    return cDevErr;
  }
  gSdlOpen = true;
  s.owner = std::this_thread::get_id();
  s.wakeEvent = SDL_RegisterEvents(1);
  int index = 0;
  for (GDHandle gd = GetDeviceList(); gd; gd = GetNextDevice(gd)) {
    if (!TestDeviceAttribute(gd, screenDevice)) continue;
    DesktopWindow w;
    const bool opened = OpenWindow(gd, index++, &w);
    s.windows.push_back(w);
    if (!opened) {
      std::fprintf(stderr, "The desktop display cannot open a window: %s\n", SDL_GetError());
      CloseDesktop();
      return cDevErr;
    }
  }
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

// Opens the display the environment asked for on first use; headless when
// it cannot.
bool Ready() {
  DisplayState& s = S();
  if (s.fromEnvironment) {
    s.fromEnvironment = false;
    if (OpenDesktop() != noErr) return false;
  }
  return s.kind == kTBDisplayDesktop && std::this_thread::get_id() == s.owner;
}

void Drain() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Translate(e);
}

void PollSource(void*) {
  if (!Ready()) return;
  Drain();
  ShowAll(false);
}

void WaitSource(void*, double seconds) {
  if (!Ready()) return;
  ShowAll(true);
  SDL_Event e;
  const int ms = seconds < 0 ? -1 : int(std::min(seconds * 1000.0 + 0.999, 2.0e9));
  const bool got = ms < 0 ? SDL_WaitEvent(&e) : SDL_WaitEventTimeout(&e, ms);
  if (got) Translate(e);
  Drain();
}

void WakeSource(void*) {
  if (!gSdlOpen) return;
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
  return kind == kTBDisplayDesktop ? OpenDesktop() : noErr;
}

TBDisplayKind TBGetDisplay() {
  const DisplayState& s = S();
  return s.fromEnvironment ? kTBDisplayDesktop : s.kind;
}
