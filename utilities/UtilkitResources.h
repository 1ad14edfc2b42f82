// SPDX-License-Identifier: GPL-3.0-or-later
// Resources that Utilkit's display functions read: from the open resource
// files when one of them has the resource, else from Utilkit's own resource
// file in the install prefix.
#pragma once

#include <toolbox/MacTypes.h>

namespace utilkit {

// Where Utilkit's own resource file lies below the install prefix.
inline constexpr char kUtilkitResourceFile[] = "Utilkit.rsrc";

// The resource, or null when neither place has it. The current resource
// file stays current. Free it with ReleaseUtilkitResource.
Handle GetUtilkitResource(ResType type, SInt16 id);
void ReleaseUtilkitResource(Handle resource);

}  // namespace utilkit
