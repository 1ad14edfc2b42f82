// SPDX-License-Identifier: GPL-3.0-or-later
// Sound: the system beep and sound files played to their end.
//
// Where a sound goes follows the display (Display.h). Headless (and so in
// every test-driver session) nothing is played: each beep and each sound is
// recorded as an effect for tests (UITestDriver.h: kTBEffectBeep with the
// duration in ticks, kTBEffectSound with the file's name). On the desktop a
// sound file is played through libcanberra, the desktop's event-sound
// service; the system sounds folder (Folders.h, kSystemSoundsFolderType in
// the system domain) is then the freedesktop sound theme's.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

void SysBeep(SInt16 duration);

// Plays a sound file and returns when it has finished. The calling thread
// waits yielding (Threads.h), so the cooperative threads keep running while
// the sound plays. noErr; paramErr for a null spec; fnfErr when the file is
// missing or is not a file; on the desktop noHardwareErr when no sound
// service or device answers, badFileFormat when the file is not a sound the
// service can play, ioErr for its other failures.
OSErr TBPlaySoundFile(const FSSpec* file);

// Where sounds go instead of the display's choice, for tests that stand in
// for a sound service (null: the display's choice again). start begins
// playing the file at path (UTF-8) and returns at once; a result other than
// noErr means nothing plays. playing is asked, on the waiting thread, until
// it answers false; then finished gives the sound's own result.
struct TBSoundOutput {
  OSErr (*start)(const char* path, void* refCon);
  bool (*playing)(void* refCon);
  OSErr (*finished)(void* refCon);
  void* refCon;
};
void TBSetSoundOutput(const TBSoundOutput* output);
