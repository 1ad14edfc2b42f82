// SPDX-License-Identifier: GPL-3.0-or-later
// Process-wide values the scanning user interface hands over when an
// acquisition starts, read back by the managers of this library instead of
// being passed along: the global parameter block, the preview scenario, the
// framework's own resource file, the full-page preview and an operation
// flag word (the resource file itself is kept with the dialogs, in
// FrameworkResFile.h). Also a small bundle helper, and the reading of the
// noise-removal quality flag.
#pragma once

#include <servicore/FrameworkResFile.h>
#include <servicore/UIPB.h>

#include <toolbox/CFBundle.h>
#include <toolbox/MacTypes.h>

using BufferType = OSType;

// The preview scenario of the user interface.
struct ScenarioInfo {
  void* sequence;
  std::uintptr_t bufferRef;
  BufferType bufferType;
  Handle bufferData;
};
using ScenarioHandle = ScenarioInfo**;

// Update only what is given: the scenario (read through the pointer) when
// the pointer is not null, the UIPB when not null, the resource file, the
// full-page resolution when above 0, the rectangle when not null.
void BaseModule_Init(ScenarioHandle* scenario, UIPB* uipb, SInt16 resFile, SInt16 fullPageRes,
                     const Rect* fullPageRect);
void BaseModule_UpdateGlobals(ScenarioHandle* scenario, UIPB* uipb, SInt16 resFile, SInt16 fullPageRes,
                              const Rect* fullPageRect);
void BaseModule_term();
void initBaseQdPtr();

UIPB* BaseGetUIPB();
ScenarioHandle BaseGetHPreviewScenario();
// The scenario's buffer reference (0, nothing written, without a scenario).
std::uintptr_t BaseGetPreviewBufRef(BufferType* type, Handle* handle);
void BaseGetFullPagePreviewInfo(SInt16* res, Rect* rect);
void BaseGetScratchFolder(FSSpec* spec);
void BaseSetOperationFlag(SInt32 flags);
SInt32 BaseGetOperationFlag();

// Material (0 reflective, 1 positive film, 2 negative film) and media of
// the shared UIPB (0 without one) or of a given block.
SInt16 GetCurrentMaterial();
SInt16 GetCurrentMedia();
SInt16 GetCurrentMaterial(const UIPB* uipb);
SInt16 GetCurrentMedia(const UIPB* uipb);

// The bundle's location; an empty FSSpec when it has none.
FSSpec GetFSSpecFromBundle(CFBundleRef bundle);

// Reads the noise-removal level of the UIPB's model from "RemNoise
// Settings" in the maker's settings folder. 0 (the result of opening the
// file), -1 without the maker's folder or a UIPB, or a file-system error;
// the UIPB changes only when the model's 'Nois' resource starts with 100.
SInt16 GetQAFlags(UIPB* uipb);
