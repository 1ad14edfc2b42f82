// SPDX-License-Identifier: GPL-3.0-or-later
// Error alerts: the one way the suite tells the user about an error.
// ErrorMessage beeps and shows alert 1200 with an icon picture and the
// text found for the error number, in an application-modal loop that ends
// with a button (or, without buttons, a click): Return presses the default
// button, Escape the second (the only one, when it shows one). Callers that need custom
// button titles, another default button or parameter texts build an
// ErrorDlgInfo themselves and call DoErrorMessageDlg. A process-wide
// feature word with kErrorAlertsSuppressed set suppresses every alert.
//
// Message texts: first item (-n) % 100 of list ((-n) / 100) x 100 + 1 of
// the framework's own resource file; then, through the open resource
// files, item (k % 100) + 1 of list k - k % 100 with k = -m, m being n
// lowered by 15400 when -n / 100 is 10 and by 700 when it is 0; last
// "Error code = %d". A "++" splits a text into a heading and a body.
//
// Headless, an answer waiting in the test driver (TBUITestAnswerAlert)
// ends the alert at once with that button, and every alert shown is
// recorded as a kTBEffectAlert effect (value 1200, text: heading and body
// on two lines, parameters put in). Main thread only.
#pragma once

#include <toolbox/MacTypes.h>

#include <string>

// The alert number of a step that lacks what it works on: the dialog it
// shows cannot be made, or it was given no settings or preferences block.
constexpr SInt16 kMissingPartErr = -1000;
// The alert number of a step that needs the scanner when none is open; the
// same number is the contexts' kLoadPrefNullErr, a result never shown.
constexpr SInt16 kNoScannerErr = -1008;

struct ErrorDlgInfo {
  OSType module;           // the reporting module; recorded, not shown
  SInt16 iconKind;         // 0: picture 1201, 2: 1202, others: 1203; 3 also titles the buttons
  SInt16 buttonCount;      // 0 or less: none; above 2: 2
  ConstStringPtr buttonTitles[3];  // the third is never shown
  SInt16 defaultButton;
  SInt16 errorNumber;
  ConstStringPtr paramTexts[4];    // ^0 to ^3
  SInt16 deactivateFloaters;
  SInt16 checkValue;       // recorded by ErrorCheckMessage
  SInt16* checkResult;     // recorded by ErrorCheckMessage, not written
};

enum : SInt32 {
  kErrorAlertsBatchMode = 1,   // stored for the acquisition control
  kErrorAlertsSuppressed = 2,
};

// Dialog 1200 and its items.
enum : SInt16 {
  kErrorAlertDialogID = 1200,
  kErrorAlertFirstButton = 1,
  kErrorAlertSecondButton = 2,
  kErrorAlertHeading = 4,
  kErrorAlertCheckBox = 5,
  kErrorAlertIcon = 6,
  kErrorAlertMessage = 7,
};
// The toolbox draws no pictures yet: the resource ID of the icon picture
// the alert shows is kept as a property of its window (an SInt16).
constexpr OSType kErrorAlertPropertyCreator = FourCC("Svcr");
constexpr OSType kErrorAlertIconProperty = FourCC("icon");

// True when the alert ended with the first button or alerts are
// suppressed; false otherwise, or when no request could be allocated.
Boolean ErrorMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, SInt16 deactivateFloaters);
// The alert about a value typed out of its field's range: the message's ^0
// is the field's name, ^1 and ^2 the ends of its range, ^3 what was typed.
// Floating windows are left as they are. As ErrorMessage answers.
Boolean RangeErrorMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, const std::string& field,
                          const std::string& low, const std::string& high, const std::string& typed);
Boolean ErrorCheckMessage(SInt32 module, SInt16 kind, SInt16 buttons, SInt16 errorNumber, SInt16 deactivateFloaters,
                          SInt16 check, SInt16* checkResult);
// 1 or 2 for the button that ended the alert; 0 when the dialog cannot be
// made or the alert has no buttons; 1 at once when alerts are suppressed.
SInt16 DoErrorMessageDlg(ErrorDlgInfo* info);
// Tells the user (alert errorNumber, ^0 the item that could not be found,
// ^1 the default that took its place) once a run for each such error and
// pair of names: every job or preference naming the item takes the same
// default.
void TellSubstitutionOnce(SInt32 module, SInt16 errorNumber, ConstStr255Param missing, ConstStr255Param substitute);
// The message of an error number, length-prefixed. 1.
SInt16 GetErrorMessageString(SInt16 errorNumber, Str255 text);
// A window that steps aside while an alert shows and comes back after it
// (the framework's start-up splash, which would stand behind the alert):
// `stepAside` answers whether it stepped aside. Null for none.
void SetErrorAlertStepAside(Boolean (*stepAside)(), void (*comeBack)());
void SetErrorMessageDlgFeature(SInt32 word);
SInt32 GetErrorMessageDlgFeature();
// The message of an error number as one line (for a terminal, or a line of
// a host's own), its heading and body joined by a space; empty when the
// error has no text of its own.
std::string ErrorMessageLine(SInt16 errorNumber);
// A message text as one line: its heading and body joined by a space.
std::string MessageLine(ConstStr255Param message);
// True when message holds "++": heading gets the text before the last one
// and body the text after it. heading may be message itself.
Boolean ErrGetStyleMessages(ConstStr255Param message, StringPtr heading, StringPtr body);
