// SPDX-License-Identifier: GPL-3.0-or-later
// The dispatch table from procIDs to kinds of controls.
#include "ControlKinds.h"

namespace {

struct KindEntry {
  SInt16 resourceID;  // procID / 16
  ControlFactory make;
};

// The ID must be unique, as the first match wins. Where two IDs share a factory, it is passed only
// the control and the variation, not which ID matched.
constexpr KindEntry kKinds[] = {
    {pushButProc / 16, MakeButton},
    {scrollBarProc / 16, MakeScrollBar},
    {kControlBevelButtonSmallBevelProc / 16, MakeBevelButton},
    {kControlSliderProc / 16, MakeSlider},
    {kControlProgressBarProc / 16, MakeProgressBar},
    {kControlLittleArrowsProc / 16, MakeLittleArrows},
    {kControlGroupBoxTextTitleProc / 16, MakeGroupBox},
    {kControlUserPaneProc / 16, MakeUserPane},
    {kControlEditTextProc / 16, MakeEditText},
    {kControlStaticTextProc / 16, MakeStaticText},
    {kControlPushButtonProc / 16, MakeButton},
    {kControlScrollBarProc / 16, MakeScrollBar},
    {kControlPopupButtonProc / 16, MakePopupButton},
    {popupMenuProc / 16, MakePopupButton},
};

}  // namespace

std::unique_ptr<ControlDefinition> MakeControlDefinition(ControlRef c, SInt16 procID) {
  // Division truncates towards zero, so without this test -5 / 16 would give 0 and match the plain
  // push button.
  if (procID < 0) return nullptr;
  for (const KindEntry& kind : kKinds) {
    // For example, procID 370 splits into resource ID 23 and variation 2.
    if (kind.resourceID == procID / 16) return kind.make(c, SInt16(procID % 16));
  }
  return nullptr;
}
