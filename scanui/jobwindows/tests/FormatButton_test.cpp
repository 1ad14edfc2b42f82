// SPDX-License-Identifier: GPL-3.0-or-later
// The output file-format button of batch acquisition: which image types a
// format's mask stores, the format chosen at set-up from the preferences,
// the formats dimmed for the jobs, and a choice taken into the preferences.
#include "ScanJobDriving.h"

#include <glimmerset/FormatButton.h>
#include <glimmerset/FormatList.h>

#include <servicore/BaseGlobals.h>

#include <toolbox/Endian.h>
#include <toolbox/Memory.h>
#include <toolbox/Menus.h>

namespace sjwtest {

// Checks how batch acquisition picks and stores the output file format. The mask test covers the
// rule itself, that a format can hold a job only if the bit for the job's image type and depth is
// set. The fixture then builds a format list in memory, sets the preferred format and opens the
// scan-job window in batch mode. Set-up reads the list, the preference and the jobs together, so a
// test must change its jobs before it calls OpenWith. The button's title, its menu and the
// preference are read back afterwards and must agree.
TEST(FormatMaskTest, EachImageTypeAndDepthHasItsBit) {
  const struct {
    SInt16 type, depth;
    unsigned long mask;
    SInt16 supported;
  } cases[] = {
      {0, 1, 0x80000000ul, 1}, {1, 1, 0x8000ul, 1},  {1, 1, 0x7FFFul, 0}, {2, 8, 0x4000ul, 1},
      {2, 16, 0x4000ul, 0},    {2, 16, 0x20ul, 1},   {3, 8, 0x1000ul, 1}, {3, 16, 0x10ul, 1},
      {3, 16, 0x1000ul, 0},    {4, 8, 0x2000ul, 1},  {7, 8, 0x2000ul, 1}, {5, 8, 0x800ul, 1},
      {6, 8, 0x40ul, 1},       {8, 8, 0xFFFFFFFFul, 0},
  };
  // Depth counts as well as type: type 2 needs 0x4000 at 8 bits but 0x20 at 16, so the same mask
  // can pass one and fail the other. Types 4 and 7 share 0x2000, and type 8 is refused even with
  // every bit set.
  for (const auto& c : cases)
    EXPECT_EQ(WMSJWIsJobImageTypeSupported(c.type, c.depth, c.mask), c.supported) << c.type << "/" << c.depth;
}

class FormatButtonTest : public ScanJobWindowTest {
 protected:
  struct Entry {
    OSType code;
    const char* name;
    UInt32 mask;
  };
  // The window record points at list_, so the base class takes the window down before the handle
  // is disposed. The running mode is global and is put back so that batch mode does not leak into
  // later tests.
  void TearDown() override {
    ScanJobWindowTest::TearDown();
    if (list_) DisposeHandle(list_);
    UIsetUIRunningMode(kRunInteractive);
  }
  // Call it once a test, since a second call would overwrite list_ and lose the first handle.
  void OpenWith(std::initializer_list<Entry> entries, OSType preferred) {
    list_ = NewHandleClear(Size(formatlist::kFirst + formatentry::kSize * entries.size()));
    be::Put32(*list_ + formatlist::kCount, UInt32(entries.size()));
    char* e = *list_ + formatlist::kFirst;
    for (const Entry& entry : entries) {
      be::Put32(e + formatentry::kFormat, entry.code);
      // Names are Pascal strings, a length byte and then the characters. The copy is not clipped,
      // so a name must fit its field.
      e[formatentry::kName] = char(std::strlen(entry.name));
      std::memcpy(e + formatentry::kName + 1, entry.name, std::strlen(entry.name));
      be::Put32(e + formatentry::kModes, entry.mask);
      e += formatentry::kSize;
    }
    BaseGetUIPB()->set32(uipb::kOutputFormat, preferred);
    UIsetUIRunningMode(kRunBatch);
    gScanJobWindow = static_cast<ScanJobWindowRecord*>(std::calloc(1, sizeof(ScanJobWindowRecord)));
    gScanJobWindow->window = SetUpWindow(131);
    // The list, the preference and the batch mode must all be in place before InitScanJobWindow,
    // which makes the button and chooses the format.
    gScanJobWindow->formatList = list_;
    InitScanJobWindow();
    ShowReferencedWindow(gScanJobWindow->window);
  }
  static std::string Title() {
    Str255 title{};
    GetControlTitle(gScanJobWindow->formatButton, title);
    return testsupport::FromPStr(title);
  }
  static MenuRef Menu() {
    MenuRef menu = nullptr;
    GetControlData(gScanJobWindow->formatButton, kControlMenuPart, kControlBevelButtonMenuHandleTag, sizeof menu, &menu,
                   nullptr);
    return menu;
  }
  Handle list_ = nullptr;
};

TEST_F(FormatButtonTest, AFormatThatCannotStoreAJobFallsBackToTIFF) {
  Settings(JobAt(2)).setS16(uisb::kImageType, 2);
  Settings(JobAt(2)).setS16(uisb::kBitsPerChannel, 16);  // 16-bit grey
  // 16-bit grey needs bit 0x20. JPEG's 0x5000 is 0x4000 and 0x1000, 8-bit types only, so it fails;
  // PNG's 0x5030 adds 0x20 and 0x10 and passes. TIFF wins over PNG as the named fallback, at index
  // 2 counted from 1.
  OpenWith({{FourCC("JPEG"), "JPEG", 0x5000}, {FourCC("TIFF"), "TIFF", 0xFFFFFFFF}, {FourCC("PNGf"), "PNG", 0x5030}},
           FourCC("JPEG"));
  ASSERT_NE(gScanJobWindow->formatButton, nullptr);
  EXPECT_EQ(gScanJobWindow->formatIndex, 2);
  EXPECT_EQ(Title(), "TIFF");
  EXPECT_EQ(BaseGetUIPB()->u32(uipb::kOutputFormat), FourCC("TIFF"));
  EXPECT_EQ(CountMenuItems(Menu()), 3);
  EXPECT_FALSE(IsMenuItemEnabled(Menu(), 1)) << "JPEG cannot store the 16-bit grey job";
  EXPECT_TRUE(IsMenuItemEnabled(Menu(), 3));
  Rect r{};
  GetControlBounds(gScanJobWindow->formatButton, &r);
  Rect port{};
  GetPortBounds(GetWindowPort(gScanJobWindow->window), &port);
  EXPECT_EQ(r.top, port.bottom - 27);
  Save("scan_job_window_batch");
  // The menu's choice of PNG is taken into the preferences; the same item
  // again changes nothing.
  const SInt16 png = 3;
  SetControlData(gScanJobWindow->formatButton, kControlMenuPart, kControlBevelButtonMenuValueTag, sizeof png, &png);
  EXPECT_EQ(WMSJWHandleFormatButtonClick(), 1);
  EXPECT_EQ(Title(), "PNG");
  EXPECT_EQ(BaseGetUIPB()->u32(uipb::kOutputFormat), FourCC("PNGf"));
  // Zero serves as a marker: a second click with PNG still chosen returns 1 again, but any write
  // to the preference would replace the zero.
  BaseGetUIPB()->set32(uipb::kOutputFormat, 0);
  EXPECT_EQ(WMSJWHandleFormatButtonClick(), 1);
  EXPECT_EQ(BaseGetUIPB()->u32(uipb::kOutputFormat), 0u);
}

TEST_F(FormatButtonTest, WithoutThePreferredFormatOrTIFFTheFirstIsTaken) {
  OpenWith({{FourCC("JPEG"), "JPEG", 0x5000}, {FourCC("PNGf"), "PNG", 0x5030}}, FourCC("BMP "));
  EXPECT_EQ(gScanJobWindow->formatIndex, 1);
  EXPECT_EQ(Title(), "JPEG");
  EXPECT_EQ(BaseGetUIPB()->u32(uipb::kOutputFormat), FourCC("JPEG"));
}

}  // namespace sjwtest
