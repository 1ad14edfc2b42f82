// SPDX-License-Identifier: GPL-3.0-or-later
// Icons of the framework's buttons: ".icns" files in the framework bundle's
// resource folder, registered with Icon Services under the framework's
// creator and a type of each icon's own, and shown on bevel buttons.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/IconServices.h>

constexpr OSType kFrameworkIconCreator = FourCC("zrQ5");

// Registers the file `fileName` of the bundle's resource folder under
// iconType; *out gets the caller's reference (null on failure). fnfErr
// without the folder or the file, else Icon Services' error
// (noSuchIconErr for a damaged file).
OSErr RegisterFrameworkIcon(const char* fileName, OSType iconType, IconRef* out);
// Releases *ref (then null) and unregisters iconType.
void UnregisterFrameworkIcon(OSType iconType, IconRef* ref);
// Puts the icon registered under iconType on a bevel button as its content
// (the button holds a reference of its own and redraws): noSuchIconErr
// when none is registered, errItemNotControl without a button.
OSErr SetBevelButtonIcon(ControlRef button, OSType iconType);
// The same with an icon the caller holds.
OSErr SetBevelButtonIconRef(ControlRef button, IconRef icon);
