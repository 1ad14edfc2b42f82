// SPDX-License-Identifier: GPL-3.0-or-later
// Helpers the colour-profile managers share: profile files resolved and
// compared, names looked up in the system profiles folder, handle IDs made
// positive for 32-bit references, and short Pascal-string building.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <string>

namespace profilefiles {

// True when the FSSpec names an existing file; its resolved form
// goes to `out` (which may be the input).
bool Resolve(const FSSpec* spec, FSSpec* out);
// Both resolve to existing files of the same volume, directory and
// case-folded name.
bool SameFile(const FSSpec* a, const FSSpec* b);
// The file `name` in the system profiles folder, when it exists.
bool FindInProfilesFolder(ConstStr255Param name, FSSpec* out);
// The system's default display profile's file.
bool DefaultDisplayProfile(FSSpec* out);

// A handle as a positive 32-bit reference (its ID without the top bit), and
// back (null unless a live handle has that reference).
SInt32 HandleRef(Handle h);
Handle RefHandle(SInt32 ref);

// Writes text as a length-prefixed string (cut to 255 bytes).
void SetPString(unsigned char* out, const std::string& text);

}  // namespace profilefiles
