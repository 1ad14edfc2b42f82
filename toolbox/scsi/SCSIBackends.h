// SPDX-License-Identifier: GPL-3.0-or-later
// The backend the SCSI Manager builds itself.
#pragma once

#include <toolbox/SCSI.h>

// Devices of the Linux SCSI generic driver.
std::shared_ptr<TBSCSIBackend> TBSCSIMakeGenericBackend();
