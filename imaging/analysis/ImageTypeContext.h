// SPDX-License-Identifier: GPL-3.0-or-later
// The analysis context of the image-type detection and the steps that work
// on it: preprocessing, whole-area classification and the text and photo
// block search.
#pragma once

#include <pixelmill/ImageType.h>

namespace imagetype {

// Block-request flags and search results.
constexpr SInt16 kWantText = 0x08, kWantPhoto = 0x10;
constexpr SInt32 kMostlyColour = 0x20;

struct Context {
  IMAGEBUF ImageBuf;   // the caller's record; planes[1] holds the index image
  LONGRECT TotalRect;  // inclusive
  SInt32 TotalWidth, TotalHeight;
  SInt32 ADC_MIN_DIM;
  UInt8 RedRange[2], GreenRange[2], BlueRange[2];
  BlockList TextBlockList, PhotoBlockList;
  Size indexStride;   // row pitch of the index image
  bool ownsIndex;     // the index image was allocated (24-bit input)
  int searchDepth;    // nesting of the block search
};
Context& Ctx();
bool Stopped();

// What the index image gives outside the image: farther from every index
// than the background's spread, so never background.
constexpr int kOutsideIndex = -1000;
// Index image access, bounded to the image: kOutsideIndex outside it.
int IndexAt(SInt32 x, SInt32 y);

// ---- Preprocessing and classification ------------------------------------
SInt32 PreProcessImage(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom, IMAGEBUF* image,
                       SInt16 flags);
SInt32 GetDynRange(UInt8 range[2], SInt16 offset, const IMAGEBUF* image);
SInt32 HistDisperse(SInt16 offset, IMAGEBUF* image);
SInt32 HistDisperse256(IMAGEBUF* image);
SInt32 ClearGrayImpurity(IMAGEBUF* image);
SInt32 RGBToIndex256(IMAGEBUF* image);  // 0 when memory runs out
void ReleaseIndexImage();
SInt32 GetTypeFlag(SInt32 left, SInt32 top, SInt32 right, SInt32 bottom, const IMAGEBUF* image);
SInt32 GetRectType(double factor, const UInt8 lut[256], SInt32 left, SInt32 top, SInt32 right,
                   SInt32 bottom, const IMAGEBUF* image);

// ---- Block search ---------------------------------------------------------
struct EdgeProbe {
  SInt32 x, y;
  SInt32 length;
  SInt32 minimumRun;
  SInt32 count;
  SInt32 run;
  SInt32 lines;
  UInt16 flags;
};
enum : UInt16 {
  kProbeColumn = 0x01,    // lines run down a column (else along a row)
  kProbeBackward = 0x02,  // lines run toward smaller coordinates
  kProbeRetreat = 0x08,   // successive lines move toward smaller coordinates
  kProbeSlide = 0x10,     // slide the start when the first line fails
};
struct SampleStats {
  float mainShare, secondShare;
  UInt8 mainLevel, secondLevel;
  SInt16 significantLevels;
};

// Deeper nesting is not searched: the stack stays bounded on any image.
constexpr int kMaxSearchDepth = 256;

SInt32 SearchBlock(SInt16 type, BlockList* overflow, SInt16 flags, SInt32 left, SInt32 top,
                   SInt32 right, SInt32 bottom, const IMAGEBUF* image);
SInt32 RecursiveSearch(SInt16 flags, SInt32 left, SInt32 top, SInt32 right, SInt32 bottom,
                       const IMAGEBUF* image);
SInt32 FindRect(SInt16 type, BlockList* overflow, LONGRECT* area, LONGRECT* content, SInt32 left,
                SInt32 top, SInt32 right, SInt32 bottom, const IMAGEBUF* image);
SInt32 MatchOverflowRect(LONGRECT* content, BlockList* overflow);
SInt32 FindEdge(EdgeProbe* probe, const IMAGEBUF* image);
SInt32 TestLine(EdgeProbe* probe, UInt8 reference, const IMAGEBUF* image);
SampleStats* GetSampleData(SampleStats* out, double fraction, SInt32 left, SInt32 top, SInt32 right,
                           SInt32 bottom, const IMAGEBUF* image);

}  // namespace imagetype
