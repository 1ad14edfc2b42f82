// SPDX-License-Identifier: GPL-3.0-or-later
// The framework's help: a help manager knows the help folder (the "Help"
// folder among the framework bundle's resources) and two lists of entries,
// button help (string list 23000, one entry per dialog help button) and
// menu help ('HlpM' 128 to 131, one per item of the Help menu). An entry
// names a page in the help folder, or, after a leading ':', an address.
// Pages and addresses open through the desktop's handler for addresses
// (xdg-open, or the program SUITE_HELP_HANDLER names), started with an
// argument vector; only http, https and file addresses are handed to it.
// Main thread only.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>

#include <string>

enum : SInt16 {
  kHelpFolderNotFoundErr = -23001,
  kHelpNoMemoryErr = -23002,
  kHelpNoKindErr = -23003,
  kHelpIndexErr = -23004,
  kHelpFileNotFoundErr = -23005,
  kHelpLaunchErr = -23006,
  // Availability answers.
  kHelpFileMissing = 35,
  kHelpIndexOutOfRange = 36,
};

// The constructor's flags.
enum : SInt16 { kHelpButtons = 1, kHelpMenus = 2 };

class QKvsaHelpMgr {
 public:
  // With a folder name the help folder is located at once.
  QKvsaHelpMgr(const unsigned char* folderName, SInt16 flags);
  ~QKvsaHelpMgr();
  QKvsaHelpMgr(const QKvsaHelpMgr&) = delete;
  QKvsaHelpMgr& operator=(const QKvsaHelpMgr&) = delete;

  // Locates the help folder and collects the entries from the current
  // resource chain: 0, or one of the errors above.
  SInt16 Init(const unsigned char* folderName);
  void Term();
  // A new pointer block of count x 32 bytes of menu titles, the caller's to
  // dispose of; 1, or kHelpNoMemoryErr.
  SInt16 GetMenuHelpInfo(SInt16* count, unsigned char (**titles)[32]);
  // Open entry `index` (from 0): 0 for a page, 1 for an address, or an
  // error (kHelpIndexErr, kHelpFileNotFoundErr, kHelpLaunchErr).
  SInt16 doMenuHelp(SInt16 index, UInt8 reportErrors);
  SInt16 doBtnHelp(SInt16 index, UInt8 reportErrors);
  // 0 when the entry can be opened, kHelpFileMissing, kHelpIndexOutOfRange.
  SInt16 isMenuHelpAvail(SInt16 index);
  SInt16 isBtnHelpAvail(SInt16 index);
  void ChangeHelpMenuItemListData() {}

 private:
  SInt16 Locate();
  // Entry `index` of a list of `count` blocks of `size` bytes, the target at
  // `offset`; null when the index is outside the list.
  const unsigned char* Target(Ptr list, SInt16 count, SInt16 index, Size size, Size offset) const;
  SInt16 Available(const unsigned char* target) const;
  SInt16 Open(const unsigned char* target);
  // The path of a page of the help folder; false when the name is not a
  // single file name or no such file exists.
  bool PagePath(const unsigned char* target, std::string* path) const;

  SInt16 menuCount_ = 0;
  Ptr menuHelp_ = nullptr;  // menuCount_ x 288: title (Str31), target (Str255)
  SInt16 buttonCount_ = 0;
  Ptr buttonHelp_ = nullptr;  // buttonCount_ x 256: target (Str255)
  SInt16 vRefNum_ = 0;
  SInt32 dirID_ = 0;  // 0: no help folder
  SInt16 flags_;
};

// The system's help icon on a help button; the platform's result.
OSStatus QKvsaHelpGetIcon(ControlRef* button);

// Hands an http, https or file address to the desktop's handler and waits
// for the handler to answer: noErr, paramErr for any other address,
// kLSApplicationNotFoundErr when the handler cannot be started,
// kLSUnknownErr when it reports a failure.
OSStatus OpenHelpAddress(const std::string& address);
