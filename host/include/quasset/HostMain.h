// SPDX-License-Identifier: GPL-3.0-or-later
// The host's main loop: it drives the framework's acquire entry through one
// acquisition after another as an editing host would, writes every image
// that arrives band by band through the export module of the chosen format
// while the thumbnail collector samples the same bands, stores each file's
// thumbnail in the user's thumbnail cache, and hands the written files, ten
// at a time or at the end of each acquisition, to the application the user
// chose (once confirmed in the run).
#pragma once

#include <quasset/ExportFront.h>
#include <quasset/Failures.h>
#include <quasset/HostPrefs.h>

#include <glimmerset/AcquireEntry.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>

#include <string>
#include <vector>

using AcquireEntryProc = void (*)(short selector, AcquireRecord* record, long* data, short* result);

// The run: 0 after a normal end, 1 when it ended on a failure it said (a
// start that failed, the windows that could not come back after a scan),
// or the error of setting up the export modules. `entry` is the
// framework's ScannerServiceEntry, or a test's.
int QuassetMain(AcquireEntryProc entry);

// What is said of a scan whose files are whole and whose closing commands
// found the scanner still busy and did not wait for it (a few seconds at
// most: kSEWindDownTicks).
std::string QuassetKeptPastBusyScanner();

// What a run with the windows says as it ends without asking: a signal
// ended it as Quit does, or (signal 0) the display went away. The
// settings and the scan jobs are each said saved only when they are
// (QuassetSettingsSaved, the framework's last store of the jobs); a
// failure to save them was said as it came.
std::string QuassetWindowsEnded(int signal);

// What the last run did: the files it wrote whole (its last failure:
// QuassetLastFailure), and of those, the files a signal kept from being
// handed to the receiving application (0 when none was to be sent).
SInt32 QuassetFilesWritten();
SInt32 QuassetFilesNotHandedOver();
// The paths of the files it wrote whole, in the order written.
const std::vector<std::string>& QuassetPathsWritten();

// A signal asks the run to stop: the image being written is given up (its
// temporary removed), the framework's scan ended and the run left. Safe in a
// signal handler. QuassetStopSignal gives the signal, 0 while none came.
void QuassetStopOnSignal(int signal);
int QuassetStopSignal();
// With windows a signal also ends the run as Quit does (a running scan
// stopped without asking, what the person keeps saved): the signal's note is
// taken from the handler by a thread that has the toolbox quit without
// asking (a dialog or alert open closed first), which the windows' wait
// takes at once. Called once, before the handlers are set.
void QuassetQuitOnSignals();

// The hand-over of written files to the target application has been
// confirmed for this run already (the program's arguments can say so).
void SetTargetConfirmed(bool confirmed);

SInt16 InitStuff(AcquireRecord* record);
SInt16 StartScanCallBackProc(Handle jobList, AcquireEventProc eventProc);
void GetNExtEventCallBackProc(SInt16 mask, EventRecord* event, SInt32 sleep, void* mouseRgn,
                              AcquireEventProc eventProc);
// The host's menus, about box and commands.
constexpr SInt16 kQuassetMenuBar = 24300;
constexpr SInt16 kAppMenu = 24301, kFileMenu = 24302, kEditMenu = 24303;
constexpr MenuItemIndex kAboutItem = 1, kPreferencesItem = 3, kQuitItem = 5, kApplicationsItem = 8;
constexpr SInt16 kAboutDialog = 24202;
constexpr DialogItemIndex kAboutVersionItem = 3;
// Command-Q as the framework's event loop knows it: key code 0x0C, 'Q'.
constexpr unsigned long kQuitKeyMessage = 0x0C51;

// Sets up the menu bar (the argument is not used).
void InitQuassetMenus(SInt16);
// Carries out a menu choice (menu << 16 | item): About and the preferences
// dialog; removes the menu highlight; 0.
SInt16 DoMenuSelect(long menuChoice, AcquireEventProc eventProc);
// The about box until OK; -1 when it cannot be made, else 0.
SInt16 DoAbout();
Boolean AboutDialogFilter(DialogRef dialog, EventRecord* event, DialogItemIndex* itemHit);
// The preferences dialog on the host's record, taken over when accepted
// (saved at the next numbered file or at the end of the run); 1.
SInt16 DoPreferenceDialog(long);
// The command-process handler of the application: 'pref' and 'quit'.
OSStatus QSSET_AppEventHandler(EventHandlerCallRef call, EventRef event, void* data);

SInt16 CheckReturnedScanJobList(Handle jobList, OSType fileType, const IEFM_ShowUI* formats);
SInt16 IsJobImageTypeSupported(SInt16 imageType, SInt16 bitDepth, UInt32 modeBits);

// The format list of the running host (null outside QuassetMain).
const IEFM_ShowUI* HostFormatList();
