// SPDX-License-Identifier: GPL-3.0-or-later
// The film-holder check of the film scanner of model code 31: its dust
// removal works only with the holder whose marks it can find in an overview,
// so after every overview on film the strip of the preview where those marks
// lie is read, and the dust-removal control of the settings window is
// offered or taken away accordingly.
//
// The check reads the preview through its image description and the
// registered preview image record (resolution, model code); the settings
// window and the message telling the user that dust removal was switched off
// are reached through the hooks below, which the windows install.
#pragma once

#include <devicecodes/ModelCodes.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/MacTypes.h>

struct UISB;

// 1 while the last check found a supported holder (model 31 offers dust
// removal only then).
extern SInt16 gAIC_VGw67_TICE_Enable;

// CheckDorsiqFilmHolderType: no holder recognised.
enum : SInt32 { kNoFilmHolder = -1 };

struct FilmHolderHooks {
  // The settings window's dust-removal control: made active or inactive,
  // and the value it shows (the job's setting + 1).
  void (*activateICEControl)(Boolean active);
  void (*setICEControlValue)(SInt16 value);
  // Tells the user that dust removal was switched off; 1 when the message's
  // check box was on when it closed.
  SInt16 (*showDisableICEDlg)();
};
// The hooks in force: by default the control is left alone (no settings
// window) and the message is the framework's dialog, which the window
// manager installs when the framework loads.
FilmHolderHooks& GetFilmHolderHooks();
void ResetFilmHolderHooks();
void SetFilmHolderMessage(SInt16 (*message)());

// After an overview: 1 when the check ran (or is not needed on reflective
// material), 0 when there is no preview image or the strip's memory is
// missing. A strip that does not lie inside the preview is not recognised.
// The strip is read at 16 bits a sample; an 8-bit colour preview (as the
// preview image buffer holds) is widened.
SInt16 DoAutoFunctionForVGw67TICE(UISB* job, const IMAGEBUF* preview);
// The holder type 0 to 10 found along the middle of a 48-bit RGB strip of
// the preview at `resolution`, or kNoFilmHolder.
SInt32 CheckDorsiqFilmHolderType(const IMAGEBUF* strip, SInt32 resolution, SInt32 modelCode);
// The message telling the user that dust removal was switched off.
SInt16 ShowDisableICEDlg();
