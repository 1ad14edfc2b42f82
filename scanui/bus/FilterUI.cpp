// SPDX-License-Identifier: GPL-3.0-or-later
// The image-filter user interface: the filter list, choosing a job's
// filter, the dialog run and the default callbacks.
#include "FilterUI.h"

#include "FamilyLinks.h"
#include "HookTable.h"
#include "WindowLinks.h"

#include <servicore/AutoSharpen.h>
#include <servicore/BufferManager.h>
#include <servicore/FilterModule.h>
#include <servicore/ImageFilters.h>
#include <servicore/JobDatabase.h>
#include <servicore/ScanSequence.h>
#include <servicore/ScannerList.h>
#include <servicore/SequencePacket.h>
#include <servicore/SequenceSelection.h>
#include <servicore/UISB.h>


#include <pixelmill/PString.h>

#include <toolbox/Events.h>
#include <toolbox/Memory.h>

#include <algorithm>
#include <cstring>

namespace {

// Lists the installed filters, finds a job's filter among them and runs a chosen filter's dialog
// through a short module sequence. T3_WMFUI_DoFilterSelection writes the filter's file spec into
// the job and then calls T3_WMFUI_DoFilterUI, which hands three callback pointers to the filter
// module and starts the sequence. A cancelled dialog comes back as an answer code, on which the
// selection puts the former spec and parameters back. The default callback set is shared state,
// used when a caller passes none.
enum : SInt16 { kFilterDialogSequence = 138, kSettingsEdited = 178, kSettingsTarget = 2 };
constexpr long kFilterToolFlag = 0x1000;

// The built-in set, which a reset puts back, and the set in force.
const FilterCallbackBlock kBuiltInCallbacks{FilterHostProcCallback, FilterProcessEventCallback, FilterDisplayPixelsProcCallback};
FilterCallbackBlock gDefaultFilterCallbackSet = kBuiltInCallbacks;

FSSpec FilterSpec(const UISB& job) { return job.fsspec(uisb::kFilterSpec); }

FM2FilterID StoredFilter(const UISB& job) {
  FSSpec spec = FilterSpec(job);
  // An empty file name marks a job without a filter and gives ID 0, which can never equal a chosen
  // filter's nonzero ID.
  return spec.name[0] ? FM2_FindFilterID(&spec, nullptr, nullptr) : 0;
}

void SetParameters(UISB& job, Handle h) {
  job.setBlock(kBlockFilterSettings, h, h ? SInt32(GetHandleSize(h)) : 0);
}

// Frees the handle and then clears the block, so the job keeps no reference to disposed memory.
void DropParameters(UISB& job) {
  if (Handle h = job.blockHandle(kBlockFilterSettings)) DisposeHandle(h);
  job.clearBlock(kBlockFilterSettings);
}

}  // namespace

SInt16 T3_WMFUI_NumFilters() { return FM2_GetNumFilters(); }

Handle T3_WMFUI_BuildFilterNamesList(SInt16 slotSize) {
  const SInt16 count = std::max<SInt16>(T3_WMFUI_NumFilters(), 0);
  if (slotSize < 1) return nullptr;
  Handle list = NewHandle(Size(count) * slotSize);
  if (!list) return nullptr;
  // The slots are filled through a raw pointer, so the block must not move while the filter calls
  // run.
  HLock(list);
  auto* slot = reinterpret_cast<unsigned char*>(*list);
  FM2FilterID id = FM2_GetFirstFilter();
  for (SInt16 i = 0; i < count && id; ++i, id = FM2_GetNextFilter(id, 1)) {
    FM2FilterInfo info{};
    if (FM2_GetFilterInfo(id, &info) != 1) continue;
    // One byte of the slot holds the length, and a length byte counts to 255 at most: a 32-byte
    // slot takes 31 characters, a 300-byte slot 255.
    const size_t room = size_t(std::min<SInt16>(slotSize - 1, 255));
    size_t n = 0;
    const unsigned char* from = nullptr;
    if (info.name[0]) {
      n = std::min(std::strlen(info.name), room);
      from = reinterpret_cast<const unsigned char*>(info.name);
    } else {
      n = std::min<size_t>(info.file.name[0], room);
      from = info.file.name + 1;
    }
    std::memmove(slot + 1, from, n);
    slot[0] = static_cast<unsigned char>(n);
    slot += slotSize;
  }
  HUnlock(list);
  return list;
}

SInt16 T3_WMFUI_FilterIndexFromSettingBlocks(char* uisb, char*) {
  if (!uisb) return 0;
  const auto& job = *reinterpret_cast<const UISB*>(uisb);
  if (FilterSpec(job).name[0] == 0) return 0;
  const FM2FilterID wanted = StoredFilter(job);
  if (!wanted) return 0;
  const SInt16 count = T3_WMFUI_NumFilters();
  SInt16 position = 1;
  // Positions count from 1 in the order the names list uses, so the answer can be passed back to
  // T3_WMFUI_DoFilterSelection as its index.
  for (FM2FilterID id = FM2_GetFirstFilter(); id && position <= count; id = FM2_GetNextFilter(id, 1), ++position) {
    if (id == wanted) return position;
  }
  return 0;
}

SInt16 T3_WMFUI_DoFilterUI(UISB* job, UIPB* uipb, FilterCallbackBlock* callbacks) {
  // The dialog's sequence must not compete with the preview's display
  // update for buffers: the update is stopped first (the wait is bounded).
  CallHook(GetFamilyLinks().StopPreviewUpdateThread);
  ModuleTableHdl table = SSEQ::getSequence(SInt16(SQID_GetSpecialID(kFilterDialogSequence)));
  if (!table) return -1;
  BufferListRef buffers = BUFMAllocateBuffers(table, 0, 0, 0);
  if (!buffers) {
    SSEQ::disposeSequence(table);
    return 0;
  }
  const FilterCallbackBlock& set = callbacks ? *callbacks : gDefaultFilterCallbackSet;
  // The module receives the address of this local array, not a copy made here, so the array has to
  // outlive the sequence; the sequence is deleted before the function returns.
  void* procs[3] = {reinterpret_cast<void*>(set.hostProc), reinterpret_cast<void*>(set.processEvent),
                    reinterpret_cast<void*>(set.displayPixels)};
  SInt16 answer = 0;
  auto* sequence = new SSEQ(table);
  bool initialised = false, locked = false, started = false;
  LONGRECT rect{0, 0, 15, 15};
  // Each step runs only if the one before answered 1, and the first other answer is what the
  // caller gets. The three flags record how far the set-up came.
  if ((answer = sequence->constructResult()) == 1 && (answer = sequence->init()) == 1) {
    initialised = true;
    if ((answer = sequence->assignBuffers(buffers)) == 1 &&
        (answer = sequence->parameters(job, uipb, GetCurrentModelCode())) == 1 &&
        (answer = sequence->setModule(nullptr, kFilterModuleType, kObjFilterCallback, 0, 0,
                                      reinterpret_cast<std::intptr_t>(procs), 0)) == 1 &&
        (answer = sequence->setJobRect(&rect)) == 1 && (answer = sequence->lockBuffers()) == 1) {
      locked = true;
      answer = sequence->start(nullptr, nullptr);
      started = answer == 1;
    }
  }
  // Undoes the set-up in reverse, and only the stages reached: a failed lockBuffers, for example,
  // skips finish and unlockBuffers but still calls term. The table and buffers are released last,
  // after the sequence using them is gone.
  if (started) sequence->finish();
  if (locked) sequence->unlockBuffers();
  if (initialised) sequence->term();
  delete sequence;
  SSEQ::disposeSequence(table);
  BUFMFreeBuffers(buffers);
  return answer;
}

SInt16 T3_WMFUI_DoFilterSelection(UISB** job, UIPB* uipb, SInt16 index, FilterCallbackBlock* callbacks) {
  if (!job || !*job) return 0;
  Handle h = reinterpret_cast<Handle>(job);
  const SignedByte state = HGetState(h);
  // The settings reference points into the handle's block and is used across the whole dialog run,
  // so the block stays locked until its former state is restored at the end.
  HLock(h);
  UISB& settings = **job;
  const FM2FilterID inUse = StoredFilter(settings);
  const FSSpec formerSpec = FilterSpec(settings);
  Handle formerParameters = settings.blockHandle(kBlockFilterSettings);
  // HandToHand replaces the variable with a duplicate, so the saved parameters survive
  // DropParameters and changes made by the dialog. If the copy fails, nothing is kept to restore.
  if (formerParameters && HandToHand(&formerParameters) != noErr) formerParameters = nullptr;

  // An index beyond the installed filters chooses none.
  FM2FilterID chosen = index >= 1 && index <= T3_WMFUI_NumFilters() ? FM2_GetFirstFilter() : 0;
  // The first filter is already index 1, so index 3 moves on by 2.
  if (chosen && index > 1) chosen = FM2_GetNextFilter(chosen, SInt16(index - 1));
  SInt16 answer = 1;
  FM2FilterInfo info{};
  if (!chosen || FM2_GetFilterInfo(chosen, &info) != 1) {
    FSSpec none = FilterSpec(settings);
    none.vRefNum = 0;
    none.parID = 0;
    none.name[0] = 0;
    settings.setFSSpec(uisb::kFilterSpec, none);
    DropParameters(settings);
  } else {
    settings.setFSSpec(uisb::kFilterSpec, info.file);
    // Choosing the filter already in use keeps its parameters; another filter must not inherit a
    // block laid out for its predecessor.
    if (chosen != inUse) DropParameters(settings);
    UF_ClearASEAutoLevelFlag(&settings);
    FM2_SetParameters(reinterpret_cast<char*>(&settings), reinterpret_cast<char*>(uipb));
    answer = T3_WMFUI_DoFilterUI(&settings, uipb, callbacks);
    if (answer == kFilterDialogCancelled) {
      settings.setFSSpec(uisb::kFilterSpec, formerSpec);
      DropParameters(settings);
      // The job gets a second duplicate, because formerParameters is disposed of below on every
      // path.
      Handle restored = formerParameters;
      if (restored && HandToHand(&restored) != noErr) restored = nullptr;
      SetParameters(settings, restored);
    } else if (answer >= 0) {
      answer = 1;
    }
  }
  if (formerParameters) DisposeHandle(formerParameters);
  HSetState(h, state);
  return answer;
}

SInt16 T3_WMFUI_SetDefaultFilterCallbackSet(FilterCallbackBlock* callbacks) {
  gDefaultFilterCallbackSet = callbacks ? *callbacks : kBuiltInCallbacks;
  return 1;
}

SInt16 T3_WMFUI_GetDefaultFilterCallbackSet(FilterCallbackBlock* callbacks) {
  if (!callbacks) return 0;
  *callbacks = gDefaultFilterCallbackSet;
  return 1;
}

SInt16 T3_WMFUI_ResetDefaultFilterCallbackSet() { return T3_WMFUI_SetDefaultFilterCallbackSet(nullptr); }

void FilterHostProcCallback(SInt16, SInt32* data) {
  Handle settings = nullptr;
  if (!data || SJDBGetUISB(SJDBGetCur(), nullptr, &settings) != 1 || !settings) return;
  UISB& job = *reinterpret_cast<UISB*>(*settings);
  Handle mine = job.blockHandle(kBlockFilterSettings);
  // The data holds a 32-bit handle ID rather than a pointer, with 0 meaning no handle.
  Handle theirs = *data ? IDToHandle(UInt32(*data)) : nullptr;
  // Equal sizes are required because the copy overwrites the job's block in place without resizing
  // it.
  if (!mine || !theirs || mine == theirs || GetHandleSize(mine) != GetHandleSize(theirs)) return;
  const SignedByte a = HGetState(mine), b = HGetState(theirs);
  HLock(mine);
  HLock(theirs);
  std::memcpy(*mine, *theirs, size_t(GetHandleSize(mine)));
  // Restoring the saved states, rather than unlocking, leaves a handle locked if it was locked on
  // entry.
  HSetState(mine, a);
  HSetState(theirs, b);
}

void FilterProcessEventCallback(void* event) {
  if (auto process = GetWindowLinks().WM_ProcessEvent) process(static_cast<EventRecord*>(event));
}

// Ignores the pixels and only posts the edited message, if that link is filled; the answer is 0
// either way.
SInt16 FilterDisplayPixelsProcCallback(const void*, const VRect*, SInt32, SInt32, void*) {
  if (auto post = GetWindowLinks().CIMEvent) post(kSettingsEdited, kSettingsTarget, kFilterToolFlag, 0);
  return 0;
}
