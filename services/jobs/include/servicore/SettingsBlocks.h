// SPDX-License-Identifier: GPL-3.0-or-later
// The only ways to allocate, dispose, copy and compare settings blocks
// (UISB) with their external blocks, to clone a settings pair for a scan
// sequence, and to translate between a block's image type and bit depth
// and the depth and pixel format of image processing.
//
// Block masks select external blocks (bit i: block i). Change flags select
// field groups; a negative value asks for the whole record:
//   0x2 brightness/contrast   0x4 threshold        0x8 white/black points
//   0x10 tone curves          0x100 DCR switch     0x200 auto density flags
//   0x400, 0x800 colour correction                 0x1000 image filter
//   0x8000 descreen           0x10000 density range 0x20000 negative film type
//   0x40000 indexed colour    0x100000 scanner profile
//   0x400000 negative colour cast                  0x800000 negative tone curve
//   0x1000000 LCH white/black 0x2000000 LCH gradation 0x4000000 LCH saturation
//   0x8000000 LCH colour cast 0x10000000 selective colour
//   0x20000000 colour restoration
#pragma once

#include <servicore/UIPB.h>
#include <servicore/UISB.h>

constexpr SInt32 kWholeRecord = SInt32(0x80000000);
constexpr std::size_t kSelectiveSets = 8;

// ---- Allocation and disposal ------------------------------------------------
UISB* NewUISBPtr();
UISB* NewUISBPtrClear();
Handle NewUISBHandle();
Handle NewUISBHandleClear();
// Dispose the external blocks chosen by the mask (only handles the Memory
// Manager accepts as live), then the record. Null does nothing.
void DisposeUISBPtr(UISB* block, UInt32 mask);
void DisposeUISBHandle(Handle block, UInt32 mask);
// Disposes the live external blocks chosen by the mask; the size and handle
// words stay as they were, so the record must not be used afterwards.
void disposeExternalBlocks(UISB* block, UInt32 mask);
// Disposes all five external blocks and zeroes their slots.
void SJFDeleteExternalBlocks(UISB* block);

// ---- Copying ------------------------------------------------------------------
// 0, or a Memory Manager error of a whole copy that could not duplicate a
// block (that slot and every later slot the mask asked to duplicate are
// left empty, so the destination never names the source's blocks).
OSErr CopyUISB2UISB(const UISB* src, UISB* dst, SInt32 flags, UInt32 mask);
OSErr CopyUISB2UISB(const UISB* src, UISB* dst, SInt32 flags);
// Copies a curve block point by point: the first point, and while the
// inputs rise the points after it, never more than 32. Returns 1.
SInt16 CopyT3CurveHandleFields(const UInt8* src, UInt8* dst);

// ---- Comparing ----------------------------------------------------------------
// 1 when every selected group is equal, 0 when one differs, -1 for a null
// record. Flags below 0 compare every group, the image type included.
SInt16 CompareUISB(const UISB* a, const UISB* b, SInt32 flags);
// 1 for the same handle, or two live handles of equal size and bytes.
SInt16 CompareTwoHandles(Handle h1, Handle h2);
SInt16 CompareT3CurveHandleFields(const UInt8* a, const UInt8* b);
// Automatic-function words equal in every bit but bit 1.
SInt16 CompareADRSettings(SInt16 x, SInt16 y);

// ---- Settings pairs --------------------------------------------------------
// Clones for a scan sequence: the UISB with external blocks 0-3 duplicated
// (block 4 stays the source's), the UIPB as a plain copy. 0, or memFullErr with
// both outputs null and nothing left allocated.
OSErr CloneSettingBlocks(const UISB* uisb, UISB** uisbCopy, const UIPB* uipb, UIPB** uipbCopy);
// Disposes clones made by CloneSettingBlocks; either may be null.
void DisposeSettingBlocks(UISB* uisb, UIPB* uipb);

// ---- Depth and format ----------------------------------------------------------
SInt16 UISB2IPDepthFormat(SInt16 bits, SInt16 type, SInt16* depth, SInt16* format);
SInt16 SettingBlocks2IPDepthFormat(const UISB* uisb, const UIPB* uipb, SInt16* depth, SInt16* format);
SInt16 IPDepthFormat2UISB(SInt16 depth, SInt16 format, SInt16* bits, SInt16* type);
SInt16 IPDepthFormat2SettingBlocks(UISB* uisb, const UIPB* uipb, SInt16 depth, SInt16 format);
