// SPDX-License-Identifier: GPL-3.0-or-later
// The file dialogs of settings contexts. The load dialog: an open dialog
// whose browser lists folders only, with a custom area (item list 1213)
// holding a Select button, a text naming the selected folder, a hint and its
// icon; Select takes the selected folder and ends the dialog (as a cancel
// the caller recognises by the chosen flag). The new-context and save-as
// dialogs: save dialogs naming the folder (a material popup for a new
// context). The template dialog: a save dialog with the scanner's templates
// as buttons, by material and lines a frame; saving makes the folder and
// copies the chosen template's files into it.
#include <glimmerset/ContextDialogs.h>

#include "NaviLayout.h"

#include <servicore/Contexts.h>
#include <servicore/FolderUtils.h>
#include <servicore/ScannerList.h>
#include <servicore/UIPB.h>

#include <widgetry/TemplateManager.h>

#include <toolbox/Aliases.h>
#include <toolbox/Controls.h>
#include <toolbox/Menus.h>
#include <toolbox/Memory.h>
#include <toolbox/MoreFiles.h>
#include <toolbox/Navigation.h>
#include <toolbox/Resources.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace navi;

namespace {

// The window titles of all four dialogs are entries of this one string list, picked by index: 1
// new context, 2 save as, 3 load, 4 template.
constexpr SInt16 kTitles = 9601;
constexpr SInt16 kLoadTitle = 3;
constexpr SInt16 kLoadItems = 1213;
constexpr SInt16 kLoadTexts = 1213;
constexpr SInt16 kSuffix = 1060;
constexpr SInt16 kLoadWidth = 469;
constexpr SInt16 kLoadHeight = 112;

// Custom items of the load dialog.
enum : SInt16 { kSelectButton = 1, kSelectedText = 2, kHintText = 3, kHintIcon = 4 };
constexpr SInt16 kIconGap = 8;

// What the load dialog's callback works with, for the time of the dialog.
struct LoadRecord {
  // Stands empty when the string resource is missing, because the record starts zeroed; the label
  // then ends with the entry's name.
  Str255 suffix;
  SInt16 kind;
  FSSpec chosen;
  // Select ends the dialog with a cancel, so NavGetFile reports userCanceledErr just as for a real
  // cancel. This flag is what tells the two apart afterwards.
  SInt32 chosenFlag;
};

// Joins Pascal strings and cuts the addition so that the length byte can hold the sum: 250
// characters plus 10 take only 5 more, giving 255.
void Append(Str255 text, ConstStr255Param more) {
  const UInt8 add = UInt8(std::min<int>(more[0], 255 - text[0]));
  std::memcpy(text + 1 + text[0], more + 1, add);
  // The length changes last, since the copy above uses the old one to find the end of the text.
  text[0] = UInt8(text[0] + add);
}

// Names the selected entry in the text item and decides whether Select can
// take it: any entry for any folder, a context of the current model for a
// settings context.
void NaviUtil_SetSelectButtonTitle(NavCBRec* p, const LoadRecord* record) {
  FSSpec entry{};
  const bool selected = FirstSelected(p, &entry);
  // Starts empty, so that losing the selection also clears the label instead of leaving the former
  // name.
  Str255 text{};
  if (selected) {
    GetIndString(text, kLoadTexts, 1);
    Append(text, entry.name);
    Append(text, record->suffix);
  }
  if (ControlRef label = CustomItem(p, kSelectedText)) SetDialogItemText(reinterpret_cast<Handle>(label), text);
  // A settings context has to be a folder before CXMValidateContext is asked about it; the other
  // kinds need no more than a selection.
  const bool usable =
      selected && (record->kind != kCXMSettingsContext || (IsFolder(entry) && CXMValidateContext(&entry)));
  if (ControlRef button = CustomItem(p, kSelectButton)) {
    if (usable) {
      ActivateControl(button);
    } else {
      DeactivateControl(button);
    }
  }
}

// The hint's icon sits just left of the hint.
void PlaceHintIcon(NavCBRec* p) {
  ControlRef hint = CustomItem(p, kHintText), icon = CustomItem(p, kHintIcon);
  if (!hint || !icon) return;
  Rect h{}, i{};
  GetControlBounds(hint, &h);
  GetControlBounds(icon, &i);
  // Measured from the hint's left edge: a hint at 100 and an icon 16 wide put the icon at 100 - 8
  // - 16 = 76. The icon keeps its own top.
  MoveControl(icon, SInt16(h.left - kIconGap - (i.right - i.left)), i.top);
}

// Centres custom items 1 to 3. The icon, item 4, is left out of that range because it follows the
// hint, so it can be placed only after the hint has moved.
void LayOut(NavCBRec* p) {
  HandleUIItemsLayout(p, kSelectButton, kHintText);
  PlaceHintIcon(p);
}

// Sets the label and the state of Select here too, so that they fit the selection before the first
// kNavCBSelectEntry arrives. When the items can't be added, the dialog goes on without them.
void StartLoad(NavCBRec* p, const LoadRecord* record) {
  if (!AddItems(p, kLoadItems)) return;
  SetItemFont(p, kHintText, applFont, 10);
  LayOut(p);
  NaviUtil_SetSelectButtonTitle(p, record);
}

// A click on Select takes the selected entry and ends the dialog.
void ClickLoad(NavCBRec* p, EventRecord* event, LoadRecord* record) {
  FSSpec entry{};
  // The selection is read again at the click, not remembered from the last selection message. With
  // nothing selected the click has no effect and the dialog stays open.
  if (TrackCustomClick(p, event) != kSelectButton || !FirstSelected(p, &entry)) return;
  // The choice is stored before the cancel is sent; Navi_CXMLoadContextDialog reads it from the
  // record once NavGetFile has returned.
  record->chosen = entry;
  record->chosenFlag = 1;
  NavCustomControl(p->context, kNavCtlCancel, nullptr);
}

void myNaviLoadCustomEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void* ud) {
  auto* record = static_cast<LoadRecord*>(ud);
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kLoadWidth, kLoadHeight);
      break;
    case kNavCBStart:
      StartLoad(p, record);
      break;
    case kNavCBSelectEntry:
      NaviUtil_SetSelectButtonTitle(p, record);
      break;
    case kNavCBAdjustRect:
      LayOut(p);
      break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      if (event->what == mouseDown) ClickLoad(p, event, record);
      ForwardUpdate(p, event);
      break;
    }
    case kNavCBTerminate:
      ReleaseItems();
      break;
    default:
      break;
  }
}

// Only folders are listed in the browser.
Boolean myMIIFolderFilterProc(AEDesc* item, void* info, void*, NavFilterModes mode) {
  // Anything that isn't a file spec, and any filter mode other than the browser list, passes
  // unfiltered. The info record is read as NavFileOrFolderInfo only after both tests.
  if (item->descriptorType != typeFSS || mode != kNavFilteringBrowserList) return true;
  return static_cast<const NavFileOrFolderInfo*>(info)->isFolder;
}

// ---- New context and save as --------------------------------------------------------

constexpr SInt16 kNewTitle = 1, kSaveAsTitle = 2, kTemplateTitle = 4;
constexpr SInt16 kNewItems = 1211, kSaveAsItems = 1212, kTemplateItems = 1103;
constexpr SInt16 kNewWidth = 422, kNewHeight = 87, kSaveAsWidth = 422, kSaveAsHeight = 40;
constexpr SInt16 kTemplateWidth = 420, kTemplateHeight = 170;
constexpr SInt16 kDefaultProposal = 102;
constexpr SInt16 kSmallSystemFont = applFont;
constexpr MenuID kNewMaterialMenu = 12110, kTemplateMaterialMenu = 11030, kTemplateLinesMenu = 11032;

// Custom items of the new-context dialog.
enum : SInt16 { kMaterialPopup = 1, kMaterialLabel = 2 };

struct NewContextRecord {
  SInt16 material;  // -1 without a material choice
  SInt16 offered;   // bit 1 << material
};

// The sign test comes first because -1 stands for no material and must not be used as a shift
// count. For example, offered = 5 (binary 101) offers materials 0 and 2 but not 1.
bool MaterialOffered(SInt16 material, SInt16 offered) { return material >= 0 && (offered & (1 << material)); }

// The material to show: m when the scanner offers it, else the lowest
// material it offers (m when it offers none).
SInt16 ShownMaterial(SInt16 m, SInt16 offered) {
  // With offered = 6 and m = 0, material 0 fails, the search below tries 0 and then 1, and 1 is
  // returned. With offered = 0, m comes back unchanged, even when it is -1.
  if (MaterialOffered(m, offered)) return m;
  for (SInt16 k = 0; k <= kMaterialNegative; ++k)
    if (MaterialOffered(k, offered)) return k;
  return m;
}

// Asks the control for its menu, which lets the callers change the items of the pop-up itself. A
// missing control gives nullptr, which EnableItem accepts.
MenuRef PopupMenuOf(ControlRef popup) {
  MenuRef menu = nullptr;
  if (popup) GetControlData(popup, kControlEntireControl, kControlPopupButtonMenuHandleTag, sizeof menu, &menu, nullptr);
  return menu;
}

void EnableItem(MenuRef menu, MenuItemIndex item, bool on) {
  if (!menu) return;
  if (on)
    EnableMenuItem(menu, item);
  else
    DisableMenuItem(menu, item);
}

void StartNewContext(NavCBRec* p, NewContextRecord* record) {
  if (!AddItems(p, kNewItems)) return;
  ControlRef popup = CustomItem(p, kMaterialPopup);
  MenuRef menu = PopupMenuOf(popup);
  // Menu items count from 1 and materials from 0, hence m + 1 here and the matching - 1 when the
  // pop-up is read after a click.
  for (SInt16 m = 0; m <= kMaterialNegative; ++m) EnableItem(menu, MenuItemIndex(m + 1), MaterialOffered(m, record->offered));
  // The record takes the material actually shown, so saving without touching the pop-up still
  // hands back what the person saw. It can remain -1 when nothing is offered, and then the
  // pop-up's value isn't set.
  record->material = ShownMaterial(record->material, record->offered);
  if (popup && record->material >= 0) SetControlValue(popup, SInt16(record->material + 1));
  SetItemFont(p, kMaterialPopup, kSmallSystemFont, 10);
  SetItemFont(p, kMaterialLabel, kSmallSystemFont, 10);
  HandleUIItemsLayout(p, kMaterialPopup, kMaterialLabel);
}

void myNaviNewCustomEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void* ud) {
  auto* record = static_cast<NewContextRecord*>(ud);
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kNewWidth, kNewHeight);
      break;
    case kNavCBStart:
      StartNewContext(p, record);
      break;
    case kNavCBAdjustRect:
      HandleUIItemsLayout(p, kMaterialPopup, kMaterialLabel);
      break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      // The pop-up's value is read after the tracking has ended, when it holds the new choice;
      // item 2 becomes material 1. Clicks on other items leave the record alone.
      if (event->what == mouseDown && TrackCustomClick(p, event) == kMaterialPopup)
        record->material = SInt16(GetControlValue(CustomItem(p, kMaterialPopup)) - 1);
      ForwardUpdate(p, event);
      break;
    }
    case kNavCBTerminate:
      ReleaseItems();
      break;
    default:
      break;
  }
}

void myNaviSaveAsCustomEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void*) {
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kSaveAsWidth, kSaveAsHeight);
      break;
    case kNavCBStart:
      if (!AddItems(p, kSaveAsItems)) break;
      SetItemFont(p, 1, kSmallSystemFont, 10);
      // The save-as area has a single item to centre, so it is both first and last of the range.
      HandleUIItemsLayout(p, 1, 1);
      break;
    case kNavCBAdjustRect:
      HandleUIItemsLayout(p, 1, 1);
      break;
    case kNavCBEvent:
      ForwardUpdate(p, p->eventData.eventDataParms.event);
      break;
    case kNavCBTerminate:
      ReleaseItems();
      break;
    default:
      break;
  }
}

// The pop-ups' menus are installed by the dialog's controls and changed by
// the dialogs (items disabled or removed): each dialog starts from the
// resource's own.
void DisposeControlMenus(std::initializer_list<MenuID> ids) {
  for (MenuID id : ids)
    if (MenuRef menu = GetMenuHandle(id)) {
      // The menu leaves the menu list before it is freed; otherwise GetMenuHandle could later find
      // a disposed menu. An ID with no menu installed is skipped, so a dialog that never created
      // its menu may still name it here.
      DeleteMenu(id);
      DisposeMenu(menu);
    }
}

// Options of the save-type dialogs: the name of the settings in use
// proposed (the scanner's default settings named as settings, not as the
// scanner), or the default one.
void SaveOptions(NavDialogOptions* options, SInt16 title) {
  // Fills the whole record with defaults, so it has to come before the flags, title and name are
  // set.
  NavGetDefaultDialogOptions(options);
  options->dialogOptionFlags &= ~(kNavAllowPreviews | kNavAllowMultipleFiles);
  options->dialogOptionFlags |= kNavDontAutoTranslate | kNavNoTypePopup;
  GetIndString(options->windowTitle, kTitles, title);
  Str255 name{};
  // An error and an empty name are treated alike: both lead to the default proposal, so the name
  // field doesn't open blank while a default string exists.
  if (CXMGetCurrentContextName(name) != noErr || name[0] == 0) {
    SInt16 length = 0, found = 0;
    if (const unsigned char* fallback = GetUIString(kDefaultProposal, 0, &length, &found))
      std::memcpy(name, fallback, size_t(fallback[0]) + 1);
  }
  // A Pascal string occupies its length plus one byte, the first byte being the length itself.
  std::memcpy(options->savedFileName, name, size_t(name[0]) + 1);
}

// The folder a save reply names, made when it does not exist yet.
OSErr FolderOfReply(NavReplyRecord* reply, FSSpec* folder) {
  if (AEGetNthPtr(&reply->selection, 1, typeFSS, nullptr, nullptr, folder, sizeof *folder, nullptr) != noErr)
    return paramErr;
  // Three cases: an existing folder is taken as it is, a name held by something other than a
  // folder gives dupFNErr, and a free name gets a new folder.
  if (!IsFolder(*folder)) {
    FSSpec existing{};
    // FSMakeFSSpec answers noErr only for an object that exists; at this point that object is not
    // a folder, so it must not be replaced.
    if (FSMakeFSSpec(folder->vRefNum, folder->parID, folder->name, &existing) == noErr) return dupFNErr;
    if (const OSErr err = CXMCreateFolder(folder, 0); err != noErr) return err;
  }
  return noErr;
}

// ---- Template dialog ---------------------------------------------------------------------

// Custom items of the template dialog.
enum : SInt16 {
  kTplMaterialPopup = 1,
  kTplFirstButton = 2,
  kTplFirstLabel = 7,
  kTplCaption = 13,
  kTplCaptionNote = 14,
  kTplMaterialLabel = 15,
  kTplLineLabel = 16,
  kTplLinePopup = 17,
};
// Template i, counted from 0, has button kTplFirstButton + i and label kTplFirstLabel + i. Five
// places make buttons 2 to 6 and labels 7 to 11, so raising this number would run the buttons into
// the labels.
constexpr SInt16 kTplButtons = 5;
// The lines pop-up is trimmed downwards from this item number, so it has to match the number of
// items in the menu resource.
constexpr SInt16 kTplMaxLines = 4;

struct TemplateRecord {
  SInt16 material;  // 1 positive, 2 negative film while the dialog runs
  SInt16 offered;
  FSSpec folder;    // the new context, once saved
  OSErr saved;      // the result of making it
};

// The list now shown, owned here: LoadTemplates fills it and ReleaseTemplates frees it. It is
// nullptr when no list is loaded, which TemplateCount reports as 0.
TemplateInfo** gTemplInfo = nullptr;
// Counts from 0 and is not reset between dialogs, so the next one starts with the template chosen
// last, as far as its list reaches.
SInt16 gTemplate_index = 0;

DialogRef DialogOf(NavCBRec* p) { return GetDialogFromWindow(p->window); }

void ReleaseTemplates() {
  if (!gTemplInfo) return;
  // Icons are registered under the place in the list counted from 1, the same number ShowTemplates
  // uses. They go before the handle is disposed, since the entries holding them lie inside it.
  for (SInt16 i = 0; i < (*gTemplInfo)->count; ++i) UnTMPLRegisterTemplateIconRef(SInt16(i + 1), &(*gTemplInfo)->entries[i].icon);
  DisposeHandle(reinterpret_cast<Handle>(gTemplInfo));
  // Clearing the pointer makes a second release harmless and lets the code that asks for the count
  // see an empty list.
  gTemplInfo = nullptr;
}

SInt16 TemplateCount() { return gTemplInfo ? (*gTemplInfo)->count : SInt16(0); }

// The template list of the material (positive film for reflective) with n
// lines a frame; the chosen template stays within the list.
void LoadTemplates(SInt16 material, SInt16 lines) {
  // The old list has to go first, because the call below overwrites the only pointer to it.
  ReleaseTemplates();
  TMPLGetInfo(GetCurrentModelCode(), material == kMaterialNegative ? kMaterialNegative : kMaterialPositive, lines,
              &gTemplInfo);
  const SInt16 count = TemplateCount();
  // Index 4 in a list of 3 becomes 2; an empty list gives 0. An index of 0 therefore doesn't prove
  // that there is a template, and saving checks the count again.
  if (gTemplate_index >= count) gTemplate_index = SInt16(count > 0 ? count - 1 : 0);
  if (gTemplate_index < 0) gTemplate_index = 0;
}

void SetControlTextItem(NavCBRec* p, SInt16 n, ConstStr255Param text) {
  if (ControlRef c = CustomItem(p, n)) SetDialogItemText(reinterpret_cast<Handle>(c), text);
}

// A template's label: its name and " x n".
void SetTemplateLabel(NavCBRec* p, SInt16 i, SInt16 lines) {
  Str255 label{};
  const TemplateEntry& entry = (*gTemplInfo)->entries[i];
  std::memcpy(label, entry.name, size_t(entry.name[0]) + 1);
  char suffix[16];
  const int n = std::snprintf(suffix, sizeof suffix, " x %d", int(lines));
  Str255 more{};
  more[0] = UInt8(n);
  std::memcpy(more + 1, suffix, size_t(n));
  // Append cuts at 255, so a very long name loses part of its suffix: 253 characters leave room
  // for two of the four in " x 2".
  Append(label, more);
  SetControlTextItem(p, SInt16(kTplFirstLabel + i), label);
}

// The buttons and labels for the list loaded: a template of the list is
// usable, the places past it are not; an unusable button is never on.
void ShowTemplates(NavCBRec* p, SInt16 lines) {
  const SInt16 count = TemplateCount();
  // A list made for fewer lines than asked disables all the places: with versions = 2 and lines =
  // 3 no button is usable, whatever the count.
  const bool haveLines = gTemplInfo && (*gTemplInfo)->versions >= lines;
  for (SInt16 i = 0; i < kTplButtons; ++i) {
    ControlRef button = CustomItem(p, SInt16(kTplFirstButton + i)), label = CustomItem(p, SInt16(kTplFirstLabel + i));
    const bool usable = haveLines && i < count;
    SetItemActive(button, usable);
    SetItemActive(label, usable);
    if (usable) {
      // The dialog numbers its items over the whole window, so the custom number is offset by
      // FirstItem; the icon number counts from 1.
      TMPLSetUpTemplateItemIcon(DialogOf(p), SInt16(FirstItem(p) + kTplFirstButton + i), SInt16(i + 1));
      SetTemplateLabel(p, i, lines);
    } else {
      // Removes the label left by a longer list shown before.
      SetControlTextItem(p, SInt16(kTplFirstLabel + i), reinterpret_cast<ConstStr255Param>(""));
    }
    if (button) SetControlValue(button, usable && i == gTemplate_index ? 1 : 0);
  }
}

// Horizontal moves keep an item's top.
Rect ItemBounds(NavCBRec* p, SInt16 n) {
  // A missing item yields an empty rectangle at 0, 0, so the layout arithmetic goes on without a
  // test at each step.
  Rect r{};
  if (ControlRef c = CustomItem(p, n)) GetControlBounds(c, &r);
  return r;
}
void MoveItemTo(NavCBRec* p, SInt16 n, SInt16 left, SInt16 top) {
  if (ControlRef c = CustomItem(p, n)) MoveControl(c, left, top);
}
void MoveItemLeft(NavCBRec* p, SInt16 n, SInt16 left) { MoveItemTo(p, n, left, ItemBounds(p, n).top); }

void PlaceCaption(NavCBRec* p) {
  MoveItemLeft(p, kTplCaption, ItemBounds(p, kTplMaterialLabel).left);
  const Rect caption = ItemBounds(p, kTplCaption);
  // The note starts one pixel right of the caption and 4 above its bottom: a caption with right
  // 120 and bottom 30 puts it at 121, 26.
  MoveItemTo(p, kTplCaptionNote, SInt16(caption.right + 1), SInt16(caption.bottom - 4));
}

// Places the items from left to right, each from the bounds its neighbour has after moving, so the
// order of the calls matters. Tops stay as they are, except that of the caption's note.
void HandleTemplateDlgUIItemsLayout(NavCBRec* p) {
  const SInt16 width = SInt16(p->customRect.right - p->customRect.left), left = p->customRect.left;
  // Brings caption and note side by side first, so that the width measured next is that of the
  // joined pair.
  PlaceCaption(p);
  const SInt16 pair = SInt16(ItemBounds(p, kTplCaptionNote).right - ItemBounds(p, kTplCaption).left);
  // The caption pair sets the left margin for the whole area: width 420 and a pair of 300 start
  // the material label (420 - 300) / 2 = 60 from the left edge.
  MoveItemLeft(p, kTplMaterialLabel, SInt16(left + std::abs(width - pair) / 2));
  MoveItemLeft(p, kTplMaterialPopup, SInt16(ItemBounds(p, kTplMaterialLabel).right + 2));
  MoveItemLeft(p, kTplLineLabel, SInt16(ItemBounds(p, kTplMaterialPopup).right + 7));
  MoveItemLeft(p, kTplLinePopup, SInt16(ItemBounds(p, kTplLineLabel).right + 2));
  // The caption aligns with the material label, which has just moved, so it is placed a second
  // time.
  PlaceCaption(p);
  MoveItemLeft(p, kTplFirstButton, ItemBounds(p, kTplMaterialLabel).left);
  const SInt16 count = TemplateCount();
  const Rect first = ItemBounds(p, kTplFirstButton);
  // Spreads the buttons in use over the width of the caption pair: 4 buttons of 60 in 300 leave
  // (300 - 240) / 3 = 20 between them. One button or none needs no gap, and the test also avoids
  // dividing by zero.
  const SInt16 gap = count > 1 ? SInt16((pair - (first.right - first.left) * count) / (count - 1)) : SInt16(0);
  for (SInt16 n = kTplFirstButton + 1; n < kTplFirstButton + kTplButtons; ++n)
    MoveItemLeft(p, n, SInt16(ItemBounds(p, SInt16(n - 1)).right + gap));
  for (SInt16 i = 0; i < kTplButtons; ++i)
    MoveItemLeft(p, SInt16(kTplFirstLabel + i), SInt16(ItemBounds(p, SInt16(kTplFirstButton + i)).left - 4));
}

// The popup's materials: 1 positive, 2 negative film.
SInt16 PopupMaterial(NavCBRec* p) { return SInt16(GetControlValue(CustomItem(p, kTplMaterialPopup))); }
// Without a lines pop-up the answer is 1, the number of lines the dialog starts with.
SInt16 PopupLines(NavCBRec* p) {
  ControlRef lines = CustomItem(p, kTplLinePopup);
  return lines ? SInt16(GetControlValue(lines)) : SInt16(1);
}

void doTemplateDlgkNavCBStart(NavCBRec* p, TemplateRecord* record) {
  if (!AddItems(p, kTemplateItems)) return;
  const SInt16 model = GetCurrentModelCode();
  ControlRef popup = CustomItem(p, kTplMaterialPopup);
  MenuRef menu = PopupMenuOf(popup);
  // A film counts as available only when the scanner offers it and TMPLGetInfo also answers yes
  // for this model and material.
  const bool negative = MaterialOffered(kMaterialNegative, record->offered) && TMPLGetInfo(model, kMaterialNegative, nullptr);
  const bool positive = MaterialOffered(kMaterialPositive, record->offered) && TMPLGetInfo(model, kMaterialPositive, nullptr);
  EnableItem(menu, 3, negative);
  EnableItem(menu, 2, positive);
  // Items 3 and 2 are set before item 1 goes, because the deletion renumbers them: positive
  // becomes 1 and negative 2, which equals the material codes. From here on the pop-up's value is
  // the material, without the - 1 of the new-context dialog.
  DeleteMenuItem(menu, 1);
  if (popup) SetControlMaximum(popup, 2);
  // There is no reflective choice here: a reflective or unavailable material turns into positive
  // if that is available, else negative. With neither available it stays, and a value below
  // positive is not put into the pop-up.
  SInt16 m = ShownMaterial(record->material, record->offered);
  if (m == kMaterialReflective || !(m == kMaterialPositive ? positive : negative))
    m = positive ? SInt16(kMaterialPositive) : negative ? SInt16(kMaterialNegative) : m;
  record->material = m;
  if (popup && m >= kMaterialPositive) SetControlValue(popup, m);
  LoadTemplates(m, 1);
  const SInt16 variants = gTemplInfo ? (*gTemplInfo)->versions : SInt16(1);
  if (MenuRef lines = PopupMenuOf(CustomItem(p, kTplLinePopup))) {
    // Deletes from the end so that the remaining numbers don't shift: with 2 variants item 4 goes,
    // then item 3, leaving items 1 and 2 equal to their numbers of lines.
    for (SInt16 k = kTplMaxLines; k > variants; --k) DeleteMenuItem(lines, MenuItemIndex(k));
    SetControlMaximum(CustomItem(p, kTplLinePopup), variants);
  }
  if (variants <= 1) {
    HideDialogItem(DialogOf(p), SInt16(FirstItem(p) + kTplLineLabel));
    HideDialogItem(DialogOf(p), SInt16(FirstItem(p) + kTplLinePopup));
  }
  ShowTemplates(p, 1);
  SetItemFont(p, kTplCaption, systemFont, 10);
  SetItemFont(p, kTplMaterialLabel, systemFont, 10);
  for (SInt16 i = 0; i < TemplateCount(); ++i) SetItemFont(p, SInt16(kTplFirstLabel + i), kSmallSystemFont, 8, teCenter);
  // Comes last because the gap between the buttons depends on the list loaded above.
  HandleTemplateDlgUIItemsLayout(p);
}

void doTemplateDlgHandleMaterialMenu(NavCBRec* p, TemplateRecord* record) {
  record->material = PopupMaterial(p);
  // The number of lines stays as chosen while the material changes; the chosen template is kept if
  // the new list is long enough.
  LoadTemplates(record->material, PopupLines(p));
  ShowTemplates(p, PopupLines(p));
}

void doTemplateDlgHandleLineMenu(NavCBRec* p, TemplateRecord* record, SInt16 lines) {
  record->material = PopupMaterial(p);
  LoadTemplates(record->material, lines);
  ShowTemplates(p, lines);
}

void ChooseTemplate(NavCBRec* p, SInt16 button) {
  // Button 4 is template 2, counted from 0. The loop below then turns the other buttons off, as in
  // a radio group.
  gTemplate_index = SInt16(button - kTplFirstButton);
  for (SInt16 n = kTplFirstButton; n < kTplFirstButton + kTplButtons; ++n)
    if (ControlRef c = CustomItem(p, n)) SetControlValue(c, n == button ? 1 : 0);
}

// Save: the new folder is made inside the chosen location and the chosen
// template's files are copied into it.
void doTemplateDlgkNavCBUserAction(NavCBRec* p, TemplateRecord* record) {
  if (p->userAction != kNavUserActionSaveAs) return;
  // Assumes failure first: the early returns below leave this error, which Navi_CXMTemplateDialog
  // hands back instead of success.
  record->saved = fnfErr;
  // Also covers a list that was never loaded, since its count is 0; the use of gTemplInfo at the
  // end relies on this test.
  if (gTemplate_index >= TemplateCount()) return;
  AEDesc location{typeNull, nullptr};
  FSSpec where{};
  const bool located = NavCustomControl(p->context, kNavCtlGetLocation, &location) == noErr &&
                       AEGetDescData(&location, &where, sizeof where) == noErr;
  // Disposed before the result is examined, so that the failure path releases the descriptor too.
  AEDisposeDesc(&location);
  Str255 name{};
  if (!located || NavCustomControl(p->context, kNavCtlGetEditFileName, name) != noErr) return;
  SInt32 dir = 0;
  Boolean folder = false;
  // The location names a folder, but the new item needs that folder's own directory ID as its
  // parent, not the ID of the folder around it.
  if (GetDirectoryID(where.vRefNum, where.parID, where.name, &dir, &folder) != noErr || !folder) return;
  FSSpec made{};
  const OSErr err = FSMakeFSSpec(where.vRefNum, dir, name, &made);
  if (err == noErr && !IsFolder(made)) {
    record->saved = dupFNErr;
    return;
  }
  // Only fnfErr, a valid place with nothing there yet, leads to a new folder; any other error ends
  // the save. An existing folder is used as it is and receives the template's files.
  if (err != noErr && (err != fnfErr || CXMCreateFolder(&made, 0) != noErr)) return;
  record->folder = made;
  record->saved = CXMCopyTemplateContext(&(*gTemplInfo)->entries[gTemplate_index].file, &made, record->material);
}

void myNaviTemplateEventProc(NavEventCallbackMessage message, NavCBRecPtr p, void* ud) {
  auto* record = static_cast<TemplateRecord*>(ud);
  switch (message) {
    case kNavCBCustomize:
      Customize(p, kTemplateWidth, kTemplateHeight);
      break;
    case kNavCBStart:
      doTemplateDlgkNavCBStart(p, record);
      break;
    case kNavCBAdjustRect:
      HandleTemplateDlgUIItemsLayout(p);
      break;
    case kNavCBEvent: {
      EventRecord* event = p->eventData.eventDataParms.event;
      if (event->what == mouseDown) {
        const SInt16 item = TrackCustomClick(p, event);
        if (item == kTplMaterialPopup) {
          doTemplateDlgHandleMaterialMenu(p, record);
        } else if (item == kTplLinePopup) {
          doTemplateDlgHandleLineMenu(p, record, PopupLines(p));
          // The new list may hold another number of templates, and the button spacing is worked
          // out from that number.
          HandleTemplateDlgUIItemsLayout(p);
        } else if (item >= kTplFirstButton && item < kTplFirstButton + kTplButtons) {
          ChooseTemplate(p, item);
        }
      }
      ForwardUpdate(p, event);
      break;
    }
    case kNavCBUserAction:
      doTemplateDlgkNavCBUserAction(p, record);
      break;
    case kNavCBTerminate:
      // Only the dialog items go here. The template list stays until NavPutFile has returned and
      // is released by the caller.
      ReleaseItems();
      break;
    default:
      break;
  }
}

}  // namespace

// Centres items first to last, each for itself, in the custom area and keeps their tops: in an
// area 469 wide an item of 69 starts 200 from the left edge. Missing items are skipped, and the
// result is always noErr.
OSErr HandleUIItemsLayout(NavCBRec* p, short first, short last) {
  const SInt16 areaWidth = SInt16(p->customRect.right - p->customRect.left);
  for (short n = first; n <= last; ++n) {
    ControlRef c = CustomItem(p, n);
    if (!c) continue;
    Rect r{};
    GetControlBounds(c, &r);
    MoveControl(c, SInt16(p->customRect.left + std::abs(areaWidth - (r.right - r.left)) / 2), r.top);
  }
  return noErr;
}

OSErr CXMLoadContextDialog(FSSpec* folder) { return CXMLoadContextDialog(folder, kCXMSettingsContext); }

OSErr CXMLoadContextDialog(FSSpec* folder, short kind) { return Navi_CXMLoadContextDialog(folder, kind); }

OSErr Navi_CXMLoadContextDialog(FSSpec* folder, short kind) {
  LoadRecord record{};
  if (StringHandle suffix = GetString(kSuffix); suffix && *suffix) {
    // Copies the length byte and the text, but no more than the handle holds; since the length is
    // at most 255, the 256 bytes of the suffix are enough.
    std::memcpy(record.suffix, *suffix,
                std::min<size_t>(size_t((*suffix)[0]) + 1, size_t(GetHandleSize(reinterpret_cast<Handle>(suffix)))));
  }
  record.kind = kind;
  NavDialogOptions options;
  NavGetDefaultDialogOptions(&options);
  options.dialogOptionFlags &= ~(kNavAllowPreviews | kNavAllowMultipleFiles);
  options.dialogOptionFlags |= kNavDontAutoTranslate;
  GetIndString(options.windowTitle, kTitles, kLoadTitle);
  NavReplyRecord reply{};
  OSErr result = NavGetFile(nullptr, &reply, &options, myNaviLoadCustomEventProc, nullptr, myMIIFolderFilterProc,
                            nullptr, &record);
  NavDisposeReply(&reply);
  // Both are needed: the flag alone could accompany another error, and the error alone is an
  // ordinary cancel.
  if (record.chosenFlag && result == userCanceledErr) {
    FSSpec chosen = record.chosen;
    Boolean isFolder = false, wasAliased = false;
    // A selected alias is followed, and the folder it leads to is handed back in its place. An
    // alias that can't be resolved, or leads to a file, ends as a cancel.
    if (ResolveAliasFile(&chosen, true, &isFolder, &wasAliased) == noErr && isFolder) {
      if (folder) *folder = chosen;
      return noErr;
    }
  }
  // No folder is handed back without its answer saying so.
  return result == noErr ? OSErr(userCanceledErr) : result;
}

OSErr CXMSaveContextDialog(FSSpec* folder) { return CXMSaveContextDialog(folder, nullptr, 0); }

OSErr CXMSaveContextDialog(FSSpec* folder, short* material, short offered) {
  return Navi_CXMSaveContextDialog(folder, material, offered);
}

// The material pointer picks the dialog: with it the new-context title and pop-up, with nullptr
// the plain save-as. Both outputs are written only on success, so the caller's values survive a
// cancel or an error.
OSErr Navi_CXMSaveContextDialog(FSSpec* folder, short* material, short offered) {
  NewContextRecord record{material ? SInt16(*material) : SInt16(-1), material ? SInt16(offered) : SInt16(0)};
  NavDialogOptions options;
  SaveOptions(&options, material ? kNewTitle : kSaveAsTitle);
  NavReplyRecord reply{};
  const OSErr result = NavPutFile(nullptr, &reply, &options,
                                  material ? myNaviNewCustomEventProc : myNaviSaveAsCustomEventProc, FourCC("????"),
                                  FourCC("????"), &record);
  DisposeControlMenus({kNewMaterialMenu});
  // Any failure of the dialog itself is reported as a cancel; errors from making the folder or
  // completing the save are returned as they are.
  if (result != noErr || !reply.validRecord) {
    NavDisposeReply(&reply);
    return kCXMDialogCancelled;
  }
  FSSpec chosen{};
  OSErr err = FolderOfReply(&reply, &chosen);
  // The save is completed only once the folder exists, and the reply is disposed after this last
  // use on both paths.
  if (err == noErr) err = NavCompleteSave(&reply, kNavTranslateInPlace);
  NavDisposeReply(&reply);
  if (err != noErr) return err;
  if (folder) *folder = chosen;
  if (material) *material = record.material;
  return noErr;
}

OSErr CXMTemplateDialog(FSSpec* folder, short* material, short offered) {
  return Navi_CXMTemplateDialog(folder, material, offered);
}

OSErr Navi_CXMTemplateDialog(FSSpec* folder, short* material, short offered) {
  TemplateRecord record{material ? SInt16(*material) : SInt16(-1), material ? SInt16(offered) : SInt16(0), {},
                        userCanceledErr};
  NavDialogOptions options;
  SaveOptions(&options, kTemplateTitle);
  NavReplyRecord reply{};
  OSErr result = NavPutFile(nullptr, &reply, &options, myNaviTemplateEventProc, FourCC("????"), FourCC("????"), &record);
  // The callback uses the list up to the end of NavPutFile, including the copy made on saving, so
  // it is released only now, whatever the result.
  ReleaseTemplates();
  DisposeControlMenus({kTemplateMaterialMenu, kTemplateLinesMenu});
  // The folder was already made inside the callback, so success here still depends on the result
  // stored in the record. That starts as userCanceledErr, which is returned if the save action
  // never ran.
  if (result == noErr && reply.validRecord) {
    // No folder is handed back that was not made with the template's files.
    result = record.saved != noErr ? record.saved : NavCompleteSave(&reply, kNavTranslateInPlace);
    if (result == noErr) {
      if (folder) *folder = record.folder;
      if (material) *material = record.material;
    }
  }
  NavDisposeReply(&reply);
  return result;
}
