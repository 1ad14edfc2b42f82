// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration-age reminder: when the calibration program's log for the
// current model and material (or the user's last postponement) is older
// than the chosen interval, an alert offers to calibrate now or later and
// to choose the next interval. The answer is kept per model in a small
// preference file and mirrored in the parameter block.
#pragma once

#include <servicore/StoredRecord.h>
#include <servicore/UIPB.h>
#include <servicore/UISB.h>

// The 16-byte record, also the whole preference file: s32 alert state
// (1 answered), s8 interval in days (255 never), 3 spare, u32 reflective
// and u32 film postponement times (seconds).
struct QVRCalibrationAlertPref : StoredRecord<16> {};
namespace calpref {
enum : std::size_t { kState = 0, kInterval = 4, kSkipReflective = 8, kSkipFilm = 12 };
}

// 0 the model takes no part, 1 no reminder due or the alert was answered.
// Calibrate Now calibrates the scanner in place (the scanner control
// dialog's calibration) and is offered only when the scanner can; no
// program is started, so kWMCalibrationStartedErr (the caller's end of the
// run) never comes.
SInt16 T3_showCalibrationAlert(UIPB* uipb, UISB* uisb);
SInt16 CheckCalibrationAlert(SInt16 model);
// 1 when no reminder is due, 0 when it is.
SInt16 checkQVRLogFile(const QVRCalibrationAlertPref* pref);
SInt16 checkQVRLogFile(const UIPB* uipb, const UISB* uisb);
// Whether an age (seconds) exceeds an interval of days: the age as a date
// from 1904-01-01 is due when it reaches a month or more days than the
// interval. A negative age (a time in the future) counts as 0.
bool CalibrationAgeIsDue(SInt64 ageSeconds, SInt16 intervalDays);
OSErr LoadCalibrationDiaolgPref(QVRCalibrationAlertPref* pref);
OSErr SaveCalibrationDiaolgPref(const QVRCalibrationAlertPref* pref);
