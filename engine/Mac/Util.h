// SPDX-License-Identifier: GPL-3.0-or-later
// Plain routines of the engine: host-backed memory, waits that let the host
// run, small table and buffer routines, the shading-sample filters, and
// debugging hooks.
#pragma once

#include <devicecodes/DeviceResults.h>

#include <toolbox/MacTypes.h>

#include <cstdint>

// ---- Memory ---------------------------------------------------------------
// The host's memory when it offers a handle (locked; *handle set), else a
// zero-filled platform block (*handle 0). Null when neither can be had.
void* AllocateMemory(std::uintptr_t* handle, long size);
// Gives back what AllocateMemory gave; *address becomes null.
void FreeMemory(std::uintptr_t* handle, void** address);
// Tries *lines × record[2] bytes, dropping step lines after each failure;
// -109 when fewer than step lines are left, else 1.
SInt16 GetMaxImagePoolLines(long* lines, long step, void** address, std::uintptr_t* handle,
                            const std::int32_t* record);

// ---- Waiting --------------------------------------------------------------
// Waits ticks, yielding to the host when it has a yield callback; the final
// tick count goes to *finalTicks when given.
void ThreadDelay(UInt32 ticks, UInt32* finalTicks);
SInt16 ThreadDelay2(UInt32 ticks, UInt32* finalTicks, std::int32_t (*procedure)(std::int16_t, std::int32_t),
                    std::int32_t userWord);
UInt32 Sleep(UInt32 ticks);

// ---- Tables and buffers ---------------------------------------------------
void InitGammaTab(void* table, long entries, SInt16 width, long max);
SInt16 GetDepthMaxVal(UInt32 depth, UInt32* out);
SInt16 GetGammaEntry(UInt32 depth, UInt32* out);
SInt16 GetDepthMaxValfromDepthCap(UInt16 capability, UInt16* out);
long DivisRowBytes(long value, long unit);
void ClearBuffer(void* buffer, long n);
void FillPatern(void* buffer, long n);
void FillPaternFF(void* buffer, long n);
void MemCopy(void* destination, const void* source, long n);
void Block1MoveTemp(const void* source, void* destination, long n);
void ReverHiLoBytes(void* buffer, long bytes);
void ShiftMax(SInt16* values, long n);
void ShiftMin(SInt16* values, long n);
SInt16 StrCmp(const char* a, const char* b, long n);
long StrCmpLong(const char* a, const char* b, long n);
// 1 when the two ranges lie apart, else kMemOverlapErr.
SInt16 TestMemOverLap(const void* a, long lengthA, const void* b, long lengthB);
SInt16 IsMounted();

// ---- Shading-sample filters (16-bit samples) ------------------------------
UInt16 ARLSortShadingData(UInt16* samples, long n);
UInt16 CalculateMean(const UInt16* samples, long n, long m);

// ---- Interrupt records: two 16-bit words ----------------------------------
void EnableInterruptByCaller(SInt16* record);
void DisableInterruptByCaller(SInt16* record);
SInt16 GetWarningCodeFormInterruptInfo(long x);

// ---- Debugging hooks (silent in this port) --------------------------------
void DebugTem();
void DebugTempStr(const char* text);
void showme(long n);
void showRGBLinesNum(long r, long g, long b);
