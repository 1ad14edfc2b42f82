// SPDX-License-Identifier: GPL-3.0-or-later
// The preference and set-up dialogs: resetting a job's settings groups,
// the custom descreen ruling and output factor, the default, further and
// prescan preferences, the indexed-colour palette, the white/black-point
// preferences, and the overview frame. Each runs modally and returns when
// it is gone; main thread only. Records are edited in place and changed
// only when the user confirms.
#pragma once

#include <glimmerset/ScanJobUtils.h>

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

#include <pixelmill/ImageBuf.h>
#include <toolbox/Dialogs.h>
#include <toolbox/MacTypes.h>

// ---- Reset settings ---------------------------------------------------------
// Reset flags: the settings-group bits of CopyUISB2UISB.
enum : long {
  kResetBrightness = 0x2,
  kResetThreshold = 0x4,
  kResetWhiteBlack = 0x8,
  kResetCurves = 0x10,
  kResetColourCorrection = 0x400 | 0x800,
  kResetFilter = 0x1000,
  kResetDescreen = 0x8000,
  kResetDensityRange = 0x10000,
  kResetNegativeFilm = 0x20000,  // never kept
  kResetLchWhiteBlack = 0x1000000,
  kResetLchGradation = 0x2000000,
  kResetLchSaturation = 0x4000000,
  kResetLchCast = 0x8000000,
  kResetSelective = 0x10000000,
};
// The reset dialog over the job: flags preselect the boxes; on OK they
// become the chosen groups (also remembered in the parameter block, in the
// word of the tool set in use) and the chosen groups that the job's boxes
// offer are reset. SetDefaultValuesToUISB's answer after OK, 0 after Cancel.
SInt16 doResetDialog(UISB* job, UIPB* uipb, long* flags);

// ---- Custom descreen ruling and output factor ---------------------------------
// The job's descreen ruling (lines per inch, 50 to 250): the new value after
// OK, 0 after Cancel. flag non-zero: the framework's windows are up.
// *menuItem (when given) becomes, after OK with a changed value, the
// settings-menu item the user added that value as during this dialog, else
// 0; unchanged when the value did not change.
SInt16 DoCustomDescreenDlg(UISB** job, SInt16 flag, SInt16* menuItem);
// The job's custom output factor (1.00 to 4.00): after OK its output
// resolution word selects the custom factor.
void DoLpiCustomDlg(UISB* job);
// Adds the job's descreen ruling as a named entry of the settings window's
// descreen menu: the new menu item, or 0 when none was added. The settings
// window installs it; without one the dialog's Add button is disabled.
using DescreenMenuAddProc = SInt16 (*)(UISB* job);
void SetDescreenMenuAddProc(DescreenMenuAddProc proc);

// ---- Default preferences ------------------------------------------------------
// 1 after the dialog ran, -1 when it could not be shown.
SInt16 DLG_DoDefaultPreferenceDialog(UIPB* uipb);

// ---- Indexed colour -----------------------------------------------------------
// 1 when the user confirmed a palette and dithering for the job (and, with
// save-as-default, the parameter block's defaults), 0 otherwise.
SInt16 IdxColorSetupDlg(UISB* job, UIPB* uipb);
// Radio buttons on consecutive dialog items, exactly one on.
class RadioButtonGroup {
 public:
  short init(DialogRef dialog, short count, short firstItem, short* value);
  short set(short* value);
  short get() { return 1; }
  short term() { return 1; }
  short current() const { return current_; }

 private:
  DialogRef dialog_ = nullptr;
  short current_ = 0;
  short count_ = 0;
  short first_ = 0;
};

// ---- Further preferences and prescan set-up -------------------------------------
void MPDialog(UIPB* uipb);
void PrescanSetupDlg(UIPB* uipb);

// ---- White/black points -----------------------------------------------------------
// The old single-channel form: 1 when the four values were stored.
__attribute__((visibility("default"))) SInt16 DoWBPtSetupDlg(UISB* job, UIPB* block);
// Fills its four fields from the block; stores them (1), or beeps and
// stores nothing (0) when one is out of range.
__attribute__((visibility("default"))) void InitBWSetupEdit(DialogRef dialog, UIPB* block);
__attribute__((visibility("default"))) SInt16 SaveBWAllSettings(DialogRef dialog, UIPB* block);

// ---- Overview set-up ------------------------------------------------------------
void PSDialog(UIPB* uipb);
// 1 with the material's pending new overview frame copied out (and no
// longer pending), else 0.
SInt16 PSDlgGetNewOVFrame(LONGRECT* out, SInt16 material);
