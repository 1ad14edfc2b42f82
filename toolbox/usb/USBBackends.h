// SPDX-License-Identifier: GPL-3.0-or-later
// The backends the USB Manager builds itself from its setting.
#pragma once

#include <toolbox/USB.h>

std::shared_ptr<TBUSBBackend> TBUSBMakeLibusbBackend();
