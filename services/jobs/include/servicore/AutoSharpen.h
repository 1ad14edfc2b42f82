// SPDX-License-Identifier: GPL-3.0-or-later
// Automatic sharpening of new jobs: the sharpening filter plug-in named in
// the job's filter FSSpec and a 76-byte block in external block 0
// holding the level (1-4) and the sharpen setting file of the model and
// material ("FTM%04X" + r/p/n, else "FTMGen" + r/p/n). The default level of
// a model comes from 'AsEd' resources of "FTMASEDef" + r/p/n. Materials are
// the UIPB's (0 reflective, 1 positive, 2 negative film).
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

inline constexpr char kSharpenFilterName[] = "UnsharpMask.imagefilter";
inline constexpr Size kSharpenBlockSize = 76;
enum : Size { kSharpenLevel = 46, kSharpenFile = 47 };

SInt16 UF_GetASEDefaultAutoLevel(SInt16 model, SInt16 material);
SInt16 UF_SetASESettings2Job(UISB* settings, UIPB* parameters, SInt16 level);
SInt16 UF_SetASESettings2Job(UISB* settings, SInt16 model, SInt16 material, SInt16 level);
SInt16 UF_GetASEAutoLevelFlag(const UISB* settings);
SInt16 UF_SetASEAutoLevelFlag(UISB* settings, SInt16 value);
SInt16 UF_ClearASEAutoLevelFlag(UISB* settings);
SInt16 UF_SetASESettingFile2Job(UISB* settings, UIPB* parameters);
// name: at least 24 bytes, zero-terminated.
SInt16 UF_IsASESettingFileAvailable(char* name, SInt16 model, SInt16 material);
SInt16 UF_GetASESettingFilename(char* name, SInt16 model, SInt16 material);
SInt16 UF_GetASEGenericSettingFilename(char* name, SInt16 material);
