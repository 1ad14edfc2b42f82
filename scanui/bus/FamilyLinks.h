// SPDX-License-Identifier: GPL-3.0-or-later
// Calls one window family makes into another, held by the bus so that no
// family builds on another: the preview's display, dropper, geometry,
// overview and prescan services the other families use, the dialogs and
// negative-film windows the tool dialog and the settings window open, the
// settings contexts' file dialogs the preview opens, and the tool dialog's
// side of the screens that plug into it. Each entry is named after the call
// it stands for; an entry left null is skipped (the call then does nothing
// and answers 0; see CallHook). The window manager fills the table when the
// framework loads.
#pragma once

#include <glimmerset/ColourProfileFlags.h>

#include <pixelmill/LPointType.h>
#include <pixelmill/LongRectType.h>

#include <toolbox/Controls.h>
#include <toolbox/CoreFoundation.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Events.h>
#include <toolbox/MacTypes.h>
#include <toolbox/QuickDraw.h>

struct AICScreenClass;
struct NegScanSettingsDialogs;
struct UIPB;
struct UISB;
class AICMainDlg;
class QLabConverter;

// The longest a starter waits for the preview's running update thread to
// end, in ticks.
constexpr UInt32 kUpdateThreadWaitTicks = 600;

struct FamilyLinks {
  // The preview's display update: running, stopped (bounded wait), and the
  // automatic dynamic range of a job over the preview image.
  SInt16 (*IsPreviewUpdateActive)();
  SInt16 (*StopPreviewUpdateThread)();
  SInt16 (*DoADRForAJob)(UISB** job);
  // The display buffer's bounds, and the dropper's square of the preview
  // image around a window point.
  void (*GetBufferBounds)(Rect* bounds);
  SInt16 (*GetPreviewImageDropperRect)(Point* where, Point* offset, SInt16 width, SInt16 height, Rect* rect);
  // The readouts' places: a window point in display-buffer pixels (rounding,
  // zoom, scrolled) and back, the size of a buffer pixel in the window and
  // the image's area of the window.
  void (*UI2BufferPoint)(Point* point, SInt16 rounding, SInt16 zoom, SInt16 addScroll);
  void (*Buffer2UIPoint)(Point* point);
  SInt16 (*WMPWGetPWPixelSize)();
  void (*GetDisplayArea)(Rect* area);
  // A readout's values given to the job as its colour cast, or as its
  // highlight (white 1) or shadow.
  SInt16 (*SetColorCastToJob)(UISB* uisb, SInt16 sign, SInt16 format, SInt16 depth, SInt16 count, UInt16* values);
  void (*SetShadowHighlightValuesToJob)(UISB* uisb, SInt16 white, SInt16 format, SInt16 depth, SInt16 count,
                                        const UInt16* values);
  // The overview set-up's frame and resolution fitted to its pane, the
  // image type of a prescan of the settings, and the entry of its
  // overview thread (an MOverviewSetupThread).
  void (*PRVMAdjustPreviewFrame)(UInt16* resolution, LONGRECT* frame, const Rect* displayRect);
  SInt16 (*PRVMGetPrescanType)(const UISB* settings, const UIPB* prefs);
  void* (*OverviewSetupThreadEntry)(void* thread);
  // The preview buffers laid out for the context just loaded: the original
  // buffer from the stored overview, then the display buffer.
  SInt16 (*PRVMSetupOriginalBuffer)(SInt16 model);
  SInt16 (*PRVMSetupDisplayBuffer)(SInt16 model);
  // The prescans the scan-job window follows: the running prescan thread's
  // job, its scan frame and resolution (false while none runs; a null
  // output is not filled), and a job's scan frame checked against its
  // prescan. The preview's status area the scan-job window's progress
  // objects drive: its mode (PreviewStatus.h), its cancel buttons and its
  // status bar.
  bool (*PrescanThreadFrame)(UInt32* job, UInt16* resolution, LONGRECT* frame);
  SInt16 (*ValidatePrescanImageByScanFrame)(UInt32 job);
  void (*WMPWSetPreviewStatusMode)(SInt16 mode);
  void (*WMPWActivatePBCancelButton)(SInt16 activate);
  void (*DrawPreviewStatusBar)(unsigned char clearOnly);
  // What the preview window's record holds for the others: its tag-window
  // list (0 without one; the information window makes it and disposes of
  // it) and the preview scenario's buffer reference (0 without one).
  long (*PreviewTagWindowList)();
  void (*SetPreviewTagWindowList)(long list);
  long (*PreviewBufferRef)();
  // The settings window's dust-removal controls made usable, or greyed
  // with the reason's help tag (DustRemovalControls.h); the preview's
  // material choice follows it.
  void (*SetDustRemovalControls)(SInt16 reason);

  // The dialogs the tool dialog opens: Reset (0 when cancelled), the white
  // and black point preferences (update called with each accepted change),
  // and the information window's colour meter at a display-buffer pixel
  // (-1, -1: none).
  SInt16 (*doResetDialog)(UISB* job, UIPB* uipb, long* flags);
  SInt16 (*DoWBPointsDialog)(SInt16 (*update)(UIPB* block, long userData), UIPB* block, long userData);
  void (*DrawColorMeterBufferPoint)(LPoint pixel);

  // The dialogs the settings window opens: the custom descreen ruling (and
  // the window's adder of a named ruling to its menu, null when it closes),
  // the custom output factor, the indexed-colour set-up and the colour
  // profiles' set-up.
  SInt16 (*DoCustomDescreenDlg)(UISB** job, SInt16 flag, SInt16* menuItem);
  void (*SetDescreenMenuAddProc)(SInt16 (*add)(UISB* job));
  void (*DoLpiCustomDlg)(UISB* job);
  SInt16 (*IdxColorSetupDlg)(UISB* job, UIPB* uipb);
  SInt16 (*CMSM_GetProfilesDlg)(long* flags, FSSpec* scanner, FSSpec* display, FSSpec* rgb, FSSpec* cmyk,
                                CMSProfilesDesc** scannerList, CMSProfilesDesc** otherList,
                                CMSProfilesDesc** rgbList, CMSProfilesDesc** cmykList, CMSUpdateProc callback,
                                long userData, long modelAndMaterial);
  // The tool dialog the settings window opens over a tool of the job, the
  // events it hands it and its end; the open dialog (null when none).
  SInt16 (*AIEInit)(DialogRef* outDialog, SInt16 toolIndex, UIPB* uipb, long previewBufferRef,
                    void (*eventProc)(EventRecord*));
  SInt16 (*AIEProcessEvent)(DialogRef dialog, EventRecord* event);
  void (*AIETerm)();
  DialogRef (*ToolDialogPtr)();
  // The negative-film windows the settings window opens: the film-type
  // dialog over the job (true after OK, with the film picked) and the
  // favourites' editor from the film and temperature shown (true with a
  // favourite selected: its position, film and temperature); a favourite's
  // film and temperature and the favourites' names as the favourites' file
  // holds them (outputs unchanged for a name not held); the film-table
  // editor's end; and the settings window's dialogs the negative scan
  // settings window borrows.
  bool (*NegFilmTypeDialog)(Handle settings, SInt16 profile, const FSRef* favorites, SInt16* picked);
  bool (*AddRmvFavoritesDialog)(SInt32 profile, SInt32 temperature, const FSRef* favorites, SInt32* number,
                                SInt32* favProfile, SInt32* favTemperature);
  void (*GetFavSetting)(const FSRef* favorites, CFStringRef name, SInt32* profile, SInt32* temperature);
  OSStatus (*GetFavSettingsName)(const FSRef* favorites, CFArrayRef* names);
  void (*FilmTableTerm)();
  void (*SetNegScanSettingsDialogs)(const NegScanSettingsDialogs* dialogs);

  // The settings contexts' file dialogs the preview's context menu opens:
  // the folder of a context to load, the folder a context is saved as (with
  // material the new-context dialog), and a new context from a template.
  OSErr (*CXMLoadContextDialog)(FSSpec* folder);
  OSErr (*CXMSaveContextDialog)(FSSpec* folder, short* material, short offered);
  OSErr (*CXMTemplateDialog)(FSSpec* folder, short* material, short offered);

  // The tool dialog's side of the screens other families plug into it: a
  // screen class registered, and the dialog's Lab converter and histogram
  // storage a screen's record takes from its host.
  void (*AICRegisterScreenClass)(const AICScreenClass& screenClass);
  QLabConverter* (*ToolLabConverter)(AICMainDlg* host);
  Handle (*ToolHistogramStorage)(AICMainDlg* host);
};

FamilyLinks& GetFamilyLinks();
// The window manager's table, installed when the framework loads.
void SetBuiltinFamilyLinks(void (*install)(FamilyLinks& links));
