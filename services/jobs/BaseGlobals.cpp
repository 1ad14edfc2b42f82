// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide values handed over by the user interface, and the small
// bundle and noise-setting helpers kept with them.
#include <servicore/BaseGlobals.h>
#include <servicore/FolderUtils.h>

#include "ChildSpec.h"

#include <toolbox/CoreFoundation.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace {

// Held as a bare pointer and not freed here, so the block must outlive its use through these
// functions.
UIPB* gBaseUIPB = nullptr;
ScenarioHandle gBaseHPreviewScenario = nullptr;
SInt16 gBaseFullPageRes = 0;
Rect gBaseFullPageRect{};
SInt32 gBaseOperationFlag = 0;

constexpr unsigned char kRemNoiseSettings[] = "\x11RemNoise Settings";

}  // namespace

// Null pointers and a resolution of 0 or less mean "keep the earlier value"; the resource file is
// passed on every time. The scenario handle itself is copied, so a pointer to a null handle does
// clear it.
void BaseModule_UpdateGlobals(ScenarioHandle* scenario, UIPB* uipb, SInt16 resFile, SInt16 fullPageRes,
                              const Rect* fullPageRect) {
  if (scenario) gBaseHPreviewScenario = *scenario;
  if (uipb) gBaseUIPB = uipb;
  BaseSetPIResFileRef(resFile);
  if (fullPageRes > 0) gBaseFullPageRes = fullPageRes;
  if (fullPageRect) gBaseFullPageRect = *fullPageRect;
}

void BaseModule_Init(ScenarioHandle* scenario, UIPB* uipb, SInt16 resFile, SInt16 fullPageRes,
                     const Rect* fullPageRect) {
  // Nothing is reset first: a repeated call keeps earlier values for whatever is omitted.
  BaseModule_UpdateGlobals(scenario, uipb, resFile, fullPageRes, fullPageRect);
}

void BaseModule_term() {}
void initBaseQdPtr() {}

UIPB* BaseGetUIPB() { return gBaseUIPB; }
ScenarioHandle BaseGetHPreviewScenario() { return gBaseHPreviewScenario; }

// Without a scenario the result is 0 and the caller's type and handle stay unwritten.
std::uintptr_t BaseGetPreviewBufRef(BufferType* type, Handle* handle) {
  if (!gBaseHPreviewScenario || !*gBaseHPreviewScenario) return 0;
  const ScenarioInfo& info = **gBaseHPreviewScenario;
  if (type) *type = info.bufferType;
  if (handle) *handle = info.bufferData;
  return info.bufferRef;
}

void BaseGetFullPagePreviewInfo(SInt16* res, Rect* rect) {
  if (res) *res = gBaseFullPageRes;
  if (rect) *rect = gBaseFullPageRect;
}

// Leaves the spec as it was while no parameter block has been handed over.
void BaseGetScratchFolder(FSSpec* spec) {
  if (spec && gBaseUIPB) *spec = gBaseUIPB->fsspec(uipb::kScratchFolder);
}

void BaseSetOperationFlag(SInt32 flags) { gBaseOperationFlag = flags; }
SInt32 BaseGetOperationFlag() { return gBaseOperationFlag; }

SInt16 GetCurrentMaterial(const UIPB* uipb) { return uipb ? uipb->s16(uipb::kMaterial) : 0; }
SInt16 GetCurrentMedia(const UIPB* uipb) { return uipb ? uipb->s16(uipb::kCurrentMedia) : 0; }
// The versions without an argument read the stored block and give 0 until there is one.
SInt16 GetCurrentMaterial() { return GetCurrentMaterial(gBaseUIPB); }
SInt16 GetCurrentMedia() { return GetCurrentMedia(gBaseUIPB); }

// Every failure yields the zeroed spec. The URL comes from a Copy function, so it is released here
// once the file reference has been tried.
FSSpec GetFSSpecFromBundle(CFBundleRef bundle) {
  FSSpec spec{};
  if (!bundle) return spec;
  CFURLRef url = CFBundleCopyBundleURL(bundle);
  if (!url) return spec;
  FSRef ref;
  if (CFURLGetFSRef(url, &ref)) FSGetCatalogInfo(&ref, kFSCatInfoNone, nullptr, nullptr, &spec, nullptr);
  CFRelease(url);
  return spec;
}

// Loads the model's noise level from the settings file into the parameter block. The answer is -1
// for a null block or no base folder, otherwise an error code; noErr also covers a file without a
// matching resource.
SInt16 GetQAFlags(UIPB* uipb) {
  FSSpec folder{};
  // This call reports success as 1, unlike the calls below, which use noErr.
  if (!uipb || SJFMGetKorvessaFolder(&folder, 0) != 1) return -1;
  FSSpec settings;
  OSErr err = MakeUIStringChildSpec(folder.vRefNum, folder.parID, kUIStrSettingsFolder, &settings);
  if (err != noErr) return err;
  if ((err = SJFMMakeDirFSSp(&settings)) != noErr) return err;
  FSSpec file;
  if ((err = FSMakeFSSpec(settings.vRefNum, settings.parID, kRemNoiseSettings, &file)) != noErr) return err;
  const SInt16 previous = CurResFile();
  const SInt16 ref = FSpOpenResFile(&file, fsCurPerm);
  if (ref < 0) return ResError();
  UseResFile(ref);
  // The resource ID is the low byte of the model code: 0x0112 looks up ID 18.
  if (Handle h = Get1Resource(FourCC("Nois"), SInt16(uipb->s16(uipb::kModelCode) & 0xFF))) {
    // The level is taken only if the leading big-endian word is 100; bytes 00 64 00 05 set it to
    // 5. The size test keeps the read of byte 3 inside the resource.
    if (GetHandleSize(h) >= 4 && be::GetS16(*h) == 100) uipb->setS16(uipb::kNoiseLevel, UInt8((*h)[3]));
    ReleaseResource(h);
  }
  CloseResFile(ref);
  UseResFile(previous);
  return noErr;
}
