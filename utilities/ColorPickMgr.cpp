// The ruler's colour picker and colour-icon recolouring.
#include <utilkit/ColorPickMgr.h>

#include <toolbox/ColorPicker.h>
#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Resources.h>

#include <cstring>

namespace {

constexpr char kPrompt[] = "Choose a New Color:";
// The edit menu the picker's fields would use: menu 130 and its items.
constexpr PickerMenuItemInfo kEditMenu{130, 1, 3, 4, 5, 6};

// Colour-icon record (big-endian): where the sizes of the two bit maps lie
// and where their data starts.
constexpr Size kMaskRowBytesAt = 54;
constexpr Size kMaskBottomAt = 60;
constexpr Size kIconRowBytesAt = 68;
constexpr Size kIconBottomAt = 74;
constexpr Size kBitMapDataAt = 82;
// Colour table: header, then entries of value and red, green, blue.
constexpr Size kTableCountAt = 6;
constexpr Size kTableHeaderSize = 8;
constexpr Size kEntrySize = 8;
constexpr Size kEntryRedAt = 2;

// Offset of the colour table in the block, or -1 when the record is too
// short to say or puts the table outside it.
Size ColorTableOffset(const UInt8* p, Size blockSize) {
  if (blockSize < kBitMapDataAt) return -1;
  const Size mask = Size(be::GetS16(p + kMaskRowBytesAt)) * be::GetS16(p + kMaskBottomAt);
  const Size icon = Size(be::GetS16(p + kIconRowBytesAt)) * be::GetS16(p + kIconBottomAt);
  if (mask < 0 || icon < 0) return -1;
  const Size table = kBitMapDataAt + mask + icon;
  return table + kTableHeaderSize <= blockSize ? table : -1;
}

// Restores a block's state (locked, purgeable) however the scope is left.
class LockedBlock {
 public:
  explicit LockedBlock(Handle h) : h_(h), state_(HGetState(h)) { HLock(h); }
  ~LockedBlock() { HSetState(h_, state_); }
  LockedBlock(const LockedBlock&) = delete;
  LockedBlock& operator=(const LockedBlock&) = delete;

 private:
  Handle h_;
  SignedByte state_;
};

}  // namespace

OSErr QPColorPickMgr::DoGetColorDlg(RGBColor* color, SInt32 flags, SInt32 pickerType) {
  if (!color) return paramErr;
  ColorPickerInfo info{};
  info.theColor.profile = nullptr;
  info.theColor.color.rgb = CMRGBColor{color->red, color->green, color->blue};
  info.dstProfile = nullptr;
  info.flags = UInt32(flags);
  info.placeWhere = kCenterOnMainScreen;
  info.dialogOrigin = Point{0, 0};
  info.pickerType = OSType(pickerType);
  info.prompt[0] = UInt8(sizeof kPrompt - 1);
  std::memcpy(info.prompt + 1, kPrompt, sizeof kPrompt - 1);
  info.mInfo = kEditMenu;
  const RGBColor start = *color;
  const OSErr err = PickColor(&info);
  if (err == noErr && info.newColorChosen) {
    const CMRGBColor& chosen = info.theColor.color.rgb;
    *color = RGBColor{chosen.red, chosen.green, chosen.blue};
  } else {
    *color = start;
  }
  return err;
}

OSErr QPColorPickMgr::ChangeCIconIXColor(CIconHandle icon, SInt16 index, const RGBColor* color) {
  if (!icon || !color) return paramErr;
  LoadResource(icon);
  if (OSErr err = ResError(); err != noErr) return err;
  if (!*icon) return paramErr;
  const LockedBlock locked(icon);
  auto* p = reinterpret_cast<UInt8*>(*icon);
  const Size blockSize = GetHandleSize(icon);
  const Size table = ColorTableOffset(p, blockSize);
  if (table < 0 || index < 0 || index > be::GetS16(p + table + kTableCountAt)) return paramErr;
  const Size entry = table + kTableHeaderSize + Size(index) * kEntrySize;
  if (entry + kEntrySize > blockSize) return paramErr;
  UInt8* rgb = p + entry + kEntryRedAt;
  be::Put16(rgb, color->red);
  be::Put16(rgb + 2, color->green);
  be::Put16(rgb + 4, color->blue);
  be::Put32(p + table, UInt32(GetCTSeed()));
  return noErr;
}
