// SPDX-License-Identifier: GPL-3.0-or-later
// The name dialog and indexed names: a small modal dialog that proposes a
// name, lets the caller's check adjust the proposal and refuse the answer,
// and the index arithmetic that keeps names unique in a menu.
#include <glimmerset/NameDialog.h>

#include "DialogSupport.h"

#include <glimmerset/HelpManager.h>

#include <servicore/FolderUtils.h>

#include <toolbox/Sound.h>

#include <algorithm>
#include <cstring>

// Asks the user for a name in a modal dialog, and reads, adds and raises the number at the end of
// a name. The dialog and its event handler share one state record, which also keeps a second
// dialog from opening while the first is up. The caller's check sees the proposal before the
// dialog shows it and the answer before it is accepted. The index functions need no dialog: they
// change a Pascal string in place, within a length that the caller gives.
QKvsaHelpMgr gNameDialogHelpMgr(nullptr, kHelpButtons);

namespace {
namespace namedialog {

constexpr SInt16 kNameDialog = 2100;
enum : SInt16 { kOK = 1, kCancel = 2, kNameField = 3, kPromptText = 4, kHelpButton = 5 };
constexpr SInt16 kHelpIndex = 0;
constexpr SInt16 kDefaultName = 48;
constexpr SInt16 kMaxIndexDigits = 3;

// The dialog's state while it is open; one name dialog at a time.
struct State {
  // Doubles as the mark that a dialog is open; resetting the record clears it.
  DialogRef dialog = nullptr;
  Str255 name{};
  SInt16 maxLength = 0;
  T3NUNameCheck check = nullptr;
  long parameter = 0;
  bool takeIt = false;
};
State gNameDialog;

bool IsDigit(unsigned char c) { return c >= '0' && c <= '9'; }

// The decimal digits of n (0 to 999) written without leading zeros.
SInt16 DigitsOf(SInt16 n, char* out) {
  const int written = std::snprintf(out, 8, "%d", int(n));
  return SInt16(std::max(written, 0));
}

// Shortens the name, not the number, when both do not fit. With a limit of 10, "Settings" and 12
// need 8 + 3 = 11 characters, so the name is cut to "Setting" and the result is "Setting 12".
void AppendIndex(unsigned char* name, SInt16 maxLength, SInt16 n, bool withSpace) {
  char digits[8];
  const SInt16 count = DigitsOf(n, digits);
  const SInt16 extra = SInt16(count + (withSpace ? 1 : 0));
  if (name[0] + extra > maxLength) name[0] = UInt8(std::max(0, maxLength - extra));
  if (withSpace) name[++name[0]] = ' ';
  std::memcpy(name + name[0] + 1, digits, std::size_t(count));
  name[0] = UInt8(name[0] + count);
}

Handle ItemHandle(DialogRef dialog, SInt16 item) {
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect box{};
  GetDialogItem(dialog, item, &type, &handle, &box);
  return handle;
}

OSStatus NewSettingsMenusDlg_EventHandler(EventHandlerCallRef, EventRef event, void*) {
  State& s = gNameDialog;
  s.takeIt = false;
  switch (CommandOf(event)) {
    case kOK: {
      GetDialogItemText(ItemHandle(s.dialog, kNameField), s.name);
      // The length must stay below maxLength, so a limit of 32 admits 31 characters. The check
      // runs only on a name that passed the length tests, and a result other than 0 refuses it.
      if (s.name[0] == 0 || s.name[0] >= s.maxLength || (s.check && s.check(s.name, s.parameter, 0) != 0)) {
        SysBeep(10);
        // The modal loop is not ended here, so the dialog stays open and the user can correct the
        // name.
        return noErr;
      }
      s.takeIt = true;
      QuitAppModalLoopForWindow(GetDialogWindow(s.dialog));
      return noErr;
    }
    case kCancel:
      // takeIt is still false from the top of the handler, so the caller's name will be left as it
      // was.
      QuitAppModalLoopForWindow(GetDialogWindow(s.dialog));
      return noErr;
    case kHelpButton:
      gNameDialogHelpMgr.doBtnHelp(kHelpIndex, 0);
      return noErr;
    default:
      return eventNotHandledErr;
  }
}

}  // namespace namedialog
}  // namespace

SInt16 T3NUGetNameDialog(unsigned char* name, SInt16 maxLength, T3NUNameCheck check, long parameter,
                         SInt16 promptString) {
  using namespace namedialog;
  if (!name || gNameDialog.dialog) return 0;
  GrafPtr savedPort = nullptr;
  GetPort(&savedPort);
  DialogRef dialog = NewFrameworkDialog(kNameDialog);
  if (!dialog) return 0;
  gNameDialog = State{};
  gNameDialog.dialog = dialog;
  // The limit is kept within what the length byte of a Pascal string can express.
  gNameDialog.maxLength = std::clamp<SInt16>(maxLength, 0, 255);
  gNameDialog.check = check;
  gNameDialog.parameter = parameter;
  SetPortWindowPort(GetDialogWindow(dialog));
  SetDialogDefaultItem(dialog, kOK);
  SetDialogCancelItem(dialog, kCancel);

  Str255 proposal{};
  if (name[0] != 0) {
    std::memcpy(proposal, name, std::size_t(name[0]) + 1);
  } else {
    SInt16 length = 0, found = 0;
    const unsigned char* text = GetUIString(kDefaultName, 0, &length, &found);
    std::memcpy(proposal, text, std::size_t(text[0]) + 1);
  }
  // A last argument of 1 marks the proposal, where the handler passes 0 for the answer. The result
  // is ignored here; what matters is what the check does to the text.
  if (check) check(proposal, parameter, 1);
  SetDialogItemText(ItemHandle(dialog, kNameField), proposal);
  SelectDialogItemText(dialog, kNameField, 0, 32767);
  if (promptString != 0) {
    SInt16 length = 0, found = 0;
    SetDialogItemText(ItemHandle(dialog, kPromptText), GetUIString(promptString, 0, &length, &found));
  }
  SetUpHelpButton(dialog, kHelpButton, gNameDialogHelpMgr, kHelpIndex);
  SetItemCommands(dialog, {kOK, kCancel, kHelpButton});
  RunDialogModally(dialog, NewSettingsMenusDlg_EventHandler, nullptr);
  DisposeDialog(dialog);
  gNameDialogHelpMgr.Term();
  SetPort(savedPort);
  const bool taken = gNameDialog.takeIt;
  // The answer must be copied out before the record is reset in the next line. After a cancel the
  // caller's buffer is not touched.
  if (taken) std::memcpy(name, gNameDialog.name, std::size_t(gNameDialog.name[0]) + 1);
  gNameDialog = State{};
  return taken ? 1 : 0;
}

// Returns the number of digits in the index, or 0 when the name has none. The digits need a space
// in front: "Scan 12" gives 2 with an index of 12. "Scan12" gives 0, although index is still set
// to 12, while "Scan 1234" gives 0 for both.
SInt16 T3NUIsIndexedName(const unsigned char* name, SInt16* index) {
  using namespace namedialog;
  if (index) *index = 0;
  if (!name) return 0;
  SInt16 first = name[0];
  while (first >= 1 && IsDigit(name[first])) --first;
  const SInt16 run = SInt16(name[0] - first);
  // Only a run the index arithmetic writes counts: one to three digits.
  if (run == 0 || run > kMaxIndexDigits) return 0;
  SInt16 value = 0;
  for (SInt16 i = SInt16(first + 1); i <= name[0]; ++i) value = SInt16(value * 10 + (name[i] - '0'));
  if (index) *index = value;
  return (first >= 1 && name[first] == ' ') ? run : 0;
}

SInt16 ValidateIndex(SInt16* index) {
  // A value outside 0 to 999 starts again at 1, so 1000 becomes 1; 0 is kept.
  if (index && (*index < 0 || *index > 999)) *index = 1;
  return 1;
}

// A name without an index gets the starting one, so "Scan" with 5 becomes "Scan 5". With an index
// and option bit 0 set, the present number is kept and written anew: "Scan 007" becomes "Scan 7".
// Otherwise the number goes up by one. The index reports the number used.
SInt16 T3NUIndexName(unsigned char* name, SInt16 maxLength, SInt16* index, SInt16 options) {
  using namespace namedialog;
  maxLength = std::clamp<SInt16>(maxLength, 0, 255);
  const SInt16 start = index ? *index : 1;
  SInt16 found = 0;
  const SInt16 digits = T3NUIsIndexedName(name, &found);
  if (digits == 0) {
    SInt16 n = start;
    ValidateIndex(&n);
    if (index) *index = n;
    AppendIndex(name, maxLength, n, true);
  } else if (index && (options & 0x1)) {
    name[0] = UInt8(name[0] - digits);  // the space stays
    ValidateIndex(&found);
    *index = found;
    char text[8];
    // This happens when the name was over the limit to begin with. With a limit of 6, "Scan 12"
    // becomes "Sca 12".
    if (name[0] + DigitsOf(found, text) > maxLength) {
      name[0] = UInt8(name[0] - 1);  // drop the space, shorten, put it back
      AppendIndex(name, maxLength, found, true);
    } else {
      AppendIndex(name, maxLength, found, false);
    }
  } else {
    T3NUIncrementIndexedName(name, maxLength);
    if (index) {
      *index = SInt16(found + 1);
      // Turns 1000 into 1, matching the wrap that the increment makes in the text.
      ValidateIndex(index);
    }
  }
  return 1;
}

SInt16 T3NUIncrementIndexedName(unsigned char* name, SInt16 maxLength) {
  using namespace namedialog;
  if (!name) return 1;
  maxLength = std::clamp<SInt16>(maxLength, 0, 255);
  SInt16 place = name[0];
  // Adds one as on paper, from the last digit leftwards: a 9 becomes 0 and carries on, and any
  // other digit goes up and ends the work.
  for (SInt16 places = 0; places < kMaxIndexDigits && place >= 1 && IsDigit(name[place]); ++places, --place) {
    if (name[place] != '9') {
      ++name[place];
      return 1;
    }
    name[place] = '0';
    if (places == kMaxIndexDigits - 1) {  // 999 wraps to 1
      name[place] = '1';
      name[0] = UInt8(place);
      return 1;
    }
  }
  // The carry reached a non-digit at `place` (0: before the first character).
  if (name[0] < maxLength - 1) {
    // Makes room for one more digit: "Scan 99" has become "Scan 00", the zeros move right and a 1
    // goes in front, giving "Scan 100".
    std::memmove(name + place + 2, name + place + 1, std::size_t(name[0] - place));
    name[place + 1] = '1';
    ++name[0];
  } else if (place >= 1) {
    // Without room to grow, the 1 replaces the character before the digits and a space the one
    // before that: with a limit of 7, "Scan 9" becomes "Sca 10".
    name[place] = '1';
    if (place >= 2) name[place - 1] = ' ';
  }
  return 1;
}
