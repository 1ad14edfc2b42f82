// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window's edit fields: focus, key filtering, Tab order and the
// hand-off to the value updater.
#include "SettingTextFields.h"

#include "BodyCalls.h"
#include "SettingWindowRecord.h"

#include <servicore/WindowLayers.h>

#include <toolbox/Scrap.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

SInt32 gSWIdleStart = 0;
SInt16 gSWhighlight = 0;

namespace {

enum : char {
  kHomeChar = 1,
  kEnterChar = 3,
  kEndChar = 4,
  kBackspaceChar = 8,
  kTabChar = 9,
  kReturnChar = 13,
  kLeftArrowChar = 28,
  kRightArrowChar = 29,
  kUpArrowChar = 30,
  kDownArrowChar = 31,
};

// The SW word's flags of the fields, in the order of kSWEditFields.
constexpr long kFieldFlags[6] = {kSWResolutionEdit, kSWFrameWidth, kSWFrameHeight,
                                 kSWScalingEdit,    kSWOutputWidth, kSWOutputHeight};
constexpr SInt16 kMaxFieldText = 30;

void UpdateSettingValue(long flags) {
  BodyCall(&WindowBodies::UpdateSettingValue, 0L, 0L, flags, 0L);
}

bool IsSettingWindow(WindowRef window) { return gSettingWindow && window && window == gSettingWindow->window; }

// 1 to 6 for the settings window's edit fields, else 0.
int FieldNumber(ControlRef field) {
  if (!gSettingWindow || !field) return 0;
  for (int i = 0; i < 6; ++i) {
    if (gSettingWindow->*kSWEditFields[i] == field) return i + 1;
  }
  return 0;
}

bool LockOn(ControlRef box) { return box && GetControlValue(box) != 0; }

// The field Tab (or Shift-Tab) moves to from field n.
int NextField(int n, bool back) {
  const bool first = LockOn(gSettingWindow->frameSizeLockButton), second = LockOn(gSettingWindow->outputSizeLockButton);
  switch (n) {
    case 1: return back ? (second ? 4 : 6) : (first ? 4 : 2);
    case 2: return back ? 1 : 3;
    case 3: return back ? 2 : 4;
    case 4: return back ? (first ? 1 : 3) : (second ? 1 : 5);
    case 5: return back ? 4 : 6;
    case 6: return back ? 5 : 1;
    default: return 0;
  }
}

std::string FieldText(ControlRef field) {
  char text[kMaxFieldText + 1];
  const SInt16 n = WMSWGetControlEditText(field, text, kMaxFieldText);
  return std::string(text, size_t(std::min(n, kMaxFieldText)));
}

// The field's text with its selection replaced by `typed`.
std::string TextWith(ControlRef field, const std::string& typed) {
  ControlEditTextSelectionRec sel{};
  GetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel, nullptr);
  std::string text = FieldText(field);
  const size_t start = std::min(size_t(std::max<SInt16>(sel.selStart, 0)), text.size());
  const size_t end = std::min(std::max(size_t(std::max<SInt16>(sel.selEnd, 0)), start), text.size());
  return text.replace(start, end - start, typed);
}

// A minus sign only leads the text: a negative number can be typed, to be
// refused with the field's range at its commit rather than lose its sign.
bool MinusLeads(const std::string& text) { return text.rfind('-') == std::string::npos || text.rfind('-') == 0; }

// Text pasted into field n must be what could be typed there: digits, a
// leading minus sign, and a single decimal point in the whole text for
// fields 2 to 6.
bool PasteIsLegal(ControlRef field, int n) {
  std::string pasted;
  if (!TBGetScrapText(&pasted)) return false;
  pasted = pasted.substr(0, pasted.find_first_of("\r\n"));
  const std::string text = TextWith(field, pasted);
  int points = 0;
  for (char c : pasted) {
    if (c != '.' && c != '-' && (c < '0' || c > '9')) return false;
  }
  for (char c : text) points += c == '.';
  return MinusLeads(text) && (points == 0 || (n >= 2 && points == 1));
}

// A keystroke the field took: the edit is pending and the window follows it.
void KeyTaken(ControlRef field) {
  gSWIdleStart = SInt32(TickCount());
  UpdateSettingValue(SWEditFieldFlag(field));
}

// Command-X, C, V, A and Z: false for other command keys.
bool EditCommand(ControlRef field, const EventRecord& event, char c) {
  const SInt16 keyCode = SInt16((event.message >> 8) & 0xFF);
  switch (c) {
    case 'c': case 'C':
    case 'a': case 'A':
      HandleControlKey(field, keyCode, c, event.modifiers);
      return true;
    case 'x': case 'X':
    case 'z': case 'Z':
      if (HandleControlKey(field, keyCode, c, event.modifiers) != kControlNoPart) KeyTaken(field);
      return true;
    case 'v': case 'V':
      if (!PasteIsLegal(field, FieldNumber(field)) ||
          HandleControlKey(field, keyCode, c, event.modifiers) == kControlNoPart) {
        SysBeep(10);
      } else {
        KeyTaken(field);
      }
      return true;
    default:
      return false;
  }
}

// The platform's focus should be the remembered field; when it is not, say
// so and put it back.
void MendFocus(WindowRef window, ControlRef field) {
  ControlRef platform = nullptr;
  GetKeyboardFocus(window, &platform);
  if (platform == field) return;
  std::fprintf(stderr, "Settings window: the keyboard focus was not on the edited field; it is moved there\n");
  SetKeyboardFocus(window, field, kControlEditTextPart);
}

}  // namespace

long SWEditFieldFlag(ControlRef field) {
  const int n = FieldNumber(field);
  return n ? kFieldFlags[n - 1] : 0;
}

SInt16 WMSWGetControlEditText(ControlRef field, char* out, SInt16 max) {
  if (!out || max < 0) return 0;
  Size size = 0;
  if (GetControlData(field, kControlEditTextPart, kControlEditTextTextTag, max, out, &size) != noErr) size = 0;
  out[std::min<Size>(size, max)] = 0;
  return SInt16(std::min<Size>(size, 32767));
}

void WMSWSetControlEditSelection(ControlRef field, SInt16 start, SInt16 end) {
  const ControlEditTextSelectionRec sel{start, end};
  if (SetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel) == noErr) Draw1Control(field);
}

SInt16 KeyIsLegal(char c) {
  if (c == kBackspaceChar) return 1;
  if (c == '-') return gSettingWindow && FieldNumber(gSettingWindow->focusTextControl) &&
                       MinusLeads(TextWith(gSettingWindow->focusTextControl, "-"));
  if (c == '.') {
    if (!gSettingWindow || FieldNumber(gSettingWindow->focusTextControl) < 2) return 0;
    return FieldText(gSettingWindow->focusTextControl).find('.') == std::string::npos;
  }
  return (c >= '0' && c <= '9') || c == kLeftArrowChar || c == kRightArrowChar || c == kUpArrowChar ||
         c == kDownArrowChar || c == kHomeChar || c == kEndChar;
}

bool AcceptSettingText() {
  if (!gSettingWindow || !gSettingWindow->focusTextControl) return true;
  ControlRef field = gSettingWindow->focusTextControl;
  if (gSWIdleStart > 0) {
    const long flag = SWEditFieldFlag(field);
    UpdateSettingValue(long(kSWCommit | UInt32(flag)));
    // A value out of range stays in its field, pending, for correcting.
    if (gSettingWindow->badValueFlags & UInt32(flag)) return false;
    gSWIdleStart = -1;
    return true;
  }
  RGBColor saved;
  GetBackColor(&saved);
  RGBBackColor(&swbackcolor);
  const SInt16 at = std::min<SInt16>(SInt16(FieldText(field).size()), 5);
  WMSWSetControlEditSelection(field, at, at);
  RGBBackColor(&saved);
  return true;
}

void TurnOnTextArea(WindowRef window, ControlRef field) {
  if (!IsSettingWindow(window) || !field) return;
  ControlRef focused = gSettingWindow->focusTextControl;
  if (focused && !IsControlActive(focused)) return;
  RGBColor saved;
  GetBackColor(&saved);
  RGBBackColor(&swbackcolor);
  gSettingWindow->focusTextControl = field;
  if (gSWhighlight) WMSWSetControlEditSelection(field, 0, 0);
  SetKeyboardFocus(window, field, kControlEditTextPart);
  RGBBackColor(&saved);
}

void TurnOffTextArea(WindowRef window, ControlRef field) {
  if (!IsSettingWindow(window) || !field) return;
  WMSWSetControlEditSelection(field, 0, 0);
  SetKeyboardFocus(window, field, kControlFocusNoPart);
}

void SwitchToNewArea(WindowRef window, ControlRef field) {
  if (!IsSettingWindow(window) || !AcceptSettingText()) return;
  TurnOffTextArea(window, gSettingWindow->focusTextControl);
  TurnOnTextArea(window, field);
}

// The settings window is in front with its text area active: its keys are
// typed into its fields.
bool SettingsTakeKeys() {
  return gSettingWindow && gSettingWindow->textAreaActive && gSettingWindow->window &&
         KVSAFrontNonFloatingWindow() == gSettingWindow->window;
}

bool SettingFieldTakesEditKey(const EventRecord& event) {
  if (!(event.modifiers & cmdKey) || !SettingsTakeKeys() || !gSettingWindow->focusTextControl) return false;
  const char c = char(event.message & 0xFF);
  return std::strchr("xXcCvVaAzZ", c) != nullptr && c != 0;
}

void DoTEKey(EventRecord* event) {
  if (!event || !SettingsTakeKeys()) return;
  WindowRef window = gSettingWindow->window;
  GrafPtr savedPort;
  GetPort(&savedPort);
  SetPortWindowPort(window);
  const char c = char(event->message & 0xFF);
  ControlRef field = gSettingWindow->focusTextControl;
  if (c == kTabChar) {
    if (AcceptSettingText()) {
      gSWhighlight = 1;
      if (const int next = NextField(FieldNumber(field), event->modifiers & shiftKey)) {
        SwitchToNewArea(window, gSettingWindow->*kSWEditFields[next - 1]);
      }
      gSWhighlight = 0;
    }
  } else if (c == kReturnChar || c == kEnterChar) {
    AcceptSettingText();
  } else if (field && (event->modifiers & cmdKey)) {
    if (!EditCommand(field, *event, c)) SysBeep(10);
  } else if (field && KeyIsLegal(c)) {
    MendFocus(window, field);
    const SInt16 keyCode = SInt16((event->message >> 8) & 0xFF);
    if (HandleControlKey(field, keyCode, SInt16(UInt8(c)), event->modifiers) == kControlNoPart) SysBeep(10);
    KeyTaken(field);
  } else {
    SysBeep(10);
  }
  SetPort(savedPort);
}
