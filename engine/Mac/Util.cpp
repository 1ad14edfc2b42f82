// SPDX-License-Identifier: GPL-3.0-or-later
// Plain routines of the engine: host-backed memory, waits, tables, buffer
// helpers and the shading-sample filters.
#include "Util.h"

#include "BAS.h"

#include "CallBack.h"

#include <toolbox/Memory.h>
#include <toolbox/Time.h>

#include <algorithm>
#include <cstring>

// Supplies small shared services: memory from the host or the platform, timed waits, lookup
// tables, byte helpers and averages over shading samples. Memory is tracked by a handle and
// address pair. A nonzero handle marks host memory, which is unlocked and freed through it, and
// zero marks a platform block, so the pair AllocateMemory filled must reach FreeMemory unchanged.
// The waits compare tick counts by unsigned subtraction, which stays right when the counter wraps.
void* AllocateMemory(std::uintptr_t* handle, long size) {
  *handle = 0;
  AllocMem1(std::int32_t(size), handle);
  if (*handle) {
    void* p = LockMem1(*handle);
    if (!p) {
      // A handle that cannot be locked is given back and zeroed, and the caller gets null; the
      // platform block is not tried in that case.
      FreeMem1(*handle);
      *handle = 0;
    }
    return p;
  }
  return NewPtrClear(size);
}

void FreeMemory(std::uintptr_t* handle, void** address) {
  if (!*address) return;
  if (*handle) {
    UnLockMem1(*handle);
    FreeMem1(*handle);
    *handle = 0;
  } else {
    DisposePtr(static_cast<Ptr>(*address));
  }
  *address = nullptr;
}

SInt16 GetMaxImagePoolLines(long* lines, long step, void** address, std::uintptr_t* handle,
                            const std::int32_t* record) {
  // The count is lowered in place, so on success *lines tells how many lines the block holds: 100
  // lines with step 30 are tried as 100, 70 and 40.
  while (step < *lines) {
    *address = AllocateMemory(handle, *lines * record[2]);
    if (*address) break;
    *lines -= step;
  }
  return *lines < step ? SInt16(kSEErrNoMemory) : SInt16(1);
}

void ThreadDelay(UInt32 ticks, UInt32* finalTicks) {
  if (!HasYieldCallBack()) {
    Delay(ticks, finalTicks);
    return;
  }
  const UInt32 start = TickCount();
  UInt32 now = start;
  while (now - start < ticks) {
    YieldProc1();
    const UInt32 after = TickCount();
    // The host is yielded to once a tick: within one its progress has nothing
    // new to show, and spinning would keep a core busy while the scanner works.
    if (after == now)
      Delay(1, &now);
    else
      now = after;
  }
  if (finalTicks) *finalTicks = now;
}

SInt16 ThreadDelay2(UInt32 ticks, UInt32* finalTicks, std::int32_t (*procedure)(std::int16_t, std::int32_t),
                    std::int32_t userWord) {
  const UInt32 start = TickCount();
  UInt32 now = start;
  // The procedure runs at least once, even for zero ticks. Its answer 1 keeps the polling going,
  // kUserCancelled leaves at once without writing *finalTicks, and anything else hands over to
  // ThreadDelay, which waits the full ticks again from that moment.
  do {
    std::int32_t r = procedure(std::int16_t(userWord), 0);
    if (r == kUserCancelled) return kUserCancelled;
    if (r != 1) {
      ThreadDelay(ticks, finalTicks);
      return 1;
    }
    now = TickCount();
  } while (now - start < ticks);
  if (finalTicks) *finalTicks = now;
  return 1;
}

UInt32 Sleep(UInt32 ticks) {
  UInt32 final = 0;
  Delay(ticks, &final);
  return final;
}

void InitGammaTab(void* table, long entries, SInt16 width, long max) {
  for (long i = 0; i < entries; ++i) {
    // Scales the index to 0..max with a 64-bit product. With 4096 entries and max 255, 16
    // neighbouring entries share a value and entry 4095 gives 4095 * 256 / 4096 = 255.
    long v = long((std::int64_t(i) * (max + 1)) / entries);
    if (width == 2)
      static_cast<UInt16*>(table)[i] = UInt16(v);
    else
      static_cast<UInt8*>(table)[i] = UInt8(v);
  }
}

namespace {
int TrailingZeros(UInt32 v, int limit) {
  for (int n = 0; n < limit; ++n)
    if (v & (1u << n)) return n;
  return -1;
}
}  // namespace

SInt16 GetDepthMaxVal(UInt32 depth, UInt32* out) {
  // The lowest set bit decides, and depths below 128 count as 128: 8 becomes 128, bit 7, so the
  // maximum is 255, while 32768 is bit 15 and gives 65535. No set bit in 0..16 is an error.
  int n = TrailingZeros(std::max<UInt32>(depth, 128), 17);
  if (n < 0) return kSEErrBadValue;
  *out = (1u << (n + 1)) - 1;
  return 1;
}

// One entry per sample value: 256 for 8-bit samples, 65536 for 16-bit.
SInt16 GetGammaEntry(UInt32 depth, UInt32* out) {
  UInt32 max = 0;
  const SInt16 r = GetDepthMaxVal(depth, &max);
  if (r == 1) *out = max + 1;
  return r;
}

SInt16 GetDepthMaxValfromDepthCap(UInt16 capability, UInt16* out) {
  // Searches from the top, so the highest set bit wins: 0x8080 gives 0x8000.
  for (int n = 15; n >= 0; --n)
    if (capability & (1u << n)) {
      *out = UInt16(1u << n);
      return 1;
    }
  *out = 0;
  return 0;
}

long DivisRowBytes(long value, long unit) {
  if (unit <= 0 || value % unit == 0) return value;
  // Rounds up to the next multiple: 10 with unit 4 gives (2 + 1) * 4 = 12.
  return (value / unit + 1) * unit;
}

void ClearBuffer(void* buffer, long n) { std::memset(buffer, 0, size_t(n)); }
void FillPatern(void* buffer, long n) { std::memset(buffer, 0, size_t(n)); }
void FillPaternFF(void* buffer, long n) { std::memset(buffer, 0xFF, size_t(n)); }
void MemCopy(void* destination, const void* source, long n) { std::memmove(destination, source, size_t(n)); }
// Takes the source first, the reverse of MemCopy; both allow overlapping ranges.
void Block1MoveTemp(const void* source, void* destination, long n) { std::memmove(destination, source, size_t(n)); }

void ReverHiLoBytes(void* buffer, long bytes) {
  auto* b = static_cast<UInt8*>(buffer);
  for (long i = 0; i + 1 < bytes; i += 2) std::swap(b[i], b[i + 1]);
}

namespace {
// Removes the entry `pick` chooses, moving the later ones down; the last
// entry keeps its value.
template <class Pick>
void ShiftOut(SInt16* values, long n, Pick pick) {
  if (n <= 0) return;
  long at = 0;
  // The comparison is strict, so the first of equal extremes is removed: ShiftMax turns 3, 9, 5
  // into 3, 5, 5.
  for (long i = 1; i < n; ++i)
    if (pick(values[i], values[at])) at = i;
  for (long i = at; i + 1 < n; ++i) values[i] = values[i + 1];
}
}  // namespace

void ShiftMax(SInt16* values, long n) {
  ShiftOut(values, n, [](SInt16 a, SInt16 b) { return a > b; });
}
void ShiftMin(SInt16* values, long n) {
  ShiftOut(values, n, [](SInt16 a, SInt16 b) { return a < b; });
}

// Answers 1 for equal and 0 for different, unlike the C library's strcmp; a shared terminator ends
// the comparison early.
SInt16 StrCmp(const char* a, const char* b, long n) {
  for (long i = 0; i < n; ++i) {
    if (a[i] != b[i]) return 0;
    if (a[i] == 0) return 1;
  }
  return 1;
}

long StrCmpLong(const char* a, const char* b, long n) {
  for (long i = 0; i < n; ++i)
    if (a[i] != b[i]) return i;
  return 1;
}

SInt16 TestMemOverLap(const void* a, long lengthA, const void* b, long lengthB) {
  auto pa = reinterpret_cast<std::uintptr_t>(a), pb = reinterpret_cast<std::uintptr_t>(b);
  // Ranges that merely touch count as overlapping: 10 bytes at 100 and a block at 110 fail the
  // strict test.
  bool apart = pa <= pb ? pa + std::uintptr_t(lengthA) < pb : pb + std::uintptr_t(lengthB) < pa;
  return apart ? SInt16(1) : SInt16(kMemOverlapErr);
}

SInt16 IsMounted() { return 0; }

UInt16 ARLSortShadingData(UInt16* samples, long n) {
  if (n <= 0) return 0;
  std::sort(samples, samples + n);
  std::int64_t median = n % 2 ? samples[n / 2] : (std::int64_t(samples[n / 2 - 1]) + samples[n / 2]) / 2;
  // Averages the samples strictly within 5% of the median: 951 to 1049 for a median of 1000. A
  // median of 10 gives limits 9 and 10, which no sample fits, so the fallbacks below are needed.
  // The caller's array stays sorted.
  std::int64_t lo = median * 95 / 100, hi = median * 105 / 100, sum = 0, all = 0, count = 0;
  for (long i = 0; i < n; ++i) {
    all += samples[i];
    if (samples[i] > lo && samples[i] < hi) {
      sum += samples[i];
      ++count;
    }
  }
  if (count) return UInt16(sum / count);
  // Dropping the two extremes needs more than two samples.
  if (n <= 2) return UInt16(all / n);
  return UInt16((all - samples[0] - samples[n - 1]) / (n - 2));
}

UInt16 CalculateMean(const UInt16* samples, long n, long m) {
  // Picks the window around the middle: with n 10 and m 4 it averages entries 3 to 6.
  long first = std::max(0L, n / 2 - m / 2), last = std::min(n - 1, n / 2 + m / 2 - 1);
  if (m <= 0 || first > last) return 0;
  std::int64_t sum = 0;
  for (long i = first; i <= last; ++i) sum += samples[i];
  return UInt16(sum / m);
}

void EnableInterruptByCaller(SInt16* record) {
  record[0] = 1;
  record[1] = 1;
}
void DisableInterruptByCaller(SInt16* record) {
  record[0] = 0;
  record[1] = 1;
}
SInt16 GetWarningCodeFormInterruptInfo(long x) { return SInt16(x); }

void DebugTem() {}
void DebugTempStr(const char*) {}
void showme(long) {}
void showRGBLinesNum(long, long, long) {}
