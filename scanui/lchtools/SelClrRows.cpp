// SPDX-License-Identifier: GPL-3.0-or-later
// Colour-list rows made from replacements, the current row replaced, and
// the colour-space pop-up's texts.
#include <glimmerset/ColorList.h>
#include <glimmerset/SelClrValues.h>
#include <glimmerset/ToolMessages.h>

#include <widgetry/LabConverter.h>

#include <algorithm>
#include <memory>
#include <new>
#include <string>

namespace {

// PixelConvert's RGB is read as 0 to 255 while an RGBColor channel runs to 65535, so 255 becomes
// 65535 in a swatch.
constexpr UInt16 kScreenRGB = 255;
constexpr UInt16 kPlatformRGB = 65535;

}  // namespace

int QSelClrValues::Data_SCS2ListBox(const SCS_OneSetting* setting, QSelColListData* row) {
  if (!setting || !row) return 0;
  RGBColor swatch[2];
  const SCS_LCH* colours[] = {&setting->fromColor, &setting->toColor};
  for (int i = 0; i < 2; ++i) {
    UInt16 r = 0, g = 0, b = 0, unused = 0;
    if (!PixelConvert(colours[i]->L, colours[i]->C, colours[i]->H, 0, &r, &g, &b, &unused, SCS_LCH2RGB)) return 0;
    swatch[i] = RGBColor{SCS_Normalize(kScreenRGB, kPlatformRGB, r), SCS_Normalize(kScreenRGB, kPlatformRGB, g),
                         SCS_Normalize(kScreenRGB, kPlatformRGB, b)};
  }
  // The copy is made last, after both conversions, so a failed conversion leaks nothing and leaves
  // the row untouched. The row's attachedData owns the copy, and whoever removes or replaces the
  // row must delete it.
  auto* copy = new (std::nothrow) SCS_OneSetting(*setting);
  if (!copy) return 0;
  *row = QSelColListData{setting->enabled, swatch[0], swatch[1], copy};
  return 1;
}

int QSelClrValues::ReplaceCurrentRow(QMsgBase* list, const SCS_OneSetting* setting) {
  if (!list) return 0;
  SInt32 count = 0;
  list->ListenToCommand(qcmd_SCS_ListBox_GetCount, &count);
  if (count < 1) return 0;
  QSelColListData row{};
  if (!Data_SCS2ListBox(setting, &row)) return 0;
  // The old row is read before the update because its attached copy can't be reached afterwards.
  // That copy is freed last, once the list holds the new pointer.
  QSelColListData old{};
  list->ListenToCommand(qcmd_SCS_ListBox_GetCurData, &old);
  list->ListenToCommand(qcmd_SCS_ListBox_UpdateCurrent, &row);
  delete static_cast<SCS_OneSetting*>(old.attachedData);
  return 1;
}

void QSelClrValues::SetupMappingMenuItemText(MenuRef menu) {
  if (!mLabConverter || !menu) return;
  for (SInt16 item = 1; item <= 2; ++item) {
    Str255 description{};
    if (!mLabConverter->GetProfileInfoString(item, description)) continue;
    Str255 text{};
    GetMenuItemText(menu, MenuItemIndex(item), text);
    const std::string open = "  (", close = ")";
    const std::size_t room = 255;
    if (text[0] + open.size() + close.size() > room) continue;
    // These are Pascal strings, with the length in byte 0 and at most 255 characters. A
    // three-letter item leaves 255 - 3 - 3 - 1 = 248 characters for the description, and a longer
    // one is cut so that the closing bracket still fits.
    const std::size_t fits = std::min<std::size_t>(description[0], room - text[0] - open.size() - close.size());
    const std::string whole = std::string(reinterpret_cast<const char*>(text + 1), text[0]) + open +
                              std::string(reinterpret_cast<const char*>(description + 1), fits) + close;
    text[0] = UInt8(whole.size());
    std::copy(whole.begin(), whole.end(), text + 1);
    SetMenuItemText(menu, MenuItemIndex(item), text);
  }
}
