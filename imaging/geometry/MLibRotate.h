// SPDX-License-Identifier: GPL-3.0-or-later
// The rotation engine behind the rotation interface: one engine per job. It
// reduces the source to a pixel layout, picks one of four paths by the angle
// (any angle, 90, 180 or 270 degrees), lets the path negotiate image and
// block sizes, then walks the job block by block. The path and its copy
// routines are chosen once, at initialisation, into the operation slots.
#pragma once

#include <pixelmill/Rotate.h>

#include <cstddef>

struct LONGPOINT {
  SInt32 x;
  SInt32 y;
};

// Fixed-point constants: sines and cosines in thousandths, positions scaled
// by ten inside the formulas.
extern const SInt32 m_libAngleZoom;
extern const SInt32 m_libCoordZoom;
extern const SInt32 m_libZoom;
extern const double m_libpai;

struct SizePair {
  SInt32 w;
  SInt32 h;
};

class MLibRotate {
 public:
  // Copy routines: a right-angle routine gets (w, h, source row bytes,
  // destination row bytes, destination planes, source planes) of a w x h
  // destination block; an arbitrary-angle routine the destination block as
  // offsets from the destination centre.
  using BlockCopy = void (*)(SInt32 w, SInt32 h, SInt32 srcRowBytes, SInt32 dstRowBytes,
                             UInt8* const* dst, const UInt8* const* src);
  using ArbitraryCopy = void (MLibRotate::*)(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1);
  using Step = SInt32 (MLibRotate::*)();
  using RecordStep = SInt32 (MLibRotate::*)(ROTATEINFO*);

  MLibRotate() = default;

  void SetLastRotateError(ERRROTATE code) { m_lastError = code; }
  ERRROTATE GetLastRotateError() const { return m_lastError; }

  SInt32 Initialize(ROTATEINFO* info);
  SInt32 MakeFirstBlock(ROTATEINFO* info);
  SInt32 MakeBlock(ROTATEINFO* info) { return (this->*m_makeBlock)(info); }
  SInt32 DoRotate(ROTATEINFO* info);
  void Finish() { m_lastError = kRotNoError; }

  SInt32 MakeSrcBlock(LONGPOINT& cursor, LONGRECT& rect);
  SInt32 MakeDstBlock(LONGPOINT& cursor, LONGRECT& rect);

  static SizePair WrenlyGetValidDepth(SInt16 depth, SInt16 format);  // (bits per sample, planes)
  static void RectEmpty(LONGRECT& r) { r = LONGRECT{}; }
  static SInt32 RectWidth(const LONGRECT& r) { return r.right - r.left; }
  static SInt32 RectHeight(const LONGRECT& r) { return r.bottom - r.top; }
  static void SetRect(SInt32 w, SInt32 h, LONGRECT& r) { r = LONGRECT{0, 0, w, h}; }
  static void BlockMove(const void* src, void* dst, Size n);

  // Bytes of a w x h block buffer of an image (every plane) or of the mask.
  Size ImageBytes(SInt32 w, SInt32 h) const;
  Size MaskBytes(SInt32 w, SInt32 h) const;

  // ---- Arbitrary angles ----
  SInt32 Out2InX(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const;
  SInt32 Out2InY(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const;
  SInt32 In2OutX(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const;
  SInt32 In2OutY(SInt32 x, SInt32 y, LONGPOINT P, LONGPOINT Q) const;
  void Out2InRect(LONGRECT& r) const;
  void In2OutRect(LONGRECT& r) const;
  void CalculateDstImage(SInt32& x, SInt32& y) const;
  void CalculateSrcImage(SInt32& x, SInt32& y) const;
  void CalculateOutBlock(SInt32& a, SInt32& b) const;
  SInt32 IsHits(SInt32& x, SInt32& y) const;
  SInt32 RotateNegotiate(ROTATEINFO* info);
  SInt32 RotateNegotiateSize(ROTATEINFO* info);
  SInt32 RotateNegotiateBlock(ROTATEINFO* info);
  SInt32 MakeArbitraryBlock(ROTATEINFO* info);
  SInt32 DoArbitraryRotate();
  SInt32 MakeCopyFunction();

  // ---- Right angles ----
  SInt32 Rotate90Negotiate(ROTATEINFO* info);
  SInt32 Rotate90NegotiateSize(ROTATEINFO* info);
  SInt32 Rotate90NegotiateBlock(ROTATEINFO* info);
  SInt32 Rotate18Negotiate(ROTATEINFO* info);
  SInt32 Rotate18NegotiateSize(ROTATEINFO* info);
  SInt32 Rotate18NegotiateBlock(ROTATEINFO* info);
  SInt32 Make90Block(ROTATEINFO* info);
  SInt32 Make27Block(ROTATEINFO* info);
  SInt32 Make18Block(ROTATEINFO* info);
  SInt32 Make90FirstBlock(ROTATEINFO* info);
  SInt32 Make27FirstBlock(ROTATEINFO* info);
  SInt32 Do90Rotate();
  SInt32 Do27Rotate();
  SInt32 Do18Rotate();
  SInt32 Make90CopyFunction();
  SInt32 Make27CopyFunction();
  SInt32 Make18CopyFunction();

  // The arbitrary-angle loops, by layout and mask kind.
  template <class Px, int Mask>
  void ArbitraryLoop(SInt32 x0, SInt32 y0, SInt32 x1, SInt32 y1);

  // State.
  SInt16 m_angle = 0;
  SInt16 m_hasMask = 0;
  SInt16 m_arbitrary = 0;
  SInt32 m_srcOrder = 0;
  SInt32 m_sin = 0, m_cos = 0;
  UInt8 m_fill[6] = {};
  LONGPOINT m_srcCentre{}, m_dstCentre{};
  SInt32 m_srcBlock[2] = {}, m_dstBlock[2] = {};
  LONGRECT m_srcRect{}, m_dstRect{};
  LONGPOINT m_cursor{};
  SInt16 m_srcDepth = 0, m_srcFormat = 0;
  SInt16 m_planes = 0, m_validDepth = 0;
  SInt16 m_maskDepth = 0, m_maskFormat = 0;
  SizePair m_srcSize{}, m_dstSize{}, m_srcMaskSize{}, m_dstMaskSize{};
  SInt32 m_rowBytes[4] = {};  // source, destination, source mask, destination mask
  UInt8* m_srcPlanes[4] = {};
  UInt8* m_dstPlanes[4] = {};
  UInt8* m_srcMaskPlane = nullptr;
  UInt8* m_dstMaskPlane = nullptr;
  ERRROTATE m_lastError = kRotNoError;

  Step m_doBlock = nullptr;
  RecordStep m_makeBlock = nullptr;
  RecordStep m_negotiate = nullptr;
  ArbitraryCopy m_arbitraryCopy = nullptr;
  BlockCopy m_copy90 = nullptr, m_copy90Mask = nullptr;
  BlockCopy m_copy270 = nullptr, m_copy270Mask = nullptr;
  BlockCopy m_copy180 = nullptr, m_copy180Mask = nullptr;

  // The record that negotiated this engine (a copy of the record does not
  // own it).
  const ROTATEINFO* m_owner = nullptr;

 private:
  SInt32 CountBlocks(const ROTATEINFO* info) const;
  LONGRECT Paired(const LONGRECT& r, bool bySource, SInt16 angle) const;
  SInt32 WalkPair(ROTATEINFO* info, SInt16 angle, SInt32 cut);
  SInt32 Copy(BlockCopy image, BlockCopy mask);
};

// The pixel layouts the copy routines serve: bits per sample, planes, and
// bytes of a pixel in one plane (0: bilevel). X(bits, planes, bytes).
#define PIXELMILL_ROTATE_LAYOUTS(X) \
  X(1, 1, 0) X(8, 1, 1) X(8, 3, 1) X(16, 1, 2) X(24, 1, 3) X(32, 1, 4) X(48, 1, 6)

// The row of a per-layout routine table for (bits, planes); null with the
// reason (no routine for the bits, or for the plane count) in `why`.
template <class Row, std::size_t N>
const Row* FindRotateRoute(const Row (&table)[N], SInt32 bits, SInt32 planes, ERRROTATE& why) {
  bool bitsKnown = false;
  for (const Row& r : table) {
    if (r.bits != bits) continue;
    bitsKnown = true;
    if (r.planes == planes) return &r;
  }
  why = bitsKnown ? kRotNoPlaneCopy : kRotNoDepthCopy;
  return nullptr;
}

// Sets bit x of a bilevel row (bit 7 - x mod 8 of byte x / 8) when bit sx
// of the source row is set; bits are only ever set, so bilevel destinations
// are cleared by the caller.
inline void OrBit(const UInt8* srcRow, SInt32 sx, UInt8* dstRow, SInt32 x) {
  dstRow[x / 8] |= UInt8((UInt8(srcRow[sx / 8] << (sx % 8)) & 0x80) >> (x % 8));
}

// The registry of live engines: the interface never follows a pointer it
// did not hand out.
MLibRotate* NewRotateEngine(const ROTATEINFO* owner);
bool IsRotateEngine(const MLibRotate* engine);
// The live engines that `owner` negotiated.
std::size_t RotateEnginesOf(const ROTATEINFO* owner);
void DisposeRotateEngine(MLibRotate* engine);
