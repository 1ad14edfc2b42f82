// SPDX-License-Identifier: GPL-3.0-or-later
// The setting commands through SE_main: capabilities, current and default
// values, sets with their checks, and the conversions.
#include "EngineSession.h"

#include <cstring>

namespace enginetest {
namespace {

using DoSettingsTest = EngineSessionTest;

// One request of a command with a 32-bit data word in and out.
struct WordCase {
  // The label goes to SCOPED_TRACE, so a failing row is named in the output.
  const char* name;
  std::int16_t code, op;
  std::uintptr_t value;
  // Placed in the data word before the call. Rows that expect no write use -5 here and again in
  // out, so a stray write shows up.
  std::int32_t in;
  SInt16 result;
  // The data word after the call. A set may change it too: contrast 250 comes back as 100, while
  // exposure -300 stays in the word and only the next read gives -100.
  std::int32_t out;
};

// The rows run in order on one open engine, and later rows read what earlier ones set: resolution
// 1200 is set and then read back, and setting red contrast to -30 also makes the read with value 1
// give -30 while green stays 0. Moving or removing a row can therefore break rows below it. Out of
// range is handled differently per command: offset 101 is refused with -108, contrast 250 is
// clamped to 100.
TEST_F(DoSettingsTest, RequestsAndTheirAnswers) {
  OpenDevice();
  // Tables of the bundle: resolution 50..3200 in 3151 values, offset,
  // contrast and exposure -100..100 in 201 values.
  const WordCase cases[] = {
      {"resolution current", 67, 1, 0, 0, 1, 300},
      {"resolution default", 67, 2, 0, 0, 1, 300},
      {"resolution below the table", 67, 3, 49, 0, -108, 0},
      {"resolution set", 67, 3, 1200, 0, 1, 0},
      {"resolution after set", 67, 1, 0, 0, 1, 1200},
      {"resolution index to value", 67, 4, 10, 0, 1, 60},
      {"resolution index past the end still answers 1", 67, 4, 3151, -5, 1, -5},
      {"resolution value to index", 67, 5, 60, 0, 1, 10},
      {"resolution value 0", 67, 5, 0, -5, -108, -5},
      {"resolution value past the end", 67, 5, 3201, -5, -108, -5},
      {"optical resolution", 99, 0, 0, 0, 1, 1600},
      {"optical resolution other request", 99, 1, 0, -5, 0, -5},
      {"page length default", 68, 2, 0, 0, 1, 18720},
      {"page length set", 68, 3, 5000, 0, 1, 0},
      {"page length after set", 68, 1, 0, 0, 1, 5000},
      {"master offset set snapped", 70, 3, 4, 37, 1, 37},
      {"offset out of range", 70, 3, 4, 101, -108, 101},
      {"green offset unsnapped", 70, 3, 16, -12, 1, -12},
      {"green offset", 70, 1, 16, 0, 1, -12},
      {"master offset kept", 70, 1, 2, 0, 1, 37},
      {"offset default", 70, 2, 0, 0, 1, 0},
      {"master contrast clamped", 72, 3, 4, 250, 1, 100},
      {"red contrast", 72, 3, 32, -30, 1, -30},
      {"red contrast reads back", 72, 1, 32, 0, 1, -30},
      {"red set the master too", 72, 1, 1, 0, 1, -30},
      {"green contrast untouched", 72, 1, 16, 0, 1, 0},
      {"contrast capability not offered", 72, 0, 0, -5, 0, -5},
      {"contrast default not offered", 72, 2, 0, -5, 0, -5},
      {"exposure red set", 80, 3, 0x20, 40, 1, 40},
      {"exposure red", 80, 1, 0x20, 0, 1, 40},
      {"exposure master clamped", 80, 3, 4, -300, 1, -300},
      {"exposure master", 80, 1, 4, 0, 1, -100},
  };
  // The table steps by 1 from 50, so index 10 is 60 and value 60 is index 10. The last index is
  // 3150, which is why 3151 leaves the word at -5 although the call answers 1.
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::int32_t data = c.in;
    EXPECT_EQ(Command(c.code, c.op, c.value, &data), c.result);
    EXPECT_EQ(data, c.out);
  }
  // The resolution capability fills three 32-bit words, so it can't go through the one-word table
  // above: lowest, highest and number of values, 3200 - 50 + 1 = 3151.
  std::int32_t range[3] = {};
  EXPECT_EQ(Command(kSECmdResolution, kSEOpAvailable, 0, range), 1);
  EXPECT_EQ(range[0], 50);
  EXPECT_EQ(range[1], 3200);
  EXPECT_EQ(range[2], 3151);
  // With the RGB channel the data pointer leads to three words, not one. Three different values
  // are used so that a swapped or repeated channel fails the comparison.
  std::int32_t three[3] = {5, 6, 7};
  EXPECT_EQ(Command(kSECmdExposure, kSEOpSet, kSEChannelRGB, three), 1);
  std::int32_t back[3] = {};
  EXPECT_EQ(Command(kSECmdExposure, kSEOpGet, kSEChannelRGB, back), 1);
  EXPECT_EQ(std::memcmp(back, three, sizeof back), 0);
}

// The default exposure of each source is in the table's unit: the flatbed's
// leaves every channel as read, the adapter's tints the channels.
TEST_F(DoSettingsTest, DefaultExposureOfEachSource) {
  OpenDevice();
  struct Case {
    const char* name;
    std::uint16_t source;
    std::int32_t master, red, green, blue;
  };
  // The order matters: the first row sees the state left by opening the device, and the last one
  // checks that going back from the transparency source restores the flatbed's defaults.
  const Case cases[] = {
      {"flatbed at open", 0, 0, 0, 0, 0},
      {"transparency", kSESourceTransparency, 0, 0, 0, 0},
      {"flatbed again", kSESourceFlatbed, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Source 0 means that no source is set, which leaves the first row with the engine as
    // OpenDevice left it.
    if (c.source) {
      ASSERT_EQ(Command(kSECmdSource, kSEOpSet, c.source), 1);
    }
    // Starts at -1 because the expected value is 0: a call that answers 1 without writing would
    // otherwise pass.
    std::int32_t master = -1;
    EXPECT_EQ(Command(kSECmdExposure, kSEOpGetDefault, kSEChannelMaster, &master), 1);
    EXPECT_EQ(master, c.master);
    std::int32_t rgb[3] = {-1, -1, -1};
    EXPECT_EQ(Command(kSECmdExposure, kSEOpGetDefault, kSEChannelRGB, rgb), 1);
    EXPECT_EQ(rgb[0], c.red);
    EXPECT_EQ(rgb[1], c.green);
    EXPECT_EQ(rgb[2], c.blue);
  }
}

TEST_F(DoSettingsTest, DepthMustBeOneOfferedBit) {
  OpenDevice();
  std::uint16_t caps = 0;
  EXPECT_EQ(Command(kSECmdDepth, kSEOpAvailable, 0, &caps), 1);
  // 0x8081 has bits 0, 7 and 15 set, so the depths offered are 1, 128 and 32768.
  EXPECT_EQ(caps, 0x8081);
  // 0 has no bit, 3 has two, and 8 and 512 are single bits outside 0x8081. A check of the mask
  // alone would let 0 through, and a check for a single bit alone would let 8 through.
  for (std::uintptr_t bad : {0u, 3u, 8u, 512u}) EXPECT_EQ(Command(kSECmdDepth, kSEOpSet, bad), -107) << bad;
  // A good value after the refused ones shows that a refusal doesn't block the next set.
  EXPECT_EQ(Command(kSECmdDepth, kSEOpSet, 32768), 1);
  std::uint16_t depth = 0;
  EXPECT_EQ(Command(kSECmdDepth, kSEOpGet, 0, &depth), 1);
  EXPECT_EQ(depth, 32768);
}

TEST_F(DoSettingsTest, ScanFrameAndImageType) {
  OpenDevice();
  ESCANFRAMECAP cap{};
  EXPECT_EQ(Command(kSECmdScanFrame, kSEOpAvailable, 0, &cap), 1);
  EXPECT_EQ(cap.baseResolution, 1600);
  // Right and bottom are the last pixel, not the size: 13600 pixels at 1600 per inch are 8.5
  // inches. The bottom, 18719, agrees with the longest page of 18720 checked below.
  EXPECT_EQ(cap.right, 13599);
  EXPECT_EQ(cap.bottom, 18719);
  std::uint32_t pages[3] = {};
  EXPECT_EQ(Command(kSECmdPageLength, kSEOpAvailable, 0, pages), 1);
  EXPECT_EQ(pages[0], 1600u);
  EXPECT_EQ(pages[1], 4800u);
  EXPECT_EQ(pages[2], 18720u);
  // Four different numbers, so that swapped edges would fail the comparison.
  SInt16 frame[4] = {10, 20, 300, 400}, back[4] = {};
  EXPECT_EQ(Command(kSECmdScanFrame, kSEOpSet, 0, frame), 1);
  EXPECT_EQ(Command(kSECmdScanFrame, kSEOpGet, 0, back), 1);
  EXPECT_EQ(std::memcmp(frame, back, sizeof frame), 0);

  SInt16 types[3] = {};
  EXPECT_EQ(Command(kSECmdImage, kSEOpAvailable, 0, types), 1);
  // 71 is 64 + 4 + 2 + 1. The cases below refuse 8 and 56 (8 + 16 + 32), which have no bit in it,
  // and 3, which joins two offered bits: a type must be one single offered bit.
  EXPECT_EQ(types[0], 71);
  struct Case {
    SInt16 type, second;
    std::uintptr_t depth;
    SInt16 result;
  } cases[] = {{64, 0, 1, -106}, {64, 0, 128, 1}, {4, 0, 1, 1}, {1, 0, 1, 1}, {8, 0, 128, -106},
               {56, 0, 128, -106}, {3, 0, 128, -106}, {4, 1, 128, -106}};
  // The depth has to be set first because the image type is checked against it: type 64 is refused
  // at depth 1 and accepted at 128. A non-zero second word is refused even with type 4, which is
  // accepted when that word is 0.
  for (const Case& c : cases) {
    ASSERT_EQ(Command(kSECmdDepth, kSEOpSet, c.depth), 1);
    SInt16 image[3] = {c.type, c.second, 0};
    EXPECT_EQ(Command(kSECmdImage, kSEOpSet, 0, image), c.result) << c.type << " at " << c.depth;
  }
}

TEST_F(DoSettingsTest, CodesAndFlags) {
  OpenDevice();
  struct Case {
    const char* name;
    std::int16_t code, op;
    std::uintptr_t value;
    SInt16 result;
    std::uint16_t out;
  } cases[] = {
      {"dither count", 84, 0, 0, 1, 12},     {"dither 0", 84, 3, 0, -108, 0xEEEE},
      {"dither 12", 84, 3, 12, -108, 0xEEEE}, {"dither 11", 84, 3, 11, 1, 0xEEEE},
      {"dither current", 84, 1, 0, 1, 11},   {"backtrack set", 87, 3, 1, 1, 0xEEEE},
      {"backtrack", 87, 1, 0, 1, 1},         {"backtrack capability", 87, 0, 0, 1, 0xEEEE},
      {"internal table set", 97, 3, 1, 1, 0xEEEE}, {"internal table", 97, 1, 0, 1, 1},
      {"quality 2", 102, 3, 2, -108, 0xEEEE}, {"quality 1", 102, 3, 1, 1, 0xEEEE},
      {"quality", 102, 1, 0, 1, 1},          {"quality default", 102, 2, 0, 1, 8},
      {"exposure mode 2", 103, 3, 2, -108, 0xEEEE}, {"exposure mode 1", 103, 3, 1, 1, 0xEEEE},
      {"exposure mode", 103, 1, 0, 1, 1},    {"second mode capability", 136, 0, 0, 0, 3},
      {"second mode 4", 136, 3, 4, -108, 0xEEEE}, {"second mode 2", 136, 3, 2, 1, 0xEEEE},
      {"second mode", 136, 1, 0, 1, 2},
  };
  // These rows also build on each other: dither 11 is set before it is read, and the refused 12
  // before it must leave nothing behind. There are 12 patterns, yet a set takes neither 0 nor 12.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 0xEEEE marks a word that the command didn't write, as after the sets. The result doesn't
    // tell this: the second mode's capability answers 0 and still writes 3.
    std::uint16_t data = 0xEEEE;
    EXPECT_EQ(Command(c.code, c.op, c.value, &data), c.result);
    EXPECT_EQ(data, c.out);
  }
  UInt8 descriptor[44];
  // Filled with a non-zero byte so that the zero in byte 43 proves the answer reaches the last of
  // the 44 bytes.
  std::memset(descriptor, 0x77, sizeof descriptor);
  EXPECT_EQ(Command(kSECmdDither, kSEOpIndex2Value, 11, descriptor), 1);
  EXPECT_EQ(descriptor[43], 0);
  // One past the last index: 12 patterns have the indexes 0 to 11.
  EXPECT_EQ(Command(kSECmdDither, kSEOpIndex2Value, 12, descriptor), -104);
  UInt8 named[44] = {0, 0, 'X'};
  std::uint16_t index = 0;
  // Here the value argument carries the address of a descriptor and data takes the index. This
  // descriptor matches no pattern, so the search answers -105.
  EXPECT_EQ(Command(kSECmdDither, kSEOpValue2Index, reinterpret_cast<std::uintptr_t>(named), &index), -105);
}

}  // namespace
}  // namespace enginetest
