// SPDX-License-Identifier: GPL-3.0-or-later
// What the waits share with the Help Manager: one look at the pointer on
// every turn of a wait, and a clean state for a test-driver session.
#pragma once

namespace hm {

// Arms the tag delay when the pointer came to rest on something with a tag,
// and hides the tag shown when the pointer left it, a button or key went
// down or its window went away.
void TrackPointer();
// No tag, nothing armed, the default delay, tags on.
void Reset();

}  // namespace hm
