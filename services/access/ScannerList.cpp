// SPDX-License-Identifier: GPL-3.0-or-later
// The scanner list: start and end of scanner access, the searches (every
// engine, or the engines the scanner-list file remembers), sorting, merging
// into the file, selection of the current scanner and the queries on it.
#include "EntryInformation.h"

#include <servicore/EngineGlue.h>
#include <servicore/ServiceHooks.h>
#include <servicore/ScannerAccess.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>

#include <toolbox/Files.h>
#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/TerminalText.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Finds scanners by asking the engines, keeps the result in one global list and opens the device
// of the entry selected. For each engine loaded, AskEngine fetches the information record, and
// TestDevice or TestSCSIDevice turns what it reports into list entries. FinishSearch sorts them,
// semSetGlobalgScannerList publishes them, and the merge carries them into the scanner-list file.
// gScannerIndex names the current entry, which the queries on it answer for only while a device is
// open. SEM2_Init has to come first, because it starts the glue and the engine manager and opens
// the file reference the searches use.
SInt16 gScannerNumber = 0;

namespace {

// An empty setID marks a free slot. semSetGlobalgScannerList clears the slots from gScannerNumber
// on, so code may walk the whole array and skip the free ones.
SEM2_SCANNER gScannerList[kMaxScanners];
// Set by a successful open and put back to 0 by FinishSearch. It keeps its value when the device
// is closed, which is how SEM2_SetScanner and SEM2_AllocSE know what to reopen.
SInt16 gScannerIndex = -1;
// The value 8 makes a rebuild refuse deep scanners; the initial 0 refuses none.
SInt16 gMaxScannerDepth = 0;
SInt16 gSEM2_Initialized = 0;
SEMInfoStringProc gInfoStringProc = nullptr;

// Bits 9, 11, 13 and 15: bit n stands for n + 1 bits per sample, as in DepthOf.
constexpr UInt16 kDeepDepths = 0xAA00;  // 10, 12, 14 or 16 bits per sample
// 129 is 0x81, that is bits 7 and 0.
constexpr UInt16 kVirtualDepths = 129;  // one and eight bits

// What one search works on: the list it fills, the engine it asked and its
// answer, and (for a saved-list search) the file entry being tested.
struct Search {
  // The caller's array, which must have room for kMaxScanners entries.
  SEM2_SCANNER* list;
  SInt16 count = 0;
  char setID[kFuncSetIDSize] = {};
  SEM2_SEJumboInfo info{};
  ECALLBACKS callbacks{};
  // Null in a search of every engine. When set, only the one device this entry describes is
  // tested, and the outcome is written to its status.
  SSPData* fileEntry = nullptr;
  // The whole array fileEntry points into, needed to correct earlier entries when a newer engine
  // takes over their scanner.
  SSPData* fileEntries = nullptr;
  // Entries before this index were already handled by the running search.
  SInt16 fileIndex = 0;
};

// Copies 31 bytes whatever the length of the text, so the source must have 31 readable bytes and
// the target 32.
void CopyText(char* to, const char* from) {
  std::memcpy(to, from, 31);
  to[31] = '\0';
}

bool IsFree(const SEM2_SCANNER& entry) { return entry.setID[0] == '\0'; }
bool DeviceOpen() { return IsScanner() == 1; }

// The status is either the list index the scanner received or one of the kSSP codes. Without a
// file entry the call does nothing, so the tests need not ask which kind of search is running.
void SetFileStatus(Search& search, SInt16 status) {
  if (search.fileEntry) search.fileEntry->setS16(ssp::kStatus, status);
}

// The record is cleared before the call, so a field the engine leaves alone reads as its default
// and not as the previous device's value.
SInt16 DeviceInformation(std::uintptr_t deviceRef, EngineDeviceInfo* out) {
  *out = EngineDeviceInfo{};
  SInt16 status = 0;
  SEFncCall(kSEFncDeviceInfo, deviceRef, SEData(out), &status);
  return status;
}

// Opens the entry's device, reads depths and the information word, closes
// it again; the entry's status tells how it went.
void ProbeDevice(Search& search, SEM2_SCANNER& entry, const SEOpenDeviceRecord& open) {
  SInt16 status = 0;
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  if (status != kSEStatusOK) {
    // Flags of 0 keep a scanner that did not open out of the deep-depth tests.
    entry.depthFlags = 0;
    entry.status = kScannerOpenFailed;
    SetFileStatus(search, kSSPOpenFailed);
    return;
  }
  UInt16 depths = 0;
  SECapAvail(kSECmdDepth, 0, SEData(&depths), &status);
  // Failing to answer about depths does not spoil the entry; it merely stays without depth flags.
  // Only the scanner information below decides between usable and failed.
  entry.depthFlags = status == kSEStatusOK ? depths : 0;
  ESCANNERINFO scanner{};
  SECapAvail(kSECmdScannerInfo, 0, SEData(&scanner), &status);
  // Replaces the information word the caller had filled in, with 0 if the engine gives no answer.
  entry.infoWord = status == kSEStatusOK ? scanner.firmwareVersion : 0;
  entry.status = status == kSEStatusOK ? kScannerUsable : kScannerOpenFailed;
  if (entry.status != kScannerUsable) SetFileStatus(search, kSSPOpenFailed);
  // Reached whatever the two questions returned, so a device opened here does not stay open. The
  // status is overwritten only after its last use.
  SEFncCall(kSEFncCloseDevice, 0, 0, &status);
}

// The engine's device with this location and identifier (engines make new
// device references at every search, the identifiers stay); -1 when none.
int DeviceWithIdentifier(const SEM2_SEJumboInfo& info, SInt32 location, SInt32 deviceID) {
  // The count comes from the engine, so the loop is also held to kSEMaxDevices, the limit of the
  // reference array. A device that gives no information is passed over.
  for (int i = 0; i < info.deviceCount && i < kSEMaxDevices; ++i) {
    EngineDeviceInfo device;
    if (DeviceInformation(info.deviceRef[i], &device) == kSEStatusOK && device.location == location &&
        device.deviceID == deviceID)
      return i;
  }
  return -1;
}

// Only kReplace makes use of the index Decide hands back; for kNew the caller takes the next free
// slot.
enum class Verdict { kNew, kReplace, kSkip };

// Where device i of the engine goes: a new entry, an entry of an older
// engine version to replace, or nowhere (already listed).
Verdict Decide(Search& search, SInt16 bus, int device, SInt16* at) {
  const SEM2_SEJumboInfo& info = search.info;
  for (SInt16 j = 0; j < search.count; ++j) {
    SEM2_SCANNER& entry = search.list[j];
    if (IsFree(entry) || entry.busKind != bus) continue;
    // Virtual scanners are matched by bus alone, all others by bus and model code.
    if (bus != kSEBusVirtual && entry.modelCode != info.modelCode[device]) continue;
    *at = j;
    // The version is compared before the identifier. With a listed version of 120, an engine of
    // version 150 replaces the entry; with 150 listed, one of version 120 is skipped. At equal
    // versions only the same identifier means a duplicate, so a second scanner of the model goes
    // on to the next entry. Two old entries are thus replaced one by one: device 1 passes the
    // entry device 0 has just renewed and takes the other.
    if (entry.version < SInt32(info.version)) return Verdict::kReplace;
    if (entry.version != SInt32(info.version)) return Verdict::kSkip;
    EngineDeviceInfo device_info;
    if (DeviceInformation(info.deviceRef[device], &device_info) == kSEStatusOK &&
        device_info.deviceID == entry.deviceID)
      return Verdict::kSkip;
  }
  return Verdict::kNew;
}

// Device i of the engine into the list (buses with device references).
void TestDevice(Search& search, SInt16 bus, int device) {
  SInt16 at = -1;
  const Verdict verdict = Decide(search, bus, device, &at);
  if (verdict == Verdict::kSkip) return;
  if (verdict == Verdict::kNew) {
    if (search.count >= kMaxScanners) {
      // The engine names its scanner in the system's 8-bit text.
      const auto* name = reinterpret_cast<const unsigned char*>(search.info.name);
      std::fprintf(stderr, "Scanner list: more than %d scanners; \"%s\" device %d left out\n", kMaxScanners,
                   Printable(TBMacRomanToUTF8(name, strnlen(search.info.name, sizeof search.info.name))).c_str(),
                   device);
      return;
    }
    // Decide may have left the index of an entry it compared and passed, so a new scanner
    // overwrites it with the first free slot.
    at = search.count;
  }
  EngineDeviceInfo info;
  // Asked before the count goes up, so a device that does not answer takes no slot and an entry
  // due for replacement stays as it was.
  if (DeviceInformation(search.info.deviceRef[device], &info) != kSEStatusOK) return;
  if (verdict == Verdict::kNew) ++search.count;
  // Notes the index first; ProbeDevice may still turn it into kSSPOpenFailed.
  SetFileStatus(search, at);
  SEM2_SCANNER& entry = search.list[at];
  // A replaced entry is cleared so that nothing of the older engine's data remains.
  entry = SEM2_SCANNER{};
  CopyText(entry.setID, search.setID);
  CopyText(entry.name, search.info.name);
  entry.deviceRef = search.info.deviceRef[device];
  entry.busKind = bus;
  // The device's position in this engine's answer. Sorting may renumber it later.
  entry.ordinal = SInt16(device);
  entry.location = info.location;
  entry.deviceID = info.deviceID;
  entry.version = SInt32(search.info.version);
  entry.infoWord = info.revision;
  entry.modelCode = search.info.modelCode[device];
  // A virtual scanner is not opened: it gets fixed depths and counts as usable at once.
  if (bus == kSEBusVirtual) {
    entry.depthFlags = kVirtualDepths;
    entry.status = kScannerUsable;
    return;
  }
  // The bitmap is 0 here, as the device is named by its reference.
  ProbeDevice(search, entry, SEOpenDeviceRecord{0, entry.deviceRef});
}

void TestDevices(Search& search, SInt16 bus) {
  // An engine without the newer interface has no device references to test, so a saved entry is
  // noted as not found.
  if (!search.info.newInterface || search.info.deviceCount <= 0) {
    SetFileStatus(search, kSSPNotFound);
    return;
  }
  if (search.fileEntry) {
    // The saved scanner is the device with its identifier; the ordinal
    // serves a file that holds no identifier that the engine knows.
    const SSPData& file = *search.fileEntry;
    int device = DeviceWithIdentifier(search.info, file.s32(ssp::kLocation), file.s32(ssp::kDeviceID));
    if (device < 0) device = file.s16(ssp::kOrdinal);
    // The ordinal comes from the file and may be stale, so it is checked against the engine's
    // present count before it is used as an index.
    if (device >= 0 && device < search.info.deviceCount) TestDevice(search, bus, device);
    return;
  }
  for (int i = 0; i < search.info.deviceCount; ++i) TestDevice(search, bus, i);
}

// A first-generation engine's scanner at SCSI identifier n.
void TestSCSIDevice(Search& search, SInt16 n, SInt32 location) {
  // The first model code stands for every identifier such an engine reports.
  const SInt16 model = search.info.modelCode[0];
  SInt16 at = -1;
  bool replace = false;
  for (SInt16 j = 0; j < search.count; ++j) {
    const SEM2_SCANNER& entry = search.list[j];
    if (entry.busKind != kSEBusSCSI && entry.busKind != kSEBusOldInterface) continue;
    // A listed location of -1 matches any location; the identifier must agree in either case.
    if (SInt16(entry.deviceID) != n || (entry.location != -1 && entry.location != location)) continue;
    if (entry.modelCode == model) {
      // An entry of the same or a newer version keeps its place, so the order in which engines are
      // asked does not decide which one wins.
      if (entry.version >= SInt32(search.info.version)) return;
      at = j;
      replace = true;
      break;
    }
    // A different model at the same place counts as a second scanner only if the low bytes agree.
    // With 0x0102 listed, 0x0202 is considered further, while 0x0103 is dropped and the first
    // entry stays.
    if ((entry.modelCode & 0xFF) != (model & 0xFF)) return;
  }
  if (!replace) {
    if (search.count >= kMaxScanners) return;
    at = search.count++;
  } else if (search.fileEntries) {
    // Earlier file entries that point at this slot would now name another engine's scanner, so
    // they are marked superseded. Later entries are left out because their statuses still date
    // from before this search and are no index into its list.
    for (SInt16 k = 0; k < search.fileIndex; ++k)
      if (search.fileEntries[k].s16(ssp::kStatus) == at) search.fileEntries[k].setS16(ssp::kStatus, kSSPSuperseded);
  }
  SetFileStatus(search, at);
  SEM2_SCANNER& entry = search.list[at];
  entry = SEM2_SCANNER{};
  CopyText(entry.setID, search.setID);
  CopyText(entry.name, search.info.name);
  entry.busKind = kSEBusSCSI;
  entry.location = location;
  entry.deviceID = n;
  entry.version = SInt32(search.info.version);
  entry.infoWord = search.info.infoWord;
  entry.modelCode = model;
  // Opened by a bitmap for the one identifier, without a device reference.
  ProbeDevice(search, entry, SEOpenDeviceRecord{UInt16(Index2Bitmap(n)), 0});
}

// An engine on the SCSI path may still offer device references, and those are preferred. Otherwise
// its bitmap says which of the 16 identifiers answered.
void TestSCSI(Search& search, SInt32 location) {
  if (search.info.newInterface && search.info.deviceCount > 0) {
    TestDevices(search, kSEBusSCSI);
    return;
  }
  if (search.fileEntry) {
    const SInt16 n = SInt16(search.fileEntry->s32(ssp::kDeviceID));
    // The range is checked before the shift, since the identifier comes from the file. Identifier
    // 5, for example, needs bit 5 (0x20) in the engine's bitmap.
    if (n < 0 || n > 15 || !(search.info.scsiBitmap & (1u << n))) {
      SetFileStatus(search, kSSPNotFound);
      return;
    }
    TestSCSIDevice(search, n, search.fileEntry->s32(ssp::kLocation));
    return;
  }
  for (SInt16 n = 0; n < 16; ++n)
    if (search.info.scsiBitmap & (1u << n)) TestSCSIDevice(search, n, location);
}

void Report(const SEM2_SEJumboInfo& info) {
  if (!gInfoStringProc) return;
  char text[64];
  // The version is held in hundredths: 512 is shown as V5.12. Text longer than the buffer is cut
  // off.
  std::snprintf(text, sizeof(text), "%s V%2.2f", info.name, double(info.version) / 100.0);
  gInfoStringProc(0, reinterpret_cast<unsigned char*>(text), 1);
}

// Asks the loaded engine what it found and files its scanners.
bool AskEngine(Search& search, UInt16 occupied, const EngineDeviceInfo* wanted) {
  // Starts from an empty record, so no device of the engine asked before can be taken for one of
  // this engine's.
  search.info = SEM2_SEJumboInfo{};
  search.info.occupiedScsi = occupied;
  search.info.deviceInfo = SEData(wanted);
  SInt16 status = 0;
  SEFncCall(kSEFncInfo, SEData(&search.callbacks), SEData(&search.info), &status);
  if (status != kSEStatusOK) return false;
  Report(search.info);
  switch (search.info.busKind) {
    case kSEBusUSB: TestDevices(search, kSEBusUSB); break;
    case kSEBusFireWire: TestDevices(search, kSEBusFireWire); break;
    case kSEBusVirtual: TestDevices(search, kSEBusVirtual); break;
    // Every other bus kind goes the SCSI way. A search of all engines knows no location and passes
    // -1.
    default: TestSCSI(search, search.fileEntry ? search.fileEntry->s32(ssp::kLocation) : -1); break;
  }
  return true;
}

// Marks the entries whose engine file is not one of the running install's
// (gone, or another install's) as missing; the number of entries so marked.
SInt16 MarkEnginesNotInstalled(SSPFileRef ref) {
  // Without entries the result is 0, the same as when every engine is installed, so callers check
  // separately that the file has usable entries.
  SSPData* entries = nullptr;
  const SInt16 count = GetSSPData(ref, &entries);
  if (!entries) return 0;
  SInt16 missing = 0;
  for (SInt16 i = 0; i < count; ++i) {
    SSPData& entry = entries[i];
    FSSpec engine;
    if (entry.s16(ssp::kStatus) != kSSPEngineMissing &&
        (TBLoadFSSpec(entry.at(ssp::kEngineFile), &engine) != noErr || !InEngineFolder(&engine))) {
      entry.setS16(ssp::kStatus, kSSPEngineMissing);
      ChangedSSPData(ref, entries);
    }
    // Counts entries marked earlier as well. A mark is not tested again here, so it lasts until a
    // search or merge gives the entry a new status or the entry is removed.
    if (entry.s16(ssp::kStatus) == kSSPEngineMissing) ++missing;
  }
  ReleaseSSPData(ref, entries);
  return missing;
}

// A rebuilt list forgets the entries of engines the install does not ship,
// and says which of them it no longer has at all (an engine of another
// install that this one ships too is simply found again).
void ForgetMissingEngines(SSPFileRef ref) {
  SSPData* entries = nullptr;
  const SInt16 count = GetSSPData(ref, &entries);
  if (!entries) return;
  // Holds the names already reported, so an engine with several entries is mentioned once.
  std::set<std::string> told;
  // Runs from the end, because removing entry i moves only those behind it, which have been looked
  // at already.
  for (SInt16 i = SInt16(count - 1); i >= 0; --i) {
    if (entries[i].s16(ssp::kStatus) != kSSPEngineMissing) continue;
    FSSpec engine;
    // The name is a Pascal string with its length in the first byte. It has to be read before the
    // entry is removed below.
    if (TBLoadFSSpec(entries[i].at(ssp::kEngineFile), &engine) == noErr && engine.name[0]) {
      const std::string name = TBMacRomanToUTF8(engine.name + 1, engine.name[0]);
      struct stat st {};
      // The name is entered in the set only once the file is known to be absent from the engine
      // folder.
      if (TBStatItem((std::string(EngineFolderPath()) + "/" + name).c_str(), true, &st) != noErr &&
          told.insert(name).second)
        std::fprintf(stderr, "Scanner list: the engine %s is no longer installed; the scanners were searched for again\n",
                     Printable(name).c_str());
    }
    RemoveItemsFromSPP(ref, entries, i, 1);
    ChangedSSPData(ref, entries);
  }
  ReleaseSSPData(ref, entries);
}

// Tells the results that end a walk through the engines from other negative ones, which cost only
// the engine concerned.
bool GlueFailure(SInt16 result) {
  return result == kGlueUnusableErr || result == kGlueNotOpenErr || result == kGlueNoEnginesErr ||
         result == kGlueUnloadErr;
}

// Gives 1 if anything was found and 0 if not; SEM2_FindAllScanners uses the 0 to decide on a full
// search. The current index goes back to 0 because the old one has no meaning in the new order.
SInt16 FinishSearch(Search& search, SInt16* count) {
  gScannerIndex = 0;
  if (count) *count = search.count;
  sortScannerList(search.list, search.count);
  return search.count > 0 ? 1 : 0;
}

// Gives the greatest depth among the flags: 0x0A00 has bits 11 and 9 and yields 12. Without
// `small`, everything below the deep depths counts as 8. With it, flags of 0x0009 yield 4, and no
// flags yield 0.
SInt16 DepthOf(UInt16 flags, bool small) {
  static constexpr struct { int bit; SInt16 depth; } kDepths[] = {{15, 16}, {13, 14}, {11, 12}, {9, 10}};
  for (const auto& d : kDepths)
    if (flags & (1u << d.bit)) return d.depth;
  if (!small) return 8;
  if (flags & (1u << 7)) return 8;
  if (flags & (1u << 3)) return 4;
  return SInt16(flags & 1);
}

// Null while no device is open, even if the list is filled. The pointer leads into gScannerList
// itself, so a later search changes what it shows.
const SEM2_SCANNER* CurrentEntry() {
  if (!DeviceOpen() || gScannerIndex < 0 || gScannerIndex >= kMaxScanners) return nullptr;
  return &gScannerList[gScannerIndex];
}


// Opens the device of entry `index` of the loaded engine: the engine is
// asked for that device (location and identifier) and the one with the
// entry's identifier is opened, so two scanners of one model each open
// their own device. The reference the entry holds is not looked for: the
// engine's answer comes from a new search, and an engine that makes new
// references at every search may give one scanner the number another one
// had before (a freed reference's address, taken again). The ordinal is the
// last resort: sorting renumbers it by model across engines.
SInt16 OpenListedDevice(SInt16 index) {
  // Callers check the index beforehand and the entry's engine must already be loaded, since the
  // calls below go to whichever engine is.
  const SEM2_SCANNER& entry = gScannerList[index];
  SEM2_SEJumboInfo info{};
  SInt16 status = AskEngineAboutEntry(entry, &info);
  if (status != kSEStatusOK) return kScannerInfoErr;
  SEOpenDeviceRecord open{info.scsiBitmap, 0};
  int device = DeviceWithIdentifier(info, entry.location, entry.deviceID);
  if (device < 0 && entry.ordinal >= 0 && entry.ordinal < info.deviceCount) device = entry.ordinal;
  // If no device was found the reference stays 0, and the engine has only the bitmap from its
  // answer to go by, as with engines that know no references.
  if (device >= 0) open.deviceRef = info.deviceRef[device];
  SEFncCall(kSEFncOpenDevice, 0, SEData(&open), &status);
  if (status != kSEStatusOK) return kScannerOpenErr;
  // Moved only after a successful open, so a failed attempt leaves the previous selection in
  // place.
  gScannerIndex = index;
  return 1;
}

}  // namespace

SInt16 AskEngineAboutEntry(const SEM2_SCANNER& entry, SEM2_SEJumboInfo* info) {
  ECALLBACKS callbacks{};
  GetSECallBacks(&callbacks);
  EngineDeviceInfo wanted{};
  wanted.location = entry.location;
  wanted.deviceID = entry.deviceID;
  *info = SEM2_SEJumboInfo{};
  // Passes the bit of the entry's own identifier, unlike the full search, which passes 0.
  info->occupiedScsi = UInt16(Index2Bitmap(SInt16(entry.deviceID)));
  info->deviceInfo = SEData(&wanted);
  SInt16 status = 0;
  SEFncCall(kSEFncInfo, SEData(&callbacks), SEData(info), &status);
  // The record outlives this function but `wanted` does not, so its address is taken out before
  // returning.
  info->deviceInfo = 0;
  return status;
}

// ---- Start and end --------------------------------------------------------

SInt16 SEM2_Init(SEMInfoStringProc infoProc) {
  // A repeated call succeeds without doing anything; a new infoProc is not taken over either.
  if (gSEM2_Initialized) return 1;
  if (InitSEGlue() != 1) return kScannerGlueErr;
  SInt16 err = noErr;
  gSSPFileRef = NewSSPFileRef(1, &err, long(kSSPOptionCloseBetween));
  std::vector<FSSpec> preset;
  // Trouble with the file is not fatal here: the preset stays empty and the manager starts with
  // its own choice of engines.
  if (gSSPFileRef && err == noErr) {
    const SInt16 usable = ValidateSSPEntries(gSSPFileRef);
    SSPData* entries = nullptr;
    const SInt16 count = GetSSPData(gSSPFileRef, &entries);
    if (count > 0 && usable > 0 && entries) {
      for (SInt16 i = 0; i < count && i < usable; ++i) {
        FSSpec spec;
        if (entries[i].s16(ssp::kStatus) != kSSPEngineMissing && TBLoadFSSpec(entries[i].at(ssp::kEngineFile), &spec) == noErr)
          preset.push_back(spec);
      }
    }
    if (entries) ReleaseSSPData(gSSPFileRef, entries);
  }
  FSSpec* savedArray = nullptr;
  SInt16 savedNumber = 0;
  if (!preset.empty()) {
    // The manager's own array and number are kept aside while it starts with the remembered
    // engines only. It is handed the vector's storage, so the old array must be back in place
    // before `preset` goes out of scope.
    KILMGetScannerExpertArray(&savedArray);
    KILMGetScannerExpertNumber(&savedNumber);
    KILMSetScannerExpertArray(preset.data());
    KILMSetScannerExpertNumber(SInt16(preset.size()));
  }
  SInt16 result = InitExpertMgr();
  if (!preset.empty()) {
    KILMSetScannerExpertArray(savedArray);
    KILMSetScannerExpertNumber(savedNumber);
    // A list that names engines the running install does not ship (known
    // once the engine folder is) opens every engine of the install.
    const bool foreign = result == noErr && MarkEnginesNotInstalled(gSSPFileRef) > 0;
    // The manager is shut down before it is started a second time. If the first start failed there
    // is nothing to shut down, and the second start is a fresh attempt without the preset.
    if (foreign) TermExpertMgr();
    if (result != noErr || foreign) result = InitExpertMgr();
  }
  if (result != noErr) {
    // Undoes the earlier steps, so that a later SEM2_Init begins from the same state as the first.
    DisposeSSPFileRef(gSSPFileRef);
    gSSPFileRef = nullptr;
    TermSEGlue();
    return result;
  }
  if (InitSECallBacks() != 1) {
    TermExpertMgr();
    TermSEGlue();
  }
  InstallScannerAccess();
  gSEM2_Initialized = 1;
  if (infoProc) gInfoStringProc = infoProc;
  return 1;
}

// The glue was started first and is ended last, after the manager that was started on top of it.
// The list and the current index keep their values.
void SEM2_Term() {
  if (!gSEM2_Initialized) return;
  TermSECallBacks();
  DisposeSSPFileRef(gSSPFileRef);
  gSSPFileRef = nullptr;
  TermExpertMgr();
  TermSEGlue();
  SetScannerAccess(nullptr);
  gSEM2_Initialized = 0;
  gInfoStringProc = nullptr;
}

// ---- Searches -------------------------------------------------------------

// The list holds 16 entries: a count beyond them (or below 0) never becomes
// the global count, so no later index reaches past the array.
void semSetGlobalgScannerList(const SEM2_SCANNER* list, SInt16 count) {
  count = std::clamp<SInt16>(count, 0, kMaxScanners);
  // Clearing the slots behind the new entries matters because the merge walks all of them and
  // would otherwise write scanners of an earlier, longer list to the file.
  for (int i = 0; i < kMaxScanners; ++i) gScannerList[i] = i < count ? list[i] : SEM2_SCANNER{};
  gScannerNumber = count;
}

// A search asks every engine about every SCSI identifier: none is taken.
UInt16 findOccupiedSCSIBitMap(SInt16, UInt16) { return 0; }

SInt16 SEM2_FindAllScanners(SEM2_SCANNER* list, SInt16* count, UInt16) {
  if (!list) return 0;
  for (int i = 0; i < kMaxScanners; ++i) list[i] = SEM2_SCANNER{};
  Search search{list};
  ResetExpert();
  GetSECallBacks(&search.callbacks);
  for (;;) {
    const SInt16 result = IterateExpert(search.setID);
    // 0 and a glue failure end the loop; any other negative result skips just this engine.
    if (result == 0 || GlueFailure(result)) break;
    if (result < 0) continue;
    AskEngine(search, findOccupiedSCSIBitMap(-1, 0), nullptr);
  }
  return FinishSearch(search, count);
}

// Loads the engine of each file entry in turn and tests only the device that entry describes.
// Without a file there are no entries and the result is 0, like a search that found nothing.
SInt16 SEM2_FindAllScannersInSSP(SEM2_SCANNER* list, SInt16* count) {
  if (!list) return 0;
  for (int i = 0; i < kMaxScanners; ++i) list[i] = SEM2_SCANNER{};
  Search search{list};
  ResetExpert();
  GetSECallBacks(&search.callbacks);
  SSPData* entries = nullptr;
  const SInt16 entryCount = gSSPFileRef ? GetSSPData(gSSPFileRef, &entries) : SInt16(0);
  search.fileEntries = entries;
  for (SInt16 k = 0; entries && k < entryCount; ++k) {
    SSPData& file = entries[k];
    search.fileEntry = &file;
    search.fileIndex = k;
    FSSpec spec;
    // The stored file reference must resolve, yield a set identifier and load. Failing any of the
    // three marks the engine missing, and the search goes on with the next entry.
    if (TBLoadFSSpec(file.at(ssp::kEngineFile), &spec) != noErr ||
        KILMFSSpec2FunctionSetID2(&spec, search.setID) != noErr || LoadExpert(search.setID) != noErr) {
      file.setS16(ssp::kStatus, kSSPEngineMissing);
      continue;
    }
    const SInt32 id = file.s32(ssp::kDeviceID);
    // Only identifiers from 0 to 15 have a bit in the SCSI bitmap; for others, such as larger USB
    // identifiers, 0 is passed.
    const UInt16 occupied = id >= 0 && id < 16 ? UInt16(Index2Bitmap(SInt16(id))) : 0;
    if (!AskEngine(search, occupied, nullptr)) file.setS16(ssp::kStatus, kSSPNotFound);
  }
  if (entries) {
    ChangedSSPData(gSSPFileRef, entries);
    ReleaseSSPData(gSSPFileRef, entries);
  }
  return FinishSearch(search, count);
}

SInt16 SEM2_FindAllScanners(SInt16* count, UInt16 flags) {
  SEM2_SCANNER list[kMaxScanners];
  SInt16 found = 0;
  // The remembered engines are asked only when the list names nothing but
  // engines of the running install; else, as when none was stored, the
  // list is rebuilt from a search of every engine.
  const bool saved =
      gSSPFileRef && ValidateSSPEntries(gSSPFileRef) > 0 && MarkEnginesNotInstalled(gSSPFileRef) == 0;
  SInt16 result = saved ? SEM2_FindAllScannersInSSP(list, &found) : SInt16(0);
  // True also when the remembered engines were asked but found no scanner, so a saved list that
  // leads nowhere ends in a full search.
  const bool rebuilt = result == 0;
  if (rebuilt) result = SEM2_FindAllScanners(list, &found, flags);
  // Comes before the merge, which reads the global list.
  semSetGlobalgScannerList(list, found);
  if (gSSPFileRef) {
    // Missing entries go first. The merge matches on model and bus and could otherwise take one of
    // them over, together with the engine name the message needs.
    if (rebuilt) ForgetMissingEngines(gSSPFileRef);
    SEM2_MergeScannerListToSSPData(gScannerList);
    UpdateSSPFile(gSSPFileRef);
  }
  if (count) *count = found;
  return result;
}

// Where the result lands depends on the method: kSearchSavedElseAll fills the global list and
// leaves `list` untouched, the other two fill `list` and not the global one.
SInt16 SEM2_FindAllScanners(SEMSearchMethod method, SEM2_SCANNER* list, SInt16* count, UInt16 flags) {
  switch (method) {
    case kSearchSavedElseAll: return SEM2_FindAllScanners(count, flags);
    case kSearchSavedOnly: return SEM2_FindAllScannersInSSP(list, count);
    case kSearchAll: return SEM2_FindAllScanners(list, count, flags);
    default: return 0;
  }
}

SInt16 SEM2_DoUpdateScannerListBySSP() { return 0; }

// ---- Sorting --------------------------------------------------------------

SInt16 scannerCompareFunction(const SEM2_SCANNER* a, const SEM2_SCANNER* b) {
  if (a->busKind != b->busKind) return SInt16(UInt16(a->busKind) - UInt16(b->busKind));
  if (a->busKind == kSEBusSCSI) {
    if (a->location != b->location) return SInt16(UInt16(a->location) - UInt16(b->location));
    return SInt16(UInt16(a->deviceID) - UInt16(b->deviceID));
  }
  if (a->modelCode != b->modelCode) return SInt16(a->modelCode - b->modelCode);
  return SInt16(UInt16(a->deviceID) - UInt16(b->deviceID));
}

void sortScannerList(SEM2_SCANNER* list, SInt16 count) {
  if (!list || count < 2) return;
  // Each pass carries the smallest remaining entry to position i. Only a strictly smaller entry is
  // swapped, so equal ones keep their order.
  for (SInt16 i = 0; i < count; ++i)
    for (SInt16 j = SInt16(count - 1); j > i; --j)
      if (scannerCompareFunction(&list[j], &list[j - 1]) < 0) std::swap(list[j], list[j - 1]);
  SInt16 run = 0;
  // Neighbours of one model get ascending ordinals. Two scanners from different engines that both
  // came in as 0 leave as 0 and 1.
  for (SInt16 j = 1; j < count; ++j) {
    if (list[j].modelCode == list[j - 1].modelCode)
      list[j].ordinal = ++run;
    else
      run = list[j].ordinal;
  }
}

void sortScannerList() { sortScannerList(gScannerList, gScannerNumber); }

void semReviewScannerListStatus(SInt16 maxDepth, SInt16 count, SEM2_SCANNER* list) {
  for (SInt16 i = 0; list && i < count && i < kMaxScanners; ++i) {
    // A scanner that could not be opened keeps saying so.
    if (list[i].status == kScannerOpenFailed) continue;
    // Also lifts an earlier refusal when the limit is no longer 8 or the scanner has no deep
    // depth.
    list[i].status = maxDepth == 8 && (list[i].depthFlags & kDeepDepths) ? kScannerDepthRefused : kScannerUsable;
  }
}

// ---- Merge into the file --------------------------------------------------

SInt16 SEM2_MergeScannerListToSSPData(const SEM2_SCANNER* list) {
  // A missing file is no error: there is nothing to merge into, and the result is 1.
  if (!list) return 0;
  if (!gSSPFileRef) return 1;
  SSPData* entries = nullptr;
  const SInt16 count = GetSSPData(gSSPFileRef, &entries);
  if (count < 0) return 1;
  // A file entry serves one scanner at most, so two scanners of the same model do not settle on
  // the same entry.
  std::vector<bool> taken(std::size_t(count), false);
  // New entries are collected and appended at the end, so the array and its count stay valid
  // during matching and a scanner just added cannot be matched by the next one.
  std::vector<SSPData> added;
  bool changed = false;
  for (SInt16 j = 0; j < kMaxScanners; ++j) {
    const SEM2_SCANNER& scanner = list[j];
    if (IsFree(scanner)) continue;
    FSSpec engine{};
    KILMFunctionSet2FSSpec(scanner.setID, &engine);
    UInt8 engineBytes[kFSSpecStoredSize];
    TBStoreFSSpec(engine, engineBytes);
    // For a usable scanner the file holds its index in the list, otherwise the code that says why
    // it is not usable.
    const SInt16 status = scanner.status == kScannerUsable ? j : scanner.status;
    bool matched = false;
    for (SInt16 k = 0; k < count && !matched; ++k) {
      SSPData& file = entries[k];
      if (taken[std::size_t(k)] || file.s16(ssp::kModelCode) != scanner.modelCode ||
          file.s16(ssp::kBusKind) != scanner.busKind)
        continue;
      const bool sameFile = std::memcmp(file.at(ssp::kEngineFile), engineBytes, kFSSpecStoredSize) == 0;
      const bool samePlace = file.s32(ssp::kLocation) == scanner.location && file.s32(ssp::kDeviceID) == scanner.deviceID;
      bool update = false;
      // On USB and FireWire, model and bus are enough for a match; location and identifier are not
      // compared.
      if (scanner.busKind == kSEBusUSB || scanner.busKind == kSEBusFireWire) {
        matched = true;
        update = !sameFile;
      } else if (!samePlace) {
        // On other buses a scanner at a new place is recognised only by the same engine file, and
        // the entry then takes over the new place. With another engine file as well, it counts as
        // a different scanner.
        matched = update = sameFile;
        if (matched) {
          file.setS32(ssp::kLocation, scanner.location);
          file.setS32(ssp::kDeviceID, scanner.deviceID);
        }
      } else {
        // At the same place it is the same scanner, even if its engine file has changed; the new
        // file is stored below.
        matched = true;
        update = !sameFile;
      }
      if (!matched) continue;
      taken[std::size_t(k)] = true;
      if (!sameFile) std::memcpy(file.at(ssp::kEngineFile), engineBytes, kFSSpecStoredSize);
      // A status that differs is reason enough to update, for instance when sorting has moved the
      // scanner to another index.
      if (update || file.s16(ssp::kStatus) != status) {
        file.setS16(ssp::kStatus, status);
        changed = true;
      }
    }
    if (matched) continue;
    SSPData entry{};
    std::memcpy(entry.at(ssp::kEngineFile), engineBytes, kFSSpecStoredSize);
    entry.setS16(ssp::kStatus, status);
    entry.setS16(ssp::kModelCode, scanner.modelCode);
    entry.setS16(ssp::kBusKind, scanner.busKind);
    entry.setS16(ssp::kOrdinal, scanner.ordinal);
    entry.setS32(ssp::kLocation, scanner.location);
    entry.setS32(ssp::kDeviceID, scanner.deviceID);
    std::memcpy(entry.at(ssp::kName), scanner.name, 32);
    added.push_back(entry);
  }
  if (changed && entries) ChangedSSPData(gSSPFileRef, entries);
  if (!added.empty()) {
    // The entries go either to the append or to the release, never to both.
    AppendSSPData(gSSPFileRef, entries, added.data(), SInt16(added.size()), nullptr);
  } else if (entries) {
    ReleaseSSPData(gSSPFileRef, entries);
  }
  return 1;
}

// ---- Rebuild and selection -----------------------------------------------

OSErr SEM2_RebuildScannerList(SEMSearchMethod method, SInt16* count) {
  std::unique_ptr<SEM2_SCANNER[]> list(new (std::nothrow) SEM2_SCANNER[kMaxScanners]());
  if (!list) return memFullErr;
  SInt16 model = -1, index = 0;
  // The model and index are read before the device is closed and the search runs: the model is
  // available only with a device open, and the search resets the index. Closing comes first
  // because the search opens devices itself to probe them.
  if (DeviceOpen()) {
    model = SEM2_GetCurrentModelCode();
    index = gScannerIndex;
    SEM2_UnSetScanner();
  }
  SInt16 found = 0;
  SInt16 result = 0;
  if (method == kSearchSavedElseAll) {
    result = SEM2_FindAllScanners(&found, 0);
    // This method puts its result in the global list, so it is copied here and the steps below can
    // work on `list` in either case.
    for (int i = 0; i < kMaxScanners; ++i) list[i] = gScannerList[i];
  } else {
    result = SEM2_FindAllScanners(method, list.get(), &found, 0);
  }
  InitCursor();
  // The depth goes into a local variable, so the limit in gMaxScannerDepth stays as set.
  SInt16 depth = 8;
  SEM2_DoMaxDepthFromScannerChain(found, list.get(), &depth);
  if (result && gMaxScannerDepth == 8 && depth > 8) {
    semReviewScannerListStatus(8, found, list.get());
    if (Hooks().ErrorMessage) Hooks().ErrorMessage(SInt32(FourCC("CIM0")), 2, 1, kScannerDepthRefusedErr, 0);
  }
  // Stored after the review, so that refused scanners carry that status in the global list.
  semSetGlobalgScannerList(list.get(), found);
  if (count) *count = found;
  // Goes back to the scanner open before, or to the first of its model. If none was open, the
  // model is -1 and the choice normally falls on index 0. With an empty list, index 0 is out of
  // range and the result is kScannerReselectErr.
  const bool selected = SEM2_SetCurrentScannerByIndex(SEM2_GetLastScannerIndex(index, model)) == 1;
  return selected ? OSErr(noErr) : OSErr(kScannerReselectErr);
}

SInt16 SEM2_SetCurrentScannerByIndex(SInt16 index) { return SEM2_SetCurrentScannerByIndex(index, nullptr); }

SInt16 SEM2_SetCurrentScannerByIndex(SInt16 index, FSSpec* file) {
  if (index < 0 || index >= gScannerNumber || index >= kMaxScanners) return kScannerIndexErr;
  // The engine has to be loaded before the device is opened, because OpenListedDevice speaks to
  // the loaded one.
  if (LoadExpert(gScannerList[index].setID) != noErr) return kScannerIndexErr;
  // A file is made known to the engine before the device opens; if the engine rejects it, its
  // status is returned and nothing is opened.
  if (file) {
    SInt16 status = 0;
    SEFncCall(kSEFncFileSpec, 0, SEData(file), &status);
    if (status != kSEStatusOK) return status;
  }
  // Success is 1, not noErr, so callers compare with 1.
  return OpenListedDevice(index);
}

SInt16 SEM2_SetScanner() { return SEM2_SetCurrentScannerByIndex(gScannerIndex); }

// Closes the device but keeps gScannerIndex, so SEM2_SetScanner can open the same entry again.
// Gives 0 if nothing was open.
SInt16 SEM2_UnSetScanner() {
  if (!DeviceOpen()) return 0;
  SInt16 status = 0;
  return SEFncCall(kSEFncCloseDevice, 0, 0, &status);
}

// Unlike SEM2_SetScanner this does not load the engine, so the entry's engine must still be the
// loaded one.
SInt16 SEM2_AllocSE() {
  if (gScannerIndex < 0 || gScannerIndex >= gScannerNumber || gScannerIndex >= kMaxScanners) return kScannerIndexErr;
  return OpenListedDevice(gScannerIndex);
}

SInt16 SEM2_FreeSE() { return SEM2_UnSetScanner(); }

// ---- Queries --------------------------------------------------------------

SInt16 SEM2_ModelCode2Index(SInt16 model) {
  for (SInt16 i = 0; i < gScannerNumber && i < kMaxScanners; ++i)
    if (!IsFree(gScannerList[i]) && gScannerList[i].modelCode == model) return i;
  return -1;
}

// Falls back to 0 for a model that is not listed, so a result of 0 does not prove a match;
// SEM2_ModelCode2Index tells the two apart.
SInt16 SEM2_FindTheFirstScanner(SInt16 model) {
  const SInt16 index = SEM2_ModelCode2Index(model);
  return index < 0 ? SInt16(0) : index;
}

SInt16 SEM2_GetCurrentScannerIndex() { return DeviceOpen() ? gScannerIndex : SInt16(-1); }
SInt16 SEM2_GetCurrentScannerIndexNoLoadCheck() { return gScannerIndex; }
SInt16 SEM2_GetLowestScannerIndex() { return 0; }

// Keeps the old index only if the same model still stands there. If a scanner at index 2 has moved
// to 1, the search by model finds it at 1.
SInt16 SEM2_GetLastScannerIndex(long index, SInt16 model) {
  if (index >= 0 && index < gScannerNumber && index < kMaxScanners && !IsFree(gScannerList[index]) &&
      gScannerList[index].modelCode == model)
    return SInt16(index);
  return SEM2_FindTheFirstScanner(model);
}

// Gives 0 while no device is open, even if the list holds scanners.
SInt16 SEM2_GetScannerNumber() { return DeviceOpen() ? gScannerNumber : SInt16(0); }
// Hands out the live array, not a copy: changes by the caller take effect at once, and the next
// search overwrites it.
SEM2_SCANNER* SEM2_GetScannerList() { return gScannerList; }

SInt16 GetCurrentModelCode() {
  const SEM2_SCANNER* entry = CurrentEntry();
  return entry ? entry->modelCode : SInt16(-1);
}
SInt16 SEM2_GetCurrentModelCode() { return GetCurrentModelCode(); }

// Gives 0 without an open device and at least 8 with one, as the lower depths are not told apart
// here.
SInt16 SEM2_GetCurrentScannerDepth() {
  const SEM2_SCANNER* entry = CurrentEntry();
  return entry ? DepthOf(entry->depthFlags, false) : SInt16(0);
}

SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, unsigned long* version, SInt16* bus,
                                  unsigned long* id, unsigned long* location, UInt16* info, SInt16* depth) {
  if (!DeviceOpen()) return 0;
  const SEM2_SCANNER* entry = CurrentEntry();
  // A device is open but no list entry belongs to it: the result is still 1, and no output is
  // written.
  if (!entry) return 1;
  if (name) {
    // Written as a Pascal string, a length byte and up to 31 characters without a terminator, so
    // the caller's buffer needs 32 bytes.
    const std::size_t length = strnlen(entry->name, 31);
    name[0] = UInt8(length);
    std::memcpy(name + 1, entry->name, length);
  }
  if (model) *model = entry->modelCode;
  if (version) *version = UInt32(entry->version);
  if (bus) *bus = entry->busKind;
  if (id) *id = UInt32(entry->deviceID);
  if (location) *location = UInt32(entry->location);
  if (info) *info = UInt16(entry->infoWord);
  if (depth) *depth = DepthOf(entry->depthFlags, true);
  return 1;
}

SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, unsigned long* version, SInt16* bus,
                                  unsigned long* id, unsigned long* location, UInt16* info) {
  return SEM2_GetCurrentScannerInfo(name, model, version, bus, id, location, info, nullptr);
}

SInt16 SEM2_GetCurrentScannerInfo(unsigned char* name, SInt16* model, SInt16* version, SInt16* scsiID) {
  unsigned long longVersion = 0, id = 0;
  const SInt16 result = SEM2_GetCurrentScannerInfo(name, model, &longVersion, nullptr, &id, nullptr, nullptr, nullptr);
  // A result of 1 can also come without an entry, so the entry is checked again before the zeros
  // set above could be passed off as an answer.
  if (result == 1 && CurrentEntry()) {
    // The short form has room for the low 16 bits only.
    if (version) *version = SInt16(longVersion & 0xFFFF);
    if (scsiID) *scsiID = SInt16(id & 0xFFFF);
  }
  return result;
}

// Answers 8 or 16 and nothing between: flags of 0x0200, which mean 10 bits, already give 16. A
// null or empty list gives 8.
SInt16 SEM2_DoMaxDepthFromScannerChain(SInt16 count, const SEM2_SCANNER* list, SInt16* depth) {
  SInt16 result = 8;
  for (SInt16 i = 0; list && i < count && i < kMaxScanners; ++i)
    if (list[i].depthFlags & kDeepDepths) result = 16;
  if (depth) *depth = result;
  return 1;
}

// Stores the result as the global limit, so a list without deep scanners sets it to 8 and a later
// rebuild refuses any that turn up.
SInt16 SEM2_DoMaxDepthFromScannerChain() { return SEM2_DoMaxDepthFromScannerChain(gScannerNumber, gScannerList, &gMaxScannerDepth); }

SInt16 SEM2_GetMaxScannerDepth() { return gMaxScannerDepth; }
void SEM2_SetMaxScannerDepth(SInt16 depth) { gMaxScannerDepth = depth; }
