// SPDX-License-Identifier: GPL-3.0-or-later
// Help tags: the texts of controls and windows, the delay armed when the
// pointer rests on one, and the help window that shows the text.

#include "ControlRecord.h"
#include "EventInternals.h"
#include "HelpInternals.h"

#include <toolbox/MacHelp.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr PropertyCreator kHelpCreator = FourCC("tbhm");
constexpr PropertyTag kCallbackTag = FourCC("wcbk");
constexpr Duration kDefaultDelay = 500;  // milliseconds, as desktops wait before a tooltip
constexpr SInt16 kMaxLineWidth = 300;
constexpr SInt16 kMargin = 5;
constexpr SInt16 kTagTextSize = 11;
constexpr SInt16 kPointerHeight = 20;  // the tag goes below the pointer's arrow
constexpr RGBColor kTagBack{0xFFFF, 0xFFFF, 0xE1E1};
constexpr RGBColor kTagBorder{0x8C8C, 0x8C8C, 0x7C7C};
constexpr RGBColor kTagText{0x1E1E, 0x1E1E, 0x1E1E};

// What a tag is for: a control with a text of its own, or a window whose
// callback answers for the point.
struct Target {
  WindowRef window = nullptr;
  ControlRef control = nullptr;
  HMWindowContentUPP callback = nullptr;
};
bool operator==(const Target& a, const Target& b) {
  return a.window == b.window && a.control == b.control && a.callback == b.callback;
}

struct HelpState {
  bool displayed = true;
  Duration delay = kDefaultDelay;
  Point lastMouse{-32768, -32768};
  bool lastPressed = false;
  Target pending;     // what the armed delay is for
  Target suppressed;  // pressed on: no tag again until the pointer leaves it
  Target shown;
  Rect hot{};         // global: the tag holds while the pointer is inside
  WindowRef tagWindow = nullptr;
  std::vector<std::string> lines;  // the text as the tag shows it
  SInt16 lineHeight = 0;
  EventLoopTimerRef timer = nullptr;
  bool busy = false;  // showing draws and may turn the waits
};

HelpState& S() {
  static HelpState s;
  return s;
}

bool SamePoint(Point a, Point b) { return a.h == b.h && a.v == b.v; }

Point LocalOf(WindowRef w, Point global) {
  Rect content{}, port{};
  GetWindowBounds(w, kWindowContentRgn, &content);
  GetWindowPortBounds(w, &port);
  return Point{SInt16(global.v - content.top + port.top), SInt16(global.h - content.left + port.left)};
}

Rect GlobalOf(WindowRef w, const Rect& local) {
  const Point topLeft = LocalOf(w, Point{0, 0});
  Rect r = local;
  OffsetRect(&r, SInt16(-topLeft.h), SInt16(-topLeft.v));
  return r;
}

// The text of one content; resNotFound for a missing string list or entry.
OSStatus TextOf(const HMHelpContent& content, std::string* text) {
  text->clear();
  switch (content.contentType) {
    case kHMNoContent: return noErr;
    case kHMPascalStrContent:
      text->assign(reinterpret_cast<const char*>(content.u.tagString + 1), content.u.tagString[0]);
      return noErr;
    case kHMStringResContent: {
      const HMStringResType& res = content.u.tagStringRes;
      Handle list = GetResource(FourCC("STR#"), res.hmmResID);
      if (!list || GetHandleSize(list) < 2) return resNotFound;
      const SInt16 count = SInt16((UInt8((*list)[0]) << 8) | UInt8((*list)[1]));
      if (res.hmmIndex < 1 || res.hmmIndex > count) return resNotFound;
      Str255 s{};
      GetIndString(s, res.hmmResID, res.hmmIndex);
      text->assign(reinterpret_cast<const char*>(s + 1), s[0]);
      return noErr;
    }
    default: return paramErr;
  }
}

// A control's stored help: the record as set, then its text.
void Unpack(const std::vector<std::uint8_t>& blob, HMHelpContentRec* rec, std::string* text) {
  std::memcpy(rec, blob.data(), sizeof *rec);
  if (text) text->assign(reinterpret_cast<const char*>(blob.data()) + sizeof *rec, blob.size() - sizeof *rec);
}

HMWindowContentUPP CallbackOf(WindowRef w) {
  HMWindowContentUPP callback = nullptr;
  if (GetWindowProperty(w, kHelpCreator, kCallbackTag, sizeof callback, nullptr, &callback) != noErr) return nullptr;
  return callback;
}

// What under the global point may have a tag: the innermost control with a
// text of its own (or the nearest control embedding it that has one), else
// the window when it has a callback.
Target TargetAt(Point global) {
  WindowRef w = nullptr;
  if (FindWindow(global, &w) != inContent || !w || w == S().tagWindow) return Target{};
  for (ControlRef c = FindControlUnderMouse(LocalOf(w, global), w, nullptr); c; c = c->super) {
    if (!c->help.empty()) return Target{w, c, nullptr};
  }
  if (HMWindowContentUPP callback = CallbackOf(w)) return Target{w, nullptr, callback};
  return Target{};
}

void Disarm() {
  HelpState& s = S();
  s.pending = Target{};
  if (s.timer) SetEventLoopTimerNextFireTime(s.timer, -1);
}

void Hide() {
  HelpState& s = S();
  if (!s.tagWindow) return;
  DisposeWindow(s.tagWindow);
  s.tagWindow = nullptr;
  const Target was = s.shown;
  s.shown = Target{};
  if (was.callback && IsValidWindowPtr(was.window)) {
    HMHelpContentRec scratch{};
    HMContentProvidedType provided = kHMContentNotProvided;
    was.callback(was.window, s.lastMouse, kHMDisposeContent, &provided, &scratch);
  }
}

// The text cut into lines no wider than the tag allows, at spaces where it can.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = start, fits = start;
    while (end < text.size()) {
      size_t next = text.find(' ', end + 1);
      if (next == std::string::npos) next = text.size();
      if (TextWidth(text.data(), SInt16(start), SInt16(next - start)) > kMaxLineWidth && fits > start) break;
      fits = end = next;
    }
    lines.push_back(text.substr(start, fits - start));
    start = fits < text.size() ? fits + 1 : fits;
  }
  return lines;
}

// Draws the tag shown into its window.
void DrawTag() {
  HelpState& s = S();
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(s.tagWindow);
  Rect all{};
  GetWindowPortBounds(s.tagWindow, &all);
  RGBBackColor(&kTagBack);
  EraseRect(&all);
  RGBForeColor(&kTagBorder);
  FrameRect(&all);
  RGBForeColor(&kTagText);
  TextFont(systemFont);
  TextSize(kTagTextSize);
  TextFace(normal);
  FontInfo info;
  GetFontInfo(&info);
  for (size_t i = 0; i < s.lines.size(); ++i) {
    MoveTo(kMargin, SInt16(kMargin - 1 + info.ascent + s.lineHeight * SInt16(i)));
    DrawText(s.lines[i].data(), 0, SInt16(s.lines[i].size()));
  }
  SetPort(saved);
}

OSStatus DrawTagContent(EventHandlerCallRef, EventRef, void*) {
  if (S().tagWindow) DrawTag();
  return noErr;
}

void Show(const Target& t, const std::string& text, const Rect& hot, Point pointer) {
  HelpState& s = S();
  Rect bounds{0, 0, 10, 10};
  if (CreateNewWindow(kHelpWindowClass, 0, &bounds, &s.tagWindow) != noErr) {
    s.tagWindow = nullptr;
    return;
  }
  const EventTypeSpec drawContent{kEventClassWindow, kEventWindowDrawContent};
  InstallEventHandler(GetWindowEventTarget(s.tagWindow), DrawTagContent, 1, &drawContent, nullptr, nullptr);
  s.shown = t;
  s.hot = hot;
  CGrafPtr saved;
  GetPort(&saved);
  SetPortWindowPort(s.tagWindow);
  TextFont(systemFont);
  TextSize(kTagTextSize);
  TextFace(normal);
  FontInfo info;
  GetFontInfo(&info);
  s.lineHeight = SInt16(info.ascent + info.descent + info.leading);
  s.lines = Lines(text);
  SInt16 width = 0;
  for (const std::string& line : s.lines) width = std::max(width, TextWidth(line.data(), 0, SInt16(line.size())));
  SetPort(saved);
  const SInt16 w = SInt16(width + 2 * kMargin), h = SInt16(s.lineHeight * SInt16(s.lines.size()) + 2 * kMargin - 2);
  // Below the pointer, kept on the desktop: above the hot rectangle when
  // there is no room below.
  Rect desk{};
  GetRegionBounds(GetGrayRgn(), &desk);
  SInt16 top = SInt16(pointer.v + kPointerHeight);
  if (top + h > desk.bottom) top = SInt16(std::max<int>(desk.top, std::min(hot.top, pointer.v) - h - 2));
  const SInt16 left = SInt16(std::clamp<int>(pointer.h, desk.left, std::max<int>(desk.left, desk.right - w)));
  SizeWindow(s.tagWindow, w, h, false);
  MoveWindow(s.tagWindow, left, top, false);
  ShowWindow(s.tagWindow);
  DrawTag();
  TBUITestRecordEffect(kTBEffectHelpTag, 0, text);
}

// The delay has passed: the tag shows when the pointer still rests on what
// armed it and that has a text.
void DelayPassed(EventLoopTimerRef, void*) {
  HelpState& s = S();
  if (s.busy || !s.displayed) return;
  s.busy = true;
  Point pointer;
  {
    auto lock = evt::LockQueue();
    pointer = evt::Input().mouse;
  }
  const Target t = TargetAt(pointer);
  std::string text;
  Rect hot{};
  if (t.window && t == s.pending) {
    HMHelpContentRec rec{};
    if (t.control) {
      Unpack(t.control->help, &rec, &text);
      hot = EmptyRect(&rec.absHotRect) ? GlobalOf(t.window, t.control->bounds) : rec.absHotRect;
    } else {
      HMContentProvidedType provided = kHMContentNotProvided;
      if (t.callback(t.window, pointer, kHMSupplyContent, &provided, &rec) != noErr || provided != kHMContentProvided ||
          TextOf(rec.content[kHMMinimumContentIndex], &text) != noErr)
        text.clear();
      hot = rec.absHotRect;
    }
  }
  s.pending = Target{};
  if (!text.empty()) Show(t, text, hot, pointer);
  s.busy = false;
}

void Arm(const Target& t) {
  HelpState& s = S();
  s.pending = t;
  if (!s.timer) InstallEventLoopTimer(GetMainEventLoop(), -1, 0, DelayPassed, nullptr, &s.timer);
  if (s.timer) SetEventLoopTimerNextFireTime(s.timer, s.delay / 1000.0);
}

}  // namespace

namespace hm {

void TrackPointer() {
  HelpState& s = S();
  if (s.busy) return;
  if (s.tagWindow && (!IsValidWindowPtr(s.shown.window) || !IsWindowVisible(s.shown.window))) Hide();
  Point pointer;
  bool pressed;
  {
    auto lock = evt::LockQueue();
    const evt::InputState& in = evt::Input();
    pointer = in.mouse;
    pressed = in.button || in.keyDown != 0xFFFF;
  }
  if (SamePoint(pointer, s.lastMouse) && pressed == s.lastPressed) return;
  s.lastMouse = pointer;
  s.lastPressed = pressed;
  if (!s.displayed) return;
  s.busy = true;
  const Target t = TargetAt(pointer);
  if (pressed) {
    Hide();
    Disarm();
    s.suppressed = t;
  } else if (s.tagWindow && t == s.shown && PtInRect(pointer, &s.hot)) {
    // The tag holds while the pointer stays inside its hot rectangle.
  } else {
    Hide();
    if (!(t == s.suppressed)) s.suppressed = Target{};
    if (!t.window || t == s.suppressed) {
      Disarm();
    } else if (!(t.control && t == s.pending)) {
      Arm(t);  // a window's own tags wait for the pointer to rest
    }
  }
  s.busy = false;
}

void Reset() {
  HelpState& s = S();
  Hide();
  Disarm();
  s.displayed = true;
  s.delay = kDefaultDelay;
  s.lastMouse = Point{-32768, -32768};
  s.lastPressed = false;
  s.suppressed = Target{};
}

}  // namespace hm

OSStatus HMSetControlHelpContent(ControlRef control, const HMHelpContentRec* content) {
  ControlRef c = LiveControl(control);
  if (!c || !content || content->version != kMacHelpVersion) return paramErr;
  std::string text;
  if (OSStatus err = TextOf(content->content[kHMMinimumContentIndex], &text); err != noErr) return err;
  if (content->content[kHMMaximumContentIndex].contentType != kHMNoContent) {
    std::string longer;
    if (OSStatus err = TextOf(content->content[kHMMaximumContentIndex], &longer); err != noErr) return err;
  }
  if (S().shown.control == c) Hide();
  if (content->content[kHMMinimumContentIndex].contentType == kHMNoContent) {
    c->help.clear();
    return noErr;
  }
  c->help.resize(sizeof *content + text.size());
  std::memcpy(c->help.data(), content, sizeof *content);
  std::memcpy(c->help.data() + sizeof *content, text.data(), text.size());
  return noErr;
}

OSStatus HMGetControlHelpContent(ControlRef control, HMHelpContentRec* content) {
  ControlRef c = LiveControl(control);
  if (!c || !content) return paramErr;
  if (c->help.empty()) {
    *content = HMHelpContentRec{};
    content->version = kMacHelpVersion;
    content->content[0].contentType = content->content[1].contentType = kHMNoContent;
  } else {
    Unpack(c->help, content, nullptr);
  }
  return noErr;
}

OSStatus HMInstallWindowContentCallback(WindowRef window, HMWindowContentUPP callback) {
  if (!IsValidWindowPtr(window)) return paramErr;
  if (S().shown.window == window && !S().shown.control) Hide();
  if (!callback) {
    RemoveWindowProperty(window, kHelpCreator, kCallbackTag);
    return noErr;
  }
  return SetWindowProperty(window, kHelpCreator, kCallbackTag, sizeof callback, &callback);
}

OSStatus HMSetTagDelay(Duration delay) {
  if (delay < 0) return paramErr;
  S().delay = delay;
  return noErr;
}

OSStatus HMGetTagDelay(Duration* delay) {
  if (!delay) return paramErr;
  *delay = S().delay;
  return noErr;
}

OSStatus HMSetHelpTagsDisplayed(Boolean display) {
  HelpState& s = S();
  s.displayed = display;
  if (!display) {
    Hide();
    Disarm();
  }
  return noErr;
}

Boolean HMAreHelpTagsDisplayed() { return S().displayed; }

OSStatus HMHideTag() {
  Hide();
  return noErr;
}

WindowRef TBHelpTagWindow() { return S().tagWindow; }
