// The preferences dialog's edits of the list of up to ten applications that
// can receive the written files (rows are the entries in use, in order) and
// its OK: the first entry becomes the target application.
#pragma once

#include <quasset/HostPrefs.h>

// Stores the application at the first free entry; 0 (nothing added) when an
// entry in use has the same name (compared case-sensitively, whatever its
// folder), the list is full, or the file is no application.
SInt16 PrefAddApplication(QSSETHeader* record, const FSSpec* application);
// Removes the entry of row `row` (0-based); the later entries move up.
SInt16 PrefRemoveApplication(QSSETHeader* record, SInt16 row);
// Exchanges row `row` with the one above (up) or below; 0 at either end.
SInt16 PrefMoveApplication(QSSETHeader* record, SInt16 row, bool up);
// OK: the dialog's application at the top and the first entry as target.
void PrefAccept(QSSETHeader* record, const FSSpec& current);
// The rows in use.
SInt16 PrefRowCount(const QSSETHeader& record);
