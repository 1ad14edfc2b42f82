// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation engine's shared part: checking the job record, the pixel
// layout, the choice of path by angle, the block walk and the registry of
// live engines.
#include "MLibRotate.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>
#include <unordered_set>

// Runs a rotation job as a series of blocks. Initialize checks the record, picks by angle a
// matched set of member pointers (negotiate, make block, copy block) and lets the negotiator fill
// in image and block sizes. MakeFirstBlock then writes the first pair of rectangles, and each
// DoRotate copies that block and writes the next pair into the same record. The record's
// rectangles are thus both the request to the caller and the position of the walk. A mutex-guarded
// set of live engines lets a pointer held in a record be checked before use.
const SInt32 m_libAngleZoom = 1000;
const SInt32 m_libCoordZoom = 10;
// Divisor for a product of a tenfold coordinate and a sine in thousandths: 10 x 200 x 500 / 10000
// gives 100 pixels.
const SInt32 m_libZoom = m_libAngleZoom * m_libCoordZoom;
const double m_libpai = 3.1415926;

namespace {

std::mutex& RegistryLock() {
  static std::mutex m;
  return m;
}
// Callers hold RegistryLock for as long as they use the set.
std::unordered_set<const MLibRotate*>& Registry() {
  static std::unordered_set<const MLibRotate*> live;
  return live;
}

// One step of a walk over an image of `size` in blocks of `block`, left to
// right, then top to bottom; the last block of a row or column is cut.
SInt32 Walk(LONGPOINT& cursor, LONGRECT& rect, SizePair size, const SInt32 block[2]) {
  // The position is resumed from the previous rectangle's right and bottom edges, so the rectangle
  // must come back unaltered. With 100 x 50 pixels and 40 x 30 blocks, an empty rectangle yields
  // columns 0-40, 40-80 and 80-100 of rows 0-30; right = 100 then wraps to rows 30-50, and the
  // seventh call returns 0.
  const SInt32 a = rect.right;
  cursor.x = a;
  rect.left = a;
  rect.top = cursor.y;
  const bool wrap = a >= size.w;
  if (wrap) {
    rect.left = 0;
    rect.top = rect.bottom;
  }
  if (rect.top >= size.h) return 0;
  // Added in 64 bits, so a large block near the right edge cannot overflow before it is cut.
  rect.right = SInt32(std::min<SInt64>(SInt64(rect.left) + block[0], size.w));
  rect.bottom = SInt32(std::min<SInt64>(SInt64(rect.top) + block[1], size.h));
  cursor.x = rect.right;
  if (wrap) cursor.y = rect.top;
  return rect.left < rect.right && rect.top < rect.bottom;
}

// Bytes of w x h pixels at `bits` per pixel, rows padded to whole bytes.
Size BufferBytes(SInt32 bits, SInt32 w, SInt32 h) {
  if (w <= 0 || h <= 0) return 0;
  // Ten bilevel pixels round up from 10 to 16 bits, so three such rows take 6 bytes.
  return ((Size(bits) * w + 7) & ~Size(7)) / 8 * h;
}

}  // namespace

MLibRotate* NewRotateEngine(const ROTATEINFO* owner) {
  auto* e = new (std::nothrow) MLibRotate;
  if (!e) return nullptr;
  e->m_owner = owner;
  std::lock_guard<std::mutex> lock(RegistryLock());
  Registry().insert(e);
  return e;
}

// Looks the address up without dereferencing it, so a pointer to an engine already disposed of can
// be asked about.
bool IsRotateEngine(const MLibRotate* engine) {
  if (!engine) return false;
  std::lock_guard<std::mutex> lock(RegistryLock());
  return Registry().count(engine) != 0;
}

// Reading m_owner under the lock is sound because disposal removes an engine from the set, under
// the same lock, before deleting it.
std::size_t RotateEnginesOf(const ROTATEINFO* owner) {
  std::lock_guard<std::mutex> lock(RegistryLock());
  return std::size_t(std::count_if(Registry().begin(), Registry().end(),
                                   [owner](const MLibRotate* e) { return e->m_owner == owner; }));
}

void DisposeRotateEngine(MLibRotate* engine) {
  {
    std::lock_guard<std::mutex> lock(RegistryLock());
    // Only the call that really removes the entry goes on to delete; null or a second disposal
    // ends here.
    if (Registry().erase(engine) == 0) return;
  }
  delete engine;
}

// Returns bits per pixel within one plane as w and the number of planes as h; {0, 0} makes
// Initialize refuse the job. Depth 24 in format 0 is three planes of 8 bits, while format 2 is one
// plane of 32.
SizePair MLibRotate::WrenlyGetValidDepth(SInt16 depth, SInt16 format) {
  switch (depth) {
    case 1:
      return {1, 1};
    case 8:
      return {8, 1};
    case 10: case 12: case 16:
      return {16, 1};
    case 24:
      if (format == 0) return {8, 3};
      if (format == 1 || format == 4) return {24, 1};
      if (format == 2 || format == 3 || format == 5 || format == 6) return {32, 1};
      return {0, 0};
    case 30: case 36: case 48:
      return format == 0 || format == 1 ? SizePair{48, 1} : SizePair{0, 0};
    case 32:
      return format == 0 || format == 1 ? SizePair{32, 1} : SizePair{0, 0};
    case 64:  // four 16-bit samples (deep CMYK): quarter and half turns only
      return format == 0 || format == 1 ? SizePair{64, 1} : SizePair{0, 0};
    default:
      return {0, 0};
  }
}

// Takes the source first, unlike memmove; the areas may overlap.
void MLibRotate::BlockMove(const void* src, void* dst, Size n) {
  if (n > 0) std::memmove(dst, src, std::size_t(n));
}

// Buffers are sized by the bits a pixel really takes in them (every plane
// together): 16 for 10- and 12-bit samples, 32 for 24-bit four-sample pixels.
Size MLibRotate::ImageBytes(SInt32 w, SInt32 h) const {
  return BufferBytes(m_validDepth * m_planes, w, h);
}

// Masks other than 1-bit are read as 8-bit.
Size MLibRotate::MaskBytes(SInt32 w, SInt32 h) const {
  if (!m_hasMask) return 0;
  return BufferBytes(m_maskDepth == 1 ? 1 : 8, w, h);
}

SInt32 MLibRotate::MakeSrcBlock(LONGPOINT& cursor, LONGRECT& rect) {
  return Walk(cursor, rect, m_srcSize, m_srcBlock);
}

SInt32 MLibRotate::MakeDstBlock(LONGPOINT& cursor, LONGRECT& rect) {
  return Walk(cursor, rect, m_dstSize, m_dstBlock);
}

SInt32 MLibRotate::Initialize(ROTATEINFO* info) {
  m_lastError = kRotNoError;
  m_doBlock = nullptr;
  // The remainder keeps its sign: -450 becomes -90 and 720 becomes 0, which is why both signs are
  // tested below.
  m_angle = SInt16(info->angle % 360);
  std::memcpy(m_fill, info->fillValue, sizeof m_fill);
  m_hasMask = info->srcMask.width > 0 && info->srcMask.height > 0;
  m_srcOrder = info->srcOrder;
  m_srcSize = {info->srcImage.width, info->srcImage.height};
  m_srcMaskSize = m_hasMask ? SizePair{info->srcMask.width, info->srcMask.height} : SizePair{};
  if (m_hasMask && (m_srcMaskSize.w != m_srcSize.w || m_srcMaskSize.h != m_srcSize.h)) {
    m_lastError = kRotMaskSize;
    return 0;
  }
  // Odd sizes round up: a width of 101 has its centre at 51.
  m_srcCentre = {(m_srcSize.w + 1) >> 1, (m_srcSize.h + 1) >> 1};
  m_dstCentre = {0, 0};
  m_srcDepth = info->srcImage.depth;
  m_srcFormat = info->srcImage.format;
  const SizePair layout = WrenlyGetValidDepth(m_srcDepth, m_srcFormat);
  m_validDepth = SInt16(layout.w);
  m_planes = SInt16(layout.h);
  m_maskDepth = m_hasMask ? info->srcMask.depth : 0;
  m_maskFormat = m_hasMask ? info->srcMask.format : 0;
  if (m_planes <= 0 || m_validDepth <= 0) {
    m_lastError = kRotBadLayout;
    return 0;
  }
  m_arbitrary = 0;
  if (m_angle == 0) {
    m_lastError = kRotZeroAngle;
    return 0;
  }
  SInt32 copies;
  m_sin = m_cos = 0;
  if (m_angle == 90 || m_angle == -270) {
    m_doBlock = &MLibRotate::Do90Rotate;
    m_makeBlock = &MLibRotate::Make90Block;
    m_negotiate = &MLibRotate::Rotate90Negotiate;
    copies = Make90CopyFunction();
  } else if (m_angle == 270 || m_angle == -90) {
    m_doBlock = &MLibRotate::Do27Rotate;
    m_makeBlock = &MLibRotate::Make27Block;
    m_negotiate = &MLibRotate::Rotate90Negotiate;
    copies = Make27CopyFunction();
  } else if (m_angle == 180 || m_angle == -180) {
    m_angle = 180;
    m_doBlock = &MLibRotate::Do18Rotate;
    m_makeBlock = &MLibRotate::Make18Block;
    m_negotiate = &MLibRotate::Rotate18Negotiate;
    copies = Make18CopyFunction();
  } else {
    m_arbitrary = 1;
    m_doBlock = &MLibRotate::DoArbitraryRotate;
    m_makeBlock = &MLibRotate::MakeArbitraryBlock;
    m_negotiate = &MLibRotate::RotateNegotiate;
    const double radians = m_angle * m_libpai / 180.0;
    // The conversion truncates toward zero, so 30 degrees gives a sine of 499 and a cosine of 866.
    // Both must be set before negotiation, which sizes the rotated image from them.
    m_sin = SInt32(std::sin(radians) * m_libAngleZoom);
    m_cos = SInt32(std::cos(radians) * m_libAngleZoom);
    copies = MakeCopyFunction();
  }
  if (!copies) return 0;
  if (!(this->*m_negotiate)(info)) return 0;
  m_dstSize = {info->dstImage.width, info->dstImage.height};
  m_dstMaskSize = {info->dstMask.width, info->dstMask.height};
  if (m_hasMask && (m_dstMaskSize.w != m_dstSize.w || m_dstMaskSize.h != m_dstSize.h)) {
    m_lastError = kRotMaskSize;
    return 0;
  }
  // At arbitrary angles the negotiated sides are even, so this gives back the half-size the
  // negotiator used.
  m_dstCentre = {(m_dstSize.w + 1) >> 1, (m_dstSize.h + 1) >> 1};
  m_cursor = {0, 0};
  // The negotiated rectangles serve here only as block sizes; MakeFirstBlock empties them before
  // the walk.
  m_dstBlock[0] = RectWidth(info->dstRect);
  m_dstBlock[1] = RectHeight(info->dstRect);
  m_srcBlock[0] = RectWidth(info->srcRect);
  m_srcBlock[1] = RectHeight(info->srcRect);
  if (m_dstBlock[0] <= 0 || m_dstBlock[1] <= 0 || m_srcBlock[0] <= 0 || m_srcBlock[1] <= 0) {
    m_lastError = kRotEmptyBlock;
    return 0;
  }
  // Comes last because the counting copy needs the finished block sizes and cursor.
  info->blockCount = CountBlocks(info);
  return 1;
}

// The blocks the walk really makes (a short first strip of a bilevel job
// adds one), counted on copies of the engine and the record.
SInt32 MLibRotate::CountBlocks(const ROTATEINFO* info) const {
  // Walking a copy leaves this engine's cursor at the origin and the record's negotiated
  // rectangles intact.
  MLibRotate walker = *this;
  ROTATEINFO record = *info;
  SInt32 n = 0;
  for (SInt32 more = walker.MakeFirstBlock(&record); more; more = walker.MakeBlock(&record)) ++n;
  return n;
}

SInt32 MLibRotate::MakeFirstBlock(ROTATEINFO* info) {
  // Walk continues from the right edge it finds, so a leftover negotiated rectangle would make it
  // skip the first block.
  RectEmpty(info->srcRect);
  RectEmpty(info->dstRect);
  if (m_validDepth == 1 && m_makeBlock == &MLibRotate::Make90Block) return Make90FirstBlock(info);
  if (m_validDepth == 1 && m_makeBlock == &MLibRotate::Make27Block) return Make27FirstBlock(info);
  return (this->*m_makeBlock)(info);
}

// Returns -1 if the copy fails, 1 if the record now asks for another block and 0 after the last
// one. Plane pointers and row lengths are read anew on each call, so the caller may supply
// different buffers per block.
SInt32 MLibRotate::DoRotate(ROTATEINFO* info) {
  m_lastError = kRotNoError;
  for (int p = 0; p < 3; ++p) {
    m_srcPlanes[p] = reinterpret_cast<UInt8*>(info->srcImage.planes[p]);
    m_dstPlanes[p] = reinterpret_cast<UInt8*>(info->dstImage.planes[p]);
  }
  m_rowBytes[0] = info->srcImage.rowBytes;
  m_rowBytes[1] = info->dstImage.rowBytes;
  if (m_hasMask) {
    m_srcMaskPlane = reinterpret_cast<UInt8*>(info->srcMask.planes[0]);
    m_dstMaskPlane = reinterpret_cast<UInt8*>(info->dstMask.planes[0]);
    m_rowBytes[2] = info->srcMask.rowBytes;
    m_rowBytes[3] = info->dstMask.rowBytes;
  }
  // Kept before the copy because making the next block overwrites the record's rectangles.
  m_srcRect = info->srcRect;
  m_dstRect = info->dstRect;
  if (m_arbitrary) {
    // IsHits clamps to these as last valid offsets, not sizes: a source 40 wide gives 39, and an
    // empty one gives -1, which it rejects. The arbitrary walk uses only m_dstBlock, so
    // overwriting them does not disturb it.
    m_srcBlock[0] = RectWidth(m_srcRect) - 1;
    m_srcBlock[1] = RectHeight(m_srcRect) - 1;
  }
  if (!(this->*m_doBlock)()) return -1;
  if ((this->*m_makeBlock)(info)) return 1;
  // Two all-zero rectangles are the end mark that IPRotateContinue tests before copying again.
  RectEmpty(info->srcRect);
  RectEmpty(info->dstRect);
  return 0;
}
