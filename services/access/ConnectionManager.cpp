// SPDX-License-Identifier: GPL-3.0-or-later
// The connection-manager client: the bundle "Support Bundles/Others/
// Linkhub.bundle" in the installed maker folder, its SCM_DeviceServices
// entry, and the table of interface kinds it supports.
#include <servicore/ConnectionManager.h>
#include <servicore/FolderUtils.h>

#include <toolbox/CFBundle.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Files.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

// Loads a plug-in bundle and puts every question about interfaces and their devices to its one
// entry point as a request block. SCM_Init must come first: it finds the entry and builds a table
// of the kinds the bundle says it supports. The index-based lookups and SCM_GetBusNumber read that
// table, while the availability, bus count and device queries ask the bundle afresh each time. All
// state is in plain globals without a lock, and SCM_Term empties it.
constexpr char kManagerBundle[] = "/Others/Linkhub.bundle";
constexpr SInt16 kInterfaceNames = 17100;
constexpr SInt16 kSeveralBusesSuffix = 4;

// Owned here from CFBundleCreate until SCM_Term releases it. gSCM_ServicesFunc points into this
// bundle's code, so the two must be dropped together.
CFBundleRef gSCM_Bundle = nullptr;
SCMDeviceServicesProc gSCM_ServicesFunc = nullptr;
SCMInterfaceEntry gSCM_IFInfo[kSCMMaxInterfaces];
SInt16 gSCM_NumOfInterfaces = 0;

void EmptyTable() {
  std::fill(std::begin(gSCM_IFInfo), std::end(gSCM_IFInfo), SCMInterfaceEntry{});
  gSCM_NumOfInterfaces = 0;
}

// Without a loaded entry this returns 0 and leaves the answer untouched, which is why callers
// start theirs at 0.
SInt16 Request(SInt16 kind, SInt16 request, SInt16* answer) {
  SCM_DevInfoServiceBlock block{};
  block.interfaceKind = kind;
  block.request = request;
  block.answer = answer;
  return SCM_CallServiceFunction(&block);
}

// A length-prefixed string of `length` bytes of the INQUIRY data from `at`,
// in a field of `field` bytes.
void InquiryString(const SCMDeviceRecord& record, std::size_t at, std::size_t length, unsigned char* out,
                   std::size_t field) {
  // The field needs length + 1 bytes. Padding in the INQUIRY data is kept and counted: a 16-byte
  // product always gets length byte 16.
  std::memset(out, 0, field);
  out[0] = UInt8(length);
  std::memcpy(out + 1, record.inquiry + at, length);
}

}  // namespace

SInt16 SCM_Init() {
  // Starting from the empty state lets SCM_Init be repeated without leaking the earlier bundle,
  // and leaves an empty table on each early return.
  SCM_Term();
  std::string path;
  if (SJFMGetSupportBundlesPath(&path) != noErr) return fnfErr;
  path += kManagerBundle;
  CFURLRef url = CFURLCreateFromFileSystemRepresentation(nullptr, reinterpret_cast<const UInt8*>(path.data()),
                                                         CFIndex(path.size()), true);
  if (!url) return fnfErr;
  gSCM_Bundle = CFBundleCreate(nullptr, url);
  CFRelease(url);
  // A bundle that was created but would not load stays in gSCM_Bundle; the next SCM_Term releases
  // it. fnfErr is nonzero, so callers must compare the result with 1.
  if (!gSCM_Bundle || !CFBundleLoadExecutable(gSCM_Bundle)) return fnfErr;
  gSCM_ServicesFunc = reinterpret_cast<SCMDeviceServicesProc>(
      CFBundleGetFunctionPointerForName(gSCM_Bundle, CFSTR("SCM_DeviceServices")));
  return SCM_SetupIFArray();
}

SInt16 SCM_Term() {
  if (gSCM_Bundle) {
    if (CFBundleIsExecutableLoaded(gSCM_Bundle)) CFBundleUnloadExecutable(gSCM_Bundle);
    CFRelease(gSCM_Bundle);
  }
  gSCM_Bundle = nullptr;
  gSCM_ServicesFunc = nullptr;
  EmptyTable();
  return 1;
}

SInt16 SCM_CallServiceFunction(SCM_DevInfoServiceBlock* block) {
  return gSCM_ServicesFunc && block ? gSCM_ServicesFunc(block) : SInt16(0);
}

SInt16 SCM_IsAvailable(SInt16 kind) {
  SInt16 answer = 0;
  return Request(kind, kSCMRequestSupported, &answer) == 1 && answer != 0 ? 1 : 0;
}

SInt16 SCM_GetBusCount(SInt16 kind) {
  SInt16 answer = 0;
  return Request(kind, kSCMRequestBusCount, &answer) == 1 ? answer : SInt16(0);
}

SInt16 SCM_GetInterfaceString(SInt16 kind, unsigned char* name) {
  if (!name) return 0;
  Str255 text;
  // GetIndString counts from 1, and any kind other than USB or FireWire gets the first name.
  GetIndString(text, kInterfaceNames, kind == kSCMInterfaceUSB ? 2 : kind == kSCMInterfaceFireWire ? 3 : 1);
  if (SCM_GetBusCount(kind) > 1) {
    Str255 suffix;
    GetIndString(suffix, kInterfaceNames, kSeveralBusesSuffix);
    // A Str255 holds at most 255 characters after its length byte, so a 250-character name leaves
    // room for 5 of the suffix.
    const std::size_t room = 255 - text[0];
    const std::size_t add = std::min<std::size_t>(suffix[0], room);
    std::memcpy(text + 1 + text[0], suffix + 1, add);
    text[0] = UInt8(text[0] + add);
  }
  // The table's names are Str31.
  const std::size_t length = std::min<std::size_t>(text[0], 31);
  name[0] = UInt8(length);
  std::memcpy(name + 1, text + 1, length);
  return 1;
}

SInt16 SCM_GetDeviceInfo(SInt16 kind, SInt16 bus, SInt16 max, SInt16* count, SCMBusDeviceInfo* out) {
  // Clears all max entries, even those beyond kSCMMaxDevices, so out must really hold max of them.
  if (max > 0 && out) std::fill(out, out + max, SCMBusDeviceInfo{});
  SInt16 answer = 0;
  SCMDeviceRecord records[kSCMMaxDevices] = {};
  const SInt16 room = std::clamp<SInt16>(max, 0, kSCMMaxDevices);
  SCM_DevInfoServiceBlock block{};
  block.interfaceKind = kind;
  block.request = kSCMRequestDeviceInfo;
  block.busIndex = bus;
  block.maxDevices = room;
  block.answer = &answer;
  block.devices = records;
  const SInt16 result = SCM_CallServiceFunction(&block);
  if (result != 1) return result;
  // The bundle's answer is not taken on trust: with room for 3, an answer of 5 counts as 3. With a
  // null out the count is still reported.
  const SInt16 filled = std::clamp<SInt16>(answer, 0, room);
  if (count) *count = filled;
  for (SInt16 i = 0; out && i < filled; ++i) {
    out[i].valid = records[i].valid;
    out[i].deviceRef = records[i].deviceRef;
    InquiryString(records[i], 16, 16, out[i].product, sizeof(out[i].product));
    InquiryString(records[i], 32, 4, out[i].revision, sizeof(out[i].revision));
  }
  return 1;
}

SInt16 SCM_SetupIFArray() {
  EmptyTable();
  if (!gSCM_ServicesFunc) return 0;
  for (SInt16 kind : {kSCMInterfaceSCSI, kSCMInterfaceUSB, kSCMInterfaceFireWire}) {
    // Supported kinds are packed without gaps, so an index is not a kind: if SCSI is missing, USB
    // takes index 0.
    if (!SCM_IsAvailable(kind) || gSCM_NumOfInterfaces >= kSCMMaxInterfaces) continue;
    SCMInterfaceEntry& entry = gSCM_IFInfo[gSCM_NumOfInterfaces++];
    entry.kind = kind;
    entry.busCount = SCM_GetBusCount(kind);
    SCM_GetInterfaceString(kind, entry.name);
  }
  return gSCM_NumOfInterfaces > 0 ? 1 : 0;
}

SInt16 SCM_GetInterfaceInfo(SInt16 index, SInt16* kind, SInt16* busCount, unsigned char* name) {
  const SCMInterfaceEntry* entry = SCM_GetInterfaceInfo(index);
  if (!entry) return 0;
  if (kind) *kind = entry->kind;
  if (busCount) *busCount = entry->busCount;
  // Copies the whole name field, not just the used characters, so the caller's buffer must be that
  // large.
  if (name) std::memcpy(name, entry->name, sizeof(entry->name));
  return 1;
}

// The pointer is into the shared table, whose entries are overwritten by the next SCM_Init,
// SCM_Term or SCM_SetupIFArray.
const SCMInterfaceEntry* SCM_GetInterfaceInfo(SInt16 index) {
  return index >= 0 && index < gSCM_NumOfInterfaces ? &gSCM_IFInfo[index] : nullptr;
}

SInt16 SCM_GetInterfaceNumber() { return gSCM_NumOfInterfaces; }

SInt16 SCM_GetBusNumber(SInt16 kind) {
  SInt16 total = 0;
  for (SInt16 i = 0; i < gSCM_NumOfInterfaces; ++i) {
    // Kind 0 adds up all entries, so 2 buses and 1 bus give 3; a kind not in the table falls
    // through to 0.
    if (kind == 0) total = SInt16(total + gSCM_IFInfo[i].busCount);
    else if (gSCM_IFInfo[i].kind == kind) return gSCM_IFInfo[i].busCount;
  }
  return total;
}
