// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling a rectangle into another of any size by pixel replication and
// decimation: every destination pixel is the source pixel at the
// proportional position (no filtering). Whole rectangles in one call.
#pragma once

#include <pixelmill/ImageBuf.h>

// Copies the source rectangle (null: the whole source) into the destination
// rectangle (required). A destination row-bytes request is resolved for the
// destination rectangle's size first. Layouts served (source -> destination):
// 8 -> 8 bits; crgb 30/36/42/48 -> the same; CMYK 32 -> CMYK 32; 24-bit
// planar -> planar or 0rgb; crgb 24 -> crgb 24, 0rgb or Lab 24; Lab 24 ->
// Lab 24. 1 when copied; 0, nothing written, for any other combination, a
// rectangle either buffer does not hold, or an empty source with a non-empty
// destination.
SInt32 IPScaleBits(IMAGEBUF* source, IMAGEBUF* destination, const LONGRECT* sourceRect,
                   const LONGRECT* destinationRect);

// The members behind IPScaleBits, one per layout: (first source pixel,
// source row stride, source size, first destination pixel, destination
// stride, destination size) -> 1. Strides are in bytes, except in
// IPScaleWords_crgbtocrgb where they count 16-bit samples. Each keeps a
// temporary column table; its Slow twin computes every column instead and
// runs when the table cannot be allocated. Both give the same bytes.
SInt32 IPScale_Gray(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, UInt8* dst,
                    SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPFromGray(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, UInt8* dst,
                  SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_RGBtoRGB(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                             SInt32 srcH, UInt8* const dst[3], SInt32 dstStride, SInt32 dstW,
                             SInt32 dstH);
SInt32 IPScaleBytes_RGBto0rgb(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                              SInt32 srcH, UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_crgbtocrgb(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                               UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_crgbto0rgb(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                               UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleWords_crgbtocrgb(const UInt16* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                               UInt16* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_CMYKtoCMYK(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                               UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);

SInt32 IPScale_GraySlow(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH, UInt8* dst,
                        SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_RGBtoRGBSlow(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                                 SInt32 srcH, UInt8* const dst[3], SInt32 dstStride, SInt32 dstW,
                                 SInt32 dstH);
SInt32 IPScaleBytes_RGBto0rgbSlow(const UInt8* const src[3], SInt32 srcStride, SInt32 srcW,
                                  SInt32 srcH, UInt8* dst, SInt32 dstStride, SInt32 dstW,
                                  SInt32 dstH);
SInt32 IPScaleBytes_crgbtocrgbSlow(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                                   UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_crgbto0rgbSlow(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                                   UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleWords_crgbtocrgbSlow(const UInt16* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                                   UInt16* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
SInt32 IPScaleBytes_CMYKtoCMYKSlow(const UInt8* src, SInt32 srcStride, SInt32 srcW, SInt32 srcH,
                                   UInt8* dst, SInt32 dstStride, SInt32 dstW, SInt32 dstH);
