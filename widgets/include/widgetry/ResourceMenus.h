// SPDX-License-Identifier: GPL-3.0-or-later
// Resource menus: a menu kept in step with a writable resource file. Every
// item of a section of the menu is mirrored by one resource of the caller's
// type, named exactly like the item (at most 31 characters, a limit the
// callers keep); the manager never looks inside the data. Resource IDs stay
// at 100 or above and a fresh numbering spaces them 50 apart around 16000.
//
// The file is opened read-write by each operation and closed again (which
// writes it: to a temporary beside it, renamed over it), or kept open from
// NewRMMID to DisposeRMMID and updated after each operation. Every operation
// makes the file current and restores the current resource file afterwards.
//
// Results are noErr or the platform's error (memory, resource, file); -1 for
// a null or unknown identifier and the failures named below.
#pragma once

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>
#include <toolbox/Menus.h>

// Accepts (nonzero) or refuses a resource, given its loaded handle.
using RMMFilterProc = unsigned char (*)(char** resource, long data);
// Orders two resources by their handles: negative puts the second first.
using RMMCompareProc = short (*)(char** a, char** b, long data);

// Sort modes of the insert operations.
enum : short { kRMMSortByName = 0, kRMMSortByID = 1 };

// An identifier for the file and the menu (null: only the file is worked
// on); 0 when memory runs out. keepOpen opens the file at once; when it
// does not open the identifier is still made and each operation tries again.
long NewRMMID(FSSpec* file, OpaqueMenuRef* menu, short keepOpen);
// Closes a kept file (writing it) and frees the identifier; 0 is ignored.
void DisposeRMMID(long id);

// Inserts one item per resource of the type that the filter accepts (all
// without a filter) after item afterItem, sorted by name (case-insensitive)
// or by ID, and stores the number inserted in *count.
OSErr RMMInsertAllItemsFromFileToMenu(long id, unsigned long type, short afterItem, short* count, short sortMode,
                                      RMMFilterProc filter, long data);
// Deletes items lastItem (at most the last item) down to firstItem, then
// inserts the file's items after firstItem - 1 as above.
OSErr RMMUpdateMenuContentsToMatchFile(long id, unsigned long type, short firstItem, short lastItem, short* count,
                                       short sortMode, RMMFilterProc filter, long data);
// Adds a resource holding a copy of the data, named `name`, under an ID
// between the resources of item and its neighbour, and a menu item showing
// the name literally: after item (after != 0) or in item's place, moving it
// down (after == 0). When no ID is free there, the type's resources are
// numbered afresh in their ID order first; -1 when that frees none. -1 for
// null data or length 0. Nothing is added on failure.
OSErr RMMInsertNewItemToMenuAndFile(long id, char* data, unsigned long length, unsigned long type,
                                    unsigned char* name, short item, short after);
// Removes the resource named like the item and the item. resNotFound (the
// item stays) when no resource has its name.
OSErr RMMRemoveItemFromFileAndMenu(long id, unsigned long type, short item);
// A copy, owned by the caller, of the resource named like the item; items 1
// to one below the number of items qualify (the last item is the menu's
// own). Null otherwise or when there is no such resource.
Handle RMMGetResourceItem(long id, unsigned long type, short item);
// Numbers all resources of the type afresh in the caller's order.
OSErr RMMSortResourceItems(long id, unsigned long type, RMMCompareProc compare, long data);
// Numbers all resources of the type afresh in their present ID order.
OSErr RMMRenumberResourceItems(long id, unsigned long type);
