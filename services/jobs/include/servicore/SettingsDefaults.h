// SPDX-License-Identifier: GPL-3.0-or-later
// Default contents of the settings block (UISB) and the global parameter
// block (UIPB), scan frames kept inside the area that may be scanned, and
// each material's default preview frame. Defaults that depend on the
// scanner are asked of the engine only while one is open.
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

enum : SInt16 { kNullUIPBErr = -9321, kNullUISBErr = -9322 };

// The built-in defaults, adjusted to the open scanner. 1, or -9322.
SInt16 SetDefaultUISB(UISB* settings);
// SetDefaultUISB with the density-range, scanner-profile and sharpening
// defaults of the model and material. 0 for a null block; otherwise 1 for a
// material outside 0-2, else 0 without a profiles folder or the result of
// the profile-name look-up.
SInt16 GetDefaultUISB(UISB* settings, SInt16 model, SInt16 material);
// 1, or -9321.
SInt16 GetDefaultUIPB(UIPB* parameters);

// Keeps the frame inside the preview image (when one is shown) and the
// shared UIPB's preview frame of the current material. 1 when the limits
// came from the preview image, 0 otherwise.
SInt16 CheckMaxScanFrame(LONGRECT* frame, SInt16 keepSize);
SInt16 CheckMaxScanFrame(LONGRECT* frame);

// The whole scan bed; 0 (frame untouched) for a null frame or no scanner.
SInt16 GetDefaultPreviewFrame(LONGRECT* frame, SInt16 material);
SInt16 GetDefaultPreviewFrame(LONGRECT* frame);
// Replaces an unset preview frame of the block's material by the default.
void LoadCurrentPreviewFrame(UIPB* parameters);
void SaveCurrentPreviewFrame(UIPB* parameters);

// Installs the default image filter with its settings (string list and
// 'dFlt' 16350) when its plug-in file is in the maker's filter folder. 1
// when installed, else 0.
SInt16 setUpDefaultFilter(UISB* settings);
