// SPDX-License-Identifier: GPL-3.0-or-later
// The engine-information request for one listed scanner: its SCSI
// identifier as occupied bitmap and its location and identifier as the
// wanted device.
#pragma once

#include <servicore/ScannerList.h>

// The engine's status; the answer in *info.
SInt16 AskEngineAboutEntry(const SEM2_SCANNER& entry, SEM2_SEJumboInfo* info);
