// SPDX-License-Identifier: GPL-3.0-or-later
// The modes of the preview window's status area, which turns into a
// progress area while an overview or a prescan runs; the progress objects
// of the scan-job window set them too.
#pragma once

#include <toolbox/MacTypes.h>

enum : SInt16 { kPWStatusIdle = 1, kPWStatusOverview = 2, kPWStatusPrescan = 3, kPWStatusProgress = 4 };
