// SPDX-License-Identifier: GPL-3.0-or-later
// Companion files of a job's settings file, shared by the job-file manager
// and its housekeeping.
#pragma once

#include <toolbox/Files.h>

// The UI string of the overview image's name, 188 to 190 by material.
enum : SInt16 { kUIStrOverviewImage = 188 };

// The FSSpec of the settings file's image file in the same folder: 0 when
// it exists, fnfErr when not, bdNamErr for a name that cannot be a file.
OSErr JobImageSpec(const FSSpec& settingsFile, FSSpec* image);
// Deletes an image file and then its tag-window file (when it has one).
OSErr DeleteImageWithTag(const FSSpec& image);
