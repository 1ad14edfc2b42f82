// SPDX-License-Identifier: GPL-3.0-or-later
// The tag windows of one owner window (the preview): numbered floating
// readouts pinned to pixels of its image, kept in ascending order of tag
// number, saved beside the preview image in a side file. The list
// reference is the long value handed out by T3_TAGW_NewTagWindowList; every
// operation refuses a null or foreign reference with the result given.
#pragma once

#include <pixelmill/LPointType.h>

#include <toolbox/Events.h>
#include <toolbox/Files.h>
#include <toolbox/Windows.h>

SInt16 T3_TAGW_Init(long* ref);
SInt16 T3_TAGW_Term();

// An empty, clean list; 0 when memory runs out.
long T3_TAGW_NewTagWindowList(WindowRef owner, long ref);
// A list holding the image's stored tags; 0 when reading failed.
long T3_TAGW_NewTagWindowListFromFile(WindowRef owner, long ref, const FSSpec* image);
void T3_TAGW_DisposeTagWindowList(long list);
// Creates the tags stored beside the image and leaves the list clean: 0, or
// -1 for a bad list or no memory.
SInt16 T3_TAGW_ReadAllTagWindowsFromFile(long list, const FSSpec* image);
// Stores every tag beside the image when the list is dirty (it stays
// dirty): 0, -1 for a bad list, or the File Manager's code.
SInt16 T3_TAGW_WriteAllTagWindowsToFile(long list, const FSSpec* image);
SInt16 T3_TAGW_IsTagWindowListDirty(long list);
SInt16 T3_TAGW_MarkTagWindowListDirty(long list);

// A tag at the pixel with its window at the global point (number 0: the
// lowest free number); its window, or null.
WindowRef T3_TAGW_NewTagWindow(long list, const Point* where, const LPoint* pixel, SInt16 number);
SInt16 T3_TAGW_RenumberAllTagWindows(long list);
SInt16 T3_TAGW_NumTagWindows(long list);
SInt16 T3_TAGW_IsTagWindow(long list, WindowRef window);
// The tag number of a tag window (0 when it is none).
SInt16 T3_TAGW_TagNumber(long list, WindowRef window);
SInt16 T3_TAGW_HandleIdle(long list);
SInt16 T3_TAGW_HandleEventTagWindow(long list, WindowRef window, EventRecord* event);
SInt16 T3_TAGW_GetTagWindowPixelLocation(long list, WindowRef window, LPoint* pixel);
SInt16 T3_TAGW_SetTagWindowPixelLocation(long list, WindowRef window, const LPoint* pixel);
SInt16 T3_TAGW_GetAllTagWindowPixelLocations(long list, LPoint* pixels);
SInt16 T3_TAGW_SetAllTagWindowPixelLocations(long list, const LPoint* pixels);

// One tag window (found by its window: 1 when found) or all of them (1 for
// a valid non-empty list).
SInt16 T3_TAGW_ShowTagWindow(long list, WindowRef window);
SInt16 T3_TAGW_ShowAllTagWindows(long list);
SInt16 T3_TAGW_HideTagWindow(long list, WindowRef window);
SInt16 T3_TAGW_HideAllTagWindows(long list);
SInt16 T3_TAGW_ShowTagWindowIndicator(long list, WindowRef window);
SInt16 T3_TAGW_ShowAllTagWindowIndicators(long list);
SInt16 T3_TAGW_HideTagWindowIndicator(long list, WindowRef window);
SInt16 T3_TAGW_HideAllTagWindowIndicators(long list);
SInt16 T3_TAGW_UpdateValuesTagWindow(long list, WindowRef window);
SInt16 T3_TAGW_UpdateValuesAllTagWindows(long list);
SInt16 T3_TAGW_DrawTagWindow(long list, WindowRef window);
SInt16 T3_TAGW_DrawAllTagWindows(long list);
SInt16 T3_TAGW_DrawTagWindowIndicator(long list, WindowRef window);
SInt16 T3_TAGW_DrawAllTagWindowIndicators(long list);
SInt16 T3_TAGW_UpdateTagWindow(long list, WindowRef window);
// Neither touches the dirty flag; the "all" form returns 1.
SInt16 T3_TAGW_DisposeTagWindow(long list, WindowRef window);
SInt16 T3_TAGW_DisposeAllTagWindows(long list);

// The readout switched between RGB and LCH: every tag window of the
// preview takes new values and the information window is told.
void HandleChangeToColorPickerDisplay();
// Resets the parts of the current job chosen by flags to their defaults
// and tells the windows.
void HandleResetRequest(long flags);
