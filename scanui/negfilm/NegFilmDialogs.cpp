// SPDX-License-Identifier: GPL-3.0-or-later
// The film type dialog and the favourites dialog (NegFilmDialogs.h).
#include <glimmerset/NegFilmDialogs.h>

#include "DialogSupport.h"
#include "CFSupport.h"

#include <glimmerset/MessageBus.h>
#include <servicore/JobDatabase.h>
#include <servicore/MThread.h>
#include <servicore/NegFilmProfiles.h>
#include <servicore/UISB.h>

#include <toolbox/DataBrowser.h>
#include <toolbox/Menus.h>
#include <toolbox/Sound.h>

#include <array>
#include <cstdio>
#include <cstring>

namespace {

using negfilm::CFHeld;

// ItemCommandHandler hands a command number straight to HandleItemHit as one of these, so a
// control's command and its item number must stay equal.
enum : SInt16 {
  kFavNameItem = 1,
  kFavDoneItem = 2,
  kFavRemoveItem = 3,
  kFavAddItem = 4,
  kFavListItem = 8,
};

// The label is the one item here without a case in HandleItemHit: it is text that ShowSliderKelvin
// writes.
enum : SInt16 {
  kFilmOKItem = 1,
  kFilmCancelItem = 2,
  kFilmFavoritesItem = 3,
  kFilmBrandItem = 5,
  kFilmTypeItem = 6,
  kFilmISOItem = 7,
  kFilmSliderItem = 8,
  kFilmLiveItem = 9,
  kFilmLabelItem = 11,
  kFilmOwnTempItem = 14,
};

// The settings window's film-type menu state in the job (signed 16-bit).
constexpr std::size_t kFilmTypeMenuState = 2892;

// Null stands both for a missing dialog and for an item that has no control, so callers must be
// ready for it; SetStaticText, for one, returns early.
ControlRef ItemControl(DialogRef dialog, SInt16 item) {
  ControlRef control = nullptr;
  return dialog && GetDialogItemAsControl(dialog, item, &control) == noErr ? control : nullptr;
}

// A Handle's block can move when memory is allocated, so the pointer is good for a short stretch
// of code. HandleItemHit takes it again at each hit, and DoNegFilmTypeDialog again after the
// dialog has run.
UISB* JobOf(Handle job) { return job && *job ? reinterpret_cast<UISB*>(*job) : nullptr; }

void SetStaticText(ControlRef control, const char* text) {
  if (!control) return;
  SetControlData(control, 0, kControlStaticTextTextTag, Size(std::strlen(text)), text);
  Draw1Control(control);
}

// The label of a colour-temperature slider: its value x 100 and "K".
void ShowSliderKelvin(ControlRef slider, ControlRef label) {
  // The slider counts in hundreds of kelvin: a value of 55 gives "5500K".
  char text[16];
  std::snprintf(text, sizeof text, "%dK", int(GetControl32BitValue(slider)) * 100);
  SetStaticText(label, text);
}

// Tracks the slider while it is dragged: the label follows the thumb.
void tempSliderFeedbackProc(ControlRef slider, ControlPartCode) {
  // An action procedure receives the control and no user data, so the dialog, and through it the
  // label, is found from the slider's window.
  DialogRef dialog = GetDialogFromWindow(GetControlOwner(slider));
  ShowSliderKelvin(slider, ItemControl(dialog, kFilmLabelItem));
}

// Runs from the timer that the film type dialog installs with itself as data. It yields to other
// threads while live preview is on and does nothing otherwise.
void idleTimerProcess(EventLoopTimerRef, void* data) {
  if (static_cast<T3DLG_NegFilmType*>(data)->liveFeedback()) MThreadYieldCPU();
}

// Serves both dialogs. The data pointer must be the Dialog object itself, as passed to
// RunDialogModally, because the cast cannot check it.
template <class Dialog>
OSStatus ItemCommandHandler(EventHandlerCallRef, EventRef event, void* data) {
  const UInt32 command = CommandOf(event);
  // Item numbers are small, while four-character command codes lie far above 0x7FFF. Those are
  // left to other handlers, which also keeps the cast to SInt16 from cutting a value short.
  if (command == 0 || command > 0x7FFF) return eventNotHandledErr;
  static_cast<Dialog*>(data)->HandleItemHit(SInt16(command));
  return noErr;
}

}  // namespace

// ---- Favourites ------------------------------------------------------------------

T3DLG_AddRmvFavorites::T3DLG_AddRmvFavorites(SInt32 profileIndex, SInt32 colorTemp, const FSRef* favorites)
    : profileIndex_(profileIndex), colorTemp_(colorTemp) {
  // The scope object lives to the end of the constructor, so the resource file is still open when
  // the dialog is read from it.
  DialogResourceScope file(CFSTR("T3_DLGFavorites"));
  dialog_ = file.IsOpen() ? NewFrameworkDialog(kFavoritesDialogID) : nullptr;
  store_ = std::make_unique<CCPF_FavSettings_XML_Rep>(favorites);
  // These callbacks retain each name, so an entry outlives the array or the string it came from
  // once the caller releases that.
  names_ = CFArrayCreateMutable(nullptr, 0, &kCFTypeArrayCallBacks);
  if (!dialog_ || !names_) return;
  WindowRef window = GetDialogWindow(dialog_);
  SetPortWindowPort(window);
  DialogItemType type = 0;
  Handle handle = nullptr;
  Rect place{};
  // The dialog's own list item is a place marker: its rectangle positions the data browser, and
  // the item itself is then hidden.
  GetDialogItem(dialog_, kFavListItem, &type, &handle, &place);
  HideDialogItem(dialog_, kFavListItem);
  if (CreateDataBrowserControl(window, &place, kDataBrowserListView, &list_) == noErr) {
    DataBrowserCallbacks callbacks{};
    InitDataBrowserCallbacks(&callbacks);
    callbacks.u.v1.itemDataCallback = NewDataBrowserItemDataUPP(browserGetSetItems);
    // browserGetSetItems is static and finds the names through this reference, so it has to be set
    // before the first row is added.
    SetControlReference(list_, long(reinterpret_cast<std::intptr_t>(this)));
    SetControlID(list_, &kFavoritesListID);
    SetDataBrowserCallbacks(list_, &callbacks);
    DataBrowserListViewColumnDesc column{};
    column.propertyDesc = {kFavoritesProperty, kDataBrowserTextType, kDataBrowserDefaultPropertyFlags};
    // Equal minimum and maximum hold the column at one width, 16 less than the list: a list 216
    // wide gets a column of 200.
    column.headerBtnDesc.minimumWidth = column.headerBtnDesc.maximumWidth = UInt16(place.right - place.left - 16);
    AddDataBrowserListViewColumn(list_, &column, kDataBrowserListViewAppendColumn);
    SetDataBrowserHasScrollBars(list_, false, true);
    SetDataBrowserSelectionFlags(list_, kDataBrowserCmdTogglesSelection);
  }
  // Comes after the browser is made, because buildFavSettingsArray adds a row for each name as it
  // goes.
  initFavSettingsValues();
  SetItemCommands(dialog_, {kFavDoneItem, kFavRemoveItem, kFavAddItem});
  SetWindowDefaultButton(window, ItemControl(dialog_, kFavDoneItem));
  // Return and Escape both lead to Done, so either key ends in saveFavSettings.
  SetWindowCancelButton(window, ItemControl(dialog_, kFavDoneItem));
  // The whole session takes place inside the constructor: the loop ends when HandleItemHit handles
  // Done. The caller has only to construct the object.
  RunDialogModally(dialog_, ItemCommandHandler<T3DLG_AddRmvFavorites>, this);
}

T3DLG_AddRmvFavorites::~T3DLG_AddRmvFavorites() {
  store_.reset();
  if (names_) CFRelease(names_);
  if (dialog_) DisposeDialog(dialog_);
}

void T3DLG_AddRmvFavorites::initFavSettingsValues() {
  CFArrayRef names = nullptr;
  if (store_->getFavSettingsName(&names) == 0) {
    const CFHeld held(names);
    for (CFIndex i = 0; i < CFArrayGetCount(names); ++i)
      buildFavSettingsArray(static_cast<CFStringRef>(CFArrayGetValueAtIndex(names, i)));
  }
  unsigned char type[256] = {};
  // The type name of the film chosen in the calling dialog is offered as the name for a new
  // favourite. If the lookup fails, the field keeps what it had.
  if (NEGCFPM_GetFilmProfileInfo(SInt16(profileIndex_), nullptr, type, nullptr, nullptr, nullptr) == 1) {
    ControlRef field = ItemControl(dialog_, kFavNameItem);
    const std::size_t n = strnlen(reinterpret_cast<char*>(type), 255);
    if (field) SetControlData(field, 0, kControlEditTextTextTag, Size(n), type);
  }
}

// Every row shows the name now at its place.
void T3DLG_AddRmvFavorites::refreshRows() {
  // Row IDs run without gaps from kFirstFavoriteRow, and a row's ID less that constant is its
  // index in names_. Adding and removing must keep this, since browserGetSetItems relies on it.
  if (!list_) return;
  std::vector<DataBrowserItemID> rows(static_cast<std::size_t>(CFArrayGetCount(names_)));
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = kFirstFavoriteRow + DataBrowserItemID(i);
  UpdateDataBrowserItems(list_, kDataBrowserNoItem, UInt32(rows.size()), rows.data(), kDataBrowserItemNoProperty,
                         kFavoritesProperty);
  Draw1Control(list_);
}

void T3DLG_AddRmvFavorites::buildFavSettingsArray(CFStringRef name) {
  CFArrayAppendValue(names_, name);
  CFArraySortValues(names_, CFRangeMake(0, CFArrayGetCount(names_)), CompareFavoriteNames, nullptr);
  if (list_) {
    // The count already includes the new name, so this is the next free ID at the end: the third
    // name gets kFirstFavoriteRow + 2. Sorting may have put the name higher up, for instance at
    // index 0, which is why refreshRows then makes the rows read their text again.
    const DataBrowserItemID row = kFirstFavoriteRow - 1 + DataBrowserItemID(CFArrayGetCount(names_));
    AddDataBrowserItems(list_, kDataBrowserNoItem, 1, &row, kDataBrowserItemNoProperty);
  }
  refreshRows();
}

OSStatus T3DLG_AddRmvFavorites::addFavSetting(CFStringRef name) {
  // The store comes first: a name it refuses never reaches the list. The caller gets fnfErr
  // whatever the store's own code was.
  if (store_->addFavSetting(name, profileIndex_, colorTemp_) != 0) {
    SysBeep(2);
    return fnfErr;
  }
  buildFavSettingsArray(name);
  return 0;
}

OSStatus T3DLG_AddRmvFavorites::rmvFavSetting() {
  DataBrowserItemID first = kDataBrowserNoItem, last = kDataBrowserNoItem;
  if (!list_) return fnfErr;
  // One favourite goes at a time: just the first end of the selection is used, even if several
  // rows are selected.
  if (const OSStatus err = GetDataBrowserSelectionAnchor(list_, &first, &last)) {
    SysBeep(1);
    return err;
  }
  const SInt64 position = SInt64(first) - SInt64(kFirstFavoriteRow);
  if (first == kDataBrowserNoItem || position < 0 || position >= CFArrayGetCount(names_)) return fnfErr;
  // The store must be told before the array drops the name, because removal from the array
  // releases the string being passed.
  store_->removeFavSetting(static_cast<CFStringRef>(CFArrayGetValueAtIndex(names_, CFIndex(position))));
  CFArrayRemoveValueAtIndex(names_, CFIndex(position));
  // It is the last row that goes, not the selected one. With three names and the first removed,
  // the count is now 2, so row kFirstFavoriteRow + 2 is taken away and refreshRows moves the two
  // remaining names up.
  const DataBrowserItemID lastRow = kFirstFavoriteRow + DataBrowserItemID(CFArrayGetCount(names_));
  RemoveDataBrowserItems(list_, kDataBrowserNoItem, 1, &lastRow, kDataBrowserItemNoProperty);
  refreshRows();
  return 0;
}

SInt16 T3DLG_AddRmvFavorites::HandleItemHit(SInt16 item) {
  switch (item) {
    case kFavDoneItem:
      QuitAppModalLoopForWindow(GetDialogWindow(dialog_));
      HideWindow(GetDialogWindow(dialog_));
      saveResult_ = store_->saveFavSettings();
      if (saveResult_ != noErr) SysBeep(30);  // the favourites stay as the file had them
      break;
    case kFavRemoveItem: rmvFavSetting(); break;
    case kFavAddItem: {
      char text[256] = {};
      Size size = 0;
      ControlRef field = ItemControl(dialog_, kFavNameItem);
      if (field) GetControlData(field, 0, kControlEditTextTextTag, sizeof text - 1, text, &size);
      // The control may report more text than fits, so the size is capped to keep the terminating
      // zero inside the 256 bytes.
      text[std::min<Size>(size, 255)] = 0;
      // An empty field, or text that cannot be turned into a string, leaves the reference null;
      // that costs a beep and adds nothing.
      const CFHeld name(text[0] ? CFStringCreateWithCString(nullptr, text, kCFStringEncodingMacRoman) : nullptr);
      if (!name.ref) {
        SysBeep(1);
        break;
      }
      addFavSetting(static_cast<CFStringRef>(name.ref));
      break;
    }
    default: break;
  }
  return item;
}

// The browser stores no text itself and calls this for each cell it needs, so the rows always
// follow names_.
OSStatus T3DLG_AddRmvFavorites::browserGetSetItems(ControlRef browser, DataBrowserItemID item,
                                                   DataBrowserPropertyID property, DataBrowserItemDataRef data,
                                                   Boolean setValue) {
  // A request to store a value is acknowledged without effect, because names change through Add
  // and Remove.
  if (setValue) return noErr;
  const auto* self = reinterpret_cast<const T3DLG_AddRmvFavorites*>(GetControlReference(browser));
  const SInt64 position = SInt64(item) - SInt64(kFirstFavoriteRow);
  if (!self || property != kFavoritesProperty || position < 0 || position >= CFArrayGetCount(self->names_))
    return errDataBrowserInvalidPropertyData;
  return SetDataBrowserItemDataText(data, static_cast<CFStringRef>(CFArrayGetValueAtIndex(self->names_, position)));
}

// The number counts from 1, so the row kFirstFavoriteRow + 2 gives 3, and 0 means there are no
// favourites. Without a valid selection the first name stands in. A returned name is a copy that
// the caller must release.
OSStatus T3DLG_AddRmvFavorites::getSelectedSetting(SInt32* number, CFStringRef* name) const {
  *number = 0;
  if (name) *name = nullptr;
  const CFIndex count = names_ ? CFArrayGetCount(names_) : 0;
  if (count == 0) return fnfErr;
  DataBrowserItemID first = kDataBrowserNoItem, last = kDataBrowserNoItem;
  if (list_) GetDataBrowserSelectionAnchor(list_, &first, &last);
  SInt64 position = SInt64(first) - SInt64(kFirstFavoriteRow);
  if (first == kDataBrowserNoItem || position < 0 || position >= count) position = 0;
  *number = SInt32(position + 1);
  if (name) *name = CFStringCreateCopy(nullptr, static_cast<CFStringRef>(CFArrayGetValueAtIndex(names_, position)));
  return 0;
}

// ---- Film type ---------------------------------------------------------------------

T3DLG_NegFilmType::T3DLG_NegFilmType(Handle job, NEGCPF_XML_Rep* catalogue, SInt32 profileIndex,
                                     const FSRef* favorites)
    : job_(job), catalogue_(catalogue) {
  DialogResourceScope file(CFSTR("T3_DLGNegFilmType"));
  dialog_ = file.IsOpen() ? NewFrameworkDialog(kNegFilmTypeDialogID) : nullptr;
  if (favorites) favorites_ = *favorites;
  // Kept for Cancel, and read here because the HandleItemHit call further down can already write
  // to the job.
  if (UISB* j = JobOf(job_)) {
    openingProfile_ = j->s16(uisb::kNegFilmType);
    openingColorTemp_ = j->u16(uisb::kColorTemperature);
  }
  // With accept_ at 0, DoNegFilmTypeDialog takes its restoring path as if the user had cancelled.
  if (!dialog_ || !catalogue_) {
    accept_ = 0;
    return;
  }
  WindowRef window = GetDialogWindow(dialog_);
  SetPortWindowPort(window);
  const SInt16 popupItems[] = {kFilmBrandItem, kFilmTypeItem, kFilmISOItem};
  for (int i = 0; i < 3; ++i) menus_[i] = GivePopupMenu(item(popupItems[i]), MenuID(kNegFilmTypeDialogID + i));
  // A job without a film cannot go back to having none: no Cancel.
  profileIndex_ = profileIndex < 0 ? 0 : profileIndex;
  if (profileIndex < 0) HiliteControl(item(kFilmCancelItem), kControlInactivePart);
  // The action procedure updates the label during the drag; the job is written when the slider's
  // command reaches HandleItemHit.
  SetControlAction(item(kFilmSliderItem), tempSliderFeedbackProc);
  setCurrentProfile(profileIndex_);
  // Until a film is picked from the menus, the film's own temperature is taken to be the one the
  // job came with, so kFilmOwnTempItem returns to that.
  if (UISB* j = JobOf(job_)) filmColorTemp_ = SInt16(j->u16(uisb::kColorTemperature));
  // First fires after one second, then ten times a second. The timer holds this object's address,
  // so the destructor has to remove it.
  InstallEventLoopTimer(GetMainEventLoop(), 1.0, 0.1, idleTimerProcess, this, &timer_);
  // Acts as a click on the live preview box and so flips it: a box that starts at 0 is turned on,
  // and the job gets the shown film and temperature before the user has touched anything.
  HandleItemHit(kFilmLiveItem);
  SetItemCommands(dialog_, {kFilmOKItem, kFilmCancelItem, kFilmFavoritesItem, kFilmBrandItem, kFilmTypeItem,
                            kFilmISOItem, kFilmSliderItem, kFilmLiveItem, kFilmOwnTempItem});
  SetWindowDefaultButton(window, item(kFilmOKItem));
  SetWindowCancelButton(window, item(kFilmCancelItem));
  RunDialogModally(dialog_, ItemCommandHandler<T3DLG_NegFilmType>, this);
}

T3DLG_NegFilmType::~T3DLG_NegFilmType() {
  // The timer goes first, since its callback reads this object.
  if (timer_) RemoveEventLoopTimer(timer_);
  if (dialog_) DisposeDialog(dialog_);
  for (MenuRef menu : menus_)
    if (menu) DisposeMenu(menu);
}

ControlRef T3DLG_NegFilmType::item(SInt16 n) const { return ItemControl(dialog_, n); }

FilmPopups T3DLG_NegFilmType::popups() const {
  return FilmPopups{item(kFilmBrandItem), item(kFilmTypeItem), item(kFilmISOItem)};
}

// A negative result means that no film is named, and callers must test for it before giving a film
// to a job.
SInt32 T3DLG_NegFilmType::getCurrentProfile() const {
  return catalogue_ ? FilmProfileOfSelection(popups(), *catalogue_) : -1;
}

SInt32 T3DLG_NegFilmType::setCurrentProfile(SInt32 index) {
  const SInt32 result = SelectFilmProfile(popups(), *catalogue_, index);
  // The slider shows the job's temperature here, not the film's, so opening the dialog keeps a
  // value the user set earlier.
  if (result == 0) setProfileColorTemp(0);
  return result;
}

void T3DLG_NegFilmType::showTemperatureLabel() { ShowSliderKelvin(item(kFilmSliderItem), item(kFilmLabelItem)); }

void T3DLG_NegFilmType::setProfileColorTemp(SInt16 source) {
  SInt32 kelvin = 0;
  // A nonzero source looks the temperature up by brand and type and remembers it in
  // filmColorTemp_; zero reads the job. The film speed plays no part in the lookup.
  if (source) {
    const CFHeld brand(CopySelectedItemText(item(kFilmBrandItem))), type(CopySelectedItemText(item(kFilmTypeItem)));
    CFNumberRef number = nullptr;
    if (brand.ref && type.ref)
      catalogue_->get_COLORTEMP_GivenFilmBrandAndType(static_cast<CFStringRef>(brand.ref),
                                                      static_cast<CFStringRef>(type.ref), &number);
    if (number) {
      CFNumberGetValue(number, kCFNumberSInt32Type, &kelvin);
      // The catalogue hands the number over, so it is released here.
      CFRelease(number);
    }
    filmColorTemp_ = SInt16(kelvin);
  } else if (UISB* j = JobOf(job_)) {
    kelvin = j->u16(uisb::kColorTemperature);
  }
  ControlRef slider = item(kFilmSliderItem);
  SetControl32BitMaximum(slider, 85);
  SetControl32BitMinimum(slider, 40);
  // The range has to be set before the value, which the control pins to it: 9000 becomes 85 and
  // shows as 8500K. The division drops what is below a hundred, so 5250 shows as 5200K.
  SetControl32BitValue(slider, kelvin / 100);
  Draw1Control(slider);
  showTemperatureLabel();
}

void T3DLG_NegFilmType::handlePreviewCheckClicked() {
  UISB* j = JobOf(job_);
  // Callers need not check for preview themselves: with the box off or no job, this does nothing.
  if (!live_ || !j) return;
  const SInt32 profile = getCurrentProfile();
  // A selection that names no film leaves the job's film as it is; a film
  // goes with its names, which the negative scan settings window shows.
  if (profile >= 0) NEGCFPM_GiveFilmToJob(j, SInt16(profile));
  j->set16(uisb::kColorTemperature, UInt16(GetControl32BitValue(item(kFilmSliderItem)) * 100));
  // Cancel puts the opening film and temperature back when this is set.
  wroteJob_ = true;
  CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMFilmChanged, 0);
}

SInt16 T3DLG_NegFilmType::HandleItemHit(SInt16 hit) {
  UISB* j = JobOf(job_);
  switch (hit) {
    case kFilmOKItem: {
      HideWindow(GetDialogWindow(dialog_));
      QuitAppModalLoopForWindow(GetDialogWindow(dialog_));
      accept_ = 1;
      const SInt32 profile = getCurrentProfile();
      if (j) {
        // Written whether or not live preview is on, since with preview off the choices have not
        // reached the job yet. The controls stay readable after the window is hidden, until the
        // destructor disposes of the dialog.
        j->set16(uisb::kColorTemperature, UInt16(GetControl32BitValue(item(kFilmSliderItem)) * 100));
        if (profile >= 0) NEGCFPM_GiveFilmToJob(j, SInt16(profile));
      }
      break;
    }
    case kFilmCancelItem:
      HideWindow(GetDialogWindow(dialog_));
      QuitAppModalLoopForWindow(GetDialogWindow(dialog_));
      accept_ = 0;
      // What live preview wrote goes back, the colour temperature with the film.
      if (j && wroteJob_) {
        NEGCFPM_GiveFilmToJob(j, openingProfile_);
        j->set16(uisb::kColorTemperature, openingColorTemp_);
        CIMEvent(CIM_SettingsEdited, kCIMSettings, kCIMFilmChanged, 0);
      }
      break;
    case kFilmFavoritesItem: {
      profileIndex_ = getCurrentProfile();
      // Constructing the object runs the entire favourites dialog; a slider value of 55 goes in as
      // 5500.
      T3DLG_AddRmvFavorites favorites(profileIndex_, GetControl32BitValue(item(kFilmSliderItem)) * 100, &favorites_);
      // The favourites constructor moved the port to its own window, which is disposed of at the
      // end of this block.
      SetPortWindowPort(GetDialogWindow(dialog_));
      break;
    }
    case kFilmBrandItem:
      // The order matters: the types depend on the brand and the speeds on both, the temperature
      // needs the new selection, and the preview writes the result of all of it.
      buildFilmTypesMenu(item(kFilmTypeItem), item(kFilmBrandItem), *catalogue_);
      buildFilmISOMenu(item(kFilmISOItem), item(kFilmTypeItem), item(kFilmBrandItem), *catalogue_);
      setProfileColorTemp(1);
      handlePreviewCheckClicked();
      break;
    case kFilmTypeItem:
      buildFilmISOMenu(item(kFilmISOItem), item(kFilmTypeItem), item(kFilmBrandItem), *catalogue_);
      setProfileColorTemp(1);
      handlePreviewCheckClicked();
      break;
    case kFilmISOItem:
      // Picking a speed also puts back the film's temperature, replacing one set with the slider.
      setProfileColorTemp(1);
      handlePreviewCheckClicked();
      break;
    case kFilmSliderItem:
      showTemperatureLabel();
      handlePreviewCheckClicked();
      break;
    case kFilmLiveItem: {
      ControlRef box = item(kFilmLiveItem);
      // The box does not change its own value when clicked, so it is flipped here. Turning it off
      // leaves the job as last previewed.
      SetControl32BitValue(box, GetControl32BitValue(box) ? 0 : 1);
      live_ = GetControl32BitValue(box) ? 1 : 0;
      handlePreviewCheckClicked();
      break;
    }
    case kFilmOwnTempItem:
      // The job must have the value first, because setProfileColorTemp(0) reads it back from there
      // to place the slider.
      if (j) j->set16(uisb::kColorTemperature, UInt16(filmColorTemp_));
      setProfileColorTemp(0);
      handlePreviewCheckClicked();
      break;
    default: break;
  }
  if (dialog_) DrawControls(GetDialogWindow(dialog_));
  return hit;
}

// Returns 1 when a film was accepted. Otherwise it returns 0, with the remembered fields back in
// the job.
SInt16 DoNegFilmTypeDialog(Handle job, const NEGCPF_XML_Rep& catalogue, const FSRef* favorites) {
  UISB* current = JobOf(job);
  if (!current) return 0;
  const SInt16 rememberedIndex = current->s16(uisb::kNegFilmType);
  const SInt16 rememberedState = current->s16(kFilmTypeMenuState);
  const UInt16 rememberedTemp = current->u16(uisb::kColorTemperature);
  // The preset and the film's names, which live preview may change.
  constexpr std::size_t kNamesAt = uisb::kNamePreset, kNamesSize = uisb::kFilmSpeed + 2 - uisb::kNamePreset;
  // The span runs from the preset name through the two bytes of the film speed, so a single copy
  // saves and restores everything between.
  std::array<UInt8, kNamesSize> rememberedNames{};
  std::memcpy(rememberedNames.data(), current->at(kNamesAt), kNamesSize);
  // The dialog runs inside this constructor and is over when it returns. A negative index disables
  // Cancel there.
  T3DLG_NegFilmType dialog(job, new NEGCPF_XML_Rep(catalogue), rememberedIndex, favorites);
  // Reads the pop-ups, so it needs the dialog object still alive.
  const SInt32 profile = dialog.getCurrentProfile();
  current = JobOf(job);
  // OK with a selection that names no film counts as a cancel, and the job is restored below.
  if (dialog.acceptChanges() && profile >= 0) {
    struct Give {
      static SInt16 Visit(SJDBJobID id, long film) {
        Handle h = nullptr;
        // Selected jobs whose settings can be fetched get the film; others are passed over. Just
        // the film's index travels through the long argument, not the slider's temperature.
        if (SJDB_IsJobSelected(id) && SJDBGetUISB(id, nullptr, &h) == 1)
          if (UISB* j = JobOf(h)) {
            NEGCFPM_GiveFilmToJob(j, SInt16(film));
            j->setS16(kFilmTypeMenuState, 0);
          }
        return 0;
      }
    };
    SJDBDoAll(Give::Visit, long(profile), nullptr);
    // The job the dialog was opened for gets the film even if it is not among the selected ones.
    NEGCFPM_GiveFilmToJob(current, SInt16(profile));
    current->setS16(kFilmTypeMenuState, 0);
    return 1;
  }
  // Goes further than the dialog's own Cancel: the preset name, the film's names and the menu
  // state return as well.
  current->setS16(uisb::kNegFilmType, rememberedIndex);
  std::memcpy(current->at(kNamesAt), rememberedNames.data(), kNamesSize);
  current->setS16(kFilmTypeMenuState, rememberedState);
  current->set16(uisb::kColorTemperature, rememberedTemp);
  return 0;
}
