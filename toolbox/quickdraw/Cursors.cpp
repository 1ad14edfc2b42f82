// SPDX-License-Identifier: GPL-3.0-or-later
// Cursors: state only, for a layer that shows nothing.

#include <toolbox/Memory.h>
#include <toolbox/QuickDraw.h>
#include <toolbox/Resources.h>

namespace {

// Keeps a single record of the cursor last asked for and draws nothing: the setters change parts
// of it, and TBGetCursorState copies it out whole. Shape, hide level and obscured flag are
// separate, so hiding a cursor does not lose its shape.
TBCursorState gState{true, false, kThemeArrowCursor, Cursor{}, 0, false};

}  // namespace

void InitCursor() {
  gState.isArrow = true;
  gState.isTheme = false;
  gState.hideLevel = 0;
  gState.obscured = false;
}

void SetCursor(const Cursor* crsr) {
  if (!crsr) return;
  gState.cursor = *crsr;
  gState.isArrow = false;
  gState.isTheme = false;
}

void HideCursor() { --gState.hideLevel; }

void ShowCursor() {
  // A show with no hide to undo is dropped, so the level never rises above zero; hide, hide, show
  // leaves -1.
  if (gState.hideLevel < 0) ++gState.hideLevel;
}

void ObscureCursor() { gState.obscured = true; }
void TBCursorMoved() { gState.obscured = false; }

OSStatus SetThemeCursor(ThemeCursor inCursor) {
  gState.isTheme = true;
  gState.theme = inCursor;
  gState.isArrow = inCursor == kThemeArrowCursor;
  return noErr;
}

CursHandle GetCursor(SInt16 cursorID) {
  Handle h = GetResource(FourCC("CURS"), cursorID);
  if (h && GetHandleSize(h) < Size(sizeof(Cursor))) return nullptr;  // not a cursor record
  return reinterpret_cast<CursHandle>(h);
}

void TBGetCursorState(TBCursorState* state) {
  if (state) *state = gState;
}
