// SPDX-License-Identifier: GPL-3.0-or-later
// Pop-up buttons, and the menus that pop-up and bevel buttons carry.
#include "ControlDrawing.h"
#include "ControlKinds.h"

#include <algorithm>
#include <string>

using namespace controlsdraw;

namespace {

constexpr SInt16 kArrowBox = 16;  // the triangle's place at the right

class PopupButton : public WholeControlFocus {
 public:
  // NewControl's minimum is the menu ID and its maximum the title width.
  explicit PopupButton(ControlRef c) : titleWidth_(SInt16(c->maximum)), menuID_(MenuID(c->minimum)) {
    menu_ = LoadControlMenu(menuID_);
    TakeRangeFromMenu(c);
    c->value = c->maximum > 0 ? 1 : 0;
  }

  ControlPartCode HitTest(ControlRef c, Point where) override {
    return PtInRect(where, &c->bounds) ? kControlMenuPart : kControlNoPart;
  }

  ControlPartCode Track(ControlRef c, Point start, ControlPartCode part, ControlActionUPP action) override {
    MenuRef menu = Menu(c);
    if (!menu) return kControlNoPart;
    for (MenuItemIndex i = 1; i <= CountMenuItems(menu); ++i) CheckMenuItem(menu, i, i == c->value);
    c->hilite = part;
    Draw1Control(c);
    Rect box = Box(c);
    MenuItemIndex item = RunControlMenu(c, menu, Point{box.top, box.left}, SInt16(c->value));
    if (!LiveControl(c)) return kControlNoPart;
    c->hilite = kControlNoPart;
    if (item != 0) SetValuePinned(c, item);
    Draw1Control(c);
    return item != 0 ? kControlMenuPart : kControlNoPart;
  }

  void Draw(ControlRef c) override {
    EraseRect(&c->bounds);
    TextStyle style = ResolveTextStyle(c);
    UseTextStyle(style);
    Rect title = c->bounds;
    title.right = SInt16(title.left + titleWidth_);
    DrawTextLine(c->title, title, teFlushLeft);
    Rect box = Box(c);
    RGBColor frame = FrameColor(c);
    DrawBevel(box, c->hilite != kControlNoPart, frame);
    Rect text = box, arrow = box;
    text.left = SInt16(text.left + kTextInset);
    text.right = arrow.left = SInt16(box.right - kArrowBox);
    RGBForeColor(&style.fore);
    // The text may reach the arrow's box: the triangle keeps its own margin.
    DrawTextLine(FitTextLine(FaceText(c), SInt16(text.right - text.left)), text, teFlushLeft);
    RGBForeColor(&frame);
    PaintTriangle(arrow, Direction::kDown);
    InsetRect(&box, kFocusInset, kFocusInset);
    DrawFocusRing(c, box, kCornerRadius - 2, kFill);
  }

  // Space or Down opens the menu of a focused pop-up, as a click does.
  ControlPartCode Key(ControlRef c, SInt16, SInt16 charCode, EventModifiers) override {
    const SInt16 ch = SInt16(charCode & 0xFF);
    if (ch != kSpaceChar && ch != kDownArrowChar) return kControlNoPart;
    return Track(c, Point{c->bounds.top, Box(c).left}, kControlMenuPart, nullptr);
  }

  OSErr SetData(ControlRef c, ControlPartCode, ResType tag, Size size, const void* data) override {
    if (tag == kControlPopupButtonFaceSuffixTag || tag == kControlPopupButtonFaceTextTag) {
      if (size < 0 || size > 255 || (size > 0 && !data)) return paramErr;
      (tag == kControlPopupButtonFaceTextTag ? faceText_ : faceSuffix_)
          .assign(static_cast<const char*>(data), std::size_t(size));
      Draw1Control(c);
      return noErr;
    }
    if (tag != kControlPopupButtonMenuHandleTag) return errDataNotSupported;
    if (OSErr err = ReadInData(size, data, &menu_)) return err;
    menuID_ = GetMenuID(menu_);
    TakeRangeFromMenu(c);
    SetValuePinned(c, c->value);
    Draw1Control(c);
    return noErr;
  }

  OSErr GetData(ControlRef c, ControlPartCode, ResType tag, Size bufferSize, void* buffer, Size* actualSize) override {
    if (tag != kControlPopupButtonMenuHandleTag) return errDataNotSupported;
    return WriteOutData(Menu(c), bufferSize, buffer, actualSize);
  }

 private:
  // The chosen item's text, less the face suffix when it ends in it and
  // something is left; the open menu keeps the whole text. Without an item
  // chosen, the face text the owner gave.
  std::string FaceText(ControlRef c) {
    if (c->value == 0) return faceText_;
    Str255 itemText{0};
    GetMenuItemText(Menu(c), MenuItemIndex(c->value), itemText);
    std::string face(reinterpret_cast<const char*>(itemText + 1), itemText[0]);
    if (!faceSuffix_.empty() && face.size() > faceSuffix_.size() &&
        face.compare(face.size() - faceSuffix_.size(), faceSuffix_.size(), faceSuffix_) == 0)
      face.resize(face.size() - faceSuffix_.size());
    return face;
  }

  // The menu, or once it is disposed the menu installed under its ID in its
  // place (a menu rebuilt by its owner), whose items set the maximum.
  MenuRef Menu(ControlRef c) {
    if (LiveMenu(menu_) && GetMenuID(menu_) == menuID_) return menu_;
    menu_ = menuID_ != 0 ? GetMenuHandle(menuID_) : nullptr;
    // The owner's minimum stands (0 may mean "no item").
    c->maximum = CountMenuItems(menu_);
    c->value = std::min(c->value, c->maximum);
    return menu_;
  }

  void TakeRangeFromMenu(ControlRef c) {
    SInt32 count = CountMenuItems(LiveMenu(menu_));
    c->minimum = count > 0 ? 1 : 0;
    c->maximum = count;
  }

  Rect Box(ControlRef c) const {
    Rect box = c->bounds;
    box.left = SInt16(box.left + titleWidth_);
    return box;
  }

  SInt16 titleWidth_;
  MenuID menuID_;
  MenuRef menu_ = nullptr;
  std::string faceSuffix_, faceText_;
};

}  // namespace

MenuRef LoadControlMenu(MenuID menuID) {
  if (menuID == 0) return nullptr;
  if (MenuRef installed = GetMenuHandle(menuID)) return installed;
  MenuRef menu = GetMenu(menuID);
  if (menu) InsertMenu(menu, kInsertHierarchicalMenu);
  return menu;
}

MenuItemIndex RunControlMenu(ControlRef c, MenuRef menu, Point topLeft, SInt16 popUpItem) {
  CGrafPtr saved;
  GetPort(&saved);
  SetPort(GetWindowPort(c->window));
  LocalToGlobal(&topLeft);
  SetPort(saved);
  long chosen = PopUpMenuSelect(menu, topLeft.v, topLeft.h, popUpItem);
  return MenuItemIndex(chosen & 0xFFFF);
}

std::unique_ptr<ControlDefinition> MakePopupButton(ControlRef c, SInt16 variation) {
  return std::make_unique<PopupButton>(c);
}
