// SPDX-License-Identifier: GPL-3.0-or-later
// What a run says of a failure, for the main loop and the save dialog
// alike: one line on standard error in words, and the run's last failure
// kept for its exit status.
#pragma once

#include <quasset/HostPrefs.h>

#include <toolbox/MacTypes.h>

#include <string>

// Says a failure on standard error, in words: what failed, the error's text
// when the framework has one, then its number; the line is returned (for an
// alert) and the failure kept as the run's last.
std::string QuassetFailure(const std::string& what, SInt16 code);
// Stores the settings (SaveQuassetPreference). A failure is said once a run,
// that the files written (when the run wrote any) are kept and the next run
// starts from the settings stored before, and not kept as the run's: the
// files are whole, and the exit status stays as they make it. The line said
// is returned (for an alert; empty when nothing was said).
std::string StoreQuassetSettings(QSSETHeader* record, bool filesWritten);
// Whether the settings stand as the run last stored them: false from a
// store that failed until one succeeds (true before the run stores any),
// and for a run that leaves its preferences file alone, unread.
bool QuassetSettingsSaved();
// What the framework's last store of the scan jobs could not write, in
// words (as the settings' failure: the next run starts from the jobs
// stored before), followed by the error's text and number; empty when it
// wrote them all, or was said already.
std::string QuassetJobsNotSaved();
// The run's last failure (0 for none), and its clearing as a run starts
// (the settings' failure is said again then too).
SInt16 QuassetLastFailure();
void ClearQuassetFailure();
