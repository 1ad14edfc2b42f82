// SPDX-License-Identifier: GPL-3.0-or-later
// The numbers the tool dialog, its screens and their controls talk by:
// messages (10000-19999) go out through a broadcaster to every listener of
// the sender, commands (20000-29999) go straight to one object's
// ListenToCommand. Within each run below every name is one more than the
// one before it. A message carrying a plain number points to a signed
// 32-bit value whose low 16 bits hold it.
#pragma once

enum : long {
  // Generic value messages of every message control.
  qmsg_GetValue = 10000, qmsg_SetValue, qmsg_SetMaximum, qmsg_GetMaximum, qmsg_SetMinimum, qmsg_GetMinimum,
  qmsg_GetUserUnitInterval, qmsg_SetUserUnitInterval,

  // The tool dialog's own items.
  qmsg_OK = 10501, qmsg_Cancel, qmsg_ResetClicked, qmsg_DefaultsClicked, qmsg_RevertClicked, qmsg_AddToMenuClicked,
  qmsg_DRangeClicked, qmsg_SHClicked, qmsg_BCClicked, qmsg_CurveClicked, qmsg_ColorCastClicked, qmsg_FilterClicked,
  qmsg_Preview, qmsg_ShowThumbnail, qmsg_SettingPopup, qmsg_BeforeThumbnailStartDraw, qmsg_BeforeThumbnailEndDraw,
  qmsg_BeforeThumbnailClicked, qmsg_BeforeThumbnailNull, qmsg_AfterThumbnailStartDraw, qmsg_AfterThumbnailEndDraw,
  qmsg_AfterThumbnailClicked, qmsg_AfterThumbnailNull,
  qmsg_LCHWBPointsClicked = 10525, qmsg_LCHGradClicked, qmsg_LCHColorCastClicked, qmsg_LCHSatCurveClicked,
  qmsg_LCHSelColorClicked,
  qmsg_Channel = 10550, qmsg_ChannelSwitchOnly, qmsg_CancelDropper, qmsg_ShadowDropper, qmsg_HiliteDropper,
  qmsg_NeutralizeDropper, qmsg_ColorDropper, qmsg_ThresholdDropper, qmsg_DoWBPointsDialog,

  // Each screen's block; its first member says that the screen's record changed.
  qmsg_DRangeScreenSetValue = 10600, qmsg_DRangeDMaxDropper, qmsg_DRangeDMinDropper, qmsg_DRAutomaticClicked,
  qmsg_DRKeepColorClicked, qmsg_DRAdjustColorClicked, qmsg_DMaxSetValue, qmsg_DMinSetValue, qmsg_DRangeHistPtNull,
  qmsg_WBPointsScreenSetValue = 10700, qmsg_WBPointsShadowDropper, qmsg_WBPointsHiliteDropper, qmsg_AutoClicked,
  qmsg_SetupClicked, qmsg_ShadowSetValue, qmsg_HiliteSetValue, qmsg_WBHistPtNull,
  qmsg_CurveScreenSetValue = 10800, qmsg_CurvePtNull, qmsg_CurveSetValue, qmsg_CurveSetInputLimits,
  qmsg_CurveSetOutputLimits, qmsg_SetZoomLevel, qmsg_SetCurveMethod, qmsg_ArrowTool, qmsg_PaneTool, qmsg_ZoomTool,
  qmsg_SetGammaValue, qmsg_SaveCurve, qmsg_LoadCurve,
  qmsg_BCScreenSetValue = 10900, qmsg_BrightnessSetValue, qmsg_ContrastSetValue,
  qmsg_ColorCorrScnSetValue = 11000, qmsg_ColorCorrMode, qmsg_ColorCorrRadAngle, qmsg_ColorCorrRadius,
  qmsg_ColorCorrAngle, qmsg_ColorCorrSat, qmsg_ColorCorrNeutralizeDropper,
  qmsg_FilterScreenSetValue = 11100,
  qmsg_ThresholdScreenSetValue = 11200, qmsg_ThresholdHistPtNull, qmsg_ThresholdSharpenClicked,
  qmsg_ThresholdScreenDropper,
  qmsg_SelClrScreenSetValue = 11600, qmsg_SCS_dLTEChanged, qmsg_SCS_dCTEChanged, qmsg_SCS_dHTEChanged,
  qmsg_SCS_FromLTEChanged, qmsg_SCS_FromCTEChanged, qmsg_SCS_FromHTEChanged, qmsg_SCS_ToLTEChanged,
  qmsg_SCS_ToCTEChanged, qmsg_SCS_ToHTEChanged, qmsg_SCS_FromCorRTEChanged, qmsg_SCS_FromMorGTEChanged,
  qmsg_SCS_FromYorBTEChanged, qmsg_SCS_FromKTEChanged, qmsg_SCS_ToCorRTEChanged, qmsg_SCS_ToMorGTEChanged,
  qmsg_SCS_ToYorBTEChanged, qmsg_SCS_ToKTEChanged, qmsg_SCS_ClrSpaceToggle, qmsg_SCS_ClrSpaceSwitch,
  qmsg_SCS_FromLIndMoved, qmsg_SCS_ToLIndMoved, qmsg_SCS_LBarMoved, qmsg_SCS_FromLabelClicked,
  qmsg_SCS_ToLabelClicked, qmsg_SCS_ClrWheelDataChanged, qmsg_SCS_ClrWheelModeChanged,
  qmsg_SCS_ListBoxSelectChanged, qmsg_SCS_ListBoxCheckboxChanged, qmsg_SCSColorDropperFrom,
  qmsg_SCSColorDropperTo, qmsg_SCSColorIconClicked, qmsg_SCSColorWedgeDropper, qmsg_SCSColorWedgeDropperRemove,
  qmsg_LCHWBScnSetValue = 12100, qmsg_BlackPtSetValue, qmsg_WhitePtSetValue, qmsg_AutoNeuShClicked,
  qmsg_AutoNeuHiClicked, qmsg_LCHWBHistPtNull, qmsg_LCHWBPointsShadowDropper, qmsg_LCHWBPointsHiliteDropper,
  qmsg_LCHWBPointsAutoClicked, qmsg_WBPointsAutoClicked,  // the last belongs to the classic white/black points
  qmsg_GradScnSetValue = 12200, qmsg_SetSatRange, qmsg_SetSatLoValue, qmsg_SetSatHiValue, qmsg_SatLoDropper,
  qmsg_SatHiDropper, qmsg_GradSatLoDropper, qmsg_GradSatHiDropper, qmsg_GradAutoClicked,
  qmsg_ColorCastScnSetValue = 12300, qmsg_CCMode, qmsg_CCColorCast, qmsg_CCLightness, qmsg_CCChroma, qmsg_CCHue,
  qmsg_LCHCCNeutralizeDropper, qmsg_LCHColorCastAutoClicked,
  qmsg_SatCurveScnSetValue = 12400,

  // Commands.
  qcmd_GetValue = 20000, qcmd_SetValue, qcmd_SetMaximum, qcmd_GetMaximum, qcmd_SetMinimum, qcmd_GetMinimum,
  qcmd_DrawSelf = 20501, qcmd_MoveScreen, qcmd_ItemMoved, qcmd_SetDropperValue, qcmd_CheckEditTextItem,
  qcmd_Channel = 20550,
  qcmd_SetDMinRange = 20600, qcmd_ChannelsResetFromMaster,
  qcmd_ArrowTool = 20801, qcmd_ZoomTool, qcmd_PaneTool,  // zoom before pane, unlike the messages
  qcmd_SCS_SetDeltaL = 21001, qcmd_SCS_SetDeltaC, qcmd_SCS_SetDeltaH, qcmd_SCS_SetFromL, qcmd_SCS_SetFromC,
  qcmd_SCS_SetFromH, qcmd_SCS_SetToL, qcmd_SCS_SetToC, qcmd_SCS_SetToH, qcmd_SCS_SetFromCorR, qcmd_SCS_SetFromMorG,
  qcmd_SCS_SetFromYorB, qcmd_SCS_SetFromK, qcmd_SCS_SetToCorR, qcmd_SCS_SetToMorG, qcmd_SCS_SetToYorB,
  qcmd_SCS_SetToK, qcmd_SCS_SetFromIndL, qcmd_SCS_SetToIndL, qcmd_SCS_SetLBarData, qcmd_SCS_SetClrWheelData,
  qcmd_SCS_GetFromCorR, qcmd_SCS_GetFromMorG, qcmd_SCS_GetFromYorB, qcmd_SCS_GetFromK, qcmd_SCS_GetToCorR,
  qcmd_SCS_GetToMorG, qcmd_SCS_GetToYorB, qcmd_SCS_GetToK, qcmd_SCS_GetClrWheelSelMode,
  qcmd_SCS_SetClrWheelSelMode, qcmd_SCS_SetLBarDeltaL, qcmd_SCS_ListBox_SetIndex, qcmd_SCS_ListBox_GetCurIndex,
  qcmd_SCS_ListBox_Delete, qcmd_SCS_ListBox_Add, qcmd_SCS_ListBox_GetCurData, qcmd_SCS_ListBox_GetCount,
  qcmd_SCS_ListBox_UpdateCurrent, qcmd_SCS_ListBox_GetDataByIndex, qcmd_SCS_GetLBarData, qcmd_SCS_ListBox_Reset,
  qcmd_SCS_Set_ColorIconColor, qcmd_SCS_Get_ColorIconColor, qcmd_SCS_Set_FromToIndicatorIcon,
};
