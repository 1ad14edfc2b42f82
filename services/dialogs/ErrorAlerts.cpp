// SPDX-License-Identifier: GPL-3.0-or-later
// Error alerts: the message look-up with its fallbacks, the heading and
// body split, and alert 1200 run application-modally.

#include <servicore/ErrorAlerts.h>
#include <servicore/ModalDialogs.h>
#include <servicore/UIStrings.h>
#include <servicore/WindowLayers.h>

#include "DialogItems.h"

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Display.h>
#include <toolbox/Files.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>
#include <toolbox/TerminalText.h>
#include <toolbox/UITestDriver.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <tuple>

namespace {

// Shows error alerts and finds their texts. The message functions fill an ErrorDlgInfo and hand it
// to DoErrorMessageDlg, which looks up the text by error number, builds the dialog, runs it
// modally and returns the answer, with 0 when no button gave one. A "++" in a message parts the
// heading from the body, and the same split serves the dialog and the one-line forms. The feature
// word and the step-aside pair are file-wide state that DoErrorMessageDlg consults on each run.
SInt32 gFeature = 0;
// DoErrorMessageDlg calls gComeBack only after gStepAside has returned true, so the two stay
// paired; either may be null.
Boolean (*gStepAside)() = nullptr;
void (*gComeBack)() = nullptr;

constexpr SInt16 kAlertBeep = 3;
constexpr SInt16 kTitleStrings[2] = {45, 46};  // button titles of icon kind 3
constexpr SInt16 kButtonTitledKind = 3;

// Kind 0 gives picture 1201 and kind 2 gives 1202; the other values, 3 included, share 1203.
SInt16 PictureOf(SInt16 iconKind) { return iconKind == 0 ? 1201 : iconKind == 2 ? 1202 : 1203; }

std::string Text(ConstStr255Param s) { return std::string(reinterpret_cast<const char*>(s + 1), s[0]); }

// Copies the length byte and the text after it, so a string of 5 characters moves 6 bytes and the
// rest of the target keeps its old content.
void CopyPString(StringPtr to, ConstStr255Param from) { std::memmove(to, from, size_t(from[0]) + 1); }

// Callers must keep n at 255 or below: the length byte holds no more, and a Str255 has room for
// just that many characters.
void SetPString(StringPtr to, const unsigned char* bytes, size_t n) {
  std::memmove(to + 1, bytes, n);
  to[0] = UInt8(n);
}

// What one alert run needs in its event handler.
struct AlertRun {
  DialogRef dialog;
  SInt16 result;
};

// A control's command ID is its dialog item number, set in SetUpAlert, so the handler can compare
// IDs with item numbers. The check box toggles and leaves the loop running; commands 1 and 2 store
// the answer before they end it. Anything else is reported as not handled, so that other handlers
// still get it.
OSStatus AlertCommandHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* run = static_cast<AlertRun*>(data);
  HICommand command{};
  GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof command, nullptr, &command);
  if (command.commandID == UInt32(kErrorAlertCheckBox)) {
    MDUToggleCheckBox(run->dialog, kErrorAlertCheckBox);
    return noErr;
  }
  if (command.commandID == 1 || command.commandID == 2) {
    run->result = SInt16(command.commandID);
    QuitAppModalLoopForWindow(GetDialogWindow(run->dialog));
    return noErr;
  }
  return eventNotHandledErr;
}

// Ends the loop without touching result, so an alert without buttons answers 0.
OSStatus AlertClickHandler(EventHandlerCallRef, EventRef, void* data) {
  QuitAppModalLoopForWindow(GetDialogWindow(static_cast<AlertRun*>(data)->dialog));
  return noErr;
}

// Item 7 takes item 4's top edge and the whole message; item 4 goes.
void ShowUnsplitMessage(DialogRef dialog, ConstStr255Param message) {
  DialogItemType type = 0;
  Handle h = nullptr;
  Rect heading, body;
  GetDialogItem(dialog, kErrorAlertHeading, &type, &h, &heading);
  // This second call overwrites type and h, so the calls below work on the message item with its
  // own type and handle; only the top edge comes from the heading.
  GetDialogItem(dialog, kErrorAlertMessage, &type, &h, &body);
  body.top = heading.top;
  SetDialogItem(dialog, kErrorAlertMessage, type, h, &body);
  if (ControlRef control = ItemControl(dialog, kErrorAlertMessage)) SetControlBounds(control, &body);
  SetDialogItemText(h, message);
  HideDialogItem(dialog, kErrorAlertHeading);
}

// A message as the alert shows it: ^0 to ^3 replaced by the parameters.
std::string WithParams(const ErrorDlgInfo& info, const std::string& message) {
  std::string out;
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == '^' && i + 1 < message.size() && message[i + 1] >= '0' && message[i + 1] <= '3') {
      // The ++i steps over the digit, and a null parameter just drops its marker. Inserted text is
      // not scanned again, so a "^1" inside a file name stays as it is. With "disk" as parameter
      // 0, "No ^0^9" becomes "No disk^9".
      if (ConstStringPtr param = info.paramTexts[message[++i] - '0']) out += Text(param);
    } else {
      out += message[i];
    }
  }
  return out;
}

// Fills the dialog before it runs and leaves the same words in shown as plain text. ParamText
// serves the items in the dialog, while shown goes to the test driver and the terminal and gets
// its parameters through WithParams.
void SetUpAlert(DialogRef dialog, const ErrorDlgInfo& info, ConstStr255Param message, std::string* shown) {
  ParamText(info.paramTexts[0], info.paramTexts[1], info.paramTexts[2], info.paramTexts[3]);
  // Escape answers as the second button; an alert with one button has no
  // other answer, and Escape closes it with that one.
  SetDialogCancelItem(dialog, info.buttonCount == 1 ? kErrorAlertFirstButton : kErrorAlertSecondButton);
  SetDialogDefaultItem(dialog, info.defaultButton);
  // The icon item shows the kind's picture (the resource stays loaded
  // while the framework's resource file is open).
  const SInt16 picture = PictureOf(info.iconKind);
  if (PicHandle pict = GetPicture(picture)) {
    DialogItemType type = 0;
    Handle item = nullptr;
    Rect box{};
    GetDialogItem(dialog, kErrorAlertIcon, &type, &item, &box);
    SetDialogItem(dialog, kErrorAlertIcon, type, reinterpret_cast<Handle>(pict), &box);
    SetWindowProperty(GetDialogWindow(dialog), kErrorAlertPropertyCreator, kErrorAlertIconProperty, sizeof picture,
                      &picture);
  }
  if (info.buttonCount == 1) HideDialogItem(dialog, kErrorAlertSecondButton);
  if (info.buttonCount <= 0) {
    HideDialogItem(dialog, kErrorAlertFirstButton);
    HideDialogItem(dialog, kErrorAlertSecondButton);
  }
  // Kind 3 takes both titles from the UI strings and ignores the caller's.
  if (info.iconKind == kButtonTitledKind) {
    for (SInt16 i = 0; i < 2; ++i) {
      Str255 title;
      CopyPString(title, GetUIString(kTitleStrings[i], 0, nullptr, nullptr));
      if (ControlRef button = ItemControl(dialog, SInt16(kErrorAlertFirstButton + i))) SetControlTitle(button, title);
    }
  } else if (info.buttonTitles[0]) {
    // The caller's titles count only when the first one is given; a null second title leaves that
    // button with the title it has.
    for (SInt16 i = 0; i < info.buttonCount; ++i) {
      if (!info.buttonTitles[i]) continue;
      if (ControlRef button = ItemControl(dialog, SInt16(kErrorAlertFirstButton + i))) {
        SetControlTitle(button, info.buttonTitles[i]);
      }
    }
  }
  Str255 heading, body;
  if (ErrGetStyleMessages(message, heading, body)) {
    SetDialogItemText(ItemHandle(dialog, kErrorAlertHeading), heading);
    SetDialogItemText(ItemHandle(dialog, kErrorAlertMessage), body);
    *shown = WithParams(info, Text(heading) + "\n" + Text(body));
  } else {
    ShowUnsplitMessage(dialog, message);
    *shown = WithParams(info, Text(message));
  }
  // Item number and command ID are the same here, which AlertCommandHandler relies on. A hidden
  // button lies beyond buttonCount and gets no command.
  for (SInt16 item = 1; item <= info.buttonCount; ++item) SetDialogControlCommandID(dialog, UInt32(item));
  SetDialogControlCommandID(dialog, kErrorAlertCheckBox);
}

// An alert's closing question belongs to its buttons; without a display
// nobody answers it (the alert is declined), so the line keeps the
// statements before it: what happened and what to do.
std::string WithoutQuestion(std::string line) {
  if (line.empty() || line.back() != '?') return line;
  // Searches backwards for the last sentence end followed by a space. In "Save failed. Try again?"
  // the full stop is at 11, so substr(0, 12) returns "Save failed."; a line that is one single
  // question has no such place and is returned whole.
  for (std::size_t end = line.size() - 1; end-- > 0;) {
    if ((line[end] == '.' || line[end] == '!') && line[end + 1] == ' ') return line.substr(0, end + 1);
  }
  return line;
}

// Without a display nobody sees the alert: its words go to the terminal as
// one line, in UTF-8, after the program's name. The names in them come from
// files (a damaged settings file's profile name): their control characters
// are shown, not sent.
void SayOnTerminal(const std::string& shown) {
  std::string line = shown;
  // The newline between heading and body must become a space first, because WithoutQuestion looks
  // for a sentence end followed by a space.
  std::replace(line.begin(), line.end(), '\n', ' ');
  line = WithoutQuestion(line);
  const std::string text = TBMacRomanToUTF8(reinterpret_cast<const unsigned char*>(line.data()), line.size());
  std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, Printable(text).c_str());
}

// Runs the alert until a button (or, without buttons, a click) ends it.
SInt16 RunAlert(DialogRef dialog, const ErrorDlgInfo& info) {
  WindowRef window = GetDialogWindow(dialog);
  // The handlers get a pointer to this local, so it must live until the modal loop has ended. The
  // result stays 0 unless a button command sets it.
  AlertRun run{dialog, 0};
  SInt16 answer = 0;
  // An answer supplied by the UI test driver is returned at once, without handlers or a modal
  // loop.
  if (TBUITestTakeAlertAnswer(&answer)) return answer;
  // The standard handler turns clicks on controls into the command events that AlertCommandHandler
  // waits for.
  ChangeWindowAttributes(window, kWindowStandardHandlerAttribute, 0);
  const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
  const EventTypeSpec click{kEventClassMouse, kEventMouseDown};
  if (info.buttonCount >= 1) {
    InstallWindowEventHandler(window, AlertCommandHandler, 1, &command, &run, nullptr);
  } else {
    InstallWindowEventHandler(window, AlertClickHandler, 1, &click, &run, nullptr);
  }
  SelectWindow(window);
  RunAppModalLoopForWindow(window);
  return run.result;
}

}  // namespace

void SetErrorAlertStepAside(Boolean (*stepAside)(), void (*comeBack)()) {
  gStepAside = stepAside;
  gComeBack = comeBack;
}

// Answers 1 when alerts are suppressed, which callers read as the first button, and 0 when the
// dialog cannot be created. The hook, the floaters and the port are restored after the dialog is
// gone, and also when it never came up. A buttonCount above 2 is cut in the caller's own struct.
SInt16 DoErrorMessageDlg(ErrorDlgInfo* info) {
  if (gFeature & kErrorAlertsSuppressed) return 1;
  SysBeep(kAlertBeep);
  if (info->deactivateFloaters) DeactivateFloatersAndFirstDocumentWindow();
  if (info->buttonCount > 2) info->buttonCount = 2;
  Str255 message;
  GetErrorMessageString(info->errorNumber, message);
  GrafPtr saved = nullptr;
  GetPort(&saved);
  SInt16 result = 0;
  const bool aside = gStepAside && gStepAside();
  if (DialogRef dialog = GetNewDialog(kErrorAlertDialogID, nullptr, kFirstWindowOfClass)) {
    SetPortWindowPort(GetDialogWindow(dialog));
    std::string shown;
    SetUpAlert(dialog, *info, message, &shown);
    TBUITestRecordEffect(kTBEffectAlert, kErrorAlertDialogID, shown);
    if (TBGetDisplay() == kTBDisplayHeadless) SayOnTerminal(shown);
    result = RunAlert(dialog, *info);
    DisposeDialog(dialog);
  }
  if (aside && gComeBack) gComeBack();
  if (info->deactivateFloaters) ActivateFloatersAndFirstDocumentWindow();
  SetPort(saved);
  return result;
}

void TellSubstitutionOnce(SInt32 module, SInt16 errorNumber, ConstStr255Param missing, ConstStr255Param substitute) {
  static std::set<std::tuple<SInt16, std::string, std::string>> told;
  // The triple is recorded before the alert runs, so the same one is not shown again while the
  // program runs. Another substitute for the same missing name is a new triple; the module is not
  // part of the key.
  if (!told.emplace(errorNumber, Text(missing), Text(substitute)).second) return;
  ErrorDlgInfo info{};
  info.module = OSType(module);
  info.iconKind = 2;
  info.buttonCount = 1;
  info.defaultButton = 1;
  info.errorNumber = errorNumber;
  info.paramTexts[0] = missing;
  info.paramTexts[1] = substitute;
  DoErrorMessageDlg(&info);
}

Boolean ErrorCheckMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, SInt16 deactivateFloaters,
                          SInt16 check, SInt16* checkResult) {
  std::unique_ptr<ErrorDlgInfo> info(new (std::nothrow) ErrorDlgInfo{});
  // A failed allocation returns false, just like an answer other than the first button.
  if (!info) return false;
  info->module = OSType(module);
  info->iconKind = kind;
  info->buttonCount = buttons > 2 ? 2 : buttons;
  info->defaultButton = 1;
  info->errorNumber = errorNumber;
  info->deactivateFloaters = deactivateFloaters;
  info->checkValue = check;
  info->checkResult = checkResult;
  return DoErrorMessageDlg(info.get()) == 1;
}

Boolean ErrorMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, SInt16 deactivateFloaters) {
  return ErrorCheckMessage(module, kind, buttons, errorNumber, deactivateFloaters, 0, nullptr);
}

// The message's ^0 to ^3 stand for field, low, high and typed, in that order.
Boolean RangeErrorMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, const std::string& field,
                          const std::string& low, const std::string& high, const std::string& typed) {
  // The info struct keeps only pointers into this array, so it must live until DoErrorMessageDlg
  // returns. Texts over 255 bytes are cut to fit the length byte.
  Str255 params[4]{};
  const std::string* texts[4] = {&field, &low, &high, &typed};
  ErrorDlgInfo info{};
  for (int i = 0; i < 4; ++i) {
    SetPString(params[i], reinterpret_cast<const unsigned char*>(texts[i]->data()), std::min<size_t>(texts[i]->size(), 255));
    info.paramTexts[i] = params[i];
  }
  info.module = OSType(module);
  info.iconKind = kind;
  info.buttonCount = buttons;
  info.defaultButton = 1;
  info.errorNumber = errorNumber;
  return DoErrorMessageDlg(&info) == 1;
}

// Tries the UI strings first, then a string list whose ID and entry are worked out from the
// number, then a plain text with the number itself, so text is filled in each case and the result
// is 1.
SInt16 GetErrorMessageString(SInt16 errorNumber, Str255 text) {
  SInt16 length = 0;
  const unsigned char* own = UISM_GetErrorString(errorNumber, 0, &length, nullptr);
  if (own && length > 0) {
    CopyPString(text, own);
    return 1;
  }
  // Error -5 has -m / 100 == 0, so m becomes -705: list 700, entry 6. Error -1005 gives 10, so m
  // becomes -16405: list 16400, entry 6. Error -2345 is left alone and reads entry 46 of list
  // 2300.
  SInt32 m = errorNumber;
  if (-m / 100 == 10) m -= 15400;
  if (-m / 100 == 0) m -= 700;
  const SInt32 k = -m;
  const SInt32 list = k - k % 100, entry = k % 100 + 1;
  text[0] = 0;
  // A number such as 150 gives k = -150, list -100 and entry -49, so no list is read. The length
  // was set to 0 above, so that case reaches the fallback below.
  if (entry > 0 && list >= -32768 && list <= 32767) GetIndString(text, SInt16(list), SInt16(entry));
  if (text[0] == 0) {
    char formatted[32];
    const int n = std::snprintf(formatted, sizeof formatted, "Error code = %d", int(errorNumber));
    SetPString(text, reinterpret_cast<const unsigned char*>(formatted), size_t(n));
  }
  return 1;
}

// Recognises the fallback by its opening words, which must stay the same as in the format string
// of GetErrorMessageString; the caller then gets an empty string.
std::string ErrorMessageLine(SInt16 errorNumber) {
  Str255 text{};
  GetErrorMessageString(errorNumber, text);
  // Without a text of its own the error has only its bare number.
  if (Text(text).rfind("Error code = ", 0) == 0) return std::string();
  return MessageLine(text);
}

std::string MessageLine(ConstStr255Param message) {
  Str255 heading, body;
  return ErrGetStyleMessages(message, heading, body) ? Text(heading) + " " + Text(body) : Text(message);
}

void SetErrorMessageDlgFeature(SInt32 word) { gFeature = word; }
SInt32 GetErrorMessageDlgFeature() { return gFeature; }

// Returns false and leaves heading and body untouched when there is no "++"; of several pairs the
// last one counts. For "Ab++Cde" the length is 7 and split is 3, so the heading takes 2 characters
// and the body the 3 from position 5. A pair at the start gives an empty heading, one at the end
// an empty body.
Boolean ErrGetStyleMessages(ConstStr255Param message, StringPtr heading, StringPtr body) {
  Str255 source;
  // The split works on a copy, so heading or body may be the same buffer as message.
  CopyPString(source, message);
  const size_t length = source[0];
  size_t split = 0;
  // Positions 1 to length - 1 only: the pair must lie inside the text.
  for (size_t i = 1; i < length; ++i) {
    if (source[i] == '+' && source[i + 1] == '+') split = i;
  }
  if (!split) return false;
  SetPString(heading, source + 1, split - 1);
  SetPString(body, source + split + 2, length - split - 1);
  return true;
}
