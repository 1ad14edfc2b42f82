// SPDX-License-Identifier: GPL-3.0-or-later
// Command-API device and preference commands: the scanner's identity and
// list, the current job as a file, materials, the client's progress
// procedure, the document feeder, calibration mode and colour space.
#include "AcquireFields.h"
#include "CommandAPIState.h"

#include <glimmerset/ScanManager.h>
#include <glimmerset/ScannerDialogs.h>

#include <servicore/Contexts.h>
#include <servicore/EngineCalls.h>
#include <servicore/EngineInterface.h>
#include <servicore/FolderUtils.h>
#include <servicore/JobDatabase.h>
#include <servicore/JobFiles.h>
#include <servicore/JobProfiles.h>
#include <servicore/PreviewFiles.h>
#include <servicore/ScannerCapabilities.h>
#include <servicore/ScannerList.h>
#include <servicore/SettingsBlocks.h>
#include <servicore/SettingsDefaults.h>

#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {

using namespace capiblock;

// Answers the command-API requests that concern the device and the preferences. CAPIDeviceCommand
// finds the handler for a code in kCommands; the handler checks the action word, reads or fills
// the parameter block and ends through CAPIDone or, for engine answers, EngineResult. Most
// preferences live in PB() or in the gCAPI globals. Choosing another scanner or material is the
// heavy case: the run's jobs and folder are taken down first, then a folder is obtained and
// capiReloadRun builds the run again.
constexpr long kReadyTicks = 1200;
constexpr SInt16 kEngineInfoCap = 1;
constexpr SInt16 kIdentityStrings = 770;
constexpr UInt16 kFeederBits = 0x2 | 0x8;
constexpr UInt16 kAttachedBits = 0x2F0;
constexpr UInt16 kKeepPreviewBounds = 0x2;
// The literal is split after the escape because the C of the next word is a hex digit and would be
// read as part of it.
constexpr unsigned char kCopyright[] = "\x2A" "Copyright the scanner suite's developers.";

// Engine answers: the status word, 1 meaning done.
SInt16 EngineResult(CAPIParamBlock* b, SInt16 status) {
  // The block gets the engine's own status word even on success, while the return value turns done
  // into 0.
  b->setS16(kStatus, status);
  return status == kSEStatusOK ? SInt16(0) : status;
}

// Waits for the engine, then asks it; the engine's status word.
SInt16 AskWhenReady(SETestProc ask, SInt16 code, void* data) {
  // When the wait does not end in 1, that status is the answer and the request below is not sent.
  SInt16 status = SEMTestFuncReady(kReadyTicks, ask, code, 0, SEData(data));
  if (status != 1) return status;
  ask(code, 0, SEData(data), &status);
  return status;
}

// Fills a fixed record from three sources: the engine's information bytes, its scanner information
// and the scanner list's entry for the current scanner.
SInt16 CAPI_CMD_ScannerInfo(CAPIParamBlock* b) {
  if (Action(b) != kActionCurrent) return CAPIDone(b, kCAPIBadAction);
  auto* out = static_cast<UInt8*>(CAPIData(b));
  if (!out) return CAPIDone(b, kCAPIBadValue);
  if (!IsScanner()) return CAPIDone(b, kCAPINoScanner);
  UInt8 info[256]{};
  ESCANNERINFO scanner{};
  SInt16 status = 0;
  SECapAvail(kEngineInfoCap, 0, SEData(info), &status);
  SECapAvail(kSECmdScannerInfo, 0, SEData(&scanner), &status);
  // At most 63 characters, so that the length byte and the text end before the word at offset 64.
  const auto length = UInt8(strnlen(reinterpret_cast<const char*>(info), 63));
  std::memset(out, 0, kCAPIScannerInfoSize);
  out[0] = length;
  std::memcpy(out + 1, info, length);
  unsigned char name[256]{};
  SInt16 model = 0, bus = 0, depth = 0;
  unsigned long version = 0, id = 0, location = 0;
  UInt16 word = 0;
  SEM2_GetCurrentScannerInfo(name, &model, &version, &bus, &id, &location, &word, &depth);
  be::Put16(out + 64, UInt16(location));
  be::Put16(out + 66, UInt16(scanner.reserved[1]));
  const UInt16 v = UInt16(scanner.firmwareVersion);
  // The firmware version holds one decimal digit in each four bits: 0x0215 becomes 0 * 1000 + 2 *
  // 100 + 1 * 10 + 5 = 215.
  be::Put16(out + 68, UInt16((v >> 12) * 1000 + ((v >> 8) & 15) * 100 + ((v >> 4) & 15) * 10 + (v & 15)));
  be::Put16(out + 70, be::Get16(info + 34));
  return CAPIDone(b, 0);
}

SInt16 CAPI_CMD_IdentityInfo(CAPIParamBlock* b) {
  if (Action(b) != kActionCurrent) return CAPIDone(b, kCAPIBadAction);
  auto* out = static_cast<UInt8*>(CAPIData(b));
  if (!out) return CAPIDone(b, kCAPIBadValue);
  std::memset(out, 0, kCAPIIdentitySize);
  be::Put16(out, 7);
  be::Put16(out + 2, 1);
  std::memcpy(out + 4, kCopyright, sizeof kCopyright - 1);
  for (SInt16 i = 1; i <= 3; ++i) {
    Str255 item{};
    GetIndString(item, kIdentityStrings, i);
    // 31 characters and the length byte just fill a 32-byte slot; the three slots start at 260,
    // 292 and 324.
    item[0] = std::min<UInt8>(item[0], 31);
    std::memcpy(out + 260 + 32 * (i - 1), item, item[0] + 1u);
  }
  return CAPIDone(b, 0);
}

SInt16 WriteCurrentJob(CAPIParamBlock* b, const UInt8* stored) {
  const OSType type = MDUSetFileType(SJFMGetFileTypeForMaterial(PB().s16(uipb::kMaterial), 1), GetCurrentModelCode());
  Handle settings = nullptr;
  UISB* job = CAPICurrentJob(&settings);
  if (!job) return CAPIDone(b, kCAPINoJob);
  job->setS16(uisb::kJobNumber, 1);
  FSSpec given{};
  if (TBLoadFSSpec(stored, &given) != noErr) return CAPIDone(b, kCAPIBadValue);
  // An empty file specification is refused, so the job is not written to a place the client did
  // not name.
  if (given.vRefNum == 0 && given.parID == 0 && given.name[0] == 0) return CAPIDone(b, kCAPIBadValue);
  FSSpec file{};
  OSErr err = FSMakeFSSpec(given.vRefNum, given.parID, given.name, &file);
  // fnfErr is accepted because the file may be a new one, and FSMakeFSSpec fills in the
  // specification in that case too. Any other error goes back to the client without a write.
  if (err == noErr || err == fnfErr) err = SJFWrite1Job(&file, settings, type);
  return CAPIDone(b, err);
}

SInt16 ReadJobFile(CAPIParamBlock* b, const UInt8* stored) {
  FSSpec file{};
  if (TBLoadFSSpec(stored, &file) != noErr) return CAPIDone(b, kCAPIBadValue);
  Handle settings = nullptr;
  // The file is read before the database is flushed, so a file that cannot be read leaves the
  // present jobs in place.
  const OSErr err = SJFRead1Job(&file, &settings);
  if (err != noErr) return CAPIDone(b, err);
  capiReleaseProfiles();
  SJDBFlush();
  const SJDBJobID job = SJDBAdd(settings, file.name, &file);
  // Stands as the answer unless the database really returns a job.
  SInt16 result = kCAPIJobAddFailed;
  if (job) {
    LONGRECT bounds{};
    UInt32 refCon = 0;
    SJDBGetJobRefCon(job, &refCon);
    if (SJFMIsJobFileHasPreview(job, &bounds) == 1) {
      // The preview's bounds are given to the job only when the prescan flags ask for it; the
      // job's reference word records which of the two cases applied.
      if (PB().u16(uipb::kPrescanFlags) & kKeepPreviewBounds) {
        refCon += 0x22;
        SJDBSetPvBounds(job, &bounds);
      } else {
        refCon += 0x42;
      }
      SJDBSetJobRefCon(job, refCon);
    }
    SJDBSort();
    SJDBSetCur(job);
    result = 0;
  }
  // The settings read from the file are released on both paths, whether or not the job was added,
  // external blocks first because they are reached through the handle.
  SJFDeleteExternalBlocks(reinterpret_cast<UISB*>(*settings));
  DisposeHandle(settings);
  return CAPIDone(b, result);
}

SInt16 ResetCurrentJob(CAPIParamBlock* b) {
  Handle settings = nullptr;
  UISB* job = CAPICurrentJob(&settings);
  if (!job) return CAPIDone(b, kCAPINoJob);
  const SInt8 state = HGetState(settings);
  // job points into this handle, so it stays locked over the calls below and then gets its earlier
  // state back.
  HLock(settings);
  GetDefaultUISB(job, GetCurrentModelCode(), PB().s16(uipb::kMaterial));
  FSSpec profile = job->fsspec(uisb::kScannerProfile);
  SInt16 alert = 0;
  const SInt16 confirmed = PFLM_ScannerPFConfirm(&profile, &profile, GetCurrentModelCode(), &alert);
  // The profile is stored whatever the confirmation answered; the answer only decides the result,
  // where 1 becomes 0.
  job->setFSSpec(uisb::kScannerProfile, profile);
  HSetState(settings, state);
  return CAPIDone(b, confirmed == 1 ? SInt16(0) : confirmed);
}

SInt16 CAPI_CMD_CurrentScanJob(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  // Reset comes first because it needs no file specification; the other two actions are refused
  // without one.
  if (action == kActionReset) return ResetCurrentJob(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  const auto* spec = static_cast<const UInt8*>(CAPIData(b));
  if (!spec) return CAPIDone(b, kCAPIBadValue);
  return action == kActionCurrent ? WriteCurrentJob(b, spec) : ReadJobFile(b, spec);
}

SInt16 CAPI_CMD_Wq46Calibration(CAPIParamBlock* b) {
  if (Action(b) != kActionSet) return CAPIDone(b, kCAPIBadAction);
  return EngineResult(b, SEMSetZp88Calibration(b->u32(kData)));
}

SInt16 CAPI_CMD_WarmUpDialogNoIgnore(CAPIParamBlock* b) {
  // Only bit 0 belongs to this command. Setting it keeps the other bits of the word.
  const UInt16 word = PB().u16(uipb::kWarmUpWord);
  switch (Action(b)) {
    case kActionCurrent: b->setS16(kValue, SInt16(word & 1)); break;
    case kActionSet: PB().set16(uipb::kWarmUpWord, Value(b) ? UInt16(word | 1) : UInt16(word & ~1u)); break;
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return CAPIDone(b, 0);
}

void FillScannerEntry(UInt8* e, const SEM2_SCANNER& s) {
  std::memcpy(e, s.name, 32);
  std::memcpy(e + 32, s.setID, 32);
  const bool serial = s.busKind == kSEBusUSB || s.busKind == kSEBusFireWire;
  // USB and FireWire scanners get a marker in place of a location, and device ID 0. As 16-bit
  // words the markers are 65436 for -100 and 65336 for -200.
  be::Put16(e + 64, UInt16(s.busKind == kSEBusUSB ? -100 : s.busKind == kSEBusFireWire ? -200 : s.location));
  be::Put16(e + 66, UInt16(serial ? 0 : s.deviceID));
  be::Put32(e + 68, UInt32(s.version));
  be::Put16(e + 72, UInt16(s.infoWord));
  be::Put16(e + 74, UInt16(s.modelCode));
  be::Put16(e + 76, UInt16(s.status));
  be::Put16(e + 78, s.depthFlags);
}

// Ends the run's job database and scanner selection before a rebuild.
void TakeDownRun(bool closeEngines) {
  FSSpec current{};
  // The run folder is removed only if it is the current context, so a folder the user opened is
  // left alone.
  if (CXMGetCurrentContext(&current) == noErr && CAPIIsRunFolder(&current)) CAPIRemoveRunFolder();
  capiReleaseProfiles();
  SJDBFlush();
  // A change of material stops here and keeps the database and the engines open; a change of
  // scanner closes both.
  if (!closeEngines) return;
  SJDBTerm();
  SEM2_UnSetScanner();
  SEM2_Term();
}

// Reads the scanner list or switches to another scanner by its index in that list.
SInt16 CAPI_PRF_Scanners(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  const SInt16 count = SEM2_GetScannerNumber(), current = SEM2_GetCurrentScannerIndex();
  if (action == kActionCurrent) {
    // Stored before the check below, so the client can read the count and index even when the
    // answer is that there is no scanner.
    b->setS16(kValue, count);
    b->setS16(kValue2, current);
  }
  if (count < 1 || current < 0) return CAPIDone(b, kCAPINoScanner);
  if (action == kActionCurrent) {
    Handle list = NewHandleClear(Size(count) * Size(kCAPIScannerEntrySize));
    if (!list) {
      b->setS16(kValue, 0);
      b->setS16(kValue2, 0);
      return CAPIDone(b, memFullErr);
    }
    const SEM2_SCANNER* scanners = SEM2_GetScannerList();
    for (SInt16 i = 0; i < count; ++i)
      FillScannerEntry(reinterpret_cast<UInt8*>(*list) + kCAPIScannerEntrySize * std::size_t(i), scanners[i]);
    // The client gets the list as a handle ID, with count entries in the order of the scanner
    // list. The index for the set action counts in the same order.
    b->set32(kData, HandleToID(list));
    return CAPIDone(b, 0);
  }
  const SInt16 wanted = Value(b);
  if (wanted < 0 || wanted >= count) return CAPIDone(b, kCAPIBadValue);
  // Choosing the current scanner again must not take the run down.
  if (wanted == current) return CAPIDone(b, 0);
  TakeDownRun(true);
  FSSpec spec{};
  SInt16 answer = CAPIGetCAPIFolder(&spec, 1);
  if (answer == 1) answer = SEM2_Init(nullptr);
  if (answer == 1) answer = SEM2_SetCurrentScannerByIndex(wanted);
  // The old run is already gone at this point. The failing step's answer is returned directly,
  // with the status word cleared.
  if (answer != 1) {
    b->setS16(kStatus, 0);
    return answer;
  }
  // TakeDownRun closed the database, so it has to be opened again before the run is reloaded.
  SJDBInit();
  const SInt16 result = capiReloadRun(b, false);
  if (result != 0 && b->s16(kStatus) == 0) SJDBTerm();
  return result;
}

// Turns a material number into its bit in the offered mask: 0 gives 1, 1 gives 2 and 2 gives 4.
SInt16 MaterialBit(SInt16 material) { return SInt16(1 << material); }

SInt16 CAPI_PRF_Materials(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  const SInt16 offered = SEMGetScannerAttached();
  if (action == kActionCurrent) {
    SInt16 material = PB().s16(uipb::kMaterial);
    // Asking can change the setting: a material the scanner does not offer is replaced by the
    // first offered one. With offered 6 and a current bit of 1, the test for 2 succeeds and
    // positive film is stored.
    if (!(offered & MaterialBit(material))) {
      material = (offered & 1) ? kMaterialReflective : (offered & 2) ? kMaterialPositive : kMaterialNegative;
      PB().setS16(uipb::kMaterial, material);
    }
    b->setS16(kValue, offered);
    b->setS16(kValue2, MaterialBit(material));
    return CAPIDone(b, 0);
  }
  const SInt16 wanted = Value(b);
  // Refused before anything changes when the scanner offers none of the wanted bits.
  if (!(wanted & offered)) return CAPIDone(b, kCAPIBadValue);
  SInt16 material = PB().s16(uipb::kMaterial);
  if (wanted == 1) material = kMaterialReflective;
  else if (wanted == 2) material = kMaterialPositive;
  else if (wanted == 4) material = kMaterialNegative;
  PB().setS16(uipb::kMaterial, material);
  SEMSetMaterial(3, material);
  // The jobs go but the engines stay open, as the scanner is still the same one.
  TakeDownRun(false);
  FSSpec spec{};
  if (const SInt16 made = CAPIGetCAPIFolder(&spec, 1); made != 1) {
    b->setS16(kStatus, 0);
    return made;
  }
  return capiReloadRun(b, true);
}

SInt16 CAPI_PRF_ProgressProc(CAPIParamBlock* b) {
  if (Action(b) != kActionSet) return CAPIDone(b, kCAPIBadAction);
  // The procedure and its user data are kept as a pair; setting one always replaces the other.
  gCAPIProgBarProc = reinterpret_cast<CAPIProgressProc>(CAPIData(b));
  gCAPIPBarUserData = b->s32(kData2);
  return CAPIDone(b, 0);
}

SInt16 CAPI_PRF_UseDefaultPBar(CAPIParamBlock* b) {
  switch (Action(b)) {
    case kActionCurrent: b->setS16(kValue, gCAPIUseDefaultProgBar); break;
    case kActionSet: gCAPIUseDefaultProgBar = Value(b); break;
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return CAPIDone(b, 0);
}

SInt16 CAPI_PRF_DeviceAttached(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  // The range action asks what the scanner offers, the current action what is in use.
  if (action != kActionRange && action != kActionCurrent) return CAPIDone(b, kCAPIBadAction);
  ESOURCEWORDS words{};
  const SInt16 status = AskWhenReady(action == kActionRange ? SECapAvail : SEGet, kSECmdSource, &words);
  if (status == kSEStatusOK) {
    // The offered word is widened with its sign, so one with bit 15 set arrives negative. The
    // current word is stored only if it has one of the attached bits; otherwise the client's field
    // keeps its old value.
    if (action == kActionRange) b->setS32(kData, SInt16(words.offered));
    else if (words.current & kAttachedBits) b->set32(kData, words.current);
  }
  return EngineResult(b, status);
}

SInt16 CAPI_PRF_ADFUsage(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  ESOURCEWORDS words{};
  SInt16 status = 0;
  // A query waits until the engine is ready; a set asks once without waiting.
  if (action == kActionCurrent) status = AskWhenReady(SEGet, kSECmdSource, &words);
  else SEGet(kSECmdSource, 0, SEData(&words), &status);
  const bool high = status == kSEStatusOK && (words.offered & kFeederBits);
  const bool low = status == kSEStatusOK && (words.current & kFeederBits);
  if (action == kActionCurrent) {
    // The feeder counts as used only if the scanner offers one and the client switched it on. The
    // second value adds whether it is the current source.
    const SInt16 used = high && gCAPI_ADFUSAGE ? 1 : 0;
    b->setS16(kValue, used);
    b->setS16(kValue2, low && used ? 1 : 0);
  } else {
    // A failed request or a scanner without a feeder switches the usage off, whatever value the
    // client sent.
    gCAPI_ADFUSAGE = high && Value(b) ? 1 : 0;
  }
  return EngineResult(b, status);
}

SInt16 CAPI_PRF_MemoryUsage(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  if (action != kActionCurrent && action != kActionSet) return CAPIDone(b, kCAPIBadAction);
  // The answer is fixed, and a set is accepted without changing anything.
  if (action == kActionCurrent) b->setS16(kValue, 3);
  return CAPIDone(b, 0);
}

// The dialog commands open their dialog and wait for it to close.
template <SInt16 (*Dialog)()>
SInt16 OpenDialog(CAPIParamBlock* b) {
  if (Action(b) != kActionSet) return CAPIDone(b, kCAPIBadAction);
  // The dialog's own result is dropped; the client learns only that the command was carried out.
  Dialog();
  return CAPIDone(b, 0);
}

// The client's mode number is the index here and the engine's word is the entry, so the order must
// stay as it is.
constexpr UInt16 kCalibrationModes[] = {0x0000, 0x1000, 0x8000};

SInt16 CAPI_PRF_CalibrationMode(CAPIParamBlock* b) {
  const SInt16 action = Action(b);
  SInt16 status = 0;
  switch (action) {
    case kActionRange: {
      UInt16 offered = 0;
      status = AskWhenReady(SECapAvail, kSECmdCalibrationMode, &offered);
      break;
    }
    case kActionCurrent:
    case kActionDefault: {
      UInt16 mode = 0;
      status = AskWhenReady(action == kActionCurrent ? SEGet : SEGetDefault, kSECmdCalibrationMode, &mode);
      const auto* found = std::find(std::begin(kCalibrationModes), std::end(kCalibrationModes), mode);
      // The engine's word is turned back into its index, 0x8000 into 2. A word not in the table
      // leaves the value field untouched.
      if (status == kSEStatusOK && found != std::end(kCalibrationModes))
        b->setS16(kValue, SInt16(found - std::begin(kCalibrationModes)));
      break;
    }
    case kActionSet: {
      const SInt16 value = Value(b);
      // A number outside the table, such as 5, selects mode 0 instead of an error.
      const UInt16 mode = value >= 0 && value <= 2 ? kCalibrationModes[value] : 0;
      UInt16 offered = 0;
      status = SEMTestFuncReady(kReadyTicks, SECapAvail, kSECmdCalibrationMode, 0, SEData(&offered));
      // The mode is sent only after the engine has answered the capability test; otherwise the
      // test's status is returned.
      if (status == 1) SESet(kSECmdCalibrationMode, mode, b->u32(kData), &status);
      break;
    }
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return EngineResult(b, status);
}

SInt16 CAPI_PRF_ColorSpace(CAPIParamBlock* b) {
  switch (Action(b)) {
    case kActionCurrent: b->setS16(kValue, PB().s16(aimfield::kColourToolMode) == 1 ? 1 : 0); break;
    case kActionDefault: {
      // The defaults are made in a separate block, so asking for them leaves the settings in use
      // alone.
      std::unique_ptr<UIPB> defaults(new UIPB{});
      GetDefaultUIPB(defaults.get());
      b->setS16(kValue, defaults->s16(aimfield::kColourToolMode) == 1 ? 1 : 0);
      break;
    }
    case kActionSet: PB().setS16(aimfield::kColourToolMode, Value(b) == 1 ? 1 : 0); break;
    default: return CAPIDone(b, kCAPIBadAction);
  }
  return CAPIDone(b, 0);
}

// A handler can be reached only through its row here, so a new command needs one. NoAction fills
// the place of a code that has no handler in this table.
constexpr CAPICommand kCommands[] = {
    {kCmdSCSIProbeDialog, OpenDialog<DLGScannerProbe>},
    {kCmdScannerInfoDialog, OpenDialog<ScanInfoDlg>},
    {kCmdScannerDriverMgrDlg, OpenDialog<SEM2_DoScannerDriverManager>},
    {kCmdScannerInfo, CAPI_CMD_ScannerInfo},
    {kCmdIdentityInfo, CAPI_CMD_IdentityInfo},
    {kCmdCurrentScanJob, CAPI_CMD_CurrentScanJob},
    {kCmdWq46Calibration, CAPI_CMD_Wq46Calibration},
    {kCmdWarmUpDialogNoIgnore, CAPI_CMD_WarmUpDialogNoIgnore},
    {kPrfScanners, CAPI_PRF_Scanners},
    {kPrfMaterials, CAPI_PRF_Materials},
    {kPrfProgressProc, CAPI_PRF_ProgressProc},
    {kPrfUseDefaultPBar, CAPI_PRF_UseDefaultPBar},
    {kPrfDeviceAttached, CAPI_PRF_DeviceAttached},
    {kPrfADFUsage, CAPI_PRF_ADFUsage},
    {kPrfADFControl, NoAction},
    {kPrfMemoryUsage, CAPI_PRF_MemoryUsage},
    {kPrfCalibrationMode, CAPI_PRF_CalibrationMode},
    {kPrfColorSpace, CAPI_PRF_ColorSpace},
};

}  // namespace

CAPICommandProc CAPIDeviceCommand(SInt16 code) {
  return CAPIFindCommand(kCommands, code);
}
