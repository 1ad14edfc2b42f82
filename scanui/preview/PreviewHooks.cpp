// SPDX-License-Identifier: GPL-3.0-or-later
// The built-in, headless table of what the preview engine asks of the
// windows and the bus.
#include <glimmerset/PreviewHooks.h>

#include <servicore/PreviewImage.h>
#include <servicore/ProgBar.h>

#include <new>

namespace {

// Holds the table of calls the preview engine makes, starting with entries that need no windows.
// SetPreviewHooks copies a whole table into gHooks, so the caller's table need not outlive the
// call, and null brings the built-in entries back.
ProgBase* NewFaceless() { return new (std::nothrow) ProgBarFaceless(); }

// The entries are matched by position, so their order must follow the fields of PreviewHooks.
const PreviewHooks kBuiltIn{
    [](SInt16, SInt16, long, long) -> SInt16 { return 1; },
    [](SInt16, SInt16, long, long) -> SInt16 { return 1; },
    [](Rect*) -> Boolean { return false; },
    []() -> Boolean { return false; },
    [](UInt32, SInt16) {},
    [](long, long) {},
    []() -> SInt16 { return 0; },
    []() -> SInt16 {
      const PREVIEWIMAGE* image = PRVMGetPreviewImage();
      return image ? SInt16(image->flags & kPVKindMask) : SInt16(0);
    },
    []() {},
    [](SInt16, UInt16) {},
    []() {},
    [](SInt16) {},
    [](UIPB*) -> SInt16 { return 1; },
    []() {},
    [](Rect* r) { *r = Rect{}; },
    [](SInt16) { return NewFaceless(); },
    []() { return NewFaceless(); },
    [](SInt16) { return NewFaceless(); },
    []() {},
};

PreviewHooks gHooks = kBuiltIn;

}  // namespace

const PreviewHooks& GetPreviewHooks() { return gHooks; }
void SetPreviewHooks(const PreviewHooks* table) { gHooks = table ? *table : kBuiltIn; }
