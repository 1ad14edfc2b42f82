// SPDX-License-Identifier: GPL-3.0-or-later
// The option flags of the profile open dialog.
#pragma once

#include <toolbox/Navigation.h>

// The defaults with every file offered in the Show pop-up and no
// translation, without previews or several files.
NavDialogOptionFlags NavProfileDialogFlags(NavDialogOptionFlags defaults);
