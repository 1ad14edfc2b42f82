// SPDX-License-Identifier: GPL-3.0-or-later
// The in-process scrap of a headless session: one datum per flavour, stale
// references refused, partial reads, and a driver session starting empty.
#include <toolbox/Scrap.h>
#include <toolbox/UITestDriver.h>

#include <gtest/gtest.h>

#include <string>

namespace {

// Exercises the scrap calls within a test-driver session held by the fixture. The tests put data
// and read it back through a current reference, try a reference made stale by a clear, and restart
// the session to see that the scrap is emptied.
class ScrapTest : public ::testing::Test {
 protected:
  TBUITestSession session_;
};

TEST_F(ScrapTest, FlavoursAreKeptApartAndReadBack) {
  ASSERT_EQ(ClearCurrentScrap(), noErr);
  ScrapRef scrap = nullptr;
  ASSERT_EQ(GetCurrentScrap(&scrap), noErr);
  ASSERT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, 4, "1200"), noErr);
  // The leading zero byte shows that data is measured by its size, not by a terminator.
  const UInt8 picture[3] = {0, 0x11, 0xFF};
  ASSERT_EQ(PutScrapFlavor(scrap, FourCC("PICT"), kScrapFlavorMaskNone, 3, picture), noErr);
  // The refused put must leave the first text alone; the size of 4 and the "12" read below confirm
  // it.
  EXPECT_EQ(PutScrapFlavor(scrap, kScrapFlavorTypeText, kScrapFlavorMaskNone, 1, "x"), duplicateScrapFlavorErr);

  Size size = 0;
  ASSERT_EQ(GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size), noErr);
  EXPECT_EQ(size, 4);
  char text[8] = {};
  size = 2;  // a short buffer gets what fits
  ASSERT_EQ(GetScrapFlavorData(scrap, kScrapFlavorTypeText, &size, text), noErr);
  EXPECT_EQ(size, 2);
  EXPECT_EQ(std::string(text, 2), "12");
  UInt8 back[3] = {};
  size = sizeof back;
  ASSERT_EQ(GetScrapFlavorData(scrap, FourCC("PICT"), &size, back), noErr);
  EXPECT_EQ(back[2], 0xFF);
  EXPECT_EQ(GetScrapFlavorSize(scrap, FourCC("snd "), &size), noTypeErr);
}

TEST_F(ScrapTest, AClearedScrapRefusesItsOldReference) {
  ScrapRef old = nullptr;
  GetCurrentScrap(&old);
  // This clears before it puts, which is what makes the reference taken above stale.
  ASSERT_EQ(TBPutScrapText("600"), noErr);
  Size size = 0;
  EXPECT_EQ(GetScrapFlavorSize(old, kScrapFlavorTypeText, &size), badScrapRefErr);
  EXPECT_EQ(PutScrapFlavor(old, FourCC("PICT"), 0, 1, "x"), badScrapRefErr);
  ScrapRef now = nullptr;
  GetCurrentScrap(&now);
  // A current reference gets past the first check, so the null data and then the negative size are
  // what is refused.
  EXPECT_EQ(PutScrapFlavor(now, FourCC("PICT"), 0, 1, nullptr), nilScrapFlavorDataErr);
  EXPECT_EQ(PutScrapFlavor(now, FourCC("PICT"), 0, -1, "x"), illegalScrapFlavorSizeErr);
  std::string text;
  // The refused puts have not disturbed the text.
  ASSERT_TRUE(TBGetScrapText(&text));
  EXPECT_EQ(text, "600");
}

// Each test-driver session starts with nothing to paste.
TEST_F(ScrapTest, ASessionStartsEmpty) {
  ASSERT_EQ(TBPutScrapText("left over"), noErr);
  // Ending and beginning by hand puts a session boundary between the put and the reads.
  TBUITestEnd();
  TBUITestBegin();
  std::string text;
  EXPECT_FALSE(TBGetScrapText(&text));
  ScrapRef scrap = nullptr;
  GetCurrentScrap(&scrap);
  Size size = 0;
  EXPECT_EQ(GetScrapFlavorSize(scrap, kScrapFlavorTypeText, &size), noTypeErr);
}

}  // namespace
