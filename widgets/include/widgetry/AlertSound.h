// SPDX-License-Identifier: GPL-3.0-or-later
// Alert sounds: the sound files of the system's sounds folder, offered by
// the preferences dialog and played when a prescan has finished. The list
// is made when the object is made; whoever takes it with getQAlertList owns
// it (the object never frees it).
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

// One sound of the list.
struct QAlertEntry {
  Str255 name;    // the readable name shown in menus (QAlertDisplayName)
  FSSpec file;
  SInt16 number;  // 0 for the first, in listing order; kept in the preferences
};

class QAlertSound {
 public:
  QAlertSound();
  ~QAlertSound();  // does not free the list
  QAlertSound(const QAlertSound&) = delete;
  QAlertSound& operator=(const QAlertSound&) = delete;

  // The number of entries and the list (a handle of QAlertEntry), where the
  // pointers are given (either may be null). The list is null when the
  // folder holds no file or is missing.
  virtual void getQAlertList(short* count, char*** list);
  // Plays entry number (beyond the last: the last; negative: the first) and
  // returns when it has finished; the cooperative threads run meanwhile.
  // noErr, fnfErr for an empty list, else the error of playing the file
  // (Sound.h).
  virtual OSErr playQAlert(short number);

 private:
  char** list_ = nullptr;
  SInt16 count_ = 0;
};

// The name a sound file is shown by: its name without the extension (the
// characters from the last dot on, when that dot is neither the first nor
// the last character), hyphens and underscores as spaces and each word
// capitalised ("alarm-clock-elapsed.oga" is "Alarm Clock Elapsed"). The
// list keeps the file and its number; only what is shown changes.
void QAlertDisplayName(ConstStr255Param fileName, Str255 displayName);
