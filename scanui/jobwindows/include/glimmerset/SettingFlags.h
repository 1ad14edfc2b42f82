// SPDX-License-Identifier: GPL-3.0-or-later
// The settings window names its controls by the bits of two words: the SW
// word (value controls of the upper part) and the AIC word (tool buttons,
// their saved-settings popups, ACR and automatic correction). Redraw
// requests, the value update's results, the saved-settings tables and the
// multi-edit masks all use them. Here too: the translation to and from the
// frame engine's parameter flags, and the conversions between the window's
// popups and the settings and parameter blocks.
#pragma once

#include <toolbox/Controls.h>
#include <toolbox/MacTypes.h>

// The SW word.
enum : UInt32 {
  kSWJobMenu = 0x1,
  kSWImageType = 0x2,
  kSWResolutionEdit = 0x4,
  kSWResolutionMenu = 0x8,
  kSWResolutionUnit = 0x10,
  kSWFrameWidth = 0x20,
  kSWFrameHeight = 0x40,
  kSWOutputWidth = 0x80,
  kSWOutputHeight = 0x100,
  kSWScalingEdit = 0x200,
  kSWScalingMenu = 0x400,
  kSWRulerUnit = 0x800,
  kSWLockProportion = 0x1000,
  kSWFrameSizeLock = 0x2000,
  kSWOutputSizeLock = 0x4000,
  kSWJobSize = 0x8000,
  kSWLockArea = 0x10000,
  kSWScanFrameMenu = 0x20000,
  kSWOutputMenu = 0x40000,
  kSWRotation = 0x80000,
  kSWScannerProfile = 0x100000,
  kSWDigitalICE = 0x200000,
  kSWSampling = 0x400000,
  // Only in the record's badValueFlags: the rejected value was cut back at
  // the frame engine's special limit.
  kSWBadAtSpecialLimit = 0x10000000,
  // With a field's flag in the value update's edited-control word: commit.
  kSWCommit = 0x80000000,
};

// The AIC word.
enum : UInt32 {
  kAICDensityRange = 0x1,
  kAICWhiteBlackPoints = 0x2,
  kAICToneCurve = 0x4,
  kAICBrightnessContrast = 0x8,
  kAICColorCorrection = 0x10,
  kAICFilter = 0x20,
  kAICDensityRangeMenu = 0x40,
  kAICWhiteBlackPointsMenu = 0x80,
  kAICToneCurveMenu = 0x100,
  kAICBrightnessContrastMenu = 0x200,
  kAICColorCorrectionMenu = 0x400,
  kAICFilterMenu = 0x800,
  kAICDescreen = 0x1000,
  kAICFilmType = 0x2000,
  kAICLCHWhiteBlackPoints = 0x4000,
  kAICLCHGradation = 0x8000,
  kAICLCHColorCast = 0x10000,
  kAICLCHSaturation = 0x20000,
  kAICSelectiveColor = 0x40000,
  kAICLCHWhiteBlackPointsMenu = 0x80000,
  kAICLCHGradationMenu = 0x100000,
  kAICLCHColorCastMenu = 0x200000,
  kAICLCHSaturationMenu = 0x400000,
  kAICSelectiveColorMenu = 0x800000,
  kAICImageCategory = 0x1000000,
  // Only in the multi-edit words: the reset button, which no redraw names.
  kAICReset = 0x2000000,
  kAICACR = 0x4000000,
  kAICAutoCorrection = 0x8000000,
  // What a chosen image category redraws: its own popup, the popups of the
  // tools it stands for, and the descreen and film-type controls.
  kAICImageCategoryControls = kAICImageCategory | kAICDensityRangeMenu | kAICToneCurveMenu | kAICFilterMenu |
                              kAICLCHWhiteBlackPointsMenu | kAICLCHGradationMenu | kAICLCHColorCastMenu |
                              kAICLCHSaturationMenu | kAICSelectiveColorMenu | kAICDescreen | kAICFilmType,
  // Every saved-settings popup, and the descreen and film-type controls.
  kAICAllPopups = kAICImageCategoryControls | kAICWhiteBlackPointsMenu | kAICBrightnessContrastMenu |
                  kAICColorCorrectionMenu,
  // The tools each tool mode shows, with their popups: the LCH mode keeps
  // density range, tone curve and filter of the classic tools.
  kAICClassicTools = kAICDensityRange | kAICWhiteBlackPoints | kAICToneCurve | kAICBrightnessContrast |
                     kAICColorCorrection | kAICFilter | kAICDensityRangeMenu | kAICWhiteBlackPointsMenu |
                     kAICToneCurveMenu | kAICBrightnessContrastMenu | kAICColorCorrectionMenu | kAICFilterMenu,
  kAICLCHTools = kAICDensityRange | kAICToneCurve | kAICFilter | kAICDensityRangeMenu | kAICToneCurveMenu |
                 kAICFilterMenu | kAICLCHWhiteBlackPoints | kAICLCHGradation | kAICLCHColorCast | kAICLCHSaturation |
                 kAICSelectiveColor | kAICLCHWhiteBlackPointsMenu | kAICLCHGradationMenu | kAICLCHColorCastMenu |
                 kAICLCHSaturationMenu | kAICSelectiveColorMenu,
  // What a new image type redraws in each tool mode: the mode's tools, the
  // descreen and film-type controls and the image category.
  kAICImageTypeClassic = kAICClassicTools | kAICDescreen | kAICFilmType | kAICImageCategory,
  kAICImageTypeLCH = kAICLCHTools | kAICDescreen | kAICFilmType | kAICImageCategory,
  // Every tool control, the reset button apart.
  kAICEveryControl = kAICClassicTools | kAICLCHTools | kAICDescreen | kAICFilmType | kAICImageCategory | kAICACR |
                     kAICAutoCorrection,
  // The controls a change of the controls' states redraws when one job is
  // edited: the image category, and the rows the LCH mode moves or swaps for
  // image types 0 and 1 (the brightness/contrast row takes the colour cast's
  // place beside LCH gradation).
  kAICStateRows = kAICImageCategory | kAICBrightnessContrast | kAICBrightnessContrastMenu | kAICLCHGradation |
                  kAICLCHGradationMenu,
};

// Invalidates the bounds of every control named by a set bit (edit fields
// outset by 6 for their focus ring, lock buttons with the lock area) in the
// settings window; the caller's port is kept. Always 0.
SInt16 InvalidateSWRects(UInt32 swFlags, UInt32 aicFlags);
void InvalidateLockArea();

UInt32 SWFlag2FEFlag(UInt32 swFlags);
UInt32 FEFlag2SWFlag(UInt32 feFlags);

// Between image-type menu positions (items of the built menu) and items of
// the menu resource, through the window manager's gWMImageTypeMenuBitMask;
// a position past the mask gives 33.
SInt16 SWImageTypeMenuToRsrc(SInt16 position);
SInt16 SWImageTypeRsrcToMenu(SInt16 item);
// The bit depth, image type and (item 9 only) sub-mode a menu position
// stands for; items 7, 11 and unknown ones write nothing.
void SWImageTypeToUISB(SInt16 position, SInt16 deepestDepth, SInt16* bitDepth, SInt16* imageType, SInt16* subMode);
// The menu position showing a job's type and depth (and sub-mode for type
// 4), written to position and returned. The fourth argument is unused.
SInt16 SWUISBToImageType(SInt16* position, SInt16 bitDepth, SInt16 imageType, SInt16 unused, SInt16 subMode);
// Measurement-unit popup item 6 is pixels (-1); item n any other unit n-1.
void SWRulerUnitToUIPB(SInt16 item, SInt16* unit);
void SWUIPBToRulerUnit(SInt16* item, SInt16 unit);
// The deepest depth in a depth bitmap (bit d-1: depth d offered); 0 for none.
SInt16 SWFindMaxDepthFromBitmap(UInt16 bitmap);

// Activates (active nonzero) or deactivates a control when its state
// differs; nothing for a null control.
void MySetControlState(ControlRef control, SInt16 active);
// State bits: kMenuDeactivate or kMenuActivate set the control's state;
// kMenuCustomOff disables and kMenuCustomOn alone enables the custom item
// of its menu (the last item of the film-type popup, the third before the
// last of the others).
constexpr SInt16 kMenuDeactivate = 0x1, kMenuActivate = 0x2, kMenuCustomOff = 0x4, kMenuCustomOn = 0x8;
void MySetMenuState(ControlRef control, SInt16 state);
