// SPDX-License-Identifier: GPL-3.0-or-later
// What the framework's modal dialogs share: their own flat resource file
// in the framework bundle, the application-modal run with a command
// handler, the help button, and lists shown in an item's place.
#pragma once

#include <glimmerset/HelpManager.h>

#include <toolbox/CarbonEvents.h>
#include <toolbox/Dialogs.h>
#include <toolbox/Lists.h>

#include <string>
#include <vector>

// Opens the bundle resource file `name`.rsrc read-only as the current
// resource file and keeps the current port; the destructor closes the
// file and makes the kept file and port current again.
class DialogResourceScope {
 public:
  explicit DialogResourceScope(CFStringRef name);
  ~DialogResourceScope();
  DialogResourceScope(const DialogResourceScope&) = delete;
  DialogResourceScope& operator=(const DialogResourceScope&) = delete;
  bool IsOpen() const { return refNum_ != 0; }

 private:
  SInt16 saved_;
  SInt16 refNum_ = 0;
  GrafPtr port_ = nullptr;
};

// The dialog `id` in front of all windows, or null.
DialogRef NewFrameworkDialog(SInt16 id);
// Gives each listed item its item number as command identifier.
void SetItemCommands(DialogRef dialog, std::initializer_list<SInt16> items);
// Gives the item's control the command identifier.
void SetItemCommand(DialogRef dialog, SInt16 item, UInt32 command);
// The help button `item` of a dialog whose button help is entry `index` of
// `help`: the help icon on it, the help manager initialised (its folder
// named by user-interface string 177), the button shown only when that
// worked and the entry can be opened (else hidden), and the item number its
// command. The dialog answers the command with doBtnHelp(index, 0) and
// calls help.Term() once it is gone.
void SetUpHelpButton(DialogRef dialog, SInt16 item, QKvsaHelpMgr& help, SInt16 index);
// The command identifier the dialogs give their OK buttons.
inline constexpr UInt32 kOKCommand = FourCC("  ok");

// The command identifier of a process-command event (0 when it has none).
UInt32 CommandOf(EventRef event);
// Installs the standard window handler and `handler` for process-command
// events, shows the window and runs the application-modal loop until the
// handler quits it; the handler is removed afterwards.
void RunDialogModally(DialogRef dialog, EventHandlerProcPtr handler, void* data);

// A user pane in the place of dialog item `item`, with its rectangle, that
// draws, hit-tests and tracks through the procedures given and keeps
// `refCon`; null when it cannot be made (the item stays).
ControlRef NewPaneInItemPlace(DialogRef dialog, SInt16 item, ControlUserPaneDrawUPP draw,
                              ControlUserPaneHitTestUPP hit, ControlUserPaneTrackingUPP track, void* refCon);

// A list in the place of a dialog item: the item is replaced by a pane that
// draws the column titles above the rows and passes clicks to the list; a
// double click calls onDoubleClick with the row. Rows fill the width in
// equal columns.
struct DialogList {
  ListHandle list = nullptr;
  ControlRef pane = nullptr;
  std::vector<std::string> titles;
  void (*onDoubleClick)(SInt16 row, void* data) = nullptr;
  void* data = nullptr;
};
// Makes the list (drawing its cells with `cellDraw`, null for text);
// false when the list cannot be made (the item is then an empty user item).
bool MakeDialogList(DialogRef dialog, SInt16 item, SInt16 columns, ListDefUPP cellDraw, DialogList* out);
// The list's titles become `titles` (one per column) and it is drawn again.
void RetitleDialogList(DialogList* list, std::vector<std::string> titles);
// Removes every row, then adds `rows` empty ones.
void ResetDialogListRows(DialogList* list, SInt16 rows);
void SetDialogListText(DialogList* list, SInt16 row, SInt16 column, const std::string& text);
void RedrawDialogList(DialogList* list);
void DisposeDialogList(DialogList* list);
