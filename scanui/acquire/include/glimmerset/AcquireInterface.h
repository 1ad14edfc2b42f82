// SPDX-License-Identifier: GPL-3.0-or-later
// What the windows and their threads ask of the acquire interface: the
// progress bars (the current scan's, and the one the preview threads
// register), the framework's resource file, whether the host allows the
// splash, the event pacing and the running mode.
#pragma once

#include <glimmerset/UIRegistry.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

class ProgBase;

// The bar of the job being scanned; null between scans.
ProgBase* AIMGetProgBarRef();

// The resource file that was current when the host last called (-1 while
// the framework's resource files are closed), and its FSSpec: -1 for a
// null argument, else the file system's result (rfNumErr while closed).
SInt16 AIMGetPIResFileRef();
OSErr AIMGetGsetxFSSpec(FSSpec* spec);
// Non-zero unless the host turned the splash and the residual-job search off.
SInt16 AIMGetEXTShowAboutBox();
// Ticks the event loop sleeps while the framework is in front.
SInt32 AIMGetForegroundSleepTime();

SInt16 AIMGetRunningMode();
// Sets the mode here and in the window layer's registry; 1.
SInt16 AIMSetRunningMode(SInt16 mode);
