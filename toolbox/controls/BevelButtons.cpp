// SPDX-License-Identifier: GPL-3.0-or-later
// Bevel buttons: push, toggle or sticky buttons with a raised face, and
// optionally a menu that pops up below them.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <toolbox/IconServices.h>

using namespace controlsdraw;

namespace {

constexpr SInt16 kMenuArrowBox = 12;
// Taken off each side: a content area of 32 by 32 leaves 24 by 24 for the icon.
constexpr SInt16 kIconInset = 4;

// Checks the type before reading the union, so that a resource ID or a handle is never taken for
// an icon reference. Null means there is nothing to acquire or release.
IconRef ContentIcon(const ControlButtonContentInfo& content) {
  return content.contentType == kControlContentIconRef ? static_cast<IconRef>(content.u.iconRef) : nullptr;
}

// A live menu decides how the whole button behaves: HitTest then reports the menu part, and Track
// and Key go to TrackMenu. Without one, both go through Pressed, which changes the control's
// value. The item chosen is kept apart from that value, in menuValue_.
class BevelButton : public WholeControlFocus {
 public:
  // NewControl's minimum holds the behaviour (high byte) and the content
  // type (low byte), its maximum the content's resource ID and its value the
  // menu ID; afterwards the value is 0 or 1 (toggled or stuck).
  explicit BevelButton(ControlRef c) : behavior_(UInt16(c->minimum) & 0xFF00) {
    // A minimum of 0x0105 gives behaviour 0x0100 and content type 5.
    content_.contentType = ControlContentType(UInt16(c->minimum) & 0x00FF);
    content_.u.resID = SInt16(c->maximum);
    menu_ = LoadControlMenu(MenuID(c->value));
    // The reset must follow the reads above, since these fields still carry the creation
    // parameters until then. The new range of 0 to 1 is what Pressed sets values within.
    c->value = 0;
    c->minimum = 0;
    c->maximum = 1;
  }
  // Gives back the reference held on the icon. The menu and a colour icon handle are not disposed
  // of here.
  ~BevelButton() override {
    if (IconRef icon = ContentIcon(content_)) ReleaseIconRef(icon);
  }
  BevelButton(const BevelButton&) = delete;
  BevelButton& operator=(const BevelButton&) = delete;

  ControlPartCode HitTest(ControlRef c, Point where) override {
    if (!PtInRect(where, &c->bounds)) return kControlNoPart;
    return LiveMenu(menu_) ? kControlMenuPart : kControlButtonPart;
  }

  ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) override {
    if (part == kControlMenuPart) return TrackMenu(c);
    return Pressed(c, TrackHighlightedPart(c, part, action));
  }

  // Space presses a focused button as a click does; Space or Down opens
  // its menu.
  ControlPartCode Key(ControlRef c, SInt16, SInt16 charCode, EventModifiers) override {
    // With a menu, other keys are refused and Pressed is never reached, so a key can't toggle the
    // button.
    if (LiveMenu(menu_)) {
      const SInt16 ch = SInt16(charCode & 0xFF);
      return ch == kSpaceChar || ch == kDownArrowChar ? TrackMenu(c) : ControlPartCode(kControlNoPart);
    }
    return Pressed(c, PressByKey(c, charCode, kControlButtonPart));
  }

  void Draw(ControlRef c) override {
    // A value of 1 shows as pressed just for toggling or sticky buttons; for others the look
    // depends on the highlight alone.
    bool stays = (behavior_ & (kControlBehaviorToggles | kControlBehaviorSticky)) && c->value != 0;
    bool pressed = c->hilite != kControlNoPart || stays;
    RGBColor frame = FrameColor(c);
    DrawBevel(c->bounds, pressed, frame);
    Rect content = c->bounds;
    if (pressed && (behavior_ & UInt16(kControlBehaviorOffsetContents))) OffsetRect(&content, 1, 1);
    if (LiveMenu(menu_)) {
      Rect arrow = content;
      // Both edges move together: content from 0 to 60 becomes 0 to 48, and the arrow gets 48 to
      // 60.
      arrow.left = content.right = SInt16(content.right - kMenuArrowBox);
      RGBForeColor(&frame);
      PaintTriangle(arrow, Direction::kDown);
    }
    Rect iconArea = content;
    InsetRect(&iconArea, kIconInset, kIconInset);
    // An icon that is no longer valid falls through to the title, as does a content type with no
    // branch of its own here.
    if (IconRef icon = ContentIcon(content_); IsValidIconRef(icon)) {
      PlotIconRef(&iconArea, kAlignAbsoluteCenter, IsControlActive(c) ? kTransformNone : kTransformDisabled,
                  kIconServicesNormalUsageFlag, icon);
    } else if (content_.contentType == kControlContentCIconHandle && content_.u.cIconHandle) {
      PlotCIcon(&iconArea, reinterpret_cast<CIcon**>(content_.u.cIconHandle));
    } else {
      UseTextStyle(ResolveTextStyle(c));
      DrawTextLine(c->title, content, teCenter);
    }
    Rect ring = c->bounds;
    InsetRect(&ring, kFocusInset, kFocusInset);
    DrawFocusRing(c, ring, kCornerRadius - 2, kFill);
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    OSErr err = errDataNotSupported;
    switch (tag) {
      case kControlBevelButtonContentTag: {
        // The button holds a reference to an icon it shows.
        ControlButtonContentInfo content{};
        // Read into a local, so a failed read leaves the current content and its reference alone.
        err = ReadInData(size, data, &content);
        if (err != noErr) break;
        // The new icon is acquired before the old one is released, so setting the same icon again
        // can't drop its last reference in between. If this fails, the old content stays and
        // nothing is redrawn.
        if (ContentIcon(content) && AcquireIconRef(ContentIcon(content)) != noErr) return invalidIconRefErr;
        if (IconRef old = ContentIcon(content_)) ReleaseIconRef(old);
        content_ = content;
        break;
      }
      case kControlBevelButtonMenuValueTag:
        err = ReadInData(size, data, &menuValue_);
        break;
      case kControlBevelButtonMenuHandleTag:
        // Replaces the pointer without disposing of the former menu.
        err = ReadInData(size, data, &menu_);
        break;
    }
    if (err == noErr) Draw1Control(c);
    return err;
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    switch (tag) {
      case kControlBevelButtonContentTag: return WriteOutData(content_, bufferSize, buffer, actualSize);
      case kControlBevelButtonMenuValueTag: return WriteOutData(menuValue_, bufferSize, buffer, actualSize);
      case kControlBevelButtonMenuHandleTag: return WriteOutData(LiveMenu(menu_), bufferSize, buffer, actualSize);
      default: return errDataNotSupported;
    }
  }

 private:
  // A press of the button part (by the hand or a key) toggles or sticks it.
  ControlPartCode Pressed(ControlRef c, ControlPartCode part) {
    // The control may have gone during tracking, and this object with it, so this check comes
    // before behavior_ is read.
    if (part == kControlNoPart || !LiveControl(c)) return part;
    // If both flags are set, sticky wins: a value of 1 goes to 0 here and back to 1 on the next
    // line.
    if (behavior_ & kControlBehaviorToggles) SetValuePinned(c, c->value ? 0 : 1);
    if (behavior_ & kControlBehaviorSticky) SetValuePinned(c, 1);
    Draw1Control(c);
    return part;
  }

  ControlPartCode TrackMenu(ControlRef c) {
    c->hilite = kControlMenuPart;
    Draw1Control(c);
    // A Point is vertical first, so the menu's corner is the button's bottom left.
    MenuItemIndex item = RunControlMenu(c, LiveMenu(menu_), Point{c->bounds.bottom, c->bounds.left}, 1);
    // The menu runs before this returns and the control may not survive it; from here on neither c
    // nor the members could be touched.
    if (!LiveControl(c)) return kControlNoPart;
    c->hilite = kControlNoPart;
    // Item 0 means that nothing was chosen, and the earlier choice is kept.
    if (item != 0) menuValue_ = SInt16(item);
    Draw1Control(c);
    return item != 0 ? kControlMenuPart : kControlNoPart;
  }

  UInt16 behavior_;
  ControlButtonContentInfo content_{};
  MenuRef menu_ = nullptr;
  SInt16 menuValue_ = 0;
};

}  // namespace

std::unique_ptr<ControlDefinition> MakeBevelButton(ControlRef c, SInt16 variation) {
  return std::make_unique<BevelButton>(c);
}
