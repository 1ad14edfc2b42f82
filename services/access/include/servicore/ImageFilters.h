// SPDX-License-Identifier: GPL-3.0-or-later
// The image-filter host: registers the ".imagefilter" bundles of "Support
// Bundles/Filters" in the maker's folder, keeps up to four of them loaded,
// and runs a filter over an image strip by strip through its entry.
//
// Results are 1 for success, a plug-in's own error, or 0 when there was
// nothing to do. The host keeps process-wide state without locks; callers
// run on cooperative threads.
#pragma once

#include <servicore/FilterRecord.h>

#include <toolbox/Files.h>
#include <toolbox/MacTypes.h>

#include <cstdint>

// A registered filter's identifier and a run, both opaque; 0 is none.
using FM2FilterID = std::uintptr_t;
using FM2Run = std::uintptr_t;

struct FM2FilterInfo {
  FSSpec file;
  char category[64];
  char name[64];
  SInt16 versionMajor;
  SInt16 versionMinor;
  SInt16 ownVendor;
  OSType vendor;
};

struct FMImageInfo {
  SInt16 bitsPerPixel;  // 8 to 48
  SInt16 pixelFormat;   // IMAGEBUF format code
  SInt32 inRowBytes;
  UInt8* inData;
  LONGRECT inArea;  // answered: the area the filter wants first
  SInt16 outBitsPerPixel;
  SInt16 outPixelFormat;
  SInt32 outRowBytes;
  UInt8* outData;
  LONGRECT outArea;  // answered: the area the filter produces first
  SInt32 width;
  SInt32 height;
  LONGRECT filterArea;  // all zero: the whole image
  SInt32 maxMemory;
  FilterAbortProc abortProc;
  FilterProgressProc progressProc;
  void* hostProc;
  void* processEvent;
  void* displayPixels;
};

SInt16 FM2_Init(long* ignored);
void FM2_Term();
SInt16 FM2_AddFiltersInDirectory(FSSpec* folder, SInt16 depth, SInt16 (*accept)(FSSpec*, long), long refCon,
                                 SInt16* countChange);
SInt16 FM2_AddFilter(FSSpec* file, SInt16 (*accept)(FSSpec*, long), long refCon, FM2FilterID* id);
FM2FilterID FM2_FindFilterID(FSSpec* file, const char* name, FSSpec* corrected);
SInt16 FM2_GetFilterInfo(FM2FilterID id, FM2FilterInfo* info);
SInt16 FM2_GetNumFilters();
FM2FilterID FM2_GetFirstFilter();
FM2FilterID FM2_GetNextFilter(FM2FilterID id, SInt16 steps);
// settings: a job's settings block (UISB); globals: only tested for presence.
SInt16 FM2_SetParameters(char* settings, char* globals);
FM2Run FM2_Start(FM2FilterID id, UInt32 ignored, Handle parameters, FMImageInfo* info, SInt16* result);
FM2Run FM2_Start(FSSpec* file, UInt32 ignored, Handle parameters, FMImageInfo* info, SInt16* result);
SInt16 FM2_Continue(FM2Run run, UInt8* inData, LONGRECT* inArea, UInt8* outData, LONGRECT* outArea);
SInt16 FM2_Finish(FM2Run run);
SInt16 FM2Abort();
void FM2Progress(SInt32 done, SInt32 total);
