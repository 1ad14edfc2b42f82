// SPDX-License-Identifier: GPL-3.0-or-later
// The negative scan settings window (NegScanSettings.h): building it,
// showing it, its events and commands, the exposure field, the colour
// controls, the picker, the automatic exposure and the film-table editor's
// hooks. Presets and the transfers between controls and job are in
// NegScanPresetMenu.cpp.
#include <glimmerset/NegScanSettings.h>

#include "WindowLinks.h"
#include "DialogSupport.h"
#include "FamilyLinks.h"
#include "HookTable.h"
#include "NegScanSupport.h"

#include <glimmerset/AutoFunctions.h>
#include <glimmerset/FilmTableEditor.h>
#include <glimmerset/PreviewBuffer.h>
#include <glimmerset/WindowManager.h>

#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/PreviewImage.h>
#include <servicore/WindowLayers.h>

#include <pixelmill/FilmTables.h>
#include <pixelmill/NegAutoExposure.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>
#include <toolbox/Sound.h>
#include <toolbox/Time.h>
#include <toolbox/Windows.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Runs the negative scan settings window over one job's settings block, which the window reaches
// through a handle. A control's command reaches HandleCommandProcess, which adjusts dependent
// controls and usually ends in apply: controls to job, film to the other selected jobs, then a
// notice that settings changed. The job in view can change, and window events switch to the
// current one. The film-table editor borrows the job's automatic cast word, which the editor hooks
// restore. NegScanSettingsFollowMaterial creates the one shared window on first need, and later
// shows or hides it.
CWMNegScanSettings* gNegScanSettingWindow = nullptr;
QKvsaHelpMgr gFilmTableHelpMgr(nullptr, kHelpButtons);

namespace {

using namespace negscan;

constexpr SInt16 kNSSHelpIndex = 22;

NegScanSettingsDialogs gDialogs{};
// While this is null, ShowUI leaves a window with no remembered place where it was made.
void (*gPlace)(WindowRef) = nullptr;  // where the window opens without a place of its own

// The longest the one-shot colour cast waits for the preview's update: its
// ticks, and in real time as well (a test clock may stand still).
constexpr UInt32 kOneShotWaitTicks = kUpdateThreadWaitTicks;
constexpr auto kOneShotWaitTime = std::chrono::seconds(10);

// The buttons' icons: the picker's while off and while on, the one-shot
// button's.
constexpr struct {
  // The index matters: SetPickerStatus uses its state, 0 or 1, to pick the picker's icon, and Init
  // takes entry 2 for the one-shot button.
  const char* file;
  OSType type;
} kNSSIcons[3] = {{"AIC_Tools_ColorCastUp.icns", FourCC("NSS1")},
                  {"AIC_Tools_ColorCastDown.icns", FourCC("NSS2")},
                  {"OneShot.icns", FourCC("NSS3")}};

std::string LowerCase(std::string s) {
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char above 127 can be.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The profile whose film table's file name is name, ignoring case; -1.
SInt16 ProfileByFileName(const char* name) {
  // Matches on the part after the last slash, so the folder a table lies in plays no part; the
  // first match wins. Profile indexes depend on the current enumeration, so file names are what
  // identify a film across a new one.
  const std::string wanted = LowerCase(name);
  unsigned char path[256];
  for (SInt16 i = 0; i < NEGCFPM_GetFilmProfileNumber(); ++i) {
    if (NEGCFPM_GetFilmProfileInfo(i, nullptr, nullptr, path, nullptr, nullptr) != 1) continue;
    const char* p = reinterpret_cast<char*>(path);
    const char* slash = std::strrchr(p, '/');
    if (LowerCase(slash ? slash + 1 : p) == wanted) return i;
  }
  return -1;
}

// Gives an empty string when the index names no profile; AfterSaveFilmTable relies on that to
// leave such a job's index alone.
std::string FilmFileOf(SInt16 index) {
  unsigned char path[256] = {};
  if (NEGCFPM_GetFilmProfileInfo(index, nullptr, nullptr, path, nullptr, nullptr) != 1) return {};
  const char* p = reinterpret_cast<char*>(path);
  const char* slash = std::strrchr(p, '/');
  return slash ? slash + 1 : p;
}

// The window's dialog from its resource file; null with the error in `err`.
DialogRef NewWindowDialog(OSStatus* err) {
  DialogResourceScope file(CFSTR("NegScanSetting"));
  if (!file.IsOpen()) {
    *err = resFNotFound;
    return nullptr;
  }
  DialogRef dialog = NewFrameworkDialog(kNegScanSettingsDialogID);
  if (!dialog) *err = ResError() ? ResError() : OSStatus(resNotFound);
  return dialog;
}

}  // namespace

void SetNegScanSettingsDialogs(const NegScanSettingsDialogs* dialogs) {
  // The table is copied, so the caller's struct need not outlive the call. Null clears the hooks,
  // which is why a hook is tested before it is called.
  gDialogs = dialogs ? *dialogs : NegScanSettingsDialogs{};
}

void SetNegScanSettingsPlacer(void (*place)(WindowRef)) { gPlace = place; }

bool MeasureNegScanSettings(const std::function<void(WindowRef)>& measure) {
  OSStatus made = noErr;
  DialogRef copy = NewWindowDialog(&made);
  if (!copy) return false;
  // The window exists just for this call: the dialog is disposed of right afterwards, so the
  // callback must not keep the reference.
  measure(GetDialogWindow(copy));
  // The preset pop-up's menu, loaded for the copy, is the window's own
  // while the window is made.
  ControlRef preset = nullptr;
  // The menu has to be fetched before the dialog goes, since the control that leads to it goes
  // too.
  MenuRef menu = GetDialogItemAsControl(copy, kNSSPreset, &preset) == noErr ? PopupMenuOf(preset) : nullptr;
  DisposeDialog(copy);
  if (menu && !gNegScanSettingWindow) DisposeMenu(menu);
  return true;
}

const NegScanSettingsDialogs& negscan::Dialogs() { return gDialogs; }

bool FrameInPreview(const LONGRECT& frame, UInt16 resolution, const Rect& previewBounds, SInt32 width, SInt32 height,
                    LONGRECT* out) {
  // The product is taken in 64 bits because a large coordinate times the resolution can exceed 32.
  // With resolution 72, a frame edge at 20000 gives 20000 * 72 / 144000 = 10; with preview bounds
  // starting at 4, that is pixel 6.
  auto pixels = [&](SInt32 v) { return SInt64(v) * resolution / 144000; };
  const SInt64 left = std::max<SInt64>(pixels(frame.left) - previewBounds.left, 0);
  const SInt64 top = std::max<SInt64>(pixels(frame.top) - previewBounds.top, 0);
  const SInt64 right = std::min<SInt64>(pixels(frame.right) - previewBounds.left, width);
  const SInt64 bottom = std::min<SInt64>(pixels(frame.bottom) - previewBounds.top, height);
  // The edges are already clamped to the image, so a frame lying wholly outside it ends up with no
  // width or height. It is refused here and the output is left as it was.
  if (right <= left || bottom <= top) return false;
  *out = LONGRECT{SInt32(left), SInt32(top), SInt32(right), SInt32(bottom)};
  return true;
}

// ---- Life ------------------------------------------------------------------------

CWMNegScanSettings::CWMNegScanSettings(Handle job, NEGCPF_XML_Rep* catalogue) : job_(job), catalogue_(catalogue) {
  // A negative film type is no usable profile index, so the job starts on profile 0.
  if (UISB* j = Job(); j && j->s16(uisb::kNegFilmType) < 0) j->setS16(uisb::kNegFilmType, 0);
}

// The order matters: the event handler goes first, so that disposing of the dialog sends no event
// to a half-destroyed object, and the menus go after the controls that use them. The global is
// cleared just when it points here, because a window whose Init failed was not yet stored there.
CWMNegScanSettings::~CWMNegScanSettings() {
  if (handler_) RemoveEventHandler(handler_);
  if (dialog_) DisposeDialog(dialog_);
  for (int i = 0; i < 3; ++i) UnregisterFrameworkIcon(kNSSIcons[i].type, &icons_[i]);
  gFilmTableHelpMgr.Term();
  for (MenuRef menu : menus_)
    if (menu) DisposeMenu(menu);
  if (gNegScanSettingWindow == this) gNegScanSettingWindow = nullptr;
}

// The handle is dereferenced afresh on each call, because the block behind a handle can move or be
// replaced. Don't keep the pointer across code that lets other work run; oneShotColorCast fetches
// it again after its wait. Null means there is no job.
UISB* CWMNegScanSettings::Job() const { return job_ && *job_ ? reinterpret_cast<UISB*>(*job_) : nullptr; }

FilmPopups CWMNegScanSettings::popups() const {
  return FilmPopups{control(kNSSBrand), control(kNSSFilmType), control(kNSSISO)};
}

OSStatus CWMNegScanSettings::Init(UIPB* parameters) {
  parameters_ = parameters;
  for (int i = 0; i < 3; ++i) RegisterFrameworkIcon(kNSSIcons[i].file, kNSSIcons[i].type, &icons_[i]);
  OSStatus made = noErr;
  dialog_ = NewWindowDialog(&made);
  if (!dialog_) return made;
  window_ = GetDialogWindow(dialog_);
  ChangeWindowAttributes(window_, kWindowStandardHandlerAttribute, 0);
  // Item number, control ID and command ID are the same number, which is what lets
  // HandleCommandProcess switch on the item constants. The exposure field gets no command, since
  // its text is taken by commitExposureField and the key filter. The reference holds this object
  // for KeyFilterProc, which has no other way to reach it.
  for (SInt16 id = 1; id <= kNSSControlCount; ++id) {
    ControlRef c = nullptr;
    if (GetDialogItemAsControl(dialog_, id, &c) != noErr) continue;
    controls_[id] = c;
    const ControlID cid{kNegScanControlSignature, id};
    SetControlID(c, &cid);
    if (id != kNSSExposureField) SetControlCommandID(c, UInt32(id));
    SetControlReference(c, long(reinterpret_cast<std::intptr_t>(this)));
  }
  menus_[0] = PopupMenuOf(control(kNSSPreset));
  // Menu 1 goes to dialog item 2, menu 2 to item 3 and menu 3 to item 4. These menus are made here
  // and disposed of in the destructor, after the dialog.
  for (int i = 1; i <= 3; ++i) {
    menus_[i] = NewMenu(MenuID(kNegScanSettingsDialogID + i), reinterpret_cast<ConstStr255Param>("\0"));
    SetControlData(control(SInt16(i + 1)), 0, kControlPopupButtonMenuHandleTag, sizeof menus_[i], &menus_[i]);
  }
  ControlKeyFilterUPP filter = KeyFilterProc;
  SetControlData(control(kNSSExposureField), 0, kControlEditTextKeyFilterTag, sizeof filter, &filter);
  // The sliders hold whole numbers: exposure in tenths of a stop, so -20 to 40 means -2.0 to 4.0,
  // and colour temperature in hundreds of kelvin, so 40 to 85 means 4000 to 8500.
  SetControl32BitMinimum(control(kNSSExposureSlider), -20);
  SetControl32BitMaximum(control(kNSSExposureSlider), 40);
  SetControl32BitMinimum(control(kNSSColorTempSlider), 40);
  SetControl32BitMaximum(control(kNSSColorTempSlider), 85);
  HideControl(control(kNSSOneShot));
  SetBevelButtonIcon(control(kNSSOneShot), kNSSIcons[2].type);
  SetBevelButtonIcon(control(kNSSPicker), kNSSIcons[0].type);
  SetUpHelpButton(dialog_, kNSSHelp, gFilmTableHelpMgr, kNSSHelpIndex);
  const EventTypeSpec events[] = {{kEventClassCommand, kEventCommandProcess},
                                  {kEventClassWindow, kEventWindowBoundsChanged},
                                  {kEventClassWindow, kEventWindowActivated},
                                  {kEventClassWindow, kEventWindowDeactivated},
                                  {kEventClassMouse, kEventMouseDown},
                                  {kEventClassKeyboard, kEventRawKeyDown}};
  // The 6 must match the number of entries in the events array. A failure here does not stop the
  // setup; it is returned at the end, and NegScanSettingsFollowMaterial then discards the window.
  const OSStatus installed = InstallWindowEventHandler(window_, NSSEventHandler, 6, events, this, &handler_);
  LoadPreset();
  RefreshPresetMenu(JobText(Job(), uisb::kNamePreset).c_str());
  setCurrentProfile(1);
  UISB2NSSW();
  // With the window layers up, the window lives among the documents.
  if (KVsaDocWinGroup()) SetKvsaDocumentWindowGroup(window_);
  return installed;
}

// The window goes to its place before it shows: the one it had last while
// that lies on a screen, else the one the window manager finds, which it
// keeps (the place it was made at is never taken for one).
OSStatus CWMNegScanSettings::ShowUI() {
  if (!window_) return noErr;
  // The place is three 16-bit words: a flag that one is stored, then left, then top. rememberPlace
  // writes them in the same order.
  const bool kept = parameters_ && parameters_->s16(uipb::kNegWindow) != 0 &&
                    CheckWindowLoc(parameters_->s16(uipb::kNegWindow + 2), parameters_->s16(uipb::kNegWindow + 4));
  if (kept) {
    MoveWindow(window_, parameters_->s16(uipb::kNegWindow + 2), parameters_->s16(uipb::kNegWindow + 4), false);
  } else if (gPlace && !IsWindowVisible(window_)) {
    // Placing is limited to a hidden window, so a repeated ShowUI does not move one that is
    // already on screen.
    gPlace(window_);
    rememberPlace();
  }
  if (!IsWindowVisible(window_)) {
    ShowWindow(window_);
    SelectWindow(window_);
  }
  return noErr;
}

OSStatus CWMNegScanSettings::HideUI() {
  if (window_) HideWindow(window_);
  return noErr;
}

void CWMNegScanSettings::SelectWindowAndBringToFront() {
  if (window_) SelectWindow(window_);
}

bool CWMNegScanSettings::CheckWindowLoc(SInt16 left, SInt16 top) {
  Rect desktop{};
  GetRegionBounds(GetGrayRgn(), &desktop);
  // Point takes the vertical coordinate first, hence top before left. The test covers the window's
  // corner against the bounding box of the desktop region, not the whole window.
  return PtInRect(Point{top, left}, &desktop);
}

void CWMNegScanSettings::rememberPlace() {
  Rect content{};
  if (!parameters_ || !window_ || GetWindowBounds(window_, kWindowContentRgn, &content) != noErr) return;
  parameters_->setS16(uipb::kNegWindow, 1);
  parameters_->setS16(uipb::kNegWindow + 2, content.left);
  parameters_->setS16(uipb::kNegWindow + 4, content.top);
}

// ---- Events and commands ---------------------------------------------------------

OSStatus CWMNegScanSettings::NSSEventHandler(EventHandlerCallRef, EventRef event, void* data) {
  auto* self = static_cast<CWMNegScanSettings*>(data);
  switch (GetEventClass(event)) {
    case kEventClassMouse: {
      // Returning noErr ends the event here, so clicks do nothing in this window while another
      // dialog is open. The other path returns eventNotHandledErr so that the standard handler
      // still tracks the control.
      if (gDialogs.OtherDialogOpen && gDialogs.OtherDialogOpen()) return noErr;
      // A click anywhere but in the exposure field takes what it holds.
      Point where{};
      GetEventParameter(event, kEventParamMouseLocation, typeQDPoint, nullptr, sizeof where, nullptr, &where);
      // GlobalToLocal works in the current port, so the window's port is set for the conversion
      // and the caller's is put back.
      GrafPtr saved = nullptr;
      GetPort(&saved);
      SetPortWindowPort(self->window_);
      GlobalToLocal(&where);
      SetPort(saved);
      if (FindControlUnderMouse(where, self->window_, nullptr) != self->control(kNSSExposureField))
        self->commitExposureField();
      return eventNotHandledErr;
    }
    case kEventClassCommand: return self->HandleCommandProcess(CommandOf(event));
    case kEventClassKeyboard: {
      // Tab leaves the exposure field: what it holds is taken.
      char key = 0;
      GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof key, nullptr, &key);
      ControlRef focus = nullptr;
      if (key != '\t' || GetKeyboardFocus(self->window_, &focus) != noErr || focus != self->control(kNSSExposureField))
        return eventNotHandledErr;
      self->commitExposureField();
      return noErr;
    }
    case kEventClassWindow: {
      // A click in another window takes what the exposure field holds.
      if (GetEventKind(event) == kEventWindowDeactivated) {
        // This comes before the check for a new current job, so a typed exposure goes to the job
        // it was typed for.
        self->commitExposureField();
        return eventNotHandledErr;
      }
      Handle current = nullptr;
      // The user may have selected another job since the last window event; the window moves over
      // to that job's settings before anything else is done.
      if (SJDBGetCur() && SJDBGetUISB(SJDBGetCur(), nullptr, &current) == 1 && current && current != self->job_)
        self->ChangeUisb(current);
      if (GetEventKind(event) == kEventWindowBoundsChanged) self->rememberPlace();
      return noErr;
    }
    default: return eventNotHandledErr;
  }
}

void CWMNegScanSettings::toCustom() { SetValue(control(kNSSPreset), customItem()); }

// With several jobs selected each takes the film shown (its colour
// temperature and the preset naming it with it), as the settings window's
// edits go to every selected job: each scans as the preview shows it.
void CWMNegScanSettings::giveFilmToSelection() {
  UISB* job = Job();
  if (!job || SJDB_SelectedJobNum() <= 1) return;
  // Byte ranges copied from job to job. The last one runs from the preset name to the end of the
  // film speed word, so it relies on preset, brand, type and speed lying in one stretch of the
  // block; a field moved in between would be copied as well.
  constexpr std::pair<std::size_t, std::size_t> kFilmFields[] = {
      {uisb::kNegFilmType, 2},
      {uisb::kColorTemperature, 2},
      {uisb::kNamePreset, uisb::kFilmSpeed + 2 - uisb::kNamePreset}};  // preset, brand, type, ISO
  for (SJDBJobID id = SJDB_FindNextSelectedJob(kSJDBBeforeFirst); id; id = SJDB_FindNextSelectedJob(id)) {
    Handle other = nullptr;
    if (SJDBGetUISB(id, nullptr, &other) != 1 || !other || !*other || other == job_) continue;
    for (const auto& [at, size] : kFilmFields) std::memcpy(reinterpret_cast<UISB*>(*other)->at(at), job->at(at), size);
  }
}

// The controls are written to the job before its film is copied to the selection, and the notice
// goes out last, so listeners find the jobs already up to date.
void CWMNegScanSettings::apply() {
  NSSW2UISB(0);
  giveFilmToSelection();
  post();
}

void CWMNegScanSettings::post() {
  // The automatic functions' flags are reset before the notice, so whoever reacts to it sees them
  // already cleared.
  if (UISB* j = Job()) AUTMResetAutoFlagsUisb(j, long(kAutoAllFunctions));
  PostSettingsChanged();
}

// What was typed into the field is taken when it loses the keyboard focus.
void CWMNegScanSettings::commitExposureField() {
  ControlRef focus = nullptr;
  // Does nothing unless the exposure field has the focus, so it can be called after any command or
  // click. Clearing the focus first also keeps a second call from taking the same text again.
  if (!window_ || GetKeyboardFocus(window_, &focus) != noErr || focus != control(kNSSExposureField)) return;
  ClearKeyboardFocus(window_);
  // Without typing there is nothing to take: merely entering and leaving the field must not
  // rewrite the exposure or announce a change.
  if (!exposureTyped_) return;
  SetExposureCorrection(ReadNumber(FieldText(focus)));
  apply();
}

// Edits of film, exposure or colour move the preset pop-up to Custom, because the settings no
// longer match a stored preset. Choosing a preset does not. An unknown command returns before the
// exposure field is touched, leaving it to other handlers.
OSStatus CWMNegScanSettings::HandleCommandProcess(UInt32 command) {
  UISB* job = Job();
  if (!job || !window_) return eventNotHandledErr;
  switch (command) {
    case kNSSPreset: presetCommand(); apply(); break;
    case kNSSBrand:
      toCustom();
      // The types depend on the brand and the speeds on both, so the menus are rebuilt in that
      // order, and the film's colour temperature is looked up last from the new selections.
      buildFilmTypesMenu(control(kNSSFilmType), control(kNSSBrand), *catalogue_);
      buildFilmISOMenu(control(kNSSISO), control(kNSSFilmType), control(kNSSBrand), *catalogue_);
      setProfileColorTemp(1);
      apply();
      break;
    case kNSSFilmType:
      toCustom();
      buildFilmISOMenu(control(kNSSISO), control(kNSSFilmType), control(kNSSBrand), *catalogue_);
      setProfileColorTemp(1);
      apply();
      break;
    case kNSSISO:
      toCustom();
      setProfileColorTemp(1);
      apply();
      break;
    case kNSSAutoExposure:
      toCustom();
      Toggle(control(kNSSAutoExposure));
      if (Value(control(kNSSAutoExposure)))
        SwitchOn(job, uisb::kNegAutoExposure);
      else
        SwitchOff(job, uisb::kNegAutoExposure);
      apply();
      break;
    case kNSSExposureSlider:
      toCustom();
      // A slider value of 15 gives 1.5 stops. SetExposureCorrection also drops the typed mark, so
      // commitExposureField at the end of this method does not put older typed text over the
      // slider's value.
      SetExposureCorrection(Value(control(kNSSExposureSlider)) / 10.0);
      SetValue(control(kNSSAutoExposure), 0);
      SwitchOff(job, uisb::kNegAutoExposure);
      apply();
      break;
    case kNSSColorTempSlider:
      toCustom();
      ShowKelvin(control(kNSSColorTempLabel), Value(control(kNSSColorTempSlider)) * 100);
      apply();
      break;
    case kNSSOneShot: oneShotColorCast(); break;
    case kNSSAutoCast:
      toCustom();
      SetPickerStatus(0);
      Toggle(control(kNSSAutoCast));
      if (Value(control(kNSSAutoCast))) {
        SwitchOn(job, uisb::kNegCastAuto);
        Enable(control(kNSSOneShot), false);
      } else {
        Enable(control(kNSSOneShot), true);
        SwitchOff(job, uisb::kNegCastAuto);
        // With the automatic cast off, the amounts left in the job are zeroed so that they do not
        // go on colouring the scan.
        for (int i = 0; i < 3; ++i) job->setS16(uisb::kNegCast + 2 * i, 0);
      }
      apply();
      break;
    case kNSSNegCurve:
      toCustom();
      Toggle(control(kNSSNegCurve));
      apply();
      break;
    case kNSSPicker:
      toCustom();
      if (!picker_) {
        // Picking a point and the automatic cast exclude each other, so arming the picker turns
        // the automatic cast off in both job and control.
        SwitchOff(job, uisb::kNegCastAuto);
        SetValue(control(kNSSAutoCast), 0);
        SetPickerStatus(1);
      } else {
        SetPickerStatus(0);
      }
      apply();
      break;
    case kNSSFilmTable: openFilmTableEditor(); break;
    case kNSSReset: reset(); break;
    case kNSSHelp: gFilmTableHelpMgr.doBtnHelp(kNSSHelpIndex, 0); break;
    default: return eventNotHandledErr;
  }
  commitExposureField();
  return noErr;
}

// The editor's curves are seen without the automatic colour cast; the job
// gets its cast word back when the editor closes (or fails to open).
void CWMNegScanSettings::openFilmTableEditor() {
  UISB* job = Job();
  // The cast word is saved just when no editor is open. On a second call it has already been
  // switched off, and saving it again would lose the value to restore.
  if (!gFilmTableDlgObj) {
    savedAutoCast_ = job->u16(uisb::kNegCastAuto);
    SwitchOff(job, uisb::kNegCastAuto);
    // While the editor is up, the events it passes on redraw the windows.
    DialogRef editor = nullptr;
    if (FilmTableInit(&editor, parameters_, DoEvent) != 1) {
      AfterCancelFilmTable();
      if (auto ended = GetWindowLinks().HandleFilmTableTermination) ended(0);
    } else if (editor) {
      KVSARegisterNonWindowReferenceWindow(GetDialogWindow(editor), 0);
    }
  }
  NSSW2UISB(0);
}

void CWMNegScanSettings::oneShotColorCast() {
  UISB* job = Job();
  toCustom();
  SetPickerStatus(0);
  SwitchOn(job, uisb::kNegCastAuto);
  // The notice has to go out before the wait, since it is what tells the rest of the program that
  // the settings changed while the cast word is on.
  post();
  // The preview's update computes the cast while the word is on; it is
  // switched off once the update has ended (or the wait has run out).
  const UInt32 startTicks = TickCount();
  const auto start = std::chrono::steady_clock::now();
  // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to 0x10 it
  // gives 32 ticks. Yielding in the loop lets the other threads run while this one waits.
  while (CallHook(GetFamilyLinks().IsPreviewUpdateActive) && TickCount() - startTicks < kOneShotWaitTicks &&
         std::chrono::steady_clock::now() - start < kOneShotWaitTime)
    MThreadYieldCPU();
  if ((job = Job())) SwitchOff(job, uisb::kNegCastAuto);
  SetValue(control(kNSSAutoCast), 0);
  NSSW2UISB(0);
}

void CWMNegScanSettings::reset() {
  const SInt16 found = ProfileByFileName(kNSSResetFilmTable);
  // When the reset film's table is not among the profiles, profile 0 is used instead.
  Job()->setS16(uisb::kNegFilmType, found < 0 ? 0 : found);
  setCurrentProfile(found < 0 ? 0 : found);
  toCustom();
  NSSW2UISB(0);
  UISB* job = Job();
  // These job words are set after the controls have been written to the job, so that old control
  // values cannot overwrite them. UISB2NSSW at the end then brings the controls into line with the
  // job.
  SwitchOff(job, uisb::kNegAutoExposure);
  job->setF64(uisb::kNegExposure, 0.0);
  SwitchOff(job, uisb::kNegCastAuto);
  for (int i = 0; i < 3; ++i) job->setS16(uisb::kNegCast + 2 * i, 0);
  job->set16(uisb::kNegCurveOn, UInt16(job->u16(uisb::kNegCurveOn) | 1));
  giveFilmToSelection();
  UISB2NSSW();
}

// ---- Exposure ---------------------------------------------------------------------

OSStatus CWMNegScanSettings::SetExposureCorrection(double stops) {
  // Written as a negated range test so that a NaN, which fails both comparisons, also becomes 0.0.
  if (!(stops >= kExposureCorrectMin && stops <= kExposureCorrectMax)) stops = 0.0;
  char text[16];
  std::snprintf(text, sizeof text, "%1.1f", double(float(stops)));
  ControlRef field = control(kNSSExposureField);
  exposureTyped_ = false;
  const OSStatus err = field ? SetControlData(field, 0, kControlEditTextTextTag, Size(std::strlen(text)), text) : OSErr(noErr);
  if (field) Draw1Control(field);
  // 1.5 stops shows as "1.5" and puts the slider at 15. Controls alone are changed here; the
  // caller must see to it that the job gets the value.
  SetValue(control(kNSSExposureSlider), SInt32(std::trunc(stops * 10.0)));
  return err;
}

// Lets through digits, point, minus, Backspace (8) and the arrow keys (28 to 31); other keys beep
// and are dropped. Return (13) and Enter (3) take the text at once and are blocked, so that they
// do not end up in the field.
ControlKeyFilterResult CWMNegScanSettings::KeyFilterProc(ControlRef field, SInt16*, SInt16* charCode,
                                                         EventModifiers*) {
  auto* self = reinterpret_cast<CWMNegScanSettings*>(GetControlReference(field));
  const UInt8 c = UInt8(*charCode & 0xFF);
  const bool enter = c == 13 || c == 3;
  if (std::isdigit(c) || c == '.' || c == '-' || enter) {
    ControlEditTextSelectionRec sel{};
    GetControlData(field, 0, kControlEditTextSelectionTag, sizeof sel, &sel, nullptr);
    const std::string text = FieldText(field);
    // Counts the length after the key replaces the selection, with four characters as the limit.
    // "-1.5" with nothing selected would become 5 long and is refused; with two characters
    // selected it becomes 4 - 2 + 1 = 3 and passes.
    if (!enter && SInt32(text.size()) - (sel.selEnd - sel.selStart) + 1 > 4) {
      SysBeep(10);
      return kControlKeyFilterBlockKey;
    }
  } else if (c != 8 && (c < 28 || c > 31)) {
    SysBeep(10);
    return kControlKeyFilterBlockKey;
  }
  if (self && self->Job()) {
    self->exposureTyped_ = true;
    self->toCustom();
    SetValue(self->control(kNSSAutoExposure), 0);
    // A typed exposure overrides the automatic one, so that is switched off with the first
    // accepted key, before the number is complete.
    SwitchOff(self->Job(), uisb::kNegAutoExposure);
    if (enter) {
      self->SetExposureCorrection(double(float(ReadNumber(FieldText(field)))));
      self->apply();
      return kControlKeyFilterBlockKey;
    }
  }
  return kControlKeyFilterPassKey;
}

// Copies the scan frame's part of the preview, has the film library judge it, and puts the result
// in controls and job. A block other than this window's job gives -1; a missing profile, preview
// or overlap gives 0 and leaves the exposure as it was.
SInt32 CWMNegScanSettings::DoAutoExposureCorection(UISB* block) {
  UISB* job = Job();
  if (!job || block != job) return -1;
  unsigned char path[256] = {};
  if (NEGCFPM_GetFilmProfileInfo(job->s16(uisb::kNegFilmType), nullptr, nullptr, path, nullptr, nullptr) != 1) return 0;
  IMAGEBUF image{};
  if (!PRVMLockPreviewBuffer(kPreviewImageBuffer, &image)) return 0;
  UInt16 resolution = 0;
  Rect bounds{};
  PRVMGetPreviewInfo(&resolution, nullptr, nullptr, &bounds, nullptr);
  LONGRECT area{};
  const bool inside = image.depth == 24 && image.planes[0] &&
                      FrameInPreview(job->rect(uisb::kScanFrame), resolution, bounds, image.width, image.height,
                                     &area);
  std::vector<UInt16> wide;
  // Without an overlap the area is still all zeros, so width and height are 0 here and are not
  // used further.
  const SInt32 w = area.right - area.left, h = area.bottom - area.top;
  if (inside) {
    // The film library judges 12- and 16-bit samples: the preview's 8-bit
    // samples widened.
    wide.resize(std::size_t(w) * std::size_t(h) * 3);
    for (SInt32 y = 0; y < h; ++y) {
      const auto* row = reinterpret_cast<const UInt8*>(image.planes[0]) + SInt64(area.top + y) * image.rowBytes +
                        SInt64(area.left) * 3;
      // Multiplying by 257 spreads 8 bits over the full 16-bit range: 0 stays 0 and 255 becomes
      // 65535.
      for (SInt32 x = 0; x < w * 3; ++x) wide[std::size_t(y) * std::size_t(w) * 3 + std::size_t(x)] = UInt16(row[x] * 257);
    }
  }
  // The samples have been copied by now, so the preview is released before the slower film work,
  // and on the path without an overlap too.
  PRVMUnlockPreviewBuffer(kPreviewImageBuffer);
  if (!inside) return 0;
  IMAGEBUF samples{};
  // The image refers to the storage of wide, with three 16-bit samples or 6 bytes a pixel, so wide
  // must stay alive and unresized until the library is done with it.
  SetImageBuf(&samples, 48, 1, w * 6, w, h, wide.data(), nullptr, nullptr);
  // A table of the job's own, so that no job sharing the film's started
  // table sees the correction applied to it.
  const intptr_t table = NEG_Start(reinterpret_cast<char*>(path), 16);
  if (table <= 0) return 0;
  const SInt16 hundredths = NEG_AutoExposure(reinterpret_cast<Handle>(table), &samples);
  NEG_Finish(reinterpret_cast<Handle>(table));
  // The library answers in hundredths of a stop: 150 becomes 1.5.
  const double stops = hundredths / 100.0;
  SetExposureCorrection(stops);
  job->setF64(uisb::kNegExposure, stops);
  return 0;
}

// ---- Colour ------------------------------------------------------------------------

void CWMNegScanSettings::setProfileColorTemp(SInt16 source) {
  // A nonzero source looks up the film selected in the pop-ups, and 0 reads the job. If the
  // catalogue has no number for the film, 0 is shown. The slider takes whole hundreds while the
  // label shows the exact value: 5450 sets the slider to 54.
  SInt32 kelvin = 0;
  if (source) {
    const CFHeldText brand(CopySelectedItemText(control(kNSSBrand))), type(CopySelectedItemText(control(kNSSFilmType)));
    CFNumberRef number = nullptr;
    if (brand.ref && type.ref) catalogue_->get_COLORTEMP_GivenFilmBrandAndType(brand.ref, type.ref, &number);
    if (number) {
      CFNumberGetValue(number, kCFNumberSInt32Type, &kelvin);
      // The catalogue's lookup hands over the number, so it is released here once read.
      CFRelease(number);
    }
  } else if (UISB* j = Job()) {
    kelvin = j->u16(uisb::kColorTemperature);
  }
  SetValue(control(kNSSColorTempSlider), kelvin / 100);
  ShowKelvin(control(kNSSColorTempLabel), kelvin);
}

void CWMNegScanSettings::Set_ColorCast_OneShotBtn_Picker_ColorTempFromUisb() {
  UISB* job = Job();
  if (!job) return;
  const ControlRef colour[] = {control(kNSSColorTempSlider), control(kNSSOneShot), control(kNSSAutoCast),
                               control(kNSSPicker)};
  if (job->u16(uisb::kImageType) <= 2) {
    setProfileColorTemp(1);
    // For these image types the colour controls are disabled and the job's cast is cleared too, so
    // that no setting stays active that the user can't reach.
    for (ControlRef c : colour) Enable(c, false);
    SetValue(control(kNSSAutoCast), 0);
    SwitchOff(job, uisb::kNegCastAuto);
    for (int i = 0; i < 3; ++i) job->setS16(uisb::kNegCast + 2 * i, 0);
  } else {
    for (ControlRef c : colour) Enable(c, true);
    const SInt32 shown = Value(control(kNSSPreset));
    // The menu counts from 1 and the preset list from 0. An item outside the list has no preset to
    // apply, so job and controls keep their values.
    if (shown >= 1 && shown <= SInt32(presets_.size())) {
      // The preset goes into the job first, because the two lines after it read colour temperature
      // and cast back from there.
      Preset2UISB(SInt16(shown - 1));
      setProfileColorTemp(0);
      SetValue(control(kNSSAutoCast), job->u16(uisb::kNegCastAuto) & 1);
    }
  }
  SetPickerStatus(0);
  NSSW2UISB(0);
}

void CWMNegScanSettings::SetPickerStatus(SInt32 on) {
  // Any nonzero value is reduced to 1, since the state also serves as the index of the icon.
  picker_ = on ? 1 : 0;
  SetValue(control(kNSSPicker), picker_);
  SetBevelButtonIcon(control(kNSSPicker), kNSSIcons[picker_].type);
}

void CWMNegScanSettings::HandleNSSWinPickerClick(Point where, SInt16 zoom) {
  UISB* job = Job();
  if (!job) return;
  // Keeps the divisions below from dividing by zero. At zoom 2, a click at 300 is stored as 150.
  if (zoom < 1) zoom = 1;
  job->setS32(uisb::kNegCastPoint, where.h / zoom);
  job->setS32(uisb::kNegCastPoint + 4, where.v / zoom);
  // One click uses the picker up: it is switched off before the change is announced.
  SetPickerStatus(0);
  post();
}

// ---- The film-table editor's hooks -----------------------------------------------

SInt32 CWMNegScanSettings::AfterSaveFilmTable(const FILM_PROFILE_INFO* saved) {
  // Each job's film by file name, before the table is enumerated again.
  struct Films {
    std::vector<std::pair<Handle, std::string>> jobs;
    static SInt16 Visit(SJDBJobID id, long data) {
      Handle h = nullptr;
      if (SJDBGetUISB(id, nullptr, &h) == 1 && h && *h)
        reinterpret_cast<Films*>(data)->jobs.emplace_back(
            h, FilmFileOf(reinterpret_cast<UISB*>(*h)->s16(uisb::kNegFilmType)));
      return 0;
    }
  } films;
  // Jobs hold their film as an index, and a new enumeration can number the films differently. The
  // file names are therefore gathered first and turned back into indexes afterwards.
  SJDBDoAll(Films::Visit, long(&films), nullptr);
  // The window's job may not be in the database, so it is added by hand or its index would not be
  // carried over.
  if (std::none_of(films.jobs.begin(), films.jobs.end(), [&](const auto& j) { return j.first == job_; }))
    films.jobs.emplace_back(job_, FilmFileOf(Job()->s16(uisb::kNegFilmType)));

  NEGCFPM_Term();
  NEGCFPM_Init(parameters_ ? parameters_->s16(uipb::kMaterial) : SInt16(kMaterialNegative),
               parameters_ ? parameters_->s16(uipb::kModelCode) : SInt16(0));
  // If no new catalogue can be made, the old one stays in place, so the pointer remains usable
  // below.
  if (NEGCPF_XML_Rep* fresh = NewNegFilmCatalogue()) catalogue_.reset(fresh);
  for (const auto& [h, file] : films.jobs) {
    // A job whose film file is not found in the new enumeration keeps the index it had.
    const SInt16 index = file.empty() ? SInt16(-1) : ProfileByFileName(file.c_str());
    if (index >= 0) reinterpret_cast<UISB*>(*h)->setS16(uisb::kNegFilmType, index);
  }

  // These starting values stand when no film was passed in: the job then keeps its own film, and
  // the unknown-brand code is returned.
  SInt32 index = -1, code = kNegCatBrandUnknown;
  if (saved) {
    const CFHeldText brand(NewMacRomanString(saved->filmName)), type(NewMacRomanString(saved->secondName));
    code = catalogue_->getProfileIndex(&index, brand.ref, type.ref, saved->filmValue);
  }
  UISB* job = Job();
  // The saved film replaces the job's; its curves were stored without the
  // job's exposure correction and colour temperature, which the job keeps
  // as the person set them.
  if (index >= 0) job->setS16(uisb::kNegFilmType, SInt16(index));
  setCurrentProfile(job->s16(uisb::kNegFilmType));
  setProfileColorTemp(0);
  // Gives back the word that openFilmTableEditor switched off, before the change is announced.
  job->set16(uisb::kNegCastAuto, savedAutoCast_);
  toCustom();
  NSSW2UISB(0);
  if (index >= 0) giveFilmToSelection();
  // The other windows name the job's film as this one does.
  post();
  return code;
}

UInt16 CWMNegScanSettings::AfterCancelFilmTable() {
  // Also runs when the editor fails to open, since openFilmTableEditor has switched the word off
  // by then.
  if (UISB* job = Job()) job->set16(uisb::kNegCastAuto, savedAutoCast_);
  return savedAutoCast_;
}

// ---- Following the material ---------------------------------------------------------

namespace {

// The film a job names ("brand type ISO"); empty when it names none.
std::string FilmNamed(const UISB& job) {
  const std::string brand = JobText(&job, uisb::kFilmBrand), type = JobText(&job, uisb::kFilmType);
  if (brand.empty() || type.empty()) return {};
  return brand + " " + type + " " + std::to_string(job.u16(uisb::kFilmSpeed));
}

// Replaces each "^n" of text by the n-th of the words.
std::string Filled(std::string text, const std::vector<std::string>& words) {
  for (std::size_t n = 0; n < words.size(); ++n) {
    const std::string mark = "^" + std::to_string(n);
    // The search goes on behind the inserted word, so a word that contains its own mark cannot
    // make the loop endless. "^0: ^1" with the words A and B becomes "A: ^1" and then "A: B".
    for (auto at = text.find(mark); at != std::string::npos; at = text.find(mark, at + words[n].size()))
      text.replace(at, mark.size(), words[n]);
  }
  return text;
}

// Jobs whose film table is no longer there (deleted since they were saved)
// take the reset film and no preset; one alert names each such job with its
// film and the one it uses now.
void TellFilmsGone(const NEGCPF_XML_Rep& catalogue, Handle current) {
  struct Gone {
    const NEGCPF_XML_Rep* catalogue;
    std::vector<std::pair<std::string, Handle>> jobs;  // name, settings
    static SInt16 Visit(SJDBJobID id, long data) {
      auto* self = reinterpret_cast<Gone*>(data);
      Str255 name{};
      Handle h = nullptr;
      if (SJDBGetUISB(id, name, &h) == 1 && h && *h)
        self->jobs.emplace_back(std::string(reinterpret_cast<char*>(name + 1), name[0]), h);
      return 0;
    }
  } gone{&catalogue, {}};
  SJDBDoAll(Gone::Visit, long(&gone), nullptr);
  // Covers a current job that the database does not list; it has no name there, so it goes in with
  // an empty one.
  if (current && std::none_of(gone.jobs.begin(), gone.jobs.end(), [&](const auto& j) { return j.second == current; }))
    gone.jobs.emplace_back(std::string(), current);

  Str255 message{}, line{};
  std::string explanation;
  {
    // The resource file is needed just for the two strings, which are copied into local buffers
    // before it closes.
    DialogResourceScope file(CFSTR("NegScanSetting"));
    GetIndString(message, kFilmGoneStrings, 1);
    GetIndString(line, kFilmGoneStrings, 2);
  }
  // A reset film that cannot be found gives -1, which is raised to 0 so that a valid first index
  // is used.
  const SInt16 reset = std::max<SInt16>(ProfileByFileName(kNSSResetFilmTable), 0);
  unsigned char brand[256] = {}, type[256] = {};
  int iso = 0;
  NEGCFPM_GetFilmProfileInfo(reset, brand, type, nullptr, &iso, nullptr);
  const std::string now = std::string(reinterpret_cast<char*>(brand)) + " " + reinterpret_cast<char*>(type) + " " +
                          std::to_string(iso);
  for (const auto& [name, h] : gone.jobs) {
    auto* job = reinterpret_cast<UISB*>(*h);
    const std::string film = FilmNamed(*job);
    if (film.empty()) continue;
    const CFHeldText b(NewMacRomanString(JobText(job, uisb::kFilmBrand).c_str())),
        t(NewMacRomanString(JobText(job, uisb::kFilmType).c_str()));
    SInt32 index = -1;
    // Code 0 together with a valid index means the catalogue still has the film, so the job is
    // left as it is.
    if (catalogue.getProfileIndex(&index, b.ref, t.ref, job->u16(uisb::kFilmSpeed)) == 0 && index >= 0) continue;
    job->setS16(uisb::kNegFilmType, reset);
    SetJobText(job, uisb::kFilmBrand, reinterpret_cast<char*>(brand));
    SetJobText(job, uisb::kFilmType, reinterpret_cast<char*>(type));
    job->set16(uisb::kFilmSpeed, UInt16(iso));
    SetJobText(job, uisb::kNamePreset, "");  // no preset holds this film: Custom
    if (!explanation.empty()) explanation += "\r";
    explanation += Filled(std::string(reinterpret_cast<char*>(line + 1), line[0]), {name, film, now});
  }
  // With no message text there is no alert, but the jobs have been changed by this point all the
  // same.
  if (explanation.empty() || message[0] == 0) return;
  Str255 text{};
  // A Str255 holds its length in one byte, so a list of 300 characters is cut to 255.
  text[0] = UInt8(std::min<std::size_t>(explanation.size(), 255));
  std::memcpy(text + 1, explanation.data(), text[0]);
  SInt16 hit = 0;
  StandardAlert(kAlertNoteAlert, message, text, nullptr, &hit);
}

}  // namespace

// Another material hides the window but keeps it for later. The first negative job creates it, and
// missing films are replaced before that, so the controls are filled from corrected jobs. If Init
// fails, the window is destroyed and the global stays null, so the next call tries again.
OSStatus NegScanSettingsFollowMaterial(Handle job, UIPB* parameters) {
  if (!parameters || parameters->s16(uipb::kMaterial) != kMaterialNegative) {
    if (gNegScanSettingWindow) gNegScanSettingWindow->HideUI();
    return noErr;
  }
  if (!gNegScanSettingWindow) {
    std::unique_ptr<NEGCPF_XML_Rep> all(NewNegFilmCatalogue());
    if (!all) return memFullErr;
    TellFilmsGone(*all, job);
    // The window gets its own copy of the catalogue, because AfterSaveFilmTable replaces it later
    // and the local one ends with this block.
    auto window = std::make_unique<CWMNegScanSettings>(job, new NEGCPF_XML_Rep(*all));
    if (const OSStatus err = window->Init(parameters)) return err;
    gNegScanSettingWindow = window.release();
    return gNegScanSettingWindow->ShowUI();
  }
  gNegScanSettingWindow->ShowUI();
  gNegScanSettingWindow->ChangeUisb(job);
  return noErr;
}
