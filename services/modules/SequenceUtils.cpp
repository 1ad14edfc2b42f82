// SPDX-License-Identifier: GPL-3.0-or-later
// Sequence utilities: the error funnel, the framework's Info.plist keys,
// layout records of fixed buffers and the loading of stored records.
#include <servicore/BufferManager.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceUtils.h>

#include "TableAccess.h"

#include <toolbox/CFBundle.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pipeline {

// Guards access to module tables and loads the settings and records that modules depend on.
// HeldEntryCount trusts a table's count only if the handle is large enough for it, and gives -1
// otherwise; the buffer and index functions go through it before they touch an entry.
// SQUTILSetUpBuffers hangs a layout record on each fixed buffer, and SQUTILUnsetUpBuffers must be
// called to free those records.
SInt32 HeldEntryCount(ModuleTableHdl table) {
  const Handle h = reinterpret_cast<Handle>(table);
  if (!h || !IsHandleValid(h) || !*h) return -1;
  const Size bytes = GetHandleSize(h);
  if (bytes < Size(kModuleTableHeaderSize)) return -1;
  const SInt32 count = (*table)->count;
  if (count < 0 || Size(count) > (bytes - Size(kModuleTableHeaderSize)) / Size(kModuleDescSize)) return -1;
  return count;
}

}  // namespace pipeline

// Passes the value through unchanged, so it can wrap any return; only negative codes other than a
// user stop sound the beep.
SInt16 TestRetVal(SInt16 result) {
  if (result < 0 && result != kSSEQUserStopErr) SysBeep(3);
  return result;
}

SInt16 SQUTILGetParameterFromPList(CFStringRef key, long* number, char* text, SInt16 textSize) {
  CFBundleRef bundle = CFBundleGetBundleWithIdentifier(CFSTR(kServicoreBundleID));
  CFTypeRef value = bundle ? CFBundleGetValueForInfoDictionaryKey(bundle, key) : nullptr;
  // Only string values count, so a plist entry stored as a number is reported as missing and the
  // outputs stay untouched.
  if (!value || CFGetTypeID(value) != CFStringGetTypeID()) return 0;
  const auto string = static_cast<CFStringRef>(value);
  const CFIndex length = CFStringGetLength(string);
  std::string buffer(std::size_t(length) * 4 + 1, '\0');
  if (!CFStringGetCString(string, buffer.data(), CFIndex(buffer.size()), kCFStringEncodingMacRoman)) return 0;
  buffer.resize(std::strlen(buffer.c_str()));
  if (text && textSize > 0) {
    const std::size_t n = std::min(buffer.size(), std::size_t(textSize - 1));
    std::memcpy(text, buffer.data(), n);
    text[n] = '\0';
  }
  if (number) {
    // strtol stops at the first character that is no digit, so "512 KB" gives 512.
    const std::string digits = buffer.substr(0, 31);
    char* end = nullptr;
    const long v = std::strtol(digits.c_str(), &end, 10);
    *number = end != digits.c_str() ? v : 0;
  }
  return 1;
}

namespace {

// Entries with a buffer and a fixed pixel size, in table order.
template <class Visit>
void ForFixedBuffers(ModuleTableHdl table, Visit visit) {
  const SInt32 count = pipeline::HeldEntryCount(table);
  if (count <= 0) return;
  // The entry references point into the handle's block, which must not move while visit allocates
  // or frees memory.
  pipeline::TableLock lock(table);
  for (SInt32 i = 0; i < count; ++i) {
    const ModuleDesc& e = (*table)->entries[i];
    Handle ref = e.bufferRef ? IDToHandle(e.bufferRef) : nullptr;
    if (ref && e.pixelSize != 0 && BUFMGetDescription(ref) && !visit(e, ref)) return;
  }
}

}  // namespace

SInt16 SQUTILSetUpBuffers(ModuleTableHdl table, SInt16 bitsPerChannel) {
  SInt16 result = 0;
  ForFixedBuffers(table, [&](const ModuleDesc& e, Handle ref) {
    long refCon = 0;
    BUFMGetBufferRefCon(ref, &refCon);
    // A buffer that already has a record keeps it, so entries sharing one buffer do not replace
    // and leak it.
    if (refCon) return true;
    auto* rec = reinterpret_cast<BufferLayoutRec*>(NewPtrClear(sizeof(BufferLayoutRec)));
    if (!rec) {
      result = TestRetVal(kSSEQOutOfMemory);
      return false;
    }
    // -1 stands for three channels at the job's depth: 8 bits per channel give 24.
    rec->bitsPerPixel = e.bitsPerPixel == -1 ? SInt16(3 * bitsPerChannel) : e.bitsPerPixel;
    rec->pixelFormat = e.pixelFormat;
    BUFMSetBufferRefCon(ref, reinterpret_cast<long>(rec));
    return true;
  });
  return result;
}

SInt16 SQUTILUnsetUpBuffers(ModuleTableHdl table) {
  ForFixedBuffers(table, [](const ModuleDesc&, Handle ref) {
    long refCon = 0;
    BUFMGetBufferRefCon(ref, &refCon);
    if (refCon) DisposePtr(reinterpret_cast<Ptr>(refCon));
    // Zeroed so that a second entry with the same buffer does not free the record again.
    BUFMSetBufferRefCon(ref, 0);
    return true;
  });
  return 0;
}

BufferType SQUTILGetIndexedBufferType(ModuleTableHdl table, SInt16 index) {
  const SInt32 count = pipeline::HeldEntryCount(table);
  // The index starts at 1. An unusable table has count -1, so every index fails here.
  if (index < 1 || index > count) return kNoBufferType;
  return (*table)->entries[index - 1].bufferType;
}

SInt32 SQUTILCheckedEntryCount(ModuleTableHdl table) {
  const Handle h = reinterpret_cast<Handle>(table);
  if (!h || !IsHandleValid(h) || GetHandleSize(h) <= Size(kModuleDescSize)) return -1;
  return pipeline::HeldEntryCount(table);
}

Handle SQUTILGetConvertedRecord(ResType type, SInt16 id, RecordConverter convert) {
  Handle h = GetResource(type, id);
  if (!h) return nullptr;
  DetachResource(h);
  // If detaching failed, the handle still belongs to the Resource Manager and must not be disposed
  // of here. After it succeeds, the caller owns the result.
  if (ResError() != noErr) return nullptr;
  HNoPurge(h);
  if (!convert || convert(h) != noErr) {
    DisposeHandle(h);
    return nullptr;
  }
  return h;
}
