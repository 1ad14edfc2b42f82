// SPDX-License-Identifier: GPL-3.0-or-later
// The colour-management set-up dialogs: the scanner profile alone, or the
// RGB and CMYK output profiles with the display profile shown and four
// options; the profile-information dialog; and loading a profile file that
// is not in the lists. Profile kinds: 1 display, 2 RGB output, 3 CMYK
// output, 4 scanner. Main thread only.
#pragma once

#include <glimmerset/ColourProfileFlags.h>

#include <pixelmill/ColorManagement.h>

#include <toolbox/Dialogs.h>
#include <toolbox/Files.h>

extern "C" {
// With all four profile files the set-up dialog, with only the scanner's
// the select-scanner dialog. 1 when a dialog ran (bit 0x100 tells OK from
// Cancel), 0 when none could be shown, -1 when a profile pop-up could not
// be filled. modelAndMaterial: model code low, material high.
__attribute__((visibility("default"))) SInt16 CMSM_GetProfilesDlg(long* flags, FSSpec* scanner, FSSpec* display,
                                                                  FSSpec* rgb, FSSpec* cmyk,
                                                                  CMSProfilesDesc** scannerList,
                                                                  CMSProfilesDesc** otherList,
                                                                  CMSProfilesDesc** rgbList,
                                                                  CMSProfilesDesc** cmykList, CMSUpdateProc callback,
                                                                  long userData, long modelAndMaterial);
// 1 when both name the same existing file (names compared without regard to case).
__attribute__((visibility("default"))) SInt16 FSSpecCompare(FSSpec* a, FSSpec* b);
}

SInt16 ShowSelectScannerDialog(long* flags, FSSpec* scanner, CMSProfilesDesc** list, CMSUpdateProc callback,
                               long userData, long modelAndMaterial);
SInt16 ShowCMSSetupDialog(long* flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk,
                          CMSProfilesDesc** rgbList, CMSProfilesDesc** cmykList, CMSUpdateProc callback,
                          long userData, long modelAndMaterial);
// The display, RGB and CMYK profiles described; 1, or 0 without its file.
SInt16 DLG_ShowCMSInfoDlg(FSSpec* display, FSSpec* rgb, FSSpec* cmyk, long);
// Fills the kind's profile pop-up: 1, or 0 when the pop-up or its menu is missing.
SInt16 DLG_SetupPFMenu(DialogRef dialog, SInt16 kind, CMSProfilesDesc** list, FSSpec* current, long flags);
// Whether the model's settings force the pleasant rendering on.
SInt16 cmsIsACEForced2BeON(SInt16 modelCode);

// The open dialog for a profile of the kind (scanner profiles of the model
// and material for kind 4): 1 with info complete, 0 when cancelled or the
// file is not a readable profile.
SInt16 DLG_NaviCustomLoadProfile(SInt16 kind, PROFILE_INFO* info, SInt16 modelCode, SInt16 material);
