// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's preference file: the configuration record, white and dark
// shading data and shading dates per lens type, and one raw shading block in
// a companion file (the data fork of the original layout, which a
// one-fork file system cannot keep beside the resources). It lives at Preferences/<folder>/<file>, the names coming
// from the bundle's STR# 16003; the raw block is <file>.data beside it.
#pragma once

#include <toolbox/MacTypes.h>

OSErr OpenPreferenceFile(SInt16* refNum);
void ClosePreferenceFile(SInt16 refNum);
OSErr LoadConfigRecord(SInt16 refNum, Handle* handle);
void SaveConfigRecord(SInt16 refNum, Handle handle);
void GetSEConfig();
void SavePreferences();
// Saves answer 1, or 0 when the file cannot be opened or written.
// Without a lens argument the data is that of lens type 1.
SInt16 SaveWhiteShaddingData(const void* data, long size, SInt16 lens = 1);
SInt16 SaveDarkShaddingData(const void* data, long size, SInt16 lens = 1);
SInt16 LoadWhiteShaddingData(void* data, long size, SInt16 lens);
SInt16 LoadDarkShaddingData(void* data, long size, SInt16 lens);
SInt16 SaveDateOfShading(const void* date, long size, SInt16 lens);
SInt16 LoadDateOfShading(void* date, long size, SInt16 lens);
SInt16 SaveShaddingData(const void* data, long size);
SInt16 LoadShaddingData(void* data, long size);
// True when the last OpenPreferenceFile created the file.
bool PreferenceFileWasCreated();
